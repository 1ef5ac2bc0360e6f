/*
 * Drives the customer window on the real main window and checks the list, the rows of 顧客マスタ, the
 * marks in the work table and the fields of the quotation. The sample customers are stored before
 * the window loads, and expected results are mostly built from the rows recorded beforehand with
 * single entries changed. The list is a working copy: edits in it reach the master through 登録,
 * while 削除 and the buttons of the pane write on their own. Answers are queued in dialogs before
 * the click that asks, and refused writes are provoked by triggers or an overlong name.
 */
#include "MasterFixture.h"
#include "masters/Frm顧客情報.h"
#include "platform/component/ComponentLoader.h"
#include "platform/controls/ComboBox.h"
#include "platform/controls/CommandButton.h"
#include "platform/controls/MemoBox.h"
#include "platform/controls/Panel.h"
#include "platform/controls/TextBox.h"
#include "platform/grid/DbDropDown.h"
#include "platform/ime/InputMethod.h"
#include "support/DialogScript.h"

#include <QFile>

using namespace Qt::StringLiterals;

namespace {
// The fields stand in the order of the insert in store. A null QString means Null in the table.
struct Customer {
    QString name, info, kana, honorific, tax;
};
// Stored out of reading order; one reading is Null, one name is stored twice.
const Customer customers[] = {
    {u"山田商店"_s, u"東京都"_s, u"ﾔﾏﾀﾞｼｮｳﾃﾝ"_s, u"御中"_s, u"外税"_s},
    {u"青木工務店"_s, u"仙台"_s, u"ｱｵｷｺｳﾑﾃﾝ"_s, u"殿"_s, u"内税"_s},
    {u"100%保証_特価[A]社"_s, QString(), u"ﾋｬｸﾎｼｮｳ"_s, u"御中"_s, QString()},
    {u"O'Hara商事"_s, u"大阪"_s, u"ｵﾊﾗｼｮｳｼﾞ"_s, u"御中"_s, u"外税"_s},
    {u"山田商店本店"_s, u"横浜"_s, u"ﾔﾏﾀﾞﾎﾝﾃﾝ"_s, u"様"_s, u"非課税"_s},
    {u"1000保証X特価AA社"_s, u"名古屋"_s, u"ｾﾝﾎｼｮｳ"_s, u"御中"_s, u"外税"_s},
    {u"佐藤商会"_s, u"札幌"_s, QString(), u"様"_s, u"内税"_s},
};

// A Null has to reach the table as such: the Null reading of 佐藤商会 decides its place in the list,
// and rowsOf shows it as <N>.
Value text(const QString &s)
{
    return s.isNull() ? Value() : Value(s);
}

void store(ModKestM &state)
{
    // The rows go in by array order, so line i of master is customers[i]; the expected lists below
    // rely on these indexes.
    Transaction tx(state.DataDB);
    for (const Customer &c : customers)
        state.DataDB.Execute(
            u"insert into 顧客マスタ (顧客名, 顧客情報, ふりがな, 敬称, 税区分) values (?, ?, ?, ?, ?)"_s,
            {text(c.name), text(c.info), text(c.kana), text(c.honorific), text(c.tax)});
    tx.commit();
}

// A second row of 山田商店, stored after the first with the same reading.
void storeTwice(ModKestM &state)
{
    // The extra row is the eighth, index 7 in master. In the list it stands directly below the
    // first 山田商店, as the two share a reading.
    store(state);
    state.DataDB.Execute(u"insert into 顧客マスタ (顧客名, 顧客情報, ふりがな, 敬称, 税区分) "
                         "values ('山田商店', '二番目', 'ﾔﾏﾀﾞｼｮｳﾃﾝ', '様', '内税')"_s);
}

using Fixture = MasterFixture<Frm顧客情報>;

// Ordered by rowid and not by reading, so an edit leaves each line in its place and a new customer
// comes last.
QStringList master(ModKestM &state)
{
    return rowsOf(state.DataDB,
                  u"select 顧客名, 顧客情報, ふりがな, 敬称, 税区分 from 顧客マスタ order by rowid"_s);
}
QStringList names(Frm顧客情報 &w)
{
    return gridRows(*w.Grid顧客マスタ, {1});
}
// The row of the list that shows the name first.
int rowOf(Frm顧客情報 &w, const QString &name)
{
    // A name that is not listed gives -1, which is no row to go to, so callers ask for listed
    // names. Of two equal names the upper row is found.
    return int(names(w).indexOf(name));
}
// Column 0 holds the check box. The row is made current before the click, which is aimed at the
// place of the cell in the view.
void mark(Frm顧客情報 &w, int row)
{
    goToRow(*w.Grid顧客マスタ, row, 0);
    clickCell(*w.Grid顧客マスタ, row, 0);
}
} // namespace

// The customer window on the real main window: reading, registering, deleting, the pane, choosing.
class CustomersTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void opensWithEveryCustomerInReadingOrder()
    {
        Fixture f(u"Frm顧客情報"_s, store);
        QVERIFY(f.window);
        Frm顧客情報 &w = *f.window;
        QCOMPARE(w.windowTitle(), u"顧客情報"_s);
        // The Null reading of 佐藤商会 sorts first, then ｱ, ｵ, ｾ, ﾋ and the two with ﾔ. Those two
        // agree up to ﾔﾏﾀﾞ and are decided by ｼ before ﾎ.
        QCOMPARE(names(w),
                 (QStringList{u"佐藤商会"_s, u"青木工務店"_s, u"O'Hara商事"_s, u"1000保証X特価AA社"_s,
                              u"100%保証_特価[A]社"_s, u"山田商店"_s, u"山田商店本店"_s}));
        QVERIFY(w.Cn顧客詳細->isHidden());
        QVERIFY(w.CnKokyakuMsg->isHidden());
        QCOMPARE(rowsOf(f.state.WorkDB, u"select count(*) from w顧客マスタ where チェック = 1"_s),
                 QStringList{u"0"_s});
        QVERIFY(hasFocus(w.txt顧客名));
        DbGrid &g = *w.Grid顧客マスタ;
        QCOMPARE(g.model()->headerData(1, Qt::Horizontal).toString(), u"顧客名"_s);
        QCOMPARE(g.model()->headerData(5, Qt::Horizontal).toString(), u"税区分"_s);
        QVERIFY(g.column(0).isCheckBox());
    }

    void filtersMatchLiterally_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("kana");
        QTest::addColumn<QStringList>("listed");
        QTest::newRow("name in the middle")
            << u"商店"_s << QString() << QStringList{u"山田商店"_s, u"山田商店本店"_s};
        QTest::newRow("reading in the middle")
            << QString() << u"ﾏﾀﾞ"_s << QStringList{u"山田商店"_s, u"山田商店本店"_s};
        QTest::newRow("both") << u"本店"_s << u"ﾔﾏ"_s << QStringList{u"山田商店本店"_s};
        // 商店 alone finds two customers and ｱｵ alone finds 青木工務店, but nobody meets both: the
        // filters narrow each other.
        QTest::newRow("both, none meets both") << u"商店"_s << u"ｱｵ"_s << QStringList{};
        QTest::newRow("apostrophe") << u"'"_s << QString() << QStringList{u"O'Hara商事"_s};
        // 1000保証X特価AA社 is the decoy for this row and the next ones. With % as a wildcard the
        // filter would find it too, by its 1000保証.
        QTest::newRow("percent") << u"%保証"_s << QString() << QStringList{u"100%保証_特価[A]社"_s};
        // As a wildcard the underscore would match the X in 保証X特価 and list the decoy as well.
        QTest::newRow("underscore") << u"保証_特価"_s << QString() << QStringList{u"100%保証_特価[A]社"_s};
        QTest::newRow("unclosed bracket") << u"[A"_s << QString() << QStringList{u"100%保証_特価[A]社"_s};
        // Read as a character class, [A] would match a plain A and so find the decoy.
        QTest::newRow("bracket pair") << u"[A]"_s << QString() << QStringList{u"100%保証_特価[A]社"_s};
        // No name contains a backslash, so nothing is listed; it may neither fail nor act as an
        // escape sign.
        QTest::newRow("backslash") << u"\\"_s << QString() << QStringList{};
    }
    void filtersMatchLiterally()
    {
        QFETCH(QString, name);
        QFETCH(QString, kana);
        QFETCH(QStringList, listed);
        Fixture f(u"Frm顧客情報"_s, store);
        DialogScript dialogs;
        Frm顧客情報 &w = *f.window;
        // The panel appears and is hidden again within the click, so looking at it afterwards
        // cannot tell whether it was shown. The watch has to be in place before the click.
        BusyWatch busy(w.CnKokyakuMsg, w.LblKokyakuMsg);
        w.txt顧客名->setText(name);
        w.txtかな->setText(kana);
        w.cmd読込->click();
        QCOMPARE(names(w), listed);
        QCOMPARE(busy.shown, QStringList{u"読込中です\uFF65\uFF65\uFF65\uFF65"_s});
        QVERIFY(w.CnKokyakuMsg->isHidden());
        QVERIFY(dialogs.asked().isEmpty());
        // Emptied filters list everybody again.
        w.txt顧客名->clear();
        // Both filters have to be emptied, since a reading left in place would go on narrowing the
        // list.
        w.txtかな->clear();
        w.cmd読込->click();
        QCOMPARE(names(w).size(), 7);
    }

    void failedReadingIsTold()
    {
        Fixture f(u"Frm顧客情報"_s, store);
        DialogScript dialogs;
        dialogs.expect(MessageAnswer::Ok);
        Frm顧客情報 &w = *f.window;
        // The table is renamed after the window has loaded, so the next reading fails while the
        // list still has seven rows to lose.
        f.state.DataDB.Execute(u"alter table 顧客マスタ rename to 顧客マスタ旧"_s);
        w.cmd読込->click();
        QCOMPARE(dialogs.asked().size(), 1);
        QCOMPARE(dialogs.asked()[0].caption, u"注意"_s);
        QVERIFY(dialogs.asked()[0].text.startsWith(u"顧客情報を読み込めませんでした。\n"_s));
        // The list read before stays whole.
        QCOMPARE(names(w).size(), 7);
        QVERIFY(w.CnKokyakuMsg->isHidden());
    }

    // Registering goes through the list by name: a stored name updates its first row, an unknown
    // one is inserted, an emptied one is passed over, and no stored row is removed.
    void registeringAll()
    {
        Fixture f(u"Frm顧客情報"_s, storeTwice);
        DialogScript dialogs;
        Frm顧客情報 &w = *f.window;
        DbGrid &g = *w.Grid顧客マスタ;
        const QStringList before = master(f.state);
        editCell(g, rowOf(w, u"青木工務店"_s), 2, u"仙台市青葉区"_s);
        editCell(g, rowOf(w, u"佐藤商会"_s), 1, u"佐藤商会本社"_s);
        // A row without a name changes nothing in the master: O'Hara商事 stays there as it was.
        editCell(g, rowOf(w, u"O'Hara商事"_s), 1, QString());
        // The later of the two rows of one name has the last word.
        const int firstYamada = rowOf(w, u"山田商店"_s);
        // The upper row gets 殿 and the lower, which holds 様, gets a new information text. Both are
        // registered under one name, so the 殿 is overwritten again.
        editCell(g, firstYamada, 4, u"殿"_s);
        editCell(g, firstYamada + 1, 2, u"最後の行"_s);
        mark(w, rowOf(w, u"山田商店本店"_s));
        BusyWatch busy(w.CnKokyakuMsg, w.LblKokyakuMsg);
        dialogs.expect(MessageAnswer::Yes);
        w.cmd登録->click();
        QCOMPARE(dialogs.asked().size(), 1);
        QCOMPARE(dialogs.asked()[0].caption, u"登録の確認"_s);
        QCOMPARE(dialogs.asked()[0].text, u"顧客情報 を登録します。よろしいですか"_s);
        QCOMPARE(busy.shown, QStringList{u"登録中です\uFF65\uFF65\uFF65\uFF65"_s});

        QStringList expected = before;
        // The result is 最後の行, 様 and 内税, all from the lower list row. The second stored row, index
        // 7, keeps 二番目, so it is not in the expected changes.
        expected[0] =
            u"山田商店|最後の行|ﾔﾏﾀﾞｼｮｳﾃﾝ|様|内税"_s; // the first stored row takes the later row's values
        expected[1] = u"青木工務店|仙台市青葉区|ｱｵｷｺｳﾑﾃﾝ|殿|内税"_s;
        expected << u"佐藤商会本社|札幌|<N>|様|内税"_s; // renamed: a further customer, the old one stays
        QCOMPARE(master(f.state), expected);
        // The list is not read again: its rows, the marks and the emptied name stay.
        QCOMPARE(names(w).size(), 8);
        QVERIFY(names(w).contains(QString()));
        QCOMPARE(rowsOf(f.state.WorkDB, u"select 顧客名 from w顧客マスタ where チェック = 1"_s),
                 QStringList{u"山田商店本店"_s});
    }

    void registeringNothing()
    {
        Fixture f(u"Frm顧客情報"_s, store);
        DialogScript dialogs;
        Frm顧客情報 &w = *f.window;
        const QStringList before = master(f.state);
        w.cmdクリア->click();
        QVERIFY(names(w).isEmpty());
        BusyWatch busy(w.CnKokyakuMsg, w.LblKokyakuMsg);
        dialogs.expect(MessageAnswer::Yes);
        w.cmd登録->click();
        QCOMPARE(dialogs.asked().size(), 1);
        // An empty list takes the same path as a full one: the question comes and the busy panel
        // is shown once.
        QCOMPARE(busy.shown.size(), 1);
        QVERIFY(w.CnKokyakuMsg->isHidden());
        // A customer missing from the list is not taken as deleted, so registering a cleared list
        // leaves the master whole.
        QCOMPARE(master(f.state), before);
        // A No stops before anything is written.
        w.cmd読込->click();
        editCell(*w.Grid顧客マスタ, 0, 2, u"変えた"_s);
        dialogs.expect(MessageAnswer::No);
        w.cmd登録->click();
        QCOMPARE(master(f.state), before);
    }

    void failedRegisteringLeavesTheMaster()
    {
        Fixture f(u"Frm顧客情報"_s, store);
        DialogScript dialogs;
        Frm顧客情報 &w = *f.window;
        // The trigger acts on insert, which a name not yet stored leads to; updates of known
        // customers pass. That gives one write that succeeds and has to be rolled back.
        f.state.DataDB.Execute(u"create trigger refuse before insert on 顧客マスタ when new.顧客名 = '拒否' "
                               "begin select raise(abort, '拒否されました'); end"_s);
        const QStringList before = master(f.state);
        DbGrid &g = *w.Grid顧客マスタ;
        // The edit comes first in the list, the refused new name later: the edit is undone.
        editCell(g, rowOf(w, u"佐藤商会"_s), 2, u"変えた"_s);
        // 佐藤商会 is the first row of the list and 山田商店本店 the last, so the good update comes before
        // the refused insert.
        editCell(g, rowOf(w, u"山田商店本店"_s), 1, u"拒否"_s);
        dialogs.expect(MessageAnswer::Yes);
        dialogs.expect(MessageAnswer::Ok);
        w.cmd登録->click();
        QCOMPARE(dialogs.asked().size(), 2);
        QCOMPARE(dialogs.asked()[1].caption, u"注意"_s);
        QVERIFY(dialogs.asked()[1].text.startsWith(u"顧客情報を登録できませんでした。"_s));
        QVERIFY(dialogs.asked()[1].text.contains(u"拒否されました"_s));
        QCOMPARE(master(f.state), before);
        QVERIFY(w.CnKokyakuMsg->isHidden());
        // What was typed is still in the list.
        QVERIFY(names(w).contains(u"拒否"_s));
        // The row is looked up by its name again, which still works because the failure neither
        // reads nor sorts the list anew.
        QCOMPARE(gridRows(g, {2}).at(rowOf(w, u"佐藤商会"_s)), u"変えた"_s);
    }

    void refusedRowIsToldAndStaysPending()
    {
        Fixture f(u"Frm顧客情報"_s, store);
        DialogScript dialogs;
        Frm顧客情報 &w = *f.window;
        DbGrid &g = *w.Grid顧客マスタ;
        const QStringList before = master(f.state);
        // One name of 101 characters is more than a list row accepts.
        const QString tooLong(101, u'長');
        g.setFocus(Qt::OtherFocusReason);
        editCell(g, 0, 1, tooLong);
        // The Enter that ends editCell closes the cell without writing the row. Leaving the row
        // with Down writes it, and that is what gets refused, so the answer is queued here.
        dialogs.expect(MessageAnswer::Ok);
        QTest::keyClick(&g, Qt::Key_Down);
        QCOMPARE(dialogs.asked().size(), 1);
        QCOMPARE(dialogs.asked()[0].caption, u"注意"_s);
        QVERIFY(dialogs.asked()[0].text.startsWith(u"一覧の変更を書き込めませんでした。\n"_s));
        // The cursor stays on the row, which keeps what was typed.
        QCOMPARE(g.text(1), tooLong);
        // 登録 asks, then says why it cannot go on; nothing is stored.
        dialogs.expect(MessageAnswer::Yes);
        dialogs.expect(MessageAnswer::Ok);
        // The pending row is written before the registration proper and refused once more. The
        // third message is therefore the one about the list, not the one about registering.
        w.cmd登録->click();
        QCOMPARE(dialogs.asked().size(), 3);
        QVERIFY(dialogs.asked()[2].text.startsWith(u"一覧の変更を書き込めませんでした。\n"_s));
        QCOMPARE(master(f.state), before);
    }

    void deletingMarkedRows()
    {
        Fixture f(u"Frm顧客情報"_s, storeTwice);
        DialogScript dialogs;
        Frm顧客情報 &w = *f.window;
        DbGrid &g = *w.Grid顧客マスタ;
        const QStringList before = master(f.state);
        // No mark: nothing changes after the Yes.
        dialogs.expect(MessageAnswer::Yes);
        w.cmd削除->click();
        QCOMPARE(dialogs.asked().size(), 1);
        QCOMPARE(dialogs.asked()[0].text, u"指定された 顧客情報 を削除します。よろしいですか"_s);
        QCOMPARE(master(f.state), before);
        QCOMPARE(names(w).size(), 8);

        // This edit is never registered. It is still in the list at the end, which shows that
        // deleting does not read the list again.
        editCell(g, rowOf(w, u"青木工務店"_s), 2, u"未登録の変更"_s);
        mark(w, rowOf(w, u"山田商店"_s));
        // The grid still stands on the row just clicked, so value(0) is its mark.
        QCOMPARE(g.value(0), Value(true));
        dialogs.expect(MessageAnswer::Yes);
        w.cmd削除->click();
        // Every stored row of the marked name goes; the list loses only the marked row.
        QStringList expected = before;
        // Index 7 goes first; after removing index 0 the second row of the name would have moved
        // to 6.
        expected.removeAt(7);
        expected.removeAt(0);
        QCOMPARE(master(f.state), expected);
        // The master is cleared by name and the list by mark. The unmarked second 山田商店 stays in
        // the list although no stored row is behind it any more.
        QCOMPARE(names(w).count(u"山田商店"_s), 1);
        QCOMPARE(names(w).size(), 7);
        QCOMPARE(gridRows(g, {2}).at(rowOf(w, u"青木工務店"_s)), u"未登録の変更"_s);
        QCOMPARE(dialogs.asked().size(), 2);
    }

    void paneRegistersAndDeletes()
    {
        Fixture f(u"Frm顧客情報"_s, storeTwice);
        DialogScript dialogs;
        Frm顧客情報 &w = *f.window;
        DbGrid &g = *w.Grid顧客マスタ;
        // An empty name does nothing, without a question.
        w.cmd新規->click();
        QVERIFY(w.Cn顧客詳細->isVisible());
        // With an empty name both buttons return before their question, whereas the 登録 of the list
        // asks even when the list is empty.
        w.cmd登録詳細->click();
        w.cmd削除詳細->click();
        QVERIFY(dialogs.asked().isEmpty());

        w.txt顧客名詳細->setText(u"新しい客"_s);
        w.txt顧客情報詳細->setText(u"〒100-0001\r\n東京都千代田区"_s);
        w.txtふりがな詳細->setText(u"ｱﾀﾗｼｲｷｬｸ"_s);
        w.cmb敬称->setText(u"様"_s);
        dialogs.expect(MessageAnswer::Yes);
        w.cmd登録詳細->click();
        QCOMPARE(dialogs.asked().size(), 1);
        QCOMPARE(dialogs.asked()[0].text, u"新しい客 を登録します。よろしいですか"_s);
        // The tax box was left empty and is stored as an empty text: the line ends in a bare bar,
        // where a Null would give <N>.
        QCOMPARE(master(f.state).last(), u"新しい客|〒100-0001\r\n東京都千代田区|ｱﾀﾗｼｲｷｬｸ|様|"_s);
        // The list is read again and stands on the customer; the pane is empty and ready.
        QCOMPARE(names(w).size(), 9);
        // Registering in the pane reads the list again, eight rows and the new one, and the cursor
        // is then put on the new customer, wherever the reading sorted it.
        QCOMPARE(g.text(1), u"新しい客"_s);
        QCOMPARE(g.Col(), 1);
        QVERIFY(w.Cn顧客詳細->isVisible());
        QVERIFY(w.txt顧客名詳細->text().isEmpty());
        QVERIFY(w.cmb敬称->text().isEmpty());
        QTRY_VERIFY(hasFocus(w.txt顧客名詳細));

        // A stored name: its first row takes the pane's fields, the second stays.
        g.setBookmark(*g.dataControl()->bookmark(rowOf(w, u"山田商店"_s)));
        // The pane is filled from the current list row, so the cursor is set first. Of the two
        // rows of the name this is the upper one, with 東京都.
        w.cmd詳細->click();
        QCOMPARE(w.txt顧客名詳細->text(), u"山田商店"_s);
        QCOMPARE(w.txt顧客情報詳細->text(), u"東京都"_s);
        QCOMPARE(w.cmb税区分->text(), u"外税"_s);
        w.txt顧客情報詳細->setText(u"東京都港区"_s);
        dialogs.expect(MessageAnswer::Yes);
        w.cmd登録詳細->click();
        QCOMPARE(master(f.state).first(), u"山田商店|東京都港区|ﾔﾏﾀﾞｼｮｳﾃﾝ|御中|外税"_s);
        // The pane writes to one stored row even when the name has two; compare the deletion
        // below, which takes both.
        QCOMPARE(master(f.state).at(7), u"山田商店|二番目|ﾔﾏﾀﾞｼｮｳﾃﾝ|様|内税"_s);

        // Deleting through the pane removes every row of the name.
        w.txt顧客名詳細->setText(u"山田商店"_s);
        dialogs.expect(MessageAnswer::Yes);
        w.cmd削除詳細->click();
        QCOMPARE(dialogs.asked().last().text, u"山田商店 を削除します。よろしいですか"_s);
        // The bar belongs to the search: without it 山田商店本店, which begins with the same characters
        // and stays stored, would be counted.
        QCOMPARE(master(f.state).filter(u"山田商店|"_s).size(), 0);
        QVERIFY(!names(w).contains(u"山田商店"_s));
        QVERIFY(w.txt顧客名詳細->text().isEmpty());
        QTRY_VERIFY(hasFocus(w.txt顧客名詳細));

        // Closing the pane puts the focus into the grid; the fields wait for the next showing.
        w.txt顧客名詳細->setText(u"残る"_s);
        w.cmd閉じる詳細->click();
        QVERIFY(w.Cn顧客詳細->isHidden());
        QTRY_VERIFY(hasFocus(&g));
        QCOMPARE(w.txt顧客名詳細->text(), u"残る"_s);
    }

    void failedPaneRegisteringKeepsThePane()
    {
        Fixture f(u"Frm顧客情報"_s, store);
        DialogScript dialogs;
        Frm顧客情報 &w = *f.window;
        // The trigger has no condition, so whatever the pane tries to insert is refused.
        f.state.DataDB.Execute(u"create trigger refuse before insert on 顧客マスタ "
                               "begin select raise(abort, '拒否されました'); end"_s);
        const QStringList before = master(f.state);
        w.cmd新規->click();
        w.txt顧客名詳細->setText(u"新しい客"_s);
        dialogs.expect(MessageAnswer::Yes);
        dialogs.expect(MessageAnswer::Ok);
        w.cmd登録詳細->click();
        QCOMPARE(dialogs.asked().size(), 2);
        QVERIFY(dialogs.asked()[1].text.contains(u"拒否されました"_s));
        QCOMPARE(master(f.state), before);
        // A successful registration empties the pane. After a failure the fields have to stay, or
        // the typed customer would be lost.
        QCOMPARE(w.txt顧客名詳細->text(), u"新しい客"_s);
        QCOMPARE(names(w).size(), 7);
    }

    // No customers are stored, so there is no current row to copy. The pane then has to drop what
    // its fields held before instead of showing it as a customer.
    void detailOfAnEmptyList()
    {
        Fixture f(u"Frm顧客情報"_s);
        Frm顧客情報 &w = *f.window;
        w.txt顧客名詳細->setText(u"前の名前"_s);
        w.cmb税区分->setText(u"外税"_s);
        w.cmd詳細->click();
        QVERIFY(w.Cn顧客詳細->isVisible());
        QVERIFY(w.txt顧客名詳細->text().isEmpty());
        QVERIFY(w.cmb税区分->text().isEmpty());
    }

    // The last two columns are what the quotation holds afterwards; a value beginning with 前の
    // means that the field was left alone.
    void choosing_data()
    {
        QTest::addColumn<QString>("customer");
        QTest::addColumn<bool>("doubleClick");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("info");
        QTest::newRow("with information") << u"青木工務店"_s << false << u"青木工務店"_s << u"仙台"_s;
        // This customer has a Null information, so the name is taken over and the information
        // already in the quotation stays.
        QTest::newRow("empty information, only the name")
            << u"100%保証_特価[A]社"_s << false << u"100%保証_特価[A]社"_s << u"前の情報"_s;
        QTest::newRow("double-click") << u"O'Hara商事"_s << true << u"O'Hara商事"_s << u"大阪"_s;
        // An empty customer makes the test clear the list. 選択 then changes neither field but still
        // closes the window.
        QTest::newRow("empty list") << QString() << false << u"前の客"_s << u"前の情報"_s;
    }
    void choosing()
    {
        QFETCH(QString, customer);
        QFETCH(bool, doubleClick);
        QFETCH(QString, name);
        QFETCH(QString, info);
        Fixture f(u"Frm顧客情報"_s, store);
        DialogScript dialogs;
        QuotationTab &q = f.quotation();
        // Both fields get a value beforehand, since an untouched field could otherwise not be told
        // from one filled with nothing.
        q.cmb顧客名->setText(u"前の客"_s);
        q.txt顧客情報->setText(u"前の情報"_s);
        Frm顧客情報 &w = *f.window;
        DbGrid &g = *w.Grid顧客マスタ;
        if (customer.isEmpty()) {
            w.cmdクリア->click();
        } else {
            const int row = rowOf(w, customer);
            goToRow(g, row, 1);
        }
        if (doubleClick) {
            // As the desktop sends it: a click, then the double-click.
            const QPoint at = g.visualRect(g.model()->index(rowOf(w, customer), 1)).center();
            QTest::mouseClick(g.viewport(), Qt::LeftButton, {}, at);
            QTest::mouseDClick(g.viewport(), Qt::LeftButton, {}, at);
        } else
            w.cmd選択->click();
        // Choosing destroys the window, possibly once the event loop runs, so the check waits.
        // From here on w and g refer to objects that are gone; only the quotation is looked at.
        QTRY_VERIFY(!f.window);
        QCOMPARE(q.cmb顧客名->text(), name);
        QCOMPARE(q.txt顧客情報->text(), info);
        QTRY_VERIFY(hasFocus(q.cmb顧客名));
        QVERIFY(dialogs.asked().isEmpty());
    }

    void postalLookup_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("after");
        // The code is split after the third digit, 1234567 becoming 〒123-4567, and the address
        // follows on a second line after CR LF.
        QTest::newRow("seven digits, empty box")
            << QString() << u"1234567"_s << u"〒123-4567\r\n東京都千代田区丸の内1-1"_s;
        // A text already in the box wins over the address found.
        QTest::newRow("box holds text") << u"手で書いた"_s << u"1234567"_s << u"手で書いた"_s;
        // An empty code stands for a lookup that ended without a choice, and the box stays empty.
        QTest::newRow("nothing chosen") << QString() << QString() << QString();
    }
    void postalLookup()
    {
        QFETCH(QString, before);
        QFETCH(QString, code);
        QFETCH(QString, after);
        ComponentLoader::setSearchFolder(QStringLiteral(FAKE_LOOKUP_DIR));
        qputenv("KEST_FAKE_CODE", code.toUtf8());
        qputenv("KEST_FAKE_ADDRESS", u"東京都千代田区丸の内1-1"_s.toUtf8());
        Fixture f(u"Frm顧客情報"_s);
        DialogScript dialogs;
        Frm顧客情報 &w = *f.window;
        w.cmd新規->click();
        w.txt顧客情報詳細->setText(before);
        w.cmd郵便->click();
        QCOMPARE(w.txt顧客情報詳細->text(), after);
        QVERIFY(dialogs.asked().isEmpty());
        ComponentLoader::setSearchFolder(QString());
    }

    void postalDictionaryMissing()
    {
        ComponentLoader::setSearchFolder(QStringLiteral(FAKE_LOOKUP_DIR));
        qputenv("KEST_FAKE_CODE", "1234567");
        Fixture f(u"Frm顧客情報"_s);
        DialogScript dialogs;
        dialogs.expect(MessageAnswer::Ok);
        Frm顧客情報 &w = *f.window;
        // The lookup itself is able to answer here, so the missing file is the one reason for the
        // empty box. It is removed after the window has opened: the check happens when 郵便 is
        // pressed.
        QVERIFY(QFile::remove(f.state.YubinFile));
        w.cmd新規->click();
        w.cmd郵便->click();
        QCOMPARE(dialogs.asked().size(), 1);
        QCOMPARE(dialogs.asked()[0].text, u"郵便番号辞書がありません。確認してください。"_s);
        QVERIFY(w.txt顧客情報詳細->text().isEmpty());
        ComponentLoader::setSearchFolder(QString());
    }

    void listsAndInputMethod()
    {
        Fixture f(u"Frm顧客情報"_s, store);
        Frm顧客情報 &w = *f.window;
        QTableView *list = w.DD税区分->view();
        QStringList offered;
        for (int r = 0; r < list->model()->rowCount(); ++r)
            offered << list->model()->index(r, 0).data().toString();
        QCOMPARE(offered, (QStringList{u"内税"_s, u"外税"_s, u"非課税"_s}));
        // The pane offers the same three tax kinds as the drop-down of the grid, in another order
        // and with an empty entry to take the choice back.
        QCOMPARE(comboItems(w.cmb税区分), (QStringList{u"外税"_s, u"内税"_s, u"非課税"_s, QString()}));
        QCOMPARE(comboItems(w.cmb敬称), (QStringList{u"様"_s, u"殿"_s, u"御中"_s, QString()}));

        DbGrid &g = *w.Grid顧客マスタ;
        g.setFocus(Qt::OtherFocusReason);
        // The check box column closes the input method and the text columns open it. Going back to
        // 0 in between makes each text column start from the closed state, so a missing switch
        // cannot go unnoticed.
        for (int col : {1, 0, 3, 0, 5}) {
            g.setCol(col);
            QCOMPARE(InputMethod::isOpen(g.inputWidget()), col != 0);
        }
        // Enter moves to the right; a pick from the drop-down goes into the tax cell.
        g.setCol(4);
        QTest::keyClick(&g, Qt::Key_Return);
        QCOMPARE(g.Col(), 5);
        QTest::keyClick(&g, Qt::Key_F4);
        QVERIFY(w.DD税区分->isVisible());
        // The current row is 佐藤商会 with 内税, the first entry; two steps down pass 外税 and reach 非課税.
        QTest::keyClick(list, Qt::Key_Down);
        QTest::keyClick(list, Qt::Key_Down);
        QTest::keyClick(list, Qt::Key_Return);
        QCOMPARE(g.value(5), Value(u"非課税"_s));
        // Space turns the mark over.
        g.setCol(0);
        QTest::keyClick(&g, Qt::Key_Space);
        QCOMPARE(g.value(0), Value(true));
    }

    void oneWindowHintAndQuietClose()
    {
        Fixture f(u"Frm顧客情報"_s, store);
        DialogScript dialogs;
        QPointer<Frm顧客情報> first = f.window;
        // This row is stored behind the open window. Seven names after the second press mean that
        // nothing was loaded again, and eight after reopening that the master was read anew.
        f.state.DataDB.Execute(u"insert into 顧客マスタ (顧客名) values ('後から')"_s);
        // A second press brings the window up without loading it again.
        f.open(u"Frm顧客情報"_s);
        QCOMPARE(f.window, first);
        QCOMPARE(names(*f.window).size(), 7);
        f.window->cmdHint->click();
        QCOMPARE(f.state.HintFormName, u"Frm顧客情報"_s);
        QCOMPARE(f.state.HintCtlName, u"cmdHint"_s);
        QCOMPARE(f.state.HintFormTitle, u"顧客情報"_s);
        QVERIFY(f.windows.find(u"Hint"_s));
        f.window->cmd閉じる->click();
        // The old window has to be gone before the next opening, which would otherwise bring it up
        // again with its seven rows.
        QTRY_VERIFY(!first);
        // Opened again, it reads the master afresh.
        f.open(u"Frm顧客情報"_s);
        QVERIFY(f.window);
        QCOMPARE(names(*f.window).size(), 8);

        // Closing the main window closes this one quietly, an edit pending in the pane and the grid.
        f.window->cmd新規->click();
        f.window->txt顧客名詳細->setText(u"書きかけ"_s);
        // Enter leaves this row changed but unregistered, so closing meets one unfinished text in
        // the pane and another in the grid.
        editCell(*f.window->Grid顧客マスタ, 0, 2, u"書きかけ"_s);
        QPointer<Frm顧客情報> open = f.window;
        f.main->close();
        QTRY_VERIFY(!open);
        QVERIFY(dialogs.asked().isEmpty());
        // The file is opened afresh by its path, so the count rests on what was really stored and
        // not on the state of the connection used so far.
        QCOMPARE(rowsOf(Database::open(f.dir.dataFile()),
                        u"select count(*) from 顧客マスタ where 顧客名 = '書きかけ'"_s),
                 QStringList{u"0"_s});
    }
};

QTEST_MAIN(CustomersTest)
#include "tst_customers.moc"
