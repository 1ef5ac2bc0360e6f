// The master windows on 10,000 customers: opening the customer window until its list has painted, reading
// with a name filter, registering every listed row.
#include "masters/Frm顧客情報.h"
#include "platform/controls/CommandButton.h"
#include "platform/controls/TextBox.h"
#include "platform/grid/DbGrid.h"
#include "quotation/MainWindowFixture.h"
#include "support/DialogScript.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <memory>

using namespace Qt::StringLiterals;

namespace {
constexpr int Customers = 10000;

std::unique_ptr<MainWindowFixture> made;

MainWindowFixture &fixture()
{
    if (!made) {
        made = std::make_unique<MainWindowFixture>();
        Database &db = made->state.DataDB;
        Transaction tx(db);
        // Stored out of reading order, with three-line information texts.
        db.Execute(
            u"with recursive n(i) as (select 1 union all select i + 1 from n where i < ?) "
            "insert into 顧客マスタ (顧客名, 顧客情報, ふりがな, 敬称, 税区分) "
            "select '顧客' || substr('0000' || i, -5), "
            "'〒100-0001' || char(13, 10) || '東京都千代田区' || i || char(13, 10) || 'TEL 03-0000-' || i, "
            "'ｺｷｬｸ' || substr('0000' || (i * 7919 % ?), -5), '御中', '外税' from n"_s,
            {Value(Customers), Value(Customers)});
        tx.commit();
    }
    return *made;
}

Frm顧客情報 *openCustomers(MainWindowFixture &f)
{
    f.quotation().cmd顧客マスタ->click();
    auto *w = dynamic_cast<Frm顧客情報 *>(f.windows.find(u"Frm顧客情報"_s));
    if (w)
        w->Grid顧客マスタ->viewport()->repaint();
    return w;
}

void closeCustomers(MainWindowFixture &f)
{
    f.windows.close(u"Frm顧客情報"_s);
    QApplication::processEvents();
}

void BM_OpenCustomerWindow(benchmark::State &state)
{
    MainWindowFixture &f = fixture();
    for (auto _ : state) {
        Frm顧客情報 *w = openCustomers(f);
        state.PauseTiming();
        state.counters["rows"] = w ? double(w->Grid顧客マスタ->model()->rowCount()) : 0;
        closeCustomers(f);
        state.ResumeTiming();
    }
}

void BM_ReadCustomersByName(benchmark::State &state)
{
    MainWindowFixture &f = fixture();
    Frm顧客情報 *w = openCustomers(f);
    w->txt顧客名->setText(u"顧客01"_s);
    for (auto _ : state) {
        w->cmd読込->click();
        w->Grid顧客マスタ->viewport()->repaint();
    }
    state.counters["rows"] = double(w->Grid顧客マスタ->model()->rowCount());
    closeCustomers(f);
}

void BM_RegisterAllCustomers(benchmark::State &state)
{
    MainWindowFixture &f = fixture();
    Frm顧客情報 *w = openCustomers(f);
    DialogScript dialogs;
    for (auto _ : state) {
        dialogs.expect(MessageAnswer::Yes);
        w->cmd登録->click();
    }
    state.counters["rows"] = double(w->Grid顧客マスタ->model()->rowCount());
    if (dialogs.asked().size() != qsizetype(state.iterations()))
        state.SkipWithError("registering was refused");
    closeCustomers(f);
}
} // namespace

#define MASTERS_BENCHMARK(name)                                                                              \
    BENCHMARK(name)                                                                                          \
        ->Unit(benchmark::kMillisecond)                                                                      \
        ->UseRealTime()                                                                                      \
        ->Iterations(1)                                                                                      \
        ->Repetitions(15)                                                                                    \
        ->ReportAggregatesOnly()

MASTERS_BENCHMARK(BM_OpenCustomerWindow);
MASTERS_BENCHMARK(BM_ReadCustomersByName);
MASTERS_BENCHMARK(BM_RegisterAllCustomers);

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    made.reset();
    return 0;
}
