#pragma once
#include "ColumnInfo.h"
#include "platform/types/Value.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>

class Connection;
class Database;
class Statement;

// Adds and changes many rows of one table, each value converted and checked by its column's declared
// type as a recordset's Update does, through statements prepared once: the bulk form of AddNew and
// Edit for code that writes rows one by one and needs none of them read back.
class TableWriter {
public:
    // The columns are named in the order the values come; throws DbError when the table or a column is
    // not there.
    TableWriter(Database &db, const QString &table, const QStringList &columns);
    ~TableWriter();
    TableWriter(const TableWriter &) = delete;
    TableWriter &operator=(const TableWriter &) = delete;

    // Adds a row of the values; returns its row id. Throws DbError when a value does not fit its column.
    std::int64_t insert(const QList<Value> &values);
    // Writes the values into the row with that row id; false when there is no such row.
    bool update(std::int64_t rowid, const QList<Value> &values);

private:
    QList<Value> stored(const QList<Value> &values) const;

    std::shared_ptr<Connection> conn;
    QList<ColumnInfo> targets;
    QString insertSql;
    QString updateSql;
    // Each kept from its first use to the last, not taken from the connection's cache row by row.
    std::unique_ptr<Statement> inserting;
    std::unique_ptr<Statement> updating;
};
