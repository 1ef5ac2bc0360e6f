/*
 * Opens the database files of a fresh TestDataDir and compares tables, columns and first rows with
 * what the program expects to find. describe turns a table's columns into one string, so a single
 * comparison covers names, types and order. Other tests hold the work file's upgrade metadata
 * against the real columns, read the data file through a connection to the work file, and check
 * that creating missing files leaves existing ones alone. Each test has a directory of its own, so
 * rows written by one are not seen by another.
 */
#include "DataFiles.h"
#include "platform/db/Database.h"
#include "support/TestData.h"

#include <QtTest>

using namespace Qt::StringLiterals;

// The delivered files as the build makes them.
class DataFilesTest : public QObject {
    Q_OBJECT

    // "name:type" with t text, L long text, b byte, s 16-bit, l 32-bit, c currency, f floating, d date, y
    // yes/no
    static QString describe(Database &db, const QString &table)
    {
        // A type outside the expected ones gives "?", which makes the comparison fail with the
        // column's name in view.
        static const QHash<ColumnType, QChar> code{
            {ColumnType::Text, u't'},      {ColumnType::LongText, u'L'},  {ColumnType::Byte, u'b'},
            {ColumnType::Integer16, u's'}, {ColumnType::Integer32, u'l'}, {ColumnType::Currency, u'c'},
            {ColumnType::Double, u'f'},    {ColumnType::Date, u'd'},      {ColumnType::YesNo, u'y'},
            {ColumnType::Other, u'?'}};
        QStringList parts;
        for (const ColumnInfo &c : db.columns(table))
            parts << c.name + u':' + code[c.type];
        return parts.join(u' ');
    }

private Q_SLOTS:
    void dataFileHasTheEightTables()
    {
        TestDataDir dir;
        QVERIFY(dir.isValid());
        Database db = Database::open(dir.dataFile());
        // The lists are compared in order, so a table in another place fails like a missing one.
        QCOMPARE(db.tableNames(),
                 (QStringList{u"見積書ヘッダ"_s, u"見積書"_s, u"顧客マスタ"_s, u"商品マスタ"_s,
                              u"コードマスタ"_s, u"自社情報"_s, u"印刷フォーム"_s, u"都道府県"_s}));
        QCOMPARE(
            describe(db, u"見積書ヘッダ"_s),
            u"伝票番号:l 日付:d 顧客名:t 顧客情報:L 敬称:t 税区分:t メモ:L 件名:t 有効期限:t 支払条件:t "
            "受渡場所:t 納期:t 消費税:c 税抜計:c 合計:c 見積金額:c 印鑑1:t 印鑑2:t 印鑑3:t 印鑑4:t 済:y"_s);
        QCOMPARE(describe(db, u"見積書"_s),
                 u"伝票番号:l 顧客名:t 日付:d 行番号:s 伝票区分:s 品名:t 数量:f 単位:t "
                 "単価:c 金額:c 非課税:y ふりがな:t 小計:y 行挿入:y"_s);
        QCOMPARE(describe(db, u"顧客マスタ"_s), u"顧客名:t 顧客情報:L ふりがな:t 敬称:t 税区分:t"_s);
        QCOMPARE(describe(db, u"商品マスタ"_s), u"品名:t 単位:t 単価:c 非課税:y ふりがな:t 商品区分:t"_s);
        QCOMPARE(describe(db, u"コードマスタ"_s), u"kcode:t code:t sname:t"_s);
        QCOMPARE(
            describe(db, u"自社情報"_s),
            u"自社名:t 自社情報:L 年号:t 税区分:t 税端数:t 行端数:t 小数:t 最大見積書番号:l 税計算:y "
            u"印刷用紙:t "
            "商品リンクアプリ:t 商品リンクパス:t 顧客リンクアプリ:t 顧客リンクパス:t TopMargin:s "
            "LeftMargin:s "
            "郵便番号辞書パス:t YubinDataPath:t YubinLocalEria:t YubinLocalEriaSw:y Version:t LastUpdate:t "
            "白紙罫線色:l 商品表示順:t 自社名サイズ:s 自社情報サイズ:s 自社名フォント:t 履歴表示順:t"_s);
        QCOMPARE(describe(db, u"都道府県"_s), u"都道府県:t かな:t 都道府県コード:t"_s);
        // This table's columns are not spelled out here; metadataMatchesTheDataFile compares them
        // with the metadata.
        QCOMPARE(db.columns(u"印刷フォーム"_s).first().size, 10);
        // one settings row with the reset values, stamped
        QCOMPARE(db.scalar(u"select count(*) from 自社情報"_s), Value(1));
        auto settings = db.OpenRecordset(u"自社情報"_s);
        QCOMPARE(settings.value(u"税計算"_s), Value(true));
        QCOMPARE(settings.value(u"年号"_s), Value(u"和暦"_s));
        QCOMPARE(settings.value(u"Version"_s), Value(u"2.50"_s));
        // Must be null, not 0, in the delivered row.
        QVERIFY(settings.value(u"最大見積書番号"_s).isNull());
    }

    void deliveredRows()
    {
        TestDataDir dir;
        Database db = Database::open(dir.dataFile());
        QCOMPARE(db.scalar(u"select count(*) from 都道府県"_s), Value(47));
        // The codes are text and sort character by character. For 47 to come last, codes of one
        // digit need a leading zero, or "9" would sort behind it.
        auto rs = db.OpenRecordset(u"select * from 都道府県 order by 都道府県コード"_s);
        QCOMPARE(rs.value(u"都道府県"_s), Value(u"北海道"_s));
        QCOMPARE(rs.value(u"かな"_s), Value(u"ﾎｯｶｲﾄﾞｳ"_s));
        rs.MoveLast();
        QCOMPARE(rs.value(u"都道府県"_s), Value(u"沖縄県"_s));
        QCOMPARE(rs.value(u"都道府県コード"_s), Value(u"47"_s));
        // Six kinds of 30 rows each make the 180, all delivered without a name. The loop below
        // checks that each kind has its 30 different codes.
        QCOMPARE(db.scalar(u"select count(*) from コードマスタ where sname is null"_s), Value(180));
        for (const auto kind : {u"商品区分", u"単位", u"支払条件", u"有効期限", u"受渡場所", u"納期"})
            QCOMPARE(
                db.scalar(
                    u"select count(distinct code) from コードマスタ where kcode = ? and code between '01' and '30'"_s,
                    {Value(QString::fromUtf16(kind))}),
                Value(30));
    }

    void workFileAndDictionary()
    {
        TestDataDir dir;
        // The work file is opened with Scratch durability here and in the other tests, unlike the
        // data file.
        Database work = Database::open(dir.workFile(), Database::Durability::Scratch);
        QCOMPARE(work.tableNames(),
                 (QStringList{u"w明細"_s, u"w明細ソート"_s, u"w見積書明細印刷"_s, u"w商品参照"_s,
                              u"w単位参照"_s, u"w商品区分参照"_s, u"w履歴リスト"_s, u"w顧客マスタ"_s,
                              u"w商品マスタ"_s, u"wコードマスタ"_s, u"wコードマスタソート"_s, u"BrinHint"_s,
                              u"テーブル更新情報"_s, u"更新テーブル名"_s}));
        // Both tables must have the same columns in the same order, so one string serves for the
        // two.
        const QString lines =
            u"行番号:s 品名:t 数量:f 単位:t 単価:c 金額:c 非課税:y ふりがな:t 小計:y 商品区分:t "
            "行挿入:y Bold:y"_s;
        QCOMPARE(describe(work, u"w明細"_s), lines);
        QCOMPARE(describe(work, u"w明細ソート"_s), lines);
        QCOMPARE(describe(work, u"w履歴リスト"_s),
                 u"チェック:y 伝票番号:l 日付:d 顧客名:t 件名:t 受渡場所:t 支払条件:t 有効期限:t 納期:t"_s);
        QCOMPARE(describe(work, u"BrinHint"_s), u"FormName:t CtlName:t FormTitle:t Contents:L"_s);
        QCOMPARE(describe(work, u"wコードマスタ"_s), u"行番号:l チェック:y code:t sname:t"_s);

        // 100 empty lines, numbered 1 to 100 in the order they come back
        auto rs = work.OpenRecordset(u"w明細"_s);
        // The count comes first because the loop would pass without a single check on an empty
        // table.
        QCOMPARE(rs.RecordCount(), 100);
        // No order by is given: the rows must come back in line order by themselves, with i as the
        // expected number.
        for (int i = 1; !rs.isEOF(); rs.MoveNext(), ++i) {
            QCOMPARE(rs.value(u"行番号"_s), Value(i));
            QVERIFY(rs.value(u"品名"_s).isNull());
            QCOMPARE(rs.value(u"行挿入"_s), Value(false));
        }
        // A table name cannot be bound as a parameter, so it is joined into the statement. The
        // names are the constants listed here.
        for (const auto scratch :
             {u"w明細ソート", u"w履歴リスト", u"wコードマスタ", u"BrinHint", u"更新テーブル名"})
            QCOMPARE(work.scalar(u"select count(*) from "_s + QString::fromUtf16(scratch)), Value(0));

        Database yubin = Database::open(dir.yubinFile());
        QCOMPARE(yubin.tableNames(), (QStringList{u"郵便番号"_s, u"市町村名"_s, u"町名"_s}));
        // toInteger gives an optional, and an empty one compares as less than 10, so a missing
        // number fails too.
        QVERIFY(yubin.scalar(u"select count(*) from 郵便番号"_s).toInteger() >= 10);
        QCOMPARE(yubin.scalar(u"select count(*) from 郵便番号 where length(番号) <> 7"_s), Value(0));
    }

    // The upgrade relies on the metadata naming every layout column with the type it has here.
    void metadataMatchesTheDataFile()
    {
        TestDataDir dir;
        Database data = Database::open(dir.dataFile());
        Database work = Database::open(dir.workFile(), Database::Durability::Scratch);
        // Type names as the metadata spells them. A name not in this table is looked up as Other
        // below and so fails against a column of a known type.
        static const QHash<QString, ColumnType> types{
            {u"dbBoolean"_s, ColumnType::YesNo},     {u"dbText"_s, ColumnType::Text},
            {u"dbInteger"_s, ColumnType::Integer16}, {u"dbByte"_s, ColumnType::Byte},
            {u"dbLong"_s, ColumnType::Integer32},    {u"dbDate"_s, ColumnType::Date},
            {u"dbCurrency"_s, ColumnType::Currency}};
        QSet<QString> layoutColumns;
        // First direction: each metadata row must name a column that exists in the data file, with
        // the same type and, for text, the same length.
        for (auto rs = work.OpenRecordset(u"テーブル更新情報"_s); !rs.isEOF(); rs.MoveNext()) {
            const QString table = rs.value(u"テーブル名"_s).toString();
            const QString name = rs.value(u"フィールド名"_s).toString();
            const auto cols = data.columns(table);
            auto it =
                std::find_if(cols.begin(), cols.end(), [&](const ColumnInfo &c) { return c.name == name; });
            // Must come before the comparisons below, which read through the iterator; it also
            // reports the table and column that were not found.
            QVERIFY2(it != cols.end(), qPrintable(table + u'.' + name));
            QCOMPARE(types.value(rs.value(u"型"_s).toString(), ColumnType::Other), it->type);
            if (it->type == ColumnType::Text)
                QCOMPARE(rs.value(u"長さ"_s).toInteger(), std::optional<std::int64_t>(it->size));
            if (table == u"印刷フォーム")
                layoutColumns << name;
        }
        // Second direction: a layout column without a metadata row fails by name. The one
        // exception is 型番, which the metadata must leave out, as the last check makes sure.
        for (const ColumnInfo &c : data.columns(u"印刷フォーム"_s))
            QVERIFY2(c.name == u"型番" || layoutColumns.contains(c.name), qPrintable(c.name));
        QVERIFY(!layoutColumns.contains(u"型番"_s));
    }

    // Work-file statements reach data-file tables through the attached file, whatever its path holds.
    void workStatementReadsTheDataFile()
    {
        // The folder name holds Japanese letters, a space and an apostrophe. The apostrophe would
        // end a quoted path early if it were put into an SQL statement as it is.
        TestDataDir dir(u"データ folder's copy"_s);
        QVERIFY(dir.isValid());
        Database data = Database::open(dir.dataFile());
        // 単位 and ふりがな are not given. The price of 12.5 shows that a fraction of a yen comes
        // through the copy unchanged.
        data.Execute(u"insert into 商品マスタ (品名, 単価, 非課税) values (?, ?, ?), (?, ?, ?)"_s,
                     {Value(u"ボルト"_s), Value(Currency::fromYen(30)), Value(false), Value(u"ナット"_s),
                      Value(*Currency::fromString(u"12.5")), Value(true)});
        Database work = Database::open(dir.workFile(), Database::Durability::Scratch);
        work.attach(dir.dataFile(), u"data"_s);
        work.Execute(u"delete from w商品参照"_s);
        // The insert names no target columns, so the selected ones must stand in the order of
        // w商品参照.
        work.Execute(
            u"insert into w商品参照 select 品名, 単位, 単価, 非課税, ふりがな from data.商品マスタ order by 品名"_s);
        auto rs = work.OpenRecordset(u"w商品参照"_s);
        QCOMPARE(rs.RecordCount(), 2);
        // ボルト was inserted first but ナット sorts before it, so finding ナット in the first row shows
        // that the copy kept the order of the select.
        QCOMPARE(rs.value(u"品名"_s), Value(u"ナット"_s));
        QCOMPARE(rs.value(u"単価"_s), Value(*Currency::fromString(u"12.5")));
        QCOMPARE(rs.value(u"非課税"_s), Value(true));
    }

    void buildNeverOverwrites()
    {
        TestDataDir dir;
        {
            // The inner block ends this Database before createMissing runs, and the file is opened
            // anew afterwards, so the row is read from the file itself.
            Database db = Database::open(dir.dataFile());
            db.Execute(u"insert into 顧客マスタ (顧客名) values ('残る')"_s);
        }
        QVERIFY(DataFiles::createMissing(dir.path()).isEmpty());
        Database db = Database::open(dir.dataFile());
        // A file made anew would have lost the added row.
        QCOMPARE(db.scalar(u"select count(*) from 顧客マスタ"_s), Value(1));
    }
};

QTEST_GUILESS_MAIN(DataFilesTest)
#include "tst_datafiles.moc"
