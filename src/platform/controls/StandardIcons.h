#pragma once
#include <QIcon>
#include <QStyle>

class QWidget;

// The widget's style's standard icon, made once a run for each style and kind and shared after: a style
// reads and decodes every image file of an icon (up to 128 pixels) when it makes one, and a window asks
// for the same arrow or folder many times.
QIcon standardIcon(QStyle::StandardPixmap kind, const QWidget *widget);
