/*
 * Exercises TextBox, MemoBox and CharacterLimit with real key events, input method commits and the
 * clipboard, since each of these reaches a box by its own way. init lays out a text box, a memo
 * and the window's other control in a fixed tab order and leaves the focus outside the boxes. The
 * signal tests then enter a box, act and count what it sent. The limit tests run one table of
 * cases through four ways of changing the text.
 */
#include "TestWindow.h"
#include "platform/controls/CharacterLimit.h"
#include "platform/controls/ComboBox.h"
#include "platform/controls/MemoBox.h"
#include "platform/controls/TextBox.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

// Keys that type each character, also those keyClicks cannot send (beyond Latin-1).
static void typeKeys(QWidget *widget, const QString &text)
{
    // One event goes out for each UTF-16 unit, so a character made of two units would arrive in
    // halves. Such text is sent with commitText instead.
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

class TextBoxesTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void textBoxSignals();
    void textBoxPopupIsNotLeaving();
    void textBoxReadOnly();
    void memoLines_data();
    void memoLines();
    void memoTypedLinesAreCrLf();
    void memoTabLeaves();
    void memoReadOnly();
    void characterLimit_data();
    void characterLimit();
    void characterLimitOnAComboBox();

private:
    // The window is the parent of both boxes and deletes them with itself, so cleanup deletes
    // nothing else.
    TestWindow *window = nullptr;
    TextBox *text = nullptr;
    MemoBox *memo = nullptr;
};

void TextBoxesTest::init()
{
    window = new TestWindow;
    text = new TextBox(window);
    text->setGeometry(0, 0, 160, 24);
    memo = new MemoBox(window);
    memo->setGeometry(0, 40, 300, 120);
    QWidget::setTabOrder(text, memo);
    // memoTabLeaves relies on the other control coming right after the memo.
    QWidget::setTabOrder(memo, window->other);
    QVERIFY(window->activate());
    window->leave();
}

void TextBoxesTest::cleanup()
{
    delete window;
    window = nullptr;
}

void TextBoxesTest::textBoxSignals()
{
    QSignalSpy lost(text, &TextBox::focusLost);
    QSignalSpy enter(text, &TextBox::enterPressed);
    text->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(text, u"A-1"_s);
    QTest::keyClick(text, Qt::Key_Return);
    // The main Return key and the Enter key of the keypad are different keys in Qt, and both must
    // send enterPressed.
    QTest::keyClick(text, Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(enter.count(), 2);
    QCOMPARE(lost.count(), 0);
    window->leave();
    QCOMPARE(lost.count(), 1);
    QCOMPARE(text->text(), u"A-1"_s);
}

void TextBoxesTest::textBoxPopupIsNotLeaving()
{
    QSignalSpy lost(text, &TextBox::focusLost);
    text->setFocus(Qt::TabFocusReason);
    // Opening a menu or switching to another window takes the focus away only for a time, so
    // neither may be reported as leaving the box.
    for (const Qt::FocusReason reason : {Qt::PopupFocusReason, Qt::ActiveWindowFocusReason}) {
        QFocusEvent out(QEvent::FocusOut, reason);
        QApplication::sendEvent(text, &out);
    }
    QCOMPARE(lost.count(), 0);
}

void TextBoxesTest::textBoxReadOnly()
{
    text->setText(u"固定"_s);
    text->setReadOnly(true);
    text->setFocus(Qt::TabFocusReason);
    QTest::keyClick(text, Qt::Key_Backspace);
    // Input method text doesn't come as key presses, so a read-only box has to refuse it
    // separately.
    commitText(text, u"変更"_s);
    QCOMPARE(text->text(), u"固定"_s);
}

void TextBoxesTest::memoLines_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("lines");

    QTest::newRow("CR LF") << u"東京都港区\r\nTEL 03-0000-0000"_s << u"東京都港区\r\nTEL 03-0000-0000"_s << 2;
    QTest::newRow("LF") << u"一\n二\n三"_s << u"一\r\n二\r\n三"_s << 3;
    // A line break at the end opens one more, empty line: a, empty, b and empty make 4.
    QTest::newRow("empty lines kept") << u"a\r\n\r\nb\r\n"_s << u"a\r\n\r\nb\r\n"_s << 4;
    QTest::newRow("one line") << u"様"_s << u"様"_s << 1;
    QTest::newRow("empty") << QString() << QString() << 1;
}

void TextBoxesTest::memoLines()
{
    QFETCH(QString, stored);
    QFETCH(QString, text);
    QFETCH(int, lines);

    memo->setText(stored);
    QCOMPARE(memo->text(), text);
    QCOMPARE(memo->blockCount(), lines);
    // Setting the memo's own text again must change nothing. If a CR were added before each LF
    // without looking, the text would grow each time.
    memo->setText(memo->text());
    QCOMPARE(memo->text(), text);
}

void TextBoxesTest::memoTypedLinesAreCrLf()
{
    QSignalSpy enter(memo, &MemoBox::enterPressed);
    memo->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(memo, u"abc"_s);
    QTest::keyClick(memo, Qt::Key_Return);
    commitText(memo, u"二行目"_s);
    QCOMPARE(memo->text(), u"abc\r\n二行目"_s);
    // Enter in a memo does two things: it starts a new line and it is still reported.
    QCOMPARE(enter.count(), 1);
}

void TextBoxesTest::memoTabLeaves()
{
    QSignalSpy lost(memo, &MemoBox::focusLost);
    memo->setText(u"x"_s);
    memo->setFocus(Qt::TabFocusReason);
    // Tab must move the focus on, not put a tab character into the text.
    QTest::keyClick(memo, Qt::Key_Tab);
    QVERIFY(window->other->hasFocus());
    QCOMPARE(memo->text(), u"x"_s);
    QCOMPARE(lost.count(), 1);
}

void TextBoxesTest::memoReadOnly()
{
    memo->setText(u"a\r\nb"_s);
    memo->setReadOnly(true);
    memo->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(memo, u"zz"_s);
    QTest::keyClick(memo, Qt::Key_Return);
    commitText(memo, u"変更"_s);
    QCOMPARE(memo->text(), u"a\r\nb"_s);
}

void TextBoxesTest::characterLimit_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<int>("cursor");
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("after");
    const QString nineteen(19, u'担');
    const QString yoshi = u"\U00020BB7"_s; // 𠮷, two UTF-16 units
    QTest::newRow("the 21st key is dropped")
        << QString() << 0 << u"keys"_s << QString(21, u'印') << QString(20, u'印');
    QTest::newRow("the 20th key is taken") << nineteen << 19 << u"keys"_s << u"当"_s << nineteen + u"当"_s;
    // In a full box the new key is dropped; it does not push the last character out.
    QTest::newRow("a key in the middle of a full box")
        << QString(20, u'a') << 5 << u"keys"_s << u"X"_s << QString(20, u'a');
    // Two characters are there already, so 18 of the 25 fit.
    QTest::newRow("input method commit cut to what fits")
        << u"課長"_s << 2 << u"commit"_s << QString(25, u'部') << u"課長"_s + QString(18, u'部');
    // With 18 characters there is room for two: "12" goes in at the cursor, and the nine on each
    // side stay.
    QTest::newRow("paste into the middle keeps both ends")
        << QString(18, u'b') << 9 << u"paste"_s << u"12345"_s
        << QString(9, u'b') + u"12"_s + QString(9, u'b');
    QTest::newRow("characters, not UTF-16 units")
        << QString() << 0 << u"commit"_s << yoshi.repeated(21) << yoshi.repeated(20);
    // 19 characters leave room for one. The first pair goes in whole, making 20 characters in 21
    // units, and the second is dropped whole.
    QTest::newRow("a pair is never split")
        << QString(19, u'c') << 19 << u"commit"_s << yoshi + yoshi << QString(19, u'c') + yoshi;
    QTest::newRow("a longer text set by the program keeps its beginning")
        << QString() << 0 << u"set"_s << u"0123456789ABCDEFGHIJKL"_s << u"0123456789ABCDEFGHIJ"_s;
}

void TextBoxesTest::characterLimit()
{
    QFETCH(QString, before);
    QFETCH(int, cursor);
    QFETCH(QString, how);
    QFETCH(QString, typed);
    QFETCH(QString, after);
    // The limit is set first, so the starting text passes through it too. No row starts with more
    // than 20 characters.
    CharacterLimit::apply(text, 20);
    QCOMPARE(CharacterLimit::of(text), 20);
    text->setText(before);
    text->setFocus(Qt::TabFocusReason);
    // Focus by Tab selects the whole text. Placing the cursor ends the selection, without which
    // the typed text would replace everything.
    text->setCursorPosition(cursor);
    if (how == u"keys") {
        typeKeys(text, typed);
    } else if (how == u"commit") {
        commitText(text, typed);
    } else if (how == u"paste") {
        QGuiApplication::clipboard()->setText(typed);
        text->paste();
    } else {
        text->setText(typed);
    }
    QCOMPARE(text->text(), after);
    // taken off again, the box takes any length
    CharacterLimit::apply(text, 0);
    QCOMPARE(CharacterLimit::of(text), 0);
    text->setText(QString(30, u'z'));
    QCOMPARE(text->text().size(), 30);
}

void TextBoxesTest::characterLimitOnAComboBox()
{
    // The box lives on the stack and is destroyed at the end of the test, before cleanup deletes
    // its parent window.
    ComboBox box(window);
    box.setGeometry(0, 170, 160, 24);
    box.show();
    CharacterLimit::apply(box.lineEdit(), 3);
    box.setFocus(Qt::TabFocusReason);
    typeKeys(box.lineEdit(), u"様御中殿"_s);
    QCOMPARE(box.text(), u"様御中"_s);
    CharacterLimit::apply(box.lineEdit(), 2); // a new limit replaces the old
    // Were the first limit still there beside the second, both would act on the same edit.
    QCOMPARE(box.lineEdit()->findChildren<CharacterLimit *>().size(), 1);
}

QTEST_MAIN(TextBoxesTest)
#include "tst_textboxes.moc"
