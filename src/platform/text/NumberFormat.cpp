/*
 * Formats doubles and currency amounts for a few fixed display patterns and reads typed numbers
 * back. Both kinds of value are first turned into decimal digit strings, so rounding, zero tests
 * and grouping share one path and work on text; a pattern outside the fixed set falls back to
 * plain text. Parsing is separate: it checks sign, grouping and decimals character by character,
 * then leaves the conversion to Qt.
 */
#include "NumberFormat.h"

#include "WidthFold.h"

#include <QLocale>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

using namespace Qt::StringLiterals;

namespace {

// A magnitude as decimal digits: the whole part (no leading zeros, "0" at least) and the fraction.
struct Decimal {
    // Kept apart from the digits, so it stays set when -0.3 rounds to 0; formatDecimal uses isZero
    // to drop the sign.
    bool negative = false;
    std::string whole;
    std::string fraction;
};

// Needs a finite value. 2.675 prints as 2.67500000000000e+00; exponent 0 puts one digit into whole
// and the other 14 into fraction.
Decimal fromDouble(double value)
{
    Decimal d;
    d.negative = std::signbit(value);
    // 15 significant digits: what a double holds reliably, and what a clerk typed.
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.14e", std::fabs(value));
    std::string digits;
    const char *p = buf;
    for (; *p && *p != 'e'; ++p)
        if (*p != '.')
            digits += *p;
    const int exponent = *p == 'e' ? std::atoi(p + 1) : 0;
    if (exponent < 0) {
        d.whole = "0";
        // 0.05 prints with exponent -2, so one zero goes before its digits: "0500...".
        d.fraction = std::string(std::size_t(-exponent - 1), '0') + digits;
    } else if (std::size_t(exponent) + 1 >= digits.size()) {
        // 1e20 has 15 digits for 21 places, so six zeros are appended.
        d.whole = digits + std::string(std::size_t(exponent) + 1 - digits.size(), '0');
    } else {
        d.whole = digits.substr(0, std::size_t(exponent) + 1);
        d.fraction = digits.substr(std::size_t(exponent) + 1);
    }
    return d;
}

Decimal fromCurrency(const Currency &value)
{
    const std::int64_t raw = value.raw();
    // Negated as unsigned, because the magnitude of the lowest int64 value does not fit the signed
    // type.
    const std::uint64_t magnitude = raw < 0 ? std::uint64_t(0) - std::uint64_t(raw) : std::uint64_t(raw);
    Decimal d;
    d.negative = raw < 0;
    d.whole = std::to_string(magnitude / std::uint64_t(Currency::Scale));
    d.fraction = std::to_string(magnitude % std::uint64_t(Currency::Scale));
    // to_string drops leading zeros: a remainder of 5 has to read "0005", or it would count as
    // five tenths.
    d.fraction.insert(0, 4 - d.fraction.size(), '0');
    return d;
}

// Rounds to `decimals` places, halves away from zero (the digits are a magnitude, so up is away).
void roundTo(Decimal &d, std::size_t decimals)
{
    // Decided before resize cuts the deciding digit off. resize also pads a short fraction with
    // zeros.
    const bool up = d.fraction.size() > decimals && d.fraction[decimals] >= '5';
    d.fraction.resize(decimals, '0');
    if (!up)
        return;
    // The carry runs through both parts as one string: 9.995 to two places gives "999", then
    // "000", then "1000", which splits into "10" and "00".
    std::string all = d.whole + d.fraction;
    std::size_t i = all.size();
    while (i > 0 && all[i - 1] == '9')
        all[--i] = '0';
    if (i == 0)
        all.insert(all.begin(), '1');
    else
        ++all[i - 1];
    d.whole = all.substr(0, all.size() - decimals);
    d.fraction = all.substr(all.size() - decimals);
}

bool isZero(const Decimal &d)
{
    return d.whole.find_first_not_of('0') == std::string::npos &&
           d.fraction.find_first_not_of('0') == std::string::npos;
}

QString grouped(const std::string &whole)
{
    // For zeros alone the search gives npos, and min falls back to the last index, so one "0"
    // remains. whole must not be empty.
    const std::size_t start = std::min(whole.find_first_not_of('0'), whole.size() - 1);
    QString out;
    for (std::size_t i = start; i < whole.size(); ++i) {
        // A comma goes where the digits left are a multiple of 3: 1234567 gets one with 6 left and
        // one with 3 left. The test against start keeps 123 from becoming ",123".
        if (i > start && (whole.size() - i) % 3 == 0)
            out += u',';
        out += QChar(char16_t(whole[i]));
    }
    return out;
}

// The patterns with separators; nothing for any other pattern.
std::optional<QString> formatDecimal(Decimal d, QStringView pattern)
{
    if (pattern == u"#,###" || pattern == u"###,###,###,###") {
        roundTo(d, 0);
        if (isZero(d))
            return QString();
        return (d.negative ? u"-"_s : QString()) + grouped(d.whole);
    }
    if (pattern == u"#,##0") {
        roundTo(d, 0);
        return (d.negative && !isZero(d) ? u"-"_s : QString()) + grouped(d.whole);
    }
    if (pattern == u"Standard" || pattern == u"#,##0.00") {
        roundTo(d, 2);
        const QString text = grouped(d.whole) + u'.' + QString::fromLatin1(d.fraction);
        return d.negative && !isZero(d) ? u'-' + text : text;
    }
    return std::nullopt;
}

} // namespace

QString NumberFormat::format(double value, QStringView pattern)
{
    // Infinity and NaN do not print as digits with an exponent, which fromDouble relies on.
    if (!std::isfinite(value))
        return QString();
    if (auto text = formatDecimal(fromDouble(value), pattern))
        return *text;
    return QString::number(value, 'f', QLocale::FloatingPointShortest);
}

QString NumberFormat::format(const Currency &value, QStringView pattern)
{
    if (auto text = formatDecimal(fromCurrency(value), pattern))
        return *text;
    return value.toString();
}

std::optional<double> NumberFormat::parse(QStringView text)
{
    const QString folded = WidthFold::toAscii(text).trimmed();
    QString plain; // the number without grouping, for the conversion
    qsizetype i = 0;
    if (i < folded.size() && (folded[i] == u'-' || folded[i] == u'+'))
        plain += folded[i++];
    int digits = 0;
    int groupDigits = 0; // digits since the last comma, or -1 before any comma
    bool grouping = false;
    for (; i < folded.size() && folded[i] != u'.'; ++i) {
        const char16_t c = folded[i].unicode();
        // "1,234,567" passes with 1 digit and then 3 before its commas; "1234,567" fails with 4
        // before the first.
        if (c == u',') {
            // Thousands grouping only: 1 to 3 digits before the first comma, then groups of 3.
            if (digits == 0 || (grouping ? groupDigits != 3 : groupDigits > 3))
                return std::nullopt;
            grouping = true;
            groupDigits = 0;
            continue;
        }
        if (c < u'0' || c > u'9')
            return std::nullopt;
        plain += QChar(c);
        ++digits;
        ++groupDigits;
    }
    // The last group has no comma after it to check it: "1,23" is refused here.
    if (grouping && groupDigits != 3)
        return std::nullopt;
    int decimals = 0;
    if (i < folded.size()) {
        plain += u'.';
        // A second point is no digit and is refused.
        for (++i; i < folded.size(); ++i) {
            const char16_t c = folded[i].unicode();
            if (c < u'0' || c > u'9')
                return std::nullopt;
            plain += QChar(c);
            ++decimals;
        }
    }
    // ".5" passes with no whole digits; a lone sign or point does not.
    if (digits == 0 && decimals == 0)
        return std::nullopt;
    bool ok = false;
    const double value = plain.toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}
