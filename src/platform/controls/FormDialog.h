#pragma once
#include <QDialog>
#include <QList>

class QKeyEvent;

// A modal window with a fixed border and a close box, white, whose keys are its own: QDialog would close
// on Esc and press a default button on Enter from any box; here no button is a default, and Esc does only
// what the window's own key handling says.
class FormDialog : public QDialog {
    Q_OBJECT
public:
    explicit FormDialog(QWidget *parent = nullptr);

    // Tab moves through the controls in this order.
    void setTabOrder(const QList<QWidget *> &order);

    void setVisible(bool visible) override;

protected:
    void keyPressEvent(QKeyEvent *event) override;
};
