/*
 * Describes the customer master to a MasterTable by its table name, its name column and its other
 * columns, and hands the operations on to it. What is worked out here is the search condition of
 * readList. The values in registerOne follow the column order given in the constructor, so the two
 * must change together.
 */
#include "CustomerStore.h"

#include "platform/db/SqlText.h"

#include <QStringList>

using namespace Qt::StringLiterals;

CustomerStore::CustomerStore(ModKestM &state)
    : table(state, u"顧客マスタ"_s, u"顧客名"_s, {u"顧客情報"_s, u"ふりがな"_s, u"敬称"_s, u"税区分"_s})
{
}

void CustomerStore::clearList()
{
    table.clearList();
}

void CustomerStore::readList(const QString &name, const QString &kana)
{
    QStringList conditions;
    QList<Value> params;
    const QString escape = QString::fromUtf16(SqlText::LikeEscape);
    if (!name.isEmpty()) {
        // Condition and parameter are added in pairs, so the placeholders and their values keep
        // the same order.
        conditions << u"顧客名 like ?"_s + escape;
        params << Value(SqlText::likeContains(name));
    }
    if (!kana.isEmpty()) {
        conditions << u"ふりがな like ?"_s + escape;
        params << Value(SqlText::likeContains(kana));
    }
    table.readList(conditions, params, u"ふりがな"_s);
}

void CustomerStore::registerList()
{
    table.registerList();
}

int CustomerStore::removeMarked()
{
    return table.removeMarked();
}

void CustomerStore::registerOne(const CustomerDetail &c)
{
    // The pane gives the empty text for an empty field.
    table.registerOne(
        {Value(c.顧客名), Value(c.顧客情報), Value(c.ふりがな), Value(c.敬称), Value(c.税区分)});
}

void CustomerStore::removeOne(const QString &name)
{
    table.removeOne(name);
}

QStringList CustomerStore::importedColumns()
{
    return {u"顧客名"_s, u"顧客情報"_s, u"ふりがな"_s, u"敬称"_s};
}

int CustomerStore::replaceList(const QList<QList<Value>> &rows)
{
    return table.replaceList(importedColumns(), rows);
}
