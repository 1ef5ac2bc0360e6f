#pragma once

class QWidget;

// Places a widget by lengths in twips, relative to its parent, as the window layouts give them.
void setTwipsGeometry(QWidget *widget, double left, double top, double width, double height);
void setTwipsLeft(QWidget *widget, double left);
void setTwipsTop(QWidget *widget, double top);
void setTwipsWidth(QWidget *widget, double width);
void setTwipsHeight(QWidget *widget, double height);
