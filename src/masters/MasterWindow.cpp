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
    if (const QScreen *screen = QApplication::primaryScreen())
        window->move(screen->availableGeometry().center() - window->rect().center());
}

void showBusy(Panel *panel, QLabel *label, const QString &text)
{
    label->setText(text);
    panel->show();
    panel->raise();
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void hideBusy(Panel *panel)
{
    panel->hide();
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void checkWithClickAndSpace(DbGrid &grid, const QList<int> &columns, const std::function<void()> &changed)
{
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
        if (key == Qt::Key_Space && turnOver())
            consume = true;
    };
}

void goToName(DbGrid &grid, int column, const QString &name)
{
    DataControl *rows = grid.dataControl();
    const int count = rows ? rows->RecordCount() : 0;
    for (int row = 0; row < count; ++row) {
        const QList<Value> *values = rows->rowValues(row);
        if (values && values->value(column).toString() == name) {
            grid.setBookmark(*rows->bookmark(row));
            grid.setCol(column);
            return;
        }
    }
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

void showHint(QWidget *window, ModKestM &state, WindowSet &windows)
{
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

void importLink(LinkImport::Side side, const QString &application, const QString &path,
                const AccessReader &reader, Panel *busy, QLabel *label, DbGrid &grid,
                const std::function<int(const QList<QList<Value>> &)> &replace)
{
    if (!LinkImport::settingsReady(application, path))
        return;
    showBusy(busy, label, readingText());
    std::optional<DbError> failure;
    int lost = 0;
    try {
        // Read whole before the list is touched: a file that cannot be read leaves the list as it was.
        if (const auto rows = LinkImport::read(side, application, path, reader))
            lost = replace(*rows);
    } catch (const DbError &e) {
        failure = e;
    }
    try {
        grid.Refresh();
    } catch (const DbError &) {
    }
    hideBusy(busy);
    if (failure)
        tellFailure(u"リンクファイル「%1」を読み込めませんでした。一覧は変更されていません。"_s.arg(path),
                    *failure);
    else if (lost > 0)
        ShowMsg(u"その他"_s, u"メッセージ"_s,
                u"%1 件の行で、一覧の項目に入らない値を空けて読み込みました。"_s.arg(lost));
}

} // namespace MasterWindow
