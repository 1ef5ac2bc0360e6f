// The prefecture, city and town lists of the postal dialog.
#include "FmYubinKest.h"

#include "ModYubinKest.h"
#include "platform/controls/ComboBox.h"
#include "platform/controls/TextBox.h"
#include "platform/db/DbError.h"
#include "platform/grid/ArrayGrid.h"

using namespace Qt::StringLiterals;

void FmYubinKest::read都道府県()
{
    // Fails, and with it the loading, when the data file has no prefecture table.
    Recordset rs =
        module.YubinDataDB.OpenRecordset(u"select 都道府県 from 都道府県 order by 都道府県コード"_s);
    for (; !rs.isEOF(); rs.MoveNext())
        cmb都道府県->addItem(rs.value(0).toString());
    rs.Close();
}

FmYubinKest::AreaRefill FmYubinKest::refillArea(const QString &where, const QList<Value> &params,
                                                const QString &order, int nameColumn, const QString &table,
                                                const QList<int> &tableColumns)
{
    AreaRefill refill;
    try {
        refill.rows = queryRows(where + u" and 町名漢字 is not null"_s, params, order);
    } catch (const TooManyRows &) {
        refill.failure = Failure::TooMany;
    } catch (const DbError &) {
        refill.failure = Failure::NotRead;
    }
    // A name is listed once for each run of its rows, in the list and in the scratch table alike; a row
    // without the name lists nothing.
    QList<QList<Value>> scratch;
    QString last;
    const QList<Value> &rows = refill.rows;
    for (qsizetype at = 0; at + GridColumns <= rows.size(); at += GridColumns) {
        const Value &name = rows[at + nameColumn];
        if (!name.text() || *name.text() == last)
            continue;
        refill.names << *name.text();
        QList<Value> &values = scratch.emplace_back();
        for (const int c : tableColumns)
            values << rows[at + c];
        last = *name.text();
    }
    // The type-ahead searches the scratch table, so it holds what the list shows: nothing after a failure.
    QStringList columns, marks;
    for (const int c : tableColumns) {
        columns << columnName(c);
        marks << u"?"_s;
    }
    try {
        Transaction tx(module.YubinDicDB);
        module.YubinDicDB.Execute(u"delete from "_s + table);
        const QString insert =
            u"insert into %1 (%2) values (%3)"_s.arg(table, columns.join(u", "_s), marks.join(u", "_s));
        for (const QList<Value> &values : std::as_const(scratch))
            module.YubinDicDB.Execute(insert, values);
        tx.commit();
    } catch (const DbError &) {
        if (!refill.failure)
            refill.failure = Failure::NotWritten;
    }
    return refill;
}

void FmYubinKest::read市町村()
{
    beginSearch();
    AreaRefill refill = refillArea(u"県漢字 = ?"_s, {Value(cmb都道府県->text())}, u"市町村かな, rowid"_s, 5,
                                   u"市町村名"_s, {4, 2, 5});
    // Never the cities of another prefecture under this one, nor the towns of one of them.
    cmb市町村->clear();
    if (refill.failure) {
        showFailure(*refill.failure);
    } else {
        cmb市町村->addItems(refill.names);
        showRows(std::move(refill.rows));
    }
    cmb町名->clear();
    endSearch();
}

void FmYubinKest::read町名()
{
    beginSearch();
    AreaRefill refill =
        refillArea(u"県漢字 = ? and 市町村漢字 = ?"_s, {Value(cmb都道府県->text()), Value(cmb市町村->text())},
                   u"市町村かな, 町名かな, rowid"_s, 6, u"町名"_s, {6, 3});
    cmb町名->clear();
    if (refill.failure) {
        showFailure(*refill.failure);
    } else {
        cmb町名->addItems(refill.names);
        showRows(std::move(refill.rows));
    }
    endSearch();
    TXT郵便番号->setText(Grid->text(0));
}
