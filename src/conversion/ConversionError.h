#pragma once
#include "platform/db/DbError.h"

#include <QString>

// A conversion that stopped: the table and the old row it stopped at, and why. The engine's number and
// description are those of the failure underneath.
class ConversionError : public DbError {
public:
    // row: the old row by its key ("顧客名 O'Hara商事"), empty when the table itself failed.
    ConversionError(const QString &table, const QString &row, const DbError &cause);

    QString table() const { return table_; }
    QString row() const { return row_; }

private:
    QString table_;
    QString row_;
};
