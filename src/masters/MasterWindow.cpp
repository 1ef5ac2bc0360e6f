/*
 * Runs the steps the master windows have in common, from the window frame to reading, registering,
 * deleting and importing a list. The list flows get their database work as a callback and run it
 * through attempt, which turns a thrown DbError into a value, so a flow can finish its own steps
 * before it tells the failure. Registering and deleting first ask, then write the grid's pending
 * row, because the callbacks work on tables and not on what is still being edited in the grid.
 * Where the busy panel is used, it is hidden before a message opens.
 */
#include "MasterWindow.h"

#include "platform/controls/Panel.h"
#include "platform/db/DbError.h"
#include "platform/grid/DataControl.h"
#include "platform/grid/DbGrid.h"
#include "platform/mdb/AccessReader.h"
#include "platform/types/Twips.h"
#include "shell/Hint.h"
#include "shell/ModKestM.h"
#include "shell/Msg.h"
#include "shell/WindowSet.h"

#include <QApplication>
#include <QLabel>
#include <QScreen>
#include <optional>

using namespace Qt::StringLiterals;

namespace MasterWindow {

void setUpWindow(QWidget *window, const QString &caption, double width, double height)
{
    window->setWindowFlag(Qt::Window);
    window->setWindowTitle(caption);
    window->setFixedSize(twipsToPixels(width), twipsToPixels(height));
    window->setAutoFillBackground(true);
    window->setPalette(QPalette(Qt::white));
    // Centres the window on the part of the screen that task bars leave free; with no screen the
    // position is left alone.
    if (const QScreen *screen = QApplication::primaryScreen())
        window->move(screen->availableGeometry().center() - window->rect().center());
}

void showBusy(Panel *panel, QLabel *label, const QString &text)
{
    label->setText(text);
    panel->show();
    panel->raise();
    // The work that follows runs on this thread without returning to the event loop, so without
    // this call the panel would not be painted until the work is over.
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void hideBusy(Panel *panel)
{
    panel->hide();
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void checkWithClickAndSpace(DbGrid &grid, const QList<int> &columns, const std::function<void()> &changed)
{
    // Shared by the click and the key handler. The handlers outlive this call, so columns and
    // changed are captured by value; the grid is captured by reference and holds the handlers
    // itself. The result tells whether a cell was turned over: false for another column or when
    // the cursor stands on no row.
    auto turnOver = [&grid, columns, changed] {
        const int col = grid.Col();
        if (!columns.contains(col) || grid.isEOF())
            return false;
        grid.setValue(col, Value(!grid.value(col).toBool()));
        if (changed)
            changed();
        return true;
    };
    grid.cellClicked = [turnOver] { turnOver(); };
    grid.keyPressed = [turnOver](int key, Qt::KeyboardModifiers, bool &consume) {
        // Space is consumed only when it turned a cell over; in other columns the grid still gets
        // it.
        if (key == Qt::Key_Space && turnOver())
            consume = true;
    };
}

void goToName(DbGrid &grid, int column, const QString &name)
{
    DataControl *rows = grid.dataControl();
    // A grid without a data control counts as having no rows, so just the column is set.
    const int count = rows ? rows->RecordCount() : 0;
    for (int row = 0; row < count; ++row) {
        const QList<Value> *values = rows->rowValues(row);
        if (values && values->value(column).toString() == name) {
            grid.setBookmark(*rows->bookmark(row));
            grid.setCol(column);
            return;
        }
    }
    // No row matched: the cursor goes to the last row and one step on. With 3 rows that is the
    // bookmark of row 2, then MoveNext. An empty list has no bookmark to start from, so it is left
    // out.
    if (count > 0) {
        grid.setBookmark(*rows->bookmark(count - 1));
        grid.MoveNext();
    }
    grid.setCol(column);
}

bool writePending(DbGrid &grid)
{
    try {
        grid.Update();
        return true;
    } catch (const DbError &e) {
        tellFailure(u"一覧の変更を書き込めませんでした。"_s, e);
        return false;
    }
}

void tellRefusedRows(DbGrid &grid)
{
    grid.writeFailed = [](const DbError &e) { tellFailure(u"一覧の変更を書き込めませんでした。"_s, e); };
}

void showHint(QWidget *window, ModKestM &state, WindowSet &windows)
{
    // The context is put into the shared state before the window is shown, since the state is what
    // the hint's factory is given.
    state.HintFormName = window->objectName();
    state.HintCtlName = u"cmdHint"_s;
    state.HintFormTitle = window->windowTitle();
    windows.show(u"Hint"_s, Hint::factory(state));
}

void tellFailure(const QString &what, const DbError &error)
{
    ShowMsg(u"その他"_s, u"注意"_s, what + u'\n' + error.description());
}

QString readingText()
{
    return u"読込中です\uFF65\uFF65\uFF65\uFF65"_s;
}

QString registeringText()
{
    return u"登録中です\uFF65\uFF65\uFF65\uFF65"_s;
}

namespace {
// Runs a step of the list's store; a failure comes back instead of being thrown.
std::optional<DbError> attempt(const std::function<void()> &step)
{
    // Catches DbError alone; an exception of another type passes on to the caller.
    try {
        step();
    } catch (const DbError &e) {
        return e;
    }
    return std::nullopt;
}

void refresh(DbGrid &grid)
{
    try {
        grid.Refresh();
    } catch (const DbError &) {
        // a list that cannot be read again shows empty; what is stored is untouched
    }
}
} // namespace

void readList(const List &list, const std::function<void()> &read)
{
    showBusy(list.busy, list.label, readingText());
    // A failed reading leaves the list as it was: nothing half read can be registered.
    std::optional<DbError> failure = attempt(read);
    // The grid reads its table again even after a failed reading. If both steps fail, the first
    // error is kept, as it tells why the reading did not work.
    if (const auto refused = attempt([&] { list.grid.Refresh(); }); refused && !failure)
        failure = refused;
    hideBusy(list.busy);
    if (failure)
        tellFailure(list.rows + u"を読み込めませんでした。"_s, *failure);
}

void registerList(const List &list, const std::function<void()> &store)
{
    // The order matters: a declined question leaves the pending row pending, and a refused row,
    // already told by writePending, stops the flow before anything is stored.
    if (!ShowMsg(u"登録"_s, u"確認"_s, list.rows) || !writePending(list.grid))
        return;
    showBusy(list.busy, list.label, registeringText());
    const std::optional<DbError> failure = attempt(store);
    // Uses the quiet refresh, so a grid that cannot be read again does not hide or replace the
    // outcome of the store.
    refresh(list.grid);
    hideBusy(list.busy);
    if (failure)
        tellFailure(
            u"%1を登録できませんでした。登録済みの%2は変更されていません。"_s.arg(list.rows, list.stored),
            *failure);
}

void removeMarked(const List &list, const std::function<int()> &remove)
{
    if (!ShowMsg(u"削除"_s, u"指定確認"_s, list.rows) || !writePending(list.grid))
        return;
    int marked = 0;
    // If remove throws, marked is never assigned and the list is unchanged, so the flow returns
    // without reading the grid again.
    if (const auto failure = attempt([&] { marked = remove(); })) {
        tellFailure(
            u"%1を削除できませんでした。登録済みの%2は変更されていません。"_s.arg(list.rows, list.stored),
            *failure);
        return;
    }
    if (marked > 0)
        refresh(list.grid);
}

void importLink(const List &list, LinkImport::Side side, const QString &application, const QString &path,
                const AccessReader &reader, const std::function<int(const QList<QList<Value>> &)> &replace)
{
    if (!LinkImport::settingsReady(application, path))
        return;
    showBusy(list.busy, list.label, readingText());
    int lost = 0;
    // Read whole before the list is touched: a file that cannot be read leaves the list as it was.
    const std::optional<DbError> failure = attempt([&] {
        // Without rows, replace is not called and lost stays 0, so neither message below appears.
        if (const auto rows = LinkImport::read(side, application, path, reader))
            lost = replace(*rows);
    });
    refresh(list.grid);
    hideBusy(list.busy);
    // The count of incomplete rows is told only after a successful import: with lost = 2 the
    // message begins "2 件の行で".
    if (failure)
        tellFailure(u"リンクファイル「%1」を読み込めませんでした。一覧は変更されていません。"_s.arg(path),
                    *failure);
    else if (lost > 0)
        ShowMsg(u"その他"_s, u"メッセージ"_s,
                u"%1 件の行で、一覧の項目に入らない値を空けて読み込みました。"_s.arg(lost));
}

} // namespace MasterWindow
