// Printing a 100-row quotation on the report engine: laying out the pages (a fresh report object, its
// rows read from the work file), and writing them as a PDF. The layout is the engine tests' synthetic
// A4 quotation; pdfanchor.cpp writes the same texts with a bare QPdfWriter.
#include "platform/report/ReportOutput.h"
#include "platform/report/SyntheticQuote.h"

#include "support/BenchTable.h"
#include <QApplication>
#include <QFileInfo>
#include <QFont>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

namespace {

struct Rows {
    QTemporaryDir dir;
    QString file = dir.filePath(u"work.db"_s);
    Rows()
    {
        QFont::insertSubstitution(u"ＭＳ Ｐ明朝"_s, u"IPA P明朝"_s);
        QFont::insertSubstitution(u"ＭＳ Ｐゴシック"_s, u"IPA Pゴシック"_s);
        synthetic::writeRows(file, 100);
    }
};

ReportDocument layOut(const Rows &rows)
{
    synthetic::SyntheticQuote report(rows.file, synthetic::SyntheticQuote::Settings());
    return report.run();
}

void BM_PageModel(benchmark::State &st)
{
    const Rows rows;
    qsizetype pages = 0;
    for (auto _ : st)
        pages = layOut(rows).pages.size();
    if (pages != 4)
        st.SkipWithError("not four pages");
}

void BM_Pdf(benchmark::State &st)
{
    const Rows rows;
    const ReportDocument document = layOut(rows);
    const QString path = rows.dir.filePath(u"quote.pdf"_s);
    for (auto _ : st)
        ReportOutput::writePdf(document, path);
    if (QFileInfo(path).size() == 0)
        st.SkipWithError("no PDF written");
}

void BM_PageModelAndPdf(benchmark::State &st)
{
    const Rows rows;
    const QString path = rows.dir.filePath(u"quote.pdf"_s);
    for (auto _ : st)
        ReportOutput::writePdf(layOut(rows), path);
    if (QFileInfo(path).size() == 0)
        st.SkipWithError("no PDF written");
}

} // namespace

BENCHMARK(BM_PageModel)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(10)
    ->ReportAggregatesOnly();
BENCHMARK(BM_Pdf)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(10)->ReportAggregatesOnly();
BENCHMARK(BM_PageModelAndPdf)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(10)
    ->ReportAggregatesOnly();

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    return runBenchmarks(argc, argv);
}
