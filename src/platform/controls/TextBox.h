#pragma once
#include <QLineEdit>

// Single-line text box. focusLost fires when the focus moves on to another control; enterPressed after
// the box has handled Return or Enter.
class TextBox : public QLineEdit {
    Q_OBJECT
public:
    explicit TextBox(QWidget *parent = nullptr);

Q_SIGNALS:
    void focusLost();
    void enterPressed();

protected:
    void focusOutEvent(QFocusEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
};
