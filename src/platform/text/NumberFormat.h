#pragma once
#include "platform/types/Currency.h"

#include <QString>
#include <QStringView>
#include <optional>

// Display patterns of number cells and boxes, and what a clerk types into them.
namespace NumberFormat {
// "#,###" and "###,###,###,###": whole number with thousands separators, rounded halves away from zero;
// a value that rounds to zero shows as "". "#,##0": the same, but zero shows as "0". "Standard" and
// "#,##0.00": thousands separators and exactly two decimals ("1,234.50", "0.00").
// Negative numbers get a leading "-". Any other pattern: plain shortest decimal text.
// A double is rounded on its 15 significant decimal digits, so 2.675 shows as "2.68".
QString format(double value, QStringView pattern);
// Exact: the decimal digits of the Currency, never a double.
QString format(const Currency &value, QStringView pattern);
// Optional sign, digits with optional "," thousands grouping, optional decimals; blanks around allowed;
// full-width digits and signs accepted. Anything else gives nothing.
std::optional<double> parse(QStringView text);
} // namespace NumberFormat
