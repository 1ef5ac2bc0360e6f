#include "Label.h"

#include <QMouseEvent>

Label::Label(QWidget *parent) : QLabel(parent)
{
}

Label::Label(const QString &text, QWidget *parent) : QLabel(text, parent)
{
}

void Label::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        QLabel::mouseDoubleClickEvent(event);
        return;
    }
    event->accept();
    Q_EMIT doubleClicked();
}
