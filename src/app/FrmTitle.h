#pragma once
#include <QWidget>
#include <functional>

class QPushButton;

// Title window: a picture with a start and an end button.
class FrmTitle : public QWidget {
public:
    explicit FrmTitle(QWidget *parent = nullptr);

    // Run by the start button; it shows the main window (or reports why it cannot).
    std::function<void()> onStart;

    QPushButton *CSCmdBtn1 = nullptr; // start
    QPushButton *CSCmdBtn2 = nullptr; // end

protected:
    void paintEvent(QPaintEvent *event) override;
};
