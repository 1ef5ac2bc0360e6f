/*
 * Reads and writes a single 印刷フォーム row found by its 型番, with columns passed as names and values,
 * so the choice of columns stays with the caller.
 */
#include "LayoutStore.h"

#include "platform/db/Database.h"

using namespace Qt::StringLiterals;

namespace {
const QString RowOfKey = u"select * from 印刷フォーム where 型番 = ?"_s;
}

std::optional<QMap<QString, Value>> LayoutStore::read(const QString &key)
{
    Recordset rs = db.OpenRecordset(RowOfKey, {Value(key)});
    if (rs.isEOF())
        return std::nullopt;
    QMap<QString, Value> row;
    for (const QString &name : rs.fieldNames())
        row.insert(name, rs.value(name));
    return row;
}

void LayoutStore::write(const QString &key, const QList<std::pair<QString, Value>> &columns)
{
    Transaction tx(db);
    Recordset rs = db.OpenRecordset(RowOfKey, {Value(key)});
    if (rs.isEOF())
        rs.AddNew();
    else
        rs.Edit();
    // A new row needs its key here, or a later read by 型番 would not find it.
    rs.field(u"型番"_s) = Value(key);
    for (const auto &[name, value] : columns)
        rs.field(name) = value;
    rs.Update();
    tx.commit();
}
