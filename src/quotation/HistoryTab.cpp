/*
 * Lists stored quotations by filter or by detailed search, and lets the user mark and delete them
 * or open one on the quotation tab. HistoryStore fills the work table w履歴リスト, dat履歴 reads that
 * table, and Grid履歴リスト shows it; both ways of loading go through showListed. The constructor
 * builds and connects the controls without touching the database. FormInit then binds the grid and
 * picks the date patterns, and setUpGridColumns needs both done before it is called. Opening a
 * quotation is left to the callback openOnQuotationTab, which receives the number.
 */
#include "HistoryTab.h"

#include "platform/controls/ComboBox.h"
#include "platform/controls/CommandButton.h"
#include "platform/controls/DateBox.h"
#include "platform/controls/NumberBox.h"
#include "platform/controls/Panel.h"
#include "platform/controls/TextBox.h"
#include "platform/controls/TwipsGeometry.h"
#include "platform/db/DbError.h"
#include "platform/grid/DataControl.h"
#include "platform/grid/DbGrid.h"
#include "platform/grid/GridColumn.h"
#include "quotation/model/HistoryStore.h"
#include "shell/DateNotice.h"
#include "shell/ModKestM.h"
#include "shell/Msg.h"

#include <QApplication>
#include <QLabel>

using namespace Qt::StringLiterals;

HistoryTab::HistoryTab(ModKestM &state, QWidget *parent) : QWidget(parent), state(state)
{
    captionLabel(u"顧客名"_s, this, 120, 120, 800);
    cmb履歴顧客名 = new ComboBox(this);
    setTwipsGeometry(cmb履歴顧客名, 1000, 120, 4900, 330);
    captionLabel(u"期間"_s, this, 120, 520, 800);
    txt開始 = new DateBox(this);
    setTwipsGeometry(txt開始, 1000, 520, 2260, 330);
    lblから = new QLabel(u"～"_s, this);
    lblから->setAlignment(Qt::AlignCenter);
    setTwipsGeometry(lblから, 3360, 520, 300, 330);
    txt終了 = new DateBox(this);
    setTwipsGeometry(txt終了, 3680, 520, 2260, 330);

    captionLabel(u"表示順"_s, this, 6150, 120, 800);
    Cmb履歴表示順 = new ComboBox(this);
    Cmb履歴表示順->setEntryMode(ComboBox::EntryMode::MouseOnly);
    setTwipsGeometry(Cmb履歴表示順, 6950, 120, 1700, 330);
    captionLabel(u"登録件数"_s, this, 6150, 520, 800);
    num登録件数 = new NumberBox(this);
    num登録件数->setReadOnly(true);
    num登録件数->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setTwipsGeometry(num登録件数, 6950, 520, 1100, 330);

    // Each entry holds a reference to a button member, so the loop below both creates the button
    // and assigns the member. A nullptr hint means that no hint is set.
    const struct {
        CommandButton *&button;
        const char16_t *caption;
        const char16_t *hint;
        double left, top;
    } buttons[] = {
        {cmd読込, u"読込", u"登録済み伝票を条件により表示します。", 8800, 80},
        {cmd検索条件, u"検索", u"検索条件の設定", 9800, 80},
        {cmdHint2, u"ヒント", nullptr, 10800, 80},
        {cmd見積書, u"見積書", u"見積書を表示します", 8800, 500},
        {cmd履歴削除, u"削除", u"チェックマークのある伝票を削除します。マークは複数可能です。", 9800, 500},
        {cmd履歴クリア, u"クリア", u"読込条件と明細行画面を消去します。登録済みの伝票は削除されません。",
         10800, 500},
    };
    for (const auto &b : buttons) {
        b.button = new CommandButton(QString::fromUtf16(b.caption), this);
        if (b.hint)
            b.button->setHint(QString::fromUtf16(b.hint));
        setTwipsGeometry(b.button, b.left, b.top, 950, 380);
    }

    dat履歴 = new DataControl(this);
    Grid履歴リスト = new DbGrid(this);
    setTwipsGeometry(Grid履歴リスト, 120, 1000, 11750, 7700);

    CnRirekiMsg = new Panel(this);
    setTwipsGeometry(CnRirekiMsg, 3900, 4000, 3600, 800);
    lblRirekiMsg = new QLabel(CnRirekiMsg);
    lblRirekiMsg->setAlignment(Qt::AlignCenter);
    // The label copies the size of the panel once, so the panel must have its geometry before this
    // line.
    lblRirekiMsg->setGeometry(CnRirekiMsg->rect());
    CnRirekiMsg->hide();

    // The search panel must exist before the next two steps: the loop hands its date boxes to
    // tellRefusedDates, and connectControls connects its buttons.
    buildSearchPanel();
    for (DateBox *box : {txt開始, txt終了, dt開始日付検索, dt終了日付検索})
        tellRefusedDates(box);
    connectControls();
}

void HistoryTab::buildSearchPanel()
{
    Cn検索条件設定 = new Panel(this);
    setTwipsGeometry(Cn検索条件設定, 1680, 2400, 6600, 3900);
    auto *title = new QLabel(u"検索条件の設定"_s, Cn検索条件設定);
    title->setAlignment(Qt::AlignCenter);
    setTwipsGeometry(title, 0, 60, 6600, 330);
    const struct {
        const char16_t *label;
        double top;
    } rows[] = {{u"件名", 480},  {u"有効期限", 880}, {u"支払条件", 1280}, {u"受渡場所", 1680},
                {u"納期", 2080}, {u"顧客名", 2480},  {u"期間", 2880}};
    for (const auto &r : rows)
        captionLabel(QString::fromUtf16(r.label), Cn検索条件設定, 150, r.top, 850);
    txt件名検索 = new TextBox(Cn検索条件設定);
    setTwipsGeometry(txt件名検索, 1050, 480, 5300, 330);
    // The order must follow the rows table. Row 0 belongs to the subject box, so combo i takes the
    // top of row i + 1: the customer name, i = 4, gets 2480 from row 5. The last row, the period,
    // holds the two date boxes instead.
    ComboBox **combos[] = {&cmb有効期限検索, &cmb支払条件検索, &cmb受渡場所検索, &cmb納期検索,
                           &cmb顧客名検索};
    for (int i = 0; i < 5; ++i) {
        *combos[i] = new ComboBox(Cn検索条件設定);
        setTwipsGeometry(*combos[i], 1050, rows[i + 1].top, 5300, 330);
    }
    dt開始日付検索 = new DateBox(Cn検索条件設定);
    setTwipsGeometry(dt開始日付検索, 1050, 2880, 2260, 330);
    lblから履歴 = new QLabel(u"～"_s, Cn検索条件設定);
    lblから履歴->setAlignment(Qt::AlignCenter);
    setTwipsGeometry(lblから履歴, 3630, 2880, 300, 330);
    dt終了日付検索 = new DateBox(Cn検索条件設定);
    setTwipsGeometry(dt終了日付検索, 3940, 2880, 2260, 330);

    cmd閉じる検索 = new CommandButton(u"閉じる"_s, u"検索条件フォームを閉じます"_s, Cn検索条件設定);
    cmdクリア検索 = new CommandButton(u"クリア"_s, u"条件をクリアします"_s, Cn検索条件設定);
    cmd検索実行 = new CommandButton(u"実行"_s, u"検索条件を開始します"_s, Cn検索条件設定);
    CommandButton *panelButtons[] = {cmd検索実行, cmdクリア検索, cmd閉じる検索};
    // The buttons start at 2500, 3800 and 5100, each 1200 wide, so the last ends at 6300 inside
    // the panel's 6600.
    for (int i = 0; i < 3; ++i)
        setTwipsGeometry(panelButtons[i], 2500 + i * 1300, 3340, 1200, 400);
    Cn検索条件設定->hide();
}

void HistoryTab::connectControls()
{
    connect(cmd読込, &QPushButton::clicked, this, [this] { Read見積履歴(); });
    connect(cmd履歴削除, &QPushButton::clicked, this, [this] { Delete履歴(); });
    connect(cmd履歴クリア, &QPushButton::clicked, this, [this] { clearListAndFilters(); });
    connect(cmd見積書, &QPushButton::clicked, this, [this] { openQuotation(); });
    // Each opening starts with empty conditions, so those of the previous search are gone. raise()
    // puts the panel above the grid, which covers the same area.
    connect(cmd検索条件, &QPushButton::clicked, this, [this] {
        Cn検索条件設定->show();
        Cn検索条件設定->raise();
        Clear検索条件();
        txt件名検索->setFocus(Qt::OtherFocusReason);
    });
    connect(cmd閉じる検索, &QPushButton::clicked, this, [this] {
        Cn検索条件設定->hide();
        Grid履歴リスト->setFocus(Qt::OtherFocusReason);
    });
    connect(cmdクリア検索, &QPushButton::clicked, this, [this] { Clear検索条件(); });
    // Running the search leaves the panel open, so the conditions can be changed and run again;
    // the close button hides it.
    connect(cmd検索実行, &QPushButton::clicked, this, [this] { Read見積履歴条件付(); });
    // One click on the mark column toggles the mark (it stays in the grid's row buffer until the grid
    // writes it). A quotation opens on a double-click or Enter, so a stray click never replaces what the
    // quotation tab shows; Enter on the mark column toggles the mark.
    DbGrid &list = *Grid履歴リスト;
    list.cellClicked = [this, &list] {
        if (list.Col() == 0)
            activateCell();
    };
    // The mark column is left out because the click handler already toggles it; acting on the
    // double-click too would toggle it once more.
    list.cellDoubleClicked = [this, &list] {
        if (list.Col() != 0)
            activateCell();
    };
    list.keyPressed = [this](int key, Qt::KeyboardModifiers, bool &consume) {
        if (key != Qt::Key_Return && key != Qt::Key_Enter)
            return;
        // Marks Enter as handled, so that the grid does not also act on it. Other keys return
        // earlier and keep their usual effect.
        consume = true;
        activateCell();
    };
}

void HistoryTab::showBusy()
{
    lblRirekiMsg->setText(u"読込中です････"_s);
    CnRirekiMsg->show();
    CnRirekiMsg->raise();
    // Painted at once, before the list is read; the rest of the tab paints when the list is there.
    CnRirekiMsg->repaint();
}

void HistoryTab::hideBusy()
{
    // What lay under the panel paints with the list, in one go when the window next paints.
    CnRirekiMsg->hide();
}

// The common path of both loads. The caller passes the query as fill, which writes the work table
// and returns the count for num登録件数. A DbError from it is kept as text, so the grid is refreshed
// and the busy panel hidden before the user is told.
void HistoryTab::showListed(const std::function<std::int64_t(HistoryStore &)> &fill)
{
    showBusy();
    Value count;
    QString failure;
    HistoryStore store(state);
    try {
        count = Value(fill(store));
    } catch (const DbError &e) {
        failure = e.description();
    }
    // A failed refresh is caught as well; otherwise it would leave the function early, with the
    // busy panel still on the screen.
    try {
        // The grid takes the number of rows the list was just filled with.
        if (failure.isEmpty())
            dat履歴->Refresh(store.rowsListed());
        else
            Grid履歴リスト->Refresh();
    } catch (const DbError &) {
    }
    // After a failure the count stays empty: "0 件" would say that no quotation is stored.
    num登録件数->setValue(count);
    // The panel goes before the message, so it does not stay in view while the user reads.
    hideBusy();
    if (!failure.isEmpty())
        ShowMsg(u"その他"_s, u"注意"_s, u"見積書の一覧を読み込めませんでした。\n"_s + failure);
}

void HistoryTab::Read見積履歴()
{
    const HistoryFilter filter{cmb履歴顧客名->text(), txt開始->value(), txt終了->value(),
                               Cmb履歴表示順->text()};
    showListed([&](HistoryStore &store) { return store.list(filter); });
}

void HistoryTab::Read見積履歴条件付()
{
    // The values are matched by position and the first six are all texts, so two swapped ones
    // would still compile. The order is customer, subject, payment terms, delivery place, delivery
    // date, validity, which is not the order on the panel.
    const HistorySearch search{cmb顧客名検索->text(),   txt件名検索->text(),    cmb支払条件検索->text(),
                               cmb受渡場所検索->text(), cmb納期検索->text(),    cmb有効期限検索->text(),
                               dt開始日付検索->value(), dt終了日付検索->value()};
    showListed([&](HistoryStore &store) { return store.search(search); });
}

// Empties the list in the work table and shows it empty. The stored quotations remain.
void HistoryTab::Clear履歴()
{
    try {
        HistoryStore(state).clear();
        Grid履歴リスト->Refresh();
    } catch (const DbError &) {
    }
}

// Serves both the clear button and the opening of the panel, and ends with the cursor in the
// subject box, ready for typing.
void HistoryTab::Clear検索条件()
{
    for (ComboBox *box : {cmb顧客名検索, cmb支払条件検索, cmb有効期限検索, cmb受渡場所検索, cmb納期検索})
        box->setText(QString());
    txt件名検索->clear();
    dt開始日付検索->setValue(Value());
    dt終了日付検索->setValue(Value());
    txt件名検索->setFocus(Qt::OtherFocusReason);
}

// Resets the filters above the grid, but keeps the chosen sort order and the conditions on the
// search panel. The count becomes empty rather than 0, as nothing has been counted.
void HistoryTab::clearListAndFilters()
{
    Clear履歴();
    cmb履歴顧客名->setText(QString());
    txt開始->setValue(Value());
    txt終了->setValue(Value());
    num登録件数->setValue(Value());
}

void HistoryTab::Delete履歴()
{
    // Nothing is deleted unless the user confirms.
    if (!ShowMsg(u"削除"_s, u"指定確認"_s, u"見積書"_s))
        return;
    try {
        HistoryStore(state).removeMarked();
    } catch (const DbError &e) {
        ShowMsg(u"その他"_s, u"注意"_s,
                u"見積書を削除できませんでした。データは変更されていません。\n"_s + e.description());
        // Returning before the reload leaves the list as it was, so the user can try again.
        return;
    }
    // The reload uses the filters above the grid, even if the list came from the search panel.
    Read見積履歴();
}

void HistoryTab::activateCell()
{
    if (Grid履歴リスト->Col() == 0) {
        // A value equal to false becomes true, and any other becomes false.
        const bool unmarked = Grid履歴リスト->value(0) == Value(false);
        Grid履歴リスト->setValue(0, Value(unmarked));
        return;
    }
    // Without a number in column 1 there is no quotation to open, as in an empty list.
    if (Grid履歴リスト->text(1).isEmpty())
        return;
    openQuotation();
}

void HistoryTab::openQuotation()
{
    const QString number = Grid履歴リスト->text(1);
    // The number is checked again because the 見積書 button calls this directly, without
    // activateCell. The callback may also be unset, and then nothing happens.
    if (number.isEmpty() || !openOnQuotationTab)
        return;
    openOnQuotationTab(number);
}

void HistoryTab::setCustomerNames(const ComboItems &names)
{
    // The list changes, the text each box shows stays.
    for (ComboBox *box : {cmb履歴顧客名, cmb顧客名検索})
        box->setItems(names);
}

// Replaces the choices of the one box whose name equals kind; an unknown kind changes nothing.
void HistoryTab::setConditionTexts(const QString &kind, const QStringList &texts)
{
    const std::pair<const char16_t *, ComboBox *> boxes[] = {{u"支払条件", cmb支払条件検索},
                                                             {u"有効期限", cmb有効期限検索},
                                                             {u"納期", cmb納期検索},
                                                             {u"受渡場所", cmb受渡場所検索}};
    for (const auto &[name, box] : boxes) {
        if (kind != QString::fromUtf16(name))
            continue;
        // The text is saved before the box is cleared and put back after the new items are in, so
        // a condition already entered survives the change of choices.
        const QString shown = box->text();
        box->clear();
        box->addItems(texts);
        box->setText(shown);
    }
}

void HistoryTab::FormInit()
{
    // Database and record source are set before the grid is bound further down, so that the
    // binding finds its table.
    dat履歴->setDatabaseName(state.WorkFile);
    dat履歴->setRecordSource(u"w履歴リスト"_s);
    try {
        // The last run's list goes before the grid is bound to it: the start empties the list anyway,
        // and a long one would be counted for nothing.
        HistoryStore(state).clear();
    } catch (const DbError &) {
        // emptied again, or told, when the list is next filled
    }
    try {
        Grid履歴リスト->setDataControl(dat履歴);
    } catch (const DbError &) {
        // a missing work table leaves the list empty
    }

    const QStringList orders{u"伝票番号降順"_s, u"伝票番号昇順"_s, u"日付降順"_s, u"日付昇順"_s,
                             u"顧客名順"_s};
    Cmb履歴表示順->clear();
    Cmb履歴表示順->addItems(orders);
    Cmb履歴表示順->setText(state.Cfg履歴表示順.isNull() ? u"番号降順"_s : state.Cfg履歴表示順.toString());

    setTwipsTop(Cn検索条件設定, 2400);
    setTwipsLeft(Cn検索条件設定, 1680);
    Cn検索条件設定->hide();

    // Dates by the era setting: the era layout only for exactly "和暦".
    const bool era = state.Cfg年号 == u"和暦";
    for (DateBox *box : {txt開始, txt終了, dt開始日付検索, dt終了日付検索}) {
        box->setPattern(era ? u"gggee年mm月dd日"_s : u"yyyy年mm月dd日"_s);
        box->setCalendarPattern(era ? u"gggee年mm月"_s : u"yyyy年mm月"_s);
    }
    // The shorter western dates get narrower boxes, and the controls to their right move up. In
    // the top row the start box ends at 3260 with era dates and at 3020 without, and the label
    // follows 100 later, at 3360 or 3120.
    setTwipsWidth(txt開始, era ? 2260 : 2020);
    setTwipsLeft(txt終了, era ? 3680 : 3420);
    setTwipsWidth(txt終了, era ? 2260 : 2020);
    setTwipsLeft(lblから, era ? 3360 : 3120);
    setTwipsWidth(dt開始日付検索, era ? 2260 : 2020);
    setTwipsLeft(dt終了日付検索, era ? 3940 : 3660);
    setTwipsWidth(dt終了日付検索, era ? 2260 : 2020);
    setTwipsLeft(lblから履歴, era ? 3630 : 3340);
    // Kept for setUpGridColumns, which gives it to the date column, so a later change here needs
    // that method to run again.
    historyDatePattern = era ? u"gee/mm/dd"_s : u"yyyy/mm/dd"_s;
}

void HistoryTab::setUpGridColumns()
{
    DbGrid &list = *Grid履歴リスト;
    // With fewer than nine columns, as when the work table could not be bound, the column numbers
    // used below would not exist.
    if (list.columnCount() < 9)
        return;
    {
        // Lives only in this block, so the column changes are finished before the grid is
        // refreshed and split.
        const DbGrid::ColumnChanges changes(list);
        list.setColumnLooks(0, {{u"", 404.7874, Qt::AlignHCenter},
                                {u"No", 800, Qt::AlignHCenter},
                                {u"日付", 1319.811, Qt::AlignHCenter},
                                {u"顧客名", 3100, Qt::AlignLeft},
                                {u"件名", 4814.929, Qt::AlignLeft},
                                {u"受渡場所", 2564.788, Qt::AlignLeft},
                                {u"支払条件", 2594.835, Qt::AlignLeft},
                                {u"有効期限", 2550.047, Qt::AlignLeft},
                                {u"納期", 2475.213, Qt::AlignLeft}});
        // Locking includes the mark column. Its check box is changed by activateCell through
        // setValue, not by typing.
        for (int col = 0; col < 9; ++col)
            list.column(col).setLocked(true);
        list.column(0).setCheckBox(true);
        list.column(2).setNumberFormat(historyDatePattern);
    }
    // The mark, number, date and customer stay in view while the rest scrolls sideways.
    try {
        list.Refresh();
        list.splitLeftPane(4);
        list.Refresh();
    } catch (const DbError &) {
    }
}
