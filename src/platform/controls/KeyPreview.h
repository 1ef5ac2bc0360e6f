#pragma once
#include <QObject>
#include <functional>

class QKeyEvent;
class QWidget;

// Lets a window see every key pressed in one of its controls before the control does, as a window with
// key preview does. The handler gets the control and the key, and returns true to take the key, so the
// control never sees it. It watches
// the controls that can take the focus when it is made, and sees each key once: a key that a control
// leaves travels on to the control's parents, which it does not watch.
class KeyPreview : public QObject {
    Q_OBJECT
public:
    KeyPreview(QWidget *window, std::function<bool(QWidget *, QKeyEvent *)> handler);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    std::function<bool(QWidget *, QKeyEvent *)> handler;
};
