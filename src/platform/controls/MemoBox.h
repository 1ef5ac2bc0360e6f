#pragma once
#include <QPlainTextEdit>

// Multi-line text box. Its text is stored with CR LF between lines; Tab moves on to the next control
// rather than typing a tab. Return starts a new line and then fires enterPressed.
class MemoBox : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit MemoBox(QWidget *parent = nullptr);

    // The lines joined by "\r\n".
    QString text() const;
    // Lines may be separated by "\r\n" or "\n".
    void setText(const QString &text);

Q_SIGNALS:
    void focusLost();
    void enterPressed();

protected:
    void focusOutEvent(QFocusEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
};
