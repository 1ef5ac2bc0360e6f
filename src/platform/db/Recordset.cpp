#include "Recordset.h"

#include "Connection.h"
#include "DbError.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

// The query with the row id as its first column, when it reads plain rows of tables.
static std::optional<QString> withRowid(const QString &sql)
{
    static const QRegularExpression select(u"^\\s*select\\s+(?!distinct\\b)"_s,
                                           QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression grouped(u"\\b(group\\s+by|union|intersect|except)\\b"_s,
                                            QRegularExpression::CaseInsensitiveOption);
    const auto m = select.match(sql);
    if (!m.hasMatch() || grouped.match(sql).hasMatch())
        return std::nullopt;
    return u"SELECT rowid AS \"__rowid\", "_s + sql.mid(m.capturedEnd());
}

void Recordset::load()
{
    Connection &c = *d->conn;
    std::unique_ptr<Statement> st;
    bool rowid = false;
    if (const auto rewritten = withRowid(d->sql)) {
        try {
            st = std::make_unique<Statement>(c, *rewritten);
            rowid = true;
        } catch (const DbError &) {
            // joins, views and the like: read-only rows
        }
    }
    if (!st)
        st = std::make_unique<Statement>(c, d->sql);
    st->bind(d->params);

    sqlite3_stmt *s = st->get();
    const int count = sqlite3_column_count(s);
    const int first = rowid ? 1 : 0;
    d->names.clear();
    QStringList origins;
    QString schema, table;
    bool oneTable = rowid;
    for (int i = first; i < count; ++i) {
        d->names << QString::fromUtf8(sqlite3_column_name(s, i));
        const char *t = sqlite3_column_table_name(s, i);
        const char *o = sqlite3_column_origin_name(s, i);
        const char *db = sqlite3_column_database_name(s, i);
        if (!t || !o || !db) {
            oneTable = false;
            continue;
        }
        origins << QString::fromUtf8(o);
        if (table.isEmpty()) {
            table = QString::fromUtf8(t);
            schema = QString::fromUtf8(db);
        } else if (table != QString::fromUtf8(t) || schema != QString::fromUtf8(db)) {
            oneTable = false;
        }
    }
    // A renamed column would be written under the wrong name.
    if (oneTable && origins != d->names)
        oneTable = false;
    d->hasRowid = oneTable;
    d->schema = oneTable ? schema : QString();
    d->table = oneTable ? table : QString();
    d->tableColumns = oneTable ? c.columns(schema, table) : QList<ColumnInfo>();

    QList<ColumnType> types;
    for (int i = first; i < count; ++i) {
        const char *decl = sqlite3_column_decltype(s, i);
        types << (decl ? ColumnInfo::fromDeclaration({}, QString::fromUtf8(decl)).type : ColumnType::Other);
    }
    d->rows.clear();
    while (st->step()) {
        Row row;
        row.rowid = rowid ? sqlite3_column_int64(s, 0) : 0;
        row.values.reserve(count - first);
        for (int i = first; i < count; ++i)
            row.values << fromStorage(s, i, types[i - first]);
        d->rows << std::move(row);
    }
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
    if (!d)
        return -1;
    for (int i = 0; i < d->names.size(); ++i)
        if (d->names[i].compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

const ColumnInfo *Recordset::tableColumn(const QString &name) const
{
    for (const ColumnInfo &c : d->tableColumns)
        if (c.name.compare(name, Qt::CaseInsensitive) == 0)
            return &c;
    return nullptr;
}

void Recordset::requireRow() const
{
    if (!d || pos < 0 || pos >= d->rows.size())
        throw DbError(DbError::NoCurrentRecord, u"カレント レコードがありません。"_s);
}

Value Recordset::value(const QString &name) const
{
    if (mode != EditMode::None)
        for (auto it = pending.crbegin(); it != pending.crend(); ++it)
            if (it->first.compare(name, Qt::CaseInsensitive) == 0)
                return it->second;
    const int i = columnIndex(name);
    if (i < 0)
        throw DbError(DbError::UnknownField, u"このコレクションには項目 '%1' がありません。"_s.arg(name));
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
    return value(d->names[column]);
}

bool Recordset::isUpdatable() const
{
    return d && d->hasRowid;
}

void Recordset::AddNew()
{
    if (!isUpdatable())
        throw DbError(DbError::NotUpdatable, u"このレコードセットは更新できません。"_s);
    mode = EditMode::Add;
    pending.clear();
}

void Recordset::Edit()
{
    if (!isUpdatable())
        throw DbError(DbError::NotUpdatable, u"このレコードセットは更新できません。"_s);
    requireRow();
    mode = EditMode::Edit;
    pending.clear();
}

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
        rowid = sqlite3_last_insert_rowid(c.db);
    } else {
        rowid = d->rows[pos].rowid;
        if (!names.isEmpty()) {
            QStringList sets;
            for (const QString &n : names)
                sets << quotedIdentifier(n) + u" = ?";
            Statement st(c, u"UPDATE %1 SET %2 WHERE rowid = ?"_s.arg(target, sets.join(u',')));
            st.bind(values + QList<Value>{Value(rowid)});
            st.step();
        }
    }
    // Read the stored row back so these rows show what the table now holds.
    QStringList cols;
    for (const QString &n : d->names)
        cols << quotedIdentifier(n);
    Statement st(c, u"SELECT %1 FROM %2 WHERE rowid = ?"_s.arg(cols.join(u','), target));
    st.bind({Value(rowid)});
    Row row;
    row.rowid = rowid;
    if (st.step())
        for (int i = 0; i < d->names.size(); ++i)
            row.values << st.column(i);
    if (mode == EditMode::Add)
        d->rows << row;
    else
        d->rows[pos] = row;
    mode = EditMode::None;
    pending.clear();
}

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
    d->rows.removeAt(pos);
}

void Recordset::Close()
{
    d.reset();
    pos = 0;
    mode = EditMode::None;
    pending.clear();
}

std::int64_t Recordset::Bookmark() const
{
    requireRow();
    return d->hasRowid ? d->rows[pos].rowid : pos;
}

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
    return rs.value(name);
}

FieldRef &FieldRef::operator=(const Value &v)
{
    rs.assign(name, v);
    return *this;
}
