#include "CustomerStore.h"

#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "platform/db/SqlText.h"
#include "shell/ModKestM.h"

#include <QStringList>

using namespace Qt::StringLiterals;

// The list is on the work file, which reaches the data file's tables as data.<table>: copying between the
// two runs as single statements on the work connection.

void CustomerStore::clearList()
{
    state.WorkDB.Execute(u"delete from w顧客マスタ"_s);
}

void CustomerStore::readList(const QString &name, const QString &kana)
{
    QStringList conditions;
    QList<Value> params;
    const QString escape = QString::fromUtf16(SqlText::LikeEscape);
    if (!name.isEmpty()) {
        conditions << u"顧客名 like ?"_s + escape;
        params << Value(SqlText::likeContains(name));
    }
    if (!kana.isEmpty()) {
        conditions << u"ふりがな like ?"_s + escape;
        params << Value(SqlText::likeContains(kana));
    }
    Database &work = state.WorkDB;
    Transaction tx(work);
    work.Execute(u"delete from w顧客マスタ"_s);
    // The grid lists the rows in the order they were added, which is this order.
    work.Execute(u"insert into w顧客マスタ (顧客名, 顧客情報, ふりがな, 敬称, 税区分) "
                 "select 顧客名, 顧客情報, ふりがな, 敬称, 税区分 from data.顧客マスタ"_s +
                     (conditions.isEmpty() ? QString() : u" where "_s + conditions.join(u" and "_s)) +
                     u" order by ふりがな"_s,
                 params);
    tx.commit();
}

void CustomerStore::registerList()
{
    // Per name (compared exactly) the first and the last listed row: the last one's values are stored,
    // and new names are added in the order they first appear.
    const QString named = u"select 顧客名, min(rowid) as first, max(rowid) as last from w顧客マスタ "
                          "where 顧客名 <> '' group by 顧客名"_s;
    Database &work = state.WorkDB;
    Transaction tx(work);
    work.Execute(u"update data.顧客マスタ as m set 顧客情報 = w.顧客情報, ふりがな = w.ふりがな, "
                 "敬称 = w.敬称, 税区分 = w.税区分 "
                 "from ("_s +
                 named +
                 u") as g join w顧客マスタ as w on w.rowid = g.last "
                 "where m.顧客名 = g.顧客名 "
                 "and m.rowid = (select min(rowid) from data.顧客マスタ where 顧客名 = g.顧客名)"_s);
    work.Execute(u"insert into data.顧客マスタ (顧客名, 顧客情報, ふりがな, 敬称, 税区分) "
                 "select w.顧客名, w.顧客情報, w.ふりがな, w.敬称, w.税区分 from ("_s +
                 named +
                 u") as g join w顧客マスタ as w on w.rowid = g.last "
                 "where not exists (select 1 from data.顧客マスタ as m where m.顧客名 = g.顧客名) "
                 "order by g.first"_s);
    tx.commit();
}

int CustomerStore::removeMarked()
{
    Database &work = state.WorkDB;
    const int marked =
        int(work.scalar(u"select count(*) from w顧客マスタ where チェック = 1"_s).toInteger().value_or(0));
    if (marked == 0)
        return 0;
    Transaction tx(work);
    work.Execute(u"delete from data.顧客マスタ where 顧客名 in "
                 "(select 顧客名 from w顧客マスタ where チェック = 1)"_s);
    work.Execute(u"delete from w顧客マスタ where チェック = 1"_s);
    tx.commit();
    return marked;
}

void CustomerStore::registerOne(const CustomerDetail &customer)
{
    Database &data = state.DataDB;
    Transaction tx(data);
    Recordset rs = data.OpenRecordset(u"select * from 顧客マスタ where 顧客名 = ? order by rowid"_s,
                                      {Value(customer.顧客名)});
    if (rs.isEOF())
        rs.AddNew();
    else
        rs.Edit();
    // The pane gives the empty text for an empty field.
    rs[u"顧客名"_s] = Value(customer.顧客名);
    rs[u"顧客情報"_s] = Value(customer.顧客情報);
    rs[u"ふりがな"_s] = Value(customer.ふりがな);
    rs[u"敬称"_s] = Value(customer.敬称);
    rs[u"税区分"_s] = Value(customer.税区分);
    rs.Update();
    tx.commit();
}

void CustomerStore::removeOne(const QString &name)
{
    Database &data = state.DataDB;
    Transaction tx(data);
    data.Execute(u"delete from 顧客マスタ where 顧客名 = ?"_s, {Value(name)});
    tx.commit();
}
