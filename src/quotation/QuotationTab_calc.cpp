// Totals, consumption tax and subtotal lines of the quotation being edited.
#include "QuotationTab.h"

#include "platform/controls/ComboBox.h"
#include "platform/controls/NumberBox.h"
#include "platform/db/DbError.h"
#include "platform/grid/DataControl.h"
#include "platform/grid/DbGrid.h"
#include "quotation/model/LineColumns.h"
#include "quotation/model/LineTable.h"
#include "quotation/model/QuotationTotals.h"
#include "shell/ModKestM.h"

void QuotationTab::Calc明細()
{
    QList<QuotationLine> lines;
    QList<std::int64_t> rowids;
    try {
        lines = LineTable(state.WorkDB).read(&rowids);
    } catch (const DbError &) {
        // lines that cannot be read sum to nothing
    }
    const QuotationTotals totals = showTotals(lines);
    // Each subtotal line carries the sum of the ordinary lines since the previous one.
    for (qsizetype k = 0; k < lines.size(); ++k)
        if (const auto &sum = totals.subtotals[k]; sum && lines[k].金額 != Value(*sum))
            writeLineAmount(rowids[k], Value(*sum));
}

QuotationTotals QuotationTab::showTotals(const QList<QuotationLine> &lines)
{
    QuotationTotals totals =
        CalcTotals(lines, {state.Cfg税計算, taxRounding(), cmb顧客税区分->text(), state.LinesEdited});
    num合計->setValue(totals.合計);
    num税抜計->setValue(totals.税抜計);
    num消費税->setValue(totals.消費税);
    if (totals.見積金額)
        num見積金額->setValue(*totals.見積金額);
    return totals;
}

// The amount goes through the grid's binding, so the grid shows it at once.
void QuotationTab::writeLineAmount(std::int64_t bookmark, const Value &amount)
{
    try {
        wkDat->writeRow(bookmark, {{LineColumns::金額, amount}});
    } catch (const DbError &) {
        try {
            LineTable(state.WorkDB).setAmount(bookmark, amount);
        } catch (const DbError &) {
        }
    }
    if (Grid明細->Bookmark() == bookmark)
        Grid明細->setValue(LineColumns::金額, amount);
}
