#pragma once
#include <QDate>
#include <QString>

// The quotations the save child writes over and over: save i goes under number 1 + (i - 1) % 3 as version i.
// Every version has its own line count, subject, date and unit price, so a stored quotation shows whether
// its header and lines come from one save.
namespace SaveRounds {

inline int numberOf(int version)
{
    return 1 + (version - 1) % 3;
}
inline int lineCount(int version)
{
    return 1 + version % 7;
}
inline QString subject(int version)
{
    return QStringLiteral("v%1").arg(version);
}
inline QDate date(int version)
{
    return QDate(2020, 1, 1).addDays(version);
}
inline QString productName(int line)
{
    return QStringLiteral("品%1").arg(line + 1);
}
inline const QString Customer = QStringLiteral("客");

} // namespace SaveRounds
