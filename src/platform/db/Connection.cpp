#include "Connection.h"

#include "DbError.h"

#include <cctype>
#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

QString quotedIdentifier(const QString &identifier)
{
    QString s = identifier;
    s.replace(u'"', u"\"\""_s);
    return u'"' + s + u'"';
}

Connection::~Connection()
{
    sqlite3_close_v2(db);
}

void Connection::fail(int rc) const
{
    throw DbError(rc, QString::fromUtf8(sqlite3_errmsg(db)));
}

const QList<ColumnInfo> &Connection::columns(const QString &schema, const QString &table)
{
    // Another connection may have changed the schema since the columns were read.
    {
        Statement version(*this, u"PRAGMA %1.schema_version"_s.arg(quotedIdentifier(schema)));
        const std::int64_t now = version.step() ? sqlite3_column_int64(version.get(), 0) : -1;
        auto known = schemaVersions.find(schema);
        if (known == schemaVersions.end() || *known != now) {
            columnCache.clear();
            schemaVersions.insert(schema, now);
        }
    }
    const QString key = schema + u'.' + table;
    auto it = columnCache.find(key);
    if (it != columnCache.end())
        return *it;
    QList<ColumnInfo> cols;
    {
        Statement st(*this,
                     u"PRAGMA %1.table_info(%2)"_s.arg(quotedIdentifier(schema), quotedIdentifier(table)));
        while (st.step()) {
            const auto name =
                QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(st.get(), 1)));
            const auto type =
                QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(st.get(), 2)));
            cols << ColumnInfo::fromDeclaration(name, type);
        }
    }
    return *columnCache.insert(key, cols);
}

Statement::Statement(Connection &c, const QString &sql) : conn(c)
{
    const QByteArray utf8 = sql.toUtf8();
    const char *tail = nullptr;
    const int rc = sqlite3_prepare_v2(conn.db, utf8.constData(), int(utf8.size()), &stmt, &tail);
    if (rc != SQLITE_OK)
        conn.fail(rc);
    if (!stmt)
        throw DbError(SQLITE_MISUSE, u"empty statement"_s);
    for (; tail && *tail; ++tail)
        if (*tail != ';' && !std::isspace(static_cast<unsigned char>(*tail))) {
            sqlite3_finalize(stmt);
            stmt = nullptr;
            throw DbError(SQLITE_MISUSE, u"only one statement may be run at a time"_s);
        }
}

Statement::~Statement()
{
    sqlite3_finalize(stmt);
}

void Statement::bind(const QList<Value> &params)
{
    if (params.size() != sqlite3_bind_parameter_count(stmt))
        throw DbError(SQLITE_RANGE,
                      u"the statement takes %1 parameters, %2 given"_s.arg(sqlite3_bind_parameter_count(stmt))
                          .arg(params.size()));
    for (int i = 0; i < params.size(); ++i)
        bindValue(conn, stmt, i + 1, params[i]);
}

bool Statement::step()
{
    const int rc = sqlite3_step(stmt);
    if (rc == SQLITE_ROW)
        return true;
    if (rc == SQLITE_DONE)
        return false;
    conn.fail(rc);
}

Value Statement::column(int i) const
{
    const char *decl = sqlite3_column_decltype(stmt, i);
    const ColumnType type =
        decl ? ColumnInfo::fromDeclaration({}, QString::fromUtf8(decl)).type : ColumnType::Other;
    return fromStorage(stmt, i, type);
}

static QString columnText(sqlite3_stmt *stmt, int i)
{
    return QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(stmt, i)),
                             sqlite3_column_bytes(stmt, i));
}

Value fromStorage(sqlite3_stmt *stmt, int i, ColumnType type)
{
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
        return Value(Currency::fromDouble(sqlite3_column_double(stmt, i) / double(Currency::Scale)));
    case ColumnType::Double:
        return sqlite3_column_double(stmt, i);
    case ColumnType::Date:
        return Value(Value(columnText(stmt, i)).toDate());
    case ColumnType::YesNo:
        return sqlite3_column_int64(stmt, i) != 0;
    case ColumnType::Other:
        break;
    }
    switch (storage) {
    case SQLITE_INTEGER:
        return std::int64_t(sqlite3_column_int64(stmt, i));
    case SQLITE_FLOAT:
        return sqlite3_column_double(stmt, i);
    default:
        return columnText(stmt, i);
    }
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
        rc = sqlite3_bind_int64(stmt, i, v.toCurrency()->raw());
        break;
    case Value::Type::Date: {
        const QByteArray iso = v.toDate()->toString(u"yyyy-MM-dd").toUtf8();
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
    if (v.type() == Value::Type::Text && v.text()->trimmed().isEmpty())
        throw conversionError(column);
    const auto n = v.toInteger();
    if (!n)
        throw conversionError(column);
    if (*n < lowest || *n > highest)
        throw DbError(DbError::NumericOverflow,
                      u"数値フィールドのオーバーフローです。(%1)"_s.arg(column.name));
    return *n;
}

Value toStorage(const Value &v, const ColumnInfo &column)
{
    if (v.isNull())
        return column.type == ColumnType::YesNo ? Value(false) : Value();
    switch (column.type) {
    case ColumnType::Text:
    case ColumnType::LongText: {
        const QString text = v.toString();
        if (column.size > 0 && text.toUcs4().size() > column.size)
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
