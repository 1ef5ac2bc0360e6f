/*
 * Draws a scaled page and lays small child labels over it. The sketch's measures are in twips;
 * pageRect fits the paper into the widget, and place and frameAt turn those measures into
 * positions for both the labels and the painted lines. Labels are created once and moved on each
 * resize, while paper, dashed lines and rows are painted anew from the same geometry, so the two
 * stay aligned.
 */
#include "PageSketch.h"

#include <QLabel>
#include <QPainter>

using namespace Qt::StringLiterals;

namespace {
// Room around the paper for the offset markers.
constexpr double Gutter = 28;

// The parent widget owns the label and deletes it.
QLabel *marker(const QString &text, QWidget *parent, bool framed)
{
    auto *label = new QLabel(text, parent);
    label->setAlignment(Qt::AlignCenter);
    QFont font = label->font();
    font.setPixelSize(10);
    label->setFont(font);
    label->setMargin(0);
    if (framed)
        label->setStyleSheet(
            u"QLabel { border: 1px solid #4a6fa5; color: #1f3d66; background: #eef3fb; padding: 0; }"_s);
    return label;
}
} // namespace

PageSketch::PageSketch(const LayoutMember::Sketch &sketch, QWidget *parent) : QWidget(parent), sketch(sketch)
{
    setAutoFillBackground(true);
    setPalette(QPalette(QColor(0xF0, 0xF0, 0xF0)));
    for (const auto &[name, rect] : sketch.frames) {
        QLabel *frame = marker(name, this, true);
        frameLabels << frame;
        labels << frame;
    }
    tm = marker(u"TM"_s, this, false);
    lm = marker(u"LM"_s, this, false);
    labels << tm << lm;
    // Without a title offset t1 stays null, which is what placeMarkers and paintEvent test.
    if (sketch.titleOffset) {
        t1 = marker(u"T1"_s, this, false);
        labels << t1;
    }
    placeMarkers();
}

// The tighter direction sets the scale. A 300 by 400 widget leaves 264 by 364 pixels of room;
// paper of 10000 by 14000 twips then gets the smaller scale, 0.026, and a page of 260 by 364.
QRectF PageSketch::pageRect() const
{
    const QRectF room = QRectF(rect()).adjusted(Gutter, Gutter, -8, -8);
    const double scale = std::min(room.width() / sketch.paper.width(), room.height() / sketch.paper.height());
    const QSizeF size(sketch.paper.width() * scale, sketch.paper.height() * scale);
    // At the top of the room when the width limits it, so the markers stay beside the page.
    return {QPointF(room.left(), room.top() + std::min(room.height() - size.height(), 40.0) / 2), size};
}

// One scale serves both directions because pageRect keeps the paper's proportions.
QPointF PageSketch::place(QPointF twips) const
{
    const QRectF page = pageRect();
    return page.topLeft() + twips * (page.width() / sketch.paper.width());
}

// Frames are stored relative to the printed area's origin, so moving the origin moves every block.
QRectF PageSketch::frameAt(int i) const
{
    return QRectF(sketch.frames[i].second).translated(sketch.origin);
}

void PageSketch::placeMarkers()
{
    const QRectF page = pageRect();
    const double scale = page.width() / sketch.paper.width();
    for (int i = 0; i < frameLabels.size(); ++i) {
        const QRectF frame = frameAt(i);
        // At least one line of the marker's text, so a thin block is still named.
        const QSizeF size(std::max(frame.width() * scale, 30.0), std::max(frame.height() * scale, 13.0));
        frameLabels[i]->setGeometry(QRectF(place(frame.topLeft()), size).toRect());
    }
    const QPointF origin = place(sketch.origin);
    // Centred on the top margin: with the page top at 28 and the origin at 68, the 14-pixel label
    // starts at 41.
    tm->setGeometry(
        QRectF(page.left() - 26, page.top() + (origin.y() - page.top()) / 2 - 7, 24, 14).toRect());
    lm->setGeometry(
        QRectF(page.left() + (origin.x() - page.left()) / 2 - 12, page.top() - 20, 24, 14).toRect());
    if (t1) {
        // The first frame is the reference for the title offset, so a sketch with titleOffset must
        // have one.
        const QPointF title = place(frameAt(0).topRight());
        t1->setGeometry(QRectF(title.x() + 10, (origin.y() + title.y()) / 2 - 7, 20, 14).toRect());
    }
}

void PageSketch::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    placeMarkers();
}

void PageSketch::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const QRectF page = pageRect();
    // The grey shadow goes first, so the white page leaves only its right and bottom edges
    // showing.
    p.fillRect(page.translated(3, 3), QColor(0xC8, 0xC8, 0xC8));
    p.fillRect(page, Qt::white);
    p.setPen(QPen(QColor(0x80, 0x80, 0x80), 1));
    p.drawRect(page);

    const double scale = page.width() / sketch.paper.width();
    const QPointF origin = place(sketch.origin);
    // Where the printed area starts: dashed lines, and beside the page the offsets TM and LM.
    const QColor red(0xC0, 0x40, 0x40);
    p.setPen(QPen(red, 1, Qt::DashLine));
    p.drawLine(QPointF(page.left(), origin.y()), QPointF(page.right(), origin.y()));
    p.drawLine(QPointF(origin.x(), page.top()), QPointF(origin.x(), page.bottom()));
    p.setPen(QPen(red, 1));
    p.drawLine(QPointF(page.left() - 4, page.top()), QPointF(page.left() - 4, origin.y()));
    p.drawLine(QPointF(page.left(), page.top() - 4), QPointF(origin.x(), page.top() - 4));
    if (t1) {
        const QPointF title = place(frameAt(0).topRight());
        p.drawLine(QPointF(title.x() + 6, origin.y()), QPointF(title.x() + 6, title.y()));
    }

    // Ruled rows under the header, to show it is a quotation.
    double lowest = 0;
    for (int i = 0; i < sketch.frames.size(); ++i)
        lowest = std::max(lowest, frameAt(i).bottom());
    p.setPen(QPen(QColor(0xD0, 0xD0, 0xD0), 1));
    // The right margin is half the left one: a page from 28 to 288 with its origin at 68 ends the
    // rows at 268.
    const double right = page.right() - (origin.x() - page.left()) * 0.5;
    for (double y = place({0, lowest + 900}).y(); y < page.bottom() - 600 * scale; y += 450 * scale)
        p.drawLine(QPointF(origin.x(), y), QPointF(right, y));
}
