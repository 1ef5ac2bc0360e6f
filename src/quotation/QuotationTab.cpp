#include "QuotationTab.h"

#include "platform/controls/CharacterLimit.h"
#include "platform/controls/ComboBox.h"
#include "platform/controls/CommandButton.h"
#include "platform/controls/DateBox.h"
#include "platform/controls/Label.h"
#include "platform/controls/MemoBox.h"
#include "platform/controls/NumberBox.h"
#include "platform/controls/Panel.h"
#include "platform/controls/StandardIcons.h"
#include "platform/controls/TextBox.h"
#include "platform/controls/TwipsGeometry.h"
#include "platform/db/DbError.h"
#include "platform/grid/DataControl.h"
#include "platform/grid/DbDropDown.h"
#include "platform/grid/DbGrid.h"
#include "platform/grid/GridColumn.h"
#include "platform/types/Twips.h"
#include "quotation/model/LineColumns.h"
#include "quotation/model/LineTable.h"
#include "quotation/model/QuotationLists.h"
#include "quotation/model/QuotationStore.h"
#include "shell/DateNotice.h"
#include "shell/ModKestM.h"
#include "shell/Msg.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>

using namespace Qt::StringLiterals;

QuotationTab::QuotationTab(ModKestM &state, QWidget *parent) : QWidget(parent), state(state)
{
    editor = new QWidget(this);
    setTwipsGeometry(editor, 0, 0, 10440, 8900);
    buildHeader();
    buildLineGrid();
    buildTotals();
    buildBusyPanel();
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
    tellRefusedDates(dt日付);

    cmb顧客名 = new ComboBox(editor);
    setTwipsGeometry(cmb顧客名, 120, 560, 4300, 330);
    cmd顧客参照 = new CommandButton(editor);
    cmd顧客参照->setIcon(standardIcon(QStyle::SP_FileDialogContentsView, this));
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
    // An address longer than the box goes on in the next line rather than under the seal box.
    lbl自社情報->setWordWrap(true);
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
        // A computed 0 shows as 0; a box the calculation empties holds no value and stays empty.
        t.box->setPattern(u"#,##0"_s);
        t.box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // The largest sums of a hundred lines fit, in a smaller size of the font where they must.
        t.box->setFitsText(true);
        setTwipsGeometry(t.box, t.left + 950, 7820, 1450, 360);
    }
    num見積金額->setFont(QFont(num見積金額->font().family(), 11, QFont::Bold));
}

void QuotationTab::buildBusyPanel()
{
    CnEntryMsg = new Panel(editor);
    setTwipsGeometry(CnEntryMsg, 3300, 5000, 3600, 800);
    EntryMsg = new QLabel(CnEntryMsg);
    EntryMsg->setAlignment(Qt::AlignCenter);
    EntryMsg->setGeometry(CnEntryMsg->rect());
    CnEntryMsg->hide();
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
        if (editCompany)
            editCompany(0);
    });
    connect(lbl自社情報, &Label::doubleClicked, this, [this] {
        if (editCompany)
            editCompany(1);
    });
}

void QuotationTab::showBusy(const QString &text)
{
    EntryMsg->setText(text);
    CnEntryMsg->show();
    CnEntryMsg->raise();
    // Painted at once, before the work it stands for; the rest of the window paints when that is done.
    CnEntryMsg->repaint();
}

void QuotationTab::hideBusy()
{
    // What lay under the panel paints with what the work changed, in one go when the window next paints.
    CnEntryMsg->hide();
}

namespace {

// A fixed list and its first text, as a cleared box shows them; the list is built again only when it
// differs from the one there (an editable box may have taken a typed text into it).
void resetList(ComboBox *box, const QStringList &items, const QString &text)
{
    bool same = box->count() == items.size();
    for (int i = 0; same && i < items.size(); ++i)
        same = box->itemText(i) == items[i];
    if (same) {
        // what clear() leaves: no item chosen, no text
        box->setCurrentIndex(-1);
        box->setEditText(QString());
    } else {
        box->clear();
        box->addItems(items);
    }
    box->setText(text);
}

} // namespace

bool QuotationTab::Clear見積書(bool reload)
{
    return clearTab(reload, true);
}

bool QuotationTab::clearTab(bool reload, bool settle)
{
    // The print panel's paper list goes back to the settings' paper; with the lists, the history list
    // is emptied.
    if (cleared)
        cleared(reload);

    resetList(cmb敬称, {u"様"_s, u"御中"_s, u"殿"_s}, u"様"_s);

    for (NumberBox *box : {num見積金額, num税抜計, num消費税, num合計})
        box->setValue(Value());

    for (ComboBox *box : {cmb顧客名, cmb有効期限, cmb納期, cmb受渡場所, cmb支払条件})
        box->setText(QString());
    txt件名->clear();
    for (TextBox *seal : txt印鑑)
        seal->clear();
    txtメモ->setText(QString());
    txt顧客情報->setText(QString());

    resetList(cmb顧客税区分, {u"外税"_s, u"内税"_s, u"非課税"_s, QString()}, state.Cfg税区分);

    dt日付->setValue(QDate::currentDate());

    showCompany(state.Cfg自社名, state.Cfg自社情報);
    if (unsavedCompanyNameFont)
        setCompanyNameFont(unsavedCompanyNameFont());

    // Lines that could not be emptied show as they are.
    const bool emptied = !settle || emptyLines();
    if (settle)
        refreshLines();

    if (reload) {
        SetDD品名();
        Read単位();
        Read見積条件();
        AddCmb顧客名();
        txtNo->setText(Proc管理(u"最大見積書番号"_s, u"Get"_s));
    }
    if (settle)
        markUnchanged();
    return emptied;
}

bool QuotationTab::Clear明細ワーク()
{
    const bool emptied = emptyLines();
    refreshLines();
    return emptied;
}

bool QuotationTab::emptyLines()
{
    bool emptied = true;
    try {
        LineTable(state.WorkDB).reset();
    } catch (const DbError &e) {
        // The reset is one transaction: the lines are as they were, and the grid shows them.
        emptied = false;
        ShowMsg(u"その他"_s, u"注意"_s,
                u"明細行を空にできませんでした。表示中の明細は前のままです。\n"_s + e.description());
    }
    return emptied;
}

void QuotationTab::markUnchanged()
{
    try {
        markUnchanged(LineTable(state.WorkDB).read());
    } catch (const DbError &) {
        copiedToNextNumber = false;
        unchanged.reset();
    }
}

void QuotationTab::markUnchanged(QList<QuotationLine> lines)
{
    copiedToNextNumber = false;
    unchanged = current(std::move(lines));
    unchanged->伝票番号.clear();
}

bool QuotationTab::hasUnsavedInput()
{
    if (copiedToNextNumber || !unchanged)
        return true;
    try {
        Quotation now = current();
        now.伝票番号.clear();
        return now != *unchanged;
    } catch (const DbError &) {
        // lines that cannot be read may hold anything
        return true;
    }
}

void QuotationTab::AddCmb顧客名()
{
    const std::optional<QStringList> names = QuotationLists(state).customerNames();
    if (!names)
        return;
    // One list for the three boxes that offer the customers; each box keeps the text it shows.
    const ComboItems items(*names);
    cmb顧客名->setItems(items);
    if (customerNamesLoaded)
        customerNamesLoaded(items);
}

void QuotationTab::Read見積条件()
{
    const std::pair<const char16_t *, ComboBox *> kinds[] = {{u"支払条件", cmb支払条件},
                                                             {u"有効期限", cmb有効期限},
                                                             {u"納期", cmb納期},
                                                             {u"受渡場所", cmb受渡場所}};
    QuotationLists lists(state);
    for (const auto &[kind, box] : kinds) {
        const QStringList texts = lists.codeTexts(QString::fromUtf16(kind));
        const QString shown = box->text();
        box->clear();
        box->addItems(texts);
        box->setText(shown);
        if (conditionTextsLoaded)
            conditionTextsLoaded(QString::fromUtf16(kind), texts);
    }
}

void QuotationTab::SetDD品名()
{
    QuotationLists(state).rebuildProducts();
    refreshProductList();
}

void QuotationTab::Read単位()
{
    QuotationLists(state).rebuildUnits();
    refreshUnitList();
}

void QuotationTab::Seek商品()
{
    const auto product = QuotationLists(state).findProduct(state.Fnd品名);
    state.Fnd単位 = product ? product->単位 : QString();
    state.Fnd単価 = product ? product->単価 : Currency();
    state.Fnd非課税 = product && product->非課税;
    state.Fndふりがな = product ? product->ふりがな : Value();
}

void QuotationTab::Seek顧客情報()
{
    const auto customer = QuotationLists(state).findCustomer(state.Fnd顧客名);
    state.Fnd顧客情報 = customer ? customer->顧客情報 : Value();
    state.Fnd敬称 = customer ? customer->敬称 : Value();
    state.Fnd税区分 = customer ? customer->税区分 : Value();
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
    return QuotationStore(state).Proc管理(counterName, mode, value);
}

void QuotationTab::Tenki見積書()
{
    // A copy under the next number is a quotation not yet stored.
    copiedToNextNumber = true;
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

void QuotationTab::FormInit()
{
    bindGrids();
    limitHeaderTexts();

    // Dates by the era setting: the era layout only for exactly "和暦".
    const bool era = state.Cfg年号 == u"和暦";
    dt日付->setPattern(era ? u"gggee年mm月dd日"_s : u"yyyy年mm月dd日"_s);
    dt日付->setCalendarPattern(era ? u"gggee年mm月"_s : u"yyyy年mm月"_s);
    setTwipsLeft(dt日付, era ? 8120 : 8420);
    setTwipsWidth(dt日付, era ? 2235 : 1980);

    // Quantity and unit price show their decimals only where the setting says so.
    const QString &decimals = state.Cfg小数;
    quantityPattern = u"#,###"_s;
    pricePattern = u"#,###"_s;
    if (decimals == u"数量+単価" || decimals == u"数量")
        quantityPattern = u"Standard"_s;
    if (decimals == u"数量+単価" || decimals == u"単価")
        pricePattern = u"Standard"_s;

    for (QWidget *w : {static_cast<QWidget *>(Lbl消費税), static_cast<QWidget *>(lbl税抜計),
                       static_cast<QWidget *>(num税抜計), static_cast<QWidget *>(num消費税)})
        w->setEnabled(state.Cfg税計算);

    // The seal box: four caption cells framed by eight lines.
    const int lines[8][4] = {{7800, 2800, 10170, 2800}, {7800, 3100, 10170, 3100}, {7800, 3560, 10180, 3560},
                             {7800, 2800, 7800, 3560},  {8380, 2800, 8380, 3560},  {8980, 2800, 8980, 3580},
                             {9580, 2800, 9580, 3560},  {10160, 2800, 10160, 3580}};
    for (int i = 0; i < 8; ++i)
        placeLine(印鑑Line[i], lines[i][0], lines[i][1], lines[i][2], lines[i][3]);
    for (int i = 0; i < 4; ++i) {
        setTwipsLeft(txt印鑑[i], 7900 + 600 * i);
        setTwipsTop(txt印鑑[i], 2850);
    }
}

void QuotationTab::limitHeaderTexts()
{
    QHash<QString, int> sizes;
    try {
        sizes = QuotationStore(state).headerTextSizes();
    } catch (const DbError &) {
        // without the sizes the save names a text that is too long
        return;
    }
    const std::pair<QLineEdit *, const char16_t *> boxes[] = {
        {cmb顧客名->lineEdit(), u"顧客名"},
        {cmb敬称->lineEdit(), u"敬称"},
        {cmb顧客税区分->lineEdit(), u"税区分"},
        {txt件名, u"件名"},
        {cmb有効期限->lineEdit(), u"有効期限"},
        {cmb支払条件->lineEdit(), u"支払条件"},
        {cmb受渡場所->lineEdit(), u"受渡場所"},
        {cmb納期->lineEdit(), u"納期"},
        {txt印鑑[0], u"印鑑1"},
        {txt印鑑[1], u"印鑑2"},
        {txt印鑑[2], u"印鑑3"},
        {txt印鑑[3], u"印鑑4"},
    };
    for (const auto &[box, column] : boxes)
        CharacterLimit::apply(box, sizes.value(QString::fromUtf16(column)));
}

// Each grid and drop-down reads its work table through a binding of its own.
void QuotationTab::bindGrids()
{
    const std::pair<DataControl *, const char16_t *> bindings[] = {
        {wkDat, u"w明細"}, {dat商品参照, u"w商品参照"}, {dat単位参照, u"w単位参照"}};
    for (const auto &[binding, table] : bindings) {
        binding->setDatabaseName(state.WorkFile);
        binding->setRecordSource(QString::fromUtf16(table));
    }
    try {
        Grid明細->setDataControl(wkDat);
        DD商品参照->setDataControl(dat商品参照);
        DD商品参照->setListField(u"品名"_s);
        DD単位参照->setDataControl(dat単位参照);
        DD単位参照->setListField(u"sname"_s);
        Grid明細->setColumnDropDown(LineColumns::品名, DD商品参照);
        Grid明細->setColumnDropDown(LineColumns::単位, DD単位参照);
    } catch (const DbError &) {
        // a missing work table leaves its grid empty
    }
}

void QuotationTab::setUpGridColumns()
{
    using namespace LineColumns;
    DbGrid &lines = *Grid明細;
    if (lines.columnCount() >= 商品区分 + 1) {
        const DbGrid::ColumnChanges changes(lines);
        for (int col = 0; col < lines.columnCount(); ++col)
            lines.column(col).setVisible(col >= 品名 && col <= 金額);
        lines.setColumnLooks(品名, {{u"品　　名", 5460, Qt::AlignLeft},
                                    {u"数 量", 1100, Qt::AlignRight},
                                    {u"単位", 800, Qt::AlignHCenter},
                                    {u"単 価", 1350, Qt::AlignRight},
                                    {u"金 額", 1300, Qt::AlignRight}});
        lines.column(数量).setNumberFormat(quantityPattern);
        lines.column(単価).setNumberFormat(pricePattern);
        lines.column(金額).setNumberFormat(u"#,###"_s);
    }
    DbDropDown &products = *DD商品参照;
    if (products.columnCount() >= 5) {
        products.column(0).setCaption(u"品名"_s);
        products.column(0).setWidth(3600);
        products.column(1).setCaption(u"単位"_s);
        products.column(1).setWidth(700);
        products.column(2).setCaption(u"単価"_s);
        products.column(2).setWidth(1300);
        products.column(2).setAlignment(Qt::AlignRight);
        products.column(2).setNumberFormat(pricePattern);
        products.column(3).setVisible(false);
        products.column(4).setVisible(false);
    }
    DbDropDown &units = *DD単位参照;
    if (units.columnCount() >= 1) {
        units.column(0).setCaption(u"単位"_s);
        units.column(0).setWidth(1200);
    }
}

QString QuotationTab::taxRounding() const
{
    return unsavedTaxRounding ? unsavedTaxRounding() : state.Cfg税端数;
}

Quotation QuotationTab::current()
{
    return current(LineTable(state.WorkDB).read());
}

Quotation QuotationTab::current(QList<QuotationLine> lines)
{
    Quotation q;
    q.伝票番号 = txtNo->text();
    q.日付 = dt日付->value();
    q.日付表示 = dt日付->text();
    q.顧客名 = Value(cmb顧客名->text());
    q.顧客情報 = Value(txt顧客情報->text());
    q.敬称 = Value(cmb敬称->text());
    q.税区分 = Value(cmb顧客税区分->text());
    q.メモ = Value(txtメモ->text());
    q.件名 = Value(txt件名->text());
    q.有効期限 = Value(cmb有効期限->text());
    q.支払条件 = Value(cmb支払条件->text());
    q.受渡場所 = Value(cmb受渡場所->text());
    q.納期 = Value(cmb納期->text());
    // An empty amount box holds no value.
    auto amount = [](NumberBox *box) {
        return box->text().isEmpty() ? Value() : Value(box->value().toCurrency());
    };
    q.消費税 = amount(num消費税);
    q.税抜計 = amount(num税抜計);
    q.合計 = amount(num合計);
    q.見積金額 = amount(num見積金額);
    for (int i = 0; i < 4; ++i)
        q.印鑑[i] = Value(txt印鑑[i]->text());
    q.lines = std::move(lines);
    return q;
}

QList<QuotationLine> QuotationTab::show(const Quotation &q)
{
    // Each subtotal line carries the sum of the ordinary lines since the previous one.
    QList<QuotationLine> lines = q.lines;
    const QList<std::optional<Currency>> sums = CalcTotals(lines, {}).subtotals;
    for (qsizetype k = 0; k < lines.size(); ++k)
        if (sums[k])
            lines[k].金額 = Value(*sums[k]);
    lines = LineTable(state.WorkDB).replace(lines);
    if (!q.日付.isNull())
        dt日付->setValue(q.日付);
    if (!q.顧客名.isNull())
        cmb顧客名->setText(q.顧客名.toString());
    if (!q.顧客情報.isNull())
        txt顧客情報->setText(q.顧客情報.toString());
    cmb敬称->setText(q.敬称.toString());
    if (!q.税区分.isNull())
        cmb顧客税区分->setText(q.税区分.toString());
    num消費税->setValue(q.消費税);
    num税抜計->setValue(q.税抜計);
    num合計->setValue(q.合計);
    num見積金額->setValue(q.見積金額);
    txtメモ->setText(q.メモ.toString());
    txt件名->setText(q.件名.toString());
    cmb有効期限->setText(q.有効期限.toString());
    cmb支払条件->setText(q.支払条件.toString());
    cmb受渡場所->setText(q.受渡場所.toString());
    cmb納期->setText(q.納期.toString());
    for (int i = 0; i < 4; ++i)
        txt印鑑[i]->setText(q.印鑑[i].toString());
    return lines;
}

void QuotationTab::openNumber(const QString &number)
{
    txtNo->setText(number);
    leaveNumberBox();
    Grid明細->setFocus(Qt::OtherFocusReason);
}

void QuotationTab::showCompany(const QString &name, const QString &info)
{
    lbl自社名->setText(name);
    lbl自社情報->setText(info);
}

void QuotationTab::setCompanyNameFont(const QString &family)
{
    if (family.isEmpty())
        return;
    QFont f = lbl自社名->font();
    f.setFamily(family);
    lbl自社名->setFont(f);
}

void QuotationTab::putCustomer(const QString &name, const QString &info)
{
    if (!name.isEmpty())
        cmb顧客名->setText(name);
    if (!info.isEmpty())
        txt顧客情報->setText(info);
    focusCustomer();
}

void QuotationTab::focusCustomer()
{
    // The master window that asks is in front: the focus comes here with the main window.
    window()->activateWindow();
    cmb顧客名->setFocus(Qt::OtherFocusReason);
}

bool QuotationTab::putProduct(const ProductChoice &product)
{
    using namespace LineColumns;
    DbGrid &grid = *Grid明細;
    if (!grid.isEOF() && grid.value(小計).toBool()) {
        ShowMsg(u"その他"_s, u"注意"_s, u"小計行は変更できません。行削除してください。"_s);
        return false;
    }
    if (!grid.isEOF()) {
        const std::pair<Column, const Value *> cells[] = {
            {品名, &product.品名},         {単位, &product.単位},     {単価, &product.単価},
            {ふりがな, &product.ふりがな}, {非課税, &product.非課税}, {商品区分, &product.商品区分}};
        for (const auto &[col, value] : cells)
            if (!value->isNull())
                grid.setValue(col, *value);
    }
    grid.setCol(数量);
    window()->activateWindow();
    grid.setFocus(Qt::OtherFocusReason);
    return true;
}
