#pragma once
#include "platform/types/Value.h"

#include <QList>
#include <QMap>
#include <QString>
#include <optional>
#include <utility>

class Database;

// The row of 印刷フォーム for one layout key, as the layout settings windows read and write it.
class LayoutStore {
public:
    explicit LayoutStore(Database &db) : db(db) {}

    // Every column of the key's row by name (the first row, should the table hold more); none when the
    // key has no row. Throws DbError when the row cannot be read.
    std::optional<QMap<QString, Value>> read(const QString &key);
    // Writes the key and the columns into the key's row, or into a new row when it has none; the other
    // columns keep their values. One transaction: throws DbError when anything was not stored, and then
    // nothing has changed.
    void write(const QString &key, const QList<std::pair<QString, Value>> &columns);

private:
    Database &db;
};
