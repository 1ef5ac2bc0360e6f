/*
 * Adds table and row to a DbError, so DbError handlers catch it too.
 */
#include "ConversionError.h"

ConversionError::ConversionError(const QString &table, const QString &row, const DbError &cause)
    : DbError(cause.number(), cause.description()), table_(table), row_(row)
{
}
