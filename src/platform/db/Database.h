#pragma once
#include "ColumnInfo.h"
#include "Recordset.h"
#include "platform/types/Value.h"

#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <memory>

class Connection;
struct sqlite3_stmt;

// The current row of a statement as the engine holds it, valid until the next row: for a reader that
// keeps little of many rows and would waste a Value on each cell.
class RowView {
public:
    explicit RowView(sqlite3_stmt *stmt) : stmt(stmt) {}
    bool isNull(int i) const;
    std::int64_t integer(int i) const;
    // The stored text's UTF-8 bytes; empty for Null.
    QByteArrayView utf8(int i) const;

private:
    sqlite3_stmt *stmt;
};

// An open database file: statements, recordsets, table definitions and transactions.
// Copies share one connection; close() closes it for all of them. A connection belongs to the thread
// that uses it: it takes no lock, so two threads never use one at a time (each opens its own).
class Database {
public:
    enum class Durability { Full, Scratch };

    Database() = default;
    // Opens an existing file shared, for reading and writing, and sets how it keeps its writes. An empty
    // path, a missing file, a file that is not a database, or one locked by another process throws
    // DbError with the engine's number and description.
    static Database open(const QString &path, Durability durability = Durability::Full);
    // As open(), but hands out this thread's connection to the file with that durability while any copy
    // of one it handed out is held: each new connection reads the file's whole schema again.
    static Database openShared(const QString &path, Durability durability);
    // Only opens and checks the file, writing nothing; configure() then sets how it keeps its writes.
    static Database openUnconfigured(const QString &path);
    // Opens another application's file shared and only for reading: its journal mode and contents stay as
    // they are, and every statement that would write fails. Fails as open() does, a locked file after the
    // busy wait.
    static Database openReadOnly(const QString &path);
    // Full: every commit reaches the disk (write-ahead log, synchronous); Scratch: speed over safety.
    void configure(Durability durability);

    bool isOpen() const { return bool(conn); }
    void close();
    QString path() const;

    // Runs one statement with bound parameters; returns the number of rows it changed.
    int Execute(const QString &sql, const QList<Value> &params = {});
    // A table by name (rows in the order they were added) or a query. Updatable when every column
    // comes from one table.
    Recordset OpenRecordset(const QString &tableOrQuery, const QList<Value> &params = {});
    // The first column of the first row, or Null.
    Value scalar(const QString &sql, const QList<Value> &params = {});
    // The first column of every row, read without a recordset, for a list that needs nothing else.
    QList<Value> column(const QString &sql, const QList<Value> &params = {});
    // Every column of every row, one row after another (the cells of row r from r * columns on), read
    // as a recordset reads them but without one, for a list that is only shown.
    QList<Value> rows(const QString &sql, const QList<Value> &params = {});
    // Hands every row to `each` as it is read, nothing kept.
    void eachRow(const QString &sql, const QList<Value> &params,
                 const std::function<void(const RowView &)> &each);

    // Makes another file's tables reachable as schema.table; the path is bound, never spliced.
    void attach(const QString &path, const QString &schema);

    // Table definitions: the tables without the engine's own, and a table's columns in order.
    QStringList tableNames(const QString &schema = QStringLiteral("main"));
    QList<ColumnInfo> columns(const QString &table, const QString &schema = QStringLiteral("main"));
    bool hasTable(const QString &table, const QString &schema = QStringLiteral("main"));
    // Adds a column by type code and size; throws DbError when the name is taken or the code unknown.
    // Text columns always accept the empty text.
    void CreateField(const QString &table, const QString &name, int typeCode, int size);

    // Transactions nest; prefer Transaction, which rolls back unless committed.
    void beginTransaction();
    // A transaction is open on the connection, this caller's or an outer one's.
    bool inTransaction() const;
    void commit();
    void rollback();

private:
    friend class Transaction;
    friend class TableWriter;
    explicit Database(std::shared_ptr<Connection> c) : conn(std::move(c)) {}
    static Database openChecked(const QString &path, int flags);
    // Savepoints of the layer open on the connection.
    int transactionDepth() const;
    Connection &connection() const;

    std::shared_ptr<Connection> conn;
};

// Groups statements: rolls back on destruction unless commit() was called. A failed commit of the
// outermost one leaves nothing open: the whole transaction is rolled back.
class Transaction {
public:
    explicit Transaction(Database &db);
    ~Transaction();
    Transaction(const Transaction &) = delete;
    Transaction &operator=(const Transaction &) = delete;

    void commit();

private:
    Database &db;
    int level; // savepoints open before this one
    bool open = true;
};
