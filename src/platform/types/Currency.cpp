/*
 * Turns doubles and decimal text into the raw count of ten-thousandths, and that count back into
 * text. Both parsers end in fromRaw, which checks nothing, so their range tests must come first.
 * What toString writes, fromString reads back to the same count, except close to the ends of the
 * 64-bit range.
 */
#include "Currency.h"

#include <cmath>
#include <limits>

std::optional<Currency> Currency::fromDouble(double value)
{
    if (!std::isfinite(value))
        return std::nullopt;
    const double scaled = value * double(Scale);
    // The bound lies just under 2^63 (about 9.22e18), so the cast below cannot overflow; a product
    // that became infinite stops here too.
    if (std::fabs(scaled) >= 9.2e18)
        return std::nullopt;
    // nearbyint rounds halves to even under the default rounding mode.
    return fromRaw(std::int64_t(std::nearbyint(scaled)));
}

std::optional<Currency> Currency::fromString(QStringView text)
{
    text = text.trimmed();
    if (text.isEmpty())
        return std::nullopt;
    bool negative = false;
    qsizetype i = 0;
    if (text[0] == u'-' || text[0] == u'+') {
        negative = text[0] == u'-';
        ++i;
    }
    std::int64_t whole = 0;
    int wholeDigits = 0;
    for (; i < text.size() && text[i] != u'.'; ++i) {
        const QChar c = text[i];
        // Group positions are not checked: "1,2,3" reads as 123, but a leading comma fails the
        // digit test.
        if (c == u',' && wholeDigits > 0)
            continue;
        if (!c.isDigit() || c.unicode() > '9')
            return std::nullopt;
        // Tested before multiplying and with room for four decimals and a round-up, so neither
        // whole nor raw can overflow.
        if (whole > (std::numeric_limits<std::int64_t>::max() / Scale - 9) / 10)
            return std::nullopt;
        whole = whole * 10 + (c.unicode() - '0');
        ++wholeDigits;
    }
    std::int64_t fraction = 0;
    int fractionDigits = 0;
    bool roundUp = false;
    bool sawDecimals = false;
    if (i < text.size()) {
        ++i;             // the point
        int beyond = -1; // first digit past the fourth decimal
        bool stickyBeyond = false;
        for (; i < text.size(); ++i) {
            const QChar c = text[i];
            if (!c.isDigit() || c.unicode() > '9')
                return std::nullopt;
            sawDecimals = true;
            const int d = c.unicode() - '0';
            if (fractionDigits < 4) {
                fraction = fraction * 10 + d;
                ++fractionDigits;
            } else if (beyond < 0) {
                beyond = d;
            } else if (d != 0) {
                stickyBeyond = true;
            }
        }
        for (; fractionDigits < 4; ++fractionDigits)
            fraction *= 10;
        // A tie goes to the even fourth decimal: 0.00005 gives 0, 0.00015 gives 0.0002, but
        // 0.000051 is past the tie and gives 0.0001.
        if (beyond > 5 || (beyond == 5 && (stickyBeyond || (fraction % 2) == 1)))
            roundUp = true;
    }
    if (wholeDigits == 0 && !sawDecimals)
        return std::nullopt;
    std::int64_t raw = whole * Scale + fraction + (roundUp ? 1 : 0);
    return fromRaw(negative ? -raw : raw);
}

QString Currency::toString() const
{
    const bool negative = raw_ < 0;
    // Negated as unsigned, because the lowest 64-bit value has no positive signed counterpart.
    const std::uint64_t magnitude = negative ? std::uint64_t(0) - std::uint64_t(raw_) : std::uint64_t(raw_);
    QString s = QString::number(magnitude / Scale);
    std::uint64_t fraction = magnitude % Scale;
    if (fraction != 0) {
        QString digits = QString::number(fraction).rightJustified(4, u'0');
        while (digits.endsWith(u'0'))
            digits.chop(1);
        s += u'.' + digits;
    }
    return negative ? u'-' + s : s;
}
