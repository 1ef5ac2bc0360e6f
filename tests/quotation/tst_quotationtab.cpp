/*
 * Tests the header of the quotation tab inside a main window: clearing and refilling lists, the
 * quotation number, product and customer lookups, keyboard movement and entries made from the
 * master windows. Each test builds its own MainWindowFixture, so database rows, settings and
 * controls do not carry over. The usual path is to prepare rows and settings, trigger a tab method
 * or a simulated focus, key or mouse event, and then compare the controls with the work tables.
 * Preparation comes before Clear見積書, because that call is what takes over settings and, when asked
 * to reload, the lists.
 */
#include "MainWindowFixture.h"
#include "platform/controls/ComboBox.h"
#include "platform/controls/DateBox.h"
#include "platform/controls/Label.h"
#include "platform/controls/MemoBox.h"
#include "platform/controls/NumberBox.h"
#include "platform/controls/TextBox.h"
#include "platform/grid/DbDropDown.h"
#include "platform/grid/DbGrid.h"
#include "support/DialogScript.h"

#include <QTabWidget>
#include <QTableView>

using namespace Qt::StringLiterals;

// The quotation tab's header: clearing, lists, lookups and the customer box's rules.
class QuotationTabTest : public QObject {
    Q_OBJECT

    static QStringList items(ComboBox *box)
    {
        QStringList list;
        for (int i = 0; i < box->count(); ++i)
            list << box->itemText(i);
        return list;
    }
    // The rules of a box run when it loses the focus, so the focus must first be in it. Processing
    // events afterwards lets work queued by the focus change finish before the caller checks.
    static void leave(QWidget *from, QWidget *to)
    {
        from->setFocus(Qt::OtherFocusReason);
        to->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
    }

private Q_SLOTS:
    void clearingWithReload()
    {
        MainWindowFixture f;
        QuotationTab &q = f.quotation();
        Database &db = f.state.DataDB;
        // Code 03 is named before code 01, yet the list below is expected as 現金 (01), then 月末締め
        // (03): the code decides the order, not the order of the updates.
        db.Execute(u"update コードマスタ set sname = '月末締め' where kcode = '支払条件' and code = '03'"_s);
        db.Execute(u"update コードマスタ set sname = '現金' where kcode = '支払条件' and code = '01'"_s);
        db.Execute(u"update コードマスタ set sname = '個' where kcode = '単位' and code = '02'"_s);
        // Both the insertion order and the character order of the names would put 山田商店 first. The
        // expected list starts with 青木工務店 because ｱｵｷ sorts before ﾔﾏﾀﾞ.
        db.Execute(
            u"insert into 顧客マスタ (顧客名, ふりがな) values ('山田商店', 'ﾔﾏﾀﾞ'), ('青木工務店', 'ｱｵｷ')"_s);
        db.Execute(
            u"insert into 商品マスタ (品名, ふりがな, 単価) values ('ボルト', 'ﾎﾞﾙﾄ', 300000), ('ナット', 'ﾅｯﾄ', 100000)"_s);
        // The counter holds the highest number used, so clearing with a reload offers 41 + 1 = 42.
        db.Execute(u"update 自社情報 set 最大見積書番号 = 41"_s);
        f.state.Cfg商品表示順 = u"品名順"_s;
        // Old content goes into a text box, a stamp box, a total and a line, so that their
        // emptiness afterwards comes from the clearing and not from a fresh window.
        q.txt件名->setText(u"古い件名"_s);
        q.txt印鑑[2]->setText(u"係"_s);
        q.num合計->setValue(Value(Currency::fromYen(5)));
        f.state.WorkDB.Execute(u"update w明細 set 品名 = 'x' where 行番号 = 3"_s);
        q.Clear見積書(true);

        QCOMPARE(q.txtNo->text(), u"42"_s);
        QCOMPARE(q.cmb敬称->text(), u"様"_s);
        QCOMPARE(items(q.cmb敬称), (QStringList{u"様"_s, u"御中"_s, u"殿"_s}));
        QCOMPARE(items(q.cmb顧客税区分), (QStringList{u"外税"_s, u"内税"_s, u"非課税"_s, QString()}));
        QCOMPARE(q.dt日付->value(), Value(QDate::currentDate()));
        QVERIFY(q.txt件名->text().isEmpty());
        QVERIFY(q.txt印鑑[2]->text().isEmpty());
        // A cleared total is null, which is different from a total of zero.
        for (NumberBox *box : {q.num見積金額, q.num税抜計, q.num消費税, q.num合計})
            QVERIFY(box->value().isNull());
        // The history tab's search lists are refilled by the same call, so a change to the list
        // loading affects both tabs.
        QCOMPARE(items(q.cmb支払条件), (QStringList{u"現金"_s, u"月末締め"_s}));
        QCOMPARE(items(f.history().cmb支払条件検索), (QStringList{u"現金"_s, u"月末締め"_s}));
        // No name was given to a 納期 code above, so this list stays empty.
        QVERIFY(items(q.cmb納期).isEmpty());
        QCOMPARE(items(q.cmb顧客名), (QStringList{u"青木工務店"_s, u"山田商店"_s}));
        QCOMPARE(items(f.history().cmb履歴顧客名), items(q.cmb顧客名));
        QCOMPARE(items(f.history().cmb顧客名検索), items(q.cmb顧客名));

        // 100 empty lines, numbered 1 to 100 in the order read
        auto rs = f.state.WorkDB.OpenRecordset(u"w明細"_s);
        QCOMPARE(rs.RecordCount(), 100);
        // The counter advances with the records, so this checks the reading order of the line
        // numbers and not just that they exist.
        for (int i = 1; !rs.isEOF(); rs.MoveNext(), ++i) {
            QCOMPARE(rs.value(u"行番号"_s), Value(i));
            QVERIFY(rs.value(u"品名"_s).isNull());
            QCOMPARE(rs.value(u"行挿入"_s), Value(false));
        }
        // The names are joined in the order the rows are read, so the string also reveals the sort
        // order: ナット before ボルト, the reverse of the insertion.
        QCOMPARE(f.state.WorkDB.scalar(u"select group_concat(品名) from w商品参照"_s),
                 Value(u"ナット,ボルト"_s));
        QCOMPARE(f.state.WorkDB.scalar(u"select group_concat(sname) from w単位参照"_s), Value(u"個"_s));
        // アンカー has the reading ﾝ, which sorts last, while its name would sort first. Its place at
        // the end shows that SetDD品名 alone picks up both the changed setting and the new product.
        f.state.Cfg商品表示順 = u"ふりがな順"_s;
        db.Execute(u"insert into 商品マスタ (品名, ふりがな) values ('アンカー', 'ﾝ')"_s);
        q.SetDD品名();
        QCOMPARE(f.state.WorkDB.scalar(u"select group_concat(品名) from w商品参照"_s),
                 Value(u"ナット,ボルト,アンカー"_s));
    }

    // Without a reload, the number already shown stays, and a customer added since the lists were
    // filled does not appear yet.
    void clearingWithoutReloadKeepsNumberAndLists()
    {
        MainWindowFixture f;
        QuotationTab &q = f.quotation();
        q.txtNo->setText(u"77"_s);
        f.state.DataDB.Execute(u"insert into 顧客マスタ (顧客名) values ('後から')"_s);
        q.Clear見積書(false);
        QCOMPARE(q.txtNo->text(), u"77"_s);
        QVERIFY(!items(q.cmb顧客名).contains(u"後から"_s));
    }

    void clearingResetsTheTab_data()
    {
        QTest::addColumn<bool>("reload");
        QTest::newRow("lists reloaded") << true;
        QTest::newRow("lists kept") << false;
    }
    // Everything except the number and the lists must come out the same with and without a reload,
    // which is why most checks below do not look at the flag.
    void clearingResetsTheTab()
    {
        QFETCH(bool, reload);
        MainWindowFixture f;
        QuotationTab &q = f.quotation();
        // The tax category and the company name are set before the clearing, which takes them from
        // the settings into the header.
        f.state.Cfg税区分 = u"内税"_s;
        f.state.Cfg自社名 = u"見本工業"_s;
        q.txtNo->setText(u"77"_s);
        q.cmb敬称->setText(u"殿"_s);
        q.cmb顧客税区分->setText(u"非課税"_s);
        q.cmb納期->setText(u"即納"_s);
        q.txtメモ->setText(u"メモ"_s);
        q.dt日付->setValue(Value(QDate(2001, 2, 3)));
        f.state.DataDB.Execute(u"insert into 顧客マスタ (顧客名) values ('後から')"_s);
        f.state.WorkDB.Execute(u"update w明細 set 品名 = '品', 数量 = 2, 金額 = 30000, 非課税 = 1, 小計 = 1 "
                               "where 行番号 <= 3"_s);
        // Half of the lines are removed, so blanking the remaining ones is not enough: the
        // clearing has to bring the table back to 100.
        f.state.WorkDB.Execute(u"delete from w明細 where 行番号 > 50"_s);
        f.state.LinesEdited = true;
        // Calculating first puts a figure into the totals, so the null and empty checks after the
        // clearing have something to disprove.
        q.Calc明細(); // shows 0 before tax
        q.Clear見積書(reload);

        // A new fixture has no number used yet, so a reload offers 1; otherwise the typed 77 is
        // kept.
        QCOMPARE(q.txtNo->text(), reload ? u"1"_s : u"77"_s);
        QCOMPARE(items(q.cmb顧客名).contains(u"後から"_s), reload);
        QCOMPARE(q.cmb敬称->text(), u"様"_s);
        QCOMPARE(q.cmb顧客税区分->text(), u"内税"_s);
        QVERIFY(q.cmb納期->text().isEmpty());
        QVERIFY(q.txtメモ->text().isEmpty());
        QCOMPARE(q.dt日付->value(), Value(QDate::currentDate()));
        QCOMPARE(q.lbl自社名->text(), u"見本工業"_s);
        for (NumberBox *box : {q.num見積金額, q.num税抜計, q.num消費税, q.num合計})
            QVERIFY2(box->value().isNull() && box->text().isEmpty(), qPrintable(box->text()));
        QCOMPARE(f.state.WorkDB.scalar(
                     u"select count(*) from w明細 where 品名 is null and 数量 is null and "
                     "単価 is null and 金額 is null and 非課税 = 0 and 小計 = 0 and 行挿入 = 0"_s),
                 Value(100));
        // 100 distinct numbers within 1 to 100 mean that none is missing. With the grid's row
        // count of 100 below, none can be doubled either.
        QCOMPARE(f.state.WorkDB.scalar(
                     u"select count(distinct 行番号) from w明細 where 行番号 between 1 and 100"_s),
                 Value(100));
        // The grid shows the new lines.
        QCOMPARE(q.Grid明細->model()->rowCount(), 100);
        q.Grid明細->MoveFirst();
        // The first line had 品名 set to 品 before, so a null here shows that the grid dropped its
        // old rows.
        QCOMPARE(q.Grid明細->value(1), Value());
    }

    // Only 品名順 sorts by name. An empty or unknown setting falls back to the reading: ﾅｯﾄ, ﾎﾞﾙﾄ, ﾝ,
    // which puts アンカー last.
    void productListOrder_data()
    {
        QTest::addColumn<QString>("order");
        QTest::addColumn<QStringList>("names");
        const QStringList byName{u"アンカー"_s, u"ナット"_s, u"ボルト"_s};
        const QStringList byReading{u"ナット"_s, u"ボルト"_s, u"アンカー"_s};
        QTest::newRow("品名順") << u"品名順"_s << byName;
        QTest::newRow("ふりがな順") << u"ふりがな順"_s << byReading;
        QTest::newRow("empty") << QString() << byReading;
        QTest::newRow("anything else") << u"登録順"_s << byReading;
    }
    void productListOrder()
    {
        QFETCH(QString, order);
        QFETCH(QStringList, names);
        MainWindowFixture f;
        QuotationTab &q = f.quotation();
        f.state.DataDB.Execute(u"insert into 商品マスタ (品名, ふりがな) values ('ボルト', 'ﾎﾞﾙﾄ'), "
                               "('アンカー', 'ﾝ'), ('ナット', 'ﾅｯﾄ')"_s);
        f.state.Cfg商品表示順 = order;
        q.Clear見積書(true);
        // Reads the model behind the drop-down's view, so the test covers what the user is offered
        // and not just the work table.
        QAbstractItemModel *list = q.DD商品参照->view()->model();
        QStringList shown;
        for (int row = 0; row < list->rowCount(); ++row)
            shown << list->index(row, 0).data().toString();
        QCOMPARE(shown, names);
    }

    // Get returns the stored number plus one, and Set stores a number only if it raises the
    // counter. Neither needs an existing row: Get then answers 1 and Set adds the row.
    void nextNumberFromTheCounter()
    {
        MainWindowFixture f;
        QuotationTab &q = f.quotation();
        QCOMPARE(q.Proc管理(u"最大見積書番号"_s, u"Get"_s), u"1"_s);
        f.state.DataDB.Execute(u"delete from 自社情報"_s);
        QCOMPARE(q.Proc管理(u"最大見積書番号"_s, u"Get"_s), u"1"_s);
        q.Proc管理(u"最大見積書番号"_s, u"Set"_s, u"3"_s); // adds the row
        QCOMPARE(f.state.DataDB.scalar(u"select count(*) from 自社情報"_s), Value(1));
        QCOMPARE(q.Proc管理(u"最大見積書番号"_s, u"Get"_s), u"4"_s);
        f.state.DataDB.Execute(u"update 自社情報 set 最大見積書番号 = 10"_s);
        // Starting from 10, the first 12 raises the counter; the second 12, the 10 and the 5 leave
        // it alone. The next number is therefore 13 and not 6.
        for (const auto n : {u"12", u"12", u"10", u"5"})
            q.Proc管理(u"最大見積書番号"_s, u"Set"_s, QString::fromUtf16(n));
        QCOMPARE(q.Proc管理(u"最大見積書番号"_s, u"Get"_s), u"13"_s);
        // A counter name that is not known gives an empty string rather than a number.
        QCOMPARE(q.Proc管理(u"他の番号"_s, u"Get"_s), QString());
        // copying to the next number twice shows the same number
        q.Tenki見積書();
        const QString first = q.txtNo->text();
        q.Tenki見積書();
        QCOMPARE(q.txtNo->text(), first);
        QCOMPARE(first, u"13"_s);
    }

    // Seek商品 takes its input from Fnd品名 and leaves its results in the other Fnd fields of the
    // shared state, so a caller has to set the name first and read the results before the next
    // search.
    void lookups()
    {
        MainWindowFixture f;
        QuotationTab &q = f.quotation();
        f.state.DataDB.Execute(u"insert into 商品マスタ (品名, 単位, 単価, 非課税, ふりがな) values "
                               "('ボルト', '本', 305000, 1, 'ﾎﾞﾙﾄ'), ('空', null, null, 0, null)"_s);
        f.state.Fnd品名 = Value(u"ボルト"_s);
        q.Seek商品();
        QCOMPARE(f.state.Fnd単位, u"本"_s);
        // The raw value counts ten-thousandths of a yen, so 305000 stands for 30.5 yen.
        QCOMPARE(f.state.Fnd単価, Currency::fromRaw(305000));
        QVERIFY(f.state.Fnd非課税);
        QCOMPARE(f.state.Fndふりがな, Value(u"ﾎﾞﾙﾄ"_s));
        f.state.Fnd品名 = Value(u"空"_s);
        q.Seek商品();
        // Null columns of a stored product arrive as an empty unit and a zero price, not as nulls.
        QCOMPARE(f.state.Fnd単位, QString());
        QCOMPARE(f.state.Fnd単価, Currency());
        // A name that is not in the table ends with no exemption and a null reading.
        f.state.Fnd品名 = Value(u"ない"_s);
        q.Seek商品();
        QVERIFY(!f.state.Fnd非課税);
        QVERIFY(f.state.Fndふりがな.isNull());
    }

    // The stored information decides whether a customer is taken over. If it is there, honorific
    // and tax category follow, even when they are null, which blanks both boxes as for 佐藤. If it
    // is null, as for 青木, the stored 様 and 外税 are ignored and the typed values stay, just as for
    // an unknown name.
    void customerBoxRules_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("info");
        QTest::addColumn<QString>("honorific");
        QTest::addColumn<QString>("category");
        QTest::newRow("stored with information")
            << u"山田商店"_s << u"東京都\r\n03-1111"_s << u"御中"_s << u"内税"_s;
        QTest::newRow("stored, Null honorific and tax") << u"佐藤"_s << u"大阪"_s << QString() << QString();
        QTest::newRow("stored without information") << u"青木"_s << u"手で書いた"_s << u"殿"_s << u"非課税"_s;
        QTest::newRow("not stored") << u"新しいお客"_s << u"手で書いた"_s << u"殿"_s << u"非課税"_s;
        // An empty name clears the information and sets the category to the configured 外税, but
        // keeps the honorific.
        QTest::newRow("empty name") << QString() << QString() << u"殿"_s << u"外税"_s;
    }
    void customerBoxRules()
    {
        QFETCH(QString, typed);
        QFETCH(QString, info);
        QFETCH(QString, honorific);
        QFETCH(QString, category);
        MainWindowFixture f;
        QuotationTab &q = f.quotation();
        f.state.Cfg税区分 = u"外税"_s;
        f.state.DataDB.Execute(u"insert into 顧客マスタ (顧客名, 顧客情報, 敬称, 税区分) values "
                               "('山田商店', ?, '御中', '内税'), ('佐藤', '大阪', null, null), "
                               "('青木', null, '様', '外税')"_s,
                               {Value(u"東京都\r\n03-1111"_s)});
        // These typed values differ from what the customers have stored, so each row shows whether
        // a box was taken over or left alone.
        q.txt顧客情報->setText(u"手で書いた"_s);
        q.cmb敬称->setText(u"殿"_s);
        q.cmb顧客税区分->setText(u"非課税"_s);
        q.cmb顧客名->setText(typed);
        leave(q.cmb顧客名, q.txt件名);
        QCOMPARE(q.txt顧客情報->text(), info);
        QCOMPARE(q.cmb敬称->text(), honorific);
        QCOMPARE(q.cmb顧客税区分->text(), category);
    }

    void enterChain()
    {
        MainWindowFixture f;
        QuotationTab &q = f.quotation();
        // Focus can only be observed in an active window, so this comes before the key presses.
        f.main->activateWindow();
        const std::pair<QWidget *, QWidget *> chain[] = {{q.txtNo, q.cmb顧客名},
                                                         {q.cmb有効期限, q.cmb支払条件},
                                                         {q.cmb支払条件, q.cmb受渡場所},
                                                         {q.cmb受渡場所, q.cmb納期}};
        for (const auto &[from, to] : chain) {
            from->setFocus(Qt::OtherFocusReason);
            QTest::keyClick(from, Qt::Key_Return);
            // The target may hold the focus through an inner editor, so a focused descendant is
            // accepted.
            QCOMPARE(QApplication::focusWidget() == to || to->isAncestorOf(QApplication::focusWidget()),
                     true);
        }

        // Into the lines: from the customer name to the name column, after the name's own rule ran.
        DbGrid &grid = *q.Grid明細;
        f.state.DataDB.Execute(u"insert into 顧客マスタ (顧客名, 顧客情報) values ('山田商店', '東京都')"_s);
        // Starting in column 4 makes the jump to column 1 visible.
        grid.setCol(4);
        q.cmb顧客名->setFocus(Qt::OtherFocusReason);
        q.cmb顧客名->setText(u"山田商店"_s);
        QTest::keyClick(q.cmb顧客名, Qt::Key_Return);
        QVERIFY(grid.hasFocus());
        QCOMPARE(grid.Col(), 1);
        // The customer was typed and not left by hand, so the filled information shows that Return
        // ran the leaving rule on its way to the grid.
        QCOMPARE(q.txt顧客情報->text(), u"東京都"_s);
        // From the delivery date the current cell stays.
        grid.setCol(3);
        // Return in 納期 also leads into the grid but does not reset the column, so column 3 set
        // just before has to survive.
        q.cmb納期->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(q.cmb納期, Qt::Key_Return);
        QVERIFY(grid.hasFocus());
        QCOMPARE(grid.Col(), 3);
    }

    // Letters, Delete and Backspace are tried separately, because blocking typed characters alone
    // would still let the user erase the category.
    void taxCategoryTakesNoTyping()
    {
        MainWindowFixture f;
        QuotationTab &q = f.quotation();
        q.cmb顧客税区分->setText(u"外税"_s);
        q.cmb顧客税区分->setFocus();
        QTest::keyClicks(q.cmb顧客税区分, u"abc"_s);
        QTest::keyClick(q.cmb顧客税区分, Qt::Key_Delete);
        QTest::keyClick(q.cmb顧客税区分, Qt::Key_Backspace);
        QCOMPARE(q.cmb顧客税区分->text(), u"外税"_s);
    }

    void companyLabelsLeadToTheSettings()
    {
        MainWindowFixture f;
        QuotationTab &q = f.quotation();
        f.main->activateWindow();
        QTest::mouseClick(q.lbl自社情報, Qt::LeftButton);
        QCOMPARE(f.main->SSTab1->currentIndex(), 0); // a single click does nothing
        QTest::mouseDClick(q.lbl自社情報, Qt::LeftButton);
        QCOMPARE(f.main->SSTab1->currentIndex(), 2);
        // The focus may arrive only after further events have run, so the check waits for it
        // instead of looking once.
        QTRY_VERIFY(f.settings().txt自社情報->hasFocus());
        // Going back to the first page lets the second label prove its own page change.
        f.main->SSTab1->setCurrentIndex(0);
        QTest::mouseDClick(q.lbl自社名, Qt::LeftButton);
        QCOMPARE(f.main->SSTab1->currentIndex(), 2);
        QTRY_VERIFY(f.settings().txt自社名->hasFocus());
    }

    // What a master window puts into the quotation, through the shell's entry interface.
    void entryFromTheMasters()
    {
        MainWindowFixture f;
        QuotationTab &q = f.quotation();
        // Calling through the base reference tests the route the master windows use, not just the
        // tab's own methods.
        QuotationEntry &entry = q;
        q.txt顧客情報->setText(u"前の情報"_s);
        entry.putCustomer(u"山田商店"_s, QString());
        QCOMPARE(q.cmb顧客名->text(), u"山田商店"_s);
        QCOMPARE(q.txt顧客情報->text(), u"前の情報"_s); // an empty information leaves the box
        QTRY_VERIFY(q.cmb顧客名->hasFocus());
        entry.putCustomer(u"青木"_s, u"仙台"_s);
        QCOMPARE(q.txt顧客情報->text(), u"仙台"_s);
        // An empty name leaves the name box as it is.
        entry.putCustomer(QString(), u"札幌"_s);
        QCOMPARE(q.cmb顧客名->text(), u"青木"_s);
        QCOMPARE(q.txt顧客情報->text(), u"札幌"_s);

        DbGrid &grid = *q.Grid明細;
        // The product goes into the grid's current line, so focus and column are set first;
        // afterwards the cursor stands one column further, on 2.
        grid.setFocus(Qt::OtherFocusReason);
        grid.setCol(1);
        ProductChoice product{Value(u"ボルト"_s), Value(u"本"_s),   Value(Currency::fromYen(30)),
                              Value(true),        Value(u"ﾎﾞﾙﾄ"_s), Value()};
        QVERIFY(entry.putProduct(product));
        QCOMPARE(grid.Col(), 2);
        QVERIFY(grid.hasFocus() || grid.isAncestorOf(QApplication::focusWidget()));
        // The entry is still being edited in the grid, and Update writes it to w明細 before the
        // query reads the table.
        grid.Update();
        // One null would turn the whole joined string into null, so a single comparison covers all
        // five columns. The price of 30 yen is stored as 300000.
        QCOMPARE(f.state.WorkDB.scalar(
                     u"select 品名 || '/' || 単位 || '/' || 単価 || '/' || 非課税 || '/' || ふりがな "
                     "from w明細 where 行番号 = 1"_s),
                 Value(u"ボルト/本/300000/1/ﾎﾞﾙﾄ"_s));

        // A subtotal line takes nothing and says why.
        f.state.WorkDB.Execute(u"update w明細 set 品名 = ' 小 計', 小計 = 1 where 行番号 = 2"_s);
        grid.Refresh();
        grid.MoveNext();
        DialogScript d;
        d.expect(MessageAnswer::Ok);
        // Refusal has three parts: the call returns false, one message appears, and the line keeps
        // its text.
        QVERIFY(!entry.putProduct(product));
        QCOMPARE(d.asked().size(), 1);
        QCOMPARE(d.asked()[0].text, u"小計行は変更できません。行削除してください。"_s);
        QCOMPARE(f.state.WorkDB.scalar(u"select 品名 from w明細 where 行番号 = 2"_s), Value(u" 小 計"_s));
    }
};

QTEST_MAIN(QuotationTabTest)
#include "tst_quotationtab.moc"
