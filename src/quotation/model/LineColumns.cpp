/*
 * Maps a line column's index to its name in the table, with an empty string for Count and anything
 * out of range.
 */
#include "LineColumns.h"

QString LineColumns::name(Column column)
{
    static const char16_t *const names[Count] = {u"行番号", u"品名",     u"数量",   u"単位",
                                                 u"単価",   u"金額",     u"非課税", u"ふりがな",
                                                 u"小計",   u"商品区分", u"行挿入", u"Bold"};
    return column >= 0 && column < Count ? QString::fromUtf16(names[column]) : QString();
}
