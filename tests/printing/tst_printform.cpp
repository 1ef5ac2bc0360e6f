// The layout-settings cache: which slot a layout key takes, what a row loads, what a failed read keeps.
#include "shell/ModKestM.h"
#include "shell/PrintForm.h"
#include "support/TestData.h"

#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

struct Cache {
    TestDataDir dir;
    ModKestM state;
    Cache()
    {
        state.SetPaths(dir.path());
        state.OpenDatabases();
    }
    ~Cache() { state.CloseDatabases(); }

    void addRow(const QString &key, const QString &title = QString())
    {
        state.DataDB.Execute(u"insert into 印刷フォーム (型番, タイトル1) values (?, ?)"_s,
                             {Value(key), title.isNull() ? Value() : Value(title)});
    }
    const Value &at(int slot, int index) const { return state.PrnFormData[slot][index]; }
    bool slotEmpty(int slot) const
    {
        for (const Value &v : state.PrnFormData[slot])
            if (!v.isNull())
                return false;
        return true;
    }
    // 印刷フォーム again with every column but those left out, untyped, so that nothing reads as a default
    // of the engine's own.
    void recreateUntyped(const QStringList &leftOut = {})
    {
        QStringList names;
        for (const PrintForm::Column &c : PrintForm::columns())
            if (!leftOut.contains(c.name))
                names << c.name;
        state.DataDB.Execute(u"drop table 印刷フォーム"_s);
        state.DataDB.Execute(u"create table 印刷フォーム (%1)"_s.arg(names.join(u", "_s)));
    }
};

} // namespace

class TestPrintForm : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void slotsAreTakenInOrderAndReloadedInPlace()
    {
        Cache c;
        c.addRow(u"MA4"_s, u"御見積書"_s);
        c.addRow(u"MB5"_s, u"見積"_s);
        QCOMPARE(c.state.Read印刷フォーム(u"MA4"_s), 1);
        QCOMPARE(c.state.Read印刷フォーム(u"MB5"_s), 2);
        QCOMPARE(c.at(1, PrintForm::型番), Value(u"MA4"_s));
        QCOMPARE(c.at(2, PrintForm::タイトル1), Value(u"見積"_s));

        // A saved row reaches its slot at the next load, before any print; no other slot changes.
        c.state.DataDB.Execute(u"update 印刷フォーム set タイトル1 = ?, TM = ? where 型番 = ?"_s,
                               {Value(u"新しい題"_s), Value(120), Value(u"MA4"_s)});
        QCOMPARE(c.state.Read印刷フォーム(u"MA4"_s), 1);
        QCOMPARE(c.at(1, PrintForm::タイトル1), Value(u"新しい題"_s));
        QCOMPARE(c.at(1, PrintForm::TM), Value(std::int64_t(120)));
        QCOMPARE(c.at(2, PrintForm::タイトル1), Value(u"見積"_s));
        QVERIFY(c.slotEmpty(3));
    }

    void aKeyWithoutARowLeavesTheSlotFree()
    {
        Cache c;
        c.addRow(u"MA5"_s);
        QCOMPARE(c.state.Read印刷フォーム(u"MA4"_s), -1);
        QVERIFY(c.slotEmpty(1));
        QCOMPARE(c.state.Read印刷フォーム(u"MA5"_s), 1);
    }

    // The key is compared as it stands and reaches the query as a value, quotes and all.
    void theKeyIsExactAndBound()
    {
        Cache c;
        c.addRow(u"MA4"_s, u"A4"_s);
        c.addRow(u"K'352 --"_s, u"引用符"_s);
        QCOMPARE(c.state.Read印刷フォーム(u"MA4"_s), 1);
        QCOMPARE(c.state.Read印刷フォーム(u"ma4"_s), -1);
        QCOMPARE(c.state.Read印刷フォーム(u"K'352 --"_s), 2);
        QCOMPARE(c.at(2, PrintForm::タイトル1), Value(u"引用符"_s));
        QCOMPARE(c.at(1, PrintForm::型番), Value(u"MA4"_s));
    }

    // Every column Null but the key: each index gets the default of its column, of its kind.
    void nullColumnsLoadTheirDefaults()
    {
        Cache c;
        c.recreateUntyped();
        c.addRow(u"MA4"_s);
        QCOMPARE(c.state.Read印刷フォーム(u"MA4"_s), 1);

        const QString mincho = u"ＭＳ Ｐ明朝"_s;
        QCOMPARE(mincho.at(0), QChar(0xFF2D)); // full-width Ｍ, then an ASCII blank before Ｐ
        QCOMPARE(mincho.at(2), QChar(u' '));
        const QSet<int> fonts{17, 26, 35, 44, 52, 62, 64, 66, 68, 82, 84, 85, 86};
        const QMap<int, int> sizes{{18, 11}, {27, 12}, {36, 11}, {45, 16}, {53, 11},
                                   {63, 14}, {65, 11}, {67, 14}, {69, 20}};
        const QSet<int> trues{33, 61, 90, 91, 92, 93, 94, 95, 96, 97, 98};
        const QSet<int> falses{19, 46, 59, 60, 70, 75, 81};
        const QSet<int> texts{1, 2, 3, 16, 25, 34, 71, 72, 73, 74, 76};
        for (int i = 0; i < 100; ++i) {
            const Value &v = c.at(1, i);
            Value expected(std::int64_t(0));
            if (i == 0)
                expected = Value(u"MA4"_s);
            else if (i == 43)
                expected = Value();
            else if (i == 7)
                expected = Value(u"右"_s);
            else if (i == 99)
                expected = Value(std::int64_t(16777215));
            else if (fonts.contains(i))
                expected = Value(mincho);
            else if (sizes.contains(i))
                expected = Value(std::int64_t(sizes[i]));
            else if (trues.contains(i))
                expected = Value(true);
            else if (falses.contains(i))
                expected = Value(false);
            else if (texts.contains(i))
                expected = Value(u""_s);
            QVERIFY2(v == expected, qPrintable(u"index %1: %2"_s.arg(i).arg(v.toString())));
        }
        QVERIFY(c.slotEmpty(0));
    }

    // The data file's own table: yes/no columns are never Null there, the other defaults apply as above.
    void theDataFilesRowLoadsTheSameWay()
    {
        Cache c;
        c.addRow(u"MA4"_s);
        QCOMPARE(c.state.Read印刷フォーム(u"MA4"_s), 1);
        QCOMPARE(c.at(1, PrintForm::タイトル位置), Value(u"右"_s));
        QCOMPARE(c.at(1, PrintForm::顧客名サイズ), Value(std::int64_t(16)));
        QCOMPARE(c.at(1, PrintForm::白紙罫線色), Value(std::int64_t(0)));
        QCOMPARE(c.at(1, PrintForm::タイトル文字色), Value(std::int64_t(16777215)));
        QCOMPARE(c.at(1, 33), Value(false)); // 自社情報印刷 as stored: a yes/no column holds no Null
        QVERIFY(c.at(1, 43).isNull());
    }

    void noFreeSlotGivesZeroAndChangesNothing()
    {
        Cache c;
        for (int i = 1; i <= 20; ++i)
            c.addRow(u"K%1"_s.arg(i), u"題%1"_s.arg(i));
        for (int i = 1; i <= 19; ++i)
            QCOMPARE(c.state.Read印刷フォーム(u"K%1"_s.arg(i)), i);
        const auto before = c.state.PrnFormData;
        QCOMPARE(c.state.Read印刷フォーム(u"K20"_s), 0);
        QVERIFY(c.state.PrnFormData == before);
        QVERIFY(c.slotEmpty(0));
        // The keys held still reload in place.
        QCOMPARE(c.state.Read印刷フォーム(u"K7"_s), 7);
    }

    // A column the table lacks keeps what the slot held: empty at the first load, else the last load's.
    void aMissingColumnKeepsItsValue()
    {
        Cache first;
        first.recreateUntyped({u"ロゴパス"_s});
        first.addRow(u"MA4"_s, u"題"_s);
        QCOMPARE(first.state.Read印刷フォーム(u"MA4"_s), 1);
        QVERIFY(first.at(1, 76).isNull());
        QCOMPARE(first.at(1, 75), Value(false));
        QCOMPARE(first.at(1, 77), Value(std::int64_t(0)));

        Cache later;
        later.addRow(u"MA4"_s, u"題"_s);
        later.state.DataDB.Execute(u"update 印刷フォーム set ロゴパス = ?"_s, {Value(u"logo.png"_s)});
        QCOMPARE(later.state.Read印刷フォーム(u"MA4"_s), 1);
        later.state.DataDB.Execute(u"alter table 印刷フォーム drop column ロゴパス"_s);
        later.state.DataDB.Execute(u"update 印刷フォーム set タイトル1 = ?"_s, {Value(u"新題"_s)});
        QCOMPARE(later.state.Read印刷フォーム(u"MA4"_s), 1);
        QCOMPARE(later.at(1, 76), Value(u"logo.png"_s));
        QCOMPARE(later.at(1, PrintForm::タイトル1), Value(u"新題"_s));
    }

    // A table that cannot be read gives the slot found, with what it held.
    void anUnreadableTableGivesTheSlotAsItWas()
    {
        Cache c;
        c.addRow(u"MA4"_s, u"題"_s);
        QCOMPARE(c.state.Read印刷フォーム(u"MA4"_s), 1);
        const auto loaded = c.state.PrnFormData[1];
        c.state.DataDB.Execute(u"drop table 印刷フォーム"_s);
        QCOMPARE(c.state.Read印刷フォーム(u"MA4"_s), 1);
        QVERIFY(c.state.PrnFormData[1] == loaded);
        QCOMPARE(c.state.Read印刷フォーム(u"MB5"_s), 2);
        QVERIFY(c.slotEmpty(2));
    }
};

QTEST_GUILESS_MAIN(TestPrintForm)
#include "tst_printform.moc"
