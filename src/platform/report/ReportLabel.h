/*
 * Stores the caption as the base class's text, so the two are one value: setText() changes what
 * caption() returns, and setCaption() changes text().
 */
#pragma once
#include "ReportTextControl.h"

// A text control with a caption of its own.
class ReportLabel : public ReportTextControl {
public:
    ReportLabel(QString name, const QRect &twips, const QString &caption, const ReportFont &font,
                HAlign align)
        : ReportTextControl(std::move(name), Kind::Label, twips, font, align)
    {
        setText(caption);
    }

    const QString &caption() const { return text(); }
    void setCaption(const QString &caption) { setText(caption); }
};
