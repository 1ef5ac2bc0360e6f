/*
 * Turns the lines of a quotation into the rows a pre-printed form takes. build goes through the
 * lines once, splits quantity and unit price with wholePart and decimalText, takes their signs
 * from the unsplit values, and then appends the closing rows the settings ask for. Both number
 * helpers answer a value they cannot split with Null, so a bad number leaves its cells unset and
 * does not stop the run. Nothing is kept between calls.
 */
#include "PrintRows.h"

#include "shell/PrintState.h"
#include "shell/Settings.h"

#include <QLocale>
#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace PrintRows {

namespace {

// The bounds are held in 64 bits so that wholePart can compare a larger whole part before anything
// narrows it.
constexpr std::int64_t Lowest = std::numeric_limits<std::int32_t>::min();
constexpr std::int64_t Highest = std::numeric_limits<std::int32_t>::max();

// The digits after the decimal point: exact for money, the shortest form that reads back as the same
// double otherwise (0.29, not 0.28999…); empty for a whole value, none for what is not a finite number.
std::optional<QString> fractionDigits(const Value &value)
{
    QString text;
    if (value.type() == Value::Type::Currency) {
        text = value.toCurrency()->toString();
    } else if (value.isNumber()) {
        const double number = *value.toDouble();
        if (!std::isfinite(number))
            return std::nullopt;
        // The 'f' format keeps an exponent out of the text: 0.00001 becomes "0.00001", whose
        // digits are "00001", not something like "1e-05" with no point to find.
        text = QString::number(number, 'f', QLocale::FloatingPointShortest);
    } else {
        return std::nullopt;
    }
    const qsizetype point = text.indexOf(u'.');
    return point < 0 ? QString() : text.mid(point + 1);
}

bool isNegative(const Value &value)
{
    if (value.type() == Value::Type::Currency)
        return value.toCurrency()->raw() < 0;
    return value.isNumber() && *value.toDouble() < 0;
}

bool hasAmount(const QuotationLine &line)
{
    const std::optional<Currency> amount = line.金額.toCurrency();
    return amount && !amount->isZero();
}

PrintRow closingRow(const QString &text, const Value &amount)
{
    PrintRow row;
    row.商品名 = Value(text);
    row.金額 = amount;
    return row;
}

} // namespace

Value wholePart(const Value &value)
{
    std::int64_t whole = 0;
    if (value.type() == Value::Type::Currency) {
        whole = value.toCurrency()->wholeYen();
    } else {
        if (!value.isNumber())
            return Value();
        const double number = *value.toDouble();
        // Tested before the cast, since converting a double that does not fit the integer type is
        // undefined. 2147483647.9 passes and truncates to 2147483647; 2147483648 passes here too
        // and is turned away by the range test below.
        if (!std::isfinite(number) || std::fabs(number) > double(Highest) + 1)
            return Value();
        whole = std::int64_t(std::trunc(number));
    }
    if (whole < Lowest || whole > Highest)
        return Value();
    return Value(whole);
}

Value decimalText(const Value &value, bool zeros)
{
    const std::optional<QString> digits = fractionDigits(value);
    if (!digits)
        return Value();
    if (digits->isEmpty())
        return Value(zeros ? u"00"_s : u"  "_s);
    return Value(digits->left(2));
}

QList<PrintRow> build(const QList<QuotationLine> &lines, const Settings &settings, const PrintState &print)
{
    QList<PrintRow> rows;
    if (lines.isEmpty())
        return rows;
    // The setting decides only how a whole value fills its decimal column. A quantity of 1.5 gives
    // "5" under every setting.
    const QString &decimals = settings.Cfg小数;
    const bool quantityZeros = decimals == u"数量+単価" || decimals == u"数量";
    const bool priceZeros = decimals == u"数量+単価" || decimals == u"単価";
    for (const QuotationLine &line : lines) {
        // A nameless line with an amount prints too: its amount is in the totals below.
        if (line.品名.isNull() && !hasAmount(line))
            continue;
        PrintRow row;
        row.商品名 = line.品名;
        row.数量 = wholePart(line.数量);
        row.数量小数部 = decimalText(line.数量, quantityZeros);
        row.単価小数部 = decimalText(line.単価, priceZeros);
        row.単位 = line.単位;
        row.単価 = wholePart(line.単価);
        row.金額 = line.金額;
        row.小計 = line.小計;
        row.NegativeQuantity = isNegative(line.数量);
        row.NegativePrice = isNegative(line.単価);
        rows << row;
    }
    if (settings.Cfg税計算) {
        rows << closingRow(NetTotalText, print.Prn税抜計) << closingRow(TaxTotalText, print.Prn消費税);
    } else if (!print.Prn消費税.isNull() && print.Prn税区分.toString() == u"外税") {
        rows << closingRow(TaxNoteText, Value());
    }
    return rows;
}

} // namespace PrintRows
