// The print rows of the pre-printed form: the lines split into whole parts and decimal texts, the closing
// rows, and their store in w見積書明細印刷 on the work file.
#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "printing/PrintRowStore.h"
#include "printing/PrintRows.h"
#include "quotation/model/LineTable.h"
#include "shell/PrintState.h"
#include "shell/Settings.h"
#include "support/TestData.h"

#include <QtTest>

using namespace Qt::StringLiterals;

// Checks how PrintRows::build turns quotation lines, settings and totals into print rows, and how
// PrintRowStore keeps those rows in the work file. The helpers below make the input, and most
// tests pass it straight to build and compare the returned list. The last three tests work on a
// database of their own: they fill LineTable first, because rebuild takes its lines from that
// table and not from an argument, and then read the stored rows back. A slot ending in _data
// supplies the table that the slot of the same name fetches row by row.
Q_DECLARE_METATYPE(Value)

namespace {

QuotationLine named(const QString &name, const Value &quantity = Value(1.0),
                    const Value &price = Value(Currency::fromYen(100)))
{
    QuotationLine l;
    l.品名 = Value(name);
    l.数量 = quantity;
    l.単位 = Value(u"個"_s);
    l.単価 = price;
    l.金額 = Value(Currency::fromYen(100));
    return l;
}

// Only the two settings that these tests vary are set; the rest keep their cleared values, so no
// test depends on a stored configuration.
Settings settingsWith(const QString &decimals, bool taxOn)
{
    Settings s = Settings::cleared();
    s.Cfg小数 = decimals;
    s.Cfg税計算 = taxOn;
    return s;
}

PrintState printWith(const QString &category, const Value &net, const Value &tax)
{
    PrintState p;
    p.Prn税区分 = Value(category);
    p.Prn税抜計 = net;
    p.Prn消費税 = tax;
    return p;
}

// A Null name is spelled out as <null> because a null QString compares equal to an empty one, and
// the tests must tell a nameless line from a line named with an empty text.
QStringList namesOf(const QList<PrintRow> &rows)
{
    QStringList names;
    for (const PrintRow &r : rows)
        names << (r.商品名.isNull() ? u"<null>"_s : r.商品名.toString());
    return names;
}

Value yen(std::int64_t n)
{
    return Value(Currency::fromYen(n));
}

// The amount is given as text so that 1.239 does not pass through a double. The parse result is
// dereferenced directly, so the text must be a valid amount.
Value money(const QString &text)
{
    return Value(*Currency::fromString(text));
}

} // namespace

class TestPrintRows : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void splits_data()
    {
        QTest::addColumn<Value>("value");
        QTest::addColumn<bool>("price"); // the unit price of the line, else its quantity
        QTest::addColumn<QString>("decimals");
        QTest::addColumn<Value>("whole");
        QTest::addColumn<Value>("text");
        QTest::addColumn<bool>("negative");
        const QString none = u"使用しない"_s;
        QTest::newRow("2.5") << Value(2.5) << false << none << Value(2) << Value(u"5"_s) << false;
        QTest::newRow("2.5, 数量+単価")
            << Value(2.5) << false << u"数量+単価"_s << Value(2) << Value(u"5"_s) << false;
        QTest::newRow("1.25") << Value(1.25) << false << none << Value(1) << Value(u"25"_s) << false;
        // The zero after the point belongs to the text: 0.05 gives "05", since a bare "5" would
        // read as 0.5.
        QTest::newRow("0.05") << Value(0.05) << false << none << Value(0) << Value(u"05"_s) << false;
        QTest::newRow("12.75") << Value(12.75) << false << none << Value(12) << Value(u"75"_s) << false;
        // The shortest decimal form of the double, never its binary expansion 0.28999…
        QTest::newRow("0.29") << Value(0.29) << false << none << Value(0) << Value(u"29"_s) << false;
        // A single decimal is not padded: 1.1 gives "1", not "10".
        QTest::newRow("1.1") << Value(1.1) << false << none << Value(1) << Value(u"1"_s) << false;
        QTest::newRow("1234.56") << Value(1234.56) << false << none << Value(1234) << Value(u"56"_s) << false;
        // The text holds at most two digits and the third is cut off, so 1.239 gives "23" where
        // rounding would give "24".
        QTest::newRow("1.239, not rounded")
            << Value(1.239) << false << none << Value(1) << Value(u"23"_s) << false;
        // The whole part keeps its own minus and the flag is set as well: -1.5 gives -1, "5" and
        // true.
        QTest::newRow("-1.5") << Value(-1.5) << false << none << Value(-1) << Value(u"5"_s) << true;
        // An integer 0 cannot carry a minus, so for values between -1 and 0 the flag is the only
        // trace of the sign.
        QTest::newRow("-0.5 carries its sign")
            << Value(-0.5) << false << none << Value(0) << Value(u"5"_s) << true;
        QTest::newRow("price 1.239") << money(u"1.239"_s) << true << none << Value(1) << Value(u"23"_s)
                                     << false;
        QTest::newRow("price 1200.75")
            << money(u"1200.75"_s) << true << none << Value(1200) << Value(u"75"_s) << false;
        QTest::newRow("price 0.05") << money(u"0.05"_s) << true << none << Value(0) << Value(u"05"_s)
                                    << false;
        QTest::newRow("price 2.5") << money(u"2.5"_s) << true << none << Value(2) << Value(u"5"_s) << false;
        QTest::newRow("price -0.25") << money(u"-0.25"_s) << true << none << Value(0) << Value(u"25"_s)
                                     << true;
        // A whole value: "00" where the setting covers the column, else two ASCII blanks.
        const struct {
            const char16_t *decimals;
            bool quantityZeros;
            bool priceZeros;
        } fillers[] = {{u"使用しない", false, false},
                       {u"数量", true, false},
                       {u"単価", false, true},
                       {u"数量+単価", true, true},
                       {u"other", false, false}};
        // Each setting makes two cases, one per column, because a setting may cover one column and
        // not the other. With 数量 a quantity of 3 gets "00" while a price of 3 gets two blanks. An
        // unknown setting text behaves like 使用しない.
        for (const auto &f : fillers) {
            const QString decimals = QString::fromUtf16(f.decimals);
            QTest::addRow("quantity 3, %s", qPrintable(decimals))
                << Value(3.0) << false << decimals << Value(3) << Value(f.quantityZeros ? u"00"_s : u"  "_s)
                << false;
            QTest::addRow("price 3, %s", qPrintable(decimals))
                << yen(3) << true << decimals << Value(3) << Value(f.priceZeros ? u"00"_s : u"  "_s) << false;
        }
        // Zero counts as a whole value, not as a missing one: it gives 0 and the "00" filler.
        QTest::newRow("quantity 0") << Value(0.0) << false << u"数量"_s << Value(0) << Value(u"00"_s)
                                    << false;
        // Null stays Null in both parts, even under the setting that fills both columns, so an
        // empty cell is never printed as "00".
        QTest::newRow("Null") << Value() << false << u"数量+単価"_s << Value() << Value() << false;
        QTest::newRow("price Null") << Value() << true << u"数量+単価"_s << Value() << Value() << false;
        // Beyond the 32-bit column the whole part is left unset; the row is still written.
        QTest::newRow("beyond 32 bits")
            << Value(3e9) << false << u"数量"_s << Value() << Value(u"00"_s) << false;
    }
    void splits()
    {
        QFETCH(Value, value);
        QFETCH(bool, price);
        QFETCH(QString, decimals);
        QFETCH(Value, whole);
        QFETCH(Value, text);
        QFETCH(bool, negative);
        // The value under test goes into one column and the other gets a plain whole value. The
        // line has a name and tax calculation is off with an empty print state, so exactly one row
        // comes back.
        QuotationLine line = named(u"品"_s, price ? Value(1.0) : value, price ? value : yen(100));
        const QList<PrintRow> rows = PrintRows::build({line}, settingsWith(decimals, false), PrintState());
        QCOMPARE(rows.size(), 1);
        const PrintRow &r = rows[0];
        QCOMPARE(price ? r.単価 : r.数量, whole);
        QCOMPARE(price ? r.単価小数部 : r.数量小数部, text);
        QCOMPARE(price ? r.NegativePrice : r.NegativeQuantity, negative);
    }

    // Lines 1, 2 and 4 filled: three rows in their order, then the two closing rows.
    void linesAndClosingRows()
    {
        // The lines left at their defaults have neither name nor amount and give no row. The gap
        // at index 2 shows that an empty line is skipped and does not end the list.
        QList<QuotationLine> lines(100);
        lines[0] = named(u"一"_s, Value(2.5), money(u"1200.75"_s));
        lines[1] = named(u"二"_s);
        lines[3] = named(u"四"_s);
        const QList<PrintRow> rows = PrintRows::build(lines, settingsWith(u"使用しない"_s, true),
                                                      printWith(u"外税"_s, yen(300), yen(15)));
        QCOMPARE(namesOf(rows),
                 (QStringList{u"一"_s, u"二"_s, u"四"_s, PrintRows::NetTotalText, PrintRows::TaxTotalText}));
        QCOMPARE(rows[0].数量, Value(2));
        QCOMPARE(rows[0].単位, Value(u"個"_s));
        QCOMPARE(rows[0].単価, Value(1200));
        QCOMPARE(rows[0].金額, yen(100));
        QCOMPARE(rows[3].金額, yen(300));
        QCOMPARE(rows[4].金額, yen(15));
        for (const PrintRow &closing : {rows[3], rows[4]}) {
            QVERIFY(closing.数量.isNull() && closing.単価.isNull() && closing.単位.isNull());
            QVERIFY(closing.数量小数部.isNull() && closing.単価小数部.isNull());
            QVERIFY(!closing.小計);
            // Five ideographic spaces and the five characters of "**** " leave eight characters
            // for the rest of the text, 18 in all. Both closing texts must keep this length.
            QCOMPARE(closing.商品名.toString().size(), 18);
            QVERIFY(closing.商品名.toString().startsWith(QString(5, QChar(0x3000)) + u"**** "_s));
        }
    }

    // The amount of a nameless line is in the totals, so it gets a row, its name empty; an amount of 0
    // adds nothing and prints nothing.
    void aNamelessLineWithAnAmountPrints()
    {
        QList<QuotationLine> lines(5);
        lines[0] = named(u"一"_s);
        lines[1].金額 = yen(500);
        lines[1].数量 = Value(5.0);
        lines[1].単価 = yen(100);
        lines[2].金額 = Value(Currency());
        lines[3] = named(u""_s); // an empty text is a name
        // With tax calculation off and the category 内税 no closing row follows, so the names
        // compared below come from the lines alone.
        const QList<PrintRow> rows = PrintRows::build(lines, settingsWith(u"使用しない"_s, false),
                                                      printWith(u"内税"_s, yen(1), yen(1)));
        QCOMPARE(namesOf(rows), (QStringList{u"一"_s, u"<null>"_s, u""_s}));
        QCOMPARE(rows[1].金額, yen(500));
        QCOMPARE(rows[1].数量, Value(5));
    }

    void aSubtotalLine()
    {
        // Quantity, unit and price are left Null here. The setting 数量+単価 would give "00" for a
        // whole value, so the Null decimals checked below show that the filler is not applied to a
        // missing one.
        QuotationLine s;
        s.品名 = Value(u" 小 計"_s);
        s.金額 = yen(1234);
        s.小計 = true;
        // A name alone is enough for a row, even without an amount.
        QuotationLine bare;
        bare.品名 = Value(u"数量も単価もない"_s);
        const QList<PrintRow> rows =
            PrintRows::build({s, bare}, settingsWith(u"数量+単価"_s, false), PrintState());
        QCOMPARE(rows.size(), 2);
        for (const PrintRow &r : rows) {
            QVERIFY(r.数量.isNull() && r.単価.isNull() && r.単位.isNull());
            QVERIFY(r.数量小数部.isNull() && r.単価小数部.isNull());
            QVERIFY(!r.NegativeQuantity && !r.NegativePrice);
        }
        QVERIFY(rows[0].小計);
        QCOMPARE(rows[0].金額, yen(1234));
        QVERIFY(!rows[1].小計);
    }

    void closingRows_data()
    {
        QTest::addColumn<bool>("taxOn");
        QTest::addColumn<QString>("category");
        QTest::addColumn<Value>("net");
        QTest::addColumn<Value>("tax");
        QTest::addColumn<QStringList>("closing");
        const QStringList both{PrintRows::NetTotalText, PrintRows::TaxTotalText};
        QTest::newRow("on, 外税") << true << u"外税"_s << yen(1000) << yen(50) << both;
        QTest::newRow("on, 非課税") << true << u"非課税"_s << yen(1000) << yen(0) << both;
        // With tax calculation on, both closing rows appear even when their amounts are Null.
        QTest::newRow("on, empty amounts") << true << u"内税"_s << Value() << Value() << both;
        QTest::newRow("off, 外税 with tax")
            << false << u"外税"_s << yen(1000) << yen(50) << QStringList{PrintRows::TaxNoteText};
        // With tax calculation off, the note needs the category 外税 and a tax that is not Null. A
        // tax of 0 still counts as present, so it brings the note, while the Null tax two cases on
        // does not.
        QTest::newRow("off, 外税 with tax 0")
            << false << u"外税"_s << yen(1000) << yen(0) << QStringList{PrintRows::TaxNoteText};
        QTest::newRow("off, 外税 without tax") << false << u"外税"_s << yen(1000) << Value() << QStringList();
        QTest::newRow("off, 内税") << false << u"内税"_s << yen(1000) << yen(50) << QStringList();
        QTest::newRow("off, 非課税") << false << u"非課税"_s << yen(1000) << yen(50) << QStringList();
    }
    void closingRows()
    {
        QFETCH(bool, taxOn);
        QFETCH(QString, category);
        QFETCH(Value, net);
        QFETCH(Value, tax);
        QFETCH(QStringList, closing);
        const QList<PrintRow> rows = PrintRows::build({named(u"一"_s)}, settingsWith(u"使用しない"_s, taxOn),
                                                      printWith(category, net, tax));
        // The first row is the product line, so the closing rows start at index 1. This comparison
        // ends the test on a mismatch, which keeps the indexes used below within the list.
        QCOMPARE(namesOf(rows.mid(1)), closing);
        if (taxOn) {
            QCOMPARE(rows[1].金額, net);
            QCOMPARE(rows[2].金額, tax);
        } else if (!closing.isEmpty()) {
            QVERIFY(rows[1].金額.isNull());
        }
        QCOMPARE(PrintRows::TaxNoteText, u"[合計金額には税額は含まれていません]"_s);
    }

    // No line at all, not even a closing row.
    void noLinesNoRows()
    {
        QVERIFY(
            PrintRows::build({}, settingsWith(u"使用しない"_s, true), printWith(u"外税"_s, yen(1), yen(1)))
                .isEmpty());
    }

    // The rows of w明細 replace the table's in one go; a second print leaves one set.
    void theStoreRebuildsFromTheLines()
    {
        TestDataDir dir;
        Database work = Database::open(dir.workFile(), Database::Durability::Scratch);
        QList<QuotationLine> lines{named(u"一"_s, Value(-0.5), money(u"12.5"_s)), named(u"二"_s)};
        // The Null quantity has to reach the stored row as Null; the default argument of the
        // helper would have made it 1.
        lines[1].数量 = Value();
        LineTable(work).fill(lines);
        PrintRowStore store(work);
        const Settings settings = settingsWith(u"数量"_s, true);
        const PrintState print = printWith(u"外税"_s, yen(200), Value());
        store.rebuild(settings, print);
        // Had the second call appended its rows, the read would return eight rows instead of four.
        store.rebuild(settings, print);
        const QList<PrintRow> rows = store.read();
        // The expected rows are built from the lines as read back from the table, so the
        // comparison covers the order of the rows and every field that passes through the store.
        QCOMPARE(rows, PrintRows::build(LineTable(work).read(), settings, print));
        QCOMPARE(namesOf(rows),
                 (QStringList{u"一"_s, u"二"_s, PrintRows::NetTotalText, PrintRows::TaxTotalText}));
        QCOMPARE(rows[0].数量, Value(0));
        QVERIFY(rows[0].NegativeQuantity);
        QCOMPARE(rows[0].数量小数部, Value(u"5"_s));
        QCOMPARE(rows[0].単価小数部, Value(u"5"_s));
        QVERIFY(rows[1].数量.isNull() && rows[1].数量小数部.isNull());
        // The setting covers the quantity only, so the whole price of 100 gets two blanks. They
        // must come back from the database as blanks, neither trimmed nor turned into Null.
        QCOMPARE(rows[1].単価小数部, Value(u"  "_s));
        QVERIFY(rows[3].金額.isNull());
        // The untouched tab: the 100 empty lines give the closing rows alone.
        LineTable(work).reset();
        // A hundred empty lines are not the same as an empty list: build returns nothing for no
        // lines at all, but here both closing rows remain.
        store.rebuild(settings, print);
        QCOMPARE(namesOf(store.read()), (QStringList{PrintRows::NetTotalText, PrintRows::TaxTotalText}));
    }

    // A work file made before the sign columns gets them with the rebuild.
    void anOlderWorkFileGetsTheSignColumns()
    {
        TestDataDir dir;
        {
            Database work = Database::open(dir.workFile(), Database::Durability::Scratch);
            // The table is replaced by one without NegativeQuantity and NegativePrice. The
            // connection closes at the end of this block, so the next open meets the old layout on
            // disk.
            work.Execute(u"drop table w見積書明細印刷"_s);
            work.Execute(
                u"CREATE TABLE w見積書明細印刷 (商品名 TEXT(100), 数量 INTEGER32, 数量小数部 TEXT(2), "
                "単価小数部 TEXT(2), 単位 TEXT(100), 単価 INTEGER32, 金額 CURRENCY, "
                "小計 YESNO NOT NULL ON CONFLICT REPLACE DEFAULT 0)"_s);
            // A row left from an earlier print, which must be gone after the rebuild.
            work.Execute(u"insert into w見積書明細印刷 (商品名) values ('前回')"_s);
        }
        Database work = Database::open(dir.workFile(), Database::Durability::Scratch);
        LineTable(work).fill({named(u"一"_s, Value(-0.25))});
        PrintRowStore(work).rebuild(settingsWith(u"使用しない"_s, false), PrintState());
        QStringList names;
        // The columns are collected in table order, so the two sign columns are expected after the
        // existing 小計.
        for (const ColumnInfo &c : work.columns(u"w見積書明細印刷"_s))
            if (c.type == ColumnType::YesNo)
                names << c.name;
        QCOMPARE(names, (QStringList{u"小計"_s, u"NegativeQuantity"_s, u"NegativePrice"_s}));
        const QList<PrintRow> rows = PrintRowStore(work).read();
        QCOMPARE(namesOf(rows), QStringList{u"一"_s});
        QVERIFY(rows[0].NegativeQuantity);
        QVERIFY(!rows[0].NegativePrice);
    }

    // A rebuild that fails half way leaves the rows of the last print.
    void aFailedRebuildKeepsTheLastRows()
    {
        TestDataDir dir;
        Database work = Database::open(dir.workFile(), Database::Durability::Scratch);
        LineTable(work).fill({named(u"前回"_s)});
        PrintRowStore store(work);
        const Settings settings = settingsWith(u"使用しない"_s, true);
        store.rebuild(settings, PrintState());
        const QList<PrintRow> before = store.read();
        LineTable(work).fill({named(u"一"_s), named(u"二"_s), named(u"三"_s)});
        // The trigger lets 一 and 二 in and refuses 三, so the failure comes after part of the new
        // set is written. In SQLite, raise(abort) undoes only the failing statement and leaves the
        // transaction open; the earlier inserts disappear only if the rebuild rolls back.
        work.Execute(u"create trigger refuse before insert on w見積書明細印刷 when new.商品名 = '三' "
                     "begin select raise(abort, 'refused'); end"_s);
        QVERIFY_THROWS_EXCEPTION(DbError, store.rebuild(settings, PrintState()));
        // A transaction left open would also take in the read below and the statements of a later
        // print.
        QVERIFY(!work.inTransaction());
        QCOMPARE(store.read(), before);
    }
};

// No test opens a window, so a core application is enough and the tests run without a display.
QTEST_GUILESS_MAIN(TestPrintRows)
#include "tst_printrows.moc"
