#include "ReportField.h"

#include "platform/text/NumberFormat.h"

QString ReportField::formatted(const Value &value) const
{
    if (value.isNull())
        return QString();
    if (outputPattern_.isEmpty())
        return value.type() == Value::Type::Double ? NumberFormat::format(*value.toDouble(), QStringView())
                                                   : value.toString();
    if (value.type() == Value::Type::Currency)
        return NumberFormat::format(*value.toCurrency(), outputPattern_);
    if (value.isNumber())
        return NumberFormat::format(*value.toDouble(), outputPattern_);
    // A text that reads as a number is shown as that number; any other value as it stands.
    if (const QString *text = value.text())
        if (const std::optional<double> number = NumberFormat::parse(*text))
            return NumberFormat::format(*number, outputPattern_);
    return value.toString();
}
