#pragma once
#include "ReportRectControl.h"
#include "ReportTypes.h"

#include <QColor>
#include <QString>
#include <optional>

// A label or a field: text in a box, wrapped at the box's width and clipped to the box. Transparent with
// black text unless given a back colour.
class ReportTextControl : public ReportRectControl {
public:
    const QString &text() const { return state.text; }
    void setText(const QString &text) { state.text = text; }

    const ReportFont &font() const { return state.font; }
    // A family that is not installed (itself or through its substitution) cannot be applied: the control
    // keeps its font and false is returned. So does a size that is not above 0 and at most 1000 points.
    bool setFontName(const QString &family);
    bool setFontSize(double points);
    void setBold(bool bold) { state.font.bold = bold; }

    QColor foreColor() const { return state.foreColor; }
    std::optional<QColor> backColor() const { return state.backColor; }
    // Colours are 24-bit values with red in the low byte; one outside 0 to 16777215 is not applied.
    bool setForeColor(qint64 colorValue);
    // Makes the control opaque in that colour.
    bool setBackColor(qint64 colorValue);
    void setTransparent() { state.backColor.reset(); }

    HAlign alignment() const { return state.align; }
    void setAlignment(HAlign align) { state.align = align; }
    VAlign verticalAlignment() const { return state.verticalAlign; }
    void setVerticalAlignment(VAlign align) { state.verticalAlign = align; }

    // On by default; off, each line of the text stays one line and is clipped at the right.
    bool wordWrap() const { return state.wordWrap; }
    void setWordWrap(bool wrap) { state.wordWrap = wrap; }

    // Off by default. On, the text stays one line and shows at the largest half-point size, at most the
    // font's own, at which it fits the box's width (down to 1 point; blanks at its end do not count): for
    // a caption or a number that must not lose a character where its font is wider than its box.
    bool shrinksToFit() const { return state.shrinkToFit; }
    void setShrinkToFit(bool shrink) { state.shrinkToFit = shrink; }

protected:
    ReportTextControl(QString name, Kind kind, const QRect &twips, const ReportFont &font, HAlign align);
    void keepDeclared() override;
    void restoreDeclared() override;

private:
    struct State {
        QString text;
        ReportFont font;
        QColor foreColor = Qt::black;
        std::optional<QColor> backColor;
        HAlign align = HAlign::Left;
        VAlign verticalAlign = VAlign::Top;
        bool wordWrap = true;
        bool shrinkToFit = false;
    };
    State state;
    State declared;
};
