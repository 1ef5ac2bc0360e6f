/*
 * Keeps a table's rows in memory behind a cursor, where -1 is before the first row and the row
 * count is past the last. Reads check the field first and the current row second, so an unknown
 * field is reported even when the table is empty.
 */
#include "AccessTable.h"

#include "platform/db/DbError.h"

using namespace Qt::StringLiterals;

AccessTable::AccessTable(QString name, QList<AccessColumn> columns)
    : name_(std::move(name)), columns_(std::move(columns))
{
}

void AccessTable::MoveNext()
{
    // Stops one past the last row: with three rows pos goes 2, 3 and stays 3, so a single
    // MovePrevious returns to the last row.
    if (pos < rows.size())
        ++pos;
}

void AccessTable::MovePrevious()
{
    if (pos >= 0)
        --pos;
}

QStringList AccessTable::fieldNames() const
{
    QStringList names;
    for (const AccessColumn &c : columns_)
        names << c.name;
    return names;
}

int AccessTable::columnIndex(const QString &name) const
{
    for (int i = 0; i < columns_.size(); ++i)
        if (columns_[i].name.compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

int AccessTable::requireColumn(const QString &name) const
{
    const int i = columnIndex(name);
    if (i < 0)
        throw DbError(DbError::UnknownField, u"このコレクションには項目 '%1' がありません。"_s.arg(name));
    return i;
}

void AccessTable::requireRow() const
{
    // isEOF() is true for a negative pos as well, so this also guards the place before the first
    // row.
    if (isEOF())
        throw DbError(DbError::NoCurrentRecord, u"カレント レコードがありません。"_s);
}

Value AccessTable::value(const QString &name) const
{
    const int i = requireColumn(name);
    requireRow();
    return rows[pos].values[i];
}

Value AccessTable::value(int column) const
{
    if (column < 0 || column >= columns_.size())
        throw DbError(DbError::UnknownField, u"項目 %1 がありません。"_s.arg(column));
    requireRow();
    return rows[pos].values[column];
}

QTime AccessTable::timeOfDay(const QString &name) const
{
    const int i = requireColumn(name);
    requireRow();
    const Row &row = rows[pos];
    return i < row.times.size() ? row.times[i] : QTime();
}

void AccessTable::Close()
{
    // Name and columns stay, so the field list can still be read.
    rows.clear();
    pos = 0;
}

void AccessTable::appendRow(QList<Value> values, QList<QTime> times)
{
    rows.append(Row{std::move(values), std::move(times)});
}
