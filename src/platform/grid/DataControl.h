#pragma once
#include "platform/db/ColumnInfo.h"
#include "platform/db/Database.h"
#include "platform/types/Value.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <cstdint>
#include <optional>
#include <utility>

class DataCursor;

// The binding of a grid or drop-down to one table of a database file, through a connection the bindings
// of the thread to that file share. Rows come in the order they were added (rowid) and are read lazily, a
// chunk at a time; a row read once stays as read until Refresh(), so changes made through other
// connections show after Refresh().
class DataControl : public QObject {
    Q_OBJECT
public:
    explicit DataControl(QObject *parent = nullptr);
    ~DataControl() override;

    // The database file; opened as a scratch file (the work file) at the next read.
    void setDatabaseName(const QString &path);
    QString databaseName() const { return path; }
    // The table whose rows are bound.
    void setRecordSource(const QString &table);
    QString recordSource() const { return table; }

    // Reads the table again from its first row; throws DbError when the file or table cannot be read.
    void Refresh();
    // The same, taking the number of rows from a caller who has just filled the table, for a long table
    // whose counting would take as long as its filling.
    void Refresh(std::int64_t rows);

    // The table's columns in order; read on first use, empty when the table cannot be read.
    const QList<ColumnInfo> &columns();
    int columnIndex(const QString &name); // -1 when the table has no such column
    // The number of rows, counted when the rows were last read.
    int RecordCount();
    // The values of the row at a position (0 = first); nullptr when out of range.
    const QList<Value> *rowValues(int index);
    std::optional<std::int64_t> bookmark(int index);
    // The position of a row by its bookmark, reading on as far as needed; -1 when it is not among the rows.
    int indexOf(std::int64_t bookmark);
    // A cheap cursor over the same rows, positioned by bookmark.
    DataCursor Clone();

    // Writes columns of one row (by column position), converted by their declared types; the row then shows
    // what the table holds. Throws DbError, writing nothing, when a value does not fit its column.
    void writeRow(std::int64_t bookmark, const QList<std::pair<int, Value>> &values);

    // Rows read from the file since the last Refresh(), chunks and single rows alike.
    int rowsRead() const { return readCount; }
    static constexpr int ChunkSize = 256;

Q_SIGNALS:
    void aboutToRefresh();
    void refreshed();
    // A row at this position was rewritten through writeRow().
    void rowWritten(int index);

private:
    friend class DataCursor;
    struct Row {
        std::int64_t rowid = 0;
        QList<Value> values;
    };

    Database &database();
    // Columns and count, the count given or counted.
    void readHead(std::optional<std::int64_t> rows = std::nullopt);
    void refreshWith(std::optional<std::int64_t> rows);
    void reset();
    bool fetchChunk();
    bool ensureLoaded(int index);
    std::optional<Row> readSingle(std::int64_t rowid);
    QString quotedTable() const;

    QString path, table;
    Database db;
    bool headRead = false;
    QList<ColumnInfo> cols;
    QHash<QString, int> colByName; // lower-case names
    int count = 0;
    QList<Row> rows;
    QHash<std::int64_t, int> indexByRowid;
    int readCount = 0;
};
