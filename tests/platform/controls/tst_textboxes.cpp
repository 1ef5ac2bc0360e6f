#include "TestWindow.h"
#include "platform/controls/MemoBox.h"
#include "platform/controls/TextBox.h"

#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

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

private:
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
    QCOMPARE(enter.count(), 1);
}

void TextBoxesTest::memoTabLeaves()
{
    QSignalSpy lost(memo, &MemoBox::focusLost);
    memo->setText(u"x"_s);
    memo->setFocus(Qt::TabFocusReason);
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

QTEST_MAIN(TextBoxesTest)
#include "tst_textboxes.moc"
