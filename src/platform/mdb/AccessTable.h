#pragma once
#include "platform/types/Value.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QTime>

// The column types of a Jet table, as the reader reports them.
enum class AccessType {
    Text,
    Memo,
    Byte,
    Integer16,
    Integer32,
    Currency,
    Single,
    Double,
    DateTime,
    YesNo,
    Decimal, // read as its exact decimal text
    Guid,    // read as text, "{xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx}"
    Binary,  // binary and OLE columns: their contents are not read, each value reads as Null
};

struct AccessColumn {
    QString name;
    AccessType type = AccessType::Binary;
};

// The rows of one table of an Access file, read whole, in the order they are stored (Jet does not sort:
// a caller that needs an order sorts). Read as a Recordset is read: MoveFirst, MoveNext, isEOF, fields by
// name (whatever their case) as Values. Text reads as text (Null and the empty text apart), whole numbers
// as whole numbers, currency exactly, yes/no as a bool that is never Null, a date as its day; the time of
// day of a date, which a Value does not hold, from timeOfDay(). Nothing can be written back.
class AccessTable {
public:
    AccessTable() = default;
    AccessTable(QString name, QList<AccessColumn> columns);

    QString name() const { return name_; }
    const QList<AccessColumn> &columns() const { return columns_; }

    bool isEOF() const { return pos < 0 || pos >= rows.size(); }
    bool isBOF() const { return pos < 0 || rows.isEmpty(); }
    int RecordCount() const { return int(rows.size()); }
    void MoveFirst() { pos = 0; }
    void MoveNext();
    void MovePrevious();
    void MoveLast() { pos = int(rows.size()) - 1; }
    int position() const { return pos; }
    void setPosition(int row) { pos = row; }

    QStringList fieldNames() const;
    bool hasField(const QString &name) const { return columnIndex(name) >= 0; }
    // Throw DbError for a name the table lacks, or when there is no current row.
    Value value(const QString &name) const;
    Value value(int column) const;
    Value operator[](const QString &name) const { return value(name); }
    Value field(const QString &name) const { return value(name); }
    // The time of day of a date field (midnight for a plain date); an invalid QTime for Null or a field of
    // another type.
    QTime timeOfDay(const QString &name) const;

    void Close();

    // Filled by the reader: one call per row, the values in column order, the time of day of each date.
    void appendRow(QList<Value> values, QList<QTime> times = {});

private:
    int columnIndex(const QString &name) const;
    int requireColumn(const QString &name) const;
    void requireRow() const;

    struct Row {
        QList<Value> values;
        QList<QTime> times; // empty when the table has no date columns
    };
    QString name_;
    QList<AccessColumn> columns_;
    QList<Row> rows;
    int pos = 0;
};
