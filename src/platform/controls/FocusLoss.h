#pragma once
#include <QApplication>
#include <QFocusEvent>
#include <QWidget>

// A control is left when the focus goes to another control. A popup opening over it (its own list or
// calendar, a context menu) or another window coming to the front keeps it where it was: the focus comes
// back to it without the user having moved on.
inline bool leavesControl(const QFocusEvent *event, const QWidget *control)
{
    if (event->reason() == Qt::PopupFocusReason || event->reason() == Qt::ActiveWindowFocusReason)
        return false;
    // The control's own popup windows are its children.
    for (const QWidget *w = QApplication::focusWidget(); w; w = w->parentWidget())
        if (w == control)
            return false;
    return true;
}

inline bool isEnterKey(int key)
{
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}
