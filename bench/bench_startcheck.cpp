// The checks of the start on a year's data: 10,000 customers and products and 100,000 quotations of five
// lines, made with the statements of ../shared/perf/gen.sh. What the start waits for (opening both files,
// the program's tables, the write test) and what runs beside it (the engine's quick check of the data
// file, in a process of its own).
#include "platform/db/Database.h"
#include "shell/ModKestM.h"
#include "shell/StartupCheck.h"
#include "support/TestData.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <benchmark/benchmark.h>
#include <memory>

using namespace Qt::StringLiterals;

namespace {
constexpr int Quotations = 100000, Customers = 10000, Products = 10000, Lines = 5;

// Filled on the first call of folder() and then shared by both benchmarks and their repetitions,
// so the rows are made once per process.
std::unique_ptr<TestDataDir> made;

// A fresh data folder filled as gen.sh fills the delivered data file.
const TestDataDir &folder()
{
    if (made)
        return *made;
    made = std::make_unique<TestDataDir>();
    Database db = Database::open(made->dataFile());
    const QList<Value> counts{Value(Customers), Value(Products), Value(Quotations), Value(Lines)};
    // One transaction spans all five statements, so SQLite does not commit after each of them.
    Transaction tx(db);
    // n runs from 0 to ?1 - 1. The readings count down while the names count up: 顧客00000 gets
    // ｺｷｬｸ09999, so sorting by reading reverses the order by name.
    db.Execute(
        u"with recursive n(i) as (select 0 union all select i + 1 from n where i < ?1 - 1) "
        "insert into 顧客マスタ (顧客名, 顧客情報, ふりがな, 敬称, 税区分) "
        "select '顧客' || substr('00000' || i, -5), '東京都千代田区' || i || '-1-1 TEL 03-0000-' || "
        "substr('0000' || i, -4), 'ｺｷｬｸ' || substr('00000' || (?1 - 1 - i), -5), '様', '外税' from n"_s,
        {counts[0]});
    // Prices are in ten-thousandths of a yen: product 0 costs 100 yen, stored as 1000000.
    db.Execute(u"with recursive n(i) as (select 0 union all select i + 1 from n where i < ?1 - 1) "
               "insert into 商品マスタ (品名, 単位, 単価, 非課税, ふりがな) "
               "select '商品' || substr('00000' || i, -5), '個', (100 + i % 9000) * 10000, 0, 'ｼｮｳﾋﾝ' || "
               "substr('00000' || (?1 - 1 - i), -5) from n"_s,
               {counts[1]});
    // 7919 shares no factor with 100,000, so i * 7919 % ?1 + 1 gives each number from 1 to 100,000
    // once, in scattered order: 7920, 15839 and so on. A changed count must keep this, or numbers
    // repeat. Dates still rise with the number, over 3650 days.
    db.Execute(
        u"with recursive n(i) as (select 1 union all select i + 1 from n where i < ?1), "
        "q(no) as (select i * 7919 % ?1 + 1 from n) "
        "insert into 見積書ヘッダ (伝票番号, 日付, 顧客名, 顧客情報, 敬称, 税区分, 件名, 有効期限, 支払条件, "
        "受渡場所, 納期, 消費税, 税抜計, 合計, 見積金額, 印鑑1, 印鑑2, 印鑑3, 印鑑4) "
        "select no, date('2015-01-01', '+' || (no * 3650 / ?1) || ' days'), '顧客' || substr('00000' || "
        "(no % ?2), -5), '東京都千代田区' || (no % ?2), '様', '外税', '件名 ' || no || ' 工事一式', "
        "(no % 3 + 1) || 'ヶ月', '月末締め' || (no % 5), '現場' || (no % 7), '受注後' || (no % 4 + 1) || "
        "'週間', no * 500, no * 10000, no * 10500, no * 10500, '', '', '', '' from q"_s,
        {counts[2], counts[0]});
    // ?1 to ?4 are quotations, customers, lines and products. Customer and date repeat the
    // header's expressions, so both tables agree. Quotation 1 gets 商品00013 to 商品00017; its last
    // line is 5 at 104 yen, 520 yen.
    db.Execute(
        u"with recursive n(i) as (select 1 union all select i + 1 from n where i < ?1), "
        "q(no) as (select i * 7919 % ?1 + 1 from n), "
        "l(k) as (select 0 union all select k + 1 from l where k < ?3 - 1) "
        "insert into 見積書 (伝票番号, 顧客名, 日付, 行番号, 伝票区分, 品名, 数量, 単位, 単価, 金額, 非課税, "
        "ふりがな, 小計, 行挿入) "
        "select no, '顧客' || substr('00000' || (no % ?2), -5), date('2015-01-01', '+' || (no * 3650 / ?1) "
        "|| ' days'), k, 1, '商品' || substr('00000' || ((no * 13 + k) % ?4), -5), k + 1, '個', "
        "(100 + k) * 10000, (k + 1) * (100 + k) * 10000, 0, 'ｼｮｳﾋﾝ', 0, 0 from q, l"_s,
        {counts[2], counts[0], counts[3], counts[1]});
    // The highest number inserted equals the count, so the counter matches the data.
    db.Execute(u"update 自社情報 set 最大見積書番号 = ?"_s, {counts[2]});
    tx.commit();
    return *made;
}

void BM_QuickCheckOfTheDataFile(benchmark::State &state)
{
    // Fetched before the loop, so that filling the folder is not timed.
    const QString file = folder().dataFile();
    for (auto _ : state)
        benchmark::DoNotOptimize(StartupCheck::quickCheck(file));
    state.counters["file_MB"] = double(QFileInfo(file).size()) / 1e6;
}

// Each pass opens through a new ModKestM, and closing is timed too. SetPaths comes first, as it
// tells the object where the files are.
void BM_OpeningAndCheckingBothFiles(benchmark::State &state)
{
    const QString path = folder().path();
    for (auto _ : state) {
        ModKestM files;
        files.SetPaths(path);
        files.OpenDatabases();
        files.CloseDatabases();
    }
}
} // namespace

// Wall time, because CPU time of this process would leave out work done in a child process.
BENCHMARK(BM_QuickCheckOfTheDataFile)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(10);
BENCHMARK(BM_OpeningAndCheckingBothFiles)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(10);

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // Released while app still exists; left to static destruction, it would go after app.
    made.reset();
    return 0;
}
