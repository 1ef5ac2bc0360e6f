/*
 * Checks that quotations saved to the data database come back as they went in, that a save or
 * delete which fails leaves no trace, and that the work table of lines keeps its hundred rows.
 * Tests that need a database build their own Store on a fresh folder, then call save, load or
 * remove through a new QuotationStore on the shared state. What was stored is judged by loading it
 * back or by plain SQL on the same connection. Failures are provoked inside SQLite, by triggers
 * that abort or a view that cannot be read, and the rows are compared with a snapshot taken just
 * before.
 */
#include "platform/db/DbError.h"
#include "quotation/model/LineColumns.h"
#include "quotation/model/LineTable.h"
#include "quotation/model/QuotationStore.h"
#include "shell/ModKestM.h"
#include "support/TestData.h"

#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

// The program's state on a fresh data folder, without windows.
struct Store {
    // Declared before the state, so it is destroyed after it and the folder object outlives
    // whatever uses the files.
    TestDataDir dir;
    ModKestM state;
    Store()
    {
        // OpenDatabases takes no folder of its own, so the path has to be set first.
        state.SetPaths(dir.path());
        state.OpenDatabases();
    }
    // Runs before the members are destroyed, also when a failed check returns early from a test,
    // so the databases are closed while the folder object still exists.
    ~Store() { state.CloseDatabases(); }
    // A new store object for each call: a load cannot succeed on something the saving object
    // remembered, only on what the shared state and its databases hold.
    QuotationStore store() { return QuotationStore(state); }

    // Every row of the tables a save or a delete touches, to see that nothing changed.
    QList<QList<Value>> tables()
    {
        QList<QList<Value>> rows;
        // A save also writes the customer, product and code masters and the counter in 自社情報, so a
        // snapshot of the two quotation tables alone would miss half of its effects. The rowid
        // order makes two snapshots comparable as lists.
        for (const auto table :
             {u"見積書ヘッダ", u"見積書", u"顧客マスタ", u"商品マスタ", u"コードマスタ", u"自社情報"})
            for (Recordset rs = state.DataDB.OpenRecordset(u"select * from "_s + QString::fromUtf16(table) +
                                                           u" order by rowid"_s);
                 !rs.isEOF(); rs.MoveNext()) {
                // The table's name leads the row, so equal values in two different tables are not
                // taken for each other.
                QList<Value> row{Value(QString::fromUtf16(table))};
                for (const QString &name : rs.fieldNames())
                    row << rs.value(name);
                rows << row;
            }
        return rows;
    }
};

// The amount is given, not worked out from quantity and price: 0.29 at 1.25 is 0.3625, and typed()
// passes 0.36. Price and amount must lie in Currency's range, because the conversion's result is
// dereferenced unchecked.
QuotationLine line(const QString &name, double quantity, const QString &unit, double price, double amount,
                   bool exempt = false)
{
    QuotationLine l;
    l.品名 = Value(name);
    l.数量 = Value(quantity);
    l.単位 = Value(unit);
    l.単価 = Value(*Currency::fromDouble(price));
    l.金額 = Value(*Currency::fromDouble(amount));
    l.非課税 = exempt;
    l.ふりがな = Value(u"ﾖﾐ"_s);
    return l;
}

// Quantity, unit and price stay Null, which is also how a subtotal line comes back from a load.
QuotationLine subtotal(double amount)
{
    QuotationLine l;
    l.品名 = Value(u" 小 計"_s);
    l.金額 = Value(*Currency::fromDouble(amount));
    l.小計 = true;
    return l;
}

// The flag alone makes this row a line to be stored; without it the row would be blank and end the
// quotation's lines.
QuotationLine insertedBlank()
{
    QuotationLine l;
    l.行挿入 = true;
    return l;
}

Value yen(double amount)
{
    return Value(*Currency::fromDouble(amount));
}

// A quotation as the tab gives it: texts as typed, lines as the hundred rows of the line table.
Quotation typed()
{
    Quotation q;
    q.伝票番号 = u"7"_s;
    q.日付 = Value(QDate(2025, 4, 1));
    // The quote in the name would end a text literal early if the name were pasted into SQL
    // instead of bound as a parameter.
    q.顧客名 = Value(u"O'Hara商事"_s);
    q.顧客情報 = Value(u"〒530-0001\r\n大阪府"_s);
    q.敬称 = Value(u"御中"_s);
    q.税区分 = Value(u"外税"_s);
    q.メモ = Value(u"メモ"_s);
    // In a LIKE pattern % and _ are wildcards; here they have to come back as ordinary characters.
    q.件名 = Value(u"件名 100% _x"_s);
    q.有効期限 = Value(u"1ヶ月"_s);
    q.支払条件 = Value(u"月末締め"_s);
    q.受渡場所 = Value(u"貴社"_s);
    q.納期 = Value(u"即納"_s);
    // The header amounts are independent of the lines: these add up to 250 + 0.36 + 984 = 1234.36,
    // while the net says 1234. A store that recalculated instead of keeping what it was given
    // would fail the comparison.
    q.消費税 = yen(62);
    q.税抜計 = yen(1234);
    q.合計 = yen(1296);
    q.見積金額 = yen(1296);
    // Filled and empty captions alternate, so a caption that moved to another position would show.
    q.印鑑 = {Value(u"担当"_s), Value(u""_s), Value(u"承認"_s), Value(u""_s)};
    // One line of each kind: plain, tax-exempt with fractions, inserted blank, subtotal (250 +
    // 0.36) and a product below the subtotal. Several tests rely on there being exactly five
    // before the blanks.
    q.lines = {line(u"ボルト"_s, 2.5, u"本"_s, 100, 250), line(u"ナット"_s, 0.29, u"個"_s, 1.25, 0.36, true),
               insertedBlank(), subtotal(250.36), line(u"座金"_s, 3, u"枚"_s, 328, 984)};
    while (q.lines.size() < 100)
        q.lines << QuotationLine();
    return q;
}

} // namespace

// Lets a whole Quotation be a column of test data; QTest stores such values in a QVariant, which
// needs the type declared.
Q_DECLARE_METATYPE(Quotation)

class QuotationStoreTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void lineColumnsAreTheTablesInOrder()
    {
        // The enum's values serve as column positions, so a column added to or moved in w明細
        // without the same change in LineColumns fails here. The sizes are compared first, which
        // keeps columns[i] within range in the loop.
        Store s;
        const QList<ColumnInfo> columns = s.state.WorkDB.columns(u"w明細"_s);
        QCOMPARE(columns.size(), int(LineColumns::Count));
        for (int i = 0; i < LineColumns::Count; ++i)
            QCOMPARE(LineColumns::name(LineColumns::Column(i)), columns[i].name);
    }

    void saveThenLoad_data()
    {
        QTest::addColumn<Quotation>("saved");
        QTest::addColumn<Quotation>("loaded");

        Quotation full = typed();
        // The expected quotation starts as a copy of the saved one, and just the differences are
        // then written into it. Of the hundred rows saved, five come back.
        Quotation back = full;
        back.日付表示.clear();
        back.lines = full.lines.mid(0, 5); // up to the first line neither named nor inserted
        QTest::newRow("every field") << full << back;

        // Empty condition texts and memo are stored as Null; empty customer texts and seal captions stay
        // empty; empty amounts and date are Null.
        Quotation empties = typed();
        for (Value *v : {&empties.メモ, &empties.件名, &empties.有効期限, &empties.支払条件,
                         &empties.受渡場所, &empties.納期, &empties.顧客情報, &empties.敬称, &empties.税区分})
            *v = Value(u""_s);
        for (Value *v : {&empties.消費税, &empties.税抜計, &empties.合計, &empties.見積金額, &empties.日付})
            *v = Value();
        empties.lines = {line(u"a"_s, 1, QString(), 1, 1)};
        // The unit is made Null outright, so the row also shows that a Null unit comes back as
        // Null and not as an empty text.
        empties.lines[0].単位 = Value();
        Quotation emptiesBack = empties;
        for (Value *v : {&emptiesBack.メモ, &emptiesBack.件名, &emptiesBack.有効期限, &emptiesBack.支払条件,
                         &emptiesBack.受渡場所, &emptiesBack.納期})
            *v = Value();
        QTest::newRow("empty texts") << empties << emptiesBack;

        // Null texts of the always-text columns are stored as empty texts.
        Quotation nulls = empties;
        nulls.顧客情報 = nulls.敬称 = nulls.税区分 = Value();
        // This resets the captions to Null; the four empty texts expected below are what the store
        // makes of them.
        nulls.印鑑 = {};
        Quotation nullsBack = emptiesBack;
        nullsBack.印鑑 = {Value(u""_s), Value(u""_s), Value(u""_s), Value(u""_s)};
        QTest::newRow("null texts") << nulls << nullsBack;

        // A subtotal line keeps only its name and amount; lines after the stop are not stored.
        Quotation stop = typed();
        // The third line has no name, no amount and no insertion mark, so storing stops there and
        // the fourth is dropped although it is filled.
        stop.lines = {line(u"x"_s, 1, u"本"_s, 10, 10), subtotal(10), QuotationLine(),
                      line(u"lost"_s, 1, u"本"_s, 5, 5)};
        // A quantity on the subtotal line, put there to see it dropped: the expected copy has Null
        // in its place.
        stop.lines[1].数量 = Value(9.0);
        Quotation stopBack = stop;
        stopBack.lines = stop.lines.mid(0, 2);
        stopBack.lines[1].数量 = Value();
        QTest::newRow("subtotal and stop") << stop << stopBack;

        // A line with an amount and no name is a line like a named one; a quantity alone is not.
        Quotation amountOnly = typed();
        QuotationLine amount;
        amount.金額 = yen(80);
        QuotationLine quantity;
        quantity.数量 = Value(3.0);
        // The nameless amount in second place is kept and the line after it too; the lone quantity
        // in fourth place ends the list, so three lines come back.
        amountOnly.lines = {line(u"x"_s, 1, u"本"_s, 10, 10), amount, line(u"y"_s, 1, u"本"_s, 5, 5),
                            quantity};
        Quotation amountBack = amountOnly;
        amountBack.lines = amountOnly.lines.mid(0, 3);
        QTest::newRow("amount without a name") << amountOnly << amountBack;
    }

    void gapAboveFilledLine_data()
    {
        // The gap is the zero-based index of the first empty line that has a filled one somewhere
        // below it. Filled means named, carrying an amount or being a subtotal.
        QTest::addColumn<QList<QuotationLine>>("lines");
        QTest::addColumn<int>("gap"); // -1: none
        QuotationLine empty, amount, quantity;
        amount.金額 = yen(1);
        quantity.数量 = Value(2.0);
        const QuotationLine named = line(u"a"_s, 1, u"本"_s, 1, 1);
        QTest::newRow("none at all") << QList<QuotationLine>{} << -1;
        QTest::newRow("named then empty") << QList<QuotationLine>{named, named, empty, empty} << -1;
        // Two empty lines in a row: the upper one, index 1, is reported, not the one next to the
        // filled line.
        QTest::newRow("named below the first empty") << QList<QuotationLine>{named, empty, empty, named} << 1;
        QTest::newRow("amount below") << QList<QuotationLine>{named, named, empty, amount} << 2;
        QTest::newRow("subtotal below") << QList<QuotationLine>{named, empty, subtotal(1)} << 1;
        QTest::newRow("empty first line") << QList<QuotationLine>{empty, named} << 0;
        QTest::newRow("inserted blanks are no gap")
            << QList<QuotationLine>{named, insertedBlank(), named, insertedBlank()} << -1;
        // An inserted blank is neutral: it is no gap itself, and below an empty line it does not
        // count as filled either.
        QTest::newRow("an inserted blank below an empty line is none")
            << QList<QuotationLine>{named, empty, insertedBlank()} << -1;
        // A lone quantity counts as empty in both places, in step with save, which stops at such a
        // line.
        QTest::newRow("a quantity alone below is none") << QList<QuotationLine>{named, empty, quantity} << -1;
        QTest::newRow("a quantity alone above a named line is a gap")
            << QList<QuotationLine>{named, quantity, named} << 1;
    }
    void gapAboveFilledLine()
    {
        QFETCH(QList<QuotationLine>, lines);
        QFETCH(int, gap);
        const auto found = QuotationStore::gapAboveFilledLine(lines);
        // The missing index becomes -1, so that a single int column can hold both outcomes; index
        // 0 remains a real gap in the first line.
        QCOMPARE(found ? int(*found) : -1, gap);
    }
    void saveThenLoad()
    {
        QFETCH(Quotation, saved);
        QFETCH(Quotation, loaded);
        Store s;
        // The number is the one typed() carries as text, so 伝票番号 can be compared as well.
        s.store().save(7, saved);
        const std::optional<Quotation> back = s.store().load(7);
        QVERIFY(back);
        // The fields are compared one by one so that a failure names the field.
        QCOMPARE(back->伝票番号, loaded.伝票番号);
        QCOMPARE(back->日付, loaded.日付);
        QCOMPARE(back->顧客名, loaded.顧客名);
        QCOMPARE(back->顧客情報, loaded.顧客情報);
        QCOMPARE(back->敬称, loaded.敬称);
        QCOMPARE(back->税区分, loaded.税区分);
        QCOMPARE(back->メモ, loaded.メモ);
        QCOMPARE(back->件名, loaded.件名);
        QCOMPARE(back->有効期限, loaded.有効期限);
        QCOMPARE(back->支払条件, loaded.支払条件);
        QCOMPARE(back->受渡場所, loaded.受渡場所);
        QCOMPARE(back->納期, loaded.納期);
        QCOMPARE(back->消費税, loaded.消費税);
        QCOMPARE(back->税抜計, loaded.税抜計);
        QCOMPARE(back->合計, loaded.合計);
        QCOMPARE(back->見積金額, loaded.見積金額);
        QCOMPARE(back->印鑑, loaded.印鑑);
        // Must come before the loop, which indexes both lists by the expected size.
        QCOMPARE(back->lines.size(), loaded.lines.size());
        for (qsizetype k = 0; k < loaded.lines.size(); ++k)
            QVERIFY2(back->lines[k] == loaded.lines[k], qPrintable(u"line %1"_s.arg(k + 1)));
        // Catches a difference in anything the equality covers but the list above does not name.
        QVERIFY(*back == loaded);
    }

    // A name on two lines is registered once with the later line's values; of two stored products of one
    // name the first is the one changed.
    void productsRegisteredOncePerName()
    {
        Store s;
        Database &db = s.state.DataDB;
        // Prices are stored as whole numbers of 1/10000 yen, so these two rows cost 1 and 2 yen.
        db.Execute(u"insert into 商品マスタ (品名, 単価) values ('座金', 10000), ('座金', 20000)"_s);
        Quotation q = typed();
        // The last name differs from the first by a trailing blank, which the master ignores, so
        // both lines mean one product.
        q.lines = {line(u"ボルト"_s, 1, u"本"_s, 100, 100), line(u"座金"_s, 1, u"枚"_s, 5, 5),
                   line(u"ボルト "_s, 2, u"箱"_s, 120, 240)};
        s.store().save(7, q);
        // The first 座金 row takes price 5 and the unit, the second keeps price 2 and its Null unit,
        // shown as empty by ifnull. ボルト is added once, with 120 and 箱 from the later line.
        QCOMPARE(db.column(u"select 品名 || ':' || (単価 / 10000) || ':' || ifnull(単位, '') from 商品マスタ "
                           "where 品名 in ('ボルト', '座金') order by rowid"_s),
                 (QList<Value>{Value(u"座金:5:枚"_s), Value(u"座金:2:"_s), Value(u"ボルト:120:箱"_s)}));
    }

    void saveRegistersOnTheWay()
    {
        Store s;
        Database &db = s.state.DataDB;
        db.Execute(u"update 自社情報 set 最大見積書番号 = 20"_s);
        Quotation q = typed();
        q.lines[0].品名 = Value(u"  ボルト  "_s); // the master keys it without the blanks
        s.store().save(7, q);
        QCOMPARE(db.scalar(u"select 敬称 from 顧客マスタ where 顧客名 = ?"_s, {q.顧客名}), Value(u"御中"_s));
        QCOMPARE(db.scalar(u"select 単価 from 商品マスタ where 品名 = 'ボルト'"_s), yen(100));
        // ボルト, ナット and 座金: neither the subtotal nor the inserted blank becomes a product.
        QCOMPARE(db.scalar(u"select count(*) from 商品マスタ"_s), Value(3));
        for (const auto &[kind, text] :
             {std::pair{u"単位", u"枚"}, {u"支払条件", u"月末締め"}, {u"納期", u"即納"}})
            QCOMPARE(db.scalar(u"select count(*) from コードマスタ where kcode = ? and sname = ?"_s,
                               {Value(QString::fromUtf16(kind)), Value(QString::fromUtf16(text))}),
                     Value(1));
        // The counter is raised, never lowered.
        QCOMPARE(db.scalar(u"select 最大見積書番号 from 自社情報"_s), Value(20));
        // The quotation's own text still says 7. The number passed to save decides where it goes,
        // as the five lines counted under 25 below show.
        s.store().save(25, q);
        QCOMPARE(db.scalar(u"select 最大見積書番号 from 自社情報"_s), Value(25));
        // Saving again replaces, it does not add.
        q.lines = {line(u"only"_s, 1, u"本"_s, 1, 1)};
        s.store().save(7, q);
        QCOMPARE(db.scalar(u"select count(*) from 見積書 where 伝票番号 = 7"_s), Value(1));
        QCOMPARE(db.scalar(u"select count(*) from 見積書ヘッダ where 伝票番号 = 7"_s), Value(1));
        // Replacing number 7 must not touch the lines of another quotation.
        QCOMPARE(db.scalar(u"select count(*) from 見積書 where 伝票番号 = 25"_s), Value(5));
    }

    // A save that fails at any step leaves every stored row as it was.
    void failedSaveChangesNothing_data()
    {
        // Each trigger sits on a write that the second save really makes. The first save has
        // already registered the customer and the code texts, so those are updated, while the
        // product names are new and are inserted.
        QTest::addColumn<QString>("trigger");
        QTest::newRow("customer") << u"before update on 顧客マスタ"_s;
        QTest::newRow("product") << u"before insert on 商品マスタ"_s;
        QTest::newRow("code text") << u"before update on コードマスタ"_s;
        QTest::newRow("header delete") << u"before delete on 見積書ヘッダ"_s;
        QTest::newRow("lines delete") << u"before delete on 見積書"_s;
        QTest::newRow("line write") << u"before insert on 見積書"_s;
        QTest::newRow("header write") << u"before insert on 見積書ヘッダ"_s;
        QTest::newRow("counter") << u"before update on 自社情報"_s;
    }
    void failedSaveChangesNothing()
    {
        QFETCH(QString, trigger);
        Store s;
        Quotation first = typed();
        first.lines = {line(u"旧"_s, 1, u"本"_s, 10, 10)};
        s.store().save(7, first);
        // The first save raised the counter to 7. Set back to 6, it has to be raised again, which
        // gives the counter's trigger something to refuse.
        s.state.DataDB.Execute(u"update 自社情報 set 最大見積書番号 = 6"_s);
        const auto before = s.tables();
        // Created after all the preparation, since it would otherwise refuse the preparation's own
        // writes, such as setting the counter back.
        s.state.DataDB.Execute(
            u"create trigger refuse %1 begin select raise(abort, 'refused'); end"_s.arg(trigger));
        QVERIFY_THROWS_EXCEPTION(DbError, s.store().save(7, typed()));
        QCOMPARE(s.tables(), before);
        // The comparison above reads through the same connection and would also see uncommitted
        // rows, so the end of the transaction is checked separately.
        QVERIFY(!s.state.DataDB.inTransaction());
    }

    void removeTakesOneNumberOrNothing()
    {
        Store s;
        s.store().save(7, typed());
        s.store().save(8, typed());
        s.store().remove(7);
        QVERIFY(!s.store().load(7));
        QVERIFY(s.store().load(8));
        QCOMPARE(s.state.DataDB.scalar(u"select count(*) from 見積書 where 伝票番号 = 8"_s), Value(5));
        // Refusing the header's deletion while the snapshot includes the lines shows that the two
        // go together or not at all.
        s.state.DataDB.Execute(
            u"create trigger refuse before delete on 見積書ヘッダ begin select raise(abort, 'x'); end"_s);
        const auto before = s.tables();
        QVERIFY_THROWS_EXCEPTION(DbError, s.store().remove(8));
        QCOMPARE(s.tables(), before);
    }

    void loadOfNothingAndOfWhatCannotBeRead()
    {
        Store s;
        // A number never saved is an empty result, not an error.
        QVERIFY(!s.store().load(7));
        s.store().save(7, typed());
        // Lines that cannot be read: a view in the table's place whose rows fail when they are read.
        Database &db = s.state.DataDB;
        db.Execute(u"alter table 見積書 rename to 見積書_saved"_s);
        // SQLite raises an integer overflow for abs() of the smallest 64-bit integer, but not
        // until a row is evaluated. Creating the view therefore succeeds, and the load fails while
        // reading lines, after the header has been left readable.
        db.Execute(u"create view 見積書 as select 伝票番号, 顧客名, 日付, 行番号, 伝票区分, "
                   "品名 || abs(-9223372036854775807 - 1) as 品名, 数量, 単位, 単価, 金額, 非課税, ふりがな, "
                   "小計, 行挿入 "
                   "from 見積書_saved"_s);
        // The load must throw here: a quotation returned with fewer lines could be saved again and
        // lose the rest.
        QVERIFY_THROWS_EXCEPTION(DbError, s.store().load(7));
        QVERIFY(!db.inTransaction());
    }

    void lineTableKeepsAHundredLines()
    {
        Store s;
        LineTable table(s.state.WorkDB);
        table.reset();
        table.fill(typed().lines);
        // Rows are numbered from 1, the list read back from 0. The blank pushes ボルト to row 2 and
        // ナット to row 3; removing row 3 takes ナット out, and the new subtotal in row 3 then sums ボルト
        // alone, 250.
        table.insertBlank(1);
        table.remove(3);
        table.insertSubtotal(3);
        const QList<QuotationLine> lines = table.read();
        QCOMPARE(lines.size(), 100);
        QVERIFY(lines[0].行挿入);
        QCOMPARE(lines[1].品名, Value(u"ボルト"_s));
        QVERIFY(lines[2].小計);
        QCOMPARE(lines[2].金額, yen(250)); // the sum since line 1
        QVERIFY(lines[3].行挿入);          // the removed line 3 was ナット
        QVERIFY(lines[4].小計);
        QCOMPARE(lines[5].品名, Value(u"座金"_s));
        // Two insertions and one removal later the numbering still ends at 100.
        QCOMPARE(s.state.WorkDB.scalar(u"select max(行番号) from w明細"_s), Value(100));
    }

    // A loaded quotation's lines replace the table whole: what replace returns is what a read gives, in
    // the order of the rows, and a write that fails leaves the lines as they were.
    void replacingTheLinesWritesAHundredOrNothing()
    {
        Store s;
        LineTable table(s.state.WorkDB);
        table.reset();
        // An edit made beforehand, which the replacement has to wipe out.
        table.insertBlank(2);
        QList<QuotationLine> loaded = typed().lines.first(5);
        // line() does not set this field, so it is filled here to see that replace carries it too.
        loaded[0].商品区分 = Value(u"部品"_s);
        const QList<QuotationLine> written = table.replace(loaded);
        QCOMPARE(written.size(), 100);
        QCOMPARE(written.first(5), loaded);
        QCOMPARE(written[5], QuotationLine());
        QCOMPARE(table.read(), written);
        QList<Value> numbers;
        for (int n = 1; n <= 100; ++n)
            numbers << Value(n);
        // Read in rowid order, the line numbers must run from 1 to 100, so the rows are also
        // stored in line order.
        QCOMPARE(s.state.WorkDB.column(u"select 行番号 from w明細 order by rowid"_s), numbers);

        // more than a hundred: the first hundred
        QList<QuotationLine> many(120, line(u"部品"_s, 1, u"個"_s, 1, 1));
        // Index 99 is the last line that fits; had replace kept another hundred of the 120, the
        // last name would differ.
        many[99].品名 = Value(u"最後"_s);
        QCOMPARE(table.replace(many).last().品名, Value(u"最後"_s));
        QCOMPARE(s.state.WorkDB.scalar(u"select count(*) from w明細"_s), Value(100));

        // The trigger refuses one particular name, so the failure comes at the fourth line and not
        // at the start of the write.
        s.state.WorkDB.Execute(u"create trigger refuse before insert on w明細 when new.品名 = 'BOOM' "
                               u"begin select raise(abort, 'refused'); end"_s);
        const QList<QuotationLine> before = table.read();
        QList<QuotationLine> failing = loaded;
        failing[3].品名 = Value(u"BOOM"_s);
        QVERIFY_THROWS_EXCEPTION(DbError, table.replace(failing));
        QCOMPARE(table.read(), before);
        QVERIFY(!s.state.WorkDB.inTransaction());
    }
};

// Runs under a QCoreApplication, so the tests need no display.
QTEST_GUILESS_MAIN(QuotationStoreTest)
#include "tst_quotationstore.moc"
