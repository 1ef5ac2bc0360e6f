#include "Dialogs.h"

#include "DialogHandler.h"

#include <QApplication>
#include <QColorDialog>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDialog>
#include <QMessageBox>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

DialogHandler *currentHandler = nullptr;

bool canShowWidgets()
{
    return qobject_cast<QApplication *>(QCoreApplication::instance()) != nullptr;
}

QMessageBox::Icon boxIcon(MessageIcon icon)
{
    switch (icon) {
    case MessageIcon::Warning:
        return QMessageBox::Warning;
    case MessageIcon::Question:
        return QMessageBox::Question;
    case MessageIcon::Information:
        break;
    }
    return QMessageBox::Information;
}

} // namespace

namespace Dialogs {

void setHandler(DialogHandler *handler)
{
    currentHandler = handler;
}

DialogHandler *handler()
{
    return currentHandler;
}

MessageAnswer message(const MessageRequest &request)
{
    if (currentHandler)
        return currentHandler->message(request);
    if (!canShowWidgets())
        return MessageAnswer::None;

    // On the heap and watched: a box whose parent goes away while it waits is deleted with it.
    QPointer<QMessageBox> box = new QMessageBox(QApplication::activeWindow());
    box->setAttribute(Qt::WA_DeleteOnClose, false);
    box->setWindowModality(Qt::ApplicationModal);
    box->setWindowTitle(request.caption);
    box->setText(request.text);
    box->setTextFormat(Qt::PlainText);
    box->setIcon(boxIcon(request.icon));

    if (request.buttons == MessageButtons::YesNo) {
        QPushButton *yes = box->addButton(QMessageBox::Yes);
        QPushButton *no = box->addButton(QMessageBox::No);
        yes->setText(u"はい"_s);
        no->setText(u"いいえ"_s);
        box->setDefaultButton(request.secondButtonDefault ? no : yes);
        // Esc and the close box answer No.
        box->setEscapeButton(no);
    } else {
        QPushButton *ok = box->addButton(QMessageBox::Ok);
        ok->setText(u"OK"_s);
        box->setDefaultButton(ok);
        box->setEscapeButton(ok);
    }

    box->exec();
    if (!box)
        return MessageAnswer::None;
    const QMessageBox::StandardButton pressed = box->standardButton(box->clickedButton());
    delete box;
    switch (pressed) {
    case QMessageBox::Yes:
        return MessageAnswer::Yes;
    case QMessageBox::No:
        return MessageAnswer::No;
    case QMessageBox::Ok:
        return MessageAnswer::Ok;
    default:
        return MessageAnswer::None;
    }
}

std::optional<QString> openFile(QWidget *owner, const OpenFileRequest &request)
{
    if (currentHandler)
        return currentHandler->openFile(request);
    if (!canShowWidgets())
        return std::nullopt;

    QPointer<QFileDialog> dialog = new QFileDialog(owner, request.title, request.initialFolder);
    // Qt's own dialog behaves the same on every desktop and under test.
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    dialog->setFileMode(QFileDialog::ExistingFile);
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    dialog->setWindowModality(Qt::ApplicationModal);
    if (!request.fileName.isEmpty()) {
        // The one exact name as the pattern; the description alone is shown.
        dialog->setOption(QFileDialog::HideNameFilterDetails);
        dialog->setNameFilter(request.description + u" ("_s + request.fileName + u')');
    }
    // Data files of other programs may be named in any letter case.
    dialog->setFilter(dialog->filter() & ~QDir::CaseSensitive);

    const bool accepted = dialog->exec() == QDialog::Accepted;
    if (!dialog)
        return std::nullopt;
    const QStringList chosen = dialog->selectedFiles();
    delete dialog;
    if (!accepted || chosen.isEmpty())
        return std::nullopt;
    const QFileInfo file(chosen.first());
    if (!file.isFile())
        return std::nullopt;
    return file.absoluteFilePath();
}

std::optional<QColor> chooseColor(QWidget *owner, const QColor &initial)
{
    if (currentHandler)
        return currentHandler->chooseColor(initial);
    if (!canShowWidgets())
        return std::nullopt;
    const QColor color = QColorDialog::getColor(initial, owner, QString(), QColorDialog::DontUseNativeDialog);
    if (!color.isValid())
        return std::nullopt;
    return color;
}

std::optional<QFont> chooseFont(QWidget *owner, const QFont &initial)
{
    if (currentHandler)
        return currentHandler->chooseFont(initial);
    if (!canShowWidgets())
        return std::nullopt;
    bool ok = false;
    const QFont font = QFontDialog::getFont(&ok, initial, owner, QString(), QFontDialog::DontUseNativeDialog);
    if (!ok)
        return std::nullopt;
    return font;
}

std::optional<PrintDialogAnswer> choosePrinter(QWidget *owner, QPrinter &printer,
                                               const PrintDialogRequest &request)
{
    if (currentHandler) {
        const std::optional<PrintDialogAnswer> answer = currentHandler->choosePrinter(request);
        if (!answer)
            return std::nullopt;
        if (!answer->outputFile.isEmpty()) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(answer->outputFile);
        } else {
            printer.setOutputFileName(QString());
            printer.setOutputFormat(QPrinter::NativeFormat);
            printer.setPrinterName(answer->printerName);
        }
        printer.setCopyCount(std::max(1, answer->copies));
        if (answer->fromPage > 0 || answer->toPage > 0) {
            printer.setPrintRange(QPrinter::PageRange);
            printer.setFromTo(std::max(1, answer->fromPage), std::max(answer->fromPage, answer->toPage));
        } else {
            printer.setPrintRange(QPrinter::AllPages);
        }
        return answer;
    }
    if (!canShowWidgets())
        return std::nullopt;

    QPointer<QPrintDialog> dialog = new QPrintDialog(&printer, owner);
    dialog->setWindowModality(Qt::ApplicationModal);
    if (request.pageCount > 0) {
        dialog->setMinMax(1, request.pageCount);
        dialog->setOption(QAbstractPrintDialog::PrintPageRange);
    }
    const bool accepted = dialog->exec() == QDialog::Accepted;
    delete dialog;
    if (!accepted)
        return std::nullopt;
    PrintDialogAnswer chosen;
    chosen.printerName = printer.printerName();
    chosen.outputFile = printer.outputFileName();
    chosen.copies = printer.copyCount();
    if (printer.printRange() == QPrinter::PageRange) {
        chosen.fromPage = printer.fromPage();
        chosen.toPage = printer.toPage();
    }
    return chosen;
}

} // namespace Dialogs
