/*
 * Brings the data file's tables up to the column list kept in the work file, and can empty the
 * business data. The Version value in 自社情報 links the steps: isCurrent compares it with the
 * program's own, and upgrade writes it last. createLayoutTable has to run before upgrade, because
 * columns are added only to tables that already exist. resetData deletes the stamped row as well,
 * so isCurrent answers false after it until upgrade has run again.
 */
#include "DataMaintenance.h"

#include "ModKestM.h"
#include "platform/db/DbError.h"

#include <QHash>
#include <QSet>

using namespace Qt::StringLiterals;

void DataMaintenance::createLayoutTable()
{
    try {
        if (state.DataDB.tableNames().contains(u"印刷フォーム"_s))
            return;
        // The key column alone; the upgrade adds the others. This engine sees the new table at once,
        // so the connection need not be opened again.
        state.DataDB.Execute(u"Create Table 印刷フォーム (型番 TEXT(10))"_s);
    } catch (const DbError &) {
        // start-up goes on; the layouts print with their defaults
    }
}

bool DataMaintenance::isCurrent()
{
    try {
        // An older file may have the table without this column, so the column list is checked
        // before the value is read. An empty table also counts as not current.
        bool hasVersion = false;
        for (const ColumnInfo &c : state.DataDB.columns(u"自社情報"_s))
            if (c.name == u"Version")
                hasVersion = true;
        if (!hasVersion)
            return false;
        Recordset rs = state.DataDB.OpenRecordset(u"select * from 自社情報"_s);
        return !rs.isEOF() && rs.value(u"Version"_s) == Value(ModKestM::Version);
    } catch (const DbError &) {
        // an unreadable settings table counts as an older file
        return false;
    }
}

QStringList DataMaintenance::upgrade()
{
    // Maps the metadata's type names to the codes CreateField takes. A name not listed here
    // becomes 0 further down, which marks the column as one to pass over.
    static const QHash<QString, int> typeCodes{{u"dbBoolean"_s, 1}, {u"dbText"_s, 10}, {u"dbInteger"_s, 3},
                                               {u"dbByte"_s, 2},    {u"dbLong"_s, 4},  {u"dbDate"_s, 8},
                                               {u"dbCurrency"_s, 5}};
    Database &work = state.WorkDB;
    Database &data = state.DataDB;
    QStringList failures;
    // Runs one step and turns a DbError into an entry in failures, so that one bad table or column
    // does not stop the others. Other exceptions pass through.
    auto attempt = [&](const QString &what, auto &&step) {
        try {
            step();
            return true;
        } catch (const DbError &e) {
            failures << what + u": "_s + e.description();
            return false;
        }
    };

    // The names are collected completely before the loop, which then rewrites テーブル更新情報 for one
    // table after another.
    QStringList tables;
    const bool listed = attempt(u"テーブル更新情報"_s, [&] {
        work.Execute(u"delete from 更新テーブル名"_s);
        work.Execute(u"insert into 更新テーブル名 select distinct テーブル名 from テーブル更新情報 "_s);
        for (Recordset rs = work.OpenRecordset(u"select * from 更新テーブル名"_s); !rs.isEOF(); rs.MoveNext())
            tables << rs.value(u"テーブル名"_s).toString();
    });
    if (!listed)
        return failures;

    for (const QString &table : std::as_const(tables)) {
        struct Missing {
            QString name;
            int code;
            int size;
        };
        QList<Missing> missing;
        QSet<QString> present;
        const bool read = attempt(table, [&] {
            const QList<ColumnInfo> columns = data.columns(table);
            if (columns.isEmpty())
                return; // a table of another version of the file
            // Clears the marks of all tables, but the query for missing columns filters by table,
            // so only the marks set in this round count.
            work.Execute(u"update テーブル更新情報 set 存在 = 0"_s);
            for (const ColumnInfo &column : columns) {
                present.insert(column.name);
                // Only the first matching metadata row is marked. If a column is listed twice, its
                // second row stays at 0 and comes out as missing although the table has it; the
                // present set catches that case below.
                Recordset rs = work.OpenRecordset(
                    u"select * from テーブル更新情報 where テーブル名 = ? and フィールド名 = ?"_s,
                    {Value(table), Value(column.name)});
                if (rs.isEOF())
                    continue;
                rs.Edit();
                rs[u"存在"_s] = Value(true);
                rs.Update();
            }
            for (Recordset rs = work.OpenRecordset(
                     u"select * from テーブル更新情報 where テーブル名 = ? and 存在 = 0"_s, {Value(table)});
                 !rs.isEOF(); rs.MoveNext())
                missing << Missing{rs.value(u"フィールド名"_s).toString(),
                                   typeCodes.value(rs.value(u"型"_s).toString(), 0),
                                   int(rs.value(u"長さ"_s).toInteger().value_or(0))};
        });
        if (!read)
            continue;
        for (const Missing &m : std::as_const(missing)) {
            // Types the upgrade does not add, and a column listed twice, are passed over.
            if (m.code == 0 || present.contains(m.name))
                continue;
            // A column counts as present only once it has been created, so a second listing of it
            // is skipped after a success but tried again after a failure.
            if (attempt(table + u'.' + m.name, [&] { data.CreateField(table, m.name, m.code, m.size); }))
                present.insert(m.name);
        }
    }
    if (!failures.isEmpty())
        return failures;

    attempt(u"自社情報.Version"_s, [&] {
        // The table holds no row after resetData, so the stamp then needs a new one; otherwise the
        // first row is edited and its other settings stay.
        Recordset rs = data.OpenRecordset(u"select * from 自社情報"_s);
        if (rs.isEOF())
            rs.AddNew();
        else
            rs.Edit();
        rs[u"Version"_s] = Value(ModKestM::Version);
        rs[u"LastUpdate"_s] = Value(ModKestM::LastUpdate);
        rs.Update();
    });
    return failures;
}

void DataMaintenance::resetData()
{
    // All or nothing: a reset that stops half way would leave quotations without their customers.
    Transaction tx(state.DataDB);
    // An exception from any statement leaves before the commit, and the transaction then takes
    // back the deletions already made.
    for (const auto statement :
         {u"delete from 顧客マスタ", u"delete from 商品マスタ", u"delete from 自社情報",
          u"delete from 見積書", u"delete from 見積書ヘッダ", u"update コードマスタ set sname = null;"})
        state.DataDB.Execute(QString::fromUtf16(statement));
    tx.commit();
}
