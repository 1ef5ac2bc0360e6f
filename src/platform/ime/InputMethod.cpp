/*
 * Keeps the request as a dynamic property on the widget itself, so it lasts as long as the widget
 * and needs no separate table.
 */
#include "InputMethod.h"

#include <QGuiApplication>
#include <QInputMethod>
#include <QVariant>
#include <QWidget>

static constexpr char OpenProperty[] = "kestmInputMethodOpen";

namespace InputMethod {

void setOpen(QWidget *widget, bool open)
{
    if (!widget)
        return;
    widget->setProperty(OpenProperty, open);
    Qt::InputMethodHints hints = widget->inputMethodHints();
    // Only this flag changes; other hints set on the widget stay.
    hints.setFlag(Qt::ImhPreferLatin, !open);
    widget->setInputMethodHints(hints);
    if (widget->hasFocus())
        QGuiApplication::inputMethod()->update(Qt::ImHints);
}

bool isOpen(const QWidget *widget)
{
    if (!widget)
        return true;
    const QVariant v = widget->property(OpenProperty);
    return !v.isValid() || v.toBool();
}

} // namespace InputMethod
