#include "PageSketch.h"

#include <QLabel>
#include <QPainter>

using namespace Qt::StringLiterals;

namespace {
// Room around the paper for the offset markers.
constexpr double Gutter = 28;

QLabel *marker(const QString &text, QWidget *parent, bool framed)
{
    auto *label = new QLabel(text, parent);
    label->setAlignment(Qt::AlignCenter);
    QFont font = label->font();
    font.setPointSizeF(8);
    label->setFont(font);
    if (framed) {
        label->setFrameShape(QFrame::Box);
        label->setStyleSheet(u"QLabel { border: 1px solid #4a6fa5; color: #1f3d66; background: #eef3fb; }"_s);
    }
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
    if (sketch.titleOffset) {
        t1 = marker(u"T1"_s, this, false);
        labels << t1;
    }
    placeMarkers();
}

QRectF PageSketch::pageRect() const
{
    const QRectF room = QRectF(rect()).adjusted(Gutter, Gutter, -8, -8);
    const double scale = std::min(room.width() / sketch.paper.width(), room.height() / sketch.paper.height());
    return {room.topLeft(), QSizeF(sketch.paper.width() * scale, sketch.paper.height() * scale)};
}

QPointF PageSketch::place(QPointF twips) const
{
    const QRectF page = pageRect();
    const double scale = page.width() / sketch.paper.width();
    return page.topLeft() + twips * scale;
}

void PageSketch::placeMarkers()
{
    const QRectF page = pageRect();
    const double scale = page.width() / sketch.paper.width();
    for (int i = 0; i < frameLabels.size(); ++i) {
        const QRectF frame = sketch.frames[i].second;
        const QPointF topLeft = place(sketch.origin + frame.topLeft());
        // At least one line of the marker's text, so a thin block is still named.
        const QSizeF size(std::max(frame.width() * scale, 30.0), std::max(frame.height() * scale, 14.0));
        frameLabels[i]->setGeometry(QRectF(topLeft, size).toRect());
    }
    const QPointF origin = place(sketch.origin);
    tm->setGeometry(QRectF(origin.x() - 26, page.top() + (origin.y() - page.top()) / 2 - 7, 24, 14).toRect());
    lm->setGeometry(
        QRectF(page.left() + (origin.x() - page.left()) / 2 - 12, page.top() - 18, 24, 14).toRect());
    if (t1) {
        const QRectF title = sketch.frames.value(0).second;
        const QPointF titleTop = place(sketch.origin + title.topLeft());
        t1->setGeometry(QRectF(titleTop.x() + title.width() * scale + 4, origin.y() - 2, 22, 14).toRect());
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
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF page = pageRect();
    p.fillRect(page.translated(3, 3), QColor(0xC8, 0xC8, 0xC8));
    p.fillRect(page, Qt::white);
    p.setPen(QPen(QColor(0x80, 0x80, 0x80), 1));
    p.drawRect(page);

    const double scale = page.width() / sketch.paper.width();
    const QPointF origin = place(sketch.origin);
    // The offsets: dashed lines from the paper's edges to where the printed area starts.
    QPen offset(QColor(0xC0, 0x40, 0x40), 1, Qt::DashLine);
    p.setPen(offset);
    p.drawLine(QPointF(page.left(), origin.y()), QPointF(page.right(), origin.y()));
    p.drawLine(QPointF(origin.x(), page.top()), QPointF(origin.x(), page.bottom()));
    p.setPen(QPen(QColor(0xC0, 0x40, 0x40), 1));
    p.drawLine(QPointF(origin.x() - 4, page.top()), QPointF(origin.x() - 4, origin.y()));
    p.drawLine(QPointF(page.left(), page.top() - 4), QPointF(origin.x(), page.top() - 4));
    if (t1) {
        const QRectF title = sketch.frames.value(0).second;
        const double x = origin.x() + (title.right() + 60) * scale;
        p.drawLine(QPointF(x, origin.y()), QPointF(x, origin.y() + title.top() * scale));
    }

    // Ruled rows under the header, to show it is a quotation.
    double lowest = 0;
    for (const auto &[name, frame] : sketch.frames)
        lowest = std::max(lowest, double(frame.bottom()));
    p.setPen(QPen(QColor(0xD0, 0xD0, 0xD0), 1));
    const double left = origin.x();
    const double right = page.right() - (origin.x() - page.left()) * 0.5;
    for (double y = origin.y() + (lowest + 900) * scale; y < page.bottom() - 600 * scale; y += 450 * scale)
        p.drawLine(QPointF(left, y), QPointF(right, y));
}
