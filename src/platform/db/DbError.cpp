/*
 * Joins number and description for what(), keeping both for callers.
 */
#include "DbError.h"

DbError::DbError(int number, const QString &description)
    : std::runtime_error(QString(QString::number(number) + u": " + description).toStdString()),
      number_(number), description_(description)
{
}
