// Foreign files are untrusted: the kind of a file by its header, and every way reading an Access file can
// fail (each an AccessError naming the file and the cause), a reader that hangs or crashes included.
// The reader never writes the file it reads.
#include "platform/mdb/AccessError.h"
#include "platform/mdb/AccessReader.h"
#include "platform/mdb/FileKind.h"
#include "support/TestData.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

// The data tables below have columns of these two enums, and a column's value is stored and
// fetched through Qt's meta-type system.
Q_DECLARE_METATYPE(FileKind)
Q_DECLARE_METATYPE(AccessError::Cause)

namespace {

// KESTM_FIXTURES has to be a string literal, since it is joined to the slash while compiling.
QString fixture(const QString &name)
{
    return QStringLiteral(KESTM_FIXTURES "/") + name;
}

// Gives the fixture as bytes in memory, so that a test can cut or alter its own copy and leave the
// shared fixture as it is.
QByteArray fixtureBytes(const QString &name)
{
    QFile f(fixture(name));
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

// Permission bits do not stop root, so the rows that take away read permission would read the file
// after all; those rows are skipped when this is true.
bool runningAsRoot()
{
    return geteuid() == 0;
}

} // namespace

// Each data function builds its files in the one temporary folder, and the test of the same name
// then runs once for each row. The folder lasts as long as the object, so files of one test are
// still there in the next: names such as text.mdb and unreadable.mdb are written again by a later
// data function. Failures are checked in two parts, the cause by number and the description by the
// path it must contain.
class AccessReaderTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir;
    TestDataDir data; // our own SQLite data file

    // Makes the folders in the name as well, as "held/..." needs, and replaces a file left by an
    // earlier test. The file is closed when the function returns, so its bytes are out before
    // anyone uses the path.
    QString write(const QString &name, const QByteArray &bytes)
    {
        const QString path = dir.filePath(name);
        QDir().mkpath(QFileInfo(path).path());
        QFile f(path);
        f.open(QIODevice::WriteOnly | QIODevice::Truncate);
        f.write(bytes);
        return path;
    }
    // A stand-in for the reader: a shell script (run directly, as the reader is, without a shell in between).
    QString standIn(const QString &name, const QByteArray &script)
    {
        const QString path = write(name, "#!/bin/sh\n" + script + "\n");
        // Without the execute bit the script could not be started directly. Write permission
        // stays, so that the same name can be written again.
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        return path;
    }
    // The Access 97 fixture with one byte changed: libmdb 1.0.0 then loops for ever reading its catalog.
    QString loopingFile()
    {
        QByteArray bytes = fixtureBytes(u"jet3-cp932.mdb"_s);
        // The offset fits this one fixture only: with other bytes in jet3-cp932.mdb the change
        // would land elsewhere and the loop could no longer be counted on.
        bytes[122816] = char(0x79);
        return write(u"looping.mdb"_s, bytes);
    }

private Q_SLOTS:
    void fileKinds_data();
    void fileKinds();
    void badInput_data();
    void badInput();
    void readerEndedAfterTimeLimit_data();
    void readerEndedAfterTimeLimit();
    void readerFailures_data();
    void readerFailures();
    void neverWritesTheFile();
    void pathsGoAsTheyAre_data();
    void pathsGoAsTheyAre();
    void fileHeldOpenByItsApplication();
};

void AccessReaderTest::fileKinds_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<FileKind>("kind");

    QByteArray ace = fixtureBytes(u"brinkdata2K.mdb"_s).left(4096);
    // The new name has 15 characters, as many as it replaces (offsets 4 to 18), so nothing behind
    // it moves and the byte at 0x14 is still where the next line sets it.
    ace.replace(4, 15, "Standard ACE DB");
    ace[0x14] = 2;
    // Twenty bytes, offsets 0 to 19: the format's name is whole, but the byte at 0x14 is the first
    // one cut off.
    QByteArray cutHeader = fixtureBytes(u"brinkdata2K.mdb"_s).left(0x14);
    const QString fifo = dir.filePath(u"fifo.mdb"_s);
    // Opening a pipe for reading waits until somebody opens it for writing, and nobody does here.
    // The kind must therefore be found without opening it, or the test would hang.
    mkfifo(QFile::encodeName(fifo).constData(), 0600);
    const QString link = dir.filePath(u"link.mdb"_s);
    QFile::link(fixture(u"KestMData.mdb"_s), link);

    QTest::newRow("Access 97") << fixture(u"jet3-cp932.mdb"_s) << FileKind::Jet3;
    QTest::newRow("Access 2000") << fixture(u"brinkdata2K.mdb"_s) << FileKind::Jet4;
    QTest::newRow("previous format") << fixture(u"KestMData.mdb"_s) << FileKind::Jet4;
    QTest::newRow("through a symbolic link") << link << FileKind::Jet4;
    QTest::newRow("our own data file") << data.dataFile() << FileKind::SQLite;
    // The same bytes as the row before under an Access name: the header decides, not the suffix.
    QTest::newRow("our data file named .mdb") << write(u"own.mdb"_s, [&] {
        QFile f(data.dataFile());
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }()) << FileKind::SQLite;
    QTest::newRow("missing") << dir.filePath(u"none.mdb"_s) << FileKind::Missing;
    QTest::newRow("empty path") << QString() << FileKind::Missing;
    QTest::newRow("folder") << dir.path() << FileKind::Folder;
    QTest::newRow("empty") << write(u"empty.mdb"_s, {}) << FileKind::Empty;
    QTest::newRow("text") << write(u"text.mdb"_s, "顧客名,ふりがな\r\n山田,ﾔﾏﾀﾞ\r\n") << FileKind::Other;
    QTest::newRow("Access 2007") << write(u"ace.accdb"_s, ace) << FileKind::Other;
    QTest::newRow("header cut short") << write(u"cut.mdb"_s, cutHeader) << FileKind::Other;
    // These are 13 of the 16 bytes an SQLite file begins with, so a comparison of only the bytes
    // present would wrongly match.
    QTest::newRow("SQLite header cut short") << write(u"cut.db"_s, "SQLite format") << FileKind::Other;
    QTest::newRow("a pipe, not opened") << fifo << FileKind::Other;
    const QString locked = write(u"unreadable.mdb"_s, fixtureBytes(u"brinkdata2K.mdb"_s));
    // Owner write permission is kept on purpose: badInput_data writes a file of this name again
    // and must be able to open it.
    QFile::setPermissions(locked, QFileDevice::WriteOwner);
    QTest::newRow("unreadable") << locked << FileKind::Unreadable;
}

void AccessReaderTest::fileKinds()
{
    QFETCH(QString, path);
    QFETCH(FileKind, kind);
    if (kind == FileKind::Unreadable && runningAsRoot())
        QSKIP("root reads a file without read permission");
    QCOMPARE(fileKind(path), kind);
}

void AccessReaderTest::badInput_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("table");
    QTest::addColumn<AccessError::Cause>("cause");
    QTest::addColumn<QString>("named");  // besides the path, the message names this
    QTest::addColumn<bool>("listFails"); // the list of tables fails too

    using Cause = AccessError::Cause;
    const QByteArray sound = fixtureBytes(u"brinkdata2K.mdb"_s);
    QByteArray zeroed = sound;
    // Overwrites the 26 pages after the first with zeros, bytes 4096 to 110591. The header page
    // stays, so the file still passes for Jet 4 and the damage has to be found while reading, as
    // Damaged and not NotAccess.
    zeroed.replace(4096, 4096 * 26, QByteArray(4096 * 26, '\0'));
    QByteArray scrambled = sound;
    // Changes every seventh byte from the third page on, always to the same values, so each run
    // meets the same damage. At 8192 the product is 253952, whose low byte is 0; at 8199 it is
    // 254169, low byte 217.
    for (qsizetype i = 8192; i < scrambled.size(); i += 7)
        scrambled[i] = char(i * 31);
    const QString customers = u"顧客マスタ"_s;

    // fileKind tells a folder from a missing file, but to the reader both are Missing.
    QTest::newRow("folder") << dir.path() << customers << Cause::Missing << QString() << true;
    QTest::newRow("missing") << dir.filePath(u"none.mdb"_s) << customers << Cause::Missing << QString()
                             << true;
    QTest::newRow("text") << write(u"text.mdb"_s, "not a database\n") << customers << Cause::NotAccess
                          << QString() << true;
    QTest::newRow("empty") << write(u"empty.mdb"_s, {}) << customers << Cause::NotAccess << u"空"_s << true;
    QTest::newRow("our own data file")
        << data.dataFile() << customers << Cause::NotAccess << u"SQLite"_s << true;
    // 60000 bytes are 14 whole pages of 4096 and 2656 bytes of the next.
    QTest::newRow("truncated within a page")
        << write(u"cut.mdb"_s, sound.left(60000)) << customers << Cause::Damaged << QString() << true;
    // Cut after exactly 15 pages, so the size alone looks right. The list of tables can still be
    // read; only the table's own data is gone.
    QTest::newRow("truncated at a page")
        << write(u"cutpage.mdb"_s, sound.left(4096 * 15)) << customers << Cause::Damaged << QString()
        << false; // the list lies in the pages kept
    QTest::newRow("header page only")
        << write(u"header.mdb"_s, sound.left(4096)) << customers << Cause::Damaged << QString() << true;
    QTest::newRow("overwritten with zeros")
        << write(u"zeroed.mdb"_s, zeroed) << customers << Cause::Damaged << QString() << true;
    QTest::newRow("overwritten with other bytes")
        << write(u"scrambled.mdb"_s, scrambled) << customers << Cause::Damaged << QString() << true;
    QTest::newRow("no such table") << fixture(u"brinkdata2K.mdb"_s) << u"商品マスタ"_s << Cause::NoTable
                                   << u"商品マスタ"_s << false;
    // This table is in the file, but the engine's own tables are treated as if they did not exist.
    QTest::newRow("an engine table") << fixture(u"brinkdata2K.mdb"_s) << u"MSysObjects"_s << Cause::NoTable
                                     << u"MSysObjects"_s << false;
    const QString locked = write(u"unreadable.mdb"_s, sound);
    QFile::setPermissions(locked, QFileDevice::WriteOwner);
    QTest::newRow("unreadable") << locked << customers << Cause::Unreadable << QString() << true;
}

void AccessReaderTest::badInput()
{
    QFETCH(QString, path);
    QFETCH(QString, table);
    QFETCH(AccessError::Cause, cause);
    QFETCH(QString, named);
    QFETCH(bool, listFails);
    if (cause == AccessError::Cause::Unreadable && runningAsRoot())
        QSKIP("root reads a file without read permission");
    const AccessReader reader;
    // Reads the table first, then the list of tables. The second turn is passed over for rows
    // where the list is still expected to succeed.
    for (const bool whole : {true, false}) {
        if (!whole && !listFails)
            continue;
        try {
            if (whole)
                reader.readTable(path, table);
            else
                reader.tableNames(path);
            // A failure reported here is no AccessError, so the catch below cannot swallow it.
            QFAIL("read without an error");
        } catch (const AccessError &e) {
            // Compared as numbers, so that a mismatch prints both.
            QCOMPARE(int(e.cause()), int(cause));
            QCOMPARE(e.path(), path);
            QVERIFY2(e.description().contains(path), qPrintable(e.description()));
            QVERIFY2(e.description().contains(named), qPrintable(e.description()));
        }
    }
}

void AccessReaderTest::readerEndedAfterTimeLimit_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("limit");

    // The test builds the same path again to find the process id, so the two must stay alike.
    const QString pidFile = dir.filePath(u"reader.pid"_s);
    // The shell writes its own process id and then exec puts sleep in its place under the same id.
    // Without exec, sleep would be a child with another id, and the check at the end of the test
    // would look only at the shell.
    QTest::newRow("a reader that sleeps")
        << standIn(u"sleeper"_s, "echo $$ > '" + QFile::encodeName(pidFile) + "'\nexec sleep 60")
        << fixture(u"brinkdata2K.mdb"_s) << 300;
    // Output arrives at once here, so having received something must not be taken for being
    // finished: the limit still has to end the run.
    QTest::newRow("a reader that writes and then hangs")
        << standIn(u"talker"_s, "echo $$ > '" + QFile::encodeName(pidFile) +
                                    "'\necho 'KestMdbReader 1'\necho 'a'\nexec sleep 60")
        << fixture(u"brinkdata2K.mdb"_s) << 300;
    // The real reader leaves no process id, so for this row only the error and the time are
    // checked.
    QTest::newRow("the reader on a file libmdb loops on")
        << AccessReader::defaultProgram() << loopingFile() << 1000;
}

void AccessReaderTest::readerEndedAfterTimeLimit()
{
    QFETCH(QString, program);
    QFETCH(QString, path);
    QFETCH(int, limit);
    const QString pidFile = dir.filePath(u"reader.pid"_s);
    // An id left by the row before would otherwise be checked again for a row that writes none.
    QFile::remove(pidFile);
    const AccessReader reader(limit, program);
    QElapsedTimer clock;
    clock.start();
    try {
        reader.readTable(path, u"顧客マスタ"_s);
        QFAIL("read without an error");
    } catch (const AccessError &e) {
        QCOMPARE(int(e.cause()), int(AccessError::Cause::TimedOut));
        QVERIFY2(e.description().contains(path), qPrintable(e.description()));
    }
    // An end before the limit would mean the reader failed for some other reason than time.
    QVERIFY2(clock.elapsed() >= limit, qPrintable(QString::number(clock.elapsed())));
    QVERIFY2(clock.elapsed() < limit + 5000, qPrintable(QString::number(clock.elapsed())));
    // The stand-ins leave their process id: it is gone.
    QFile pid(pidFile);
    if (pid.open(QIODevice::ReadOnly)) {
        // The trim takes off the line break that echo adds. Text that is no number gives 0, which
        // the next line refuses: kill with id 0 would address the test's own process group.
        const pid_t id = pid.readAll().trimmed().toInt();
        QVERIFY(id > 0);
        // Signal 0 only asks whether the process exists. One that has ended but was not yet waited
        // for still counts as existing, so the reader must be both killed and collected.
        QVERIFY(kill(id, 0) != 0);
    }
}

void AccessReaderTest::readerFailures_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<AccessError::Cause>("cause");

    using Cause = AccessError::Cause;
    // The first line is sound, so it is the death by signal that must be noticed.
    QTest::newRow("crashes") << standIn(u"crash"_s, "echo 'KestMdbReader 1'\nkill -SEGV $$")
                             << Cause::Damaged;
    // An exit code without a meaning of its own counts as damage, while code 6 in the next row has
    // one.
    QTest::newRow("exits with an unknown code") << standIn(u"odd"_s, "exit 77") << Cause::Damaged;
    QTest::newRow("says the table is missing") << standIn(u"notable"_s, "exit 6") << Cause::NoTable;
    // Everything is in order except that the closing \. is missing. Exit code 0 alone must not
    // pass a table that may have lost rows.
    QTest::newRow("stops short, exit 0")
        << standIn(u"short"_s, R"(printf 'KestMdbReader 1\n名称\ntext\n山田\n')") << Cause::Damaged;
    QTest::newRow("writes something else, exit 0") << standIn(u"other"_s, "echo hello") << Cause::Damaged;
    // One column is declared, but the row has two values.
    QTest::newRow("a row of the wrong width")
        << standIn(u"wide"_s, R"(printf 'KestMdbReader 1\n名称\ntext\n山田\t余分\n\\.\n')") << Cause::Damaged;
    QTest::newRow("a value not of its type")
        << standIn(u"type"_s, R"(printf 'KestMdbReader 1\n単価\ncurrency\n12.5\n\\.\n')") << Cause::Damaged;
    QTest::newRow("Null in a yes/no column")
        << standIn(u"bool"_s, R"(printf 'KestMdbReader 1\n済\nbool\n\\N\n\\.\n')") << Cause::Damaged;
    QTest::newRow("a bad escape") << standIn(u"escape"_s,
                                             R"(printf 'KestMdbReader 1\n名称\ntext\n\\x\n\\.\n')")
                                  << Cause::Damaged;
    QTest::newRow("an unknown type") << standIn(u"unknown"_s,
                                                R"(printf 'KestMdbReader 1\n名称\nblob\n\\.\n')")
                                     << Cause::Damaged;
    QTest::newRow("no reader") << dir.filePath(u"no-such-reader"_s) << Cause::ReaderFailed;
}

void AccessReaderTest::readerFailures()
{
    QFETCH(QString, program);
    QFETCH(AccessError::Cause, cause);
    const QString path = fixture(u"brinkdata2K.mdb"_s);
    try {
        AccessReader(2000, program).readTable(path, u"顧客マスタ"_s);
        QFAIL("read without an error");
    } catch (const AccessError &e) {
        QCOMPARE(int(e.cause()), int(cause));
        // When the reader cannot be started the file is not to blame, so the message names the
        // program instead.
        QVERIFY2(e.description().contains(cause == AccessError::Cause::ReaderFailed ? program : path),
                 qPrintable(e.description()));
    }
}

void AccessReaderTest::neverWritesTheFile()
{
    // A copy in a folder of its own, read-only, its time set back: after every kind of read, damaged
    // included, its bytes, its time and the folder's contents are as before.
    const QString folder = dir.filePath(u"untouched"_s);
    // In a folder of its own the listing holds just these files, and a lock or temporary file made
    // beside them would show.
    QDir().mkpath(folder);
    QList<QString> files;
    for (const QString &name : {u"KestMData.mdb"_s, u"jet3-cp932.mdb"_s}) {
        const QString path = folder + u'/' + name;
        QVERIFY(QFile::copy(fixture(name), path));
        files << path;
    }
    {
        QByteArray cut = fixtureBytes(u"brinkdata2K.mdb"_s).left(4096 * 15);
        QFile f(folder + u"/cut.mdb"_s);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(cut);
        // The damaged file must stay last in the list: the reads below take the first two as sound
        // and the last as damaged.
        files << f.fileName();
    }
    const QDateTime past(QDate(2003, 10, 1), QTime(9, 0), Qt::UTC);
    QHash<QString, QByteArray> bytes;
    for (const QString &path : files) {
        QFile f(path);
        // Setting a file's time needs the file open for writing, so this comes before the
        // permission is taken away.
        QVERIFY(f.open(QIODevice::ReadWrite));
        QVERIFY(f.setFileTime(past, QFileDevice::FileModificationTime));
        bytes[path] = f.readAll();
        f.close();
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadGroup);
    }
    // Hidden files are listed too, so that one left behind by a read cannot go unseen.
    const QStringList before = QDir(folder).entryList(QDir::Files | QDir::Hidden);

    const AccessReader reader;
    for (const QString &path : files.first(2))
        for (const QString &table : reader.tableNames(path))
            QVERIFY(reader.readTable(path, table).columns().size() > 0);
    QVERIFY_THROWS_EXCEPTION(AccessError, reader.readTable(files.last(), u"顧客マスタ"_s));
    QVERIFY_THROWS_EXCEPTION(AccessError, reader.readTable(files.first(), u"存在しない"_s));

    for (const QString &path : files) {
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QVERIFY2(f.readAll() == bytes[path], qPrintable(path));
        QCOMPARE(QFileInfo(path).lastModified().toUTC(), past);
    }
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), before);
}

void AccessReaderTest::pathsGoAsTheyAre_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("blanks and Japanese") << u"リンク 先/販売 データ.mdb"_s;
    QTest::newRow("quotes") << u"O'Hara \"商事\".mdb"_s;
    // A shell would run a command from each of the three forms, and each would leave a file of its
    // own name, which shows afterwards which form got through.
    QTest::newRow("what a shell would run") << u"a; touch pwned $(touch pwned2) `touch pwned3`.mdb"_s;
    QTest::newRow("begins with a dash") << u"-rf.mdb"_s;
    QTest::newRow("a line break") << u"two\nlines.mdb"_s;
}

void AccessReaderTest::pathsGoAsTheyAre()
{
    QFETCH(QString, name);
    const QString path = write(name, fixtureBytes(u"brinzdata2K.mdb"_s));
    const AccessReader reader;
    // The whole list is compared, so it also shows that the engine's own tables are left out.
    QCOMPARE(reader.tableNames(path), (QStringList{u"顧客マスタ"_s, u"商品マスタ"_s}));
    QCOMPARE(reader.readTable(path, u"商品マスタ"_s).RecordCount(), 5);
    // A table name goes as it is too.
    QVERIFY_THROWS_EXCEPTION(AccessError, reader.readTable(path, u"x'; touch pwned4; '"_s));
    // A command run by a shell would put its file in the current folder, so that one is searched
    // as well as the test's own. The name pwned4 belongs to the table name above.
    for (const QString &planted : {u"pwned"_s, u"pwned2"_s, u"pwned3"_s, u"pwned4"_s}) {
        QVERIFY(!QFile::exists(dir.filePath(planted)));
        QVERIFY(!QFile::exists(QDir::current().filePath(planted)));
    }
}

void AccessReaderTest::fileHeldOpenByItsApplication()
{
    // The application keeps its file open with a lock on it and a lock file beside: it is still read.
    const QString path = write(u"held/brinsdata2K.mdb"_s, fixtureBytes(u"brinsdata2K.mdb"_s));
    // The lock file has the same base name as the database and lies beside it.
    write(u"held/brinsdata2K.ldb"_s, QByteArray(64, '\0'));
    QFile held(path);
    QVERIFY(held.open(QIODevice::ReadWrite));
    // Start and length stay zero, and with SEEK_SET that covers the whole file to its end. The
    // lock is advisory: it holds up only a process that asks for a lock itself, not one that
    // simply opens and reads.
    struct flock lock = {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    QCOMPARE(fcntl(held.handle(), F_SETLK, &lock), 0);
    AccessTable rs = AccessReader().readTable(path, u"商品マスタ"_s);
    QCOMPARE(rs.RecordCount(), 5);
    // No move is needed first: the table stands on its first row when it is returned.
    QCOMPARE(rs[u"単価"_s], Value(Currency::fromYen(165)));
}

QTEST_GUILESS_MAIN(AccessReaderTest)
#include "tst_accessreader.moc"
