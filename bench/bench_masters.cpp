// The master windows on 10,000 customers and 10,000 products: opening a window until its list has painted,
// reading with a name filter, registering every listed row, a unit typed into the product list until it is
// stored and offered, the link import of 10,000 rows from an SQLite file and of a fixture Access file.
#include "masters/Frm商品情報.h"
#include "masters/Frm顧客情報.h"
#include "platform/controls/CommandButton.h"
#include "platform/controls/TextBox.h"
#include "platform/grid/DataControl.h"
#include "platform/grid/DbDropDown.h"
#include "platform/grid/DbGrid.h"
#include "quotation/MainWindowFixture.h"
#include "support/DialogScript.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <benchmark/benchmark.h>
#include <memory>
#include <sqlite3.h>

using namespace Qt::StringLiterals;

namespace {
constexpr int Customers = 10000;
constexpr int Products = 10000;

std::unique_ptr<MainWindowFixture> made;

// Filled once and shared by all benchmarks of the process. Whatever one of them stores is still
// there for the next, so their order can influence the figures.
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
        // Here the names are scattered and the readings follow the stored order: i = 1 gives
        // 商品07919 with the reading ｼｮｳﾋﾝ00001. As 7919 shares no factor with 10000, the names are
        // all different. Every seventh product is 非課税, and the products fall into ten 商品区分.
        db.Execute(u"with recursive n(i) as (select 1 union all select i + 1 from n where i < ?) "
                   "insert into 商品マスタ (品名, 単位, 単価, 非課税, ふりがな, 商品区分) "
                   "select '商品' || substr('0000' || (i * 7919 % ?), -5), '個', i * 10000, i % 7 = 0, "
                   "'ｼｮｳﾋﾝ' || substr('0000' || i, -5), '区分' || (i % 10) from n"_s,
                   {Value(Products), Value(Products)});
        tx.commit();
    }
    return *made;
}

// Opens the window as a user does, by its button on the quotation tab, then finds it by name. The
// forced repaint makes the painting part of the time of the caller. Returns null if no such window
// is found.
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
    // Handles the events left by closing before the next window is opened, so they do not fall
    // into the next measurement.
    QApplication::processEvents();
}

Frm商品情報 *openProducts(MainWindowFixture &f)
{
    f.quotation().cmd商品->click();
    auto *w = dynamic_cast<Frm商品情報 *>(f.windows.find(u"Frm商品情報"_s));
    if (w) {
        // The grid paints its left pane as a separate view, so both viewports have to be repainted
        // for the list to be fully drawn.
        w->Grid商品マスタ->viewport()->repaint();
        w->Grid商品マスタ->leftPane()->viewport()->repaint();
    }
    return w;
}

void closeProducts(MainWindowFixture &f)
{
    f.windows.close(u"Frm商品情報"_s);
    QApplication::processEvents();
}

void BM_OpenCustomerWindow(benchmark::State &state)
{
    MainWindowFixture &f = fixture();
    for (auto _ : state) {
        Frm顧客情報 *w = openCustomers(f);
        // Counting the rows and closing the window are not part of opening it. A window that
        // failed to open shows up as a rows counter of 0.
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
    // The filter is set before the loop, so just reading and painting are timed. It fits the 1,000
    // names from 顧客01000 to 顧客01999.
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
        // Registering asks for confirmation, so a Yes has to be ready before each click.
        dialogs.expect(MessageAnswer::Yes);
        w->cmd登録->click();
    }
    state.counters["rows"] = double(w->Grid顧客マスタ->model()->rowCount());
    // Exactly one question an iteration is expected. A missing one, or an additional message,
    // counts as a refusal.
    if (dialogs.asked().size() != qsizetype(state.iterations()))
        state.SkipWithError("registering was refused");
    closeCustomers(f);
}
void BM_OpenProductWindow(benchmark::State &state)
{
    MainWindowFixture &f = fixture();
    for (auto _ : state) {
        Frm商品情報 *w = openProducts(f);
        // Stops the clock once the list has painted, as for the customer window.
        state.PauseTiming();
        state.counters["rows"] = w ? double(w->Grid商品マスタ->model()->rowCount()) : 0;
        closeProducts(f);
        state.ResumeTiming();
    }
}

// From typing a new unit into the list until the unit drop-down offers it.
void BM_TypeNewUnit(benchmark::State &state)
{
    MainWindowFixture &f = fixture();
    Frm商品情報 *w = openProducts(f);
    DbGrid &grid = *w->Grid商品マスタ;
    grid.setFocus(Qt::OtherFocusReason);
    for (auto _ : state) {
        state.PauseTiming();
        // Empties the names of all stored units, so that the unit typed below is new again in each
        // run; the code rows themselves stay.
        f.state.DataDB.Execute(u"update コードマスタ set sname = null where kcode = '単位'"_s);
        // Puts the cursor back on the first row, and then on column 2, so that each run types into
        // the same cell.
        grid.setBookmark(*grid.dataControl()->bookmark(0));
        grid.setCol(2);
        state.ResumeTiming();
        // The first key goes to the grid itself and the later ones to its input widget, which is
        // asked for anew at each key. The test on 'c' picks out the first key only because that
        // letter occurs once in the word.
        for (const char c : {'c', 'a', 's', 'e'})
            QTest::keyClick(c == 'c' ? static_cast<QWidget *>(&grid) : grid.inputWidget(), c);
        QTest::keyClick(grid.inputWidget(), Qt::Key_Return);
        // Asking the drop-down's model for its rows belongs to the timed part: the job ends when
        // the unit can be offered, not when it is stored.
        w->DD単位参照->view()->model()->rowCount();
    }
    state.counters["offered"] = double(w->DD単位参照->view()->model()->rowCount());
    closeProducts(f);
}

// A link application's SQLite file of 10,000 products.
QString productLinkFile(const QTemporaryDir &dir)
{
    const QString path = dir.filePath(u"products.db"_s);
    // The file is written once; later repetitions find it in the same folder and reuse it.
    if (QFile::exists(path))
        return path;
    sqlite3 *db = nullptr;
    sqlite3_open(QFile::encodeName(path).constData(), &db);
    // The names begin with 取込, so none equals a 商品 name of the fixture. The readings are scattered
    // by the same factor 7919, here without padding: row 1 gets ﾄﾘｺﾐ7919.
    const QByteArray sql =
        "CREATE TABLE 商品マスタ (品名 TEXT, 単位 TEXT, 単価 INTEGER, 非課税 INTEGER, ふりがな TEXT, "
        "商品区分 TEXT);"
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " +
        QByteArray::number(Products) +
        ") INSERT INTO 商品マスタ SELECT '取込' || i, '箱', i, 0, 'ﾄﾘｺﾐ' || (i * 7919 % 10000), "
        "'区分' FROM n;";
    sqlite3_exec(db, sql.constData(), nullptr, nullptr, nullptr);
    // Closed before the path is handed out, so the import does not meet a connection still open on
    // the file.
    sqlite3_close(db);
    return path;
}

void importProducts(benchmark::State &state, const QString &application, const QString &path)
{
    MainWindowFixture &f = fixture();
    Frm商品情報 *w = openProducts(f);
    // The application and the path of the link are put into the shared state, where they stay
    // after the benchmark; each import benchmark therefore sets both before its first press.
    f.state.Cfg商品リンクアプリ = application;
    f.state.Cfg商品リンクパス = path;
    // No answer is prepared, because an import is expected to run without a message; whatever is
    // asked marks the run as failed.
    DialogScript dialogs;
    for (auto _ : state) {
        w->cmd商品参照->click();
        w->Grid商品マスタ->viewport()->repaint();
    }
    state.counters["rows"] = double(w->Grid商品マスタ->model()->rowCount());
    if (!dialogs.asked().isEmpty())
        state.SkipWithError("the import was refused");
    closeProducts(f);
}

void BM_ImportProductsFromSQLite(benchmark::State &state)
{
    // Static, so the folder and its file last through all repetitions. The file is made while the
    // arguments are evaluated, before the timed loop.
    static QTemporaryDir dir;
    importProducts(state, u"Kest請求書"_s, productLinkFile(dir));
}

void BM_ImportProductsFromAccessFixture(benchmark::State &state)
{
    // Uses the same application name as the SQLite import; only the path differs, and the rows
    // counter tells how many rows were listed.
    importProducts(state, u"Kest請求書"_s, QStringLiteral(KESTM_FIXTURES "/RuraRudad2I.mdb"));
}
} // namespace

// One iteration and 15 repetitions: each figure is a single action, and the aggregates are taken
// over 15 of them. Real time is used, so waiting for the disk or another process counts too.
#define MASTERS_BENCHMARK(name)                                                                              \
    BENCHMARK(name)                                                                                          \
        ->Unit(benchmark::kMillisecond)                                                                      \
        ->UseRealTime()                                                                                      \
        ->Iterations(1)                                                                                      \
        ->Repetitions(15)                                                                                    \
        ->ReportAggregatesOnly()

// By default the benchmarks run in the order registered here, on the one shared fixture: the
// customer windows first, the imports last.
MASTERS_BENCHMARK(BM_OpenCustomerWindow);
MASTERS_BENCHMARK(BM_ReadCustomersByName);
MASTERS_BENCHMARK(BM_RegisterAllCustomers);
MASTERS_BENCHMARK(BM_OpenProductWindow);
MASTERS_BENCHMARK(BM_TypeNewUnit);
MASTERS_BENCHMARK(BM_ImportProductsFromSQLite);
MASTERS_BENCHMARK(BM_ImportProductsFromAccessFixture);

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // The fixture holds windows, which must be destroyed while the QApplication still exists. Left
    // to static destruction, they would go after it.
    made.reset();
    return 0;
}
