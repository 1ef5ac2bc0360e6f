#pragma once
#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <functional>

// Runs a step on the next application-modal widget once it is on the screen, from inside its event loop,
// so a test can look at a real dialog and answer it. Gives up after about five seconds.
inline void onNextModal(std::function<void(QWidget *)> step, int triesLeft = 500)
{
    QTimer::singleShot(10, [step = std::move(step), triesLeft]() mutable {
        if (QWidget *modal = QApplication::activeModalWidget(); modal && modal->isVisible())
            step(modal);
        else if (triesLeft > 0)
            onNextModal(std::move(step), triesLeft - 1);
    });
}
