#pragma once
#include <QApplication>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QTest>
#include <QWidget>

// A shown, active window holding the controls under test and one more box to move the focus to.
class TestWindow : public QWidget {
public:
    TestWindow()
    {
        resize(600, 400);
        other = new QLineEdit(this);
        other->setGeometry(0, 360, 100, 24);
    }

    bool activate()
    {
        show();
        activateWindow();
        return QTest::qWaitForWindowActive(this);
    }

    // Moves the focus to the other box, as the Tab key or a click would.
    void leave() { other->setFocus(Qt::TabFocusReason); }

    QLineEdit *other = nullptr;
};

// Japanese text arrives through the input method, committed all at once.
inline void commitText(QWidget *widget, const QString &text)
{
    QInputMethodEvent event;
    event.setCommitString(text);
    QApplication::sendEvent(widget, &event);
}
