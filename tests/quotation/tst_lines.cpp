/*
 * Presses the insert, delete and subtotal buttons of the quotation tab and compares the whole w明細
 * table before and after. Tab builds a main window with tax calculation on. Most tests write lines
 * directly with SQL, call reread() so that grid and totals follow, put the cursor on a line and
 * click. The work table is expected to keep exactly 100 lines numbered 1 to 100, so inserting
 * pushes the last line out and deleting adds an empty one at the end. Besides the data, the tests
 * check the cursor, the scroll position, the edited mark and that a failed rebuild changes
 * nothing.
 */
#include "MainWindowFixture.h"
#include "platform/controls/ComboBox.h"
#include "platform/controls/CommandButton.h"
#include "platform/controls/NumberBox.h"
#include "platform/controls/TextBox.h"
#include "platform/grid/DataControl.h"
#include "platform/grid/DbGrid.h"
#include "support/DialogScript.h"

#include <QBrush>
#include <QHeaderView>
#include <QScrollBar>

using namespace Qt::StringLiterals;

namespace {

using Lines = QList<QList<Value>>;
// Serves as index into a row of readLines and as grid column, so the order must match both the
// table's fields and the grid. ColumnCount has to stay last, as it bounds the reading loop.
enum { 行番号, 品名, 数量, 単位, 単価, 金額, 非課税, ふりがな, 小計, 商品区分, 行挿入, Bold, ColumnCount };

// The leading and inner spaces belong to the stored name. The comparisons are exact, so they must
// not be tidied away.
const QString SubtotalName = u" 小 計"_s;
const QColor Grey(224, 224, 224);

// A line with something in every column, different from line to line.
void fillLine(Database &db, int n, const QString &name = {})
{
    db.Execute(
        u"update w明細 set 品名 = ?, 数量 = ?, 単位 = ?, 単価 = ?, 金額 = ?, 非課税 = ?, ふりがな = ?, "
        u"商品区分 = ?, 行挿入 = ?, Bold = ? where 行番号 = ?"_s,
        {Value(name.isEmpty() ? u"品%1"_s.arg(n) : name), Value(double(n)), Value(u"個%1"_s.arg(n)),
         Value(Currency::fromYen(100)), Value(Currency::fromYen(100 * n)), Value(n % 3 == 0),
         Value(u"ひん%1"_s.arg(n)), Value(u"区分%1"_s.arg(n)), Value(n % 4 == 0), Value(n % 5 == 0),
         Value(n)});
}
void makeSubtotal(Database &db, int n)
{
    // Sets only name and flag; the amount is left to the calculation that reread() starts.
    db.Execute(u"update w明細 set 品名 = ?, 小計 = 1 where 行番号 = ?"_s, {Value(SubtotalName), Value(n)});
}
void setAmount(Database &db, int n, qint64 yen, bool exempt = false)
{
    // Leaves quantity and price empty, so the amount stands on its own and the group sums are easy
    // to follow.
    db.Execute(u"update w明細 set 品名 = ?, 金額 = ?, 非課税 = ? where 行番号 = ?"_s,
               {Value(u"品%1"_s.arg(n)), Value(Currency::fromYen(yen)), Value(exempt), Value(n)});
}

// The lines as a reading without an order gives them, every column.
Lines readLines(Database &db)
{
    Lines lines;
    // Opened by table name with no order by, so the test sees the order in which the table itself
    // gives its rows. A rebuild has to leave them in number order.
    for (Recordset rs = db.OpenRecordset(u"w明細"_s); !rs.isEOF(); rs.MoveNext()) {
        QList<Value> line;
        for (int c = 0; c < ColumnCount; ++c)
            line << rs.value(c);
        lines << line;
    }
    return lines;
}
// Exactly one line for each number 1 to 100, read in number order.
bool numberedInOrder(const Lines &lines)
{
    if (lines.size() != 100)
        return false;
    for (int i = 0; i < lines.size(); ++i)
        if (lines[i][行番号] != Value(i + 1))
            return false;
    return true;
}
QList<Value> withoutNumber(QList<Value> line)
{
    // Works on its own copy, the argument being passed by value. A line that moves changes its
    // number and nothing else, so this makes the old and the new row comparable.
    line.removeFirst();
    return line;
}
bool isBlank(const QList<Value> &line)
{
    // Unit, reading and the inserted mark are not looked at: a line with only a unit still counts
    // as blank, and so does a freshly inserted one.
    for (int c : {品名, 数量, 単価, 金額})
        if (!line[c].isNull())
            return false;
    return !line[非課税].toBool() && !line[小計].toBool();
}
qint64 yen(NumberBox *box)
{
    // A null box reads as 0, so totals can be compared without treating an empty one separately.
    return box->value().toCurrency().value_or(Currency()).wholeYen();
}

// The fixture has to be declared first, because the references below it are initialised from it in
// the order of declaration.
struct Tab {
    MainWindowFixture f;
    QuotationTab &q = f.quotation();
    DbGrid &grid = *q.Grid明細;
    Database &db = f.state.WorkDB;

    Tab()
    {
        // The tests compare the sum boxes, so tax calculation is switched on and a tax type chosen
        // before any line exists.
        f.state.Cfg税計算 = true;
        q.cmb顧客税区分->setText(u"外税"_s);
    }
    // The grid shows what the table holds; the totals follow it.
    void reread()
    {
        // Needed after SQL that bypasses the grid. The grid rereads the table first, then the sums
        // are computed.
        grid.Refresh();
        q.Calc明細();
    }
    void goToLine(int n) { grid.setBookmark(*q.wkDat->bookmark(n - 1)); }
    // Lines first..first+11 in view, reached by walking down as a user would.
    void showFrom(int first)
    {
        grid.setCol(品名); // the view scrolls to a shown column only
        grid.MoveFirst();
        while (grid.value(行番号).toInteger().value_or(0) < first + 11)
            grid.MoveNext();
    }
    int topLine() const { return grid.rowAt(0) + 1; }
    void click(CommandButton *button) { QTest::mouseClick(button, Qt::LeftButton); }
    void type(const QString &text)
    {
        // The first key always goes to the grid and opens the editor, so no editor may be open
        // when this is called. It takes Latin-1 text only.
        for (int i = 0; i < text.size(); ++i)
            QTest::keyClick(i == 0 ? static_cast<QWidget *>(&grid) : grid.inputWidget(), text[i].toLatin1());
    }
    // Twelve whole rows in view.
    bool twelveRows()
    {
        // A horizontal scroll bar would take height away from the rows, so it is turned off before
        // the height is worked out.
        grid.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        const int h = grid.verticalHeader()->defaultSectionSize();
        // Room for the header, twelve rows and the frame at top and bottom.
        grid.setFixedHeight(grid.horizontalHeader()->sizeHint().height() + 12 * h + 2 * grid.frameWidth());
        // Lets the resize take effect before the grid is asked how many rows it shows.
        QApplication::processEvents();
        return grid.VisibleRows() == 12;
    }
};

} // namespace

// Line insertion and deletion and subtotal lines, through the quotation tab's buttons.
class LinesTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void insertionMovesLaterLinesDown_data()
    {
        QTest::addColumn<int>("at");
        QTest::addColumn<int>("filled");
        QTest::addColumn<bool>("edited");
        QTest::newRow("line 1") << 1 << 99 << false;
        QTest::newRow("line 30 of 40") << 30 << 40 << true;
        QTest::newRow("line 99 of 99") << 99 << 99 << false;
        QTest::newRow("line 100, empty") << 100 << 99 << true;
    }
    void insertionMovesLaterLinesDown()
    {
        QFETCH(int, at);
        QFETCH(int, filled);
        QFETCH(bool, edited);
        Tab t;
        DialogScript d;
        for (int n = 1; n <= filled; ++n)
            fillLine(t.db, n);
        t.reread();
        // Set after reread(), so that the click starts from exactly this state.
        t.f.state.LinesEdited = edited;
        const qint64 total = yen(t.q.num税抜計);
        // A typed quotation amount stays: a blank line changes no sum, so nothing is recalculated.
        const qint64 typedAmount = 777;
        // Far from any total here, as 40 lines already sum to 82,000 yen. A recalculation would
        // therefore show.
        t.q.num見積金額->setValue(Value(Currency::fromYen(typedAmount)));
        const Lines before = readLines(t.db);
        t.goToLine(at);
        t.click(t.q.cmd行挿入);

        const Lines after = readLines(t.db);
        QVERIFY(numberedInOrder(after));
        for (int n = 1; n < at; ++n)
            QCOMPARE(after[n - 1], before[n - 1]);
        QVERIFY(isBlank(after[at - 1]));
        // The mark makes the otherwise empty line count as in use, see the inserted blank case of
        // noRoomWhenLine100InUse.
        QCOMPARE(after[at - 1][行挿入], Value(true));
        for (int n = at; n < 100; ++n)
            QCOMPARE(withoutNumber(after[n]), withoutNumber(before[n - 1]));
        QCOMPARE(t.grid.value(行番号), Value(at));
        QCOMPARE(t.grid.value(行挿入), Value(true));
        QCOMPARE(yen(t.q.num税抜計), total);
        QCOMPARE(yen(t.q.num見積金額), typedAmount);
        QCOMPARE(t.f.state.LinesEdited, edited);
        QVERIFY(d.asked().isEmpty());
    }

    // Pending cells of the current row reach the table before it moves: a typed name, and cells written
    // without the grid's events (as the product window does).
    void insertionKeepsPendingCells()
    {
        Tab t;
        // No answer is queued here or in the other tests that expect no notice; where asked() is
        // checked, it has to stay empty.
        DialogScript d;
        // Written without the grid's events, as the product window does, while the grid has no focus.
        t.q.txt件名->setFocus();
        t.goToLine(4);
        t.grid.setValue(品名, Value(u"PENDING"_s));
        t.click(t.q.cmd行挿入);
        QCOMPARE(t.db.scalar(u"select 品名 from w明細 where 行番号 = 5"_s), Value(u"PENDING"_s));
        QCOMPARE(t.grid.value(行番号), Value(4));

        // Typed, with the editor still open when the button is clicked.
        t.goToLine(2);
        // This time the grid has the focus and typing opens an editor, so the click has to commit
        // the open editor as well as the row.
        t.grid.setFocus();
        t.grid.setCol(品名);
        t.type(u"TYPED"_s);
        t.click(t.q.cmd行挿入);
        QCOMPARE(t.db.scalar(u"select 品名 from w明細 where 行番号 = 3"_s), Value(u"TYPED"_s));
        QCOMPARE(t.db.scalar(u"select 品名 from w明細 where 行番号 = 6"_s), Value(u"PENDING"_s));
        QCOMPARE(t.grid.value(行番号), Value(2));
        QVERIFY(numberedInOrder(readLines(t.db)));
    }

    // Line 100 in use: no room for a blank line or a subtotal line, and nothing changes.
    void noRoomWhenLine100InUse_data()
    {
        QTest::addColumn<QString>("set");
        QTest::addColumn<bool>("refused");
        QTest::newRow("name") << u"品名 = 'x'"_s << true;
        QTest::newRow("quantity") << u"数量 = 1"_s << true;
        QTest::newRow("unit price") << u"単価 = 10000"_s << true;
        QTest::newRow("amount") << u"金額 = 0"_s << true;
        QTest::newRow("exempt") << u"非課税 = 1"_s << true;
        QTest::newRow("subtotal") << u"小計 = 1"_s << true;
        QTest::newRow("inserted blank") << u"行挿入 = 1"_s << true;
        QTest::newRow("only a unit") << u"単位 = '個'"_s << false;
    }
    void noRoomWhenLine100InUse()
    {
        QFETCH(QString, set);
        QFETCH(bool, refused);
        // Runs the same case for both buttons through a pointer to member. Each gets a new Tab,
        // since an accepted click changes the lines.
        for (CommandButton *QuotationTab::*button : {&QuotationTab::cmd行挿入, &QuotationTab::cmd小計}) {
            Tab t;
            DialogScript d;
            for (int n = 1; n <= 5; ++n)
                fillLine(t.db, n);
            // The case is a whole assignment, column name included, so it is put into the
            // statement as text and not bound.
            t.db.Execute(u"update w明細 set %1 where 行番号 = 100"_s.arg(set));
            t.reread();
            const Lines before = readLines(t.db);
            t.goToLine(3);
            // Only the refused cases may ask something, so only they queue an answer.
            if (refused)
                d.expect(MessageAnswer::Ok);
            t.click(t.q.*button);
            if (refused) {
                QCOMPARE(d.asked().size(), 1);
                QCOMPARE(d.asked()[0].text, u"行挿入する余白はありません。"_s);
                QCOMPARE(d.asked()[0].caption, u"行挿入注意"_s);
                QCOMPARE(readLines(t.db), before);
                QCOMPARE(t.grid.value(行番号), Value(3));
            } else {
                QVERIFY(d.asked().isEmpty());
                QVERIFY(numberedInOrder(readLines(t.db)));
                QCOMPARE(t.db.scalar(u"select count(*) from w明細 where 単位 = '個'"_s), Value(0));
            }
        }
    }

    void deletionMovesLinesUp_data()
    {
        // Covers a middle line, the first and the last of a full table, and a blank line whose
        // removal must not change the sum.
        QTest::addColumn<int>("at");
        QTest::addColumn<int>("filled");
        QTest::addColumn<bool>("edited");
        QTest::addColumn<bool>("blank");
        QTest::newRow("line 3 of 10") << 3 << 10 << true << false;
        QTest::newRow("line 1 of 100, not edited") << 1 << 100 << false << false;
        QTest::newRow("line 100 of 100") << 100 << 100 << true << false;
        QTest::newRow("inserted blank line 4") << 4 << 12 << false << true;
    }
    void deletionMovesLinesUp()
    {
        QFETCH(int, at);
        QFETCH(int, filled);
        QFETCH(bool, edited);
        QFETCH(bool, blank);
        Tab t;
        DialogScript d;
        for (int n = 1; n <= filled; ++n)
            fillLine(t.db, n);
        // Turns the filled line into what the insert button leaves: no content, only the inserted
        // mark. The unit is cleared as well.
        if (blank)
            t.db.Execute(u"update w明細 set 品名 = null, 数量 = null, 単位 = null, 単価 = null, 金額 = null, "
                         u"非課税 = 0, 行挿入 = 1 where 行番号 = ?"_s,
                         {Value(at)});
        // The mark is on while the totals are computed and takes the value of the case only
        // afterwards, so that just the click runs under it.
        t.f.state.LinesEdited = true;
        t.reread();
        t.f.state.LinesEdited = edited;
        // A stand-out figure that the totals of these lines do not produce, so it can be told
        // whether the deletion replaced it.
        const qint64 loadedAmount = 123456;
        t.q.num見積金額->setValue(Value(Currency::fromYen(loadedAmount)));
        const Lines before = readLines(t.db);
        const qint64 total = yen(t.q.num税抜計);
        t.goToLine(at);
        t.click(t.q.cmd行削除);

        const Lines after = readLines(t.db);
        QVERIFY(numberedInOrder(after));
        for (int n = 1; n < at; ++n)
            QCOMPARE(after[n - 1], before[n - 1]);
        for (int n = at + 1; n <= 100; ++n)
            QCOMPARE(withoutNumber(after[n - 2]), withoutNumber(before[n - 1]));
        QVERIFY(isBlank(after[99]));
        QCOMPARE(after[99][行挿入], Value(false));
        QCOMPARE(yen(t.q.num税抜計), total - (blank ? 0 : 100 * at));
        // Only when the lines count as edited does the quotation amount follow the new total;
        // otherwise the amount set before stays.
        QCOMPARE(yen(t.q.num見積金額), edited ? yen(t.q.num合計) : loadedAmount);
        QCOMPARE(t.f.state.LinesEdited, edited);
        // The cursor keeps its line number, so it is now on the line that followed the deleted
        // one.
        QCOMPARE(t.grid.value(行番号), Value(at));
        QVERIFY(t.grid.hasFocus());
        QVERIFY(d.asked().isEmpty());
    }

    void subtotalRefusals_data()
    {
        QTest::addColumn<QList<int>>("filled");
        QTest::addColumn<QList<int>>("subtotals");
        QTest::addColumn<int>("at");
        QTest::addColumn<QString>("notice");
        const QString first = u"1行目には小計は作成できません。"_s;
        const QString onSubtotal = u"小計行を重ねて計を作成することはできません。"_s;
        const QString afterSubtotal = u"小計の次行には小計は作成できません。"_s;
        const QString afterBlank = u"直前行が空白行のとき小計は作成できません。"_s;
        const QString beforeSubtotal = u"小計の前行には小計は作成できません。"_s;
        QTest::newRow("line 1") << QList<int>{1, 2, 3} << QList<int>{} << 1 << first;
        QTest::newRow("line 1, before a subtotal") << QList<int>{1} << QList<int>{2} << 1 << first;
        QTest::newRow("on a subtotal") << QList<int>{1, 2, 4} << QList<int>{3} << 3 << onSubtotal;
        QTest::newRow("on a subtotal after one") << QList<int>{1, 2} << QList<int>{3, 4} << 4 << onSubtotal;
        QTest::newRow("after a subtotal") << QList<int>{1, 2, 4} << QList<int>{3} << 4 << afterSubtotal;
        QTest::newRow("after a subtotal, before one")
            << QList<int>{1, 2, 4} << QList<int>{3, 5} << 4 << afterSubtotal;
        QTest::newRow("after a blank line") << QList<int>{1, 2, 4} << QList<int>{} << 4 << afterBlank;
        QTest::newRow("after a blank, before a subtotal")
            << QList<int>{1, 2} << QList<int>{5} << 4 << afterBlank;
        QTest::newRow("before a subtotal") << QList<int>{1, 2, 3} << QList<int>{4} << 3 << beforeSubtotal;
    }
    void subtotalRefusals()
    {
        QFETCH(QList<int>, filled);
        QFETCH(QList<int>, subtotals);
        QFETCH(int, at);
        QFETCH(QString, notice);
        Tab t;
        DialogScript d;
        for (int n : filled)
            fillLine(t.db, n);
        for (int n : subtotals)
            makeSubtotal(t.db, n);
        t.reread();
        const Lines before = readLines(t.db);
        t.goToLine(at);
        d.expect(MessageAnswer::Ok);
        t.click(t.q.cmd小計);
        QCOMPARE(d.asked().size(), 1);
        QCOMPARE(d.asked()[0].text, notice);
        QCOMPARE(d.asked()[0].caption, u"注意"_s);
        QCOMPARE(readLines(t.db), before);
    }

    // Each subtotal line sums its own group, exempt lines included; the lines below move down whole.
    void subtotalSumsItsGroup()
    {
        Tab t;
        DialogScript d;
        setAmount(t.db, 1, 1000);
        setAmount(t.db, 2, 2000, true);
        setAmount(t.db, 3, 300);
        setAmount(t.db, 4, 40);
        t.db.Execute(u"update w明細 set 単位 = '式' where 行番号 = 5"_s);
        t.reread();
        t.f.state.LinesEdited = false;
        t.goToLine(5);
        t.click(t.q.cmd小計);
        QVERIFY(d.asked().isEmpty());
        Lines lines = readLines(t.db);
        QVERIFY(numberedInOrder(lines));
        QCOMPARE(lines[4][品名], Value(SubtotalName));
        QCOMPARE(lines[4][小計], Value(true));
        // 1,000 + 2,000 + 300 + 40, with the exempt 2,000 included.
        QCOMPARE(lines[4][金額], Value(Currency::fromYen(3340)));
        QCOMPARE(lines[4][非課税], Value(false));
        QCOMPARE(lines[4][行挿入], Value(false));
        QCOMPARE(lines[5][単位], Value(u"式"_s)); // the former line 5
        QCOMPARE(t.grid.value(行番号), Value(5));
        QVERIFY(t.grid.hasFocus());
        // The subtotal line itself does not count towards the sum, otherwise it would be 6,680.
        QCOMPARE(yen(t.q.num税抜計), 3340);
        // Creating a subtotal does not mark the lines as edited.
        QCOMPARE(t.f.state.LinesEdited, false);

        setAmount(t.db, 6, 5);
        setAmount(t.db, 7, 60, true);
        setAmount(t.db, 8, 700);
        t.reread();
        t.goToLine(9);
        t.click(t.q.cmd小計);
        lines = readLines(t.db);
        QVERIFY(numberedInOrder(lines));
        QCOMPARE(lines[8][金額], Value(Currency::fromYen(765)));
        QCOMPARE(lines[4][金額], Value(Currency::fromYen(3340)));
        // 3,340 + 765, both groups without their subtotal lines.
        QCOMPARE(yen(t.q.num税抜計), 4105);
    }

    void subtotalOnAFilledLine()
    {
        Tab t;
        DialogScript d;
        for (int n = 1; n <= 4; ++n)
            fillLine(t.db, n);
        t.reread();
        const Lines before = readLines(t.db);
        t.goToLine(3);
        t.click(t.q.cmd小計);
        const Lines after = readLines(t.db);
        QVERIFY(numberedInOrder(after));
        QCOMPARE(after[2][金額], Value(Currency::fromYen(300)));
        for (int n = 3; n < 100; ++n)
            QCOMPARE(withoutNumber(after[n]), withoutNumber(before[n - 1]));
    }

    // Line 100 may become a subtotal line when it is free: nothing is pushed out but that empty line.
    void subtotalOnFreeLine100()
    {
        Tab t;
        DialogScript d;
        setAmount(t.db, 97, 7);
        makeSubtotal(t.db, 98);
        setAmount(t.db, 99, 20);
        t.reread();
        t.goToLine(100);
        t.click(t.q.cmd小計);
        QVERIFY(d.asked().isEmpty());
        const Lines lines = readLines(t.db);
        QVERIFY(numberedInOrder(lines));
        QCOMPARE(lines[99][品名], Value(SubtotalName));
        QCOMPARE(lines[99][金額], Value(Currency::fromYen(20)));
        QCOMPARE(lines[98][金額], Value(Currency::fromYen(20)));
        QCOMPARE(t.grid.value(行番号), Value(100));
    }

    // A subtotal line is grey across the row, refuses edits of its name, quantity, unit and price, and goes
    // away by deleting it, its group then counting towards the next subtotal.
    void subtotalLineIsGreyAndFixed()
    {
        Tab t;
        DialogScript d;
        setAmount(t.db, 1, 10);
        setAmount(t.db, 2, 20);
        setAmount(t.db, 4, 40);
        makeSubtotal(t.db, 5);
        t.reread();
        t.goToLine(3);
        t.grid.setFocus();
        t.click(t.q.cmd小計);
        QCOMPARE(t.db.scalar(u"select 金額 from w明細 where 行番号 = 6"_s), Value(Currency::fromYen(40)));
        for (int c = 0; c < t.grid.columnCount(); ++c) {
            QCOMPARE(t.grid.model()->index(2, c).data(Qt::BackgroundRole).value<QBrush>().color(), Grey);
            QVERIFY(!t.grid.model()->index(1, c).data(Qt::BackgroundRole).isValid());
        }

        const Lines before = readLines(t.db);
        int asked = 0;
        for (int col : {品名, 数量, 単位, 単価}) {
            t.goToLine(3);
            t.grid.setCol(col);
            d.expect(MessageAnswer::Ok);
            t.type(u"9"_s);
            QTest::keyClick(t.grid.inputWidget(), Qt::Key_Return);
            // asked() keeps the earlier notices, so its size has to grow by exactly one per
            // column.
            QCOMPARE(d.asked().size(), ++asked);
            QCOMPARE(d.asked().last().text, u"小計行は変更できません。行削除してください。"_s);
            QVERIFY(t.grid.inputWidget() != &t.grid); // still open on the refused cell
            t.goToLine(1);                            // Escape would close the main window
            QCOMPARE(readLines(t.db), before);
        }

        t.goToLine(3);
        t.click(t.q.cmd行削除);
        const Lines after = readLines(t.db);
        QVERIFY(numberedInOrder(after));
        QCOMPARE(t.db.scalar(u"select count(*) from w明細 where 小計 = 1"_s), Value(1));
        QCOMPARE(after[4][金額], Value(Currency::fromYen(70)));
        QVERIFY(!t.grid.model()->index(2, 1).data(Qt::BackgroundRole).isValid());
        // The grey belongs to the subtotal line and not to a fixed row: it has moved up with the
        // line, and row 2 has lost it.
        QCOMPARE(t.grid.model()->index(4, 1).data(Qt::BackgroundRole).value<QBrush>().color(), Grey);
    }

    // After an insertion the cursor is on the new blank line, the view scrolled from the top only as far as
    // needed to show it.
    void insertionView_data()
    {
        QTest::addColumn<int>("top");
        QTest::addColumn<int>("screenRow");
        QTest::addColumn<int>("topAfter");
        QTest::addColumn<int>("rowAfter");
        QTest::newRow("lines 20 to 31") << 20 << 4 << 13 << 11;
        QTest::newRow("lines 1 to 12") << 1 << 4 << 1 << 4;
        QTest::newRow("lines 80 to 91, bottom row") << 80 << 11 << 80 << 11;
        QTest::newRow("lines 5 to 16, line 8") << 5 << 3 << 1 << 7;
    }
    void insertionView()
    {
        QFETCH(int, top);
        QFETCH(int, screenRow);
        QFETCH(int, topAfter);
        QFETCH(int, rowAfter);
        Tab t;
        DialogScript d;
        // The expected tops and rows hold only for a view of exactly twelve rows, so the test
        // stops here if the grid can't be brought to that height.
        QVERIFY(t.twelveRows());
        for (int n = 1; n <= 95; ++n)
            fillLine(t.db, n);
        t.reread();
        t.showFrom(top);
        // Moves the cursor within the view without scrolling. Screen rows count from 0, so the
        // line is top + screenRow.
        t.grid.setRow(screenRow);
        const int line = top + screenRow;
        QCOMPARE(t.topLine(), top);
        t.click(t.q.cmd行挿入);
        QVERIFY(d.asked().isEmpty());
        QCOMPARE(t.grid.value(行番号), Value(line));
        QCOMPARE(t.grid.value(行挿入), Value(true));
        QCOMPARE(t.topLine(), topAfter);
        QCOMPARE(t.grid.Row(), rowAfter);
    }

    // The same stretch of lines in view and the cursor on the same screen row after a deletion or a subtotal.
    void viewRestored_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<int>("top");
        QTest::addColumn<int>("screenRow");
        // Starts at 1 to leave out the insert button, whose view follows the other rule tested in
        // insertionView.
        for (int b = 1; b < 3; ++b) {
            const char *name[] = {"insert", "delete", "subtotal"};
            QTest::addRow("%s, lines 20 to 31", name[b]) << b << 20 << 4;
            QTest::addRow("%s, lines 1 to 12", name[b]) << b << 1 << 4;
            QTest::addRow("%s, lines 80 to 91, bottom row", name[b]) << b << 80 << 11;
        }
    }
    void viewRestored()
    {
        // Index into the buttons array below, which must keep the order insert, delete, subtotal
        // used for the case names.
        QFETCH(int, button);
        QFETCH(int, top);
        QFETCH(int, screenRow);
        Tab t;
        DialogScript d;
        QVERIFY(t.twelveRows());
        for (int n = 1; n <= 95; ++n)
            fillLine(t.db, n);
        t.reread();
        t.showFrom(top);
        t.grid.setRow(screenRow);
        const int line = top + screenRow;
        QCOMPARE(t.topLine(), top);
        QCOMPARE(t.grid.value(行番号), Value(line));
        CommandButton *buttons[] = {t.q.cmd行挿入, t.q.cmd行削除, t.q.cmd小計};
        t.click(buttons[button]);
        QVERIFY(d.asked().isEmpty());

        QCOMPARE(t.topLine(), top);
        QCOMPARE(t.grid.Row(), screenRow);
        QCOMPARE(t.grid.value(行番号), Value(line));
        // What stands on the cursor's line afterwards: the next line's name after a deletion, the
        // subtotal name after a subtotal. The first entry only keeps the indexes aligned.
        const QString shown[] = {QString(), u"品%1"_s.arg(line + 1), SubtotalName};
        QCOMPARE(t.grid.text(品名), shown[button]);
    }

    // The view scrolled away from the cursor: the new blank line still gets the cursor, brought into view.
    void insertionWithCursorOutOfView()
    {
        Tab t;
        DialogScript d;
        QVERIFY(t.twelveRows());
        t.showFrom(29);
        t.grid.verticalScrollBar()->setValue(0);
        QCOMPARE(t.grid.value(行番号), Value(40));
        QCOMPARE(t.grid.Row(), 39);
        t.click(t.q.cmd行挿入);
        QCOMPARE(t.grid.value(行番号), Value(40));
        QCOMPARE(t.grid.value(行挿入), Value(true));
        // The line has been brought in at the bottom edge, the last of the twelve rows.
        QCOMPARE(t.grid.Row(), 11);
    }

    // A rebuild that fails half-way leaves the lines as they were.
    void failedRebuildKeepsLines_data()
    {
        QTest::addColumn<int>("button");
        QTest::newRow("insert") << 0;
        QTest::newRow("delete") << 1;
        QTest::newRow("subtotal") << 2;
    }
    void failedRebuildKeepsLines()
    {
        QFETCH(int, button);
        Tab t;
        DialogScript d;
        for (int n = 1; n <= 6; ++n)
            fillLine(t.db, n, n == 5 ? u"BOOM"_s : QString());
        // The trigger acts on inserts only, so it hits when a rebuild writes the lines anew. The
        // abort then comes at line BOOM, in the middle of the work.
        t.db.Execute(u"create trigger refuse_boom before insert on w明細 when new.品名 = 'BOOM' "
                     u"begin select raise(abort, 'refused'); end"_s);
        t.reread();
        const Lines before = readLines(t.db);
        const qint64 total = yen(t.q.num税抜計);
        t.goToLine(3);
        CommandButton *buttons[] = {t.q.cmd行挿入, t.q.cmd行削除, t.q.cmd小計};
        t.click(buttons[button]);
        QCOMPARE(readLines(t.db), before);
        // Grid, cursor and totals must agree with the untouched table too, not just the table
        // itself.
        QCOMPARE(t.grid.value(行番号), Value(3));
        QCOMPARE(t.grid.text(品名), u"品3"_s);
        QCOMPARE(yen(t.q.num税抜計), total);

        // The next rebuild that can succeed does.
        t.db.Execute(u"drop trigger refuse_boom"_s);
        t.click(buttons[button]);
        QVERIFY(readLines(t.db) != before);
        QVERIFY(numberedInOrder(readLines(t.db)));
        // No message box is recorded for the failed attempt or for the successful one.
        QVERIFY(d.asked().isEmpty());
    }
};

QTEST_MAIN(LinesTest)
#include "tst_lines.moc"
