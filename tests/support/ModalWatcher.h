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

// While it lives, runs a step on the next application-modal widget that is on the screen and active (the
// focus lives in the active window only), from inside its event loop. Once gone it watches no more, so a
// dialog that was not to open is seen by this watcher alone, never answered by a later test's step.
class ModalWatcher {
public:
    explicit ModalWatcher(std::function<void(QWidget *)> step) : step(std::move(step))
    {
        timer.setInterval(10);
        QObject::connect(&timer, &QTimer::timeout, [this] {
            QWidget *modal = QApplication::activeModalWidget();
            if (!modal || !modal->isVisible())
                return;
            if (!modal->isActiveWindow() && ++activations < 100) {
                modal->activateWindow();
                return;
            }
            timer.stop();
            seenOne = true;
            this->step(modal);
        });
        timer.start();
    }
    ModalWatcher(const ModalWatcher &) = delete;
    ModalWatcher &operator=(const ModalWatcher &) = delete;

    // A modal widget was shown and given to the step.
    bool seen() const { return seenOne; }

private:
    std::function<void(QWidget *)> step;
    QTimer timer;
    bool seenOne = false;
    int activations = 0;
};
