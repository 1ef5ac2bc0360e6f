#include "HistoryStore.h"

#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "platform/db/SqlText.h"
#include "shell/ModKestM.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace {

// The dates from first to last, each end open when it is Null.
void addPeriod(QStringList &conditions, QList<Value> &params, const Value &first, const Value &last)
{
    if (!first.isNull()) {
        conditions << u"日付 >= ?"_s;
        params << first;
    }
    if (!last.isNull()) {
        conditions << u"日付 <= ?"_s;
        params << last;
    }
}

} // namespace

std::int64_t HistoryStore::fill(const QString &where, const QList<Value> &params, const QString &order)
{
    Database &work = state.WorkDB;
    try {
        Transaction tx(work);
        rows = 0;
        work.Execute(u"delete from w履歴リスト"_s);
        const QString found = where.isEmpty() ? QString() : u" where "_s + where;
        // The grid reads the work table in the order its rows were added, which is this order.
        const std::int64_t added = work.Execute(
            u"insert into w履歴リスト (伝票番号, 日付, 顧客名, 件名, 受渡場所, 支払条件, 有効期限, 納期) "
            "select 伝票番号, 日付, 顧客名, 件名, 受渡場所, 支払条件, 有効期限, 納期 "
            "from data.見積書ヘッダ"_s +
                found + (order.isEmpty() ? QString() : u" order by "_s + order),
            params);
        // The count leaves out quotations without a customer name: found by the name's index, not by
        // counting the list again.
        const std::int64_t unnamed =
            work.scalar(u"select count(*) from data.見積書ヘッダ where 顧客名 is null"_s +
                            (where.isEmpty() ? QString() : u" and ("_s + where + u')'),
                        params)
                .toInteger()
                .value_or(0);
        tx.commit();
        rows = added;
        return added - unnamed;
    } catch (const DbError &) {
        // An emptied list cannot be taken for the result; the caller tells why.
        try {
            work.Execute(u"delete from w履歴リスト"_s);
        } catch (const DbError &) {
        }
        throw;
    }
}

std::int64_t HistoryStore::list(const HistoryFilter &filter)
{
    QStringList conditions;
    QList<Value> params;
    if (!filter.顧客名.isEmpty()) {
        conditions << u"顧客名 = ?"_s;
        params << Value(filter.顧客名);
    }
    addPeriod(conditions, params, filter.開始, filter.終了);
    const QString &text = filter.表示順;
    QString order;
    // By number, the rows are sorted rather than found one by one through the number's index (stored out
    // of number order, they lie all over the file); equal numbers come as that index gives them.
    if (text == u"伝票番号降順" || text == u"番号降順")
        order = u"+伝票番号 desc, rowid desc"_s;
    else if (text == u"伝票番号昇順" || text == u"番号昇順")
        order = u"+伝票番号, rowid"_s;
    else if (text == u"日付降順")
        order = u"日付 desc, 伝票番号 desc"_s;
    else if (text == u"日付昇順")
        order = u"日付, 伝票番号"_s;
    else if (text == u"顧客名順")
        order = u"顧客名, 日付 desc"_s;
    // Filtered, the rows are found by the filter's index and the few found are sorted ("+" keeps the engine
    // from walking the order's index instead, a lookup per stored row).
    if (!conditions.isEmpty() && !order.isEmpty() && !order.startsWith(u'+'))
        order.prepend(u'+');
    return fill(conditions.join(u" and "_s), params, order);
}

std::int64_t HistoryStore::search(const HistorySearch &s)
{
    QStringList conditions;
    QList<Value> params;
    // Typed pattern characters are matched as themselves.
    auto contains = [&](const QString &column, const QString &text) {
        if (text.isEmpty())
            return;
        conditions << column + u" like ?"_s + QString::fromUtf16(SqlText::LikeEscape);
        params << Value(SqlText::likeContains(text));
    };
    auto equals = [&](const QString &column, const QString &text) {
        if (text.isEmpty())
            return;
        conditions << column + u" = ?"_s;
        params << Value(text);
    };
    contains(u"顧客名"_s, s.顧客名);
    addPeriod(conditions, params, s.開始, s.終了);
    contains(u"件名"_s, s.件名);
    equals(u"支払条件"_s, s.支払条件);
    equals(u"受渡場所"_s, s.受渡場所);
    equals(u"納期"_s, s.納期);
    equals(u"有効期限"_s, s.有効期限);
    // Rows of one date keep the order they were stored in. "+日付" keeps the engine from walking the date
    // index for the order, a lookup per row; scanning and sorting what matched is many times faster.
    return fill(conditions.join(u" and "_s), params, u"+日付 desc, rowid"_s);
}

void HistoryStore::clear()
{
    state.WorkDB.Execute(u"delete from w履歴リスト"_s);
}

int HistoryStore::removeMarked()
{
    QList<Value> numbers;
    for (Recordset rs = state.WorkDB.OpenRecordset(u"select 伝票番号 from w履歴リスト where チェック = 1"_s);
         !rs.isEOF(); rs.MoveNext())
        numbers << rs.value(u"伝票番号"_s);
    if (numbers.isEmpty())
        return 0;
    Transaction tx(state.DataDB);
    for (const Value &number : std::as_const(numbers)) {
        state.DataDB.Execute(u"delete from 見積書ヘッダ where 伝票番号 = ?"_s, {number});
        state.DataDB.Execute(u"delete from 見積書 where 伝票番号 = ?"_s, {number});
    }
    tx.commit();
    try {
        state.WorkDB.Execute(u"delete from w履歴リスト where チェック = 1"_s);
    } catch (const DbError &) {
        // the quotations are gone; the list is refilled next
    }
    return int(numbers.size());
}
