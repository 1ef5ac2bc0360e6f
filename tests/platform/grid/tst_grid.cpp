/*
 * Drives an editable database grid with keys, clicks and calls, and compares what the grid holds
 * with what the table holds. A typed text goes from the open editor into the row's buffer, with
 * beforeColUpdate able to refuse or replace it and afterColUpdate following; the row reaches the
 * table later, on Update or when the cursor leaves the row or the focus leaves the grid. BoundGrid
 * sets up the database, the data control and the window for each test. Its separate connection
 * sees only written rows, which is how the tests tell a pending value from a stored one.
 */
#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "platform/grid/DataControl.h"
#include "platform/grid/DataCursor.h"
#include "platform/grid/DbDropDown.h"
#include "platform/grid/DbGrid.h"
#include "support/TestData.h"

#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QtTest>
#include <memory>

using namespace Qt::StringLiterals;

namespace {
// A grid bound to one work-file table in a shown window, with a second widget to take the focus.
struct BoundGrid {
    // Members are destroyed in reverse order: the window with its grid goes first, then the data
    // control the grid is bound to, and the directory with the database file last.
    TestDataDir dir;
    DataControl dc;
    std::unique_ptr<QWidget> window;
    // The window is the parent of both widgets and deletes them, so these pointers are not owning.
    DbGrid *grid = nullptr;
    QLineEdit *other = nullptr;

    explicit BoundGrid(const QString &table, const std::function<void(Database &)> &prepare = {})
    {
        // The preparing connection ends with this block, before the data control is given the
        // file, so the grid starts out with the prepared rows.
        if (prepare) {
            Database db = Database::open(dir.workFile());
            prepare(db);
        }
        dc.setDatabaseName(dir.workFile());
        dc.setRecordSource(table);
        window = std::make_unique<QWidget>();
        auto *layout = new QVBoxLayout(window.get());
        grid = new DbGrid(window.get());
        other = new QLineEdit(window.get());
        layout->addWidget(grid);
        layout->addWidget(other);
        grid->setDataControl(&dc);
        window->resize(700, 420);
        window->show();
        // Keyboard focus only reaches a widget in the active window, and the tests on leaving the
        // grid depend on real focus changes.
        QApplication::setActiveWindow(window.get());
        (void)QTest::qWaitForWindowActive(window.get());
        grid->setFocus();
    }

    // What the table holds, read through a connection of its own.
    Value stored(const QString &column, int line)
    {
        // The column name is put into the SQL text, while the line number is bound as a parameter.
        // The table is fixed, so a test on another table has to run its own query.
        Database db = Database::open(dir.workFile());
        return db.scalar(u"select \"%1\" from w明細 where 行番号 = ?"_s.arg(column), {Value(line)});
    }
    // Changes the table behind the grid's back; the grid keeps showing the rows it has read until
    // Refresh.
    void execute(const QString &sql, const QList<Value> &params = {})
    {
        Database db = Database::open(dir.workFile());
        db.Execute(sql, params);
    }
    // Types into the current cell: the first key opens the editor, the rest go to it.
    void type(const QString &text)
    {
        // The input widget is asked for again at each character, because the first key replaces
        // the grid by the editor as the receiver.
        for (int i = 0; i < text.size(); ++i) {
            QWidget *target = i == 0 ? grid : grid->inputWidget();
            // keyClick takes a plain ASCII character. Any other one is sent as an event that
            // carries it as text, with no key code of its own.
            if (text[i].unicode() < 0x80)
                QTest::keyClick(target, text[i].toLatin1());
            else
                QTest::sendKeyEvent(QTest::Click, target, Qt::Key_unknown, QString(text[i]), Qt::NoModifier);
        }
    }
    // Goes to the editor while one is open and to the grid itself otherwise, so a test can send
    // Enter without knowing which it is.
    void key(Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(grid->inputWidget(), k, modifiers);
    }
    void goToLine(int line) { grid->setBookmark(*dc.bookmark(line - 1)); }
    QModelIndex index(int row, int col) const { return grid->model()->index(row, col); }
};
} // namespace

// A slot ending in _data supplies the rows for the test of the same name, which Qt Test runs once
// per row. Each run builds its own BoundGrid, so nothing written by one run is seen by the next.
class GridTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void committedValueSeenAfterUpdate_data()
    {
        QTest::addColumn<bool>("callUpdate");
        QTest::newRow("handler writes the row") << true;
        QTest::newRow("row still pending") << false;
    }
    void committedValueSeenAfterUpdate()
    {
        QFETCH(bool, callUpdate);
        BoundGrid b(u"w明細"_s);
        Value seen, storedThen;
        int afterCalls = 0;
        // The table is read inside the handler, so the result shows the state at that moment: the
        // typed text if the handler called Update, Null if the row is still pending.
        b.grid->afterColUpdate = [&](int col) {
            ++afterCalls;
            seen = b.grid->value(col);
            // A failed check returns from the lambda only. The stored value then stays Null and
            // the comparison further down fails.
            if (callUpdate)
                QVERIFY(b.grid->Update());
            storedThen = b.stored(u"品名"_s, 1);
        };
        b.grid->setCol(1);
        b.type(u"りんご"_s);
        b.key(Qt::Key_Return);
        QCOMPARE(afterCalls, 1);
        QCOMPARE(seen, Value(u"りんご"_s));
        QCOMPARE(storedThen, callUpdate ? Value(u"りんご"_s) : Value());
        QCOMPARE(b.grid->Col(), 2); // Enter moves on to the next column
        // The grid being its own input widget means that the editor has closed.
        QCOMPARE(b.grid->inputWidget(), b.grid);
    }

    void cancelledValueKeepsEditorOpen_data()
    {
        QTest::addColumn<bool>("handlerEmpties");
        QTest::addColumn<QString>("editorText");
        QTest::addColumn<Value>("bufferValue");
        // The last value is what the buffer holds after the refusal: the old 5.0 comes back,
        // unless the handler itself has emptied the cell, as in the next row.
        QTest::newRow("old value kept") << false << u"5"_s << Value(5.0);
        QTest::newRow("handler empties the cell") << true << QString() << Value();
    }
    void cancelledValueKeepsEditorOpen()
    {
        QFETCH(bool, handlerEmpties);
        QFETCH(QString, editorText);
        QFETCH(Value, bufferValue);
        BoundGrid b(u"w明細"_s);
        // Written to the table first, so that the handler has an old value to report and the table
        // has one to keep.
        b.grid->setValue(2, Value(5.0));
        QVERIFY(b.grid->Update());
        Value oldSeen, newSeen;
        int afterCalls = 0;
        // The typed value is already in the buffer when this runs, so value(col) gives the new one
        // and the old one comes as an argument. Setting cancel undoes the typed value but leaves
        // one the handler has set.
        b.grid->beforeColUpdate = [&](int col, const Value &old, bool &cancel) {
            oldSeen = old;
            newSeen = b.grid->value(col);
            if (!b.grid->value(col).isNumber()) {
                if (handlerEmpties)
                    b.grid->setValue(col, Value());
                cancel = true;
            }
        };
        b.grid->afterColUpdate = [&](int) { ++afterCalls; };
        b.grid->setCol(2);
        b.type(u"abc"_s);
        b.key(Qt::Key_Return);
        QCOMPARE(oldSeen, Value(5.0));
        QCOMPARE(newSeen, Value(u"abc"_s));
        QCOMPARE(afterCalls, 0);
        // The editor is still open, with its text reset to what the buffer now holds.
        auto *editor = qobject_cast<QLineEdit *>(b.grid->inputWidget());
        QVERIFY(editor);
        QCOMPARE(editor->text(), editorText);
        QCOMPARE(b.grid->value(2), bufferValue);
        QCOMPARE(b.grid->Col(), 2);
        // Moving on is refused while the typed value is refused.
        QTest::keyClicks(editor, u"x"_s);
        b.key(Qt::Key_Down);
        QCOMPARE(b.grid->value(0), Value(std::int64_t(1)));
        // Even where the handler emptied the cell, that Null is only in the buffer; the table
        // keeps 5.0.
        QCOMPARE(b.stored(u"数量"_s, 1), Value(5.0));
    }

    void replacedValueIsStored()
    {
        BoundGrid b(u"w明細"_s);
        // A value set here takes the place of the typed one without a cancel: "abcdef" is cut to
        // "abc", and Enter commits that.
        b.grid->beforeColUpdate = [&](int col, const Value &, bool &) {
            if (col == 1)
                b.grid->setValue(1, b.grid->text(1).left(3));
        };
        b.grid->setCol(1);
        b.type(u"abcdef"_s);
        b.key(Qt::Key_Return);
        QCOMPARE(b.grid->value(1), Value(u"abc"_s));
        QCOMPARE(b.stored(u"品名"_s, 1), Value());
        QTest::keyClick(b.grid, Qt::Key_Down); // leaving the row writes it
        QCOMPARE(b.stored(u"品名"_s, 1), Value(u"abc"_s));
        QCOMPARE(b.grid->value(0), Value(std::int64_t(2)));
    }

    void typedTextTakenByColumnType_data()
    {
        QTest::addColumn<int>("col");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<Value>("taken");
        QTest::newRow("double with grouping") << 2 << u"1,234.5"_s << Value(1234.5);
        // Full-width digits are read as the number 12, so such input passes the number check in
        // the handlers.
        QTest::newRow("full-width digits") << 2 << u"１２"_s << Value(12.0);
        // A text that is no number is handed on as text rather than dropped, which leaves the
        // refusal to beforeColUpdate or to the table.
        QTest::newRow("letters kept as text") << 2 << u"abc"_s << Value(u"abc"_s);
        // The raw amount counts ten-thousandths: 1234.5678 is 12345678, with no rounding through a
        // double.
        QTest::newRow("currency exact") << 4 << u"1,234.5678"_s << Value(Currency::fromRaw(12345678));
        QTest::newRow("text column") << 1 << u"12"_s << Value(u"12"_s);
    }
    void typedTextTakenByColumnType()
    {
        QFETCH(int, col);
        QFETCH(QString, typed);
        QFETCH(Value, taken);
        BoundGrid b(u"w明細"_s);
        Value seen;
        b.grid->beforeColUpdate = [&](int c, const Value &, bool &cancel) {
            seen = b.grid->value(c);
            // The value is noted before the decision, so the letters are seen even though they are
            // then refused. Column 1 holds text and accepts anything.
            cancel = !seen.isNumber() && c != 1;
        };
        b.grid->setCol(col);
        b.type(typed);
        b.key(Qt::Key_Return);
        QCOMPARE(seen, taken);
    }

    void emptiedCellIsNull()
    {
        BoundGrid b(u"w明細"_s);
        b.grid->setValue(1, Value(u"りんご"_s));
        QVERIFY(b.grid->Update());
        // A new Value is Null, the very result expected here, so the variable starts with another
        // value to prove that the handler ran.
        Value seen = Value(u"unset"_s);
        b.grid->beforeColUpdate = [&](int c, const Value &, bool &) { seen = b.grid->value(c); };
        b.grid->setCol(1);
        // F2 opens the editor without typing a character, so the cell can be emptied; a typed
        // character would replace the text instead.
        QTest::keyClick(b.grid, Qt::Key_F2);
        auto *editor = qobject_cast<QLineEdit *>(b.grid->inputWidget());
        QVERIFY(editor);
        editor->selectAll();
        b.key(Qt::Key_Backspace);
        b.key(Qt::Key_Return);
        QCOMPARE(seen, Value());
        QVERIFY(b.grid->Update());
        QCOMPARE(b.stored(u"品名"_s, 1), Value());
    }

    void handlerMovesCursorBack()
    {
        BoundGrid b(u"w明細"_s);
        // 1000000 is above the limit, so the cell is emptied and Update stores Null. The setCol
        // call holds the cursor in column 2, where Enter would otherwise go on to column 3. An
        // empty cell counts as 0 in the comparison.
        b.grid->afterColUpdate = [&](int col) {
            if (col == 2 && b.grid->value(2).toDouble().value_or(0) > 999999.99) {
                b.grid->setValue(2, Value());
                b.grid->setCol(2);
            }
            b.grid->Update();
        };
        b.grid->setCol(2);
        b.type(u"1000000"_s);
        b.key(Qt::Key_Return);
        QCOMPARE(b.grid->Col(), 2);
        QCOMPARE(b.grid->value(2), Value());
        QCOMPARE(b.stored(u"数量"_s, 1), Value());
        // 5 is within the limit, so the handler only writes the row and Enter moves on as usual.
        b.type(u"5"_s);
        b.key(Qt::Key_Return);
        QCOMPARE(b.grid->Col(), 3);
        QCOMPARE(b.stored(u"数量"_s, 1), Value(5.0));
    }

    void leavingGridWritesPendingRow_data()
    {
        QTest::addColumn<bool>("committedFirst");
        QTest::newRow("value committed by Enter") << true;
        QTest::newRow("editor still open") << false;
    }
    void leavingGridWritesPendingRow()
    {
        QFETCH(bool, committedFirst);
        BoundGrid b(u"w明細"_s);
        int lost = 0, after = 0;
        Value storedWhenLost;
        // The table is read at the moment of the event, which proves that the row is written
        // before focusLost is called.
        b.grid->focusLost = [&] {
            ++lost;
            storedWhenLost = b.stored(u"数量"_s, 1);
        };
        b.grid->afterColUpdate = [&](int) { ++after; };
        QVERIFY(b.grid->hasFocus());
        b.grid->setCol(2);
        b.type(u"12"_s);
        if (committedFirst)
            b.key(Qt::Key_Return);
        // Nothing is written yet in either case: Enter commits the value to the buffer only, and
        // an open editor has not committed even that.
        QCOMPARE(b.stored(u"数量"_s, 1), Value());
        b.other->setFocus();
        QVERIFY(b.other->hasFocus());
        // An open editor is committed on leaving, and a value committed by Enter is not committed
        // again, so both cases give one event.
        QCOMPARE(after, 1);
        // Opening the editor does not count as the grid losing the focus; only the move to the
        // other widget does.
        QCOMPARE(lost, 1);
        QCOMPARE(storedWhenLost, Value(12.0));
        QCOMPARE(b.stored(u"数量"_s, 1), Value(12.0));
    }

    void refreshShowsOtherConnectionsChange()
    {
        BoundGrid b(u"w明細"_s);
        QCOMPARE(b.index(0, 1).data().toString(), QString());
        b.execute(u"update w明細 set 品名 = 'みかん' where 行番号 = 1"_s);
        // The row had been read before the update, and both the model and text() go on giving that
        // reading.
        QCOMPARE(b.index(0, 1).data().toString(), QString());
        QCOMPARE(b.grid->text(1), QString());
        b.grid->Refresh();
        QCOMPARE(b.index(0, 1).data().toString(), u"みかん"_s);
        QCOMPARE(b.grid->text(1), u"みかん"_s);
    }

    void numberFormatChangesOnlyTheText()
    {
        BoundGrid b(u"w明細"_s);
        b.grid->column(2).setNumberFormat(u"#,###"_s);
        b.grid->column(4).setNumberFormat(u"Standard"_s);
        b.grid->setValue(2, Value(1234.5));
        b.grid->setValue(4, Value(Currency::fromRaw(0)));
        // The format has no decimals, so 1234.5 is shown rounded as 1,235, while text() and the
        // table keep 1234.5. Standard shows two decimals, also for zero.
        QCOMPARE(b.index(0, 2).data().toString(), u"1,235"_s);
        QCOMPARE(b.index(0, 4).data().toString(), u"0.00"_s);
        QCOMPARE(b.grid->text(2), u"1234.5"_s);
        QVERIFY(b.grid->Update());
        QCOMPARE(b.stored(u"数量"_s, 1), Value(1234.5));
    }

    void styledRowPaintsBackColour()
    {
        BoundGrid b(u"w明細"_s);
        b.execute(u"update w明細 set 小計 = 1, 品名 = ' 小 計' where 行番号 = 3"_s);
        b.grid->Refresh();
        const QColor grey(224, 224, 224);
        b.grid->addStyle(u"SyokeiLine"_s, grey);
        // The handler is consulted for columns with this flag, so each column needs it for the
        // whole row to turn grey.
        for (int c = 0; c < b.grid->columnCount(); ++c)
            b.grid->column(c).setFetchStyle(true);
        b.grid->cellStyle = [&](std::int64_t bookmark, int, CellStyle &style) {
            // The lookup uses a cursor of its own, because the styled row is usually not the
            // grid's current one.
            DataCursor rs = b.dc.Clone();
            if (rs.seekBookmark(bookmark) && rs.value(u"小計"_s).toBool())
                style.name = u"SyokeiLine"_s;
        };
        for (int c = 0; c < b.grid->columnCount(); ++c) {
            QCOMPARE(b.index(2, c).data(Qt::BackgroundRole).value<QBrush>().color(), grey);
            // A row the handler gives no style has no background value at all, so the view paints
            // its own.
            QVERIFY(!b.index(1, c).data(Qt::BackgroundRole).isValid());
        }
        // The model's answer alone does not prove the painting, so a pixel near the left edge of
        // the cell is compared as well, then one in the row above.
        const QImage shot = b.grid->viewport()->grab().toImage();
        const QRect cell = b.grid->visualRect(b.index(2, 2));
        QCOMPARE(shot.pixelColor(cell.left() + 3, cell.center().y()), grey);
        QVERIFY(shot.pixelColor(b.grid->visualRect(b.index(1, 2)).left() + 3,
                                cell.center().y() - cell.height()) != grey);
    }

    void cellChangedReportsOldAndNew()
    {
        BoundGrid b(u"w明細"_s);
        QList<CellMove> moves;
        b.grid->cellChanged = [&](const CellMove &m) { moves << m; };
        b.grid->setCol(2);
        QTest::keyClick(b.grid, Qt::Key_Right);
        // A move by code is reported in the same way as one by key.
        QCOMPARE(moves.size(), 2);
        QCOMPARE(moves[0].oldCol, 0);
        QCOMPARE(moves[0].newCol, 2);
        QCOMPARE(moves[1].oldCol, 2);
        QCOMPARE(moves[1].newCol, 3);
        QCOMPARE(moves[1].oldBookmark, moves[1].newBookmark);
        const QRect cell = b.grid->visualRect(b.index(4, 1));
        QTest::mouseClick(b.grid->viewport(), Qt::LeftButton, {}, cell.center());
        // The click changes row and column together and still gives a single event, with both
        // bookmarks and both columns in it.
        QCOMPARE(moves.size(), 3);
        QCOMPARE(moves[2].oldCol, 3);
        QCOMPARE(moves[2].newCol, 1);
        QCOMPARE(moves[2].oldBookmark, b.dc.bookmark(0));
        QCOMPARE(moves[2].newBookmark, b.dc.bookmark(4));
        b.grid->setCol(1); // no move, no event
        QCOMPARE(moves.size(), 3);
    }

    void enterConsumedByKeyHandler_data()
    {
        QTest::addColumn<int>("line");
        QTest::addColumn<int>("landsOn");
        QTest::newRow("line 5 to line 6") << 5 << 6;
        QTest::newRow("last line stays") << 100 << 100;
    }
    void enterConsumedByKeyHandler()
    {
        QFETCH(int, line);
        QFETCH(int, landsOn);
        BoundGrid b(u"w明細"_s);
        // Runs before the grid handles the key, with the editor still open. MoveNext then has to
        // commit the typed 300 and write the row before it moves. Setting consume keeps the grid
        // from also moving one column on.
        b.grid->keyPressed = [&](int key, Qt::KeyboardModifiers, bool &consume) {
            if ((key == Qt::Key_Return || key == Qt::Key_Enter) && b.grid->Col() == 5 && !b.grid->isEOF()) {
                consume = true;
                b.grid->MoveNext();
                if (b.grid->isEOF())
                    b.grid->MovePrevious();
                b.grid->setCol(1);
            }
        };
        b.goToLine(line);
        b.grid->setCol(5);
        b.type(u"300"_s);
        b.key(Qt::Key_Return);
        QCOMPARE(b.grid->value(0), Value(std::int64_t(landsOn)));
        QCOMPARE(b.grid->Col(), 1);
        QVERIFY(!b.grid->isEOF());
        if (line != landsOn)
            QCOMPARE(b.stored(u"金額"_s, line), Value(Currency::fromYen(300)));
        else
            QCOMPARE(b.grid->value(5), Value(Currency::fromYen(300)));
        // Not consumed in another column: the grid's own Enter moves one column on.
        b.key(Qt::Key_Return);
        QCOMPARE(b.grid->Col(), 2);
        QCOMPARE(b.grid->value(0), Value(std::int64_t(landsOn)));
    }

    void dropDownPickCopiesListField()
    {
        // The prices are inserted as raw ten-thousandths: 2000000 is 200 yen, which the list shows
        // as 200.
        BoundGrid b(u"w明細"_s, [](Database &db) {
            db.Execute(u"insert into w商品参照 (品名, 単位, 単価, 非課税, ふりがな) values "
                       "('りんご', '個', 1500000, 0, 'りんご'), ('みかん', '箱', 2000000, 1, 'みかん')"_s);
        });
        DataControl products;
        products.setDatabaseName(b.dir.workFile());
        products.setRecordSource(u"w商品参照"_s);
        DbDropDown dd(b.window.get());
        dd.setDataControl(&products);
        dd.setListField(u"品名"_s);
        dd.column(2).setNumberFormat(u"#,###"_s);
        b.grid->setColumnDropDown(1, &dd);
        int colEvents = 0;
        QList<int> picks;
        Value pickedPrice;
        b.grid->beforeColUpdate = [&](int, const Value &, bool &) { ++colEvents; };
        b.grid->afterColUpdate = [&](int) { ++colEvents; };
        // The list already stands on the picked row here, so the handler can read its other
        // fields, such as the price, to fill more cells.
        b.grid->afterDropDownPick = [&](int col) {
            picks << col;
            pickedPrice = dd.value(u"単価"_s);
        };
        b.grid->setCol(1);
        QTest::keyClick(b.grid, Qt::Key_F4);
        QVERIFY(dd.isVisible());
        QCOMPARE(dd.view()->model()->index(1, 2).data().toString(), u"200"_s);
        QTest::keyClick(dd.view(), Qt::Key_Down);
        QTest::keyClick(dd.view(), Qt::Key_Return);
        QVERIFY(!dd.isVisible());
        QCOMPARE(b.grid->value(1), Value(u"みかん"_s));
        QCOMPARE(picks, QList<int>{1});
        QCOMPARE(pickedPrice, Value(Currency::fromYen(200)));
        QCOMPARE(dd.value(u"単位"_s), Value(u"箱"_s));
        // A pick runs neither column event; a handler that has to react to picked values needs
        // afterDropDownPick too.
        QCOMPARE(colEvents, 0);
        // The pick is pending in the row like a typed value.
        QCOMPARE(b.stored(u"品名"_s, 1), Value());
        // Leaving the row writes the picked value, just as it would a typed one.
        QTest::keyClick(b.grid, Qt::Key_Down);
        QCOMPARE(b.stored(u"品名"_s, 1), Value(u"みかん"_s));
        // Opened again on the second line by Alt+Down, the list starts on the first row.
        QTest::keyClick(b.grid, Qt::Key_Down, Qt::AltModifier);
        QVERIFY(dd.isVisible());
        QCOMPARE(dd.view()->currentIndex().row(), 0);
        QTest::keyClick(dd.view(), Qt::Key_Escape);
        QVERIFY(!dd.isVisible());
        // Closing the list with Escape leaves the cell alone and reports no pick.
        QCOMPARE(picks.size(), 1);
    }

    void fixedListDropDownPicksAndIsReplaced()
    {
        BoundGrid b(u"w明細"_s);
        DbDropDown dd(b.window.get());
        // The list needs no data control: the first argument names the fields, and each inner list
        // is one row.
        dd.setArray({u"sname"_s}, {{Value(u"内税"_s)}, {Value(u"外税"_s)}, {Value(u"非課税"_s)}});
        dd.setListField(u"sname"_s);
        b.grid->setColumnDropDown(3, &dd);
        QList<int> picks;
        b.grid->afterDropDownPick = [&](int col) { picks << col; };
        b.grid->setCol(3);
        QTest::keyClick(b.grid, Qt::Key_F4);
        QVERIFY(dd.isVisible());
        QCOMPARE(dd.view()->model()->rowCount(), 3);
        QCOMPARE(dd.view()->model()->index(2, 0).data().toString(), u"非課税"_s);
        QTest::keyClick(dd.view(), Qt::Key_Down);
        QTest::keyClick(dd.view(), Qt::Key_Return);
        QCOMPARE(b.grid->value(3), Value(u"外税"_s));
        QCOMPARE(picks, QList<int>{3});
        QCOMPARE(dd.value(u"sname"_s), Value(u"外税"_s));
        // Opened again, the list stands on the cell's value; a list set anew is shown whole.
        QTest::keyClick(b.grid, Qt::Key_F4);
        QCOMPARE(dd.view()->currentIndex().row(), 1);
        QTest::keyClick(dd.view(), Qt::Key_Escape);
        dd.setArray({u"sname"_s}, {{Value(u"様"_s)}});
        // The new list replaces the three old rows instead of adding to them.
        QCOMPARE(dd.view()->model()->rowCount(), 1);
        // The cell still takes a typed text the list lacks.
        b.type(u"x"_s);
        b.key(Qt::Key_Return);
        QCOMPARE(b.grid->value(3), Value(u"x"_s));
        QCOMPARE(picks.size(), 1);
    }

    void screenRowBookmarksAndEnd()
    {
        BoundGrid b(u"w明細"_s);
        // A horizontal scroll bar would take height from the rows, and the height set below must
        // fit exactly twelve.
        b.grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        const int rowHeight = b.grid->verticalHeader()->defaultSectionSize();
        b.grid->setFixedHeight(b.grid->horizontalHeader()->sizeHint().height() + 12 * rowHeight +
                               2 * b.grid->frameWidth());
        // The new height may take effect only after further events, so the check is repeated until
        // it holds or times out.
        QTRY_COMPARE(b.grid->VisibleRows(), 12);

        b.grid->MoveFirst();
        QCOMPARE(b.grid->Row(), 0);
        b.grid->setRow(5);
        QCOMPARE(b.grid->value(0), Value(std::int64_t(6)));
        QCOMPARE(b.grid->Row(), 5);
        // Moving down one line at a time scrolls only as far as needed.
        b.grid->MoveFirst();
        for (int i = 0; i < 15; ++i)
            b.grid->MoveNext();
        QCOMPARE(b.grid->value(0), Value(std::int64_t(16)));
        QCOMPARE(b.grid->Row(), 11);
        // The offset counts from the current row: row 15 less 11 is row 4, the top one.
        QCOMPARE(b.grid->RowBookmark(-11), b.dc.bookmark(4));

        b.goToLine(50);
        QCOMPARE(b.grid->Bookmark(), b.dc.bookmark(49));
        QCOMPARE(b.grid->value(0), Value(std::int64_t(50)));
        // Going to a bookmark promises only that the row is in view, not where, so the check
        // allows any of the twelve.
        QVERIFY(b.grid->Row() >= 0 && b.grid->Row() < 12);
        QCOMPARE(b.grid->RowBookmark(1), b.dc.bookmark(50));
        // Fifty rows above row 49 would be row -1, before the first, so there is no bookmark.
        QCOMPARE(b.grid->RowBookmark(-50), std::nullopt);

        b.goToLine(100);
        QVERIFY(!b.grid->isEOF());
        b.grid->MoveNext();
        QVERIFY(b.grid->isEOF());
        QCOMPARE(b.grid->Bookmark(), std::nullopt);
        QCOMPARE(b.grid->value(0), Value());
        b.grid->MoveNext();
        QVERIFY(b.grid->isEOF());
        b.grid->MovePrevious();
        QVERIFY(!b.grid->isEOF());
        QCOMPARE(b.grid->value(0), Value(std::int64_t(100)));
    }

    void largeTableShowsFirstRowsWithoutReadingAll()
    {
        BoundGrid b(u"big"_s, [](Database &db) {
            db.Execute(u"create table big (n INTEGER32, s TEXT(20))"_s);
            db.Execute(u"with recursive c(x) as (select 1 union all select x + 1 from c where x < 100000) "
                       "insert into big select x, 'row ' || x from c"_s);
        });
        // The full count is known although only the first rows have been read.
        QCOMPARE(b.grid->model()->rowCount(), 100000);
        QCOMPARE(b.index(0, 1).data().toString(), u"row 1"_s);
        QCOMPARE(b.grid->viewport()->grab().isNull(), false);
        // Showing and painting the grid may read one chunk at most, not the whole table.
        QVERIFY(b.dc.rowsRead() <= DataControl::ChunkSize);
        // A cursor reads a row that is not read yet by itself.
        DataCursor cursor = b.dc.Clone();
        const int before = b.dc.rowsRead();
        QVERIFY(cursor.seekBookmark(99999));
        QCOMPARE(cursor.value(u"s"_s), Value(u"row 99999"_s));
        // Going to row 99999 and taking its value cost one read in all; the rows between are
        // skipped.
        QCOMPARE(b.dc.rowsRead(), before + 1);
        // The table has 100000 rows, so this bookmark names none and the search reports false.
        QVERIFY(!cursor.seekBookmark(100001));
        // Going to a row reads on only as far as that row.
        b.grid->setBookmark(1000);
        QCOMPARE(b.grid->value(0), Value(std::int64_t(1000)));
        QVERIFY(b.dc.rowsRead() < 2000);
    }

    void leftPaneStaysWhileRightScrolls()
    {
        // Forty rows are more than the window can show, so there is room to scroll up and down as
        // well.
        BoundGrid b(u"w履歴リスト"_s, [](Database &db) {
            db.Execute(u"with recursive c(x) as (select 1 union all select x + 1 from c where x < 40) "
                       "insert into w履歴リスト (チェック, 伝票番号, 日付, 顧客名, 件名, 受渡場所) "
                       "select 0, x, '2006-02-10', '顧客' || x, '件名' || x, '場所' || x from c"_s);
        });
        DbGrid *g = b.grid;
        const double widths[] = {404.7874, 800,      1319.811, 3100,    4814.929,
                                 2564.788, 2594.835, 2550.047, 2475.213};
        for (int c = 0; c < 9; ++c)
            g->column(c).setWidth(widths[c]);
        g->column(0).setCheckBox(true);
        // The format gives the year in the Japanese era: 2006 is year 18 of Heisei, hence
        // H18/02/10.
        g->column(2).setNumberFormat(u"gee/mm/dd"_s);
        g->splitLeftPane(4);
        QTableView *left = g->leftPane();
        QVERIFY(left);
        // Both panes have all nine columns and each hides what the other shows, so a column number
        // means the same in either.
        for (int c = 0; c < 9; ++c) {
            QCOMPARE(left->isColumnHidden(c), c >= 4);
            QCOMPARE(g->isColumnHidden(c), c < 4);
        }
        QCOMPARE(left->model(), g->model());
        // With one selection model there is one current cell for both panes, and a click in either
        // moves it.
        QCOMPARE(left->selectionModel(), g->selectionModel());
        QCOMPARE(g->model()->index(0, 2).data().toString(), u"H18/02/10"_s);
        QCOMPARE(g->model()->index(0, 0).data(Qt::CheckStateRole).toInt(), int(Qt::Unchecked));

        // Sideways: the right pane scrolls, the left pane keeps its four columns in view beside it.
        QApplication::processEvents();
        const int leftWidth = left->width();
        QCOMPARE(leftWidth, left->columnWidth(0) + left->columnWidth(1) + left->columnWidth(2) +
                                left->columnWidth(3) + 2 * left->frameWidth());
        QVERIFY(g->horizontalScrollBar()->maximum() > 0);
        g->horizontalScrollBar()->setValue(g->horizontalScrollBar()->maximum());
        // The left pane is exactly as wide as its columns and frame, so it has nothing to scroll
        // sideways.
        QCOMPARE(left->horizontalScrollBar()->value(), 0);
        QVERIFY(left->isVisible());
        QVERIFY(left->geometry().right() < g->viewport()->geometry().left());
        for (int c = 0; c < 4; ++c)
            QVERIFY(left->viewport()->rect().contains(left->visualRect(left->model()->index(0, c)).center()));

        // Up and down: both panes show the same rows.
        g->verticalScrollBar()->setValue(10);
        // Scrolling is passed on in both directions, here from right to left and below from left
        // to right.
        QCOMPARE(left->verticalScrollBar()->value(), 10);
        QCOMPARE(left->rowAt(0), g->rowAt(0));
        left->verticalScrollBar()->setValue(3);
        QCOMPARE(g->verticalScrollBar()->value(), 3);
        // The scroll value counts rows, so 3 puts row 3 at the top.
        QCOMPARE(g->rowAt(0), 3);

        // A click in the left pane activates its cell; the mark is changed by code only.
        int clicks = 0;
        // The clicked cell is current when this runs, so Col() and value(0) refer to it. Without
        // the handler the click would leave the mark as it is.
        g->cellClicked = [&] {
            ++clicks;
            if (g->Col() == 0)
                g->setValue(0, !g->value(0).toBool());
        };
        const QModelIndex mark = g->model()->index(5, 0);
        QTest::mouseClick(left->viewport(), Qt::LeftButton, {}, left->visualRect(mark).center());
        QCOMPARE(clicks, 1);
        QCOMPARE(g->Col(), 0);
        QCOMPARE(g->value(1), Value(std::int64_t(6)));
        QCOMPARE(mark.data(Qt::CheckStateRole).toInt(), int(Qt::Checked));
        // The click went to the left pane, but the focus belongs to the main grid, which takes the
        // keys for both.
        QVERIFY(g->hasFocus());
        // Moving the focus away writes the pending mark, so another connection can read it.
        b.other->setFocus();
        Database db = Database::open(b.dir.workFile());
        QCOMPARE(db.scalar(u"select チェック from w履歴リスト where 伝票番号 = 6"_s), Value(true));
    }

    void columnChangesFollowOnceAtTheEnd()
    {
        BoundGrid b(u"w履歴リスト"_s);
        DbGrid *g = b.grid;
        g->splitLeftPane(2);
        QTableView *left = g->leftPane();
        auto leftColumnsWidth = [&] {
            return left->columnWidth(0) + left->columnWidth(1) + 2 * left->frameWidth();
        };
        QSignalSpy headers(g->model(), &QAbstractItemModel::headerDataChanged);
        {
            // Holds the changes back while it lives; the end of this block lets them through
            // together.
            const DbGrid::ColumnChanges changes(*g);
            g->setColumnLooks(0, {{u"印", 500, Qt::AlignHCenter}, {u"番号", 1500, Qt::AlignRight}});
            g->column(3).setVisible(false);
            QCOMPARE(headers.count(), 0);
            // The vertical header is as wide as the left pane when the two are in step. Here the
            // columns already have new widths and the header has not followed.
            QVERIFY(g->verticalHeader()->width() != leftColumnsWidth());
        }
        // Two changed columns and a hidden one add up to a single signal.
        QCOMPARE(headers.count(), 1);
        QCOMPARE(g->model()->headerData(1, Qt::Horizontal).toString(), u"番号"_s);
        QCOMPARE(g->verticalHeader()->width(), leftColumnsWidth());
        QVERIFY(g->isColumnHidden(3));

        // Without them every change follows at once.
        g->column(0).setWidth(900);
        QCOMPARE(headers.count(), 2);
        QCOMPARE(g->verticalHeader()->width(), leftColumnsWidth());
    }

    void frozenCellIsEditedInTheLeftPane()
    {
        BoundGrid b(u"w明細"_s);
        b.grid->splitLeftPane(2);
        QList<int> events;
        // The event before is noted as the column and the one after as its negative, so the list
        // shows their order too. Column 0 could not be told apart this way.
        b.grid->beforeColUpdate = [&](int col, const Value &, bool &) { events << col; };
        b.grid->afterColUpdate = [&](int col) { events << -col; };
        b.grid->setCol(1);
        b.type(u"ab"_s);
        QWidget *editor = b.grid->inputWidget();
        QVERIFY(qobject_cast<QLineEdit *>(editor));
        // The editor belongs to the pane that shows the cell; in the grid's own viewport column 1
        // is hidden.
        QVERIFY(b.grid->leftPane()->isAncestorOf(editor));
        // The first key opened the editor and is also its first character.
        QCOMPARE(qobject_cast<QLineEdit *>(editor)->text(), u"ab"_s);
        b.key(Qt::Key_Return);
        QCOMPARE(b.grid->value(1), Value(u"ab"_s));
        QCOMPARE(events, (QList<int>{1, -1}));
        QCOMPARE(b.grid->Col(), 2);
        QCOMPARE(b.grid->inputWidget(), static_cast<QWidget *>(b.grid));
        // Escape drops a typed text; leaving the grid takes one and writes the row.
        b.grid->setCol(1);
        b.type(u"x"_s);
        b.key(Qt::Key_Escape);
        QCOMPARE(b.grid->value(1), Value(u"ab"_s));
        // Escape has closed the editor, so the first key opens a new one.
        b.type(u"cd"_s);
        b.other->setFocus();
        QCOMPARE(b.stored(u"品名"_s, 1), Value(u"cd"_s));
        // Typing over a filled cell replaces its text, in either pane.
        b.grid->setFocus();
        b.grid->setCol(3);
        b.type(u"ab"_s);
        b.key(Qt::Key_Return);
        // Enter moved on to column 4, so the cursor goes back to the filled cell; typing there
        // gives cd, not abcd.
        b.grid->setCol(3);
        b.type(u"cd"_s);
        b.key(Qt::Key_Return);
        QCOMPARE(b.grid->value(3), Value(u"cd"_s));
    }

    void clickOnAnotherRowCommitsAndWrites()
    {
        BoundGrid b(u"w明細"_s);
        QList<int> order;
        b.grid->afterColUpdate = [&](int) { order << 1; };
        b.grid->beforeUpdate = [&](bool &) { order << 2; };
        b.grid->setCol(1);
        b.type(u"なし"_s);
        QTest::mouseClick(b.grid->viewport(), Qt::LeftButton, {}, b.grid->visualRect(b.index(3, 2)).center());
        QCOMPARE(order, (QList<int>{1, 2}));
        QCOMPARE(b.stored(u"品名"_s, 1), Value(u"なし"_s));
        QCOMPARE(b.grid->value(0), Value(std::int64_t(4)));
        QCOMPARE(b.grid->Col(), 2);
    }

    void cancelledRowWriteKeepsCursorOnRow()
    {
        BoundGrid b(u"w明細"_s);
        bool refuse = true;
        // The flag is read at each call, so the test can lift the refusal later without a new
        // handler.
        b.grid->beforeUpdate = [&](bool &cancel) { cancel = refuse; };
        b.grid->setValue(1, Value(u"保留"_s));
        QTest::keyClick(b.grid, Qt::Key_Down);
        QCOMPARE(b.grid->value(0), Value(std::int64_t(1)));
        QCOMPARE(b.stored(u"品名"_s, 1), Value());
        // A refusal by the handler makes Update return false; a refusal by the table throws
        // instead.
        QVERIFY(!b.grid->Update());
        refuse = false;
        QTest::keyClick(b.grid, Qt::Key_Down);
        QCOMPARE(b.grid->value(0), Value(std::int64_t(2)));
        // The refused value stayed pending in the row, so the next move writes it without new
        // typing.
        QCOMPARE(b.stored(u"品名"_s, 1), Value(u"保留"_s));
    }

    void dropDownOpensByButtonAndPicksByMouse()
    {
        BoundGrid b(u"w明細"_s, [](Database &db) {
            db.Execute(u"insert into w単位参照 (sname) values ('個'), ('箱'), ('式')"_s);
        });
        DataControl units;
        units.setDatabaseName(b.dir.workFile());
        units.setRecordSource(u"w単位参照"_s);
        DbDropDown dd(b.window.get());
        dd.setDataControl(&units);
        dd.setListField(u"sname"_s);
        b.grid->setColumnDropDown(3, &dd);
        QList<int> picks;
        b.grid->afterDropDownPick = [&](int col) { picks << col; };
        b.grid->setCol(3);
        const QRect cell = b.grid->visualRect(b.index(0, 3));
        // The click falls three pixels inside the right edge of the current cell, on the button
        // that opens the list.
        QTest::mouseClick(b.grid->viewport(), Qt::LeftButton, {},
                          QPoint(cell.right() - 3, cell.center().y()));
        QVERIFY(dd.isVisible());
        QTableView *list = dd.view();
        // A single click in the list picks the row and closes it.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualRect(list->model()->index(2, 0)).center());
        QVERIFY(!dd.isVisible());
        QCOMPARE(b.grid->value(3), Value(u"式"_s));
        QCOMPARE(picks, QList<int>{3});
        // Opened again, the list stands on the cell's value.
        QTest::keyClick(b.grid, Qt::Key_F4);
        QCOMPARE(list->currentIndex().row(), 2);
        QTest::keyClick(list, Qt::Key_Escape);
        QCOMPARE(picks.size(), 1);
    }

    void writeRefusedByTableKeepsRowPending()
    {
        BoundGrid b(u"w明細"_s);
        QStringList errors;
        b.grid->writeFailed = [&](const DbError &) { errors << u"failed"_s; };
        b.grid->setCol(2);
        b.type(u"abc"_s); // nobody refuses it before the table does
        b.key(Qt::Key_Return);
        QTest::keyClick(b.grid, Qt::Key_Down);
        QCOMPARE(errors.size(), 1);
        QCOMPARE(b.grid->value(0), Value(std::int64_t(1)));
        QCOMPARE(b.grid->value(2), Value(u"abc"_s));
        // Called directly, Update throws the error to its caller, so code that calls it must be
        // ready to catch it. The row is still pending, which is why there is something to refuse
        // again.
        QVERIFY_THROWS_EXCEPTION(DbError, b.grid->Update());
    }
};

QTEST_MAIN(GridTest)
#include "tst_grid.moc"
