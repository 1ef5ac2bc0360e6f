// Saving a 100-line quotation with its master registration, and loading it back by number.
#include "platform/controls/ComboBox.h"
#include "platform/controls/DateBox.h"
#include "platform/controls/TextBox.h"
#include "platform/grid/DbGrid.h"
#include "quotation/MainWindowFixture.h"
#include "support/DialogScript.h"

#include <QApplication>
#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

namespace {

const QString Units[] = {u"本"_s, u"個"_s, u"枚"_s, u"式"_s, u"箱"_s};

void fillQuotation(MainWindowFixture &f, const QString &number)
{
    QuotationTab &q = f.quotation();
    q.txtNo->setText(number);
    q.dt日付->setValue(Value(QDate(2024, 3, 15)));
    q.cmb顧客名->setText(u"山田商店"_s);
    q.txt件名->setText(u"事務所改装"_s);
    q.cmb支払条件->setText(u"月末締め"_s);
    q.cmb納期->setText(u"即納"_s);
    Transaction tx(f.state.WorkDB);
    for (int line = 1; line <= 100; ++line)
        f.state.WorkDB.Execute(
            u"update w明細 set 品名 = ?, 数量 = ?, 単位 = ?, 単価 = ?, 金額 = ?, ふりがな = ? "
            "where 行番号 = ?"_s,
            {Value(u"部品%1"_s.arg(line)), Value(double(line)), Value(Units[line % 5]),
             Value(Currency::fromYen(100 + line)), Value(Currency::fromYen(line * (100 + line))),
             Value(u"ﾌﾞﾋﾝ%1"_s.arg(line)), Value(line)});
    tx.commit();
    q.Grid明細->Refresh();
}

void saveQuotation(benchmark::State &st)
{
    MainWindowFixture f;
    DialogScript d;
    for (auto _ : st) {
        st.PauseTiming();
        fillQuotation(f, u"1"_s);
        d.expect(MessageAnswer::Ok);
        st.ResumeTiming();
        f.quotation().Entry見積書();
    }
    if (f.state.DataDB.scalar(u"select count(*) from 見積書"_s) != Value(100))
        st.SkipWithError("the quotation was not saved");
}

void loadQuotation(benchmark::State &st)
{
    MainWindowFixture f;
    DialogScript d;
    fillQuotation(f, u"1"_s);
    d.expect(MessageAnswer::Ok);
    f.quotation().Entry見積書();
    for (auto _ : st) {
        f.quotation().txtNo->setText(u"1"_s);
        f.quotation().Read見積書();
    }
    if (f.state.WorkDB.scalar(u"select count(*) from w明細 where 品名 is not null"_s) != Value(100))
        st.SkipWithError("the quotation was not loaded");
}

} // namespace

// Single runs, so the median is that of one save or one load.
BENCHMARK(saveQuotation)
    ->Iterations(1)
    ->Repetitions(40)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(loadQuotation)
    ->Iterations(1)
    ->Repetitions(40)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
