#include "Value.h"

#include <QDebug>
#include <cmath>

QString Value::toString() const
{
    switch (type()) {
    case Type::Null:
        return {};
    case Type::Text:
        return std::get<QString>(v);
    case Type::Integer:
        return QString::number(std::get<std::int64_t>(v));
    case Type::Double:
        return QString::number(std::get<double>(v), 'g', 15);
    case Type::Currency:
        return std::get<Currency>(v).toString();
    case Type::Date:
        return std::get<QDate>(v).toString(u"yyyy/MM/dd");
    case Type::Bool:
        return std::get<bool>(v) ? QStringLiteral("True") : QStringLiteral("False");
    }
    return {};
}

std::optional<std::int64_t> Value::toInteger() const
{
    switch (type()) {
    case Type::Integer:
        return std::get<std::int64_t>(v);
    case Type::Double: {
        const double d = std::get<double>(v);
        // Keeps the cast within 64 bits; nearbyint then takes halves to even under the default
        // rounding mode, as the currency case does.
        if (!std::isfinite(d) || std::fabs(d) > 9.2e18)
            return std::nullopt;
        return std::int64_t(std::nearbyint(d));
    }
    case Type::Currency: {
        const std::int64_t raw = std::get<Currency>(v).raw();
        // Division cuts towards zero and rest keeps the sign of raw. 2.5 yen is raw 25000: whole
        // 2, twice 10000, a tie on an even number, so 2. Raw -35000 gives whole -3, a tie on an
        // odd number, so -4.
        const std::int64_t whole = raw / Currency::Scale;
        const std::int64_t rest = raw % Currency::Scale;
        // halves to even, as the platform converts to whole numbers
        const std::int64_t twice = 2 * std::abs(rest);
        if (twice > Currency::Scale || (twice == Currency::Scale && (whole % 2) != 0))
            return whole + (raw < 0 ? -1 : 1);
        return whole;
    }
    case Type::Bool:
        return std::get<bool>(v) ? -1 : 0;
    case Type::Text: {
        const auto d = toDouble();
        if (!d)
            return std::nullopt;
        // The text passes through a double, so whole numbers beyond 2^53 can lose their last
        // digits.
        return Value(*d).toInteger();
    }
    default:
        return std::nullopt;
    }
}

std::optional<double> Value::toDouble() const
{
    switch (type()) {
    case Type::Integer:
        return double(std::get<std::int64_t>(v));
    case Type::Double:
        return std::get<double>(v);
    case Type::Currency:
        return std::get<Currency>(v).toDouble();
    case Type::Bool:
        return std::get<bool>(v) ? -1.0 : 0.0;
    case Type::Text: {
        QString t = std::get<QString>(v).trimmed();
        // Commas are dropped wherever they stand, before the number is parsed.
        t.remove(u',');
        bool ok = false;
        const double d = t.toDouble(&ok);
        if (!ok || !std::isfinite(d))
            return std::nullopt;
        return d;
    }
    default:
        return std::nullopt;
    }
}

std::optional<Currency> Value::toCurrency() const
{
    switch (type()) {
    case Type::Currency:
        return std::get<Currency>(v);
    case Type::Integer:
        return Currency::fromYen(std::get<std::int64_t>(v));
    case Type::Text:
        return Currency::fromString(std::get<QString>(v));
    default: {
        const auto d = toDouble();
        if (!d)
            return std::nullopt;
        return Currency::fromDouble(*d);
    }
    }
}

std::optional<QDate> Value::toDate() const
{
    if (type() == Type::Date)
        return std::get<QDate>(v);
    if (type() == Type::Text) {
        const QString t = std::get<QString>(v).trimmed();
        for (const auto format : {u"yyyy/MM/dd", u"yyyy-MM-dd", u"yyyy/M/d", u"yyyy-M-d"}) {
            const QDate d = QDate::fromString(t, format);
            if (d.isValid())
                return d;
        }
        // An ISO text with a time of day keeps the day.
        const QDate d = QDate::fromString(t.left(10), u"yyyy-MM-dd");
        if (d.isValid())
            return d;
    }
    return std::nullopt;
}

bool Value::toBool() const
{
    switch (type()) {
    case Type::Null:
        return false;
    case Type::Bool:
        return std::get<bool>(v);
    case Type::Text: {
        // The "True" that toString writes reads back as true; "False" is no number and so ends up
        // false, like any other text that does not parse.
        const QString t = std::get<QString>(v).trimmed();
        if (t.compare(u"true", Qt::CaseInsensitive) == 0)
            return true;
        const auto d = toDouble();
        return d && *d != 0.0;
    }
    default: {
        const auto d = toDouble();
        return d && *d != 0.0;
    }
    }
}

QDebug operator<<(QDebug dbg, const Value &value)
{
    QDebugStateSaver saver(dbg);
    if (value.isNull())
        dbg.nospace() << "Value(Null)";
    else
        dbg.nospace() << "Value(" << int(value.type()) << ", " << value.toString() << ")";
    return dbg;
}
