// The history list on a data file of 100,000 quotations: from pressing 読込 (or 実行 on the search panel)
// until the grid has painted its first rows.
#include "platform/controls/ComboBox.h"
#include "platform/controls/CommandButton.h"
#include "platform/controls/DateBox.h"
#include "platform/controls/Panel.h"
#include "platform/controls/TextBox.h"
#include "platform/grid/DataControl.h"
#include "platform/grid/DbGrid.h"
#include "quotation/MainWindowFixture.h"

#include <QApplication>
#include <QTabWidget>
#include <benchmark/benchmark.h>
#include <memory>
#include <sys/resource.h>

using namespace Qt::StringLiterals;

namespace {
constexpr int Quotations = 100000;

std::unique_ptr<MainWindowFixture> made;

MainWindowFixture &fixture()
{
    if (!made) {
        made = std::make_unique<MainWindowFixture>();
        Database &db = made->state.DataDB;
        Transaction tx(db);
        // 1,000 customers and ten years of dates; stored out of number order (a quotation saved again moves
        // to the end), the worst case for reading by an index.
        db.Execute(u"with recursive n(i) as (select 1 union all select i + 1 from n where i < ?), "
                   "q(no) as (select i * 7919 % ? + 1 from n) "
                   "insert into 見積書ヘッダ (伝票番号, 日付, 顧客名, 顧客情報, 件名, 支払条件, 受渡場所, "
                   "有効期限, 納期, "
                   "合計, 見積金額) "
                   "select no, date('2015-01-01', '+' || (no * 3650 / ?) || ' days'), "
                   "'顧客' || substr('000' || (no % 1000), -4), '東京都千代田区' || no, "
                   "'件名 ' || no || ' 工事一式', '月末締め' || (no % 5), '現場' || (no % 7), (no % 3 + 1) "
                   "|| 'ヶ月', "
                   "'受注後' || (no % 4 + 1) || '週間', no * 10000, no * 10000 from q"_s,
                   {Value(Quotations), Value(Quotations), Value(Quotations)});
        tx.commit();
        made->main->SSTab1->setCurrentIndex(1);
        QApplication::processEvents();
    }
    return *made;
}

void paintList(HistoryTab &h)
{
    h.Grid履歴リスト->viewport()->repaint();
    h.Grid履歴リスト->leftPane()->viewport()->repaint();
}

void reportMemory(benchmark::State &state, HistoryTab &h)
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peak_MB"] = double(usage.ru_maxrss) / 1024.0;
    state.counters["rows"] = double(h.Grid履歴リスト->model()->rowCount());
    // What the grid read to paint its first screen, not the whole list.
    state.counters["rows_read"] = double(h.dat履歴->rowsRead());
}

void listByFilters(benchmark::State &state, const QString &customer, const QString &order = u"伝票番号降順"_s,
                   const QDate &first = {})
{
    HistoryTab &h = fixture().history();
    h.Cn検索条件設定->hide();
    h.cmb履歴顧客名->setText(customer);
    h.txt開始->setValue(Value(first));
    h.Cmb履歴表示順->setText(order);
    for (auto _ : state) {
        h.cmd読込->click();
        paintList(h);
    }
    reportMemory(state, h);
}

void search(benchmark::State &state, const QString &customer, const QString &subject)
{
    HistoryTab &h = fixture().history();
    h.cmd検索条件->click();
    h.cmb顧客名検索->setText(customer);
    h.txt件名検索->setText(subject);
    for (auto _ : state) {
        h.cmd検索実行->click();
        paintList(h);
    }
    reportMemory(state, h);
}

void BM_ListAllNewestNumberFirst(benchmark::State &state)
{
    listByFilters(state, QString());
}
void BM_ListOneCustomer(benchmark::State &state)
{
    listByFilters(state, u"顧客0042"_s);
}
void BM_ListAllByDate(benchmark::State &state)
{
    listByFilters(state, QString(), u"日付降順"_s);
}
void BM_ListAllByCustomer(benchmark::State &state)
{
    listByFilters(state, QString(), u"顧客名順"_s);
}
void BM_ListLastYear(benchmark::State &state)
{
    listByFilters(state, QString(), u"伝票番号降順"_s, QDate(2024, 1, 1));
}
void BM_SearchCustomerPart(benchmark::State &state)
{
    search(state, u"顧客004"_s, QString());
}
void BM_SearchSubjectPart(benchmark::State &state)
{
    search(state, QString(), u"件名 4242"_s);
}
void BM_SearchWithoutConditions(benchmark::State &state)
{
    search(state, QString(), QString());
}
} // namespace

#define HISTORY_BENCHMARK(name)                                                                              \
    BENCHMARK(name)                                                                                          \
        ->Unit(benchmark::kMillisecond)                                                                      \
        ->UseRealTime()                                                                                      \
        ->Iterations(1)                                                                                      \
        ->Repetitions(15)                                                                                    \
        ->ReportAggregatesOnly()

HISTORY_BENCHMARK(BM_ListAllNewestNumberFirst);
HISTORY_BENCHMARK(BM_ListOneCustomer);
HISTORY_BENCHMARK(BM_ListAllByDate);
HISTORY_BENCHMARK(BM_ListAllByCustomer);
HISTORY_BENCHMARK(BM_ListLastYear);
HISTORY_BENCHMARK(BM_SearchCustomerPart);
HISTORY_BENCHMARK(BM_SearchSubjectPart);
HISTORY_BENCHMARK(BM_SearchWithoutConditions);

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    made.reset();
    return 0;
}
