#pragma once
#include "Currency.h"

#include <QDate>
#include <QString>
#include <cstdint>
#include <optional>
#include <type_traits>
#include <variant>

// What a database column or a bound control holds: Null, text, whole number, floating number,
// currency, date or yes/no.
class Value {
public:
    enum class Type { Null, Text, Integer, Double, Currency, Date, Bool };

    Value() = default;
    Value(const QString &text) : v(text) {}
    Value(const char16_t *text) : v(QString::fromUtf16(text)) {}
    Value(std::int64_t n) : v(n) {}
    Value(int n) : v(std::int64_t(n)) {}
    Value(double d) : v(d) {}
    Value(Currency c) : v(c) {}
    Value(QDate d) : v(d.isValid() ? Storage(d) : Storage(std::monostate{})) {}
    Value(bool b) : v(b) {}
    // A plain char pointer would silently become a bool.
    Value(const char *) = delete;
    template <typename T> Value(const std::optional<T> &o) : Value(o ? Value(*o) : Value()) {}

    static Value null() { return {}; }

    Type type() const { return Type(v.index()); }
    bool isNull() const { return type() == Type::Null; }
    bool isNumber() const
    {
        return type() == Type::Integer || type() == Type::Double || type() == Type::Currency;
    }

    // Null gives the empty text; numbers in plain decimal form; a date as yyyy/mm/dd; yes/no as
    // "True"/"False".
    QString toString() const;
    // Conversions that fail give nothing: a text converts when it holds a plain number (or a date).
    std::optional<std::int64_t> toInteger() const;
    std::optional<double> toDouble() const;
    std::optional<Currency> toCurrency() const;
    std::optional<QDate> toDate() const;
    // Null, zero and the empty text are false.
    bool toBool() const;

    const QString *text() const { return std::get_if<QString>(&v); }

    bool operator==(const Value &other) const = default;

private:
    using Storage = std::variant<std::monostate, QString, std::int64_t, double, Currency, QDate, bool>;
    Storage v;
};

QDebug operator<<(QDebug dbg, const Value &value);
