// An SQLite link file, another application's, opened through the database layer only for reading: its
// contents, time and journal mode stay as they were, nothing can be written through it, and a locked or
// damaged file fails with an error that names it.
#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "platform/mdb/FileKind.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <sqlite3.h>

using namespace Qt::StringLiterals;

namespace {

// Takes the whole file, so that a comparison before and after finds even one changed byte.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

// The journal mode as the file's header records it: 1 rollback journal, 2 write-ahead log.
int headerJournal(const QString &path)
{
    // Needs a file of at least 19 bytes; linkFile creates a table, so the header has been written
    // by then.
    return int(readAll(path).at(18));
}

} // namespace

// Each test makes its file with linkFile or from altered bytes, opens it with
// Database::openReadOnly and then looks at the file itself again. Keeping the making apart from
// the layer under test means that a fault in the layer cannot shape the file it is tested on.
class SqliteLinkTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir;

    // A link application's file, made with the engine directly, not through our layer.
    QString linkFile(const QString &name, const char *journal)
    {
        const QString path = dir.filePath(name);
        // A file left from before would already hold the table, and CREATE TABLE would fail.
        QFile::remove(path);
        sqlite3 *db = nullptr;
        sqlite3_open(QFile::encodeName(path).constData(), &db);
        // The journal mode comes first, so that the table and its rows are already written under
        // it. The three rows include a NULL ふりがな, which the sorted read relies on.
        const QByteArray sql = "PRAGMA journal_mode=" + QByteArray(journal) +
                               ";"
                               "CREATE TABLE 顧客マスタ (名称 TEXT, ふりがな TEXT, 単価 INTEGER);"
                               "INSERT INTO 顧客マスタ VALUES ('山田', 'ﾔﾏﾀﾞ', 120), ('O''Hara', NULL, 0),"
                               " ('青木', '', 5);";
        sqlite3_exec(db, sql.constData(), nullptr, nullptr, nullptr);
        // Closing the last connection to a write-ahead log database moves the log into the main
        // file and removes it, so the one file then holds everything.
        sqlite3_close(db);
        return path;
    }

private Q_SLOTS:
    void readsWithoutWriting_data();
    void readsWithoutWriting();
    void lockedFileFails();
    void badFilesFail_data();
    void badFilesFail();
};

void SqliteLinkTest::readsWithoutWriting_data()
{
    QTest::addColumn<QString>("journal");
    QTest::addColumn<int>("header");
    QTest::newRow("rollback journal") << u"delete"_s << 1;
    QTest::newRow("write-ahead log") << u"wal"_s << 2;
}

void SqliteLinkTest::readsWithoutWriting()
{
    QFETCH(QString, journal);
    QFETCH(int, header);
    const QString path = linkFile(u"link-%1.db"_s.arg(journal), journal.toLatin1().constData());
    QCOMPARE(fileKind(path), FileKind::SQLite);
    // Makes sure the file really is in the mode the row asks for; otherwise both rows could test
    // the same thing.
    QCOMPARE(headerJournal(path), header);
    const QDateTime past(QDate(2004, 4, 1), QTime(12, 0), Qt::UTC);
    {
        // The block closes the file before the database opens it, and the bytes are taken after
        // the time is set.
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadWrite));
        QVERIFY(f.setFileTime(past, QFileDevice::FileModificationTime));
    }
    const QByteArray before = readAll(path);

    Database db = Database::openReadOnly(path);
    QCOMPARE(db.tableNames(), QStringList{u"顧客マスタ"_s});
    // SQLite sorts NULL before any text, so the O'Hara row comes first.
    Recordset rs = db.OpenRecordset(u"select * from 顧客マスタ order by ふりがな"_s);
    QCOMPARE(rs.RecordCount(), 3);
    QVERIFY(rs.value(u"ふりがな"_s).isNull());
    rs.MoveNext();
    QCOMPARE(rs.value(u"ふりがな"_s), Value(u""_s));
    QCOMPARE(db.scalar(u"PRAGMA journal_mode"_s), Value(journal));
    // Nothing goes in through it, whatever is tried.
    QVERIFY_THROWS_EXCEPTION(DbError, db.Execute(u"delete from 顧客マスタ"_s));
    QVERIFY_THROWS_EXCEPTION(DbError, db.Execute(u"create table t (a)"_s));
    // SQLite may answer a refused change of mode with the old mode instead of an error, so both
    // ways are accepted here and the query after it decides. The mode asked for is always the
    // other one: delete for a log file, wal for the rest.
    try {
        db.Execute(u"PRAGMA journal_mode=%1"_s.arg(header == 2 ? u"delete"_s : u"wal"_s));
    } catch (const DbError &) {
        // refused outright: as good as left alone
    }
    QCOMPARE(db.scalar(u"PRAGMA journal_mode"_s), Value(journal));
    // Puts the recordset on a row, so that the edit cannot fail merely for want of one.
    rs.MoveFirst();
    // The refusal may come at any of the three steps, so they are tried as one.
    const auto edit = [&] {
        rs.Edit();
        rs[u"名称"_s] = Value(u"書換"_s);
        rs.Update();
    };
    QVERIFY_THROWS_EXCEPTION(DbError, edit());
    // Closed before the comparison, because closing a database can itself write to the file.
    rs.Close();
    db.close();

    QCOMPARE(readAll(path), before);
    QCOMPARE(headerJournal(path), header);
    QCOMPARE(QFileInfo(path).lastModified().toUTC(), past);
}

void SqliteLinkTest::lockedFileFails()
{
    // The link application is in the middle of writing, holding the file to itself.
    const QString path = linkFile(u"locked.db"_s, "delete");
    sqlite3 *writer = nullptr;
    sqlite3_open(QFile::encodeName(path).constData(), &writer);
    // BEGIN EXCLUSIVE takes the lock at once. It shuts out readers only with a rollback journal,
    // which is why the file is made with "delete": under a write-ahead log others could go on
    // reading.
    QCOMPARE(sqlite3_exec(writer, "BEGIN EXCLUSIVE; DELETE FROM 顧客マスタ;", nullptr, nullptr, nullptr),
             SQLITE_OK);
    try {
        // SQLite itself touches a file only when it is first used, so an error expected here means
        // that opening must already read from it.
        Database::openReadOnly(path);
        QFAIL("opened a locked file");
    } catch (const DbError &e) {
        QCOMPARE(e.number(), SQLITE_BUSY);
        QVERIFY2(e.description().contains(path), qPrintable(e.description()));
    }
    // Takes back the uncommitted DELETE, so all three rows are there for the last check.
    sqlite3_exec(writer, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(writer);
    // Free again, it reads whole.
    QCOMPARE(Database::openReadOnly(path).OpenRecordset(u"顧客マスタ"_s).RecordCount(), 3);
}

void SqliteLinkTest::badFilesFail_data()
{
    QTest::addColumn<QString>("path");

    auto write = [&](const QString &name, const QByteArray &bytes) {
        QFile f(dir.filePath(name));
        f.open(QIODevice::WriteOnly | QIODevice::Truncate);
        f.write(bytes);
        return f.fileName();
    };
    const QByteArray sound = readAll(linkFile(u"sound.db"_s, "delete"));
    QByteArray damaged = sound;
    // Keeps the first 4096 bytes and the length, so the header still reads well and the damage
    // shows only further in.
    damaged.replace(4096, sound.size() - 4096, QByteArray(sound.size() - 4096, '\x5a'));
    QByteArray badHeader = sound;
    // Changes offsets 16 to 23. The 16 bytes that mark an SQLite file stay, so the fields behind
    // them have to give it away.
    badHeader.replace(16, 8, QByteArray(8, '\xff'));
    QFile access(QStringLiteral(KESTM_FIXTURES "/brinkdata2K.mdb"));
    access.open(QIODevice::ReadOnly);

    QTest::newRow("missing") << dir.filePath(u"none.db"_s);
    QTest::newRow("folder") << dir.path();
    QTest::newRow("text") << write(u"text.db"_s, "SQLite? no.\n");
    QTest::newRow("an Access file") << write(u"access.db"_s, access.readAll());
    QTest::newRow("header overwritten") << write(u"header.db"_s, badHeader);
    QTest::newRow("pages overwritten") << write(u"pages.db"_s, damaged);
}

void SqliteLinkTest::badFilesFail()
{
    QFETCH(QString, path);
    const bool existed = QFileInfo::exists(path);
    // A folder or a missing path has no bytes to compare; for those only their existence is
    // checked afterwards.
    const QByteArray before = existed && QFileInfo(path).isFile() ? readAll(path) : QByteArray();
    try {
        Database db = Database::openReadOnly(path);
        // Opening may still succeed when only later pages are damaged, so a query is made as well.
        // Such an error can come from the engine without the path, and the check below then
        // accepts SQLITE_CORRUPT alone.
        db.OpenRecordset(u"select * from 顧客マスタ order by ふりがな"_s);
        QFAIL("read a bad file");
    } catch (const DbError &e) {
        QVERIFY2(e.description().contains(path) || e.number() == SQLITE_CORRUPT, qPrintable(e.description()));
    }
    // Nothing made, nothing changed.
    QCOMPARE(QFileInfo::exists(path), existed);
    if (!before.isEmpty())
        QCOMPARE(readAll(path), before);
}

QTEST_GUILESS_MAIN(SqliteLinkTest)
#include "tst_sqlitelink.moc"
