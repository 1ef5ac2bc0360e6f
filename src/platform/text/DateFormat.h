#pragma once
#include <QDate>
#include <QString>
#include <QStringView>
#include <optional>

// Date patterns of date boxes and calendar headings: "gggee年mm月dd日", "gee/mm/dd", "yyyy年mm月dd日",
// "yyyy/mm/dd", "gggee年mm月", "yyyy年mm月". yyyy is the 4-digit Western year; ggg the Japanese era in
// full (平成), g its Latin letter (H); ee the year within the era in 2 digits (the first year is "01");
// mm and dd 2 digits; every other character stands as written. The eras are ICU's Japanese calendar.
namespace DateFormat {
// An invalid date, or one before the first era under an era pattern, gives "".
QString format(const QDate &date, QStringView pattern);
// Typed entry in the pattern: 1- or 2-digit fields, blanks around, full-width digits, and for an era the
// name in full or its letter in either case. A date that does not exist (平成31年05月01日, 2月30日,
// month 13, 平成00年) gives nothing. A pattern without a day gives the first of the month.
std::optional<QDate> parse(QStringView text, QStringView pattern);
} // namespace DateFormat
