#pragma once
#include <QString>
#include <QStringView>
#include <compare>
#include <cstdint>
#include <optional>

// Fixed-point money: a 64-bit count of ten-thousandths of a yen. Sums never pass through a double.
class Currency {
public:
    static constexpr std::int64_t Scale = 10000;

    constexpr Currency() = default;
    static constexpr Currency fromRaw(std::int64_t raw)
    {
        Currency c;
        c.raw_ = raw;
        return c;
    }
    static constexpr Currency fromYen(std::int64_t yen) { return fromRaw(yen * Scale); }
    // Rounds to four decimals, halves to the even neighbour (the platform's currency conversion);
    // nothing when the value is not finite or beyond the 64-bit range.
    static std::optional<Currency> fromDouble(double value);
    // Exact decimal text: optional sign, digits with optional "," grouping, up to four decimals
    // (more decimals are rounded half to even). Blanks around are allowed.
    static std::optional<Currency> fromString(QStringView text);

    constexpr std::int64_t raw() const { return raw_; }
    double toDouble() const { return double(raw_) / double(Scale); }
    // The whole yen, the fraction cut off towards zero.
    constexpr std::int64_t wholeYen() const { return raw_ / Scale; }
    constexpr bool isZero() const { return raw_ == 0; }
    // Plain decimal text without grouping: "1234.5678", "-12", "0.5".
    QString toString() const;

    constexpr Currency operator-() const { return fromRaw(-raw_); }
    constexpr Currency operator+(Currency o) const { return fromRaw(raw_ + o.raw_); }
    constexpr Currency operator-(Currency o) const { return fromRaw(raw_ - o.raw_); }
    constexpr Currency &operator+=(Currency o)
    {
        raw_ += o.raw_;
        return *this;
    }
    constexpr Currency &operator-=(Currency o)
    {
        raw_ -= o.raw_;
        return *this;
    }
    constexpr auto operator<=>(const Currency &) const = default;

private:
    std::int64_t raw_ = 0;
};
