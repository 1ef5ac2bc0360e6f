/*
 * Drives the history tab through its own buttons, boxes and grid, and checks the result in the
 * grid, the count box and both databases. A test builds a main window, stores six quotations in
 * DataDB and lists them, which fills the work table w履歴リスト behind the grid; marks made in the grid
 * reach that table only when the row or the focus is left, and deleting works from them. Tests
 * that click cells or check visibility and focus must bring the tab to the front first. The tab's
 * filters and the search panel are separate sets of conditions, and several tests set both to show
 * which one a listing used.
 */
#include "MainWindowFixture.h"
#include "platform/controls/ComboBox.h"
#include "platform/controls/CommandButton.h"
#include "platform/controls/DateBox.h"
#include "platform/controls/NumberBox.h"
#include "platform/controls/Panel.h"
#include "platform/controls/TextBox.h"
#include "platform/grid/DbGrid.h"
#include "support/DialogScript.h"

#include <QTabWidget>

using namespace Qt::StringLiterals;

namespace {
// One quotation to store. A null QString becomes an empty database value, which number 5 uses for
// its customer and its four condition texts.
struct Header {
    int number;
    QDate date;
    QString customer, subject, payment, place, validity, delivery;
};

// Stored out of number order, so that the database's own order differs from every listed order.
const Header headers[] = {
    {3,
     {2024, 3, 20},
     u"青木工務店"_s,
     u"100%保証_特価[A]*"_s,
     u"月末締め"_s,
     u"本社"_s,
     u"1ヶ月"_s,
     u"別途"_s},
    {1, {2024, 1, 10}, u"山田商店"_s, u"事務所改装"_s, u"月末締め"_s, u"現場"_s, u"1ヶ月"_s, u"即納"_s},
    {6, {2023, 12, 31}, u"O'Brien商会"_s, u"倉庫"_s, u"現金"_s, u"本社"_s, u"3ヶ月"_s, u"別途"_s},
    {2, {2024, 2, 15}, u"山田商店本店"_s, u"倉庫 改装"_s, u"現金"_s, u"現場"_s, u"3ヶ月"_s, u"即納"_s},
    {5, {2024, 5, 1}, QString(), u"O'Brien様邸"_s, QString(), QString(), QString(), QString()},
    {4, {2024, 3, 20}, u"山田商店"_s, u"1000保証X特価AA"_s, u"現金"_s, u"本社"_s, u"1ヶ月"_s, u"別途"_s},
};
} // namespace

// The history tab: listing by filters and by the search panel, the marks, opening and deleting.
class HistoryTest : public QObject {
    Q_OBJECT

    static void store(ModKestM &state)
    {
        // One transaction covers all the inserts; without the commit at the end nothing would stay
        // stored.
        Transaction tx(state.DataDB);
        for (const Header &h : headers) {
            // Tests for null, not for emptiness, so only a QString() without content is stored as
            // an empty value.
            auto text = [](const QString &s) { return s.isNull() ? Value() : Value(s); };
            state.DataDB.Execute(
                u"insert into 見積書ヘッダ (伝票番号, 日付, 顧客名, 件名, 支払条件, 受渡場所, 有効期限, "
                "納期) values (?, ?, ?, ?, ?, ?, ?, ?)"_s,
                {Value(h.number), Value(h.date), text(h.customer), text(h.subject), text(h.payment),
                 text(h.place), text(h.validity), text(h.delivery)});
            // Two detail lines per quotation make 12 rows in all, with names such as 品2-1 and 品2-2
            // that tell which quotation and line they came from.
            for (int line = 1; line <= 2; ++line)
                state.DataDB.Execute(
                    u"insert into 見積書 (伝票番号, 伝票区分, 行番号, 品名) values (?, 0, ?, ?)"_s,
                    {Value(h.number), Value(line), Value(u"品%1-%2"_s.arg(h.number).arg(line))});
        }
        tx.commit();
    }
    // The numbers the grid shows, top to bottom.
    static QList<int> listed(HistoryTab &h)
    {
        QList<int> numbers;
        // Read from the model rather than the screen, so rows scrolled out of view count too.
        // Column 1 holds the quotation number, column 0 the mark.
        const QAbstractItemModel *m = h.Grid履歴リスト->model();
        for (int r = 0; r < m->rowCount(); ++r)
            numbers << m->index(r, 1).data().toInt();
        return numbers;
    }
    static QList<int> stored(Database &db, const QString &table)
    {
        QList<int> numbers;
        // Distinct, because the detail table holds two rows for a quotation; the same helper then
        // serves the header table and the detail table.
        for (Recordset rs =
                 db.OpenRecordset(u"select distinct 伝票番号 from %1 order by 伝票番号"_s.arg(table));
             !rs.isEOF(); rs.MoveNext())
            numbers << int(rs.value(0).toInteger().value_or(0));
        return numbers;
    }
    static void showHistory(MainWindowFixture &f)
    {
        // Tab 1 is the history. Handling the pending events lets the page be shown and laid out,
        // which the cell positions used for clicking rely on.
        f.main->SSTab1->setCurrentIndex(1);
        QApplication::processEvents();
    }
    // A mouse click on a cell of the list, in whichever pane shows that column.
    static void clickCell(HistoryTab &h, int row, int col)
    {
        DbGrid *g = h.Grid履歴リスト;
        // Columns 0 to 3 are clicked in the left pane and the others in the grid itself. The index
        // comes from the grid's model in both cases, so row and column mean the same in either
        // pane.
        QTableView *view = col < 4 ? g->leftPane() : g;
        const QModelIndex index = g->model()->index(row, col);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(index).center());
    }
    static void doubleClickCell(HistoryTab &h, int row, int col)
    {
        DbGrid *g = h.Grid履歴リスト;
        QTableView *view = col < 4 ? g->leftPane() : g;
        const QModelIndex index = g->model()->index(row, col);
        // As the window system delivers it: a click, then the second press as a double-click and a release.
        const QPoint at = view->visualRect(index).center();
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseRelease(view->viewport(), Qt::LeftButton, {}, at);
    }
    static Value markOf(ModKestM &state, int number)
    {
        // Asks the work table, not the grid, so a mark still being edited in the current row does
        // not show here yet.
        return state.WorkDB.scalar(u"select チェック from w履歴リスト where 伝票番号 = ?"_s, {Value(number)});
    }

private Q_SLOTS:
    void listingByFilters_data()
    {
        QTest::addColumn<QString>("customer");
        QTest::addColumn<QDate>("first");
        QTest::addColumn<QDate>("last");
        QTest::addColumn<QList<int>>("numbers");
        QTest::addColumn<QString>("count");
        // Six rows but a count of 5: number 5 has no customer and is left out of the count, though
        // not out of the list.
        QTest::newRow("no filter") << QString() << QDate() << QDate() << QList<int>{6, 5, 4, 3, 2, 1}
                                   << u"5"_s;
        // The name must be equal, so 山田商店本店 of number 2 is not listed.
        QTest::newRow("customer, exactly")
            << u"山田商店"_s << QDate() << QDate() << QList<int>{4, 1} << u"2"_s;
        QTest::newRow("apostrophe") << u"O'Brien商会"_s << QDate() << QDate() << QList<int>{6} << u"1"_s;
        // The percent sign is not a wildcard here; taken as one it would find 1, 2 and 4.
        QTest::newRow("pattern text") << u"山田%"_s << QDate() << QDate() << QList<int>{} << u"0"_s;
        // The first date itself is included, which keeps 3 and 4 of 20 March. The count is 2
        // because 5 has no customer.
        QTest::newRow("from a date") << QString() << QDate(2024, 3, 20) << QDate() << QList<int>{5, 4, 3}
                                     << u"2"_s;
        // The last date is included as well: number 2 is dated exactly 15 February.
        QTest::newRow("until a date")
            << QString() << QDate() << QDate(2024, 2, 15) << QList<int>{6, 2, 1} << u"3"_s;
        QTest::newRow("period") << QString() << QDate(2024, 1, 10) << QDate(2024, 3, 20)
                                << QList<int>{4, 3, 2, 1} << u"4"_s;
        QTest::newRow("customer and period")
            << u"山田商店"_s << QDate(2024, 2, 1) << QDate(2024, 12, 31) << QList<int>{4} << u"1"_s;
    }
    void listingByFilters()
    {
        QFETCH(QString, customer);
        QFETCH(QDate, first);
        QFETCH(QDate, last);
        QFETCH(QList<int>, numbers);
        QFETCH(QString, count);
        MainWindowFixture f;
        HistoryTab &h = f.history();
        store(f.state);
        h.cmb履歴顧客名->setText(customer);
        // A null QDate from the data row stands for a bound that is not set.
        h.txt開始->setValue(Value(first));
        h.txt終了->setValue(Value(last));
        h.Cmb履歴表示順->setText(u"伝票番号降順"_s);
        h.cmd読込->click();
        QCOMPARE(listed(h), numbers);
        QCOMPARE(h.num登録件数->text(), count);
        QVERIFY(h.CnRirekiMsg->isHidden());
        // Every listed row comes unmarked.
        QCOMPARE(f.state.WorkDB.scalar(u"select count(*) from w履歴リスト where チェック <> 0"_s), Value(0));
    }

    void orders_data()
    {
        QTest::addColumn<QString>("order");
        QTest::addColumn<QList<int>>("numbers");
        QTest::newRow("伝票番号降順") << u"伝票番号降順"_s << QList<int>{6, 5, 4, 3, 2, 1};
        QTest::newRow("番号降順") << u"番号降順"_s << QList<int>{6, 5, 4, 3, 2, 1};
        QTest::newRow("伝票番号昇順") << u"伝票番号昇順"_s << QList<int>{1, 2, 3, 4, 5, 6};
        QTest::newRow("番号昇順") << u"番号昇順"_s << QList<int>{1, 2, 3, 4, 5, 6};
        // 3 and 4 share a date, and 4 comes first although 3 was stored first, so the number
        // decides within a date, here descending. In the ascending order below 3 precedes 4.
        QTest::newRow("日付降順") << u"日付降順"_s << QList<int>{5, 4, 3, 2, 1, 6};
        QTest::newRow("日付昇順") << u"日付昇順"_s << QList<int>{6, 1, 2, 3, 4, 5};
        // The missing customer of 5 sorts first, then O'Brien商会. The two rows of 山田商店 come with
        // the higher number first, 4 before 1, and 山田商店本店 follows them.
        QTest::newRow("顧客名順") << u"顧客名順"_s << QList<int>{5, 6, 4, 1, 2, 3};
        // With no known order text the rows come as they were inserted, which is why the headers
        // are stored out of number order.
        QTest::newRow("empty: as stored") << QString() << QList<int>{3, 1, 6, 2, 5, 4};
        QTest::newRow("other: as stored") << u"番号順"_s << QList<int>{3, 1, 6, 2, 5, 4};
    }
    void orders()
    {
        QFETCH(QString, order);
        QFETCH(QList<int>, numbers);
        MainWindowFixture f;
        HistoryTab &h = f.history();
        store(f.state);
        h.Cmb履歴表示順->setText(order);
        h.cmd読込->click();
        QCOMPARE(listed(h), numbers);
    }

    void orderTakesEffectAtTheNextListing()
    {
        MainWindowFixture f;
        HistoryTab &h = f.history();
        store(f.state);
        showHistory(f);
        h.Cmb履歴表示順->setText(u"番号降順"_s);
        h.cmd読込->click();
        QCOMPARE(listed(h), (QList<int>{6, 5, 4, 3, 2, 1}));
        h.Cmb履歴表示順->setFocus();
        // Neither typed letters nor the Down key may change the order box; its text is checked
        // right after.
        QTest::keyClicks(h.Cmb履歴表示順, u"abc"_s);
        QTest::keyClick(h.Cmb履歴表示順, Qt::Key_Down);
        QCOMPARE(h.Cmb履歴表示順->text(), u"番号降順"_s);
        // Stands in for a choice by the user: the index is set and the signal is sent by hand. The
        // list must still be descending afterwards, and only the next read turns it round.
        h.Cmb履歴表示順->setCurrentIndex(1);
        Q_EMIT h.Cmb履歴表示順->picked(1);
        QCOMPARE(listed(h), (QList<int>{6, 5, 4, 3, 2, 1}));
        h.cmd読込->click();
        QCOMPARE(listed(h), (QList<int>{1, 2, 3, 4, 5, 6}));
    }

    void search_data()
    {
        // The position in the list selects the box: search() puts texts[0] to texts[5] into the
        // six boxes in this order, so both places must change together.
        QTest::addColumn<QStringList>("texts"); // customer, subject, payment, place, delivery, validity
        QTest::addColumn<QDate>("first");
        QTest::addColumn<QDate>("last");
        QTest::addColumn<QList<int>>("numbers");
        const QStringList none(6);
        auto with = [&](int i, const QString &text) {
            QStringList t = none;
            t[i] = text;
            return t;
        };
        // Newest first; 3 and 4 share a date and keep the order they were stored in.
        QTest::newRow("no condition") << none << QDate() << QDate() << QList<int>{5, 3, 4, 2, 1, 6};
        // Unlike the filter on the tab, the customer is matched in part here, so 山田商店本店 of number
        // 2 is found too.
        QTest::newRow("customer, partly")
            << with(0, u"山田商店"_s) << QDate() << QDate() << QList<int>{4, 2, 1};
        QTest::newRow("customer with an apostrophe")
            << with(0, u"O'Brien"_s) << QDate() << QDate() << QList<int>{6};
        QTest::newRow("subject with an apostrophe")
            << with(1, u"'Brien様"_s) << QDate() << QDate() << QList<int>{5};
        // As a wildcard the percent sign would also match 1000保証X特価AA of number 4.
        QTest::newRow("percent as itself") << with(1, u"100%保証"_s) << QDate() << QDate() << QList<int>{3};
        // As a wildcard the underscore would match the X in the subject of number 4.
        QTest::newRow("underscore as itself")
            << with(1, u"保証_特価"_s) << QDate() << QDate() << QList<int>{3};
        // Read as a pattern, [A]* would match the AA that ends the subject of number 4.
        QTest::newRow("bracket and star as themselves")
            << with(1, u"[A]*"_s) << QDate() << QDate() << QList<int>{3};
        // Both 1 and 2 have 改装 in the subject; the last date drops 2, dated 15 February.
        QTest::newRow("subject and last date")
            << with(1, u"改装"_s) << QDate() << QDate(2024, 1, 31) << QList<int>{1};
        QTest::newRow("period") << none << QDate(2024, 2, 1) << QDate(2024, 3, 31) << QList<int>{3, 4, 2};
        QStringList terms = none;
        terms[2] = u"月末締め"_s;
        terms[5] = u"1ヶ月"_s;
        QTest::newRow("payment and validity") << terms << QDate() << QDate() << QList<int>{3, 1};
        terms = none;
        terms[3] = u"現場"_s;
        terms[4] = u"即納"_s;
        QTest::newRow("place and delivery") << terms << QDate() << QDate() << QList<int>{2, 1};
        // 即 is only part of 即納. Customer and subject match in part, the four condition texts only
        // as a whole.
        QTest::newRow("condition texts are equal, not partial")
            << with(4, u"即"_s) << QDate() << QDate() << QList<int>{};
        terms = none;
        terms[0] = u"山田"_s;
        terms[1] = u"改装"_s;
        terms[2] = u"現金"_s;
        QTest::newRow("all kinds together")
            << terms << QDate(2024, 1, 1) << QDate(2024, 12, 31) << QList<int>{2};
    }
    void search()
    {
        QFETCH(QStringList, texts);
        QFETCH(QDate, first);
        QFETCH(QDate, last);
        QFETCH(QList<int>, numbers);
        MainWindowFixture f;
        HistoryTab &h = f.history();
        store(f.state);
        showHistory(f);
        // The tab's own filters and order play no part.
        h.cmb履歴顧客名->setText(u"青木工務店"_s);
        // Had the tab's filters been applied, this start date alone would have emptied every
        // result.
        h.txt開始->setValue(Value(QDate(2030, 1, 1)));
        h.Cmb履歴表示順->setText(u"伝票番号昇順"_s);
        h.cmd検索条件->click();
        QVERIFY(h.Cn検索条件設定->isVisible());
        h.cmb顧客名検索->setText(texts[0]);
        h.txt件名検索->setText(texts[1]);
        h.cmb支払条件検索->setText(texts[2]);
        h.cmb受渡場所検索->setText(texts[3]);
        h.cmb納期検索->setText(texts[4]);
        h.cmb有効期限検索->setText(texts[5]);
        h.dt開始日付検索->setValue(Value(first));
        h.dt終了日付検索->setValue(Value(last));
        h.cmd検索実行->click();
        QCOMPARE(listed(h), numbers);
        // Works out the expected count from the expected list: each number adds one except 5,
        // which has no customer.
        int withCustomer = 0;
        for (int n : numbers)
            withCustomer += n != 5;
        QCOMPARE(h.num登録件数->text(), QString::number(withCustomer));
        QVERIFY(h.Cn検索条件設定->isVisible());
    }

    void searchPanel()
    {
        MainWindowFixture f;
        HistoryTab &h = f.history();
        store(f.state);
        showHistory(f);
        QVERIFY(h.Cn検索条件設定->isHidden());
        h.cmd検索条件->click();
        QVERIFY(h.Cn検索条件設定->isVisible());
        QVERIFY(h.txt件名検索->hasFocus());
        h.txt件名検索->setText(u"改装"_s);
        h.cmb納期検索->setText(u"即納"_s);
        h.dt終了日付検索->setValue(Value(QDate(2024, 1, 31)));
        h.cmd検索実行->click();
        // 改装 fits 1 and 2, and so does 即納; the last date leaves only 1. This one-row list is the
        // mark by which later steps show that nothing was listed again.
        QCOMPARE(listed(h), (QList<int>{1}));
        h.cmd閉じる検索->click();
        QVERIFY(h.Cn検索条件設定->isHidden());
        QVERIFY(h.Grid履歴リスト->hasFocus());
        QCOMPARE(listed(h), (QList<int>{1}));
        // Kept while hidden, emptied on opening again.
        QCOMPARE(h.txt件名検索->text(), u"改装"_s);
        h.cmd検索条件->click();
        QVERIFY(h.txt件名検索->text().isEmpty());
        QVERIFY(h.cmb納期検索->text().isEmpty());
        QVERIFY(h.dt終了日付検索->isNull());
        // The clear button empties all eight conditions.
        h.cmb顧客名検索->setText(u"a"_s);
        h.txt件名検索->setText(u"b"_s);
        h.cmb支払条件検索->setText(u"c"_s);
        h.cmb受渡場所検索->setText(u"d"_s);
        h.cmb納期検索->setText(u"e"_s);
        h.cmb有効期限検索->setText(u"f"_s);
        h.dt開始日付検索->setValue(Value(QDate(2024, 1, 1)));
        h.dt終了日付検索->setValue(Value(QDate(2024, 1, 2)));
        // Moves the focus away from the subject box, so that finding it there after the click
        // proves the clear button put it back.
        h.cmd検索実行->setFocus();
        h.cmdクリア検索->click();
        for (ComboBox *box :
             {h.cmb顧客名検索, h.cmb支払条件検索, h.cmb受渡場所検索, h.cmb納期検索, h.cmb有効期限検索})
            QVERIFY(box->text().isEmpty());
        QVERIFY(h.txt件名検索->text().isEmpty());
        QVERIFY(h.dt開始日付検索->isNull() && h.dt終了日付検索->isNull());
        QVERIFY(h.txt件名検索->hasFocus());
        // Clearing the conditions does not search again: the earlier result stays in the grid.
        QCOMPARE(listed(h), (QList<int>{1}));
    }

    void clearButton()
    {
        MainWindowFixture f;
        HistoryTab &h = f.history();
        // At start-up the list, the filters and the count are empty.
        QCOMPARE(h.Grid履歴リスト->model()->rowCount(), 0);
        QVERIFY(h.cmb履歴顧客名->text().isEmpty());
        QVERIFY(h.txt開始->isNull() && h.txt終了->isNull());
        QVERIFY(h.num登録件数->isNull());
        store(f.state);
        h.cmb履歴顧客名->setText(u"山田商店"_s);
        h.txt開始->setValue(Value(QDate(2024, 1, 1)));
        h.txt終了->setValue(Value(QDate(2024, 12, 31)));
        h.Cmb履歴表示順->setText(u"日付昇順"_s);
        h.cmd読込->click();
        QCOMPARE(listed(h), (QList<int>{1, 4}));
        // Leaves a condition in the closed search panel, to show further down that the tab's clear
        // button does not reach it.
        h.cmd検索条件->click();
        h.txt件名検索->setText(u"改装"_s);
        h.cmd閉じる検索->click();
        h.cmd履歴クリア->click();
        QCOMPARE(h.Grid履歴リスト->model()->rowCount(), 0);
        QCOMPARE(f.state.WorkDB.scalar(u"select count(*) from w履歴リスト"_s), Value(0));
        QVERIFY(h.cmb履歴顧客名->text().isEmpty());
        QVERIFY(h.txt開始->isNull() && h.txt終了->isNull());
        QVERIFY(h.num登録件数->isNull());
        // The order and the hidden search text survive the clearing, and the stored quotations are
        // untouched: only the work table is emptied.
        QCOMPARE(h.Cmb履歴表示順->text(), u"日付昇順"_s);
        QCOMPARE(h.txt件名検索->text(), u"改装"_s);
        QCOMPARE(stored(f.state.DataDB, u"見積書ヘッダ"_s), (QList<int>{1, 2, 3, 4, 5, 6}));
    }

    void marksToggle()
    {
        MainWindowFixture f;
        HistoryTab &h = f.history();
        store(f.state);
        showHistory(f);
        h.cmd読込->click();
        // The order box is left as it is at start-up, so this row number relies on the start-up
        // order putting number 4 third.
        clickCell(h, 2, 0); // number 4
        QCOMPARE(h.Grid履歴リスト->value(1), Value(std::int64_t(4)));
        QCOMPARE(h.Grid履歴リスト->value(0), Value(true));
        QCOMPARE(f.main->SSTab1->currentIndex(), 1);
        // The mark reaches the work table when the focus leaves the grid.
        h.cmb履歴顧客名->setFocus(Qt::MouseFocusReason);
        QCOMPARE(markOf(f.state, 4), Value(true));
        // From marked, the first of these clicks unmarks and the second marks again, so two quick
        // clicks on the same cell must count as two.
        clickCell(h, 2, 0);
        clickCell(h, 2, 0);
        QCOMPARE(h.Grid履歴リスト->value(0), Value(true));
        // Enter toggles the mark it stands on, a double-click toggles it once; neither opens anything
        QTest::keyClick(h.Grid履歴リスト, Qt::Key_Return);
        QCOMPARE(h.Grid履歴リスト->value(0), Value(false));
        // The helper sends a click and then a double-click. If both toggled, the mark would end as
        // false again; true shows that the pair counts once.
        doubleClickCell(h, 2, 0);
        QCOMPARE(h.Grid履歴リスト->value(0), Value(true));
        QCOMPARE(f.main->SSTab1->currentIndex(), 1);
        // Unmarks number 4 while the work table still has to be told; the check after the move to
        // row 4 shows that it was.
        clickCell(h, 2, 0);
        // Moving to another row writes the row left.
        clickCell(h, 4, 1);
        QCOMPARE(markOf(f.state, 4), Value(false));
        QCOMPARE(f.state.WorkDB.scalar(u"select count(*) from w履歴リスト where チェック <> 0"_s), Value(0));
    }

    void deletingWithoutMarks()
    {
        MainWindowFixture f;
        HistoryTab &h = f.history();
        store(f.state);
        showHistory(f);
        h.cmb履歴顧客名->setText(u"山田商店"_s);
        h.cmd検索条件->click();
        // A search without conditions lists all six in spite of the customer filter, so a later
        // list of two can only come from the filters.
        h.cmd検索実行->click();
        QCOMPARE(listed(h).size(), 6);
        {
            // The inner block ends this script before the next one starts, so each counts only its
            // own questions.
            DialogScript dialogs;
            dialogs.expect(MessageAnswer::No);
            QTest::mouseClick(h.cmd履歴削除, Qt::LeftButton);
            QCOMPARE(dialogs.asked().size(), 1);
            const MessageRequest &q = dialogs.asked()[0];
            QCOMPARE(q.caption, u"削除の確認"_s);
            QCOMPARE(q.text, u"指定された 見積書 を削除します。よろしいですか"_s);
            QCOMPARE(q.buttons, MessageButtons::YesNo);
            // No is the preselected answer, so pressing Enter by habit deletes nothing.
            QVERIFY(q.secondButtonDefault);
            QCOMPARE(listed(h).size(), 6);
        }
        DialogScript dialogs;
        dialogs.expect(MessageAnswer::Yes);
        // Yes with no row marked deletes nothing, yet the list is still read again.
        QTest::mouseClick(h.cmd履歴削除, Qt::LeftButton);
        QCOMPARE(dialogs.asked().size(), 1);
        QCOMPARE(stored(f.state.DataDB, u"見積書ヘッダ"_s), (QList<int>{1, 2, 3, 4, 5, 6}));
        QCOMPARE(stored(f.state.DataDB, u"見積書"_s), (QList<int>{1, 2, 3, 4, 5, 6}));
        // Listed again by the tab's filters, not by the search.
        QCOMPARE(listed(h), (QList<int>{4, 1}));
        QCOMPARE(h.num登録件数->text(), u"2"_s);
    }

    void deletingMarked_data()
    {
        QTest::addColumn<bool>("afterSearch");
        QTest::newRow("listed by the filters") << false;
        QTest::newRow("listed by a search") << true;
    }
    void deletingMarked()
    {
        QFETCH(bool, afterSearch);
        MainWindowFixture f;
        HistoryTab &h = f.history();
        store(f.state);
        showHistory(f);
        h.Cmb履歴表示順->setText(u"伝票番号昇順"_s);
        h.cmb履歴顧客名->setText(u"山田商店"_s);
        if (afterSearch) {
            h.cmd検索条件->click();
            // In this order row 2 is number 4, row 3 is number 2 and row 1 is number 3, so 2 and 4
            // end up marked, as in the other branch.
            h.cmd検索実行->click(); // 5 3 4 2 1 6
            clickCell(h, 2, 0);
            clickCell(h, 3, 0);
            clickCell(h, 1, 0);
            clickCell(h, 1, 0); // 3 marked and unmarked again
        } else {
            h.cmb履歴顧客名->setText(QString());
            h.cmd読込->click(); // 1 to 6
            clickCell(h, 1, 0);
            clickCell(h, 3, 0);
            // Set after the listing, so it does not narrow the rows shown; it takes effect when
            // the list is read again after the deletion.
            h.cmb履歴顧客名->setText(u"山田商店"_s);
        }
        {
            DialogScript dialogs;
            dialogs.expect(MessageAnswer::No);
            // A mouse click rather than click(), because it can take the focus from the grid as a
            // user's click does, and leaving the grid is what writes the last mark to the work
            // table.
            QTest::mouseClick(h.cmd履歴削除, Qt::LeftButton);
        }
        // No keeps the marks.
        QCOMPARE(markOf(f.state, 2), Value(true));
        QCOMPARE(markOf(f.state, 4), Value(true));
        DialogScript dialogs;
        dialogs.expect(MessageAnswer::Yes);
        QTest::mouseClick(h.cmd履歴削除, Qt::LeftButton);
        QCOMPARE(dialogs.asked().size(), 1);
        QCOMPARE(stored(f.state.DataDB, u"見積書ヘッダ"_s), (QList<int>{1, 3, 5, 6}));
        QCOMPARE(stored(f.state.DataDB, u"見積書"_s), (QList<int>{1, 3, 5, 6}));
        // Four quotations remain with two detail lines each.
        QCOMPARE(f.state.DataDB.scalar(u"select count(*) from 見積書"_s), Value(8));
        // Both variants end in the same list, read by the tab's filter: 4 is deleted, 2 has
        // another customer name anyway, and 1 is the only 山田商店 left.
        QCOMPARE(listed(h), (QList<int>{1}));
        QCOMPARE(h.num登録件数->text(), u"1"_s);
    }

    void failedDeleteRemovesNothing()
    {
        MainWindowFixture f;
        HistoryTab &h = f.history();
        store(f.state);
        // Makes the database refuse to delete the details of number 4 while those of 2 may go.
        // With both marked, the deletion fails partway and must be undone as a whole.
        f.state.DataDB.Execute(u"create trigger keep4 before delete on 見積書 when old.伝票番号 = 4 "
                               "begin select raise(abort, '保護された明細'); end"_s);
        showHistory(f);
        h.Cmb履歴表示順->setText(u"伝票番号昇順"_s);
        h.cmd読込->click();
        clickCell(h, 1, 0);
        clickCell(h, 3, 0);
        DialogScript dialogs;
        dialogs.expect(MessageAnswer::Yes);
        // The second answer is for the error message that follows the confirmation; it must carry
        // the text raised by the trigger.
        dialogs.expect(MessageAnswer::Ok);
        QTest::mouseClick(h.cmd履歴削除, Qt::LeftButton);
        QCOMPARE(dialogs.asked().size(), 2);
        QCOMPARE(dialogs.asked()[1].caption, u"注意"_s);
        QVERIFY(dialogs.asked()[1].text.contains(u"保護された明細"_s));
        QCOMPARE(stored(f.state.DataDB, u"見積書ヘッダ"_s), (QList<int>{1, 2, 3, 4, 5, 6}));
        // All 12 detail rows are there, so the details of 2 were not lost either.
        QCOMPARE(f.state.DataDB.scalar(u"select count(*) from 見積書"_s), Value(12));
        // The list and its marks stay as they were.
        QCOMPARE(listed(h), (QList<int>{1, 2, 3, 4, 5, 6}));
        QCOMPARE(markOf(f.state, 2), Value(true));
        QCOMPARE(markOf(f.state, 4), Value(true));
    }

    // A list that cannot be read says so; it does not show "0 件", which would say that none is stored.
    void failedListIsTold_data()
    {
        QTest::addColumn<bool>("bySearch");
        QTest::newRow("by the filters") << false;
        QTest::newRow("by the search panel") << true;
    }
    void failedListIsTold()
    {
        QFETCH(bool, bySearch);
        MainWindowFixture f;
        HistoryTab &h = f.history();
        store(f.state);
        showHistory(f);
        // A listing that works comes first, so that the empty count and grid at the end show the
        // failure cleared them.
        h.cmd読込->click();
        QVERIFY(!h.num登録件数->text().isEmpty());
        Database &db = f.state.DataDB;
        // Frees the name for a view that takes the table's place, so the tab's queries still find
        // 見積書ヘッダ and fail only on reading it.
        db.Execute(u"alter table 見積書ヘッダ rename to 見積書ヘッダ_saved"_s);
        // The smallest 64-bit integer has no positive counterpart, so SQLite reports an overflow
        // from abs(). Creating the view succeeds, because the expression is worked out only when
        // the view is read.
        db.Execute(
            u"create view 見積書ヘッダ as select 伝票番号, 日付, 顧客名 || abs(-9223372036854775807 - 1) "
            "as 顧客名, 件名, 受渡場所, 支払条件, 有効期限, 納期 from 見積書ヘッダ_saved"_s);
        DialogScript dialogs;
        dialogs.expect(MessageAnswer::Ok);
        if (bySearch)
            h.cmd検索実行->click();
        else
            h.cmd読込->click();
        QCOMPARE(dialogs.asked().size(), 1);
        QCOMPARE(dialogs.asked()[0].caption, u"注意"_s);
        QVERIFY(dialogs.asked()[0].text.startsWith(u"見積書の一覧を読み込めませんでした。"_s));
        QVERIFY(h.num登録件数->text().isEmpty());
        QVERIFY(listed(h).isEmpty());
        QVERIFY(h.CnRirekiMsg->isHidden());
    }

    void openingFromTheList_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("a double-click outside the mark column") << u"double-click"_s;
        QTest::newRow("Enter outside the mark column") << u"Enter"_s;
        QTest::newRow("the quotation button") << u"button"_s;
    }
    void openingFromTheList()
    {
        QFETCH(QString, how);
        MainWindowFixture f;
        HistoryTab &h = f.history();
        QuotationTab &q = f.quotation();
        store(f.state);
        showHistory(f);
        // An empty list opens nothing.
        h.cmd見積書->click();
        QCOMPARE(f.main->SSTab1->currentIndex(), 1);
        const QString shownNumber = q.txtNo->text();
        // The window was built before the quotations were stored, so it still shows 1. The row
        // opened later is number 3, which cannot be mistaken for it.
        QCOMPARE(shownNumber, u"1"_s);
        h.Cmb履歴表示順->setText(u"伝票番号昇順"_s);
        h.cmd読込->click();
        // a single click outside the mark column only moves the cursor: nothing opens
        clickCell(h, 2, 4);
        // Ends on column 1 of row 2, so the button and Enter both act from number 3 and Enter does
        // not stand on the mark column.
        clickCell(h, 2, 1);
        QCOMPARE(f.main->SSTab1->currentIndex(), 1);
        QCOMPARE(q.txtNo->text(), shownNumber);
        if (how == u"button") {
            h.cmd見積書->click();
        } else if (how == u"Enter") {
            QTest::keyClick(h.Grid履歴リスト, Qt::Key_Return);
        } else {
            doubleClickCell(h, 2, 4);
        }
        QCOMPARE(f.main->SSTab1->currentIndex(), 0);
        QCOMPARE(q.txtNo->text(), u"3"_s);
        QVERIFY(q.Grid明細->hasFocus());
        // Opening a quotation by any of the three ways must not mark it.
        QCOMPARE(markOf(f.state, 3), Value(false));
    }

    // Needs the loading of a quotation by its number on the quotation tab.
    void openedQuotationIsShown()
    {
        MainWindowFixture f;
        HistoryTab &h = f.history();
        QuotationTab &q = f.quotation();
        store(f.state);
        showHistory(f);
        h.Cmb履歴表示順->setText(u"伝票番号昇順"_s);
        h.cmd読込->click();
        // In ascending order row 1 is number 2. Column 3 lies in the left pane, while the test
        // above double-clicks in the right one, so both panes are covered.
        doubleClickCell(h, 1, 3);
        QCOMPARE(q.txtNo->text(), u"2"_s);
        QCOMPARE(q.cmb顧客名->text(), u"山田商店本店"_s);
        QCOMPARE(q.txt件名->text(), u"倉庫 改装"_s);
        // The detail lines are loaded as well: the name holds the quotation number and the line
        // number, so a line of another quotation would show.
        QCOMPARE(f.state.WorkDB.scalar(u"select 品名 from w明細 where 行番号 = 2"_s), Value(u"品2-2"_s));
    }
};

// Supplies main() with an application object and runs the private slots as tests, each _data slot
// feeding the test of the same name. The moc file is included below because the Q_OBJECT class is
// defined in a source file.
QTEST_MAIN(HistoryTest)
#include "tst_history.moc"
