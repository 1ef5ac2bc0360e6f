#pragma once
// Internal to the database layer: one open SQLite connection shared by a Database and its recordsets.
#include "ColumnInfo.h"
#include "DbError.h"
#include "platform/types/Value.h"

#include <QHash>
#include <QList>
#include <QString>
#include <cstdint>
#include <memory>
#include <optional>
#include <sqlite3.h>
#include <string>
#include <vector>

// What the layer knows of a table beyond its column types: enough to tell the row an insert or update
// stores without reading it back.
struct TableInfo {
    QList<ColumnInfo> columns;
    QList<std::optional<QString>> defaults; // each column's default expression as declared
    QList<bool> notNull;
    int rowidAlias = -1; // the INTEGER PRIMARY KEY column, which holds the row id
    bool hasTriggers = false;
};

// The result columns of a prepared statement, as the layer reads them.
struct ResultShape {
    int prepared = -1; // the engine's count of re-preparations when this was read
    QStringList names;
    QList<ColumnType> types;   // as declared; Other for expressions
    QList<ColumnInfo> columns; // by declaration
    QString schema, table;     // the one table every column comes from under its own name
    bool oneTable = false;
};

class Connection {
public:
    Connection(sqlite3 *db, const QString &path);
    ~Connection();
    Connection(const Connection &) = delete;
    Connection &operator=(const Connection &) = delete;

    sqlite3 *db;
    QString path;
    int savepointDepth = 0;
    // An inner savepoint could not be rolled back: the outermost transaction may hold half of it and
    // must not commit.
    bool innerRollbackFailed = false;

    // Columns of schema.table in their order; empty when there is no such table. Checks first whether
    // another connection changed the schema.
    const QList<ColumnInfo> &columns(const QString &schema, const QString &table);
    // The table as last read, without that check; null when there is no such table.
    const TableInfo *tableInfo(const QString &schema, const QString &table);
    // After a change of the schema on this connection.
    void forgetSchema();

    // The query rewritten with the row id as its first column, or nothing when it does not read plain
    // rows of a table; remembered per text.
    std::optional<QString> rowidQuery(const QString &sql);
    void noRowidQuery(const QString &sql);

    // A prepared statement for sql that no one else is using: an idle one kept from before, or a new one.
    sqlite3_stmt *acquire(const QString &sql);
    // Resets the statement and keeps it for the next use of the same text.
    void release(const QString &sql, sqlite3_stmt *stmt);
    // The result columns of a statement that has been stepped (after the first column when it reads
    // the row id first); read once per preparation.
    const ResultShape &shape(sqlite3_stmt *stmt, bool rowidFirst);

    [[noreturn]] void fail(int rc) const;
    // The transaction was rolled back by an earlier error and can take no more statements.
    static DbError transactionEnded();

private:
    const TableInfo *readTable(const QString &key, const QString &schema, const QString &table);
    sqlite3_stmt *prepare(const QString &sql);
    void finalize(sqlite3_stmt *stmt);
    void evictOldest();

    QHash<QString, TableInfo> tables;
    QHash<QString, std::int64_t> schemaVersions;
    QHash<QString, std::optional<QString>> rowidQueries;

    struct Idle {
        std::vector<sqlite3_stmt *> statements;
        std::uint64_t lastUse = 0;
    };
    QHash<QString, Idle> idle;
    QHash<sqlite3_stmt *, ResultShape> shapes;
    int idleCount = 0;
    std::uint64_t useClock = 0;
};

// A prepared statement, taken from its connection's cache and given back reset.
class Statement {
public:
    Statement(Connection &c, const QString &sql);
    ~Statement();
    Statement(const Statement &) = delete;
    Statement &operator=(const Statement &) = delete;

    void bind(const QList<Value> &params);
    // True while a row is there; throws at an error.
    bool step();
    // Ready for the next binding and run, as a statement given back and taken again would be.
    void reset();
    sqlite3_stmt *get() const { return stmt; }
    // Reads column i as the declared type says (by the storage class for expressions).
    Value column(int i) const;

private:
    Connection &conn;
    QString sql;
    sqlite3_stmt *stmt = nullptr;
};

// The index of name in a list, the exact spelling tried before any other case; -1 when absent.
template <typename List, typename NameOf>
qsizetype indexOfName(const List &list, const QString &name, NameOf nameOf)
{
    for (qsizetype i = 0; i < list.size(); ++i)
        if (nameOf(list[i]) == name)
            return i;
    for (qsizetype i = 0; i < list.size(); ++i)
        if (nameOf(list[i]).compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}
inline qsizetype indexOfName(const QStringList &list, const QString &name)
{
    return indexOfName(list, name, [](const QString &n) -> const QString & { return n; });
}

// An identifier in double quotes, any quote inside doubled.
QString quotedIdentifier(const QString &identifier);

// Value <-> SQLite storage by declared type.
Value fromStorage(sqlite3_stmt *stmt, int i, ColumnType type);

// Reads the cells of a statement's rows as fromStorage does, row after row. A text that repeats the last
// text read in its column (a prefecture over its cities, a city over its towns) shares that string: one
// conversion and one allocation fewer a cell.
class CellReader {
public:
    explicit CellReader(const QList<ColumnType> &types);
    // Column i of the statement's current row, typed as `types[column]`.
    Value read(sqlite3_stmt *stmt, int i, int column);

private:
    struct Last {
        std::optional<std::string> bytes; // the stored text `value` was read from
        Value value;
    };
    QList<ColumnType> types;
    std::vector<Last> last;
};

void bindValue(Connection &c, sqlite3_stmt *stmt, int i, const Value &v);
// The value as a column of this type stores it; throws DbError for a value the column cannot take.
Value toStorage(const Value &v, const ColumnInfo &column);
// The value a column of this type reads back after toStorage's value was stored; nothing when only the
// engine can tell.
std::optional<Value> asStored(const Value &stored, ColumnType type);
