/*
 * Drives a NumberBox through its two states: away from the focus it shows the number formatted by
 * its pattern, and with the focus in it the plain number to edit. Tests enter with setFocus and go
 * out with window->leave(), then compare displayText (what is drawn), text (the plain number) and
 * value (what is held). The held value must survive the formatting, however much the pattern
 * rounds away. The last tests cover a box that shrinks its font until the text fits.
 */
#include "TestWindow.h"
#include "platform/controls/NumberBox.h"

#include <QImage>
#include <QSignalSpy>
#include <QStyle>
#include <QTest>

using namespace Qt::StringLiterals;

class NumberBoxTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Qt Test runs init and cleanup around each test function and each data row, so no row sees
    // the value, pattern or font another one left.
    void init();
    void cleanup();
    void noValueIsNotZero();
    void shown_data();
    void shown();
    void typed_data();
    void typed();
    void fullWidthDigits();
    void currencyHeldExactly();
    void setValueConverts();
    void enterTakesTheNumber();
    void focusLostSeesTheNewValue();
    void popupKeepsEditing();
    void readOnlyAndDisabled();
    void fitsTheLargestAmount_data();
    void fitsTheLargestAmount();
    void fitFollowsTheGivenFont();

private:
    // The window is the box's parent and deletes it, so cleanup deletes the window alone. The box
    // pointer is stale from then until the next init sets it.
    TestWindow *window = nullptr;
    NumberBox *box = nullptr;
};

void NumberBoxTest::init()
{
    window = new TestWindow;
    box = new NumberBox(window);
    box->setGeometry(0, 0, 120, 24);
    // Tests that set no pattern of their own rely on this one, which rounds to whole numbers and
    // shows zero as empty.
    box->setPattern(u"#,###"_s);
    QVERIFY(window->activate());
    // The focus must start outside the box, or a later setFocus would change nothing and the
    // entering would go untested.
    window->leave();
}

void NumberBoxTest::cleanup()
{
    delete window;
    window = nullptr;
}

void NumberBoxTest::noValueIsNotZero()
{
    QVERIFY(box->isNull());
    // A default Value means no value at all, and must stay distinct from the zero set below even
    // though both are drawn as empty.
    QCOMPARE(box->value(), Value());
    QCOMPARE(box->text(), QString());
    QCOMPARE(box->displayText(), QString());

    box->setValue(Value(0.0));
    QVERIFY(!box->isNull());
    QCOMPARE(box->value(), Value(0.0));
    QCOMPARE(box->text(), u"0"_s);
    QCOMPARE(box->displayText(), QString()); // "#,###" shows zero as empty

    box->setFocus(Qt::TabFocusReason);
    QCOMPARE(box->displayText(), u"0"_s);
    // Going in and out without typing must not turn the zero, drawn as empty while away, into no
    // value.
    window->leave();
    QCOMPARE(box->value(), Value(0.0));

    box->setValue(Value());
    QVERIFY(box->isNull());
}

void NumberBoxTest::shown_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<bool>("currency");
    QTest::addColumn<Value>("value");
    QTest::addColumn<QString>("away");
    QTest::addColumn<QString>("editing");

    QTest::newRow("#,### rounds") << u"#,###"_s << false << Value(12.75) << u"13"_s << u"12.75"_s;
    QTest::newRow("#,### zero empty") << u"#,###"_s << false << Value(0.0) << u""_s << u"0"_s;
    QTest::newRow("#,### grouping") << u"#,###"_s << false << Value(1234567.0) << u"1,234,567"_s
                                    << u"1234567"_s;
    // Halves round away from zero: -2.5 is shown as -3, not -2.
    QTest::newRow("#,### negative") << u"#,###"_s << false << Value(-2.5) << u"-3"_s << u"-2.5"_s;
    QTest::newRow("Standard decimals") << u"Standard"_s << false << Value(12.75) << u"12.75"_s << u"12.75"_s;
    QTest::newRow("Standard grouping")
        << u"Standard"_s << false << Value(1234.0) << u"1,234.00"_s << u"1234"_s;
    QTest::newRow("Standard currency")
        << u"Standard"_s << true << Value(Currency::fromRaw(12345000)) << u"1,234.50"_s << u"1234.5"_s;
    // Raw currency counts ten-thousandths, so 25000 is 2.5. Rounding halves to even would give 2
    // here, while the box must show 3.
    QTest::newRow("#,### currency half up")
        << u"#,###"_s << true << Value(Currency::fromRaw(25000)) << u"3"_s << u"2.5"_s;
    QTest::newRow("plain") << QString() << false << Value(1234.5) << u"1234.5"_s << u"1234.5"_s;
    QTest::newRow("no value") << u"Standard"_s << false << Value() << u""_s << u""_s;
}

void NumberBoxTest::shown()
{
    QFETCH(QString, pattern);
    QFETCH(bool, currency);
    QFETCH(Value, value);
    QFETCH(QString, away);
    QFETCH(QString, editing);

    box->setPattern(pattern);
    box->setCurrencyMode(currency);
    box->setValue(value);
    QCOMPARE(box->displayText(), away);
    box->setFocus(Qt::TabFocusReason);
    QCOMPARE(box->displayText(), editing);
    window->leave();
    QCOMPARE(box->displayText(), away);
    // The rounded text must not be read back on leaving: 12.75 is drawn as 13 and is still 12.75.
    QCOMPARE(box->value(), value);
}

void NumberBoxTest::typed_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<Value>("value");
    QTest::addColumn<QString>("shown");

    QTest::newRow("grouped") << u"1,234"_s << Value(1234.0) << u"1,234"_s;
    QTest::newRow("decimals rounded for display") << u"12.75"_s << Value(12.75) << u"13"_s;
    QTest::newRow("negative") << u"-40"_s << Value(-40.0) << u"-40"_s;
    QTest::newRow("zero") << u"0"_s << Value(0.0) << u""_s;
    QTest::newRow("blanks around") << u" 5 "_s << Value(5.0) << u"5"_s;
    // The Backspace in typed() does the emptying, and nothing is typed after it. An emptied box
    // holds no value, not zero.
    QTest::newRow("emptied") << u""_s << Value() << u""_s;
    QTest::newRow("blanks only") << u"  "_s << Value() << u""_s;
    // The keys pass through "12", a valid number, yet the result is the 7 from before the edit and
    // not 12: the text counts as a whole or not at all.
    QTest::newRow("not a number keeps the old") << u"12a"_s << Value(7.0) << u"7"_s;
    QTest::newRow("two points keeps the old") << u"1.2.3"_s << Value(7.0) << u"7"_s;
}

void NumberBoxTest::typed()
{
    QFETCH(QString, typed);
    QFETCH(Value, value);
    QFETCH(QString, shown);

    // Every row starts from 7, so a row that expects 7 shows that the old value was kept.
    box->setValue(Value(7.0));
    box->setFocus(Qt::TabFocusReason);
    QCOMPARE(box->displayText(), u"7"_s);
    QTest::keyClick(box, Qt::Key_Backspace); // the Tab focus selected the whole text
    QCOMPARE(box->displayText(), QString());
    QTest::keyClicks(box, typed);
    QCOMPARE(box->value(), value); // the typed number is the value while editing
    window->leave();
    QCOMPARE(box->value(), value);
    QCOMPARE(box->displayText(), shown);
}

void NumberBoxTest::fullWidthDigits()
{
    box->setFocus(Qt::TabFocusReason);
    // The digits and the comma are full-width characters, sent as an input method would commit
    // them. They must be read like "1,234".
    commitText(box, u"１，２３４"_s);
    window->leave();
    QCOMPARE(box->value(), Value(1234.0));
    QCOMPARE(box->displayText(), u"1,234"_s);
}

void NumberBoxTest::currencyHeldExactly()
{
    box->setCurrencyMode(true);
    box->setPattern(u"Standard"_s);
    box->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(box, u"123456789012.3456"_s);
    window->leave();
    // All 16 digits are kept, as the raw count is the amount times 10000. Only the display rounds,
    // from .3456 to .35.
    QCOMPARE(box->value(), Value(Currency::fromRaw(1234567890123456)));
    QCOMPARE(box->text(), u"123456789012.3456"_s);
    QCOMPARE(box->displayText(), u"123,456,789,012.35"_s);
}

void NumberBoxTest::setValueConverts()
{
    box->setCurrencyMode(true);
    box->setValue(Value(12.75));
    // In currency mode a floating number is converted when set: 12.75 times 10000 is raw 127500.
    QCOMPARE(box->value(), Value(Currency::fromRaw(127500)));
    box->setValue(Value(std::int64_t(3)));
    QCOMPARE(box->value(), Value(Currency::fromYen(3)));

    box->setCurrencyMode(false);
    // Switching the mode converts the value already held, here 3 yen to the floating number 3.0.
    QCOMPARE(box->value(), Value(3.0));
    box->setValue(Value(u"abc"_s));
    // Text and dates leave the box without a value; the 3 from before is not kept.
    QVERIFY(box->isNull());
    box->setValue(Value(QDate(2006, 2, 10)));
    QVERIFY(box->isNull());
}

void NumberBoxTest::enterTakesTheNumber()
{
    QSignalSpy enter(box, &TextBox::enterPressed);
    box->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(box, u"2,500"_s);
    QTest::keyClick(box, Qt::Key_Return);
    QCOMPARE(enter.count(), 1);
    QVERIFY(box->hasFocus());
    // Enter takes the number without leaving the box, so the text is rewritten in its plain form,
    // with the typed comma gone but no pattern applied.
    QCOMPARE(box->displayText(), u"2500"_s);
    QCOMPARE(box->value(), Value(2500.0));
}

void NumberBoxTest::focusLostSeesTheNewValue()
{
    Value seen;
    QString seenText;
    int calls = 0;
    // Handlers of focusLost read the box, so the signal must come after the number is taken and
    // the display formatted. Sent earlier, it would let them see "1234.5" instead of "1,235".
    connect(box, &TextBox::focusLost, box, [&] {
        ++calls;
        seen = box->value();
        seenText = box->displayText();
    });
    box->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(box, u"1234.5"_s);
    window->leave();
    QCOMPARE(calls, 1);
    QCOMPARE(seen, Value(1234.5));
    QCOMPARE(seenText, u"1,235"_s);
}

void NumberBoxTest::popupKeepsEditing()
{
    QSignalSpy lost(box, &TextBox::focusLost);
    box->setValue(Value(1.5));
    box->setFocus(Qt::TabFocusReason);
    // A popup such as a context menu takes the focus only for a while. The event is sent by hand,
    // so the test needs no real menu. Had it counted as leaving, the box would show "2" for 1.5.
    QFocusEvent popupOut(QEvent::FocusOut, Qt::PopupFocusReason);
    QApplication::sendEvent(box, &popupOut);
    QCOMPARE(lost.count(), 0);
    QCOMPARE(box->displayText(), u"1.5"_s);
}

void NumberBoxTest::readOnlyAndDisabled()
{
    box->setValue(Value(5.0));
    box->setReadOnly(true);
    box->setFocus(Qt::TabFocusReason);
    QTest::keyClick(box, Qt::Key_Backspace);
    QTest::keyClicks(box, u"9"_s);
    window->leave();
    QCOMPARE(box->value(), Value(5.0));

    box->setEnabled(false);
    box->setFocus(Qt::TabFocusReason);
    // A disabled widget refuses the focus, so the box keeps its formatted text.
    QVERIFY(!box->hasFocus());
    QCOMPARE(box->displayText(), u"5"_s);
}

namespace {
// The digits drawn span less than the whole text would: QLineEdit scrolled it, cutting its start.
bool leadingDigitCut(NumberBox *box)
{
    const QImage shot = box->grab().toImage();
    // The margin leaves out the frame, whose dark pixels would otherwise pass for digits at both
    // edges.
    const int frame = box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth) + 1;
    int first = -1, last = -1;
    // Goes through the columns from left to right and stops in each at its first dark pixel, so
    // first and last end up as the outermost columns with ink.
    for (int x = frame; x < shot.width() - frame; ++x)
        for (int y = frame; y < shot.height() - frame; ++y)
            if (qGray(shot.pixel(x, y)) < 100) {
                if (first < 0)
                    first = x;
                last = x;
                break;
            }
    const int whole = box->fontMetrics().boundingRect(box->displayText()).width();
    // Antialiased edges below the threshold make the span a pixel or two short of the glyphs' box.
    return first < 0 || last - first + 1 < whole - 3;
}
} // namespace

void NumberBoxTest::fitsTheLargestAmount_data()
{
    QTest::addColumn<QString>("amount");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("smaller");

    // The last column tells whether the amount is too wide at 11 pt, and so whether the font has
    // to shrink.
    QTest::newRow("largest") << u"9999999999"_s << u"9,999,999,999"_s << true;
    QTest::newRow("largest negative") << u"-9999999999"_s << u"-9,999,999,999"_s << true;
    QTest::newRow("a billion") << u"1000000000"_s << u"1,000,000,000"_s << true;
    QTest::newRow("usual") << u"123456"_s << u"123,456"_s << false;
}

// お見積金額 as the quotation tab has it: 1450 twips wide, 11 pt bold, currency, "#,###".
void NumberBoxTest::fitsTheLargestAmount()
{
    QFETCH(QString, amount);
    QFETCH(QString, shown);
    QFETCH(bool, smaller);

    const QFont given(box->font().family(), 11, QFont::Bold);
    // 1450 twips are 1450 / 15 = 96.7 pixels at 96 dpi, rounded to 97.
    box->setGeometry(0, 0, 97, 24);
    box->setFont(given);
    box->setCurrencyMode(true);
    box->setValue(Value(*Currency::fromString(amount)));
    QCOMPARE(box->displayText(), shown);
    if (smaller) {
        // What the clerk saw: the leading digits cut.
        QVERIFY(!box->showsTextWhole());
        QVERIFY(leadingDigitCut(box));
    }

    // Fitting is turned on with the text already in place, so it must act at once and not wait for
    // the next change.
    box->setFitsText(true);
    QVERIFY(box->showsTextWhole());
    QVERIFY(!leadingDigitCut(box));
    QCOMPARE(box->font().bold(), true);
    QCOMPARE(box->font().family(), given.family());
    // Works both ways: a wide amount must get a smaller font, and "123,456" must keep its 11 pt.
    QCOMPARE(box->font().pointSizeF() < 11, smaller);

    // While the focus is in it the plain number is edited, and fits too.
    box->setFocus(Qt::TabFocusReason);
    QCOMPARE(box->displayText(), amount);
    QVERIFY(box->showsTextWhole());
    window->leave();
    QVERIFY(box->showsTextWhole());
}

void NumberBoxTest::fitFollowsTheGivenFont()
{
    box->setGeometry(0, 0, 97, 24);
    box->setCurrencyMode(true);
    box->setFitsText(true);
    box->setFont(QFont(box->font().family(), 11, QFont::Bold));
    box->setValue(Value(*Currency::fromString(u"9999999999")));
    QVERIFY(box->showsTextWhole());
    // The size must be worked out anew from the given 11 pt whenever the text, the width or the
    // setting changes. Starting from the size already shrunk, the font could never grow back for
    // "1,000" or for the width of 300.
    QVERIFY(box->font().pointSizeF() < 11);
    box->setValue(Value(*Currency::fromString(u"1000")));
    QCOMPARE(box->font().pointSizeF(), 11.0); // back at the given size
    box->setValue(Value(*Currency::fromString(u"9999999999")));
    box->resize(300, 24);
    QCOMPARE(box->font().pointSizeF(), 11.0);
    box->resize(97, 24);
    QVERIFY(box->font().pointSizeF() < 11);
    box->setFitsText(false);
    QCOMPARE(box->font().pointSizeF(), 11.0);
    // With fitting off the long amount is cut again, which shows that the shrinking alone had made
    // it fit.
    QVERIFY(!box->showsTextWhole());
}

QTEST_MAIN(NumberBoxTest)
#include "tst_numberbox.moc"
