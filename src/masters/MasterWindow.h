#pragma once
#include "LinkImport.h"

#include <QList>
#include <QString>
#include <functional>

class AccessReader;
class DbError;
class DbGrid;
class ModKestM;
class Panel;
class QLabel;
class QWidget;
class WindowSet;

// What the master windows share: their frame, the busy panel, the list's marks, its reading, registering,
// deleting and import, and telling a failure.
namespace MasterWindow {

// A modeless window of its own, its client area in twips, white.
void setUpWindow(QWidget *window, const QString &caption, double width, double height);
// Shows the busy text and lets the window paint it once; typing and clicks wait meanwhile.
void showBusy(Panel *panel, QLabel *label, const QString &text);
void hideBusy(Panel *panel);
// The check-box columns of a list: a click on the cell, or Space while it is current, turns it over;
// changed then runs.
void checkWithClickAndSpace(DbGrid &grid, const QList<int> &columns,
                            const std::function<void()> &changed = {});
// Puts the list's cursor on the first row whose column shows the name, or past the last row when none does.
void goToName(DbGrid &grid, int column, const QString &name);
// Writes the list's pending row to the work table; false, after telling why, when the table refuses it.
bool writePending(DbGrid &grid);
// A row the work table refuses when the cursor or the focus leaves it is told; it stays pending.
void tellRefusedRows(DbGrid &grid);
// The window's hint button: the hint context is the window's Name, "cmdHint" and its caption.
void showHint(QWidget *window, ModKestM &state, WindowSet &windows);
// "その他"/"注意": what could not be done, then the engine's reason.
void tellFailure(const QString &what, const DbError &error);

// The busy texts, each ending in four half-width katakana middle dots.
QString readingText();
QString registeringText();

// The list of a customer or product window with its busy panel, and the words its messages use.
struct List {
    DbGrid &grid;
    Panel *busy;
    QLabel *label;
    QString rows;   // "顧客情報": the text of the questions
    QString stored; // "顧客": what the failure notices say is unchanged
};
// 読込: `read` replaces the work table behind the busy panel and the grid reads it again; a failure is told
// and leaves the list as it was.
void readList(const List &list, const std::function<void()> &read);
// 登録 of every row: the question, the pending row written, then `store` behind the busy panel; a failure
// is told. The grid reads its table again either way.
void registerList(const List &list, const std::function<void()> &store);
// 削除 of the marked rows: the question, the pending row written, then `remove` (which gives the number of
// marked rows); the grid reads its table again when any was marked. A failure is told.
void removeMarked(const List &list, const std::function<int()> &remove);
// Takes a link application's list over: the notices of the settings first; then, behind the busy panel,
// the file is read whole and the list replaced at once by `replace` (which gives the number of rows that
// lost a value). A failure is told, naming the file, and leaves the list; an application the side does
// not know changes nothing, silently. The grid reads its table again in every case past the notices.
void importLink(const List &list, LinkImport::Side side, const QString &application, const QString &path,
                const AccessReader &reader, const std::function<int(const QList<QList<Value>> &)> &replace);

} // namespace MasterWindow
