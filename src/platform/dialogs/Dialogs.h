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

// Every dialog opens centred on the window it belongs to: its owner, or, where none is given, the active
// window (under a bare X server, where nothing may be active, the window holding the focus or else the
// largest window shown).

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

// Qt's own texts (the file, colour and font dialogs, standard buttons, the line edits' menus) in Japanese,
// from Qt's translations (qtbase_ja), whatever the desktop's language. Once, after the application is
// made; false when the translations are not installed.
bool installJapaneseQtTexts();

// The window a dialog with no owner of its own belongs to; nullptr when no window is shown.
QWidget *ownerWindow();
// Places the top-level `window` centred on `owner` (on the owner's screen when it is null), within that
// screen. For the program's own windows that open over the main window, such as the hint window.
void centreOn(QWidget *window, const QWidget *owner);

// While a handler is installed, it answers every request and nothing reaches the screen.
// Pass nullptr to show the real dialogs again. The handler is not owned.
void setHandler(DialogHandler *handler);
DialogHandler *handler();

} // namespace Dialogs
