// Mouse input through the window, as a real click arrives.
#define QTEST_QPA_MOUSE_HANDLING
#include "TestWindow.h"
#include "platform/controls/CalendarPopup.h"
#include "platform/controls/DateBox.h"
#include "platform/text/DateFormat.h"

#include <QCalendarWidget>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace {
// In these patterns ggg is the era name and ee its two-digit year, so 10 February 2006 reads
// 平成18年02月10日, while yyyy gives 2006年02月10日. The headings stop at the month and go to the
// calendar, the long forms to the box.
const QString EraLong = u"gggee年mm月dd日"_s;
const QString WesternLong = u"yyyy年mm月dd日"_s;
const QString EraHeading = u"gggee年mm月"_s;
const QString WesternHeading = u"yyyy年mm月"_s;
} // namespace

// A typed text ends in one of three ways here: it reads as a date and is shown in the pattern, it
// is empty and means no value, or it is refused. The signals must fit the outcome: focusLost() and
// enterPressed() stand for a text that was taken, refused() for one that was not.
class DateBoxTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void shown_data();
    void shown();
    void patternChangeReshows();
    void typed_data();
    void typed();
    void emptiedHoldsNoValue();
    void refusedThenCorrected();
    void clickElsewhereIsRefused();
    void enterWithRefusedText();
    void leftByTheProgramKeepsTheText();
    void enterTakesTheDate();
    void focusLostSeesTheNewDate();
    void setValueTakesDatesOnly();
    void calendarHeading_data();
    void calendarHeading();
    void calendarFollowsTheMonth();
    void calendarPickByKeyboard();
    void calendarEscapeKeepsTheDate();
    void calendarOfAnEmptyBoxShowsToday();
    void calendarBuiltWhenFirstOpened();

private:
    // Valid only after the calendar was opened once: until then calendarPopup() is null and there
    // is nothing to search.
    QCalendarWidget *calendar() const { return box->calendarPopup()->findChild<QCalendarWidget *>(); }

    TestWindow *window = nullptr;
    DateBox *box = nullptr;
};

// Each test and table row starts with the era patterns; those about Western dates set their own.
// The focus is put on the other box, so that a later setFocus() enters the date box as the Tab key
// would and selects its text.
void DateBoxTest::init()
{
    window = new TestWindow;
    box = new DateBox(window);
    box->setGeometry(0, 0, 160, 24);
    box->setPattern(EraLong);
    box->setCalendarPattern(EraHeading);
    QVERIFY(window->activate());
    window->leave();
}

// The box is a child of the window and goes with it; init() assigns both pointers again.
void DateBoxTest::cleanup()
{
    delete window;
    window = nullptr;
}

// The short pattern shows the single g as the era's letter: 2006 becomes H18. 1 May 2019 is the
// first day of 令和 and has to give year 01 of it, not year 31 of 平成. An invalid QDate stands for no
// value and shows as empty text.
void DateBoxTest::shown_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QString>("text");

    QTest::newRow("era") << EraLong << QDate(2006, 2, 10) << u"平成18年02月10日"_s;
    QTest::newRow("western") << WesternLong << QDate(2006, 2, 10) << u"2006年02月10日"_s;
    QTest::newRow("era short") << u"gee/mm/dd"_s << QDate(2006, 2, 10) << u"H18/02/10"_s;
    QTest::newRow("reiwa first day") << EraLong << QDate(2019, 5, 1) << u"令和01年05月01日"_s;
    QTest::newRow("no value") << EraLong << QDate() << QString();
}

void DateBoxTest::shown()
{
    QFETCH(QString, pattern);
    QFETCH(QDate, date);
    QFETCH(QString, text);

    box->setPattern(pattern);
    box->setValue(Value(date));
    QCOMPARE(box->displayText(), text);
    QCOMPARE(box->text(), text);
    QCOMPARE(box->value(), Value(date));
    // An invalid date must leave the box null, not holding some placeholder date.
    QCOMPARE(box->isNull(), !date.isValid());
    box->setFocus(Qt::TabFocusReason);
    QCOMPARE(box->displayText(), text); // typed in the same pattern
}

// The box keeps the date, not its text, so a new pattern formats the same value again without
// another setValue().
void DateBoxTest::patternChangeReshows()
{
    box->setValue(Value(QDate(2006, 2, 10)));
    box->setPattern(WesternLong);
    QCOMPARE(box->displayText(), u"2006年02月10日"_s);
    box->setPattern(EraLong);
    QCOMPARE(box->displayText(), u"平成18年02月10日"_s);
}

namespace {
// One typed text with its result under both patterns. A null shown text means the box refuses it
// under that pattern, and the refusal leaves the typed text in place.
struct Typed {
    const char16_t *name;
    const char16_t *typed;
    QDate date; // invalid: refused
    const char16_t *eraShown;
    const char16_t *westernShown;
};

// An era year counts from 1: 令和8 is 2018 + 8 = 2026, 平成18 is 1988 + 18 = 2006, and 元年 is year 1.
// Either pattern reads both kinds of date. 平成31年05月01日 is refused, as that era ended the day
// before. The year 500 has no era name to show, so only the Western pattern takes it.
const Typed typedDates[] = {
    {u"the era pattern", u"平成18年02月10日", {2006, 2, 10}, u"平成18年02月10日", u"2006年02月10日"},
    {u"the western pattern", u"2006年02月10日", {2006, 2, 10}, u"平成18年02月10日", u"2006年02月10日"},
    {u"one-digit fields", u"平成18年2月3日", {2006, 2, 3}, u"平成18年02月03日", u"2006年02月03日"},
    {u"slashes", u"2026/03/15", {2026, 3, 15}, u"令和08年03月15日", u"2026年03月15日"},
    {u"slashes, one digit", u"2026/3/5", {2026, 3, 5}, u"令和08年03月05日", u"2026年03月05日"},
    {u"hyphens", u"2026-12-24", {2026, 12, 24}, u"令和08年12月24日", u"2026年12月24日"},
    {u"dots", u"2026.12.24", {2026, 12, 24}, u"令和08年12月24日", u"2026年12月24日"},
    {u"nothing between", u"20261224", {2026, 12, 24}, u"令和08年12月24日", u"2026年12月24日"},
    {u"kanji without 日", u"2026年12月24", {2026, 12, 24}, u"令和08年12月24日", u"2026年12月24日"},
    {u"full-width digits", u"２０２６年１２月２４日", {2026, 12, 24}, u"令和08年12月24日", u"2026年12月24日"},
    {u"input-method hyphens",
     u"２０２６ー１２ー２４",
     {2026, 12, 24},
     u"令和08年12月24日",
     u"2026年12月24日"},
    {u"era name", u"令和8年12月24日", {2026, 12, 24}, u"令和08年12月24日", u"2026年12月24日"},
    {u"era letter", u"R8/12/24", {2026, 12, 24}, u"令和08年12月24日", u"2026年12月24日"},
    {u"era letter, dots", u"r8.12.24", {2026, 12, 24}, u"令和08年12月24日", u"2026年12月24日"},
    {u"era letter, nothing between", u"H180210", {2006, 2, 10}, u"平成18年02月10日", u"2006年02月10日"},
    {u"元年", u"令和元年5月1日", {2019, 5, 1}, u"令和01年05月01日", u"2019年05月01日"},
    {u"before the first era", u"0500/01/01", {}, nullptr, u"0500年01月01日"},
    {u"february 30", u"2026/02/30", {}, nullptr, nullptr},
    {u"february 30 in era", u"令和8年2月30日", {}, nullptr, nullptr},
    {u"heisei after its end", u"平成31年05月01日", {}, nullptr, nullptr},
    {u"month 13", u"2026年13月01日", {}, nullptr, nullptr},
    {u"two-digit western year", u"26/12/24", {}, nullptr, nullptr},
    {u"no day", u"2026/12", {}, nullptr, nullptr},
    {u"not a date", u"あした", {}, nullptr, nullptr},
};
} // namespace

// Each typed text under both patterns: a date is held and shown in the pattern; anything else stays as
// typed, with the focus, and the box holds no date.
void DateBoxTest::typed_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QString>("shown");

    for (const Typed &t : typedDates) {
        // Each entry makes two rows, told apart by the suffix of the name, as row names should
        // differ.
        for (const bool era : {true, false}) {
            const char16_t *shown = era ? t.eraShown : t.westernShown;
            // A null shown text gives an invalid date, which typed() takes as a refusal. A shown
            // text with an invalid date in the entry occurs for the year 500 alone, so that date
            // is written in here; another entry of that shape would get the same date.
            const QDate date = shown ? t.date.isValid() ? t.date : QDate(500, 1, 1) : QDate();
            const QString name = QString::fromUtf16(t.name) + (era ? u", era"_s : u", western"_s);
            QTest::newRow(name.toUtf8())
                << (era ? EraLong : WesternLong) << QString::fromUtf16(t.typed) << date
                << (shown ? QString::fromUtf16(shown) : QString::fromUtf16(t.typed));
        }
    }
}

void DateBoxTest::typed()
{
    QFETCH(QString, pattern);
    QFETCH(QString, typed);
    QFETCH(QDate, date);
    QFETCH(QString, shown);

    QSignalSpy refused(box, &DateBox::refused);
    QSignalSpy lost(box, &TextBox::focusLost);
    box->setPattern(pattern);
    // A starting date that no entry of the table types, so a value left over from before would be
    // noticed.
    box->setValue(Value(QDate(2000, 1, 1)));
    box->setFocus(Qt::TabFocusReason);
    QTest::keyClick(box, Qt::Key_Backspace); // the Tab focus selected the whole text
    commitText(box, typed);
    // While the focus is in the box, the text stays as typed; it is put into the pattern on
    // leaving.
    QCOMPARE(box->displayText(), typed);
    QTest::keyClick(box, Qt::Key_Tab);
    QCOMPARE(box->displayText(), shown);
    if (date.isValid()) {
        QCOMPARE(box->value(), Value(date));
        // A taken date lets Tab through: the focus arrives at the other box and focusLost() comes
        // exactly once.
        QVERIFY(window->other->hasFocus());
        QCOMPARE(refused.count(), 0);
        QCOMPARE(lost.count(), 1);
        QVERIFY(!box->hasRefusedText());
    } else {
        // Never the former date: the text waits for correction.
        QVERIFY(box->isNull());
        QVERIFY(box->hasFocus());
        QCOMPARE(refused.count(), 1);
        // The signal carries the text as typed, so the owner can name it in a message.
        QCOMPARE(refused.at(0).at(0).toString(), typed);
        QCOMPARE(lost.count(), 0);
        QVERIFY(box->hasRefusedText());
    }
}

// An empty text is an answer, not an error: it clears the former date and lets the focus go
// without refused().
void DateBoxTest::emptiedHoldsNoValue()
{
    QSignalSpy refused(box, &DateBox::refused);
    box->setValue(Value(QDate(2006, 2, 10)));
    box->setFocus(Qt::TabFocusReason);
    QTest::keyClick(box, Qt::Key_Backspace);
    QTest::keyClick(box, Qt::Key_Tab);
    QVERIFY(window->other->hasFocus());
    QVERIFY(box->isNull());
    QCOMPARE(box->displayText(), QString());
    QCOMPARE(refused.count(), 0);
}

void DateBoxTest::refusedThenCorrected()
{
    QSignalSpy refused(box, &DateBox::refused);
    QSignalSpy lost(box, &TextBox::focusLost);
    box->setValue(Value(QDate(2026, 1, 1)));
    box->setFocus(Qt::TabFocusReason);
    // Replaces the date shown, since entering by Tab selected it all.
    commitText(box, u"2026/02/30"_s);
    // Shift+Tab is held back just as Tab is.
    QTest::keyClick(box, Qt::Key_Backtab);
    QVERIFY(box->hasFocus());
    QCOMPARE(refused.count(), 1);
    // Works only if the refusal left the cursor at the end with nothing selected: two Backspaces
    // take off 30 and leave 2026/02/, and 28 completes it.
    QTest::keyClick(box, Qt::Key_Backspace);
    QTest::keyClick(box, Qt::Key_Backspace);
    QTest::keyClicks(box, u"28"_s);
    QCOMPARE(box->displayText(), u"2026/02/28"_s);
    QCOMPARE(box->value(), Value(QDate(2026, 2, 28))); // read while typing
    QTest::keyClick(box, Qt::Key_Tab);
    QVERIFY(!box->hasFocus());
    // The pattern is applied on leaving, not at the moment the text became a date.
    QCOMPARE(box->displayText(), u"令和08年02月28日"_s);
    QCOMPARE(refused.count(), 1);
    QCOMPARE(lost.count(), 1);
}

// A click that would move the focus on does not reach the control: a button clicked to leave the box does
// not act. Once the text is a date, the same click goes through.
void DateBoxTest::clickElsewhereIsRefused()
{
    auto *button = new QPushButton(u"登録"_s, window);
    button->setGeometry(200, 0, 80, 24);
    // The window is already on screen, and a child added after that stays hidden until it is shown
    // itself.
    button->show();
    QSignalSpy clicked(button, &QAbstractButton::clicked);
    QSignalSpy refused(box, &DateBox::refused);
    box->setFocus(Qt::TabFocusReason);
    commitText(box, u"令和8年2月30日"_s);

    // Two clicks outside, two refusals, and the button has not acted. The second goes to a plain
    // line edit, so the rule is not tied to buttons.
    QTest::mouseClick(button, Qt::LeftButton);
    QTest::mouseClick(window->other, Qt::LeftButton);
    QVERIFY(box->hasFocus());
    QCOMPARE(clicked.count(), 0);
    QCOMPARE(refused.count(), 2);
    QCOMPARE(box->displayText(), u"令和8年2月30日"_s);

    QTest::mouseClick(box, Qt::LeftButton); // a click into the box itself is no leaving
    QCOMPARE(refused.count(), 2);
    // The click put the cursor somewhere in the text, so it is sent to the end first. Three
    // Backspaces remove 30日, leaving 令和8年2月 for 28日 to complete.
    QTest::keyClick(box, Qt::Key_End);
    QTest::keyClick(box, Qt::Key_Backspace);
    QTest::keyClick(box, Qt::Key_Backspace);
    QTest::keyClick(box, Qt::Key_Backspace);
    commitText(box, u"28日"_s);
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(clicked.count(), 1);
    QVERIFY(button->hasFocus());
    QCOMPARE(box->value(), Value(QDate(2026, 2, 28)));
    QCOMPARE(refused.count(), 2);
}

// Return on a text that is no date must not reach enterPressed(), whose receivers may read the
// value. It gives one refusal instead, and the text stays to be corrected.
void DateBoxTest::enterWithRefusedText()
{
    QSignalSpy enter(box, &TextBox::enterPressed);
    QSignalSpy refused(box, &DateBox::refused);
    box->setFocus(Qt::TabFocusReason);
    commitText(box, u"2026/13/01"_s);
    QTest::keyClick(box, Qt::Key_Return);
    QCOMPARE(enter.count(), 0);
    QCOMPARE(refused.count(), 1);
    QCOMPARE(box->displayText(), u"2026/13/01"_s);
}

// The program may move the focus all the same; the text stays and the owner hears of it.
void DateBoxTest::leftByTheProgramKeepsTheText()
{
    QSignalSpy refused(box, &DateBox::refused);
    QSignalSpy lost(box, &TextBox::focusLost);
    box->setValue(Value(QDate(2026, 1, 1)));
    box->setFocus(Qt::TabFocusReason);
    commitText(box, u"あした"_s);
    // setFocus() from code goes through, unlike Tab or a click. The box then gives refused() in
    // place of focusLost(), so a receiver of focusLost() does not meet a box with unread text.
    window->leave();
    QVERIFY(!box->hasFocus());
    QCOMPARE(refused.count(), 1);
    QCOMPARE(lost.count(), 0);
    QCOMPARE(box->displayText(), u"あした"_s);
    QVERIFY(box->isNull());
    // A value set by the program ends the refused state and replaces the text, even while the
    // focus is elsewhere.
    box->setValue(Value(QDate(2026, 1, 2)));
    QVERIFY(!box->hasRefusedText());
    QCOMPARE(box->displayText(), u"令和08年01月02日"_s);
}

// Return takes the text as leaving does: the date is held and shown with two digits in month and
// day, although the focus has not moved.
void DateBoxTest::enterTakesTheDate()
{
    QSignalSpy enter(box, &TextBox::enterPressed);
    box->setFocus(Qt::TabFocusReason);
    commitText(box, u"平成18年2月10日"_s);
    QTest::keyClick(box, Qt::Key_Return);
    QCOMPARE(enter.count(), 1);
    QCOMPARE(box->value(), Value(QDate(2006, 2, 10)));
    QCOMPARE(box->displayText(), u"平成18年02月10日"_s);
}

void DateBoxTest::focusLostSeesTheNewDate()
{
    Value seen;
    int calls = 0;
    // The value is copied inside the handler. Reading it after leave() would not show whether the
    // date was already in place when the signal came.
    connect(box, &TextBox::focusLost, box, [&] {
        ++calls;
        seen = box->value();
    });
    box->setFocus(Qt::TabFocusReason);
    commitText(box, u"2006年2月10日"_s); // a Western date in the era box
    window->leave();
    QCOMPARE(calls, 1);
    QCOMPARE(seen, Value(QDate(2006, 2, 10)));
    QCOMPARE(box->displayText(), u"平成18年02月10日"_s);
}

void DateBoxTest::setValueTakesDatesOnly()
{
    // A text that reads as a date is converted and held as a date.
    box->setValue(Value(u"2006/02/10"_s));
    QCOMPARE(box->value(), Value(QDate(2006, 2, 10)));
    // A number is not taken as a count of days; the box becomes null, and the date set before is
    // gone.
    box->setValue(Value(12.0));
    QVERIFY(box->isNull());
    // Puts a date back first, so that the null below comes from Value() and not from the number
    // before it.
    box->setValue(Value(QDate(2006, 2, 10)));
    box->setValue(Value());
    QVERIFY(box->isNull());
    QCOMPARE(box->displayText(), QString());
}

void DateBoxTest::calendarHeading_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QString>("text");

    QTest::newRow("era") << EraLong << EraHeading << QDate(2006, 2, 10) << u"平成18年02月"_s;
    QTest::newRow("western") << WesternLong << WesternHeading << QDate(2006, 2, 10) << u"2006年02月"_s;
}

void DateBoxTest::calendarHeading()
{
    QFETCH(QString, pattern);
    QFETCH(QString, heading);
    QFETCH(QDate, date);
    QFETCH(QString, text);

    // The pattern of the box and that of the heading are set separately; neither setter is
    // expected to change the other.
    box->setPattern(pattern);
    box->setCalendarPattern(heading);
    box->setValue(Value(date));
    box->setFocus(Qt::TabFocusReason);
    QTest::keyClick(box, Qt::Key_F4);
    // Has to come before calendar() is used, as opening is what builds the popup.
    QVERIFY(box->calendarPopup()->isVisible());
    QCOMPARE(box->calendarPopup()->heading(), text);
    // Looks at the label as well as heading(), so the text really displayed is covered.
    QCOMPARE(box->calendarPopup()->findChild<QLabel *>(u"heading"_s)->text(), text);
    QCOMPARE(calendar()->selectedDate(), date);
    box->calendarPopup()->close();
}

void DateBoxTest::calendarFollowsTheMonth()
{
    // The last day of 平成, chosen so that one page forward crosses into the next era: the heading
    // has to go from year 31 to 令和01年05月, though both months are in 2019.
    box->setValue(Value(QDate(2019, 4, 30)));
    box->setFocus(Qt::TabFocusReason);
    QTest::keyClick(box, Qt::Key_Down, Qt::AltModifier);
    CalendarPopup *popup = box->calendarPopup();
    QVERIFY(popup->isVisible());
    QCOMPARE(popup->heading(), u"平成31年04月"_s);
    popup->findChild<QToolButton *>(u"nextMonth"_s)->click();
    QCOMPARE(popup->heading(), u"令和01年05月"_s);
    // Two steps back from May give March, on the other side of the era change again.
    popup->findChild<QToolButton *>(u"previousMonth"_s)->click();
    popup->findChild<QToolButton *>(u"previousMonth"_s)->click();
    QCOMPARE(popup->heading(), u"平成31年03月"_s);
    popup->close();
    QCOMPARE(box->value(), Value(QDate(2019, 4, 30))); // turning pages picks nothing
}

// Follows one pick from opening to closing. Return in the calendar sets the date, closes the popup
// and gives the focus back to the box; as the box was not left, focusLost() must stay silent
// throughout.
void DateBoxTest::calendarPickByKeyboard()
{
    QSignalSpy lost(box, &TextBox::focusLost);
    box->setValue(Value(QDate(2006, 2, 28)));
    box->setFocus(Qt::TabFocusReason);
    QTest::keyClick(box, Qt::Key_F4);
    // The keys have to go to the widget inside the popup that really holds the focus, not to the
    // popup itself.
    QWidget *focus = QApplication::focusWidget();
    QVERIFY(focus);
    QVERIFY(box->calendarPopup()->isAncestorOf(focus));
    // 2006 is no leap year, so the day after 28 February is 1 March.
    QTest::keyClick(focus, Qt::Key_Right); // into March: the heading follows
    QCOMPARE(box->calendarPopup()->heading(), u"平成18年03月"_s);
    QTest::keyClick(focus, Qt::Key_Return);
    QVERIFY(!box->calendarPopup()->isVisible());
    QCOMPARE(box->value(), Value(QDate(2006, 3, 1)));
    QCOMPARE(box->displayText(), u"平成18年03月01日"_s);
    QVERIFY(box->hasFocus());
    QCOMPARE(lost.count(), 0); // the calendar is part of the box
}

void DateBoxTest::calendarEscapeKeepsTheDate()
{
    box->setValue(Value(QDate(2006, 2, 10)));
    box->setFocus(Qt::TabFocusReason);
    QTest::keyClick(box, Qt::Key_F4);
    QWidget *focus = QApplication::focusWidget();
    QVERIFY(focus);
    // Moves the selection a week on, to 17 February, so that Escape has something to throw away;
    // the box must still hold the 10th.
    QTest::keyClick(focus, Qt::Key_Down);
    QTest::keyClick(focus, Qt::Key_Escape);
    QVERIFY(!box->calendarPopup()->isVisible());
    QCOMPARE(box->value(), Value(QDate(2006, 2, 10)));
}

// With no value the calendar opens on the current day as a place to start. Showing it is no pick:
// the box is still null after closing. The box does not have the focus here, and showCalendar()
// has to work without it.
void DateBoxTest::calendarOfAnEmptyBoxShowsToday()
{
    box->showCalendar();
    const QDate today = QDate::currentDate();
    QCOMPARE(box->calendarPopup()->heading(), DateFormat::format(today, EraHeading));
    QCOMPARE(calendar()->selectedDate(), today);
    box->calendarPopup()->close();
    QVERIFY(box->isNull());
}

void DateBoxTest::calendarBuiltWhenFirstOpened()
{
    // A second box on the stack; it is destroyed before cleanup() deletes the window that is its
    // parent.
    DateBox fresh(window);
    QCOMPARE(fresh.calendarPopup(), nullptr);
    QVERIFY(fresh.findChildren<QCalendarWidget *>().isEmpty());
    // Set while there is no popup yet, so the box has to remember the pattern and hand it to the
    // calendar when that is built.
    fresh.setCalendarPattern(WesternHeading);
    fresh.setValue(Value(QDate(2006, 2, 10)));
    fresh.showCalendar();
    QVERIFY(fresh.calendarPopup());
    QCOMPARE(fresh.calendarPopup()->heading(), u"2006年02月"_s);
    fresh.calendarPopup()->close();
}

// Creates the QApplication and runs the slots of the class. As the class has Q_OBJECT and stands
// in a .cpp, its moc output is included right after.
QTEST_MAIN(DateBoxTest)
#include "tst_datebox.moc"
