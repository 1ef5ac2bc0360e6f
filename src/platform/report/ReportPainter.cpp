#include "ReportPainter.h"

#include "ReportDocument.h"
#include "ReportFonts.h"

#include <QGlyphRun>
#include <QPaintDevice>
#include <QPainter>
#include <QPen>
#include <QTextOption>
#include <QTransform>

#include <cmath>
#include <utility>
#include <vector>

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

// The fonts of a page's texts at the size they have on the device, each made once.
class Fonts {
public:
    Fonts(double pixelsPerTwip, int deviceDpi) : pixelsPerTwip(pixelsPerTwip), deviceDpi(deviceDpi) {}
    const QFont &font(const ReportFont &f)
    {
        for (const auto &[key, made] : made_)
            if (key == f)
                return made;
        QFont font = ReportFonts::qfont(f);
        font.setPointSizeF(f.size * 20 * pixelsPerTwip * 72 / deviceDpi);
        made_.emplace_back(f, font);
        return made_.back().second;
    }

private:
    double pixelsPerTwip;
    int deviceDpi;
    std::vector<std::pair<ReportFont, QFont>> made_;
};

void paintText(QPainter &painter, const PageText &text, Fonts &fonts, const QTransform &toDevice)
{
    if (text.backColor)
        painter.fillRect(text.rect, *text.backColor);
    if (text.lines.isEmpty())
        return;
    // Text goes on in device pixels with a font of the size it has there: on a scaled raster painter Qt
    // would draw a bold face it has to embolden itself as a regular one. A painter in twips (the PDF)
    // keeps its transform.
    const bool inTwips = toDevice.isIdentity();
    if (!inTwips || text.clipped)
        painter.save();
    if (!inTwips)
        painter.resetTransform();
    if (text.clipped)
        painter.setClipRect(toDevice.mapRect(text.rect), Qt::IntersectClip);
    painter.setPen(text.foreColor);
    if (inTwips) {
        // The glyphs as the layout placed them, shaped once.
        const double share = text.align == HAlign::Center ? 0.5 : text.align == HAlign::Right ? 1 : 0;
        for (const TextLine &line : text.lines)
            for (const QGlyphRun &run : line.glyphs)
                painter.drawGlyphRun(
                    line.rect.topLeft() + QPointF((line.rect.width() - line.width) * share, 0), run);
    } else {
        painter.setFont(fonts.font(text.font));
        QTextOption option(alignment(text.align) | Qt::AlignTop);
        option.setWrapMode(QTextOption::NoWrap);
        option.setUseDesignMetrics(true);
        for (const TextLine &line : text.lines)
            if (!line.text.isEmpty())
                painter.drawText(toDevice.mapRect(line.rect), line.text, option);
    }
    if (!inTwips || text.clipped)
        painter.restore();
}

} // namespace

void ReportPainter::paintPage(QPainter &painter, const ReportPage &page)
{
    painter.save();
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    const QTransform toDevice = painter.worldTransform();
    Fonts fonts(std::sqrt(std::abs(toDevice.determinant())), painter.device()->logicalDpiY());
    for (const PageItem &item : page.items) {
        if (const auto *text = std::get_if<PageText>(&item)) {
            paintText(painter, *text, fonts, toDevice);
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
