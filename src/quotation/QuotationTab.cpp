#include "QuotationTab.h"

#include "platform/controls/ComboBox.h"
#include "platform/controls/CommandButton.h"
#include "platform/controls/DateBox.h"
#include "platform/controls/Label.h"
#include "platform/controls/MemoBox.h"
#include "platform/controls/NumberBox.h"
#include "platform/controls/Panel.h"
#include "platform/controls/TextBox.h"
#include "platform/controls/TwipsGeometry.h"
#include "platform/db/DbError.h"
#include "platform/grid/DataControl.h"
#include "platform/grid/DbDropDown.h"
#include "platform/grid/DbGrid.h"
#include "platform/types/Twips.h"
#include "quotation/HistoryTab.h"
#include "shell/KestM.h"
#include "shell/ModKestM.h"
#include "shell/SettingsTab.h"

#include <QApplication>
#include <QTabWidget>

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QStyle>

using namespace Qt::StringLiterals;

QuotationTab::QuotationTab(ModKestM &state, KestM &main, QWidget *parent)
    : QWidget(parent), state(state), main(main)
{
    editor = new QWidget(this);
    setTwipsGeometry(editor, 0, 0, 10440, 8900);
    buildHeader();
    buildLineGrid();
    buildTotals();
    buildPanels();
    buildButtonColumn();
    connectHeader();
    connectLineGrid();
    connectLineButtons();
    connectStoreButtons();
    connectLookupButtons();
}

void QuotationTab::buildHeader()
{
    captionLabel(u"No."_s, editor, 120, 120, 400);
    txtNo = new TextBox(editor);
    setTwipsGeometry(txtNo, 520, 120, 1200, 330);
    cmd前伝票 = new CommandButton(u"◀"_s, u"前伝票 : １つ前の伝票番号の伝票を表示します。"_s, editor);
    setTwipsGeometry(cmd前伝票, 1760, 120, 330, 330);
    cmd次伝票 = new CommandButton(u"▶"_s, u"次伝票 : 次の伝票番号の伝票を表示します。"_s, editor);
    setTwipsGeometry(cmd次伝票, 2100, 120, 330, 330);
    cmd転記 = new CommandButton(u"転記"_s, u"過去に作成した見積書から転記します"_s, editor);
    setTwipsGeometry(cmd転記, 2520, 120, 800, 330);
    dt日付 = new DateBox(editor);
    setTwipsGeometry(dt日付, 8120, 120, 2235, 330);

    cmb顧客名 = new ComboBox(editor);
    setTwipsGeometry(cmb顧客名, 120, 560, 4300, 330);
    cmd顧客参照 = new CommandButton(editor);
    cmd顧客参照->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    cmd顧客参照->setHint(u"顧客検索　:  検索フォームを開きます"_s);
    setTwipsGeometry(cmd顧客参照, 4460, 560, 360, 330);
    cmb敬称 = new ComboBox(editor);
    setTwipsGeometry(cmb敬称, 4860, 560, 900, 330);

    txt顧客情報 = new MemoBox(editor);
    setTwipsGeometry(txt顧客情報, 120, 960, 4300, 1320);
    cmd郵便 = new CommandButton(u"〒"_s, u"郵便番号検索フォームを開きます"_s, editor);
    setTwipsGeometry(cmd郵便, 4460, 960, 360, 330);
    captionLabel(u"税区分"_s, editor, 4860, 960, 900);
    cmb顧客税区分 = new ComboBox(editor);
    cmb顧客税区分->setEntryMode(ComboBox::EntryMode::ListOnly);
    setTwipsGeometry(cmb顧客税区分, 4860, 1300, 1100, 330);

    const struct {
        const char16_t *label;
        double top;
    } conditions[] = {{u"件　　　名", 560},
                      {u"有効期限", 940},
                      {u"支払条件", 1320},
                      {u"受渡場所", 1700},
                      {u"納　　期", 2080}};
    for (const auto &c : conditions)
        captionLabel(QString::fromUtf16(c.label), editor, 6150, c.top, 950);
    txt件名 = new TextBox(editor);
    setTwipsGeometry(txt件名, 7120, 560, 3200, 330);
    ComboBox **combos[] = {&cmb有効期限, &cmb支払条件, &cmb受渡場所, &cmb納期};
    for (int i = 0; i < 4; ++i) {
        *combos[i] = new ComboBox(editor);
        setTwipsGeometry(*combos[i], 7120, conditions[i + 1].top, 3200, 330);
    }

    captionLabel(u"メモ"_s, editor, 120, 2360, 600);
    txtメモ = new MemoBox(editor);
    setTwipsGeometry(txtメモ, 120, 2680, 4300, 900);

    lbl自社名 = new Label(editor);
    setTwipsGeometry(lbl自社名, 4860, 2360, 2800, 400);
    lbl自社名->setFont(QFont(u"ＭＳ Ｐ明朝"_s, 12));
    lbl自社情報 = new Label(editor);
    setTwipsGeometry(lbl自社情報, 4860, 2760, 2800, 820);
    lbl自社情報->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lbl自社情報->setCursor(Qt::PointingHandCursor);

    for (int i = 0; i < 4; ++i) {
        txt印鑑[i] = new TextBox(editor);
        txt印鑑[i]->setFrame(false);
        txt印鑑[i]->setAlignment(Qt::AlignCenter);
        setTwipsGeometry(txt印鑑[i], 7900 + i * 600, 2850, 400, 230);
    }
    for (auto &line : 印鑑Line) {
        line = new QFrame(editor);
        line->setFrameShape(QFrame::NoFrame);
        line->setAutoFillBackground(true);
        line->setPalette(QPalette(Qt::black));
    }
}

void QuotationTab::placeLine(QFrame *line, int x1, int y1, int x2, int y2)
{
    const int left = twipsToPixels(std::min(x1, x2)), top = twipsToPixels(std::min(y1, y2));
    const int right = twipsToPixels(std::max(x1, x2)), bottom = twipsToPixels(std::max(y1, y2));
    line->setGeometry(left, top, std::max(1, right - left), std::max(1, bottom - top));
}

void QuotationTab::buildLineGrid()
{
    wkDat = new DataControl(this);
    dat商品参照 = new DataControl(this);
    dat単位参照 = new DataControl(this);
    Grid明細 = new DbGrid(editor);
    setTwipsGeometry(Grid明細, 120, 3660, 10250, 4080);
    DD商品参照 = new DbDropDown(this);
    DD単位参照 = new DbDropDown(this);
}

void QuotationTab::buildTotals()
{
    const struct {
        const char16_t *label;
        NumberBox *&box;
        double left;
    } totals[] = {{u"お見積金額", num見積金額, 120},
                  {u"税抜計", num税抜計, 2720},
                  {u"消費税", num消費税, 5320},
                  {u"税込合計", num合計, 7920}};
    for (const auto &t : totals) {
        QLabel *label = captionLabel(QString::fromUtf16(t.label), editor, t.left, 7820, 950);
        if (&t.box == &num税抜計)
            lbl税抜計 = label;
        if (&t.box == &num消費税)
            Lbl消費税 = label;
        t.box = new NumberBox(editor);
        t.box->setCurrencyMode(true);
        t.box->setPattern(u"#,###"_s);
        t.box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        setTwipsGeometry(t.box, t.left + 950, 7820, 1450, 360);
    }
    num見積金額->setFont(QFont(num見積金額->font().family(), 11, QFont::Bold));
}

void QuotationTab::buildPanels()
{
    CnEntryMsg = new Panel(editor);
    setTwipsGeometry(CnEntryMsg, 3300, 5000, 3600, 800);
    EntryMsg = new QLabel(CnEntryMsg);
    EntryMsg->setAlignment(Qt::AlignCenter);
    EntryMsg->setGeometry(CnEntryMsg->rect());
    CnEntryMsg->hide();

    Cn印刷選択 = new Panel(editor);
    setTwipsGeometry(Cn印刷選択, 3000, 3660, 4400, 2000);
    cmb用紙選択 = new ComboBox(Cn印刷選択);
    cmb用紙選択->setEntryMode(ComboBox::EntryMode::ListOnly);
    setTwipsGeometry(cmb用紙選択, 300, 300, 2200, 330);
    chk日付印刷 = new QCheckBox(u"日付印刷"_s, Cn印刷選択);
    setTwipsGeometry(chk日付印刷, 2700, 300, 1400, 330);
    cmdプレビュー = new CommandButton(u"プレビュー"_s, Cn印刷選択);
    setTwipsGeometry(cmdプレビュー, 300, 1100, 1200, 450);
    cmd印刷実行 = new CommandButton(u"印刷"_s, Cn印刷選択);
    setTwipsGeometry(cmd印刷実行, 1600, 1100, 1200, 450);
    cmd印刷キャンセル = new CommandButton(u"キャンセル"_s, Cn印刷選択);
    setTwipsGeometry(cmd印刷キャンセル, 2900, 1100, 1200, 450);
    Cn印刷選択->hide();
}

void QuotationTab::buildButtonColumn()
{
    const struct {
        CommandButton *&button;
        const char16_t *caption;
        const char16_t *hint;
        double gapAfter;
    } column[] = {
        {cmd閉じる, u"閉じる", u"Kest見積書を終了します。伝票の登録は忘れてませんか", 0},
        {cmd登録, u"登録", u"画面上の伝票を登録保存します", 0},
        {cmd削除, u"削除", u"画面上の伝票を削除します。一度削除するともとに戻せません。", 0},
        {cmdクリア, u"クリア", u"伝票情報を画面上から消去します。登録済みの伝票は無くなりません。", 0},
        {cmd印刷, u"印刷", u"印刷サブメニューを開きます", 160},
        {cmd顧客マスタ, u"顧客", u"顧客情報フォームを開きます", 0},
        {cmd商品, u"商品", u"商品情報フォームを開きます", 0},
        {cmd単位, u"コード", u"単位登録フォームを開きます", 160},
        {cmd行挿入, u"行挿入", nullptr, 0},
        {cmd行削除, u"行削除", u"明細行のフォーカスのある行を１行削除します。", 0},
        {cmd小計, u"小計", u"小計を計算し、明細行のフォーカスがある部分に小計行を挿入します。", 160},
        {cmdHint, u"ヒント", nullptr, 0},
    };
    double top = 120;
    for (const auto &b : column) {
        b.button = new CommandButton(QString::fromUtf16(b.caption), this);
        if (b.hint)
            b.button->setHint(QString::fromUtf16(b.hint));
        setTwipsGeometry(b.button, 10560, top, 1300, 500);
        top += 560 + b.gapAfter;
    }
}

void QuotationTab::connectHeader()
{
    connect(txtNo, &TextBox::enterPressed, this, [this] { cmb顧客名->setFocus(Qt::TabFocusReason); });
    connect(cmb顧客名, &ComboBox::focusLost, this, [this] { leaveCustomerName(); });
    connect(cmb顧客名, &ComboBox::enterPressed, this, [this] {
        Grid明細->setFocus(Qt::TabFocusReason);
        Grid明細->setCol(2);
        Grid明細->setCol(1);
    });
    connect(cmb有効期限, &ComboBox::enterPressed, this,
            [this] { cmb支払条件->setFocus(Qt::TabFocusReason); });
    connect(cmb支払条件, &ComboBox::enterPressed, this,
            [this] { cmb受渡場所->setFocus(Qt::TabFocusReason); });
    connect(cmb受渡場所, &ComboBox::enterPressed, this, [this] { cmb納期->setFocus(Qt::TabFocusReason); });
    connect(cmb納期, &ComboBox::enterPressed, this, [this] { Grid明細->setFocus(Qt::TabFocusReason); });
    connect(cmd転記, &QPushButton::clicked, this, [this] { Tenki見積書(); });
    connect(lbl自社名, &Label::doubleClicked, this, [this] {
        main.SSTab1->setCurrentIndex(2);
        main.settingsTab->txt自社名->setFocus(Qt::OtherFocusReason);
    });
    connect(lbl自社情報, &Label::doubleClicked, this, [this] {
        main.SSTab1->setCurrentIndex(2);
        main.settingsTab->txt自社情報->setFocus(Qt::OtherFocusReason);
    });
}

void QuotationTab::showBusy(const QString &text)
{
    EntryMsg->setText(text);
    CnEntryMsg->show();
    CnEntryMsg->raise();
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void QuotationTab::hideBusy()
{
    CnEntryMsg->hide();
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void QuotationTab::Clear見積書(bool reload)
{
    cmb敬称->clear();
    cmb敬称->addItems({u"様"_s, u"御中"_s, u"殿"_s});
    cmb敬称->setText(u"様"_s);

    cmb用紙選択->clear();
    cmb用紙選択->addItems(
        {u"A4白紙"_s, u"A4 Type B"_s, u"A4 Type C"_s, u"A5白紙"_s, u"B5白紙"_s, u"K-352"_s});
    cmb用紙選択->setText(state.Cfg印刷用紙);

    for (NumberBox *box : {num見積金額, num税抜計, num消費税, num合計})
        box->setValue(Value());

    for (ComboBox *box : {cmb顧客名, cmb有効期限, cmb納期, cmb受渡場所, cmb支払条件})
        box->setText(QString());
    txt件名->clear();
    for (TextBox *seal : txt印鑑)
        seal->clear();
    txtメモ->setText(QString());
    txt顧客情報->setText(QString());

    cmb顧客税区分->clear();
    cmb顧客税区分->addItems({u"外税"_s, u"内税"_s, u"非課税"_s, QString()});
    cmb顧客税区分->setText(state.Cfg税区分);

    dt日付->setValue(QDate::currentDate());

    lbl自社名->setText(state.Cfg自社名);
    lbl自社情報->setText(state.Cfg自社情報);
    const QString font = main.settingsTab->cmb自社名フォント->text();
    if (!font.isEmpty()) {
        QFont f = lbl自社名->font();
        f.setFamily(font);
        lbl自社名->setFont(f);
    }

    Clear明細ワーク();

    if (reload) {
        SetDD品名();
        main.historyTab->Clear履歴();
        Read単位();
        Read見積条件();
        AddCmb顧客名();
        txtNo->setText(Proc管理(u"最大見積書番号"_s, u"Get"_s));
    }
}

void QuotationTab::Clear明細ワーク()
{
    try {
        state.WorkDB.Execute(u"delete from w明細"_s);
        Recordset rs = state.WorkDB.OpenRecordset(u"select * from w明細"_s);
        // One transaction for the hundred rows: the work file is scratch, but the lines arrive at once.
        Transaction tx(state.WorkDB);
        for (int i = 1; i <= 100; ++i) {
            rs.AddNew();
            rs[u"行番号"_s] = Value(i);
            rs[u"非課税"_s] = Value(false);
            rs[u"小計"_s] = Value(false);
            rs.Update();
        }
        tx.commit();
    } catch (const DbError &) {
        // the grid shows what the table holds
    }
    refreshLines();
}

void QuotationTab::AddCmb顧客名()
{
    try {
        Recordset rs = state.DataDB.OpenRecordset(u"select * from 顧客マスタ order by ふりがな;"_s);
        if (rs.isEOF())
            return;
        ComboBox *lists[] = {cmb顧客名, main.historyTab->cmb履歴顧客名, main.historyTab->cmb顧客名検索};
        QString shown[3];
        for (int i = 0; i < 3; ++i) {
            // The list goes, the text the box shows stays.
            shown[i] = lists[i]->text();
            lists[i]->clear();
            lists[i]->setText(shown[i]);
        }
        // The emptied lists paint before a long list is read.
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        QStringList names;
        for (; !rs.isEOF(); rs.MoveNext()) {
            const Value name = rs.value(u"顧客名"_s);
            if (!name.isNull())
                names << name.toString();
        }
        for (int i = 0; i < 3; ++i) {
            lists[i]->addItems(names);
            lists[i]->setText(shown[i]);
        }
    } catch (const DbError &) {
    }
}

void QuotationTab::Read見積条件()
{
    const struct {
        const char16_t *kind;
        ComboBox *tab;
        ComboBox *search;
    } kinds[] = {{u"支払条件", cmb支払条件, main.historyTab->cmb支払条件検索},
                 {u"有効期限", cmb有効期限, main.historyTab->cmb有効期限検索},
                 {u"納期", cmb納期, main.historyTab->cmb納期検索},
                 {u"受渡場所", cmb受渡場所, main.historyTab->cmb受渡場所検索}};
    for (const auto &k : kinds) {
        QStringList texts;
        try {
            state.SqlText =
                u"select * from コードマスタ where kcode = ? and sname is not null order by code;"_s;
            for (Recordset rs =
                     state.DataDB.OpenRecordset(state.SqlText, {Value(QString::fromUtf16(k.kind))});
                 !rs.isEOF(); rs.MoveNext())
                texts << rs.value(u"sname"_s).toString();
        } catch (const DbError &) {
        }
        for (ComboBox *list : {k.tab, k.search}) {
            const QString shown = list->text();
            list->clear();
            list->addItems(texts);
            list->setText(shown);
        }
    }
}

void QuotationTab::SetDD品名()
{
    try {
        state.WorkDB.Execute(u"delete from w商品参照"_s);
        state.SqlText =
            u"insert into w商品参照 select 品名,単位,単価,非課税,ふりがな from data.商品マスタ"_s +
            (state.Cfg商品表示順 == u"品名順" ? u" order by 品名;"_s : u" order by ふりがな;"_s);
        state.WorkDB.Execute(state.SqlText);
    } catch (const DbError &) {
    }
    refreshProductList();
}

void QuotationTab::Read単位()
{
    try {
        state.WorkDB.Execute(u"delete from w単位参照"_s);
        state.SqlText = u"insert into w単位参照 select sname from data.コードマスタ where kcode = ? "
                        "and sname is not null order by code;"_s;
        state.WorkDB.Execute(state.SqlText, {Value(u"単位"_s)});
    } catch (const DbError &) {
    }
    refreshUnitList();
}

void QuotationTab::Seek商品()
{
    state.Fnd単位.clear();
    state.Fnd単価 = Currency();
    state.Fnd非課税 = false;
    state.Fndふりがな = Value();
    try {
        Recordset rs =
            state.DataDB.OpenRecordset(u"select * from 商品マスタ where 品名 = ?"_s, {state.Fnd品名});
        if (rs.isEOF())
            return;
        state.Fnd単位 = rs.value(u"単位"_s).toString();
        state.Fnd単価 = rs.value(u"単価"_s).toCurrency().value_or(Currency());
        state.Fnd非課税 = rs.value(u"非課税"_s).toBool();
        state.Fndふりがな = rs.value(u"ふりがな"_s);
    } catch (const DbError &) {
        // a product that cannot be read counts as not found
    }
}

void QuotationTab::Seek顧客情報()
{
    state.Fnd顧客情報 = Value();
    state.Fnd敬称 = Value();
    state.Fnd税区分 = Value();
    try {
        Recordset rs =
            state.DataDB.OpenRecordset(u"select * from 顧客マスタ where 顧客名 = ?"_s, {state.Fnd顧客名});
        if (rs.isEOF())
            return;
        state.Fnd顧客情報 = rs.value(u"顧客情報"_s);
        state.Fnd敬称 = rs.value(u"敬称"_s);
        state.Fnd税区分 = rs.value(u"税区分"_s);
    } catch (const DbError &) {
    }
}

void QuotationTab::leaveCustomerName()
{
    if (cmb顧客名->text().isEmpty()) {
        txt顧客情報->setText(QString());
        cmb顧客税区分->setText(state.Cfg税区分);
        return;
    }
    state.Fnd顧客名 = Value(cmb顧客名->text());
    Seek顧客情報();
    // A customer stored without information changes nothing, not even honorific and tax category.
    if (state.Fnd顧客情報.isNull())
        return;
    txt顧客情報->setText(state.Fnd顧客情報.toString());
    cmb敬称->setText(state.Fnd敬称.toString());
    cmb顧客税区分->setText(state.Fnd税区分.toString());
}

QString QuotationTab::Proc管理(const QString &counterName, const QString &mode, const QString &value)
{
    try {
        Recordset rs = state.DataDB.OpenRecordset(u"select * from 自社情報"_s);
        if (counterName != u"最大見積書番号")
            return QString();
        const QString field = u"最大見積書番号"_s;
        if (mode == u"Get") {
            if (rs.isEOF())
                return u"1"_s;
            const auto counter = rs.value(field).toInteger();
            return QString::number(counter ? *counter + 1 : 1);
        }
        if (mode == u"Set") {
            if (rs.isEOF()) {
                rs.AddNew();
                rs[field] = Value(value);
                rs.Update();
                return QString();
            }
            const auto counter = rs.value(field).toInteger();
            const auto saved = Value(value).toInteger();
            if (!counter || (!value.isEmpty() && saved && *counter < *saved)) {
                rs.Edit();
                rs[field] = Value(value);
                rs.Update();
            }
        }
    } catch (const DbError &) {
        // The counter stays as it was; a save raising it inside its transaction must hear of it.
        if (state.DataDB.inTransaction())
            throw;
    }
    return QString();
}

void QuotationTab::Tenki見積書()
{
    txtNo->setText(Proc管理(u"最大見積書番号"_s, u"Get"_s));
    cmb顧客名->setFocus(Qt::OtherFocusReason);
}

void QuotationTab::refreshLines()
{
    try {
        Grid明細->Refresh();
    } catch (const DbError &) {
    }
}

void QuotationTab::refreshProductList()
{
    try {
        dat商品参照->Refresh();
    } catch (const DbError &) {
    }
}

void QuotationTab::refreshUnitList()
{
    try {
        dat単位参照->Refresh();
    } catch (const DbError &) {
    }
}
