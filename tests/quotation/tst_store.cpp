/*
 * Runs the real main window's quotation tab against its stored data and checks what 登録, 削除, クリア,
 * 転記 and the number stepping do to both sides. A test usually builds its own fixture, fills the
 * header boxes and the work table w明細, queues the dialog answers in a DialogScript and then
 * clicks. The tab and the tables are turned into lists of strings before and after the action, so
 * "nothing changed" is a plain list comparison. Answers have to be queued before the click,
 * because the dialogs are answered while the click is still running. The last test differs: it
 * drives a separate process, kills it while it saves and inspects the data file.
 */
#include "MainWindowFixture.h"
#include "SaveRounds.h"
#include "platform/controls/ComboBox.h"
#include "platform/controls/CommandButton.h"
#include "platform/controls/DateBox.h"
#include "platform/controls/MemoBox.h"
#include "platform/controls/NumberBox.h"
#include "platform/controls/Panel.h"
#include "platform/controls/TextBox.h"
#include "platform/grid/DataControl.h"
#include "platform/grid/DbGrid.h"
#include "support/DialogScript.h"

#include <QProcess>
#include <QRandomGenerator>
#include <QThread>
#include <QTimer>
#include <signal.h>
#include <sys/types.h>

using namespace Qt::StringLiterals;

namespace {

using Fields = QList<std::pair<QString, Value>>;

// Money is stored as an integer with four implied decimals, so 300 yen appears in the dumps below
// as 3000000.
Value yen(qint64 n)
{
    return Value(Currency::fromYen(n));
}

// Builds one work line as column and value pairs. A missing quantity or price becomes NULL, and
// the amount is then NULL as well, so a half-filled line has no amount unless a test adds one.
Fields product(const QString &name, std::optional<double> quantity, const QString &unit,
               std::optional<qint64> price)
{
    // A null QString, written {} by the callers, stores NULL for the unit instead of an empty
    // text.
    Fields f{{u"品名"_s, Value(name)}, {u"単位"_s, unit.isNull() ? Value() : Value(unit)}};
    f << std::pair{u"数量"_s, quantity ? Value(*quantity) : Value()};
    f << std::pair{u"単価"_s, price ? yen(*price) : Value()};
    // The product is cut to whole yen: 1.5 at 10 gives 15, while a fraction of a yen would be
    // dropped.
    f << std::pair{u"金額"_s, quantity && price ? yen(qint64(*quantity * *price)) : Value()};
    return f;
}

// A subtotal line is marked by its flag 小計, not by its name alone. The name starts with a blank,
// which the comparisons below include.
Fields subtotal(qint64 amount)
{
    return {{u"品名"_s, Value(u" 小 計"_s)}, {u"金額"_s, yen(amount)}, {u"小計"_s, Value(true)}};
}

// A line added by 行挿入 has no content, just the flag that sets it apart from an unused row.
Fields insertedBlank()
{
    return {{u"行挿入"_s, Value(true)}};
}

// Writes the lines into rows 1, 2, ... of the work table and shows them.
void putLines(MainWindowFixture &f, const QList<Fields> &lines)
{
    // Rows are addressed by 行番号, which starts at 1 in the work table, so list position 0 goes to
    // row 1. Columns a line does not name keep their earlier values, and an empty Fields leaves
    // its row as it is.
    for (int row = 0; row < lines.size(); ++row) {
        QStringList sets;
        QList<Value> params;
        for (const auto &[name, value] : lines[row]) {
            sets << name + u" = ?"_s;
            params << value;
        }
        if (sets.isEmpty())
            continue;
        params << Value(row + 1);
        // The SQL goes round the grid, so nothing is typed here. Tests that need the edit flag or
        // fresh totals set LinesEdited and call Calc明細 themselves.
        f.state.WorkDB.Execute(u"update w明細 set "_s + sets.join(u", "_s) + u" where 行番号 = ?"_s, params);
    }
    f.quotation().Grid明細->Refresh();
}

// Every row of a table, each column in its stored form, in the order of the rows.
QStringList dump(Database &db, const QString &table, const QString &where = QString())
{
    // quote() writes each value as an SQL literal, so NULL, '' and 0 stay distinct. It also keeps
    // a NULL column from turning the whole concatenated row into NULL.
    QStringList cols;
    for (const ColumnInfo &c : db.columns(table))
        cols << u"quote(\""_s + c.name + u"\")"_s;
    QStringList rows;
    for (Recordset rs =
             db.OpenRecordset(u"select "_s + cols.join(u" || '|' || "_s) + u" from "_s + table +
                              (where.isEmpty() ? QString() : u" where "_s + where) + u" order by rowid"_s);
         !rs.isEOF(); rs.MoveNext())
        rows << rs.value(0).toString();
    return rows;
}

// Each table's name precedes its rows, so a row that turned up in another table would show as a
// difference.
QStringList dumpAll(Database &db, std::initializer_list<const char16_t *> tables)
{
    QStringList all;
    for (const auto table : tables)
        all << QString::fromUtf16(table) << dump(db, QString::fromUtf16(table));
    return all;
}

// The registrations and the counter.
QStringList masters(Database &db)
{
    return dumpAll(db, {u"顧客マスタ", u"商品マスタ", u"コードマスタ", u"自社情報"});
}

// The full picture of what a save or delete may touch: headers, lines, masters and the counter.
// Tests of a refused or failed action compare it before and after.
QStringList storedData(Database &db)
{
    return dumpAll(db, {u"見積書ヘッダ", u"見積書"}) + masters(db);
}

// What the tab shows, header and work lines.
QStringList tabShows(MainWindowFixture &f, bool withNumber = true)
{
    // Tests where the number changes on purpose pass withNumber as false and compare the rest. The
    // work table is dumped whole, unused rows included, so a stray value below the last line is
    // noticed too.
    QuotationTab &q = f.quotation();
    QStringList s{q.dt日付->text(),      q.cmb顧客名->text(),     q.txt顧客情報->text(),
                  q.cmb敬称->text(),     q.cmb顧客税区分->text(), q.txtメモ->text(),
                  q.txt件名->text(),     q.cmb有効期限->text(),   q.cmb支払条件->text(),
                  q.cmb受渡場所->text(), q.cmb納期->text(),       q.num消費税->text(),
                  q.num税抜計->text(),   q.num合計->text(),       q.num見積金額->text()};
    if (withNumber)
        s.prepend(q.txtNo->text());
    for (TextBox *seal : q.txt印鑑)
        s << seal->text();
    s << dump(f.state.WorkDB, u"w明細"_s);
    return s;
}

// Sets the boxes directly and does not move the focus, so the number is not looked up and a text
// such as "abc" stays in the box. Seals 0 and 3 are filled and the others left, so a comparison
// after reloading covers both.
void fillHeader(QuotationTab &q, const QString &number, const QString &customer)
{
    q.txtNo->setText(number);
    q.dt日付->setValue(Value(QDate(2024, 3, 15)));
    q.cmb顧客名->setText(customer);
    q.txt顧客情報->setText(u"東京都千代田区\r\n03-1111-2222"_s);
    q.cmb敬称->setText(u"御中"_s);
    q.cmb顧客税区分->setText(u"外税"_s);
    q.txtメモ->setText(u"一行目\r\n二行目"_s);
    q.txt件名->setText(u"事務所改装"_s);
    q.cmb有効期限->setText(u"30日"_s);
    q.cmb支払条件->setText(u"月末締め"_s);
    q.cmb受渡場所->setText(u"御社"_s);
    q.cmb納期->setText(u"即納"_s);
    q.txt印鑑[0]->setText(u"担当"_s);
    q.txt印鑑[3]->setText(u"印"_s);
}

// Focus is first put on the source widget, because a widget that never had it would not be left.
// The events are then processed, so work queued by leaving is done before the caller checks
// anything.
void leave(QWidget *from, QWidget *to)
{
    from->setFocus(Qt::OtherFocusReason);
    to->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
}

// The number box is left for the customer box, as Enter does.
void leaveNumber(QuotationTab &q, const QString &text)
{
    q.txtNo->setFocus(Qt::OtherFocusReason);
    q.txtNo->setText(text);
    leave(q.txtNo, q.cmb顧客名);
}

// Queues Yes for the question and Ok for the notice after it. A failed save also ends in a notice
// answered with Ok, so callers that care about success check the caption 登録完了.
void save(MainWindowFixture &f, DialogScript &d)
{
    d.expect(MessageAnswer::Yes);
    d.expect(MessageAnswer::Ok);
    f.quotation().cmd登録->click();
}

// Composite controls may give the focus to an inner editor, so a focused descendant counts as
// well.
bool focusIn(QWidget *w)
{
    return QApplication::focusWidget() == w || w->isAncestorOf(QApplication::focusWidget());
}

// The number also serves as the day of January 2024, so it must lie between 1 and 31. Columns not
// named in the statement are left to their defaults.
void insertHeader(Database &db, int number, const QString &subject)
{
    db.Execute(
        u"insert into 見積書ヘッダ (伝票番号, 日付, 顧客名, 敬称, 税区分, 件名) values (?, ?, '客', '様', '外税', ?)"_s,
        {Value(number), Value(QDate(2024, 1, number)), Value(subject)});
}

// Types into a cell of the line grid as a user does, and commits it with Enter.
void typeCell(QuotationTab &q, int line, int col, const QString &text)
{
    // line counts from 1 as the clerk sees it, while the bookmarks of wkDat count from 0, hence
    // line - 1.
    DbGrid &grid = *q.Grid明細;
    grid.setFocus(Qt::OtherFocusReason);
    grid.setBookmark(*q.wkDat->bookmark(line - 1));
    grid.setCol(col);
    // The first character goes to the grid, which opens its editor on it; the following ones go to
    // that editor. inputWidget() is therefore asked again for each character. The key code is
    // unknown because Japanese characters have none; the text alone carries the input.
    for (int i = 0; i < text.size(); ++i) {
        QWidget *target = i == 0 ? static_cast<QWidget *>(&grid) : grid.inputWidget();
        QTest::sendKeyEvent(QTest::Click, target, Qt::Key_unknown, QString(text[i]), Qt::NoModifier);
    }
    QTest::keyClick(grid.inputWidget(), Qt::Key_Return);
}

// The clerk types the number into the box and presses 登録 with the mouse: the box is left for the button.
void typeNumberAndSave(QuotationTab &q, const QString &number)
{
    q.txtNo->setFocus(Qt::OtherFocusReason);
    // With the old text selected, the typed digits replace it instead of being added to it.
    q.txtNo->selectAll();
    QTest::keyClicks(q.txtNo, number);
    // Unlike click(), a mouse press moves the focus, so the number box is left, and its number
    // looked up, before the save begins.
    QTest::mouseClick(q.cmd登録, Qt::LeftButton);
}

} // namespace

Q_DECLARE_METATYPE(Fields)

// Saving, deleting, loading and stepping through stored quotations, through the real tab.
class StoreTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // One full round: save, compare the stored rows, then load the quotation by number, by
    // stepping back and by stepping forward. Each load must show exactly what was typed.
    void savedQuotationComesBackByNumberAndByStepping()
    {
        MainWindowFixture f;
        QuotationTab &q = f.quotation();
        DialogScript d;
        f.state.Cfg税計算 = true;
        fillHeader(q, u"3"_s, u"山田商店"_s);
        // The five lines cover a plain line, an inserted blank, a subtotal and a fractional
        // quantity. The subtotal agrees with the lines above it: 2 × 300 + 10 × 50 = 1100.
        putLines(f, {product(u"ボルト"_s, 2, u"本"_s, 300), insertedBlank(),
                     product(u"ナット"_s, 10, u"個"_s, 50), subtotal(1100),
                     product(u"ワッシャ"_s, 1.5, u"枚"_s, 10)});
        // putLines does not mark the lines as edited, so the flag is set by hand before the totals
        // are calculated.
        f.state.LinesEdited = true;
        q.Calc明細();
        // The lines add up to 600 + 500 + 15 = 1115, so 1000 can come back only from the stored
        // header and not from a calculation.
        q.num見積金額->setValue(yen(1000)); // a quoted amount of its own
        const QStringList typed = tabShows(f);

        // The dialogs are recorded in order, so index 0 is the question and index 1 the notice of
        // success.
        save(f, d);
        QCOMPARE(d.asked().size(), 2);
        QCOMPARE(d.asked()[0].caption, u"登録の確認"_s);
        QCOMPARE(d.asked()[0].text, u" 山田商店 を登録します。よろしいですか"_s);
        QCOMPARE(d.asked()[0].buttons, MessageButtons::YesNo);
        QVERIFY(!d.asked()[0].secondButtonDefault);
        QCOMPARE(d.asked()[1].caption, u"登録完了"_s);
        QCOMPARE(d.asked()[1].text, u" 山田商店 を登録しました。"_s);
        QVERIFY(q.CnEntryMsg->isHidden());

        // cleared for the next quotation
        QCOMPARE(q.txtNo->text(), u"4"_s);
        QVERIFY(q.cmb顧客名->text().isEmpty());
        QCOMPARE(f.state.WorkDB.scalar(u"select count(*) from w明細 where 品名 is not null"_s), Value(0));
        // The focus may arrive with a later event, so the check is repeated while the event loop
        // runs.
        QTRY_VERIFY(focusIn(q.cmb顧客名));

        Database &db = f.state.DataDB;
        QCOMPARE(
            dump(db, u"見積書"_s, u"伝票番号 = 3"_s),
            (QStringList{u"3|'山田商店'|'2024-03-15'|0|1|'ボルト'|2.0|'本'|3000000|6000000|0|NULL|0|0"_s,
                         u"3|'山田商店'|'2024-03-15'|1|1|NULL|NULL|NULL|NULL|NULL|0|NULL|0|1"_s,
                         u"3|'山田商店'|'2024-03-15'|2|1|'ナット'|10.0|'個'|500000|5000000|0|NULL|0|0"_s,
                         u"3|'山田商店'|'2024-03-15'|3|1|' 小 計'|NULL|NULL|NULL|11000000|0|NULL|1|0"_s,
                         u"3|'山田商店'|'2024-03-15'|4|1|'ワッシャ'|1.5|'枚'|100000|150000|0|NULL|0|0"_s}));
        QCOMPARE(db.scalar(u"select 見積金額 from 見積書ヘッダ where 伝票番号 = 3"_s), yen(1000));

        // Shared by the three ways of loading. A failed comparison leaves this lambda only; the
        // calls after it still run.
        const auto shownAgain = [&](const char *how) {
            QCOMPARE(q.txtNo->text(), u"3"_s);
            QCOMPARE(tabShows(f), typed);
            // A freshly loaded quotation counts as unedited, which decides later whether a new
            // number clears it.
            QVERIFY2(!f.state.LinesEdited, how);
            QVERIFY(q.CnEntryMsg->isHidden());
            // the subtotal line is grey at once
            for (int col = 0; col < q.Grid明細->columnCount(); ++col)
                QVERIFY(q.Grid明細->column(col).fetchStyle());
            // Model rows count from 0, so row 3 is the subtotal, and row 2, the ナット line, must
            // have no background of its own.
            const QModelIndex sub = q.Grid明細->model()->index(3, 1);
            QCOMPARE(sub.data(Qt::BackgroundRole).value<QBrush>().color(), QColor(224, 224, 224));
            QVERIFY(!q.Grid明細->model()->index(2, 1).data(Qt::BackgroundRole).isValid());
        };
        leaveNumber(q, u"3"_s);
        shownAgain("by number");
        // The tab is emptied first, so the values compared next come from the load and are not
        // left over from the one before. Stepping back from 4 then reaches 3.
        q.Clear見積書(true);
        q.txtNo->setText(u"4"_s);
        q.cmd前伝票->click();
        shownAgain("previous");
        QVERIFY(focusIn(q.cmb顧客名));
        q.txtNo->setText(u"2"_s);
        q.cmd次伝票->click();
        shownAgain("next");
        QCOMPARE(d.unexpected(), 0);
    }

    // Saves a quotation with nothing but number, date and customer, to pin down which empty boxes
    // become an empty text and which become NULL.
    void emptyFieldsAreStoredByTheirRules()
    {
        MainWindowFixture f;
        QuotationTab &q = f.quotation();
        DialogScript d;
        q.txtNo->setText(u"8"_s);
        q.dt日付->setValue(Value(QDate(2024, 2, 29)));
        q.cmb顧客名->setText(u"佐藤"_s);
        q.cmb敬称->setText(QString());
        q.cmb顧客税区分->setText(QString());
        save(f, d);
        // Honorific and tax category are stored as empty texts, while other empty boxes give NULL.
        // The two read differently when loaded again, so they are not interchangeable.
        QCOMPARE(
            dump(f.state.DataDB, u"見積書ヘッダ"_s),
            QStringList{u"8|'2024-02-29'|'佐藤'|''|''|''|NULL|NULL|NULL|NULL|NULL|NULL|NULL|NULL|NULL|NULL|"
                        "''|''|''|''|0"_s});
        QCOMPARE(f.state.DataDB.scalar(u"select count(*) from 見積書"_s), Value(0));
        // The customer is registered even without an address. The third column, the reading, is
        // NULL because the tab has no box for it.
        QCOMPARE(dump(f.state.DataDB, u"顧客マスタ"_s), QStringList{u"'佐藤'|''|NULL|''|''"_s});
        // and read back: empty texts, no amounts, the empty honorific and tax category
        leaveNumber(q, u"8"_s);
        // The save has cleared the tab and put the default honorific back, so an empty box here
        // can only come from the stored ''.
        QCOMPARE(q.cmb敬称->text(), QString());
        QCOMPARE(q.cmb顧客税区分->text(), QString());
        QVERIFY(q.num見積金額->isNull());
        QVERIFY(q.txtメモ->text().isEmpty());
    }

    // Saves three lines under 5, then one line under the same number. Lines b and c must be gone,
    // which an update of the matching lines alone would not achieve.
    void overwritingANumberReplacesTheWholeQuotation()
    {
        MainWindowFixture f;
        QuotationTab &q = f.quotation();
        DialogScript d;
        fillHeader(q, u"5"_s, u"山田商店"_s);
        putLines(f, {product(u"a"_s, 1, {}, 1), product(u"b"_s, 1, {}, 2), product(u"c"_s, 1, {}, 3)});
        save(f, d);
        leaveNumber(q, u"5"_s);
        q.txt件名->setText(u"二度目"_s);
        // Rows 2 and 3 are emptied by SQL; with neither name nor amount they no longer count as
        // lines.
        f.state.WorkDB.Execute(
            u"update w明細 set 品名 = null, 数量 = null, 単価 = null, 金額 = null where 行番号 > 1"_s);
        q.Grid明細->Refresh();
        save(f, d);
        Database &db = f.state.DataDB;
        QCOMPARE(db.scalar(u"select count(*) from 見積書ヘッダ where 伝票番号 = 5"_s), Value(1));
        QCOMPARE(db.scalar(u"select 件名 from 見積書ヘッダ where 伝票番号 = 5"_s), Value(u"二度目"_s));
        QCOMPARE(db.scalar(u"select group_concat(品名) from 見積書 where 伝票番号 = 5"_s), Value(u"a"_s));
        // Each save records two dialogs and loading records none, so index 2 is the question of
        // the second save.
        QCOMPARE(d.asked()[2].text, d.asked()[0].text); // the same question as for a new number
    }

    // Runs one long list of unusual lines through a save and then checks three things: which lines
    // are stored, which products are registered and what happens to a customer already on file.
    void linesAndMastersFollowTheirRules()
    {
        MainWindowFixture f;
        QuotationTab &q = f.quotation();
        DialogScript d;
        Database &db = f.state.DataDB;
        db.Execute(u"insert into 顧客マスタ values ('山田商店', '古い住所', 'ﾔﾏﾀﾞ', '様', '内税')"_s);
        // Unit and price differ from what is typed below, and the category has no counterpart on a
        // line. Afterwards the unit is 本 and the price 100 yen, while 金物 is unchanged.
        db.Execute(u"insert into 商品マスタ values ('ボルト', '箱', 9990000, 0, 'ﾎﾞﾙﾄ', '金物')"_s);
        fillHeader(q, u"6"_s, u"山田商店"_s);
        // The two blanks at the end stay in the stored line but are cut from the product key, so
        // this line updates the product ボルト instead of adding a second one.
        Fields trailing = product(u"ボルト  "_s, 1, u"本"_s, 100);
        trailing << std::pair{u"ふりがな"_s, Value(u"ﾎﾞﾙﾄ2"_s)};
        // ナット appears twice: first at 100 yen, then here at 120 yen and exempt. The master ends
        // with 1200000 and the exempt flag 1, taken from the later line.
        Fields exempt = product(u"ナット"_s, std::nullopt, u"個"_s, 120);
        exempt << std::pair{u"非課税"_s, Value(true)};
        // Quantity and price would make an ordinary line a product; the subtotal flag has to
        // prevent that.
        Fields pricedSubtotal = subtotal(100);
        pricedSubtotal << std::pair{u"数量"_s, Value(1.0)} << std::pair{u"単価"_s, yen(5)};
        const Fields amountOnly{{u"金額"_s, yen(700)}};
        // Nine rows are prepared. Row 8 gets no values, so the stored lines end at row 7; row 9
        // has just a quantity and is dropped. ワッシャ has a quantity without a price and is still
        // registered, with a NULL price.
        putLines(f, {trailing, product(u"ナット"_s, 2, u"個"_s, 100), pricedSubtotal, exempt,
                     product(u"名前だけ"_s, std::nullopt, {}, std::nullopt),
                     product(u"ワッシャ"_s, 3, u"枚"_s, std::nullopt), amountOnly, Fields{},
                     Fields{{u"数量"_s, Value(4.0)}}});
        save(f, d);

        // the line with neither name nor amount, never inserted, ends the stored lines (a quantity alone
        // below it goes with it); a line with an amount and no name is stored; the space stays in the line
        QCOMPARE(
            db.scalar(u"select group_concat(品名, '/') from (select 品名 from 見積書 order by 行番号)"_s),
            Value(u"ボルト  /ナット/ 小 計/ナット/名前だけ/ワッシャ"_s));
        QCOMPARE(db.scalar(u"select group_concat(行番号) from 見積書"_s), Value(u"0,1,2,3,4,5,6"_s));
        QCOMPARE(dump(db, u"見積書"_s, u"行番号 = 6"_s),
                 QStringList{u"6|'山田商店'|'2024-03-15'|6|1|NULL|NULL|NULL|NULL|7000000|0|NULL|0|0"_s});
        // products: trimmed key, the last line wins, no subtotal, no line without quantity and price, none
        // for a line without a name, the category never written
        QCOMPARE(dump(db, u"商品マスタ"_s), (QStringList{u"'ボルト'|'本'|1000000|0|'ﾎﾞﾙﾄ2'|'金物'"_s,
                                                         u"'ナット'|'個'|1200000|1|NULL|NULL"_s,
                                                         u"'ワッシャ'|'枚'|NULL|0|NULL|NULL"_s}));
        // the stored customer is overwritten, its reading stays
        QCOMPARE(dump(db, u"顧客マスタ"_s),
                 QStringList{u"'山田商店'|'東京都千代田区\r\n03-1111-2222'|'ﾔﾏﾀﾞ'|'御中'|'外税'"_s});

        // a new customer gets no reading
        fillHeader(q, u"7"_s, u"新しいお客"_s);
        save(f, d);
        // quote() gives the text NULL for a stored NULL, so the comparison needs a row for the
        // customer that has no reading.
        QCOMPARE(db.scalar(u"select quote(ふりがな) from 顧客マスタ where 顧客名 = '新しいお客'"_s),
                 Value(u"NULL"_s));
        QCOMPARE(d.unexpected(), 0);
    }

    // Units and conditions typed on the tab are registered in コードマスタ, where a slot with a NULL
    // sname is free. Known texts are not entered twice, empty ones are not entered, and a full
    // kind is skipped.
    void unitsAndConditionsTakeFreeSlots()
    {
        MainWindowFixture f;
        QuotationTab &q = f.quotation();
        DialogScript d;
        Database &db = f.state.DataDB;
        // 即納 already sits in slot 02 while 01 is free; the save must find it there and not enter
        // it again in 01.
        db.Execute(u"update コードマスタ set sname = '即納' where kcode = '納期' and code = '02'"_s);
        db.Execute(u"update コードマスタ set sname = 'x' || code where kcode = '受渡場所'"_s); // full
        fillHeader(q, u"9"_s, u"山田商店"_s);
        q.cmb有効期限->setText(QString());
        // Four lines with the units 本, 個, 本 and none take two slots: the repeat and the missing
        // unit add nothing.
        putLines(f, {product(u"a"_s, 1, u"本"_s, 1), product(u"b"_s, 1, u"個"_s, 1),
                     product(u"c"_s, 1, u"本"_s, 1), product(u"d"_s, 1, {}, 1)});
        save(f, d);
        QCOMPARE(d.asked().last().caption, u"登録完了"_s); // a full kind is no failure
        // The inner select puts the slots in code order before they are joined. A kind with no
        // filled slot gives NULL, which is compared as an empty text.
        const auto slots = [&](const QString &kind) {
            return db
                .scalar(u"select group_concat(code || '=' || sname) from (select * from コードマスタ where "
                        u"kcode = ? "
                        "and sname is not null order by code)"_s,
                        {Value(kind)})
                .toString();
        };
        QCOMPARE(slots(u"単位"_s), u"01=本,02=個"_s);
        QCOMPARE(slots(u"支払条件"_s), u"01=月末締め"_s);
        QCOMPARE(slots(u"納期"_s), u"02=即納"_s);
        QVERIFY(!slots(u"受渡場所"_s).contains(u"御社"_s));
        QCOMPARE(slots(u"有効期限"_s), QString());
        QCOMPARE(db.scalar(u"select count(*) from 見積書ヘッダ where 伝票番号 = 9"_s), Value(1));
    }

    // Each row gives the counter at the start, the numbers saved one after another and the counter
    // expected at the end. The counter follows the highest number saved and does not fall: from
    // 10, saving 12 raises it to 12, and saving 10 and 5 afterwards leaves it there.
    void counterRisesToTheSavedNumber_data()
    {
        QTest::addColumn<Value>("counter");
        QTest::addColumn<QList<int>>("saved");
        QTest::addColumn<qint64>("after");
        QTest::newRow("missing, 1") << Value() << QList<int>{1} << qint64(1);
        QTest::newRow("missing, 7 typed") << Value() << QList<int>{7} << qint64(7);
        QTest::newRow("10, then 12, 10, 5") << Value(10) << QList<int>{12, 10, 5} << qint64(12);
        QTest::newRow("10, then 5") << Value(10) << QList<int>{5} << qint64(10);
    }
    void counterRisesToTheSavedNumber()
    {
        QFETCH(Value, counter);
        QFETCH(QList<int>, saved);
        QFETCH(qint64, after);
        MainWindowFixture f;
        QuotationTab &q = f.quotation();
        DialogScript d;
        f.state.DataDB.Execute(u"update 自社情報 set 最大見積書番号 = ?"_s, {counter});
        q.Clear見積書(true);
        // The proposed number is the counter plus one, so 10 proposes 11; a NULL counter proposes
        // 1.
        QCOMPARE(q.txtNo->text(), QString::number(counter.isNull() ? 1 : *counter.toInteger() + 1));
        for (int number : saved) {
            fillHeader(q, QString::number(number), u"山田商店"_s);
            save(f, d);
        }
        QCOMPARE(f.state.DataDB.scalar(u"select 最大見積書番号 from 自社情報"_s), Value(std::int64_t(after)));
        QCOMPARE(q.txtNo->text(), QString::number(after + 1));
    }

    // 転記 keeps the content and swaps the number for the next free one. The stored source must stay
    // untouched both after the copy and after the copy is saved.
    void copyingToTheNextNumberLeavesTheSourceAlone()
    {
        MainWindowFixture f;
        QuotationTab &q = f.quotation();
        DialogScript d;
        fillHeader(q, u"3"_s, u"山田商店"_s);
        putLines(f, {product(u"ボルト"_s, 2, u"本"_s, 300), product(u"ナット"_s, 1, u"個"_s, 50)});
        save(f, d);
        leaveNumber(q, u"3"_s);
        // Taken without the number, since that is the one thing the copy changes.
        const QStringList loaded = tabShows(f, false);
        // Only quotation 3 exists at this point, so the unfiltered dumps can be compared later
        // with dumps filtered on 3.
        const QStringList source =
            dump(f.state.DataDB, u"見積書ヘッダ"_s) + dump(f.state.DataDB, u"見積書"_s);

        q.cmd転記->click();
        QCOMPARE(q.txtNo->text(), u"4"_s);
        q.cmd転記->click();
        QCOMPARE(q.txtNo->text(), u"4"_s); // the number is taken only by a save
        QVERIFY(focusIn(q.cmb顧客名));
        QCOMPARE(tabShows(f, false), loaded);
        // The two dialogs are those of the first save; copying asked nothing.
        QCOMPARE(d.asked().size(), 2);

        save(f, d);
        QCOMPARE(dump(f.state.DataDB, u"見積書ヘッダ"_s, u"伝票番号 = 3"_s) +
                     dump(f.state.DataDB, u"見積書"_s, u"伝票番号 = 3"_s),
                 source);
        QCOMPARE(f.state.DataDB.scalar(u"select count(*) from 見積書 where 伝票番号 = 4"_s), Value(2));
        QCOMPARE(q.txtNo->text(), u"5"_s);
    }

    // Three ways to reach 登録 with an unusable number. Letters end in the same notice as an empty
    // box, because leaving the box with them has already emptied it.
    void refusedNumberKeepsTheQuotation_data()
    {
        QTest::addColumn<QString>("first");  // the number typed before the quotation
        QTest::addColumn<QString>("notice"); // what 登録 says of it
        QTest::newRow("0, out of range") << u"0"_s << u"伝票番号が指定範囲外です。確認してください"_s;
        QTest::newRow("nothing") << QString() << u"入力必須項目が空白です。"_s;
        QTest::newRow("letters, warned and emptied") << u"abc"_s << u"入力必須項目が空白です。"_s;
    }
    // A refused number must not cost the clerk the quotation. The lines are typed through the grid
    // here, so the edit flag and the totals come from the tab's own handling and not from the
    // test.
    void refusedNumberKeepsTheQuotation()
    {
        QFETCH(QString, first);
        QFETCH(QString, notice);
        MainWindowFixture f;
        QuotationTab &q = f.quotation();
        DialogScript d;
        f.state.Cfg税計算 = true;
        q.txtNo->setText(QString());
        // "abc" waits until the quotation has been typed, to show that the warning does not clear
        // it either.
        if (first != u"abc")
            leaveNumber(q, first);
        // Passing the box's own text back keeps the number as it was left, "0" or empty.
        fillHeader(q, q.txtNo->text(), u"山田商店"_s);
        typeCell(q, 1, 1, u"ボルト"_s);
        typeCell(q, 1, 2, u"2"_s);
        typeCell(q, 1, 4, u"300"_s);
        // 2 × 300 = 600, plus 30 of tax added on top, gives 630. No explicit calculation is
        // needed, because the cells were committed by typing.
        QCOMPARE(q.num合計->value(), yen(630));
        if (first == u"abc") {
            // letters warn and empty the box, and keep what was typed
            d.expect(MessageAnswer::Ok);
            leaveNumber(q, first);
            QCOMPARE(d.asked().last().text, u"伝票番号には数字以外使用できません"_s);
            QCOMPARE(q.txtNo->text(), QString());
        }
        const QStringList typed = tabShows(f, false);

        d.expect(MessageAnswer::Ok);
        QTest::mouseClick(q.cmd登録, Qt::LeftButton);
        QCOMPARE(d.asked().last().text, notice);
        QTRY_VERIFY(q.txtNo->hasFocus());
        QCOMPARE(tabShows(f, false), typed);

        // the corrected number finds nothing stored: the quotation stays and is saved under it
        d.expect(MessageAnswer::Yes);
        d.expect(MessageAnswer::Ok);
        // Leaving the box looks for 7 before the button acts. Nothing is stored there and the tab
        // has unsaved input, so the content stays and the save goes on with it.
        typeNumberAndSave(q, u"7"_s);
        QCOMPARE(d.asked().last().caption, u"登録完了"_s);
        QCOMPARE(d.unexpected(), 0);
        Database &db = f.state.DataDB;
        QCOMPARE(db.scalar(u"select 顧客名 from 見積書ヘッダ where 伝票番号 = 7"_s), Value(u"山田商店"_s));
        QCOMPARE(db.scalar(u"select 合計 from 見積書ヘッダ where 伝票番号 = 7"_s), yen(630));
        // The amount is in stored form: 600 yen reads 6000000.
        QCOMPARE(
            db.scalar(
                u"select group_concat(品名 || ' ' || 数量 || ' ' || 金額) from 見積書 where 伝票番号 = 7"_s),
            Value(u"ボルト 2.0 6000000"_s));
        QCOMPARE(q.txtNo->text(), u"8"_s);
    }

    // Typing a number with no stored quotation clears the tab only when it shows a loaded,
    // untouched one. Each row names one action on quotation 1 and says whether the content
    // survives the change to 9.
    void unsavedInputDecidesWhatANewNumberKeeps_data()
    {
        QTest::addColumn<QString>("before"); // what happens to the loaded quotation 1 before 9 is typed
        QTest::addColumn<bool>("kept");
        QTest::newRow("untouched: cleared under 9") << u"nothing"_s << false;
        QTest::newRow("a header box edited") << u"subject"_s << true;
        QTest::newRow("a line typed") << u"line"_s << true;
        QTest::newRow("a line inserted") << u"insert"_s << true;
        QTest::newRow("copied by 転記") << u"copy"_s << true;
        QTest::newRow("a fresh tab with a line") << u"fresh"_s << true;
    }
    // The number is left out of the comparison because it changes to 9 in any case.
    void unsavedInputDecidesWhatANewNumberKeeps()
    {
        QFETCH(QString, before);
        QFETCH(bool, kept);
        MainWindowFixture f;
        QuotationTab &q = f.quotation();
        DialogScript d;
        insertHeader(f.state.DataDB, 1, u"一"_s);
        f.state.DataDB.Execute(
            u"insert into 見積書 (伝票番号, 伝票区分, 行番号, 品名, 数量, 単価, 金額) values (1, 1, 0, '品', 1, 50000, 50000)"_s);
        // The fresh case skips the load, so its one typed line is the sole content of the tab.
        if (before != u"fresh")
            leaveNumber(q, u"1"_s);
        if (before == u"subject")
            q.txt件名->setText(u"書き足し"_s);
        else if (before == u"line" || before == u"fresh")
            typeCell(q, 2, 1, u"ナット"_s);
        else if (before == u"insert")
            q.cmd行挿入->click();
        else if (before == u"copy")
            q.cmd転記->click();
        const QStringList shown = tabShows(f, false);
        leaveNumber(q, u"9"_s);
        QCOMPARE(q.txtNo->text(), u"9"_s);
        if (kept) {
            QCOMPARE(tabShows(f, false), shown);
        } else {
            QVERIFY(q.txt件名->text().isEmpty());
            QCOMPARE(f.state.WorkDB.scalar(u"select count(*) from w明細 where 品名 is not null"_s), Value(0));
        }
        // a stored quotation still replaces what the tab shows
        q.txt件名->setText(u"また書いた"_s);
        // Unsaved input protects the tab against an empty number only. A stored quotation replaces
        // it, and without a question, as the dialog count below confirms.
        leaveNumber(q, u"1"_s);
        QCOMPARE(q.txt件名->text(), u"一"_s);
        QCOMPARE(d.asked().size(), 0);
    }

    // emptyLine is the row of the gap counted from 1, or 0 when the save should go through. stored
    // lists the expected names joined by commas, with nothing between two commas for a line
    // without a name.
    void lineBelowAnEmptyLineRefusesTheSave_data()
    {
        QTest::addColumn<QList<Fields>>("lines");
        QTest::addColumn<int>("emptyLine"); // 0: the save goes through
        QTest::addColumn<QString>("stored");
        // Clears the name and leaves the other columns, which is enough here because the rows
        // below the first are empty after loading. It also holds the row's place in the list.
        const Fields nothing{{u"品名"_s, Value()}};
        // The third line has an amount of 0 and a name, so it is a line; the gap is row 4, not row
        // 3.
        QTest::newRow("a named line below")
            << QList<Fields>{product(u"a"_s, 1, {}, 100), product(u"b"_s, 1, {}, 1),
                             product(u"c"_s, 1, {}, 0), nothing, product(u"後"_s, 1, u"個"_s, 500)}
            << 4 << QString();
        QTest::newRow("an amount alone below")
            << QList<Fields>{product(u"a"_s, 1, {}, 100), nothing, Fields{{u"金額"_s, yen(80)}}} << 2
            << QString();
        QTest::newRow("an amount alone in the middle is a line")
            << QList<Fields>{product(u"a"_s, 1, {}, 100), Fields{{u"金額"_s, yen(80)}},
                             product(u"b"_s, 1, {}, 1)}
            << 0 << u"a,,b"_s;
        QTest::newRow("an inserted blank is no gap")
            << QList<Fields>{product(u"a"_s, 1, {}, 100), insertedBlank(), product(u"b"_s, 1, {}, 1)} << 0
            << u"a,,b"_s;
        // Below a gap, a name or an amount makes a line and a quantity does not, so this save
        // succeeds and stores just a.
        QTest::newRow("a quantity alone below is no line")
            << QList<Fields>{product(u"a"_s, 1, {}, 100), nothing, Fields{{u"数量"_s, Value(3.0)}}} << 0
            << u"a"_s;
    }
    void lineBelowAnEmptyLineRefusesTheSave()
    {
        QFETCH(QList<Fields>, lines);
        QFETCH(int, emptyLine);
        QFETCH(QString, stored);
        MainWindowFixture f;
        QuotationTab &q = f.quotation();
        DialogScript d;
        Database &db = f.state.DataDB;
        // a quotation stored under the number before
        fillHeader(q, u"5"_s, u"山田商店"_s);
        putLines(f, {product(u"前"_s, 1, u"本"_s, 10)});
        save(f, d);
        // Loading puts 前 back in row 1 and leaves the other rows empty; the test's lines then
        // overwrite row 1.
        leaveNumber(q, u"5"_s);
        putLines(f, lines);
        f.state.LinesEdited = true;
        q.Calc明細();
        const QStringList before = storedData(db);
        const QStringList shown = tabShows(f);
        const qsizetype asked = d.asked().size();
        // Rows without a gap are saved and the test ends here; what follows is for refused saves.
        if (!emptyLine) {
            save(f, d);
            QCOMPARE(d.asked().last().caption, u"登録完了"_s);
            // coalesce turns a missing name into '', since group_concat would leave a NULL out.
            // Three lines with an unnamed one in the middle then give "a,,b".
            QCOMPARE(db.scalar(u"select group_concat(coalesce(品名, ''), ',') from (select 品名 from 見積書 "
                               "where 伝票番号 = 5 order by 行番号)"_s),
                     Value(stored));
            return;
        }
        d.expect(MessageAnswer::Ok);
        q.cmd登録->click();
        // refused before the question: nothing written, nothing registered, nothing lost
        QCOMPARE(d.asked().size(), asked + 1);
        QCOMPARE(d.asked().last().caption, u"入力注意"_s);
        QCOMPARE(d.asked().last().text, u"上の行が空白です。データは連続して指定してください。"_s);
        QCOMPARE(storedData(db), before);
        QCOMPARE(tabShows(f), shown);
        QVERIFY(q.CnEntryMsg->isHidden());
        // Column 0 of the grid is the row number, so the cursor stands on the gap itself, and
        // column 1 is the name cell. 行削除 below relies on this, as it removes the current row.
        QCOMPARE(q.Grid明細->value(0), Value(emptyLine));
        QCOMPARE(q.Grid明細->Col(), 1);
        QTRY_VERIFY(focusIn(q.Grid明細));

        // with the empty line gone the lines are saved whole, with totals that match them
        q.cmd行削除->click();
        save(f, d);
        QCOMPARE(d.asked().last().caption, u"登録完了"_s);
        // One row was removed: five lines leave four, and three leave two.
        QCOMPARE(db.scalar(u"select count(*) from 見積書 where 伝票番号 = 5"_s),
                 Value(int(lines.size() - 1)));
        // No subtotal is among these lines, so their plain sum must equal the header's net total:
        // 100 + 80 = 180 in the second case.
        QCOMPARE(db.scalar(u"select (select sum(金額) from 見積書 where 伝票番号 = 5) = "
                           "(select 税抜計 from 見積書ヘッダ where 伝票番号 = 5)"_s),
                 Value(1));
    }

    // Stores two quotations and deletes one, first answering No and then Yes. Lines are counted
    // under both numbers, so a delete that reached too far would show.
    void deletingAsksWithNoPreselected()
    {
        MainWindowFixture f;
        QuotationTab &q = f.quotation();
        DialogScript d;
        for (const char16_t *number : {u"2", u"3"}) {
            fillHeader(q, QString::fromUtf16(number), u"山田商店"_s);
            putLines(f, {product(u"ボルト"_s, 2, u"本"_s, 300), product(u"ナット"_s, 1, u"個"_s, 50)});
            save(f, d);
        }
        leaveNumber(q, u"3"_s);
        const QStringList shown = tabShows(f);
        // Taken after loading and before the first click, so it serves as the reference for the
        // answer No.
        const QStringList before = storedData(f.state.DataDB);
        const QStringList mastersBefore = masters(f.state.DataDB);

        // Enter takes the preselected No
        d.expect(MessageAnswer::No);
        q.cmd削除->click();
        QCOMPARE(d.asked().last().caption, u"削除の確認"_s);
        QCOMPARE(d.asked().last().text, u"伝票 3 を削除します。よろしいですか"_s);
        QVERIFY(d.asked().last().secondButtonDefault);
        QCOMPARE(storedData(f.state.DataDB), before);
        QCOMPARE(tabShows(f), shown);

        d.expect(MessageAnswer::Yes);
        q.cmd削除->click();
        Database &db = f.state.DataDB;
        QCOMPARE(db.scalar(u"select count(*) from 見積書ヘッダ where 伝票番号 = 3"_s), Value(0));
        QCOMPARE(db.scalar(u"select count(*) from 見積書 where 伝票番号 = 3"_s), Value(0));
        QCOMPARE(db.scalar(u"select count(*) from 見積書 where 伝票番号 = 2"_s), Value(2));
        // Deleting 3 does not lower the counter, so the next number is 4 and 3 is not handed out
        // again.
        QCOMPARE(db.scalar(u"select 最大見積書番号 from 自社情報"_s), Value(3));
        QCOMPARE(masters(db), mastersBefore);
        QCOMPARE(q.txtNo->text(), u"4"_s);
        QVERIFY(q.txt件名->text().isEmpty());
        QTRY_VERIFY(focusIn(q.cmb顧客名));

        // an empty number box asks nothing
        const qsizetype asked = d.asked().size();
        q.txtNo->setText(QString());
        q.cmd削除->click();
        QCOMPARE(d.asked().size(), asked);
        QCOMPARE(d.unexpected(), 0);
    }

    // Deletes a quotation whose header cannot be removed. RAISE(ABORT) undoes just the failing
    // statement, so the lines deleted before it return only if both deletes share a transaction
    // that is rolled back.
    void failedDeleteChangesNothing()
    {
        MainWindowFixture f;
        QuotationTab &q = f.quotation();
        DialogScript d;
        fillHeader(q, u"3"_s, u"山田商店"_s);
        putLines(f, {product(u"ボルト"_s, 2, u"本"_s, 300)});
        save(f, d);
        leaveNumber(q, u"3"_s);
        // the lines go first, the header refuses second
        f.state.DataDB.Execute(u"create trigger refuse before delete on 見積書ヘッダ "
                               "begin select raise(abort, '削除できません'); end"_s);
        const QStringList before = storedData(f.state.DataDB);
        const QStringList shown = tabShows(f);
        d.expect(MessageAnswer::Yes);
        d.expect(MessageAnswer::Ok);
        q.cmd削除->click();
        QCOMPARE(d.asked().last().caption, u"注意"_s);
        // The notice starts with the tab's own sentence and also carries the database's message,
        // here the text raised by the trigger.
        QVERIFY(d.asked().last().text.startsWith(u"見積書は削除されませんでした。"_s));
        QVERIFY(d.asked().last().text.contains(u"削除できません"_s));
        QCOMPARE(storedData(f.state.DataDB), before);
        QCOMPARE(tabShows(f), shown);
    }

    // Loads a stored quotation, adds a line that is not saved and clears. The two dialogs counted
    // are those of the save, so clearing asks nothing.
    void clearingDropsTheEditsOnly()
    {
        MainWindowFixture f;
        QuotationTab &q = f.quotation();
        DialogScript d;
        fillHeader(q, u"3"_s, u"山田商店"_s);
        save(f, d);
        leaveNumber(q, u"3"_s);
        putLines(f, {product(u"未登録"_s, 1, {}, 1)});
        const QStringList before = storedData(f.state.DataDB);
        q.cmdクリア->click();
        QCOMPARE(d.asked().size(), 2);
        QCOMPARE(storedData(f.state.DataDB), before);
        QCOMPARE(q.txtNo->text(), u"4"_s);
        QVERIFY(q.cmb顧客名->text().isEmpty());
        QCOMPARE(f.state.WorkDB.scalar(u"select count(*) from w明細 where 品名 is not null"_s), Value(0));
    }

    // The honorific and tax category go back to their lists and first texts, whatever was typed or
    // taken into the list.
    void clearingResetsTheFixedLists()
    {
        MainWindowFixture f;
        QuotationTab &q = f.quotation();
        DialogScript d;
        // Text typed into the box without being an item of the list. Clearing has to restore both
        // the text and the selected index.
        q.cmb敬称->setEditText(u"先生"_s);
        q.cmb顧客税区分->setText(u"非課税"_s);
        q.cmdクリア->click();
        QCOMPARE(q.cmb敬称->text(), u"様"_s);
        QCOMPARE(q.cmb敬称->currentIndex(), 0);
        QCOMPARE(q.cmb顧客税区分->text(), f.state.Cfg税区分);

        // Now the list itself is changed. A reset of the text alone would leave 先生 as an item, so
        // the count must be back to 3 and the last item be 殿.
        q.cmb敬称->addItems({u"先生"_s});
        q.cmb敬称->setText(u"先生"_s);
        q.cmdクリア->click();
        QCOMPARE(q.cmb敬称->count(), 3);
        QCOMPARE(q.cmb敬称->itemText(2), u"殿"_s);
        QCOMPARE(q.cmb敬称->text(), u"様"_s);
        QVERIFY(d.asked().isEmpty());
    }

    // Loads rows written by SQL with NULLs, numbers out of order and a gap, which a save from the
    // tab would not produce in this form.
    void loadingTakesTheNullRulesAndClosesGaps()
    {
        MainWindowFixture f;
        QuotationTab &q = f.quotation();
        DialogScript d;
        Database &db = f.state.DataDB;
        // Differs from the 外税 used elsewhere, so the tax category seen after loading can be traced
        // to this setting.
        f.state.Cfg税区分 = u"内税"_s;
        // Honorific and tax category are left NULL. The first is shown empty, the second falls
        // back to the configured category.
        db.Execute(
            u"insert into 見積書ヘッダ (伝票番号, 日付, 顧客名, 見積金額) values (2, '2024-05-01', '客', 12340000)"_s);
        // added out of order: the lines come back by their numbers
        db.Execute(
            u"insert into 見積書 (伝票番号, 行番号, 伝票区分, 品名, 数量, 単位, 単価, 金額, 小計) values "
            "(2, 5, 1, ' 小 計', 3, '本', 10000, 0, 1), (2, 0, 1, 'ボルト', 2, '本', 1000000, 2000000, 0), "
            "(2, 1, 1, null, null, null, null, null, 0)"_s);
        db.Execute(u"update 見積書 set 行挿入 = 1 where 行番号 = 1"_s);
        // Put in beforehand, so the empty honorific checked next must have been set by the load.
        q.cmb敬称->setText(u"殿"_s);
        leaveNumber(q, u"2"_s);
        QCOMPARE(q.cmb敬称->text(), QString()); // not the list's first item
        QCOMPARE(q.cmb顧客税区分->text(), u"内税"_s);
        QCOMPARE(q.dt日付->value(), Value(QDate(2024, 5, 1)));
        QCOMPARE(q.num見積金額->value(), yen(1234));
        QCOMPARE(dump(f.state.WorkDB, u"w明細"_s, u"行番号 <= 4"_s),
                 (QStringList{u"1|'ボルト'|2.0|'本'|1000000|2000000|0|NULL|0|NULL|0|0"_s,
                              u"2|NULL|NULL|NULL|NULL|NULL|0|NULL|0|NULL|1|0"_s,
                              // a subtotal shows its name and its recomputed amount only
                              u"3|' 小 計'|NULL|NULL|NULL|2000000|0|NULL|1|NULL|0|0"_s,
                              u"4|NULL|NULL|NULL|NULL|NULL|0|NULL|0|NULL|0|0"_s}));
        // The work table keeps its 100 rows however few lines are loaded; unused ones stay empty.
        QCOMPARE(f.state.WorkDB.scalar(u"select count(*) from w明細"_s), Value(100));
        QCOMPARE(q.Grid明細->model()->index(2, 1).data(Qt::DisplayRole).toString(), u" 小 計"_s);
        QCOMPARE(d.asked().size(), 0);

        // a number without a quotation leaves the tab cleared under it
        leaveNumber(q, u"99"_s);
        // The tab held a loaded, unedited quotation, so the unknown number clears it.
        QCOMPARE(q.txtNo->text(), u"99"_s);
        QVERIFY(q.cmb顧客名->text().isEmpty());
        QCOMPARE(f.state.WorkDB.scalar(u"select count(*) from w明細 where 品名 is not null"_s), Value(0));
    }

    // A quotation whose lines cannot be read is not shown with none: the clerk is told, and nothing on the
    // tab can be saved over it.
    void unreadableQuotationIsToldAndNotLoaded()
    {
        MainWindowFixture f;
        QuotationTab &q = f.quotation();
        DialogScript d;
        fillHeader(q, u"3"_s, u"山田商店"_s);
        putLines(f, {product(u"a"_s, 1, u"本"_s, 1), product(u"b"_s, 1, u"本"_s, 2),
                     product(u"c"_s, 1, u"本"_s, 3)});
        save(f, d);
        Database &db = f.state.DataDB;
        // The lines' table replaced by a view whose rows fail when they are read.
        db.Execute(u"alter table 見積書 rename to 見積書_saved"_s);
        // abs() of the smallest 64-bit integer overflows in SQLite, which fails when a row is
        // fetched and not when the view is created. The value is written as a subtraction because
        // its digits without the sign do not fit a 64-bit integer.
        db.Execute(u"create view 見積書 as select 伝票番号, 顧客名, 日付, 行番号, 伝票区分, "
                   "品名 || abs(-9223372036854775807 - 1) as 品名, 数量, 単位, 単価, 金額, 非課税, ふりがな, "
                   "小計, 行挿入 "
                   "from 見積書_saved"_s);
        q.cmb顧客名->setText(u"入力中"_s);
        const QStringList typed = tabShows(f, false);

        d.expect(MessageAnswer::Ok);
        leaveNumber(q, u"3"_s);
        // Two dialogs from the save and one from the failed load.
        QCOMPARE(d.asked().size(), 3);
        QCOMPARE(d.asked()[2].caption, u"注意"_s);
        QVERIFY(d.asked()[2].text.startsWith(u"見積書 3 を読み込めませんでした。"_s));
        QVERIFY(d.asked()[2].text.contains(u"overflow"_s));
        // nothing half-loaded: the tab keeps what it showed, without the number
        QVERIFY(q.txtNo->text().isEmpty());
        QCOMPARE(tabShows(f, false), typed);

        // 登録 cannot replace the stored quotation
        d.expect(MessageAnswer::Ok);
        // With the number box emptied by the failed load, the required-field check stops the save
        // before it can overwrite quotation 3.
        q.cmd登録->click();
        QCOMPARE(d.asked().size(), 4);
        QCOMPARE(d.asked()[3].text, u"入力必須項目が空白です。"_s);
        // Counted in the renamed table, where the rows really are.
        QCOMPARE(db.scalar(u"select count(*) from 見積書_saved where 伝票番号 = 3"_s), Value(3));
        QCOMPARE(d.unexpected(), 0);
    }

    // Number texts need not be whole. Loading rounds halves to the even number, while the box
    // keeps the text as typed or stepped.
    void numbersAreTakenAndStepped_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("number");  // the box afterwards
        QTest::addColumn<QString>("subject"); // what the tab shows; "edit" when untouched
        // 2.5 lies halfway between 2 and 3 and goes to the even 2; 3.5 in the next row goes to 4.
        QTest::newRow("2.5 loads 2") << u"2.5"_s << u"leave"_s << u"2.5"_s << u"二"_s;
        QTest::newRow("3.5 loads 4") << u"3.5"_s << u"leave"_s << u"3.5"_s << u"四"_s;
        QTest::newRow("blanks and sign") << u" +3 "_s << u"leave"_s << u" +3 "_s << u"三"_s;
        // the edited tab stays: nothing is stored under the number
        QTest::newRow("beyond 32 bits finds none")
            << u"4294967298"_s << u"leave"_s << u"4294967298"_s << u"edit"_s;
        // Stepping adds or subtracts 1 from the typed number first, and the result is then rounded
        // for the lookup. So 2.5 becomes 3.5 and loads 4, and 0.1 becomes 1.1 and loads 1.
        QTest::newRow("next from 2") << u"2"_s << u"next"_s << u"3"_s << u"三"_s;
        QTest::newRow("next from 2.5") << u"2.5"_s << u"next"_s << u"3.5"_s << u"四"_s;
        QTest::newRow("next from 0.1") << u"0.1"_s << u"next"_s << u"1.1"_s << u"一"_s;
        // 12.0 plus 1 is shown as 13 without decimals. Nothing is stored there, and stepping,
        // unlike leaving the box, clears the edited tab.
        QTest::newRow("next from 13.0") << u"12.0"_s << u"next"_s << u"13"_s << QString();
        QTest::newRow("previous from 4") << u"4"_s << u"previous"_s << u"3"_s << u"三"_s;
        // Stepping back does not go below 1: from 1, 0 and -3 alike the result is 1, and quotation
        // 1 is loaded.
        QTest::newRow("previous from 1") << u"1"_s << u"previous"_s << u"1"_s << u"一"_s;
        QTest::newRow("previous from 0") << u"0"_s << u"previous"_s << u"1"_s << u"一"_s;
        QTest::newRow("previous from -3") << u"-3"_s << u"previous"_s << u"1"_s << u"一"_s;
        // 2.5 - 1 = 1.5, halfway between 1 and 2, which again goes to the even 2.
        QTest::newRow("previous from 2.5") << u"2.5"_s << u"previous"_s << u"1.5"_s << u"二"_s;
        // A text that is not a number leaves stepping without effect, and the dialog count at the
        // end shows that it does not warn either. The warning belongs to leaving the box.
        QTest::newRow("next from letters") << u"abc"_s << u"next"_s << u"abc"_s << u"edit"_s;
        QTest::newRow("previous from empty") << QString() << u"previous"_s << QString() << u"edit"_s;
        QTest::newRow("leaving empty") << QString() << u"leave"_s << QString() << u"edit"_s;
    }
    // Quotations 1 to 4 are stored with one subject each, so the subject shown tells which one was
    // loaded.
    void numbersAreTakenAndStepped()
    {
        QFETCH(QString, typed);
        QFETCH(QString, action);
        QFETCH(QString, number);
        QFETCH(QString, subject);
        MainWindowFixture f;
        QuotationTab &q = f.quotation();
        DialogScript d;
        const char16_t *subjects[] = {u"一", u"二", u"三", u"四"};
        for (int n = 1; n <= 4; ++n)
            insertHeader(f.state.DataDB, n, QString::fromUtf16(subjects[n - 1]));
        // Subject and line are unsaved input. Where "edit" is expected afterwards, neither may
        // have been touched.
        q.txt件名->setText(u"edit"_s);
        putLines(f, {product(u"未登録"_s, 1, {}, 1)});
        if (action == u"leave") {
            leaveNumber(q, typed);
        } else {
            q.txtNo->setText(typed);
            (action == u"next" ? q.cmd次伝票 : q.cmd前伝票)->click();
        }
        QCOMPARE(q.txtNo->text(), number);
        QCOMPARE(q.txt件名->text(), subject);
        // The stored headers have no lines, so a successful load leaves no named row; the typed
        // line survives only when nothing was loaded or cleared.
        QCOMPARE(f.state.WorkDB.scalar(u"select count(*) from w明細 where 品名 is not null"_s),
                 Value(subject == u"edit" ? 1 : 0));
        if (action != u"leave" && subject != u"edit")
            QVERIFY(focusIn(q.cmb顧客名));
        QCOMPARE(d.asked().size(), 0);
    }

    // Letters act like a number with no quotation under it: unsaved input stays, while an
    // untouched loaded quotation is cleared. The box is emptied and gets the focus back in both
    // cases.
    void lettersInTheNumberBoxWarn_data()
    {
        QTest::addColumn<bool>("edited");
        QTest::newRow("an edited tab stays") << true;
        QTest::newRow("a loaded, untouched tab is cleared") << false;
    }
    void lettersInTheNumberBoxWarn()
    {
        QFETCH(bool, edited);
        MainWindowFixture f;
        QuotationTab &q = f.quotation();
        DialogScript d;
        insertHeader(f.state.DataDB, 1, u"一"_s);
        f.state.DataDB.Execute(
            u"insert into 見積書 (伝票番号, 伝票区分, 行番号, 品名) values (1, 1, 0, '品')"_s);
        if (edited) {
            q.txt件名->setText(u"edit"_s);
            putLines(f, {product(u"未登録"_s, 1, {}, 1)});
        } else {
            leaveNumber(q, u"1"_s);
            QCOMPARE(q.txt件名->text(), u"一"_s);
        }
        // Queued before the box is left, since leaving it brings up the warning at once.
        d.expect(MessageAnswer::Ok);
        leaveNumber(q, u"abc"_s);
        QCOMPARE(d.asked().size(), 1);
        QCOMPARE(d.asked()[0].caption, u"入力注意"_s);
        QCOMPARE(d.asked()[0].text, u"伝票番号には数字以外使用できません"_s);
        QCOMPARE(d.asked()[0].icon, MessageIcon::Warning);
        QCOMPARE(q.txtNo->text(), QString());
        QTRY_VERIFY(q.txtNo->hasFocus());
        QCOMPARE(q.txt件名->text(), edited ? u"edit"_s : QString());
        QCOMPARE(f.state.WorkDB.scalar(u"select count(*) from w明細 where 品名 is not null"_s),
                 Value(edited ? 1 : 0));
    }

    // The boxes are checked in the order number, date, customer, and the focus goes to the first
    // empty one. With everything empty it goes to the number; with number and customer given it
    // goes to the date.
    void requiredFieldsAreCheckedInOrder_data()
    {
        QTest::addColumn<QString>("number");
        QTest::addColumn<bool>("dated");
        QTest::addColumn<QString>("customer");
        QTest::addColumn<QString>("focus");
        QTest::newRow("all empty") << QString() << false << QString() << u"txtNo"_s;
        QTest::newRow("number only") << u"5"_s << false << QString() << u"dt日付"_s;
        QTest::newRow("no date, customer") << u"5"_s << false << u"客"_s << u"dt日付"_s;
        QTest::newRow("no customer") << u"5"_s << true << QString() << u"cmb顧客名"_s;
        QTest::newRow("no number") << QString() << true << u"客"_s << u"txtNo"_s;
    }
    void requiredFieldsAreCheckedInOrder()
    {
        QFETCH(QString, number);
        QFETCH(bool, dated);
        QFETCH(QString, customer);
        QFETCH(QString, focus);
        MainWindowFixture f;
        QuotationTab &q = f.quotation();
        DialogScript d;
        q.txtNo->setText(number);
        q.dt日付->setValue(dated ? Value(QDate(2024, 1, 1)) : Value());
        q.cmb顧客名->setText(customer);
        // The focus starts in a box that is not required, so finding it in the expected one shows
        // that the check moved it.
        q.txt件名->setFocus(Qt::OtherFocusReason);
        const QStringList before = storedData(f.state.DataDB);
        d.expect(MessageAnswer::Ok);
        q.cmd登録->click();
        QCOMPARE(d.asked().size(), 1);
        QCOMPARE(d.asked()[0].caption, u"入力項目のチェック"_s);
        QCOMPARE(d.asked()[0].text, u"入力必須項目が空白です。"_s);
        // The three boxes have different types, so each pointer is cast to QWidget to give the
        // conditional one common type.
        QWidget *expected = focus == u"txtNo"    ? static_cast<QWidget *>(q.txtNo)
                            : focus == u"dt日付" ? static_cast<QWidget *>(q.dt日付)
                                                 : static_cast<QWidget *>(q.cmb顧客名);
        QTRY_VERIFY(focusIn(expected));
        QCOMPARE(storedData(f.state.DataDB), before);
        QVERIFY(q.CnEntryMsg->isHidden());
    }

    // A save accepts whole numbers from 1 to 2147483647, the largest signed 32-bit value. It is
    // stricter than loading: 2.5 is refused here, although leaving the box with it loads quotation
    // 2.
    void numbersOutsideTheRangeAreRefused_data()
    {
        QTest::addColumn<QString>("number");
        QTest::addColumn<bool>("stored");
        QTest::newRow("0") << u"0"_s << false;
        QTest::newRow("negative") << u"-1"_s << false;
        QTest::newRow("beyond 32 bits") << u"2147483648"_s << false;
        QTest::newRow("fraction") << u"2.5"_s << false;
        QTest::newRow("exponent beyond") << u"1e10"_s << false;
        QTest::newRow("letters") << u"abc"_s << false;
        QTest::newRow("largest") << u"2147483647"_s << true;
    }
    // The number is set without leaving the box, so even "abc" reaches the range check of 登録
    // instead of being warned about and emptied first.
    void numbersOutsideTheRangeAreRefused()
    {
        QFETCH(QString, number);
        QFETCH(bool, stored);
        MainWindowFixture f;
        QuotationTab &q = f.quotation();
        DialogScript d;
        fillHeader(q, number, u"山田商店"_s);
        const QStringList before = storedData(f.state.DataDB);
        if (stored) {
            save(f, d);
            QCOMPARE(f.state.DataDB.scalar(u"select 伝票番号 from 見積書ヘッダ"_s), Value(2147483647));
            QCOMPARE(d.asked().last().caption, u"登録完了"_s);
            return;
        }
        d.expect(MessageAnswer::Ok);
        q.cmd登録->click();
        QCOMPARE(d.asked().size(), 1);
        QCOMPARE(d.asked()[0].caption, u"入力注意"_s);
        QCOMPARE(d.asked()[0].text, u"伝票番号が指定範囲外です。確認してください"_s);
        QCOMPARE(storedData(f.state.DataDB), before);
        QCOMPARE(q.txt件名->text(), u"事務所改装"_s);
    }

    // Each row completes a CREATE TRIGGER statement that makes one step of the save fail. The
    // steps range over header, line, unit and product to the counter, so work already done must be
    // undone to different depths.
    void failedSaveLeavesStoreAndTabAsTheyWere_data()
    {
        QTest::addColumn<QString>("trigger");
        QTest::newRow("counter, the last statement") << u"after update on 自社情報"_s;
        QTest::newRow("header insert") << u"before insert on 見積書ヘッダ"_s;
        QTest::newRow("line insert") << u"before insert on 見積書"_s;
        QTest::newRow("unit registration") << u"before update on コードマスタ"_s;
        QTest::newRow("product registration") << u"before update on 商品マスタ"_s;
    }
    // Saves quotation 5, edits it, blocks one table and tries again. Store and tab must both stay
    // as they were, and once the trigger is gone the same tab must save without new input.
    void failedSaveLeavesStoreAndTabAsTheyWere()
    {
        QFETCH(QString, trigger);
        MainWindowFixture f;
        QuotationTab &q = f.quotation();
        DialogScript d;
        Database &db = f.state.DataDB;
        fillHeader(q, u"5"_s, u"山田商店"_s);
        putLines(f, {product(u"ボルト"_s, 2, u"本"_s, 300), product(u"ナット"_s, 1, u"個"_s, 50),
                     product(u"座金"_s, 1, u"枚"_s, 5)});
        save(f, d);
        leaveNumber(q, u"5"_s);
        // edited: another subject, fewer lines, a new unit, a new price
        q.txt件名->setText(u"書き直し"_s);
        q.cmb顧客名->setText(u"新しいお客"_s);
        // Empties rows 2 and 3 except for their units. With no name and no amount they are not
        // lines, so the final save stores a single one.
        const Fields emptied{
            {u"品名"_s, Value()}, {u"数量"_s, Value()}, {u"単価"_s, Value()}, {u"金額"_s, Value()}};
        // The new unit 箱 needs a free slot and the new price changes an existing product. Both
        // updates are needed for the unit and product triggers to fire.
        putLines(f, {product(u"ボルト"_s, 3, u"箱"_s, 310), emptied, emptied});
        db.Execute(u"update 自社情報 set 最大見積書番号 = null"_s); // so the counter is written
        db.Execute(u"create trigger refuse "_s + trigger +
                   u" begin select raise(abort, '書き込めません'); end"_s);
        // Taken after the counter was set to NULL and the trigger created, so the comparison
        // covers just what the failing save does.
        const QStringList before = storedData(db);
        const QStringList shown = tabShows(f);

        d.expect(MessageAnswer::Yes);
        d.expect(MessageAnswer::Ok);
        q.cmd登録->click();
        QCOMPARE(d.asked().size(), 4);
        QCOMPARE(d.asked()[3].caption, u"注意"_s);
        QVERIFY(d.asked()[3].text.startsWith(u"見積書は登録されませんでした。"_s));
        QVERIFY(d.asked()[3].text.contains(u"書き込めません"_s));
        QCOMPARE(storedData(db), before);
        QCOMPARE(tabShows(f), shown);
        QVERIFY(q.CnEntryMsg->isHidden());
        // A transaction left open would hold the partial work and get in the way of the next save.
        QVERIFY(!db.inTransaction());

        // with the cause gone the same tab saves
        db.Execute(u"drop trigger refuse"_s);
        save(f, d);
        QCOMPARE(d.asked().last().caption, u"登録完了"_s);
        QCOMPARE(db.scalar(u"select 件名 from 見積書ヘッダ where 伝票番号 = 5"_s), Value(u"書き直し"_s));
        QCOMPARE(db.scalar(u"select count(*) from 見積書 where 伝票番号 = 5"_s), Value(1));
    }

    // A value in the row being edited is not yet in the work table, so a save that read the table
    // without first committing the row would store ボルト alone.
    void rowBeingTypedIsSaved()
    {
        MainWindowFixture f;
        QuotationTab &q = f.quotation();
        DialogScript d;
        fillHeader(q, u"5"_s, u"山田商店"_s);
        putLines(f, {product(u"ボルト"_s, 2, u"本"_s, 300)});
        // RowBookmark counts from 0, so 1 is the row below ボルト.
        q.Grid明細->setBookmark(*q.Grid明細->RowBookmark(1));
        q.Grid明細->setValue(1, Value(u"手書き"_s)); // held in the row buffer, not yet in the work table
        save(f, d);
        QCOMPARE(f.state.DataDB.scalar(u"select group_concat(品名) from 見積書"_s),
                 Value(u"ボルト,手書き"_s));
    }

    // Queues four button clicks that fire in the middle of a save. They must be dropped while the
    // tab is busy; otherwise there would be more dialogs, a deleted quotation or another number in
    // the box.
    void secondActivationWhileBusyIsIgnored()
    {
        MainWindowFixture f;
        QuotationTab &q = f.quotation();
        DialogScript d;
        insertHeader(f.state.DataDB, 2, u"二"_s);
        fillHeader(q, u"5"_s, u"山田商店"_s);
        // these arrive while the busy panel lets the event loop run
        QTimer::singleShot(0, q.cmd登録, &QAbstractButton::click);
        QTimer::singleShot(0, q.cmd削除, &QAbstractButton::click);
        QTimer::singleShot(0, q.cmdクリア, &QAbstractButton::click);
        QTimer::singleShot(0, q.cmd次伝票, &QAbstractButton::click);
        save(f, d);
        QCOMPARE(d.asked().size(), 2); // one question, one notice
        QCOMPARE(d.unexpected(), 0);
        // Quotation 2 from the setup and the newly saved 5.
        QCOMPARE(f.state.DataDB.scalar(u"select count(*) from 見積書ヘッダ"_s), Value(2));
        QCOMPARE(q.txtNo->text(), u"6"_s);

        q.txtNo->setText(u"2"_s);
        // The same check for loading: a queued step must not move the tab from 2 to 3 while 2 is
        // being read.
        QTimer::singleShot(0, q.cmd次伝票, &QAbstractButton::click);
        q.Read見積書();
        QCOMPARE(q.txtNo->text(), u"2"_s);
        QCOMPARE(q.txt件名->text(), u"二"_s);
        // Lets a click that is still queued run while the window exists.
        QApplication::processEvents();
    }

    // The save child writes quotations 1 to 3 over and over; killed at any point, the data file holds for
    // each number one whole version, the last one reported or the one being written.
    void killedSaveLeavesOldOrNewQuotation()
    {
        TestDataDir dir;
        {
            // The inner block closes this connection before the first child opens the same file.
            Database db = Database::open(dir.dataFile());
            for (int n = 1; n <= 3; ++n) {
                // Each number starts as version 0. The values must agree with what SaveRounds
                // gives for 0, since a number not yet rewritten when the child is killed is
                // checked by the same rules.
                db.Execute(u"insert into 見積書ヘッダ (伝票番号, 日付, 顧客名, 件名) values (?, ?, ?, ?)"_s,
                           {Value(n), Value(SaveRounds::date(0)), Value(SaveRounds::Customer),
                            Value(SaveRounds::subject(0))});
                db.Execute(u"insert into 見積書 (伝票番号, 顧客名, 日付, 行番号, 伝票区分, 品名, 単価) "
                           "values (?, ?, ?, 0, 1, ?, 0)"_s,
                           {Value(n), Value(SaveRounds::Customer), Value(SaveRounds::date(0)),
                            Value(SaveRounds::productName(0))});
            }
        }
        // The version found in the file for each number after the previous round. Index 0 is
        // unused.
        int stored[4] = {0, 0, 0, 0};
        int next = 1;
        // A fixed seed repeats the same delays on each run, although the exact point of the kill
        // still depends on how fast the child is.
        QRandomGenerator random(20240315);
        for (int round = 0; round < 12; ++round) {
            QProcess child;
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
            child.setProcessEnvironment(env);
            // The child gets the data folder and the first version it is to write.
            child.start(QStringLiteral(SAVECHILD_PATH), {dir.path(), QString::number(next)});
            QVERIFY(child.waitForStarted());
            QByteArray out;
            // Waits for one complete line of output, so the kill does not fall into the child's
            // startup. Each wait gives up after 30 seconds without output.
            while (!out.contains('\n') && child.waitForReadyRead(30000))
                out += child.readAllStandardOutput();
            QVERIFY2(out.contains('\n'), child.readAllStandardError().constData());
            // Between 0 and 149 milliseconds, which spreads the kills over different points of the
            // child's work. SIGKILL cannot be caught, so the child has no chance to finish or tidy
            // up.
            QThread::msleep(random.bounded(150));
            ::kill(pid_t(child.processId()), SIGKILL);
            QVERIFY(child.waitForFinished(10000));
            // Reports printed just before the kill may still be unread. Without them the last
            // reported version would seem too low, and a version that was saved would be taken for
            // a wrong one.
            out += child.readAllStandardOutput();

            // If no report can be read, the version before the first requested one counts as the
            // last, and the versions found in the previous round stay valid.
            int lastReported = next - 1;
            int reported[4] = {stored[0], stored[1], stored[2], stored[3]};
            for (const QByteArray &line : out.split('\n')) {
                const QList<QByteArray> parts = line.split(' ');
                // A report is the number and the version separated by a blank; lines with another
                // count of parts are passed over.
                if (parts.size() != 2)
                    continue;
                reported[parts[0].toInt()] = parts[1].toInt();
                lastReported = parts[1].toInt();
            }
            // The version after the last report may have been cut off before its commit or stored
            // without being reported, so both outcomes are accepted.
            const int writing = lastReported + 1;

            // Opened only after the child has ended. SQLite undoes an unfinished transaction when
            // the file is next used, so the checks see the state after recovery.
            Database db = Database::open(dir.dataFile());
            QCOMPARE(db.scalar(u"pragma integrity_check"_s), Value(u"ok"_s));
            for (int n = 1; n <= 3; ++n) {
                QCOMPARE(db.scalar(u"select count(*) from 見積書ヘッダ where 伝票番号 = ?"_s, {Value(n)}),
                         Value(1));
                // The subject is one character followed by the version, so the rest of the text
                // after that character is read as a number.
                const int version =
                    db.scalar(u"select 件名 from 見積書ヘッダ where 伝票番号 = ?"_s, {Value(n)})
                        .toString()
                        .mid(1)
                        .toInt();
                // With 7 as the last report, 8 was being written. The number that version 8
                // belongs to may hold its last reported version or 8; the other two must hold
                // exactly what was reported for them.
                QVERIFY2(version == reported[n] || (version == writing && SaveRounds::numberOf(writing) == n),
                         qPrintable(u"number %1 holds version %2"_s.arg(n).arg(version)));
                QCOMPARE(db.scalar(u"select 日付 from 見積書ヘッダ where 伝票番号 = ?"_s, {Value(n)}),
                         Value(SaveRounds::date(version)));
                // The version read from the header decides which lines are expected. Each line
                // carries the version as its price and the version's date, so lines left from an
                // older save, or missing ones, show up as a difference.
                QStringList expected, found;
                for (int k = 0; k < SaveRounds::lineCount(version); ++k)
                    expected << u"%1 %2 %3 %4"_s.arg(k)
                                    .arg(SaveRounds::productName(k))
                                    .arg(version)
                                    .arg(SaveRounds::date(version).toString(u"yyyy/MM/dd"));
                for (Recordset rs = db.OpenRecordset(
                         u"select * from 見積書 where 伝票番号 = ? order by 行番号"_s, {Value(n)});
                     !rs.isEOF(); rs.MoveNext())
                    found << u"%1 %2 %3 %4"_s
                                 .arg(rs.value(u"行番号"_s).toString(), rs.value(u"品名"_s).toString())
                                 .arg(rs.value(u"単価"_s).toCurrency()->wholeYen())
                                 .arg(rs.value(u"日付"_s).toString());
                QCOMPARE(found, expected);
                // Kept as found, since the version being written may or may not have made it into
                // the file.
                stored[n] = version;
            }
            // Skips the uncertain version: after a last report of 7 the next child starts at 9. No
            // version number is written twice, so a version read from the file points to one save.
            next = writing + 1;
        }
    }
};

QTEST_MAIN(StoreTest)
#include "tst_store.moc"
