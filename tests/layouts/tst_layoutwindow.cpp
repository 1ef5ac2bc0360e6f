// The print-layout settings windows on their own: the six members, what クリア, reading and saving put
// where, and what a refused or failed save leaves.
#include "LayoutFixture.h"
#include "layouts/PageSketch.h"
#include "platform/db/DbError.h"
#include "platform/types/Twips.h"

#include <QLabel>

using namespace Qt::StringLiterals;
using namespace layoutfixture;

// Opens one layout settings window at a time through LayoutFixture and compares its boxes with the
// row of the table 印刷フォーム that belongs to it. A typical test seeds a row with addRow, opens the
// window by name, edits it with type or mouse events, presses 登録, and then reads the row, the
// cached slot and the boxes back. Answers for dialogs are queued in DialogScript before the action
// that raises them. Expectations for whole rows come from ownedColumns, clearedRow and foreignRow,
// which have to stay in step with each other. Value is declared a metatype so that the data tables
// can carry stored values as columns.
Q_DECLARE_METATYPE(Value)

namespace {

// Font names are compared as exact text, so the full-width letters and the full-width space
// matter. Both clearedRow and the check in clearing() rely on this one value.
const Value Mincho(u"ＭＳ Ｐ明朝"_s);

// The columns each member stores, 型番 included.
QStringList ownedColumns(const QString &window)
{
    QStringList columns{u"型番"_s,
                        u"タイトル1"_s,
                        u"TM"_s,
                        u"LM"_s,
                        u"T1"_s,
                        u"自社名フォント"_s,
                        u"自社名サイズ"_s,
                        u"自社名太字"_s,
                        u"自社情報フォント"_s,
                        u"自社情報サイズ"_s,
                        u"自社情報印刷"_s,
                        u"顧客名フォント"_s,
                        u"顧客名サイズ"_s,
                        u"顧客名太字"_s,
                        u"顧客情報サイズ"_s,
                        u"顧客情報フォント"_s,
                        u"印鑑タイトル1"_s,
                        u"印鑑タイトル2"_s,
                        u"印鑑タイトル3"_s,
                        u"印鑑タイトル4"_s};
    // The list above has 20 columns, which is all K-352 stores. These two bring the plain papers
    // A4 and B5 to 22, and the title-text colour below brings the other three windows to 23, the
    // counts given in aSaveWritesTheMembersColumnsAlone_data().
    if (window != u"SetPrnK352")
        columns << u"タイトル位置"_s << u"白紙罫線色"_s;
    if (window == u"SetPrnMA4B" || window == u"SetPrnMA4C" || window == u"SetPrnMA5")
        columns << u"タイトル文字色"_s;
    // The caller sorts its list of changed columns the same way, so the two can be compared as
    // lists whatever order the columns were collected in.
    columns.sort();
    return columns;
}

// What saving a cleared window stores, column by column; Null for a column the member leaves.
QMap<QString, Value> clearedRow(const QString &window)
{
    // The row is keyed by the member's key, not by the window's name: SetPrnK352 stores under
    // K352.
    const QString key = keyOf(window);
    const bool k352 = window == u"SetPrnK352";
    // These three windows print the title on a coloured bar, so they have a title-text colour and
    // another default for the ruled lines. Colours are numbers with red in the lowest byte:
    // 4673588 is 52 + 80 * 256 + 71 * 65536, the QColor(52, 80, 71) that clearing() expects, and
    // 16777215 is white.
    const bool coloured = window == u"SetPrnMA4B" || window == u"SetPrnMA4C" || window == u"SetPrnMA5";
    // Columns that a member leaves alone are listed as Null on purpose. タイトル2 and 自社名TM are Null
    // for every window, so a save that began to write them into a new row would be noticed.
    return {{u"型番"_s, Value(key)},
            {u"タイトル1"_s, Value(u"見積書"_s)},
            {u"タイトル位置"_s, k352 ? Value() : Value(u"右"_s)},
            {u"TM"_s, Value(0)},
            {u"LM"_s, Value(0)},
            {u"T1"_s, Value(0)},
            {u"自社名フォント"_s, Mincho},
            {u"自社名サイズ"_s, Value(16)},
            {u"自社名太字"_s, Value(false)},
            {u"自社情報フォント"_s, Mincho},
            {u"自社情報サイズ"_s, Value(12)},
            {u"自社情報印刷"_s, Value(true)},
            {u"顧客名フォント"_s, Mincho},
            {u"顧客名サイズ"_s, Value(16)},
            {u"顧客名太字"_s, Value(false)},
            {u"顧客情報フォント"_s, Mincho},
            {u"顧客情報サイズ"_s, Value(11)},
            {u"白紙罫線色"_s, k352 ? Value() : Value(coloured ? 4673588 : 0)},
            {u"タイトル文字色"_s, coloured ? Value(16777215) : Value()},
            {u"印鑑タイトル1"_s, Value(u""_s)},
            {u"印鑑タイトル2"_s, Value(u""_s)},
            {u"印鑑タイトル3"_s, Value(u""_s)},
            {u"印鑑タイトル4"_s, Value(u""_s)},
            {u"タイトル2"_s, Value()},
            {u"自社名TM"_s, Value()}};
}

// A value for every column that differs from what a cleared window stores.
QMap<QString, Value> foreignRow(Database &db)
{
    // A column whose value here equalled the cleared one would not count as changed in
    // aSaveWritesTheMembersColumnsAlone() and would be missing from its list. 7777 and 旧 therefore
    // must not become cleared values in clearedRow.
    QMap<QString, Value> row;
    for (const ColumnInfo &c : db.columns(u"印刷フォーム"_s)) {
        // The key is not part of the values; addRow gets it as its own argument.
        if (c.name == u"型番")
            continue;
        // A yes/no column has just two values, so it takes the opposite of the cleared one. A
        // cleared window stores 自社情報印刷 as true and the two bold columns as false, so here the
        // first becomes false and the others true.
        if (c.type == ColumnType::YesNo)
            row.insert(c.name, Value(c.name != u"自社情報印刷"));
        else if (c.type == ColumnType::Text)
            row.insert(c.name, Value(u"旧"_s));
        else
            row.insert(c.name, Value(7777));
    }
    return row;
}

// Visibility is asked relative to the window, so a label that is hidden itself, or sits in a
// hidden parent, is left out. A text missing from the result can therefore mean a row that was
// never built or one that is only hidden.
QStringList labelTexts(const QWidget &w)
{
    QStringList all;
    for (const QLabel *label : w.findChildren<QLabel *>())
        if (label->isVisibleTo(&w))
            all << label->text();
    return all;
}

// The two negative results keep two cases apart: -2 when the window has no such box, -1 when the
// box is there but holds no whole number. clearing() turns a Null colour into -2 as well, so a
// missing box matches a column the member does not store.
qint64 numberOf(const NumberBox *box)
{
    return box ? box->value().toInteger().value_or(-1) : -2;
}

} // namespace

// Qt Test runs each private slot as a test, and a slot ending in _data supplies the rows for the
// slot it is named after. The class has no fields: a test that needs a window builds its own
// LayoutFixture, once per data row, so no test depends on what another one stored.
class TestLayoutWindow : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // An empty ruleRow means that the window has no ruled-line colour at all. Two windows stand
    // apart: A5 alone hides the seals, and K-352 alone lacks the title position and shows the T1
    // label.
    void members_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("position");
        QTest::addColumn<QString>("ruleRow");
        QTest::addColumn<bool>("titleColourRow");
        QTest::addColumn<bool>("seals");
        QTest::addColumn<bool>("t1Label");
        QTest::newRow("A4") << u"SetPrnMA4"_s << u"見積書\u3000A4白紙"_s << true << u"白紙用紙の罫線の色"_s
                            << false << true << false;
        QTest::newRow("A4 B") << u"SetPrnMA4B"_s << u"見積書\u3000A4 Type B"_s << true
                              << u"罫線、タイトルバックの色"_s << true << true << false;
        QTest::newRow("A4 C") << u"SetPrnMA4C"_s << u"見積書\u3000A4 Type C"_s << true
                              << u"罫線、タイトルバックの色"_s << true << true << false;
        QTest::newRow("A5") << u"SetPrnMA5"_s << u"見積書\u3000A5"_s << true << u"罫線、タイトルバックの色"_s
                            << true << false << false;
        QTest::newRow("B5") << u"SetPrnMB5"_s << u"見積書\u3000B5白紙"_s << true << u"白紙用紙の罫線の色"_s
                            << false << true << false;
        QTest::newRow("K-352") << u"SetPrnK352"_s << u"見積書 K-352"_s << false << QString() << false << true
                               << true;
    }
    // Name, caption, size, font, the rows each member has or hides, the buttons and the sketch's markers.
    void members()
    {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(bool, position);
        QFETCH(QString, ruleRow);
        QFETCH(bool, titleColourRow);
        QFETCH(bool, seals);
        QFETCH(bool, t1Label);
        LayoutFixture f;
        LayoutSettingsWindow &w = f.open(name);

        QCOMPARE(w.objectName(), name);
        QCOMPARE(w.windowTitle(), caption);
        QCOMPARE(w.member().key, keyOf(name));
        // The size is given in twips, 1440 to the inch. At 96 dots per inch that is 15 twips to a
        // pixel, which makes the window 749 by 523 pixels.
        QCOMPARE(w.size(), QSize(twipsToPixels(11235), twipsToPixels(7845)));
        QCOMPARE(w.palette().color(QPalette::Window), QColor(Qt::white));
        QCOMPARE(w.font().family(), u"ＭＳ Ｐゴシック"_s);
        QCOMPARE(w.font().pointSize(), 12);

        const QStringList labels = labelTexts(w);
        QCOMPARE(bool(w.Opt左) && bool(w.Opt中央) && bool(w.Opt右), position);
        // One label carries all three captions, set over the buttons with ideographic spaces. The
        // match is exact, so a changed number of spaces fails here.
        QCOMPARE(
            labels.contains(u"タイトル位置\u3000\u3000左\u3000\u3000\u3000\u3000中央\u3000\u3000\u3000右"_s),
            position);
        QCOMPARE(bool(w.Pic罫線色) && bool(w.num白紙罫線色), !ruleRow.isEmpty());
        // K-352 has neither the colour box nor its number, so their pointers may be used only
        // inside this branch.
        if (!ruleRow.isEmpty()) {
            QVERIFY(labels.contains(ruleRow));
            // The number box is never shown to the user; it holds the value that is stored, while
            // the coloured box beside it shows the same colour.
            QVERIFY(w.num白紙罫線色->isHidden());
            QCOMPARE(w.Pic罫線色->toolTip(), u"ここをダブルクリックして色を指定"_s);
        }
        QCOMPARE(bool(w.Picタイトル文字色) && bool(w.numタイトル文字色), titleColourRow);
        QCOMPARE(labels.contains(u"タイトル文字の色"_s), titleColourRow);
        QCOMPARE(labels.contains(u"印鑑欄"_s), seals);
        // Unlike the colour and position controls, the seal boxes exist in all six windows. A5
        // merely hides them, which is why visibility is tested here and not the pointer;
        // hiddenSealsAreKept() depends on them being there.
        for (TextBox *box : w.txt印鑑)
            QCOMPARE(box->isVisible(), seals);
        // The row's label is written with a full-width Ｔ and the sketch's marker below with an
        // ASCII T, so neither text can pass for the other. The T1 box itself is visible in every
        // window, with or without this label.
        QCOMPARE(labels.contains(u"Ｔ1"_s), t1Label);
        QVERIFY(w.numT1->isVisible());

        // Bottom right, left to right.
        const QList<CommandButton *> buttons{w.cmdHint, w.cmdクリア, w.cmd登録, w.cmd読込, w.cmd閉じる};
        const QStringList captions{u"ヒント"_s, u"クリア"_s, u"登録"_s, u"読込"_s, u"閉じる"_s};
        for (int i = 0; i < buttons.size(); ++i) {
            QCOMPARE(buttons[i]->text(), captions[i]);
            if (i > 0)
                QVERIFY(buttons[i]->x() > buttons[i - 1]->x());
        }
        QCOMPARE(w.cmdHint->objectName(), u"cmdHint"_s);
        QVERIFY(w.cmd閉じる->geometry().right() < w.width());
        QVERIFY(w.cmdHint->x() >= w.panel->x());

        // The sketch on the left names the blocks and the offsets.
        QStringList markers;
        for (const QLabel *marker : w.Picture1->markers())
            markers << marker->text();
        // The order counts, because the lists are compared as a whole: the five blocks first, then
        // the offsets, and T1 last on the pre-printed form alone.
        QStringList expected{u"タイトル"_s, u"顧客情報"_s, u"顧客名"_s, u"自社名"_s,
                             u"自社情報"_s, u"TM"_s,       u"LM"_s};
        if (t1Label)
            expected << u"T1"_s;
        QCOMPARE(markers, expected);
        QVERIFY(w.Picture1->geometry().right() < w.panel->x());
    }

    // The six windows' sketches are of their own papers: A5 lies sideways, B5 is smaller than A4.
    void sketchesFollowThePaper()
    {
        // Every member is checked, so a new one has to be portrait or be added to this condition.
        // The key is printed on failure because the loop has no data row to name the paper.
        for (const LayoutMember &m : LayoutMember::all()) {
            const QSize paper = m.sketch.paper;
            QVERIFY2(m.key == u"MA5" ? paper.width() > paper.height() : paper.width() < paper.height(),
                     qPrintable(m.key));
        }
        QVERIFY(LayoutMember::named(u"SetPrnMB5"_s)->sketch.paper.width() <
                LayoutMember::named(u"SetPrnMA4"_s)->sketch.paper.width());
        // A name that belongs to no member gives an empty result. The two lookups above are used
        // unchecked because their names are in the list.
        QVERIFY(!LayoutMember::named(u"SetPrnMA6"_s));
    }

    void clearing_data()
    {
        QTest::addColumn<QString>("name");
        for (const QString &name : Windows)
            QTest::newRow(qPrintable(name)) << name;
    }
    // A key without a row opens with the クリア values, and クリア brings them back over edits.
    void clearing()
    {
        QFETCH(QString, name);
        LayoutFixture f;
        LayoutSettingsWindow &w = f.open(name);
        const QMap<QString, Value> cleared = clearedRow(name);
        // The same checks run twice: after opening without a stored row, and after クリア has been
        // pressed over the edits. Both ways have to end in the same state.
        auto check = [&] {
            QCOMPARE(w.txtタイトル1->text(), u"見積書"_s);
            // After clearing, none of the three position buttons is chosen; K-352, which has no
            // such buttons, answers "none". The 右 that a save stores is filled in while saving and
            // is not shown before.
            QCOMPARE(positionShown(w), w.Opt左 ? QString() : u"none"_s);
            QCOMPARE(w.numT1->text(), u"0"_s);
            QCOMPARE(w.numTM->text(), u"0"_s);
            QCOMPARE(w.numLM->text(), u"0"_s);
            QCOMPARE(texts(sizeBoxes(w)), (QStringList{u"16"_s, u"12"_s, u"16"_s, u"11"_s}));
            QCOMPARE(texts(fontBoxes(w)), QStringList(4, Mincho.toString()));
            QVERIFY(!w.chk自社名太字->isChecked());
            QVERIFY(!w.chk顧客名太字->isChecked());
            QVERIFY(w.chk自社情報印刷->isChecked());
            for (TextBox *box : w.txt印鑑)
                QCOMPARE(box->text(), QString());
            QCOMPARE(numberOf(w.num白紙罫線色), cleared[u"白紙罫線色"_s].toInteger().value_or(-2));
            QCOMPARE(numberOf(w.numタイトル文字色), cleared[u"タイトル文字色"_s].toInteger().value_or(-2));
            // The colour box has to follow its number: 0 on the plain papers A4 and B5 is black,
            // and 4673588 on the coloured ones is QColor(52, 80, 71).
            if (w.Pic罫線色)
                QCOMPARE(w.Pic罫線色->palette().color(QPalette::Window),
                         name == u"SetPrnMA4" || name == u"SetPrnMB5" ? QColor(Qt::black)
                                                                      : QColor(52, 80, 71));
        };
        check();

        // The edits touch each kind of control: title, length, size, font, seal caption, check
        // boxes and, where there are any, position buttons.
        type(w.txtタイトル1, u"御見積書"_s);
        type(w.numTM, u"25"_s);
        type(w.txt自社名サイズ, u"20"_s);
        type(w.txt顧客情報フォント, u"ＭＳ ゴシック"_s);
        type(w.txt印鑑[2], u"検印"_s);
        w.chk自社名太字->setChecked(true);
        w.chk顧客名太字->setChecked(true);
        w.chk自社情報印刷->setChecked(false);
        if (w.Opt中央)
            w.Opt中央->setChecked(true);
        QTest::mouseClick(w.cmdクリア, Qt::LeftButton);
        check();
        // クリア works on the boxes alone. No row appears until 登録 is pressed and confirmed.
        QCOMPARE(f.rowCount(keyOf(name)), 0);
    }

    void savingAClearedWindow_data() { clearing_data(); }
    // Saved untouched, a new row holds the クリア values with the title position "右", and nothing else.
    void savingAClearedWindow()
    {
        QFETCH(QString, name);
        LayoutFixture f;
        DialogScript script;
        f.open(name);
        f.save(script);

        // A save that succeeds asks one question and reports nothing afterwards.
        QCOMPARE(script.asked().size(), 1);
        QCOMPARE(script.asked()[0].caption, u"登録の確認"_s);
        QCOMPARE(script.asked()[0].text,
                 f.window->member().confirmation + u" を登録します。よろしいですか"_s);
        const QString key = keyOf(name);
        const QMap<QString, Value> stored = f.row(key);
        const QMap<QString, Value> expected = clearedRow(name);
        // Going column by column lets a failure name the column and the value found, which a
        // comparison of the two maps would not.
        for (auto it = expected.cbegin(); it != expected.cend(); ++it)
            QVERIFY2(stored.value(it.key()) == it.value(),
                     qPrintable(it.key() + u" "_s + stored.value(it.key()).toString()));
        QCOMPARE(f.rowCount(key), 1);
        // The window keeps what it saved; the cache holds the row.
        QCOMPARE(f.window->txtタイトル1->text(), u"見積書"_s);
        const auto *slot = f.cached(key);
        QVERIFY(slot);
        QCOMPARE((*slot)[PrintForm::タイトル1], Value(u"見積書"_s));
    }

    void aSaveWritesTheMembersColumnsAlone_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("count");
        QTest::newRow("A4") << u"SetPrnMA4"_s << 22;
        QTest::newRow("A4 B") << u"SetPrnMA4B"_s << 23;
        QTest::newRow("A4 C") << u"SetPrnMA4C"_s << 23;
        QTest::newRow("A5") << u"SetPrnMA5"_s << 23;
        QTest::newRow("B5") << u"SetPrnMB5"_s << 22;
        QTest::newRow("K-352") << u"SetPrnK352"_s << 20;
    }
    // Over a row of other values, a cleared window's save changes exactly its own columns, and the same
    // row twice over.
    void aSaveWritesTheMembersColumnsAlone()
    {
        QFETCH(QString, name);
        QFETCH(int, count);
        LayoutFixture f;
        DialogScript script;
        const QString key = keyOf(name);
        f.addRow(key, foreignRow(f.state.DataDB));
        f.addRow(u"MB4"_s, foreignRow(f.state.DataDB)); // another key's row stays as it is
        const QMap<QString, Value> before = f.row(key);
        const QMap<QString, Value> other = f.row(u"MB4"_s);
        LayoutSettingsWindow &w = f.open(name);
        // This shows that the foreign row really reached the boxes, so the cleared values stored
        // later come from クリア and not from a window that failed to read.
        QCOMPARE(w.txtタイトル1->text(), u"旧"_s);
        QTest::mouseClick(w.cmdクリア, Qt::LeftButton);
        f.save(script);
        // The second save finds the row already there and must update it; together with the row
        // count of 1 below, this rules out a duplicate.
        f.save(script);

        const QMap<QString, Value> after = f.row(key);
        // The key has the same value before and after, so the loop cannot find it and it is
        // entered by hand to match ownedColumns.
        QStringList changed{u"型番"_s}; // written with the value it has
        for (auto it = after.cbegin(); it != after.cend(); ++it)
            if (before.value(it.key()) != it.value())
                changed << it.key();
        changed.sort();
        QCOMPARE(changed, ownedColumns(name));
        // The count is stated separately in the data table, so a column dropped from both the save
        // and ownedColumns is still noticed.
        QCOMPARE(changed.size(), count);
        QCOMPARE(f.rowCount(key), 1);
        QCOMPARE(f.row(u"MB4"_s), other);
        QVERIFY(script.allAnswered());
    }

    // No stores nothing, and the cache then holds the stored row, not the window's entries.
    void declinedSaveStillReloadsTheCache()
    {
        LayoutFixture f;
        DialogScript script;
        f.addRow(u"MA4B"_s, {{u"タイトル1"_s, Value(u"見積書（控）"_s)}, {u"TM"_s, Value(40)}});
        const QMap<QString, Value> before = f.row(u"MA4B"_s);
        // Nothing is cached at the start, so the slot found below was loaded during this test. It
        // holds the stored title and TM 40, although the window shows 御見積書.
        QVERIFY(!f.cached(u"MA4B"_s));
        LayoutSettingsWindow &w = f.open(u"SetPrnMA4B"_s);
        type(w.txtタイトル1, u"御見積書"_s);
        f.save(script, MessageAnswer::No);

        QCOMPARE(f.row(u"MA4B"_s), before);
        const auto *slot = f.cached(u"MA4B"_s);
        QVERIFY(slot);
        QCOMPARE((*slot)[PrintForm::タイトル1], Value(u"見積書（控）"_s));
        QCOMPARE((*slot)[PrintForm::TM], Value(40));
        QCOMPARE(w.txtタイトル1->text(), u"御見積書"_s);
    }

    // Three sets of sizes exist, in the order 自社名, 自社情報, 顧客名, 顧客情報: reading gives 14, 12, 14, 12;
    // saving empty boxes gives 14, 12, 14, 11; クリア gives 16, 12, 16, 11. A Null
    // customer-information size thus reads as 12, while an emptied box is saved as 11.
    void readingSizes_data()
    {
        QTest::addColumn<Value>("stored");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("Null") << Value() << QStringList{u"14"_s, u"12"_s, u"14"_s, u"12"_s};
        QTest::newRow("0") << Value(0) << QStringList{u"14"_s, u"12"_s, u"14"_s, u"12"_s};
        QTest::newRow("9") << Value(9) << QStringList(4, u"9"_s);
    }
    // A Null or 0 size reads as its row's default, which is neither the クリア size nor the save's.
    void readingSizes()
    {
        QFETCH(Value, stored);
        QFETCH(QStringList, shown);
        LayoutFixture f;
        f.addRow(u"MA4"_s, {{u"自社名サイズ"_s, stored},
                            {u"自社情報サイズ"_s, stored},
                            {u"顧客名サイズ"_s, stored},
                            {u"顧客情報サイズ"_s, stored}});
        LayoutSettingsWindow &w = f.open(u"SetPrnMA4"_s);
        QCOMPARE(texts(sizeBoxes(w)), shown);
    }

    // Empty boxes store the save's defaults: sizes 14, 12, 14, 11, fonts Null (read back empty), T1 0,
    // TM and LM Null, the title the empty text.
    void emptyBoxes()
    {
        LayoutFixture f;
        DialogScript script;
        LayoutSettingsWindow &w = f.open(u"SetPrnMA4C"_s);
        for (TextBox *box : sizeBoxes(w) + fontBoxes(w))
            type(box, QString());
        // The title is a TextBox and the other three are NumberBoxes; the casts to their common
        // base give the list one element type.
        for (QLineEdit *box : {static_cast<QLineEdit *>(w.txtタイトル1), static_cast<QLineEdit *>(w.numT1),
                               static_cast<QLineEdit *>(w.numTM), static_cast<QLineEdit *>(w.numLM)})
            type(box, QString());
        f.save(script);

        const QMap<QString, Value> row = f.row(u"MA4C"_s);
        QCOMPARE(row[u"自社名サイズ"_s], Value(14));
        QCOMPARE(row[u"自社情報サイズ"_s], Value(12));
        QCOMPARE(row[u"顧客名サイズ"_s], Value(14));
        QCOMPARE(row[u"顧客情報サイズ"_s], Value(11));
        for (const auto font :
             {u"自社名フォント", u"自社情報フォント", u"顧客名フォント", u"顧客情報フォント"})
            QCOMPARE(row[QString::fromUtf16(font)], Value());
        QCOMPARE(row[u"T1"_s], Value(0));
        QCOMPARE(row[u"TM"_s], Value());
        QCOMPARE(row[u"LM"_s], Value());
        QCOMPARE(row[u"タイトル1"_s], Value(u""_s));
        // The sizes show what was stored.
        QCOMPARE(texts(sizeBoxes(w)), (QStringList{u"14"_s, u"12"_s, u"14"_s, u"11"_s}));

        // Dropping the window makes the next one load from the stored row, so the checks below see
        // what was saved and not what was left in the boxes.
        f.window.reset();
        LayoutSettingsWindow &again = f.open(u"SetPrnMA4C"_s);
        QCOMPARE(texts(fontBoxes(again)), QStringList(4, QString()));
        QCOMPARE(again.txtタイトル1->text(), QString());
        // A Null length reads back as 0, whereas a Null font stays empty. An emptied TM therefore
        // looks like a zero offset once the window is opened again.
        QCOMPARE(again.numTM->text(), u"0"_s);
    }

    void titlePosition_data()
    {
        QTest::addColumn<Value>("stored");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("saved");
        QTest::newRow("left") << Value(u"左"_s) << u"左"_s << u"左"_s;
        QTest::newRow("centre") << Value(u"中央"_s) << u"中央"_s << u"中央"_s;
        QTest::newRow("right") << Value(u"右"_s) << u"右"_s << u"右"_s;
        // Any text but the three known ones falls to 右, and saving writes that back: a stored 上 is
        // replaced by 右 even if the user changes nothing.
        QTest::newRow("other") << Value(u"上"_s) << u"右"_s << u"右"_s;
        // A Null in an existing row selects 右, unlike a key without a row, where no button is
        // selected.
        QTest::newRow("Null") << Value() << u"右"_s << u"右"_s;
    }
    void titlePosition()
    {
        QFETCH(Value, stored);
        QFETCH(QString, shown);
        QFETCH(QString, saved);
        LayoutFixture f;
        DialogScript script;
        f.addRow(u"MA5"_s, {{u"タイトル位置"_s, stored}});
        f.open(u"SetPrnMA5"_s);
        QCOMPARE(positionShown(*f.window), shown);
        f.save(script);
        QCOMPARE(f.stored(u"MA5"_s, u"タイトル位置"_s), Value(saved));
    }

    // The pre-printed form has no title position: neither read nor written, whatever the row holds.
    void theFormLeavesTheTitlePosition()
    {
        LayoutFixture f;
        DialogScript script;
        // Both values differ from what a cleared window of another member would store, 右 and a
        // default colour, so an unwanted write would show.
        f.addRow(u"K352"_s, {{u"タイトル位置"_s, Value(u"中央"_s)}, {u"白紙罫線色"_s, Value(255)}});
        f.open(u"SetPrnK352"_s);
        f.save(script);
        QCOMPARE(f.stored(u"K352"_s, u"タイトル位置"_s), Value(u"中央"_s));
        QCOMPARE(f.stored(u"K352"_s, u"白紙罫線色"_s), Value(255));
    }

    // 読込 puts the stored columns over the entries without clearing first.
    void readingOverEdits()
    {
        LayoutFixture f;
        LayoutSettingsWindow &w = f.open(u"SetPrnMA4B"_s);
        type(w.txtタイトル1, u"御見積書"_s);
        type(w.txt自社名サイズ, u"30"_s);
        w.chk自社名太字->setChecked(true);
        w.chk自社情報印刷->setChecked(false);
        w.Opt左->setChecked(true);

        // No row yet: every entry stays.
        QTest::mouseClick(w.cmd読込, Qt::LeftButton);
        QCOMPARE(w.txtタイトル1->text(), u"御見積書"_s);
        QCOMPARE(w.txt自社名サイズ->text(), u"30"_s);
        QVERIFY(w.chk自社名太字->isChecked());
        QCOMPARE(positionShown(w), u"左"_s);

        // The row is put into the database behind the open window, which learns of it only through
        // the next 読込. Its values differ from the edits above, such as size 18 against 30 and 中央
        // against 左.
        f.addRow(u"MA4B"_s, {{u"タイトル1"_s, Value(u"見積書（控）"_s)},
                             {u"タイトル位置"_s, Value(u"中央"_s)},
                             {u"自社名サイズ"_s, Value(18)},
                             {u"自社名太字"_s, Value(false)},
                             {u"自社情報印刷"_s, Value(true)},
                             {u"顧客名フォント"_s, Value(u"ＭＳ ゴシック"_s)},
                             {u"白紙罫線色"_s, Value(255)},
                             {u"印鑑タイトル3"_s, Value(u"承認"_s)}});
        QTest::mouseClick(w.cmd読込, Qt::LeftButton);
        QCOMPARE(w.txtタイトル1->text(), u"見積書（控）"_s);
        QCOMPARE(positionShown(w), u"中央"_s);
        QCOMPARE(w.txt自社名サイズ->text(), u"18"_s);
        QVERIFY(!w.chk自社名太字->isChecked());
        QVERIFY(w.chk自社情報印刷->isChecked());
        QCOMPARE(w.txt顧客名フォント->text(), u"ＭＳ ゴシック"_s);
        QCOMPARE(w.txt自社情報フォント->text(), QString()); // Null reads empty
        QCOMPARE(numberOf(w.num白紙罫線色), 255);
        // 255 fills only the lowest byte, which is red.
        QCOMPARE(w.Pic罫線色->palette().color(QPalette::Window), QColor(255, 0, 0));
        QCOMPARE(numberOf(w.numタイトル文字色), 16777215); // Null reads the default
        QCOMPARE(w.txt印鑑[2]->text(), u"承認"_s);
    }

    void nullColour_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<qint64>("shown");
        QTest::newRow("A4: kept") << u"SetPrnMA4"_s << qint64(255);
        QTest::newRow("B5: kept") << u"SetPrnMB5"_s << qint64(255);
        QTest::newRow("A5: the default") << u"SetPrnMA5"_s << qint64(4673588);
    }
    // A Null ruled-line colour leaves box and number on the plain papers, and reads the default on the
    // coloured ones.
    void nullColour()
    {
        QFETCH(QString, name);
        QFETCH(qint64, shown);
        LayoutFixture f;
        DialogScript script;
        // The window is opened before the row exists, and red is chosen next. 255 is neither 0 nor
        // 4673588, so a kept colour can be told from either default.
        LayoutSettingsWindow &w = f.open(name);
        script.expectColor(QColor(255, 0, 0));
        QTest::mouseDClick(w.Pic罫線色, Qt::LeftButton);
        QCOMPARE(numberOf(w.num白紙罫線色), 255);
        // Without values, the row has its key and a Null colour, which 読込 then meets.
        f.addRow(keyOf(name));
        QTest::mouseClick(w.cmd読込, Qt::LeftButton);
        QCOMPARE(numberOf(w.num白紙罫線色), shown);
        // The lowest byte is the red part: 255 stays 255, and 4673588 gives 52.
        QCOMPARE(w.Pic罫線色->palette().color(QPalette::Window).red(), int(shown & 0xFF));
    }

    // The seal row of A5 is hidden, yet its captions are read and stored.
    void hiddenSealsAreKept()
    {
        LayoutFixture f;
        DialogScript script;
        f.addRow(u"MA5"_s, {{u"印鑑タイトル1"_s, Value(u"担当"_s)}, {u"印鑑タイトル4"_s, Value(u"承認"_s)}});
        LayoutSettingsWindow &w = f.open(u"SetPrnMA5"_s);
        QCOMPARE(w.txt印鑑[0]->text(), u"担当"_s);
        f.save(script);
        QCOMPARE(f.stored(u"MA5"_s, u"印鑑タイトル1"_s), Value(u"担当"_s));
        QCOMPARE(f.stored(u"MA5"_s, u"印鑑タイトル4"_s), Value(u"承認"_s));
        QTest::mouseClick(w.cmdクリア, Qt::LeftButton);
        // クリア empties the hidden captions too, so a save after it would replace the stored ones
        // although the user never sees them.
        QCOMPARE(w.txt印鑑[0]->text(), QString());
    }

    void sizes_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<Value>("stored"); // Null: refused
        QTest::addColumn<QString>("message");
        QTest::newRow("whole") << u"13"_s << Value(13) << QString();
        QTest::newRow("full-width") << u"１２"_s << Value(12) << QString();
        QTest::newRow("blanks around") << u" 9 "_s << Value(9) << QString();
        // Halves go to the even neighbour, so 10.5 becomes 10 and 11.5 becomes 12; 9.6 is simply
        // nearest to 10.
        QTest::newRow("half, down to even") << u"10.5"_s << Value(10) << QString();
        QTest::newRow("half, up to even") << u"11.5"_s << Value(12) << QString();
        QTest::newRow("fraction") << u"9.6"_s << Value(10) << QString();
        QTest::newRow("letters") << u"abc"_s << Value() << u"自社情報のサイズには数字以外使用できません"_s;
        QTest::newRow("a unit") << u"12pt"_s << Value() << u"自社情報のサイズには数字以外使用できません"_s;
        // This is a number, but larger than a 32-bit integer can hold (2147483647), so it gets the
        // range message and not the one about digits.
        QTest::newRow("beyond a whole number")
            << u"99999999999"_s << Value() << u"自社情報のサイズが指定範囲外です。確認してください"_s;
    }
    // A size box must hold a number: a refused one is named, nothing is stored, and the entries stay.
    void sizes()
    {
        QFETCH(QString, typed);
        QFETCH(Value, stored);
        QFETCH(QString, message);
        LayoutFixture f;
        DialogScript script;
        f.addRow(u"MA4"_s, {{u"自社情報サイズ"_s, Value(8)}, {u"タイトル1"_s, Value(u"旧"_s)}});
        const QMap<QString, Value> before = f.row(u"MA4"_s);
        LayoutSettingsWindow &w = f.open(u"SetPrnMA4"_s);
        type(w.txtタイトル1, u"新"_s);
        type(w.txt自社情報サイズ, typed);
        if (stored.isNull()) {
            script.expect(MessageAnswer::Ok);
            QTest::mouseClick(w.cmd登録, Qt::LeftButton);
            // The sizes are checked before the question is asked, so the refusal is the only
            // message and the changed title is not stored either.
            QCOMPARE(script.asked().size(), 1); // no question after the refusal
            QCOMPARE(script.asked()[0].caption, u"入力注意"_s);
            QCOMPARE(script.asked()[0].text, message);
            QCOMPARE(f.row(u"MA4"_s), before);
            QCOMPARE(w.txt自社情報サイズ->text(), typed);
            QCOMPARE(w.txtタイトル1->text(), u"新"_s);
            QCOMPARE(QApplication::focusWidget(), w.txt自社情報サイズ);
        } else {
            f.save(script);
            QCOMPARE(f.stored(u"MA4"_s, u"自社情報サイズ"_s), stored);
            // After a save the box shows the stored number, not the typed text: １２ turns into 12
            // and 9.6 into 10.
            QCOMPARE(w.txt自社情報サイズ->text(), stored.toString());
            QCOMPARE(f.stored(u"MA4"_s, u"タイトル1"_s), Value(u"新"_s));
        }
    }

    // Lengths are whole tenths of a millimetre: a decimal point or a letter is not taken.
    void lengthsAreWhole()
    {
        LayoutFixture f;
        DialogScript script;
        LayoutSettingsWindow &w = f.open(u"SetPrnMA4"_s);
        type(w.numTM, u"12.5"_s);
        type(w.numLM, u"-３0"_s);
        type(w.numT1, u"7x"_s);
        f.save(script);
        // The point is dropped and the digits around it join, so 12.5 becomes 125, which in tenths
        // is 12.5 mm. The full-width ３ counts as a digit, and a leading minus is kept.
        QCOMPARE(f.stored(u"MA4"_s, u"TM"_s), Value(125));
        QCOMPARE(f.stored(u"MA4"_s, u"LM"_s), Value(-30));
        QCOMPARE(f.stored(u"MA4"_s, u"T1"_s), Value(7));
    }

    void failedSaves_data()
    {
        QTest::addColumn<QString>("failure");
        QTest::newRow("read-only data file") << u"read-only"_s;
        QTest::newRow("seal caption too long") << u"long caption"_s;
        QTest::newRow("column missing") << u"missing column"_s;
    }
    // A save the data file refuses is told with the reason; the stored row is as it was and the window
    // keeps the entries.
    void failedSaves()
    {
        QFETCH(QString, failure);
        LayoutFixture f;
        DialogScript script;
        f.addRow(u"MA4B"_s, {{u"タイトル1"_s, Value(u"旧"_s)}, {u"TM"_s, Value(15)}});
        // The column has to go before the row is read into before, or the two maps would differ by
        // that column alone.
        if (failure == u"missing column") {
            f.state.DataDB.Execute(u"alter table 印刷フォーム drop column 印鑑タイトル4"_s);
        }
        const QMap<QString, Value> before = f.row(u"MA4B"_s);
        // The row is added and read while the database can still be written; only then is it
        // closed and opened again read-only.
        if (failure == u"read-only") {
            f.state.DataDB.close();
            f.state.DataDB = Database::openReadOnly(f.dir.dataFile());
        }
        QFile file(f.dir.dataFile());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        file.close();

        LayoutSettingsWindow &w = f.open(u"SetPrnMA4B"_s);
        type(w.txtタイトル1, u"新"_s);
        if (failure == u"long caption")
            type(w.txt印鑑[1], QString(21, u'印'));
        // These failures come from the database, after the user has agreed, so two answers are
        // needed: one for the question and one for the report. A bad size in sizes() is stopped
        // before the question.
        script.expect(MessageAnswer::Yes);
        script.expect(MessageAnswer::Ok);
        QTest::mouseClick(w.cmd登録, Qt::LeftButton);

        QCOMPARE(script.asked().size(), 2);
        QCOMPARE(script.asked()[1].caption, u"注意"_s);
        QVERIFY2(script.asked()[1].text.startsWith(u"A4 Type B 伝票設定は登録されませんでした。\n"_s),
                 qPrintable(script.asked()[1].text));
        // The fixed first line takes 27 characters with its line break, so more than 30 means that
        // text follows it.
        QVERIFY(script.asked()[1].text.size() > 30); // with the reason
        QCOMPARE(f.row(u"MA4B"_s), before);
        QCOMPARE(w.txtタイトル1->text(), u"新"_s);
        // Comparing the bytes shows that the refused save left the whole data file alone, not just
        // this row.
        if (failure == u"read-only") {
            QVERIFY(file.open(QIODevice::ReadOnly));
            QCOMPARE(file.readAll(), bytes);
        }
    }

    // A row that cannot be read is told: the boxes show the クリア values, which are not the stored row.
    void anUnreadableRowIsTold()
    {
        LayoutFixture f;
        DialogScript script;
        f.state.DataDB.Execute(u"alter table 印刷フォーム rename to 印刷フォーム旧"_s);
        // The read happens while the window opens, so the answer must be queued before f.open.
        script.expect(MessageAnswer::Ok);
        LayoutSettingsWindow &w = f.open(u"SetPrnMB5"_s);
        QCOMPARE(script.asked().size(), 1);
        QVERIFY2(script.asked()[0].text.startsWith(u"B5白紙 伝票設定を読み込めませんでした。"_s),
                 qPrintable(script.asked()[0].text));
        QCOMPARE(w.txtタイトル1->text(), u"見積書"_s);

        // 読込 tells it again, and a save is refused with its reason.
        script.expect(MessageAnswer::Ok);
        QTest::mouseClick(w.cmd読込, Qt::LeftButton);
        QCOMPARE(script.asked().size(), 2);
        script.expect(MessageAnswer::Yes);
        script.expect(MessageAnswer::Ok);
        QTest::mouseClick(w.cmd登録, Qt::LeftButton);
        // asked() keeps growing over the test: one message on opening, one from 読込, then the
        // question and the refusal of the save. Index 3 is therefore the refusal.
        QCOMPARE(script.asked().size(), 4);
        QVERIFY(script.asked()[3].text.startsWith(u"B5白紙 伝票設定は登録されませんでした。\n"_s));
    }

    // The hint button names the window and its caption, then shows the hint window.
    void hint()
    {
        LayoutFixture f;
        LayoutSettingsWindow &w = f.open(u"SetPrnK352"_s);
        QTest::mouseClick(w.cmdHint, Qt::LeftButton);
        QCOMPARE(f.state.HintFormName, u"SetPrnK352"_s);
        QCOMPARE(f.state.HintCtlName, u"cmdHint"_s);
        QCOMPARE(f.state.HintFormTitle, u"見積書 K-352"_s);
        QVERIFY(f.windows.find(u"Hint"_s));
    }

    // 閉じる closes at once, without a question, and stores nothing.
    void closing()
    {
        LayoutFixture f;
        DialogScript script;
        LayoutSettingsWindow &w = f.open(u"SetPrnMA4"_s);
        // The edit makes sure that closing is silent even with an unsaved entry.
        type(w.txtタイトル1, u"御見積書"_s);
        QTest::mouseClick(w.cmd閉じる, Qt::LeftButton);
        QVERIFY(!w.isVisible());
        QVERIFY(script.asked().isEmpty());
        QCOMPARE(f.rowCount(u"MA4"_s), 0);
    }
};

// The include below brings in the generated meta-object code, which is needed because the Q_OBJECT
// class is defined in a .cpp and not in a header.
QTEST_MAIN(TestLayoutWindow)
#include "tst_layoutwindow.moc"
