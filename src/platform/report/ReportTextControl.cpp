/*
 * Checks and stores the text properties of a control. They sit in one State value, so
 * keepDeclared() and restoreDeclared() copy them whole, after the base class has handled the
 * rectangle. A refused setter leaves the state untouched.
 */
#include "ReportTextControl.h"

#include "ReportFonts.h"

#include <cmath>

ReportTextControl::ReportTextControl(QString name, Kind kind, const QRect &twips, const ReportFont &font,
                                     HAlign align)
    : ReportRectControl(std::move(name), kind, twips)
{
    state.font = font;
    state.align = align;
}

bool ReportTextControl::setFontName(const QString &family)
{
    if (!ReportFonts::isInstalled(family))
        return false;
    state.font.family = family;
    return true;
}

bool ReportTextControl::setFontSize(double points)
{
    // NaN would pass both range comparisons, so finiteness is tested first.
    if (!std::isfinite(points) || points <= 0 || points > 1000)
        return false;
    state.font.size = points;
    return true;
}

bool ReportTextControl::setForeColor(qint64 colorValue)
{
    return applyColorValue(state.foreColor, colorValue);
}

bool ReportTextControl::setBackColor(qint64 colorValue)
{
    // Converted into a local first, so a refused value leaves a transparent control transparent.
    QColor color;
    if (!applyColorValue(color, colorValue))
        return false;
    state.backColor = color;
    return true;
}

void ReportTextControl::keepDeclared()
{
    ReportRectControl::keepDeclared();
    declared = state;
}

void ReportTextControl::restoreDeclared()
{
    ReportRectControl::restoreDeclared();
    state = declared;
}
