/*
 * Runs the product window: a list over w商品マスタ in the work file, a detail pane for one product, and
 * the hand-over of the current row to the quotation. Reading, registering, deleting and importing
 * go through MasterWindow, which gets list() and a callback into ProductStore. The pane calls
 * ProductStore directly and then has the list read again. A cell edit goes to the work table as
 * soon as it is finished, while the stored products wait for 登録. A unit or category typed into the
 * grid may also enter the code table, after which its dropdown is rebuilt.
 */
#include "Frm商品情報.h"

#include "MasterWindow.h"
#include "ProductStore.h"
#include "platform/controls/ComboBox.h"
#include "platform/controls/CommandButton.h"
#include "platform/controls/FocusLoss.h"
#include "platform/controls/NumberBox.h"
#include "platform/controls/Panel.h"
#include "platform/controls/TextBox.h"
#include "platform/controls/TwipsGeometry.h"
#include "platform/db/DbError.h"
#include "platform/grid/CellMove.h"
#include "platform/grid/DataControl.h"
#include "platform/grid/DbDropDown.h"
#include "platform/grid/DbGrid.h"
#include "platform/grid/GridColumn.h"
#include "shell/ModKestM.h"
#include "shell/Msg.h"
#include "shell/QuotationEntry.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>

using namespace Qt::StringLiterals;

namespace {
// The columns of w商品マスタ, as the grid shows them.
enum Column { チェック, 品名, 単位, 単価, 非課税, ふりがな, 商品区分 };
} // namespace

Frm商品情報::Frm商品情報(ModKestM &state, QuotationEntry &quotation, WindowSet &windows, QWidget *parent)
    : QWidget(parent), state(state), quotation(quotation), windows(windows)
{
    setObjectName(u"Frm商品情報"_s);
    MasterWindow::setUpWindow(this, u"商品情報"_s, 10635, 8010);
    // Whole yen under "使用しない" (nothing for zero), else two decimals.
    pricePattern = state.Cfg小数 == u"使用しない" ? u"#,###"_s : u"Standard"_s;
    buildControls();
    // Gives pricePattern to num単価, so the pattern has to be chosen before this call; FormInit uses
    // it again for the price column.
    buildPane();
    connectControls();
    connectGrid();
    setTabOrder();

    // Binds the grid and the dropdowns to their tables. The clear after it empties the name and
    // reading searches, which the first Read商品マスタ then takes as its conditions.
    FormInit();
    Clear商品情報();
    Read商品区分();
    Read商品マスタ();
    cmb商品区分->setFocus(Qt::OtherFocusReason);
}

void Frm商品情報::buildControls()
{
    captionLabel(u"商品区分"_s, this, 180, 150, 800);
    cmb商品区分 = new ComboBox(this);
    cmb商品区分->setEntryMode(ComboBox::EntryMode::ListOnly);
    setTwipsGeometry(cmb商品区分, 1000, 150, 1900, 330);
    captionLabel(u"品\u3000名"_s, this, 3050, 150, 600);
    txt品名 = new TextBox(this);
    setTwipsGeometry(txt品名, 3660, 150, 2300, 330);
    captionLabel(u"ふりがな"_s, this, 6100, 150, 800);
    txtかな = new TextBox(this);
    setTwipsGeometry(txtかな, 6920, 150, 1600, 330);
    cmdHint = new CommandButton(u"ヒント"_s, this);
    setTwipsGeometry(cmdHint, 9540, 120, 950, 380);

    dat商品 = new DataControl(this);
    dat単位参照 = new DataControl(this);
    dat商品区分参照 = new DataControl(this);
    Grid商品マスタ = new DbGrid(this);
    setTwipsGeometry(Grid商品マスタ, 180, 630, 9255, 7200);
    DD単位参照 = new DbDropDown(this);
    DD商品区分 = new DbDropDown(this);

    // Each row refers to the member pointer itself, so the loop below sets the member. The order
    // here is the order down the window: the first button stands at 630 twips, the ninth at 630 +
    // 8 × 480 = 4470.
    const struct {
        CommandButton *&button;
        const char16_t *caption;
        const char16_t *hint;
    } column[] = {
        {cmd閉じる, u"閉じる", u"商品情報画面を閉じます。"},
        {cmd読込, u"読込", u"商品情報を読込みます。品名や「かな」の一部を指定して絞り込むこともできます。"},
        {cmd登録, u"登録", u"商品情報を登録します。"},
        {cmd削除, u"削除", u"チェックマークを付けた商品情報を削除します。複数削除もできます。"},
        {cmdクリア, u"クリア", u"商品情報画面を消去します。登録済みデータは削除されません。"},
        {cmd詳細, u"詳細", u"商品詳細を表示する"},
        {cmd新規, u"新規", u"新規商品の追加"},
        {cmd商品参照, u"参照", u"リンク参照　指定された他のアプリの商品のデータを参照する"},
        {cmd選択, u"選択", u"指定された行の商品情報を見積書に記入する。"},
    };
    double top = 630;
    for (const auto &b : column) {
        b.button = new CommandButton(QString::fromUtf16(b.caption), QString::fromUtf16(b.hint), this);
        setTwipsGeometry(b.button, 9540, top, 950, 420);
        top += 480;
    }

    // Lies over the grid and starts hidden; list() hands it to MasterWindow together with its
    // label.
    CnSyohinMsg = new Panel(this);
    setTwipsGeometry(CnSyohinMsg, 3200, 1500, 3180, 525);
    LblSyohinMsg = new QLabel(CnSyohinMsg);
    LblSyohinMsg->setAlignment(Qt::AlignCenter);
    LblSyohinMsg->setGeometry(CnSyohinMsg->rect());
    CnSyohinMsg->hide();
}

void Frm商品情報::buildPane()
{
    // The pane covers part of the grid and starts hidden. Its fields and buttons are its children,
    // so they appear and vanish with it.
    Cn商品詳細 = new Panel(this);
    setTwipsGeometry(Cn商品詳細, 1500, 2760, 6795, 2655);
    auto *title = new QLabel(u"商品詳細"_s, Cn商品詳細);
    title->setAlignment(Qt::AlignCenter);
    title->setAutoFillBackground(true);
    title->setPalette(QPalette(QColor(0, 0, 128)));
    title->setStyleSheet(u"color: white"_s);
    setTwipsGeometry(title, 30, 30, 6735, 330);

    captionLabel(u"品\u3000名"_s, Cn商品詳細, 120, 480, 800);
    txt品名詳細 = new TextBox(Cn商品詳細);
    setTwipsGeometry(txt品名詳細, 950, 480, 4400, 330);
    captionLabel(u"単\u3000位"_s, Cn商品詳細, 120, 900, 800);
    cmb単位 = new ComboBox(Cn商品詳細);
    setTwipsGeometry(cmb単位, 950, 900, 1200, 330);
    captionLabel(u"単価"_s, Cn商品詳細, 2250, 900, 500);
    num単価 = new NumberBox(Cn商品詳細);
    num単価->setCurrencyMode(true);
    num単価->setPattern(pricePattern);
    num単価->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setTwipsGeometry(num単価, 2780, 900, 1400, 330);
    Chk非課税 = new QCheckBox(u"非課税"_s, Cn商品詳細);
    setTwipsGeometry(Chk非課税, 4300, 900, 1050, 330);
    captionLabel(u"ふりがな"_s, Cn商品詳細, 120, 1320, 800);
    txtふりがな詳細 = new TextBox(Cn商品詳細);
    setTwipsGeometry(txtふりがな詳細, 950, 1320, 3400, 330);
    captionLabel(u"商品区分"_s, Cn商品詳細, 120, 1740, 800);
    cmb商品区分詳細 = new ComboBox(Cn商品詳細);
    setTwipsGeometry(cmb商品区分詳細, 950, 1740, 2500, 330);

    // These carry their own left and top because クリア stands to the left of the others, level with
    // 削除.
    const struct {
        CommandButton *&button;
        const char16_t *caption;
        const char16_t *hint;
        double left, top;
    } buttons[] = {
        {cmd閉じる詳細, u"閉じる", u"商品詳細を閉じます", 5600, 480},
        {cmd登録詳細, u"登録", u"商品詳細の登録", 5600, 960},
        {cmd削除詳細, u"削除", u"商品詳細に表示されている商品を削除します。", 5600, 1440},
        {cmdクリア詳細, u"クリア", u"商品詳細画面を消去します", 4450, 1440},
    };
    for (const auto &b : buttons) {
        b.button = new CommandButton(QString::fromUtf16(b.caption), QString::fromUtf16(b.hint), Cn商品詳細);
        setTwipsGeometry(b.button, b.left, b.top, 1050, 420);
    }
    Cn商品詳細->hide();
}

void Frm商品情報::connectControls()
{
    connect(cmd閉じる, &QPushButton::clicked, this, [this] { close(); });
    connect(cmd読込, &QPushButton::clicked, this, [this] { Read商品マスタ(); });
    connect(cmd登録, &QPushButton::clicked, this, [this] { Entry商品情報(); });
    connect(cmd削除, &QPushButton::clicked, this, [this] { Delete商品(); });
    connect(cmdクリア, &QPushButton::clicked, this, [this] { Clear商品情報(); });
    connect(cmd詳細, &QPushButton::clicked, this, [this] { showDetail(); });
    connect(cmd新規, &QPushButton::clicked, this, [this] { showNewDetail(); });
    connect(cmd商品参照, &QPushButton::clicked, this, [this] { Read商品リンク(); });
    connect(cmd選択, &QPushButton::clicked, this, [this] { choose(); });
    connect(cmdHint, &QPushButton::clicked, this,
            [this] { MasterWindow::showHint(this, this->state, this->windows); });
    connect(cmd登録詳細, &QPushButton::clicked, this, [this] { Entry商品詳細(); });
    connect(cmd削除詳細, &QPushButton::clicked, this, [this] { Delete商品詳細(); });
    connect(cmdクリア詳細, &QPushButton::clicked, this, [this] { Clear商品詳細(); });
    // Hiding leaves the field contents as they are. showDetail overwrites all of them and
    // showNewDetail clears them, so neither shows old input when the pane opens again.
    connect(cmd閉じる詳細, &QPushButton::clicked, this, [this] {
        Cn商品詳細->hide();
        Grid商品マスタ->setFocus(Qt::OtherFocusReason);
    });
    // Enter in the unit goes on to the price with the focus reason of the Tab key.
    connect(cmb単位, &ComboBox::enterPressed, this, [this] { num単価->setFocus(Qt::TabFocusReason); });
}

void Frm商品情報::connectGrid()
{
    DbGrid &grid = *Grid商品マスタ;
    // The mark and the tax-exempt flag; a flag turned over is an edit the row takes at once.
    MasterWindow::checkWithClickAndSpace(grid, {チェック, 非課税}, [this] { writeRow(); });
    // The handler in place after the call above is kept and run first; assigning straight over it
    // would lose it.
    const auto marks = grid.keyPressed;
    grid.keyPressed = [&grid, marks](int key, Qt::KeyboardModifiers modifiers, bool &consume) {
        marks(key, modifiers, consume);
        // A key that handler has consumed goes no further, and keys other than Enter are left to
        // the grid.
        if (consume || !isEnterKey(key))
            return;
        // Enter crosses from the name in the left split to the unit, and from the category to the next
        // row's name; the last row stays.
        if (grid.Col() == 品名) {
            consume = true;
            grid.setCol(単位);
        } else if (grid.Col() == 商品区分 && !grid.isEOF()) {
            consume = true;
            // Remembered to tell a move that was refused from one that went through: after a
            // refusal the bookmark is still the same.
            const auto from = grid.Bookmark();
            grid.MoveNext();
            if (!grid.isEOF() && grid.Bookmark() == from)
                return; // the typed text was refused and stays open
            // Moving on from the last row ends at EOF, so the grid steps back and Enter in 商品区分
            // lands on the 品名 of that same row.
            if (grid.isEOF())
                grid.MovePrevious();
            grid.setCol(品名);
        }
    };
    // Runs before the typed text is taken, and setting cancel refuses it: "abc" in 単価 is refused,
    // a null passes, and the other columns are not checked.
    grid.beforeColUpdate = [&grid](int col, const Value &, bool &cancel) {
        // A price is a number or nothing: other text is not taken and the cell stays open.
        const Value typed = grid.value(col);
        if (col == 単価 && !typed.isNull() && !typed.isNumber())
            cancel = true;
    };
    // A finished edit takes two steps: a new unit or category is offered to the code table, then
    // the row is written to the work table. A pick from a dropdown takes the same path below.
    grid.afterColUpdate = [this](int col) {
        registerTypedCode(col);
        writeRow();
    };
    grid.afterDropDownPick = [this](int col) {
        registerTypedCode(col);
        writeRow();
    };
    grid.cellDoubleClicked = [this] { choose(); };
    // Kana input is on in 品名, 単位, ふりがな and 商品区分, and off in the two check columns and the price.
    grid.cellChanged = [&grid](const CellMove &move) {
        const bool kana = move.newCol != チェック && move.newCol != 単価 && move.newCol != 非課税;
        ModKestM::SetIME(grid.inputWidget(), kana ? 1 : 0);
    };
    MasterWindow::tellRefusedRows(grid);
}

// A unit or category typed into the list goes into a free slot of its code kind; its list is read again
// only when it was stored.
void Frm商品情報::registerTypedCode(int col)
{
    const QString text = Grid商品マスタ->text(col);
    if (text.isEmpty())
        return;
    // A column other than these two fails both tests, so the callers can pass whichever column was
    // edited.
    if (col == 単位 && state.AutoEntryコード(u"単位"_s, Value(text)))
        Read単位();
    else if (col == 商品区分 && state.AutoEntryコード(u"商品区分"_s, Value(text)))
        Read商品区分();
}

// Writes the edited row to the work table at once.
void Frm商品情報::writeRow()
{
    // The failure is told here and not thrown on, because the callers are grid event handlers that
    // have no handling of their own.
    try {
        Grid商品マスタ->Update();
    } catch (const DbError &e) {
        MasterWindow::tellFailure(u"一覧の変更を書き込めませんでした。"_s, e);
    }
}

void Frm商品情報::setTabOrder()
{
    // The pane's widgets belong to the same chain; Qt passes over them while the pane is hidden.
    const QList<QWidget *> order{cmb商品区分, txt品名,     txtかな,         Grid商品マスタ,  cmd閉じる,
                                 cmd読込,     cmd登録,     cmd削除,         cmdクリア,       cmd商品参照,
                                 cmd選択,     cmd詳細,     cmd新規,         txt品名詳細,     cmb単位,
                                 num単価,     Chk非課税,   txtふりがな詳細, cmb商品区分詳細, cmd閉じる詳細,
                                 cmd登録詳細, cmd削除詳細, cmdクリア詳細,   cmdHint};
    for (qsizetype i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}

void Frm商品情報::FormInit()
{
    // Each source gets its file and table before a dropdown or the grid is bound to it further
    // down.
    dat単位参照->setDatabaseName(state.WorkFile);
    dat単位参照->setRecordSource(u"w単位参照"_s);
    dat商品区分参照->setDatabaseName(state.WorkFile);
    dat商品区分参照->setRecordSource(u"w商品区分参照"_s);
    dat商品->setDatabaseName(state.WorkFile);
    dat商品->setRecordSource(u"w商品マスタ"_s);
    for (DbDropDown *dd : {DD単位参照, DD商品区分}) {
        dd->setDataControl(dd == DD単位参照 ? dat単位参照 : dat商品区分参照);
        dd->setListField(u"sname"_s);
        // A dropdown whose table could not be bound may have no column to format.
        if (dd->columnCount() > 0) {
            dd->column(0).setCaption(QString());
            dd->column(0).setWidth(1600);
        }
    }
    DbGrid &grid = *Grid商品マスタ;
    try {
        grid.setDataControl(dat商品);
    } catch (const DbError &) {
        // a work file without the table leaves the list empty; reading says why
    }
    // The seven columns are those of the Column enum; with fewer, the indexes used below would
    // point past the end.
    if (grid.columnCount() < 7)
        return;
    grid.setColumnLooks(0, {{u"", 345, Qt::AlignHCenter},
                            {u"品\u3000\u3000名", 5200, Qt::AlignLeft},
                            {u"単位", 780, Qt::AlignHCenter},
                            {u"単価", 1184, Qt::AlignRight},
                            {u"非課税", 810, Qt::AlignHCenter},
                            {u"ふりがな", 2160, Qt::AlignLeft},
                            {u"商品区分", 2160, Qt::AlignLeft}});
    grid.column(チェック).setCheckBox(true);
    grid.column(非課税).setCheckBox(true);
    grid.column(単価).setNumberFormat(pricePattern);
    grid.setColumnDropDown(単位, DD単位参照);
    grid.setColumnDropDown(商品区分, DD商品区分);
    // The mark and the name stay in view, their split as wide as the two, while the rest scrolls.
    grid.splitLeftPane(2);
    // The split is as wide as its two columns, so their widths are fixed: a column dragged wider
    // would no longer fit.
    grid.leftPane()->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    try {
        grid.Refresh();
    } catch (const DbError &) {
    }
}

void Frm商品情報::Clear商品情報()
{
    ProductStore store(state);
    try {
        store.clearList();
    } catch (const DbError &) {
        // the list is a copy: what cannot be emptied is shown again, and nothing stored changes
    }
    try {
        Grid商品マスタ->Refresh();
    } catch (const DbError &) {
    }
    txt品名->clear();
    txtかな->clear();
    cmb商品区分->clear();
    cmb商品区分詳細->clear();
    // Read once for both category boxes, the search box above the list and the one in the pane.
    QStringList categories;
    try {
        categories = store.codeTexts(u"商品区分"_s);
    } catch (const DbError &) {
        // an unreadable code table leaves the lists empty
    }
    cmb商品区分->addItems(categories);
    cmb商品区分詳細->addItems(categories);
    // Fills cmb単位 as well as the grid's unit dropdown, which is why that box is not filled above
    // with the category boxes.
    Read単位();
    Read商品区分();
}

void Frm商品情報::Read単位()
{
    QStringList units;
    try {
        units = ProductStore(state).rebuildUnits();
    } catch (const DbError &) {
        // a list: what cannot be rebuilt is offered empty
    }
    // This also runs when a new unit is typed into the grid, so the text standing in the pane's
    // box is kept over the refill and put back.
    const QString shown = cmb単位->text();
    cmb単位->clear();
    cmb単位->addItems(units);
    cmb単位->setText(shown);
    try {
        dat単位参照->Refresh();
    } catch (const DbError &) {
    }
}

// Renews the source of the grid's category dropdown. The two category boxes are not touched here;
// Clear商品情報 fills them.
void Frm商品情報::Read商品区分()
{
    try {
        ProductStore(state).rebuildCategories();
    } catch (const DbError &) {
        // a list: what cannot be rebuilt is offered as it was
    }
    try {
        dat商品区分参照->Refresh();
    } catch (const DbError &) {
    }
}

MasterWindow::List Frm商品情報::list()
{
    // Put together anew for each call; reading, registering, deleting and the link import all pass
    // it to MasterWindow.
    return {*Grid商品マスタ, CnSyohinMsg, LblSyohinMsg, u"商品情報"_s, u"商品"_s};
}

void Frm商品情報::Read商品マスタ()
{
    // The search fields are read when the callback runs, not before. The last argument is true for
    // the setting 品名順 and false for every other setting.
    MasterWindow::readList(list(), [this] {
        ProductStore(state).readList(cmb商品区分->text(), txt品名->text(), txtかな->text(),
                                     state.Cfg商品表示順 == u"品名順");
    });
}

void Frm商品情報::Entry商品情報()
{
    MasterWindow::registerList(list(), [this] { ProductStore(state).registerList(); });
}

void Frm商品情報::Delete商品()
{
    MasterWindow::removeMarked(list(), [this] { return ProductStore(state).removeMarked(); });
}

void Frm商品情報::showDetail()
{
    DbGrid &grid = *Grid商品マスタ;
    Cn商品詳細->show();
    // The grid occupies the same area, so the pane is raised above its siblings.
    Cn商品詳細->raise();
    // The fields are filled from the current row of the list, so an edit that is not registered
    // yet shows in the pane too.
    txt品名詳細->setText(grid.text(品名));
    cmb単位->setText(grid.text(単位));
    // The price goes over as a value and not as the cell's text, so the pattern's separators play
    // no part in it.
    num単価->setValue(grid.value(単価));
    txtふりがな詳細->setText(grid.text(ふりがな));
    cmb商品区分詳細->setText(grid.text(商品区分));
    // An empty flag counts as exempt; with no row at all the box is left unticked.
    Chk非課税->setChecked(!grid.isEOF() && (grid.value(非課税).isNull() || grid.value(非課税).toBool()));
    txt品名詳細->setFocus(Qt::OtherFocusReason);
}

void Frm商品情報::showNewDetail()
{
    Cn商品詳細->show();
    Cn商品詳細->raise();
    // Clears what an earlier use left in the fields, since closing the pane only hides it.
    Clear商品詳細();
    txt品名詳細->setFocus(Qt::OtherFocusReason);
}

void Frm商品情報::Clear商品詳細()
{
    txt品名詳細->clear();
    txtふりがな詳細->clear();
    cmb商品区分詳細->setText(QString());
    cmb単位->setText(QString());
    Chk非課税->setChecked(false);
    // The price becomes zero, not null, and the box above is unticked: a new product starts
    // taxable at price 0.
    num単価->setValue(Value(Currency()));
}

void Frm商品情報::Entry商品詳細()
{
    const QString name = txt品名詳細->text();
    if (name.isEmpty()) {
        ShowMsg(u"その他"_s, u"メッセージ"_s, u"品名を記入してください。"_s);
        txt品名詳細->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (!ShowMsg(u"登録"_s, u"確認"_s, name))
        return;
    // A failure returns before the pane is cleared, so what was typed stays there for another try.
    try {
        // The values stand in the order name, unit, price, exempt flag, reading, category, the
        // same as the list's columns after the mark.
        ProductStore(state).registerOne({name, cmb単位->text(), num単価->value(), Chk非課税->isChecked(),
                                         txtふりがな詳細->text(), cmb商品区分詳細->text()});
    } catch (const DbError &e) {
        MasterWindow::tellFailure(
            u"商品 %1 を登録できませんでした。登録済みの商品は変更されていません。"_s.arg(name), e);
        return;
    }
    // registerOne stores the product without going through the list, so the list is read again
    // before goToName looks for the name in it. The search fields apply to that reading as well.
    Read商品マスタ();
    MasterWindow::goToName(*Grid商品マスタ, 品名, name);
    Clear商品詳細();
}

void Frm商品情報::Delete商品詳細()
{
    // The name in the pane decides what is deleted, not the current row of the grid: once the name
    // is edited, the deletion aims at the edited name.
    const QString name = txt品名詳細->text();
    if (name.isEmpty())
        return;
    if (!ShowMsg(u"削除"_s, u"伝票確認2"_s, name))
        return;
    try {
        ProductStore(state).removeOne(name);
    } catch (const DbError &e) {
        MasterWindow::tellFailure(
            u"商品 %1 を削除できませんでした。登録済みの商品は変更されていません。"_s.arg(name), e);
        return;
    }
    // The deleted product leaves the list by this reading. The pane stays open, empty and with the
    // focus in the name, ready for the next product.
    Read商品マスタ();
    Clear商品詳細();
    txt品名詳細->setFocus(Qt::OtherFocusReason);
}

void Frm商品情報::choose()
{
    DbGrid &grid = *Grid商品マスタ;
    // With no current row the choice goes to the quotation as constructed, with no field filled
    // in.
    ProductChoice product;
    if (!grid.isEOF()) {
        // An empty cell is handed over as a null Value and not as an empty text.
        auto shown = [&grid](int col) {
            const QString text = grid.text(col);
            return text.isEmpty() ? Value() : Value(text);
        };
        product.品名 = shown(品名);
        product.単位 = shown(単位);
        product.ふりがな = shown(ふりがな);
        product.商品区分 = shown(商品区分);
        // Passed on as stored, so an empty flag reaches the quotation as null, whereas showDetail
        // ticks its box for one.
        product.非課税 = grid.value(非課税);
        // The price as the cell shows it ("1,200" is 1200); a price the pattern shows as nothing is 0.
        if (const Value price = grid.value(単価); !price.isNull()) {
            const QString text = grid.column(単価).displayText(price);
            product.単価 = text.isEmpty() ? Value(Currency()) : Value(Currency::fromString(text));
        }
    }
    quotation.putProduct(product);
}

// Gives the link settings to importLink together with a callback, which passes the rows it
// receives to replaceList and returns that result to MasterWindow.
void Frm商品情報::Read商品リンク()
{
    // The settings as last registered, not as the settings tab shows them.
    MasterWindow::importLink(
        list(), LinkImport::Side::Products, state.Cfg商品リンクアプリ, state.Cfg商品リンクパス, linkReader,
        [this](const QList<QList<Value>> &rows) { return ProductStore(state).replaceList(rows); });
}
