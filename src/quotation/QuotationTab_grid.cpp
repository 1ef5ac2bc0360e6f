// Editing the lines in the grid: what a committed cell sets off, and how the grid shows the lines.
#include "QuotationTab.h"

#include "platform/db/DbError.h"
#include "platform/grid/CellMove.h"
#include "platform/grid/CellStyle.h"
#include "platform/grid/DataControl.h"
#include "platform/grid/DataCursor.h"
#include "platform/grid/DbDropDown.h"
#include "platform/grid/DbGrid.h"
#include "platform/text/ShiftJis.h"
#include "quotation/model/LineColumns.h"
#include "quotation/model/QuotationStore.h"
#include "shell/ModKestM.h"
#include "shell/Msg.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

using namespace LineColumns;

// Both ends belong to the range: a quantity of 999999.99 passes, 1000000 does not.
struct Range {
    double lowest, highest;
};
constexpr Range QuantityRange{-999999.99, 999999.99};
constexpr Range PriceRange{-99999999.99, 99999999.99};
constexpr Range AmountRange{-9999999999.0, 9999999999.0};

// A value with no numeric reading counts as not outside, so an emptied cell is left to the
// callers' own null checks.
bool outside(const Value &v, Range r)
{
    const auto d = v.toDouble();
    return d && (*d < r.lowest || *d > r.highest);
}

} // namespace

void QuotationTab::connectLineGrid()
{
    DbGrid &grid = *Grid明細;

    grid.beforeColUpdate = [this, &grid](int col, const Value &, bool &cancel) {
        // On a subtotal line the checks further down are skipped: the columns from 品名 to 単価 are
        // refused with a message, and a commit in another column passes as it is.
        if (grid.value(小計).toBool()) {
            if (col >= 品名 && col <= 単価) {
                cancel = true;
                ShowMsg(u"その他"_s, u"注意"_s, u"小計行は変更できません。行削除してください。"_s);
            }
            return;
        }
        if (col == 数量 || col == 単価 || col == 金額) {
            // Text that does not read as a number, such as "abc", is emptied and its commit
            // cancelled, so the amount rule does not have to deal with it.
            const Value typed = grid.value(col);
            // An emptied cell stands: it holds no value.
            if (!typed.isNull() && !typed.isNumber() && !typed.toDouble()) {
                grid.setValue(col, Value());
                cancel = true;
            }
            return;
        }
        if (col == 品名) {
            const QString name = grid.text(品名);
            // The limit counts Shift-JIS bytes, not characters: 40 half-width or 20 full-width
            // characters fit. A longer name is cut, not refused.
            if (ShiftJis::byteLength(name) > 40)
                grid.setValue(品名, Value(ShiftJis::cutToBytes(name, 40)));
        }
    };

    grid.afterColUpdate = [this, &grid](int col) {
        switch (col) {
        case 品名:
            // The name is handed to Seek商品 through state.Fnd品名 and the cells are filled from the
            // state.Fnd fields afterwards, so this assignment must come before the call.
            state.Fnd品名 = Value(QuotationStore::productKey(grid.text(品名)));
            Seek商品();
            grid.setValue(品名, state.Fnd品名);
            grid.setValue(単位, Value(state.Fnd単位));
            // A zero price is shown as an empty cell, and an empty price makes lineAmountRule
            // empty the amount instead of giving 0.
            grid.setValue(単価, state.Fnd単価.isZero() ? Value() : Value(state.Fnd単価));
            grid.setValue(非課税, Value(state.Fnd非課税));
            grid.setValue(ふりがな, state.Fndふりがな);
            break;
        case 数量:
        case 単価:
            // A refused value is emptied before lineAmountRule runs, so the amount computed from
            // the earlier value goes with it.
            if (outside(grid.value(col), col == 数量 ? QuantityRange : PriceRange)) {
                grid.setValue(col, Value());
                grid.setCol(col);
            }
            lineAmountRule(col);
            // Set before Calc明細 below, because showTotals passes this flag on to CalcTotals.
            state.LinesEdited = true;
            break;
        case 金額:
            // A typed amount is checked only against its range; it need not equal quantity times
            // price.
            if (outside(grid.value(金額), AmountRange)) {
                grid.setValue(金額, Value());
                grid.setCol(金額);
            }
            state.LinesEdited = true;
            break;
        default:
            break;
        }
        // The calculation reads the work table, so the row goes there first.
        try {
            grid.Update();
        } catch (const DbError &) {
        }
        Calc明細();
    };

    // Empty texts become Null across the whole row just before it is written; the flag is left
    // alone, so this handler does not stop the write.
    grid.beforeUpdate = [&grid](bool &) {
        for (int col = 行番号; col <= 商品区分; ++col)
            if (grid.text(col).isEmpty())
                grid.setValue(col, Value());
    };

    grid.afterDropDownPick = [this, &grid](int col) {
        if (col != 品名)
            return;
        grid.setValue(品名, DD商品参照->value(u"品名"_s));
        grid.setValue(単位, DD商品参照->value(u"単位"_s));
        grid.setValue(単価, DD商品参照->value(u"単価"_s));
        grid.setValue(非課税, DD商品参照->value(u"非課税"_s));
        grid.setValue(ふりがな, DD商品参照->value(u"ふりがな"_s));
        grid.setCol(数量);
    };

    // The row is looked up on a clone, apart from the grid's own cursor, and the style does not
    // depend on the column.
    grid.cellStyle = [this](std::int64_t bookmark, int, CellStyle &style) {
        DataCursor clone = wkDat->Clone();
        if (clone.seekBookmark(bookmark) && clone.value(u"小計"_s).toBool())
            style.name = state.SyokeiLineStyle;
    };

    grid.keyPressed = [&grid](int key, Qt::KeyboardModifiers, bool &consume) {
        if ((key != Qt::Key_Return && key != Qt::Key_Enter) || grid.Col() != 金額 || grid.isEOF())
            return;
        consume = true;
        const auto from = grid.Bookmark();
        grid.MoveNext();
        // A typed amount that was refused, or put back into its cell, keeps the cursor there.
        if (!grid.isEOF() && grid.Bookmark() == from)
            return;
        // Enter on the last line runs past the end, so the cursor steps back and lands on that
        // same line's name cell.
        if (grid.isEOF())
            grid.MovePrevious();
        grid.setCol(品名);
    };

    grid.cellChanged = [&grid](const CellMove &move) {
        ModKestM::SetIME(grid.inputWidget(), move.newCol == 品名 || move.newCol == 単位 ? 1 : 0);
    };
}

// The line amount follows a committed quantity or unit price.
void QuotationTab::lineAmountRule(int committedCol)
{
    DbGrid &grid = *Grid明細;
    const auto quantity = grid.value(数量).toDouble();
    const auto price = grid.value(単価).toDouble();
    // Only a missing value empties the amount: a typed quantity of 0 has a value and goes on to
    // the rounding.
    if (grid.value(数量).isNull() || grid.value(単価).isNull() || !quantity || !price) {
        grid.setValue(金額, Value());
        return;
    }
    // Two values within their ranges can still give too large an amount: 200,000 at 60,000 is
    // 12,000,000,000, above 9,999,999,999.
    const double raw = *price * *quantity;
    // Calc端数 gets this copy, so raw keeps the unrounded product for the range check.
    double rounded = raw;
    const Currency amount = ModKestM::Calc端数(rounded, state.Cfg行端数);
    // Beyond the amount column's range the rounding gives 0; such an amount is refused as a typed one
    // would be, instead of standing as 0.
    if (std::fabs(raw) > 9999999999.99 || amount > Currency::fromYen(9999999999) ||
        amount < Currency::fromYen(-9999999999)) {
        grid.setValue(金額, Value());
        // The cursor returns to the quantity or price just committed, since that entry led to the
        // refused amount.
        grid.setCol(committedCol);
        return;
    }
    grid.setValue(金額, Value(amount));
}
