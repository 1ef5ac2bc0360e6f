#pragma once
#include <QString>

class DbError;
class DbGrid;
class ModKestM;
class Panel;
class QLabel;
class QWidget;
class WindowSet;

// What the master windows share: their frame, the busy panel, the marks of the list and telling a failure.
namespace MasterWindow {

// A modeless window of its own, its client area in twips, white.
void setUpWindow(QWidget *window, const QString &caption, double width, double height);
// Shows the busy text and lets the window paint it once; typing and clicks wait meanwhile.
void showBusy(Panel *panel, QLabel *label, const QString &text);
void hideBusy(Panel *panel);
// A column of the list is the mark: a click on it, or Space while it is current, turns it over.
void markWithClickAndSpace(DbGrid &grid, int markColumn = 0);
// Writes the list's pending row to the work table; false, after telling why, when the table refuses it.
bool writePending(DbGrid &grid);
// The window's hint button: the hint context is the window's Name, "cmdHint" and its caption.
void showHint(QWidget *window, ModKestM &state, WindowSet &windows);
// "その他"/"注意": what could not be done, then the engine's reason.
void tellFailure(const QString &what, const DbError &error);

} // namespace MasterWindow
