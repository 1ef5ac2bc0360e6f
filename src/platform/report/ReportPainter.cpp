#include "ReportPainter.h"

#include "ReportDocument.h"
#include "ReportFonts.h"

#include <QPaintDevice>
#include <QPainter>
#include <QPen>
#include <QTextOption>
#include <QTransform>

#include <cmath>

namespace {

QPen pen(const ReportStroke &stroke)
{
    QPen p(stroke.color);
    p.setWidthF(stroke.width);
    p.setCapStyle(Qt::FlatCap);
    p.setJoinStyle(Qt::MiterJoin);
    // Dash lengths in line widths: dashes of 6 and dots of 1, with gaps of 3 and 2.
    if (stroke.style == LineStyle::Dash)
        p.setDashPattern({6, 3});
    else if (stroke.style == LineStyle::Dot)
        p.setDashPattern({1, 2});
    return p;
}

Qt::Alignment alignment(HAlign align)
{
    switch (align) {
    case HAlign::Center:
        return Qt::AlignHCenter;
    case HAlign::Right:
        return Qt::AlignRight;
    case HAlign::Left:
        break;
    }
    return Qt::AlignLeft;
}

void paintText(QPainter &painter, const PageText &text)
{
    if (text.backColor)
        painter.fillRect(text.rect, *text.backColor);
    if (text.lines.isEmpty())
        return;
    // Text goes on in device pixels with a font of the size it has there: on a scaled raster painter Qt
    // would draw a bold face it has to embolden itself as a regular one.
    const QTransform toDevice = painter.worldTransform();
    const double pixelsPerTwip = std::sqrt(std::abs(toDevice.determinant()));
    painter.save();
    painter.resetTransform();
    if (text.clipped)
        painter.setClipRect(toDevice.mapRect(text.rect), Qt::IntersectClip);
    QFont font = ReportFonts::qfont(text.font);
    font.setPointSizeF(text.font.size * 20 * pixelsPerTwip * 72 / painter.device()->logicalDpiY());
    painter.setFont(font);
    painter.setPen(text.foreColor);
    QTextOption option(alignment(text.align) | Qt::AlignTop);
    option.setWrapMode(QTextOption::NoWrap);
    option.setUseDesignMetrics(true);
    for (const TextLine &line : text.lines)
        if (!line.text.isEmpty())
            painter.drawText(toDevice.mapRect(line.rect), line.text, option);
    painter.restore();
}

} // namespace

void ReportPainter::paintPage(QPainter &painter, const ReportPage &page)
{
    painter.save();
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    for (const PageItem &item : page.items) {
        if (const auto *text = std::get_if<PageText>(&item)) {
            paintText(painter, *text);
        } else if (const auto *line = std::get_if<PageLine>(&item)) {
            painter.setPen(pen(line->stroke));
            painter.drawLine(line->from, line->to);
        } else if (const auto *box = std::get_if<PageBox>(&item)) {
            painter.setPen(pen(box->stroke));
            painter.setBrush(Qt::NoBrush);
            if (box->cornerRadius > 0)
                painter.drawRoundedRect(box->rect, box->cornerRadius, box->cornerRadius);
            else
                painter.drawRect(box->rect);
        }
    }
    painter.restore();
}
