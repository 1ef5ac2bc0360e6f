#pragma once
#include "platform/types/Value.h"

#include <QList>
#include <QString>
#include <QStringList>

class ModKestM;

// A master table of the data file (顧客マスタ, 商品マスタ), keyed by a name matched exactly, and its work
// copy on the work file ("w" + the table's name), the list of a master window: its rows in the order they
// were added. Each operation that changes stored rows is one transaction: a failure is thrown as DbError
// and leaves both tables as they were.
class MasterTable {
public:
    // columns: the copied columns after the key, in the tables' order.
    MasterTable(ModKestM &state, QString table, QString key, QStringList columns);

    void clearList();
    // Replaces the list by the stored rows that meet the conditions (SQL on the master's columns, every
    // value a parameter), in the order given.
    void readList(const QStringList &conditions, const QList<Value> &params, const QString &order);
    // Stores every listed row with a name under that name: the first stored row of the name takes its
    // values, a name not stored yet is added. Of several rows with one name the last one's values remain.
    // Rows without a name (Null or empty) are skipped; nothing is deleted or renamed.
    void registerList();
    // Deletes every stored row whose name a marked row holds, then the marked rows from the list. Returns
    // the number of marked rows; with none, nothing changes.
    int removeMarked();
    // Stores one row under its name (values: the key, then the columns): the first stored row of the
    // name, or a new one.
    void registerOne(const QList<Value> &values);
    // Deletes every stored row of that name.
    void removeOne(const QString &name);
    // Replaces the list by rows of values for the given columns of the work table, each value as the
    // column takes it; a value a column refuses is left out (Null). Returns the number of rows that lost
    // a value.
    int replaceList(const QStringList &columns, const QList<QList<Value>> &rows);

private:
    ModKestM &state;
    QString table, master, work, key;
    QStringList columns;
};
