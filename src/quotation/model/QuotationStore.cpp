/*
 * Stores a quotation in the data file as a header row in 見積書ヘッダ and line rows in 見積書, tied
 * together by 伝票番号. save works in one transaction: it first updates the customer, product and
 * condition masters, then replaces the number's rows, and last raises the counter in 自社情報. load
 * reads header and lines back into a Quotation. endsLines decides where the stored lines stop, and
 * gapAboveFilledLine applies the same rule to find an end that has filled lines below it.
 */
#include "QuotationStore.h"

#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "shell/ModKestM.h"

using namespace Qt::StringLiterals;

namespace {

// Empty texts become Null.
Value textOrNull(const Value &text)
{
    return text.toString().isEmpty() ? Value() : Value(text.toString());
}

// The stored line columns, in the order the lines are read.
const QString LineFields[] = {u"品名"_s,   u"数量"_s,     u"単位"_s, u"単価"_s,  u"金額"_s,
                              u"非課税"_s, u"ふりがな"_s, u"小計"_s, u"行挿入"_s};

} // namespace

// Strips ordinary spaces from both ends and keeps inner ones, so "  A B " becomes "A B". Tabs and
// full-width spaces stay, and a name of ordinary spaces alone becomes empty.
QString QuotationStore::productKey(const QString &name)
{
    qsizetype start = 0, end = name.size();
    while (start < end && name[start] == u' ')
        ++start;
    while (end > start && name[end - 1] == u' ')
        --end;
    return name.mid(start, end - start);
}

// A quantity, unit or price alone does not keep a line: without a name, an amount or the inserted
// mark it ends the list, and writeLines stops there. An inserted blank line is stored as a row of
// its own.
bool QuotationStore::endsLines(const QuotationLine &line)
{
    // A line with an amount but no name counts and prints like a named one, so it is stored like one.
    return line.品名.isNull() && line.金額.isNull() && !line.行挿入;
}

// Gives the zero-based index of the first ending line when a line with a name or amount follows
// somewhere below. For A, empty, B the loop notes 1 and returns it on reaching B; for A, empty,
// empty there is no gap. An inserted blank line below the end does not count as filled.
std::optional<qsizetype> QuotationStore::gapAboveFilledLine(const QList<QuotationLine> &lines)
{
    std::optional<qsizetype> firstEnd;
    for (qsizetype k = 0; k < lines.size(); ++k) {
        const QuotationLine &line = lines[k];
        if (endsLines(line)) {
            if (!firstEnd)
                firstEnd = k;
        } else if (firstEnd && !(line.品名.isNull() && line.金額.isNull())) {
            return firstEnd;
        }
    }
    return std::nullopt;
}

// Columns that are not text or report no size are absent, so a missing name means no known limit,
// not a limit of zero.
QHash<QString, int> QuotationStore::headerTextSizes()
{
    QHash<QString, int> sizes;
    for (const ColumnInfo &c : state.DataDB.columns(u"見積書ヘッダ"_s))
        if (c.type == ColumnType::Text && c.size > 0)
            sizes.insert(c.name, c.size);
    return sizes;
}

// 日付表示 and the lines' 商品区分 are not filled here and keep their defaults.
std::optional<Quotation> QuotationStore::load(std::int32_t number)
{
    Database &db = state.DataDB;
    // One reading of header and lines, so that a save in between cannot mix two versions.
    Transaction tx(db);
    Recordset rs = db.OpenRecordset(u"select * from 見積書ヘッダ where 伝票番号 = ?"_s, {Value(number)});
    if (rs.isEOF())
        return std::nullopt;
    Quotation q;
    q.伝票番号 = QString::number(number);
    q.日付 = rs.value(u"日付"_s);
    q.顧客名 = rs.value(u"顧客名"_s);
    q.顧客情報 = rs.value(u"顧客情報"_s);
    q.敬称 = rs.value(u"敬称"_s);
    q.税区分 = rs.value(u"税区分"_s);
    q.消費税 = rs.value(u"消費税"_s);
    q.税抜計 = rs.value(u"税抜計"_s);
    q.合計 = rs.value(u"合計"_s);
    q.見積金額 = rs.value(u"見積金額"_s);
    q.メモ = rs.value(u"メモ"_s);
    q.件名 = rs.value(u"件名"_s);
    q.有効期限 = rs.value(u"有効期限"_s);
    q.支払条件 = rs.value(u"支払条件"_s);
    q.受渡場所 = rs.value(u"受渡場所"_s);
    q.納期 = rs.value(u"納期"_s);
    for (int i = 0; i < 4; ++i)
        q.印鑑[i] = rs.value(u"印鑑%1"_s.arg(i + 1));

    Recordset lines = db.OpenRecordset(u"select 品名, 数量, 単位, 単価, 金額, 非課税, ふりがな, 小計, 行挿入 "
                                       "from 見積書 where 伝票番号 = ? order by 伝票番号, 伝票区分, 行番号"_s,
                                       {Value(number)});
    // Stops at 100, the number of lines the line table holds.
    for (; !lines.isEOF() && q.lines.size() < 100; lines.MoveNext()) {
        QuotationLine line;
        line.品名 = lines.value(u"品名"_s);
        line.小計 = lines.value(u"小計"_s).toBool();
        // A subtotal line shows only its name and amount.
        if (!line.小計) {
            line.数量 = lines.value(u"数量"_s);
            line.単位 = lines.value(u"単位"_s);
            line.単価 = lines.value(u"単価"_s);
        }
        line.金額 = lines.value(u"金額"_s);
        line.非課税 = lines.value(u"非課税"_s).toBool();
        line.ふりがな = lines.value(u"ふりがな"_s);
        line.行挿入 = lines.value(u"行挿入"_s).toBool();
        q.lines << line;
    }
    tx.commit();
    return q;
}

void QuotationStore::save(std::int32_t number, const Quotation &q)
{
    Database &db = state.DataDB;
    Transaction tx(db);
    AutoEntry顧客マスタ(q);
    AutoEntry商品(q.lines);
    AutoEntry見積条件(q);
    // The old rows must go before the writing, since writeLines and writeHeader add rows rather
    // than update them.
    db.Execute(u"delete from 見積書ヘッダ where 伝票番号 = ?"_s, {Value(number)});
    db.Execute(u"delete from 見積書 where 伝票番号 = ?"_s, {Value(number)});
    writeLines(number, q);
    writeHeader(number, q);
    // Set keeps the higher number, so saving an older quotation again does not lower the counter.
    Proc管理(u"最大見積書番号"_s, u"Set"_s, QString::number(number));
    tx.commit();
}

// The counter in 自社情報 is left alone: with it at 10, Get still gives 11 after quotation 10 is
// removed.
void QuotationStore::remove(std::int32_t number)
{
    Database &db = state.DataDB;
    Transaction tx(db);
    db.Execute(u"delete from 見積書 where 伝票番号 = ?"_s, {Value(number)});
    db.Execute(u"delete from 見積書ヘッダ where 伝票番号 = ?"_s, {Value(number)});
    tx.commit();
}

void QuotationStore::writeLines(std::int32_t number, const Quotation &q)
{
    const Value customer(q.顧客名.toString());
    Recordset stored =
        state.DataDB.OpenRecordset(u"select * from 見積書 where 伝票番号 = ?"_s, {Value(number)});
    // Stored line numbers start at 0, unlike those of w明細, which start at 1; load uses them for
    // the order alone.
    int lineNo = 0;
    for (const QuotationLine &line : q.lines) {
        if (endsLines(line))
            break;
        stored.AddNew();
        stored[u"伝票番号"_s] = Value(number);
        stored[u"顧客名"_s] = customer;
        stored[u"日付"_s] = q.日付;
        stored[u"行番号"_s] = Value(lineNo);
        stored[u"伝票区分"_s] = Value(1);
        // Same order as LineFields, nine entries in both. The loop pairs them by index, so a new
        // column has to go into both and into the loop's limit.
        const Value values[] = {line.品名,     line.数量,        line.単位,
                                line.単価,     line.金額,        Value(line.非課税),
                                line.ふりがな, Value(line.小計), Value(line.行挿入)};
        for (int i = 0; i < 9; ++i)
            stored[LineFields[i]] = values[i];
        stored.Update();
        state.AutoEntryコード(u"単位"_s, line.単位);
        ++lineNo;
    }
}

void QuotationStore::writeHeader(std::int32_t number, const Quotation &q)
{
    Recordset header =
        state.DataDB.OpenRecordset(u"select * from 見積書ヘッダ where 伝票番号 = ?"_s, {Value(number)});
    header.AddNew();
    header[u"伝票番号"_s] = Value(number);
    header[u"日付"_s] = q.日付;
    header[u"顧客名"_s] = Value(q.顧客名.toString());
    header[u"顧客情報"_s] = Value(q.顧客情報.toString());
    header[u"敬称"_s] = Value(q.敬称.toString());
    header[u"税区分"_s] = Value(q.税区分.toString());
    header[u"メモ"_s] = textOrNull(q.メモ);
    header[u"件名"_s] = textOrNull(q.件名);
    header[u"有効期限"_s] = textOrNull(q.有効期限);
    header[u"支払条件"_s] = textOrNull(q.支払条件);
    header[u"受渡場所"_s] = textOrNull(q.受渡場所);
    header[u"納期"_s] = textOrNull(q.納期);
    // An empty amount leaves its field out of the row.
    const std::pair<const char16_t *, const Value *> amounts[] = {
        {u"消費税", &q.消費税}, {u"税抜計", &q.税抜計}, {u"合計", &q.合計}, {u"見積金額", &q.見積金額}};
    for (const auto &[field, amount] : amounts)
        if (!amount->isNull())
            header[QString::fromUtf16(field)] = Value(amount->toCurrency());
    for (int i = 0; i < 4; ++i)
        header[u"印鑑%1"_s.arg(i + 1)] = Value(q.印鑑[i].toString());
    header.Update();
}

void QuotationStore::AutoEntry顧客マスタ(const Quotation &q)
{
    const Value name(q.顧客名.toString());
    Recordset rs = state.DataDB.OpenRecordset(u"select * from 顧客マスタ where 顧客名 = ?"_s, {name});
    // Updates the customer of that name or adds one, so the quotation's details replace the stored
    // ones.
    if (rs.isEOF())
        rs.AddNew();
    else
        rs.Edit();
    rs[u"顧客名"_s] = name;
    rs[u"顧客情報"_s] = Value(q.顧客情報.toString());
    rs[u"敬称"_s] = Value(q.敬称.toString());
    rs[u"税区分"_s] = Value(q.税区分.toString());
    rs.Update();
}

void QuotationStore::AutoEntry商品(const QList<QuotationLine> &lines)
{
    for (const QuotationLine &line : lines) {
        // Either a quantity or a price is enough to register a named line. When two lines trim to
        // the same key, the later one finds the row just written and overwrites it.
        if (line.品名.isNull() || line.小計 || (line.数量.isNull() && line.単価.isNull()))
            continue;
        const QString key = productKey(line.品名.toString());
        Recordset product =
            state.DataDB.OpenRecordset(u"select * from 商品マスタ where 品名 = ?"_s, {Value(key)});
        if (product.isEOF())
            product.AddNew();
        else
            product.Edit();
        product[u"品名"_s] = Value(key);
        product[u"単位"_s] = line.単位;
        product[u"単価"_s] = line.単価;
        product[u"非課税"_s] = Value(line.非課税);
        product[u"ふりがな"_s] = line.ふりがな;
        product.Update();
    }
}

void QuotationStore::AutoEntry見積条件(const Quotation &q)
{
    const std::pair<const char16_t *, const Value *> conditions[] = {{u"支払条件", &q.支払条件},
                                                                     {u"納期", &q.納期},
                                                                     {u"受渡場所", &q.受渡場所},
                                                                     {u"有効期限", &q.有効期限}};
    // The name in each pair is passed on as the code kind; a blank condition is not registered.
    for (const auto &[kind, text] : conditions)
        if (!text->toString().isEmpty())
            state.AutoEntryコード(QString::fromUtf16(kind), Value(text->toString()));
}

// Get returns the stored maximum plus one as text, or 1 if none is stored: 41 gives 42. Set raises
// the maximum and returns an empty text: from 41, a value of 45 is stored and 40 is ignored. Other
// counter names and modes change nothing and return an empty text too.
QString QuotationStore::Proc管理(const QString &counterName, const QString &mode, const QString &value)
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
            // A counter that does not read as an integer is replaced by whatever is given;
            // otherwise the value must itself be an integer and larger.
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
