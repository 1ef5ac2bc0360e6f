// Line insertion and deletion, and subtotal lines: the hundred lines rebuilt through w明細ソート.
#include "QuotationTab.h"

#include "platform/controls/CommandButton.h"
#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "platform/grid/DataControl.h"
#include "platform/grid/DataCursor.h"
#include "platform/grid/DbGrid.h"
#include "shell/ModKestM.h"
#include "shell/Msg.h"

#include <QStringList>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

constexpr int LastLine = 100;

// Every column of the line table but its number, quoted and joined, so that a moved line carries them all.
QString carriedColumns(Database &db)
{
    QStringList names;
    for (const ColumnInfo &c : db.columns(u"w明細"_s))
        if (c.name != u"行番号")
            names << u"\"%1\""_s.arg(QString(c.name).replace(u'"', u"\"\""_s));
    return names.join(u", "_s);
}

// Puts the copied lines first..last back in order, each numbered shift places on.
void putBack(Database &db, const QString &carried, int first, int last, int shift)
{
    if (first > last)
        return;
    db.Execute(u"insert into w明細 (行番号, %1) select 行番号 + ?, %1 from w明細ソート "
               u"where 行番号 between ? and ? order by 行番号"_s.arg(carried),
               {Value(shift), Value(first), Value(last)});
}

// What the placement rules look at in a line; a missing line is neither a subtotal nor named.
struct LineFields {
    bool subtotal = false;
    bool blankName = true;
};
LineFields lineAt(Database &db, int number)
{
    LineFields line;
    Recordset rs = db.OpenRecordset(u"select 品名, 小計 from w明細 where 行番号 = ?"_s, {Value(number)});
    if (rs.isEOF())
        return line;
    line.subtotal = rs.value(u"小計"_s).toBool();
    line.blankName = rs.value(u"品名"_s).toString().isEmpty();
    return line;
}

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
        return state.WorkDB
                   .scalar(
                       u"select count(*) from w明細 where 行番号 >= ? and not (品名 is null and 数量 is null "
                       u"and 単価 is null and 金額 is null and 非課税 = 0 and 小計 = 0 and 行挿入 = 0)"_s,
                       {Value(LastLine)})
                   .toInteger()
                   .value_or(1) == 0;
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

// Copies the lines to w明細ソート and rebuilds w明細 from the copy, all in one transaction, so a failure
// leaves the lines as they were. putBack adds the lines in their final order, so that a reading without
// an order sees them by number.
bool QuotationTab::rebuildLines(const std::function<void(const QString &carried)> &putBack)
{
    Database &db = state.WorkDB;
    try {
        const QString carried = carriedColumns(db);
        Transaction tx(db);
        db.Execute(u"delete from w明細ソート"_s);
        db.Execute(u"insert into w明細ソート (行番号, %1) select 行番号, %1 from w明細 order by 行番号"_s.arg(
            carried));
        db.Execute(u"delete from w明細"_s);
        putBack(carried);
        tx.commit();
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
    Database &db = state.WorkDB;
    const bool rebuilt = rebuildLines([&](const QString &carried) {
        putBack(db, carried, 1, *n - 1, 0);
        db.Execute(u"insert into w明細 (行番号, 行挿入) values (?, ?)"_s, {Value(*n), Value(true)});
        putBack(db, carried, *n, LastLine - 1, 1);
    });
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
    Database &db = state.WorkDB;
    const bool rebuilt = rebuildLines([&](const QString &carried) {
        putBack(db, carried, 1, *n - 1, 0);
        putBack(db, carried, *n + 1, LastLine, -1);
        const int held = int(db.scalar(u"select count(*) from w明細"_s).toInteger().value_or(0));
        for (int line = held + 1; line <= LastLine; ++line)
            db.Execute(u"insert into w明細 (行番号) values (?)"_s, {Value(line)});
    });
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
    Database &db = state.WorkDB;
    QString refusal;
    try {
        const LineFields before = lineAt(db, *n - 1);
        if (*n == 1)
            refusal = u"1行目には小計は作成できません。"_s;
        else if (lineAt(db, *n).subtotal)
            refusal = u"小計行を重ねて計を作成することはできません。"_s;
        else if (before.subtotal)
            refusal = u"小計の次行には小計は作成できません。"_s;
        else if (before.blankName)
            refusal = u"直前行が空白行のとき小計は作成できません。"_s;
        else if (lineAt(db, *n + 1).subtotal)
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
    const bool rebuilt = rebuildLines([&](const QString &carried) {
        // The group runs from the line after the nearest subtotal line above to the line before N.
        const std::int64_t previous =
            db.scalar(u"select max(行番号) from w明細ソート where 小計 <> 0 and 行番号 < ?"_s, {Value(*n)})
                .toInteger()
                .value_or(0);
        const Currency sum = Currency::fromRaw(
            db.scalar(u"select sum(金額) from w明細ソート where 行番号 > ? and 行番号 < ?"_s,
                      {Value(previous), Value(*n)})
                .toInteger()
                .value_or(0));
        putBack(db, carried, 1, *n - 1, 0);
        db.Execute(u"insert into w明細 (行番号, 品名, 小計, 金額) values (?, ?, ?, ?)"_s,
                   {Value(*n), Value(u" 小 計"_s), Value(true), Value(sum)});
        putBack(db, carried, *n, LastLine - 1, 1);
    });
    if (!rebuilt)
        return;
    for (int col = 0; col < Grid明細->columnCount(); ++col)
        Grid明細->column(col).setFetchStyle(true);
    restoreLineView(view);
    Calc明細();
    Grid明細->setFocus(Qt::OtherFocusReason);
}
