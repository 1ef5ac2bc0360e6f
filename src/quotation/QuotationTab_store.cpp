// Saving, deleting, loading and stepping through stored quotations.
#include "QuotationTab.h"

#include "platform/controls/ComboBox.h"
#include "platform/controls/CommandButton.h"
#include "platform/controls/DateBox.h"
#include "platform/controls/MemoBox.h"
#include "platform/controls/NumberBox.h"
#include "platform/controls/TextBox.h"
#include "platform/db/DbError.h"
#include "platform/grid/DataControl.h"
#include "platform/grid/DbGrid.h"
#include "shell/ModKestM.h"
#include "shell/Msg.h"

#include <QLocale>
#include <cmath>
#include <limits>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

constexpr double LargestNumber = std::numeric_limits<std::int32_t>::max();

// Signs, a decimal point, digit grouping and exponents pass as numeric.
std::optional<double> numericValue(const QString &text)
{
    return Value(text).toDouble();
}

// The number a text finds: the nearest whole number, halves to even, within 32 bits.
std::optional<std::int32_t> lookupNumber(const QString &text)
{
    const auto d = numericValue(text);
    if (!d)
        return std::nullopt;
    const double whole = std::nearbyint(*d);
    if (whole < std::numeric_limits<std::int32_t>::min() || whole > LargestNumber)
        return std::nullopt;
    return std::int32_t(whole);
}

// The number a quotation can be stored under: a whole number from 1 to 2,147,483,647.
std::optional<std::int32_t> storableNumber(const QString &text)
{
    const auto d = numericValue(text);
    if (!d || *d != std::trunc(*d) || *d < 1 || *d > LargestNumber)
        return std::nullopt;
    return std::int32_t(*d);
}

// The number stepped by one in decimal, in its shortest plain form; the typed decimals bound the digits,
// so 2.5 + 1 gives 3.5 without the binary fraction's noise.
QString steppedNumber(double number, int step)
{
    const QString typed = QString::number(number, 'f', QLocale::FloatingPointShortest);
    const qsizetype point = typed.indexOf(u'.');
    const int decimals = point < 0 ? 0 : int(typed.size() - point - 1);
    double result = number + step;
    if (step < 0 && result < 1)
        result = 1;
    QString text = QString::number(result, 'f', decimals);
    if (text.contains(u'.')) {
        while (text.endsWith(u'0'))
            text.chop(1);
        if (text.endsWith(u'.'))
            text.chop(1);
    }
    return text == u"-0" ? u"0"_s : text;
}

// Empty texts of the box become Null.
Value textOrNull(const QString &text)
{
    return text.isEmpty() ? Value() : Value(text);
}

// Marks one store operation as running for its lifetime.
class BusyScope {
public:
    explicit BusyScope(bool &flag) : flag(flag) { flag = true; }
    ~BusyScope() { flag = false; }
    BusyScope(const BusyScope &) = delete;
    BusyScope &operator=(const BusyScope &) = delete;

private:
    bool &flag;
};

const QString LineFields[] = {u"品名"_s,   u"数量"_s,     u"単位"_s, u"単価"_s,  u"金額"_s,
                              u"非課税"_s, u"ふりがな"_s, u"小計"_s, u"行挿入"_s};

} // namespace

void QuotationTab::connectStoreButtons()
{
    connect(cmd登録, &QPushButton::clicked, this, [this] { saveClicked(); });
    connect(cmd削除, &QPushButton::clicked, this, [this] { Delete見積書(); });
    connect(cmdクリア, &QPushButton::clicked, this, [this] {
        if (storeBusy)
            return;
        BusyScope busy(storeBusy);
        Clear見積書(true);
    });
    connect(cmd次伝票, &QPushButton::clicked, this, [this] { stepNumber(1); });
    connect(cmd前伝票, &QPushButton::clicked, this, [this] { stepNumber(-1); });
    connect(txtNo, &TextBox::focusLost, this, [this] { leaveNumberBox(); });
}

void QuotationTab::saveClicked()
{
    if (storeBusy)
        return;
    BusyScope busy(storeBusy);
    if (!EntryCheck() || refuseUnstorableNumber())
        return;
    if (!Msg登録(u"確認"_s, u" "_s + cmb顧客名->text()))
        return;
    saveQuotation();
}

bool QuotationTab::EntryCheck()
{
    QWidget *empty = nullptr;
    if (txtNo->text().isEmpty())
        empty = txtNo;
    else if (dt日付->isNull())
        empty = dt日付;
    else if (cmb顧客名->text().isEmpty())
        empty = cmb顧客名;
    if (!empty)
        return true;
    Msg登録(u"チェック"_s, QString());
    empty->setFocus(Qt::OtherFocusReason);
    return false;
}

// A number the header's column cannot hold is refused before anything is written.
bool QuotationTab::refuseUnstorableNumber()
{
    if (storableNumber(txtNo->text()))
        return false;
    ShowMsg(u"入力"_s, u"範囲外"_s, u"伝票番号"_s);
    txtNo->setFocus(Qt::OtherFocusReason);
    return true;
}

void QuotationTab::Entry見積書()
{
    if (storeBusy)
        return;
    BusyScope busy(storeBusy);
    if (refuseUnstorableNumber())
        return;
    saveQuotation();
}

void QuotationTab::saveQuotation()
{
    const std::int32_t number = *storableNumber(txtNo->text());
    const QString customer = cmb顧客名->text();
    QString failure;
    try {
        // A typed row not yet written would be missing from the lines read below.
        Grid明細->Update();
    } catch (const DbError &e) {
        failure = e.description();
    }
    if (failure.isEmpty()) {
        showBusy(u"登録中です\uFF65\uFF65\uFF65\uFF65"_s);
        try {
            Transaction tx(state.DataDB);
            AutoEntry顧客マスタ(customer);
            AutoEntry商品();
            AutoEntry見積条件();
            state.DataDB.Execute(u"delete from 見積書ヘッダ where 伝票番号 = ?"_s, {Value(number)});
            state.DataDB.Execute(u"delete from 見積書 where 伝票番号 = ?"_s, {Value(number)});
            writeLines(number);
            writeHeader(number);
            Proc管理(u"最大見積書番号"_s, u"Set"_s, QString::number(number));
            tx.commit();
        } catch (const DbError &e) {
            failure = e.description();
        }
        hideBusy();
    }
    if (!failure.isEmpty()) {
        ShowMsg(u"その他"_s, u"注意"_s, u"見積書は登録されませんでした。\n"_s + failure);
        return;
    }
    Msg登録(u"完了"_s, u" "_s + customer);
    Clear見積書(true);
    cmb顧客名->setFocus(Qt::OtherFocusReason);
}

// The editor's lines up to the first one that is neither named nor inserted, numbered from 0.
void QuotationTab::writeLines(std::int32_t number)
{
    const Value customer(cmb顧客名->text());
    const Value date = dt日付->value();
    Recordset stored =
        state.DataDB.OpenRecordset(u"select * from 見積書 where 伝票番号 = ?"_s, {Value(number)});
    int lineNo = 0;
    for (Recordset line = state.WorkDB.OpenRecordset(u"select * from w明細 order by 行番号"_s); !line.isEOF();
         line.MoveNext()) {
        if (line.value(u"品名"_s).isNull() && !line.value(u"行挿入"_s).toBool())
            break;
        stored.AddNew();
        stored[u"伝票番号"_s] = Value(number);
        stored[u"顧客名"_s] = customer;
        stored[u"日付"_s] = date;
        stored[u"行番号"_s] = Value(lineNo);
        stored[u"伝票区分"_s] = Value(1);
        for (const QString &field : LineFields)
            stored[field] = line.value(field);
        stored.Update();
        state.AutoEntryコード(u"単位"_s, line.value(u"単位"_s));
        ++lineNo;
    }
}

void QuotationTab::writeHeader(std::int32_t number)
{
    Recordset header =
        state.DataDB.OpenRecordset(u"select * from 見積書ヘッダ where 伝票番号 = ?"_s, {Value(number)});
    header.AddNew();
    header[u"伝票番号"_s] = Value(number);
    header[u"日付"_s] = dt日付->value();
    header[u"顧客名"_s] = Value(cmb顧客名->text());
    header[u"顧客情報"_s] = Value(txt顧客情報->text());
    header[u"敬称"_s] = Value(cmb敬称->text());
    header[u"税区分"_s] = Value(cmb顧客税区分->text());
    header[u"メモ"_s] = textOrNull(txtメモ->text());
    header[u"件名"_s] = textOrNull(txt件名->text());
    header[u"有効期限"_s] = textOrNull(cmb有効期限->text());
    header[u"支払条件"_s] = textOrNull(cmb支払条件->text());
    header[u"受渡場所"_s] = textOrNull(cmb受渡場所->text());
    header[u"納期"_s] = textOrNull(cmb納期->text());
    // An empty amount box leaves its field out of the row.
    const std::pair<const char16_t *, NumberBox *> amounts[] = {
        {u"消費税", num消費税}, {u"税抜計", num税抜計}, {u"合計", num合計}, {u"見積金額", num見積金額}};
    for (const auto &[field, box] : amounts)
        if (!box->text().isEmpty())
            header[QString::fromUtf16(field)] = Value(box->value().toCurrency());
    for (int i = 0; i < 4; ++i)
        header[u"印鑑%1"_s.arg(i + 1)] = Value(txt印鑑[i]->text());
    header.Update();
}

void QuotationTab::AutoEntry顧客マスタ(const QString &name)
{
    Recordset rs = state.DataDB.OpenRecordset(u"select * from 顧客マスタ where 顧客名 = ?"_s, {Value(name)});
    if (rs.isEOF())
        rs.AddNew();
    else
        rs.Edit();
    rs[u"顧客名"_s] = Value(cmb顧客名->text());
    rs[u"顧客情報"_s] = Value(txt顧客情報->text());
    rs[u"敬称"_s] = Value(cmb敬称->text());
    rs[u"税区分"_s] = Value(cmb顧客税区分->text());
    rs.Update();
}

void QuotationTab::AutoEntry商品()
{
    for (Recordset line =
             state.WorkDB.OpenRecordset(u"select * from w明細 where 品名 is not null order by 行番号"_s);
         !line.isEOF(); line.MoveNext()) {
        if (line.value(u"小計"_s).toBool() ||
            (line.value(u"数量"_s).isNull() && line.value(u"単価"_s).isNull()))
            continue;
        const QString key = productKey(line.value(u"品名"_s).toString());
        Recordset product =
            state.DataDB.OpenRecordset(u"select * from 商品マスタ where 品名 = ?"_s, {Value(key)});
        if (product.isEOF())
            product.AddNew();
        else
            product.Edit();
        product[u"品名"_s] = Value(key);
        for (const QString &field : {u"単位"_s, u"単価"_s, u"非課税"_s, u"ふりがな"_s})
            product[field] = line.value(field);
        product.Update();
    }
}

void QuotationTab::AutoEntry見積条件()
{
    const std::pair<const char16_t *, ComboBox *> conditions[] = {{u"支払条件", cmb支払条件},
                                                                  {u"納期", cmb納期},
                                                                  {u"受渡場所", cmb受渡場所},
                                                                  {u"有効期限", cmb有効期限}};
    for (const auto &[kind, box] : conditions)
        if (!box->text().isEmpty())
            state.AutoEntryコード(QString::fromUtf16(kind), Value(box->text()));
}

void QuotationTab::Delete見積書()
{
    if (storeBusy || txtNo->text().isEmpty())
        return;
    BusyScope busy(storeBusy);
    if (!ShowMsg(u"削除"_s, u"伝票確認"_s, txtNo->text()))
        return;
    // A text that names no whole number has nothing stored under it.
    if (const auto number = lookupNumber(txtNo->text())) {
        try {
            Transaction tx(state.DataDB);
            state.DataDB.Execute(u"delete from 見積書 where 伝票番号 = ?"_s, {Value(*number)});
            state.DataDB.Execute(u"delete from 見積書ヘッダ where 伝票番号 = ?"_s, {Value(*number)});
            tx.commit();
        } catch (const DbError &e) {
            ShowMsg(u"その他"_s, u"注意"_s, u"見積書は削除されませんでした。\n"_s + e.description());
            return;
        }
    }
    Clear見積書(true);
    cmb顧客名->setFocus(Qt::OtherFocusReason);
}

void QuotationTab::leaveNumberBox()
{
    if (storeBusy || txtNo->text().isEmpty())
        return;
    BusyScope busy(storeBusy);
    if (!numericValue(txtNo->text())) {
        ShowMsg(u"入力"_s, u"数字のみ"_s, u"伝票番号"_s);
        txtNo->setText(QString());
        txtNo->setFocus(Qt::OtherFocusReason);
    }
    loadQuotation();
}

void QuotationTab::stepNumber(int step)
{
    if (storeBusy)
        return;
    const auto number = numericValue(txtNo->text());
    if (txtNo->text().isEmpty() || !number)
        return;
    BusyScope busy(storeBusy);
    txtNo->setText(steppedNumber(*number, step));
    loadQuotation();
    cmb顧客名->setFocus(Qt::OtherFocusReason);
}

void QuotationTab::Read見積書()
{
    if (storeBusy)
        return;
    BusyScope busy(storeBusy);
    loadQuotation();
}

void QuotationTab::loadQuotation()
{
    Clear見積書(false);
    showBusy(u"読込中です\uFF65\uFF65\uFF65"_s);
    if (!Read見積書ヘッダ()) {
        hideBusy();
        return;
    }
    Clear明細ワーク();

    // The k-th stored line goes into the k-th work row, whatever its stored number; gaps close up.
    QList<QList<Value>> lines;
    try {
        Recordset rs = state.DataDB.OpenRecordset(
            u"select 品名, 数量, 単位, 単価, 金額, 非課税, ふりがな, 小計, 行挿入 from 見積書 "
            "where 伝票番号 = ? order by 伝票番号, 伝票区分, 行番号"_s,
            {Value(*lookupNumber(txtNo->text()))});
        for (; !rs.isEOF() && lines.size() < 100; rs.MoveNext()) {
            QList<Value> line;
            for (const QString &field : LineFields)
                line << rs.value(field);
            // A subtotal line shows only its name and amount.
            if (line[7].toBool())
                line[1] = line[2] = line[3] = Value();
            lines << line;
        }
    } catch (const DbError &) {
        // the lines read so far are shown
    }
    try {
        Transaction tx(state.WorkDB);
        QList<Value> rows;
        for (Recordset rs = state.WorkDB.OpenRecordset(u"select rowid from w明細 order by 行番号"_s);
             !rs.isEOF(); rs.MoveNext())
            rows << rs.value(0);
        const QString update =
            u"update w明細 set 品名 = ?, 数量 = ?, 単位 = ?, 単価 = ?, 金額 = ?, 非課税 = ?, "
            "ふりがな = ?, 小計 = ?, 行挿入 = ? where rowid = ?"_s;
        for (qsizetype k = 0; k < lines.size() && k < rows.size(); ++k)
            state.WorkDB.Execute(update, lines[k] + QList<Value>{rows[k]});
        tx.commit();
    } catch (const DbError &) {
        // the grid shows what the work table holds
    }

    state.LinesEdited = false;
    Calc明細();
    for (int col = 0; col < Grid明細->columnCount(); ++col)
        Grid明細->column(col).setFetchStyle(true);
    refreshLines();
    hideBusy();
}

bool QuotationTab::Read見積書ヘッダ()
{
    const auto number = lookupNumber(txtNo->text());
    if (!number)
        return false;
    try {
        Recordset rs =
            state.DataDB.OpenRecordset(u"select * from 見積書ヘッダ where 伝票番号 = ?"_s, {Value(*number)});
        if (rs.isEOF())
            return false;
        // Null leaves what the clearing set: today's date, no customer, the default tax category.
        if (const Value v = rs.value(u"日付"_s); !v.isNull())
            dt日付->setValue(v);
        if (const Value v = rs.value(u"顧客名"_s); !v.isNull())
            cmb顧客名->setText(v.toString());
        if (const Value v = rs.value(u"顧客情報"_s); !v.isNull())
            txt顧客情報->setText(v.toString());
        cmb敬称->setText(rs.value(u"敬称"_s).toString());
        if (const Value v = rs.value(u"税区分"_s); !v.isNull())
            cmb顧客税区分->setText(v.toString());
        num消費税->setValue(rs.value(u"消費税"_s));
        num税抜計->setValue(rs.value(u"税抜計"_s));
        num合計->setValue(rs.value(u"合計"_s));
        num見積金額->setValue(rs.value(u"見積金額"_s));
        txtメモ->setText(rs.value(u"メモ"_s).toString());
        txt件名->setText(rs.value(u"件名"_s).toString());
        cmb有効期限->setText(rs.value(u"有効期限"_s).toString());
        cmb支払条件->setText(rs.value(u"支払条件"_s).toString());
        cmb受渡場所->setText(rs.value(u"受渡場所"_s).toString());
        cmb納期->setText(rs.value(u"納期"_s).toString());
        for (int i = 0; i < 4; ++i)
            txt印鑑[i]->setText(rs.value(u"印鑑%1"_s.arg(i + 1)).toString());
    } catch (const DbError &) {
        return false;
    }
    return true;
}
