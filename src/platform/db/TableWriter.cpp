/*
 * Builds one INSERT and one UPDATE text for a table of the main database, then runs them row by
 * row. Both writes convert their values first, then bind, step and reset a statement prepared on
 * first use. Values are matched to columns by position alone, in the order given at construction.
 * No transaction is begun here.
 */
#include "TableWriter.h"

#include "Connection.h"
#include "Database.h"
#include "DbError.h"

using namespace Qt::StringLiterals;

TableWriter::TableWriter(Database &db, const QString &table, const QStringList &columns)
{
    db.connection();
    conn = db.conn;
    const QList<ColumnInfo> &all = conn->columns(u"main"_s, table);
    if (all.isEmpty())
        throw DbError(DbError::UnknownTable, u"テーブル '%1' が見つかりません。"_s.arg(table));
    QStringList names, marks, sets;
    for (const QString &name : columns) {
        const qsizetype i =
            indexOfName(all, name, [](const ColumnInfo &c) -> const QString & { return c.name; });
        if (i < 0)
            throw DbError(DbError::UnknownField, u"このコレクションには項目 '%1' がありません。"_s.arg(name));
        targets << all[i];
        names << quotedIdentifier(all[i].name);
        marks << u"?"_s;
        sets << quotedIdentifier(all[i].name) + u" = ?"_s;
    }
    const QString target = u"\"main\"."_s + quotedIdentifier(table);
    // For two columns the INSERT has two marks and the UPDATE three, the row id's mark being last.
    insertSql = u"INSERT INTO %1 (%2) VALUES (%3)"_s.arg(target, names.join(u','), marks.join(u','));
    updateSql = u"UPDATE %1 SET %2 WHERE rowid = ?"_s.arg(target, sets.join(u','));
}

QList<Value> TableWriter::stored(const QList<Value> &values) const
{
    if (values.size() != targets.size())
        throw DbError(SQLITE_RANGE, u"%1 columns, %2 values given"_s.arg(targets.size()).arg(values.size()));
    QList<Value> out;
    // One spare place lets update append the row id without reallocating.
    out.reserve(values.size() + 1);
    for (qsizetype i = 0; i < values.size(); ++i)
        out << toStorage(values[i], targets[i]);
    return out;
}

// Defined here because the header only forward-declares Statement, which unique_ptr must see
// complete to delete.
TableWriter::~TableWriter() = default;

namespace {

// Runs a kept statement once; reset whatever happens, so that it holds no read or lock in between.
void runOnce(Statement &st, const QList<Value> &row)
{
    try {
        st.bind(row);
        st.step();
    } catch (...) {
        st.reset();
        throw;
    }
    st.reset();
}

} // namespace

std::int64_t TableWriter::insert(const QList<Value> &values)
{
    const QList<Value> row = stored(values);
    if (!inserting)
        inserting = std::make_unique<Statement>(*conn, insertSql);
    runOnce(*inserting, row);
    // SQLite keeps this id per connection, so it is read before another insert can replace it.
    return sqlite3_last_insert_rowid(conn->db);
}

bool TableWriter::update(std::int64_t rowid, const QList<Value> &values)
{
    QList<Value> row = stored(values);
    row << Value(rowid);
    if (!updating)
        updating = std::make_unique<Statement>(*conn, updateSql);
    runOnce(*updating, row);
    // SQLite counts matched rows, so rewriting identical values still gives true.
    return sqlite3_changes(conn->db) > 0;
}
