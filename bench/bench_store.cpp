// Saving a 100-line quotation and loading it back by number, each against bare prepared SQLite statements
// writing or reading the same rows (the load on the tab and through the store alone); and the whole 登録
// the clerk waits for on 10,000 customers and products: the save, its notice and the clear with the
// lists rebuilt.
#include "platform/controls/ComboBox.h"
#include "platform/controls/DateBox.h"
#include "platform/controls/TextBox.h"
#include "platform/grid/DbGrid.h"
#include "quotation/MainWindowFixture.h"
#include "quotation/model/LineTable.h"
#include "quotation/model/QuotationStore.h"
#include "support/BareSqlite.h"
#include "support/BenchTable.h"
#include "support/DialogScript.h"
#include "support/LargeData.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <memory>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

const QString Units[] = {u"本"_s, u"個"_s, u"枚"_s, u"式"_s, u"箱"_s};
const QString Customer = u"山田商店"_s;
const QDate Day(2024, 3, 15);

struct Line {
    QString name, unit, reading;
    double quantity;
    std::int64_t price, amount; // ten-thousandths of a yen, as stored
};

Line line(int n)
{
    return {u"部品%1"_s.arg(n), Units[n % 5],        u"ﾌﾞﾋﾝ%1"_s.arg(n),
            double(n),          (100 + n) * 10000LL, n * (100 + n) * 10000LL};
}

void fillQuotation(MainWindowFixture &f, const QString &number)
{
    QuotationTab &q = f.quotation();
    q.txtNo->setText(number);
    q.dt日付->setValue(Value(Day));
    q.cmb顧客名->setText(Customer);
    q.txt件名->setText(u"事務所改装"_s);
    q.cmb支払条件->setText(u"月末締め"_s);
    q.cmb納期->setText(u"即納"_s);
    Transaction tx(f.state.WorkDB);
    for (int n = 1; n <= 100; ++n) {
        const Line l = line(n);
        f.state.WorkDB.Execute(
            u"update w明細 set 品名 = ?, 数量 = ?, 単位 = ?, 単価 = ?, 金額 = ?, ふりがな = ? "
            "where 行番号 = ?"_s,
            {Value(l.name), Value(l.quantity), Value(l.unit), Value(Currency::fromRaw(l.price)),
             Value(Currency::fromRaw(l.amount)), Value(l.reading), Value(n)});
    }
    tx.commit();
    q.Grid明細->Refresh();
    paintNow(f.main);
}

// Answers the notices and notes when the first came: the clerk sees the save done at its notice.
class NoticeClock : public DialogScript {
public:
    MessageAnswer message(const MessageRequest &request) override
    {
        if (!done)
            done = clock.ms();
        return DialogScript::message(request);
    }
    void start()
    {
        expect(MessageAnswer::Ok);
        done.reset();
        clock.restart();
    }
    Stopwatch clock;
    std::optional<double> done;
};

// The same save in bare statements: the customer, each line's product and unit, the two condition texts,
// the old quotation removed, the lines, the header and the counter, in one transaction.
class BareSave {
public:
    explicit BareSave(const QString &dataFile)
        : db(dataFile, true),
          customer(db, "update 顧客マスタ set 顧客情報 = ?, 敬称 = ?, 税区分 = ? where 顧客名 = ?"),
          newCustomer(db, "insert into 顧客マスタ (顧客名, 顧客情報, 敬称, 税区分) values (?, ?, ?, ?)"),
          product(db, "update 商品マスタ set 単位 = ?, 単価 = ?, 非課税 = ?, ふりがな = ? where 品名 = ?"),
          newProduct(db,
                     "insert into 商品マスタ (品名, 単位, 単価, 非課税, ふりがな) values (?, ?, ?, ?, ?)"),
          code(db, "update コードマスタ set sname = ?1 where rowid = (select rowid from コードマスタ where "
                   "kcode = ?2 and sname is null order by code limit 1) and not exists (select 1 from "
                   "コードマスタ where kcode = ?2 and sname = ?1)"),
          dropHeader(db, "delete from 見積書ヘッダ where 伝票番号 = ?"),
          dropLines(db, "delete from 見積書 where 伝票番号 = ?"),
          addLine(
              db,
              "insert into 見積書 (伝票番号, 顧客名, 日付, 行番号, 伝票区分, 品名, 数量, 単位, 単価, 金額, "
              "非課税, ふりがな, 小計, 行挿入) values (?, ?, ?, ?, 1, ?, ?, ?, ?, ?, 0, ?, 0, 0)"),
          addHeader(
              db, "insert into 見積書ヘッダ (伝票番号, 日付, 顧客名, 顧客情報, 敬称, 税区分, メモ, 件名, "
                  "有効期限, 支払条件, 受渡場所, 納期, 消費税, 税抜計, 合計, 見積金額, 印鑑1, 印鑑2, 印鑑3, "
                  "印鑑4) values (?, ?, ?, '', '様', '外税', null, '事務所改装', null, '月末締め', null, "
                  "'即納', ?, ?, ?, ?, '', '', '', '')"),
          counter(
              db,
              "update 自社情報 set 最大見積書番号 = ?1 where 最大見積書番号 is null or 最大見積書番号 < ?1")
    {
    }

    void save(std::int64_t number)
    {
        const auto day = text(Day.toString(Qt::ISODate));
        db.exec("begin immediate");
        customer.bind(1, text({}))
            .bind(2, text(u"様"_s))
            .bind(3, text(u"外税"_s))
            .bind(4, text(Customer))
            .run();
        if (db.changes() == 0)
            newCustomer.bind(1, text(Customer))
                .bind(2, text({}))
                .bind(3, text(u"様"_s))
                .bind(4, text(u"外税"_s))
                .run();
        std::int64_t total = 0;
        for (int n = 1; n <= 100; ++n) {
            const Line l = line(n);
            product.bind(1, text(l.unit)).bind(2, l.price).bind(3, std::int64_t(0)).bind(4, text(l.reading));
            product.bind(5, text(l.name)).run();
            if (db.changes() == 0) {
                newProduct.bind(1, text(l.name))
                    .bind(2, text(l.unit))
                    .bind(3, l.price)
                    .bind(4, std::int64_t(0));
                newProduct.bind(5, text(l.reading)).run();
            }
            code.bind(1, text(l.unit)).bind(2, text(u"単位"_s)).run();
            total += l.amount;
        }
        code.bind(1, text(u"月末締め"_s)).bind(2, text(u"支払条件"_s)).run();
        code.bind(1, text(u"即納"_s)).bind(2, text(u"納期"_s)).run();
        dropHeader.bind(1, number).run();
        dropLines.bind(1, number).run();
        for (int n = 1; n <= 100; ++n) {
            const Line l = line(n);
            addLine.bind(1, number).bind(2, text(Customer)).bind(3, day).bind(4, std::int64_t(n - 1));
            addLine.bind(5, text(l.name)).bind(6, l.quantity).bind(7, text(l.unit)).bind(8, l.price);
            addLine.bind(9, l.amount).bind(10, text(l.reading)).run();
        }
        addHeader.bind(1, number).bind(2, day).bind(3, text(Customer)).bind(4, total / 10).bind(5, total);
        addHeader.bind(6, total + total / 10).bind(7, total + total / 10).run();
        counter.bind(1, number).run();
        db.exec("commit");
    }

private:
    BareDb db;
    BareStatement customer, newCustomer, product, newProduct, code, dropHeader, dropLines, addLine, addHeader,
        counter;
};

// A bare load: the header and the lines read, the hundred lines of the work table written anew.
class BareLoad {
public:
    BareLoad(const QString &dataFile, const QString &workFile)
        : data(dataFile, true), work(workFile, false),
          header(data, "select * from 見積書ヘッダ where 伝票番号 = ?"),
          lines(data, "select 品名, 数量, 単位, 単価, 金額, 非課税, ふりがな, 小計, 行挿入 from 見積書 where "
                      "伝票番号 = ? order by 伝票番号, 伝票区分, 行番号"),
          empty(work, "delete from w明細"),
          add(work,
              "insert into w明細 (行番号, 品名, 数量, 単位, 単価, 金額, 非課税, ふりがな, 小計, 行挿入) "
              "values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
    {
    }

    void load(std::int64_t number)
    {
        // What the engine hands over is copied out, as any reader would.
        QList<QByteArray> headerTexts;
        header.bind(1, number);
        if (header.step())
            for (int i = 0; i < sqlite3_column_count(header.get()); ++i)
                headerTexts << QByteArray(
                    reinterpret_cast<const char *>(sqlite3_column_text(header.get(), i)));
        header.reset();
        struct Row {
            QByteArray name, unit, reading;
            double quantity;
            std::int64_t price, amount, exempt, subtotal, inserted;
        };
        QList<Row> rows;
        lines.bind(1, number);
        for (sqlite3_stmt *s = lines.get(); lines.step();) {
            const auto textAt = [s](int i) {
                return QByteArray(reinterpret_cast<const char *>(sqlite3_column_text(s, i)));
            };
            rows << Row{textAt(0),
                        textAt(2),
                        textAt(6),
                        sqlite3_column_double(s, 1),
                        sqlite3_column_int64(s, 3),
                        sqlite3_column_int64(s, 4),
                        sqlite3_column_int64(s, 5),
                        sqlite3_column_int64(s, 7),
                        sqlite3_column_int64(s, 8)};
        }
        lines.reset();
        work.exec("begin");
        empty.run();
        for (int n = 1; n <= 100; ++n) {
            add.bind(1, std::int64_t(n));
            if (n <= rows.size()) {
                const Row &r = rows[n - 1];
                add.bind(2, r.name).bind(3, r.quantity).bind(4, r.unit).bind(5, r.price).bind(6, r.amount);
                add.bind(7, r.exempt).bind(8, r.reading).bind(9, r.subtotal).bind(10, r.inserted);
            } else {
                for (int i = 2; i <= 6; ++i)
                    add.bind(i, {});
                add.bind(7, std::int64_t(0)).bind(8, {}).bind(9, std::int64_t(0)).bind(10, std::int64_t(0));
            }
            add.run();
        }
        work.exec("commit");
    }

private:
    BareDb data, work;
    BareStatement header, lines, empty, add;
};

// One main window for every repetition, so that each save or load is one of a session's many, its
// statements prepared by an earlier one, as the anchors' are.
std::unique_ptr<MainWindowFixture> plain, large;

MainWindowFixture &withQuotation()
{
    if (!plain) {
        plain = std::make_unique<MainWindowFixture>();
        NoticeClock notices;
        fillQuotation(*plain, u"1"_s);
        notices.start();
        plain->quotation().Entry見積書();
    }
    return *plain;
}

MainWindowFixture &withMasters()
{
    if (!large) {
        large = std::make_unique<MainWindowFixture>(u"large"_s);
        fillLargeData(large->state.DataDB, {0, 10000, 10000, 0});
        large->quotation().Clear見積書(true);
    }
    return *large;
}

// From 登録 (through Entry見積書, which asks nothing first) until the notice that it is saved.
void BM_SaveQuotation(benchmark::State &st)
{
    MainWindowFixture &f = withQuotation();
    NoticeClock notices;
    static BareSave bare(f.state.DataFile);
    for (auto _ : st) {
        fillQuotation(f, u"1"_s);
        notices.start();
        f.quotation().Entry見積書();
        const double job = notices.done.value_or(0);
        paintNow(f.main);
        Stopwatch anchor;
        bare.save(2);
        setPair(st, job, anchor.ms());
    }
    if (f.state.DataDB.scalar(u"select count(*) from 見積書 where 伝票番号 = 1"_s) != Value(100))
        st.SkipWithError("the quotation was not saved");
    setGoal(st, {30, 2});
}

// From leaving the number box until the loaded quotation has painted.
void BM_LoadQuotation(benchmark::State &st)
{
    MainWindowFixture &f = withQuotation();
    static BareLoad bare(f.state.DataFile, f.state.WorkFile);
    for (auto _ : st) {
        paintNow(f.main);
        Stopwatch job;
        f.quotation().txtNo->setText(u"1"_s);
        f.quotation().Read見積書();
        paintNow(f.main);
        const double jobMs = job.ms();
        Stopwatch anchor;
        bare.load(1);
        setPair(st, jobMs, anchor.ms());
        // the tab reads its lines again, as the bare load replaced them
        f.quotation().Read見積書();
    }
    if (f.state.WorkDB.scalar(u"select count(*) from w明細 where 品名 is not null"_s) != Value(100))
        st.SkipWithError("the quotation was not loaded");
    // The tab also clears and fills its boxes, reads the grid and paints: its anchor is SQL alone.
    setGoal(st, {15, 0});
}

// The same load through the store alone, without widgets: the quotation read into the model and its
// lines written anew into w明細, the work the anchor does.
void BM_LoadQuotationIntoModel(benchmark::State &st)
{
    MainWindowFixture &f = withQuotation();
    static BareLoad bare(f.state.DataFile, f.state.WorkFile);
    std::size_t lines = 0;
    for (auto _ : st) {
        Stopwatch job;
        const std::optional<Quotation> q = QuotationStore(f.state).load(1);
        lines = LineTable(f.state.WorkDB).replace(q ? q->lines : QList<QuotationLine>()).size();
        const double jobMs = job.ms();
        Stopwatch anchor;
        bare.load(1);
        setPair(st, jobMs, anchor.ms());
    }
    if (lines != 100 ||
        f.state.WorkDB.scalar(u"select count(*) from w明細 where 品名 is not null"_s) != Value(100))
        st.SkipWithError("the quotation was not loaded");
    setGoal(st, {0, 2});
}

// The whole 登録 on 10,000 customers and 10,000 products: the save, its notice and the clear that rebuilds
// the lists and shows the next number, until painted.
void BM_RegisterWithLists(benchmark::State &st)
{
    MainWindowFixture &f = withMasters();
    NoticeClock notices;
    for (auto _ : st) {
        st.PauseTiming();
        fillQuotation(f, u"1"_s);
        notices.start();
        st.ResumeTiming();
        f.quotation().Entry見積書();
        paintNow(f.main);
    }
    if (f.quotation().txtNo->text() != u"2"_s)
        st.SkipWithError("the tab was not cleared to the next number");
    setGoal(st, {100, 0});
}

} // namespace

// Single runs, so the median is that of one save or one load; each paired with its anchor.
BENCHMARK(BM_SaveQuotation)
    ->Iterations(1)
    ->Repetitions(30)
    ->UseManualTime()
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadQuotation)
    ->Iterations(1)
    ->Repetitions(30)
    ->UseManualTime()
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadQuotationIntoModel)
    ->Iterations(1)
    ->Repetitions(30)
    ->UseManualTime()
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RegisterWithLists)
    ->Iterations(1)
    ->Repetitions(15)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int result = runBenchmarks(argc, argv);
    plain.reset();
    large.reset();
    return result;
}
