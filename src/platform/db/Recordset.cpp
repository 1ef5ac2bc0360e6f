/*
 * Holds a query's whole result in memory and writes changes back one row at a time, addressed by
 * rowid. load() runs the query and fills names, types and rows; moving only changes pos, which
 * runs from -1 (before the first row) to the row count (past the last). AddNew() or Edit() sets
 * the mode, assign() gathers converted values in pending, and Update() writes them. The row in
 * memory is then replaced by what storedRow() can work out or, failing that, by what readBack()
 * reads from the table.
 */
#include "Recordset.h"

#include "Connection.h"
#include "DbError.h"

#include <optional>

using namespace Qt::StringLiterals;

void Recordset::load()
{
    Connection &c = *d->conn;
    std::optional<Statement> st;
    bool rowid = false;
    // The rewritten query returns the rowid as an extra column 0, by which Update() and Delete()
    // find the row again.
    if (const auto rewritten = c.rowidQuery(d->sql)) {
        try {
            st.emplace(c, *rewritten);
            rowid = true;
        } catch (const DbError &) {
            // joins, views and the like: read-only rows
        }
        // The original is prepared first: if it fails too, the exception leaves before the query
        // is noted as one without a rowid.
        if (!rowid) {
            st.emplace(c, d->sql);
            c.noRowidQuery(d->sql);
        }
    } else {
        st.emplace(c, d->sql);
    }
    st->bind(d->params);
    // The columns are read after the first step: a statement kept from before is prepared again by the
    // engine there when the schema has changed since.
    bool more = st->step();

    sqlite3_stmt *s = st->get();
    const int count = sqlite3_column_count(s);
    // Skips the rowid column: with it, result column 1 is values[0].
    const int first = rowid ? 1 : 0;
    const ResultShape &shape = c.shape(s, rowid);
    d->names = shape.names;
    d->types = shape.types;
    d->hasRowid = shape.oneTable;
    d->schema = shape.schema;
    d->table = shape.table;
    // Left empty for a result that is not from one table, so tableColumn() finds nothing to write
    // to.
    d->tableColumns = shape.oneTable ? shape.columns : QList<ColumnInfo>();

    CellReader cells(d->types);
    d->rows.clear();
    // The first step was taken above, so each pass reads the row before stepping on.
    for (; more; more = st->step()) {
        Row row;
        row.rowid = rowid ? sqlite3_column_int64(s, 0) : 0;
        row.values.reserve(count - first);
        for (int i = first; i < count; ++i)
            row.values << cells.read(s, i, i - first);
        d->rows << std::move(row);
    }
    // An edit in progress is dropped, as its row may no longer be at the same place.
    pos = 0;
    mode = EditMode::None;
    pending.clear();
}

bool Recordset::isEOF() const
{
    return !d || pos >= d->rows.size();
}

bool Recordset::isBOF() const
{
    // An empty result is at both ends at once, with pos 0.
    return !d || pos < 0 || d->rows.isEmpty();
}

int Recordset::RecordCount() const
{
    return d ? int(d->rows.size()) : 0;
}

void Recordset::MoveFirst()
{
    pos = 0;
}

void Recordset::MoveNext()
{
    if (d && pos < d->rows.size())
        ++pos;
}

void Recordset::MovePrevious()
{
    if (pos >= 0)
        --pos;
}

void Recordset::MoveLast()
{
    pos = d ? int(d->rows.size()) - 1 : 0;
}

void Recordset::setPosition(int row)
{
    // Not checked here; requireRow() refuses a position outside the rows when one is next needed.
    pos = row;
}

QStringList Recordset::fieldNames() const
{
    return d ? d->names : QStringList();
}

bool Recordset::hasField(const QString &name) const
{
    return columnIndex(name) >= 0;
}

int Recordset::columnIndex(const QString &name) const
{
    return d ? int(indexOfName(d->names, name)) : -1;
}

// Null when there is no such column or the rows cannot be updated. The pointer leads into a list
// of the recordset or the connection, so use it at once and do not keep it.
const ColumnInfo *Recordset::tableColumn(const QString &name) const
{
    const auto nameOf = [](const ColumnInfo &c) -> const QString & { return c.name; };
    if (const qsizetype i = indexOfName(d->tableColumns, name, nameOf); i >= 0)
        return &d->tableColumns[i];
    // A column of the table that the query leaves out.
    if (!d->hasRowid)
        return nullptr;
    const QList<ColumnInfo> &all = d->conn->columns(d->schema, d->table);
    const qsizetype i = indexOfName(all, name, nameOf);
    return i >= 0 ? &all[i] : nullptr;
}

// Comes before an access to rows[pos]: both -1 and the row count are valid positions but hold no
// row.
void Recordset::requireRow() const
{
    if (!d || pos < 0 || pos >= d->rows.size())
        throw DbError(DbError::NoCurrentRecord, u"カレント レコードがありません。"_s);
}

Value Recordset::value(const QString &name) const
{
    // Searched from the newest, so the last assignment wins. This comes before the column lookup,
    // so a table column the query leaves out can be read back once assigned.
    if (mode != EditMode::None)
        for (auto it = pending.crbegin(); it != pending.crend(); ++it)
            if (it->first.compare(name, Qt::CaseInsensitive) == 0)
                return it->second;
    const int i = columnIndex(name);
    if (i < 0)
        throw DbError(DbError::UnknownField, u"このコレクションには項目 '%1' がありません。"_s.arg(name));
    // A new row has no stored values yet, and the current row's must not show through: an
    // unassigned field reads as False for YesNo and Null otherwise.
    if (mode == EditMode::Add) {
        const ColumnInfo *c = tableColumn(name);
        return c && c->type == ColumnType::YesNo ? Value(false) : Value();
    }
    requireRow();
    return d->rows[pos].values[i];
}

Value Recordset::value(int column) const
{
    if (!d || column < 0 || column >= d->names.size())
        throw DbError(DbError::UnknownField, u"項目 %1 がありません。"_s.arg(column));
    // Goes by name, so that assigned values and a new row's blanks are seen here too.
    if (mode != EditMode::None)
        return value(d->names[column]);
    requireRow();
    return d->rows[pos].values[column];
}

bool Recordset::isUpdatable() const
{
    return d && d->hasRowid;
}

// pos does not move, and Update() appends the new row at the end. With 3 rows and pos 3, at EOF,
// the new row becomes the current one; with pos 1 the current row stays the same.
void Recordset::AddNew()
{
    if (!isUpdatable())
        throw DbError(DbError::NotUpdatable, u"このレコードセットは更新できません。"_s);
    mode = EditMode::Add;
    pending.clear();
}

// Update() writes to the row pos points at when it runs, not to one remembered here. Calling
// Edit() again discards what was assigned before.
void Recordset::Edit()
{
    if (!isUpdatable())
        throw DbError(DbError::NotUpdatable, u"このレコードセットは更新できません。"_s);
    requireRow();
    mode = EditMode::Edit;
    pending.clear();
}

// Changes only pending; the table is untouched until Update(). The name is kept as the table
// spells it, so assignments that differ only in case count as one column there.
void Recordset::assign(const QString &name, const Value &v)
{
    if (mode == EditMode::None)
        throw DbError(3020, u"AddNew または Edit を実行せずに Update を実行しようとしました。"_s);
    const ColumnInfo *c = tableColumn(name);
    if (!c)
        throw DbError(DbError::UnknownField, u"このコレクションには項目 '%1' がありません。"_s.arg(name));
    // Refused at once, as the engine refuses a value of the wrong kind when it is assigned.
    pending << std::pair{c->name, toStorage(v, *c)};
}

void Recordset::Update()
{
    if (mode == EditMode::None)
        throw DbError(3020, u"AddNew または Edit を実行せずに Update を実行しようとしました。"_s);
    Connection &c = *d->conn;
    // The last assignment to a field wins.
    QStringList names;
    QList<Value> values;
    // Names and values stay in step for binding: A=1, B=2, A=3 gives the names A, B and the values
    // 3, 2.
    for (const auto &[name, v] : pending) {
        const qsizetype at = names.indexOf(name);
        if (at >= 0)
            values[at] = v;
        else {
            names << name;
            values << v;
        }
    }
    const QString target = quotedIdentifier(d->schema) + u'.' + quotedIdentifier(d->table);
    std::int64_t rowid = 0;
    if (mode == EditMode::Add) {
        QString sql;
        // SQL has no INSERT with an empty column list, so a row with nothing assigned needs this
        // form.
        if (names.isEmpty()) {
            sql = u"INSERT INTO %1 DEFAULT VALUES"_s.arg(target);
        } else {
            QStringList cols, marks;
            for (const QString &n : names) {
                cols << quotedIdentifier(n);
                marks << u"?"_s;
            }
            sql = u"INSERT INTO %1 (%2) VALUES (%3)"_s.arg(target, cols.join(u','), marks.join(u','));
        }
        Statement st(c, sql);
        st.bind(values);
        st.step();
        // Read right after the insert: a later insert on the same connection would replace it.
        rowid = sqlite3_last_insert_rowid(c.db);
    } else {
        rowid = d->rows[pos].rowid;
        // An Edit with nothing assigned runs no statement.
        if (!names.isEmpty()) {
            QStringList sets;
            for (const QString &n : names)
                sets << quotedIdentifier(n) + u" = ?";
            Statement st(c, u"UPDATE %1 SET %2 WHERE rowid = ?"_s.arg(target, sets.join(u',')));
            // The rowid fills the last marker, after one for each assigned column.
            st.bind(values + QList<Value>{Value(rowid)});
            st.step();
            // A new value of the INTEGER PRIMARY KEY column is the row's new id.
            if (const TableInfo *info = c.tableInfo(d->schema, d->table); info && info->rowidAlias >= 0) {
                const qsizetype k = indexOfName(names, info->columns[info->rowidAlias].name);
                if (k >= 0 && values[k].toInteger())
                    rowid = *values[k].toInteger();
            }
        }
    }
    Row row;
    row.rowid = rowid;
    if (!storedRow(values, assignedTo(names), row))
        readBack(row);
    if (mode == EditMode::Add)
        d->rows << row;
    else
        d->rows[pos] = row;
    // A statement that fails above throws past this point, so the mode and the assigned values
    // remain for another Update() or a CancelUpdate().
    mode = EditMode::None;
    pending.clear();
}

// The row as the table now holds it, told from what was written where the layer knows how the engine
// stores it: no triggers, declared types, and defaults it knows.
// For each result column, the index of the value written to it, or -1.
QList<qsizetype> Recordset::assignedTo(const QStringList &names) const
{
    // Result columns id, name, price with price and then name written give -1, 1, 0. A written
    // column that the result lacks is left out.
    QList<qsizetype> at(d->names.size(), -1);
    // The names written are the columns' own, as the result spells them.
    for (qsizetype k = 0; k < names.size(); ++k)
        if (const qsizetype i = d->names.indexOf(names[k]); i >= 0)
            at[i] = k;
    return at;
}

// Returns false when the stored row cannot be told for certain; row.values may then be partly
// filled, and readBack() clears it. A trigger could change the row after the write, so a table
// with one is always read back.
bool Recordset::storedRow(const QList<Value> &values, const QList<qsizetype> &assignedTo, Row &row) const
{
    const TableInfo *info = d->conn->tableInfo(d->schema, d->table);
    if (!info || info->hasTriggers)
        return false;
    row.values.reserve(d->names.size());
    for (int i = 0; i < d->names.size(); ++i) {
        const QString &name = d->names[i];
        const ColumnType type = d->types[i];
        // Read with `select *`, result column i is the table's column i.
        qsizetype column = i < info->columns.size() && info->columns[i].name == name
                               ? i
                               : indexOfName(info->columns, name,
                                             [](const ColumnInfo &c) -> const QString & { return c.name; });
        if (column < 0)
            return false;
        const qsizetype assigned = assignedTo[i];
        // Tested before the assigned values: this column is the rowid itself, also when it was
        // left out or given Null and the engine chose the number.
        if (column == info->rowidAlias) {
            row.values << Value(row.rowid);
        } else if (assigned >= 0) {
            const Value &v = values[assigned];
            // A Null refused by a column that then stores its default.
            if (v.isNull() && info->notNull[column])
                return false;
            // No result means the stored form is not known here, so the table has to be asked.
            const auto stored = asStored(v, type);
            if (!stored)
                return false;
            row.values << *stored;
        } else if (mode == EditMode::Edit) {
            // Taken from memory, so a change another connection made to this column since the load
            // does not show.
            row.values << d->rows[pos].values[i];
        } else if (!info->defaults[column]) {
            // Without a default the engine stores Null, shown as False for YesNo, just as value()
            // shows it during AddNew().
            row.values << (type == ColumnType::YesNo ? Value(false) : Value());
        } else if (type == ColumnType::YesNo && info->defaults[column]->trimmed() == u"0") {
            // The one default worked out here; any other, such as an expression, is left to the
            // engine and read back.
            row.values << Value(false);
        } else {
            return false;
        }
    }
    return true;
}

void Recordset::readBack(Row &row) const
{
    QStringList cols;
    for (const QString &n : d->names)
        cols << quotedIdentifier(n);
    Statement st(*d->conn, u"SELECT %1 FROM %2.%3 WHERE rowid = ?"_s.arg(
                               cols.join(u','), quotedIdentifier(d->schema), quotedIdentifier(d->table)));
    st.bind({Value(row.rowid)});
    row.values.clear();
    const bool found = st.step();
    // The columns were selected in the order of names, so the indexes agree. If the row is gone,
    // Nulls keep it as long as the others.
    for (int i = 0; i < d->names.size(); ++i)
        row.values << (found ? st.column(i) : Value());
}

// Nothing reaches the table before Update(), so forgetting the values is enough.
void Recordset::CancelUpdate()
{
    mode = EditMode::None;
    pending.clear();
}

void Recordset::Delete()
{
    if (!isUpdatable())
        throw DbError(DbError::NotUpdatable, u"このレコードセットは更新できません。"_s);
    requireRow();
    Statement st(*d->conn, u"DELETE FROM %1.%2 WHERE rowid = ?"_s.arg(quotedIdentifier(d->schema),
                                                                      quotedIdentifier(d->table)));
    st.bind({Value(d->rows[pos].rowid)});
    st.step();
    // Done only once the statement has succeeded. pos stays and so points at the next row: of 3
    // rows, deleting at 1 leads to the former row 2, deleting at 2 leads to EOF.
    d->rows.removeAt(pos);
}

void Recordset::Close()
{
    d.reset();
    pos = 0;
    mode = EditMode::None;
    pending.clear();
}

// A rowid still finds its row after Requery(); without one the bookmark is a mere position, good
// only while the rows keep their order.
std::int64_t Recordset::Bookmark() const
{
    requireRow();
    return d->hasRowid ? d->rows[pos].rowid : pos;
}

// When nothing matches, pos is left where it was.
bool Recordset::seekBookmark(std::int64_t bookmark)
{
    if (!d)
        return false;
    if (!d->hasRowid) {
        if (bookmark < 0 || bookmark >= d->rows.size())
            return false;
        pos = int(bookmark);
        return true;
    }
    for (int i = 0; i < d->rows.size(); ++i)
        if (d->rows[i].rowid == bookmark) {
            pos = i;
            return true;
        }
    return false;
}

// Keeps the position, not the row: pos 5 with only 3 rows left becomes 3, which is EOF.
void Recordset::Requery()
{
    if (!d)
        return;
    const int keep = pos;
    load();
    pos = std::min(keep, int(d->rows.size()));
}

Value FieldRef::value() const
{
    // Looked up at each call, so it follows moves and assigned values.
    return rs.value(name);
}

// Needs AddNew() or Edit() first, and Update() afterwards to be written.
FieldRef &FieldRef::operator=(const Value &v)
{
    rs.assign(name, v);
    return *this;
}
