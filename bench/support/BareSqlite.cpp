/*
 * Thin RAII wrappers over a SQLite connection and its prepared statements, turning failed calls
 * into exceptions. A BareDb opens and tunes one file, and attach adds others to the same
 * connection under a schema name. A BareStatement borrows that connection's handle and goes
 * through bind, step and reset, so it can be run again without being prepared anew.
 */
#include "BareSqlite.h"

#include <stdexcept>
#include <string>

namespace {

void check(sqlite3 *db, int rc)
{
    // Row and done are the normal results of a step, so they pass as success along with OK.
    if (rc != SQLITE_OK && rc != SQLITE_ROW && rc != SQLITE_DONE)
        throw std::runtime_error(std::string("sqlite: ") + sqlite3_errmsg(db));
}

// The program's cache and memory map (see Database.cpp).
void tune(BareDb &db, const std::string &schema)
{
    // A negative cache size counts KiB, so this is 32 MiB; the map below is 256 MiB. Both hold per
    // schema, hence a call for each attached file.
    db.exec(("PRAGMA " + schema + ".cache_size = -32768").c_str());
    db.exec(("PRAGMA " + schema + ".mmap_size = 268435456").c_str());
}

} // namespace

BareDb::BareDb(const QString &path, bool full)
{
    check(db, sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr));
    exec("PRAGMA journal_mode=WAL");
    exec(full ? "PRAGMA synchronous=FULL" : "PRAGMA synchronous=OFF");
    exec("PRAGMA threads = 4"); // as the program's (see Database.cpp)
    tune(*this, "main");
}

BareDb::~BareDb()
{
    sqlite3_close_v2(db);
}

void BareDb::exec(const char *sql)
{
    check(db, sqlite3_exec(db, sql, nullptr, nullptr, nullptr));
}

void BareDb::attach(const QString &path, const char *schema, bool full)
{
    BareStatement st(*this, (std::string("ATTACH DATABASE ? AS ") + schema).c_str());
    st.bind(1, text(path)).run();
    exec((std::string("PRAGMA ") + schema + (full ? ".synchronous=FULL" : ".synchronous=OFF")).c_str());
    tune(*this, schema);
}

BareStatement::BareStatement(BareDb &bare, const char *sql) : db(bare.get())
{
    check(db, sqlite3_prepare_v2(db, sql, -1, &st, nullptr));
}

BareStatement::~BareStatement()
{
    sqlite3_finalize(st);
}

BareStatement &BareStatement::bind(int i, const Param &value)
{
    int rc = SQLITE_OK;
    if (std::holds_alternative<std::monostate>(value))
        rc = sqlite3_bind_null(st, i);
    else if (const auto *n = std::get_if<std::int64_t>(&value))
        rc = sqlite3_bind_int64(st, i, *n);
    else if (const auto *d = std::get_if<double>(&value))
        rc = sqlite3_bind_double(st, i, *d);
    else {
        const QByteArray &t = std::get<QByteArray>(value);
        // SQLite takes its own copy, since the caller's value may be a temporary that is gone
        // before the step.
        rc = sqlite3_bind_text(st, i, t.constData(), int(t.size()), SQLITE_TRANSIENT);
    }
    check(db, rc);
    return *this;
}

bool BareStatement::step()
{
    const int rc = sqlite3_step(st);
    check(db, rc);
    return rc == SQLITE_ROW;
}

void BareStatement::run()
{
    while (step()) {
    }
    reset();
}

void BareStatement::reset()
{
    // The bindings survive a reset. Its result only repeats the last step's error, which step has
    // already thrown.
    sqlite3_reset(st);
}
