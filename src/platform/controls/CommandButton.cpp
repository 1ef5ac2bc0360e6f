/*
 * Passes captions and hints on to QPushButton and keeps the back colour in the widget's own
 * palette.
 */
#include "CommandButton.h"

CommandButton::CommandButton(QWidget *parent) : QPushButton(parent)
{
}

CommandButton::CommandButton(const QString &caption, QWidget *parent) : QPushButton(caption, parent)
{
}

CommandButton::CommandButton(const QString &caption, const QString &hint, QWidget *parent)
    : QPushButton(caption, parent)
{
    setToolTip(hint);
}

QColor CommandButton::backColor() const
{
    return palette().color(QPalette::Button);
}

void CommandButton::setBackColor(const QColor &color)
{
    // Changing a copy of the palette leaves its other colour roles as they were.
    QPalette p = palette();
    p.setColor(QPalette::Button, color);
    setPalette(p);
}
