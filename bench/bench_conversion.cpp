// The old-data conversion a user waits for: 10,000 quotations of 10 lines, 1,000 customers and 1,000
// products, into an empty data file and again over the converted one (every row matched). No Access file
// of that size can be made here, so the old data is generated in memory behind the same source the window
// reads the file through; reading the fixture through the Access reader is timed apart.
#include "conversion/AccessFileSource.h"
#include "conversion/Frmデータ変換.h"
#include "conversion/MemorySource.h"
#include "shell/ModKestM.h"
#include "support/DialogScript.h"
#include "support/TestData.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Quotations, Customers and Products are also moduli for scattered(). They must share no factor
// with 7919, or some numbers would repeat and others never occur.
constexpr int Quotations = 10000;
constexpr int LinesEach = 10;
constexpr int Customers = 1000;
constexpr int Products = 1000;

// Readings in half-width katakana, so that the order by reading is not the stored order.
QString reading(int n)
{
    static const QString kana = u"ｱｲｳｴｵｶｷｸｹｺｻｼｽｾｿﾀﾁﾂﾃﾄﾅﾆﾇﾈﾉ"_s;
    QString r;
    // Writes n in base 25, the lowest digit first, as four characters: n = 37 gives the digits 12,
    // 1, 0, 0 and so ｽｲｱｱ. The largest n passed here is 999 * 53 = 52947, far below 25^4, so
    // different numbers get different readings.
    for (int i = 0; i < 4; ++i, n /= kana.size())
        r += kana[n % kana.size()];
    return r;
}

// Row i of n in a scattered stored order.
int scattered(int i, int n)
{
    // 7919 is prime and divides neither 1000 nor 10000, so i from 0 to n - 1 gives every number
    // below n exactly once. With n = 1000, rows 0, 1 and 2 hold 0, 919 and 838.
    return int((std::int64_t(i) * 7919) % n);
}

// Builds the tables in memory. The values of a row are matched to the columns by position alone,
// so a column added or moved in a table has to be added or moved in its rows too.
MemorySource generatedSource()
{
    MemorySource source;
    // The highest quotation number stored here equals the highest one given to a header below.
    source.add(makeTable(u"自社情報"_s,
                         {{u"自社名"_s, AccessType::Text},
                          {u"最大見積書番号"_s, AccessType::Integer32},
                          {u"Version"_s, AccessType::Text}},
                         {{{Value(u"株式会社みらい設備"_s), Value(Quotations), Value(u"1.50"_s)}}}));

    QList<OldRow> customers;
    for (int i = 0; i < Customers; ++i) {
        // Customers are named 0 to 999, the same range that number % Customers yields for the
        // headers, so each quotation refers to a customer that exists.
        const int c = scattered(i, Customers);
        customers << OldRow{{Value(u"顧客%1"_s.arg(c)),
                             Value(u"〒100-0001\r\n東京都千代田区%1\r\nTEL 03-0000-%2"_s.arg(c).arg(c)),
                             Value(reading(c * 37)), Value(u"御中"_s)}};
    }
    source.add(makeTable(u"顧客マスタ"_s,
                         {{u"顧客名"_s, AccessType::Text},
                          {u"顧客情報"_s, AccessType::Memo},
                          {u"ふりがな"_s, AccessType::Text},
                          {u"敬称"_s, AccessType::Text}},
                         customers));

    QList<OldRow> products;
    for (int i = 0; i < Products; ++i) {
        const int p = scattered(i, Products);
        // Name and reading both derive from p, and the quotation lines use the same formulas, so a
        // line carries the very name and reading of its product. Every ninth product, from 0 on,
        // is marked 非課税.
        products << OldRow{{Value(u"商品%1"_s.arg(p)), Value(u"個"_s),
                            Value(Currency::fromRaw(1000000 + p * 2500)), Value(p % 9 == 0),
                            Value(reading(p * 53))}};
    }
    source.add(makeTable(u"商品マスタ"_s,
                         {{u"品名"_s, AccessType::Text},
                          {u"単位"_s, AccessType::Text},
                          {u"単価"_s, AccessType::Currency},
                          {u"非課税"_s, AccessType::YesNo},
                          {u"ふりがな"_s, AccessType::Text}},
                         products));

    QList<OldRow> codes;
    // Thirty units with the codes 01 to 30, padded to two digits. None of them is 個, the unit that
    // the products and lines use.
    for (int i = 1; i <= 30; ++i)
        codes << OldRow{
            {Value(u"単位"_s), Value(u"%1"_s.arg(i, 2, 10, QChar(u'0'))), Value(u"単位%1"_s.arg(i))}};
    source.add(makeTable(
        u"コードマスタ"_s,
        {{u"kcode"_s, AccessType::Text}, {u"code"_s, AccessType::Text}, {u"sname"_s, AccessType::Text}},
        codes));

    QList<OldRow> headers;
    QList<OldRow> lines;
    for (int i = 0; i < Quotations; ++i) {
        // Adding 1 makes the numbers run from 1 to 10000, each used once: row 0 is number 1, row 1
        // is number 7920.
        const int number = scattered(i, Quotations) + 1;
        // Ten quotations fall to each customer; number 10000 belongs to customer 0.
        const QString customer = u"顧客%1"_s.arg(number % Customers);
        // Dates spread over 700 days, from 2004-01-01 to 2005-11-30, so several quotations share a
        // date.
        const QDate date = QDate(2004, 1, 1).addDays(number % 700);
        // The amounts are the same fixed figures in each header (10000 + 500 = 10500) and are not
        // the sum of the lines. The time of day in the trailing list stands third, at the position
        // of 日付; in the lines below it stands second for the same reason.
        headers << OldRow{{Value(number),
                           Value(customer),
                           Value(date),
                           Value(Currency::fromYen(500)),
                           Value(Currency::fromYen(10000)),
                           Value(Currency::fromYen(10500)),
                           Value(Currency::fromYen(10500)),
                           Value(u"御中"_s),
                           Value(number % 2 == 0),
                           Value(u"〒100-0001\r\n東京都千代田区"_s),
                           Value(u"件名%1"_s.arg(number)),
                           Value(u"貴社指定場所"_s),
                           Value(u"現金"_s),
                           Value(u"発行日より30日"_s),
                           Value(u"受注後1週間"_s),
                           Value(u"担当"_s),
                           Value(u""_s),
                           Value(u""_s),
                           Value(u""_s),
                           Value()},
                          {{}, {}, QTime(14, 35, 12)}};
        for (int row = 0; row < LinesEach; ++row) {
            // A quotation takes ten consecutive products: number 123 gives 1230 + row, that is
            // products 230 to 239. The price and the amount follow from the product number, and
            // the amount is not quantity times price.
            const int product = (number * LinesEach + row) % Products;
            lines << OldRow{{Value(customer), Value(date), Value(number), Value(1), Value(row),
                             Value(u"商品%1"_s.arg(product)), Value(u"個"_s), Value(row + 0.25),
                             Value(Currency::fromYen(100 + product)), Value(Currency::fromYen(120 + product)),
                             Value(false), Value(reading(product * 53)), Value(false)},
                            {{}, QTime(14, 35, 12)}};
        }
    }
    // Twenty columns, in the order of the values put into headers above.
    source.add(makeTable(u"見積書ヘッダ"_s,
                         {{u"伝票番号"_s, AccessType::Integer32}, {u"顧客名"_s, AccessType::Text},
                          {u"日付"_s, AccessType::DateTime},      {u"消費税"_s, AccessType::Currency},
                          {u"税抜計"_s, AccessType::Currency},    {u"合計"_s, AccessType::Currency},
                          {u"見積金額"_s, AccessType::Currency},  {u"敬称"_s, AccessType::Text},
                          {u"済"_s, AccessType::YesNo},           {u"顧客情報"_s, AccessType::Memo},
                          {u"件名"_s, AccessType::Text},          {u"受渡場所"_s, AccessType::Text},
                          {u"支払条件"_s, AccessType::Text},      {u"有効期限"_s, AccessType::Text},
                          {u"納期"_s, AccessType::Text},          {u"印鑑1"_s, AccessType::Text},
                          {u"印鑑2"_s, AccessType::Text},         {u"印鑑3"_s, AccessType::Text},
                          {u"印鑑4"_s, AccessType::Text},         {u"メモ"_s, AccessType::Memo}},
                         headers));
    // Thirteen columns, in the order of the values put into lines above.
    source.add(makeTable(u"見積書"_s,
                         {{u"顧客名"_s, AccessType::Text},
                          {u"日付"_s, AccessType::DateTime},
                          {u"伝票番号"_s, AccessType::Integer32},
                          {u"伝票区分"_s, AccessType::Integer16},
                          {u"行番号"_s, AccessType::Integer16},
                          {u"品名"_s, AccessType::Text},
                          {u"単位"_s, AccessType::Text},
                          {u"数量"_s, AccessType::Double},
                          {u"単価"_s, AccessType::Currency},
                          {u"金額"_s, AccessType::Currency},
                          {u"非課税"_s, AccessType::YesNo},
                          {u"ふりがな"_s, AccessType::Text},
                          {u"小計"_s, AccessType::YesNo}},
                         lines));
    return source;
}

// Generated on the first call and then shared by all conversions of the process, so the cost of
// building 100,000 lines is paid once.
MemorySource &source()
{
    static MemorySource generated = generatedSource();
    return generated;
}

// A fresh data folder opened as the program opens it, with the conversion window on it.
struct Program {
    // The order of these members matters: they are destroyed in reverse, so the window goes before
    // the state it was built on, and the folder goes last, after its users.
    TestDataDir dir;
    ModKestM state;
    std::unique_ptr<Frmデータ変換> window;
    Program()
    {
        // The paths must be set before the databases are opened.
        state.SetPaths(dir.path());
        state.OpenDatabases();
        window = std::make_unique<Frmデータ変換>(state);
    }
    // Runs one conversion with a single OK prepared for its closing message. True only if exactly
    // one message was asked and it is the one announcing the end; a further question or an error
    // text makes it false.
    bool convert()
    {
        DialogScript d;
        d.expect(MessageAnswer::Ok);
        window->convert(source());
        return d.asked().size() == 1 && d.asked().first().text.startsWith(u"コンバートが終了しました"_s);
    }
    // Compares the stored totals, 100,000 lines and 10,000 headers. A repeated conversion that
    // added rows instead of matching them would fail here.
    bool complete()
    {
        return state.DataDB.scalar(u"select count(*) from 見積書"_s) == Value(Quotations * LinesEach) &&
               state.DataDB.scalar(u"select count(*) from 見積書ヘッダ"_s) == Value(Quotations);
    }
};

void intoEmptyDataFile(benchmark::State &st)
{
    // Builds the shared old data before the timed loop; otherwise the first repetition would
    // include its generation.
    source();
    for (auto _ : st) {
        st.PauseTiming();
        // Creating the folder, the databases and the window is left out of the time; the
        // conversion and the two counts of complete() are in it.
        auto program = std::make_unique<Program>();
        st.ResumeTiming();
        if (!program->convert() || !program->complete())
            st.SkipWithError("the conversion did not complete");
        st.PauseTiming();
        // Destroyed while the clock is stopped, so closing and removing the data file does not
        // count.
        program.reset();
        st.ResumeTiming();
    }
}

void overConvertedDataFile(benchmark::State &st)
{
    // One program serves the whole run, and its first conversion happens before the loop and is
    // not timed. If it fails, the run is marked as skipped and the loop is not entered.
    Program program;
    if (!program.convert())
        st.SkipWithError("the first conversion did not complete");
    for (auto _ : st)
        if (!program.convert() || !program.complete())
            st.SkipWithError("the conversion did not complete");
}

// The fixture's six tables through the Access reader process: what a real run adds for reading.
void readFixture(benchmark::State &st)
{
    // The source object is made outside the loop; listing the tables and reading each one is what
    // is timed.
    AccessFileSource file(QStringLiteral(KESTM_FIXTURES "/KestMData.mdb"));
    for (auto _ : st) {
        int rows = 0;
        for (const QString &table : file.tableNames())
            rows += file.readTable(table).RecordCount();
        // The rows are checked as one total, 33, so the order in which the tables are listed does
        // not matter.
        if (rows != 1 + 4 + 6 + 8 + 3 + 10 + 1)
            st.SkipWithError("wrong number of rows");
    }
}

} // namespace

// Single runs, so the median is that of one conversion.
BENCHMARK(intoEmptyDataFile)
    ->Iterations(1)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);
// Each repetition calls the function anew, with a new data file and its own untimed first
// conversion.
BENCHMARK(overConvertedDataFile)
    ->Iterations(1)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(readFixture)
    ->Iterations(1)
    ->Repetitions(20)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    // Must exist before a window is made. It also takes Qt's own options out of argv before the
    // benchmark library reads the rest.
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
