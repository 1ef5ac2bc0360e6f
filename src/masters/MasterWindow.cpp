#include "MasterWindow.h"

#include "platform/controls/Panel.h"
#include "platform/db/DbError.h"
#include "platform/grid/DbGrid.h"
#include "platform/types/Twips.h"
#include "shell/Hint.h"
#include "shell/ModKestM.h"
#include "shell/Msg.h"
#include "shell/WindowSet.h"

#include <QApplication>
#include <QLabel>
#include <QScreen>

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

void markWithClickAndSpace(DbGrid &grid, int markColumn)
{
    auto turnOver = [&grid, markColumn] {
        if (grid.Col() == markColumn && !grid.isEOF())
            grid.setValue(markColumn, Value(!grid.value(markColumn).toBool()));
    };
    grid.cellClicked = turnOver;
    grid.keyPressed = [&grid, turnOver, markColumn](int key, Qt::KeyboardModifiers, bool &consume) {
        if (key == Qt::Key_Space && grid.Col() == markColumn) {
            turnOver();
            consume = true;
        }
    };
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

} // namespace MasterWindow
