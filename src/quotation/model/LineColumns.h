#pragma once
#include <QString>

// The columns of the line table w明細 in table order; they are the line grid's column indices too.
namespace LineColumns {
#ifndef Q_MOC_RUN // moc cannot read the Japanese names
enum Column : int {
    行番号,
    品名,
    数量,
    単位,
    単価,
    金額,
    非課税,
    ふりがな,
    小計,
    商品区分,
    行挿入,
    Bold,
    Count
};
#endif

// The table's name of the column.
QString name(Column column);
} // namespace LineColumns
