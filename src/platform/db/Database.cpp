#include "Database.h"

#include "Connection.h"
#include "DbError.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

Database Database::open(const QString &path, Durability durability)
{
    Database db = openUnconfigured(path);
    db.configure(durability);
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
    sqlite3 *db = nullptr;
    const int rc = sqlite3_open_v2(path.toUtf8().constData(), &db, flags, nullptr);
    if (rc != SQLITE_OK) {
        const QString message =
            db ? QString::fromUtf8(sqlite3_errmsg(db)) : QString::fromUtf8(sqlite3_errstr(rc));
        sqlite3_close_v2(db);
        throw DbError(rc, message + u" (" + path + u')');
    }
    sqlite3_busy_timeout(db, 2000);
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
        Statement(c, u"PRAGMA journal_mode=WAL"_s).step();
        Statement(c,
                  durability == Durability::Full ? u"PRAGMA synchronous=FULL"_s : u"PRAGMA synchronous=OFF"_s)
            .step();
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
    Statement st(c, sql);
    st.bind(params);
    while (st.step()) {
    }
    static const QRegularExpression ddl(u"^\\s*(create|alter|drop)\\b"_s,
                                        QRegularExpression::CaseInsensitiveOption);
    if (ddl.match(sql).hasMatch())
        c.forgetColumns();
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

void Database::attach(const QString &path, const QString &schema)
{
    static const QRegularExpression plain(u"^[A-Za-z_][A-Za-z0-9_]*$"_s);
    if (!plain.match(schema).hasMatch())
        throw DbError(SQLITE_MISUSE, u"invalid schema name"_s);
    Execute(u"ATTACH DATABASE ? AS "_s + schema, {Value(path)});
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
    return tableNames(schema).contains(table);
}

void Database::CreateField(const QString &table, const QString &name, int typeCode, int size)
{
    Connection &c = connection();
    const QString declaration = declarationForTypeCode(typeCode, size);
    if (declaration.isEmpty())
        throw DbError(3259, u"フィールドのデータ型が正しくありません。(%1)"_s.arg(name));
    const auto &existing = c.columns(u"main"_s, table);
    if (existing.isEmpty())
        throw DbError(3011, u"テーブル '%1' が見つかりません。"_s.arg(table));
    for (const ColumnInfo &col : existing)
        if (col.name.compare(name, Qt::CaseInsensitive) == 0)
            throw DbError(3191, u"フィールド '%1' は既に定義されています。"_s.arg(name));
    Execute(u"ALTER TABLE %1 ADD COLUMN %2 %3"_s.arg(quotedIdentifier(table), quotedIdentifier(name),
                                                     declaration));
    c.forgetColumns();
}

void Database::beginTransaction()
{
    Connection &c = connection();
    Execute(u"SAVEPOINT sp%1"_s.arg(c.savepointDepth));
    ++c.savepointDepth;
}

bool Database::inTransaction() const
{
    return conn && (conn->savepointDepth > 0 || !sqlite3_get_autocommit(conn->db));
}

void Database::commit()
{
    Connection &c = connection();
    if (c.savepointDepth == 0)
        throw DbError(3034, u"トランザクションが開始されていません。"_s);
    Execute(u"RELEASE sp%1"_s.arg(c.savepointDepth - 1));
    --c.savepointDepth;
}

void Database::rollback()
{
    Connection &c = connection();
    if (c.savepointDepth == 0)
        throw DbError(3034, u"トランザクションが開始されていません。"_s);
    Execute(u"ROLLBACK TO sp%1"_s.arg(c.savepointDepth - 1));
    Execute(u"RELEASE sp%1"_s.arg(c.savepointDepth - 1));
    --c.savepointDepth;
    c.forgetColumns();
}

Transaction::Transaction(Database &db) : db(db)
{
    db.beginTransaction();
}

Transaction::~Transaction()
{
    if (!open)
        return;
    try {
        db.rollback();
    } catch (const DbError &) {
        // the connection is gone; nothing is left to roll back
    }
}

void Transaction::commit()
{
    db.commit();
    open = false;
}
