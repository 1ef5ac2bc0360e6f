#include "TestWindow.h"
#include "platform/controls/CalendarPopup.h"
#include "platform/controls/DateBox.h"
#include "platform/text/DateFormat.h"

#include <QCalendarWidget>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace {
const QString EraLong = u"gggee年mm月dd日"_s;
const QString WesternLong = u"yyyy年mm月dd日"_s;
const QString EraHeading = u"gggee年mm月"_s;
const QString WesternHeading = u"yyyy年mm月"_s;
} // namespace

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
    void enterTakesTheDate();
    void focusLostSeesTheNewDate();
    void setValueTakesDatesOnly();
    void calendarHeading_data();
    void calendarHeading();
    void calendarFollowsTheMonth();
    void calendarPickByKeyboard();
    void calendarEscapeKeepsTheDate();
    void calendarOfAnEmptyBoxShowsToday();

private:
    QCalendarWidget *calendar() const { return box->calendarPopup()->findChild<QCalendarWidget *>(); }

    TestWindow *window = nullptr;
    DateBox *box = nullptr;
};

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

void DateBoxTest::cleanup()
{
    delete window;
    window = nullptr;
}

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
    QCOMPARE(box->isNull(), !date.isValid());
    box->setFocus(Qt::TabFocusReason);
    QCOMPARE(box->displayText(), text); // typed in the same pattern
}

void DateBoxTest::patternChangeReshows()
{
    box->setValue(Value(QDate(2006, 2, 10)));
    box->setPattern(WesternLong);
    QCOMPARE(box->displayText(), u"2006年02月10日"_s);
    box->setPattern(EraLong);
    QCOMPARE(box->displayText(), u"平成18年02月10日"_s);
}

void DateBoxTest::typed_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QString>("shown");

    const QDate old(2000, 1, 1);
    QTest::newRow("era") << EraLong << u"平成18年02月10日"_s << QDate(2006, 2, 10) << u"平成18年02月10日"_s;
    QTest::newRow("era short fields")
        << EraLong << u"平成18年2月3日"_s << QDate(2006, 2, 3) << u"平成18年02月03日"_s;
    QTest::newRow("western") << WesternLong << u"2006年2月10日"_s << QDate(2006, 2, 10)
                             << u"2006年02月10日"_s;
    QTest::newRow("heisei after its end") << EraLong << u"平成31年05月01日"_s << old << u"平成12年01月01日"_s;
    QTest::newRow("february 30 era") << EraLong << u"平成18年02月30日"_s << old << u"平成12年01月01日"_s;
    QTest::newRow("february 30 western") << WesternLong << u"2006年02月30日"_s << old << u"2000年01月01日"_s;
    QTest::newRow("not a date") << EraLong << u"あした"_s << old << u"平成12年01月01日"_s;
    QTest::newRow("emptied") << EraLong << QString() << QDate() << QString();
}

void DateBoxTest::typed()
{
    QFETCH(QString, pattern);
    QFETCH(QString, typed);
    QFETCH(QDate, date);
    QFETCH(QString, shown);

    box->setPattern(pattern);
    box->setValue(Value(QDate(2000, 1, 1)));
    box->setFocus(Qt::TabFocusReason);
    QTest::keyClick(box, Qt::Key_Backspace); // the Tab focus selected the whole text
    commitText(box, typed);
    QCOMPARE(box->displayText(), typed);
    window->leave();
    QCOMPARE(box->value(), Value(date));
    QCOMPARE(box->displayText(), shown);
}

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
    connect(box, &TextBox::focusLost, box, [&] {
        ++calls;
        seen = box->value();
    });
    box->setFocus(Qt::TabFocusReason);
    commitText(box, u"2006年2月10日"_s); // refused by the era pattern
    window->leave();
    QCOMPARE(calls, 1);
    QCOMPARE(seen, Value());
    QCOMPARE(box->displayText(), QString());
}

void DateBoxTest::setValueTakesDatesOnly()
{
    box->setValue(Value(u"2006/02/10"_s));
    QCOMPARE(box->value(), Value(QDate(2006, 2, 10)));
    box->setValue(Value(12.0));
    QVERIFY(box->isNull());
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

    box->setPattern(pattern);
    box->setCalendarPattern(heading);
    box->setValue(Value(date));
    box->setFocus(Qt::TabFocusReason);
    QTest::keyClick(box, Qt::Key_F4);
    QVERIFY(box->calendarPopup()->isVisible());
    QCOMPARE(box->calendarPopup()->heading(), text);
    QCOMPARE(box->calendarPopup()->findChild<QLabel *>(u"heading"_s)->text(), text);
    QCOMPARE(calendar()->selectedDate(), date);
    box->calendarPopup()->close();
}

void DateBoxTest::calendarFollowsTheMonth()
{
    box->setValue(Value(QDate(2019, 4, 30)));
    box->setFocus(Qt::TabFocusReason);
    QTest::keyClick(box, Qt::Key_Down, Qt::AltModifier);
    CalendarPopup *popup = box->calendarPopup();
    QVERIFY(popup->isVisible());
    QCOMPARE(popup->heading(), u"平成31年04月"_s);
    popup->findChild<QToolButton *>(u"nextMonth"_s)->click();
    QCOMPARE(popup->heading(), u"令和01年05月"_s);
    popup->findChild<QToolButton *>(u"previousMonth"_s)->click();
    popup->findChild<QToolButton *>(u"previousMonth"_s)->click();
    QCOMPARE(popup->heading(), u"平成31年03月"_s);
    popup->close();
    QCOMPARE(box->value(), Value(QDate(2019, 4, 30))); // turning pages picks nothing
}

void DateBoxTest::calendarPickByKeyboard()
{
    QSignalSpy lost(box, &TextBox::focusLost);
    box->setValue(Value(QDate(2006, 2, 28)));
    box->setFocus(Qt::TabFocusReason);
    QTest::keyClick(box, Qt::Key_F4);
    QWidget *focus = QApplication::focusWidget();
    QVERIFY(focus);
    QVERIFY(box->calendarPopup()->isAncestorOf(focus));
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
    QTest::keyClick(focus, Qt::Key_Down);
    QTest::keyClick(focus, Qt::Key_Escape);
    QVERIFY(!box->calendarPopup()->isVisible());
    QCOMPARE(box->value(), Value(QDate(2006, 2, 10)));
}

void DateBoxTest::calendarOfAnEmptyBoxShowsToday()
{
    box->showCalendar();
    const QDate today = QDate::currentDate();
    QCOMPARE(box->calendarPopup()->heading(), DateFormat::format(today, EraHeading));
    QCOMPARE(calendar()->selectedDate(), today);
    box->calendarPopup()->close();
    QVERIFY(box->isNull());
}

QTEST_MAIN(DateBoxTest)
#include "tst_datebox.moc"
