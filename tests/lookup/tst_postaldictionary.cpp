/*
 * Builds postal dictionaries from package folders and checks the counts reported and the rows
 * stored. One test reads the fetched national list; the others write small packages of their own
 * in a temporary folder, some of them damaged on purpose. createPostalDictionary turns one package
 * into one file, while createMissing fills a data folder with the files it lacks, and a failure
 * there must not leave a dictionary behind.
 */
#include "DataFiles.h"
#include "platform/db/Database.h"
#include "support/TestData.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

// The path comes in as a macro defined by the build.
const QString Package = QStringLiteral(KESTM_POSTAL_PACKAGE);

// One entry of a list file: code, prefecture, city, town, house number, business name, three readings.
QString entry(const QStringList &fields)
{
    // Fields are wrapped in quotes without any escaping, so they must not hold a quote or a
    // backslash. Two fields a and b would give ["a","b"].
    QStringList quoted;
    for (const QString &f : fields)
        quoted << u'"' + f + u'"';
    return u'[' + quoted.join(u',') + u']';
}

// A package folder of the national list's shape: json/000.json to 999.json, every list empty but those
// given.
void writePackage(const QString &folder, const QHash<int, QStringList> &lists)
{
    QDir().mkpath(folder + u"/json"_s);
    // Three digits padded with zeros make the name, so list 5 is 005.json. All thousand files are
    // written, because a missing one counts as damage.
    for (int n = 0; n < 1000; ++n) {
        QFile file(folder + u"/json/%1.json"_s.arg(n, 3, 10, QChar(u'0')));
        // QVERIFY returns from this helper only, but the running test is marked as failed.
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The lists are JSON inside a callback call. A number without entries yields an empty
        // QStringList here, and so an empty array.
        file.write(("jQuery_jpostal_callback(\n[" + lists.value(n).join(u',') + "]\n);\n").toUtf8());
    }
}

} // namespace

// The postal dictionary the build makes from the postal package.
class PostalDictionaryTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The package scripts/setup.sh fetched: the counts of the national list, its 47 prefectures as the
    // data file spells and reads them, a code with its town, and a code without a town.
    void nationalList()
    {
        // Without the fetched package the test stops here with a hint instead of failing later on
        // the counts.
        QVERIFY2(QFile::exists(Package + u"/json/100.json"_s),
                 qPrintable(u"no postal package at "_s + Package + u"; run scripts/setup.sh"_s));
        QTemporaryDir out;
        const QString path = QDir(out.path()).filePath(DataFiles::YubinFileName);
        const DataFiles::PostalCounts counts = DataFiles::createPostalDictionary(path, Package);
        QCOMPARE(counts.entries, 147873);
        // The entries that remain after the filtering, still with repeats: 124495 less the 365
        // duplicates gives the 124130 stored.
        QCOMPARE(counts.left, 124495);
        QCOMPARE(counts.duplicates, 365);
        QCOMPARE(counts.stored, 124130);
        QCOMPARE(counts.version, u"ver2.13 2025-09-25 2025-09-30"_s);

        Database db = Database::open(path);
        QCOMPARE(db.tableNames(), (QStringList{u"郵便番号"_s, u"市町村名"_s, u"町名"_s}));
        QCOMPARE(db.scalar(u"select count(*) from 郵便番号"_s), Value(124130));
        // Fewer codes than rows: one code can stand for several areas, so a search by code may
        // give more than one row and the code cannot serve as a unique key.
        QCOMPARE(db.scalar(u"select count(distinct 番号) from 郵便番号"_s), Value(120663));
        QCOMPARE(db.scalar(u"select count(*) from (select distinct 県漢字, 市町村漢字 from 郵便番号)"_s),
                 Value(1892));
        // A missing town is stored as null, which the queries can test for.
        QCOMPARE(db.scalar(u"select count(*) from 郵便番号 where 町名漢字 is null"_s), Value(1934));
        // Seven digits and nothing else: the underscore that leads a code in the package must be
        // gone.
        QCOMPARE(
            db.scalar(
                u"select count(*) from 郵便番号 where 番号 not glob '[0-9][0-9][0-9][0-9][0-9][0-9][0-9]'"_s),
            Value(0));
        // A business's own code (its rows carry a name) is not an area.
        QCOMPARE(db.scalar(u"select count(*) from 郵便番号 where 番号 = '0018501'"_s), Value(0));
        // A row the package holds twice is stored once.
        QCOMPARE(db.scalar(u"select count(*) from 郵便番号 where 番号 = '0741273'"_s), Value(1));
        // These two tables have to exist, but the build puts nothing into them.
        for (const QString &table : {u"市町村名"_s, u"町名"_s})
            QCOMPARE(db.scalar(u"select count(*) from "_s + table), Value(0));
        QStringList indexes;
        // Sorting by name puts the indexes in a fixed order, whatever order they were created in.
        for (const Value &name : db.column(u"select name from sqlite_master where type = 'index' and "
                                           u"tbl_name = '郵便番号' order by name"_s))
            indexes << name.toString();
        QCOMPARE(indexes,
                 (QStringList{u"郵便番号_市町村かな順"_s, u"郵便番号_町名かな順"_s, u"郵便番号_番号"_s,
                              u"郵便番号_県_市町村_町名"_s, u"郵便番号_県_市町村かな"_s}));

        Recordset rs =
            db.OpenRecordset(u"select * from 郵便番号 where 番号 in ('1000000', '1000001') order by 番号"_s);
        QCOMPARE(rs.RecordCount(), 2);
        QCOMPARE(rs.value(u"市町村漢字"_s), Value(u"千代田区"_s));
        QVERIFY(rs.value(u"町名漢字"_s).isNull());
        QVERIFY(rs.value(u"町名かな"_s).isNull());
        rs.MoveNext();
        // Readings first, then names, all read by column name so that the order of columns in the
        // table plays no part.
        const QStringList row{rs.value(u"県かな"_s).toString(),     rs.value(u"市町村かな"_s).toString(),
                              rs.value(u"町名かな"_s).toString(),   rs.value(u"県漢字"_s).toString(),
                              rs.value(u"市町村漢字"_s).toString(), rs.value(u"町名漢字"_s).toString()};
        QCOMPARE(row,
                 (QStringList{u"ﾄｳｷｮｳﾄ"_s, u"ﾁﾖﾀﾞｸ"_s, u"ﾁﾖﾀﾞ"_s, u"東京都"_s, u"千代田区"_s, u"千代田"_s}));

        // A separate data file supplies the prefecture table to compare with. Both lists are made
        // of name, space and reading, and both are sorted by name in SQL, so they can be compared
        // item by item.
        TestDataDir data;
        Database prefectures = Database::open(data.dataFile());
        QStringList listed, stored;
        for (Recordset p =
                 prefectures.OpenRecordset(u"select 都道府県, かな from 都道府県 order by 都道府県"_s);
             !p.isEOF(); p.MoveNext())
            listed << p.value(0).toString() + u' ' + p.value(1).toString();
        for (Recordset p =
                 db.OpenRecordset(u"select distinct 県漢字, 県かな from 郵便番号 order by 県漢字"_s);
             !p.isEOF(); p.MoveNext())
            stored << p.value(0).toString() + u' ' + p.value(1).toString();
        // The query is distinct over name and reading together, so a prefecture read in two ways
        // would push the count over 47.
        QCOMPARE(stored.size(), 47);
        QCOMPARE(stored, listed);
    }

    // What is kept of each kind of entry, on a package made for it.
    void entriesKeptAndLeftOut()
    {
        QTemporaryDir dir;
        const QString package = dir.filePath(u"package"_s);
        const QString tokyo = u"東京都"_s, chiyoda = u"千代田区"_s, tokyoKana = u"ﾄｳｷｮｳﾄ"_s,
                      chiyodaKana = u"ﾁﾖﾀﾞｸ"_s;
        // Eight entries in two lists: the version row, two bare three-digit prefixes, 1000000
        // without a town, 1000001 twice, and two businesses. The other 998 lists are empty.
        writePackage(
            package,
            {{0,
              {entry({u"_000info"_s, u""_s, u"ver9 2030-01-01"_s, u""_s, u""_s, u""_s, u""_s,
                      u"ver9 2030-01-01"_s, u""_s}),
               entry({u"_000"_s, u""_s, u""_s, u""_s, u""_s, u""_s, u""_s, u""_s, u""_s})}},
             {100,
              {entry({u"_100"_s, tokyo, chiyoda, u""_s, u""_s, u""_s, tokyoKana, chiyodaKana, u""_s}),
               entry({u"_1000000"_s, tokyo, chiyoda, u""_s, u""_s, u""_s, tokyoKana, chiyodaKana, u""_s}),
               entry({u"_1000001"_s, tokyo, chiyoda, u"千代田"_s, u""_s, u""_s, tokyoKana, chiyodaKana,
                      u"ﾁﾖﾀﾞ"_s}),
               entry({u"_1000001"_s, tokyo, chiyoda, u"千代田"_s, u""_s, u""_s, tokyoKana, chiyodaKana,
                      u"ﾁﾖﾀﾞ"_s}),
               // A business with a name but no house number is left out too.
               entry({u"_1008111"_s, tokyo, chiyoda, u"千代田"_s, u""_s, u"宮内庁"_s, tokyoKana, chiyodaKana,
                      u"ﾁﾖﾀﾞ"_s}),
               entry({u"_1008799"_s, tokyo, chiyoda, u"大手町"_s, u"１－３－２"_s, u"会社"_s, tokyoKana,
                      chiyodaKana, u"ｵｵﾃﾏﾁ"_s})}}});
        const QString path = dir.filePath(u"yubin2000.mdb"_s);
        const DataFiles::PostalCounts counts = DataFiles::createPostalDictionary(path, package);
        QCOMPARE(counts.entries, 8);
        // Left are 1000000 and both copies of 1000001. The version row, the prefixes and the
        // businesses are dropped, though they count as entries; one copy then goes as a duplicate,
        // which leaves two rows.
        QCOMPARE(counts.left, 3);
        QCOMPARE(counts.duplicates, 1);
        QCOMPARE(counts.stored, 2);
        QCOMPARE(counts.version, u"ver9 2030-01-01"_s);
        Database db = Database::open(path);
        QStringList rows;
        // Columns 0 and 6 are the code and the town. A null town is spelled out as Null so that it
        // cannot pass for an empty text.
        for (Recordset rs = db.OpenRecordset(u"郵便番号"_s); !rs.isEOF(); rs.MoveNext())
            rows << rs.value(0).toString() + u'/' +
                        (rs.value(6).isNull() ? u"Null"_s : rs.value(6).toString());
        QCOMPARE(rows, (QStringList{u"1000000/Null"_s, u"1000001/千代田"_s}));
    }

    void brokenPackageMakesNoFile_data()
    {
        QTest::addColumn<QString>("damage");
        QTest::newRow("no package") << u"none"_s;
        QTest::newRow("a list missing") << u"missing"_s;
        QTest::newRow("a list cut short") << u"cut"_s;
        // Six fields where a whole entry has nine.
        QTest::newRow("an entry of six fields") << u"short entry"_s;
        QTest::newRow("no version row") << u"no version"_s;
    }
    // The build stops with a message, and no half-made dictionary is left to be taken for a whole one.
    void brokenPackageMakesNoFile()
    {
        QFETCH(QString, damage);
        QTemporaryDir dir;
        const QString package = dir.filePath(u"package"_s);
        const QString version =
            entry({u"_000info"_s, u""_s, u"v"_s, u""_s, u""_s, u""_s, u""_s, u"v"_s, u""_s});
        // With "none" the folder is not created at all.
        if (damage != u"none") {
            // List 0 carries the version row unless that is the damage; list 5 holds the short
            // entry or stays empty. The remaining kinds of damage are done to the written files
            // below.
            writePackage(
                package,
                {{0, {damage == u"no version" ? QString() : version}},
                 {5,
                  {damage == u"short entry" ? u"[\"_0050001\",\"a\",\"b\",\"c\",\"\",\"\"]"_s : QString()}}});
            if (damage == u"missing")
                QVERIFY(QFile::remove(package + u"/json/500.json"_s));
            if (damage == u"cut") {
                // Opening with WriteOnly truncates the file, so only the start of an entry is
                // left, with no closing bracket.
                QFile file(package + u"/json/500.json"_s);
                QVERIFY(file.open(QIODevice::WriteOnly));
                file.write("jQuery_jpostal_callback(\n[[\"_5000001\",\"a\"");
            }
            if (damage == u"no version") {
                QFile file(package + u"/json/000.json"_s);
                QVERIFY(file.open(QIODevice::WriteOnly));
                file.write("jQuery_jpostal_callback(\n[]\n);\n");
            }
        }
        const QString folder = dir.filePath(u"data"_s);
        QString message;
        try {
            // createMissing is expected to throw. If it returned normally, the message would stay
            // empty and the check of its beginning would fail.
            DataFiles::createMissing(folder, package);
        } catch (const std::exception &e) {
            message = QString::fromUtf8(e.what());
        }
        QVERIFY2(message.startsWith(u"postal package:"_s), qPrintable(message));
        QVERIFY(!QFile::exists(folder + u"/yubin2000.mdb"_s));
        // The partly written file under its temporary name must be gone as well.
        QVERIFY(!QFile::exists(folder + u"/yubin2000.mdb.part"_s));
        // The other two files are made all the same.
        QVERIFY(QFile::exists(folder + u"/KestMData2K.mdb"_s));
    }

    // An existing dictionary is kept, even a sample made before the package was there.
    void existingDictionaryIsKept()
    {
        TestDataDir dir;
        // The sample's row count is the reference: a rebuild would not leave the same content.
        const Value sampleRows = Database::open(dir.yubinFile()).scalar(u"select count(*) from 郵便番号"_s);
        // The package path does not exist, so this also shows that the package is not needed while
        // the dictionary is there. The empty result means nothing was reported.
        QVERIFY(DataFiles::createMissing(dir.path(), dir.path() + u"no package"_s).isEmpty());
        QCOMPARE(Database::open(dir.yubinFile()).scalar(u"select count(*) from 郵便番号"_s), sampleRows);
    }
};

QTEST_GUILESS_MAIN(PostalDictionaryTest)
#include "tst_postaldictionary.moc"
