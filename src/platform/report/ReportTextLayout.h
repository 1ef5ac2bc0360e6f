#pragma once
#include "ReportTypes.h"

#include <QHash>
#include <QList>
#include <QSizeF>
#include <QString>

struct TextLine;

// Breaks a control's text into the lines that show in its box: at the box's width when wrapping (at
// word boundaries, or anywhere in a word wider than the box), at every line break of the text, and no
// further than the box's height holds, except that the first line always shows. Line positions are
// relative to the box's top-left corner.
class ReportTextLayout {
public:
    struct Result {
        QList<TextLine> lines;
        bool clipped = false;
    };

    const Result &layout(const QString &text, const ReportFont &font, QSizeF box, bool wordWrap,
                         VAlign align);

    // The largest size at which every line of the text, unwrapped and without its trailing blanks, fits
    // the width: the font's own when it fits, else the largest half point below it that does, down to 1
    // point.
    double fittedSize(const QString &text, const ReportFont &font, double width);

private:
    // Texts repeat from page to page (the header) and row to row; each is measured once a run.
    QHash<QString, Result> cache;
    QHash<QString, double> fitted;
};
