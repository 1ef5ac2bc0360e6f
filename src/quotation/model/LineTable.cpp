#include "LineTable.h"

#include "LineColumns.h"
#include "platform/db/Database.h"
#include "platform/db/DbError.h"

#include <QStringList>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Every column of the line table but its number, quoted and joined, so that a moved line carries them all.
QString carriedColumns(Database &db)
{
    // Read from the database rather than listed here, so a column added to w明細 is carried too;
    // w明細ソート must then have it as well.
    QStringList names;
    for (const ColumnInfo &c : db.columns(u"w明細"_s))
        if (c.name != u"行番号")
            names << u"\"%1\""_s.arg(QString(c.name).replace(u'"', u"\"\""_s));
    return names.join(u", "_s);
}

} // namespace

void LineTable::reset()
{
    Transaction tx(db);
    db.Execute(u"delete from w明細"_s);
    addEmptyLines(1);
    tx.commit();
}

// The recursion yields its start value untested, so the outer where is what keeps first = 101 from
// adding a row; first = 100 adds one.
void LineTable::addEmptyLines(int first)
{
    // One statement for the lot, in the order of their numbers.
    db.Execute(u"insert into w明細 (行番号, 非課税, 小計) with recursive n(i) as (select ? union all "
               u"select i + 1 from n where i < ?) select i, 0, 0 from n where i <= ?"_s,
               {Value(first), Value(LastLine), Value(LastLine)});
}

QList<QuotationLine> LineTable::read(QList<std::int64_t> *rowids)
{
    using namespace LineColumns;
    QList<QuotationLine> lines;
    lines.reserve(LastLine);
    Recordset rs = db.OpenRecordset(u"select * from w明細 order by 行番号"_s);
    // The columns are found once, not per line.
    const QStringList names = rs.fieldNames();
    // A column the table lacks gets -1 here and reads as Null.
    int at[Count];
    for (int c = 0; c < Count; ++c)
        at[c] = int(names.indexOf(name(Column(c))));
    auto value = [&](Column c) { return at[c] < 0 ? Value() : rs.value(at[c]); };
    for (; !rs.isEOF(); rs.MoveNext()) {
        // Appended in step with the lines, so the two lists share indices when the caller passes
        // an empty one.
        if (rowids)
            *rowids << rs.Bookmark();
        QuotationLine line;
        line.品名 = value(品名);
        line.数量 = value(数量);
        line.単位 = value(単位);
        line.単価 = value(単価);
        line.金額 = value(金額);
        line.非課税 = value(非課税).toBool();
        line.ふりがな = value(ふりがな);
        line.小計 = value(小計).toBool();
        line.商品区分 = value(商品区分);
        line.行挿入 = value(行挿入).toBool();
        lines << line;
    }
    return lines;
}

void LineTable::fill(const QList<QuotationLine> &lines)
{
    Transaction tx(db);
    QList<Value> rows;
    for (Recordset rs = db.OpenRecordset(u"select rowid from w明細 order by 行番号"_s); !rs.isEOF();
         rs.MoveNext())
        rows << rs.value(0);
    const QString update = u"update w明細 set 品名 = ?, 数量 = ?, 単位 = ?, 単価 = ?, 金額 = ?, 非課税 = ?, "
                           "ふりがな = ?, 小計 = ?, 商品区分 = ?, 行挿入 = ? where rowid = ?"_s;
    // The k-th line goes to the k-th row by number, and lines beyond the last row are dropped.
    // Bold is not set here and keeps its value.
    for (qsizetype k = 0; k < lines.size() && k < rows.size(); ++k) {
        const QuotationLine &l = lines[k];
        db.Execute(update, {l.品名, l.数量, l.単位, l.単価, l.金額, Value(l.非課税), l.ふりがな,
                            Value(l.小計), l.商品区分, Value(l.行挿入), rows[k]});
    }
    tx.commit();
}

QList<QuotationLine> LineTable::replace(const QList<QuotationLine> &lines)
{
    constexpr int Columns = 11;
    // One statement for the hundred rows, in the order of their numbers.
    static const QString insert = []() -> QString {
        QStringList rows(LastLine, u"(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"_s);
        return u"insert into w明細 (行番号, 品名, 数量, 単位, 単価, 金額, 非課税, ふりがな, 小計, 商品区分, "
               u"行挿入) values "_s +
               rows.join(u", "_s);
    }();
    // first() must not be asked for more than the list holds, hence the min; resize then pads with
    // default lines, so 3 given lines are followed by 97 empty ones.
    QList<QuotationLine> written = lines.first(std::min<qsizetype>(lines.size(), LastLine));
    written.resize(LastLine);
    QList<Value> values;
    values.reserve(LastLine * Columns);
    for (int n = 1; n <= LastLine; ++n) {
        const QuotationLine &l = written[n - 1];
        values << Value(n) << l.品名 << l.数量 << l.単位 << l.単価 << l.金額 << Value(l.非課税) << l.ふりがな
               << Value(l.小計) << l.商品区分 << Value(l.行挿入);
    }
    Transaction tx(db);
    db.Execute(u"delete from w明細"_s);
    db.Execute(insert, values);
    tx.commit();
    return written;
}

void LineTable::setAmount(std::int64_t rowid, const Value &amount)
{
    db.Execute(u"update w明細 set 金額 = ? where rowid = ?"_s, {amount, Value(rowid)});
}

bool LineTable::lastLineFree()
{
    // A count that cannot be read falls back to 1, so the line then passes for occupied.
    return db.scalar(u"select count(*) from w明細 where 行番号 >= ? and not (品名 is null and 数量 is null "
                     u"and 単価 is null and 金額 is null and 非課税 = 0 and 小計 = 0 and 行挿入 = 0)"_s,
                     {Value(LastLine)})
               .toInteger()
               .value_or(1) == 0;
}

LineTable::LineFields LineTable::lineAt(int number)
{
    LineFields line;
    Recordset rs = db.OpenRecordset(u"select 品名, 小計 from w明細 where 行番号 = ?"_s, {Value(number)});
    if (rs.isEOF())
        return line;
    line.subtotal = rs.value(u"小計"_s).toBool();
    line.blankName = rs.value(u"品名"_s).toString().isEmpty();
    return line;
}

void LineTable::putBack(const QString &carried, int first, int last, int shift)
{
    if (first > last)
        return;
    db.Execute(u"insert into w明細 (行番号, %1) select 行番号 + ?, %1 from w明細ソート "
               u"where 行番号 between ? and ? order by 行番号"_s.arg(carried),
               {Value(shift), Value(first), Value(last)});
}

void LineTable::rebuild(const std::function<void(const QString &carried)> &putBackLines)
{
    const QString carried = carriedColumns(db);
    Transaction tx(db);
    db.Execute(u"delete from w明細ソート"_s);
    db.Execute(
        u"insert into w明細ソート (行番号, %1) select 行番号, %1 from w明細 order by 行番号"_s.arg(carried));
    db.Execute(u"delete from w明細"_s);
    // w明細 is empty here, so the callback has to read from w明細ソート. A throw from it skips the
    // commit.
    putBackLines(carried);
    tx.commit();
}

void LineTable::insertBlank(int n)
{
    rebuild([&](const QString &carried) {
        putBack(carried, 1, n - 1, 0);
        db.Execute(u"insert into w明細 (行番号, 行挿入) values (?, ?)"_s, {Value(n), Value(true)});
        putBack(carried, n, LastLine - 1, 1);
    });
}

void LineTable::remove(int n)
{
    rebuild([&](const QString &carried) {
        putBack(carried, 1, n - 1, 0);
        putBack(carried, n + 1, LastLine, -1);
        addEmptyLines(int(db.scalar(u"select count(*) from w明細"_s).toInteger().value_or(0)) + 1);
    });
}

void LineTable::insertSubtotal(int n)
{
    rebuild([&](const QString &carried) {
        // The group runs from the line after the nearest subtotal line above to the line before n.
        const std::int64_t previous =
            db.scalar(u"select max(行番号) from w明細ソート where 小計 <> 0 and 行番号 < ?"_s, {Value(n)})
                .toInteger()
                .value_or(0);
        const Currency sum = Currency::fromRaw(
            db.scalar(u"select sum(金額) from w明細ソート where 行番号 > ? and 行番号 < ?"_s,
                      {Value(previous), Value(n)})
                .toInteger()
                .value_or(0));
        putBack(carried, 1, n - 1, 0);
        db.Execute(u"insert into w明細 (行番号, 品名, 小計, 金額) values (?, ?, ?, ?)"_s,
                   {Value(n), Value(u" 小 計"_s), Value(true), Value(sum)});
        putBack(carried, n, LastLine - 1, 1);
    });
}
