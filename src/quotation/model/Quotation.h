#pragma once
#include "platform/types/Value.h"

#include <QList>
#include <QString>
#include <array>

// One line of a quotation, by the columns of the line table.
struct QuotationLine {
    Value 品名;
    Value 数量;
    Value 単位;
    Value 単価;
    Value 金額;
    bool 非課税 = false;
    Value ふりがな;
    bool 小計 = false;
    Value 商品区分;
    bool 行挿入 = false;

    bool operator==(const QuotationLine &) const = default;
};

// A quotation as values: the header fields as the tab shows them (a text box's text, Null for an empty
// date or amount box) or as they are stored (Null where the column is Null), and its lines in order.
struct Quotation {
    QString 伝票番号; // the number as typed
    Value 日付;
    QString 日付表示; // the date as the box shows it, in the era or the Western pattern
    Value 顧客名;
    Value 顧客情報;
    Value 敬称;
    Value 税区分;
    Value メモ;
    Value 件名;
    Value 有効期限;
    Value 支払条件;
    Value 受渡場所;
    Value 納期;
    Value 消費税;
    Value 税抜計;
    Value 合計;
    Value 見積金額;
    std::array<Value, 4> 印鑑;
    QList<QuotationLine> lines;

    bool operator==(const Quotation &) const = default;
};
