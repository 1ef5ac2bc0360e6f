#pragma once
#include "ColumnInfo.h"
#include "platform/types/Value.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>

class Connection;
class Recordset;

// One field of the current row: read it as a Value, or assign to it between AddNew/Edit and Update.
class FieldRef {
public:
    Value value() const;
    operator Value() const { return value(); }
    FieldRef &operator=(const Value &v);
    QString toString() const { return value().toString(); }
    bool isNull() const { return value().isNull(); }

private:
    friend class Recordset;
    FieldRef(Recordset &rs, QString name) : rs(rs), name(std::move(name)) {}
    Recordset &rs;
    QString name;
};

// The rows of a table or query, read when opened, with a current position. Changes made through
// AddNew/Edit/Update reach the table at once and show in these rows; other changes show after Requery.
class Recordset {
public:
    Recordset() = default;

    bool isEOF() const;
    bool isBOF() const;
    int RecordCount() const;
    void MoveFirst();
    void MoveNext();
    void MovePrevious();
    void MoveLast();
    int position() const { return pos; }
    void setPosition(int row);

    QStringList fieldNames() const;
    bool hasField(const QString &name) const;
    FieldRef field(const QString &name) { return FieldRef(*this, name); }
    FieldRef operator[](const QString &name) { return field(name); }
    Value value(const QString &name) const;
    Value value(int column) const;

    bool isUpdatable() const;
    void AddNew();
    void Edit();
    // Writes the edited or new row; throws DbError when a value does not fit its column.
    void Update();
    void CancelUpdate();
    // Removes the current row from the table (and from these rows; the position stays on the next).
    void Delete();
    void Close();

    // A row's identity: the table's row id when updatable, else its index.
    std::int64_t Bookmark() const;
    bool seekBookmark(std::int64_t bookmark);
    // Another position on the same rows.
    Recordset Clone() const { return *this; }
    // Reads the rows again, keeping the position where possible.
    void Requery();

private:
    friend class Database;
    friend class FieldRef;
    struct Row {
        std::int64_t rowid = 0;
        QList<Value> values;
    };
    struct Data {
        std::shared_ptr<Connection> conn;
        QString sql;
        QList<Value> params;
        bool hasRowid = false;
        QString schema, table;          // the one table the columns come from; empty when read-only
        QStringList names;              // result columns (without the row id)
        QList<ColumnType> types;        // of the result columns, as declared
        QList<ColumnInfo> tableColumns; // the result columns, when they come from one table
        QList<Row> rows;
    };
    enum class EditMode { None, Edit, Add };

    void load();
    int columnIndex(const QString &name) const;
    const ColumnInfo *tableColumn(const QString &name) const;
    void requireRow() const;
    void assign(const QString &name, const Value &v);
    QList<qsizetype> assignedTo(const QStringList &names) const;
    bool storedRow(const QList<Value> &values, const QList<qsizetype> &assignedTo, Row &row) const;
    void readBack(Row &row) const;

    std::shared_ptr<Data> d;
    int pos = 0;
    EditMode mode = EditMode::None;
    QList<std::pair<QString, Value>> pending;
};
