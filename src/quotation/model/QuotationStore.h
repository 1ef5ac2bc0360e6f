#pragma once
#include "Quotation.h"

#include <QHash>

#include <cstdint>
#include <optional>

class ModKestM;

// Stored quotations: header rows in 見積書ヘッダ, lines in 見積書, by quotation number. Each operation is
// one transaction on the data file; every failure is thrown as DbError and leaves the stored rows as
// they were.
class QuotationStore {
public:
    explicit QuotationStore(ModKestM &state) : state(state) {}

    // The quotation stored under the number: its header as stored and its first hundred lines in order,
    // a subtotal line without quantity, unit and price. None when no header is stored under it.
    std::optional<Quotation> load(std::int32_t number);
    // Replaces the quotation of the number, with the registrations on the way: the customer, the
    // products, the condition texts, then the lines (each registering its unit), the header and the
    // counter. Lines are written up to the first one that ends them (endsLines).
    void save(std::int32_t number, const Quotation &quotation);
    // Removes the header and lines of the number.
    void remove(std::int32_t number);

    // The quotation counter: "Get" gives the next number, "Set" raises the counter to value. A database
    // error leaves the counter as it was; inside a transaction on the data file it is thrown.
    QString Proc管理(const QString &counterName, const QString &mode, const QString &value = QString());

    // The registrations of a save; each throws DbError.
    void AutoEntry顧客マスタ(const Quotation &quotation);
    void AutoEntry商品(const QList<QuotationLine> &lines);
    void AutoEntry見積条件(const Quotation &quotation);

    // A line with neither a name nor an amount that was not inserted as a blank line: the stored lines
    // end before the first one.
    static bool endsLines(const QuotationLine &line);
    // The first line that ends the lines while a line with a name or an amount follows it: saving would
    // drop that later line, so a save is refused. None when the lines run on without such a gap.
    static std::optional<qsizetype> gapAboveFilledLine(const QList<QuotationLine> &lines);

    // The sizes of the header's text columns, by column name; a column without a size is left out.
    // Throws DbError.
    QHash<QString, int> headerTextSizes();

    // A product name as the product master keys it: without leading and trailing ASCII blanks (a
    // full-width space may belong to the name).
    static QString productKey(const QString &name);

private:
    void writeLines(std::int32_t number, const Quotation &quotation);
    void writeHeader(std::int32_t number, const Quotation &quotation);

    ModKestM &state;
};
