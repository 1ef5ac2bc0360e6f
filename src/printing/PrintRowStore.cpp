/*
 * Keeps the table of print rows in step with the quotation's lines. rebuild reads the lines, has
 * PrintRows::build turn them into rows and passes these to write, which empties the table and
 * fills it again; read returns the table as rows. Both writing methods work inside a Transaction
 * and commit as their last step, so an exception on the way skips the commit.
 */
#include "PrintRowStore.h"

#include "platform/db/Database.h"
#include "quotation/model/LineTable.h"

using namespace Qt::StringLiterals;

namespace {

const QString Table = u"w見積書明細印刷"_s;
constexpr int YesNoCode = 1;

} // namespace

void PrintRowStore::rebuild(const Settings &settings, const PrintState &print)
{
    Transaction tx(db);
    const QList<PrintRow> rows = PrintRows::build(LineTable(db).read(), settings, print);
    write(rows);
    tx.commit();
}

void PrintRowStore::write(const QList<PrintRow> &rows)
{
    Transaction tx(db);
    // Has to run before the insert, which names both sign columns.
    addMissingColumns();
    db.Execute(u"delete from w見積書明細印刷"_s);
    const QString insert =
        u"insert into w見積書明細印刷 (商品名, 数量, 数量小数部, 単価小数部, 単位, 単価, 金額, 小計, "
        "NegativeQuantity, NegativePrice) values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"_s;
    // The values are bound by position, so their order must follow the column list above: ten
    // columns, ten marks, ten values.
    for (const PrintRow &r : rows)
        db.Execute(insert, {r.商品名, r.数量, r.数量小数部, r.単価小数部, r.単位, r.単価, r.金額,
                            Value(r.小計), Value(r.NegativeQuantity), Value(r.NegativePrice)});
    tx.commit();
}

QList<PrintRow> PrintRowStore::read()
{
    QList<PrintRow> rows;
    for (Recordset rs = db.OpenRecordset(Table); !rs.isEOF(); rs.MoveNext()) {
        PrintRow r;
        r.商品名 = rs.value(u"商品名"_s);
        r.数量 = rs.value(u"数量"_s);
        r.数量小数部 = rs.value(u"数量小数部"_s);
        r.単価小数部 = rs.value(u"単価小数部"_s);
        r.単位 = rs.value(u"単位"_s);
        r.単価 = rs.value(u"単価"_s);
        r.金額 = rs.value(u"金額"_s);
        r.小計 = rs.value(u"小計"_s).toBool();
        // read adds no columns, so on a table that lacks the sign columns both flags come out
        // false.
        r.NegativeQuantity = rs.hasField(u"NegativeQuantity"_s) && rs.value(u"NegativeQuantity"_s).toBool();
        r.NegativePrice = rs.hasField(u"NegativePrice"_s) && rs.value(u"NegativePrice"_s).toBool();
        rows << r;
    }
    return rows;
}

// Adds just the columns that are absent, so repeated calls change nothing; names are compared
// without regard to case.
void PrintRowStore::addMissingColumns()
{
    QStringList present;
    for (const ColumnInfo &c : db.columns(Table))
        present << c.name;
    for (const QString &name : {u"NegativeQuantity"_s, u"NegativePrice"_s})
        if (!present.contains(name, Qt::CaseInsensitive))
            db.CreateField(Table, name, YesNoCode, 1);
}
