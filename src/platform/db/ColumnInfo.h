#pragma once
#include <QString>
#include <QStringView>

// The column types the schema declares; values are converted by them on the way in and out.
enum class ColumnType { Text, LongText, Byte, Integer16, Integer32, Currency, Double, Date, YesNo, Other };

struct ColumnInfo {
    QString name;
    QString declaredType;
    ColumnType type = ColumnType::Other;
    int size = 0; // characters of a text column, 0 when unlimited or not a text

    static ColumnInfo fromDeclaration(const QString &name, QStringView declaredType);
};

// The declaration written for each type code of the table-definition interface
// (1 yes/no, 2 byte, 3 16-bit, 4 32-bit, 5 currency, 8 date, 10 text of `size` characters);
// empty for any other code.
QString declarationForTypeCode(int typeCode, int size);
