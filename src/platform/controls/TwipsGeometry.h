#pragma once

class QLabel;
class QString;
class QWidget;

// Places a widget by lengths in twips, relative to its parent, as the window layouts give them.
void setTwipsGeometry(QWidget *widget, double left, double top, double width, double height);
void setTwipsLeft(QWidget *widget, double left);
void setTwipsTop(QWidget *widget, double top);
void setTwipsWidth(QWidget *widget, double width);
void setTwipsHeight(QWidget *widget, double height);

// A caption label one text line high (330 twips), placed in twips beside the control it names.
QLabel *captionLabel(const QString &text, QWidget *parent, double left, double top, double width);
