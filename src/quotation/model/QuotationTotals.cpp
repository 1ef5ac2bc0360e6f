/*
 * Adds up quotation lines in one pass and derives the tax and total boxes from the sums. The pass
 * fills one subtotal entry per line; the tax branch then works from the total and the taxable
 * part. It touches no controls and no database, so the caller must put the results into the boxes
 * and lines.
 */
#include "QuotationTotals.h"

#include "shell/ModKestM.h"

QuotationTotals CalcTotals(const QList<QuotationLine> &lines, const TotalsSettings &settings)
{
    QuotationTotals t;
    Currency total, taxable, running;
    t.subtotals.reserve(lines.size());
    // Amounts 100, 200, subtotal, 50, subtotal give None, None, 300, None, 50. A line without an
    // amount still gets its entry, which keeps the indexes equal to those of the lines.
    for (const QuotationLine &line : lines) {
        const std::optional<Currency> amount = line.金額.toCurrency();
        if (line.小計) {
            t.subtotals << running;
            running = Currency();
            continue;
        }
        t.subtotals << std::nullopt;
        if (!amount)
            continue;
        running += *amount;
        total += *amount;
        if (!line.非課税)
            taxable += *amount;
    }

    t.税抜計 = Value(total);
    // A zero total empties the quoted amount even when linesEdited is false, and leaves tax and
    // total Null.
    if (total.isZero()) {
        t.見積金額 = Value();
        return t;
    }
    // With 1000 taxable, 外税 gives tax 50 and total 1050. With 1050 taxable, 内税 takes out a net
    // 1000, so the tax is 50 and the total stays 1050.
    if (settings.税計算) {
        if (settings.税区分 == u"外税") {
            double rawTax = taxable.toDouble() * TaxRate;
            const Currency tax = ModKestM::Calc端数(rawTax, settings.税端数);
            t.消費税 = Value(tax);
            t.合計 = Value(total + tax);
        } else if (settings.税区分 == u"内税") {
            const Currency net =
                Currency::fromDouble(taxable.toDouble() / (1 + TaxRate)).value_or(Currency());
            double rawTax = (taxable - net).toDouble();
            const Currency tax = ModKestM::Calc端数(rawTax, settings.税端数);
            t.消費税 = Value(tax);
            t.税抜計 = Value(taxable - tax);
            t.合計 = Value(total);
        } else {
            t.合計 = Value(total);
        }
    } else {
        t.合計 = Value(total);
        t.税抜計 = Value();
    }
    if (settings.linesEdited)
        t.見積金額 = t.合計;
    return t;
}
