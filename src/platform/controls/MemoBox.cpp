/*
 * Converts between the "\n" that QPlainTextEdit uses and the "\r\n" handed to callers, and turns
 * focus and Enter events into signals.
 */
#include "MemoBox.h"

#include "FocusLoss.h"

#include <QKeyEvent>

using namespace Qt::StringLiterals;

MemoBox::MemoBox(QWidget *parent) : QPlainTextEdit(parent)
{
    setTabChangesFocus(true);
}

QString MemoBox::text() const
{
    QString text = toPlainText();
    text.replace(u'\n', u"\r\n"_s);
    return text;
}

void MemoBox::setText(const QString &text)
{
    QString lines = text;
    lines.replace(u"\r\n"_s, u"\n"_s);
    setPlainText(lines);
}

void MemoBox::focusOutEvent(QFocusEvent *event)
{
    QPlainTextEdit::focusOutEvent(event);
    // A popup or a switch to another window sends no signal.
    if (leavesControl(event, this))
        Q_EMIT focusLost();
}

void MemoBox::keyPressEvent(QKeyEvent *event)
{
    // The base class runs first, so a listener to enterPressed finds the new line already in the
    // text.
    QPlainTextEdit::keyPressEvent(event);
    if (isEnterKey(event->key()))
        Q_EMIT enterPressed();
}

void MemoBox::inputMethodEvent(QInputMethodEvent *event)
{
    // Qt leaves it to the input method not to send text to a read-only box.
    if (isReadOnly()) {
        event->ignore();
        return;
    }
    QPlainTextEdit::inputMethodEvent(event);
}
