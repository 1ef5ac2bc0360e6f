#include "ReportTextLayout.h"

#include "ReportDocument.h"
#include "ReportFonts.h"

#include <QFontMetricsF>
#include <QStringList>
#include <QTextLayout>
#include <QTextOption>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

constexpr double Tolerance = 0.5; // twips: rounding of the measured heights

ReportTextLayout::Result measure(const QString &text, const ReportFont &font, QSizeF box, bool wordWrap,
                                 VAlign align)
{
    ReportTextLayout::Result result;
    const QFont qf = ReportFonts::qfont(font);
    const double lineHeight = QFontMetricsF(qf).height();
    QTextOption option;
    option.setUseDesignMetrics(true);
    option.setWrapMode(wordWrap ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);

    QString plain = text;
    plain.replace(u"\r\n"_s, u"\n"_s).replace(u'\r', u'\n');
    const QStringList paragraphs = plain.split(u'\n');
    double y = 0;
    bool full = false;
    for (const QString &paragraph : paragraphs) {
        QTextLayout layout(paragraph, qf);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            // A text within the tolerance of the width is not clipped (below), so it is not broken either.
            line.setLineWidth(box.width() + Tolerance);
            if (full)
                continue;
            if (!result.lines.isEmpty() && y + lineHeight > box.height() + Tolerance) {
                full = true;
                result.clipped = true;
                continue;
            }
            QString shown = paragraph.mid(line.textStart(), line.textLength());
            // A line broken by wrapping does not keep the blanks it was broken at.
            if (line.textStart() + line.textLength() < paragraph.size())
                while (!shown.isEmpty() && shown.back().isSpace())
                    shown.chop(1);
            if (line.naturalTextWidth() > box.width() + Tolerance)
                result.clipped = true;
            const int start = line.textStart();
            const int length = int(shown.size());
            result.lines.append({shown, QRectF(0, y, box.width(), lineHeight),
                                 length > 0 ? line.glyphRuns(start, length) : QList<QGlyphRun>(),
                                 line.cursorToX(start + length) - line.cursorToX(start)});
            y += lineHeight;
        }
        layout.endLayout();
    }
    if (y > box.height() + Tolerance)
        result.clipped = true;
    // Middle: the block centred in the box; a block taller than the box starts at its top.
    if (align == VAlign::Middle && y < box.height()) {
        const double offset = (box.height() - y) / 2;
        for (TextLine &line : result.lines)
            line.rect.translate(0, offset);
    }
    return result;
}

// The widest line of the text, unwrapped, in twips; blanks at the end of a line show nothing and do not
// count.
double naturalWidth(const QString &text, const ReportFont &font)
{
    QTextOption option;
    option.setUseDesignMetrics(true);
    option.setWrapMode(QTextOption::NoWrap);
    QString plain = text;
    plain.replace(u"\r\n"_s, u"\n"_s).replace(u'\r', u'\n');
    double widest = 0;
    for (QString paragraph : plain.split(u'\n')) {
        while (!paragraph.isEmpty() && paragraph.back().isSpace())
            paragraph.chop(1);
        QTextLayout layout(paragraph, ReportFonts::qfont(font));
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(1e6); // wider than any paper: the line is laid out whole
            widest = std::max(widest, line.naturalTextWidth());
        }
        layout.endLayout();
    }
    return widest;
}

} // namespace

double ReportTextLayout::fittedSize(const QString &text, const ReportFont &font, double width)
{
    constexpr double Smallest = 1;
    const QString key =
        u"%1\x1f%2\x1f%3\x1f%4\x1f"_s.arg(font.family).arg(font.size).arg(int(font.bold)).arg(width) + text;
    if (const auto it = fitted.constFind(key); it != fitted.constEnd())
        return *it;
    auto fits = [&](double size) {
        ReportFont at = font;
        at.size = size;
        return naturalWidth(text, at) <= width + Tolerance;
    };
    double size = font.size;
    if (size > Smallest && !fits(size)) {
        // The width grows with the size: start from the proportional guess, then find the largest half
        // point that fits, never above the font's own size.
        const double own = font.size;
        const double guess = own * width / std::max(naturalWidth(text, font), 1.0);
        size = std::clamp(std::floor(guess * 2) / 2, Smallest, std::ceil(own * 2) / 2 - 0.5);
        while (size > Smallest && !fits(size))
            size -= 0.5;
        while (size + 0.5 < own && fits(size + 0.5))
            size += 0.5;
        size = std::max(size, Smallest);
    }
    fitted.insert(key, size);
    return size;
}

const ReportTextLayout::Result &ReportTextLayout::layout(const QString &text, const ReportFont &font,
                                                         QSizeF box, bool wordWrap, VAlign align)
{
    const QString key = u"%1\x1f%2\x1f%3\x1f%4\x1f%5\x1f%6\x1f%7\x1f"_s.arg(font.family)
                            .arg(font.size)
                            .arg(int(font.bold))
                            .arg(box.width())
                            .arg(box.height())
                            .arg(int(wordWrap))
                            .arg(int(align)) +
                        text;
    auto it = cache.constFind(key);
    if (it == cache.constEnd())
        it = cache.insert(key, measure(text, font, box, wordWrap, align));
    return *it;
}
