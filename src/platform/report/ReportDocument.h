#pragma once
#include "ReportPaper.h"
#include "ReportTypes.h"

#include <QColor>
#include <QGlyphRun>
#include <QList>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <optional>
#include <variant>

// The finished pages of a run: what the preview, the printer and the PDF draw, item by item, in twips
// from the paper's top-left corner.

// One line of a text as it shows: the text of the line and the strip it takes in its box, with the glyphs
// the layout placed for it, from the strip's top-left corner, at the report's own scale (a pixel a twip).
struct TextLine {
    QString text;
    QRectF rect;
    QList<QGlyphRun> glyphs;
    double width = 0; // how wide the glyphs are
};

struct PageText {
    QString control;
    QRectF rect;
    QString text;          // the control's whole text
    QList<TextLine> lines; // what shows of it: wrapped at the box's width, the lines that fit its height
    ReportFont font;
    QColor foreColor;
    std::optional<QColor> backColor;
    HAlign align = HAlign::Left;
    VAlign verticalAlign = VAlign::Top;
    bool clipped = false; // part of the text lies outside the box; the outputs clip it there
};

struct PageLine {
    QString control;
    QPointF from;
    QPointF to;
    ReportStroke stroke;
};

struct PageBox {
    QString control;
    QRectF rect;
    double cornerRadius = 0;
    ReportStroke stroke;
};

using PageItem = std::variant<PageText, PageLine, PageBox>;

struct ReportPage {
    int number = 0;
    QList<PageItem> items; // in drawing order: header, rows, footer, each band's controls as declared

    // The items a control left on this page, in order (a detail control once a row).
    QList<const PageText *> texts(const QString &control) const;
    const PageText *text(const QString &control) const; // the first, or nullptr
    QList<const PageLine *> lines(const QString &control) const;
    QList<const PageBox *> boxes(const QString &control) const;
};

struct ReportDocument {
    QString title;
    ReportPaper paper;
    QList<ReportPage> pages;

    // The font families the pages use, each once, in order of first use.
    QStringList fontFamilies() const;
};
