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
// A date typed in any of the common forms, whatever the pattern: the Western year in four digits with
// "/", "-" or "." between the fields, with none (20261224), or with 年 月 日 (2026年12月24日, the 日
// may be left off); the era by its name or its letter with a one- or two-digit year or 元 (令和元年5月1日,
// R8.12.24, H180210). Full-width characters, the marks an input method types for the separators (ー ・ 。)
// and blanks next to a separator or a 年 月 日 are taken. A text that is no date, or a date that does
// not exist (2026/02/30, 令和8年2月30日, 平成31年05月01日), gives nothing.
std::optional<QDate> read(QStringView text);
} // namespace DateFormat
