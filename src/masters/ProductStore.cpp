/*
 * Translates between products and the generic MasterTable, which does the storing, and supplies
 * the unit and category texts from コードマスタ. Values handed to MasterTable are matched to columns by
 * position, so the column lists here and the values built for them have to change together. The
 * drop-down tables live in the work file and are refilled from the data file in one transaction.
 */
#include "ProductStore.h"

#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "platform/db/SqlText.h"
#include "shell/ModKestM.h"

using namespace Qt::StringLiterals;

ProductStore::ProductStore(ModKestM &state)
    : state(state), table(state, u"商品マスタ"_s, u"品名"_s,
                          {u"単位"_s, u"単価"_s, u"非課税"_s, u"ふりがな"_s, u"商品区分"_s})
{
}

void ProductStore::clearList()
{
    table.clearList();
}

void ProductStore::readList(const QString &category, const QString &name, const QString &kana, bool byName)
{
    // Both lists grow in step, so the nth question mark takes the nth value. A category and a kana
    // without a name give two conditions, 商品区分 = ? and ふりがな like ?, and two parameters in that
    // order.
    QStringList conditions;
    QList<Value> params;
    if (!category.isEmpty()) {
        conditions << u"商品区分 = ?"_s;
        params << Value(category);
    }
    // Follows both like conditions, so that wildcard characters in the search text, escaped by
    // likeContains, match as themselves.
    const QString escape = QString::fromUtf16(SqlText::LikeEscape);
    if (!name.isEmpty()) {
        conditions << u"品名 like ?"_s + escape;
        params << Value(SqlText::likeContains(name));
    }
    if (!kana.isEmpty()) {
        conditions << u"ふりがな like ?"_s + escape;
        params << Value(SqlText::likeContains(kana));
    }
    table.readList(conditions, params, byName ? u"品名"_s : u"ふりがな"_s);
}

void ProductStore::registerList()
{
    table.registerList();
}

int ProductStore::removeMarked()
{
    return table.removeMarked();
}

void ProductStore::registerOne(const ProductDetail &p)
{
    // The key 品名 comes first, then the five columns in the constructor's order; two values swapped
    // here would land in each other's column. 単価 is a Value already, so an empty price stays Null.
    table.registerOne(
        {Value(p.品名), Value(p.単位), p.単価, Value(p.非課税), Value(p.ふりがな), Value(p.商品区分)});
}

void ProductStore::removeOne(const QString &name)
{
    table.removeOne(name);
}

QStringList ProductStore::importedColumns()
{
    // This order describes the values inside an imported row; replaceList passes it along with the
    // rows.
    return {u"品名"_s, u"単位"_s, u"単価"_s, u"非課税"_s, u"ふりがな"_s, u"商品区分"_s};
}

int ProductStore::replaceList(const QList<QList<Value>> &rows)
{
    return table.replaceList(importedColumns(), rows);
}

QStringList ProductStore::codeTexts(const QString &kind)
{
    QStringList texts;
    for (Recordset rs = state.DataDB.OpenRecordset(
             u"select sname from コードマスタ where kcode = ? and sname is not null order by code"_s,
             {Value(kind)});
         !rs.isEOF(); rs.MoveNext())
        texts << rs.value(0).toString();
    return texts;
}

void ProductStore::rebuildCodeList(const QString &list, const QString &kind)
{
    Database &work = state.WorkDB;
    // Covers the delete and the insert together: if the insert fails, the old texts remain.
    Transaction tx(work);
    // A table name cannot be an SQL parameter, so it is joined into the text; both callers pass
    // fixed names.
    work.Execute(u"delete from "_s + list);
    work.Execute(u"insert into %1 (sname) select sname from data.コードマスタ "
                 "where kcode = ? and sname is not null order by code"_s.arg(list),
                 {Value(kind)});
    tx.commit();
}

QStringList ProductStore::rebuildUnits()
{
    rebuildCodeList(u"w単位参照"_s, u"単位"_s);
    QStringList texts;
    // Reads the rebuilt table back, so the returned texts are those the drop-down's table holds.
    for (Recordset rs = state.WorkDB.OpenRecordset(u"w単位参照"_s); !rs.isEOF(); rs.MoveNext())
        texts << rs.value(0).toString();
    return texts;
}

void ProductStore::rebuildCategories()
{
    rebuildCodeList(u"w商品区分参照"_s, u"商品区分"_s);
}
