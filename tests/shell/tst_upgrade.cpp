/*
 * Tests the start-up upgrade and the data reset by running the main window on temporary data
 * folders. A test first bends the data file with SQL through its own connection, closes it at the
 * end of a block, then lets Started open the window, whose start does the upgrade work. Results
 * are read through the window's state.DataDB or a fresh connection. Tests that expect a message
 * box queue its answer in a DialogScript before the step that raises it.
 */
#include "app/KestM.h"
#include "app/Main.h"
#include "platform/controls/CommandButton.h"
#include "shell/Fonts.h"
#include "shell/ModKestM.h"
#include "shell/SettingsTab.h"
#include "shell/WindowSet.h"
#include "support/DialogScript.h"
#include "support/TestData.h"

#include <QPushButton>
#include <QtTest>

using namespace Qt::StringLiterals;

// Start-up on data files of older versions, the forced upgrade and the data reset.
class UpgradeTest : public QObject {
    Q_OBJECT

    static QStringList columnNames(Database &db, const QString &table)
    {
        // Keeps the order db.columns() gives, so comparing with a list checks position as well as
        // presence.
        QStringList names;
        for (const ColumnInfo &c : db.columns(table))
            names << c.name;
        return names;
    }
    // A connection separate from the window's state.DataDB. Tests that alter the file before a
    // start keep it in a block, so that it is gone when the window opens.
    static Database open(const TestDataDir &dir) { return Database::open(dir.dataFile()); }

    // Starts the main window on the folder; the caller closes it.
    struct Started {
        // Members are destroyed after the destructor body has run, so state and windows still
        // exist while the window closes.
        ModKestM state;
        WindowSet windows;
        QPointer<KestM> main;
        explicit Started(const TestDataDir &dir) { main = OpenMainWindow(state, windows, dir.path()); }
        ~Started()
        {
            // The QPointer turns null if the window was already destroyed, and then there is
            // nothing to close.
            if (main)
                main->close();
        }
    };

private Q_SLOTS:
    void initTestCase() { installProgramFont(); }
    void olderFileGainsTheLayoutTableAndItsColumns()
    {
        TestDataDir dir;
        // The lambda counts the columns before dropping the table, so the later comparison needs
        // no fixed number. Its connection ends on return, ahead of the start.
        const int layoutColumns = [&] {
            Database db = open(dir);
            const int n = int(db.columns(u"印刷フォーム"_s).size());
            db.Execute(u"drop table 印刷フォーム"_s);
            db.Execute(u"alter table 自社情報 drop column 履歴表示順"_s);
            db.Execute(u"alter table 顧客マスタ drop column 税区分"_s);
            db.Execute(u"update 自社情報 set 自社名 = '旧', Version = '2.40'"_s);
            return n;
        }();
        {
            // Starting is the whole action under test; the block closes the window again before
            // the file is examined.
            Started s(dir);
            QVERIFY(s.main);
        }
        Database db = open(dir);
        const auto layout = db.columns(u"印刷フォーム"_s);
        QCOMPARE(layout.size(), layoutColumns);
        // The key has to lead: the table is created with it alone and the other columns are added
        // behind it.
        QCOMPARE(layout.first().name, u"型番"_s);
        QVERIFY(columnNames(db, u"自社情報"_s).contains(u"履歴表示順"_s));
        const auto customers = db.columns(u"顧客マスタ"_s);
        // An added column goes to the end of its table, so last() is the one dropped above.
        QCOMPARE(customers.last().name, u"税区分"_s);
        QCOMPARE(customers.last().type, ColumnType::Text);
        auto rs = db.OpenRecordset(u"自社情報"_s);
        // Still one row: the stamp updates the existing row instead of inserting a second one.
        QCOMPARE(rs.RecordCount(), 1);
        QCOMPARE(rs.value(u"Version"_s), Value(u"2.50"_s));
        QCOMPARE(rs.value(u"LastUpdate"_s), Value(u"2006/02/10"_s));
        QCOMPARE(rs.value(u"自社名"_s), Value(u"旧"_s)); // nothing else of the row changes
    }

    // With Version at 2.50 the start adds no columns, yet it still checks that the layout table
    // exists and creates it with just its key.
    void stampedFileWithoutTheLayoutTableGetsTheKeyAlone()
    {
        TestDataDir dir;
        {
            Database db = open(dir);
            db.Execute(u"drop table 印刷フォーム"_s);
            db.Execute(u"update 自社情報 set Version = '2.50'"_s);
        }
        Started s(dir);
        Database db = open(dir);
        QCOMPARE(columnNames(db, u"印刷フォーム"_s), QStringList{u"型番"_s});
        QCOMPARE(db.columns(u"印刷フォーム"_s).first().size, 10);
        // only the Update button brings the other columns
        QTest::mouseClick(s.main->settingsTab->cmdUpdate, Qt::LeftButton);
        // A loose lower bound that proves the columns came in; the exact number is compared in the
        // first test.
        QVERIFY(db.columns(u"印刷フォーム"_s).size() > 90);
    }

    void updateButtonDoesNotCreateTheLayoutTable()
    {
        TestDataDir dir;
        Started s(dir);
        // Dropped after the start, because a start would create the table again. The button has to
        // pass over the missing table and leave the stamp at 2.50.
        s.state.DataDB.Execute(u"drop table 印刷フォーム"_s);
        QTest::mouseClick(s.main->settingsTab->cmdUpdate, Qt::LeftButton);
        QVERIFY(!s.state.DataDB.hasTable(u"印刷フォーム"_s));
        QCOMPARE(s.state.DataDB.scalar(u"select Version from 自社情報"_s), Value(u"2.50"_s));
    }

    void anyOtherVersionCountsAsOlder_data()
    {
        // The version is matched as exact text. "2.5" equals 2.50 as a number but still counts as
        // older, and so do a trailing blank and Null.
        QTest::addColumn<Value>("version");
        QTest::addColumn<bool>("upgraded");
        QTest::newRow("2.50") << Value(u"2.50"_s) << false;
        QTest::newRow("2.5") << Value(u"2.5"_s) << true;
        QTest::newRow("trailing blank") << Value(u"2.50 "_s) << true;
        QTest::newRow("Null") << Value() << true;
    }
    void anyOtherVersionCountsAsOlder()
    {
        QFETCH(Value, version);
        QFETCH(bool, upgraded);
        TestDataDir dir;
        {
            Database db = open(dir);
            // This column is the probe: it is back after the start only if the upgrade ran.
            db.Execute(u"alter table 自社情報 drop column 履歴表示順"_s);
            // Binding the value lets one statement store both the texts and a real Null.
            db.Execute(u"update 自社情報 set Version = ?"_s, {version});
        }
        Started s(dir);
        Database db = open(dir);
        QCOMPARE(columnNames(db, u"自社情報"_s).contains(u"履歴表示順"_s), upgraded);
        // All four rows end with the same stamp, whether or not the upgrade ran.
        QCOMPARE(db.scalar(u"select Version from 自社情報"_s), Value(u"2.50"_s));
        QCOMPARE(db.scalar(u"select count(*) from 自社情報"_s), Value(1));
    }

    void emptySettingsTableGetsAStampedRow()
    {
        TestDataDir dir;
        // The temporary connection lasts only for this statement, so it is closed before the
        // window starts.
        Database(open(dir)).Execute(u"delete from 自社情報"_s);
        Started s(dir);
        // With no row to update, the stamp has to insert one; the fields checked below stay Null
        // in it.
        auto rs = s.state.DataDB.OpenRecordset(u"自社情報"_s);
        QCOMPARE(rs.RecordCount(), 1);
        QCOMPARE(rs.value(u"Version"_s), Value(u"2.50"_s));
        QVERIFY(rs.value(u"自社名"_s).isNull());
        QVERIFY(rs.value(u"最大見積書番号"_s).isNull());
    }

    void unusualMetadataRowsAreSkipped()
    {
        TestDataDir dir;
        {
            Database db = open(dir);
            db.Execute(u"alter table 顧客マスタ drop column 税区分"_s);
            db.Execute(u"update 自社情報 set Version = '2.40'"_s);
            // The list of columns to add is read from this table in the work file, so extra rows
            // here steer the upgrade of the data file.
            Database work = Database::open(dir.workFile());
            work.Execute(u"insert into テーブル更新情報 (テーブル名, フィールド名, 型, 長さ) values "
                         "('顧客マスタ', '税区分', 'dbText', 10), "  // the same column twice
                         "('顧客マスタ', 'メモ欄', 'dbMemo', 0), "   // long text: nothing
                         "('顧客マスタ', '掛け率', 'dbDouble', 8), " // floating: nothing
                         "('存在しない表', '列', 'dbText', 10)"_s);  // no such table: nothing
        }
        Started s(dir);
        Database db = open(dir);
        // 税区分 is listed twice but appears once, at the end, and neither メモ欄 nor 掛け率 was added.
        QCOMPARE(columnNames(db, u"顧客マスタ"_s),
                 (QStringList{u"顧客名"_s, u"顧客情報"_s, u"ふりがな"_s, u"敬称"_s, u"税区分"_s}));
        QVERIFY(!db.hasTable(u"存在しない表"_s));
        // a second run adds nothing and writes the same stamp
        const auto before = db.columns(u"印刷フォーム"_s).size();
        QTest::mouseClick(s.main->settingsTab->cmdUpdate, Qt::LeftButton);
        QCOMPARE(db.columns(u"印刷フォーム"_s).size(), before);
        QCOMPARE(columnNames(db, u"顧客マスタ"_s).size(), 5);
        QCOMPARE(db.scalar(u"select count(*) from 自社情報"_s), Value(1));
    }

    // A column that cannot be added is reported, the version is not stamped, and the next start tries again.
    void failedColumnIsToldAndRetried()
    {
        TestDataDir dir;
        {
            Database db = open(dir);
            // The rename frees the name for the view. The view leaves out 税区分, so the upgrade
            // finds it missing and fails when it tries to add it.
            db.Execute(u"alter table 顧客マスタ rename to 顧客マスタ_saved"_s);
            // A view takes no new column.
            db.Execute(
                u"create view 顧客マスタ as select 顧客名, 顧客情報, ふりがな, 敬称 from 顧客マスタ_saved"_s);
            // A second missing column, in a table that can take it, shows that one failure does
            // not stop the rest.
            db.Execute(u"alter table 自社情報 drop column 履歴表示順"_s);
            db.Execute(u"update 自社情報 set Version = '2.40'"_s);
        }
        // The second round finds Version still at 2.40 and must report the same column again.
        for (int start = 1; start <= 2; ++start) {
            // Declared before Started because the message comes up during the start, and so also
            // outlives the window.
            DialogScript dialogs;
            dialogs.expect(MessageAnswer::Ok);
            Started s(dir);
            QVERIFY(s.main);
            QCOMPARE(dialogs.asked().size(), 1);
            QCOMPARE(dialogs.asked()[0].caption, u"注意"_s);
            QVERIFY(dialogs.asked()[0].text.contains(u"顧客マスタ.税区分"_s));
            // The message names just what failed; the column added to this table is not mentioned.
            QVERIFY(!dialogs.asked()[0].text.contains(u"自社情報"_s));
            QCOMPARE(s.state.DataDB.scalar(u"select Version from 自社情報"_s), Value(u"2.40"_s));
            // the other columns were added all the same
            QVERIFY(columnNames(s.state.DataDB, u"自社情報"_s).contains(u"履歴表示順"_s));
        }
    }

    void unreadableMetadataCountsAsAFailure()
    {
        TestDataDir dir;
        {
            Database(open(dir)).Execute(u"update 自社情報 set Version = '2.40'"_s);
            // Without its list the upgrade cannot tell which columns are missing, so it must
            // report the table and keep 2.40 rather than stamp the file as done.
            Database::open(dir.workFile()).Execute(u"drop table テーブル更新情報"_s);
        }
        DialogScript dialogs;
        dialogs.expect(MessageAnswer::Ok);
        Started s(dir);
        QVERIFY(s.main);
        QCOMPARE(dialogs.asked().size(), 1);
        QVERIFY(dialogs.asked()[0].text.contains(u"テーブル更新情報"_s));
        QCOMPARE(s.state.DataDB.scalar(u"select Version from 自社情報"_s), Value(u"2.40"_s));
    }

    void resetAnsweredNoChangesNothing()
    {
        TestDataDir dir;
        Started s(dir);
        // One row that a reset would delete; the count of 1 at the end shows it survived.
        s.state.DataDB.Execute(u"insert into 顧客マスタ (顧客名) values ('残る')"_s);
        DialogScript dialogs;
        dialogs.expect(MessageAnswer::No);
        QTest::mouseClick(s.main->settingsTab->cmd初期化, Qt::LeftButton);
        QCOMPARE(dialogs.asked().size(), 1);
        const MessageRequest &q = dialogs.asked()[0];
        QCOMPARE(q.text, u"すべてのデータを初期化します。、よろしいですか"_s);
        QCOMPARE(q.caption, u"確認"_s);
        QCOMPARE(q.buttons, MessageButtons::YesNo);
        // The first button stays the default.
        QVERIFY(!q.secondButtonDefault);
        QCOMPARE(s.state.DataDB.scalar(u"select count(*) from 顧客マスタ"_s), Value(1));
    }

    void resetEmptiesTheBusinessData()
    {
        TestDataDir dir;
        Started s(dir);
        Database &db = s.state.DataDB;
        db.Execute(u"insert into 顧客マスタ (顧客名) values ('a')"_s);
        db.Execute(u"insert into 商品マスタ (品名) values ('b')"_s);
        db.Execute(u"insert into 見積書ヘッダ (伝票番号) values (1)"_s);
        db.Execute(u"insert into 見積書 (伝票番号, 行番号) values (1, 0)"_s);
        // Rows of this table are kept by a reset and just lose their sname, so one is filled here
        // to be blanked.
        db.Execute(u"update コードマスタ set sname = 'x' where code = '01'"_s);
        // This row and the BrinHint row below must survive: layouts and hints are not business
        // data.
        db.Execute(u"insert into 印刷フォーム (型番, タイトル1) values ('MA4', '御見積書')"_s);
        s.state.WorkDB.Execute(
            u"insert into BrinHint (FormName, CtlName, Contents) values ('KestM', 'cmdHint', 'h')"_s);
        DialogScript dialogs;
        // Answers are used in order: Yes to the question, then Ok to the closing message.
        dialogs.expect(MessageAnswer::Yes);
        dialogs.expect(MessageAnswer::Ok);
        QTest::mouseClick(s.main->settingsTab->cmd初期化, Qt::LeftButton);
        QCOMPARE(dialogs.asked().size(), 2);
        QCOMPARE(dialogs.asked()[1].text, u"すべてのデータを初期化しました"_s);
        QCOMPARE(dialogs.asked()[1].caption, u"情報"_s);
        for (const auto table : {u"顧客マスタ", u"商品マスタ", u"自社情報", u"見積書", u"見積書ヘッダ"})
            QCOMPARE(db.scalar(u"select count(*) from "_s + QString::fromUtf16(table)), Value(0));
        // Had the reset deleted the rows, this would give 0; had it missed the one filled above,
        // 179.
        QCOMPARE(db.scalar(u"select count(*) from コードマスタ where sname is null"_s), Value(180));
        QCOMPARE(db.scalar(u"select count(*) from 印刷フォーム"_s), Value(1));
        QCOMPARE(db.scalar(u"select count(*) from 都道府県"_s), Value(47));
        QCOMPARE(s.state.WorkDB.scalar(u"select count(*) from BrinHint"_s), Value(1));
    }

    // A reset that cannot finish changes nothing and says so.
    void failedResetChangesNothing()
    {
        TestDataDir dir;
        Started s(dir);
        Database &db = s.state.DataDB;
        db.Execute(u"insert into 顧客マスタ (顧客名) values ('a')"_s);
        // The trigger below runs once for each deleted row, so without this row the delete would
        // succeed and nothing would fail.
        db.Execute(u"insert into 見積書ヘッダ (伝票番号) values (7)"_s);
        db.Execute(
            u"create trigger stop before delete on 見積書ヘッダ begin select raise(abort, 'refused'); end"_s);
        DialogScript dialogs;
        dialogs.expect(MessageAnswer::Yes);
        dialogs.expect(MessageAnswer::Ok);
        QTest::mouseClick(s.main->settingsTab->cmd初期化, Qt::LeftButton);
        QCOMPARE(dialogs.asked().size(), 2);
        QVERIFY(dialogs.asked()[1].text.contains(u"変更されていません"));
        QVERIFY(dialogs.asked()[1].text != u"すべてのデータを初期化しました"_s);
        // Whatever order the tables are emptied in, the refusal at one of them must leave the rows
        // of the others in place too.
        QCOMPARE(db.scalar(u"select count(*) from 顧客マスタ"_s), Value(1));
        QCOMPARE(db.scalar(u"select count(*) from 見積書ヘッダ"_s), Value(1));
        QCOMPARE(db.scalar(u"select count(*) from 自社情報"_s), Value(1));
    }
};

QTEST_MAIN(UpgradeTest)
#include "tst_upgrade.moc"
