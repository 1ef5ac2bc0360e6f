#include "TwipsGeometry.h"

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
