/*
 * Lays out and paints wrapped text itself with QTextLayout instead of leaving it to QLabel.
 * Painting, height calculation and shownLines share one layout routine, so they break lines alike;
 * without word wrap, and for rich text, painting stays with QLabel.
 */
#include "Label.h"

#include <QMouseEvent>
#include <QPainter>
#include <QTextLayout>

#include <cmath>

Label::Label(QWidget *parent) : QLabel(parent)
{
}

Label::Label(const QString &text, QWidget *parent) : QLabel(text, parent)
{
}

void Label::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        QLabel::mouseDoubleClickEvent(event);
        return;
    }
    event->accept();
    Q_EMIT doubleClicked();
}

QRect Label::textArea() const
{
    const int m = margin();
    return contentsRect().adjusted(m, m, -m, -m);
}

qreal Label::layOut(QTextLayout &layout, qreal width) const
{
    QString shown = text();
    // The pair goes first: replacing "\r" alone beforehand would turn one "\r\n" into two breaks.
    shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    shown.replace(u'\r', u'\n');
    shown.replace(u'\n', QChar::LineSeparator);
    layout.setText(shown);
    layout.setFont(font());
    QTextOption option(alignment() & Qt::AlignHorizontal_Mask);
    // ManualWrap breaks only at the line separators put in above.
    option.setWrapMode(wordWrap() ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::ManualWrap);
    layout.setTextOption(option);
    qreal y = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        line.setPosition(QPointF(0, y));
        y += line.height();
    }
    layout.endLayout();
    return y;
}

QStringList Label::shownLines() const
{
    QTextLayout layout;
    layOut(layout, textArea().width());
    QStringList lines;
    for (int i = 0; i < layout.lineCount(); ++i) {
        const QTextLine line = layout.lineAt(i);
        QString part = layout.text().mid(line.textStart(), line.textLength());
        // A line's range includes the separator that ends it and trailing blanks; an empty line
        // still gives an empty entry.
        while (!part.isEmpty() && (part.back() == QChar::LineSeparator || part.back() == u' '))
            part.chop(1);
        lines.append(part);
    }
    return lines;
}

int Label::heightForWidth(int width) const
{
    if (!wordWrap())
        return QLabel::heightForWidth(width);
    // What frame and margin take from the height: a frame of 1 and a margin of 2 make 6. The width
    // loses its own share in the same way below.
    const int frame = height() - textArea().height();
    QTextLayout layout;
    // Rounded up, so that a fractional height does not cut the last line.
    return int(std::ceil(layOut(layout, width - (this->width() - textArea().width())))) + frame;
}

void Label::paintEvent(QPaintEvent *event)
{
    if (!wordWrap() || textFormat() == Qt::RichText) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    drawFrame(&painter);
    const QRect area = textArea();
    QTextLayout layout;
    layOut(layout, area.width());
    painter.setClipRect(area);
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, foregroundRole()));
    layout.draw(&painter, area.topLeft());
}
