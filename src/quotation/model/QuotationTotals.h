#pragma once
#include "Quotation.h"
#include "platform/types/Value.h"

#include <QList>
#include <QString>
#include <optional>

// The settings the totals depend on.
struct TotalsSettings {
    bool 税計算 = true;       // tax calculated at all
    QString 税端数;           // rounding of the tax: "切り捨て", "四捨五入", anything else rounds up
    QString 税区分;           // the quotation's tax category: "外税" adds the tax, "内税" includes it
    bool linesEdited = false; // lines changed since the last load: the quoted amount follows the total
};

// What the calculation gives for the total boxes and the subtotal lines.
struct QuotationTotals {
    Value 税抜計; // Null: the box is emptied
    Value 消費税;
    Value 合計;
    // The quoted amount: None leaves the box as it is.
    std::optional<Value> 見積金額;
    // One entry per line: the amount a subtotal line carries, None for every other line.
    QList<std::optional<Currency>> subtotals;
};

// The amounts of the lines, tax and totals. Subtotal lines are not summed; each carries the sum of the
// ordinary lines since the previous subtotal line.
QuotationTotals CalcTotals(const QList<QuotationLine> &lines, const TotalsSettings &settings);

// The tax rate is fixed, not a setting.
inline constexpr double TaxRate = 0.05;
