#pragma once

class QWidget;

// Switching kana input on or off for a widget, as far as the desktop allows: the request goes to the
// input method as a hint (Latin preferred when off), and the widget remembers what was asked.
namespace InputMethod {

void setOpen(QWidget *widget, bool open);
// What was last asked for the widget; true when nothing was asked.
bool isOpen(const QWidget *widget);

} // namespace InputMethod
