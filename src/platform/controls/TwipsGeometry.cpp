/*
 * Converts lengths in twips to whole-widget pixel geometry; the setters for one side pass the
 * widget's current pixel values for the rest, so these are not converted or rounded again.
 */
#include "TwipsGeometry.h"

#include <QLabel>

#include "platform/types/Twips.h"

#include <QWidget>

void setTwipsGeometry(QWidget *widget, double left, double top, double width, double height)
{
    widget->setGeometry(twipsToPixels(left), twipsToPixels(top), twipsToPixels(width), twipsToPixels(height));
}

void setTwipsLeft(QWidget *widget, double left)
{
    widget->move(twipsToPixels(left), widget->y());
}

void setTwipsTop(QWidget *widget, double top)
{
    widget->move(widget->x(), twipsToPixels(top));
}

void setTwipsWidth(QWidget *widget, double width)
{
    widget->resize(twipsToPixels(width), widget->height());
}

void setTwipsHeight(QWidget *widget, double height)
{
    widget->resize(widget->width(), twipsToPixels(height));
}

QLabel *captionLabel(const QString &text, QWidget *parent, double left, double top, double width)
{
    // The parent owns the label and deletes it with itself; a null parent leaves that to the
    // caller.
    auto *label = new QLabel(text, parent);
    setTwipsGeometry(label, left, top, width, 330);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return label;
}
