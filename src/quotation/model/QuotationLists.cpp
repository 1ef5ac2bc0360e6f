/*
 * Answers lookups from the master tables in the data file and refills two drop-down tables in the
 * work file. Lookups query DataDB; the rebuilds run on WorkDB, where the masters are reached under
 * the prefix data. Each method catches DbError itself, so a failed query does not reach the caller
 * as an exception.
 */
#include "QuotationLists.h"

#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "shell/ModKestM.h"

using namespace Qt::StringLiterals;

std::optional<QStringList> QuotationLists::customerNames()
{
    try {
        const QList<Value> read = state.DataDB.column(u"select 顧客名 from 顧客マスタ order by ふりがな;"_s);
        // An empty table and a failed read both come back as nullopt; rows whose names are all
        // Null give an empty list instead.
        if (read.isEmpty())
            return std::nullopt;
        QStringList names;
        names.reserve(read.size());
        for (const Value &name : read)
            if (!name.isNull())
                names << name.toString();
        return names;
    } catch (const DbError &) {
        return std::nullopt;
    }
}

QStringList QuotationLists::codeTexts(const QString &kind)
{
    QStringList texts;
    try {
        for (const Value &text : state.DataDB.column(
                 u"select sname from コードマスタ where kcode = ? and sname is not null order by code;"_s,
                 {Value(kind)}))
            texts << text.toString();
    } catch (const DbError &) {
    }
    return texts;
}

void QuotationLists::rebuildProducts()
{
    try {
        state.WorkDB.Execute(u"delete from w商品参照"_s);
        // The insert names no target columns, so the select's order must match the columns of
        // w商品参照. Any setting other than 品名順 sorts by ふりがな.
        state.WorkDB.Execute(
            u"insert into w商品参照 select 品名,単位,単価,非課税,ふりがな from data.商品マスタ"_s +
            (state.Cfg商品表示順 == u"品名順" ? u" order by 品名;"_s : u" order by ふりがな;"_s));
    } catch (const DbError &) {
    }
}

void QuotationLists::rebuildUnits()
{
    try {
        state.WorkDB.Execute(u"delete from w単位参照"_s);
        state.WorkDB.Execute(u"insert into w単位参照 select sname from data.コードマスタ where kcode = ? "
                             "and sname is not null order by code;"_s,
                             {Value(u"単位"_s)});
    } catch (const DbError &) {
    }
}

// A Null name finds nothing, because = with Null is not true in SQL. A price that does not convert
// becomes a default Currency.
std::optional<QuotationLists::Product> QuotationLists::findProduct(const Value &name)
{
    try {
        Recordset rs = state.DataDB.OpenRecordset(u"select * from 商品マスタ where 品名 = ?"_s, {name});
        if (rs.isEOF())
            return std::nullopt;
        return Product{rs.value(u"単位"_s).toString(), rs.value(u"単価"_s).toCurrency().value_or(Currency()),
                       rs.value(u"非課税"_s).toBool(), rs.value(u"ふりがな"_s)};
    } catch (const DbError &) {
        // a product that cannot be read counts as not found
        return std::nullopt;
    }
}

std::optional<QuotationLists::Customer> QuotationLists::findCustomer(const Value &name)
{
    try {
        Recordset rs = state.DataDB.OpenRecordset(u"select * from 顧客マスタ where 顧客名 = ?"_s, {name});
        if (rs.isEOF())
            return std::nullopt;
        return Customer{rs.value(u"顧客情報"_s), rs.value(u"敬称"_s), rs.value(u"税区分"_s)};
    } catch (const DbError &) {
        return std::nullopt;
    }
}
