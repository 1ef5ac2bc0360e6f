#include "QuotationStore.h"

#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "platform/db/TableWriter.h"
#include "shell/ModKestM.h"

#include <QJsonArray>
#include <QJsonDocument>

using namespace Qt::StringLiterals;

namespace {

// Empty texts become Null.
Value textOrNull(const Value &text)
{
    return text.toString().isEmpty() ? Value() : Value(text.toString());
}

} // namespace

QString QuotationStore::productKey(const QString &name)
{
    qsizetype start = 0, end = name.size();
    while (start < end && name[start] == u' ')
        ++start;
    while (end > start && name[end - 1] == u' ')
        --end;
    return name.mid(start, end - start);
}

bool QuotationStore::endsLines(const QuotationLine &line)
{
    // A line with an amount but no name counts and prints like a named one, so it is stored like one.
    return line.品名.isNull() && line.金額.isNull() && !line.行挿入;
}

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

QHash<QString, int> QuotationStore::headerTextSizes()
{
    QHash<QString, int> sizes;
    for (const ColumnInfo &c : state.DataDB.columns(u"見積書ヘッダ"_s))
        if (c.type == ColumnType::Text && c.size > 0)
            sizes.insert(c.name, c.size);
    return sizes;
}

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
    db.Execute(u"delete from 見積書ヘッダ where 伝票番号 = ?"_s, {Value(number)});
    db.Execute(u"delete from 見積書 where 伝票番号 = ?"_s, {Value(number)});
    writeLines(number, q);
    writeHeader(number, q);
    Proc管理(u"最大見積書番号"_s, u"Set"_s, QString::number(number));
    tx.commit();
}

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
    TableWriter stored(state.DataDB, u"見積書"_s,
                       {u"伝票番号"_s, u"顧客名"_s, u"日付"_s, u"行番号"_s, u"伝票区分"_s, u"品名"_s,
                        u"数量"_s, u"単位"_s, u"単価"_s, u"金額"_s, u"非課税"_s, u"ふりがな"_s, u"小計"_s,
                        u"行挿入"_s});
    const Value customer(q.顧客名.toString());
    QList<Value> units;
    int lineNo = 0;
    for (const QuotationLine &line : q.lines) {
        if (endsLines(line))
            break;
        stored.insert({Value(number), customer, q.日付, Value(lineNo), Value(1), line.品名, line.数量,
                       line.単位, line.単価, line.金額, Value(line.非課税), line.ふりがな, Value(line.小計),
                       Value(line.行挿入)});
        units << line.単位;
        ++lineNo;
    }
    // Each stored line registers its unit, in the order of the lines.
    state.AutoEntryコード(u"単位"_s, units);
}

void QuotationStore::writeHeader(std::int32_t number, const Quotation &q)
{
    TableWriter header(state.DataDB, u"見積書ヘッダ"_s,
                       {u"伝票番号"_s, u"日付"_s,  u"顧客名"_s, u"顧客情報"_s, u"敬称"_s,
                        u"税区分"_s,   u"メモ"_s,  u"件名"_s,   u"有効期限"_s, u"支払条件"_s,
                        u"受渡場所"_s, u"納期"_s,  u"消費税"_s, u"税抜計"_s,   u"合計"_s,
                        u"見積金額"_s, u"印鑑1"_s, u"印鑑2"_s,  u"印鑑3"_s,    u"印鑑4"_s});
    // An empty amount stays Null.
    auto amount = [](const Value &a) { return a.isNull() ? Value() : Value(a.toCurrency()); };
    header.insert({Value(number),
                   q.日付,
                   Value(q.顧客名.toString()),
                   Value(q.顧客情報.toString()),
                   Value(q.敬称.toString()),
                   Value(q.税区分.toString()),
                   textOrNull(q.メモ),
                   textOrNull(q.件名),
                   textOrNull(q.有効期限),
                   textOrNull(q.支払条件),
                   textOrNull(q.受渡場所),
                   textOrNull(q.納期),
                   amount(q.消費税),
                   amount(q.税抜計),
                   amount(q.合計),
                   amount(q.見積金額),
                   Value(q.印鑑[0].toString()),
                   Value(q.印鑑[1].toString()),
                   Value(q.印鑑[2].toString()),
                   Value(q.印鑑[3].toString())});
}

void QuotationStore::AutoEntry顧客マスタ(const Quotation &q)
{
    const Value name(q.顧客名.toString());
    const QList<Value> values{Value(q.顧客情報.toString()), Value(q.敬称.toString()),
                              Value(q.税区分.toString())};
    const QStringList columns{u"顧客情報"_s, u"敬称"_s, u"税区分"_s};
    // Of customers stored twice under one name, the first is the one registered; the name it is found
    // by stays as it is.
    if (const auto row =
            state.DataDB.scalar(u"select min(rowid) from 顧客マスタ where 顧客名 = ?"_s, {name}).toInteger())
        TableWriter(state.DataDB, u"顧客マスタ"_s, columns).update(*row, values);
    else
        TableWriter(state.DataDB, u"顧客マスタ"_s, QStringList{u"顧客名"_s} + columns)
            .insert(QList<Value>{name} + values);
}

void QuotationStore::AutoEntry商品(const QList<QuotationLine> &lines)
{
    Database &db = state.DataDB;
    const auto registers = [](const QuotationLine &line) {
        return !line.品名.isNull() && !line.小計 && !(line.数量.isNull() && line.単価.isNull());
    };
    QStringList keys;
    for (const QuotationLine &line : lines)
        if (registers(line))
            keys << productKey(line.品名.toString());
    keys.removeDuplicates();
    if (keys.isEmpty())
        return;
    // The row each name is stored as, looked up in one statement; of products stored twice under one
    // name the first is the one registered.
    const QList<Value> found = db.column(
        u"select (select min(rowid) from 商品マスタ where 品名 = names.value) from json_each(?) names "
        u"order by names.key"_s,
        {Value(QString::fromUtf8(
            QJsonDocument(QJsonArray::fromStringList(keys)).toJson(QJsonDocument::Compact)))});
    QHash<QString, std::int64_t> rows;
    for (qsizetype i = 0; i < keys.size() && i < found.size(); ++i)
        if (const auto row = found[i].toInteger())
            rows.insert(keys[i], *row);
    // A name on two lines is written twice, the later line's values last; the name a product is found
    // by stays as it is.
    const QStringList columns{u"単位"_s, u"単価"_s, u"非課税"_s, u"ふりがな"_s};
    TableWriter changed(db, u"商品マスタ"_s, columns);
    TableWriter added(db, u"商品マスタ"_s, QStringList{u"品名"_s} + columns);
    for (const QuotationLine &line : lines) {
        if (!registers(line))
            continue;
        const QString key = productKey(line.品名.toString());
        const QList<Value> values{line.単位, line.単価, Value(line.非課税), line.ふりがな};
        if (const auto row = rows.constFind(key); row != rows.cend())
            changed.update(*row, values);
        else
            rows.insert(key, added.insert(QList<Value>{Value(key)} + values));
    }
}

void QuotationStore::AutoEntry見積条件(const Quotation &q)
{
    const std::pair<const char16_t *, const Value *> conditions[] = {{u"支払条件", &q.支払条件},
                                                                     {u"納期", &q.納期},
                                                                     {u"受渡場所", &q.受渡場所},
                                                                     {u"有効期限", &q.有効期限}};
    for (const auto &[kind, text] : conditions)
        if (!text->toString().isEmpty())
            state.AutoEntryコード(QString::fromUtf16(kind), Value(text->toString()));
}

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
