#include "Database.h"

#include "Connection.h"
#include "DbError.h"
#include "Like.h"

#include <QRegularExpression>
#include <map>

using namespace Qt::StringLiterals;

namespace {

// Pages the engine keeps in memory and bytes it reads through a memory map, per file: room for more
// than a year of quotations (10,000 of 20 lines with 10,000 customers and products take 24 MB), so a
// history list or a load reads each page from the disk once. Memory is taken as pages are read.
constexpr int CacheKiB = 32 * 1024;
constexpr qint64 MappedBytes = qint64(256) * 1024 * 1024;
// Helper threads a statement may start for a large sort (the whole history list).
constexpr int SortThreads = 4;

// Statements after which what the layer knows of tables may be out of date.
bool changesSchema(QStringView sql)
{
    qsizetype i = 0;
    while (i < sql.size() && sql[i].isSpace())
        ++i;
    for (const QStringView word : {u"create", u"alter", u"drop", u"attach", u"detach"}) {
        const qsizetype end = i + word.size();
        if (end <= sql.size() && sql.sliced(i, word.size()).compare(word, Qt::CaseInsensitive) == 0 &&
            (end == sql.size() || !(sql[end].isLetterOrNumber() || sql[end] == u'_')))
            return true;
    }
    return false;
}

void run(Connection &c, const QString &sql)
{
    Statement st(c, sql);
    while (st.step()) {
    }
}

// Ends whatever transaction the engine still has open on the connection.
void rollbackWhole(Connection &c)
{
    if (!sqlite3_get_autocommit(c.db))
        run(c, u"ROLLBACK"_s);
}

// Reads of the file: a larger page cache and memory-mapped reads.
void tuneReads(Connection &c, const QString &schema)
{
    const QString s = quotedIdentifier(schema);
    run(c, u"PRAGMA %1.cache_size = %2"_s.arg(s).arg(-CacheKiB));
    run(c, u"PRAGMA %1.mmap_size = %2"_s.arg(s).arg(MappedBytes));
}

} // namespace

Database Database::open(const QString &path, Durability durability)
{
    Database db = openUnconfigured(path);
    db.configure(durability);
    return db;
}

Database Database::openShared(const QString &path, Durability durability)
{
    // Never destroyed: a holder may outlive the thread's own objects at exit.
    thread_local auto *held = new std::map<std::pair<QString, Durability>, std::weak_ptr<Connection>>;
    const std::pair key{path, durability};
    if (const auto it = held->find(key); it != held->end())
        if (std::shared_ptr<Connection> c = it->second.lock())
            return Database(std::move(c));
    Database db = open(path, durability);
    std::erase_if(*held, [](const auto &entry) { return entry.second.expired(); });
    (*held)[key] = db.conn;
    return db;
}

Database Database::openUnconfigured(const QString &path)
{
    return openChecked(path, SQLITE_OPEN_READWRITE);
}

Database Database::openReadOnly(const QString &path)
{
    // A plain path, never a URI: its text cannot turn into options.
    return openChecked(path, SQLITE_OPEN_READONLY);
}

Database Database::openChecked(const QString &path, int flags)
{
    // The engine would open an empty name as a private scratch database; it names no file here.
    if (path.isEmpty())
        throw DbError(SQLITE_CANTOPEN, u"ファイル名がありません。"_s);
    sqlite3 *db = nullptr;
    // A connection is used by one thread only, so it takes no lock of its own: the engine would
    // otherwise take one for every call, each cell read included.
    const int rc = sqlite3_open_v2(path.toUtf8().constData(), &db, flags | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc != SQLITE_OK) {
        const QString message =
            db ? QString::fromUtf8(sqlite3_errmsg(db)) : QString::fromUtf8(sqlite3_errstr(rc));
        sqlite3_close_v2(db);
        throw DbError(rc, message + u" (" + path + u')');
    }
    sqlite3_busy_timeout(db, 2000);
    registerLike(db);
    auto conn = std::make_shared<Connection>(db, path);
    try {
        // The first read tells a database from any other file, and a locked file from a free one.
        Statement(*conn, u"SELECT count(*) FROM sqlite_master"_s).step();
    } catch (const DbError &e) {
        throw DbError(e.number(), e.description() + u" (" + path + u')');
    }
    return Database(std::move(conn));
}

void Database::configure(Durability durability)
{
    Connection &c = connection();
    if (sqlite3_db_readonly(c.db, "main"))
        return;
    try {
        // Both keep a write-ahead log: a crash of the program leaves either file whole (the work file
        // has no other copy, and a second connection of the grid reads it). The work file is scratch:
        // it is never synced.
        run(c, u"PRAGMA journal_mode=WAL"_s);
        run(c, durability == Durability::Full ? u"PRAGMA synchronous=FULL"_s : u"PRAGMA synchronous=OFF"_s);
        run(c, u"PRAGMA threads = %1"_s.arg(SortThreads));
        tuneReads(c, u"main"_s);
    } catch (const DbError &e) {
        throw DbError(e.number(), e.description() + u" (" + c.path + u')');
    }
}

Connection &Database::connection() const
{
    if (!conn)
        throw DbError(DbError::NotOpen, u"データベースが開かれていません。"_s);
    return *conn;
}

void Database::close()
{
    conn.reset();
}

QString Database::path() const
{
    return conn ? conn->path : QString();
}

int Database::Execute(const QString &sql, const QList<Value> &params)
{
    Connection &c = connection();
    {
        Statement st(c, sql);
        st.bind(params);
        while (st.step()) {
        }
    }
    if (changesSchema(sql))
        c.forgetSchema();
    return sqlite3_changes(c.db);
}

Recordset Database::OpenRecordset(const QString &tableOrQuery, const QList<Value> &params)
{
    Recordset rs;
    rs.d = std::make_shared<Recordset::Data>();
    rs.d->conn = conn;
    connection();
    const QString trimmed = tableOrQuery.trimmed();
    static const QRegularExpression bareName(u"^[^\\s(),;'\"]+$"_s);
    if (bareName.match(trimmed).hasMatch()) {
        const qsizetype dot = trimmed.indexOf(u'.');
        const QString schema = dot > 0 ? trimmed.left(dot) : u"main"_s;
        const QString table = dot > 0 ? trimmed.mid(dot + 1) : trimmed;
        rs.d->sql =
            u"SELECT * FROM %1.%2 ORDER BY rowid"_s.arg(quotedIdentifier(schema), quotedIdentifier(table));
    } else {
        rs.d->sql = tableOrQuery;
    }
    rs.d->params = params;
    rs.load();
    return rs;
}

Value Database::scalar(const QString &sql, const QList<Value> &params)
{
    Statement st(connection(), sql);
    st.bind(params);
    if (!st.step())
        return {};
    return st.column(0);
}

QList<Value> Database::column(const QString &sql, const QList<Value> &params)
{
    Statement st(connection(), sql);
    st.bind(params);
    QList<Value> values;
    if (!st.step())
        return values;
    // The column's declared type, read once for all rows.
    const char *decl = sqlite3_column_decltype(st.get(), 0);
    const ColumnType type =
        decl ? ColumnInfo::fromDeclaration({}, QString::fromUtf8(decl)).type : ColumnType::Other;
    do
        values << fromStorage(st.get(), 0, type);
    while (st.step());
    return values;
}

QList<Value> Database::rows(const QString &sql, const QList<Value> &params)
{
    Connection &c = connection();
    Statement st(c, sql);
    st.bind(params);
    QList<Value> cells;
    // The shape is read after the first step, as a recordset reads it.
    if (!st.step())
        return cells;
    sqlite3_stmt *s = st.get();
    const int count = sqlite3_column_count(s);
    CellReader reader(c.shape(s, false).types);
    do {
        for (int i = 0; i < count; ++i)
            cells << reader.read(s, i, i);
    } while (st.step());
    return cells;
}

void Database::eachRow(const QString &sql, const QList<Value> &params,
                       const std::function<void(const RowView &)> &each)
{
    Statement st(connection(), sql);
    st.bind(params);
    const RowView row(st.get());
    while (st.step())
        each(row);
}

bool RowView::isNull(int i) const
{
    return sqlite3_column_type(stmt, i) == SQLITE_NULL;
}

std::int64_t RowView::integer(int i) const
{
    return sqlite3_column_int64(stmt, i);
}

QByteArrayView RowView::utf8(int i) const
{
    const auto *text = reinterpret_cast<const char *>(sqlite3_column_text(stmt, i));
    return text ? QByteArrayView(text, sqlite3_column_bytes(stmt, i)) : QByteArrayView();
}

void Database::attach(const QString &path, const QString &schema)
{
    static const QRegularExpression plain(u"^[A-Za-z_][A-Za-z0-9_]*$"_s);
    if (!plain.match(schema).hasMatch())
        throw DbError(SQLITE_MISUSE, u"invalid schema name"_s);
    Execute(u"ATTACH DATABASE ? AS "_s + schema, {Value(path)});
    // Written through here, the attached file keeps every commit as its own connection does.
    run(connection(), u"PRAGMA %1.synchronous=FULL"_s.arg(schema));
    tuneReads(connection(), schema);
}

QStringList Database::tableNames(const QString &schema)
{
    Statement st(connection(),
                 u"SELECT name FROM %1.sqlite_master WHERE type = 'table' "
                 "AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\' ORDER BY rowid"_s.arg(quotedIdentifier(schema)));
    QStringList names;
    while (st.step())
        names << st.column(0).toString();
    return names;
}

QList<ColumnInfo> Database::columns(const QString &table, const QString &schema)
{
    return connection().columns(schema, table);
}

bool Database::hasTable(const QString &table, const QString &schema)
{
    // The one name looked up, not every table's read: a grid asks at each refresh.
    Statement st(connection(), u"SELECT 1 FROM %1.sqlite_master WHERE type = 'table' AND name = ? "
                               "AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\'"_s.arg(quotedIdentifier(schema)));
    st.bind({Value(table)});
    return st.step();
}

void Database::CreateField(const QString &table, const QString &name, int typeCode, int size)
{
    Connection &c = connection();
    const QString declaration = declarationForTypeCode(typeCode, size);
    if (declaration.isEmpty())
        throw DbError(3259, u"フィールドのデータ型が正しくありません。(%1)"_s.arg(name));
    const auto &existing = c.columns(u"main"_s, table);
    if (existing.isEmpty())
        throw DbError(DbError::UnknownTable, u"テーブル '%1' が見つかりません。"_s.arg(table));
    for (const ColumnInfo &col : existing)
        if (col.name.compare(name, Qt::CaseInsensitive) == 0)
            throw DbError(3191, u"フィールド '%1' は既に定義されています。"_s.arg(name));
    Execute(u"ALTER TABLE %1 ADD COLUMN %2 %3"_s.arg(quotedIdentifier(table), quotedIdentifier(name),
                                                     declaration));
}

void Database::beginTransaction()
{
    Connection &c = connection();
    if (c.savepointDepth == 0) {
        c.innerRollbackFailed = false;
        // An engine transaction with none of the layer's open is what a failure left behind: undone
        // here, never carried into the next save, whose commit would then not reach the file.
        rollbackWhole(c);
    }
    Execute(u"SAVEPOINT sp%1"_s.arg(c.savepointDepth));
    ++c.savepointDepth;
}

bool Database::inTransaction() const
{
    return conn && (conn->savepointDepth > 0 || !sqlite3_get_autocommit(conn->db));
}

int Database::transactionDepth() const
{
    return conn ? conn->savepointDepth : 0;
}

void Database::commit()
{
    Connection &c = connection();
    if (c.savepointDepth == 0)
        throw DbError(3034, u"トランザクションが開始されていません。"_s);
    const int level = c.savepointDepth - 1;
    if (level == 0 && c.innerRollbackFailed) {
        c.savepointDepth = 0;
        c.innerRollbackFailed = false;
        c.forgetSchema();
        rollbackWhole(c);
        throw Connection::transactionEnded();
    }
    try {
        Execute(u"RELEASE sp%1"_s.arg(level));
    } catch (const DbError &) {
        // The outermost release is the commit: when it fails, nothing of the transaction may stay
        // open, or every later one would run inside it and fail or never reach the file.
        if (level == 0) {
            c.savepointDepth = 0;
            c.forgetSchema();
            try {
                rollbackWhole(c);
            } catch (const DbError &) {
                // the commit's own error is the one to report; the next begin rolls back again
            }
        }
        throw;
    }
    c.savepointDepth = level;
}

void Database::rollback()
{
    Connection &c = connection();
    if (c.savepointDepth == 0)
        throw DbError(3034, u"トランザクションが開始されていません。"_s);
    const int level = c.savepointDepth - 1;
    c.forgetSchema();
    try {
        Execute(u"ROLLBACK TO sp%1"_s.arg(level));
        Execute(u"RELEASE sp%1"_s.arg(level));
    } catch (const DbError &) {
        c.savepointDepth = level;
        if (level > 0) {
            c.innerRollbackFailed = true;
            throw;
        }
        // The savepoint is gone with the engine's transaction, or cannot be undone alone: undo it
        // all. Should that fail too, the next begin tries again.
        rollbackWhole(c);
        return;
    }
    c.savepointDepth = level;
}

Transaction::Transaction(Database &db) : db(db), level(db.transactionDepth())
{
    db.beginTransaction();
}

Transaction::~Transaction()
{
    if (!open)
        return;
    try {
        while (db.transactionDepth() > level)
            db.rollback();
    } catch (const DbError &) {
        // Nothing is committed: an inner level is marked so that the outermost rolls back whole, and
        // the outermost has been rolled back whole or is retried at the next begin.
    }
}

void Transaction::commit()
{
    db.commit();
    open = false;
}
