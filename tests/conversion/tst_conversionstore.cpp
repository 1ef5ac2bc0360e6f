// The conversion's store and the order it takes old rows in, on a fresh data file with old tables made in
// memory.
#include "MemorySource.h"
#include "conversion/ConversionError.h"
#include "conversion/ConversionStore.h"
#include "conversion/OldRows.h"
#include "platform/db/Database.h"
#include "support/TestData.h"

#include <QtTest>
#include <optional>

using namespace Qt::StringLiterals;

// Checks which old rows end up in the data file, in what order they are taken and how a refused
// row is reported. Tests that write build a DataFile, hand in-memory old tables to
// ConversionStore::convert and read the result back with plain SQL; the ordering tests call
// compareCodePoints and orderedRows without a database. No database is shared between tests or
// data rows, so each can seed or empty tables freely. The declared metatypes let old tables and
// optional numbers travel through Qt Test's data columns, which hold their values as QVariant.
Q_DECLARE_METATYPE(AccessTable)
Q_DECLARE_METATYPE(std::optional<int>)

namespace {

// Old rows carry no column names of their own: their values are matched to these lists by
// position, so reordering a list means reordering every row built on it.
const QList<AccessColumn> CustomerColumns = {{u"顧客名"_s, AccessType::Text},
                                             {u"顧客情報"_s, AccessType::Memo},
                                             {u"ふりがな"_s, AccessType::Text},
                                             {u"敬称"_s, AccessType::Text}};
const QList<AccessColumn> HeaderColumns = {{u"伝票番号"_s, AccessType::Integer32},
                                           {u"顧客名"_s, AccessType::Text},
                                           {u"日付"_s, AccessType::DateTime}};
// rowsWithoutKeyArePassedOver_data blanks values by their index in this list: 0 is 伝票番号, 1 伝票区分, 2
// 行番号 and 4 日付.
const QList<AccessColumn> LineColumns = {
    {u"伝票番号"_s, AccessType::Integer32}, {u"伝票区分"_s, AccessType::Integer16},
    {u"行番号"_s, AccessType::Integer16},   {u"顧客名"_s, AccessType::Text},
    {u"日付"_s, AccessType::DateTime},      {u"品名"_s, AccessType::Text}};

// Builds one old quotation line in the order of LineColumns, not in the order of the parameters:
// the customer goes before the fixed date and the product name comes last.
OldRow line(int number, int kind, int row, const QString &name, const QString &customer = u"顧客"_s)
{
    return {
        {Value(number), Value(kind), Value(row), Value(customer), Value(QDate(2005, 5, 20)), Value(name)}};
}

// dir must stay declared before db: db is opened from its path, and members are destroyed in
// reverse, so the database goes while the folder object still exists.
struct DataFile {
    TestDataDir dir;
    Database db = Database::open(dir.dataFile());

    // Returns the whole result as text, so numbers are compared as "1" and a test can state its
    // expected table as string lists.
    QList<QStringList> rows(const QString &sql)
    {
        QList<QStringList> all;
        Recordset rs = db.OpenRecordset(sql);
        for (; !rs.isEOF(); rs.MoveNext()) {
            QStringList row;
            // Null gets a visible mark because it would otherwise look the same as an empty
            // string.
            for (int i = 0; i < rs.fieldNames().size(); ++i)
                row << (rs.value(i).isNull() ? u"<Null>"_s : rs.value(i).toString());
            all << row;
        }
        return all;
    }
    int count(const QString &table)
    {
        // The table name is joined into the text since SQL parameters stand for values, not for
        // names. count(*) yields a number even on an empty table, so the result is dereferenced
        // unchecked.
        return int(*db.scalar(u"select count(*) from "_s + table).toInteger());
    }
};

} // namespace

// Qt Test runs every private slot as a test, and a slot with the same name plus _data fills the
// table whose rows the test is then repeated for.
class ConversionStoreTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void codePointOrder_data();
    void codePointOrder();
    void rowOrder();
    void laterRowOfOneKeyStays();
    void rowsWithoutKeyArePassedOver_data();
    void rowsWithoutKeyArePassedOver();
    void convertedQuotationKeepsOnlyItsLines();
    void settingsGoIntoTheFirstRow_data();
    void settingsGoIntoTheFirstRow();
    void counterEndsAboveEveryNumber_data();
    void counterEndsAboveEveryNumber();
    void refusedValueNamesTheRow_data();
    void refusedValueNamesTheRow();
};

void ConversionStoreTest::codePointOrder_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<int>("order");
    // ｱ is U+FF71 and 𠀋 is U+2000B. Compared by UTF-16 units, the surrogate 0xD840 would sort
    // before 0xFF71 and turn the result round, so this row tells the two orders apart.
    QTest::newRow("half-width katakana before a character beyond U+FFFF") << u"ｱ"_s << u"𠀋"_s << -1;
    QTest::newRow("katakana before half-width katakana") << u"ア"_s << u"ｱ"_s << -1;
    QTest::newRow("hiragana before katakana") << u"お"_s << u"ア"_s << -1;
    QTest::newRow("prefix first") << u"ｱｲ"_s << u"ｱ"_s << 1;
    QTest::newRow("equal") << u"O'Hara商事"_s << u"O'Hara商事"_s << 0;
    // No case folding and no alphabet order: a is 0x61 and B is 0x42, so a comes after B.
    QTest::newRow("case counts") << u"a"_s << u"B"_s << 1;
}

void ConversionStoreTest::codePointOrder()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(int, order);
    QCOMPARE(compareCodePoints(a, b), order);
    // The swapped call must give the exact opposite. As the values are compared exactly, the
    // function has to return -1, 0 or 1 and not just any number of the right sign.
    QCOMPARE(compareCodePoints(b, a), -order);
}

void ConversionStoreTest::rowOrder()
{
    // Null first; rows equal in every column keep their stored order; a date orders by its time too.
    const AccessTable t = makeTable(
        u"t"_s, {{u"k"_s, AccessType::Text}, {u"d"_s, AccessType::DateTime}, {u"n"_s, AccessType::Integer32}},
        {{{Value(u"ｲ"_s), Value(QDate(2005, 5, 20)), Value(1)}, {{}, QTime(14, 35, 12), {}}},
         {{Value(), Value(QDate(2005, 5, 20)), Value(2)}, {{}, QTime(0, 0), {}}},
         {{Value(u"ｱ"_s), Value(QDate(2005, 5, 20)), Value(3)}, {{}, QTime(0, 0), {}}},
         {{Value(u"ｲ"_s), Value(QDate(2005, 5, 20)), Value(4)}, {{}, QTime(9, 0), {}}},
         {{Value(u"ｲ"_s), Value(QDate(2005, 5, 20)), Value(5)}, {{}, QTime(9, 0), {}}},
         {{Value(u"ｲ"_s), Value(), Value(6)}, {{}, {}, {}}}});
    // Row 1 has a Null k, and row 2 holds ｱ. Among the ｲ rows, 5 has no date, 3 and 4 tie at 9:00
    // and stay as stored, and 0 follows at 14:35:12.
    QCOMPARE(orderedRows(t, {u"k"_s, u"d"_s}), QList<int>({1, 2, 5, 3, 4, 0}));
    QCOMPARE(orderedRows(t, {u"n"_s}), QList<int>({0, 1, 2, 3, 4, 5}));
    // A column the table lacks takes no part in the order and raises no error. With k alone
    // deciding, the ｲ rows 0, 3, 4 and 5 keep their stored order.
    QCOMPARE(orderedRows(t, {u"no such column"_s, u"k"_s}), QList<int>({1, 2, 0, 3, 4, 5}));
}

void ConversionStoreTest::laterRowOfOneKeyStays()
{
    DataFile f;
    ConversionStore store(f.db);
    // Read by reading: the row stored first comes last and is the one that stays.
    store.convert(u"顧客マスタ"_s,
                  makeTable(u"顧客マスタ"_s, CustomerColumns,
                            {{{Value(u"青木"_s), Value(u"後"_s), Value(u"ｲ"_s), Value(u"様"_s)}},
                             {{Value(u"青木"_s), Value(u"先"_s), Value(u"ｱ"_s), Value(u"殿"_s)}}}));
    // ｱ sorts before ｲ, so 先 is taken first and 後 then replaces it in every column. Selecting
    // without a condition also shows that the shared name leaves one row, not two.
    QCOMPARE(f.rows(u"select 顧客名, 顧客情報, ふりがな, 敬称 from 顧客マスタ"_s),
             QList<QStringList>({{u"青木"_s, u"後"_s, u"ｲ"_s, u"様"_s}}));
}

void ConversionStoreTest::rowsWithoutKeyArePassedOver_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<AccessTable>("old");
    const auto customers = [](const Value &name) {
        return makeTable(u"顧客マスタ"_s, CustomerColumns,
                         {{{name, Value(u"情報"_s), Value(u"ｱ"_s), Value(u"様"_s)}}});
    };
    QTest::newRow("customer Null") << u"顧客マスタ"_s << customers(Value());
    QTest::newRow("customer empty") << u"顧客マスタ"_s << customers(Value(u""_s));
    QTest::newRow("product Null") << u"商品マスタ"_s
                                  << makeTable(
                                         u"商品マスタ"_s,
                                         {{u"品名"_s, AccessType::Text}, {u"単価"_s, AccessType::Currency}},
                                         {{{Value(), Value(Currency::fromYen(5))}}});
    const QList<AccessColumn> codes = {
        {u"kcode"_s, AccessType::Text}, {u"code"_s, AccessType::Text}, {u"sname"_s, AccessType::Text}};
    QTest::newRow("code kind Null") << u"コードマスタ"_s
                                    << makeTable(u"コードマスタ"_s, codes,
                                                 {{{Value(), Value(u"01"_s), Value(u"x"_s)}}});
    QTest::newRow("code empty") << u"コードマスタ"_s
                                << makeTable(u"コードマスタ"_s, codes,
                                             {{{Value(u"単位"_s), Value(u""_s), Value(u"x"_s)}}});
    QTest::newRow("header number Null")
        << u"見積書ヘッダ"_s
        << makeTable(u"見積書ヘッダ"_s, HeaderColumns,
                     {{{Value(), Value(u"顧客"_s), Value(QDate(2005, 1, 1))}}});
    // Starts from a complete line and blanks one value, so that value alone can be the reason the
    // row is passed over.
    const auto lines = [](int nullAt) {
        OldRow row = line(1, 1, 0, u"品"_s);
        row.values[nullAt] = Value();
        return makeTable(u"見積書"_s, LineColumns, {row});
    };
    QTest::newRow("line number Null") << u"見積書"_s << lines(0);
    QTest::newRow("line kind Null") << u"見積書"_s << lines(1);
    QTest::newRow("line row Null") << u"見積書"_s << lines(2);
    QTest::newRow("line date Null") << u"見積書"_s << lines(4);
}

void ConversionStoreTest::rowsWithoutKeyArePassedOver()
{
    QFETCH(QString, table);
    QFETCH(AccessTable, old);
    DataFile f;
    // Counted instead of taken as zero, so the test also holds for a table that has rows in a
    // fresh data file.
    const int before = f.count(table);
    ConversionStore store(f.db);
    store.convert(table, old);
    QCOMPARE(f.count(table), before);
    // A row passed over is not lost silently: the report names the table with the number of such
    // rows. This is checked before the second run, so it covers one pass only.
    QCOMPARE(store.report().rowsWithoutKey, (QList<std::pair<QString, int>>{{table, 1}}));
    // A second run adds nothing either.
    store.convert(table, old);
    QCOMPARE(f.count(table), before);
}

void ConversionStoreTest::convertedQuotationKeepsOnlyItsLines()
{
    DataFile f;
    // Quotation 1 starts with three lines, two of them sharing row number 1; 2 and 3 have one
    // each. Only the first entry spells out std::tuple, which fixes the element type for the bare
    // braces after it.
    for (const auto &[number, row, name] : {std::tuple{1, 0, u"古い0"},
                                            {1, 1, u"古い1"},
                                            {1, 1, u"同じ行"},
                                            {2, 0, u"残る"},
                                            {3, 0, u"消える"}})
        f.db.Execute(
            u"insert into 見積書 (伝票番号, 伝票区分, 行番号, 顧客名, 品名) values (?, 1, ?, '別', ?)"_s,
            {Value(number), Value(row), Value(QString::fromUtf16(name))});
    ConversionStore store(f.db);
    // Quotation 3 comes with its header alone: the old quotation has no lines.
    store.convert(u"見積書ヘッダ"_s, makeTable(u"見積書ヘッダ"_s, HeaderColumns,
                                               {{{Value(1), Value(u"顧客"_s), Value(QDate(2005, 5, 20))}},
                                                {{Value(3), Value(u"顧客"_s), Value(QDate(2005, 5, 20))}}}));
    store.convert(u"見積書"_s, makeTable(u"見積書"_s, LineColumns, {line(1, 1, 1, u"新しい1"_s)}));
    // Quotation 1 keeps just the converted line: the old row 0 goes although no new line has that
    // number, and so do both rows numbered 1. Quotation 2 is not among the old rows and stays
    // untouched, while 3 ends with no lines.
    QCOMPARE(f.rows(u"select 伝票番号, 行番号, 顧客名, 品名 from 見積書 order by 伝票番号, 行番号"_s),
             QList<QStringList>(
                 {{u"1"_s, u"1"_s, u"顧客"_s, u"新しい1"_s}, {u"2"_s, u"0"_s, u"別"_s, u"残る"_s}}));
}

void ConversionStoreTest::settingsGoIntoTheFirstRow_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<QList<QStringList>>("expected");
    // The old table has only 自社名, so the font of an added row stays Null. In the other case the
    // existing font IPA明朝 must survive, as a column missing from the old table is not cleared.
    QTest::newRow("no row: one is added") << 0 << QList<QStringList>{{u"旧"_s, u"<Null>"_s}};
    QTest::newRow("two rows: the first takes it")
        << 2 << QList<QStringList>{{u"旧"_s, u"IPA明朝"_s}, {u"二行目"_s, u"IPA明朝"_s}};
}

void ConversionStoreTest::settingsGoIntoTheFirstRow()
{
    QFETCH(int, rows);
    QFETCH(QList<QStringList>, expected);
    DataFile f;
    // Emptied first so that the loop alone decides how many settings rows there are.
    f.db.Execute(u"delete from 自社情報"_s);
    for (int i = 0; i < rows; ++i)
        f.db.Execute(u"insert into 自社情報 (自社名, 自社名フォント) values (?, 'IPA明朝')"_s,
                     {Value(i == 0 ? u"一行目"_s : u"二行目"_s)});
    ConversionStore store(f.db);
    // Only the first old row counts.
    store.convert(u"自社情報"_s, makeTable(u"自社情報"_s, {{u"自社名"_s, AccessType::Text}},
                                           {{{Value(u"旧"_s)}}, {{Value(u"旧の二行目"_s)}}}));
    // rowid follows the order in which the loop inserted the rows, which makes "first row"
    // definite here.
    QCOMPARE(f.rows(u"select 自社名, 自社名フォント from 自社情報 order by rowid"_s), expected);
}

// The counter ends at the largest of the old counter, the stored counter and the quotation
// numbers, not one past it: 10, 5 and 50 give 50. An empty optional is a Null counter, and with no
// number anywhere the result stays Null.
void ConversionStoreTest::counterEndsAboveEveryNumber_data()
{
    QTest::addColumn<std::optional<int>>("old");
    QTest::addColumn<std::optional<int>>("stored");
    QTest::addColumn<QList<int>>("numbers");
    QTest::addColumn<std::optional<int>>("expected");
    QTest::newRow("stored above") << std::optional(1003) << std::optional(2000) << QList<int>{1001, 1003}
                                  << std::optional(2000);
    QTest::newRow("old above") << std::optional(1003) << std::optional(5) << QList<int>{1001, 1003}
                               << std::optional(1003);
    QTest::newRow("a number above both")
        << std::optional(10) << std::optional(5) << QList<int>{50} << std::optional(50);
    QTest::newRow("no counters") << std::optional<int>() << std::optional<int>() << QList<int>{7}
                                 << std::optional(7);
    QTest::newRow("nothing at all") << std::optional<int>() << std::optional<int>() << QList<int>{}
                                    << std::optional<int>();
}

void ConversionStoreTest::counterEndsAboveEveryNumber()
{
    QFETCH(std::optional<int>, old);
    QFETCH(std::optional<int>, stored);
    QFETCH(QList<int>, numbers);
    QFETCH(std::optional<int>, expected);
    DataFile f;
    f.db.Execute(u"update 自社情報 set 自社名 = '現在', 最大見積書番号 = ?"_s, {Value(stored)});
    // The update and both closing selects name no row, so they speak of the same one only while
    // the table holds exactly one.
    QCOMPARE(f.count(u"自社情報"_s), 1);
    QList<OldRow> headers;
    for (int n : numbers)
        headers << OldRow{{Value(n), Value(u"顧客"_s), Value(QDate(2005, 1, 1))}};
    ConversionStore store(f.db);
    // begin and finish enclose both tables, since the final counter depends on the settings and on
    // the headers; it is read only after finish.
    store.begin();
    store.convert(u"自社情報"_s,
                  makeTable(u"自社情報"_s,
                            {{u"自社名"_s, AccessType::Text}, {u"最大見積書番号"_s, AccessType::Integer32}},
                            {{{Value(u"旧"_s), Value(old)}}}));
    store.convert(u"見積書ヘッダ"_s, makeTable(u"見積書ヘッダ"_s, HeaderColumns, headers));
    store.finish();
    QCOMPARE(f.db.scalar(u"select 最大見積書番号 from 自社情報"_s), Value(expected));
    // The old company name still replaces 現在, so keeping the higher stored counter does not hold
    // back the rest of the settings row.
    QCOMPARE(f.db.scalar(u"select 自社名 from 自社情報"_s), Value(u"旧"_s));
}

void ConversionStoreTest::refusedValueNamesTheRow_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<AccessTable>("old");
    QTest::addColumn<QString>("row");
    QTest::addColumn<int>("number");
    // The title is 21 characters long and must be refused, not cut. The apostrophe in the name has
    // to reach the row's description unchanged.
    QTest::newRow("title too long") << u"顧客マスタ"_s
                                    << makeTable(u"顧客マスタ"_s, CustomerColumns,
                                                 {{{Value(u"O'Hara商事"_s), Value(), Value(u"ｵﾊﾗ"_s),
                                                    Value(QString(21, u'様'))}}})
                                    << u"顧客名 O'Hara商事"_s << DbError::FieldTooSmall;
    // 3000000000 is above 2147483647, the largest 32-bit integer, so it is passed as a 64-bit
    // value. The description must show it in full, not wrapped.
    QTest::newRow("number beyond the column")
        << u"見積書ヘッダ"_s
        << makeTable(u"見積書ヘッダ"_s, HeaderColumns,
                     {{{Value(std::int64_t(3000000000)), Value(u"顧客"_s), Value(QDate(2005, 1, 1))}}})
        << u"伝票番号 3000000000"_s << DbError::NumericOverflow;
    // The description joins the three numbers that identify a line and leaves out the date,
    // although a line without a date is passed over. The old column 数量 is text here, so the
    // refusal comes from its content 十二.
    QTest::newRow("text where a number belongs")
        << u"見積書"_s
        << makeTable(u"見積書"_s,
                     {{u"伝票番号"_s, AccessType::Integer32},
                      {u"伝票区分"_s, AccessType::Integer16},
                      {u"行番号"_s, AccessType::Integer16},
                      {u"日付"_s, AccessType::DateTime},
                      {u"数量"_s, AccessType::Text}},
                     {{{Value(1), Value(1), Value(4), Value(QDate(2005, 1, 1)), Value(u"十二"_s)}}})
        << u"伝票番号 1、伝票区分 1、行番号 4"_s << DbError::ConversionError;
}

void ConversionStoreTest::refusedValueNamesTheRow()
{
    QFETCH(QString, table);
    QFETCH(AccessTable, old);
    QFETCH(QString, row);
    QFETCH(int, number);
    DataFile f;
    ConversionStore store(f.db);
    try {
        store.convert(table, old);
        // Reached only when convert accepts the row; without it, a missing exception would let the
        // test pass with nothing compared.
        QFAIL("the row was not refused");
    } catch (const ConversionError &e) {
        QCOMPARE(e.table(), table);
        QCOMPARE(e.row(), row);
        QCOMPARE(e.number(), number);
    }
}

// Runs without a GUI application, as nothing here opens a window. The moc file has to be included
// below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(ConversionStoreTest)
#include "tst_conversionstore.moc"
