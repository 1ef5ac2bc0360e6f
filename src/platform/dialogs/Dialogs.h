#pragma once
#include "DialogRequests.h"

#include <QColor>
#include <QFont>
#include <QString>
#include <optional>

class DialogHandler;
class QPrinter;
class QWidget;

// Every question, notice and common dialog of the program goes through here.
namespace Dialogs {

// Application-modal message box; None when no box could be shown.
MessageAnswer message(const MessageRequest &request);

// Full path of an existing file, or nothing when the user cancels.
std::optional<QString> openFile(QWidget *owner, const OpenFileRequest &request);

std::optional<QColor> chooseColor(QWidget *owner, const QColor &initial);
std::optional<QFont> chooseFont(QWidget *owner, const QFont &initial);

// The printer dialog on `printer`: when the user chose to print, the printer is set up as chosen
// (printer, output file, copies, page range) and the choice is returned; nothing when cancelled or when no
// dialog could be shown.
std::optional<PrintDialogAnswer> choosePrinter(QWidget *owner, QPrinter &printer,
                                               const PrintDialogRequest &request);

// While a handler is installed, it answers every request and nothing reaches the screen.
// Pass nullptr to show the real dialogs again. The handler is not owned.
void setHandler(DialogHandler *handler);
DialogHandler *handler();

} // namespace Dialogs
