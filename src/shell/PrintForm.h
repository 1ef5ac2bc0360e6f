#pragma once
#include "platform/types/Value.h"

#include <QList>
#include <QString>

// The columns of 印刷フォーム, the print-layout settings table, by their index in a slot of the
// layout-settings cache (PrintState::PrnFormData), each with the value a Null column is loaded as.
namespace PrintForm {

struct Column {
    int index;
    QString name;
    Value nullDefault;
};

// Indices 0 (the key 型番) to 99 in order; 43 belongs to no column and is not listed.
const QList<Column> &columns();

#ifndef Q_MOC_RUN // moc cannot read the Japanese names
// The indices the report layouts read.
enum Index : int {
    型番 = 0,
    タイトル1 = 1,
    タイトル位置 = 7,
    LM = 8,
    TM = 9,
    T1 = 10,
    自社名フォント = 17,
    自社名サイズ = 18,
    自社情報フォント = 35,
    自社情報サイズ = 36,
    白紙罫線色 = 42,
    顧客名フォント = 44,
    顧客名サイズ = 45,
    顧客情報フォント = 52,
    顧客情報サイズ = 53,
    印鑑タイトル1 = 71,
    印鑑タイトル2 = 72,
    印鑑タイトル3 = 73,
    印鑑タイトル4 = 74,
    タイトル文字色 = 99,
};
#endif

} // namespace PrintForm
