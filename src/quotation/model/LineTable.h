#pragma once
#include "Quotation.h"

#include <cstdint>
#include <functional>

class Database;

// The line table w明細 of the quotation being edited: exactly a hundred lines numbered 1 to 100, which
// the line grid edits. Every change that rebuilds the table runs in one transaction on the work file, so
// that a failure leaves the lines as they were. Failures are thrown as DbError.
class LineTable {
public:
    explicit LineTable(Database &work) : db(work) {}

    static constexpr int LastLine = 100;

    // Empties the table and adds the hundred empty lines.
    void reset();
    // The lines in order of their number; with rowids, each line's row id too.
    QList<QuotationLine> read(QList<std::int64_t> *rowids = nullptr);
    // The given lines go into the lines from 1 on, whatever else those held; the rest stay.
    void fill(const QList<QuotationLine> &lines);
    // The table emptied and written anew in one transaction: the given lines from 1 on (the first hundred),
    // empty lines after them. Returns the hundred lines as the table now holds them, so that whoever
    // wrote them need not read them back.
    QList<QuotationLine> replace(const QList<QuotationLine> &lines);

    // Sets the amount of the line with that row id.
    void setAmount(std::int64_t rowid, const Value &amount);

    // Line 100 can be pushed out of the table only when it holds nothing.
    bool lastLineFree();
    // What the subtotal rules look at in a line; a missing line is neither a subtotal nor named.
    struct LineFields {
        bool subtotal = false;
        bool blankName = true;
    };
    LineFields lineAt(int number);

    // A blank inserted line at number n; the lines from n on move down one and the last one drops out.
    void insertBlank(int n);
    // Line n removed; the lines after it move up and an empty line 100 is added.
    void remove(int n);
    // A subtotal line at n carrying the sum of the lines since the previous subtotal line above.
    void insertSubtotal(int n);

private:
    // Empty lines numbered from first to the last line.
    void addEmptyLines(int first);
    // Copies the lines to w明細ソート and rebuilds w明細 from the copy; putBack adds the lines in their
    // final order, so that a reading without an order sees them by number.
    void rebuild(const std::function<void(const QString &carried)> &putBack);
    void putBack(const QString &carried, int first, int last, int shift);

    Database &db;
};
