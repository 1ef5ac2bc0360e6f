#pragma once
#include <QWidget>

class QLabel;

// Information window: which version of the program runs; its picture opens the program's README.
class FrmInfo : public QWidget {
public:
    explicit FrmInfo(QWidget *parent = nullptr);

    void SetDinfo();

    QWidget *CnVersion = nullptr;
    QLabel *lblVersion = nullptr;
    QWidget *upperPanel = nullptr;
    QLabel *Image2 = nullptr;

    // The page the picture opens: the README beside the program.
    static QString pageAddress();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};
