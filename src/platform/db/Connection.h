#pragma once
// Internal to the database layer: one open SQLite connection shared by a Database and its recordsets.
#include "ColumnInfo.h"
#include "platform/types/Value.h"

#include <QHash>
#include <QList>
#include <QString>
#include <memory>
#include <sqlite3.h>

class Connection {
public:
    Connection(sqlite3 *db, const QString &path) : db(db), path(path) {}
    ~Connection();
    Connection(const Connection &) = delete;
    Connection &operator=(const Connection &) = delete;

    sqlite3 *db;
    QString path;
    int savepointDepth = 0;

    // Columns of schema.table in their order; empty when there is no such table.
    const QList<ColumnInfo> &columns(const QString &schema, const QString &table);
    void forgetColumns()
    {
        columnCache.clear();
        schemaVersions.clear();
    }

    [[noreturn]] void fail(int rc) const;

private:
    QHash<QString, QList<ColumnInfo>> columnCache;
    QHash<QString, std::int64_t> schemaVersions;
};

// A prepared statement that finalizes itself.
class Statement {
public:
    Statement(Connection &c, const QString &sql);
    ~Statement();
    Statement(const Statement &) = delete;
    Statement &operator=(const Statement &) = delete;

    void bind(const QList<Value> &params);
    // True while a row is there; throws at an error.
    bool step();
    sqlite3_stmt *get() const { return stmt; }
    // Reads column i as the declared type says (by the storage class for expressions).
    Value column(int i) const;

private:
    Connection &conn;
    sqlite3_stmt *stmt = nullptr;
};

// An identifier in double quotes, any quote inside doubled.
QString quotedIdentifier(const QString &identifier);

// Value <-> SQLite storage by declared type.
Value fromStorage(sqlite3_stmt *stmt, int i, ColumnType type);
void bindValue(Connection &c, sqlite3_stmt *stmt, int i, const Value &v);
// The value as a column of this type stores it; throws DbError for a value the column cannot take.
Value toStorage(const Value &v, const ColumnInfo &column);
