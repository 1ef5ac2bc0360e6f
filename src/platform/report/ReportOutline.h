#pragma once
#include "ReportTypes.h"

// The pen of a line or of a box's outline.
class ReportOutline {
public:
    const ReportStroke &stroke() const { return stroke_; }
    // A 24-bit value with red in the low byte; one outside 0 to 16777215 is not applied.
    bool setLineColor(qint64 colorValue) { return applyColorValue(stroke_.color, colorValue); }
    void setLineStyle(LineStyle style) { stroke_.style = style; }
    // Twips; a width that is not above 0 is not applied.
    bool setLineWidth(double twips)
    {
        if (!(twips > 0))
            return false;
        stroke_.width = twips;
        return true;
    }

protected:
    explicit ReportOutline(LineStyle style) { stroke_.style = style; }
    void keepDeclaredStroke() { declared = stroke_; }
    void restoreDeclaredStroke() { stroke_ = declared; }

private:
    ReportStroke stroke_;
    ReportStroke declared;
};
