// Printing a stored 100-line quotation on each layout: A4 plain, A4 types B and C, A5, B5 and the
// pre-printed form K-352 (the benchmarks' argument 0 to 5, the layout key their label).
//   In process: the page model of a fresh report object, and the page model with its PDF, on the plain
//   papers; for K-352 the rebuilding of its print rows (goal: under 5 ms) and its pages with their PDF.
//   Whole process: printquote (start, open the data folder, the quotation into w明細 and the print state,
//   its PDF, exit) against pdfanchor, a bare QPdfWriter process writing the same texts, bars and lines in
//   the same fonts and colours on the same paper, and against LibreOffice converting a 100-row sheet to
//   PDF; run back to back, their order rotating, medians reported. Goals: at most 1.5 × the anchor; at
//   least 30 × faster than LibreOffice.
//   The click: 印刷 then ﾌﾟﾚﾋﾞｭｰ on the quotation tab until the preview has painted its first page.
#include "PrintLayouts.h"
#include "app/KestM.h"
#include "app/Main.h"
#include "platform/controls/CommandButton.h"
#include "platform/report/ReportOutput.h"
#include "platform/report/ReportPageView.h"
#include "platform/report/ReportPreview.h"
#include "printing/PrintData.h"
#include "printing/PrintPanel.h"
#include "printing/PrintRowStore.h"
#include "quotation/QuotationTab.h"
#include "quotation/model/LineTable.h"
#include "quotation/model/QuotationStore.h"
#include "shell/Fonts.h"
#include "shell/ModKestM.h"
#include "shell/WindowSet.h"
#include "support/BenchTable.h"
#include "support/TestData.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

constexpr int Number = 1;

// The layouts by the benchmarks' argument, with the pages the quotation takes on each.
const struct {
    const char16_t *key;
    qsizetype pages;
} Layouts[] = {{u"MA4", 4}, {u"MA4B", 4}, {u"MA4C", 7}, {u"MA5", 10}, {u"MB5", 10}, {u"K352", 3}};

QString keyOf(benchmark::State &st)
{
    const QString key = QString::fromUtf16(Layouts[st.range(0)].key);
    st.SetLabel(key.toStdString());
    return key;
}

// A data folder holding the settings and one stored quotation of 100 lines, every tenth a subtotal.
struct Folder {
    TestDataDir dir;
    Folder()
    {
        ModKestM state;
        state.SetPaths(dir.path());
        state.OpenDatabases();
        Settings settings = Settings::cleared();
        settings.Cfg自社名 = u"株式会社 見本工業"_s;
        settings.Cfg自社情報 = u"〒100-0005\n東京都千代田区丸の内1-1\nTEL 03-1111-2222"_s;
        SettingsStore::write(state.DataDB, settings);
        static_cast<Settings &>(state) = settings;
        QuotationStore(state).save(Number, quotation());
        state.CloseDatabases();
    }

    static Quotation quotation()
    {
        Quotation q;
        q.伝票番号 = QString::number(Number);
        q.日付 = Value(QDate(2025, 4, 1));
        q.顧客名 = Value(u"株式会社 見本商事"_s);
        q.顧客情報 = Value(u"〒100-0001\n東京都千代田区千代田1-1\n電話 03-0000-0000"_s);
        q.敬称 = Value(u"御中"_s);
        q.税区分 = Value(u"外税"_s);
        q.件名 = Value(u"事務所改装工事"_s);
        q.有効期限 = Value(u"お見積後30日"_s);
        q.支払条件 = Value(u"月末締め翌月末払い"_s);
        q.受渡場所 = Value(u"貴社指定場所"_s);
        q.納期 = Value(u"ご注文後2週間"_s);
        q.メモ = Value(u"納期はご相談ください。"_s);
        Currency total, group;
        for (int n = 1; n <= 100; ++n) {
            QuotationLine l;
            if (n % 10 == 0) {
                l.品名 = Value(u" 小 計"_s);
                l.金額 = Value(group);
                l.小計 = true;
                group = Currency();
            } else {
                const Currency amount = Currency::fromYen(std::int64_t(n) * (100 + n));
                l.品名 = Value(u"部品%1 六角ボルト M%1"_s.arg(n));
                l.数量 = Value(n + 0.5);
                l.単位 = Value(u"個"_s);
                l.単価 = Value(Currency::fromYen(100 + n));
                l.金額 = Value(amount);
                group += amount;
                total += amount;
            }
            q.lines << l;
        }
        const Currency tax = Currency::fromYen(std::int64_t(total.toDouble() * 0.05));
        q.税抜計 = Value(total);
        q.消費税 = Value(tax);
        q.合計 = Value(total + tax);
        q.見積金額 = Value(total + tax);
        return q;
    }
};

Folder &folder()
{
    static Folder f;
    return f;
}

// The program's state on the folder with the quotation in w明細 and the print state, as printquote has it;
// for K352 with its print rows.
struct PrintReady {
    ModKestM state;
    QString layoutKey;
    explicit PrintReady(const QString &key = u"MA4"_s) : layoutKey(key)
    {
        state.SetPaths(folder().dir.path());
        state.OpenDatabases();
        static_cast<Settings &>(state) = *SettingsStore::read(state.DataDB, Settings::cleared());
        Quotation q = *QuotationStore(state).load(Number);
        LineTable(state.WorkDB).fill(q.lines);
        q.日付表示 = u"令和07年04月01日"_s;
        PrintData::copyHeader(state, q, state.Cfg自社情報, true);
        state.PrnLineNum = std::int16_t(PrintData::filledLineCount(q.lines));
        if (layoutKey == u"K352")
            PrintRowStore(state.WorkDB).rebuild(state, state);
        state.PrnFormNo = Value(state.Read印刷フォーム(layoutKey));
    }
    // A fresh report object of the layout.
    std::unique_ptr<Report> report() const { return createLayout(layoutKey, state); }
};

void BM_PageModel(benchmark::State &st)
{
    PrintReady ready(keyOf(st));
    qsizetype pages = 0;
    for (auto _ : st)
        pages = ready.report()->run().pages.size();
    if (pages != Layouts[st.range(0)].pages)
        st.SkipWithError("not the pages the layout takes");
}

void BM_PageModelAndPdf(benchmark::State &st)
{
    PrintReady ready(keyOf(st));
    QTemporaryDir out;
    const QString path = out.filePath(u"quote.pdf"_s);
    for (auto _ : st)
        ReportOutput::writePdf(ready.report()->run(), path);
    if (QFileInfo(path).size() == 0)
        st.SkipWithError("no PDF written");
}

// K-352's print rows rebuilt from the 100 lines of w明細: read, split and written in one transaction.
// Goal: under 5 ms.
void BM_K352PrintRows(benchmark::State &st)
{
    PrintReady ready;
    PrintRowStore store(ready.state.WorkDB);
    for (auto _ : st)
        store.rebuild(ready.state, ready.state);
    if (store.read().size() != 102)
        st.SkipWithError("not 102 print rows");
}

QString beside(const QString &program)
{
    return QCoreApplication::applicationDirPath() + u'/' + program;
}

// Wall time of one process from its start to its exit, in milliseconds; negative when it failed.
double timed(const QString &program, const QStringList &arguments)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QElapsedTimer clock;
    clock.start();
    p.start(program, arguments);
    if (!p.waitForFinished(120000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return -1;
    return clock.nsecsElapsed() / 1e6;
}

double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    const qsizetype n = values.size();
    return n == 0 ? 0 : n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// A process timed once an iteration, with what it took each time.
struct Timed {
    const char *name; // the counter of its median, in milliseconds
    std::function<double()> run;
    QList<double> ms;
};

// Runs every process once an iteration, back to back, the order rotating from one iteration to the next,
// after one warm-up round (the page cache, the fonts, LibreOffice's profile). The iteration's time is the
// first process's (the print). False, with the benchmark skipped, when a process failed.
bool rounds(benchmark::State &st, std::vector<Timed> &processes)
{
    for (Timed &p : processes)
        if (p.run() < 0) {
            st.SkipWithError("a process failed");
            return false;
        }
    std::size_t first = 0;
    for (auto _ : st) {
        for (std::size_t k = 0; k < processes.size(); ++k) {
            Timed &p = processes[(first + k) % processes.size()];
            const double ms = p.run();
            if (ms < 0) {
                st.SkipWithError("a process failed");
                return false;
            }
            p.ms << ms;
        }
        first = (first + 1) % processes.size();
        st.SetIterationTime(processes[0].ms.last() / 1000);
    }
    for (const Timed &p : processes)
        st.counters[p.name] = median(p.ms);
    return true;
}

// The median over the iterations of a's time over b's.
double medianRatio(const Timed &a, const Timed &b)
{
    QList<double> ratios;
    for (qsizetype i = 0; i < a.ms.size() && i < b.ms.size(); ++i)
        ratios << a.ms[i] / b.ms[i];
    return median(ratios);
}

Timed printProcess(const QString &pdf, const QString &layoutKey = u"MA4"_s)
{
    const QStringList arguments{folder().dir.path(), QString::number(Number), pdf, layoutKey};
    return {"print_ms", [arguments] { return timed(beside(u"printquote"_s), arguments); }, {}};
}

// The layout's pages as pdfanchor draws them: the paper; each bar; each line of text with its font's
// installed family, size, weight, colour, alignment and box; each line and box in its colour.
void writeAnchorItems(const QString &path, const QString &layoutKey)
{
    PrintReady ready(layoutKey);
    const ReportDocument document = ready.report()->run();
    auto n = [](double v) { return QByteArray::number(v, 'f', 2); };
    QByteArray items = "S\t" + n(document.paper.sizePoints().width()) + '\t' +
                       n(document.paper.sizePoints().height()) + '\n';
    QColor drawn = Qt::black;
    auto ink = [&](const QColor &color) {
        if (color != drawn)
            items += "C\t" + color.name().toLatin1() + '\n';
        drawn = color;
    };
    for (const ReportPage &page : document.pages) {
        items += "P\n";
        for (const PageItem &item : page.items) {
            if (const auto *t = std::get_if<PageText>(&item)) {
                if (t->backColor) {
                    ink(*t->backColor);
                    items += "R\t" + n(t->rect.left()) + '\t' + n(t->rect.top()) + '\t' + n(t->rect.width()) +
                             '\t' + n(t->rect.height()) + '\n';
                }
                ink(t->foreColor);
                const QString family = QFont::substitutes(t->font.family).value(0, t->font.family);
                for (const TextLine &line : t->lines)
                    items += "T\t" + family.toUtf8() + '\t' + n(t->font.size) + '\t' +
                             (t->font.bold ? "1" : "0") + '\t' + QByteArray::number(int(t->align)) + '\t' +
                             n(line.rect.left()) + '\t' + n(line.rect.top()) + '\t' + n(line.rect.width()) +
                             '\t' + n(line.rect.height()) + '\t' + line.text.toUtf8() + '\n';
            } else if (const auto *l = std::get_if<PageLine>(&item)) {
                ink(l->stroke.color);
                items += "L\t" + n(l->from.x()) + '\t' + n(l->from.y()) + '\t' + n(l->to.x()) + '\t' +
                         n(l->to.y()) + '\t' + n(l->stroke.width) + '\n';
            } else if (const auto *b = std::get_if<PageBox>(&item)) {
                ink(b->stroke.color);
                items += "B\t" + n(b->rect.left()) + '\t' + n(b->rect.top()) + '\t' + n(b->rect.width()) +
                         '\t' + n(b->rect.height()) + '\t' + n(b->cornerRadius) + '\t' + n(b->stroke.width) +
                         '\n';
            }
        }
    }
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(items);
}

// Against a bare QPdfWriter process writing the same texts in the same fonts (IPA P明朝, and the IPA gothics
// for the titles and footers) and colours at the same places, with the same bars, lines and boxes, on the
// same paper. Goal: print_per_anchor at most 1.5.
void BM_WholeProcessVsAnchor(benchmark::State &st)
{
    const QString key = keyOf(st);
    QTemporaryDir out;
    const QString items = out.filePath(u"items.txt"_s);
    writeAnchorItems(items, key);
    const QStringList anchor{out.filePath(u"anchor.pdf"_s), items};
    std::vector<Timed> processes{printProcess(out.filePath(u"print.pdf"_s), key),
                                 {"anchor_ms", [&] { return timed(beside(u"pdfanchor"_s), anchor); }, {}}};
    if (rounds(st, processes))
        st.counters["print_per_anchor"] = medianRatio(processes[0], processes[1]);
}

// A4 plain against the report engine benchmark's anchor: its synthetic layout's fewer texts, one font, no
// lines.
void BM_WholeProcessVsSyntheticAnchor(benchmark::State &st)
{
    QTemporaryDir out;
    const QStringList anchor{out.filePath(u"anchor.pdf"_s)};
    std::vector<Timed> processes{printProcess(out.filePath(u"print.pdf"_s)),
                                 {"anchor_ms", [&] { return timed(beside(u"pdfanchor"_s), anchor); }, {}}};
    if (rounds(st, processes))
        st.counters["print_per_anchor"] = medianRatio(processes[0], processes[1]);
}

// Against LibreOffice converting the same 100 rows from a sheet to PDF, with the anchor of the same texts
// in the same run. Goal: libreoffice_per_print at least 30.
void BM_WholeProcessVsLibreOffice(benchmark::State &st)
{
    const QString layoutKey = keyOf(st);
    const QString soffice = QStandardPaths::findExecutable(u"soffice"_s);
    if (soffice.isEmpty()) {
        st.SkipWithError("soffice not installed (libreoffice-calc-nogui)");
        return;
    }
    QTemporaryDir work;
    // The sheet: name, quantity, unit, price, amount.
    const QString sheet = work.filePath(u"quote.csv"_s);
    {
        QFile csv(sheet);
        csv.open(QIODevice::WriteOnly);
        QString text = u"品名,数量,単位,単価,金額\n"_s;
        for (const QuotationLine &l : Folder::quotation().lines)
            text += u"%1,%2,%3,%4,%5\n"_s.arg(l.品名.toString(), l.数量.toString(), l.単位.toString(),
                                              l.単価.toString(), l.金額.toString());
        csv.write(text.toUtf8());
    }
    const QStringList office{u"-env:UserInstallation=file://"_s + work.filePath(u"profile"_s),
                             u"--headless"_s,
                             u"--infilter=CSV:44,34,76,1"_s,
                             u"--convert-to"_s,
                             u"pdf"_s,
                             u"--outdir"_s,
                             work.filePath(u"out"_s),
                             sheet};
    const QString items = work.filePath(u"items.txt"_s);
    writeAnchorItems(items, layoutKey);
    const QStringList anchor{work.filePath(u"anchor.pdf"_s), items};
    std::vector<Timed> processes{printProcess(work.filePath(u"print.pdf"_s), layoutKey),
                                 {"anchor_ms", [&] { return timed(beside(u"pdfanchor"_s), anchor); }, {}},
                                 {"libreoffice_ms", [&] { return timed(soffice, office); }, {}}};
    if (rounds(st, processes)) {
        st.counters["libreoffice_per_print"] = medianRatio(processes[2], processes[0]);
        st.counters["libreoffice_per_anchor"] = medianRatio(processes[2], processes[1]);
    }
}

// 印刷, then ﾌﾟﾚﾋﾞｭｰ on the quotation tab, until the preview has painted its first page.
void BM_PreviewClick(benchmark::State &st)
{
    installProgramFont();
    ModKestM state;
    WindowSet windows;
    QPointer<KestM> main = OpenMainWindow(state, windows, folder().dir.path());
    if (!main) {
        st.SkipWithError("the main window did not open");
        return;
    }
    QTest::qWaitForWindowExposed(main);
    main->quotationTab->openNumber(QString::number(Number));
    PrintPanel &panel = *main->printPanel;

    struct PaintSeen : QObject {
        bool seen = false;
        bool eventFilter(QObject *, QEvent *event) override
        {
            if (event->type() == QEvent::Paint)
                seen = true;
            return false;
        }
    };
    for (auto _ : st) {
        QTest::mouseClick(main->quotationTab->cmd印刷, Qt::LeftButton);
        QElapsedTimer clock;
        clock.start();
        QTest::mouseClick(panel.cmdプレビュー, Qt::LeftButton);
        const QList<ReportPreview *> shown = panel.previews();
        if (shown.isEmpty()) {
            st.SkipWithError("no preview");
            break;
        }
        ReportPreview *preview = shown.last();
        // The page view paints the page; its paint event runs right after the filter has seen it.
        PaintSeen paint;
        for (QWidget *child : preview->findChildren<QWidget *>())
            if (dynamic_cast<ReportPageView *>(child))
                child->installEventFilter(&paint);
        while (!paint.seen && clock.elapsed() < 10000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        st.SetIterationTime(clock.nsecsElapsed() / 1e9);
        preview->close();
        QCoreApplication::processEvents();
    }
    main->close();
    QCoreApplication::processEvents();
}

} // namespace

BENCHMARK(BM_PageModel)
    ->DenseRange(0, 5)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(10)
    ->ReportAggregatesOnly();
BENCHMARK(BM_PageModelAndPdf)
    ->DenseRange(0, 5)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(10)
    ->ReportAggregatesOnly();
BENCHMARK(BM_K352PrintRows)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(10)
    ->ReportAggregatesOnly();
BENCHMARK(BM_WholeProcessVsAnchor)
    ->DenseRange(0, 5)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(30);
BENCHMARK(BM_WholeProcessVsSyntheticAnchor)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(30);
BENCHMARK(BM_WholeProcessVsLibreOffice)
    ->DenseRange(0, 5)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(6);
BENCHMARK(BM_PreviewClick)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(20);

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    installFontSubstitutions();
    return runBenchmarks(argc, argv);
}
