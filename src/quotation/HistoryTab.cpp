#include "HistoryTab.h"

#include "platform/controls/ComboBox.h"
#include "platform/controls/CommandButton.h"
#include "platform/controls/DateBox.h"
#include "platform/controls/NumberBox.h"
#include "platform/controls/Panel.h"
#include "platform/controls/TextBox.h"
#include "platform/controls/TwipsGeometry.h"
#include "platform/db/DbError.h"
#include "platform/db/SqlText.h"
#include "platform/grid/DataControl.h"
#include "platform/grid/DbGrid.h"
#include "quotation/QuotationTab.h"
#include "shell/KestM.h"
#include "shell/ModKestM.h"
#include "shell/Msg.h"

#include <QApplication>
#include <QLabel>
#include <QTabWidget>

using namespace Qt::StringLiterals;

HistoryTab::HistoryTab(ModKestM &state, KestM &main, QWidget *parent)
    : QWidget(parent), state(state), main(main)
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
    lblRirekiMsg->setGeometry(CnRirekiMsg->rect());
    CnRirekiMsg->hide();

    buildSearchPanel();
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
    connect(cmd検索実行, &QPushButton::clicked, this, [this] { Read見積履歴条件付(); });
    // A single click activates a cell; the mark stays in the grid's row buffer until the grid writes it.
    Grid履歴リスト->cellClicked = [this] { activateCell(); };
}

void HistoryTab::showBusy()
{
    lblRirekiMsg->setText(u"読込中です････"_s);
    CnRirekiMsg->show();
    CnRirekiMsg->raise();
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void HistoryTab::hideBusy()
{
    CnRirekiMsg->hide();
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void HistoryTab::fillList(const QString &where, const QList<Value> &params, const QString &order)
{
    showBusy();
    Database &work = state.WorkDB;
    try {
        // One transaction for both statements: a failed insert still leaves the list empty.
        Transaction tx(work);
        work.Execute(u"delete from w履歴リスト"_s);
        try {
            // The grid reads the work table in the order its rows were added, which is this order.
            work.Execute(
                u"insert into w履歴リスト (伝票番号, 日付, 顧客名, 件名, 受渡場所, 支払条件, 有効期限, 納期) "
                "select 伝票番号, 日付, 顧客名, 件名, 受渡場所, 支払条件, 有効期限, 納期 "
                "from data.見積書ヘッダ"_s +
                    (where.isEmpty() ? QString() : u" where "_s + where) +
                    (order.isEmpty() ? QString() : u" order by "_s + order),
                params);
        } catch (const DbError &) {
        }
        tx.commit();
    } catch (const DbError &) {
    }
    try {
        Grid履歴リスト->Refresh();
    } catch (const DbError &) {
    }
    Value count(0);
    try {
        const Value n = work.scalar(u"select count(*) from w履歴リスト where 顧客名 is not null"_s);
        if (!n.isNull())
            count = n;
    } catch (const DbError &) {
    }
    num登録件数->setValue(count);
    hideBusy();
}

void HistoryTab::Read見積履歴()
{
    QStringList conditions;
    QList<Value> params;
    if (const QString name = cmb履歴顧客名->text(); !name.isEmpty()) {
        conditions << u"顧客名 = ?"_s;
        params << Value(name);
    }
    if (const Value first = txt開始->value(); !first.isNull()) {
        conditions << u"日付 >= ?"_s;
        params << first;
    }
    if (const Value last = txt終了->value(); !last.isNull()) {
        conditions << u"日付 <= ?"_s;
        params << last;
    }
    const QString text = Cmb履歴表示順->text();
    QString order;
    if (text == u"伝票番号降順" || text == u"番号降順")
        order = u"伝票番号 desc"_s;
    else if (text == u"伝票番号昇順" || text == u"番号昇順")
        order = u"伝票番号"_s;
    else if (text == u"日付降順")
        order = u"日付 desc, 伝票番号 desc"_s;
    else if (text == u"日付昇順")
        order = u"日付, 伝票番号"_s;
    else if (text == u"顧客名順")
        order = u"顧客名, 日付 desc"_s;
    // Filtered, the rows are found by the filter's index and the few found are sorted ("+" keeps the engine
    // from walking the order's index instead, a lookup per stored row).
    if (!conditions.isEmpty() && !order.isEmpty())
        order.prepend(u'+');
    fillList(conditions.join(u" and "_s), params, order);
}

void HistoryTab::Read見積履歴条件付()
{
    QStringList conditions;
    QList<Value> params;
    // Typed pattern characters are matched as themselves.
    auto contains = [&](const QString &column, const QString &text) {
        if (text.isEmpty())
            return;
        conditions << column + u" like ?"_s + QString::fromUtf16(SqlText::LikeEscape);
        params << Value(SqlText::likeContains(text));
    };
    auto equals = [&](const QString &column, const QString &text) {
        if (text.isEmpty())
            return;
        conditions << column + u" = ?"_s;
        params << Value(text);
    };
    contains(u"顧客名"_s, cmb顧客名検索->text());
    if (const Value first = dt開始日付検索->value(); !first.isNull()) {
        conditions << u"日付 >= ?"_s;
        params << first;
    }
    if (const Value last = dt終了日付検索->value(); !last.isNull()) {
        conditions << u"日付 <= ?"_s;
        params << last;
    }
    contains(u"件名"_s, txt件名検索->text());
    equals(u"支払条件"_s, cmb支払条件検索->text());
    equals(u"受渡場所"_s, cmb受渡場所検索->text());
    equals(u"納期"_s, cmb納期検索->text());
    equals(u"有効期限"_s, cmb有効期限検索->text());
    // Rows of one date keep the order they were stored in. "+日付" keeps the engine from walking the date
    // index for the order, a lookup per row; scanning and sorting what matched is many times faster.
    fillList(conditions.join(u" and "_s), params, u"+日付 desc, rowid"_s);
}

void HistoryTab::Clear履歴()
{
    try {
        state.WorkDB.Execute(u"delete from w履歴リスト"_s);
        Grid履歴リスト->Refresh();
    } catch (const DbError &) {
    }
}

void HistoryTab::Clear検索条件()
{
    for (ComboBox *box : {cmb顧客名検索, cmb支払条件検索, cmb有効期限検索, cmb受渡場所検索, cmb納期検索})
        box->setText(QString());
    txt件名検索->clear();
    dt開始日付検索->setValue(Value());
    dt終了日付検索->setValue(Value());
    txt件名検索->setFocus(Qt::OtherFocusReason);
}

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
    if (!ShowMsg(u"削除"_s, u"指定確認"_s, u"見積書"_s))
        return;
    QList<Value> numbers;
    bool marksRead = false;
    try {
        for (Recordset rs =
                 state.WorkDB.OpenRecordset(u"select 伝票番号 from w履歴リスト where チェック = 1"_s);
             !rs.isEOF(); rs.MoveNext())
            numbers << rs.value(u"伝票番号"_s);
        marksRead = true;
    } catch (const DbError &) {
        // nothing is deleted; the list is rebuilt below
    }
    if (marksRead && !numbers.isEmpty()) {
        // All marked quotations go, headers and lines, or none of them.
        try {
            Transaction tx(state.DataDB);
            for (const Value &number : std::as_const(numbers)) {
                state.DataDB.Execute(u"delete from 見積書ヘッダ where 伝票番号 = ?"_s, {number});
                state.DataDB.Execute(u"delete from 見積書 where 伝票番号 = ?"_s, {number});
            }
            tx.commit();
        } catch (const DbError &e) {
            ShowMsg(u"その他"_s, u"注意"_s,
                    u"見積書を削除できませんでした。データは変更されていません。\n"_s + e.description());
            return;
        }
        try {
            state.WorkDB.Execute(u"delete from w履歴リスト where チェック = 1"_s);
            Grid履歴リスト->Refresh();
        } catch (const DbError &) {
        }
    }
    Read見積履歴();
}

void HistoryTab::activateCell()
{
    if (Grid履歴リスト->Col() == 0) {
        const bool unmarked = Grid履歴リスト->value(0) == Value(false);
        Grid履歴リスト->setValue(0, Value(unmarked));
        return;
    }
    if (Grid履歴リスト->text(1).isEmpty())
        return;
    openQuotation();
}

void HistoryTab::openQuotation()
{
    const QString number = Grid履歴リスト->text(1);
    if (number.isEmpty())
        return;
    QuotationTab &quotation = *main.quotationTab;
    quotation.txtNo->setText(number);
    main.SSTab1->setCurrentIndex(0);
    quotation.leaveNumberBox();
    quotation.Grid明細->setFocus(Qt::OtherFocusReason);
}
