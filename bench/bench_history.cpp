// The history list on a data file of 100,000 quotations (and one of 1,000,000): from pressing 読込 (or
// 実行 on the search panel) until the grid has painted its first rows, the list whole (count, marks and
// delete act on every row found). Each against the bare insert … select of the same rows into the work
// table, on connections tuned as the program's.
#include "platform/controls/ComboBox.h"
#include "platform/controls/CommandButton.h"
#include "platform/controls/DateBox.h"
#include "platform/controls/Panel.h"
#include "platform/controls/TextBox.h"
#include "platform/grid/DataControl.h"
#include "platform/grid/DbGrid.h"
#include "quotation/MainWindowFixture.h"
#include "support/BareSqlite.h"
#include "support/BenchTable.h"

#include <QApplication>
#include <QTabWidget>
#include <benchmark/benchmark.h>
#include <functional>
#include <memory>
#include <sys/resource.h>

using namespace Qt::StringLiterals;

namespace {

std::unique_ptr<MainWindowFixture> made[2];

// 1,000 customers and ten years of dates; stored out of number order (a quotation saved again moves to
// the end), the worst case for reading by an index.
MainWindowFixture &fixture(int quotations = 100000)
{
    std::unique_ptr<MainWindowFixture> &f = made[quotations > 100000 ? 1 : 0];
    if (!f) {
        f = std::make_unique<MainWindowFixture>(u"data%1"_s.arg(quotations));
        Database &db = f->state.DataDB;
        Transaction tx(db);
        db.Execute(
            u"with recursive n(i) as (select 1 union all select i + 1 from n where i < ?1), "
            "q(no) as (select i * 7919 % ?1 + 1 from n) "
            "insert into 見積書ヘッダ (伝票番号, 日付, 顧客名, 顧客情報, 件名, 支払条件, 受渡場所, "
            "有効期限, 納期, 合計, 見積金額) "
            "select no, date('2015-01-01', '+' || (no * 3650 / ?1) || ' days'), "
            "'顧客' || substr('000' || (no % 1000), -4), '東京都千代田区' || no, "
            "'件名 ' || no || ' 工事一式', '月末締め' || (no % 5), '現場' || (no % 7), "
            "(no % 3 + 1) || 'ヶ月', '受注後' || (no % 4 + 1) || '週間', no * 10000, no * 10000 from q"_s,
            {Value(quotations)});
        tx.commit();
        f->main->SSTab1->setCurrentIndex(1);
        QApplication::processEvents();
    }
    return *f;
}

// The list's own statement in bare SQLite: the old rows removed, the found ones copied in order.
class BareList {
public:
    explicit BareList(ModKestM &state) : work(state.WorkFile, false)
    {
        work.attach(state.DataFile, "data", true);
    }

    double run(const QString &whereAndOrder, const QList<QByteArray> &params)
    {
        const QByteArray sql =
            ("insert into w履歴リスト (伝票番号, 日付, 顧客名, 件名, 受渡場所, 支払条件, 有効期限, "
             "納期) select 伝票番号, 日付, 顧客名, 件名, 受渡場所, 支払条件, 有効期限, 納期 "
             "from data.見積書ヘッダ " +
             whereAndOrder)
                .toUtf8();
        BareStatement empty(work, "delete from w履歴リスト");
        BareStatement fill(work, sql.constData());
        Stopwatch clock;
        work.exec("begin");
        empty.run();
        for (int i = 0; i < params.size(); ++i)
            fill.bind(i + 1, params[i]);
        fill.run();
        work.exec("commit");
        return clock.ms();
    }

private:
    BareDb work;
};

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

// The job and its anchor in turn, one pair a repetition.
void timePairs(benchmark::State &state, MainWindowFixture &f, const std::function<void()> &press,
               const QString &whereAndOrder, const QList<QByteArray> &params, Goal goal)
{
    HistoryTab &h = f.history();
    BareList bare(f.state);
    for (auto _ : state) {
        Stopwatch job;
        press();
        paintList(h);
        const double jobMs = job.ms();
        setPair(state, jobMs, bare.run(whereAndOrder, params));
    }
    reportMemory(state, h);
    setGoal(state, goal);
}

void listByFilters(benchmark::State &state, const QString &customer, const QString &order, const QDate &first,
                   const QString &whereAndOrder, const QList<QByteArray> &params, Goal goal,
                   int quotations = 100000)
{
    MainWindowFixture &f = fixture(quotations);
    HistoryTab &h = f.history();
    h.Cn検索条件設定->hide();
    h.cmb履歴顧客名->setText(customer);
    h.txt開始->setValue(Value(first));
    h.Cmb履歴表示順->setText(order);
    timePairs(
        state, f, [&] { h.cmd読込->click(); }, whereAndOrder, params, goal);
}

void search(benchmark::State &state, const QString &customer, const QString &subject, const QString &where,
            const QList<QByteArray> &params, Goal goal)
{
    MainWindowFixture &f = fixture();
    HistoryTab &h = f.history();
    h.cmd検索条件->click();
    h.cmb顧客名検索->setText(customer);
    h.txt件名検索->setText(subject);
    timePairs(
        state, f, [&] { h.cmd検索実行->click(); }, where + u" order by +日付 desc, rowid"_s, params, goal);
}

// The whole list: its first screen in 300 ms, the list whole within 1.5 times the bare copy.
constexpr Goal WholeList{300, 1.5};
// A filtered or searched list: in 50 ms.
constexpr Goal Found{50, 0};

void BM_ListAllNewestNumberFirst(benchmark::State &state)
{
    listByFilters(state, QString(), u"伝票番号降順"_s, {}, u"order by +伝票番号 desc, rowid desc"_s, {},
                  WholeList);
}
void BM_ListAllNewestNumberFirst1M(benchmark::State &state)
{
    listByFilters(state, QString(), u"伝票番号降順"_s, {}, u"order by +伝票番号 desc, rowid desc"_s, {},
                  {2000, 0}, 1000000);
}
void BM_ListOneCustomer(benchmark::State &state)
{
    listByFilters(state, u"顧客0042"_s, u"伝票番号降順"_s, {},
                  u"where 顧客名 = ? order by +伝票番号 desc, rowid desc"_s, {"顧客0042"}, Found);
}
void BM_ListAllByDate(benchmark::State &state)
{
    listByFilters(state, QString(), u"日付降順"_s, {}, u"order by 日付 desc, 伝票番号 desc"_s, {}, WholeList);
}
void BM_ListAllByCustomer(benchmark::State &state)
{
    listByFilters(state, QString(), u"顧客名順"_s, {}, u"order by 顧客名, 日付 desc"_s, {}, WholeList);
}
void BM_ListLastYear(benchmark::State &state)
{
    listByFilters(state, QString(), u"伝票番号降順"_s, QDate(2024, 1, 1),
                  u"where 日付 >= ? order by +伝票番号 desc, rowid desc"_s, {"2024-01-01"}, Found);
}
void BM_SearchCustomerPart(benchmark::State &state)
{
    search(state, u"顧客004"_s, QString(), u"where 顧客名 like ? escape '\\'"_s, {"%顧客004%"}, Found);
}
void BM_SearchSubjectPart(benchmark::State &state)
{
    search(state, QString(), u"件名 4242"_s, u"where 件名 like ? escape '\\'"_s, {"%件名 4242%"}, Found);
}
void BM_SearchWithoutConditions(benchmark::State &state)
{
    search(state, QString(), QString(), QString(), {}, WholeList);
}
} // namespace

#define HISTORY_BENCHMARK(name)                                                                              \
    BENCHMARK(name)                                                                                          \
        ->Unit(benchmark::kMillisecond)                                                                      \
        ->UseManualTime()                                                                                    \
        ->Iterations(1)                                                                                      \
        ->Repetitions(15)                                                                                    \
        ->ReportAggregatesOnly()

HISTORY_BENCHMARK(BM_ListAllNewestNumberFirst);
BENCHMARK(BM_ListAllNewestNumberFirst1M)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(5)
    ->ReportAggregatesOnly();
HISTORY_BENCHMARK(BM_ListOneCustomer);
HISTORY_BENCHMARK(BM_ListAllByDate);
HISTORY_BENCHMARK(BM_ListAllByCustomer);
HISTORY_BENCHMARK(BM_ListLastYear);
HISTORY_BENCHMARK(BM_SearchCustomerPart);
HISTORY_BENCHMARK(BM_SearchSubjectPart);
HISTORY_BENCHMARK(BM_SearchWithoutConditions);

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int result = runBenchmarks(argc, argv);
    for (auto &f : made)
        f.reset();
    return result;
}
