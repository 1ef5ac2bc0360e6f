#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "support/FaultyVfs.h"
#include "support/TestData.h"

#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>
#include <optional>

using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(FaultyVfs::Op)

namespace {

constexpr int LinesPerSave = 100;

// One save as the quotation store makes it, in one transaction: the quotation's old rows removed, its
// lines and its header added, and the counter raised. `revision` marks every row it writes, so a
// quotation read back is whole when its header and all its lines carry the same one. This is the one
// function to point at the store's own save.
void saveQuotation(Database &db, int number, int revision)
{
    Transaction tx(db);
    db.Execute(u"delete from 見積書ヘッダ where 伝票番号 = ?"_s, {Value(number)});
    db.Execute(u"delete from 見積書 where 伝票番号 = ?"_s, {Value(number)});
    Recordset lines = db.OpenRecordset(u"select * from 見積書 where 伝票番号 = ?"_s, {Value(number)});
    for (int line = 0; line < LinesPerSave; ++line) {
        lines.AddNew();
        lines[u"伝票番号"_s] = Value(number);
        lines[u"顧客名"_s] = Value(u"山田商店"_s);
        lines[u"日付"_s] = Value(QDate(2024, 3, 15));
        lines[u"行番号"_s] = Value(line);
        lines[u"伝票区分"_s] = Value(1);
        lines[u"品名"_s] = Value(u"部品%1-%2"_s.arg(line).arg(revision));
        lines[u"数量"_s] = Value(double(line + 1));
        lines[u"単価"_s] = Value(Currency::fromYen(100 + line));
        lines[u"金額"_s] = Value(Currency::fromYen((line + 1) * (100 + line)));
        lines.Update();
    }
    Recordset header = db.OpenRecordset(u"select * from 見積書ヘッダ where 伝票番号 = ?"_s, {Value(number)});
    header.AddNew();
    header[u"伝票番号"_s] = Value(number);
    header[u"日付"_s] = Value(QDate(2024, 3, 15));
    header[u"顧客名"_s] = Value(u"山田商店"_s);
    header[u"件名"_s] = Value(u"改装 %1"_s.arg(revision));
    header[u"合計"_s] = Value(Currency::fromYen(number * 1000 + revision));
    header.Update();
    db.Execute(u"update 自社情報 set 最大見積書番号 = ? where coalesce(最大見積書番号, 0) < ?"_s,
               {Value(number), Value(number)});
    tx.commit();
}

// The revision of quotation `number` as stored, when it is there whole; nothing when it is missing;
// -1 when it is there in part or twice.
std::optional<int> storedRevision(Database &db, int number)
{
    Recordset header = db.OpenRecordset(u"select * from 見積書ヘッダ where 伝票番号 = ?"_s, {Value(number)});
    Recordset lines =
        db.OpenRecordset(u"select * from 見積書 where 伝票番号 = ? order by 行番号"_s, {Value(number)});
    if (header.isEOF() && lines.isEOF())
        return std::nullopt;
    if (header.RecordCount() != 1 || lines.RecordCount() != LinesPerSave)
        return -1;
    const QString subject = header.value(u"件名"_s).toString();
    if (!subject.startsWith(u"改装 "))
        return -1;
    const int revision = subject.mid(3).toInt();
    if (header.value(u"合計"_s) != Value(Currency::fromYen(number * 1000 + revision)))
        return -1;
    for (int line = 0; !lines.isEOF(); lines.MoveNext(), ++line)
        if (lines.value(u"行番号"_s) != Value(line) ||
            lines.value(u"品名"_s) != Value(u"部品%1-%2"_s.arg(line).arg(revision)) ||
            lines.value(u"金額"_s) != Value(Currency::fromYen((line + 1) * (100 + line))))
            return -1;
    return revision;
}

// The log copied into the file every few pages, so that the power goes during checkpoints too.
void checkpointOften(Database &db)
{
    db.Execute(u"pragma wal_autocheckpoint = 16"_s);
}

struct Save {
    int number;
    int revision;
};
// A run of saves, one of them saving a quotation again.
const Save Run[] = {{1, 1}, {2, 1}, {3, 1}, {4, 1}, {3, 2}, {5, 1}, {6, 1}};

} // namespace

// Failures of the file underneath: injected I/O errors and a cut of the power.
class DurabilityTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir;

    // A file with a table of many pages, so that a fresh connection reads them from the file.
    QString fileWithData(const QString &name)
    {
        const QString path = dir.filePath(name);
        QFile::remove(path);
        QFile(path).open(QIODevice::WriteOnly);
        Database db = Database::open(path);
        db.Execute(u"create table big (x TEXT(200))"_s);
        db.Execute(u"create table t (n INTEGER32)"_s);
        db.Execute(u"with recursive s(v) as (select 1 union all select v + 1 from s where v < 2000) "
                   "insert into big (x) select printf('%0200d', v) from s"_s);
        return path;
    }

private Q_SLOTS:
    void failedSaveLeavesNothingOpen_data()
    {
        QTest::addColumn<FaultyVfs::Op>("op");
        QTest::addColumn<int>("code");
        QTest::addColumn<bool>("atCommit");
        QTest::newRow("read error in a statement") << FaultyVfs::Op::Read << SQLITE_IOERR_READ << false;
        QTest::newRow("short read in a statement") << FaultyVfs::Op::Read << SQLITE_IOERR_SHORT_READ << false;
        QTest::newRow("write error at the commit") << FaultyVfs::Op::Write << SQLITE_IOERR_WRITE << true;
        QTest::newRow("disk full at the commit") << FaultyVfs::Op::Write << SQLITE_FULL << true;
        QTest::newRow("sync error at the commit") << FaultyVfs::Op::Sync << SQLITE_IOERR_FSYNC << true;
    }
    void failedSaveLeavesNothingOpen()
    {
        QFETCH(FaultyVfs::Op, op);
        QFETCH(int, code);
        QFETCH(bool, atCommit);
        FaultyVfs vfs;
        const QString path = fileWithData(u"fault.db"_s);
        Database db = Database::open(path); // nothing of big in its cache yet
        try {
            if (!atCommit)
                vfs.failFrom(op, code);
            Transaction tx(db);
            db.Execute(u"insert into t (n) select length(x) from big"_s);
            db.Execute(u"insert into t (n) values (1)"_s);
            if (atCommit)
                vfs.failFrom(op, code);
            tx.commit();
            QFAIL("the save went through");
        } catch (const DbError &) {
        }
        vfs.heal();
        QVERIFY(!db.inTransaction());
        // The next saves commit, to the file.
        for (int n = 2; n <= 3; ++n) {
            Transaction tx(db);
            db.Execute(u"insert into t (n) select ? from big limit 1"_s, {Value(n)});
            tx.commit();
            QVERIFY(!db.inTransaction());
        }
        Database other = Database::open(path);
        QCOMPARE(other.scalar(u"select group_concat(n) from t"_s), Value(u"2,3"_s));
        other.close();
        db.close();
        db = Database::open(path);
        QCOMPARE(db.scalar(u"select group_concat(n) from t"_s), Value(u"2,3"_s));
        QCOMPARE(db.scalar(u"pragma integrity_check"_s), Value(u"ok"_s));
    }

    // The engine ends the transaction itself at an I/O error: what the caller runs after it inside the
    // same transaction must not be committed statement by statement.
    void statementsAfterTheEngineEndedTheTransactionAreRefused()
    {
        FaultyVfs vfs;
        const QString path = fileWithData(u"ended.db"_s);
        Database db = Database::open(path);
        {
            Transaction tx(db);
            db.Execute(u"insert into t (n) values (1)"_s);
            vfs.failFrom(FaultyVfs::Op::Read, SQLITE_IOERR_READ);
            QVERIFY_THROWS_EXCEPTION(DbError, db.Execute(u"insert into t (n) select length(x) from big"_s));
            vfs.heal();
            QVERIFY_THROWS_EXCEPTION(DbError, db.Execute(u"insert into t (n) values (2)"_s));
            QVERIFY_THROWS_EXCEPTION(DbError, tx.commit());
        }
        QVERIFY(!db.inTransaction());
        QCOMPARE(Database::open(path).scalar(u"select count(*) from t"_s), Value(0));
        Transaction tx(db);
        db.Execute(u"insert into t (n) values (3)"_s);
        tx.commit();
        QCOMPARE(Database::open(path).scalar(u"select group_concat(n) from t"_s), Value(u"3"_s));
    }

    // The power goes at 100 points of a run of saves. After each cut every save reported done is there
    // whole, the one under way is there whole or not at all, and the file passes its check.
    void powerLossKeepsEverySave()
    {
        TestDataDir data;
        QVERIFY(data.isValid());
        const QString original = data.dataFile();
        Database::open(original).close(); // in its write-ahead-log mode from here on
        const QString path = dir.filePath(u"power.mdb"_s);

        // The writes and syncs of one whole run: where the power can go.
        std::int64_t points = 0;
        {
            QFile::remove(path);
            QVERIFY(QFile::copy(original, path));
            FaultyVfs vfs;
            vfs.holdUnsyncedWrites(true);
            Database db = Database::open(path);
            checkpointOften(db);
            const std::int64_t before = vfs.writesAndSyncs();
            for (const Save &s : Run)
                saveQuotation(db, s.number, s.revision);
            points = vfs.writesAndSyncs() - before;
        }
        QVERIFY(points > 100);

        QSet<int> savesDone; // how many saves were reported done when the power went
        for (int k = 0; k < 100; ++k) {
            const std::int64_t cut = 1 + k * (points - 1) / 99;
            QFile::remove(path);
            QFile::remove(path + u"-wal"_s);
            QFile::remove(path + u"-shm"_s);
            QVERIFY(QFile::copy(original, path));
            QList<Save> reported;
            std::optional<Save> underWay;
            {
                FaultyVfs vfs;
                vfs.holdUnsyncedWrites(true);
                Database db = Database::open(path);
                checkpointOften(db);
                vfs.cutPowerAt(vfs.writesAndSyncs() + cut);
                for (const Save &s : Run) {
                    try {
                        saveQuotation(db, s.number, s.revision);
                        reported << s;
                    } catch (const DbError &) {
                        underWay = s;
                        break;
                    }
                }
                QVERIFY2(vfs.powerIsCut(), qPrintable(u"no cut at %1 of %2"_s.arg(cut).arg(points)));
                db.close();
                vfs.restorePower();
            }
            const QString at = u"cut at %1 of %2"_s.arg(cut).arg(points);
            Database db = Database::open(path);
            QVERIFY2(db.scalar(u"pragma integrity_check"_s) == Value(u"ok"_s), qPrintable(at));
            QHash<int, int> expected;
            for (const Save &s : std::as_const(reported))
                expected.insert(s.number, s.revision);
            for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
                const auto stored = storedRevision(db, it.key());
                if (underWay && underWay->number == it.key() && stored == underWay->revision)
                    continue; // saved again whole
                QVERIFY2(stored == it.value(), qPrintable(at + u", quotation %1"_s.arg(it.key())));
            }
            if (underWay && !expected.contains(underWay->number)) {
                const auto stored = storedRevision(db, underWay->number);
                QVERIFY2(!stored || stored == underWay->revision, qPrintable(at + u", the save under way"_s));
            }
            savesDone.insert(int(reported.size()));
            int highest = 0;
            for (const Save &s : std::as_const(reported))
                highest = std::max(highest, s.number);
            QVERIFY2(db.scalar(u"select coalesce(max(最大見積書番号), 0) from 自社情報"_s).toInteger() >=
                         highest,
                     qPrintable(at));
        }
        // The power went during each of the saves.
        for (int done = 0; done < int(std::size(Run)); ++done)
            QVERIFY2(savesDone.contains(done), qPrintable(u"never during save %1"_s.arg(done + 1)));
    }

    // Without syncs the saves are lost with the power: what the test above relies on, shown.
    void unsyncedSavesGoWithThePower()
    {
        TestDataDir data;
        QVERIFY(data.isValid());
        const QString path = data.dataFile();
        Database::open(path).close();
        {
            FaultyVfs vfs;
            vfs.holdUnsyncedWrites(true);
            Database db = Database::open(path, Database::Durability::Scratch);
            saveQuotation(db, 1, 1);
            QCOMPARE(storedRevision(db, 1), std::optional<int>(1));
            vfs.cutPower();
            db.close();
            vfs.restorePower();
        }
        Database db = Database::open(path);
        QCOMPARE(storedRevision(db, 1), std::optional<int>());
        QCOMPARE(db.scalar(u"pragma integrity_check"_s), Value(u"ok"_s));
    }
};

QTEST_GUILESS_MAIN(DurabilityTest)
#include "tst_durability.moc"
