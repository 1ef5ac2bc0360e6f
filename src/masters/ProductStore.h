#pragma once
#include "MasterTable.h"

#include <QString>
#include <QStringList>

class ModKestM;

// One product as the product window's pane shows it.
struct ProductDetail {
    QString 品名;
    QString 単位;
    Value 単価; // Currency, or Null for an empty box
    bool 非課税 = false;
    QString ふりがな;
    QString 商品区分;
};

// The product master 商品マスタ and its work copy w商品マスタ, the product window's list, with the unit and
// category lists the window offers. Each operation that changes stored rows is one transaction: a failure
// is thrown as DbError and leaves the tables as they were.
class ProductStore {
public:
    explicit ProductStore(ModKestM &state);

    void clearList();
    // Replaces the list by the stored products of exactly that category (none: every category) whose name
    // holds `name` and whose reading holds `kana` (each taken literally, no condition when empty), by name
    // when byName, else by reading.
    void readList(const QString &category, const QString &name, const QString &kana, bool byName);
    void registerList();
    int removeMarked();
    void registerOne(const ProductDetail &product);
    void removeOne(const QString &name);
    // Replaces the list by imported products: 品名, 単位, 単価, 非課税, ふりがな, 商品区分 a row. Returns the
    // number of rows that lost a value the list's columns refuse.
    int replaceList(const QList<QList<Value>> &rows);
    static QStringList importedColumns();

    // The texts of a code kind, free slots left out, in code order.
    QStringList codeTexts(const QString &kind);
    // Rebuilds the unit drop-down's table w単位参照 and gives its texts.
    QStringList rebuildUnits();
    // Rebuilds the category drop-down's table w商品区分参照.
    void rebuildCategories();

private:
    void rebuildCodeList(const QString &table, const QString &kind);

    ModKestM &state;
    MasterTable table;
};
