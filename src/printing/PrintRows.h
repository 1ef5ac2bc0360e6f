#pragma once
#include "platform/types/Value.h"
#include "quotation/model/Quotation.h"

#include <QList>
#include <QString>

struct PrintState;
struct Settings;

// One row of w見積書明細印刷, the rows the pre-printed form K-352 prints: a quotation line with its quantity
// and unit price split into a whole part and a decimal text, or a closing row. A field a row does not set
// is Null (false for a yes/no), as a new row of the table starts.
struct PrintRow {
    Value 商品名;
    Value 数量;       // whole part of the quantity
    Value 数量小数部; // its decimal text, at most two characters
    Value 単価小数部;
    Value 単位;
    Value 単価; // whole part of the unit price
    Value 金額;
    bool 小計 = false;
    // The value is below zero. Carries the sign of a value between -1 and 0, whose whole part 0 cannot.
    bool NegativeQuantity = false;
    bool NegativePrice = false;

    bool operator==(const PrintRow &) const = default;
};

namespace PrintRows {

inline const QString NetTotalText = QStringLiteral("　　　　　**** 税抜計 ****");
inline const QString TaxTotalText = QStringLiteral("　　　　　**** 税額計 ****");
inline const QString TaxNoteText = QStringLiteral("[合計金額には税額は含まれていません]");

// Truncated toward zero (12.75 gives 12, -1.5 gives -1, -0.5 gives 0); Null for Null, for what is not a
// finite number, and for a whole part beyond the table's 32-bit column.
Value wholePart(const Value &value);
// The first two digits after the point of the value's shortest decimal form, not rounded, without the
// sign (1.239 gives "23", 2.5 "5", 0.29 "29"); a whole value gives "00" when zeros fills the column, else
// two ASCII blanks; Null (the field unset) for Null or what is not a finite number.
Value decimalText(const Value &value, bool zeros);

// The rows for the lines in their order, then the closing rows: a row for every line with a name or an
// amount other than 0 (a nameless one with its name empty), and with tax calculation on the rows of the
// amount before tax and of the tax, whatever the category; off, the note on tax for "外税" with a tax
// amount. No line, no row at all.
QList<PrintRow> build(const QList<QuotationLine> &lines, const Settings &settings, const PrintState &print);

} // namespace PrintRows
