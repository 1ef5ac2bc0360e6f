// The customer lookup over 10,000 customers: from pressing 検索 or a syllable button until the grid has
// painted its rows. The real library, loaded as the program loads it.
#include "lookup/KokyakuKestInterface.h"
#include "lookup/LookupDriver.h"
#include "platform/db/Database.h"
#include "platform/text/ReadingFold.h"
#include "support/TestData.h"

#include "support/BenchTable.h"
#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QRandomGenerator>
#include <QTableView>

#include <benchmark/benchmark.h>
#include <memory>

using namespace Qt::StringLiterals;
using namespace LookupDriver;

namespace {
constexpr int Customers = 10000;

// Made by dataFile() on first use and shared by all benchmarks; main() releases it.
std::unique_ptr<TestDataDir> made;

// Readings of three to six syllables, a third each in hiragana, katakana and half-width katakana.
QString reading(QRandomGenerator &random, int i)
{
    static const QString syllables =
        u"あいうえおかきくけこさしすせそたちつてとなにぬねのはひふへほまみむめもやゆよ"
        "らりるれろわがぎぐげござじずぜぞだでどばびぶべぼぱぴぷぺぽ"_s;
    QString text;
    // Three to six syllables; the fixed ending added below brings the hiragana text to seven to
    // ten characters.
    const int length = 3 + random.bounded(4);
    for (int s = 0; s < length; ++s)
        text += syllables[random.bounded(int(syllables.size()))];
    // Every reading gets this ending, whose half-width form is what BM_ReadingHalfWidth types.
    text += u"しょうじ"_s;
    if (i % 3 == 1) {
        // The katakana block lies 0x60 above the hiragana block: あ is U+3042 and ア is U+30A2. The
        // ending is shifted as well, as it was added before.
        for (QChar &c : text)
            c = QChar(char16_t(c.unicode() + 0x60));
    } else if (i % 3 == 2) {
        text = ReadingFold::fold(text);
    }
    return text;
}

QString dataFile()
{
    // Only the first call fills the file; later calls return the same path, so all benchmarks
    // search the same customers.
    if (!made) {
        made = std::make_unique<TestDataDir>();
        Database db = Database::open(made->dataFile());
        // A fixed seed gives the same readings in every run, which keeps results comparable.
        QRandomGenerator random(21);
        static const QStringList kinds{u"商事"_s, u"工業"_s, u"商店"_s, u"電機"_s, u"建設"_s};
        // One transaction around all the inserts, so there is one commit instead of 10,000.
        Transaction tx(db);
        // Customer 123 becomes 顧客00123電機 (123 % 5 = 3), with the postal code 100-0123, the address
        // 千代田7-4 and the phone number 03-1123-0123.
        for (int i = 0; i < Customers; ++i)
            db.Execute(
                u"insert into 顧客マスタ (顧客名, 顧客情報, ふりがな, 敬称) values (?, ?, ?, '御中')"_s,
                {Value(u"顧客%1%2"_s.arg(i, 5, 10, QChar(u'0')).arg(kinds[i % kinds.size()])),
                 Value(u"〒100-%1\r\n東京都千代田区千代田%2-%3\r\nTEL 03-%4-%5"_s
                           .arg(i % 10000, 4, 10, QChar(u'0'))
                           .arg(i % 9 + 1)
                           .arg(i % 30 + 1)
                           .arg(1000 + i % 9000)
                           .arg(i, 4, 10, QChar(u'0'))),
                 Value(reading(random, i))});
        tx.commit();
    }
    return made->dataFile();
}

// The real library's lookup on the benchmark's customers; none (the job skipped) without the library.
std::unique_ptr<KokyakuKestInterface> lookupOnData(benchmark::State &state)
{
    auto lookup =
        ComponentLoader::createAs<KokyakuKestInterface>(QString::fromLatin1(KokyakuKestInterface::ClassId));
    // Without the library the benchmark is reported as skipped, and callers must return on the
    // null pointer.
    if (!lookup) {
        state.SkipWithError("the customer lookup library is not built");
        return nullptr;
    }
    // Creates the customers if need be. Callers reach this before their timed loop, so filling the
    // file is never measured.
    lookup->setPcDataFile(dataFile().toStdString());
    return lookup;
}

// Runs the search again and again inside one showing of the dialog.
void searchInDialog(benchmark::State &state, const QString &box, const QString &text, const QString &button)
{
    const auto lookup = lookupOnData(state);
    if (!lookup)
        return;
    showing(*lookup, [&](QWidget *dialog) {
        // An empty box name means a search with no text typed, as for the syllable buttons.
        if (!box.isEmpty())
            typeInto(control<QLineEdit>(dialog, box), text);
        auto *press = control<QAbstractButton>(dialog, button);
        auto *grid = control<QTableView>(dialog, u"Grid参照"_s);
        for (auto _ : state) {
            press->click();
            // repaint() paints at once, whereas update() would only queue the painting and leave
            // it out of the time.
            grid->viewport()->repaint();
        }
        state.counters["rows"] = double(grid->model()->rowCount());
        // 30 ms, with no bare-SQLite anchor to compare against.
        setGoal(state, {30, 0});
        dialog->close();
    });
}

// The first reading search after the dialog has loaded, a fresh showing of the dialog each repetition:
// only the press and the painting are timed.
void BM_ReadingFirstAfterLoading(benchmark::State &state)
{
    const auto lookup = lookupOnData(state);
    if (!lookup)
        return;
    // Kept outside the callback because the grid belongs to a dialog that is closed before the
    // counter is set.
    int rows = 0;
    for (auto _ : state) {
        showing(*lookup, [&](QWidget *dialog) {
            typeInto(control<QLineEdit>(dialog, u"txtかな"_s), u"あお"_s);
            auto *press = control<QAbstractButton>(dialog, u"cmd検索"_s);
            auto *grid = control<QTableView>(dialog, u"Grid参照"_s);
            // Started after the typing and the search for the controls, so neither is timed.
            const Stopwatch watch;
            press->click();
            grid->viewport()->repaint();
            // The library expects seconds: 12 ms is passed as 0.012. Registration needs
            // UseManualTime() for this value to be used.
            state.SetIterationTime(watch.ms() / 1000.0);
            rows = grid->model()->rowCount();
            dialog->close();
        });
    }
    state.counters["rows"] = double(rows);
    setGoal(state, {30, 0});
}
void BM_Reading(benchmark::State &state)
{
    searchInDialog(state, u"txtかな"_s, u"あお"_s, u"cmd検索"_s);
}
void BM_ReadingHalfWidth(benchmark::State &state)
{
    searchInDialog(state, u"txtかな"_s, u"ｼｮｳｼﾞ"_s, u"cmd検索"_s);
}
void BM_Name(benchmark::State &state)
{
    // Twenty customer numbers contain 123: ten of the form x123 and ten of the form 123x.
    searchInDialog(state, u"txt顧客名"_s, u"123"_s, u"cmd検索"_s);
}
void BM_Phone(benchmark::State &state)
{
    // Every generated phone number begins with 03-, so this text singles out no one.
    searchInDialog(state, u"txt電話番号"_s, u"03-"_s, u"cmd検索"_s);
}
void BM_Everyone(benchmark::State &state)
{
    searchInDialog(state, QString(), QString(), u"cmd検索"_s);
}
void BM_InitialKa(benchmark::State &state)
{
    searchInDialog(state, QString(), QString(), u"cmd50(5)"_s);
}
void BM_InitialWi(benchmark::State &state)
{
    searchInDialog(state, QString(), QString(), u"cmd50(46)"_s);
}
} // namespace

// One iteration a repetition, so each of the 15 samples comes from a newly shown dialog.
BENCHMARK(BM_ReadingFirstAfterLoading)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(15)
    ->ReportAggregatesOnly(true);
// No iteration count is set: the library chooses how many presses to make, all within one showing
// of the dialog.
BENCHMARK(BM_Reading)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_ReadingHalfWidth)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_Name)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_Phone)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_Everyone)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_InitialKa)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_InitialWi)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    // Must come before the benchmarks run, as they create the lookup through ComponentLoader.
    useBuiltLibraries();
    const int result = runBenchmarks(argc, argv);
    // Released while the application object still exists, not during static destruction after
    // main().
    made.reset();
    return result;
}
