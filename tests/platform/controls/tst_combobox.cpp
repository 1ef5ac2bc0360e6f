/*
 * Drives a combo box through keys, input-method text, clipboard, mouse and popup, and checks that
 * text, current index and signals stay in step. init() gives each test a fresh box with four items
 * and the focus elsewhere; a test then sets the entry mode, attaches its spies and focuses the
 * box. The rule behind most checks is that picked() reports a user's choice from the list, not
 * typed text and not a change made by code. The box may show a text that no item has, and its
 * index is then -1. Strokes in test tables go through press(), which sends them to whichever
 * widget has the focus.
 */
#include "TestWindow.h"
#include "platform/controls/ComboBox.h"

#include <QAbstractItemView>
#include <QClipboard>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {
using Mode = ComboBox::EntryMode;

// One key or input-method text, as a test row describes it.
struct Stroke {
    // Left at Key_unknown when the stroke carries text; press() looks at `committed` first.
    Qt::Key key = Qt::Key_unknown;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
    // Empty means a key stroke, so an empty input-method text cannot be expressed: press() would
    // click Key_unknown.
    QString committed; // input-method text instead of a key
};

// Shorthand for the tables, with `committed` left empty so that press() takes the key branch.
Stroke key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    return Stroke{key, modifiers, QString()};
}

// The key is a filler here; press() ignores it as long as `text` is not empty.
Stroke typedByInputMethod(const QString &text)
{
    return Stroke{Qt::Key_unknown, Qt::NoModifier, text};
}
} // namespace

// Table columns are stored through Qt's metatype system, and Stroke is used as one. The macro has
// to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(Stroke)

class ComboBoxTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void freeTyping();
    void freeTypingIsNotAPick();
    void listOnlyDropsTyping_data();
    void listOnlyDropsTyping();
    void listOnlyDropsPaste();
    void listOnlyShowsAnyText();
    void listOnlyPicksWithArrows();
    void listOnlyPicksInThePopup_data();
    void listOnlyPicksInThePopup();
    void mouseOnlyDropsEveryKey_data();
    void mouseOnlyDropsEveryKey();
    void mouseOnlyTabStillMovesOn();
    void mouseOnlyDropsKeysInThePopup();
    void codeIsNotAPick();
    void clearAndAdd();
    void sharedListKeepsEachText();
    void listDrawnAsAnEditableBox();
    void focusLostAndEnter();

private:
    // A QVERIFY that fails inside returns from press() only. The test is marked as failed, but its
    // remaining lines still run.
    void press(const Stroke &stroke);

    TestWindow *window = nullptr;
    ComboBox *box = nullptr;
};

// Runs before each test and each table row. The items get the indexes 0 外税, 1 内税, 2 非課税 and 3 the
// empty text, which the tests use as plain numbers. The focus ends on the other box, so a test's
// setFocus() is a real entry.
void ComboBoxTest::init()
{
    window = new TestWindow;
    box = new ComboBox(window);
    box->setGeometry(0, 0, 160, 24);
    box->addItems({u"外税"_s, u"内税"_s, u"非課税"_s, u""_s});
    box->setText(u"外税"_s);
    QVERIFY(window->activate());
    window->leave();
}

// The window owns the box and deletes it too. init() sets `box` anew before the next test uses it.
void ComboBoxTest::cleanup()
{
    delete window;
    window = nullptr;
}

// Keys go where the application sends them: to the widget that has the focus.
void ComboBoxTest::press(const Stroke &stroke)
{
    QWidget *focus = QApplication::focusWidget();
    QVERIFY(focus);
    if (!stroke.committed.isEmpty())
        commitText(focus, stroke.committed);
    else
        QTest::keyClick(focus, stroke.key, stroke.modifiers);
}

// The default mode takes any text. With 外税 selected, typing replaces it: abc, Backspace to ab,
// then 様 from the input method. Return is pressed because an editable QComboBox would by default
// append the typed text to its list at that point; the count must stay 4.
void ComboBoxTest::freeTyping()
{
    box->setFocus(Qt::TabFocusReason);
    box->lineEdit()->selectAll();
    QTest::keyClicks(box, u"abc"_s);
    QTest::keyClick(box, Qt::Key_Backspace);
    commitText(box, u"様"_s);
    QCOMPARE(box->text(), u"ab様"_s);
    QTest::keyClick(box, Qt::Key_Return);
    window->leave();
    QCOMPARE(box->text(), u"ab様"_s);
    QCOMPARE(box->count(), 4); // the typed text does not join the list
}

void ComboBoxTest::freeTypingIsNotAPick()
{
    // Empties the text along with the list, so the committed text below stands alone in the field.
    box->clear();
    box->addItems({u"A4白紙"_s, u"B5白紙"_s});
    QSignalSpy picked(box, &ComboBox::picked);
    box->setFocus(Qt::TabFocusReason);
    commitText(box, u"B5白紙"_s); // an item typed in full is still typed text
    QTest::keyClick(box, Qt::Key_Return);
    window->leave();
    QCOMPARE(box->text(), u"B5白紙"_s);
    // The index follows the text even without a pick: a text equal to an item gives that item's
    // index. One more character, and no item matches, so the index goes back to -1.
    QCOMPARE(box->currentIndex(), 1);
    QCOMPARE(picked.count(), 0);

    box->setFocus(Qt::TabFocusReason);
    box->lineEdit()->end(false);
    commitText(box, u"横"_s);
    window->leave();
    QCOMPARE(box->text(), u"B5白紙横"_s);
    QCOMPARE(box->currentIndex(), -1);
}

// The same strokes run against a text in the list and one outside it, since the two have different
// indexes to lose, 1 and -1. The input-method row commits 非課税, itself an item, so taking the
// commit as a choice from the list would also show.
void ComboBoxTest::listOnlyDropsTyping_data()
{
    QTest::addColumn<QString>("shown");
    QTest::addColumn<Stroke>("stroke");

    for (const QString &shown : {u"内税"_s, u"番号降順"_s}) {
        // The row label is spelled out in English, as the shown text itself is Japanese and the
        // tag is a plain char string.
        const char *row = shown == u"内税"_s ? "listed" : "outside the list";
        QTest::addRow("%s, letter", row) << shown << key(Qt::Key_A);
        QTest::addRow("%s, digit", row) << shown << key(Qt::Key_1);
        QTest::addRow("%s, space", row) << shown << key(Qt::Key_Space);
        QTest::addRow("%s, Backspace", row) << shown << key(Qt::Key_Backspace);
        QTest::addRow("%s, Delete", row) << shown << key(Qt::Key_Delete);
        QTest::addRow("%s, Shift+Delete", row) << shown << key(Qt::Key_Delete, Qt::ShiftModifier);
        QTest::addRow("%s, Ctrl+Backspace", row) << shown << key(Qt::Key_Backspace, Qt::ControlModifier);
        QTest::addRow("%s, input method", row) << shown << typedByInputMethod(u"非課税"_s);
    }
}

void ComboBoxTest::listOnlyDropsTyping()
{
    QFETCH(QString, shown);
    QFETCH(Stroke, stroke);

    box->setEntryMode(Mode::ListOnly);
    box->setText(shown);
    QSignalSpy picked(box, &ComboBox::picked);
    box->setFocus(Qt::TabFocusReason);
    // The stroke is sent with the cursor at the end, at the start and with everything selected.
    // Backspace has nothing to delete at the start and Delete nothing at the end, so a single
    // position could pass without proving anything.
    box->lineEdit()->end(false);
    press(stroke);
    box->lineEdit()->home(false);
    press(stroke); // Delete at the start
    box->lineEdit()->selectAll();
    press(stroke);
    window->leave();
    QCOMPARE(box->text(), shown);
    QCOMPARE(picked.count(), 0);
}

void ComboBoxTest::listOnlyDropsPaste()
{
    box->setEntryMode(Mode::ListOnly);
    QApplication::clipboard()->setText(u"貼り付け"_s);
    box->setFocus(Qt::TabFocusReason);
    // With the whole text selected, a paste or a cut that got through would change it visibly.
    box->lineEdit()->selectAll();
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_Insert, Qt::ShiftModifier);
    QTest::keyClick(box, Qt::Key_X, Qt::ControlModifier);
    QCOMPARE(box->text(), u"外税"_s);
}

// The mode limits the user, not the program: setText() accepts a text outside the list and shows
// it with index -1. A text that is in the list selects its item. Null and empty QStrings compare
// equal, so QString() finds the empty item.
void ComboBoxTest::listOnlyShowsAnyText()
{
    box->setEntryMode(Mode::ListOnly);
    box->setText(u"番号降順"_s);
    QCOMPARE(box->text(), u"番号降順"_s);
    QCOMPARE(box->currentIndex(), -1);
    box->setText(u"非課税"_s);
    QCOMPARE(box->currentIndex(), 2);
    box->setText(QString());
    QCOMPARE(box->text(), QString());
    QCOMPARE(box->currentIndex(), 3); // the empty item
}

void ComboBoxTest::listOnlyPicksWithArrows()
{
    box->setEntryMode(Mode::ListOnly);
    QSignalSpy picked(box, &ComboBox::picked);
    box->setFocus(Qt::TabFocusReason);
    QTest::keyClick(box, Qt::Key_Down);
    QCOMPARE(box->text(), u"内税"_s);
    QTest::keyClick(box, Qt::Key_Down);
    QTest::keyClick(box, Qt::Key_Up);
    QCOMPARE(box->text(), u"内税"_s);
    // Each arrow press that moves is a pick of its own: indexes 1, 2 and 1 again. The signal
    // carries the index, hence the last argument 1.
    QCOMPARE(picked.count(), 3);
    QCOMPARE(picked.last().at(0).toInt(), 1);

    box->setText(u"番号降順"_s); // from outside the list, Down goes to the first item
    QTest::keyClick(box, Qt::Key_Down);
    QCOMPARE(box->text(), u"外税"_s);
}

void ComboBoxTest::listOnlyPicksInThePopup_data()
{
    QTest::addColumn<Stroke>("opener");
    QTest::newRow("F4") << key(Qt::Key_F4);
    QTest::newRow("Alt+Down") << key(Qt::Key_Down, Qt::AltModifier);
}

void ComboBoxTest::listOnlyPicksInThePopup()
{
    QFETCH(Stroke, opener);

    box->setEntryMode(Mode::ListOnly);
    // A text outside the list leaves no current item, so the view's position is set by hand below
    // before the arrows are counted.
    box->setText(u"番号降順"_s);
    QSignalSpy picked(box, &ComboBox::picked);
    QSignalSpy lost(box, &ComboBox::focusLost);
    box->setFocus(Qt::TabFocusReason);
    press(opener);
    QVERIFY(box->view()->isVisible());
    // From row 0 two Downs reach row 2, 非課税. Moving inside the open list must not report; only
    // Return does, which makes one pick and not three.
    box->view()->setCurrentIndex(box->model()->index(0, 0));
    QTest::keyClick(box->view(), Qt::Key_Down);
    QTest::keyClick(box->view(), Qt::Key_Down);
    QTest::keyClick(box->view(), Qt::Key_Return);
    QVERIFY(!box->view()->isVisible());
    QCOMPARE(box->text(), u"非課税"_s);
    QCOMPARE(picked.count(), 1);
    QCOMPARE(picked.first().at(0).toInt(), 2);
    QCOMPARE(lost.count(), 0); // the list is part of the box
}

// Includes the keys that pick or open the list in the other modes: arrows, F4 and Alt+Down.
void ComboBoxTest::mouseOnlyDropsEveryKey_data()
{
    QTest::addColumn<Stroke>("stroke");
    QTest::newRow("Down") << key(Qt::Key_Down);
    QTest::newRow("Up") << key(Qt::Key_Up);
    QTest::newRow("F4") << key(Qt::Key_F4);
    QTest::newRow("Alt+Down") << key(Qt::Key_Down, Qt::AltModifier);
    QTest::newRow("letter") << key(Qt::Key_A);
    QTest::newRow("Delete") << key(Qt::Key_Delete);
    QTest::newRow("Backspace") << key(Qt::Key_Backspace);
    QTest::newRow("Home") << key(Qt::Key_Home);
    QTest::newRow("input method") << typedByInputMethod(u"日付"_s);
}

void ComboBoxTest::mouseOnlyDropsEveryKey()
{
    QFETCH(Stroke, stroke);

    box->setEntryMode(Mode::MouseOnly);
    box->setText(u"番号降順"_s);
    QSignalSpy picked(box, &ComboBox::picked);
    QSignalSpy enter(box, &ComboBox::enterPressed);
    QTest::mouseClick(box->lineEdit(), Qt::LeftButton); // the focus goes to the box itself
    QVERIFY(box->hasFocus());
    press(stroke);
    // Return is tried after each stroke, because in this mode it must not reach enterPressed()
    // either.
    press(key(Qt::Key_Return));
    QVERIFY(!box->view()->isVisible());
    QCOMPARE(box->text(), u"番号降順"_s);
    QCOMPARE(picked.count(), 0);
    QCOMPARE(enter.count(), 0);
}

// Tab is the exception to the dropped keys: without it the keyboard could not get out of the box.
void ComboBoxTest::mouseOnlyTabStillMovesOn()
{
    box->setEntryMode(Mode::MouseOnly);
    QSignalSpy lost(box, &ComboBox::focusLost);
    box->setFocus(Qt::TabFocusReason);
    QTest::keyClick(box, Qt::Key_Tab);
    QVERIFY(!box->hasFocus());
    QCOMPARE(lost.count(), 1);
}

void ComboBoxTest::mouseOnlyDropsKeysInThePopup()
{
    box->setEntryMode(Mode::MouseOnly);
    QSignalSpy picked(box, &ComboBox::picked);
    box->setFocus(Qt::TabFocusReason);
    box->showPopup(); // as a click on the arrow does
    QVERIFY(box->view()->isVisible());
    // Down is judged by the row staying as it was, whichever row the popup opened on. Return must
    // not close the list, while Escape must, without a pick.
    const QModelIndex before = box->view()->currentIndex();
    QTest::keyClick(box->view(), Qt::Key_Down);
    QCOMPARE(box->view()->currentIndex(), before);
    QTest::keyClick(box->view(), Qt::Key_Return);
    QVERIFY(box->view()->isVisible());
    QTest::keyClick(box->view(), Qt::Key_Escape);
    QVERIFY(!box->view()->isVisible());
    QCOMPARE(box->text(), u"外税"_s);
    QCOMPARE(picked.count(), 0);
}

// Three ways for code to change the box: by index, by a text in the list and by one outside it.
// All change the current index, so picked() must not simply follow index changes.
void ComboBoxTest::codeIsNotAPick()
{
    QSignalSpy picked(box, &ComboBox::picked);
    box->setCurrentIndex(1);
    box->setText(u"非課税"_s);
    box->setText(u"番号降順"_s);
    QCOMPARE(picked.count(), 0);
}

// QComboBox by itself selects the first item when an empty list is filled. Here the text, empty or
// not, has to survive that, so lists can be loaded after the text was set.
void ComboBoxTest::clearAndAdd()
{
    box->setText(u"内税"_s);
    box->clear();
    QCOMPARE(box->count(), 0);
    QCOMPARE(box->text(), QString()); // the text goes with the list
    box->addItems({u"様"_s, u"御中"_s});
    QCOMPARE(box->text(), QString()); // adding to an empty list shows no item
    box->setText(u"御中"_s);
    QCOMPARE(box->currentIndex(), 1);

    box->clear();
    box->setText(u"番号降順"_s);
    // A text shown by an empty list goes too.
    box->clear();
    QCOMPARE(box->text(), QString());
    box->setText(u"番号降順"_s);
    // The shown 番号降順 is part of this item's text but not equal to it, and must not be replaced by
    // it.
    box->addItem(u"伝票番号降順"_s);
    box->addItem(u"伝票番号昇順"_s);
    QCOMPARE(box->text(), u"番号降順"_s);
    QCOMPARE(box->count(), 2);
}

// One long list shown by two boxes: each keeps its own text and finds its item, the first of equal ones.
void ComboBoxTest::sharedListKeepsEachText()
{
    ComboBox *other = new ComboBox(window);
    other->setText(u"入力中"_s);
    box->setText(u"内税"_s);
    const ComboItems names({u"青木"_s, u"石田"_s, u"内税"_s, u"石田"_s});
    // Each box looks up its own text in the new list: 内税 is found at 2, 入力中 nowhere. 石田 stands at
    // 1 and 3, and the lookup gives 1. Only whole texts match, so 石 is not found.
    box->setItems(names);
    other->setItems(names);
    QCOMPARE(box->text(), u"内税"_s);
    QCOMPARE(box->currentIndex(), 2);
    QCOMPARE(other->text(), u"入力中"_s);
    QCOMPARE(other->currentIndex(), -1);
    QCOMPARE(other->count(), 4);
    other->setText(u"石田"_s);
    QCOMPARE(other->currentIndex(), 1);
    QCOMPARE(names.indexOf(u"石田"_s), 1);
    QCOMPARE(names.indexOf(u"石"_s), -1);

    // A pick from the list is a pick as before.
    QSignalSpy picked(box, &ComboBox::picked);
    box->setFocus(Qt::TabFocusReason);
    // Goes from index 2 to the second 石田 at 3, a move the first-match lookup must not turn into
    // index 1's business; the text and one pick are what is checked.
    QTest::keyClick(box, Qt::Key_Down);
    QCOMPARE(box->text(), u"石田"_s);
    QCOMPARE(picked.count(), 1);

    // A list changed by other means is searched item by item.
    box->insertItem(0, u"石田"_s);
    box->setText(u"石田"_s);
    // The list of this box now differs from `names`, where 石田 is at 1. A lookup still going by
    // `names` would miss the new first item. The other box keeps its 4 items.
    QCOMPARE(box->currentIndex(), 0);
    QCOMPARE(other->count(), 4);

    // Adding keeps the text; clearing empties list and text of this box only.
    other->addItems({u"渡辺"_s});
    QCOMPARE(other->count(), 5);
    QCOMPARE(other->text(), u"石田"_s);
    other->setText(u"渡辺"_s);
    // The added item follows the 4 shared ones, so its index is 4.
    QCOMPARE(other->currentIndex(), 4);
    other->clear();
    QCOMPARE(other->count(), 0);
    QCOMPARE(other->text(), QString());
    QCOMPARE(box->count(), 5);
}

// The box is made editable without QComboBox's own completer: its list looks and scrolls as that of any
// editable box, and typed text is still not completed.
void ComboBoxTest::listDrawnAsAnEditableBox()
{
    // On the stack although it has a parent: it is destroyed at the end of this function and
    // leaves the window's children before cleanup() deletes the window.
    QComboBox plain(window);
    plain.setEditable(true);
    plain.addItems({u"外税"_s, u"内税"_s});
    QCOMPARE(box->isEditable(), true);
    QCOMPARE(box->completer(), nullptr);
    // Compared by class name, as each box has a delegate object of its own and only the kind has
    // to agree.
    QCOMPARE(box->itemDelegate()->metaObject()->className(), plain.itemDelegate()->metaObject()->className());
    box->showPopup();
    plain.showPopup();
    QCOMPARE(box->view()->verticalScrollBarPolicy(), plain.view()->verticalScrollBarPolicy());
    QCOMPARE(box->view()->itemDelegate()->metaObject()->className(),
             plain.view()->itemDelegate()->metaObject()->className());
    box->hidePopup();
    plain.hidePopup();
    box->addItem(u"abc"_s);
    box->setFocus(Qt::TabFocusReason);
    box->lineEdit()->clear();
    QTest::keyClicks(box, u"ab"_s);
    // The list holds abc, so completion would have added the c here.
    QCOMPARE(box->text(), u"ab"_s);
}

void ComboBoxTest::focusLostAndEnter()
{
    box->setEntryMode(Mode::ListOnly);
    QSignalSpy lost(box, &ComboBox::focusLost);
    QSignalSpy enter(box, &ComboBox::enterPressed);
    box->setFocus(Qt::TabFocusReason);
    QTest::keyClick(box, Qt::Key_Return);
    QCOMPARE(enter.count(), 1);
    // Return reports itself but is no leaving; focusLost() must wait until the focus has moved.
    QCOMPARE(lost.count(), 0);
    window->leave();
    QCOMPARE(lost.count(), 1);
}

QTEST_MAIN(ComboBoxTest)
#include "tst_combobox.moc"
