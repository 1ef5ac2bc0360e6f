/*
 * The window is held by a QPointer because it may be deleted while exec runs its event loop.
 */
#include "ModalDialog.h"

#include <QApplication>
#include <QDialog>
#include <QPointer>

int showModal(QDialog &dialog)
{
    const QPointer<QWidget> before = QApplication::activeWindow();
    const int result = dialog.exec();
    if (before && before->isVisible())
        before->activateWindow();
    return result;
}
