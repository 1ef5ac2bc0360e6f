// The postal dialog's searches and list refills on the national dictionary, each from its call until the
// grid's array is filled and bound; and making the national dictionary from the unpacked package.
#include "DataFiles.h"
#include "lookup/postal/FmYubinKest.h"
#include "lookup/postal/ModYubinKest.h"
#include "platform/controls/ComboBox.h"
#include "platform/controls/TextBox.h"
#include "platform/grid/ArrayGrid.h"
#include "support/BenchTable.h"

#include <QApplication>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <chrono>
#include <functional>
#include <memory>
#include <thread>

using namespace Qt::StringLiterals;

namespace {

const QString Package = QStringLiteral(KESTM_POSTAL_PACKAGE);

std::unique_ptr<QTemporaryDir> folder;

// A data folder with the national dictionary, made once for all the benchmarks by the build's own tool:
// in a process of its own, as the program finds it, with none of the making left in this one's memory.
QString dataFolder()
{
    if (!folder) {
        folder = std::make_unique<QTemporaryDir>();
        QProcess::execute(QStringLiteral(KESTM_MKDATA), {folder->path(), Package});
    }
    return folder->path();
}

// The postal searches' goals: a code under 10 ms, a reading, the town rows and a list refill under 30 ms.
constexpr Goal CodeGoal{10, 0};
constexpr Goal ListGoal{30, 0};

// One shown dialog on the national dictionary, the boxes and lists set by `prepare`, then `step` again
// and again, held to `goal`. The readings are read before the first timed step (the first reading search
// of a session reads them) unless the first search is what is timed.
void inDialog(benchmark::State &state, Goal goal, const std::function<void(FmYubinKest &)> &prepare,
              const std::function<void(FmYubinKest &)> &step, bool readingsRead = true)
{
    ModYubinKest module;
    module.YubinDataFile = QDir(dataFolder()).filePath(DataFiles::DataFileName);
    module.YubinDicFile = QDir(dataFolder()).filePath(DataFiles::YubinFileName);
    FmYubinKest dialog(module);
    dialog.Load();
    dialog.show();
    if (readingsRead) {
        module.readings.load(module.YubinDicDB, ReadingIndex::Reading::City);
        module.readings.load(module.YubinDicDB, ReadingIndex::Reading::Town);
    }
    prepare(dialog);
    for (auto _ : state) {
        step(dialog);
        // The clerk looks at one result before the next search: its painting is not the next search's.
        state.PauseTiming();
        dialog.repaint();
        state.ResumeTiming();
    }
    state.counters["rows"] = double(module.YubinGridArray.rowCount() - 1);
    setGoal(state, goal);
    dialog.Unload();
}

void BM_CodeSevenDigits(benchmark::State &state)
{
    inDialog(
        state, CodeGoal, [](FmYubinKest &d) { d.TXT郵便番号->setText(u"1000001"_s); },
        [](FmYubinKest &d) { d.Seek郵便番号(); });
}
void BM_CodeThreeDigits(benchmark::State &state)
{
    inDialog(
        state, CodeGoal, [](FmYubinKest &d) { d.TXT郵便番号->setText(u"060"_s); },
        [](FmYubinKest &d) { d.Seek郵便番号(); });
}
void BM_CityReading(benchmark::State &state)
{
    inDialog(
        state, ListGoal, [](FmYubinKest &d) { d.TXT市町村かな->setText(u"さっぽろ"_s); },
        [](FmYubinKest &d) { d.Seek市町村かな(0); });
}
// Each repetition is a session of its own: a fresh module reads the readings at its first search.
void BM_CityReadingFirstInSession(benchmark::State &state)
{
    inDialog(
        state, ListGoal, [](FmYubinKest &d) { d.TXT市町村かな->setText(u"さっぽろ"_s); },
        [](FmYubinKest &d) { d.Seek市町村かな(0); }, false);
}
// The same after the clerk has typed the reading: half a second for four kana and their conversion,
// while the readings are read ahead.
void BM_CityReadingFirstAfterTyping(benchmark::State &state)
{
    inDialog(
        state, ListGoal,
        [](FmYubinKest &d) {
            std::this_thread::sleep_for(std::chrono::milliseconds(500));
            d.TXT市町村かな->setText(u"さっぽろ"_s);
        },
        [](FmYubinKest &d) { d.Seek市町村かな(0); }, false);
}
void BM_TownReading(benchmark::State &state)
{
    inDialog(
        state, ListGoal, [](FmYubinKest &d) { d.TXT町名かな->setText(u"ちよだ"_s); },
        [](FmYubinKest &d) { d.Seek市町村かな(1); });
}
// ｼ is in 107,648 city readings: the search stops at the row past the limit.
void BM_CityReadingTooMany(benchmark::State &state)
{
    inDialog(
        state, Goal{}, [](FmYubinKest &d) { d.TXT市町村かな->setText(u"ｼ"_s); },
        [](FmYubinKest &d) { d.Seek市町村かな(0); });
}
void BM_TownRows(benchmark::State &state)
{
    inDialog(
        state, ListGoal,
        [](FmYubinKest &d) {
            d.cmb都道府県->setText(u"東京都"_s);
            d.cmb市町村->setText(u"千代田区"_s);
            d.cmb町名->setText(u"千代田"_s);
        },
        [](FmYubinKest &d) { d.ReadGrid町名(); });
}
// 北海道: 7,993 rows with a town, 188 cities.
void BM_CitiesOfHokkaido(benchmark::State &state)
{
    inDialog(
        state, ListGoal, [](FmYubinKest &d) { d.cmb都道府県->setText(u"北海道"_s); },
        [](FmYubinKest &d) { d.read市町村(); });
}
void BM_TownsOfSapporoChuo(benchmark::State &state)
{
    inDialog(
        state, ListGoal,
        [](FmYubinKest &d) {
            d.cmb都道府県->setText(u"北海道"_s);
            d.cmb市町村->setText(u"札幌市中央区"_s);
        },
        [](FmYubinKest &d) { d.read町名(); });
}

// The build's step: yubin2000.mdb from the unpacked package.
void BM_MakeNationalDictionary(benchmark::State &state)
{
    QTemporaryDir out;
    const QString path = QDir(out.path()).filePath(DataFiles::YubinFileName);
    DataFiles::PostalCounts counts;
    for (auto _ : state)
        counts = DataFiles::createPostalDictionary(path, Package);
    state.counters["rows"] = counts.stored;
    setGoal(state, {10000, 0});
}

} // namespace

BENCHMARK(BM_CodeSevenDigits)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_CodeThreeDigits)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_CityReading)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_CityReadingFirstInSession)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_CityReadingFirstAfterTyping)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_TownReading)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_CityReadingTooMany)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_TownRows)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_CitiesOfHokkaido)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_TownsOfSapporoChuo)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_MakeNationalDictionary)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const int result = runBenchmarks(argc, argv);
    folder.reset();
    return result;
}
