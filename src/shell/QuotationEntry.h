#pragma once
#include "platform/types/Value.h"

#include <QString>

// A product chosen in a master window for the line being edited; a Null value leaves the line's cell.
struct ProductChoice {
    Value 品名;
    Value 単位;
    Value 単価;
    Value 非課税;
    Value ふりがな;
    Value 商品区分;
};

// What the master windows put into the open quotation. The quotation tab implements it and the frame
// hands it to them, so that no window includes the tab.
class QuotationEntry {
public:
    virtual ~QuotationEntry() = default;
    // The customer name box takes the name and the information box the information, each unless it is
    // empty; then the name box has the focus, its window in front.
    virtual void putCustomer(const QString &name, const QString &info) = 0;
    // Gives the customer name box the focus, its window in front, changing nothing.
    virtual void focusCustomer() = 0;
    // Writes the product into the current line, makes its quantity cell current and gives the line grid
    // the focus, its window in front. A subtotal line takes nothing: the line grid's notice is shown and
    // false returned.
    virtual bool putProduct(const ProductChoice &product) = 0;
};
