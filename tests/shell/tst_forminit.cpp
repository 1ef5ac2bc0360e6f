/*
 * Tests that the main window's controls come up as the stored settings dictate. Each test writes a
 * setting into a temporary data folder, opens the whole main window on it, and compares text,
 * positions, column layout or enabled state with literal expected values. The settings must be in
 * the database before the window opens, because the controls take their set-up at start-up; the
 * save test pins this by opening the window twice on one folder. Data-driven tests get their rows
 * from the function of the same name ending in _data.
 */
#include "app/KestM.h"
#include "app/Main.h"
#include "platform/controls/ComboBox.h"
#include "platform/controls/CommandButton.h"
#include "platform/controls/DateBox.h"
#include "platform/controls/NumberBox.h"
#include "platform/controls/Panel.h"
#include "platform/controls/TextBox.h"
#include "platform/grid/DbDropDown.h"
#include "platform/grid/DbGrid.h"
#include "platform/grid/GridColumn.h"
#include "platform/types/Twips.h"
#include "printing/PrintPanel.h"
#include "quotation/HistoryTab.h"
#include "quotation/QuotationTab.h"
#include "shell/Fonts.h"
#include "shell/ModKestM.h"
#include "shell/SettingsTab.h"
#include "shell/WindowSet.h"
#include "support/DialogScript.h"
#include "support/TestData.h"

#include <QLabel>
#include <QScrollBar>
#include <QtTest>

using namespace Qt::StringLiterals;

// The controls set up at start-up from the stored settings.
class FormInitTest : public QObject {
    Q_OBJECT

    struct Started {
        // Both objects are handed to OpenMainWindow and live as long as this struct, so a test can
        // read the state while the window is open.
        ModKestM state;
        WindowSet windows;
        QPointer<KestM> main;
        // The settings text is the assignment part of an SQL update, and values fill its ? marks
        // in order. An empty text skips the update, so the window starts on what the test data
        // already holds.
        Started(const TestDataDir &dir, const QString &settings, const QList<Value> &values = {})
        {
            if (!settings.isEmpty())
                Database::open(dir.dataFile()).Execute(u"update 自社情報 set "_s + settings, values);
            // This has to follow the update: a setting written after the window opens would not
            // reach the controls under test.
            main = OpenMainWindow(state, windows, dir.path());
        }
        ~Started()
        {
            // The destructor body runs before the members are destroyed, so the window closes
            // while state and windows still exist. The QPointer turns null if the window was
            // deleted earlier, and the close is then skipped.
            if (main)
                main->close();
        }
    };

private Q_SLOTS:
    // Qt Test calls this once before the first test, so the font is installed before any main
    // window is created.
    void initTestCase() { installProgramFont(); }
    void datesByTheEraSetting_data()
    {
        QTest::addColumn<Value>("era");
        QTest::addColumn<QString>("dateBox");
        QTest::addColumn<QString>("historyDate");
        QTest::addColumn<QString>("heading");
        // The left edge is in twips. The era form starts at 8120, 300 twips further left than the
        // 8420 of the western form.
        QTest::addColumn<int>("left");
        QTest::newRow("和暦") << Value(u"和暦"_s) << u"平成18年02月10日"_s << u"H18/02/10"_s
                              << u"平成18年02月"_s << 8120;
        QTest::newRow("西暦") << Value(u"西暦"_s) << u"2006年02月10日"_s << u"2006/02/10"_s << u"2006年02月"_s
                              << 8420;
        QTest::newRow("empty") << Value(u""_s) << u"2006年02月10日"_s << u"2006/02/10"_s << u"2006年02月"_s
                               << 8420;
    }
    void datesByTheEraSetting()
    {
        QFETCH(Value, era);
        QFETCH(QString, dateBox);
        QFETCH(QString, historyDate);
        QFETCH(QString, heading);
        QFETCH(int, left);
        TestDataDir dir;
        Started s(dir, u"年号 = ?"_s, {era});
        QuotationTab &q = *s.main->quotationTab;
        HistoryTab &h = *s.main->historyTab;
        const QDate day(2006, 2, 10);
        q.dt日付->setValue(Value(day));
        QCOMPARE(q.dt日付->text(), dateBox);
        // The expected value goes through the same twips-to-pixels conversion, so the check does
        // not depend on a fixed pixel count.
        QCOMPARE(q.dt日付->pos().x(), twipsToPixels(left));
        for (DateBox *box : {h.txt開始, h.txt終了, h.dt開始日付検索, h.dt終了日付検索}) {
            box->setValue(Value(day));
            QCOMPARE(box->text(), dateBox);
            // The heading row value selects the expected pattern: 平成18年02月 calls for gggee年mm月,
            // while 2006年02月 calls for yyyy年mm月.
            QCOMPARE(box->calendarPattern(),
                     heading.startsWith(u"平成") ? u"gggee年mm月"_s : u"yyyy年mm月"_s);
        }
        // The grid column has its own shorter format, so the same day reads H18/02/10 here and
        // 平成18年02月10日 in the boxes.
        QCOMPARE(h.Grid履歴リスト->column(2).displayText(Value(day)), historyDate);
        // the "～" sits between the two boxes in either layout
        QVERIFY(h.lblから->x() >= h.txt開始->geometry().right());
        QVERIFY(h.lblから->geometry().right() <= h.txt終了->x());
        QVERIFY(h.lblから履歴->x() >= h.dt開始日付検索->geometry().right());
        QVERIFY(h.lblから履歴->geometry().right() <= h.dt終了日付検索->x());
    }

    void numberFormatsByTheDecimalsSetting_data()
    {
        QTest::addColumn<QString>("decimals");
        QTest::addColumn<QString>("quantity");
        QTest::addColumn<QString>("price");
        // Without decimals, 12.75 shows as 13 and 1234.5 as 1,235. The second value is an exact
        // half, so it also pins rounding up; rounding halves to even would give 1,234.
        QTest::newRow("使用しない") << u"使用しない"_s << u"13"_s << u"1,235"_s;
        QTest::newRow("数量+単価") << u"数量+単価"_s << u"12.75"_s << u"1,234.50"_s;
        QTest::newRow("数量") << u"数量"_s << u"12.75"_s << u"1,235"_s;
        QTest::newRow("単価") << u"単価"_s << u"13"_s << u"1,234.50"_s;
        // A setting that matches none of the four known choices gives whole numbers for both
        // quantity and price.
        QTest::newRow("other") << u"小数"_s << u"13"_s << u"1,235"_s;
    }
    void numberFormatsByTheDecimalsSetting()
    {
        QFETCH(QString, decimals);
        QFETCH(QString, quantity);
        QFETCH(QString, price);
        TestDataDir dir;
        Started s(dir, u"小数 = ?"_s, {Value(decimals)});
        DbGrid &lines = *s.main->quotationTab->Grid明細;
        QCOMPARE(lines.column(2).displayText(Value(12.75)), quantity);
        QCOMPARE(lines.column(4).displayText(Value(*Currency::fromString(u"1234.5"))), price);
        // The product drop-down's price column must follow the same setting as the price column of
        // the line grid.
        QCOMPARE(
            s.main->quotationTab->DD商品参照->column(2).displayText(Value(*Currency::fromString(u"1234.5"))),
            price);
        // the amount is always whole; zero shows empty under "#,###"
        QCOMPARE(lines.column(5).displayText(Value(*Currency::fromString(u"1234.5"))), u"1,235"_s);
        QCOMPARE(lines.column(5).displayText(Value(Currency())), QString());
        if (decimals == u"使用しない")
            QCOMPARE(lines.column(4).displayText(Value(Currency())), QString());
    }

    void lineGridColumns()
    {
        TestDataDir dir;
        Started s(dir, {});
        DbGrid &lines = *s.main->quotationTab->Grid明細;
        QVERIFY(lines.columnCount() >= 10);
        const QStringList captions{u"品　　名"_s, u"数 量"_s, u"単位"_s, u"単 価"_s, u"金 額"_s};
        const double widths[] = {5460, 1100, 800, 1350, 1300};
        // The captions and widths start at grid column 1, hence i + 1; column 0 is among the
        // hidden ones checked below.
        for (int i = 0; i < 5; ++i) {
            QCOMPARE(lines.column(i + 1).caption(), captions[i]);
            QCOMPARE(lines.column(i + 1).width(), widths[i]);
            QVERIFY(lines.column(i + 1).isVisible());
        }
        for (int col : {0, 6, 7, 8})
            QVERIFY(!lines.column(col).isVisible());
        QCOMPARE(lines.column(1).alignment(), Qt::AlignLeft);
        QCOMPARE(lines.column(3).alignment(), Qt::AlignHCenter);
        QCOMPARE(lines.column(5).alignment(), Qt::AlignRight);
        QCOMPARE(lines.VisibleRows(), 12);
    }

    void taxBoxesByTheTaxSetting()
    {
        for (const bool on : {true, false}) {
            TestDataDir dir;
            Started s(dir, u"税計算 = ?"_s, {Value(on)});
            QuotationTab &q = *s.main->quotationTab;
            // The casts give the braced list a single element type, which the loop needs to deduce
            // it from labels and number boxes.
            for (QWidget *w : {static_cast<QWidget *>(q.Lbl消費税), static_cast<QWidget *>(q.lbl税抜計),
                               static_cast<QWidget *>(q.num税抜計), static_cast<QWidget *>(q.num消費税)})
                QCOMPARE(w->isEnabled(), on);
            // The total and the quoted amount stay enabled whether tax calculation is on or off.
            QVERIFY(q.num合計->isEnabled());
            QVERIFY(q.num見積金額->isEnabled());
        }
    }

    void historyOrderLists()
    {
        TestDataDir dir;
        Started s(dir, u"履歴表示順 = null"_s);
        const QStringList orders{u"伝票番号降順"_s, u"伝票番号昇順"_s, u"日付降順"_s, u"日付昇順"_s,
                                 u"顧客名順"_s};
        for (ComboBox *box : {s.main->settingsTab->Cmb履歴表示順DF, s.main->historyTab->Cmb履歴表示順}) {
            QStringList items;
            for (int i = 0; i < box->count(); ++i)
                items << box->itemText(i);
            QCOMPARE(items, orders);
            // With a null setting both boxes show 番号降順, a text that is not among the five list
            // items. The box text therefore cannot be assumed to match an entry.
            QCOMPARE(box->text(), u"番号降順"_s);
        }
        // Showing that default must not write it back: the setting in the state remains null.
        QVERIFY(s.state.Cfg履歴表示順.isNull());
    }

    void versionLineSealBoxAndPanels()
    {
        TestDataDir dir;
        Started s(dir, u"商品表示順 = 'ふりがな順'"_s);
        QCOMPARE(s.main->settingsTab->LblVersion->text(), u"Ver 2.50 LastUpdate 2006/02/10"_s);
        QCOMPARE(s.main->settingsTab->cmb商品表示順->text(), u"ふりがな順"_s);
        QCOMPARE(s.main->settingsTab->cmb商品表示順->count(), 2);
        QuotationTab &q = *s.main->quotationTab;
        const Panel *printPanel = s.main->printPanel->Cn印刷選択;
        QCOMPARE(printPanel->y(), twipsToPixels(3660));
        QVERIFY(!printPanel->isVisible());
        QVERIFY(!s.main->historyTab->Cn検索条件設定->isVisible());
        QCOMPARE(s.main->historyTab->Cn検索条件設定->pos(), QPoint(twipsToPixels(1680), twipsToPixels(2400)));
        // The four seal boxes are 600 twips apart, and the first starts 100 twips inside the
        // frame's left edge at 7800.
        const int lefts[] = {7900, 8500, 9100, 9700};
        for (int i = 0; i < 4; ++i)
            QCOMPARE(q.txt印鑑[i]->pos(), QPoint(twipsToPixels(lefts[i]), twipsToPixels(2850)));
        // the frame: top edge, caption rule, bottom edge; left and right edges and the three dividers
        QCOMPARE(q.印鑑Line[0]->geometry().top(), twipsToPixels(2800));
        QCOMPARE(q.印鑑Line[1]->geometry().top(), twipsToPixels(3100));
        QCOMPARE(q.印鑑Line[3]->geometry().left(), twipsToPixels(7800));
        QCOMPARE(q.印鑑Line[7]->geometry().left(), twipsToPixels(10160));
    }

    // What the set-up applied stays until the next start, whatever is saved meanwhile.
    void savedSettingsWaitForTheNextStart()
    {
        // The folder is declared outside the inner block so that the second start reads what the
        // first one saved.
        TestDataDir dir;
        {
            // The block ends the first session, closing its window before the second one opens on
            // the same data.
            Started s(dir, {});
            QCOMPARE(s.main->quotationTab->Grid明細->column(2).displayText(Value(12.75)), u"13"_s);
            s.main->settingsTab->cmb小数->setText(u"数量"_s);
            s.main->settingsTab->cmb年号->setText(u"西暦"_s);
            DialogScript dialogs;
            // The answer is queued before the click, because the click is what brings up the
            // question.
            dialogs.expect(MessageAnswer::Yes);
            QTest::mouseClick(s.main->settingsTab->cmd設定登録, Qt::LeftButton);
            // The save reaches the state at once, yet the grid still formats 12.75 as 13 and the
            // date box keeps the era form.
            QCOMPARE(s.state.Cfg小数, u"数量"_s);
            QCOMPARE(s.main->quotationTab->Grid明細->column(2).displayText(Value(12.75)), u"13"_s);
            s.main->quotationTab->dt日付->setValue(Value(QDate(2006, 2, 10)));
            QCOMPARE(s.main->quotationTab->dt日付->text(), u"平成18年02月10日"_s);
        }
        Started again(dir, {});
        // After the restart the same value shows as 12.75 and the same day as 2006年02月10日, so both
        // saved settings were read back.
        QCOMPARE(again.main->quotationTab->Grid明細->column(2).displayText(Value(12.75)), u"12.75"_s);
        again.main->quotationTab->dt日付->setValue(Value(QDate(2006, 2, 10)));
        QCOMPARE(again.main->quotationTab->dt日付->text(), u"2006年02月10日"_s);
    }

    void historyGridKeepsFourColumnsInView()
    {
        TestDataDir dir;
        Started s(dir, {});
        DbGrid &list = *s.main->historyTab->Grid履歴リスト;
        QTableView *left = list.leftPane();
        // A failed QVERIFY returns from the test, so the pane is not dereferenced below when it is
        // null.
        QVERIFY(left);
        for (int col = 0; col < 9; ++col) {
            // Each of the nine columns shows in exactly one view: 0 to 3 in the left pane and 4 to
            // 8 in the grid itself. Column 3, for example, is visible on the left and hidden in
            // the main view.
            QCOMPARE(!left->isColumnHidden(col), col <= 3);
            QCOMPARE(!list.isColumnHidden(col), col >= 4);
        }
        QVERIFY(list.column(0).isCheckBox());
        QCOMPARE(list.column(1).caption(), u"No"_s);
    }
};

QTEST_MAIN(FormInitTest)
#include "tst_forminit.moc"
