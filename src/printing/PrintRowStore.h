#pragma once
#include "PrintRows.h"

#include <QList>

class Database;
struct PrintState;
struct Settings;

// The print rows of the pre-printed form in w見積書明細印刷 on the work file, which its layout prints in
// the order they were added. Failures are thrown as DbError.
class PrintRowStore {
public:
    explicit PrintRowStore(Database &work) : db(work) {}

    // The table's rows replaced by the rows of the lines of w明細, in one transaction: a failure leaves
    // the rows of the last print.
    void rebuild(const Settings &settings, const PrintState &print);
    // The same with the given rows.
    void write(const QList<PrintRow> &rows);
    // The rows in the order they were added.
    QList<PrintRow> read();

private:
    // A work file made before the sign columns gets them.
    void addMissingColumns();

    Database &db;
};
