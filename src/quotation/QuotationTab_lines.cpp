// Line insertion and deletion, and subtotal lines: the hundred lines rebuilt through w明細ソート.
#include "QuotationTab.h"

#include "platform/controls/CommandButton.h"
#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "platform/grid/DataControl.h"
#include "platform/grid/DataCursor.h"
#include "platform/grid/DbGrid.h"
#include "quotation/model/LineTable.h"
#include "shell/ModKestM.h"
#include "shell/Msg.h"

#include <QStringList>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace {
constexpr int LastLine = LineTable::LastLine;
} // namespace

void QuotationTab::connectLineButtons()
{
    connect(cmd行挿入, &QAbstractButton::clicked, this, [this] { InsertLine(); });
    connect(cmd行削除, &QAbstractButton::clicked, this, [this] { LineDelete(); });
    connect(cmd小計, &QAbstractButton::clicked, this, [this] { Create小計(); });
}

// The number of the line with the cursor, once what was typed into it is in the table. None when the grid
// has no current line, or when the row cannot be written: it then stays pending and nothing moves.
std::optional<int> QuotationTab::currentLine()
{
    DbGrid &grid = *Grid明細;
    if (grid.isEOF())
        return std::nullopt;
    try {
        if (!grid.Update())
            return std::nullopt;
    } catch (const DbError &) {
        return std::nullopt;
    }
    const auto number = grid.value(0).toInteger();
    if (!number || *number < 1 || *number > LastLine)
        return std::nullopt;
    return int(*number);
}

// Line 100 can be pushed out of the table only when it holds nothing.
bool QuotationTab::lastLineFree()
{
    try {
        return LineTable(state.WorkDB).lastLineFree();
    } catch (const DbError &) {
        return false;
    }
}

QuotationTab::LineView QuotationTab::lineView()
{
    DbGrid &grid = *Grid明細;
    const int rows = std::max(1, grid.VisibleRows());
    const int row = grid.Row();
    LineView view;
    // A cursor scrolled out of view above comes back on the top row; one below it comes back on its line,
    // the view scrolled as far as needed to show it.
    view.screenRow = std::max(0, row);
    view.bottomLine = LastLine;
    if (const auto bottom = grid.RowBookmark(rows - 1 - row)) {
        DataCursor line = wkDat->Clone();
        if (line.seekBookmark(*bottom))
            view.bottomLine = int(line.value(u"行番号"_s).toInteger().value_or(LastLine));
    }
    return view;
}

// Shows the same stretch of lines as before with the cursor on the same screen row: from the top, the
// cursor walks down until the former bottom line is on the bottom row again.
void QuotationTab::restoreLineView(const LineView &view)
{
    DbGrid &grid = *Grid明細;
    grid.MoveFirst();
    grid.setRow(view.screenRow);
    if (view.bottomLine <= grid.VisibleRows())
        return;
    while (grid.value(0).toInteger().value_or(0) < view.bottomLine && grid.RowBookmark(1))
        grid.MoveNext();
    grid.setRow(view.screenRow);
}

// A rebuild of the lines runs in one transaction, so a failure leaves them as they were.
bool QuotationTab::rebuildLines(const std::function<void()> &change)
{
    try {
        change();
    } catch (const DbError &) {
        return false;
    }
    refreshLines();
    return true;
}

void QuotationTab::InsertLine()
{
    const auto n = currentLine();
    if (!n)
        return;
    if (!lastLineFree()) {
        ShowMsg(u"行指定"_s, u"余白なし"_s, QString());
        return;
    }
    const bool rebuilt = rebuildLines([&] { LineTable(state.WorkDB).insertBlank(*n); });
    if (!rebuilt)
        return;
    // The cursor goes to the new blank line; from the top the view scrolls only as far as needed to show it.
    // A blank line changes no sum: no recalculation, which would also overwrite a typed quotation amount.
    if (const auto blank = wkDat->bookmark(*n - 1))
        Grid明細->setBookmark(*blank);
}

void QuotationTab::LineDelete()
{
    const auto n = currentLine();
    if (!n)
        return;
    const LineView view = lineView();
    const bool rebuilt = rebuildLines([&] { LineTable(state.WorkDB).remove(*n); });
    if (!rebuilt)
        return;
    restoreLineView(view);
    Calc明細();
    Grid明細->setFocus(Qt::OtherFocusReason);
}

void QuotationTab::Create小計()
{
    const auto n = currentLine();
    if (!n)
        return;
    LineTable table(state.WorkDB);
    QString refusal;
    try {
        const LineTable::LineFields before = table.lineAt(*n - 1);
        if (*n == 1)
            refusal = u"1行目には小計は作成できません。"_s;
        else if (table.lineAt(*n).subtotal)
            refusal = u"小計行を重ねて計を作成することはできません。"_s;
        else if (before.subtotal)
            refusal = u"小計の次行には小計は作成できません。"_s;
        else if (before.blankName)
            refusal = u"直前行が空白行のとき小計は作成できません。"_s;
        else if (table.lineAt(*n + 1).subtotal)
            refusal = u"小計の前行には小計は作成できません。"_s;
    } catch (const DbError &) {
        return;
    }
    if (!refusal.isEmpty()) {
        ShowMsg(u"その他"_s, u"注意"_s, refusal);
        return;
    }
    // On line 100 the subtotal takes the place of the current line itself, so that line must be free too.
    if (!lastLineFree()) {
        ShowMsg(u"行指定"_s, u"余白なし"_s, QString());
        return;
    }
    const LineView view = lineView();
    const bool rebuilt = rebuildLines([&] { table.insertSubtotal(*n); });
    if (!rebuilt)
        return;
    for (int col = 0; col < Grid明細->columnCount(); ++col)
        Grid明細->column(col).setFetchStyle(true);
    restoreLineView(view);
    Calc明細();
    Grid明細->setFocus(Qt::OtherFocusReason);
}
