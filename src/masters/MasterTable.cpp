#include "MasterTable.h"

#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "shell/ModKestM.h"

using namespace Qt::StringLiterals;

// The list is on the work file, which reaches the data file's tables as data.<table>: copying between the
// two runs as single statements on the work connection. Table and column names are this program's own.

MasterTable::MasterTable(ModKestM &state, QString table, QString key, QStringList columns)
    : state(state), table(table), master(u"data."_s + table), work(u"w"_s + table), key(std::move(key)),
      columns(std::move(columns))
{
}

void MasterTable::clearList()
{
    state.WorkDB.Execute(u"delete from "_s + work);
}

void MasterTable::readList(const QStringList &conditions, const QList<Value> &params, const QString &order)
{
    const QString copied = (QStringList{key} + columns).join(u", "_s);
    Database &db = state.WorkDB;
    Transaction tx(db);
    db.Execute(u"delete from "_s + work);
    // The grid lists the rows in the order they were added, which is this order.
    db.Execute(u"insert into %1 (%2) select %2 from %3"_s.arg(work, copied, master) +
                   (conditions.isEmpty() ? QString() : u" where "_s + conditions.join(u" and "_s)) +
                   u" order by "_s + order,
               params);
    tx.commit();
}

void MasterTable::registerList()
{
    // Per name the first and the last listed row: the last one's values are stored, and new names are
    // added in the order they first appear.
    const QString named = u"(select %1, min(rowid) as first, max(rowid) as last from %2 where %1 <> '' "
                          "group by %1) as g join %2 as w on w.rowid = g.last"_s.arg(key, work);
    QStringList sets, values;
    for (const QString &c : columns) {
        sets << u"%1 = w.%1"_s.arg(c);
        values << u"w."_s + c;
    }
    Database &db = state.WorkDB;
    Transaction tx(db);
    db.Execute(u"update %1 as m set %2 from %3 where m.%4 = g.%4 "
               "and m.rowid = (select min(rowid) from %1 where %4 = g.%4)"_s.arg(master, sets.join(u", "_s),
                                                                                 named, key));
    db.Execute(u"insert into %1 (%2, %3) select w.%2, %4 from %5 "
               "where not exists (select 1 from %1 as m where m.%2 = g.%2) order by g.first"_s.arg(
                   master, key, columns.join(u", "_s), values.join(u", "_s), named));
    tx.commit();
}

int MasterTable::removeMarked()
{
    Database &db = state.WorkDB;
    const int marked =
        int(db.scalar(u"select count(*) from %1 where チェック = 1"_s.arg(work)).toInteger().value_or(0));
    if (marked == 0)
        return 0;
    Transaction tx(db);
    db.Execute(u"delete from %1 where %2 in (select %2 from %3 where チェック = 1)"_s.arg(master, key, work));
    db.Execute(u"delete from %1 where チェック = 1"_s.arg(work));
    tx.commit();
    return marked;
}

void MasterTable::registerOne(const QList<Value> &values)
{
    Database &db = state.DataDB;
    Transaction tx(db);
    Recordset rs = db.OpenRecordset(u"select * from %1 where %2 = ? order by rowid"_s.arg(table, key),
                                    {values.value(0)});
    if (rs.isEOF())
        rs.AddNew();
    else
        rs.Edit();
    const QStringList names = QStringList{key} + columns;
    for (int i = 0; i < names.size(); ++i)
        rs[names[i]] = values.value(i);
    rs.Update();
    tx.commit();
}

void MasterTable::removeOne(const QString &name)
{
    Database &db = state.DataDB;
    Transaction tx(db);
    db.Execute(u"delete from %1 where %2 = ?"_s.arg(table, key), {Value(name)});
    tx.commit();
}

int MasterTable::replaceList(const QStringList &into, const QList<QList<Value>> &rows)
{
    Database &db = state.WorkDB;
    // Each value as its column takes it: the layer converts on assignment and refuses what does not fit.
    Recordset probe = db.OpenRecordset(u"select * from %1 where 0"_s.arg(work));
    QList<Value> taken;
    taken.reserve(rows.size() * into.size());
    int lost = 0;
    for (const QList<Value> &row : rows) {
        probe.AddNew();
        bool lostOne = false;
        for (int i = 0; i < into.size(); ++i) {
            Value v = row.value(i);
            try {
                probe[into[i]] = v;
                v = probe.value(into[i]);
            } catch (const DbError &) {
                v = Value();
                lostOne = true;
            }
            taken << v;
        }
        probe.CancelUpdate();
        lost += lostOne ? 1 : 0;
    }
    // Many rows a statement, in their order.
    constexpr int RowsPerStatement = 100;
    QStringList marks(into.size(), u"?"_s);
    const QString oneRow = u'(' + marks.join(u',') + u')';
    Transaction tx(db);
    db.Execute(u"delete from "_s + work);
    for (int first = 0; first < rows.size(); first += RowsPerStatement) {
        const int count = std::min(RowsPerStatement, int(rows.size()) - first);
        db.Execute(u"insert into %1 (%2) values "_s.arg(work, into.join(u", "_s)) +
                       QStringList(count, oneRow).join(u','),
                   taken.mid(qsizetype(first) * into.size(), qsizetype(count) * into.size()));
    }
    tx.commit();
    return lost;
}
