/*
 * Runs SQL on one SQLite connection and converts values between it and Value. A Statement borrows
 * a prepared statement from the connection's idle cache, is bound and stepped, and gives it back
 * when destroyed, so the Connection must outlive its Statements. Table descriptions, result shapes
 * and row id rewrites are cached beside them; columns() compares the schema version and drops
 * stale descriptions, while tableInfo() takes the cache as it is. Going in, toStorage converts and
 * checks a value for its column before bindValue hands it over; coming out, fromStorage or a
 * CellReader reads it by the declared type.
 */
#include "Connection.h"

#include "DbError.h"

#include <QRegularExpression>

#include <cctype>
#include <cmath>
#include <limits>
#include <string_view>

using namespace Qt::StringLiterals;

QString quotedIdentifier(const QString &identifier)
{
    QString s = identifier;
    s.replace(u'"', u"\"\""_s);
    return u'"' + s + u'"';
}

namespace {

// Idle statements kept per connection, and per text (two readers of one text at once each need one).
constexpr int IdleStatements = 128;
constexpr std::size_t IdlePerText = 4;
// Remembered query rewrites; texts are written in the code, so this is only a guard.
constexpr qsizetype RememberedQueries = 2048;

} // namespace

Connection::Connection(sqlite3 *db, const QString &path) : db(db), path(path)
{
}

Connection::~Connection()
{
    for (const Idle &e : std::as_const(idle))
        for (sqlite3_stmt *s : e.statements)
            sqlite3_finalize(s);
    // sqlite3_close_v2 accepts a connection that still has unfinalized statements and frees it
    // when the last of them goes; sqlite3_close would refuse with SQLITE_BUSY.
    sqlite3_close_v2(db);
}

void Connection::fail(int rc) const
{
    // The message belongs to the latest call on this connection, so fail must come before any
    // other call that could replace it.
    throw DbError(rc, QString::fromUtf8(sqlite3_errmsg(db)));
}

DbError Connection::transactionEnded()
{
    return DbError(SQLITE_ABORT, u"トランザクションはエラーのため取り消されました。"_s);
}

void Connection::forgetSchema()
{
    // Result shapes and idle statements can stay: the engine re-prepares a statement after a
    // schema change, and shape() notices that by its count.
    tables.clear();
    schemaVersions.clear();
    rowidQueries.clear();
}

// The list returned lives in the table cache. A later call that clears or adds to the cache can
// invalidate it, so copy it to keep it longer.
const QList<ColumnInfo> &Connection::columns(const QString &schema, const QString &table)
{
    // Another connection may have changed the schema since the columns were read.
    {
        Statement version(*this, u"PRAGMA %1.schema_version"_s.arg(quotedIdentifier(schema)));
        const std::int64_t now = version.step() ? sqlite3_column_int64(version.get(), 0) : -1;
        auto known = schemaVersions.find(schema);
        // A schema seen for the first time counts as changed too. The tables of every schema are
        // dropped, not just this one's, which costs no more than reading them again.
        if (known == schemaVersions.end() || *known != now) {
            tables.clear();
            rowidQueries.clear();
            schemaVersions.insert(schema, now);
        }
    }
    static const QList<ColumnInfo> none;
    const TableInfo *info = tableInfo(schema, table);
    return info ? info->columns : none;
}

const TableInfo *Connection::tableInfo(const QString &schema, const QString &table)
{
    const QString key = schema + u'.' + table;
    auto it = tables.constFind(key);
    // A missing table is remembered as an entry without columns, so asking for it again runs no
    // query until the cache is cleared.
    if (it != tables.cend())
        return it->columns.isEmpty() ? nullptr : &*it;
    return readTable(key, schema, table);
}

const TableInfo *Connection::readTable(const QString &key, const QString &schema, const QString &table)
{
    TableInfo info;
    {
        // Each row describes one column: 1 is its name, 2 its type, 3 the not-null flag, 4 the
        // default and 5 its place in the primary key, counted from 1, or 0 outside the key. An
        // unknown table gives no rows and so an empty list.
        Statement st(*this,
                     u"PRAGMA %1.table_info(%2)"_s.arg(quotedIdentifier(schema), quotedIdentifier(table)));
        int keyColumns = 0, integerKey = -1;
        while (st.step()) {
            sqlite3_stmt *s = st.get();
            const auto text = [s](int i) {
                return QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(s, i)),
                                         sqlite3_column_bytes(s, i));
            };
            info.columns << ColumnInfo::fromDeclaration(text(1), text(2));
            info.notNull << (sqlite3_column_int(s, 3) != 0);
            info.defaults << (sqlite3_column_type(s, 4) == SQLITE_NULL ? std::nullopt
                                                                       : std::optional<QString>(text(4)));
            if (sqlite3_column_int(s, 5) > 0) {
                ++keyColumns;
                // SQLite makes a key column the row id only when its type is exactly INTEGER; INT
                // or INTEGER32 does not count.
                if (text(2).trimmed().compare(u"INTEGER", Qt::CaseInsensitive) == 0)
                    integerKey = int(info.columns.size()) - 1;
            }
        }
        // A key over two columns is no row id even if one is INTEGER: keyColumns is then 2 and
        // rowidAlias stays -1.
        if (keyColumns == 1)
            info.rowidAlias = integerKey;
    }
    if (!info.columns.isEmpty()) {
        // Temporary triggers are counted as well, since they can watch a table of another schema.
        // They are matched by table name alone, so a table of the same name elsewhere can make the
        // answer yes.
        Statement st(*this,
                     u"SELECT (SELECT count(*) FROM %1.sqlite_master WHERE type = 'trigger' AND "
                     "tbl_name = ?1 COLLATE NOCASE) + (SELECT count(*) FROM temp.sqlite_master WHERE "
                     "type = 'trigger' AND tbl_name = ?1 COLLATE NOCASE)"_s.arg(quotedIdentifier(schema)));
        st.bind({Value(table)});
        info.hasTriggers = st.step() && sqlite3_column_int64(st.get(), 0) > 0;
    }
    const auto it = tables.insert(key, std::move(info));
    return it->columns.isEmpty() ? nullptr : &*it;
}

std::optional<QString> Connection::rowidQuery(const QString &sql)
{
    // A remembered "nothing" is found here as well, so a query that cannot be rewritten is not
    // matched again.
    if (const auto it = rowidQueries.constFind(sql); it != rowidQueries.cend())
        return *it;
    static const QRegularExpression select(u"^\\s*select\\s+(?!distinct\\b)"_s,
                                           QRegularExpression::CaseInsensitiveOption);
    // These words block the rewrite wherever they stand, even in a subquery or a quoted text; such
    // a query merely goes without a row id. The check sees only text, so a rewritten query may
    // still fail to prepare, for instance when two joined tables make rowid ambiguous.
    static const QRegularExpression grouped(u"\\b(group\\s+by|union|intersect|except)\\b"_s,
                                            QRegularExpression::CaseInsensitiveOption);
    std::optional<QString> rewritten;
    // "select name from towns" becomes SELECT rowid AS "__rowid", name from towns: the match ends
    // just before the first result column.
    const auto m = select.match(sql);
    if (m.hasMatch() && !grouped.match(sql).hasMatch())
        rewritten = u"SELECT rowid AS \"__rowid\", "_s + sql.mid(m.capturedEnd());
    if (rowidQueries.size() >= RememberedQueries)
        rowidQueries.clear();
    rowidQueries.insert(sql, rewritten);
    return rewritten;
}

void Connection::noRowidQuery(const QString &sql)
{
    // Overwrites a remembered rewrite, so rowidQuery answers nothing for this text until the cache
    // is cleared.
    rowidQueries.insert(sql, std::nullopt);
}

sqlite3_stmt *Connection::acquire(const QString &sql)
{
    const auto it = idle.find(sql);
    if (it != idle.end() && !it->statements.empty()) {
        // Taken out of the idle list, the statement has a single user until release. idleCount
        // counts idle statements, not texts, so it falls with each one taken.
        sqlite3_stmt *s = it->statements.back();
        it->statements.pop_back();
        --idleCount;
        return s;
    }
    return prepare(sql);
}

void Connection::release(const QString &sql, sqlite3_stmt *stmt)
{
    // A reset statement holds no read transaction and no lock, and is re-prepared by the engine when
    // the schema has changed since.
    sqlite3_reset(stmt);
    // sqlite3_reset keeps the bindings; without this the next user would start with the old
    // values.
    sqlite3_clear_bindings(stmt);
    if (const auto it = idle.constFind(sql); it != idle.cend() && it->statements.size() >= IdlePerText) {
        finalize(stmt);
        return;
    }
    // Room is made before the entry is looked up: evictOldest erases from the hash, which would
    // invalidate the reference taken below.
    if (idleCount >= IdleStatements)
        evictOldest();
    Idle &e = idle[sql];
    e.statements.push_back(stmt);
    e.lastUse = ++useClock;
    ++idleCount;
}

void Connection::evictOldest()
{
    // Finds the text released longest ago and drops all its idle statements at once; with three of
    // them idleCount falls by 3. Texts without idle statements are passed over, as dropping them
    // would free nothing.
    auto oldest = idle.end();
    for (auto it = idle.begin(); it != idle.end(); ++it)
        if (!it->statements.empty() && (oldest == idle.end() || it->lastUse < oldest->lastUse))
            oldest = it;
    if (oldest == idle.end())
        return;
    for (sqlite3_stmt *s : oldest->statements)
        finalize(s);
    idleCount -= int(oldest->statements.size());
    idle.erase(oldest);
    // Texts whose statements are all in use keep an empty entry; drop them now and then.
    if (idle.size() > 4 * IdleStatements)
        idle.removeIf([](const auto &entry) { return entry.value().statements.empty(); });
}

void Connection::finalize(sqlite3_stmt *stmt)
{
    // Shapes are keyed by address. SQLite may give the same address to a later statement, which
    // would otherwise find this one's shape.
    shapes.remove(stmt);
    sqlite3_finalize(stmt);
}

// Must follow a step, because that is when the engine re-prepares after a schema change and raises
// its count, say from 0 to 1. A new entry holds -1, which no count equals, so it is always read.
// rowidFirst is not part of the check: a statement must be asked with the same value each time.
const ResultShape &Connection::shape(sqlite3_stmt *s, bool rowidFirst)
{
    const int prepared = sqlite3_stmt_status(s, SQLITE_STMTSTATUS_REPREPARE, 0);
    ResultShape &shape = shapes[s];
    if (shape.prepared == prepared)
        return shape;
    shape = ResultShape{};
    shape.prepared = prepared;
    const int count = sqlite3_column_count(s);
    // Without the row id in front the result never counts as one table's, whatever its columns
    // are.
    bool oneTable = rowidFirst;
    for (int i = rowidFirst ? 1 : 0; i < count; ++i) {
        const QString name = QString::fromUtf8(sqlite3_column_name(s, i));
        const char *decl = sqlite3_column_decltype(s, i);
        const ColumnInfo column =
            ColumnInfo::fromDeclaration(name, decl ? QString::fromUtf8(decl) : QString());
        shape.names << name;
        shape.types << (decl ? column.type : ColumnType::Other);
        shape.columns << column;
        // All three are null for an expression. They need an SQLite built with
        // SQLITE_ENABLE_COLUMN_METADATA.
        const char *t = sqlite3_column_table_name(s, i);
        const char *o = sqlite3_column_origin_name(s, i);
        const char *db = sqlite3_column_database_name(s, i);
        // A renamed column would be written under the wrong name.
        if (!t || !o || !db || name != QString::fromUtf8(o)) {
            oneTable = false;
            continue;
        }
        // The first plain column names the table and the others must agree, so a join that takes
        // columns from two tables ends with both names cleared.
        if (shape.table.isEmpty()) {
            shape.table = QString::fromUtf8(t);
            shape.schema = QString::fromUtf8(db);
        } else if (shape.table != QString::fromUtf8(t) || shape.schema != QString::fromUtf8(db)) {
            oneTable = false;
        }
    }
    shape.oneTable = oneTable;
    if (!oneTable) {
        shape.schema.clear();
        shape.table.clear();
    }
    return shape;
}

sqlite3_stmt *Connection::prepare(const QString &sql)
{
    // Held in a variable because tail points into these bytes after the call.
    const QByteArray utf8 = sql.toUtf8();
    const char *tail = nullptr;
    sqlite3_stmt *stmt = nullptr;
    const int rc =
        sqlite3_prepare_v3(db, utf8.constData(), int(utf8.size()), SQLITE_PREPARE_PERSISTENT, &stmt, &tail);
    if (rc != SQLITE_OK)
        fail(rc);
    // A text of only blanks or comments prepares without an error but yields no statement.
    if (!stmt)
        throw DbError(SQLITE_MISUSE, u"empty statement"_s);
    // "SELECT 1; " passes, while "SELECT 1; SELECT 2" is refused at the second S. A comment after
    // the semicolon is refused too.
    for (; tail && *tail; ++tail)
        if (*tail != ';' && !std::isspace(static_cast<unsigned char>(*tail))) {
            sqlite3_finalize(stmt);
            throw DbError(SQLITE_MISUSE, u"only one statement may be run at a time"_s);
        }
    return stmt;
}

Statement::Statement(Connection &c, const QString &sql) : conn(c), sql(sql), stmt(c.acquire(sql))
{
}

Statement::~Statement()
{
    // Also runs when step throws, so a failed statement is reset and returns to the cache under
    // its own text.
    conn.release(sql, stmt);
}

void Statement::bind(const QList<Value> &params)
{
    // SQLite's count is the highest parameter number, so a ?1 used twice takes one value. An
    // unbound parameter would silently be read as Null, hence the exact match.
    if (params.size() != sqlite3_bind_parameter_count(stmt))
        throw DbError(SQLITE_RANGE,
                      u"the statement takes %1 parameters, %2 given"_s.arg(sqlite3_bind_parameter_count(stmt))
                          .arg(params.size()));
    // SQLite numbers parameters from 1, so params[0] is bound as 1.
    for (int i = 0; i < params.size(); ++i)
        bindValue(conn, stmt, i + 1, params[i]);
}

// Outside a savepoint autocommit is the normal state, so the check for a lost transaction applies
// only when savepointDepth is above 0.
bool Statement::step()
{
    // The engine ends a transaction by itself at some errors (an I/O error, a full disk); what follows
    // must not be committed statement by statement as if it were still inside it.
    if (conn.savepointDepth > 0 && sqlite3_get_autocommit(conn.db))
        throw Connection::transactionEnded();
    const int rc = sqlite3_step(stmt);
    if (rc == SQLITE_ROW)
        return true;
    if (rc == SQLITE_DONE)
        return false;
    // The message is copied first, since the calls below can replace it.
    const DbError error(rc, QString::fromUtf8(sqlite3_errmsg(conn.db)));
    // After a failed read the cache may hold a page the file did not give whole: dropped, so that
    // later statements read it again rather than fail on it until the program ends.
    if ((rc & 0xff) == SQLITE_IOERR || (rc & 0xff) == SQLITE_CORRUPT) {
        // The low byte of an extended code is its primary code: SQLITE_IOERR_READ is 266, and 266
        // & 0xff is 10, SQLITE_IOERR. The reset comes first because pages a running statement uses
        // cannot be released.
        sqlite3_reset(stmt);
        sqlite3_db_release_memory(conn.db);
    }
    throw error;
}

void Statement::reset()
{
    sqlite3_reset(stmt);
    sqlite3_clear_bindings(stmt);
}

Value Statement::column(int i) const
{
    // The declaration is parsed at every call; CellReader takes the types once and suits long
    // results better.
    const char *decl = sqlite3_column_decltype(stmt, i);
    const ColumnType type =
        decl ? ColumnInfo::fromDeclaration({}, QString::fromUtf8(decl)).type : ColumnType::Other;
    return fromStorage(stmt, i, type);
}

// yyyy-MM-dd for the years four digits hold, as QDate::toString would write it.
static QByteArray isoDate(QDate d)
{
    if (d.year() < 1 || d.year() > 9999)
        return d.toString(u"yyyy-MM-dd").toUtf8();
    char text[11];
    const int parts[] = {d.year() / 1000, d.year() / 100 % 10, d.year() / 10 % 10, d.year() % 10,
                         d.month() / 10,  d.month() % 10,      d.day() / 10,       d.day() % 10};
    // Places of the eight digits, leaving 4 and 7 for the dashes: 9 March 2024 gives
    // 2,0,2,4,0,3,0,9 and so 2024-03-09.
    const int at[] = {0, 1, 2, 3, 5, 6, 8, 9};
    for (int k = 0; k < 8; ++k)
        text[at[k]] = char('0' + parts[k]);
    text[4] = text[7] = '-';
    return QByteArray(text, 10);
}

// A stored date: the layer writes yyyy-MM-dd, read here without a format parser; any other text is
// read as Value reads a date.
static Value storedDate(sqlite3_stmt *stmt, int i)
{
    const auto *t = reinterpret_cast<const char *>(sqlite3_column_text(stmt, i));
    const int n = sqlite3_column_bytes(stmt, i);
    // Gives the number in a run of digits, or -1 at any other character; the caller's test for
    // more than 0 refuses both that and a zero part.
    const auto digits = [t](int from, int count) {
        int v = 0;
        for (int k = from; k < from + count; ++k) {
            if (t[k] < '0' || t[k] > '9')
                return -1;
            v = v * 10 + (t[k] - '0');
        }
        return v;
    };
    // The length is tested first, so every index used below lies inside the text. A text such as
    // 2024-02-30 has the right form but is no valid date and goes on to the general reading.
    if (n == 10 && t[4] == '-' && t[7] == '-') {
        const int y = digits(0, 4), m = digits(5, 2), d = digits(8, 2);
        if (y > 0 && m > 0 && d > 0) {
            const QDate date(y, m, d);
            if (date.isValid())
                return Value(date);
        }
    }
    return Value(Value(QString::fromUtf8(t, n)).toDate());
}

static QString columnText(sqlite3_stmt *stmt, int i)
{
    return QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(stmt, i)),
                             sqlite3_column_bytes(stmt, i));
}

Value fromStorage(sqlite3_stmt *stmt, int i, ColumnType type)
{
    // Asked before the value is read, because a conversion by a sqlite3_column call can leave the
    // reported type undefined.
    const int storage = sqlite3_column_type(stmt, i);
    if (storage == SQLITE_NULL)
        return type == ColumnType::YesNo ? Value(false) : Value();
    switch (type) {
    case ColumnType::Text:
    case ColumnType::LongText:
        return columnText(stmt, i);
    case ColumnType::Byte:
    case ColumnType::Integer16:
    case ColumnType::Integer32:
        return std::int64_t(sqlite3_column_int64(stmt, i));
    case ColumnType::Currency:
        if (storage == SQLITE_INTEGER)
            return Currency::fromRaw(sqlite3_column_int64(stmt, i));
        // A real in a currency column is in raw units like the integers, so it is divided by the
        // scale; otherwise it would read too large by that factor.
        return Value(Currency::fromDouble(sqlite3_column_double(stmt, i) / double(Currency::Scale)));
    case ColumnType::Double:
        return sqlite3_column_double(stmt, i);
    case ColumnType::Date:
        return storedDate(stmt, i);
    case ColumnType::YesNo:
        return sqlite3_column_int64(stmt, i) != 0;
    case ColumnType::Other:
        break;
    }
    // Columns without a known declared type go by what is stored. A blob falls to the default and
    // its bytes are read as UTF-8 text.
    switch (storage) {
    case SQLITE_INTEGER:
        return std::int64_t(sqlite3_column_int64(stmt, i));
    case SQLITE_FLOAT:
        return sqlite3_column_double(stmt, i);
    default:
        return columnText(stmt, i);
    }
}

CellReader::CellReader(const QList<ColumnType> &types) : types(types), last(size_t(types.size()))
{
}

Value CellReader::read(sqlite3_stmt *stmt, int i, int column)
{
    // column counts within types and i within the statement; they differ when the statement has
    // extra columns in front, such as a row id. column must be below the size of types.
    Last &above = last[size_t(column)];
    const ColumnType type = types[column];
    // Other cells leave the remembered text alone, so a text that returns after a Null is still
    // shared. A date stored as text needs parsing and takes the general way.
    if (sqlite3_column_type(stmt, i) != SQLITE_TEXT ||
        (type != ColumnType::Text && type != ColumnType::LongText && type != ColumnType::Other))
        return fromStorage(stmt, i, type);
    const auto *text = reinterpret_cast<const char *>(sqlite3_column_text(stmt, i));
    const std::string_view bytes(text, size_t(sqlite3_column_bytes(stmt, i)));
    // The optional keeps "nothing read yet" apart from an empty text.
    if (above.bytes && *above.bytes == bytes)
        return above.value;
    if (above.bytes)
        above.bytes->assign(bytes);
    else
        above.bytes.emplace(bytes);
    // As columnText reads it, from the bytes already fetched.
    above.value = QString::fromUtf8(text, qsizetype(bytes.size()));
    return above.value;
}

void bindValue(Connection &c, sqlite3_stmt *stmt, int i, const Value &v)
{
    int rc = SQLITE_OK;
    switch (v.type()) {
    case Value::Type::Null:
        rc = sqlite3_bind_null(stmt, i);
        break;
    case Value::Type::Text: {
        const QByteArray utf8 = v.text()->toUtf8();
        // SQLITE_TRANSIENT makes the engine copy the bytes, which are gone at the end of this
        // block, before the statement is stepped.
        rc = sqlite3_bind_text(stmt, i, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
        break;
    }
    case Value::Type::Integer:
        rc = sqlite3_bind_int64(stmt, i, *v.toInteger());
        break;
    case Value::Type::Double:
        rc = sqlite3_bind_double(stmt, i, *v.toDouble());
        break;
    case Value::Type::Currency:
        // Bound as the raw scaled integer, which fromStorage turns back with fromRaw.
        rc = sqlite3_bind_int64(stmt, i, v.toCurrency()->raw());
        break;
    case Value::Type::Date: {
        const QByteArray iso = isoDate(*v.toDate());
        rc = sqlite3_bind_text(stmt, i, iso.constData(), int(iso.size()), SQLITE_TRANSIENT);
        break;
    }
    case Value::Type::Bool:
        rc = sqlite3_bind_int(stmt, i, v.toBool() ? 1 : 0);
        break;
    }
    if (rc != SQLITE_OK)
        c.fail(rc);
}

static DbError conversionError(const ColumnInfo &column)
{
    return DbError(DbError::ConversionError, u"データ型が一致しません。(%1)"_s.arg(column.name));
}

static Value wholeNumber(const Value &v, const ColumnInfo &column, std::int64_t lowest, std::int64_t highest)
{
    // Blank text is refused here, before toInteger has a say in it.
    if (v.type() == Value::Type::Text && v.text()->trimmed().isEmpty())
        throw conversionError(column);
    const auto n = v.toInteger();
    if (!n)
        throw conversionError(column);
    // A number out of range is reported as an overflow, not a conversion error: 256 for a byte
    // column ends here.
    if (*n < lowest || *n > highest)
        throw DbError(DbError::NumericOverflow,
                      u"数値フィールドのオーバーフローです。(%1)"_s.arg(column.name));
    return *n;
}

// Characters, a surrogate pair counting once, as the column's size counts them.
static qsizetype characterCount(const QString &text)
{
    // Three UTF-16 units holding one surrogate pair count as 2; a lone surrogate counts as 1.
    qsizetype count = text.size();
    for (qsizetype i = 1; i < text.size(); ++i)
        if (text[i].isLowSurrogate() && text[i - 1].isHighSurrogate())
            --count;
    return count;
}

Value toStorage(const Value &v, const ColumnInfo &column)
{
    // A yes/no column has no Null, here as in fromStorage. For other types Null passes without a
    // look at the column's not-null rule.
    if (v.isNull())
        return column.type == ColumnType::YesNo ? Value(false) : Value();
    switch (column.type) {
    case ColumnType::Text:
    case ColumnType::LongText: {
        const QString text = v.toString();
        // Size 0 means no limit, which is what fromDeclaration leaves for LONGTEXT. With size 3, a
        // text of four characters throws.
        if (column.size > 0 && characterCount(text) > column.size)
            throw DbError(
                DbError::FieldTooSmall,
                u"フィールドが小さすぎるため、入力しようとしたデータを受け入れることができません。(%1)"_s.arg(
                    column.name));
        return text;
    }
    case ColumnType::Byte:
        return wholeNumber(v, column, 0, 255);
    case ColumnType::Integer16:
        return wholeNumber(v, column, std::numeric_limits<std::int16_t>::min(),
                           std::numeric_limits<std::int16_t>::max());
    case ColumnType::Integer32:
        return wholeNumber(v, column, std::numeric_limits<std::int32_t>::min(),
                           std::numeric_limits<std::int32_t>::max());
    case ColumnType::Currency: {
        const auto c = v.toCurrency();
        if (!c)
            throw conversionError(column);
        return *c;
    }
    case ColumnType::Double: {
        const auto d = v.toDouble();
        if (!d)
            throw conversionError(column);
        return *d;
    }
    case ColumnType::Date: {
        const auto d = v.toDate();
        if (!d)
            throw conversionError(column);
        return *d;
    }
    case ColumnType::YesNo:
        // Text must be true or false in any case, or hold a number; other text throws rather than
        // being taken as one of the two.
        if (v.type() == Value::Type::Text) {
            const QString t = v.text()->trimmed();
            if (t.compare(u"true", Qt::CaseInsensitive) != 0 &&
                t.compare(u"false", Qt::CaseInsensitive) != 0 && !v.toDouble())
                throw conversionError(column);
        }
        return v.toBool();
    case ColumnType::Other:
        return v;
    }
    return v;
}

// Expects a value that toStorage returned. An empty optional means the result is not known here;
// an optional holding Null means the column reads back Null.
std::optional<Value> asStored(const Value &stored, ColumnType type)
{
    if (stored.isNull())
        return type == ColumnType::YesNo ? Value(false) : Value();
    switch (type) {
    case ColumnType::Text:
    case ColumnType::LongText: {
        const QString text = stored.toString();
        // Stored as UTF-8: a lone surrogate comes back as the replacement character.
        return text.isValidUtf16() ? Value(text) : Value(QString::fromUtf8(text.toUtf8()));
    }
    case ColumnType::Double: {
        const auto d = stored.toDouble();
        if (!d)
            return std::nullopt;
        return std::isnan(*d) ? Value() : Value(*d); // the engine stores NaN as Null
    }
    case ColumnType::Date: {
        const auto d = stored.toDate();
        if (!d)
            return std::nullopt;
        if (d->year() >= 1 && d->year() <= 9999)
            return Value(*d);
        // Other years take the same route as a stored date, written by isoDate and parsed again,
        // so the answer is what a read would give.
        return Value(Value(QString::fromUtf8(isoDate(*d))).toDate());
    }
    case ColumnType::Byte:
    case ColumnType::Integer16:
    case ColumnType::Integer32:
    case ColumnType::Currency:
    case ColumnType::YesNo:
        // toStorage has already brought these to the column's kind and range, and they are stored
        // as integers without loss.
        return stored;
    // The column's affinity may change the value on storing, such as text "5" into the number 5,
    // so no answer is given.
    case ColumnType::Other:
        break;
    }
    return std::nullopt;
}
