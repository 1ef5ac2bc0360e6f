// Reading one table of a link application's Access file whole, through the reader process: what the link
// import and the conversion wait for per table (process start, libmdb, the rows parsed).
#include "platform/mdb/AccessReader.h"

#include "support/BenchTable.h"
#include <QCoreApplication>

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

namespace {

void readTable(benchmark::State &st, const char *file, const QString &table, int rows)
{
    const QString path = QStringLiteral(KESTM_FIXTURES "/") + QString::fromUtf8(file);
    const AccessReader reader;
    for (auto _ : st) {
        const AccessTable t = reader.readTable(path, table);
        if (t.RecordCount() != rows)
            st.SkipWithError("wrong number of rows");
    }
}

} // namespace

// Single runs, so the median is that of one read.
BENCHMARK_CAPTURE(readTable, customers_of_BrinK, "brinkdata2K.mdb", u"顧客マスタ"_s, 5)
    ->Iterations(1)
    ->Repetitions(40)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(readTable, lines_of_the_previous_format, "KestMData.mdb", u"見積書"_s, 10)
    ->Iterations(1)
    ->Repetitions(40)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(readTable, access97_cp932, "jet3-cp932.mdb", u"MSP_PROJECTS"_s, 1)
    ->Iterations(1)
    ->Repetitions(40)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    return runBenchmarks(argc, argv);
}
