/*
 * Drives the code-table window through its own controls and compares the grid, the stored rows of
 * コードマスタ and the marks in the work table after each action. A test prepares the data before the
 * window loads, picks a kind, edits or marks slots and presses a button. Answers to message boxes
 * are queued in dialogs before the click that raises them, and asked() adds up over the whole
 * test. The helpers stored, shown and slots give the same code|text lines, so table, grid and
 * expectation compare directly.
 */
#include "MasterFixture.h"
#include "masters/Frmコード.h"
#include "platform/controls/ComboBox.h"
#include "platform/controls/CommandButton.h"
#include "platform/grid/GridColumn.h"
#include "platform/ime/InputMethod.h"
#include "support/DialogScript.h"

#include <QLineEdit>

using namespace Qt::StringLiterals;

namespace {
using Fixture = MasterFixture<Frmコード>;

// Stores texts into slots of a kind that has its 30 delivered rows.
void fill(ModKestM &state, const QString &kind, const QStringList &texts)
{
    // Index i goes to code i + 1 in two digits: texts[0] to 01, texts[9] to 10. Being an update,
    // it adds no row where a code is absent, and slots past the end of texts keep what they had.
    for (int i = 0; i < texts.size(); ++i)
        state.DataDB.Execute(
            u"update コードマスタ set sname = ? where kcode = ? and code = ?"_s,
            {Value(texts[i]), Value(kind), Value(u"%1"_s.arg(i + 1, 2, 10, QLatin1Char('0')))});
}

// The kind's stored rows as code|text, in code order then as stored.
QStringList stored(ModKestM &state, const QString &kind)
{
    // The rowid settles the order of rows that share a code, so a code stored twice compares the
    // same on each run.
    return rowsOf(state.DataDB,
                  u"select code, sname from コードマスタ where kcode = ? order by code, rowid"_s,
                  {Value(kind)});
}
// Columns 2 and 3 of the grid are the code and the text.
QStringList shown(Frmコード &w)
{
    QStringList rows;
    // The grid gives a Null text as nothing after the bar, where rowsOf writes <N>: 01| becomes
    // 01|<N>. A stored empty text would look the same here, so Null itself is proved through
    // stored.
    for (const QString &row : gridRows(*w.Gridコードマスタ, {2, 3}))
        rows << (row.endsWith(u'|') ? row + u"<N>"_s : row);
    return rows;
}
// 30 slots: the texts given in the first ones, free after them.
QStringList slots(const QStringList &texts)
{
    // Qt has a keyword macro of this same name, so the function needs a build with QT_NO_KEYWORDS;
    // the class below writes Q_SLOTS for that reason.
    QStringList rows;
    for (int i = 0; i < 30; ++i)
        rows << u"%1|%2"_s.arg(i + 1, 2, 10, QLatin1Char('0')).arg(i < texts.size() ? texts[i] : u"<N>"_s);
    return rows;
}

// Picks the kind from the list as the clerk does.
void pick(Frmコード &w, const QString &kind)
{
    ComboBox &box = *w.cmb区分;
    box.setFocus(Qt::OtherFocusReason);
    // The list is set one entry too early and the Down key makes the last step, so the choice
    // arrives as a key press even if the kind was chosen already. For the first entry the index
    // becomes -1, no choice, and Down goes to entry 0.
    box.setCurrentIndex(box.findText(kind) - 1);
    QTest::keyClick(&box, Qt::Key_Down);
    // A failed QCOMPARE returns from this helper alone; the calling test runs on, marked as
    // failed.
    QCOMPARE(box.text(), kind);
}
// Column 1 holds the mark. The row is made current first, because the click is aimed at the place
// the cell has in the view.
void mark(Frmコード &w, int row)
{
    goToRow(*w.Gridコードマスタ, row, 1);
    clickCell(*w.Gridコードマスタ, row, 1);
}
} // namespace

// The code-table window: one kind's 30 slots, registered whole or thinned out by deleting marked slots.
class CodeTableTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void opensWithoutAKind()
    {
        // A text is stored for 単位, so the empty grid below means that nothing is read before a
        // kind is picked, not that there is nothing to read.
        Fixture f(u"Frmコード"_s, [](ModKestM &s) { fill(s, u"単位"_s, {u"個"_s}); });
        DialogScript dialogs;
        // The pointer is null if no window of this type was found under the name, so the check
        // stands before the first dereference.
        QVERIFY(f.window);
        Frmコード &w = *f.window;
        QCOMPARE(w.windowTitle(), u"コード表"_s);
        QCOMPARE(w.cmb区分->count(), 6);
        QCOMPARE(w.cmb区分->itemText(0), u"商品区分"_s);
        QCOMPARE(w.cmb区分->itemText(5), u"納期"_s);
        QVERIFY(w.cmb区分->text().isEmpty());
        QCOMPARE(w.Gridコードマスタ->model()->rowCount(), 0);
        // The escapes are four ideographic spaces, which could not be told from ordinary blanks if
        // typed out.
        QCOMPARE(w.Gridコードマスタ->model()->headerData(3, Qt::Horizontal).toString(),
                 u"名\u3000\u3000\u3000\u3000称"_s);
        // Without a kind 登録 and 行削除 do nothing; typing and Delete in the list change nothing.
        w.cmd登録->click();
        w.cmd行削除->click();
        QVERIFY(dialogs.asked().isEmpty());
        w.cmb区分->setFocus(Qt::OtherFocusReason);
        QTest::keyClicks(w.cmb区分, u"abc"_s);
        QTest::keyClick(w.cmb区分, Qt::Key_Delete);
        QVERIFY(w.cmb区分->text().isEmpty());
        QCOMPARE(w.Gridコードマスタ->model()->rowCount(), 0);
    }

    // Stored rows are laid over the 30 slots by their exact two-digit code, whatever order they
    // were stored in.
    void showingAKind()
    {
        Fixture f(u"Frmコード"_s, [](ModKestM &s) {
            // 03 twice (the later wins), a code no slot has, and another kind.
            s.DataDB.Execute(u"delete from コードマスタ where kcode = '単位'"_s);
            s.DataDB.Execute(u"insert into コードマスタ (kcode, code, sname) values ('単位', '05', '箱'), "
                             "('単位', '03', '前'), ('単位', '31', '外'), ('単位', '1', '一'), "
                             "('単位', '03', '後'), ('商品区分', '01', '別の区分')"_s);
        });
        Frmコード &w = *f.window;
        pick(w, u"単位"_s);
        // The index is the code minus 1: 後 of 03 goes to index 2 and 箱 of 05 to index 4. The texts
        // of 31 and of the one-digit 1 find no slot.
        QStringList expected = slots({});
        expected[2] = u"03|後"_s;
        expected[4] = u"05|箱"_s;
        QCOMPARE(shown(w), expected);
        QCOMPARE(rowsOf(f.state.WorkDB, u"select count(*) from wコードマスタ where チェック = 1"_s),
                 QStringList{u"0"_s});
        // The line number and the code cannot be typed over.
        DbGrid &g = *w.Gridコードマスタ;
        QVERIFY(g.column(0).isLocked());
        QVERIFY(g.column(2).isLocked());
        g.setFocus(Qt::OtherFocusReason);
        g.setCol(2);
        QTest::keyClick(&g, Qt::Key_9);
        // A key on an open column would bring up a QLineEdit as the input widget; on the locked
        // code column none may appear.
        QVERIFY(!qobject_cast<QLineEdit *>(g.inputWidget()));
        QCOMPARE(g.text(2), u"01"_s);
    }

    // Registering replaces the kind as a whole: afterwards it has one row for each of the 30
    // slots, and rows of another kind are untouched.
    void registeringAKind()
    {
        Fixture f(u"Frmコード"_s, [](ModKestM &s) {
            fill(s, u"単位"_s, {u"個"_s, u"箱"_s, u"本"_s});
            fill(s, u"納期"_s, {u"即納"_s});
            s.DataDB.Execute(u"insert into コードマスタ (kcode, code, sname) values ('単位', '31', '外')"_s);
        });
        DialogScript dialogs;
        Frmコード &w = *f.window;
        const QStringList other = stored(f.state, u"納期"_s);
        pick(w, u"単位"_s);
        DbGrid &g = *w.Gridコードマスタ;
        // A changed slot, an emptied one (a free slot again) and a new one.
        editCell(g, 0, 3, u"ケース"_s);
        editCell(g, 1, 3, QString());
        editCell(g, 9, 3, u"式"_s);
        // Yes answers the confirmation and Ok the completion notice, in that order.
        dialogs.expect(MessageAnswer::Yes);
        dialogs.expect(MessageAnswer::Ok);
        w.cmd登録->click();
        QCOMPARE(dialogs.asked().size(), 2);
        QCOMPARE(dialogs.asked()[0].text, u"単位 を登録します。よろしいですか"_s);
        QCOMPARE(dialogs.asked()[1].caption, u"登録完了"_s);
        QCOMPARE(dialogs.asked()[1].text, u"単位 を登録しました。"_s);
        // The <N> keeps 02 free between two texts: an emptied slot is stored as Null. Grid row 9
        // is code 10, hence index 9 below.
        QStringList expected = slots({u"ケース"_s, u"<N>"_s, u"本"_s});
        expected[9] = u"10|式"_s;
        QCOMPARE(stored(f.state, u"単位"_s), expected); // the code outside the slots is gone
        QCOMPARE(stored(f.state, u"納期"_s), other);
    }

    // A kind with no stored rows still shows 30 free slots, and registering them untouched creates
    // 30 rows with a Null text.
    void registeringAKindWithoutRows()
    {
        Fixture f(u"Frmコード"_s,
                  [](ModKestM &s) { s.DataDB.Execute(u"delete from コードマスタ where kcode = '納期'"_s); });
        DialogScript dialogs;
        Frmコード &w = *f.window;
        pick(w, u"納期"_s);
        QCOMPARE(shown(f.window ? *f.window : w), slots({}));
        dialogs.expect(MessageAnswer::Yes);
        dialogs.expect(MessageAnswer::Ok);
        w.cmd登録->click();
        QCOMPARE(stored(f.state, u"納期"_s), slots({}));
        // A No stores nothing.
        editCell(*w.Gridコードマスタ, 0, 3, u"即納"_s);
        dialogs.expect(MessageAnswer::No);
        w.cmd登録->click();
        QCOMPARE(stored(f.state, u"納期"_s), slots({}));
    }

    void failedRegisteringIsTold()
    {
        Fixture f(u"Frmコード"_s, [](ModKestM &s) { fill(s, u"単位"_s, {u"個"_s, u"箱"_s}); });
        DialogScript dialogs;
        Frmコード &w = *f.window;
        // One code in the middle is refused. The abort undoes its own statement only, so the kind
        // comes out unchanged only if the whole registration is rolled back.
        f.state.DataDB.Execute(u"create trigger refuse before insert on コードマスタ when new.code = '20' "
                               "begin select raise(abort, '拒否されました'); end"_s);
        const QStringList before = stored(f.state, u"単位"_s);
        pick(w, u"単位"_s);
        editCell(*w.Gridコードマスタ, 0, 3, u"ケース"_s);
        dialogs.expect(MessageAnswer::Yes);
        dialogs.expect(MessageAnswer::Ok);
        w.cmd登録->click();
        QCOMPARE(dialogs.asked().size(), 2);
        QCOMPARE(dialogs.asked()[1].caption, u"注意"_s);
        QVERIFY(dialogs.asked()[1].text.startsWith(u"コード表 単位 を登録できませんでした。"_s));
        QVERIFY(dialogs.asked()[1].text.contains(u"拒否されました"_s));
        QCOMPARE(stored(f.state, u"単位"_s), before);
        // The typed text stays in the grid after the failure and can be registered again.
        QCOMPARE(shown(w).first(), u"01|ケース"_s);
    }

    void deletingMarkedSlots_data()
    {
        QTest::addColumn<QList<int>>("marked");
        QTest::addColumn<QStringList>("texts");
        // Rows 1 and 3 are codes 02 and 04. B and D go, and A, C and E close up into 01, 02 and
        // 03: texts move, codes stay.
        QTest::newRow("02 and 04") << QList<int>{1, 3} << QStringList{u"A"_s, u"C"_s, u"E"_s};
        QTest::newRow("none") << QList<int>{} << QStringList{u"A"_s, u"B"_s, u"C"_s, u"D"_s, u"E"_s};
        QTest::newRow("the first") << QList<int>{0} << QStringList{u"B"_s, u"C"_s, u"D"_s, u"E"_s};
        QList<int> every;
        for (int i = 0; i < 30; ++i)
            every << i;
        QTest::newRow("all") << every << QStringList{};
    }
    void deletingMarkedSlots()
    {
        QFETCH(QList<int>, marked);
        QFETCH(QStringList, texts);
        Fixture f(u"Frmコード"_s, [](ModKestM &s) {
            fill(s, u"支払条件"_s, {u"A"_s, u"B"_s, u"C"_s, u"D"_s, u"E"_s});
            fill(s, u"単位"_s, {u"個"_s});
        });
        DialogScript dialogs;
        Frmコード &w = *f.window;
        const QStringList other = stored(f.state, u"単位"_s);
        pick(w, u"支払条件"_s);
        for (int row : marked)
            mark(w, row);
        dialogs.expect(MessageAnswer::Yes);
        w.cmd行削除->click();
        QCOMPARE(dialogs.asked().size(), 1); // no completion notice
        QCOMPARE(dialogs.asked()[0].text, u"指定されたデータ を削除します。よろしいですか"_s);
        // Grid and table alike, without 登録; no slot stays marked.
        QCOMPARE(shown(w), slots(texts));
        QCOMPARE(stored(f.state, u"支払条件"_s), slots(texts));
        // A mark left behind would now sit on a text that has moved up, and the next deletion
        // would take that one.
        QCOMPARE(rowsOf(f.state.WorkDB, u"select count(*) from wコードマスタ where チェック = 1"_s),
                 QStringList{u"0"_s});
        QCOMPARE(stored(f.state, u"単位"_s), other);
        // The focus may move after the click has returned, so the check waits for it.
        QTRY_VERIFY(w.Gridコードマスタ->hasFocus());
    }

    void deletingWritesEachTextUnderItsCode()
    {
        // Stored as 01, 02 and 05 only, then 03 twice: the texts stay on their codes and missing slots
        // get rows.
        Fixture f(u"Frmコード"_s, [](ModKestM &s) {
            s.DataDB.Execute(u"delete from コードマスタ where kcode = '有効期限'"_s);
            s.DataDB.Execute(
                u"insert into コードマスタ (kcode, code, sname) values ('有効期限', '01', '1ヶ月'), "
                "('有効期限', '02', '2ヶ月'), ('有効期限', '05', '半年')"_s);
        });
        DialogScript dialogs;
        Frmコード &w = *f.window;
        pick(w, u"有効期限"_s);
        // An unregistered text of an unmarked slot is stored with the deletion.
        editCell(*w.Gridコードマスタ, 6, 3, u"1年"_s);
        dialogs.expect(MessageAnswer::Yes);
        w.cmd行削除->click();
        // With no slot marked nothing closes up: 半年 stays on 05, and the text typed in row 6 is
        // stored under 07.
        QStringList expected = slots({u"1ヶ月"_s, u"2ヶ月"_s});
        expected[4] = u"05|半年"_s;
        expected[6] = u"07|1年"_s;
        QCOMPARE(shown(w), expected);
        QCOMPARE(stored(f.state, u"有効期限"_s), expected);

        // A slot whose code is stored twice: both rows take the slot's text.
        f.state.DataDB.Execute(
            u"insert into コードマスタ (kcode, code, sname) values ('有効期限', '02', '古い')"_s);
        // Picking the same kind again reads the table anew. Code 02 now has two rows, and the slot
        // shows the later text, 古い.
        pick(w, u"有効期限"_s);
        QCOMPARE(shown(w).at(1), u"02|古い"_s);
        // Deleting 01 moves 古い up from 02 to 01 and leaves slot 02 free, so both rows of 02 become
        // Null.
        mark(w, 0);
        dialogs.expect(MessageAnswer::Yes);
        w.cmd行削除->click();
        QCOMPARE(stored(f.state, u"有効期限"_s).mid(0, 3),
                 (QStringList{u"01|古い"_s, u"02|<N>"_s, u"02|<N>"_s}));
        // The 30 slots and the second row of 02: deletion updates the rows by code and does not
        // drop the duplicate.
        QCOMPARE(stored(f.state, u"有効期限"_s).size(), 31);
    }

    void failedDeletingLeavesKindAndGrid()
    {
        Fixture f(u"Frmコード"_s, [](ModKestM &s) { fill(s, u"受渡場所"_s, {u"本社"_s, u"現場"_s}); });
        DialogScript dialogs;
        Frmコード &w = *f.window;
        // Deletion changes existing rows by update, so the trigger sits on update here. Code 01
        // can be written before 02 is refused, and that write has to be undone too.
        f.state.DataDB.Execute(u"create trigger refuse before update on コードマスタ when new.code = '02' "
                               "begin select raise(abort, '拒否されました'); end"_s);
        const QStringList before = stored(f.state, u"受渡場所"_s);
        pick(w, u"受渡場所"_s);
        mark(w, 0);
        // Taken with the mark set and before the press: the texts may not close up in the grid
        // when the table refused the change.
        const QStringList grid = shown(w);
        dialogs.expect(MessageAnswer::Yes);
        dialogs.expect(MessageAnswer::Ok);
        w.cmd行削除->click();
        QCOMPARE(dialogs.asked().size(), 2);
        QVERIFY(dialogs.asked()[1].text.contains(u"拒否されました"_s));
        QCOMPARE(stored(f.state, u"受渡場所"_s), before);
        QCOMPARE(shown(w), grid);
        QCOMPARE(rowsOf(f.state.WorkDB, u"select code from wコードマスタ where チェック = 1"_s),
                 QStringList{u"01"_s});
    }

    void clearingAndInputMethod()
    {
        Fixture f(u"Frmコード"_s);
        Frmコード &w = *f.window;
        pick(w, u"単位"_s);
        DbGrid &g = *w.Gridコードマスタ;
        g.setFocus(Qt::OtherFocusReason);
        // The input method is to be open while the grid has the focus and closed once the list of
        // kinds has it. Both checks wait, as the switch may follow later.
        QTRY_VERIFY(InputMethod::isOpen(g.inputWidget()));
        w.cmb区分->setFocus(Qt::OtherFocusReason);
        QTRY_VERIFY(!InputMethod::isOpen(&g));
        w.cmdクリア->click();
        QVERIFY(w.cmb区分->text().isEmpty());
        QCOMPARE(w.cmb区分->count(), 6);
        QCOMPARE(g.model()->rowCount(), 0);
    }

    // A second opening has to find the same window with its kind still chosen; after closing, a
    // new window starts without one.
    void oneWindowAndHint()
    {
        Fixture f(u"Frmコード"_s);
        // A QPointer turns null when the window is destroyed, which tells closing from mere
        // hiding.
        QPointer<Frmコード> first = f.window;
        pick(*f.window, u"単位"_s);
        f.open(u"Frmコード"_s);
        QCOMPARE(f.window, first);
        QCOMPARE(f.window->cmb区分->text(), u"単位"_s);
        f.window->cmdHint->click();
        QCOMPARE(f.state.HintFormName, u"Frmコード"_s);
        QCOMPARE(f.state.HintCtlName, u"cmdHint"_s);
        QCOMPARE(f.state.HintFormTitle, u"コード表"_s);
        f.window->cmd閉じる->click();
        QTRY_VERIFY(!first);
        f.open(u"Frmコード"_s);
        QVERIFY(f.window->cmb区分->text().isEmpty());
    }
};

// The moc file is included below because the class with Q_OBJECT is defined in this source and not
// in a header.
QTEST_MAIN(CodeTableTest)
#include "tst_codetable.moc"
