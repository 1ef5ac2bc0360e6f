#pragma once
#include "platform/types/Currency.h"
#include "platform/types/Value.h"

#include <QString>
#include <QStringList>
#include <optional>

class ModKestM;

// The lists and lookups the quotation tab offers from the master tables. They are lists and
// cosmetics: a read that fails gives an empty list or nothing found.
class QuotationLists {
public:
    explicit QuotationLists(ModKestM &state) : state(state) {}

    // The stored customers' names in reading order; None when no customer is stored.
    std::optional<QStringList> customerNames();
    // The texts of one code kind in code order.
    QStringList codeTexts(const QString &kind);
    // Rebuilds the product drop-down's table w商品参照 in the product order setting.
    void rebuildProducts();
    // Rebuilds the unit drop-down's table w単位参照.
    void rebuildUnits();

    struct Product {
        QString 単位;
        Currency 単価;
        bool 非課税 = false;
        Value ふりがな;
    };
    std::optional<Product> findProduct(const Value &name);
    struct Customer {
        Value 顧客情報;
        Value 敬称;
        Value 税区分;
    };
    std::optional<Customer> findCustomer(const Value &name);

private:
    ModKestM &state;
};
