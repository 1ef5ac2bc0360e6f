/*
 * Runs the code-table window, whose grid is bound to wコードマスタ in the work file while CodeTableStore
 * moves the rows. Picking a kind in cmb区分 fills the slots, the user edits or marks them in the
 * grid, and 登録 or 行削除 carries the result over to the stored kind. Both buttons do nothing while no
 * kind is chosen, which is why clearing and a failed read each empty the choice. What the store
 * changes in the work table shows in the grid once refreshGrid has run.
 */
#include "Frmコード.h"

#include "CodeTableStore.h"
#include "MasterWindow.h"
#include "platform/controls/ComboBox.h"
#include "platform/controls/CommandButton.h"
#include "platform/controls/TwipsGeometry.h"
#include "platform/db/DbError.h"
#include "platform/grid/DataControl.h"
#include "platform/grid/DbGrid.h"
#include "platform/grid/GridColumn.h"
#include "shell/ModKestM.h"
#include "shell/Msg.h"

#include <QApplication>

using namespace Qt::StringLiterals;

Frmコード::Frmコード(ModKestM &state, WindowSet &windows, QWidget *parent)
    : QWidget(parent), state(state), windows(windows)
{
    setObjectName(u"Frmコード"_s);
    MasterWindow::setUpWindow(this, u"コード表"_s, 5880, 7260);
    // Creates the widgets that the steps below dereference, so it has to come first.
    buildControls();
    connectControls();

    // File and table are named before setUpGrid binds the grid, which gets its columns from this
    // source.
    datコード->setDatabaseName(state.WorkFile);
    datコード->setRecordSource(u"wコードマスタ"_s);
    setUpGrid();
    // Slots left in the work table by an earlier use are emptied here, and the kind list gets its
    // entries.
    Clearコード表();
    cmb区分->setFocus(Qt::OtherFocusReason);
}

void Frmコード::buildControls()
{
    captionLabel(u"区分"_s, this, 300, 210, 600);
    cmb区分 = new ComboBox(this);
    cmb区分->setEntryMode(ComboBox::EntryMode::ListOnly);
    setTwipsGeometry(cmb区分, 900, 210, 2400, 330);

    datコード = new DataControl(this);
    Gridコードマスタ = new DbGrid(this);
    setTwipsGeometry(Gridコードマスタ, 300, 720, 4275, 6240);

    // Each pair refers to the member pointer itself, so the assignment in the loop sets the
    // member. The tops run 720, 1200, 1680 and 2160 twips.
    const std::pair<CommandButton *&, const char16_t *> buttons[] = {
        {cmd閉じる, u"閉じる"}, {cmd登録, u"登録"}, {cmd行削除, u"行削除"}, {cmdクリア, u"クリア"}};
    double top = 720;
    for (const auto &[button, caption] : buttons) {
        button = new CommandButton(QString::fromUtf16(caption), this);
        setTwipsGeometry(button, 4740, top, 950, 420);
        top += 480;
    }
    cmd登録->setHint(u"左明細のコードを登録します。"_s);
    cmd閉じる->setHint(u"コード登録画面を終了します。"_s);
    cmdHint = new CommandButton(u"ヒント"_s, this);
    setTwipsGeometry(cmdHint, 4740, 6540, 950, 420);

    const QList<QWidget *> order{cmb区分,   Gridコードマスタ, cmd閉じる, cmd登録,
                                 cmd行削除, cmdクリア,        cmdHint};
    // Links each widget to the one before it, so the order of the list is the Tab order.
    for (qsizetype i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}

void Frmコード::connectControls()
{
    connect(cmb区分, &ComboBox::picked, this, [this] { Readコード表(); });
    connect(cmd登録, &QPushButton::clicked, this, [this] {
        if (!cmb区分->text().isEmpty())
            Entryコード表(cmb区分->text());
    });
    connect(cmd行削除, &QPushButton::clicked, this, [this] {
        if (!cmb区分->text().isEmpty())
            Deleteコードマスタ(cmb区分->text());
    });
    connect(cmdクリア, &QPushButton::clicked, this, [this] { Clearコード表(); });
    connect(cmd閉じる, &QPushButton::clicked, this, [this] { close(); });
    connect(cmdHint, &QPushButton::clicked, this,
            [this] { MasterWindow::showHint(this, this->state, this->windows); });

    DbGrid &grid = *Gridコードマスタ;
    MasterWindow::checkWithClickAndSpace(grid, {1});
    MasterWindow::tellRefusedRows(grid);
    // Kana input while the focus is in the grid; the grid writes its pending row itself when left.
    connect(qApp, &QApplication::focusChanged, this, [&grid](QWidget *old, QWidget *now) {
        // An editor inside the grid counts as the grid, so moving between cells and editors does
        // not set the input mode again. Either widget may be null when the focus comes from or
        // goes to no widget.
        auto inGrid = [&grid](const QWidget *w) { return w && (w == &grid || grid.isAncestorOf(w)); };
        if (inGrid(now) && !inGrid(old))
            ModKestM::SetIME(grid.inputWidget(), 1);
    });
    grid.focusLost = [&grid] { ModKestM::SetIME(grid.inputWidget(), 0); };
}

void Frmコード::setUpGrid()
{
    DbGrid &grid = *Gridコードマスタ;
    try {
        grid.setDataControl(datコード);
    } catch (const DbError &) {
        // a work file without the table leaves the grid empty
    }
    // The looks below address columns 0 to 3, which are there when the table could be bound.
    if (grid.columnCount() < 4)
        return;
    grid.setColumnLooks(0, {{u"行番号", 700, Qt::AlignRight},
                            {u"", 400, Qt::AlignHCenter},
                            {u"code", 600, Qt::AlignHCenter},
                            {u"名\u3000\u3000\u3000\u3000称", 2200, Qt::AlignLeft}});
    grid.column(1).setCheckBox(true);
    // The line number and the slot's code are the table's own: an edited code would break the 30 slots.
    grid.column(0).setLocked(true);
    grid.column(2).setLocked(true);
}

void Frmコード::refreshGrid()
{
    // A failed reread is passed over without a message, so a caller that reports its own failure
    // does not show two.
    try {
        Gridコードマスタ->Refresh();
    } catch (const DbError &) {
    }
}

void Frmコード::Clearコード表()
{
    cmb区分->clear();
    cmb区分->addItems(CodeTableStore::kinds());
    // Comes after the entries are added, so that the window ends up with no kind chosen.
    cmb区分->setText(QString());
    try {
        CodeTableStore(state).clear();
    } catch (const DbError &) {
        // with no kind chosen nothing shown can be registered
    }
    refreshGrid();
}

void Frmコード::Readコード表()
{
    const QString kind = cmb区分->text();
    if (kind.isEmpty())
        return;
    try {
        CodeTableStore(state).show(kind);
    } catch (const DbError &e) {
        // No kind stays chosen, so that the slots of another kind cannot be registered under this one.
        cmb区分->setText(QString());
        try {
            CodeTableStore(state).clear();
        } catch (const DbError &) {
        }
        refreshGrid();
        MasterWindow::tellFailure(u"コード表 %1 を読み込めませんでした。"_s.arg(kind), e);
        return;
    }
    refreshGrid();
}

void Frmコード::Entryコード表(const QString &kind)
{
    if (!ShowMsg(u"登録"_s, u"確認"_s, kind))
        return;
    // Text still open in a cell must reach wコードマスタ first, because registerKind copies that table
    // and does not look at the grid. When the row is refused, nothing is stored.
    if (!MasterWindow::writePending(*Gridコードマスタ))
        return;
    try {
        CodeTableStore(state).registerKind(kind);
    } catch (const DbError &e) {
        MasterWindow::tellFailure(
            u"コード表 %1 を登録できませんでした。登録済みのコードは変更されていません。"_s.arg(kind), e);
        return;
    }
    ShowMsg(u"登録"_s, u"完了"_s, kind);
}

void Frmコード::Deleteコードマスタ(const QString &kind)
{
    if (!ShowMsg(u"削除"_s, u"伝票確認2"_s, u"指定されたデータ"_s))
        return;
    // A mark just set has to be in the work table, since removeMarked picks the rows to keep there
    // by チェック = 0.
    if (!MasterWindow::writePending(*Gridコードマスタ))
        return;
    try {
        CodeTableStore(state).removeMarked(kind);
    } catch (const DbError &e) {
        MasterWindow::tellFailure(
            u"コード表 %1 の行を削除できませんでした。登録済みのコードは変更されていません。"_s.arg(kind), e);
        return;
    }
    // The store has rebuilt wコードマスタ with the texts moved up, so the rows shown are out of date.
    refreshGrid();
    Gridコードマスタ->setFocus(Qt::OtherFocusReason);
}
