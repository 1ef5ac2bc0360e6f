#pragma once
#include "Twips.h"

#include <QWidget>

// Places a widget by left, top, width and height in twips, relative to its parent.
inline void setTwipsGeometry(QWidget *widget, double left, double top, double width, double height)
{
    widget->setGeometry(twipsToPixels(left), twipsToPixels(top), twipsToPixels(width), twipsToPixels(height));
}
