#pragma once
#include "MasterTable.h"

#include <QString>

class ModKestM;

// One customer as the customer window's pane shows it.
struct CustomerDetail {
    QString 顧客名;
    QString 顧客情報;
    QString ふりがな;
    QString 敬称;
    QString 税区分;
};

// The customer master 顧客マスタ of the data file and its work copy w顧客マスタ, the customer window's list
// (rows in the order they were added). Each operation that changes stored rows is one transaction: a
// failure is thrown as DbError and leaves the tables as they were.
class CustomerStore {
public:
    explicit CustomerStore(ModKestM &state);

    void clearList();
    // Replaces the list by the stored customers whose name holds `name` and whose reading holds `kana`, each
    // text taken literally and no condition when it is empty, in reading order.
    void readList(const QString &name, const QString &kana);
    // Stores every listed row with a name under that name: the first stored row of the name takes its
    // values, a name not stored yet is added. Of several rows with one name the last one's values remain.
    // Rows without a name are skipped; nothing is deleted or renamed.
    void registerList();
    // Deletes every stored customer whose name a marked row holds, then the marked rows from the list.
    // Returns the number of marked rows; with none, nothing changes.
    int removeMarked();
    // Stores one customer under its name: the first stored row of the name, or a new one.
    void registerOne(const CustomerDetail &customer);
    // Deletes every stored customer of that name.
    void removeOne(const QString &name);
    // Replaces the list by imported customers: 顧客名, 顧客情報, ふりがな, 敬称 a row. Returns the number of
    // rows that lost a value the list's columns refuse.
    int replaceList(const QList<QList<Value>> &rows);
    static QStringList importedColumns();

private:
    MasterTable table;
};
