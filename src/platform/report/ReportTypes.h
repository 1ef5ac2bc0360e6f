#pragma once
#include <QColor>
#include <QString>
#include <QtGlobal>
#include <optional>

// Values shared by the report controls, the page model and the outputs. Lengths are twips (1/1440 inch).

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Middle };
enum class LineStyle { Solid, Dash, Dot };
enum class BoxShape { Rectangle, RoundedRectangle };

// What the row format handler decides for the row about to be laid out.
enum class RowAction {
    Keep,     // lay it out on the current page
    NextPage, // close the current page with its footer and start the next page with this row
    EndRun,   // print neither this row nor any after it; the current page is closed with its footer
    PassOver, // skip this row without printing it and go on with the next
};

// Who breaks the pages.
enum class PageBreaks {
    // The engine starts a new page when the next row does not fit above the page footer; a handler may
    // break earlier with RowAction::NextPage.
    WhenFull,
    // Only the handlers break pages. When a page's rows would reach into its footer, the top margin
    // gives way (down to none) by as much as the fullest page needs, on every page alike, so that no
    // row and no footer is lost.
    ByHandlers,
};

// What a field shows besides a bound column: the engine's own page counting over the whole run.
enum class PageCounter { None, PageNumber, PageTotal };

// A font as the layouts name it: the stored family name (a Windows name is mapped to an installed
// family through QFont's substitutions), the size in points, and the weight.
struct ReportFont {
    QString family;
    double size = 10;
    bool bold = false;

    bool operator==(const ReportFont &) const = default;
};

// How a line or a box outline is drawn; the width in twips (15, one pixel of a 96-dpi screen, by default).
struct ReportStroke {
    QColor color = Qt::black;
    LineStyle style = LineStyle::Solid;
    double width = 15;

    bool operator==(const ReportStroke &) const = default;
};

// A 24-bit colour value with red in the low byte (0 black, 16777215 white, 4673588 RGB(52,80,71));
// nothing for a value outside 0 to 16777215.
inline std::optional<QColor> colorFromValue(qint64 value)
{
    if (value < 0 || value > 0xFFFFFF)
        return std::nullopt;
    return QColor(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF));
}

// Sets target to the colour of a 24-bit value; false, leaving it, for a value outside the range.
inline bool applyColorValue(QColor &target, qint64 value)
{
    const std::optional<QColor> color = colorFromValue(value);
    if (color)
        target = *color;
    return color.has_value();
}
