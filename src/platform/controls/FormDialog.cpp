/*
 * Sets up a white modal window and switches off the QDialog key habits that would close it or
 * press a button unasked.
 */
#include "FormDialog.h"

#include <QKeyEvent>
#include <QPushButton>

FormDialog::FormDialog(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
{
    setModal(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    setAutoFillBackground(true);
}

void FormDialog::setTabOrder(const QList<QWidget *> &order)
{
    // Links neighbours pair by pair; a list of fewer than two controls changes nothing.
    for (qsizetype i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}

void FormDialog::setVisible(bool visible)
{
    // Before QDialog picks its first auto-default button as the default.
    if (visible) {
        // Repeated at each showing, so buttons added since the last one are covered too.
        for (QPushButton *button : findChildren<QPushButton *>())
            button->setAutoDefault(false);
    }
    QDialog::setVisible(visible);
}

void FormDialog::keyPressEvent(QKeyEvent *event)
{
    // QDialog's own handler would reject the dialog here.
    if (event->key() == Qt::Key_Escape) {
        event->ignore();
        return;
    }
    QDialog::keyPressEvent(event);
}
