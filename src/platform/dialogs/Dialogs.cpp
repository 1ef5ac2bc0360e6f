#include "Dialogs.h"

#include "DialogHandler.h"

#include <QApplication>
#include <QColorDialog>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontDialog>
#include <QFontInfo>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QTranslator>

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

// A dialog that places itself on its owner once its size is known, just before it is mapped (Qt's own
// placement runs before a message box has sized itself).
template <class Dialog> class Centred : public Dialog {
public:
    using Dialog::Dialog;

protected:
    void showEvent(QShowEvent *event) override
    {
        Dialog::showEvent(event);
        if (!event->spontaneous())
            Dialogs::centreOn(this, this->parentWidget());
    }
};

// Runs a dialog made on the heap modally and deletes it; what `take` reads of it once accepted, nothing
// when it was cancelled or went away with its owner.
template <class Dialog, class Take>
auto runAccepted(Dialog *created, Take take) -> std::optional<decltype(take(*created))>
{
    QPointer<Dialog> dialog = created;
    const bool accepted = dialog->exec() == QDialog::Accepted;
    if (!dialog)
        return std::nullopt;
    auto result = take(*dialog);
    delete dialog;
    if (!accepted)
        return std::nullopt;
    return result;
}

bool isOrdinaryWindow(const QWidget *w)
{
    const Qt::WindowType type = w->windowType();
    return w->isVisible() && (type == Qt::Window || type == Qt::Dialog);
}

} // namespace

namespace Dialogs {

bool installJapaneseQtTexts()
{
    auto *qtTexts = new QTranslator(QCoreApplication::instance());
    if (!qtTexts->load(u"qtbase_ja"_s, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete qtTexts;
        return false;
    }
    return QCoreApplication::installTranslator(qtTexts);
}

QWidget *ownerWindow()
{
    if (QWidget *modal = QApplication::activeModalWidget())
        return modal;
    if (QWidget *active = QApplication::activeWindow())
        return active;
    if (QWidget *focus = QApplication::focusWidget(); focus && isOrdinaryWindow(focus->window()))
        return focus->window();
    QWidget *largest = nullptr;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (!isOrdinaryWindow(w))
            continue;
        if (!largest || w->width() * w->height() > largest->width() * largest->height())
            largest = w;
    }
    return largest;
}

void centreOn(QWidget *window, const QWidget *owner)
{
    const QWidget *over = owner ? owner->window() : nullptr;
    QScreen *screen = over ? over->screen() : window->screen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    const QRect target = over ? over->frameGeometry() : area;
    const QSize size = window->frameGeometry().size();
    QPoint topLeft = target.center() - QPoint(size.width() / 2, size.height() / 2);
    topLeft.setX(
        std::clamp(topLeft.x(), area.left(), std::max(area.left(), area.right() + 1 - size.width())));
    topLeft.setY(
        std::clamp(topLeft.y(), area.top(), std::max(area.top(), area.bottom() + 1 - size.height())));
    window->move(topLeft);
}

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
    const QPointer<QWidget> owner = ownerWindow();
    QPointer<QMessageBox> box = new Centred<QMessageBox>(owner);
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
    // Keys go back to the control that had them: without a window manager nothing else gives the owner
    // its activation back, and a control that must keep the focus (a refused date) would not see Tab.
    if (owner && owner->isVisible())
        owner->activateWindow();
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

    auto *dialog =
        new Centred<QFileDialog>(owner ? owner : ownerWindow(), request.title, request.initialFolder);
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

    const auto chosen = runAccepted(dialog, [](const QFileDialog &d) { return d.selectedFiles(); });
    if (!chosen || chosen->isEmpty())
        return std::nullopt;
    const QFileInfo file(chosen->first());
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
    auto *dialog = new Centred<QColorDialog>(initial, owner ? owner : ownerWindow());
    dialog->setOption(QColorDialog::DontUseNativeDialog);
    const auto color = runAccepted(dialog, [](const QColorDialog &d) { return d.selectedColor(); });
    if (!color || !color->isValid())
        return std::nullopt;
    return color;
}

std::optional<QFont> chooseFont(QWidget *owner, const QFont &initial)
{
    if (currentHandler)
        return currentHandler->chooseFont(initial);
    if (!canShowWidgets())
        return std::nullopt;
    // The dialog lists the installed families alone: a name that another family stands in for would
    // open it at the first family of the list, so it opens at the family the name resolves to.
    QFont shown = initial;
    if (!QFontDatabase::hasFamily(initial.family()))
        if (const QString resolved = QFontInfo(initial).family(); QFontDatabase::hasFamily(resolved))
            shown.setFamily(resolved);
    auto *dialog = new Centred<QFontDialog>(shown, owner ? owner : ownerWindow());
    dialog->setOption(QFontDialog::DontUseNativeDialog);
    return runAccepted(dialog, [](const QFontDialog &d) { return d.selectedFont(); });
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

    auto *dialog = new Centred<QPrintDialog>(&printer, owner ? owner : ownerWindow());
    if (request.pageCount > 0) {
        dialog->setMinMax(1, request.pageCount);
        dialog->setOption(QAbstractPrintDialog::PrintPageRange);
    }
    if (!runAccepted(dialog, [](const QPrintDialog &) { return true; }))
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
