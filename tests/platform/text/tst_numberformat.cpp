/*
 * Checks the text NumberFormat makes of a double and of a Currency under the same patterns, and
 * the strict reading of text back into a double. The two formatting tests differ in their source:
 * a double carries binary error that must not show in the rounding, while a Currency is built from
 * an exact integer. The _data slots fill the tables, and Qt Test runs the slot of the same name
 * once for each row. A malformed text must give std::nullopt, which keeps it apart from a typed
 * zero.
 */
#include "platform/text/NumberFormat.h"

#include <QTest>

using namespace Qt::StringLiterals;

// A column has one type, and QFETCH must repeat it exactly, so the double and the qint64 inputs
// need tables of their own.
class NumberFormatTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void formatDouble_data();
    void formatDouble();
    void formatCurrency_data();
    void formatCurrency();
    void parse_data();
    void parse();
    void parseRefused_data();
    void parseRefused();
};

namespace {
// # drops a digit that isn't needed and 0 forces it: a value rounding to zero gives empty text
// under #,### but 0 under #,##0.
const QString Whole = u"#,###"_s;
const QString Standard = u"Standard"_s;
const QString TwoDecimals = u"#,##0.00"_s;
const QString WholeWithZero = u"#,##0"_s;
const QString LargeWhole = u"###,###,###,###"_s;
} // namespace

void NumberFormatTest::formatDouble_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("text");

    QTest::newRow("whole: rounded up") << 12.75 << Whole << u"13"_s;
    QTest::newRow("whole: zero is empty") << 0.0 << Whole << QString();
    // Zero is judged after rounding. 0.4 becomes 0 and so shows nothing, and -0.4 must not leave a
    // lone minus sign behind.
    QTest::newRow("whole: rounds to zero") << 0.4 << Whole << QString();
    QTest::newRow("whole: negative rounds to zero") << -0.4 << Whole << QString();
    // Halves go away from zero, not to the even neighbour: 2.5 gives 3, where rounding to even
    // would give 2.
    QTest::newRow("whole: half away from zero") << 0.5 << Whole << u"1"_s;
    QTest::newRow("whole: 2.5") << 2.5 << Whole << u"3"_s;
    QTest::newRow("whole: grouping") << 1234567.0 << Whole << u"1,234,567"_s;
    QTest::newRow("whole: negative half") << -1234.5 << Whole << u"-1,235"_s;
    QTest::newRow("whole: three digits") << 999.0 << Whole << u"999"_s;
    // Commas have to be placed after rounding, since the carry adds a digit and a group.
    QTest::newRow("whole: carry into new group") << 999999.5 << Whole << u"1,000,000"_s;
    QTest::newRow("whole: large amount") << 9999999999.0 << Whole << u"9,999,999,999"_s;
    // In binary this product falls just short of 115, so cutting off the decimals would give 114.
    QTest::newRow("whole: float product") << 1.15 * 100 << Whole << u"115"_s;
    QTest::newRow("standard: two decimals") << 12.75 << Standard << u"12.75"_s;
    QTest::newRow("standard: whole") << 1234.0 << Standard << u"1,234.00"_s;
    QTest::newRow("standard: zero") << 0.0 << Standard << u"0.00"_s;
    QTest::newRow("standard: one decimal") << 1234.5 << Standard << u"1,234.50"_s;
    QTest::newRow("standard: below one") << 0.5 << Standard << u"0.50"_s;
    QTest::newRow("standard: negative") << -999999.99 << Standard << u"-999,999.99"_s;
    // The double nearest to 2.675 lies slightly below it, and rounding the stored value would give
    // 2.67. The expected 2.68 follows the decimal digits as written; 1.005 further down is the
    // same case.
    QTest::newRow("standard: binary below half") << 2.675 << Standard << u"2.68"_s;
    QTest::newRow("standard: negative rounds to zero") << -0.001 << Standard << u"0.00"_s;
    QTest::newRow("standard: carry") << 99999999.995 << Standard << u"100,000,000.00"_s;
    QTest::newRow("standard: small") << 0.004 << Standard << u"0.00"_s;
    QTest::newRow("#,##0.00: as Standard") << 1234.5 << TwoDecimals << u"1,234.50"_s;
    QTest::newRow("#,##0.00: zero") << 0.0 << TwoDecimals << u"0.00"_s;
    QTest::newRow("#,##0.00: binary below half") << 1.005 << TwoDecimals << u"1.01"_s;
    QTest::newRow("#,##0.00: negative") << -0.125 << TwoDecimals << u"-0.13"_s;
    QTest::newRow("#,##0: zero shows") << 0.0 << WholeWithZero << u"0"_s;
    QTest::newRow("#,##0: rounds to zero") << 0.4 << WholeWithZero << u"0"_s;
    QTest::newRow("#,##0: negative rounds to zero, no sign") << -0.4 << WholeWithZero << u"0"_s;
    QTest::newRow("#,##0: half away from zero") << 2.5 << WholeWithZero << u"3"_s;
    QTest::newRow("#,##0: negative half") << -2.5 << WholeWithZero << u"-3"_s;
    QTest::newRow("#,##0: grouping") << 1234567.0 << WholeWithZero << u"1,234,567"_s;
    QTest::newRow("###: zero is empty") << 0.0 << LargeWhole << QString();
    QTest::newRow("###: half away from zero") << 1234.5 << LargeWhole << u"1,235"_s;
    QTest::newRow("###: large sum") << 123456789012.0 << LargeWhole << u"123,456,789,012"_s;
    QTest::newRow("###: negative") << -1000.0 << LargeWhole << u"-1,000"_s;
    // Without a digit pattern the number gets no commas and only the decimals it needs.
    QTest::newRow("plain: decimals") << 1234.5 << QString() << u"1234.5"_s;
    QTest::newRow("plain: shortest") << 0.1 << u"General Number"_s << u"0.1"_s;
    QTest::newRow("plain: negative whole") << -12.0 << QString() << u"-12"_s;
}

void NumberFormatTest::formatDouble()
{
    QFETCH(double, value);
    QFETCH(QString, pattern);
    QFETCH(QString, text);
    QCOMPARE(NumberFormat::format(value, pattern), text);
}

void NumberFormatTest::formatCurrency_data()
{
    // raw counts ten-thousandths of a unit: 127500 is 12.75, and 5000 is the half at which whole
    // patterns round up.
    QTest::addColumn<qint64>("raw");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("text");

    QTest::newRow("whole: rounded up") << qint64(127500) << Whole << u"13"_s;
    QTest::newRow("whole: half away from zero") << qint64(-12345000) << Whole << u"-1,235"_s;
    QTest::newRow("whole: below half") << qint64(4999) << Whole << QString();
    QTest::newRow("whole: zero") << qint64(0) << Whole << QString();
    QTest::newRow("whole: grouping") << qint64(12345670000) << Whole << u"1,234,567"_s;
    // 19 digits are more than a double can hold exactly. The value is 922337203685477.5807, so the
    // last whole digit goes up to 8.
    QTest::newRow("whole: beyond a double's digits")
        << qint64(9223372036854775807) << Whole << u"922,337,203,685,478"_s;
    // The smallest qint64 has no positive counterpart, so negating it to get the digits would
    // overflow.
    QTest::newRow("whole: most negative")
        << std::numeric_limits<qint64>::min() << Whole << u"-922,337,203,685,478"_s;
    // Here 2.675 is exact, so 26750 goes up and 26749, one step less, goes down.
    QTest::newRow("standard: exact half") << qint64(26750) << Standard << u"2.68"_s;
    QTest::newRow("standard: below half") << qint64(26749) << Standard << u"2.67"_s;
    QTest::newRow("standard: whole") << qint64(12340000) << Standard << u"1,234.00"_s;
    QTest::newRow("standard: zero") << qint64(0) << Standard << u"0.00"_s;
    QTest::newRow("standard: negative") << qint64(-12345000) << Standard << u"-1,234.50"_s;
    // The carry runs through all digits: 999999999999.9999 becomes a one with twelve zeros.
    QTest::newRow("standard: exact 16 digits")
        << qint64(9999999999999999) << Standard << u"1,000,000,000,000.00"_s;
    QTest::newRow("standard: many digits") << qint64(1234567890123456) << Standard << u"123,456,789,012.35"_s;
    QTest::newRow("#,##0.00: exact half") << qint64(-26750) << TwoDecimals << u"-2.68"_s;
    QTest::newRow("#,##0: exact half") << qint64(25000) << WholeWithZero << u"3"_s;
    QTest::newRow("#,##0: zero") << qint64(0) << WholeWithZero << u"0"_s;
    QTest::newRow("#,##0: below half") << qint64(4999) << WholeWithZero << u"0"_s;
    QTest::newRow("###: page sum") << qint64(1234567890000) << LargeWhole << u"123,456,789"_s;
    QTest::newRow("###: zero is empty") << qint64(0) << LargeWhole << QString();
    QTest::newRow("###: negative half") << qint64(-5000) << LargeWhole << u"-1"_s;
    // All four decimals of a Currency survive when no pattern limits them.
    QTest::newRow("plain") << qint64(12345678) << QString() << u"1234.5678"_s;
}

void NumberFormatTest::formatCurrency()
{
    QFETCH(qint64, raw);
    QFETCH(QString, pattern);
    QFETCH(QString, text);
    QCOMPARE(NumberFormat::format(Currency::fromRaw(raw), pattern), text);
}

void NumberFormatTest::parse_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value");

    QTest::newRow("digits") << u"1234"_s << 1234.0;
    QTest::newRow("grouped") << u"1,234,567"_s << 1234567.0;
    QTest::newRow("decimals") << u"999,999.99"_s << 999999.99;
    QTest::newRow("negative") << u"-1,234.5"_s << -1234.5;
    QTest::newRow("plus sign") << u"+12"_s << 12.0;
    QTest::newRow("blanks around") << u"  12.5 "_s << 12.5;
    // One side of the point may be empty, but not both: a lone point is refused below.
    QTest::newRow("leading point") << u".5"_s << 0.5;
    QTest::newRow("trailing point") << u"5."_s << 5.0;
    QTest::newRow("zero") << u"0"_s << 0.0;
    QTest::newRow("full-width digits") << u"１，２３４．５"_s << 1234.5;
    QTest::newRow("full-width minus") << u"－３"_s << -3.0;
    QTest::newRow("ideographic blank") << u"\u300012\u3000"_s << 12.0;
    QTest::newRow("large") << u"10,000,000,000"_s << 1e10;
}

void NumberFormatTest::parse()
{
    QFETCH(QString, text);
    QFETCH(double, value);
    // Comparing optionals uses plain ==, so the value must match exactly; the tolerance QCOMPARE
    // has for bare doubles doesn't apply.
    QCOMPARE(NumberFormat::parse(text), std::optional(value));
}

void NumberFormatTest::parseRefused_data()
{
    QTest::addColumn<QString>("text");

    QTest::newRow("letters") << u"abc"_s;
    QTest::newRow("two points") << u"1.2.3"_s;
    QTest::newRow("two signs") << u"--1"_s;
    // Empty or blank text is no number, and must not turn into 0.
    QTest::newRow("empty") << QString();
    QTest::newRow("blanks") << u"   "_s;
    QTest::newRow("sign only") << u"-"_s;
    QTest::newRow("point only") << u"."_s;
    QTest::newRow("exponent") << u"1e3"_s;
    QTest::newRow("trailing letter") << u"12a"_s;
    QTest::newRow("blank inside") << u"1 234"_s;
    // Commas are checked, not just stripped: one to three digits, then groups of exactly three,
    // and none after the point. Stripping would turn 1,23 into 123.
    QTest::newRow("leading comma") << u",123"_s;
    QTest::newRow("short group") << u"1,23"_s;
    QTest::newRow("long first group") << u"1234,567"_s;
    QTest::newRow("comma in decimals") << u"1.234,5"_s;
    QTest::newRow("double comma") << u"1,,234"_s;
    QTest::newRow("trailing sign") << u"12-"_s;
    QTest::newRow("yen sign") << u"¥100"_s;
    QTest::newRow("infinity") << u"inf"_s;
}

void NumberFormatTest::parseRefused()
{
    QFETCH(QString, text);
    QCOMPARE(NumberFormat::parse(text), std::nullopt);
}

// A core application is enough, so the test runs without a display.
QTEST_GUILESS_MAIN(NumberFormatTest)
#include "tst_numberformat.moc"
