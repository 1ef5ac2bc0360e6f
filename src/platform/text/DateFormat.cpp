/*
 * Turns dates into text and typed text into dates, with Western or Japanese era years. Formatting
 * and pattern-bound parsing split the pattern into tokens and walk them in order, while the
 * free-form reader normalises the text and steps through it with a cursor. Era conversion in both
 * directions goes through one ICU calendar per thread, whose state each use overwrites, and era
 * names come from a table filled on first use. A failed lookup or an impossible date travels up as
 * an empty optional; formatting turns it into an empty string.
 */
#include "DateFormat.h"

#include "WidthFold.h"

#include <unicode/calendar.h>
#include <unicode/dtfmtsym.h>
#include <unicode/gregocal.h>
#include <unicode/timezone.h>

#include <cmath>
#include <limits>
#include <memory>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

const icu::Locale &japaneseLocale()
{
    // The calendar keyword makes ICU count years by Japanese era.
    static const icu::Locale locale("ja_JP@calendar=japanese");
    return locale;
}

struct Era {
    QString name;   // 平成
    QString letter; // H (ICU's narrow name; older eras have none in Latin letters)
};

QString toQString(const icu::UnicodeString &s)
{
    // Copies by length, so the result outlives the ICU string. Both libraries hold UTF-16 units,
    // which is what permits the cast.
    return QString(reinterpret_cast<const QChar *>(s.getBuffer()), s.length());
}

// The era names by ICU's era number, read once.
const std::vector<Era> &eras()
{
    static const std::vector<Era> table = [] {
        std::vector<Era> list;
        UErrorCode status = U_ZERO_ERROR;
        // The calendar's symbols alone: a date format would load its patterns and numbers too.
        const icu::DateFormatSymbols symbols(japaneseLocale(), "japanese", status);
        // On failure the empty list is kept for the life of the process: matchEra then finds
        // nothing and eraOf gives nothing.
        if (U_FAILURE(status))
            return list;
        int32_t wideCount = 0, narrowCount = 0;
        const icu::UnicodeString *wide = symbols.getEraNames(wideCount);
        const icu::UnicodeString *narrow = symbols.getNarrowEras(narrowCount);
        // The index in the list is ICU's era number, so no entry may be skipped or reordered.
        for (int32_t i = 0; i < wideCount; ++i)
            list.push_back({toQString(wide[i]), i < narrowCount ? toQString(narrow[i]) : QString()});
        return list;
    }();
    return table;
}

// ICU calendars are not thread-safe: one per thread, proleptic Gregorian like QDate.
icu::Calendar *calendar()
{
    thread_local const std::unique_ptr<icu::Calendar> cal = [] {
        UErrorCode status = U_ZERO_ERROR;
        // createInstance takes ownership of the cloned zone. In GMT each day starts at a whole
        // multiple of U_MILLIS_PER_DAY.
        std::unique_ptr<icu::Calendar> c(
            icu::Calendar::createInstance(icu::TimeZone::getGMT()->clone(), japaneseLocale(), status));
        if (U_FAILURE(status))
            return std::unique_ptr<icu::Calendar>();
        // By default ICU uses the Julian calendar for days before October 1582. Moving the switch
        // to the lowest possible time keeps month and day equal to QDate's for old dates.
        if (auto *gregorian = dynamic_cast<icu::GregorianCalendar *>(c.get()))
            gregorian->setGregorianChange(-std::numeric_limits<double>::max(), status);
        return c;
    }();
    return cal.get();
}

// The Julian day number of 1970-01-01, from which ICU counts its milliseconds.
constexpr qint64 UnixEpochJulianDay = 2440588;

struct EraDate {
    int era = 0;
    int year = 0;
};

// Converts the day to ICU time and reads the fields back: 1970-01-02 is Julian day 2440589, so its
// time is 1 * U_MILLIS_PER_DAY. An era number without an entry in eras() gives nothing, so a
// returned era can index that table directly.
std::optional<EraDate> eraOf(const QDate &date)
{
    icu::Calendar *cal = calendar();
    if (!cal)
        return std::nullopt;
    UErrorCode status = U_ZERO_ERROR;
    cal->setTime(double(date.toJulianDay() - UnixEpochJulianDay) * U_MILLIS_PER_DAY, status);
    const EraDate e{cal->get(UCAL_ERA, status), cal->get(UCAL_YEAR, status)};
    if (U_FAILURE(status) || e.era < 0 || std::size_t(e.era) >= eras().size())
        return std::nullopt;
    return e;
}

// The date of year `year` of era `era`, when that day lies within the era.
std::optional<QDate> fromEra(int era, int year, int month, int day)
{
    icu::Calendar *cal = calendar();
    if (!cal || year < 1)
        return std::nullopt;
    UErrorCode status = U_ZERO_ERROR;
    // The calendar still holds the state of its last use, here or in eraOf. Without clear() old
    // fields could compete with the four set below.
    cal->clear();
    cal->set(UCAL_ERA, era);
    cal->set(UCAL_YEAR, year);
    // ICU numbers months from 0, so December is 11 here and in the check below.
    cal->set(UCAL_MONTH, month - 1);
    cal->set(UCAL_DATE, day);
    // The fields are resolved leniently: 平成31年5月1日 becomes the first day of 令和, and the era read
    // back no longer matches.
    const UDate time = cal->getTime(status);
    // ICU rolls an overflowing field into the next era, month or day: the fields must read back as given.
    if (U_FAILURE(status) || cal->get(UCAL_ERA, status) != era || cal->get(UCAL_YEAR, status) != year ||
        cal->get(UCAL_MONTH, status) != month - 1 || cal->get(UCAL_DATE, status) != day || U_FAILURE(status))
        return std::nullopt;
    // Times before 1970 are negative; floor rounds them to the earlier day, where a plain cast
    // would round towards 1970.
    return QDate::fromJulianDay(qint64(std::floor(time / U_MILLIS_PER_DAY)) + UnixEpochJulianDay);
}

enum class Field { Literal, EraName, EraLetter, EraYear, Year, Month, Day };

struct Token {
    Field field;
    // Set for Field::Literal; a null character in the other tokens.
    QChar literal;
};

// Tries the letter groups in table order at each position, so ggg has to stand before g: "gggee"
// gives EraName and EraYear, not three era letters. A letter that fills no group, such as a single
// m, becomes a literal.
std::vector<Token> tokens(QStringView pattern)
{
    static constexpr struct {
        char16_t letter;
        int count;
        Field field;
    } fields[] = {{u'g', 3, Field::EraName}, {u'g', 1, Field::EraLetter}, {u'e', 2, Field::EraYear},
                  {u'y', 4, Field::Year},    {u'm', 2, Field::Month},     {u'd', 2, Field::Day}};
    std::vector<Token> list;
    for (qsizetype i = 0; i < pattern.size();) {
        bool matched = false;
        for (const auto &f : fields) {
            if (pattern.mid(i).startsWith(QString(f.count, QChar(f.letter)))) {
                list.push_back({f.field, {}});
                i += f.count;
                matched = true;
                break;
            }
        }
        if (!matched)
            list.push_back({Field::Literal, pattern[i++]});
    }
    return list;
}

QString twoDigits(int n)
{
    // 5 becomes "05"; a longer number is kept whole, since rightJustified does not cut by default.
    return QString::number(n).rightJustified(2, u'0');
}

// The era whose name or letter starts `text`, the longest match, ignoring case; -1 when none.
int matchEra(QStringView text, qsizetype &length)
{
    const std::vector<Era> &list = eras();
    int found = -1;
    length = 0;
    for (std::size_t i = 0; i < list.size(); ++i) {
        for (const QString &name : {list[i].name, list[i].letter}) {
            // The strict comparison passes over an empty letter, whose size 0 never exceeds
            // length, and leaves a tie with the lower era number.
            if (name.size() > length && text.startsWith(name, Qt::CaseInsensitive)) {
                found = int(i);
                length = name.size();
            }
        }
    }
    return found;
}

} // namespace

QString DateFormat::format(const QDate &date, QStringView pattern)
{
    if (!date.isValid())
        return QString();
    const std::vector<Token> list = tokens(pattern);
    std::optional<EraDate> era;
    // Looks the era up once, before any output, and only for a pattern with an era field. The
    // second loop relies on this when it dereferences era without a test.
    for (const Token &t : list) {
        if (t.field == Field::EraName || t.field == Field::EraLetter || t.field == Field::EraYear) {
            era = eraOf(date);
            if (!era || era->year < 1)
                return QString();
            break;
        }
    }
    QString out;
    for (const Token &t : list) {
        switch (t.field) {
        case Field::Literal:
            out += t.literal;
            break;
        case Field::EraName:
            out += eras()[era->era].name;
            break;
        case Field::EraLetter:
            out += eras()[era->era].letter;
            break;
        case Field::EraYear:
            out += twoDigits(era->year);
            break;
        case Field::Year:
            // QDate has no year 0 and counts years BC as negative, which the four-digit field
            // cannot show.
            if (date.year() < 1)
                return QString();
            out += QString::number(date.year()).rightJustified(4, u'0');
            break;
        case Field::Month:
            out += twoDigits(date.month());
            break;
        case Field::Day:
            out += twoDigits(date.day());
            break;
        }
    }
    return out;
}

// Every token must match at pos, the cursor shared with number(). Under "gee/mm/dd", "H30/4/1"
// gives the era of H, year 30, month 4 and day 1, and fromEra turns these into 2018-04-01.
std::optional<QDate> DateFormat::parse(QStringView typed, QStringView pattern)
{
    const QString folded = WidthFold::toAscii(typed).trimmed();
    const QStringView text(folded);
    int era = -1, eraYear = 0, year = 0, month = 0, day = 1;
    bool hasEra = false, hasYear = false, hasMonth = false;
    qsizetype pos = 0;
    // Reads 1 to maxDigits digits at pos.
    auto number = [&](int maxDigits) -> std::optional<int> {
        int value = 0, count = 0;
        // The limit separates fields that have no literal between them: under "eemm", "0812" gives
        // 8 and then 12.
        while (count < maxDigits && pos < text.size() && text[pos] >= u'0' && text[pos] <= u'9') {
            value = value * 10 + (text[pos++].unicode() - u'0');
            ++count;
        }
        return count > 0 ? std::optional(value) : std::nullopt;
    };
    for (const Token &t : tokens(pattern)) {
        std::optional<int> n;
        switch (t.field) {
        case Field::Literal:
            if (pos >= text.size() || text[pos] != t.literal)
                return std::nullopt;
            ++pos;
            continue;
        case Field::EraName:
        case Field::EraLetter: {
            qsizetype length = 0;
            era = matchEra(text.mid(pos), length);
            if (era < 0)
                return std::nullopt;
            pos += length;
            hasEra = true;
            continue;
        }
        case Field::EraYear:
            n = number(2);
            if (n)
                eraYear = *n;
            break;
        case Field::Year: {
            const qsizetype start = pos;
            n = number(4);
            if (pos - start != 4) // a shortened Western year is ambiguous
                return std::nullopt;
            // Four digits were consumed, so n holds a value.
            year = *n;
            hasYear = true;
            break;
        }
        case Field::Month:
            n = number(2);
            if (n)
                month = *n;
            hasMonth = true;
            break;
        case Field::Day:
            n = number(2);
            if (n)
                day = *n;
            break;
        }
        // Only numeric fields get here; the literal and era cases have already continued with the
        // next token.
        if (!n)
            return std::nullopt;
    }
    // hasEra == hasYear refuses a pattern with both kinds of year as well as one with neither. An
    // era year of 0 is either a typed 00 or a pattern that names an era without a year.
    if (pos != text.size() || !hasMonth || hasEra == hasYear || (hasEra && eraYear == 0))
        return std::nullopt;
    // A coarse range check: 2月30日 passes it and is refused by fromEra or by QDate.
    if (month < 1 || month > 12 || day < 1 || day > 31)
        return std::nullopt;
    if (hasEra)
        return fromEra(era, eraYear, month, day);
    const QDate date(year, month, day);
    return date.isValid() ? std::optional(date) : std::nullopt;
}

namespace {

// The marks a Japanese input method types for the separator keys, as the ASCII separator.
QChar separatorOf(QChar c)
{
    switch (c.unicode()) {
    case u'/':
    case u'\u30FB': // ・
    case u'\uFF65': // ･
        return u'/';
    case u'-':
    case u'\u30FC': // ー
    case u'\uFF70': // ｰ
    case u'\u2010':
    case u'\u2011':
    case u'\u2013':
    case u'\u2015':
    case u'\u2212':
        return u'-';
    case u'.':
    case u'\u3002': // 。
    case u'\uFF61': // ｡
        return u'.';
    default:
        // A null QChar means "no separator"; compact and read test for it with isNull().
        return {};
    }
}

bool isDigit(QChar c)
{
    // ASCII digits only, unlike QChar::isDigit, which also takes the digits of other scripts.
    return c >= u'0' && c <= u'9';
}

// Folded to ASCII digits and separators, blanks dropped; nothing when a blank stands between two digits
// ("2026/1 2/24" is no date).
std::optional<QString> compact(QStringView typed)
{
    const QString folded = WidthFold::toAscii(typed).trimmed();
    QString out;
    out.reserve(folded.size());
    for (qsizetype i = 0; i < folded.size(); ++i) {
        const QChar c = folded[i];
        if (c.isSpace()) {
            qsizetype next = i;
            while (next < folded.size() && folded[next].isSpace())
                ++next;
            // out.back() is the last character kept and next the first one after the blanks. "R 8
            // / 12" thus becomes "R8/12".
            if (!out.isEmpty() && isDigit(out.back()) && next < folded.size() && isDigit(folded[next]))
                return std::nullopt;
            // The loop's own ++i then lands on next.
            i = next - 1;
            continue;
        }
        const QChar separator = separatorOf(c);
        out += separator.isNull() ? c : separator;
    }
    return out;
}

// A cursor over text it does not own. A failed take() leaves pos alone, but field() has moved past
// the digits even when it gives nothing, so a caller has to give up then.
struct Reader {
    QStringView text;
    qsizetype pos = 0;

    bool atEnd() const { return pos >= text.size(); }
    bool take(QChar c)
    {
        if (atEnd() || text[pos] != c)
            return false;
        ++pos;
        return true;
    }
    QStringView digits()
    {
        const qsizetype start = pos;
        while (!atEnd() && isDigit(text[pos]))
            ++pos;
        return text.mid(start, pos - start);
    }
    // A field of one or two digits.
    std::optional<int> field()
    {
        const QStringView d = digits();
        // A longer run is refused, not split: "123" is no field.
        if (d.isEmpty() || d.size() > 2)
            return std::nullopt;
        return d.toInt();
    }
};

} // namespace

std::optional<QDate> DateFormat::read(QStringView typed)
{
    const std::optional<QString> compacted = compact(typed);
    if (!compacted || compacted->isEmpty())
        return std::nullopt;
    // The reader only views the compacted string, which has to stay alive and unchanged until the
    // end.
    Reader in{*compacted};

    int era = -1;
    // A text that does not start with a digit has to start with an era.
    if (!isDigit(in.text[0])) {
        qsizetype length = 0;
        era = matchEra(in.text, length);
        if (era < 0)
            return std::nullopt;
        in.pos = length;
    }

    int year = 0, month = 0, day = 0;
    // 元 stands for year 1 and counts only after an era. The month stays 0, so the separated fields
    // are read below.
    if (era >= 0 && in.take(u'元')) {
        year = 1;
    } else {
        const QStringView run = in.digits();
        if (in.atEnd()) {
            // Fields with nothing between them: yyyymmdd, or eemmdd after an era.
            if (run.size() != (era >= 0 ? 6 : 8))
                return std::nullopt;
            // The last four digits are month and day, the rest is the year: "180210" after an era
            // has y = 2 and gives 18, 02, 10, while "20261224" has y = 4.
            const qsizetype y = run.size() - 4;
            year = run.left(y).toInt();
            month = run.mid(y, 2).toInt();
            day = run.mid(y + 2, 2).toInt();
        } else {
            // A Western year has four digits: 26/12/24 leaves the century open.
            if (era >= 0 ? (run.isEmpty() || run.size() > 2) : run.size() != 4)
                return std::nullopt;
            year = run.toInt();
        }
    }

    // Month 0 means that the separated fields are still to be read. A typed month 00 in an
    // unbroken run also comes here, finds the text at its end and gives nothing.
    if (month == 0) {
        const QChar separator = in.atEnd() ? QChar() : in.text[in.pos];
        if (separator == u'年') {
            ++in.pos;
            const auto m = in.field();
            if (!m || !in.take(u'月'))
                return std::nullopt;
            const auto d = in.field();
            if (!d)
                return std::nullopt;
            in.take(u'日');
            month = *m;
            day = *d;
        } else if (!separatorOf(separator).isNull()) {
            ++in.pos;
            const auto m = in.field();
            // Both separators must be the same: 2026/12-24 gives nothing. ー and - count as one,
            // because compact has already folded them.
            if (!m || !in.take(separator))
                return std::nullopt;
            const auto d = in.field();
            if (!d)
                return std::nullopt;
            month = *m;
            day = *d;
        } else {
            return std::nullopt;
        }
    }
    // Text left over after the day, such as a second 日, is refused here.
    if (!in.atEnd() || month < 1 || month > 12 || day < 1 || day > 31)
        return std::nullopt;
    if (era >= 0)
        return fromEra(era, year, month, day);
    const QDate date(year, month, day);
    return date.isValid() && year >= 1 ? std::optional(date) : std::nullopt;
}
