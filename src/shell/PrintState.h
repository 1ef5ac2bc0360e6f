#pragma once
#include "platform/types/Value.h"

#include <array>
#include <cstdint>

// What is being printed: the quotation's header values as the print dispatch copies them, the count of
// its filled lines, and the layout-settings cache with the current layout's slot. Empty until the first
// print.
struct PrintState {
    Value PrnNo, Prn日付, Prn顧客名, Prn顧客情報, Prn自社情報, Prn税抜計, Prn消費税, Prn見積金額, Prn件名,
        Prn有効期限, Prn支払条件, Prn受渡場所, Prn納期, Prnメモ, Prn敬称, Prn税区分;
    std::int16_t PrnLineNum = 0;
    Value PrnFormNo;
    // Twenty slots of a hundred values; slots 1 to 19 hold layouts.
    std::array<std::array<Value, 100>, 20> PrnFormData;
};
