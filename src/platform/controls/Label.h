#pragma once
#include <QLabel>
#include <QStringList>

class QTextLayout;

// Label that reports a double-click; a single click does nothing. With word wrap on, the text breaks
// into lines at the box's width, between words where it can and inside a word longer than a line (a
// Japanese address has few blanks); the lines start at the top and what does not fit below is cut.
// Line breaks in the text ("\n", "\r\n") are kept.
class Label : public QLabel {
    Q_OBJECT
public:
    explicit Label(QWidget *parent = nullptr);
    explicit Label(const QString &text, QWidget *parent = nullptr);

    // The text as shown, line by line, at the label's width (one line per line break without word wrap).
    QStringList shownLines() const;

    int heightForWidth(int width) const override;

Q_SIGNALS:
    void doubleClicked();

protected:
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QRect textArea() const;
    // Lays the text out in lines `width` wide; returns the height used.
    qreal layOut(QTextLayout &layout, qreal width) const;
};
