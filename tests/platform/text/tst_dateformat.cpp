/*
 * Checks how DateFormat turns a QDate into text under a pattern and gets it back, in Japanese eras
 * as well as western years. The tests are table-driven: a slot ending in _data fills a table, and
 * Qt Test then runs the slot of the same name once for each row. One table serves both directions,
 * so a text expected from format must also be understood by parse. parse is told the pattern to
 * follow, while read gets only the text and has to recognise its form. Both answer std::nullopt to
 * a text they refuse, not a neighbouring date.
 */
#include "platform/text/DateFormat.h"

#include <QTest>

using namespace Qt::StringLiterals;

// The pairs are matched by name at run time. Renaming only one half still compiles, but leaves the
// QFETCH calls of the test without data.
class DateFormatTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void format_data();
    void format();
    void parseFormatted_data();
    void parseFormatted();
    void parseLenient_data();
    void parseLenient();
    void parseRefused_data();
    void parseRefused();
    void invalidDate();
    void readCommonForms_data();
    void readCommonForms();
    void readRefused_data();
    void readRefused();
};

namespace {
// ggg is the era's name, g its letter, and ee the era year padded to two digits: 2006 is 平成18
// under gggee and H18 under gee.
const QString EraLong = u"gggee年mm月dd日"_s;
const QString EraShort = u"gee/mm/dd"_s;
const QString WesternLong = u"yyyy年mm月dd日"_s;
const QString WesternShort = u"yyyy/mm/dd"_s;
const QString EraHeading = u"gggee年mm月"_s;
const QString WesternHeading = u"yyyy年mm月"_s;
} // namespace

void DateFormatTest::format_data()
{
    // newRow takes its values in the order of these addColumn calls, and QFETCH needs the same
    // name and type again.
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("text");

    const QDate d(2006, 2, 10);
    QTest::newRow("era long") << d << EraLong << u"平成18年02月10日"_s;
    QTest::newRow("era short") << d << EraShort << u"H18/02/10"_s;
    QTest::newRow("western long") << d << WesternLong << u"2006年02月10日"_s;
    QTest::newRow("western short") << d << WesternShort << u"2006/02/10"_s;
    // Rows at the changes of era. 2019 is 平成31 (2019 - 1988) up to 30 April and 令和01 (2019 - 2018)
    // from 1 May, so the era has to be chosen by the full date, not by the year.
    QTest::newRow("heisei last day") << QDate(2019, 4, 30) << EraLong << u"平成31年04月30日"_s;
    QTest::newRow("heisei last day short") << QDate(2019, 4, 30) << EraShort << u"H31/04/30"_s;
    QTest::newRow("reiwa first day") << QDate(2019, 5, 1) << EraLong << u"令和01年05月01日"_s;
    QTest::newRow("reiwa first day short") << QDate(2019, 5, 1) << EraShort << u"R01/05/01"_s;
    QTest::newRow("showa last day") << QDate(1989, 1, 7) << EraLong << u"昭和64年01月07日"_s;
    QTest::newRow("heisei first day") << QDate(1989, 1, 8) << EraLong << u"平成01年01月08日"_s;
    QTest::newRow("taisho last day") << QDate(1926, 12, 24) << EraShort << u"T15/12/24"_s;
    QTest::newRow("showa first day") << QDate(1926, 12, 25) << EraLong << u"昭和01年12月25日"_s;
    QTest::newRow("meiji") << QDate(1900, 1, 1) << EraShort << u"M33/01/01"_s;
    // The day of the change belongs to the era that begins: 大正01, not 明治45.
    QTest::newRow("taisho first day") << QDate(1912, 7, 30) << EraLong << u"大正01年07月30日"_s;
    QTest::newRow("era heading") << d << EraHeading << u"平成18年02月"_s;
    QTest::newRow("western heading") << d << WesternHeading << u"2006年02月"_s;
    QTest::newRow("reiwa heading") << QDate(2024, 12, 31) << EraHeading << u"令和06年12月"_s;
}

void DateFormatTest::format()
{
    QFETCH(QDate, date);
    QFETCH(QString, pattern);
    QFETCH(QString, text);
    QCOMPARE(DateFormat::format(date, pattern), text);
}

// Every formatted text reads back as its date.
void DateFormatTest::parseFormatted_data()
{
    // This declares the columns too. A row added to the shared table therefore has to survive the
    // way back as well.
    format_data();
}

void DateFormatTest::parseFormatted()
{
    QFETCH(QDate, date);
    QFETCH(QString, pattern);
    QFETCH(QString, text);
    // A pattern without dd loses the day, and parse fills in the first: 令和06年12月, made from 31
    // December 2024, comes back as 1 December 2024.
    const QDate expected = pattern.contains(u"dd") ? date : QDate(date.year(), date.month(), 1);
    QCOMPARE(DateFormat::parse(text, pattern), std::optional(expected));
}

void DateFormatTest::parseLenient_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QDate>("date");

    const QDate d(2006, 2, 10);
    // Padding is required of the output only; on input one digit is enough for the era year, month
    // or day.
    QTest::newRow("one-digit fields") << u"H18/2/9"_s << EraShort << QDate(2006, 2, 9);
    QTest::newRow("one-digit era year") << u"平成1年1月8日"_s << EraLong << QDate(1989, 1, 8);
    QTest::newRow("blanks around") << u"  2006/02/10 "_s << WesternShort << d;
    QTest::newRow("ideographic blanks") << u"\u3000H18/02/10\u3000"_s << EraShort << d;
    QTest::newRow("lower-case letter") << u"h18/02/10"_s << EraShort << d;
    // The era may be written either way under either pattern: g also takes the full name, and ggg
    // also takes the letter.
    QTest::newRow("full name, letter pattern") << u"平成18/02/10"_s << EraShort << d;
    QTest::newRow("letter, full-name pattern") << u"H18年02月10日"_s << EraLong << d;
    QTest::newRow("lower letter, full-name pattern") << u"r1年5月1日"_s << EraLong << QDate(2019, 5, 1);
    QTest::newRow("full-width digits") << u"２００６/０２/１０"_s << WesternShort << d;
    QTest::newRow("full-width letter and slash") << u"Ｈ１８／２／１０"_s << EraShort << d;
    QTest::newRow("era heading one digit") << u"R6年1月"_s << EraHeading << QDate(2024, 1, 1);
    QTest::newRow("western heading") << u"2006年2月"_s << WesternHeading << QDate(2006, 2, 1);
    QTest::newRow("leap day") << u"2024/02/29"_s << WesternShort << QDate(2024, 2, 29);
    // The leap year is that of the western year behind the era: 2018 + 6 = 2024 has a 29 February.
    QTest::newRow("leap day in era") << u"R06/02/29"_s << EraShort << QDate(2024, 2, 29);
}

void DateFormatTest::parseLenient()
{
    QFETCH(QString, text);
    QFETCH(QString, pattern);
    QFETCH(QDate, date);
    QCOMPARE(DateFormat::parse(text, pattern), std::optional(date));
}

void DateFormatTest::parseRefused_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("pattern");

    // An era year counts only within the days of its era. 平成31年05月01日 would be 1988 + 31 = 2019, a
    // real day, but Heisei ended the day before. It has to be refused, not moved into Reiwa.
    QTest::newRow("heisei after its end") << u"平成31年05月01日"_s << EraLong;
    QTest::newRow("heisei after its end, short") << u"H31/05/01"_s << EraShort;
    QTest::newRow("reiwa before its start") << u"R01/04/30"_s << EraShort;
    QTest::newRow("showa after its end") << u"S64/01/08"_s << EraShort;
    // Era years start at 1. Plain addition would turn year 0 into 1988, which lies in Showa.
    QTest::newRow("heisei year 0") << u"平成00年01月01日"_s << EraLong;
    QTest::newRow("heisei year 0 heading") << u"H0年5月"_s << EraHeading;
    // A day past the end of its month must not roll over into the next one.
    QTest::newRow("february 30") << u"2006/02/30"_s << WesternShort;
    QTest::newRow("february 30 in era") << u"平成18年02月30日"_s << EraLong;
    QTest::newRow("february 29, no leap year") << u"2023/02/29"_s << WesternShort;
    QTest::newRow("month 13") << u"2006/13/01"_s << WesternShort;
    QTest::newRow("month 13 in era") << u"H18/13/01"_s << EraShort;
    QTest::newRow("month 0") << u"2006/00/10"_s << WesternShort;
    QTest::newRow("day 0") << u"H18/02/00"_s << EraShort;
    QTest::newRow("day 32") << u"2006/01/32"_s << WesternShort;
    QTest::newRow("unknown era letter") << u"X18/02/10"_s << EraShort;
    // The year must be of the kind the pattern names: a bare 18 gets no era by guesswork, and yyyy
    // accepts neither an era nor a two-digit year.
    QTest::newRow("no era") << u"18/02/10"_s << EraShort;
    QTest::newRow("western text, era pattern") << u"2006/02/10"_s << EraShort;
    QTest::newRow("era text, western pattern") << u"H18/02/10"_s << WesternShort;
    QTest::newRow("other separator") << u"2006-02-10"_s << WesternShort;
    QTest::newRow("short western year") << u"06/02/10"_s << WesternShort;
    // The text has to be used up completely. Stopping after two digits of the day would take
    // 2006/02/100 for 10 February.
    QTest::newRow("three-digit day") << u"2006/02/100"_s << WesternShort;
    QTest::newRow("trailing text") << u"2006/02/10x"_s << WesternShort;
    QTest::newRow("missing day") << u"2006/02"_s << WesternShort;
    QTest::newRow("blank inside") << u"2006/ 02/10"_s << WesternShort;
    QTest::newRow("empty") << QString() << WesternShort;
    QTest::newRow("letters") << u"abc"_s << EraLong;
}

void DateFormatTest::parseRefused()
{
    QFETCH(QString, text);
    QFETCH(QString, pattern);
    QCOMPARE(DateFormat::parse(text, pattern), std::nullopt);
}

void DateFormatTest::invalidDate()
{
    // A null QDate gives empty text in both calendars. QString compares null and empty as equal,
    // so either result passes.
    QCOMPARE(DateFormat::format(QDate(), EraLong), QString());
    QCOMPARE(DateFormat::format(QDate(), WesternShort), QString());
}

void DateFormatTest::readCommonForms_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QDate>("date");

    const QDate d(2026, 12, 24);
    QTest::newRow("slashes") << u"2026/12/24"_s << d;
    QTest::newRow("hyphens") << u"2026-12-24"_s << d;
    QTest::newRow("dots") << u"2026.12.24"_s << d;
    // With nothing between the fields the number of digits decides the split: eight are year 4,
    // month 2, day 2.
    QTest::newRow("nothing between") << u"20261224"_s << d;
    QTest::newRow("one-digit fields") << u"2026/3/5"_s << QDate(2026, 3, 5);
    QTest::newRow("kanji") << u"2026年12月24日"_s << d;
    // Only the closing 日 may be left out; a missing 月 is refused further down.
    QTest::newRow("kanji, no 日") << u"2026年12月24"_s << d;
    QTest::newRow("kanji, one digit") << u"2026年3月5日"_s << QDate(2026, 3, 5);
    QTest::newRow("full-width digits") << u"２０２６年１２月２４日"_s << d;
    QTest::newRow("full-width slashes") << u"２０２６／１２／２４"_s << d;
    QTest::newRow("full-width, nothing between") << u"２０２６１２２４"_s << d;
    // ー, ・ and 。 are what Japanese input gives for the hyphen, slash and full stop keys, so they
    // count as those separators.
    QTest::newRow("long vowel mark as hyphen") << u"2026ー12ー24"_s << d;
    QTest::newRow("middle dot as slash") << u"2026・12・24"_s << d;
    QTest::newRow("ideographic full stop") << u"2026。12。24"_s << d;
    QTest::newRow("blanks around") << u"  2026/12/24\u3000"_s << d;
    // Blanks are fine beside a separator or kanji, but not between the digits of one number.
    QTest::newRow("blanks by separators") << u"2026 / 12 / 24"_s << d;
    QTest::newRow("blanks by kanji") << u"令和 8 年 12 月 24 日"_s << d;
    QTest::newRow("era name") << u"令和8年12月24日"_s << d;
    QTest::newRow("era name, two digits") << u"令和08年12月24日"_s << d;
    QTest::newRow("era name, slashes") << u"令和8/12/24"_s << d;
    QTest::newRow("era letter, slashes") << u"R8/12/24"_s << d;
    QTest::newRow("era letter, dots") << u"R8.12.24"_s << d;
    QTest::newRow("era letter, hyphens") << u"R08-12-24"_s << d;
    QTest::newRow("era letter, lower case") << u"r8/12/24"_s << d;
    QTest::newRow("era letter, kanji") << u"R8年12月24日"_s << d;
    // After an era letter six digits split into 08, 12 and 24, and 2018 + 8 gives 2026.
    QTest::newRow("era letter, nothing between") << u"R081224"_s << d;
    QTest::newRow("era letter, full width") << u"Ｒ８．１２．２４"_s << d;
    // 元 stands for the first year of an era, so it counts as 1: 2019 for Reiwa, 1989 for Heisei.
    QTest::newRow("元年") << u"令和元年5月1日"_s << QDate(2019, 5, 1);
    QTest::newRow("元年 with the letter") << u"R元/5/1"_s << QDate(2019, 5, 1);
    QTest::newRow("平成元年") << u"平成元年1月8日"_s << QDate(1989, 1, 8);
    QTest::newRow("heisei letter") << u"H18/02/10"_s << QDate(2006, 2, 10);
    QTest::newRow("heisei, nothing between") << u"H180210"_s << QDate(2006, 2, 10);
    QTest::newRow("showa") << u"昭和64年1月7日"_s << QDate(1989, 1, 7);
    QTest::newRow("the box's own era text") << u"平成18年02月10日"_s << QDate(2006, 2, 10);
    QTest::newRow("the box's own western text") << u"2006年02月10日"_s << QDate(2006, 2, 10);
    QTest::newRow("leap day") << u"2024/2/29"_s << QDate(2024, 2, 29);
}

void DateFormatTest::readCommonForms()
{
    QFETCH(QString, text);
    QFETCH(QDate, date);
    QCOMPARE(DateFormat::read(text), std::optional(date));
}

void DateFormatTest::readRefused_data()
{
    QTest::addColumn<QString>("text");

    QTest::newRow("february 30") << u"2026/02/30"_s;
    QTest::newRow("february 30 in era") << u"令和8年2月30日"_s;
    QTest::newRow("february 29, no leap year") << u"20230229"_s;
    QTest::newRow("month 13") << u"2026/13/01"_s;
    QTest::newRow("month 0") << u"2026-00-10"_s;
    QTest::newRow("day 0") << u"R8.12.00"_s;
    QTest::newRow("day 32") << u"2026年1月32日"_s;
    QTest::newRow("heisei after its end") << u"平成31年5月1日"_s;
    QTest::newRow("reiwa before its start") << u"R1/4/30"_s;
    QTest::newRow("era year 0") << u"令和0年1月1日"_s;
    // Without an era there is nothing 元 could be the first year of.
    QTest::newRow("元 without an era") << u"元年5月1日"_s;
    QTest::newRow("year 0") << u"0000/01/01"_s;
    // Two digits could be a western or an era year, so they need an era in front; the six digits
    // below fail for the same reason.
    QTest::newRow("two-digit western year") << u"26/12/24"_s;
    QTest::newRow("three-digit era year") << u"令和100年1月1日"_s;
    QTest::newRow("six digits, no era") << u"261224"_s;
    // Seven digits have no single reading: 2026124 could be 24 January or 4 December.
    QTest::newRow("seven digits") << u"2026124"_s;
    QTest::newRow("era and eight digits") << u"R20261224"_s;
    QTest::newRow("mixed separators") << u"2026/12-24"_s;
    QTest::newRow("three-digit day") << u"2026/12/240"_s;
    // A month alone is no date here, although parse accepts one under a heading pattern.
    QTest::newRow("no day") << u"2026/12"_s;
    QTest::newRow("no day, kanji") << u"2026年12月"_s;
    QTest::newRow("no 月") << u"2026年12 24日"_s;
    QTest::newRow("blank between digits") << u"2026/1 2/24"_s;
    QTest::newRow("trailing text") << u"2026/12/24まで"_s;
    QTest::newRow("trailing separator") << u"2026/12/24/"_s;
    QTest::newRow("unknown era letter") << u"X8/12/24"_s;
    QTest::newRow("words") << u"あした"_s;
    QTest::newRow("number only") << u"12"_s;
    QTest::newRow("blank") << u"\u3000 "_s;
    QTest::newRow("empty") << QString();
}

void DateFormatTest::readRefused()
{
    QFETCH(QString, text);
    QCOMPARE(DateFormat::read(text), std::nullopt);
}

// No GUI application is created. As the Q_OBJECT class lives in this source file, its moc output
// has to be included here, after the class.
QTEST_GUILESS_MAIN(DateFormatTest)
#include "tst_dateformat.moc"
