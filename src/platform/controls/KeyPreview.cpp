#include "KeyPreview.h"

#include <QKeyEvent>
#include <QWidget>

KeyPreview::KeyPreview(QWidget *window, std::function<bool(QWidget *, QKeyEvent *)> handler)
    : QObject(window), handler(std::move(handler))
{
    // Not a drop-down's own list (a window of its own: Esc there closes the list), nor a box inside a
    // control that takes its keys for it.
    for (QWidget *child : window->findChildren<QWidget *>()) {
        if (child->focusPolicy() != Qt::NoFocus && child->window() == window && !child->focusProxy())
            child->installEventFilter(this);
    }
}

bool KeyPreview::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress && handler)
        return handler(static_cast<QWidget *>(watched), static_cast<QKeyEvent *>(event));
    return QObject::eventFilter(watched, event);
}
