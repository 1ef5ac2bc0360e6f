/*
 * Starts the program against files that are missing, foreign, damaged, locked or write-protected,
 * and checks what the clerk is told and that the files keep their bytes where they must. A test
 * spoils a temporary data folder, queues the dialog answers it expects, and then builds a Start,
 * which opens the main window or leaves it null. Answers have to be queued first, because a
 * refusal is shown while the window is being opened. The permission tests run this same program
 * again as a child process without root's rights and compare the lines it prints.
 */
#include "app/KestM.h"
#include "app/Main.h"
#include "platform/controls/ComboBox.h"
#include "platform/controls/CommandButton.h"
#include "platform/controls/TextBox.h"
#include "platform/db/Database.h"
#include "platform/grid/DbGrid.h"
#include "quotation/HistoryTab.h"
#include "quotation/QuotationTab.h"
#include "shell/ModKestM.h"
#include "shell/QuickCheck.h"
#include "shell/StartupCheck.h"
#include "shell/WindowSet.h"
#include "support/DialogScript.h"
#include "support/TestData.h"

#include <QDir>
#include <QFile>
#include <QPointer>
#include <QProcess>
#include <QtTest>
#include <functional>
#include <grp.h>
#include <iostream>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// A file that cannot be opened gives an empty array, the same result as a file of zero bytes.
QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A failed QVERIFY leaves this helper but not the test that called it, so the test is marked as
// failed and still runs on.
void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile::remove(path);
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// Overwrites the root page of a table with bytes no page holds, as a disk or another program can.
void damageTable(const QString &path, const QString &table)
{
    // Both numbers are read through the engine inside a scope of their own, so that the connection
    // is gone before the file is written behind its back.
    std::int64_t page = 0, size = 0;
    {
        Database db = Database::openUnconfigured(path);
        // The root page is the entry to the table's tree. With it unreadable, no row of that table
        // can be reached, while the rest of the file stays as it was.
        page = *db.scalar(u"select rootpage from sqlite_master where name = ?"_s, {Value(table)}).toInteger();
        size = *db.scalar(u"PRAGMA page_size"_s).toInteger();
    }
    QFile f(path);
    // ReadWrite matters here: opening with WriteOnly alone would cut the file to nothing, and the
    // test would meet an empty file instead of one bad page.
    QVERIFY(f.open(QIODevice::ReadWrite));
    // SQLite counts pages from 1, so page 5 with a page size of 4096 begins at byte 16384.
    QVERIFY(f.seek((page - 1) * size));
    f.write(QByteArray(int(size), '\xA5'));
}

// Runs one of the scenarios below in a process of its own started from this test program, as a user
// without root's rights (nobody) when the test runs as root, so that file permissions hold as they do for
// a clerk; what the scenario saw comes back as its lines of text.
QStringList asClerk(const QString &scenario, const QString &folder)
{
    QProcess child;
    // The three arguments make argc 4 in the child, which is how main tells a scenario from an
    // ordinary test run.
    child.start(QCoreApplication::applicationFilePath(), {u"--as-clerk"_s, scenario, folder});
    // A child that hangs gives one line of its own, which fits none of the expected answers, so
    // the calling test fails with that text instead of waiting on.
    if (!child.waitForFinished(60000)) {
        child.kill();
        return {u"the child did not finish"_s};
    }
    // Empty lines are dropped, so an item that came out empty would move the later ones up by one
    // place. A child that could not give up its rights prints nothing and gives an empty list.
    return QString::fromUtf8(child.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
}

// Folders and files as the clerk's account sees them: rights for everyone but the owner.
void allow(const QString &path, mode_t mode)
{
    // chmod sets exactly these bits whatever the umask is. When the tests do not run as root, the
    // child is the owner of the files, so a mode such as 0444 must take the right to write from
    // the owner too.
    QVERIFY(chmod(QFile::encodeName(path).constData(), mode) == 0);
}

// The temporary folders above the data folder, open to the unprivileged child.
void openTheWayTo(const TestDataDir &dir)
{
    // Climbs from the data folder and stops before the temporary folder itself: for /tmp/a/b it
    // opens /tmp/a/b and /tmp/a and leaves /tmp alone. The data folder gets 0755 as well, so a
    // test that wants another mode for it has to set that afterwards.
    for (QDir d(dir.path()); !d.isRoot() && d.path().startsWith(QDir::tempPath() + u'/'); d.cdUp())
        allow(d.path(), 0755);
}

// One start of the program with all it needs. The order of the fields matters: state and windows
// are built before main, whose initialiser hands them to OpenMainWindow, and they go after it.
// main is a QPointer, so it is null after a refused start and turns null if the window is deleted.
struct Start {
    ModKestM state;
    WindowSet windows;
    QPointer<KestM> main;
    explicit Start(const QString &folder) : main(OpenMainWindow(state, windows, folder)) {}
    ~Start()
    {
        if (main)
            main->close();
        // Closing may leave deletions waiting for an event loop. They are carried out here, while
        // state and windows still exist, so that no window outlives what it refers to or reaches
        // into the next test.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

// Any word other than "data" means the work file.
QString fileOf(const TestDataDir &dir, const QString &which)
{
    return which == u"data" ? dir.dataFile() : dir.workFile();
}

} // namespace

// The checks of the start: the files must be the program's, sound and writable, and the line table is
// rebuilt; what is wrong is told in a sentence the clerk can act on.
class StartFilesTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The engine's number alone does not settle the sentence. Three rows share 14, and what is
    // found on the disk decides between a missing folder, a missing file and a lack of rights.
    void failureSentences_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("where"); // "folder" missing, "file" missing, or "there"
        QTest::addColumn<QString>("says");
        QTest::newRow("no data folder") << 14 << u"folder"_s << u"データフォルダ %F が見つかりません"_s;
        QTest::newRow("no data file") << 14 << u"file"_s << u"データファイル %P が見つかりません"_s;
        QTest::newRow("no rights to open") << 14 << u"there"_s << u"読み書きの許可"_s;
        QTest::newRow("read-only") << 8 << u"there"_s << u"読み取り専用"_s;
        QTest::newRow("locked, busy") << 5 << u"there"_s << u"他のプログラムが使用中"_s;
        QTest::newRow("locked") << 6 << u"there"_s << u"他のプログラムが使用中"_s;
        QTest::newRow("damaged") << 11 << u"there"_s << u"壊れているか"_s;
        QTest::newRow("not a database") << 26 << u"there"_s << u"壊れているか"_s;
        QTest::newRow("disk full") << 13 << u"there"_s << u"ディスクの空きが足りない"_s;
        // 266 is 256 + 10: SQLite keeps the primary code in the low byte, here 10 for a failed
        // read or write, and the detail above it. The sentence has to be found from the low byte.
        QTest::newRow("read error, extended number") << 266 << u"there"_s << u"読み書きできません"_s;
    }
    // The errors are made by hand and handed to StartupCheck::explain, so no file has to be
    // brought into the state that would raise them. Only the presence of the folder and the file
    // is real.
    void failureSentences()
    {
        QFETCH(int, number);
        QFETCH(QString, where);
        QFETCH(QString, says);
        TestDataDir dir;
        QString path = dir.dataFile();
        if (where == u"folder")
            path = dir.path() + u"nothere/KestMData2K.mdb"_s;
        else if (where == u"file")
            QFile::remove(path);
        // The placeholders are filled in here because the path is known only now; the data rows
        // are built before there is a temporary folder.
        says.replace(u"%F"_s, QDir::toNativeSeparators(QFileInfo(path).absolutePath()));
        says.replace(u"%P"_s, QDir::toNativeSeparators(path));
        const DbError engine(number, u"engine text"_s);
        const StartupError told(StartupCheck::explain(engine, path, StartupCheck::Role::DataFile), engine);
        QVERIFY2(told.sentence().contains(says), qPrintable(told.sentence()));
        QVERIFY(told.sentence().endsWith(u"。"_s));
        // The full message is the sentence, a blank line, and then the engine's number and text,
        // so that the clerk reads the advice first.
        QCOMPARE(told.message(), told.sentence() + u"\n\n実行時エラー '%1':\n\nengine text"_s.arg(number));
        // The role shows in the sentence only where the file is the subject. With the folder
        // missing the sentence names the folder, the same for both roles, so that row is left out.
        if (where != u"folder")
            QVERIFY(StartupCheck::explain(engine, path, StartupCheck::Role::WorkFile)
                        .contains(u"作業ファイル "_s));
    }

    // The rows put something readable, or nothing at all, where one of the two files belongs. The
    // engine can open these without an error, so the refusal has to come from looking for the
    // program's tables.
    void foreignFileIsRefusedAndLeftAlone_data()
    {
        QTest::addColumn<QString>("which");
        QTest::addColumn<QString>("content");
        QTest::addColumn<QString>("missing"); // one of the tables the message names
        QTest::newRow("empty data file") << u"data"_s << u"zero bytes"_s << u"見積書ヘッダ"_s;
        QTest::newRow("empty database as data file") << u"data"_s << u"empty database"_s << u"自社情報"_s;
        QTest::newRow("postal dictionary as data file") << u"data"_s << u"dictionary"_s << u"見積書"_s;
        QTest::newRow("work file as data file") << u"data"_s << u"work file"_s << u"顧客マスタ"_s;
        QTest::newRow("empty work file") << u"work"_s << u"zero bytes"_s << u"w明細"_s;
        QTest::newRow("data file as work file") << u"work"_s << u"data file"_s << u"BrinHint"_s;
    }
    void foreignFileIsRefusedAndLeftAlone()
    {
        QFETCH(QString, which);
        QFETCH(QString, content);
        QFETCH(QString, missing);
        TestDataDir dir;
        const QString path = fileOf(dir, which);
        // The empty database is begun from zero bytes and given one unrelated table. That makes it
        // a real database file with none of the wanted tables, unlike the zero-byte rows, where
        // there is no database header at all.
        if (content == u"zero bytes")
            writeBytes(path, {});
        else if (content == u"empty database")
            writeBytes(path, fileBytes(dir.yubinFile()).left(0)),
                Database::openUnconfigured(path).Execute(u"create table 何か (x)"_s);
        else if (content == u"dictionary")
            writeBytes(path, fileBytes(dir.yubinFile()));
        else if (content == u"work file")
            writeBytes(path, fileBytes(dir.workFile()));
        else
            writeBytes(path, fileBytes(dir.dataFile()));
        // Taken after the swap and before the start, so the comparison at the end shows what the
        // start itself did to either file.
        const QByteArray data = fileBytes(dir.dataFile()), work = fileBytes(dir.workFile());
        DialogScript dialogs;
        dialogs.expect(MessageAnswer::Ok);
        Start s(dir.path());
        QVERIFY(!s.main);
        QCOMPARE(dialogs.asked().size(), 1);
        const QString text = dialogs.asked()[0].text;
        QVERIFY2(text.startsWith((which == u"data" ? u"データファイル "_s : u"作業ファイル "_s) +
                                 QDir::toNativeSeparators(path)),
                 qPrintable(text));
        QVERIFY(text.contains(missing));
        QVERIFY(!text.contains(u"印刷フォーム"_s)); // the start makes that one itself
        QVERIFY(!text.contains(u"実行時エラー"_s)); // the engine had nothing to say
        // nothing written into either file
        QCOMPARE(fileBytes(dir.dataFile()), data);
        QCOMPARE(fileBytes(dir.workFile()), work);
        // A fault in one file must leave both connections closed, also the one to the file that
        // was in order.
        QVERIFY(!s.state.DataDB.isOpen() && !s.state.WorkDB.isOpen());
    }

    void damagedFileIsToldAfterTheStart_data()
    {
        QTest::addColumn<QString>("which");
        QTest::addColumn<QString>("table");
        QTest::newRow("data file, a page of the lines") << u"data"_s << u"見積書"_s;
        QTest::newRow("work file, a page of the print rows") << u"work"_s << u"w見積書明細印刷"_s;
    }
    // Damage inside a table does not stop the start. The window opens first, and the message comes
    // from the check that runs beside it.
    void damagedFileIsToldAfterTheStart()
    {
        QFETCH(QString, which);
        QFETCH(QString, table);
        TestDataDir dir;
        const QString path = fileOf(dir, which);
        {
            // enough rows for the table to spread over pages of its own
            Database db = Database::openUnconfigured(path);
            // One transaction for the 300 rows spares a commit, with its write to disk, for each
            // of them.
            Transaction tx(db);
            for (int i = 0; i < 300; ++i)
                db.Execute(
                    which == u"data"
                        ? u"insert into 見積書 (伝票番号, 伝票区分, 行番号, 品名) values (1, 1, ?, ?)"_s
                        : u"insert into w見積書明細印刷 (商品名, 数量) values (?, ?)"_s,
                    {Value(i), Value(u"品名の長い説明文 %1"_s.arg(i))});
            tx.commit();
        }
        damageTable(path, table);
        // quickCheck gives an empty text for a sound file and the findings otherwise. The second
        // call makes sure that the damage stayed in the one file, so the message can be held to
        // name that one.
        QVERIFY(!StartupCheck::quickCheck(path).isEmpty());
        QVERIFY(StartupCheck::quickCheck(fileOf(dir, which == u"data" ? u"work"_s : u"data"_s)).isEmpty());

        DialogScript dialogs;
        // The answer is queued although the start succeeds, since the message comes later, while
        // the event loop runs.
        dialogs.expect(MessageAnswer::Ok);
        Start s(dir.path());
        QVERIFY(s.main); // the damage is not where the start reads
        QVERIFY(s.main->isVisible());
        // The check works in a helper process, so its message arrives some time after the window
        // is visible and has to be waited for.
        QTRY_COMPARE(dialogs.asked().size(), 1);
        const QString text = dialogs.asked()[0].text;
        QVERIFY2(text.startsWith((which == u"data" ? u"データファイル "_s : u"作業ファイル "_s) +
                                 QDir::toNativeSeparators(path) + u" が壊れています"_s),
                 qPrintable(text));
        QVERIFY(text.contains(u"置き換えてください。"_s));
        QCOMPARE(dialogs.unexpected(), 0);
    }

    // Closing ends a running check at once and does not wait on the helper: its end is collected
    // afterwards, and nothing of it is left.
    void closingEndsARunningCheck()
    {
        // The check is on the heap because the test deletes it in the middle of its work. The spy
        // is there to show that a deleted check reports nothing.
        TestDataDir dir;
        auto *check = new QuickCheck;
        QSignalSpy finished(check, &QuickCheck::finished);
        check->start({dir.dataFile(), dir.workFile()});
        // The helper is watched through a QPointer since it lives on for a moment after the check
        // and is deleted from the event loop.
        QPointer<QProcess> helper = check->findChild<QProcess *>();
        QVERIFY(helper);
        QVERIFY(helper->waitForStarted());
        // The process number is kept before the delete, as the QProcess can no longer be asked for
        // it afterwards.
        const auto pid = pid_t(helper->processId());
        QVERIFY(pid > 0);
        delete check;
        QTRY_VERIFY(!helper);
        // Signal 0 sends nothing and only asks whether the process exists. A process that has
        // ended but was not waited for still counts as existing, so -1 shows that its end was
        // collected too.
        QCOMPARE(::kill(pid, 0), -1); // gone, and collected
        QCOMPARE(finished.count(), 0);
    }

    void soundFilesStartWithoutAWord()
    {
        TestDataDir dir;
        DialogScript dialogs;
        Start s(dir.path());
        QVERIFY(s.main);
        auto *check = s.main->findChild<QuickCheck *>();
        QVERIFY(check);
        // Without this wait the test could pass before the check had said anything. The round of
        // events after it lets a message that was already on its way appear and be counted.
        QTRY_VERIFY(!check->isRunning());
        QApplication::processEvents();
        QCOMPARE(dialogs.asked().size(), 0);
        QVERIFY(!s.state.DataReadOnly);
    }

    void lockedDataFileIsTold()
    {
        TestDataDir dir;
        // another program holds the file for writing
        Database other = Database::openUnconfigured(dir.dataFile());
        // Exclusive locking mode keeps the locks for the life of the connection, and BEGIN
        // EXCLUSIVE takes them at once instead of at the first write. The start then cannot even
        // read, and the engine answers with 5, busy.
        other.Execute(u"PRAGMA locking_mode = EXCLUSIVE"_s);
        other.Execute(u"BEGIN EXCLUSIVE"_s);
        DialogScript dialogs;
        dialogs.expect(MessageAnswer::Ok);
        Start s(dir.path());
        QVERIFY(!s.main);
        QCOMPARE(dialogs.asked().size(), 1);
        QVERIFY2(dialogs.asked()[0].text.startsWith(u"データファイル "_s),
                 qPrintable(dialogs.asked()[0].text));
        QVERIFY(
            dialogs.asked()[0].text.contains(u"他のプログラムが使用中です。そのプログラムを終了してから"_s));
        QVERIFY(dialogs.asked()[0].text.contains(u"実行時エラー '5':"_s));
        other.Execute(u"ROLLBACK"_s);
    }

    // Each row leaves the line table in a state the start must not take over: 0, 37 or 200 rows
    // instead of 100. The last one works because the table takes the same line number twice.
    void lineTableIsRebuiltAtStart_data()
    {
        QTest::addColumn<QString>("broken");
        QTest::newRow("no rows") << u"delete from w明細"_s;
        QTest::newRow("37 rows, as a killed save may leave it") << u"delete from w明細 where 行番号 > 37"_s;
        QTest::newRow("lines twice") << u"insert into w明細 select * from w明細"_s;
    }
    void lineTableIsRebuiltAtStart()
    {
        QFETCH(QString, broken);
        TestDataDir dir;
        // The connection is a temporary that ends with this statement, so the start finds the work
        // file changed and not in use.
        Database::openUnconfigured(dir.workFile()).Execute(broken);
        DialogScript dialogs;
        Start s(dir.path());
        QVERIFY(s.main);
        Database &work = s.state.WorkDB;
        QCOMPARE(work.scalar(u"select count(*) from w明細"_s), Value(100));
        // The line numbers are joined in the order in which the table gives them and compared with
        // 1,2,...,100 from the recursive query; SQLite answers 1 when the texts are equal. This
        // catches gaps, doubles and a wrong order, which the count of 100 alone would let through.
        QCOMPARE(
            work.scalar(u"select group_concat(行番号) = (with recursive n(i) as (select 1 union all select i "
                        "+ 1 from n where i < 100) select group_concat(i) from n) from w明細"_s),
            Value(1));
        QCOMPARE(work.scalar(u"select count(*) from w明細 where 品名 is not null or 金額 is not null"_s),
                 Value(0));
        // The grid must have been filled after the rebuild; one that had read the table earlier
        // would show the old number of rows.
        QCOMPARE(s.main->quotationTab->Grid明細->model()->rowCount(), 100);
        QCOMPARE(dialogs.asked().size(), 0);
    }

    // Emptying the lines must happen completely or not at all. The test makes it fail twice, from
    // the clear button and from loading a quotation, and then lets it succeed.
    void failedLineResetIsToldAndKeepsTheLines()
    {
        TestDataDir dir;
        DialogScript dialogs;
        Start s(dir.path());
        QVERIFY(s.main);
        QuotationTab &q = *s.main->quotationTab;
        Database &work = s.state.WorkDB;
        s.state.DataDB.Execute(
            u"insert into 見積書ヘッダ (伝票番号, 日付, 顧客名) values (2, '2024-01-02', '客')"_s);
        // The line is written straight into the table, so the grid has to be refreshed to show it.
        work.Execute(u"update w明細 set 品名 = '書いた行', 金額 = 50000 where 行番号 = 1"_s);
        q.Grid明細->Refresh();
        // raise(abort) undoes only the statement that failed and leaves an open transaction open.
        // Rows deleted before the refused insert come back only if the whole reset is rolled back,
        // and that is what the count of 100 below depends on.
        work.Execute(
            u"create trigger refuse before insert on w明細 begin select raise(abort, '書けません'); end"_s);

        // the clear button: told, the lines as they were
        dialogs.expect(MessageAnswer::Ok);
        q.cmdクリア->click();
        QCOMPARE(dialogs.asked().size(), 1);
        QVERIFY(dialogs.asked()[0].text.startsWith(u"明細行を空にできませんでした。"_s));
        QVERIFY(dialogs.asked()[0].text.contains(u"書けません"_s));
        QCOMPARE(work.scalar(u"select count(*) from w明細"_s), Value(100));
        QCOMPARE(work.scalar(u"select 品名 from w明細 where 行番号 = 1"_s), Value(u"書いた行"_s));

        // a load: the stored header is not put over the lines, and the number goes
        dialogs.expect(MessageAnswer::Ok);
        q.openNumber(u"2"_s);
        // The list of asked dialogs keeps growing through the test: entry 0 belongs to the clear
        // button and entry 1 to this load.
        QCOMPARE(dialogs.asked().size(), 2);
        QVERIFY(dialogs.asked()[1].text.startsWith(u"明細行を空にできませんでした。"_s));
        QCOMPARE(q.txtNo->text(), QString());
        QVERIFY(q.cmb顧客名->text().isEmpty());
        QCOMPARE(work.scalar(u"select 品名 from w明細 where 行番号 = 1"_s), Value(u"書いた行"_s));

        // with the cause gone the next clear empties them
        work.Execute(u"drop trigger refuse"_s);
        // No answer is queued for this click, and the number of dialogs must stay at 2.
        q.cmdクリア->click();
        QCOMPARE(work.scalar(u"select count(*) from w明細 where 品名 is not null"_s), Value(0));
        QCOMPARE(dialogs.asked().size(), 2);
    }

    void readOnlyDataFileStillReads()
    {
        TestDataDir dir;
        {
            Database db = Database::open(dir.dataFile());
            db.Execute(u"insert into 見積書ヘッダ (伝票番号, 日付, 顧客名, 件名) values (3, '2024-01-03', "
                       u"'山田商店', "
                       "'読める')"_s);
            // Stored lines count from 0 and the lines of the work table from 1, so the child looks
            // for this one under number 1.
            db.Execute(
                u"insert into 見積書 (伝票番号, 伝票区分, 行番号, 品名, 金額) values (3, 1, 0, 'ボルト', 50000)"_s);
        }
        // This call comes first because it also sets the data folder to 0755, which the next line
        // widens.
        openTheWayTo(dir);
        allow(dir.path(), 0777); // the engine keeps its shared-memory file beside the data file
        allow(dir.dataFile(), 0444);
        allow(dir.workFile(), 0666);
        const QByteArray before = fileBytes(dir.dataFile());
        const QStringList lines = asClerk(u"read-only data file"_s, dir.path());
        // The lines are taken by position below, so fewer than seven has to end the test here; the
        // failure then shows what the child did say.
        QVERIFY2(lines.size() >= 7, qPrintable(lines.join(u'\n')));
        QCOMPARE(lines[0], u"started"_s);
        QCOMPARE(lines[1], u"read-only"_s);
        QVERIFY2(lines[2].startsWith(u"データファイル "_s + QDir::toNativeSeparators(dir.dataFile()) +
                                     u" は読み取り専用です。見積書を開いて印刷することはできますが"_s),
                 qPrintable(lines.join(u'\n')));
        // From here on the order is that of clerkScenario: the loaded quotation, the number of
        // listed ones, the first line of the answer to the save, and the subject still on the tab.
        QCOMPARE(lines[3], u"山田商店/読める/ボルト"_s);
        QCOMPARE(lines[4], u"listed 1"_s);
        QCOMPARE(lines[5], u"見積書は登録されませんでした。"_s);
        QCOMPARE(lines[6], u"読める"_s);
        QCOMPARE(fileBytes(dir.dataFile()), before);
    }

    void unwritableWorkFileOrFolderRefuses_data()
    {
        QTest::addColumn<QString>("readOnly");
        QTest::addColumn<QString>("says");
        QTest::newRow("work file") << u"work"_s << u"作業ファイル %W に書き込めません。"_s;
        QTest::newRow("data folder") << u"folder"_s << u"読み取り専用"_s;
    }
    void unwritableWorkFileOrFolderRefuses()
    {
        QFETCH(QString, readOnly);
        QFETCH(QString, says);
        TestDataDir dir;
        {
            // as the files are after a first start: kept with a write-ahead log
            Database::open(dir.dataFile());
            Database::open(dir.workFile(), Database::Durability::Scratch);
        }
        openTheWayTo(dir);
        // With 0555 both files stay writable but nothing new can be created beside them, and a
        // write-ahead log needs its own files in that folder.
        allow(dir.path(), readOnly == u"folder" ? 0555 : 0777);
        allow(dir.dataFile(), 0666);
        allow(dir.workFile(), readOnly == u"work" ? 0444 : 0666);
        says.replace(u"%W"_s, QDir::toNativeSeparators(dir.workFile()));
        const QByteArray data = fileBytes(dir.dataFile()), work = fileBytes(dir.workFile());
        const QString seen = asClerk(u"start"_s, dir.path()).join(u'\n');
        // The line break belongs to the test: it shows that "refused" is the whole first line and
        // that more follows.
        QVERIFY2(seen.startsWith(u"refused\n"_s), qPrintable(seen));
        QVERIFY2(seen.contains(says), qPrintable(seen));
        QVERIFY(seen.contains(u"外してから、もう一度起動してください。"_s));
        QCOMPARE(fileBytes(dir.dataFile()), data);
        QCOMPARE(fileBytes(dir.workFile()), work);
        allow(dir.path(), 0755); // so that the folder can go
    }
};

// What a clerk's process sees, one line an item, for the tests above.
static QStringList clerkScenario(const QString &scenario, const QString &folder)
{
    // The first two items are fixed, the outcome of the start and whether the data file is
    // read-only, followed by one item for each dialog so far. The tests rely on this order.
    QStringList seen;
    DialogScript dialogs;
    dialogs.expect(MessageAnswer::Ok);
    Start s(folder);
    seen << (s.main ? u"started"_s : u"refused"_s) << (s.state.DataReadOnly ? u"read-only"_s : u"writable"_s);
    // Line breaks inside a message become blanks, as the parent splits the output at line breaks
    // and would count one message as several.
    for (const MessageRequest &m : dialogs.asked())
        seen << QString(m.text).replace(u'\n', u' ');
    if (scenario != u"read-only data file" || !s.main)
        return seen;
    QuotationTab &q = *s.main->quotationTab;
    q.openNumber(u"3"_s);
    seen << q.cmb顧客名->text() + u'/' + q.txt件名->text() + u'/' +
                s.state.WorkDB.scalar(u"select 品名 from w明細 where 行番号 = 1"_s).toString();
    s.main->historyTab->Read見積履歴();
    seen << u"listed %1"_s.arg(s.state.WorkDB.scalar(u"select count(*) from w履歴リスト"_s).toString());
    // a save is refused and said so; the tab keeps what it shows
    dialogs.expect(MessageAnswer::Yes);
    // The save asks first and then reports, so the two answers are queued in that order before the
    // click.
    dialogs.expect(MessageAnswer::Ok);
    q.cmd登録->click();
    // Only the first line of the last message is passed on; a line break within it would be taken
    // for a new item.
    seen << dialogs.asked().last().text.section(u'\n', 0, 0) << q.txt件名->text();
    return seen;
}

// A main of its own stands in for QTEST_MAIN, because the program has to act as the clerk's child
// before Qt Test looks at the arguments.
int main(int argc, char **argv)
{
    if (argc == 4 && qstrcmp(argv[1], "--as-clerk") == 0) {
        // The order counts: the groups go first, then the group and last the user, since after
        // setuid the process has no right left to change the others. Any failure ends the child
        // with 2, so a scenario does not run with root's rights by mistake. Someone other than
        // root skips all this and stays who they are.
        if (geteuid() == 0 && (setgroups(0, nullptr) != 0 || setgid(65534) != 0 || setuid(65534) != 0))
            return 2;
        QApplication app(argc, argv);
        const QStringList seen =
            clerkScenario(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
        // toStdString gives UTF-8, the encoding in which asClerk reads the lines back.
        std::cout << seen.join(u'\n').toStdString() << std::endl;
        return 0;
    }
    QApplication app(argc, argv);
    QTEST_SET_MAIN_SOURCE_PATH
    StartFilesTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_startfiles.moc"
