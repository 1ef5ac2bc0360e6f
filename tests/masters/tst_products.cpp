/*
 * Drives the product window through its own widgets and compares what it shows with what ends up
 * in DataDB, which holds the master and code tables, and in WorkDB, which holds the rows being
 * edited. Each test builds a fixture whose setup runs store, so five known products, three
 * categories and one unit are there when the window lists them. Rows are mostly looked up by name,
 * because the list order differs from the storage order. Message boxes are answered by a
 * DialogScript, whose answers have to be queued before the click that raises the box.
 */
#include "MasterFixture.h"
#include "masters/Frm商品情報.h"
#include "platform/controls/ComboBox.h"
#include "platform/controls/CommandButton.h"
#include "platform/controls/NumberBox.h"
#include "platform/controls/Panel.h"
#include "platform/controls/TextBox.h"
#include "platform/grid/DbDropDown.h"
#include "platform/grid/GridColumn.h"
#include "platform/ime/InputMethod.h"
#include "support/DialogScript.h"

#include <QCheckBox>
#include <QLineEdit>

using namespace Qt::StringLiterals;

namespace {
// One row of 商品マスタ. A null QString or an empty Value stands for NULL in the table, which the tests
// keep apart from an empty text or a zero price.
struct Product {
    QString name, unit;
    // A Value rather than a Currency, so that no price (収入印紙) differs from price 0 (設置工事); display
    // and choosing treat the two differently.
    Value price;
    bool exempt;
    QString kana, category;
};
// Stored out of name and reading order.
const Product products[] = {
    {u"ボールペン（黒）"_s, u"本"_s, Value(Currency::fromYen(1200)), false, u"ﾎﾞｰﾙﾍﾟﾝ"_s, u"事務用品"_s},
    {u"設置工事"_s, u"式"_s, Value(Currency()), false, u"ｾｯﾁｺｳｼﾞ"_s, u"工事"_s},
    {u"100%再生紙_A4"_s, u"箱"_s, Value(Currency::fromRaw(12345600)), false, u"ｻｲｾｲｼ"_s, u"事務用品"_s},
    {u"収入印紙"_s, u"枚"_s, Value(), true, u"ｼｭｳﾆｭｳｲﾝｼ"_s, QString()},
    {u"1000再生紙XA4"_s, u"箱"_s, Value(Currency::fromYen(900)), false, u"ｱｲｾｲｼ"_s, u"事務用品B"_s},
};

// Turns a null string into a NULL parameter; an empty but non-null string would be stored as a
// text. 収入印紙 therefore gets a NULL category, which rowsOf prints as <N>.
Value text(const QString &s)
{
    return s.isNull() ? Value() : Value(s);
}

// Fills the tables before the window reads them. The insertion order becomes the rowid order that
// master returns, so the index in products is also the index in its result.
void store(ModKestM &state)
{
    Transaction tx(state.DataDB);
    for (const Product &p : products)
        state.DataDB.Execute(
            u"insert into 商品マスタ (品名, 単位, 単価, 非課税, ふりがな, 商品区分) "
            "values (?, ?, ?, ?, ?, ?)"_s,
            {text(p.name), text(p.unit), p.price, Value(p.exempt), text(p.kana), text(p.category)});
    const QStringList categories{u"事務用品"_s, u"工事"_s, u"事務用品B"_s};
    // Gives codes 01, 03 and 05 to the categories (i * 2 + 1 for i = 0, 1, 2), leaving gaps
    // between them. These are updates, so the code rows must already exist; a missing one would
    // store nothing.
    for (int i = 0; i < categories.size(); ++i)
        state.DataDB.Execute(u"update コードマスタ set sname = ? where kcode = '商品区分' and code = ?"_s,
                             {Value(categories[i]), Value(u"0%1"_s.arg(i * 2 + 1))});
    // Names unit slot 02 and not 01, so the first free slot lies before a used one. A registration
    // that appended after the last used slot would be noticed.
    state.DataDB.Execute(u"update コードマスタ set sname = '個' where kcode = '単位' and code = '02'"_s);
    tx.commit();
}

using Fixture = MasterFixture<Frm商品情報>;

// Reads the names from the grid, not from a table, so the result follows the current filter, order
// and edits.
QStringList names(Frm商品情報 &w)
{
    return gridRows(*w.Grid商品マスタ, {1});
}
// Returns -1 when the name is not listed. Call it again after an edit that renames a row, since it
// searches the texts as they are now.
int rowOf(Frm商品情報 &w, const QString &name)
{
    return int(names(w).indexOf(name));
}
void goToRow(Frm商品情報 &w, int row, int col)
{
    goToRow(*w.Grid商品マスタ, row, col);
}
// Snapshot of the stored products, one string per row with the cells joined by |. Ordering by
// rowid puts newly registered products last.
QStringList master(ModKestM &state)
{
    return rowsOf(state.DataDB,
                  u"select 品名, 単位, 単価, 非課税, ふりがな, 商品区分 from 商品マスタ order by rowid"_s);
}
// The texts in use for one kind of code, in code order; free slots have a NULL sname and are left
// out.
QStringList slots(ModKestM &state, const QString &kind)
{
    return rowsOf(state.DataDB,
                  u"select sname from コードマスタ where kcode = ? and sname is not null order by code"_s,
                  {Value(kind)});
}
// Reads the first column of the drop-down's own view, so it shows what a user could pick, not what
// the code table holds.
QStringList offered(DbDropDown &dd)
{
    QStringList texts;
    for (int r = 0; r < dd.view()->model()->rowCount(); ++r)
        texts << dd.view()->model()->index(r, 0).data().toString();
    return texts;
}
} // namespace

// The product window on the real main window: the list and its two splits, the automatic registration of
// units and categories, choosing into the quotation line, registering and deleting.
class ProductsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs a slot ending in _data first and then its namesake once per row. The column
    // names must match the QFETCH names, and the types must match too.
    void opensInTheProductOrder_data()
    {
        QTest::addColumn<QString>("order");
        QTest::addColumn<QStringList>("listed");
        // In name order % (U+0025) sorts before 0 (U+0030), so 100%再生紙_A4 precedes 1000再生紙XA4. The
        // reading order reverses the two, as ｱｲｾｲｼ comes before ｻｲｾｲｼ, so a window that ignored
        // the setting would fail one of the rows.
        QTest::newRow("by name") << u"品名順"_s
                                 << QStringList{u"100%再生紙_A4"_s, u"1000再生紙XA4"_s, u"ボールペン（黒）"_s,
                                                u"収入印紙"_s, u"設置工事"_s};
        QTest::newRow("by reading") << u"ふりがな順"_s
                                    << QStringList{u"1000再生紙XA4"_s, u"100%再生紙_A4"_s, u"収入印紙"_s,
                                                   u"設置工事"_s, u"ボールペン（黒）"_s};
    }
    void opensInTheProductOrder()
    {
        QFETCH(QString, order);
        QFETCH(QStringList, listed);
        Fixture f(u"Frm商品情報"_s, [&](ModKestM &s) {
            store(s);
            // Set in the setup callback, because the order has to be known when the window first
            // loads its list.
            s.Cfg商品表示順 = order;
        });
        // Stops the test here if no window opened, before the pointer is dereferenced below.
        QVERIFY(f.window);
        Frm商品情報 &w = *f.window;
        QCOMPARE(w.windowTitle(), u"商品情報"_s);
        QCOMPARE(names(w), listed);
        QVERIFY(w.Cn商品詳細->isHidden());
        // Focus arrives through the event loop, so the check is retried instead of made once.
        QTRY_VERIFY(hasFocus(w.cmb商品区分));
        DbGrid &g = *w.Grid商品マスタ;
        QCOMPARE(g.model()->headerData(1, Qt::Horizontal).toString(), u"品\u3000\u3000名"_s);
        // The mark and the name in the left split, the rest in the right one.
        QVERIFY(!g.leftPane()->isColumnHidden(0) && !g.leftPane()->isColumnHidden(1));
        // Both splits show the same columns, and each hides what the other displays. A column
        // hidden in both would be unreachable, one visible in both would appear twice.
        QVERIFY(g.isColumnHidden(0) && g.isColumnHidden(1));
        for (int col = 2; col <= 6; ++col)
            QVERIFY(g.leftPane()->isColumnHidden(col) && !g.isColumnHidden(col));
        // The category filter offers the stored categories in code order; typing changes nothing.
        QCOMPARE(comboItems(w.cmb商品区分), (QStringList{u"事務用品"_s, u"工事"_s, u"事務用品B"_s}));
        QCOMPARE(comboItems(w.cmb商品区分詳細), comboItems(w.cmb商品区分));
        w.cmb商品区分->setFocus(Qt::OtherFocusReason);
        QTest::keyClicks(w.cmb商品区分, u"abc"_s);
        QVERIFY(w.cmb商品区分->text().isEmpty());
    }

    // Without decimals 1234.56 is rounded to 1,235 and a zero price is blank; with decimals zero
    // reads 0.00. A missing price stays blank under each setting, so a blank cell alone does not
    // tell zero from none.
    void priceAsTheDecimalsSettingShowsIt_data()
    {
        QTest::addColumn<QString>("decimals");
        QTest::addColumn<QStringList>("shown");
        // ボールペン 1200, 設置工事 0, 100%再生紙 1234.56, 収入印紙 no price
        QTest::newRow("使用しない") << u"使用しない"_s
                                    << QStringList{u"1,200"_s, QString(), u"1,235"_s, QString()};
        QTest::newRow("数量+単価") << u"数量+単価"_s
                                   << QStringList{u"1,200.00"_s, u"0.00"_s, u"1,234.56"_s, QString()};
        QTest::newRow("単価") << u"単価"_s << QStringList{u"1,200.00"_s, u"0.00"_s, u"1,234.56"_s, QString()};
    }
    void priceAsTheDecimalsSettingShowsIt()
    {
        QFETCH(QString, decimals);
        QFETCH(QStringList, shown);
        Fixture f(u"Frm商品情報"_s, [&](ModKestM &s) {
            store(s);
            s.Cfg小数 = decimals;
        });
        Frm商品情報 &w = *f.window;
        QStringList prices;
        // Asks for the prices by name in a fixed order, so the expected lists do not depend on how
        // the grid is sorted.
        for (const QString &name : {u"ボールペン（黒）"_s, u"設置工事"_s, u"100%再生紙_A4"_s, u"収入印紙"_s})
            prices << w.Grid商品マスタ->model()->index(rowOf(w, name), 3).data().toString();
        QCOMPARE(prices, shown);
    }

    void filtersMatchLiterally_data()
    {
        QTest::addColumn<QString>("category");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("kana");
        QTest::addColumn<QStringList>("listed");
        // An exact match has to leave out 1000再生紙XA4, whose category 事務用品B merely begins with the
        // filter text.
        QTest::newRow("category, exactly") << u"事務用品"_s << QString() << QString()
                                           << QStringList{u"100%再生紙_A4"_s, u"ボールペン（黒）"_s};
        QTest::newRow("name in the middle")
            << QString() << u"再生"_s << QString() << QStringList{u"100%再生紙_A4"_s, u"1000再生紙XA4"_s};
        QTest::newRow("reading in the middle")
            << QString() << QString() << u"ｾｲ"_s << QStringList{u"100%再生紙_A4"_s, u"1000再生紙XA4"_s};
        // If % acted as a wildcard, 1000再生紙XA4 would be listed as well, since it also contains 再生.
        // In the next row an unescaped _ would likewise match the X of 紙XA.
        QTest::newRow("percent") << QString() << u"%再生"_s << QString() << QStringList{u"100%再生紙_A4"_s};
        QTest::newRow("underscore") << QString() << u"紙_A"_s << QString() << QStringList{u"100%再生紙_A4"_s};
        QTest::newRow("all three") << u"事務用品B"_s << u"再生"_s << u"ｱｲ"_s
                                   << QStringList{u"1000再生紙XA4"_s};
        // The name alone would find two products, but neither is in 工事. The filters are combined
        // with AND, and an empty result raises no message.
        QTest::newRow("all three, none meets them") << u"工事"_s << u"再生"_s << QString() << QStringList{};
    }
    void filtersMatchLiterally()
    {
        QFETCH(QString, category);
        QFETCH(QString, name);
        QFETCH(QString, kana);
        QFETCH(QStringList, listed);
        Fixture f(u"Frm商品情報"_s, store);
        DialogScript dialogs;
        Frm商品情報 &w = *f.window;
        // Has to exist before 読込 is clicked, because it records the texts shown while the list is
        // loading.
        BusyWatch busy(w.CnSyohinMsg, w.LblSyohinMsg);
        w.cmb商品区分->setText(category);
        w.txt品名->setText(name);
        w.txtかな->setText(kana);
        w.cmd読込->click();
        QCOMPARE(names(w), listed);
        QCOMPARE(busy.shown, QStringList{u"読込中です\uFF65\uFF65\uFF65\uFF65"_s});
        QVERIFY(dialogs.asked().isEmpty());
        // クリア empties the filters and the list.
        w.cmdクリア->click();
        QVERIFY(names(w).isEmpty());
        QVERIFY(w.cmb商品区分->text().isEmpty() && w.txt品名->text().isEmpty() &&
                w.txtかな->text().isEmpty());
    }

    void enterAcrossSplitsAndRows()
    {
        Fixture f(u"Frm商品情報"_s, store);
        Frm商品情報 &w = *f.window;
        DbGrid &g = *w.Grid商品マスタ;
        g.setFocus(Qt::OtherFocusReason);
        // From the name, typed or not, to the unit of the same row.
        goToRow(w, 1, 1);
        // Typing opens an editor inside the grid, so Return goes to inputWidget. Where nothing was
        // typed the key is sent to the grid itself.
        typeIntoGrid(g, u"X"_s);
        QTest::keyClick(g.inputWidget(), Qt::Key_Return);
        QCOMPARE(g.Col(), 2);
        QCOMPARE(g.text(1), u"X"_s);
        // From the category to the next row's name.
        goToRow(w, 1, 6);
        QTest::keyClick(&g, Qt::Key_Return);
        QCOMPARE(g.Col(), 1);
        // Comparing with the name at index 2 proves that the current row moved on from row 1, not
        // just the column.
        QCOMPARE(g.text(1), names(w).at(2));
        // Elsewhere one cell to the right.
        g.setCol(3);
        QTest::keyClick(&g, Qt::Key_Return);
        QCOMPARE(g.Col(), 4);
        // The last row's category: the last row stays.
        goToRow(w, 4, 6);
        // Typing first makes Return store the cell as well as move. With five products row 4 is
        // the last one, so there is no next row to go to.
        typeIntoGrid(g, u"工事"_s);
        QTest::keyClick(g.inputWidget(), Qt::Key_Return);
        QCOMPARE(g.Col(), 1);
        // Stepping past the last row would leave the grid at EOF without a current row, and the
        // next key would have nothing to act on.
        QVERIFY(!g.isEOF());
        QCOMPARE(g.text(1), names(w).at(4));
        QVERIFY(hasFocus(&g));
        // The edit reached the work table at once.
        QCOMPARE(rowsOf(f.state.WorkDB, u"select 商品区分 from w商品マスタ order by rowid desc limit 1"_s),
                 QStringList{u"工事"_s});
    }

    void typedUnitIsRegisteredAndOffered()
    {
        Fixture f(u"Frm商品情報"_s, store);
        DialogScript dialogs;
        Frm商品情報 &w = *f.window;
        DbGrid &g = *w.Grid商品マスタ;
        QCOMPARE(offered(*w.DD単位参照), QStringList{u"個"_s});
        g.setFocus(Qt::OtherFocusReason);
        // A new unit takes the first free slot and is offered at once, in the grid and in the pane.
        editCell(g, 0, 2, u"ケース"_s);
        // Slot 02 already holds 個, so the new unit must land in 01; that is also why ケース is listed
        // before 個 below.
        QCOMPARE(rowsOf(f.state.DataDB,
                        u"select code from コードマスタ where kcode = '単位' and sname = 'ケース'"_s),
                 QStringList{u"01"_s});
        QCOMPARE(offered(*w.DD単位参照), (QStringList{u"ケース"_s, u"個"_s}));
        QCOMPARE(comboItems(w.cmb単位), (QStringList{u"ケース"_s, u"個"_s}));
        QCOMPARE(rowsOf(f.state.WorkDB, u"select sname from w単位参照"_s),
                 (QStringList{u"ケース"_s, u"個"_s}));
        // A unit already held changes nothing.
        editCell(g, 1, 2, u"個"_s);
        // A second 個 would show up here as a third entry.
        QCOMPARE(slots(f.state, u"単位"_s), (QStringList{u"ケース"_s, u"個"_s}));
        // A new category reaches the grid's list at once, the filter's only after クリア.
        editCell(g, 0, 6, u"備品"_s);
        QVERIFY(offered(*w.DD商品区分).contains(u"備品"_s));
        QVERIFY(!comboItems(w.cmb商品区分).contains(u"備品"_s));
        w.cmdクリア->click();
        QVERIFY(comboItems(w.cmb商品区分).contains(u"備品"_s));
        // The registration of units and categories asks nothing; a message box at any point above
        // would be recorded here.
        QVERIFY(dialogs.asked().isEmpty());
    }

    void noFreeUnitSlotStoresNothing()
    {
        Fixture f(u"Frm商品情報"_s, [](ModKestM &s) {
            store(s);
            // Runs after store and gives each unit slot a text made from its code (u01, u02 and so
            // on), which also replaces 個. No NULL slot is left for a new unit.
            s.DataDB.Execute(u"update コードマスタ set sname = 'u' || code where kcode = '単位'"_s);
        });
        Frm商品情報 &w = *f.window;
        const QStringList before = slots(f.state, u"単位"_s);
        // Confirms that the slots are really full before the edit; otherwise the comparison after
        // it would prove little.
        QCOMPARE(before.size(), 30);
        editCell(*w.Grid商品マスタ, 0, 2, u"ケース"_s);
        QCOMPARE(slots(f.state, u"単位"_s), before);
        QCOMPARE(offered(*w.DD単位参照).size(), 30);
        // The text stays in the row.
        QCOMPARE(rowsOf(f.state.WorkDB, u"select count(*) from w商品マスタ where 単位 = 'ケース'"_s),
                 QStringList{u"1"_s});
    }

    // Each row names a product and the line expected after choosing it. Old values are put into
    // the line first, so a cell that was left alone can be told from one that was overwritten.
    void choosingWritesTheCurrentLine_data()
    {
        QTest::addColumn<QString>("decimals");
        QTest::addColumn<QString>("product");
        QTest::addColumn<QString>("line"); // 品名|単位|単価|非課税|ふりがな|商品区分 of the line afterwards
        // The line held 旧品/旧/500/…/旧区分 before.
        QTest::newRow("all cells") << u"使用しない"_s << u"ボールペン（黒）"_s
                                   << u"ボールペン（黒）|本|1200|False|ﾎﾞｰﾙﾍﾟﾝ|事務用品"_s;
        QTest::newRow("as shown, whole yen")
            << u"使用しない"_s << u"100%再生紙_A4"_s << u"100%再生紙_A4|箱|1235|False|ｻｲｾｲｼ|事務用品"_s;
        // What is written follows the display, not the stored price: the same product gives 1235
        // without decimals and 1234.56 with them.
        QTest::newRow("as shown, decimals")
            << u"数量+単価"_s << u"100%再生紙_A4"_s << u"100%再生紙_A4|箱|1234.56|False|ｻｲｾｲｼ|事務用品"_s;
        // The grid shows a blank for this price, yet 0 has to replace the old 500. Taking the
        // displayed text alone would confuse it with a missing price.
        QTest::newRow("price 0 shown as nothing")
            << u"使用しない"_s << u"設置工事"_s << u"設置工事|式|0|False|ｾｯﾁｺｳｼﾞ|工事"_s;
        // NULL price and category leave the line's 500 and 旧区分 standing, while the cells that do
        // have a value are replaced.
        QTest::newRow("no price, no category: the line's stay")
            << u"使用しない"_s << u"収入印紙"_s << u"収入印紙|枚|500|True|ｼｭｳﾆｭｳｲﾝｼ|旧区分"_s;
    }
    void choosingWritesTheCurrentLine()
    {
        QFETCH(QString, decimals);
        QFETCH(QString, product);
        QFETCH(QString, line);
        Fixture f(u"Frm商品情報"_s, [&](ModKestM &s) {
            store(s);
            s.Cfg小数 = decimals;
            // Work table prices are in ten-thousandths, so 5000000 is the 500 yen expected to
            // survive when the product has no price.
            s.WorkDB.Execute(
                u"update w明細 set 品名 = '旧品', 単位 = '旧', 単価 = 5000000, ふりがな = 'ｷｭｳ', "
                "商品区分 = '旧区分' where 行番号 = 3"_s);
        });
        DialogScript dialogs;
        QuotationTab &q = f.quotation();
        DbGrid &lines = *q.Grid明細;
        // The line was changed by SQL behind the grid's back, so the grid must reload before it is
        // positioned.
        lines.Refresh();
        // Bookmarks count from 0, so 2 is the third line, the one with 行番号 3 prepared above.
        lines.setBookmark(*lines.dataControl()->bookmark(2));
        Frm商品情報 &w = *f.window;
        goToRow(w, rowOf(w, product), 1);
        w.cmd選択->click();
        QStringList cells;
        // Picks the line's columns in the order of the expected string. Column 5, the amount, is
        // left out here and checked on its own below.
        for (int col : {1, 3, 4, 6, 7, 9})
            cells << lines.value(col).toString();
        QCOMPARE(cells.join(u'|'), line);
        // After choosing, the cursor waits in the column next to the name, and the focus goes to
        // the quotation so that typing can go on there.
        QCOMPARE(lines.Col(), 2);
        QTRY_VERIFY(hasFocus(&lines));
        // The window stays open with its list; no amount is computed.
        QVERIFY(f.window && f.window->isVisible());
        QVERIFY(lines.value(5).isNull());
        QVERIFY(dialogs.asked().isEmpty());
    }

    void choosingTwiceAndOntoASubtotalLine()
    {
        Fixture f(u"Frm商品情報"_s, store);
        DialogScript dialogs;
        QuotationTab &q = f.quotation();
        DbGrid &lines = *q.Grid明細;
        Frm商品情報 &w = *f.window;
        goToRow(w, rowOf(w, u"ボールペン（黒）"_s), 1);
        w.cmd選択->click();
        // The clerk moves on a line; a double-click chooses the next product into it.
        lines.MoveNext();
        // The name column is visible in the left split alone, so the point is taken from that pane
        // and the clicks go to its viewport, whose coordinates visualRect uses.
        const QPoint at = w.Grid商品マスタ->leftPane()
                              ->visualRect(w.Grid商品マスタ->model()->index(rowOf(w, u"設置工事"_s), 1))
                              .center();
        QTest::mouseClick(w.Grid商品マスタ->leftPane()->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(w.Grid商品マスタ->leftPane()->viewport(), Qt::LeftButton, {}, at);
        // Called before the table is read, so that a choice still held as an edit of the current
        // line is counted too.
        lines.Update();
        QCOMPARE(rowsOf(f.state.WorkDB, u"select 品名 from w明細 where 行番号 <= 2 order by 行番号"_s),
                 (QStringList{u"ボールペン（黒）"_s, u"設置工事"_s}));
        // A subtotal line takes nothing and says why.
        f.state.WorkDB.Execute(u"update w明細 set 品名 = ' 小 計', 小計 = 1 where 行番号 = 3"_s);
        lines.Refresh();
        lines.setBookmark(*lines.dataControl()->bookmark(2));
        dialogs.expect(MessageAnswer::Ok);
        w.cmd選択->click();
        QCOMPARE(dialogs.asked().size(), 1);
        QCOMPARE(dialogs.asked()[0].text, u"小計行は変更できません。行削除してください。"_s);
        QCOMPARE(lines.value(1), Value(u" 小 計"_s));
        // The price is still NULL, so the refusal came before any part of the product was written.
        QVERIFY(lines.value(4).isNull());
        QVERIFY(f.window);
    }

    void registeringAndDeleting()
    {
        Fixture f(u"Frm商品情報"_s, store);
        DialogScript dialogs;
        Frm商品情報 &w = *f.window;
        DbGrid &g = *w.Grid商品マスタ;
        // Taken before the edits and then changed by hand into the expected result, so products
        // that must stay as they were are compared as well.
        QStringList expected = master(f.state);
        editCell(g, rowOf(w, u"設置工事"_s), 3, u"15000"_s);
        editCell(g, rowOf(w, u"収入印紙"_s), 1, u"収入印紙 200円"_s);
        // A row without a name is skipped when registering: the stored ボールペン（黒） is expected back
        // unchanged, neither renamed nor deleted.
        editCell(g, rowOf(w, u"ボールペン（黒）"_s), 1, QString());
        // A price that is no number is not taken.
        goToRow(w, rowOf(w, u"1000再生紙XA4"_s), 3);
        typeIntoGrid(g, u"abc"_s);
        // Escape drops whatever the editor holds, so the price of 1000再生紙XA4 must still be 900 in
        // the comparison below.
        QTest::keyClick(g.inputWidget(), Qt::Key_Escape);
        dialogs.expect(MessageAnswer::Yes);
        w.cmd登録->click();
        QCOMPARE(dialogs.asked().last().text, u"商品情報 を登録します。よろしいですか"_s);
        // The name is unchanged, so the stored row gets the new price and keeps its place at index
        // 1.
        expected[1] = u"設置工事|式|15000|False|ｾｯﾁｺｳｼﾞ|工事"_s;
        // The name is the key: a renamed row is added as a new product at the end, and the stored
        // 収入印紙 stays beside it.
        expected << u"収入印紙 200円|枚|<N>|True|ｼｭｳﾆｭｳｲﾝｼ|<N>"_s;
        QCOMPARE(master(f.state), expected);

        // Delete the marked rows: every stored row of the name, only the marked row of the list.
        f.state.DataDB.Execute(u"insert into 商品マスタ (品名, 単価) values ('設置工事', 1)"_s);
        const int row = rowOf(w, u"設置工事"_s);
        goToRow(w, row, 0);
        clickCell(g, row, 0);
        // Makes sure the click on column 0 set the mark, since 削除 works on marked rows.
        QCOMPARE(g.value(0), Value(true));
        dialogs.expect(MessageAnswer::Yes);
        w.cmd削除->click();
        // The | after the name keeps the substring filter from matching longer names that merely
        // start the same way.
        QCOMPARE(master(f.state).filter(u"設置工事|"_s).size(), 0);
        QVERIFY(!names(w).contains(u"設置工事"_s));
        QVERIFY(names(w).contains(QString())); // the emptied name stays in the list, unregistered
    }

    void failedRegisteringLeavesTheMaster()
    {
        Fixture f(u"Frm商品情報"_s, store);
        DialogScript dialogs;
        Frm商品情報 &w = *f.window;
        // Makes SQLite refuse each insert into the master, so registering a new name fails with a
        // known error text.
        f.state.DataDB.Execute(u"create trigger refuse before insert on 商品マスタ "
                               "begin select raise(abort, '拒否されました'); end"_s);
        const QStringList before = master(f.state);
        // Two changes on purpose: a new price for a stored product and a new name that needs an
        // insert. When the insert fails, the price must not remain changed either, so registering
        // has to be all or nothing.
        editCell(*w.Grid商品マスタ, 0, 3, u"1"_s);
        editCell(*w.Grid商品マスタ, 1, 1, u"新しい品"_s);
        // Two answers in the order of the boxes: Yes to the question, then Ok to the error
        // message.
        dialogs.expect(MessageAnswer::Yes);
        dialogs.expect(MessageAnswer::Ok);
        w.cmd登録->click();
        QCOMPARE(dialogs.asked().size(), 2);
        QVERIFY(dialogs.asked()[1].text.startsWith(u"商品情報を登録できませんでした。"_s));
        QVERIFY(dialogs.asked()[1].text.contains(u"拒否されました"_s));
        QCOMPARE(master(f.state), before);
        // The edit is still in the list after the failure, so the user can try again without
        // retyping it.
        QVERIFY(names(w).contains(u"新しい品"_s));
    }

    void pane()
    {
        Fixture f(u"Frm商品情報"_s, store);
        DialogScript dialogs;
        Frm商品情報 &w = *f.window;
        DbGrid &g = *w.Grid商品マスタ;
        // 詳細 copies the current row.
        goToRow(w, rowOf(w, u"収入印紙"_s), 1);
        w.cmd詳細->click();
        QCOMPARE(w.txt品名詳細->text(), u"収入印紙"_s);
        QCOMPARE(w.cmb単位->text(), u"枚"_s);
        // The missing price arrives in the pane as null, whereas 新規 below sets a real zero.
        QVERIFY(w.num単価->value().isNull());
        QVERIFY(w.Chk非課税->isChecked());
        QVERIFY(w.cmb商品区分詳細->text().isEmpty());
        // 新規: empty, price 0, not exempt.
        w.cmd新規->click();
        QVERIFY(w.txt品名詳細->text().isEmpty() && w.cmb単位->text().isEmpty());
        QCOMPARE(w.num単価->value(), Value(Currency()));
        QVERIFY(!w.Chk非課税->isChecked());
        // An empty name is told, and the name box takes the focus.
        dialogs.expect(MessageAnswer::Ok);
        // Moves the focus away first, so finding it in the name box afterwards can only come from
        // the refused registration.
        w.cmd閉じる->setFocus();
        w.cmd登録詳細->click();
        QCOMPARE(dialogs.asked().last().caption, u"情報"_s);
        QCOMPARE(dialogs.asked().last().text, u"品名を記入してください。"_s);
        QTRY_VERIFY(hasFocus(w.txt品名詳細));
        // Enter in the unit box moves to the price.
        w.cmb単位->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(w.cmb単位, Qt::Key_Return);
        QTRY_VERIFY(hasFocus(w.num単価));

        w.txt品名詳細->setText(u"ケーブル"_s);
        w.cmb単位->setText(u"本"_s);
        w.num単価->setValue(Value(Currency::fromYen(450)));
        w.Chk非課税->setChecked(true);
        w.txtふりがな詳細->setText(u"ｹｰﾌﾞﾙ"_s);
        w.cmb商品区分詳細->setText(u"備品"_s);
        w.cmd登録詳細->setFocus();
        dialogs.expect(MessageAnswer::Yes);
        w.cmd登録詳細->click();
        // The new product is the last row, and its price is stored as 450 in the same form as
        // those coming from the list.
        QCOMPARE(master(f.state).last(), u"ケーブル|本|450|True|ｹｰﾌﾞﾙ|備品"_s);
        // The pane's category is not a code text.
        QVERIFY(!slots(f.state, u"商品区分"_s).contains(u"備品"_s));
        // The new product is also the grid's current row, with the cursor on its name.
        QCOMPARE(g.text(1), u"ケーブル"_s);
        QCOMPARE(g.Col(), 1);
        QVERIFY(w.txt品名詳細->text().isEmpty());
        QVERIFY(w.Cn商品詳細->isVisible());
        QVERIFY(hasFocus(w.cmd登録詳細)); // the focus stays where it was

        // The pane was emptied after registering, so the name is entered again; it alone
        // identifies the product to delete.
        w.txt品名詳細->setText(u"ケーブル"_s);
        dialogs.expect(MessageAnswer::Yes);
        w.cmd削除詳細->click();
        QCOMPARE(dialogs.asked().last().text, u"ケーブル を削除します。よろしいですか"_s);
        QVERIFY(master(f.state).filter(u"ケーブル|"_s).isEmpty());
        QVERIFY(w.txt品名詳細->text().isEmpty());
        QTRY_VERIFY(hasFocus(w.txt品名詳細));

        // 詳細 on an empty list shows an empty pane, the box unticked.
        w.cmdクリア->click();
        // Ticked beforehand, so that the unticked box below shows that 詳細 cleared it.
        w.Chk非課税->setChecked(true);
        w.cmd詳細->click();
        QVERIFY(w.txt品名詳細->text().isEmpty());
        QVERIFY(!w.Chk非課税->isChecked());
    }

    void inputMethodByColumn()
    {
        Fixture f(u"Frm商品情報"_s, store);
        DbGrid &g = *f.window->Grid商品マスタ;
        g.setFocus(Qt::OtherFocusReason);
        // The order alternates between columns that open the input method and those that close it
        // (1 open, 0 closed, 2 open, 3 closed and so on). Each step has to switch the state, so
        // one left over from the previous column cannot pass.
        for (int col : {1, 0, 2, 3, 5, 4, 6}) {
            g.setCol(col);
            QCOMPARE(InputMethod::isOpen(g.inputWidget()), col != 0 && col != 3 && col != 4);
        }
    }

    void oneWindowAndHint()
    {
        Fixture f(u"Frm商品情報"_s, store);
        // A QPointer becomes null when the window is destroyed, so it tells both that the same
        // window is reused and that closing really deletes it.
        QPointer<Frm商品情報> first = f.window;
        f.state.DataDB.Execute(u"insert into 商品マスタ (品名) values ('後から')"_s);
        f.open(u"Frm商品情報"_s);
        QCOMPARE(f.window, first);
        // The list still has five rows although a sixth product is stored: opening the window
        // again brings back the existing one without reloading it.
        QCOMPARE(names(*f.window).size(), 5);
        f.window->cmdHint->click();
        QCOMPARE(f.state.HintFormName, u"Frm商品情報"_s);
        QCOMPARE(f.state.HintCtlName, u"cmdHint"_s);
        QCOMPARE(f.state.HintFormTitle, u"商品情報"_s);
        f.window->cmd閉じる->click();
        // Waits for the old window to be gone before opening again; otherwise the next open could
        // meet the old one, with its five rows.
        QTRY_VERIFY(!first);
        f.open(u"Frm商品情報"_s);
        QCOMPARE(names(*f.window).size(), 6);

        // Closing the main window closes this one quietly, a new unit still being typed into the list.
        DialogScript dialogs;
        DbGrid &g = *f.window->Grid商品マスタ;
        g.setFocus(Qt::OtherFocusReason);
        goToRow(*f.window, 0, 2);
        // Leaves the editor open with a unit that is not registered yet, so closing has to deal
        // with an unfinished edit without raising a message box.
        typeIntoGrid(g, u"ケース"_s);
        QPointer<Frm商品情報> open = f.window;
        f.main->close();
        QTRY_VERIFY(!open);
        QVERIFY(dialogs.asked().isEmpty());
    }
};

// Supplies main, with a QApplication for the widgets. The .moc file has to be included after it
// because the Q_OBJECT class is defined in a source file rather than a header.
QTEST_MAIN(ProductsTest)
#include "tst_products.moc"
