/*
 * Checks a read-only grid that shows an array held in memory, driving it by calls, keys and mouse
 * clicks. Each test gets a newly built grid, but the array is a member that lives through all of
 * them, so a test sizes or refills it before use. The grid takes its row count when it is bound
 * with setArray or ReBind and reads the cell values from the array afterwards, which is why
 * several tests change the array between those calls. Row moves reach the tests through the
 * rowChanged callback, which collects them in a shared list.
 */
#include "platform/grid/ArrayGrid.h"
#include "platform/grid/GridArray.h"

#include <QApplication>
#include <QHeaderView>
#include <QtTest>
#include <memory>

using namespace Qt::StringLiterals;

namespace {
// Takes exactly two texts from each row, so a shorter row would index past its list. ReDim empties
// the array first, so no value of an earlier fill remains.
void fill(GridArray &array, const QList<QStringList> &rows)
{
    array.ReDim(int(rows.size()), 2);
    for (int r = 0; r < rows.size(); ++r)
        for (int c = 0; c < 2; ++c)
            array.setValue(r, c, Value(rows[r][c]));
}
// Goes by the row count of the grid's model, not of the array, so rows the array has since lost
// still appear in the result, as empty texts.
QStringList shown(const ArrayGrid &grid, int column)
{
    QStringList texts;
    for (int r = 0; r < grid.model()->rowCount(); ++r)
        texts << grid.model()->index(r, column).data().toString();
    return texts;
}
} // namespace

// The read-only grid over an array in memory.
class ArrayGridTest : public QObject {
    Q_OBJECT

    std::unique_ptr<ArrayGrid> grid;
    GridArray array;
    QList<int> moves;

private Q_SLOTS:
    void init()
    {
        grid = std::make_unique<ArrayGrid>();
        grid->setColumns({{u"名称"_s, 1500}, {u"住所"_s, 3000}});
        grid->resize(400, 300);
        grid->show();
        QVERIFY(QTest::qWaitForWindowExposed(grid.get()));
        // The list outlives the grid, so moves of the previous test have to go before the new
        // callback adds its own.
        moves.clear();
        grid->rowChanged = [this](int row) { moves << row; };
    }
    // The array is declared after the grid and so is destroyed before it. Dropping the grid here
    // keeps it from outliving the array it is bound to.
    void cleanup() { grid.reset(); }

    void arrayOutOfRange()
    {
        array.ReDim(2, 3);
        array.setValue(1, 2, Value(u"x"_s));
        // With two rows the last index is 1. Writes at 2 and at -1 are ignored, and reads outside
        // the bounds give Null.
        array.setValue(2, 0, Value(u"outside"_s));
        array.setValue(-1, 0, Value(u"outside"_s));
        QCOMPARE(array.value(1, 2), Value(u"x"_s));
        QVERIFY(array.value(2, 0).isNull());
        QVERIFY(array.value(0, 3).isNull());
        array.ReDim(1, 1);
        QVERIFY(array.value(0, 0).isNull()); // a new size starts empty
    }

    // Cells taken whole: a short last row is dropped, the Null rows follow.
    void arrayTakesCells()
    {
        array.ReDim(4, 4);
        array.setValue(3, 3, Value(u"old"_s));
        // Five cells in two columns make two full rows; the fifth cell is dropped and one Null row
        // is added, which gives three rows.
        array.assign({Value(u"a"_s), Value(1), Value(u"b"_s), Value(2), Value(u"short"_s)}, 2, 1);
        QCOMPARE(array.rowCount(), 3);
        QCOMPARE(array.columnCount(), 2);
        QCOMPARE(array.value(0, 0), Value(u"a"_s));
        QCOMPARE(array.value(1, 1), Value(2));
        QVERIFY(array.value(2, 0).isNull());
        QVERIFY(array.value(3, 3).isNull());
        // No cells at all still leave the asked Null row, with all seven columns.
        array.assign({}, 7, 1);
        QCOMPARE(array.rowCount(), 1);
        QVERIFY(array.value(0, 6).isNull());
    }

    void showsTheArrayOnlyWhenBound()
    {
        fill(array, {{u"a"_s, u"1"_s}, {u"b"_s, u"2"_s}});
        QCOMPARE(grid->rowCount(), 0);
        QCOMPARE(grid->currentRow(), -1);
        QCOMPARE(grid->text(0), QString());
        grid->setArray(&array);
        QCOMPARE(shown(*grid, 0), (QStringList{u"a"_s, u"b"_s}));
        QCOMPARE(grid->currentRow(), 0);
        QCOMPARE(grid->model()->headerData(0, Qt::Horizontal).toString(), u"名称"_s);
        // Refilled: the grid shows the new rows after the rebinding, with the first row current.
        grid->setCurrentRow(1);
        fill(array, {{u"c"_s, u"3"_s}, {u"d"_s, u"4"_s}, {u"e"_s, u"5"_s}});
        // The array has three rows by now, but the grid keeps the count of its last binding until
        // ReBind.
        QCOMPARE(grid->rowCount(), 2);
        grid->ReBind();
        QCOMPARE(shown(*grid, 0), (QStringList{u"c"_s, u"d"_s, u"e"_s}));
        QCOMPARE(grid->currentRow(), 0);
        QCOMPARE(grid->text(1), u"3"_s);
        // Shrunk without a rebinding, the rows gone read as empty.
        array.ReDim(1, 2);
        // The count stays at three. Row 0 still exists but was emptied by ReDim, and rows 1 and 2
        // now lie outside the array.
        QCOMPARE(shown(*grid, 0), (QStringList{QString(), QString(), QString()}));
        grid->setArray(nullptr);
        QCOMPARE(grid->rowCount(), 0);
        QCOMPARE(grid->currentRow(), -1);
    }

    void movesAreReportedButNotTheRebinding()
    {
        fill(array, {{u"a"_s, u"1"_s}, {u"b"_s, u"2"_s}, {u"c"_s, u"3"_s}});
        grid->setArray(&array);
        grid->setFocus();
        // Binding made row 0 current without a report.
        QCOMPARE(moves, QList<int>{});
        QTest::keyClick(grid.get(), Qt::Key_Down);
        QCOMPARE(grid->currentRow(), 1);
        QCOMPARE(grid->text(0), u"b"_s);
        grid->setCurrentRow(2);
        grid->ReBind();
        // The key and the call are both reported. ReBind also moves, from row 2 back to row 0, but
        // adds nothing to the list.
        QCOMPARE(moves, (QList<int>{1, 2}));
        // Typing changes nothing.
        QTest::keyClicks(grid.get(), u"zz"_s);
        QCOMPARE(shown(*grid, 0), (QStringList{u"a"_s, u"b"_s, u"c"_s}));
        QCOMPARE(grid->currentRow(), 0);
    }

    void clicksReachTheirRow()
    {
        fill(array, {{u"a"_s, u"1"_s}, {u"b"_s, u"2"_s}, {u"c"_s, u"3"_s}});
        grid->setArray(&array);
        QString clicked;
        // The clicked row is already current when the callback runs, so text(0) reads from row 2
        // although column 1 was clicked.
        grid->cellClicked = [&] { clicked = grid->text(0); };
        const QRect cell = grid->visualRect(grid->model()->index(2, 1));
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
        QCOMPARE(clicked, u"c"_s);
        QCOMPARE(moves, QList<int>{2});
    }

    void oneLinePerCell()
    {
        array.ReDim(1, 2);
        array.setValue(0, 1, Value(u"〒100-0001\r\n東京都\nTEL\r03"_s));
        grid->setArray(&array);
        // The pair \r\n becomes one space, not two; a lone \n or \r becomes one as well.
        QCOMPARE(shown(*grid, 1), QStringList{u"〒100-0001 東京都 TEL 03"_s});
        QCOMPARE(grid->text(1), u"〒100-0001\r\n東京都\nTEL\r03"_s); // the value itself
    }

    void rowSelectorMarksTheCurrentRow()
    {
        fill(array, {{u"a"_s, u"1"_s}, {u"b"_s, u"2"_s}});
        grid->setRowSelectors(true);
        grid->setArray(&array);
        QVERIFY(grid->verticalHeader()->isVisible());
        const auto marks = [this] {
            return QStringList{grid->model()->headerData(0, Qt::Vertical).toString(),
                               grid->model()->headerData(1, Qt::Vertical).toString()};
        };
        // The mark comes from the model's vertical header data and follows the current row, so it
        // has to leave row 0 when row 1 becomes current.
        QCOMPARE(marks(), (QStringList{u"▶"_s, QString()}));
        grid->setCurrentRow(1);
        QCOMPARE(marks(), (QStringList{QString(), u"▶"_s}));
    }
};

QTEST_MAIN(ArrayGridTest)
#include "tst_arraygrid.moc"
