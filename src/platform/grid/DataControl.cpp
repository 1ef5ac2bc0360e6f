/*
 * Serves the rows of one table by position, reading them only as far as someone asks. readHead()
 * gets the columns and the count; ensureLoaded() then lets fetchChunk() append rows until the
 * position is in. The row list and the rowid index grow together and are emptied together by
 * reset(), so a row's place in the list is its position. writeRow() works on the table itself and
 * copies the stored values back, while DataCursor looks into the same rows and reads a row not yet
 * there on its own.
 */
#include "DataControl.h"

#include "DataCursor.h"
#include "platform/db/DbError.h"

#include <algorithm>
#include <limits>

using namespace Qt::StringLiterals;

DataControl::DataControl(QObject *parent) : QObject(parent)
{
}

DataControl::~DataControl() = default;

void DataControl::setDatabaseName(const QString &newPath)
{
    if (newPath == path)
        return;
    path = newPath;
    db.close();
    reset();
}

void DataControl::setRecordSource(const QString &newTable)
{
    if (newTable == table)
        return;
    table = newTable;
    reset();
}

// Clearing headRead is what makes the next columns() read again. No signal is raised here.
void DataControl::reset()
{
    headRead = false;
    cols.clear();
    colByName.clear();
    count = 0;
    rows.clear();
    indexByRowid.clear();
    readCount = 0;
}

QString DataControl::quotedTable() const
{
    // A quote inside the name is doubled, so a"b becomes "a""b" and stays one identifier.
    QString s = table;
    s.replace(u'"', u"\"\""_s);
    return u'"' + s + u'"';
}

Database &DataControl::database()
{
    if (!db.isOpen())
        db = Database::openShared(path, Database::Durability::Scratch);
    return db;
}

// Columns and count; the rows themselves come later, a chunk at a time.
void DataControl::readHead(std::optional<std::int64_t> rows)
{
    reset();
    headRead = true;
    Database &d = database();
    if (!d.hasTable(table))
        throw DbError(3078, u"テーブル '%1' が見つかりません。"_s.arg(table));
    cols = d.columns(table);
    for (int i = 0; i < cols.size(); ++i)
        colByName.insert(cols[i].name.toLower(), i);
    // A given count is taken as it is: one too high is cut back by fetchChunk() when the table
    // ends sooner, one too low hides the rows after it.
    count =
        int(rows ? *rows : d.scalar(u"SELECT count(*) FROM %1"_s.arg(quotedTable())).toInteger().value_or(0));
}

void DataControl::Refresh()
{
    refreshWith(std::nullopt);
}

void DataControl::Refresh(std::int64_t rows)
{
    refreshWith(rows);
}

void DataControl::refreshWith(std::optional<std::int64_t> rows)
{
    Q_EMIT aboutToRefresh();
    try {
        readHead(rows);
    } catch (const DbError &) {
        // The failed table now counts as read and empty, so listeners asking for columns() do not
        // try it again. refreshed() must go out even so, because views began a model reset at
        // aboutToRefresh() and end it there.
        reset();
        headRead = true;
        Q_EMIT refreshed();
        throw;
    }
    Q_EMIT refreshed();
}

const QList<ColumnInfo> &DataControl::columns()
{
    if (!headRead) {
        try {
            readHead();
        } catch (const DbError &) {
            reset();
            headRead = true;
        }
    }
    return cols;
}

int DataControl::columnIndex(const QString &name)
{
    columns();
    return colByName.value(name.toLower(), -1);
}

int DataControl::RecordCount()
{
    columns();
    return count;
}

// Keyset reading: the next rows after the last one read, so a chunk costs the same anywhere in the table.
bool DataControl::fetchChunk()
{
    // With a count of 600 the chunks are 256, 256 and 88 rows; after that nothing is wanted and
    // the answer is false.
    const int wanted = std::min(ChunkSize, count - int(rows.size()));
    if (wanted <= 0)
        return false;
    // Starting from the lowest 64-bit number lets negative rowids in too.
    const std::int64_t after = rows.isEmpty() ? std::numeric_limits<std::int64_t>::min() : rows.last().rowid;
    int got = 0;
    try {
        Recordset rs = database().OpenRecordset(
            u"SELECT * FROM %1 WHERE rowid > ? ORDER BY rowid LIMIT ?"_s.arg(quotedTable()),
            {Value(after), Value(wanted)});
        for (; !rs.isEOF(); rs.MoveNext(), ++got) {
            Row row;
            row.rowid = rs.Bookmark();
            row.values.reserve(cols.size());
            for (int i = 0; i < cols.size(); ++i)
                row.values << rs.value(i);
            // The size before the append is the position the row is about to take.
            indexByRowid.insert(row.rowid, int(rows.size()));
            rows << std::move(row);
        }
    } catch (const DbError &) {
        // unreadable from here on: the rows read so far are all there is
    }
    readCount += got;
    // Rows removed by another connection since the count: the rows end where the table ends.
    if (got < wanted)
        count = int(rows.size());
    // A short chunk still gives true, as it brought rows; the next call then finds the lowered
    // count reached and ends the caller's loop.
    return got > 0;
}

bool DataControl::ensureLoaded(int index)
{
    columns();
    if (index < 0 || index >= count)
        return false;
    while (index >= rows.size())
        if (!fetchChunk())
            return false;
    return index < rows.size();
}

// The pointer leads into the row list, so it holds only until more rows are read or the list is
// reset; copy the values to keep them.
const QList<Value> *DataControl::rowValues(int index)
{
    return ensureLoaded(index) ? &rows[index].values : nullptr;
}

std::optional<std::int64_t> DataControl::bookmark(int index)
{
    if (!ensureLoaded(index))
        return std::nullopt;
    return rows[index].rowid;
}

int DataControl::indexOf(std::int64_t rowid)
{
    columns();
    // Rows come in rowid order, so reading stops at the first rowid past the one looked for.
    while (!indexByRowid.contains(rowid) && (rows.isEmpty() || rows.last().rowid < rowid))
        if (!fetchChunk())
            break;
    return indexByRowid.value(rowid, -1);
}

// The row is not added to the list: out of its turn it would break the rowid order that
// fetchChunk() and indexOf() build on.
std::optional<DataControl::Row> DataControl::readSingle(std::int64_t rowid)
{
    try {
        Recordset rs = database().OpenRecordset(u"SELECT * FROM %1 WHERE rowid = ?"_s.arg(quotedTable()),
                                                {Value(rowid)});
        ++readCount;
        if (rs.isEOF())
            return std::nullopt;
        Row row;
        row.rowid = rowid;
        for (int i = 0; i < cols.size(); ++i)
            row.values << rs.value(i);
        return row;
    } catch (const DbError &) {
        return std::nullopt;
    }
}

DataCursor DataControl::Clone()
{
    // The cursor uses cols and colByName directly, so they have to be read before it is handed
    // out.
    columns();
    return DataCursor(this);
}

void DataControl::writeRow(std::int64_t rowid, const QList<std::pair<int, Value>> &values)
{
    columns();
    Recordset rs =
        database().OpenRecordset(u"SELECT * FROM %1 WHERE rowid = ?"_s.arg(quotedTable()), {Value(rowid)});
    if (rs.isEOF())
        throw DbError(DbError::NoCurrentRecord, u"カレント レコードがありません。"_s);
    rs.Edit();
    for (const auto &[column, value] : values) {
        if (column < 0 || column >= cols.size())
            throw DbError(DbError::UnknownField, u"項目 %1 がありません。"_s.arg(column));
        rs.field(cols[column].name) = value;
    }
    rs.Update();
    // A row not read yet has no copy to bring up to date and no position to report.
    const int index = indexByRowid.value(rowid, -1);
    if (index < 0)
        return;
    for (int i = 0; i < cols.size(); ++i)
        rows[index].values[i] = rs.value(i);
    Q_EMIT rowWritten(index);
}

bool DataCursor::seekBookmark(std::int64_t bookmark)
{
    // Cleared first, so a failed seek leaves no earlier row behind.
    row.reset();
    bookmarkValue.reset();
    if (!control)
        return false;
    const auto it = control->indexByRowid.constFind(bookmark);
    if (it != control->indexByRowid.cend()) {
        row = control->rows[*it].values;
    } else if (auto single = control->readSingle(bookmark)) {
        row = std::move(single->values);
    } else {
        return false;
    }
    bookmarkValue = bookmark;
    return true;
}

Value DataCursor::value(const QString &name) const
{
    if (!row || !control)
        return {};
    const int i = control->colByName.value(name.toLower(), -1);
    // The size check covers a cursor whose row was copied before the control read a table with
    // more columns.
    return i >= 0 && i < row->size() ? row->at(i) : Value();
}
