/*
 * Translates between declared column types and the layer's ColumnType: one function reads a
 * declaration by its leading word, the other writes the declaration for a numeric type code.
 */
#include "ColumnInfo.h"

using namespace Qt::StringLiterals;

ColumnInfo ColumnInfo::fromDeclaration(const QString &name, QStringView declaredType)
{
    ColumnInfo c;
    c.name = name;
    c.declaredType = declaredType.toString();
    const QString t = declaredType.trimmed().toString().toUpper();
    if (t.startsWith(u"LONGTEXT"))
        c.type = ColumnType::LongText;
    else if (t.startsWith(u"TEXT")) {
        c.type = ColumnType::Text;
        const qsizetype open = t.indexOf(u'('), close = t.indexOf(u')');
        // TEXT(50) has its brackets at 4 and 7, giving size 50; a plain TEXT, or brackets without
        // a number, gives 0, which means unlimited.
        if (open > 0 && close > open)
            c.size = t.mid(open + 1, close - open - 1).trimmed().toInt();
    } else if (t.startsWith(u"BYTE"))
        c.type = ColumnType::Byte;
    else if (t.startsWith(u"INTEGER16"))
        c.type = ColumnType::Integer16;
    else if (t.startsWith(u"INTEGER32") || t == u"INTEGER")
        c.type = ColumnType::Integer32;
    else if (t.startsWith(u"CURRENCY"))
        c.type = ColumnType::Currency;
    else if (t.startsWith(u"DOUBLE"))
        c.type = ColumnType::Double;
    else if (t.startsWith(u"DATE"))
        c.type = ColumnType::Date;
    else if (t.startsWith(u"YESNO"))
        c.type = ColumnType::YesNo;
    return c;
}

QString declarationForTypeCode(int typeCode, int size)
{
    switch (typeCode) {
    case 1:
        // A Null stored here is replaced by the default 0 instead of failing the statement.
        return u"YESNO NOT NULL ON CONFLICT REPLACE DEFAULT 0"_s;
    case 2:
        return u"BYTE"_s;
    case 3:
        return u"INTEGER16"_s;
    case 4:
        return u"INTEGER32"_s;
    case 5:
        return u"CURRENCY"_s;
    case 8:
        return u"DATE"_s;
    case 10:
        // A size outside 1 to 255 becomes 255, so 0 gives TEXT(255).
        return u"TEXT(%1)"_s.arg(size > 0 && size <= 255 ? size : 255);
    default:
        return {};
    }
}
