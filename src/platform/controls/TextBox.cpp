#include "TextBox.h"

#include "FocusLoss.h"

#include <QKeyEvent>

TextBox::TextBox(QWidget *parent) : QLineEdit(parent)
{
}

void TextBox::focusOutEvent(QFocusEvent *event)
{
    QLineEdit::focusOutEvent(event);
    if (leavesControl(event, this))
        Q_EMIT focusLost();
}

void TextBox::keyPressEvent(QKeyEvent *event)
{
    QLineEdit::keyPressEvent(event);
    if (isEnterKey(event->key()))
        Q_EMIT enterPressed();
}

void TextBox::inputMethodEvent(QInputMethodEvent *event)
{
    // Qt leaves it to the input method not to send text to a read-only box.
    if (isReadOnly()) {
        event->ignore();
        return;
    }
    QLineEdit::inputMethodEvent(event);
}
