#pragma once
#include "conversion/OldDataSource.h"
#include "platform/db/DbError.h"
#include "platform/mdb/AccessTable.h"

#include <QList>
#include <QTime>
#include <functional>

// Old data made in memory, for the tests and the benchmark: the tables as an Access file would give them.
class MemorySource : public OldDataSource {
public:
    QString name() const override { return QStringLiteral("memory"); }
    QStringList tableNames() override
    {
        ++listed;
        QStringList names;
        for (const AccessTable &t : tables)
            names << t.name();
        return names;
    }
    AccessTable readTable(const QString &table) override
    {
        if (onRead)
            onRead(table);
        for (const AccessTable &t : tables)
            if (t.name().compare(table, Qt::CaseInsensitive) == 0)
                return t;
        throw DbError(3078, QStringLiteral("no table ") + table);
    }

    void add(AccessTable table) { tables << std::move(table); }

    QList<AccessTable> tables;
    std::function<void(const QString &table)> onRead; // called as each table is read
    int listed = 0;
};

// A table of the given columns and rows; a date column's values may carry a time of day.
struct OldRow {
    QList<Value> values;
    QList<QTime> times = {};
};

inline AccessTable makeTable(const QString &name, const QList<AccessColumn> &columns,
                             const QList<OldRow> &rows)
{
    AccessTable table(name, columns);
    for (const OldRow &row : rows) {
        QList<QTime> times = row.times;
        bool dates = false;
        for (const AccessColumn &c : columns)
            dates = dates || c.type == AccessType::DateTime;
        if (dates && times.isEmpty())
            for (qsizetype i = 0; i < columns.size(); ++i)
                times << (columns[i].type == AccessType::DateTime && !row.values[i].isNull() ? QTime(0, 0)
                                                                                             : QTime());
        table.appendRow(row.values, dates ? times : QList<QTime>());
    }
    return table;
}
