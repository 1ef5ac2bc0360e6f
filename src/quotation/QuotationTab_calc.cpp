// Totals, consumption tax and subtotal lines of the quotation being edited.
#include "QuotationTab.h"

#include "platform/controls/ComboBox.h"
#include "platform/controls/NumberBox.h"
#include "platform/db/DbError.h"
#include "platform/grid/DataControl.h"
#include "platform/grid/DbGrid.h"
#include "shell/KestM.h"
#include "shell/ModKestM.h"
#include "shell/SettingsTab.h"

using namespace Qt::StringLiterals;

// A sum over no amounts, or one that cannot be read, is 0.
static Currency sumOf(Database &db, const QString &sql)
{
    try {
        return Currency::fromRaw(db.scalar(sql).toInteger().value_or(0));
    } catch (const DbError &) {
        return Currency();
    }
}

void QuotationTab::Calc明細()
{
    num合計->setValue(Value());
    num税抜計->setValue(Value());
    num消費税->setValue(Value());

    const Currency total = sumOf(state.WorkDB, u"select sum(金額) from w明細 where 小計 = 0"_s);
    const Currency taxable =
        sumOf(state.WorkDB, u"select sum(金額) from w明細 where 非課税 = 0 and 小計 = 0"_s);
    num税抜計->setValue(Value(total));

    if (total.isZero()) {
        num見積金額->setValue(Value());
    } else {
        // The rounding is the settings tab's box as it stands, saved or not.
        const QString rounding = main.settingsTab->cmb税端数->text();
        if (state.Cfg税計算) {
            const QString category = cmb顧客税区分->text();
            if (category == u"外税") {
                double rawTax = taxable.toDouble() * TaxRate;
                const Currency tax = ModKestM::Calc端数(rawTax, rounding);
                num消費税->setValue(Value(tax));
                num合計->setValue(Value(total + tax));
            } else if (category == u"内税") {
                const Currency net =
                    Currency::fromDouble(taxable.toDouble() / (1 + TaxRate)).value_or(Currency());
                double rawTax = (taxable - net).toDouble();
                const Currency tax = ModKestM::Calc端数(rawTax, rounding);
                num消費税->setValue(Value(tax));
                num税抜計->setValue(Value(taxable - tax));
                num合計->setValue(Value(total));
            } else {
                num合計->setValue(Value(total));
            }
        } else {
            num合計->setValue(Value(total));
            num消費税->setValue(Value());
            num税抜計->setValue(Value());
        }
        if (state.LinesEdited)
            num見積金額->setValue(num合計->value());
    }

    // Each subtotal line carries the sum of the ordinary lines since the previous one. The amount goes
    // through the grid's binding, so the grid shows it at once.
    try {
        Currency running;
        for (Recordset rs = state.WorkDB.OpenRecordset(u"select * from w明細 order by 行番号"_s); !rs.isEOF();
             rs.MoveNext()) {
            if (rs.value(u"小計"_s).toBool()) {
                const Value sum(running);
                if (rs.value(u"金額"_s) != sum)
                    writeLineAmount(rs, sum);
                running = Currency();
            } else if (const auto amount = rs.value(u"金額"_s).toCurrency()) {
                running += *amount;
            }
        }
    } catch (const DbError &) {
    }
}

void QuotationTab::writeLineAmount(Recordset &line, const Value &amount)
{
    const std::int64_t bookmark = line.Bookmark();
    try {
        wkDat->writeRow(bookmark, {{5, amount}});
    } catch (const DbError &) {
        line.Edit();
        line[u"金額"_s] = amount;
        line.Update();
    }
    if (Grid明細->Bookmark() == bookmark)
        Grid明細->setValue(5, amount);
}
