/*
 * Checks the helper routines of ModKestM without opening the main window: twip conversion,
 * rounding to whole yen, postal codes, free code slots, database paths and input method hints. The
 * conversions are static and run from tables of values. The code slot cases need a ModKestM on a
 * fresh data folder, where SetPaths comes before OpenDatabases because it names the files to be
 * opened. They change the table directly to set the scene, call the routine and then read the rows
 * back.
 */
#include "shell/ModKestM.h"
#include "support/TestData.h"

#include <QLineEdit>
#include <QtTest>

using namespace Qt::StringLiterals;

// Each database case makes its own folder and its own ModKestM, so filled slots do not carry over
// into another case.
class RoutinesTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void convTwip_data()
    {
        QTest::addColumn<Value>("value");
        QTest::addColumn<QString>("mode");
        QTest::addColumn<int>("result");
        // The T rows fit a factor of 5.67: 10 gives 56.7 and so 57, 1 gives 5.67 and so 6. Mode m
        // divides by it: 100 gives 17.64 and so 18.
        QTest::newRow("10 T") << Value(10) << u"T"_s << 57;
        QTest::newRow("1 T") << Value(1) << u"T"_s << 6;
        QTest::newRow("100 T") << Value(100) << u"T"_s << 567;
        // An exact half goes to the even neighbour: 50 gives 283.5 and becomes 284, while 150
        // gives 850.5 and becomes 850.
        QTest::newRow("50 T, half to even") << Value(50) << u"T"_s << 284;
        QTest::newRow("150 T, half to even") << Value(150) << u"T"_s << 850;
        QTest::newRow("-10 T") << Value(-10) << u"T"_s << -57;
        QTest::newRow("0 T") << Value(0) << u"T"_s << 0;
        QTest::newRow("567 m") << Value(567) << u"m"_s << 100;
        QTest::newRow("100 m") << Value(100) << u"m"_s << 18;
        QTest::newRow("numeric text") << Value(u"10"_s) << u"T"_s << 57;
        // Text that is no number counts as 0, as does a missing value; neither raises an error.
        QTest::newRow("not a number") << Value(u"abc"_s) << u"T"_s << 0;
        QTest::newRow("missing") << Value() << u"T"_s << 0;
        // The product of 5.67e9 does not fit into an int, and the result is 0 instead of a wrapped
        // number.
        QTest::newRow("beyond 32 bits") << Value(1e9) << u"T"_s << 0;
    }
    void convTwip()
    {
        QFETCH(Value, value);
        QFETCH(QString, mode);
        QFETCH(int, result);
        QCOMPARE(ModKestM::ConvTwip(value, mode), result);
    }

    void calcHasu_data()
    {
        QTest::addColumn<double>("amount");
        QTest::addColumn<QString>("mode");
        QTest::addColumn<qint64>("yen");
        // In binary 1.15 * 100 comes out just below 115, so plain cutting would give 114. The
        // amount has to be lifted slightly first, and lowered likewise when negative.
        QTest::newRow("cut, float product lifted") << 1.15 * 100 << u"切り捨て"_s << qint64(115);
        QTest::newRow("cut, negative product lifted") << -1.15 * 100 << u"切り捨て"_s << qint64(-115);
        QTest::newRow("cut 2.9") << 2.9 << u"切り捨て"_s << qint64(2);
        // Cutting goes towards zero, so the result is -3 and not -4.
        QTest::newRow("cut -3.7") << -3.7 << u"切り捨て"_s << qint64(-3);
        QTest::newRow("cut 0") << 0.0 << u"切り捨て"_s << qint64(0);
        QTest::newRow("half 2.5") << 2.5 << u"四捨五入"_s << qint64(3);
        QTest::newRow("half 2.4999") << 2.4999 << u"四捨五入"_s << qint64(2);
        // Halves go away from zero on both sides: 2.5 gives 3 and -2.5 gives -3.
        QTest::newRow("half -2.5") << -2.5 << u"四捨五入"_s << qint64(-3);
        QTest::newRow("half -0.4") << -0.4 << u"四捨五入"_s << qint64(0);
        QTest::newRow("up 2.1") << 2.1 << u"切り上げ"_s << qint64(3);
        // The counterpart of the lift when cutting: an excess this small counts as float noise and
        // does not add a yen.
        QTest::newRow("up, within 0.00001") << 2.000001 << u"切り上げ"_s << qint64(2);
        // Rounding up means away from zero, so a negative amount grows in size.
        QTest::newRow("up -2.1") << -2.1 << u"切り上げ"_s << qint64(-3);
        QTest::newRow("up 0") << 0.0 << u"切り上げ"_s << qint64(0);
        QTest::newRow("empty mode rounds up") << 2.1 << QString() << qint64(3);
        // The limit applies to the amount and not to the result: this one lies just inside and may
        // round up to 10000000000, while that same number as an amount gives 0 below.
        QTest::newRow("top of the range") << 9999999999.99 << u"切り上げ"_s << qint64(10000000000);
        QTest::newRow("bottom of the range") << -9999999999.99 << u"切り捨て"_s << qint64(-9999999999);
        QTest::newRow("beyond the range") << 10000000000.0 << u"切り上げ"_s << qint64(0);
        QTest::newRow("beyond, negative") << -10000000000.0 << u"四捨五入"_s << qint64(0);
        // The product is exactly 499.5, so the three modes can be told apart: 500, 499 and 500.
        QTest::newRow("1.5 x 333 half") << 1.5 * 333 << u"四捨五入"_s << qint64(500);
        QTest::newRow("1.5 x 333 cut") << 1.5 * 333 << u"切り捨て"_s << qint64(499);
        QTest::newRow("1.5 x 333 up") << 1.5 * 333 << u"切り上げ"_s << qint64(500);
    }
    void calcHasu()
    {
        QFETCH(double, amount);
        QFETCH(QString, mode);
        QFETCH(qint64, yen);
        // Calc端数 changes the variable it is given, so it gets a copy and not the fetched value.
        double scratch = amount;
        QCOMPARE(ModKestM::Calc端数(scratch, mode), Currency::fromYen(yen));
    }

    void calcHasuKeepsTheAdjustedAmount()
    {
        double a = 2.5;
        ModKestM::Calc端数(a, u"四捨五入"_s);
        // The caller's variable is left at 3.0. An amount beyond the range, as in the next lines,
        // is not touched.
        QCOMPARE(a, 3.0);
        double b = 1e11;
        ModKestM::Calc端数(b, u"四捨五入"_s);
        QCOMPARE(b, 1e11);
    }

    void editYubin_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("result");
        // Exactly seven characters get a hyphen after the third; any other length comes back
        // unchanged.
        QTest::newRow("seven digits") << u"1234567"_s << u"123-4567"_s;
        QTest::newRow("hyphen already") << u"123-4567"_s << u"123-4567"_s;
        QTest::newRow("eight digits") << u"12345678"_s << u"12345678"_s;
        QTest::newRow("three digits") << u"980"_s << u"980"_s;
        QTest::newRow("empty") << QString() << QString();
        // Characters are counted, not checked for being ordinary digits, and the hyphen put in is
        // the ordinary one.
        QTest::newRow("full-width digits") << u"１２３４５６７"_s << u"１２３-４５６７"_s;
        // Characters outside the BMP count once and are never split.
        QTest::newRow("seven with a pair") << u"12𠀋4567"_s << u"12𠀋-4567"_s;
        // Six characters but seven UTF-16 units, so a count of units would wrongly add a hyphen.
        QTest::newRow("six with a pair") << u"123𠀋56"_s << u"123𠀋56"_s;
        // Each character takes two units, so the cut after the third one falls at unit 6; cutting
        // at unit 3 would split a pair.
        QTest::newRow("pair at the cut") << u"𠀋𠀋𠀋𠀋𠀋𠀋𠀋"_s << u"𠀋𠀋𠀋-𠀋𠀋𠀋𠀋"_s;
    }
    void editYubin()
    {
        QFETCH(QString, code);
        QFETCH(QString, result);
        QCOMPARE(ModKestM::Edit郵便番号(code), result);
    }

    // Code slots: 01 holds A, 02 is free, 03 holds B.
    void autoEntryCode_data()
    {
        // The columns are the text offered, the expected answer and what slot 02 holds afterwards.
        QTest::addColumn<Value>("text");
        QTest::addColumn<bool>("stored");
        QTest::addColumn<QString>("slot02");
        // The free slot 02 comes before B in slot 03, so all slots must be searched before one is
        // filled. Otherwise B would be stored twice.
        QTest::newRow("known beyond the free slot") << Value(u"B"_s) << false << QString();
        QTest::newRow("known in the first slot") << Value(u"A"_s) << false << QString();
        QTest::newRow("new text") << Value(u"C"_s) << true << u"C"_s;
        // Texts are compared exactly; a blank or a different width makes a new entry.
        QTest::newRow("trailing blank is new") << Value(u"A "_s) << true << u"A "_s;
        QTest::newRow("width counts") << Value(u"Ａ"_s) << true << u"Ａ"_s;
        QTest::newRow("missing text") << Value() << false << QString();
    }
    void autoEntryCode()
    {
        QFETCH(Value, text);
        QFETCH(bool, stored);
        QFETCH(QString, slot02);
        TestDataDir dir;
        ModKestM state;
        state.SetPaths(dir.path());
        state.OpenDatabases();
        state.DataDB.Execute(u"update コードマスタ set sname = 'A' where kcode = '単位' and code = '01'"_s);
        state.DataDB.Execute(u"update コードマスタ set sname = 'B' where kcode = '単位' and code = '03'"_s);
        QCOMPARE(state.AutoEntryコード(u"単位"_s, text), stored);
        // A slot still free holds Null, which reads as the empty text the table of cases expects.
        QCOMPARE(state.DataDB.scalar(u"select sname from コードマスタ where kcode = '単位' and code = '02'"_s)
                     .toString(),
                 slot02);
        // The slots are rows that already exist, so storing fills one and must not add a row to
        // the 30 of this kind.
        QCOMPARE(state.DataDB.scalar(u"select count(*) from コードマスタ where kcode = '単位'"_s), Value(30));
        // Counts over all kinds: A and B from the setup, plus the new text if it was stored.
        QCOMPARE(state.DataDB.scalar(u"select count(*) from コードマスタ where sname is not null"_s),
                 Value(stored ? 3 : 2));
    }

    void autoEntryCodeFullOrMissingKind()
    {
        TestDataDir dir;
        ModKestM state;
        state.SetPaths(dir.path());
        state.OpenDatabases();
        // Gives each 納期 slot a name, so no free one is left.
        state.DataDB.Execute(u"update コードマスタ set sname = 'x' || code where kcode = '納期'"_s);
        QVERIFY(!state.AutoEntryコード(u"納期"_s, Value(u"新しい"_s)));
        // A kind without rows has no slots either, and the answer is the same false.
        QVERIFY(!state.AutoEntryコード(u"存在しない種類"_s, Value(u"新しい"_s)));
        QCOMPARE(state.DataDB.scalar(u"select count(*) from コードマスタ where sname = '新しい'"_s),
                 Value(0));
        // Neither refusal may add a row to make room.
        QCOMPARE(state.DataDB.scalar(u"select count(*) from コードマスタ"_s), Value(180));
    }

    // Many texts at once, as the lines of a save give their units: each in turn, as one text would be.
    void autoEntryCodeOfManyTexts()
    {
        TestDataDir dir;
        ModKestM state;
        state.SetPaths(dir.path());
        state.OpenDatabases();
        // Every slot taken but 02 and 05; 01 holds A.
        state.DataDB.Execute(
            u"update コードマスタ set sname = case code when '01' then 'A' else 'x' || code end "
            "where kcode = '単位' and code not in ('02', '05')"_s);
        // The list form returns how many texts were stored. The missing value is skipped, C goes
        // to 02, A is known, the second C is known by now, D goes to 05 and E finds no slot, which
        // makes 2.
        QCOMPARE(state.AutoEntryコード(u"単位"_s, QList<Value>{Value(), Value(u"C"_s), Value(u"A"_s),
                                                               Value(u"C"_s), Value(u"D"_s), Value(u"E"_s)}),
                 2);
        // Sorted by code, this also shows that the lower free slot is filled first.
        QCOMPARE(state.DataDB.column(
                     u"select sname from コードマスタ where kcode = '単位' and code in ('02', '05') "
                     "order by code"_s),
                 (QList<Value>{Value(u"C"_s), Value(u"D"_s)}));
        QCOMPARE(state.DataDB.scalar(u"select count(*) from コードマスタ where sname = 'E'"_s), Value(0));
        // C was stored by the call before and a missing value does not count, so nothing is left
        // to store.
        QCOMPARE(state.AutoEntryコード(u"単位"_s, QList<Value>{Value(u"C"_s), Value()}), 0);
    }

    void autoEntryCodeFailedStoreIsNotSuccess()
    {
        TestDataDir dir;
        ModKestM state;
        state.SetPaths(dir.path());
        state.OpenDatabases();
        // a text longer than the column refuses to be stored
        QVERIFY(!state.AutoEntryコード(u"単位"_s, Value(QString(300, u'長'))));
        // The slot must still be Null: a refused store leaves no shortened text behind.
        QCOMPARE(state.DataDB.scalar(u"select count(*) from コードマスタ where sname is not null"_s),
                 Value(0));
    }

    void pathsAndConnections()
    {
        // The apostrophe in the folder name would end a quoted SQL string early if the path were
        // put into a statement without escaping.
        TestDataDir dir(u"a folder's name"_s);
        ModKestM state;
        state.SetPaths(dir.path());
        QCOMPARE(state.DataFile, dir.dataFile());
        QCOMPARE(state.WorkFile, dir.workFile());
        QCOMPARE(state.YubinFile, dir.yubinFile());
        QCOMPARE(state.DataDir, dir.path());
        state.OpenDatabases();
        // Reads a table of the data file through the work connection, so opening must also attach
        // that file under the name data. Japan has 47 prefectures.
        QCOMPARE(state.WorkDB.scalar(u"select count(*) from data.都道府県"_s), Value(47));
        state.CloseDatabases();
        QVERIFY(!state.DataDB.isOpen());
        QVERIFY(!state.WorkDB.isOpen());
    }

    void setImeRemembersTheRequest()
    {
        QLineEdit edit;
        ModKestM::SetIME(&edit, 0);
        // Mode 0 asks for Latin input through a hint on the widget, and mode 1 must take that hint
        // away again.
        QVERIFY(edit.inputMethodHints().testFlag(Qt::ImhPreferLatin));
        ModKestM::SetIME(&edit, 1);
        QVERIFY(!edit.inputMethodHints().testFlag(Qt::ImhPreferLatin));
        ModKestM::SetIME(nullptr, 1); // no window, nothing happens
    }
};

// The application object made here is needed even without a main window, because the last case
// creates a QLineEdit.
QTEST_MAIN(RoutinesTest)
#include "tst_routines.moc"
