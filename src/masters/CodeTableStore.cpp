/*
 * Moves one code kind between the stored table data.コードマスタ and the work table wコードマスタ, both
 * reached through the one connection state.WorkDB. show fills the 30 slots from the stored rows,
 * registerKind writes the slots back as they stand, and removeMarked closes the gaps in both
 * tables. These three each run inside a Transaction, and an exception on the way leaves before its
 * commit.
 */
#include "CodeTableStore.h"

#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "shell/ModKestM.h"

using namespace Qt::StringLiterals;

QStringList CodeTableStore::kinds()
{
    return {u"商品区分"_s, u"単位"_s, u"支払条件"_s, u"有効期限"_s, u"受渡場所"_s, u"納期"_s};
}

QString CodeTableStore::slotCode(int slot)
{
    // Padded with zeros to two digits: slot 3 gives "03", slot 30 gives "30".
    return u"%1"_s.arg(slot, 2, 10, QLatin1Char('0'));
}

namespace {
// Empties a slot table and adds the 30 free slots in slot order.
void addFreeSlots(Database &work, const QString &table)
{
    work.Execute(u"delete from %1"_s.arg(table));
    for (int slot = 1; slot <= CodeTableStore::Slots; ++slot)
        work.Execute(u"insert into %1 (チェック, code) values (0, ?)"_s.arg(table),
                     {Value(CodeTableStore::slotCode(slot))});
}
} // namespace

void CodeTableStore::clear()
{
    state.WorkDB.Execute(u"delete from wコードマスタ"_s);
}

void CodeTableStore::show(const QString &kind)
{
    Database &work = state.WorkDB;
    Transaction tx(work);
    addFreeSlots(work, u"wコードマスタ"_s);
    // Slots whose code has no stored row are left out by the where clause and stay free.
    work.Execute(u"update wコードマスタ set sname = (select c.sname from data.コードマスタ as c "
                 "where c.kcode = ? and c.code = wコードマスタ.code order by c.rowid desc limit 1) "
                 "where code in (select code from data.コードマスタ where kcode = ?)"_s,
                 {Value(kind), Value(kind)});
    tx.commit();
}

void CodeTableStore::registerKind(const QString &kind)
{
    Database &work = state.WorkDB;
    Transaction tx(work);
    work.Execute(u"delete from data.コードマスタ where kcode = ?"_s, {Value(kind)});
    work.Execute(u"insert into data.コードマスタ (kcode, code, sname) "
                 "select ?, code, sname from wコードマスタ order by 行番号"_s,
                 {Value(kind)});
    tx.commit();
}

void CodeTableStore::removeMarked(const QString &kind)
{
    Database &work = state.WorkDB;
    Transaction tx(work);
    QList<Value> texts;
    // Unmarked slots without text are collected too: with "02" marked, the text of "03" moves to
    // "02", and a blank "05" becomes a blank "04".
    for (Recordset rs = work.OpenRecordset(
             u"select sname from wコードマスタ where チェック = 0 order by code, 行番号"_s);
         !rs.isEOF(); rs.MoveNext())
        texts << rs.value(u"sname"_s);
    addFreeSlots(work, u"wコードマスタソート"_s);
    for (int slot = 1; slot <= Slots; ++slot) {
        // Past the end of the list this gives a default Value: with two slots marked, 28 texts
        // remain and slots 29 and 30 are emptied.
        const Value text = texts.value(slot - 1);
        const Value code(slotCode(slot));
        work.Execute(u"update wコードマスタソート set sname = ? where code = ?"_s, {text, code});
        // Every row of the slot's code takes the text: a row with another code never does.
        if (work.Execute(u"update data.コードマスタ set sname = ? where kcode = ? and code = ?"_s,
                         {text, Value(kind), code}) == 0)
            work.Execute(u"insert into data.コードマスタ (kcode, code, sname) values (?, ?, ?)"_s,
                         {Value(kind), code, text});
    }
    work.Execute(u"delete from wコードマスタ"_s);
    // select * needs both work tables to have the same columns in the same order.
    work.Execute(u"insert into wコードマスタ select * from wコードマスタソート order by 行番号"_s);
    tx.commit();
}
