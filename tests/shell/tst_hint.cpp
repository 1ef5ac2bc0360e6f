/*
 * Drives the hint window through the real main window and checks what reaches the screen, the
 * shared ModKestM state and the BrinHint table. A press on a tab's hint button puts the form name,
 * button name and title into the state; the window shows them and loads the text stored for that
 * form and button. Storing and deleting raise message boxes, which a DialogScript answers, so the
 * answers are queued before the click. Closing a window only schedules its deletion, so cases
 * deliver the pending deletions before they test that it is gone or open it again.
 */
#include "app/KestM.h"
#include "app/Main.h"
#include "platform/controls/CommandButton.h"
#include "platform/controls/MemoBox.h"
#include "platform/types/Twips.h"
#include "quotation/HistoryTab.h"
#include "quotation/QuotationTab.h"
#include "shell/Fonts.h"
#include "shell/Hint.h"
#include "shell/ModKestM.h"
#include "shell/SettingsTab.h"
#include "shell/WindowSet.h"
#include "support/DialogScript.h"
#include "support/TestData.h"

#include <QLabel>
#include <QPointer>
#include <QTabWidget>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

// One running program on a given data folder. The order of the members counts: state and windows
// are built first because the constructor hands them to OpenMainWindow, and they are destroyed
// only after the destructor body has closed the main window.
struct Session {
    ModKestM state;
    WindowSet windows;
    // Turns null by itself once the main window is deleted, which lets the destructor tell whether
    // there is still something to close.
    QPointer<KestM> main;

    explicit Session(const QString &folder) : main(OpenMainWindow(state, windows, folder)) {}
    ~Session()
    {
        if (main)
            main->close();
        // No event loop runs between here and the end of the destructor, so deletions put off by
        // closing would stay pending. Delivering them now destroys those widgets while state and
        // windows still exist.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // A name other than the first two gives the settings tab's button, and tabOf falls back the
    // same way. The two must change together, or press would click a button on a page that is not
    // in front.
    CommandButton *button(const QString &name) const
    {
        if (name == u"cmdHint")
            return main->quotationTab->cmdHint;
        if (name == u"cmdHint2")
            return main->historyTab->cmdHint2;
        return main->settingsTab->cmdHint3;
    }
    int tabOf(const QString &name) const { return name == u"cmdHint" ? 0 : name == u"cmdHint2" ? 1 : 2; }

    // Presses a tab's hint button; the open hint window, if any.
    Hint *press(const QString &name)
    {
        // The three buttons lie on different pages, so the right page comes to the front before
        // the click.
        main->SSTab1->setCurrentIndex(tabOf(name));
        QTest::mouseClick(button(name), Qt::LeftButton);
        // The cast is unchecked and rests on the name Hint being used for Hint windows alone. A
        // window that is not open stays a null pointer, which callers can test.
        return static_cast<Hint *>(windows.find(u"Hint"_s));
    }
    void closeHint()
    {
        // A Hint pointer taken before this call must not be used afterwards; cases assign it again
        // from the next press. Flushing the deletion here keeps the old window from lingering
        // beside the new one.
        windows.close(u"Hint"_s);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    int rows(const QString &ctl)
    {
        // count(*) gives a number even when no row matches, so the result of toInteger can be
        // dereferenced without a test.
        return int(*state.WorkDB
                        .scalar(u"select count(*) from BrinHint where FormName = 'KestM' and CtlName = ?"_s,
                                {Value(ctl)})
                        .toInteger());
    }
    Value contents(const QString &ctl)
    {
        // Returned as a Value, not as text, so that a case can tell an empty hint from Null.
        return state.WorkDB.scalar(
            u"select Contents from BrinHint where FormName = 'KestM' and CtlName = ?"_s, {Value(ctl)});
    }
};

// Switches to editing, replaces the text by typing and stores it, answering the question with Yes.
void typeAndStore(Hint *hint, DialogScript &dialogs, const QString &text)
{
    // The edit button is a toggle and a store leaves the window in editing. Clicking it without
    // this test would lock the box on a second call, and the typed text would be refused.
    if (hint->cmd編集->backColor() == Hint::ReadingColor)
        QTest::mouseClick(hint->cmd編集, Qt::LeftButton);
    hint->txtContents->selectAll();
    // Typing over the selection would be enough for a non-empty text; the Delete key empties the
    // box even when text is empty.
    QTest::keyClick(hint->txtContents, Qt::Key_Delete);
    QTest::keyClicks(hint->txtContents, text);
    // Both boxes come up during the click itself, so their answers must be waiting: Yes for the
    // question, then Ok for the notice that follows.
    dialogs.expect(MessageAnswer::Yes);
    dialogs.expect(MessageAnswer::Ok);
    QTest::mouseClick(hint->cmd登録, Qt::LeftButton);
}

} // namespace

// Each case that opens a window builds its own folder and Session, so stored hints do not pass
// from one case to the next and the cases may run in any order.
class HintTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Runs once before the first case, so the windows are built with the font already installed.
    void initTestCase() { installProgramFont(); }
    void opensWithTheButtonsKey_data();
    void opensWithTheButtonsKey();
    void editTogglesReadOnly();
    void hintsAreStoredReadAndDeletedPerKey();
    void declinedStoreAndDeleteChangeNothing();
    void emptyTextIsAValidHint();
    void keyStaysWhileTheWindowIsOpen();
    void clearThenCloseKeepsTheStoredHint();
    void failedStoreKeepsTheEarlierHint();
    void failedDeleteKeepsTheHint();
    void closeButtonOfTheMainWindowClosesIt();
    void opensCentredOnItsWindow();
};

void HintTest::opensWithTheButtonsKey_data()
{
    // The button name is both the input and the expected key, so one column is enough.
    QTest::addColumn<QString>("button");
    QTest::newRow("quotation tab") << u"cmdHint"_s;
    QTest::newRow("history tab") << u"cmdHint2"_s;
    QTest::newRow("settings tab") << u"cmdHint3"_s;
}

void HintTest::opensWithTheButtonsKey()
{
    QFETCH(QString, button);

    TestDataDir dir;
    // Declared after the folder and therefore destroyed before it, so the program shuts down while
    // its data folder object still exists.
    Session s(dir.path());
    Hint *hint = s.press(button);
    QVERIFY(hint);
    // The same three values are checked twice, in the shared state and on the labels, to show that
    // the window took them over.
    QCOMPARE(s.state.HintFormName, u"KestM"_s);
    QCOMPARE(s.state.HintCtlName, button);
    QCOMPARE(s.state.HintFormTitle, u"KestM 見積書 Pro Ver 2.50"_s);
    QCOMPARE(hint->lblFormName->text(), u"KestM"_s);
    QCOMPARE(hint->lblCtlName->text(), button);
    QCOMPARE(hint->lblFormTitle->text(), u"KestM 見積書 Pro Ver 2.50"_s);
    QCOMPARE(hint->lblFormTitle->font().pointSizeF(), 11.25);

    QCOMPARE(hint->windowTitle(), u"ヒント        "_s);
    // At 96 dots per inch 15 twips make a pixel, which would make this window 684 by 488 pixels.
    QCOMPARE(hint->size(), QSize(twipsToPixels(10260), twipsToPixels(7320)));
    // Equal minimum and maximum sizes mean that the user cannot resize the window.
    QCOMPARE(hint->minimumSize(), hint->maximumSize());
    const Qt::WindowFlags flags = hint->windowFlags();
    QVERIFY(flags.testFlag(Qt::Tool)); // out of the task bar
    QVERIFY(!flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    // Listed in the same order as the captions below. The loop also demands that each button
    // stands to the right of the one before it; the first has no left neighbour, hence the test
    // for i > 0.
    const QList<CommandButton *> buttons{hint->cmd編集, hint->cmd登録, hint->cmd削除, hint->cmdクリア,
                                         hint->cmd閉じる};
    const QStringList captions{u"編集"_s, u"登録"_s, u"削除"_s, u"クリア"_s, u"閉じる"_s};
    for (int i = 0; i < buttons.size(); ++i) {
        QCOMPARE(buttons[i]->text(), captions[i]);
        if (i > 0)
            QVERIFY(buttons[i]->x() > buttons[i - 1]->x());
    }

    // No stored hint: the empty box, reading.
    QCOMPARE(hint->txtContents->text(), QString());
    QVERIFY(hint->txtContents->isReadOnly());
    QCOMPARE(hint->cmd編集->backColor(), QColor(209, 209, 205));
    // A widget can hold the keyboard focus only in the active window, so activation is awaited
    // first. The focus may arrive later through the event loop, so it is polled for.
    QVERIFY(QTest::qWaitForWindowActive(hint));
    QTRY_VERIFY(hint->txtContents->hasFocus());
}

void HintTest::editTogglesReadOnly()
{
    TestDataDir dir;
    Session s(dir.path());
    Hint *hint = s.press(u"cmdHint"_s);
    // Sends real keys to the locked box, which proves the refusal itself and not just the
    // read-only flag.
    QTest::keyClicks(hint->txtContents, u"refused"_s);
    QCOMPARE(hint->txtContents->text(), QString());

    QTest::mouseClick(hint->cmd編集, Qt::LeftButton);
    QVERIFY(!hint->txtContents->isReadOnly());
    // The literal pins the exact colour, which a comparison with Hint::EditingColor would not do.
    QCOMPARE(hint->cmd編集->backColor(), QColor(255, 128, 128));
    QTest::keyClicks(hint->txtContents, u"typed"_s);
    QCOMPARE(hint->txtContents->text(), u"typed"_s);

    // Going back to reading locks the box but keeps its text: "more" is refused and "typed"
    // remains.
    QTest::mouseClick(hint->cmd編集, Qt::LeftButton);
    QVERIFY(hint->txtContents->isReadOnly());
    QCOMPARE(hint->cmd編集->backColor(), QColor(209, 209, 205));
    QTest::keyClicks(hint->txtContents, u"more"_s);
    QCOMPARE(hint->txtContents->text(), u"typed"_s);
}

void HintTest::hintsAreStoredReadAndDeletedPerKey()
{
    TestDataDir dir;
    Session s(dir.path());
    DialogScript dialogs;

    Hint *hint = s.press(u"cmdHint"_s);
    typeAndStore(hint, dialogs, u"quotation"_s);
    QCOMPARE(dialogs.asked().size(), 2);
    QCOMPARE(dialogs.asked()[0].text, u"ヒント を登録します。よろしいですか"_s);
    QCOMPARE(dialogs.asked()[1].caption, u"登録完了"_s);
    QCOMPARE(dialogs.asked()[1].text, u"ヒント を登録しました。"_s);
    // Stored again: still one row for the key.
    typeAndStore(hint, dialogs, u"quotation tab"_s);
    // The second store replaces the first text under the same key, so the count stays at 1.
    QCOMPARE(s.rows(u"cmdHint"_s), 1);
    QCOMPARE(s.contents(u"cmdHint"_s), Value(u"quotation tab"_s));
    QCOMPARE(s.state.WorkDB.scalar(u"select FormTitle from BrinHint where CtlName = 'cmdHint'"_s),
             Value(u"KestM 見積書 Pro Ver 2.50"_s));
    s.closeHint();

    // Another key starts with an empty box although cmdHint already has a text, so the lookup goes
    // by button.
    hint = s.press(u"cmdHint3"_s);
    QCOMPARE(hint->txtContents->text(), QString());
    typeAndStore(hint, dialogs, u"settings"_s);
    s.closeHint();

    hint = s.press(u"cmdHint"_s);
    QCOMPARE(hint->txtContents->text(), u"quotation tab"_s);
    QVERIFY(hint->txtContents->isReadOnly());
    dialogs.expect(MessageAnswer::Yes);
    dialogs.expect(MessageAnswer::Ok);
    QTest::mouseClick(hint->cmd削除, Qt::LeftButton);
    // Three stores and one deletion have raised two boxes each, eight in all, so the deletion's
    // question is at index 6 and its notice at index 7. value() gives a default entry instead of
    // asserting if the list is too short.
    QCOMPARE(dialogs.asked().value(dialogs.asked().size() - 2).caption, u"削除の確認"_s);
    QCOMPARE(dialogs.asked().last().text, u"データ ヒント を削除しました。"_s);
    QCOMPARE(hint->txtContents->text(), QString());
    // The deletion removes the row of this key alone; the text of cmdHint3 must survive it.
    QCOMPARE(s.rows(u"cmdHint"_s), 0);
    QCOMPARE(s.contents(u"cmdHint3"_s), Value(u"settings"_s));
    s.closeHint();

    hint = s.press(u"cmdHint3"_s);
    QCOMPARE(hint->txtContents->text(), u"settings"_s);
    QVERIFY(dialogs.allAnswered());
    QCOMPARE(dialogs.unexpected(), 0);
}

void HintTest::declinedStoreAndDeleteChangeNothing()
{
    TestDataDir dir;
    Session s(dir.path());
    DialogScript dialogs;
    Hint *hint = s.press(u"cmdHint2"_s);
    typeAndStore(hint, dialogs, u"kept"_s);
    // The window is still editing after the store, with the cursor behind the typed text, so these
    // keys are appended.
    QTest::keyClicks(hint->txtContents, u" more"_s);

    dialogs.expect(MessageAnswer::No);
    QTest::mouseClick(hint->cmd登録, Qt::LeftButton);
    dialogs.expect(MessageAnswer::No);
    QTest::mouseClick(hint->cmd削除, Qt::LeftButton);
    // A declined question neither writes to the table nor resets the box, so the table and the box
    // now differ.
    QCOMPARE(s.contents(u"cmdHint2"_s), Value(u"kept"_s));
    QCOMPARE(hint->txtContents->text(), u"kept more"_s);
    QCOMPARE(dialogs.asked().size(), 4); // the two stores' question and notice, then two questions
}

void HintTest::emptyTextIsAValidHint()
{
    TestDataDir dir;
    Session s(dir.path());
    DialogScript dialogs;
    Hint *hint = s.press(u"cmdHint"_s);
    typeAndStore(hint, dialogs, u"something"_s);
    QTest::mouseClick(hint->cmdクリア, Qt::LeftButton);
    QCOMPARE(hint->txtContents->text(), QString());
    dialogs.expect(MessageAnswer::Yes);
    dialogs.expect(MessageAnswer::Ok);
    QTest::mouseClick(hint->cmd登録, Qt::LeftButton);
    // Storing an empty text keeps the row; it does not count as a deletion.
    QCOMPARE(s.rows(u"cmdHint"_s), 1);
    QCOMPARE(s.contents(u"cmdHint"_s), Value(QString())); // empty, not Null
    s.closeHint();
    // An empty box looks the same as having no hint at all, so the proof lies in the row count and
    // contents checked above.
    hint = s.press(u"cmdHint"_s);
    QCOMPARE(hint->txtContents->text(), QString());
}

void HintTest::keyStaysWhileTheWindowIsOpen()
{
    TestDataDir dir;
    Session s(dir.path());
    DialogScript dialogs;
    // A QPointer, because the window is deleted in the middle of this case and the pointer has to
    // show it.
    QPointer<Hint> hint = s.press(u"cmdHint"_s);
    QTest::mouseClick(hint->cmd編集, Qt::LeftButton);
    QTest::keyClicks(hint->txtContents, u"unsaved"_s);

    // A press while the window is open gives back the same window without loading it again, so
    // unsaved text is not lost.
    QCOMPARE(s.press(u"cmdHint2"_s), hint.data());
    QCOMPARE(s.state.HintCtlName, u"cmdHint2"_s); // the context is overwritten all the same
    QCOMPARE(hint->lblCtlName->text(), u"cmdHint"_s);
    QCOMPARE(hint->txtContents->text(), u"unsaved"_s);
    QCOMPARE(hint->cmd編集->backColor(), Hint::EditingColor);
    QCOMPARE(s.windows.openWindows().size(), 1);

    dialogs.expect(MessageAnswer::Yes);
    dialogs.expect(MessageAnswer::Ok);
    QTest::mouseClick(hint->cmd登録, Qt::LeftButton);
    // The text goes to cmdHint although the shared state already says cmdHint2. The window must
    // therefore keep the key it opened with and not read the state again when storing.
    QCOMPARE(s.contents(u"cmdHint"_s), Value(u"unsaved"_s));
    QCOMPARE(s.rows(u"cmdHint2"_s), 0);

    // Closed, the next press loads it afresh with the new key, reading.
    QTest::mouseClick(hint->cmd閉じる, Qt::LeftButton);
    // Without this the closed window would still be waiting for its deletion and the pointer would
    // not yet be null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!hint);
    Hint *second = s.press(u"cmdHint2"_s);
    QCOMPARE(second->lblCtlName->text(), u"cmdHint2"_s);
    QCOMPARE(second->txtContents->text(), QString());
    QCOMPARE(second->cmd編集->backColor(), Hint::ReadingColor);
}

void HintTest::clearThenCloseKeepsTheStoredHint()
{
    TestDataDir dir;
    Session s(dir.path());
    DialogScript dialogs;
    Hint *hint = s.press(u"cmdHint3"_s);
    typeAndStore(hint, dialogs, u"stored"_s);
    // The starting point for the count, here 2 from the store, so that any question raised by
    // clearing or closing would show.
    const int asked = dialogs.asked().size();
    QTest::mouseClick(hint->cmdクリア, Qt::LeftButton);
    QCOMPARE(hint->txtContents->text(), QString());
    QTest::mouseClick(hint->cmd閉じる, Qt::LeftButton);
    QCOMPARE(dialogs.asked().size(), asked); // nothing asked
    // The case has not delivered the pending deletion at this point, so the window list must drop
    // the window when it closes, not when it is destroyed.
    QVERIFY(!s.windows.find(u"Hint"_s));
    QCOMPARE(s.contents(u"cmdHint3"_s), Value(u"stored"_s));
    hint = s.press(u"cmdHint3"_s);
    QCOMPARE(hint->txtContents->text(), u"stored"_s);
}

void HintTest::failedStoreKeepsTheEarlierHint()
{
    TestDataDir dir;
    Session s(dir.path());
    DialogScript dialogs;
    Hint *hint = s.press(u"cmdHint"_s);
    typeAndStore(hint, dialogs, u"earlier"_s);
    // Refuses each insert into BrinHint from here on. It is created after the first store, so
    // there is an earlier row to protect. A store that removes the old row before inserting passes
    // only if it also undoes the removal.
    s.state.WorkDB.Execute(
        u"create trigger refuse_hint before insert on BrinHint begin select raise(abort, 'hint refused'); end"_s);

    hint->txtContents->selectAll();
    QTest::keyClicks(hint->txtContents, u"later"_s);
    const int asked = dialogs.asked().size();
    // Failure takes two boxes as well: the question, then a warning in place of the completion
    // notice.
    dialogs.expect(MessageAnswer::Yes);
    dialogs.expect(MessageAnswer::Ok);
    QTest::mouseClick(hint->cmd登録, Qt::LeftButton);
    QCOMPARE(dialogs.asked().size(), asked + 2);
    const MessageRequest &notice = dialogs.asked().last();
    QCOMPARE(notice.caption, u"注意"_s);
    QVERIFY(notice.text.contains(u"ヒントを登録できませんでした"_s));
    QVERIFY(notice.text.contains(u"hint refused"_s));
    // mid(asked) skips the boxes of the first store, whose completion notice would otherwise
    // match.
    for (const MessageRequest &r : dialogs.asked().mid(asked))
        QVERIFY(r.caption != u"登録完了");
    QCOMPARE(s.contents(u"cmdHint"_s), Value(u"earlier"_s));
    QCOMPARE(s.rows(u"cmdHint"_s), 1);
    // The refused text stays in the box, so the user can try again without typing it anew.
    QCOMPARE(hint->txtContents->text(), u"later"_s);
}

void HintTest::failedDeleteKeepsTheHint()
{
    TestDataDir dir;
    Session s(dir.path());
    DialogScript dialogs;
    Hint *hint = s.press(u"cmdHint2"_s);
    typeAndStore(hint, dialogs, u"kept"_s);
    // Created only after the store, so that it cannot interfere with a store that deletes a row on
    // its way.
    s.state.WorkDB.Execute(
        u"create trigger refuse_delete before delete on BrinHint begin select raise(abort, 'delete refused'); end"_s);
    const int asked = dialogs.asked().size();
    dialogs.expect(MessageAnswer::Yes);
    dialogs.expect(MessageAnswer::Ok);
    QTest::mouseClick(hint->cmd削除, Qt::LeftButton);
    QCOMPARE(dialogs.asked().size(), asked + 2);
    QCOMPARE(dialogs.asked().last().caption, u"注意"_s);
    QVERIFY(dialogs.asked().last().text.contains(u"delete refused"_s));
    QCOMPARE(s.contents(u"cmdHint2"_s), Value(u"kept"_s));
    // The box is emptied only after a deletion that worked; here it must still match the row.
    QCOMPARE(hint->txtContents->text(), u"kept"_s);
}

void HintTest::closeButtonOfTheMainWindowClosesIt()
{
    TestDataDir dir;
    Session s(dir.path());
    QPointer<Hint> hint = s.press(u"cmdHint3"_s);
    QVERIFY(hint);
    // Only the main window's own button is clicked, so the hint has to go because the main window
    // does.
    QTest::mouseClick(s.main->quotationTab->cmd閉じる, Qt::LeftButton);
    QTRY_VERIFY(!hint);
}

void HintTest::opensCentredOnItsWindow()
{
    TestDataDir dir;
    Session s(dir.path());
    // off the screen's centre, yet near enough that the hint need not be pushed back onto the screen
    s.main->move(s.main->pos() + QPoint(-40, -40));
    Hint *hint = s.press(u"cmdHint"_s);
    QVERIFY(hint);
    // Frame geometry includes the title bar and borders, so the centres are compared as they
    // appear on the screen.
    const QPoint offset = hint->frameGeometry().center() - s.main->frameGeometry().center();
    // Allows for halves lost in whole pixels: an offset of (1,-1) has length 2 and passes, (2,1)
    // has length 3 and fails.
    QVERIFY2(offset.manhattanLength() <= 2, qPrintable(u"%1,%2"_s.arg(offset.x()).arg(offset.y())));
    QVERIFY(hint->screen()->availableGeometry().contains(hint->frameGeometry()));
}

// Supplies main() with the application object that widgets need. The moc file is included below
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(HintTest)
#include "tst_hint.moc"
