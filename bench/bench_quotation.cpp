// Jobs a user waits for on the quotation tab: committing a cell of a full quotation, and clearing the tab
// with its lists rebuilt from a large data file.
#include "platform/controls/ComboBox.h"
#include "platform/db/Database.h"
#include "platform/grid/DataControl.h"
#include "platform/grid/DbGrid.h"
#include "quotation/MainWindowFixture.h"
#include "support/LargeData.h"

#include "support/BenchTable.h"
#include <QApplication>
#include <QtTest>

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

namespace {

void fillLines(ModKestM &state)
{
    Transaction tx(state.WorkDB);
    for (int i = 1; i <= 100; ++i)
        state.WorkDB.Execute(u"update w明細 set 品名 = ?, 数量 = ?, 単位 = '個', 単価 = ?, 金額 = ? "
                             "where 行番号 = ?"_s,
                             {Value(u"部品 %1"_s.arg(i)), Value(double(i)), Value(Currency::fromYen(100 + i)),
                              Value(Currency::fromYen(i * (100 + i))), Value(i)});
    tx.commit();
}

void typeAndCommit(DbGrid &grid, const QString &text)
{
    for (int i = 0; i < text.size(); ++i)
        QTest::keyClick(i == 0 ? static_cast<QWidget *>(&grid) : grid.inputWidget(), text[i].toLatin1());
    QTest::keyClick(grid.inputWidget(), Qt::Key_Return);
}

// A quantity typed into line 50 of 100 filled lines and committed with Enter: the line amount, the row
// written to the work table and the totals recomputed.
void BM_CommitCellByKeys(benchmark::State &bench)
{
    MainWindowFixture f;
    QuotationTab &q = f.quotation();
    f.state.Cfg税計算 = true;
    q.cmb顧客税区分->setText(u"外税"_s);
    fillLines(f.state);
    q.wkDat->Refresh();
    DbGrid &grid = *q.Grid明細;
    grid.setFocus(Qt::OtherFocusReason);
    const auto line50 = *q.wkDat->bookmark(49);
    int n = 0;
    for (auto _ : bench) {
        bench.PauseTiming();
        grid.setBookmark(line50);
        grid.setCol(2);
        bench.ResumeTiming();
        typeAndCommit(grid, QString::number(1 + n++ % 9));
    }
    if (f.state.WorkDB.scalar(u"select 金額 from w明細 where 行番号 = 50"_s) !=
        Value(Currency::fromYen(150 * (1 + (n - 1) % 9))))
        bench.SkipWithError("the commit did not reach the work table");
    setGoal(bench, {2, 0});
}
BENCHMARK(BM_CommitCellByKeys)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The same commit driven through the grid's commit path without key events.
void BM_CommitCellHandlers(benchmark::State &bench)
{
    MainWindowFixture f;
    QuotationTab &q = f.quotation();
    f.state.Cfg税計算 = true;
    q.cmb顧客税区分->setText(u"外税"_s);
    fillLines(f.state);
    q.wkDat->Refresh();
    DbGrid &grid = *q.Grid明細;
    grid.setBookmark(*q.wkDat->bookmark(49));
    grid.setCol(2);
    int n = 0;
    for (auto _ : bench) {
        grid.setValue(2, Value(double(1 + n++ % 9)));
        grid.afterColUpdate(2);
    }
    if (f.state.WorkDB.scalar(u"select 金額 from w明細 where 行番号 = 50"_s) !=
        Value(Currency::fromYen(150 * (1 + (n - 1) % 9))))
        bench.SkipWithError("the commit did not reach the work table");
    setGoal(bench, {2, 0});
}
BENCHMARK(BM_CommitCellHandlers)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// Clearing with the lists rebuilt, on a data file of 10,000 customers and 10,000 products, until painted.
void BM_ClearWithReload(benchmark::State &bench)
{
    MainWindowFixture f;
    fillLargeData(f.state.DataDB, {0, 10000, 10000, 0});
    QuotationTab &q = f.quotation();
    for (auto _ : bench) {
        q.Clear見積書(true);
        paintNow(f.main);
    }
    setGoal(bench, {60, 0});
}
BENCHMARK(BM_ClearWithReload)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return runBenchmarks(argc, argv);
}
