#pragma once
#include "platform/mdb/AccessTable.h"

#include <QString>
#include <QStringList>

// The previous format's data, read only: its tables whole, each read like a Recordset. The program reads an
// Access file; anything else that gives the same tables can stand in for it.
class OldDataSource {
public:
    virtual ~OldDataSource() = default;

    // What the user knows the data by, for messages: the file's path.
    virtual QString name() const = 0;
    // The source's tables. Throws DbError when it cannot be read.
    virtual QStringList tableNames() = 0;
    // One table whole, its rows in the order they are stored. Throws DbError when it cannot be read.
    virtual AccessTable readTable(const QString &table) = 0;
};
