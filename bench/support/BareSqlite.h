#pragma once
// Bare SQLite, the anchors' side: a connection tuned as the program tunes its files, and prepared
// statements bound by position, without the program's database layer.
#include <sqlite3.h>

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <variant>

class BareStatement;

class BareDb {
public:
    // Full: write-ahead log, synchronous=FULL (the data file); otherwise the work file's scratch
    // settings. Both with the program's page cache and memory-mapped reads.
    BareDb(const QString &path, bool full);
    ~BareDb();
    BareDb(const BareDb &) = delete;
    BareDb &operator=(const BareDb &) = delete;

    void exec(const char *sql);
    // Another file's tables as schema.table, read alike.
    void attach(const QString &path, const char *schema, bool full);
    sqlite3 *get() const { return db; }
    int changes() const { return sqlite3_changes(db); }

private:
    sqlite3 *db = nullptr;
};

class BareStatement {
public:
    using Param = std::variant<std::monostate, std::int64_t, double, QByteArray>;
    BareStatement(BareDb &db, const char *sql);
    ~BareStatement();
    BareStatement(const BareStatement &) = delete;
    BareStatement &operator=(const BareStatement &) = delete;

    BareStatement &bind(int i, const Param &value);
    // Steps once; true while a row is there.
    bool step();
    // Steps to the end and resets for the next use.
    void run();
    void reset();
    sqlite3_stmt *get() const { return st; }

private:
    sqlite3 *db;
    sqlite3_stmt *st = nullptr;
};

// A text as the engine takes it.
inline BareStatement::Param text(const QString &s)
{
    return s.toUtf8();
}
