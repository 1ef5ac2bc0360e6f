#include "ConversionStore.h"

#include "ConversionError.h"
#include "OldRows.h"
#include "platform/db/Database.h"
#include "platform/db/DbError.h"

#include <QHash>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

struct TableSpec {
    QString table;
    QStringList order;    // old rows are taken in this order
    QStringList key;      // matched on these; none: the first stored row
    QStringList required; // an old row without one of these is passed over (the key and more)
    QStringList columns;  // written, in this order
};

const QString Settings = u"自社情報"_s;
const QString Headers = u"見積書ヘッダ"_s;
const QString Lines = u"見積書"_s;
const QString Number = u"伝票番号"_s;
const QString Counter = u"最大見積書番号"_s;

const QList<TableSpec> &specs()
{
    static const QList<TableSpec> all = {
        {Settings,
         {},
         {},
         {},
         {u"自社名"_s,
          u"自社情報"_s,
          u"年号"_s,
          u"税区分"_s,
          u"税端数"_s,
          u"行端数"_s,
          u"小数"_s,
          Counter,
          u"税計算"_s,
          u"印刷用紙"_s,
          u"商品リンクアプリ"_s,
          u"商品リンクパス"_s,
          u"顧客リンクアプリ"_s,
          u"顧客リンクパス"_s,
          u"TopMargin"_s,
          u"LeftMargin"_s,
          u"郵便番号辞書パス"_s,
          u"YubinDataPath"_s,
          u"YubinLocalEria"_s,
          u"YubinLocalEriaSw"_s,
          u"Version"_s,
          u"LastUpdate"_s,
          u"白紙罫線色"_s,
          u"商品表示順"_s}},
        {u"顧客マスタ"_s,
         {u"ふりがな"_s},
         {u"顧客名"_s},
         {u"顧客名"_s},
         {u"顧客名"_s, u"顧客情報"_s, u"ふりがな"_s, u"敬称"_s}},
        {u"商品マスタ"_s,
         {u"ふりがな"_s},
         {u"品名"_s},
         {u"品名"_s},
         {u"品名"_s, u"単位"_s, u"単価"_s, u"非課税"_s, u"ふりがな"_s}},
        {u"コードマスタ"_s,
         {u"kcode"_s, u"code"_s},
         {u"kcode"_s, u"code"_s},
         {u"kcode"_s, u"code"_s},
         {u"kcode"_s, u"code"_s, u"sname"_s}},
        {Headers, {Number}, {Number}, {Number}, {Number,        u"顧客名"_s,   u"日付"_s,     u"消費税"_s,
                                                 u"税抜計"_s,   u"合計"_s,     u"見積金額"_s, u"敬称"_s,
                                                 u"済"_s,       u"顧客情報"_s, u"件名"_s,     u"受渡場所"_s,
                                                 u"支払条件"_s, u"有効期限"_s, u"納期"_s,     u"印鑑1"_s,
                                                 u"印鑑2"_s,    u"印鑑3"_s,    u"印鑑4"_s,    u"メモ"_s}},
        // The old table's own key: matching on the customer and the date as well would add a line of
        // another customer or date as a further line under the same number.
        {Lines,
         {u"顧客名"_s, u"日付"_s, Number, u"伝票区分"_s, u"行番号"_s},
         {Number, u"伝票区分"_s, u"行番号"_s},
         {Number, u"伝票区分"_s, u"行番号"_s, u"日付"_s},
         {u"顧客名"_s, u"日付"_s, Number, u"伝票区分"_s, u"行番号"_s, u"品名"_s, u"単位"_s, u"数量"_s,
          u"単価"_s, u"金額"_s, u"非課税"_s, u"ふりがな"_s, u"小計"_s}},
    };
    return all;
}

const TableSpec &tableSpec(const QString &table)
{
    for (const TableSpec &s : specs())
        if (s.table == table)
            return s;
    throw DbError(3011, u"テーブル '%1' は変換の対象ではありません。"_s.arg(table));
}

QString quoted(const QString &identifier)
{
    return u'"' + QString(identifier).replace(u'"', u"\"\""_s) + u'"';
}

bool isBlank(const Value &v)
{
    return v.isNull() || (v.text() && v.text()->isEmpty());
}

// The old row's key as the user reads it: "伝票番号 1002、伝票区分 1、行番号 3".
QString describeRow(const TableSpec &shape, const AccessTable &old)
{
    if (shape.key.isEmpty())
        return u"先頭の行"_s;
    QStringList parts;
    for (const QString &c : shape.key) {
        const Value v = old.hasField(c) ? old.value(c) : Value();
        parts << c + u' ' + (v.isNull() ? u"(Null)"_s : v.toString());
    }
    return parts.join(u'、');
}

// Equal keys give equal texts, different keys different ones (each part carries its length).
QString keyText(const QList<Value> &values, const QList<int> &keyColumns)
{
    QString text;
    for (int i : keyColumns) {
        const QString part = values[i].toString();
        text += QString::number(part.size()) + u':' + part;
    }
    return text;
}

// A stored row as the conversion sees it: its copied columns.
struct StoredRow {
    std::int64_t rowid = 0;
    QList<Value> values;
    bool written = false;
};

// The statements that write a table's copied columns, by row id.
class RowWriter {
public:
    RowWriter(Database &db, const QString &table, const QStringList &columns) : db(db)
    {
        QStringList names, marks, sets;
        for (const QString &c : columns) {
            names << quoted(c);
            marks << u"?"_s;
            sets << quoted(c) + u" = ?"_s;
        }
        insertSql = u"INSERT INTO %1 (%2) VALUES (%3) RETURNING rowid"_s.arg(quoted(table), names.join(u", "),
                                                                             marks.join(u", "));
        updateSql = u"UPDATE %1 SET %2 WHERE rowid = ?"_s.arg(quoted(table), sets.join(u", "));
        deleteSql = u"DELETE FROM %1 WHERE rowid = ?"_s.arg(quoted(table));
    }

    std::int64_t insert(const QList<Value> &values)
    {
        const auto rowid = db.scalar(insertSql, values).toInteger();
        if (!rowid)
            throw DbError(DbError::NotUpdatable, u"行を追加できませんでした。"_s);
        return *rowid;
    }
    void update(std::int64_t rowid, const QList<Value> &values)
    {
        db.Execute(updateSql, values + QList<Value>{Value(rowid)});
    }
    void remove(std::int64_t rowid) { db.Execute(deleteSql, {Value(rowid)}); }

private:
    Database &db;
    QString insertSql, updateSql, deleteSql;
};

// The old row's values as the stored table's columns take them: the data layer converts and refuses them
// by the columns' declared types (a text too long, a number out of range) when they are assigned to a new
// row, which is then dropped again.
QList<Value> storedForm(Recordset &current, const QStringList &columns, const AccessTable &old,
                        const QList<int> &oldColumns)
{
    current.AddNew();
    QList<Value> values;
    values.reserve(columns.size());
    try {
        for (qsizetype i = 0; i < columns.size(); ++i)
            current[columns[i]] = old.value(oldColumns[i]);
        for (const QString &c : columns)
            values << current.value(c);
    } catch (const DbError &) {
        current.CancelUpdate();
        throw;
    }
    current.CancelUpdate();
    return values;
}

int oldColumnIndex(const AccessTable &old, const QString &name)
{
    const QList<AccessColumn> &columns = old.columns();
    for (int i = 0; i < columns.size(); ++i)
        if (columns[i].name.compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

} // namespace

const QStringList ConversionStore::Tables = {Settings,          u"顧客マスタ"_s, u"商品マスタ"_s,
                                             u"コードマスタ"_s, Headers,         Lines};

ConversionStore::ConversionStore(Database &db) : db(db)
{
}

void ConversionStore::begin()
{
    try {
        counterBefore =
            db.scalar(u"SELECT %1 FROM %2 ORDER BY rowid LIMIT 1"_s.arg(quoted(Counter), quoted(Settings)))
                .toInteger();
    } catch (const DbError &e) {
        throw ConversionError(Settings, {}, e);
    }
}

void ConversionStore::tableMissing(const QString &table)
{
    report_.missingTables << table;
}

void ConversionStore::convert(const QString &table, const AccessTable &old)
{
    if (table == Settings)
        convertSettings(old);
    else
        convertKeyed(table, old);
}

QStringList ConversionStore::copiedColumns(const QString &table, const AccessTable &old,
                                           const Recordset &current)
{
    QStringList columns;
    for (const QString &c : tableSpec(table).columns) {
        if (!old.hasField(c))
            report_.missingOldColumns.append({table, c});
        else if (!current.hasField(c))
            report_.missingDataColumns.append({table, c});
        else
            columns << c;
    }
    return columns;
}

void ConversionStore::convertSettings(const AccessTable &source)
{
    if (source.RecordCount() == 0)
        return;
    const TableSpec &s = tableSpec(Settings);
    AccessTable old = source;
    old.MoveFirst();
    try {
        Recordset current = db.OpenRecordset(Settings);
        const QStringList columns = copiedColumns(Settings, old, current);
        if (columns.isEmpty())
            return;
        QList<int> oldColumns;
        for (const QString &c : columns)
            oldColumns << oldColumnIndex(old, c);
        const QList<Value> values = storedForm(current, columns, old, oldColumns);
        RowWriter writer(db, Settings, columns);
        if (current.isEOF()) {
            writer.insert(values);
            return;
        }
        QList<Value> stored;
        for (const QString &c : columns)
            stored << current.value(c);
        if (stored != values)
            writer.update(current.Bookmark(), values);
    } catch (const DbError &e) {
        throw ConversionError(Settings, describeRow(s, old), e);
    }
}

void ConversionStore::convertKeyed(const QString &table, const AccessTable &source)
{
    const TableSpec &s = tableSpec(table);
    const bool lines = table == Lines;
    // Lines are opened even without old rows: the converted quotations must lose the lines they had.
    if (source.RecordCount() == 0 && !(lines && !convertedNumbers.isEmpty()))
        return;
    AccessTable old = source;
    Recordset current;
    QStringList columns;
    try {
        current = db.OpenRecordset(table);
        columns = copiedColumns(table, old, current);
    } catch (const DbError &e) {
        throw ConversionError(table, {}, e);
    }
    QList<int> keyColumns;
    for (const QString &k : s.key) {
        const qsizetype at = columns.indexOf(k);
        if (at < 0 && !current.hasField(k))
            throw ConversionError(
                table, {},
                DbError(DbError::UnknownField,
                        u"データファイルのテーブル '%1' に項目 '%2' がありません。"_s.arg(table, k)));
        keyColumns << int(at); // -1: the old table lacks it, and every row is passed over below
    }
    const bool keyed = !keyColumns.contains(-1);
    const qsizetype numberAt = columns.indexOf(Number);
    QList<int> oldColumns;
    for (const QString &c : columns)
        oldColumns << oldColumnIndex(old, c);
    QList<int> required;
    for (const QString &c : s.required)
        required << oldColumnIndex(old, c);

    // The stored rows, each key found at its first row as the engine's lookup finds it.
    QList<StoredRow> stored;
    QHash<QString, qsizetype> byKey;
    stored.reserve(current.RecordCount());
    for (current.MoveFirst(); !current.isEOF(); current.MoveNext()) {
        StoredRow row;
        row.rowid = current.Bookmark();
        row.values.reserve(columns.size());
        for (const QString &c : columns)
            row.values << current.value(c);
        if (keyed) {
            const QString key = keyText(row.values, keyColumns);
            if (!byKey.contains(key))
                byKey.insert(key, stored.size());
            else if (!lines)
                continue; // never written: only the lines of a converted quotation are cleared
        }
        stored << std::move(row);
    }

    RowWriter writer(db, table, columns);
    int withoutKey = 0;
    for (int position : orderedRows(old, s.order)) {
        old.setPosition(position);
        if (!keyed || std::any_of(required.begin(), required.end(),
                                  [&](int c) { return c < 0 || isBlank(old.value(c)); })) {
            ++withoutKey;
            continue;
        }
        try {
            const QList<Value> values = storedForm(current, columns, old, oldColumns);
            const QString key = keyText(values, keyColumns);
            if (const auto found = byKey.constFind(key); found != byKey.cend()) {
                StoredRow &row = stored[*found];
                if (row.values != values) {
                    writer.update(row.rowid, values);
                    row.values = values;
                }
                row.written = true;
            } else {
                byKey.insert(key, stored.size());
                stored.append({writer.insert(values), values, true});
            }
            if (numberAt >= 0 && (table == Headers || lines))
                convertedNumbers.insert(*values[numberAt].toInteger());
        } catch (const DbError &e) {
            throw ConversionError(table, describeRow(s, old), e);
        }
    }
    if (withoutKey)
        report_.rowsWithoutKey.append({table, withoutKey});

    if (!lines || numberAt < 0)
        return;
    // A converted quotation has the old quotation's lines and no others, so that no quotation mixes two.
    for (const StoredRow &row : std::as_const(stored)) {
        const auto number = row.values[numberAt].toInteger();
        if (row.written || !number || !convertedNumbers.contains(*number))
            continue;
        try {
            writer.remove(row.rowid);
        } catch (const DbError &e) {
            throw ConversionError(table, u"%1 %2"_s.arg(Number).arg(*number), e);
        }
    }
}

void ConversionStore::finish()
{
    // A counter below a stored number would give a new quotation that number, and its save would replace
    // the stored quotation.
    try {
        Recordset first = db.OpenRecordset(Settings);
        if (first.isEOF())
            return;
        const auto counter = first.value(Counter).toInteger();
        std::optional<std::int64_t> highest = counter;
        for (const auto &candidate :
             {counterBefore,
              db.scalar(u"SELECT max(%1) FROM %2"_s.arg(quoted(Number), quoted(Headers))).toInteger()})
            if (candidate && (!highest || *candidate > *highest))
                highest = candidate;
        if (!highest || highest == counter)
            return;
        first.Edit();
        first[Counter] = Value(*highest);
        first.Update();
    } catch (const DbError &e) {
        throw ConversionError(Settings, Counter, e);
    }
}
