/*
 * Types into the quotation tab's line grid with real key events and checks what each commit does
 * to the cursor, the w明細 work table, the totals boxes and the LinesEdited mark. Lines builds a
 * main window per test function run and offers the steps a user takes: go to a cell, type, press
 * Enter. Results are read mostly through stored(), which asks the work database rather than the
 * grid, so a value still pending in the grid does not pass for a saved one. Tests that look at
 * LinesEdited after preparing lines by typing first clear it, because typed numbers set it too.
 */
#include "MainWindowFixture.h"
#include "platform/controls/ComboBox.h"
#include "platform/controls/NumberBox.h"
#include "platform/grid/DataControl.h"
#include "platform/grid/DbDropDown.h"
#include "platform/grid/DbGrid.h"
#include "platform/ime/InputMethod.h"
#include "support/DialogScript.h"

#include <QLineEdit>
#include <QTableView>

using namespace Qt::StringLiterals;

namespace {

// Grid column numbers. Column 0 is the line number, which line() reads, and columns 6 and 7 hold
// the exempt flag and the reading, which the pick test addresses by number.
enum Col { 品名 = 1, 数量 = 2, 単位 = 3, 単価 = 4, 金額 = 5 };

// The main window's line grid, typed into the way a user does.
struct Lines {
    // The fixture must stay the first member: q and grid are references into it, and members are
    // initialised in the order they are declared.
    MainWindowFixture f;
    QuotationTab &q;
    DbGrid &grid;

    Lines() : q(f.quotation()), grid(*q.Grid明細)
    {
        // Fixes the rounding of line amounts, on which the expected values depend: 999,999.99 × 2
        // = 1,999,999.98 must come out as 2,000,000. lineRounding replaces the mode before it
        // types anything.
        f.state.Cfg行端数 = u"四捨五入"_s;
        grid.setFocus(Qt::OtherFocusReason);
    }

    void goTo(int line, int col)
    {
        grid.setBookmark(*q.wkDat->bookmark(line - 1));
        grid.setCol(col);
    }
    // Gives 0 when the cell holds no integer, which can't be mistaken for a line, as those start
    // at 1.
    int line() const { return int(grid.value(0).toInteger().value_or(0)); }
    // Types into the current cell: the first key opens the editor, the rest go to it.
    void type(const QString &text)
    {
        for (int i = 0; i < text.size(); ++i) {
            // The first key goes to the grid unless a refused value left the editor open.
            QWidget *target = i == 0 && !editorOpen() ? static_cast<QWidget *>(&grid) : grid.inputWidget();
            // keyClick with a char works for ASCII only. Kana and kanji are therefore sent as an
            // unknown key that carries the character as its text.
            if (text[i].unicode() < 0x80)
                QTest::keyClick(target, text[i].toLatin1());
            else
                QTest::sendKeyEvent(QTest::Click, target, Qt::Key_unknown, QString(text[i]), Qt::NoModifier);
        }
    }
    // With an editor open the key goes to the editor, otherwise to the grid itself, so the same
    // call serves for committing a value and for just moving on.
    void key(Qt::Key k) { QTest::keyClick(grid.inputWidget(), k); }
    // Types a value into a cell and commits it with Enter.
    void enter(int line, int col, const QString &text)
    {
        goTo(line, col);
        type(text);
        key(Qt::Key_Return);
    }
    // The grid names itself as the input widget as long as no cell editor is open.
    bool editorOpen() const { return grid.inputWidget() != &grid; }
    // Also gives an empty string when no line edit is open, so a test for an emptied editor has to
    // check editorOpen() as well.
    QString editorText() const
    {
        auto *e = qobject_cast<QLineEdit *>(grid.inputWidget());
        return e ? e->text() : QString();
    }

    // Reads the table and not the grid. The column name can't be a bound parameter, so it is put
    // into the text in double quotes, while the line number is bound.
    Value stored(const QString &column, int line)
    {
        return f.state.WorkDB.scalar(u"select \"%1\" from w明細 where 行番号 = ?"_s.arg(column),
                                     {Value(line)});
    }
    void addProduct(const QString &name, const Value &unit, const Value &price, bool exempt,
                    const Value &reading)
    {
        // Products live in DataDB, apart from the lines in WorkDB. Unit, price and reading are
        // passed as Value so that a test could also store null.
        f.state.DataDB.Execute(
            u"insert into 商品マスタ (品名, 単位, 単価, 非課税, ふりがな) values (?, ?, ?, ?, ?)"_s,
            {Value(name), unit, price, Value(exempt), reading});
    }
};

Value yen(qint64 y)
{
    return Value(Currency::fromYen(y));
}

// Parses decimal text, so that 99999999.99 becomes a currency value without passing through a
// double. The text must be a valid amount, as the result is dereferenced unchecked.
Value money(const char16_t *text)
{
    return Value(*Currency::fromString(QStringView(text)));
}

} // namespace

// Lets Value be a column type of the data tables, for addColumn and QFETCH.
Q_DECLARE_METATYPE(Value)

// Editing the quotation lines in the real grid: guards, ranges, line amounts, the product look-up and pick,
// subtotal lines, Enter in the amount column, kana input per column, and the row reaching the work table.
class LineGridTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void ranges_data()
    {
        QTest::addColumn<int>("col");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<Value>("value");
        QTest::addColumn<Value>("amount");
        QTest::addColumn<int>("cursorLine");
        QTest::addColumn<int>("cursorCol");
        // The other factor of the line amount is 2 (price 2 yen, or quantity 2).
        QTest::newRow("quantity highest")
            << int(数量) << u"999,999.99"_s << Value(999999.99) << yen(2000000) << 1 << int(単位);
        QTest::newRow("quantity lowest")
            << int(数量) << u"-999999.99"_s << Value(-999999.99) << yen(-2000000) << 1 << int(単位);
        QTest::newRow("quantity above")
            << int(数量) << u"1,000,000"_s << Value() << Value() << 1 << int(数量);
        QTest::newRow("quantity below") << int(数量) << u"-1000000"_s << Value() << Value() << 1 << int(数量);
        // 99,999,999.99 × 2 = 199,999,999.98, which the line rounding brings to 200,000,000.
        QTest::newRow("price highest")
            << int(単価) << u"99,999,999.99"_s << money(u"99999999.99") << yen(200000000) << 1 << int(金額);
        QTest::newRow("price lowest")
            << int(単価) << u"-99999999.99"_s << money(u"-99999999.99") << yen(-200000000) << 1 << int(金額);
        QTest::newRow("price above") << int(単価) << u"100,000,000"_s << Value() << Value() << 1 << int(単価);
        // A typed amount is stored as it is, without any factor, so value and amount are the same
        // in these rows.
        QTest::newRow("amount highest")
            << int(金額) << u"9,999,999,999"_s << yen(9999999999) << yen(9999999999) << 2 << int(品名);
        QTest::newRow("amount lowest")
            << int(金額) << u"-9999999999"_s << yen(-9999999999) << yen(-9999999999) << 2 << int(品名);
        QTest::newRow("amount above")
            << int(金額) << u"10,000,000,000"_s << Value() << Value() << 1 << int(金額);
        // For the two refused amounts the expected null also means that the 14 computed before is
        // gone from the table. That differs from typed letters, which leave the stored value
        // alone.
        QTest::newRow("amount below")
            << int(金額) << u"-10000000000"_s << Value() << Value() << 1 << int(金額);
    }
    void ranges()
    {
        QFETCH(int, col);
        QFETCH(QString, typed);
        QFETCH(Value, value);
        QFETCH(Value, amount);
        QFETCH(int, cursorLine);
        QFETCH(int, cursorCol);
        Lines l;
        // The other factor goes in first, so that committing the tested cell completes the
        // product. For the amount column this enters the quantity, and the price follows below.
        l.enter(1, col == 数量 ? 単価 : 数量, u"2"_s);
        // One factor alone gives no amount: it stays null rather than becoming 0.
        QCOMPARE(l.stored(u"金額"_s, 1), Value());
        if (col == 金額)
            l.enter(1, 単価, u"7"_s); // the amount 14 stands until the typed one replaces it
        l.enter(1, col, typed);
        QCOMPARE(l.line(), cursorLine);
        QCOMPARE(l.grid.Col(), cursorCol);
        // stored() wants the table's column name, so the grid column number is translated here.
        const QString field = col == 数量 ? u"数量"_s : col == 単価 ? u"単価"_s : u"金額"_s;
        QCOMPARE(l.stored(field, 1), value);
        QCOMPARE(l.stored(u"金額"_s, 1), amount);
        QVERIFY(l.f.state.LinesEdited);
    }

    // A product of quantity and price beyond what the amount column holds is refused, not stored as 0.
    void lineAmountBeyondItsRange_data()
    {
        QTest::addColumn<int>("lastCol");
        QTest::newRow("quantity committed last") << int(数量);
        QTest::newRow("price committed last") << int(単価);
    }
    void lineAmountBeyondItsRange()
    {
        QFETCH(int, lastCol);
        Lines l;
        // The totals are checked at the end, so tax calculation is switched on and the customer's
        // tax type is set before the first line is typed.
        l.f.state.Cfg税計算 = true;
        l.q.cmb顧客税区分->setText(u"外税"_s);
        l.enter(2, 金額, u"100"_s);
        const int firstCol = lastCol == 数量 ? 単価 : 数量;
        // Each factor is the highest its own column takes, but the product is about
        // 100,000,000,000,000 yen, far above the 9,999,999,999 that the amount column accepts.
        l.enter(1, firstCol, firstCol == 数量 ? u"999999.99"_s : u"99999999.99"_s);
        l.enter(1, lastCol, lastCol == 数量 ? u"999999.99"_s : u"99999999.99"_s);
        QCOMPARE(l.stored(u"金額"_s, 1), Value());
        QCOMPARE(l.grid.value(金額), Value());
        // The cursor stays on the cell whose commit made the product too large, whichever of the
        // two factors came last.
        QCOMPARE(l.line(), 1);
        QCOMPARE(l.grid.Col(), lastCol);
        QCOMPARE(l.q.num税抜計->value(), yen(100));
    }

    // 1.5 × 333 = 499.5, exactly between two whole yen: 切り捨て gives 499, the other two modes give
    // 500.
    void lineRounding_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<qint64>("amount");
        QTest::newRow("四捨五入") << u"四捨五入"_s << qint64(500);
        QTest::newRow("切り捨て") << u"切り捨て"_s << qint64(499);
        QTest::newRow("切り上げ") << u"切り上げ"_s << qint64(500);
    }
    void lineRounding()
    {
        QFETCH(QString, mode);
        QFETCH(qint64, amount);
        Lines l;
        // Has to be set before the second factor is committed, because the amount is computed and
        // stored at that moment.
        l.f.state.Cfg行端数 = mode;
        l.enter(1, 数量, u"1.5"_s);
        l.enter(1, 単価, u"333"_s);
        QCOMPARE(l.stored(u"金額"_s, 1), yen(amount));
        // The quantity committed last computes the same.
        l.enter(2, 単価, u"333"_s);
        l.enter(2, 数量, u"1.5"_s);
        QCOMPARE(l.stored(u"金額"_s, 2), yen(amount));
    }

    void lettersAreRefused_data()
    {
        QTest::addColumn<int>("col");
        QTest::addColumn<QString>("field");
        QTest::newRow("quantity") << int(数量) << u"数量"_s;
        QTest::newRow("price") << int(単価) << u"単価"_s;
        QTest::newRow("amount") << int(金額) << u"金額"_s;
    }
    void lettersAreRefused()
    {
        QFETCH(int, col);
        QFETCH(QString, field);
        Lines l;
        l.enter(1, 数量, u"3"_s);
        l.enter(1, 単価, u"10"_s);
        // One of quantity 3, price 10 or amount 30, depending on the column under test.
        const Value before = l.stored(field, 1);
        // The two numbers typed above have set the mark. It is cleared so that the check below
        // shows whether the refused letters set it.
        l.f.state.LinesEdited = false;
        l.goTo(1, col);
        l.type(u"abc"_s);
        l.key(Qt::Key_Return);
        QVERIFY(l.editorOpen());
        // The letters are removed from the editor, which stays open. The 4 typed next therefore
        // stands alone, and type() sends it straight to that editor.
        QCOMPARE(l.editorText(), QString());
        QCOMPARE(l.grid.Col(), col);
        QCOMPARE(l.line(), 1);
        QCOMPARE(l.stored(field, 1), before);
        // No column's refusal may disturb the amount, which is still 3 × 10.
        QCOMPARE(l.stored(u"金額"_s, 1), yen(30));
        QVERIFY(!l.f.state.LinesEdited);
        // A number typed into the open cell is taken.
        l.type(u"4"_s);
        l.key(Qt::Key_Return);
        QVERIFY(!l.editorOpen());
        QVERIFY(l.f.state.LinesEdited);
        // Compared as a double, since the quantity is stored as a number and the price and amount
        // as currency.
        QCOMPARE(l.stored(field, 1).toDouble(), std::optional<double>(4));
    }

    void productLookUp_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<Value>("name");
        QTest::addColumn<Value>("unit");
        QTest::addColumn<Value>("price");
        QTest::addColumn<bool>("exempt");
        QTest::addColumn<Value>("reading");
        QTest::newRow("stored") << u"ボルト"_s << Value(u"ボルト"_s) << Value(u"本"_s) << yen(30) << true
                                << Value(u"ﾎﾞﾙﾄ"_s);
        // A master price of 0 is left empty when the name is typed. The pick from the list treats
        // it differently, see productPickCopiesPriceZero.
        QTest::newRow("stored, price 0")
            << u"ナット"_s << Value(u"ナット"_s) << Value(u"個"_s) << Value() << false << Value(u"ﾅｯﾄ"_s);
        QTest::newRow("stored, spaces around")
            << u"  ボルト "_s << Value(u"ボルト"_s) << Value(u"本"_s) << yen(30) << true << Value(u"ﾎﾞﾙﾄ"_s);
        // A name without a product is kept as typed, but unit, price and reading are emptied and
        // the exempt flag is cleared, so nothing of the former product stays behind.
        QTest::newRow("not stored") << u"ワッシャー"_s << Value(u"ワッシャー"_s) << Value() << Value()
                                    << false << Value();
    }
    void productLookUp()
    {
        QFETCH(QString, typed);
        QFETCH(Value, name);
        QFETCH(Value, unit);
        QFETCH(Value, price);
        QFETCH(bool, exempt);
        QFETCH(Value, reading);
        Lines l;
        l.addProduct(u"ボルト"_s, Value(u"本"_s), yen(30), true, Value(u"ﾎﾞﾙﾄ"_s));
        l.addProduct(u"ナット"_s, Value(u"個"_s), yen(0), false, Value(u"ﾅｯﾄ"_s));
        // A line that had another product: the name replaces its unit, price, flag and reading.
        l.enter(1, 単位, u"kg"_s);
        l.enter(1, 単価, u"50"_s);
        l.enter(1, 数量, u"2"_s);
        // The flag and the reading are written straight to the table, and Refresh then makes the
        // data control read the changed row before the name is typed.
        l.f.state.WorkDB.Execute(u"update w明細 set 非課税 = 1, ふりがな = 'ｼﾞｮｳ' where 行番号 = 1"_s);
        l.q.wkDat->Refresh();
        // The price and quantity entered above set the mark, so it is cleared before the step
        // under test.
        l.f.state.LinesEdited = false;
        l.enter(1, 品名, typed);
        QCOMPARE(l.grid.Col(), int(数量));
        QCOMPARE(l.stored(u"品名"_s, 1), name);
        QCOMPARE(l.stored(u"単位"_s, 1), unit);
        QCOMPARE(l.grid.text(単位), unit.toString());
        QCOMPARE(l.stored(u"単価"_s, 1), price);
        QCOMPARE(l.stored(u"非課税"_s, 1), Value(exempt));
        QCOMPARE(l.stored(u"ふりがな"_s, 1), reading);
        // Quantity and amount are the user's: the name leaves them, and the lines-edited mark, alone.
        QCOMPARE(l.stored(u"数量"_s, 1), Value(2.0));
        // Still 2 × 50 from before the name was typed, although the price is now 30 or empty: the
        // look-up does not recompute the amount.
        QCOMPARE(l.stored(u"金額"_s, 1), yen(100));
        QVERIFY(!l.f.state.LinesEdited);
    }

    // Choosing from the drop-down copies the product's price even when it is 0, while typing the
    // same name leaves the price empty. The pick fills the grid's row only, so the values are
    // compared through the grid until Update() writes them.
    void productPickCopiesPriceZero()
    {
        Lines l;
        l.addProduct(u"ナット"_s, Value(u"個"_s), yen(0), true, Value(u"ﾅｯﾄ"_s));
        l.addProduct(u"ボルト"_s, Value(u"本"_s), yen(30), false, Value(u"ﾎﾞﾙﾄ"_s));
        // The list order is set before SetDD品名 is called, and in name order ナット comes ahead of
        // ボルト. The first row, which Enter takes below, is then the product with price 0.
        l.f.state.Cfg商品表示順 = u"品名順"_s;
        l.q.SetDD品名();
        l.enter(1, 金額, u"70"_s);
        l.f.state.LinesEdited = false;
        l.goTo(1, 品名);
        // F4 in the name column opens the product list. From then on keys go to the list's own
        // view, not to the grid.
        QTest::keyClick(&l.grid, Qt::Key_F4);
        DbDropDown &dd = *l.q.DD商品参照;
        QVERIFY(dd.isVisible());
        QCOMPARE(dd.view()->model()->index(0, 0).data().toString(), u"ナット"_s);
        QTest::keyClick(dd.view(), Qt::Key_Return);
        QVERIFY(!dd.isVisible());
        QCOMPARE(l.grid.Col(), int(数量));
        QCOMPARE(l.grid.value(品名), Value(u"ナット"_s));
        QCOMPARE(l.grid.value(単位), Value(u"個"_s));
        QCOMPARE(l.grid.value(単価), yen(0));
        QCOMPARE(l.grid.value(6), Value(true));
        QCOMPARE(l.grid.value(7), Value(u"ﾅｯﾄ"_s));
        QCOMPARE(l.grid.value(金額), yen(70)); // no amount computed by a pick
        QVERIFY(!l.f.state.LinesEdited);
        // Writes the pending row to the work table. Only after this can stored() see the picked
        // price.
        QVERIFY(l.grid.Update());
        QCOMPARE(l.stored(u"単価"_s, 1), yen(0));
        // Typed, the same product leaves the price empty.
        l.enter(2, 品名, u"ナット"_s);
        QCOMPARE(l.stored(u"単価"_s, 2), Value());
    }

    // The limit counts a full-width character as two bytes and a half-width one, kana included, as
    // one. 25 × あ is 50 bytes and is cut to 20 characters, which are 40 bytes.
    void nameCutTo40Bytes_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");
        QTest::newRow("25 full-width") << QString(25, u'あ') << QString(20, u'あ');
        QTest::newRow("45 half-width") << QString(45, u'a') << QString(40, u'a');
        QTest::newRow("40 half-width stays") << QString(40, u'b') << QString(40, u'b');
        // 39 bytes plus 漢 would make 41, so the whole character is dropped and 39 bytes remain;
        // half a character is never stored.
        QTest::newRow("cut inside a character") << QString(39, u'c') + u"漢字"_s << QString(39, u'c');
        QTest::newRow("half-width kana one byte") << QString(42, u'ｱ') << QString(40, u'ｱ');
        // Spaces at both ends go, the one inside the name stays.
        QTest::newRow("trimmed") << u"  部品 A  "_s << u"部品 A"_s;
    }
    void nameCutTo40Bytes()
    {
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        Lines l;
        l.enter(1, 品名, typed);
        QCOMPARE(l.stored(u"品名"_s, 1), Value(stored));
    }

    void subtotalLineRefusesEdits_data()
    {
        QTest::addColumn<int>("col");
        QTest::newRow("name") << int(品名);
        QTest::newRow("quantity") << int(数量);
        QTest::newRow("unit") << int(単位);
        QTest::newRow("price") << int(単価);
    }
    void subtotalLineRefusesEdits()
    {
        QFETCH(int, col);
        Lines l;
        l.enter(1, 金額, u"1000"_s);
        // The subtotal line is written directly into the table, so the test does not depend on the
        // subtotal button. Refresh then shows it in the grid.
        l.f.state.WorkDB.Execute(
            u"update w明細 set 品名 = ' 小 計', 小計 = 1, 金額 = 10000000 where 行番号 = 2"_s);
        l.q.wkDat->Refresh();
        l.f.state.LinesEdited = false;
        DialogScript d;
        // The answer is queued before the keys are sent, because the notice comes up while they
        // are being handled.
        d.expect(MessageAnswer::Ok);
        l.goTo(2, col);
        l.type(u"5"_s);
        l.key(Qt::Key_Return);
        // Exactly one notice for the whole attempt, typing and Enter together.
        QCOMPARE(d.asked().size(), 1);
        QCOMPARE(d.asked()[0].caption, u"注意"_s);
        QCOMPARE(d.asked()[0].text, u"小計行は変更できません。行削除してください。"_s);
        QCOMPARE(l.grid.Col(), col);
        QCOMPARE(l.line(), 2);
        // Nothing was taken, so nothing reached the row or the table.
        QCOMPARE(l.grid.value(col), col == 品名 ? Value(u" 小 計"_s) : Value());
        QCOMPARE(l.stored(u"品名"_s, 2), Value(u" 小 計"_s));
        QCOMPARE(l.stored(u"数量"_s, 2), Value());
        QCOMPARE(l.stored(u"単位"_s, 2), Value());
        QCOMPARE(l.stored(u"単価"_s, 2), Value());
        QVERIFY(!l.f.state.LinesEdited);
    }
    // The amount is the one cell of a subtotal line that takes input without a notice, but the
    // value does not last: the calculation that follows replaces it with the sum of the group.
    void subtotalLineTakesAnAmount()
    {
        Lines l;
        l.enter(1, 金額, u"1000"_s);
        l.f.state.WorkDB.Execute(
            u"update w明細 set 品名 = ' 小 計', 小計 = 1, 金額 = 10000000 where 行番号 = 2"_s);
        l.q.wkDat->Refresh();
        l.f.state.LinesEdited = false;
        DialogScript d;
        Value seen;
        // The grid's own handler is kept and called from the wrapper. The wrapper notes the cell
        // first, since the calculation has already replaced the 5 with 1,000 when enter() returns.
        const auto calc = l.grid.afterColUpdate;
        l.grid.afterColUpdate = [&](int col) {
            seen = l.grid.value(col);
            calc(col);
        };
        l.enter(2, 金額, u"5"_s);
        QVERIFY(d.asked().isEmpty());
        QCOMPARE(seen, yen(5));
        QVERIFY(l.f.state.LinesEdited);
        // The calculation writes the subtotal back.
        QCOMPARE(l.stored(u"金額"_s, 2), yen(1000));
    }

    void enterInTheAmountColumn_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<bool>("typing");
        QTest::addColumn<int>("to");
        QTest::newRow("line 5") << 5 << false << 6;
        QTest::newRow("line 5, amount typed") << 5 << true << 6;
        QTest::newRow("line 100") << 100 << false << 100;
        QTest::newRow("line 100, amount typed") << 100 << true << 100;
    }
    void enterInTheAmountColumn()
    {
        QFETCH(int, from);
        QFETCH(bool, typing);
        QFETCH(int, to);
        Lines l;
        l.goTo(from, 金額);
        if (typing)
            l.type(u"800"_s);
        l.key(Qt::Key_Return);
        QCOMPARE(l.line(), to);
        QCOMPARE(l.grid.Col(), int(品名));
        QVERIFY(!l.grid.isEOF());
        // Passing through the cell without typing leaves the amount null.
        QCOMPARE(l.stored(u"金額"_s, from), typing ? yen(800) : Value());
        // Enter elsewhere moves to the next column.
        l.goTo(from, 単位);
        l.key(Qt::Key_Return);
        QCOMPARE(l.grid.Col(), int(単価));
        QCOMPARE(l.line(), from);
    }

    // Committing a quantity, price or amount sets the mark even when the value is the same as
    // before. Name and unit do not set it.
    void linesEditedMark_data()
    {
        QTest::addColumn<int>("col");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("edited");
        QTest::newRow("name") << int(品名) << u"品"_s << false;
        QTest::newRow("unit") << int(単位) << u"個"_s << false;
        QTest::newRow("quantity unchanged") << int(数量) << u"2"_s << true;
        QTest::newRow("price unchanged") << int(単価) << u"10"_s << true;
        QTest::newRow("amount unchanged") << int(金額) << u"20"_s << true;
    }
    void linesEditedMark()
    {
        QFETCH(int, col);
        QFETCH(QString, typed);
        QFETCH(bool, edited);
        Lines l;
        // The name comes first because its look-up replaces unit and price, which would wipe
        // values entered earlier.
        l.enter(1, 品名, u"品"_s);
        l.enter(1, 数量, u"2"_s);
        l.enter(1, 単位, u"個"_s);
        l.enter(1, 単価, u"10"_s);
        l.f.state.LinesEdited = false;
        l.enter(1, col, typed);
        QCOMPARE(l.f.state.LinesEdited, edited);
        // The amount is still 2 × 10 after each case, also after the name, whose look-up leaves
        // the amount alone.
        QCOMPARE(l.stored(u"金額"_s, 1), yen(20));
    }

    void kanaInputPerColumn_data()
    {
        QTest::addColumn<int>("col");
        QTest::addColumn<bool>("open");
        QTest::newRow("name") << int(品名) << true;
        QTest::newRow("quantity") << int(数量) << false;
        QTest::newRow("unit") << int(単位) << true;
        QTest::newRow("price") << int(単価) << false;
        QTest::newRow("amount") << int(金額) << false;
    }
    void kanaInputPerColumn()
    {
        QFETCH(int, col);
        QFETCH(bool, open);
        Lines l;
        // Coming from a column of the other kind, so that the move has to switch.
        l.goTo(3, open ? 数量 : 品名);
        l.goTo(3, col);
        // No editor is open yet, so this asks for the state on the grid itself.
        QCOMPARE(InputMethod::isOpen(l.grid.inputWidget()), open);
        // The cell's editor, opened by typing, takes the same.
        l.type(u"1"_s);
        QVERIFY(l.editorOpen());
        QCOMPARE(InputMethod::isOpen(l.grid.inputWidget()), open);
    }

    void emptyCellsAreStoredAsNull()
    {
        Lines l;
        l.f.state.Cfg税計算 = true;
        l.q.cmb顧客税区分->setText(u"外税"_s);
        l.enter(1, 品名, u"ワッシャー"_s); // not stored: the unit comes back as ""
        l.enter(1, 数量, u"4"_s);
        l.enter(1, 単価, u"25"_s);
        l.enter(2, 金額, u"50"_s);
        QCOMPARE(l.q.num税抜計->value(), yen(150));
        // Emptied by the user: the name, then the quantity, which takes the amount with it.
        for (int col : {int(品名), int(数量)}) {
            l.goTo(1, col);
            // Typing a character and deleting it leaves an open, empty editor, so that Enter
            // commits an empty text rather than just moving on.
            l.type(u"x"_s);
            l.key(Qt::Key_Backspace);
            l.key(Qt::Key_Return);
        }
        // In SQL a null is not equal to '', so this counts only lines where an empty string was
        // stored instead of null.
        QCOMPARE(
            l.f.state.WorkDB.scalar(u"select count(*) from w明細 where 品名 = '' or 単位 = '' or 数量 = '' "
                                    "or 単価 = '' or 金額 = '' or ふりがな = '' or 商品区分 = ''"_s),
            Value(0));
        QCOMPARE(l.stored(u"品名"_s, 1), Value());
        QCOMPARE(l.stored(u"単位"_s, 1), Value());
        QCOMPARE(l.stored(u"数量"_s, 1), Value());
        QCOMPARE(l.stored(u"金額"_s, 1), Value());
        QCOMPARE(l.stored(u"単価"_s, 1), Value()); // an emptied name looks up no product
        QCOMPARE(l.q.num税抜計->value(), yen(50));
        QCOMPARE(l.q.num消費税->value(), yen(3));
        QCOMPARE(l.q.num合計->value(), yen(53));
    }

    // The row is in the work table when the calculation runs, while the cursor is still on it.
    void committedCellReachesTheTableBeforeTheTotals()
    {
        Lines l;
        l.f.state.Cfg税計算 = true;
        l.q.cmb顧客税区分->setText(u"外税"_s);
        // This is the rounding of the tax, separate from the rounding of line amounts that Lines
        // sets.
        l.f.settings().cmb税端数->setText(u"切り捨て"_s);
        l.enter(1, 単価, u"1,234"_s);
        // With a price but no quantity there is no amount yet: the sum reads 0, while the grand
        // total stays null.
        QCOMPARE(l.q.num税抜計->value(), yen(0));
        QVERIFY(l.q.num合計->value().isNull());
        l.enter(1, 数量, u"1"_s);
        // The cursor has not left the line, so it was the commit of the cell and not a change of
        // row that saved it.
        QCOMPARE(l.line(), 1);
        QCOMPARE(l.stored(u"金額"_s, 1), yen(1234));
        QCOMPARE(l.q.num税抜計->value(), yen(1234));
        // 5 percent of 1,234 is 61.7, cut to 61, and 1,234 + 61 = 1,295.
        QCOMPARE(l.q.num消費税->value(), yen(61));
        QCOMPARE(l.q.num合計->value(), yen(1295));
        QCOMPARE(l.q.num見積金額->value(), yen(1295));
        l.enter(1, 品名, u"部品"_s);
        QCOMPARE(l.line(), 1);
        QCOMPARE(l.stored(u"品名"_s, 1), Value(u"部品"_s));
        // Emptying the price empties the amount; the totals follow without the line.
        l.goTo(1, 単価);
        l.type(u"x"_s);
        l.key(Qt::Key_Backspace);
        l.key(Qt::Key_Return);
        QCOMPARE(l.stored(u"金額"_s, 1), Value());
        QCOMPARE(l.q.num税抜計->value(), yen(0));
        // With no amounts left the quotation amount goes back to null and not to 0, as the sum
        // does.
        QVERIFY(l.q.num見積金額->value().isNull());
    }
};

// The test class is defined in this source file, so the code moc generates for it has to be
// included here, below the class.
QTEST_MAIN(LineGridTest)
#include "tst_linegrid.moc"
