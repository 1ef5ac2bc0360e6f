/*
 * Tests a report engine that lays out declared bands and controls as pages and sends those pages
 * to a PDF, a printer or a preview window. A typical case writes a row database with rows(), runs
 * a Report subclass on it and checks the texts, lines and boxes of the resulting document, whose
 * positions are in twips. The output cases hand such a document to ReportOutput and read the
 * written file back with Poppler's command-line tools. A DialogScript stands in for the printer
 * dialog and must hold its answer before printing starts. The tests share one temporary directory
 * and the font substitutions made in initTestCase, which has to run first.
 */
#include "SyntheticQuote.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/report/ReportError.h"
#include "platform/report/ReportFonts.h"
#include "platform/report/ReportOutput.h"
#include "platform/report/ReportPreview.h"
#include "support/DialogScript.h"
#include "support/ModalWatcher.h"
#include "support/Poppler.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QLabel>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QRegularExpression>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>

using namespace Qt::StringLiterals;
using synthetic::Gothic;
using synthetic::Mincho;
using synthetic::SyntheticQuote;

// QTest keeps the columns of a data table as QVariants, so the types used as columns below must be
// known to the meta-type system.
Q_DECLARE_METATYPE(Value)
Q_DECLARE_METATYPE(ReportPaper)
Q_DECLARE_METATYPE(ReportError::Kind)

namespace {

// 297 mm over 25.4 mm an inch, times 1440 twips an inch, is about 16837.8. The fraction is kept
// because footers are placed up from this edge and compared with it.
constexpr double A4Height = 297 / 25.4 * 1440; // twips

// Sizes are in points. The zeros remain when a value is not found in the tool's output, so
// unreadable output fails the caller's comparison instead of passing by chance.
struct PdfInfo {
    int pages = 0;
    double width = 0;
    double height = 0;
};

// Reads page count and page size out of the text that pdfinfo prints. The two patterns are matched
// independently, so one missing value leaves the other usable.
PdfInfo pdfInfo(const QString &path)
{
    const QString out = poppler(u"pdfinfo"_s, {path});
    PdfInfo info;
    const QRegularExpressionMatch pages = QRegularExpression(u"Pages:\\s+(\\d+)"_s).match(out);
    const QRegularExpressionMatch size =
        QRegularExpression(u"Page size:\\s+([\\d.]+) x ([\\d.]+) pts"_s).match(out);
    if (pages.hasMatch())
        info.pages = pages.captured(1).toInt();
    if (size.hasMatch()) {
        info.width = size.captured(1).toDouble();
        info.height = size.captured(2).toDouble();
    }
    return info;
}

// The rows a page holds: one ruling line each.
int rowsOn(const ReportPage &page)
{
    return int(page.lines(u"Line2"_s).size());
}

// Gives one entry for each drawn text of the control. A row whose field was not drawn adds
// nothing, so the list can be shorter than rowsOn() for the same page.
QStringList textsOf(const ReportPage &page, const QString &control)
{
    QStringList texts;
    for (const PageText *t : page.texts(control))
        texts.append(t->text);
    return texts;
}

// A layout that lets the engine fill the pages: a header of 4860, rows of 282, no footer, page number
// and page total from the engine.
class FilledForm : public Report {
public:
    explicit FilledForm(const QString &rowsFile, int topMargin = 460)
        : rowsFile(rowsFile), topMargin(topMargin)
    {
        pageHeader()
            .addField(u"Field4"_s, {9638, 71, 354, 283}, {Mincho, 11.5}, HAlign::Right)
            ->setPageCounter(PageCounter::PageNumber);
        pageHeader()
            .addField(u"Field5"_s, {10276, 71, 354, 283}, {Mincho, 11.5})
            ->setPageCounter(PageCounter::PageTotal);
        detail().addField(u"txt商品名"_s, {300, 0, 3870, 283}, {Mincho, 11.5})->bind(u"品名"_s);
        // The rule lies on the last twip of the 282 high row. At 282 it would start at the row's
        // foot and not be drawn, and the tests count these rules to count the rows.
        detail().addLine(u"Rule"_s, {0, 281}, {10000, 281});
    }

    // The -1 means that no pass has started yet. The first report start replaces it with the page
    // total seen there, which is expected to be 0 because no page has been counted.
    int totalsSeenInFirstPass = -1;

protected:
    // Runs at the start of both passes. Margins and band heights are therefore set to the same
    // values each time, and the second pass breaks its pages where the first one did.
    void reportStart() override
    {
        setPaper(ReportPaper::standard(QPageSize::A4));
        setLeftMargin(880);
        setTopMargin(topMargin);
        setRightMargin(100);
        setBottomMargin(700);
        pageHeader().setHeight(4860);
        detail().setHeight(282);
        // With no footer, everything between the header and the bottom margin is left to the rows.
        pageFooter().setHeight(0);
        // Names the source again in each pass, so that the second pass reads the rows from the
        // beginning.
        setRowSource(rowsFile, u"w明細"_s);
        // Only the first pass may store its value. The second one already knows the total and
        // would overwrite the 0 that the test looks for.
        if (totalsSeenInFirstPass < 0)
            totalsSeenInFirstPass = pageTotal();
    }

private:
    QString rowsFile;
    int topMargin;
};

} // namespace

// QtTest calls the private slots in the order declared here. A slot whose name ends in _data fills
// the table for the test of the same name, which is then called once for each row of it.
class ReportTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();

    void paging_data();
    void paging();
    void emptyRowSource();
    void bandHeightsSetAtRunTime();
    void hiddenAndMovedControls();
    void everyRunStartsFromTheDeclaredControls();
    void wrapAndClip_data();
    void wrapAndClip();
    void withinTheToleranceStaysWhole();
    void verticalMiddle();
    void shrinkToFit_data();
    void shrinkToFit();
    void controlsPastTheirBand();
    void passOver();
    void engineFillsPages_data();
    void engineFillsPages();
    void largeTopOffset_data();
    void largeTopOffset();
    void boundFieldText_data();
    void boundFieldText();
    void colors_data();
    void colors();
    void fontsAndSizes();
    void rowSourceErrors();
    void paperSizes_data();
    void paperSizes();

    void pdf();
    void pdfPaperSizes_data();
    void pdfPaperSizes();
    void pdfUnwritable_data();
    void pdfUnwritable();
    void fontsMissing();

    void printCancelled();
    void printToFile_data();
    void printToFile();
    void printFailures_data();
    void printFailures();
    void realPrintDialog();

    void preview();

private:
    // The file gets total rows, of which the first filled ones have content and the others are
    // blank. A blank row still takes up a ruled line on a page, so rows(0) and rows(0, 0) are
    // different cases.
    QString rows(int filled, int total = 100);

    // The directory and what the tests wrote into it are removed when the test object is
    // destroyed.
    QTemporaryDir dir;
    int rowFiles = 0;
};

// Each call writes a new file, rows1.db, then rows2.db and so on, so no test sees the rows of
// another and a file still in use is not rewritten.
QString ReportTest::rows(int filled, int total)
{
    const QString path = dir.filePath(u"rows%1.db"_s.arg(++rowFiles));
    synthetic::writeRows(path, filled, total);
    return path;
}

void ReportTest::initTestCase()
{
    // A failure in initTestCase keeps the test functions from running, which is wanted here:
    // without the directory or the fonts their results would mean nothing.
    QVERIFY(dir.isValid());
    // The program's mapping of the stored Windows names; the platform itself knows none.
    QFont::insertSubstitution(u"ＭＳ Ｐ明朝"_s, u"IPA P明朝"_s);
    QFont::insertSubstitution(u"ＭＳ Ｐゴシック"_s, u"IPA Pゴシック"_s);
    QFont::insertSubstitution(u"ＭＳ 明朝"_s, u"IPA明朝"_s);
    QFont::insertSubstitution(u"ＭＳ ゴシック"_s, u"IPAゴシック"_s);
    // The expected wraps and shrunken sizes rest on the metrics of these fonts. With a fallback
    // font the tests would fail at places that do not point to the cause.
    QVERIFY2(ReportFonts::isInstalled(Mincho) && ReportFonts::isInstalled(Gothic),
             "IPA fonts are not installed");
}

void ReportTest::paging_data()
{
    QTest::addColumn<int>("lineCount");
    QTest::addColumn<QList<int>>("rowsPerPage");
    // The page total that the layout works out itself, a page for each started group of 30 filled
    // lines: 31 lines give 2 and 95 give 4. With no filled line it is 0, although one page is
    // still made.
    QTest::addColumn<QString>("layoutTotal");

    QTest::newRow("no filled line") << 0 << QList<int>{30} << u"0"_s;
    QTest::newRow("30 lines") << 30 << QList<int>{30} << u"1"_s;
    QTest::newRow("31 lines") << 31 << QList<int>{30, 30} << u"2"_s;
    // The fourth page starts at row 91 and stops at row 100 because the file has no more rows,
    // hence 10 instead of 30.
    QTest::newRow("95 lines") << 95 << QList<int>{30, 30, 30, 10} << u"4"_s;
    QTest::newRow("100 lines") << 100 << QList<int>{30, 30, 30, 10} << u"4"_s;
}

void ReportTest::paging()
{
    QFETCH(int, lineCount);
    QFETCH(QList<int>, rowsPerPage);
    QFETCH(QString, layoutTotal);

    SyntheticQuote::Settings settings;
    settings.lineCount = lineCount;
    SyntheticQuote report(rows(lineCount), settings);
    const ReportDocument doc = report.run();

    // Must come before the loop, which indexes rowsPerPage by page. A different number of pages
    // ends the test here rather than reading past the list.
    QCOMPARE(doc.pages.size(), rowsPerPage.size());
    const int pages = int(doc.pages.size());
    // The number, counted from 1, of the first source row on the current page. It moves on by the
    // rows of each page, for example 1, 31, 61 and 91 for 100 lines.
    int firstRow = 1;
    for (int i = 0; i < pages; ++i) {
        const ReportPage &page = doc.pages[i];
        QCOMPARE(page.number, i + 1);
        QCOMPARE(rowsOn(page), rowsPerPage[i]);
        // The engine's page number and total (the first pass counted the pages), and the layout's own.
        QCOMPARE(page.text(u"Field1"_s)->text, QString::number(i + 1));
        QCOMPARE(page.text(u"txtPages"_s)->text, QString::number(pages));
        QCOMPARE(page.text(u"tcp"_s)->text, layoutTotal);
        // The header repeats on every page.
        QCOMPARE(page.text(u"txt顧客名"_s)->text, u"株式会社 見本商事"_s);
        QCOMPARE(page.text(u"txt合計金額"_s)->text, u"¥1,234,567"_s);
        // The rows of the page in order: filled ones print their product, the rest are empty ruled rows.
        QStringList expected;
        // With 31 lines the second page covers rows 31 to 60, but only row 31 adds an expected
        // text. Each tenth row carries the subtotal caption in place of a product.
        for (int line = firstRow; line < firstRow + rowsPerPage[i]; ++line)
            if (line <= lineCount)
                expected.append(line % 10 == 0 ? u" 小 計"_s : u"部品%1 六角ボルト M%1"_s.arg(line));
        QCOMPARE(textsOf(page, u"txt商品名"_s), expected);
        // Each footer sums its own page's lines, subtotal rows left out.
        const Currency sum = synthetic::lineSum(firstRow, firstRow + rowsPerPage[i] - 1, lineCount);
        // The subtotal may be missing from the page, so a missing item counts as empty text. That
        // agrees with the pattern, whose number signs print nothing for a sum of zero.
        QCOMPARE(page.text(u"txt小計"_s) ? page.text(u"txt小計"_s)->text : QString(),
                 NumberFormat::format(sum, u"###,###,###,###"));
        firstRow += rowsPerPage[i];
    }
    // Two passes, each from report start; the source ran out only where no handler ended the run first.
    QCOMPARE(report.reportStarts, 2);
    // With 95 or 100 lines the fourth page runs into the end of the source once in each of the two
    // passes. With up to 31 lines the report has ended before row 100 is reached.
    QCOMPARE(report.exhaustedCalls, lineCount > 90 ? 2 : 0);
    // The list has one entry for each footer over both passes. Four pages give 0, 0, 0, 0, 4, 4,
    // 4, 4: the second half holds the total and nothing may follow it.
    QCOMPARE(report.footerPageTotals.mid(pages), QList<int>(pages, pages));
    QCOMPARE(report.footerPageTotals.mid(0, pages), QList<int>(pages, 0));
}

void ReportTest::emptyRowSource()
{
    // Without rows the detail is asked once, the source already exhausted, and the page still closes.
    SyntheticQuote::Settings settings;
    // Both the settings and the file are empty here. The file of the paging case without filled
    // lines still has 100 blank rows and therefore fills a page with 30 rules.
    settings.lineCount = 0;
    SyntheticQuote report(rows(0, 0), settings);
    const ReportDocument doc = report.run();
    QCOMPARE(doc.pages.size(), 1);
    QCOMPARE(rowsOn(doc.pages[0]), 0);
    // One call for each pass; more would mean that the engine kept asking for a detail after the
    // source had ended.
    QCOMPARE(report.exhaustedCalls, 2);
    QVERIFY(doc.pages[0].text(u"txtメモ"_s));
    QCOMPARE(doc.pages[0].text(u"Field1"_s)->text, u"1"_s);
}

void ReportTest::bandHeightsSetAtRunTime()
{
    for (const bool taxOn : {true, false}) {
        SyntheticQuote::Settings settings;
        settings.lineCount = 31;
        settings.taxOn = taxOn;
        SyntheticQuote report(rows(31), settings);
        const ReportDocument doc = report.run();
        // The header is 20 twips lower without tax, and the rows have to move up with it. The
        // first rule lies at 800 + 4850 + 295 = 5945 with tax and at 5925 without.
        const double header = taxOn ? 4850 : 4830;
        for (const ReportPage &page : doc.pages) {
            const QList<const PageLine *> rules = page.lines(u"Line2"_s);
            QCOMPARE(rules.size(), 30);
            // Rows of 300 (not the declared 705) from the foot of the header at the top margin 800.
            for (int row = 0; row < rules.size(); ++row) {
                // The 1100 is the left margin and 90 the control's own offset. The rule lies 295
                // below the top of its row, and each further row adds 300.
                QCOMPARE(rules[row]->from, QPointF(1100 + 90, 800 + header + row * 300 + 295));
                QCOMPARE(rules[row]->to, QPointF(1100 + 9910, 800 + header + row * 300 + 295));
            }
            // The footer stands at the foot of the printable area.
            QCOMPARE(page.boxes(u"Shape3"_s).first()->rect.top(), A4Height - 500 - 975);
        }
    }
}

void ReportTest::hiddenAndMovedControls()
{
    SyntheticQuote::Settings settings;
    settings.taxOn = false;
    SyntheticQuote report(rows(5), settings);
    const ReportDocument doc = report.run();
    const ReportPage &page = doc.pages.first();
    QVERIFY(page.texts(u"lbl税"_s).isEmpty()); // hidden
    QVERIFY(page.texts(u"txt小計Fl"_s).isEmpty());
    // Without tax the total moves up to 3560 in the header and is 284 high. With tax, checked
    // below, it stands at 3980 and is 320 high, so both the place and the size depend on the
    // setting.
    QCOMPARE(page.text(u"txt合計金額"_s)->rect, QRectF(1100 + 1772, 800 + 3560, 2622, 284));
    QCOMPARE(page.lines(u"Line合計"_s).first()->from, QPointF(1100 + 283, 800 + 3910));
    QCOMPARE(page.lines(u"Line合計"_s).first()->to, QPointF(1100 + 4320, 800 + 3910));

    settings.taxOn = true;
    SyntheticQuote shown(rows(5), settings);
    // A copy of the page is needed, because the document returned by run() is gone at the end of
    // this statement, while the items looked up below belong to the page.
    const ReportPage other = shown.run().pages.first();
    QCOMPARE(other.texts(u"lbl税"_s).size(), 1);
    QCOMPARE(other.text(u"txt合計金額"_s)->rect, QRectF(1100 + 1772, 800 + 3980, 2622, 320));
    QCOMPARE(other.lines(u"Line合計"_s).first()->to, QPointF(1100 + 4860, 800 + 4310));
}

void ReportTest::everyRunStartsFromTheDeclaredControls()
{
    SyntheticQuote report(rows(12), SyntheticQuote::Settings());
    const ReportDocument first = report.run();
    // Changes of the handlers between runs, as a run would leave them, are undone by the next run.
    report.lblタイトル->setCaption(u"変更"_s);
    // Caption, position and visibility stand for the kinds of state that a handler may change
    // while it runs.
    report.txt合計金額->setTop(0);
    report.txt下->setVisible(false);
    const ReportDocument second = report.run();
    QCOMPARE(second.pages.size(), first.pages.size());
    QCOMPARE(second.pages[0].text(u"lblタイトル"_s)->text, u"お見積書"_s);
    // Compared with the first run instead of a fixed number, so the check holds wherever the
    // layout places the total.
    QCOMPARE(second.pages[0].text(u"txt合計金額"_s)->rect, first.pages[0].text(u"txt合計金額"_s)->rect);
    // Row 10 is a subtotal: bold; the rows after it are not.
    const QList<const PageText *> names = second.pages[0].texts(u"txt商品名"_s);
    QCOMPARE(names.size(), 12);
    // Index 9 is row 10. The row after it is checked too, because bold set for one row would
    // otherwise carry over to the next.
    QVERIFY(names[9]->font.bold);
    QVERIFY(!names[8]->font.bold && !names[10]->font.bold);
}

void ReportTest::wrapAndClip_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("width");
    // The box height as a multiple of the font's line height, so the cases stay valid whatever
    // height the installed font reports.
    QTest::addColumn<double>("heightInLines");
    QTest::addColumn<bool>("wordWrap");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<bool>("clipped");

    // Kanji are one em wide: 16 of them fit in 3900 twips at 12 points (240 twips each).
    const QString fifty = QString(50, u'見');
    // 3900 / 240 is 16.25, so 16 characters go on a line, and 50 = 3 × 16 + 2 leaves two for the
    // fourth.
    const QStringList wrapped{QString(16, u'見'), QString(16, u'見'), QString(16, u'見'), QString(2, u'見')};
    QTest::newRow("fits on one line")
        << u"見本商事"_s << 3900 << 1.0 << true << QStringList{u"見本商事"_s} << false;
    QTest::newRow("wraps within the height") << fifty << 3900 << 5.0 << true << wrapped << false;
    QTest::newRow("exactly as high as its lines") << fifty << 3900 << 4.0 << true << wrapped << false;
    // The third line would end at 3.0 line heights, below the box at 2.5. It is left out as a
    // whole, not cut through, and the item is marked as clipped.
    QTest::newRow("clipped to two lines") << fifty << 3900 << 2.5 << true << wrapped.mid(0, 2) << true;
    // The first line is exempt from the height limit. Otherwise a field slightly lower than its
    // font would print nothing at all.
    QTest::newRow("the first line shows in a low box")
        << fifty << 3900 << 0.4 << true << wrapped.mid(0, 1) << true;
    // The 50 characters need 12000 twips and the box has 3900. The text is kept complete on its
    // line and only the flag tells that part of it lies outside.
    QTest::newRow("no wrap: one clipped line") << fifty << 3900 << 5.0 << false << QStringList{fifty} << true;
    // A CR LF pair counts as one break and a lone LF as another. The empty line between two breaks
    // is kept and takes up its height.
    QTest::newRow("line breaks of the text")
        << u"〒100-0001\r\n東京都\n\n電話"_s << 3900 << 5.0 << true
        << QStringList{u"〒100-0001"_s, u"東京都"_s, QString(), u"電話"_s} << false;
    // The blank at which the line breaks belongs to neither line, so the second one starts at the
    // left edge with its word.
    QTest::newRow("latin words wrap at blanks, blanks dropped")
        << u"alpha beta gamma"_s << 1300 << 5.0 << true << QStringList{u"alpha beta"_s, u"gamma"_s} << false;
    // An empty list of lines means that the exact break is not prescribed. The test then asks only
    // for more than one line and for no lost character.
    QTest::newRow("a word wider than the box is broken")
        << QString(40, u'W') << 3900 << 5.0 << true << QStringList() << false;
}

void ReportTest::wrapAndClip()
{
    QFETCH(QString, text);
    QFETCH(int, width);
    QFETCH(double, heightInLines);
    QFETCH(bool, wordWrap);
    QFETCH(QStringList, lines);
    QFETCH(bool, clipped);

    const ReportFont font{Mincho, 12};
    const QFontMetricsF metrics(ReportFonts::qfont(font));
    // Rounded up, because the case that is exactly four lines high would otherwise be a fraction
    // too low and lose its last line.
    const int height = int(std::ceil(metrics.height() * heightInLines));
    Report report;
    // The band gets the height of the field, and no row source is set. A page header alone is
    // enough for a run to produce one page.
    report.pageHeader().setHeight(height);
    ReportField *field = report.pageHeader().addField(u"txt"_s, {100, 0, width, height}, font);
    field->setText(text);
    field->setWordWrap(wordWrap);

    const ReportDocument doc = report.run();
    const PageText *item = doc.pages[0].text(u"txt"_s);
    QVERIFY(item);
    QStringList shown;
    for (const TextLine &line : item->lines) {
        shown.append(line.text);
        // The rectangle of a line spans the whole width of the box however short its text is.
        QCOMPARE(line.rect.left(), item->rect.left());
        QCOMPARE(line.rect.width(), item->rect.width());
        // Only wrapped lines have to fit the box; the unwrapped case is wider on purpose. One twip
        // is allowed for rounding in the measured widths.
        if (wordWrap)
            QVERIFY2(metrics.horizontalAdvance(line.text) <= width + 1, qPrintable(line.text));
    }
    if (lines.isEmpty()) {
        QVERIFY(shown.size() > 1);
        QCOMPARE(shown.join(QString()), text);
    } else {
        QCOMPARE(shown, lines);
    }
    QCOMPARE(item->clipped, clipped);
    // Lines below the first stay inside the box, one under the other.
    for (qsizetype i = 1; i < item->lines.size(); ++i) {
        // The first line is left out of this check because it may be higher than its box.
        QVERIFY(item->lines[i].rect.bottom() <= item->rect.bottom() + 0.5);
        QCOMPARE(item->lines[i].rect.top(), item->lines[i - 1].rect.bottom());
    }
}

// A text a fraction of a twip wider than its box stays on its one line, whole: two digits that would
// otherwise lose the second.
void ReportTest::withinTheToleranceStaysWhole()
{
    const ReportFont font{Mincho, 11.5};
    const QString digits = u"50"_s;
    const double advance = QFontMetricsF(ReportFonts::qfont(font)).horizontalAdvance(digits);
    // The box is at most half a twip narrower than the text. An advance of 230.3 gives a width of
    // 230, which is 0.3 short, while 230.8 gives 231 and fits.
    const int width = int(std::ceil(advance - 0.5));
    Report report;
    report.pageHeader().setHeight(283);
    report.pageHeader().addField(u"txt"_s, {100, 0, width, 283}, font)->setText(digits);
    const PageText *item = report.run().pages[0].text(u"txt"_s);
    QVERIFY(item);
    // Wrapping is left at its default here. Were the missing fraction taken as too wide, the
    // second digit would go to a line of its own or be lost.
    QCOMPARE(item->lines.size(), 1);
    QCOMPARE(item->lines[0].text, digits);
    QVERIFY(!item->clipped);
}

void ReportTest::verticalMiddle()
{
    class Middle : public Report {
    public:
        Middle()
        {
            pageHeader().setHeight(1000);
            one = pageHeader().addField(u"one"_s, {0, 0, 3000, 600}, {Mincho, 12}, HAlign::Right);
            // This field reaches from 600 to 1500 and so past the band of 1000. Its text must be
            // centred in its own box, at 1050, and not in the part inside the band.
            two = pageHeader().addField(u"two"_s, {0, 600, 3000, 900}, {Mincho, 12});
            top = pageHeader().addField(u"top"_s, {4000, 0, 3000, 600}, {Mincho, 12});
            one->setVerticalAlignment(VAlign::Middle);
            two->setVerticalAlignment(VAlign::Middle);
            one->setText(u"123"_s);
            two->setText(u"一行目\n二行目"_s);
            top->setText(u"上"_s);
        }
        ReportField *one, *two, *top;
    } report;
    const ReportPage page = report.run().pages.first();
    const PageText *one = page.text(u"one"_s);
    QCOMPARE(one->verticalAlign, VAlign::Middle);
    QCOMPARE(one->align, HAlign::Right);
    QVERIFY(qAbs(one->lines[0].rect.center().y() - one->rect.center().y()) < 0.01);
    const PageText *two = page.text(u"two"_s);
    QCOMPARE(two->lines.size(), 2);
    // Two lines are centred as one block, so it is the middle between the top of the first and the
    // bottom of the second that has to meet the middle of the box.
    QVERIFY(qAbs((two->lines[0].rect.top() + two->lines[1].rect.bottom()) / 2 - two->rect.center().y()) <
            0.01);
    const PageText *top = page.text(u"top"_s);
    // Without a call to setVerticalAlignment the text starts at the top edge of its box.
    QCOMPARE(top->lines[0].rect.top(), top->rect.top());
}

void ReportTest::shrinkToFit_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("width");
    QTest::addColumn<double>("size"); // the font's own
    QTest::addColumn<bool>("shrink");
    QTest::addColumn<double>("shown");
    QTest::addColumn<int>("lines");
    QTest::addColumn<bool>("clipped");

    // Kanji are one em wide: 20 twips a point each.
    const QString five(5, u'見');
    QTest::newRow("fits: its own size") << u"見本商事"_s << 3900 << 12.0 << true << 12.0 << 1 << false;
    // Five characters at 12 points need 5 × 12 × 20 = 1200 twips. A text exactly as wide as the
    // box counts as fitting.
    QTest::newRow("exactly as wide as its box") << five << 1200 << 12.0 << true << 12.0 << 1 << false;
    // Each point of size costs 100 twips for five characters, so a box of 1000 allows 10 points.
    QTest::newRow("whole half points") << five << 1000 << 12.0 << true << 10.0 << 1 << false;
    // 1090 / 100 is 10.9, and sizes go down in steps of half a point, so 10.5 is used.
    QTest::newRow("the largest half point that fits") << five << 1090 << 12.0 << true << 10.5 << 1 << false;
    // Three kanji and two full-width blanks make five ems: 1450 twips at 14.5 points. The box
    // allows 1347 / 100 = 13.47 points, which gives 13.
    QTest::newRow("bold, the A4 caption's case")
        << u"税　抜　計"_s << 1347 << 14.5 << true << 13.0 << 1 << false;
    // The steps lie on whole half points and are not counted down from the own size. From 11.25
    // that count would pass 10.25 and 9.75 and miss the 10 that fits.
    QTest::newRow("an own size between half points") << five << 1000 << 11.25 << true << 10.0 << 1 << false;
    // 11.25 points need 1125 twips, which fits in 1200. A size that fits is not rounded to a half
    // point.
    QTest::newRow("an own size between half points fits")
        << five << 1200 << 11.25 << true << 11.25 << 1 << false;
    // The five kanji fill the box at 12 points, so the size stays. The blanks stick out beyond it
    // and still set the clipped flag.
    QTest::newRow("blanks at the end do not count")
        << five + u"  "_s << 1200 << 12.0 << true << 12.0 << 1 << true;
    // One size applies to the whole text. The first line would fit at 12 points, but the five
    // characters of the second bring both down to 10.
    QTest::newRow("the widest line of the text")
        << u"見見\n"_s + five << 1000 << 12.0 << true << 10.0 << 2 << false;
    // At 1 point the 200 characters still need 4000 twips against 1000. The search for a size ends
    // there, and the line is clipped.
    QTest::newRow("down to 1 point, then clipped")
        << QString(200, u'見') << 1000 << 12.0 << true << 1.0 << 1 << true;
    // At 240 twips a character four fit in 1000, so the fifth wraps to a second line and the size
    // is not touched.
    QTest::newRow("off: wrapped at its own size") << five << 1000 << 12.0 << false << 12.0 << 2 << false;
}

// A caption that shrinks to fit shows whole on one line at the largest half point its box allows.
void ReportTest::shrinkToFit()
{
    QFETCH(QString, text);
    QFETCH(int, width);
    QFETCH(double, size);
    QFETCH(bool, shrink);
    QFETCH(double, shown);
    QFETCH(int, lines);
    QFETCH(bool, clipped);

    // Only the caption of the bold row begins with this character, which saves a column in the
    // table.
    const bool bold = text.startsWith(u'税');
    const ReportFont font{Mincho, size, bold};
    Report report;
    report.pageHeader().setHeight(1000);
    ReportLabel *label = report.pageHeader().addLabel(u"lbl"_s, {100, 0, width, 700}, text, font);
    label->setShrinkToFit(shrink);

    const ReportDocument doc = report.run();
    const PageText *item = doc.pages[0].text(u"lbl"_s);
    QVERIFY(item);
    QCOMPARE(item->font.size, shown);
    QCOMPARE(item->font.bold, bold);
    QCOMPARE(item->lines.size(), lines);
    QCOMPARE(item->clipped, clipped);
    // One line for each line of the text, never wrapped.
    if (shrink)
        QCOMPARE(item->lines.last().text, text.split(u'\n').last());
    // Clipped rows are wider than their box by design, so the width check applies to the others
    // only.
    if (shrink && !clipped) {
        for (const TextLine &line : item->lines)
            QVERIFY2(line.width <= width + 0.5, qPrintable(QString::number(line.width)));
        // Half a point more would not fit.
        if (shown < size) {
            // Shows that the chosen size is the largest possible. For 10.5 in a box of 1090 the
            // next step is 11 points, and its 1100 twips exceed the box and the half twip allowed.
            ReportFont larger = font;
            larger.size = shown + 0.5;
            const QFontMetricsF metrics(ReportFonts::qfont(larger));
            double widest = 0;
            for (const QString &part : text.split(u'\n'))
                widest = std::max(widest, metrics.horizontalAdvance(part));
            QVERIFY(widest > width + 0.5);
        }
    }
    // The control keeps its own font for the next run.
    QCOMPARE(label->font().size, size);
}

void ReportTest::controlsPastTheirBand()
{
    SyntheticQuote report(rows(3), SyntheticQuote::Settings());
    const ReportPage page = report.run().pages.first();
    // Fields from 40 to 310 in rows of 300 print whole: their boxes are not cut at the row's foot.
    const QList<const PageText *> names = page.texts(u"txt商品名"_s);
    QCOMPARE(names.size(), 3);
    for (int row = 0; row < 3; ++row)
        QCOMPARE(names[row]->rect, QRectF(1100 + 180, 800 + 4850 + row * 300 + 40, 4410, 270));
    // The field ends 310 below the top of its row, 10 twips past the row's foot, and keeps its
    // full height.
    QCOMPARE(page.text(u"txt金額"_s)->rect.bottom(), 800 + 4850 + 310);
    // A control that starts at the row's foot is not drawn, though visible.
    QVERIFY(page.texts(u"txt下"_s).isEmpty());

    class Edge : public Report {
    public:
        Edge()
        {
            // With a band of 300 a control starting at 299 is the last that is still drawn, and
            // one starting at 300 is the first that is not.
            pageHeader().setHeight(300);
            pageHeader().addField(u"inside"_s, {0, 299, 500, 400}, {Mincho, 9})->setText(u"in"_s);
            pageHeader().addField(u"below"_s, {0, 300, 500, 400}, {Mincho, 9})->setText(u"out"_s);
            // The line is drawn upwards, from 800 to 299. Its higher end decides whether it starts
            // inside the band, not the end that is named first.
            pageHeader().addLine(u"lineInside"_s, {0, 800}, {0, 299});
            pageHeader().addLine(u"lineBelow"_s, {0, 300}, {100, 900});
            pageHeader().addBox(u"boxBelow"_s, {0, 301, 10, 10});
        }
    } edge;
    const ReportPage edgePage = edge.run().pages.first();
    QCOMPARE(edgePage.texts(u"inside"_s).size(), 1);
    // Only the start of a control is tested against the band. This field reaches to 699 and is not
    // cut at 300.
    QCOMPARE(edgePage.text(u"inside"_s)->rect.height(), 400.0);
    QVERIFY(edgePage.texts(u"below"_s).isEmpty());
    QCOMPARE(edgePage.lines(u"lineInside"_s).size(), 1);
    QVERIFY(edgePage.lines(u"lineBelow"_s).isEmpty());
    QVERIFY(edgePage.boxes(u"boxBelow"_s).isEmpty());
}

void ReportTest::passOver()
{
    SyntheticQuote::Settings settings;
    settings.lineCount = 35;
    settings.passOverSubtotals = true;
    SyntheticQuote report(rows(35), settings);
    const ReportDocument doc = report.run();
    // Rows 10, 20 and 30 are passed over and never counted: page 1 takes rows 1 to 33 without them.
    QCOMPARE(doc.pages.size(), 2);
    const QStringList names = textsOf(doc.pages[0], u"txt商品名"_s);
    QCOMPARE(names.size(), 30);
    QVERIFY(!names.contains(u" 小 計"_s));
    QCOMPARE(names.last(), u"部品33 六角ボルト M33"_s);
    QCOMPARE(textsOf(doc.pages[1], u"txt商品名"_s).first(), u"部品34 六角ボルト M34"_s);
    // The second page has just rows 34 and 35 with content. Blank rows fill it up to 30, as in a
    // report that passes nothing over.
    QCOMPARE(rowsOn(doc.pages[1]), 30);
}

void ReportTest::engineFillsPages_data()
{
    QTest::addColumn<int>("rowCount");
    QTest::addColumn<int>("topMargin");
    QTest::addColumn<QList<int>>("rowsPerPage");

    // (16837.8 - 460 - 700 - 4860) / 282 = 38.4 rows a page.
    QTest::newRow("38 rows") << 38 << 460 << QList<int>{38};
    QTest::newRow("39 rows") << 39 << 460 << QList<int>{38, 1};
    QTest::newRow("77 rows") << 77 << 460 << QList<int>{38, 38, 1};
    // Even without rows a page is made, with the header, the page number and no rule.
    QTest::newRow("no rows") << 0 << 460 << QList<int>{0};
    // (16837.8 - 1027 - 700 - 4860) / 282 is 36.4, so 36 rows fit and the other three go to the
    // next page.
    QTest::newRow("a larger top margin takes rows") << 39 << 1027 << QList<int>{36, 3};
    // A header that leaves no room for a row gives way at the top, and each page still holds one.
    QTest::newRow("no room for a row") << 3 << 11800 << QList<int>{1, 1, 1};
}

void ReportTest::engineFillsPages()
{
    QFETCH(int, rowCount);
    QFETCH(int, topMargin);
    QFETCH(QList<int>, rowsPerPage);

    // The filled and the total count are equal, so the file has no blank rows and each rule
    // belongs to a real row.
    FilledForm report(rows(rowCount, rowCount), topMargin);
    const ReportDocument doc = report.run();
    QCOMPARE(report.totalsSeenInFirstPass, 0);
    QCOMPARE(doc.pages.size(), rowsPerPage.size());
    for (int i = 0; i < doc.pages.size(); ++i) {
        const ReportPage &page = doc.pages[i];
        QCOMPARE(int(page.lines(u"Rule"_s).size()), rowsPerPage[i]);
        QCOMPARE(page.text(u"Field4"_s)->text, QString::number(i + 1));
        QCOMPARE(page.text(u"Field5"_s)->text, QString::number(doc.pages.size()));
        // A rule lies at 281 in a row of 282, so adding 1 gives the foot of the row. It must not
        // pass the bottom margin, which begins at about 16137.8.
        for (const PageLine *rule : page.lines(u"Rule"_s))
            QVERIFY(rule->from.y() + 1 <= A4Height - 700 + 0.5);
    }
}

void ReportTest::largeTopOffset_data()
{
    QTest::addColumn<int>("topOffset");
    QTest::addColumn<double>("headerTop");

    // 800 + 4850 + 30 × 300 + 975 + 500 leaves 713 twips of the A4 page to the top offset.
    QTest::newRow("no offset") << 0 << 800.0;
    // 800 + 700 is 1500. The offset is below the 713 twips left over, so it applies in full.
    QTest::newRow("an offset that fits") << 700 << 1500.0;
    // The header is moved up until 30 rows and the footer fit below it, which puts its top at
    // about 1512.8. An offset of 3000 and one of 40000 therefore give the same page.
    QTest::newRow("too large: the top gives way") << 3000 << A4Height - 500 - 975 - 9000 - 4850;
    QTest::newRow("far too large") << 40000 << A4Height - 500 - 975 - 9000 - 4850;
}

void ReportTest::largeTopOffset()
{
    QFETCH(int, topOffset);
    QFETCH(double, headerTop);

    SyntheticQuote::Settings settings;
    // 95 lines produce three full pages and a shorter fourth, so the limit is checked on both
    // kinds.
    settings.lineCount = 95;
    settings.topOffset = topOffset;
    SyntheticQuote report(rows(95), settings);
    const ReportDocument doc = report.run();
    // No row and no footer is lost: the same pages, each footer at the foot of the printable area,
    // every row above it.
    QCOMPARE(doc.pages.size(), 4);
    int printed = 0;
    for (const ReportPage &page : doc.pages) {
        // Line1 lies 380 below the top of the header, so its position shows where the header
        // really begins.
        QVERIFY(qAbs(page.lines(u"Line1"_s).first()->from.y() - (headerTop + 380)) < 0.01);
        const double footerTop = page.boxes(u"Shape3"_s).first()->rect.top();
        QCOMPARE(footerTop, A4Height - 500 - 975);
        for (const PageLine *rule : page.lines(u"Line2"_s))
            QVERIFY(rule->from.y() <= footerTop);
        // Rows are added up over the pages, because a row lost at a page break would not change
        // the number of pages.
        printed += rowsOn(page);
        QVERIFY(page.text(u"txt小計"_s));
    }
    QCOMPARE(printed, 100);
}

void ReportTest::boundFieldText_data()
{
    QTest::addColumn<Value>("value");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("text");

    QTest::newRow("quantity") << Value(1234.5) << u"#,##0.00"_s << u"1,234.50"_s;
    QTest::newRow("quantity zero") << Value(0.0) << u"#,##0.00"_s << u"0.00"_s;
    // The raw value counts ten-thousandths, so this is 1234.5. The half is rounded up to 1,235.
    QTest::newRow("amount") << Value(Currency::fromRaw(12345000)) << u"#,##0"_s << u"1,235"_s;
    QTest::newRow("amount zero") << Value(Currency()) << u"#,##0"_s << u"0"_s;
    // A number sign prints a digit only where there is one, so zero gives an empty text. The 0 in
    // the pattern of the row above forces one digit.
    QTest::newRow("amount, no zero") << Value(Currency()) << u"#,###"_s << QString();
    QTest::newRow("null") << Value() << u"#,##0"_s << QString();
    // A text that reads as a number, with its grouping comma, is converted and then formatted like
    // one. A text that does not, as in the next row, is returned unchanged.
    QTest::newRow("text number") << Value(u"1,234"_s) << u"#,##0.00"_s << u"1,234.00"_s;
    QTest::newRow("text") << Value(u"六角ボルト"_s) << u"#,##0"_s << u"六角ボルト"_s;
    QTest::newRow("plain double") << Value(2.5) << QString() << u"2.5"_s;
    QTest::newRow("yes/no") << Value(true) << QString() << u"True"_s;
}

void ReportTest::boundFieldText()
{
    QFETCH(Value, value);
    QFETCH(QString, pattern);
    QFETCH(QString, text);
    // The field belongs to no report and reads no data. bind() is needed only to give it the
    // pattern, and the column name is not looked up.
    ReportField field(u"f"_s, {0, 0, 100, 100}, {Mincho, 12}, HAlign::Left);
    field.bind(u"c"_s, pattern);
    QCOMPARE(field.formatted(value), text);
}

void ReportTest::colors_data()
{
    QTest::addColumn<qint64>("value");
    QTest::addColumn<QColor>("color");

    QTest::newRow("black") << qint64(0) << QColor(0, 0, 0);
    QTest::newRow("white") << qint64(16777215) << QColor(255, 255, 255);
    QTest::newRow("red in the low byte") << qint64(255) << QColor(255, 0, 0);
    // The value is red + 256 × green + 65536 × blue: 52 + 20480 + 4653056 = 4673588.
    QTest::newRow("RGB(52,80,71)") << qint64(4673588) << QColor(52, 80, 71);
    QTest::newRow("RGB(119,156,189)") << qint64(12426359) << QColor(119, 156, 189);
    // An invalid colour as the expected result means that the setters must refuse the value. The
    // range ends at 16777215, so the next row is one too high.
    QTest::newRow("negative") << qint64(-1) << QColor();
    QTest::newRow("beyond 24 bits") << qint64(16777216) << QColor();
}

void ReportTest::colors()
{
    QFETCH(qint64, value);
    QFETCH(QColor, color);

    class Colored : public Report {
    public:
        Colored()
        {
            pageHeader().setHeight(2000);
            label = pageHeader().addLabel(u"label"_s, {0, 0, 1000, 300}, u"見出し"_s, {Mincho, 12});
            line = pageHeader().addLine(u"line"_s, {0, 500}, {1000, 500});
            box = pageHeader().addBox(u"box"_s, {0, 600, 1000, 300});
        }
        ReportLabel *label;
        ReportLine *line;
        ReportBox *box;
    } report;
    // A known red is set first, so that a refused value can be told from one that was applied as
    // black or as some default.
    report.label->setForeColor(255);
    report.line->setLineColor(255);
    report.box->setLineColor(255);
    const bool applies = color.isValid();
    QCOMPARE(report.label->setForeColor(value), applies);
    QCOMPARE(report.label->setBackColor(value), applies);
    QCOMPARE(report.line->setLineColor(value), applies);
    QCOMPARE(report.box->setLineColor(value), applies);

    const ReportPage page = report.run().pages.first();
    const QColor shown = applies ? color : QColor(255, 0, 0);
    QCOMPARE(page.text(u"label"_s)->foreColor, shown);
    // The background was not set beforehand. After a refused value it must still be absent,
    // because a colour here would paint over what lies behind the label.
    QVERIFY(page.text(u"label"_s)->backColor == (applies ? std::optional(color) : std::nullopt));
    QCOMPARE(page.lines(u"line"_s).first()->stroke.color, shown);
    QCOMPARE(page.boxes(u"box"_s).first()->stroke.color, shown);
}

void ReportTest::fontsAndSizes()
{
    ReportField field(u"f"_s, {0, 0, 100, 100}, {Mincho, 11.5}, HAlign::Left);
    // Stored Windows names print through their substitutes; an uninstalled name keeps the font.
    QVERIFY(field.setFontName(Gothic));
    QCOMPARE(field.font().family, Gothic);
    QVERIFY(field.setFontName(u"ＭＳ 明朝"_s));
    QVERIFY(!field.setFontName(u"存在しない書体"_s));
    QVERIFY(!field.setFontName(QString()));
    QCOMPARE(field.font().family, u"ＭＳ 明朝"_s);
    QVERIFY(field.setFontSize(14.5));
    // NaN compares false with every number, so a plain test for sizes at or below zero would let
    // it through.
    for (const double bad : {0.0, -3.0, 2000.0, std::nan("")})
        QVERIFY(!field.setFontSize(bad));
    // After the refused calls the last accepted size still holds.
    QCOMPARE(field.font().size, 14.5);
    // The family can be reported under its Latin or its Japanese name, so either is accepted.
    QVERIFY(QFontInfo(ReportFonts::qfont({Mincho, 12})).family().contains(u"IPAPMincho"_s) ||
            QFontInfo(ReportFonts::qfont({Mincho, 12})).family().contains(u"IPA P明朝"_s));
    // 11.5 points are 230 twips, so a pixel of this font is one twip. That is why metrics from
    // qfont() can be compared directly with box widths in these tests.
    QCOMPARE(ReportFonts::qfont({Mincho, 11.5}).pixelSize(), 230);
}

void ReportTest::rowSourceErrors()
{
    class Bound : public Report {
    public:
        Bound(QString file, QString query, QString column) : file(std::move(file)), query(std::move(query))
        {
            detail().setHeight(100);
            detail().addField(u"txt"_s, {0, 0, 100, 100}, {Mincho, 12})->bind(column);
        }
        QString file, query;

    protected:
        // The source is named at report start, so a bad file, query or column shows when run() is
        // called and not when the report is constructed.
        void reportStart() override { setRowSource(file, query); }
    };
    const QString good = rows(3);
    // The valid combination has to work first. Each bad one below then differs from it in a single
    // part, which must be the cause of the error.
    QCOMPARE(Bound(good, u"w明細"_s, u"品名"_s).run().pages.first().texts(u"txt"_s).size(), 3);
    const QList<std::tuple<QString, QString, QString>> bad{
        {dir.filePath(u"missing.db"_s), u"w明細"_s, u"品名"_s},
        {good, u"select * from 無いテーブル"_s, u"品名"_s},
        {good, u"w明細"_s, u"無い列"_s},
    };
    for (const auto &[file, query, column] : bad) {
        try {
            Bound(file, query, column).run();
            // Reached only if run() returns normally, which would mean that the bad source went
            // unnoticed.
            QFAIL("no error");
        } catch (const ReportError &e) {
            QCOMPARE(e.kind(), ReportError::Kind::RowSource);
            QVERIFY(!e.description().isEmpty());
        }
    }
    // The attempt to open a missing database must not leave a new, empty file behind.
    QVERIFY(!QFileInfo::exists(dir.filePath(u"missing.db"_s)));
}

void ReportTest::paperSizes_data()
{
    QTest::addColumn<ReportPaper>("paper");
    QTest::addColumn<QSizeF>("points");

    QTest::newRow("A4") << ReportPaper::standard(QPageSize::A4) << QSizeF(595, 842);
    // Custom sizes are given in twips, 20 to a point: 11905.5 / 20 is 595.3 and 8418.9 / 20 is
    // 420.9.
    QTest::newRow("A5 custom, wider than high")
        << ReportPaper::custom(11905.5, 8418.9) << QSizeF(595.3, 420.9);
    QTest::newRow("JIS B5") << ReportPaper::standard(QPageSize::JisB5) << QSizeF(515.9, 728.5);
    QTest::newRow("A4 landscape") << ReportPaper::standard(QPageSize::A4, QPageLayout::Landscape)
                                  << QSizeF(842, 595);
}

void ReportTest::paperSizes()
{
    QFETCH(ReportPaper, paper);
    QFETCH(QSizeF, points);
    QVERIFY(qAbs(paper.sizePoints().width() - points.width()) < 0.5);
    QVERIFY(qAbs(paper.sizePoints().height() - points.height()) < 0.5);
    // The layout Qt is given is the same sheet, in whole points.
    const QSizeF qt = paper.pageLayout().fullRectPoints().size();
    // Whole points can differ from the exact size by up to one, so this check is looser than the
    // two above.
    QVERIFY(qAbs(qt.width() - points.width()) < 1 && qAbs(qt.height() - points.height()) < 1);
}

void ReportTest::pdf()
{
    SyntheticQuote::Settings settings;
    settings.ruleColor = 255;
    SyntheticQuote report(rows(100), settings);
    const ReportDocument doc = report.run();
    const QString path = dir.filePath(u"見積書 100.pdf"_s);
    ReportOutput::writePdf(doc, path);

    const PdfInfo info = pdfInfo(path);
    QCOMPARE(info.pages, 4);
    // The tolerance of 0.1 separates the exact A4 size from one rounded to 595 x 842 points, which
    // would be 0.3 off in width.
    QVERIFY2(qAbs(info.width - 595.3) < 0.1 && qAbs(info.height - 841.9) < 0.1,
             qPrintable(u"%1 x %2"_s.arg(info.width).arg(info.height)));

    const QString fonts = poppler(u"pdffonts"_s, {path});
    for (const QString &family : {u"IPAPMincho"_s, u"IPAPGothic"_s}) {
        // A row of pdffonts has the font name, perhaps with a subset prefix, its type and
        // encoding, three yes/no columns and two numbers of the object. The first of the three
        // tells whether the font is embedded.
        const QRegularExpressionMatch row =
            QRegularExpression(
                u"^\\S*%1\\S*\\s.*\\s(yes|no)\\s+(yes|no)\\s+(yes|no)\\s+\\d+\\s+\\d+$"_s.arg(family),
                QRegularExpression::MultilineOption)
                .match(fonts);
        QVERIFY2(row.hasMatch(), qPrintable(fonts));
        QCOMPARE(row.captured(1), u"yes"_s); // embedded
    }

    const QString text = poppler(u"pdftotext"_s, {u"-layout"_s, path, u"-"_s});
    QVERIFY(text.contains(u"お見積書"_s));
    QVERIFY(text.contains(u"株式会社 見本商事"_s));
    QVERIFY(text.contains(u"¥1,234,567"_s)); // the yen sign U+00A5, as the layout wrote it
    QVERIFY(!text.contains(u"\\1,234,567"_s));
    QVERIFY(text.contains(u"部品1 六角ボルト M1"_s));
    QVERIFY(text.contains(u"部品99 六角ボルト M99"_s));
    QVERIFY(text.contains(u"99.50"_s)); // the quantity of line 99 in "#,##0.00"
    // pdftotext ends each page with a form feed, so page n is at index n - 1, and the last entry
    // is what follows the final page.
    const QStringList pages = text.split(u'\f');
    for (int n = 1; n <= 4; ++n) {
        QVERIFY2(QRegularExpression(u"Page\\s+%1\\s*/\\s*4"_s.arg(n)).match(pages[n - 1]).hasMatch(),
                 qPrintable(pages[n - 1].right(300)));
    }
    QVERIFY(pages[3].contains(u"部品91 六角ボルト M91"_s));
    // Row 89 is the last product of page 3, since row 90 is a subtotal. The blank after the number
    // ends it, so no longer number can match.
    QVERIFY(!pages[3].contains(u"部品89 "_s));
}

void ReportTest::pdfPaperSizes_data()
{
    QTest::addColumn<ReportPaper>("paper");
    QTest::addColumn<QSizeF>("points");

    QTest::newRow("A5 custom") << ReportPaper::custom(11905.5, 8418.9) << QSizeF(595.3, 420.9);
    QTest::newRow("JIS B5") << ReportPaper::standard(QPageSize::JisB5) << QSizeF(515.9, 728.5);
}

void ReportTest::pdfPaperSizes()
{
    QFETCH(ReportPaper, paper);
    QFETCH(QSizeF, points);

    class OnPaper : public Report {
    public:
        explicit OnPaper(const ReportPaper &paper)
        {
            setPaper(paper);
            pageHeader().setHeight(400);
            pageHeader().addLabel(u"corner"_s, {0, 0, 2000, 300}, u"左上"_s, {Mincho, 12});
        }
    } report(paper);
    // The rows of the table write to the same path, so each one replaces the PDF of the row
    // before.
    const QString path = dir.filePath(u"paper.pdf"_s);
    ReportOutput::writePdf(report.run(), path);
    const PdfInfo info = pdfInfo(path);
    QCOMPARE(info.pages, 1);
    QVERIFY2(qAbs(info.width - points.width()) < 0.1 && qAbs(info.height - points.height()) < 0.1,
             qPrintable(u"%1 x %2"_s.arg(info.width).arg(info.height)));
    // The text stands at the top-left corner of the exact page.
    const QString box = poppler(u"pdftotext"_s, {u"-bbox"_s, path, u"-"_s});
    const QRegularExpressionMatch word =
        QRegularExpression(u"yMin=\"([\\d.]+)\" xMax=\"[\\d.]+\" yMax=\"([\\d.]+)\">左上"_s).match(box);
    QVERIFY2(word.hasMatch(), qPrintable(box));
    // yMin counts points from the top of the page. A page that was shifted, or centred on a larger
    // sheet, would give a higher value.
    QVERIFY(word.captured(1).toDouble() < 2.0);
}

void ReportTest::pdfUnwritable_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("missing folder") << u"無いフォルダ/out.pdf"_s;
    QTest::newRow("a folder") << u"folder"_s;
}

void ReportTest::pdfUnwritable()
{
    QFETCH(QString, path);
    // Creates the folder that the second row uses as its target file. Doing it again for each row
    // is harmless, since mkpath accepts a folder that exists.
    QDir(dir.path()).mkpath(u"folder"_s);
    const QString full = dir.filePath(path);
    SyntheticQuote report(rows(3), SyntheticQuote::Settings());
    const ReportDocument doc = report.run();
    try {
        ReportOutput::writePdf(doc, full);
        QFAIL("no error");
    } catch (const ReportError &e) {
        QCOMPARE(e.kind(), ReportError::Kind::FileNotWritable);
        QVERIFY(e.description().contains(full));
    }
    // Asks for a file and not for mere existence, because in the second row the path does exist,
    // as a folder.
    QVERIFY(!QFileInfo(full).isFile());
    // The folder was created empty, so an entry found now would be something the failed write left
    // behind.
    const QStringList left =
        QDir(dir.filePath(u"folder"_s)).entryList(QDir::NoDotAndDotDot | QDir::AllEntries);
    QVERIFY2(left.isEmpty(), qPrintable(left.join(u", "_s)));
}

void ReportTest::fontsMissing()
{
    // A family the layout declares, whose stand-in is not installed: the pages are made, but every
    // output refuses them, naming the family and its stand-in.
    QFont::insertSubstitution(u"テスト書体"_s, u"IPA 未導入書体"_s);
    class Uninstalled : public Report {
    public:
        Uninstalled()
        {
            pageHeader().setHeight(1000);
            pageHeader().addLabel(u"ok"_s, {0, 0, 3000, 300}, u"明朝"_s, {Mincho, 12});
            pageHeader().addLabel(u"missing"_s, {0, 300, 3000, 300}, u"未導入"_s, {u"テスト書体"_s, 12});
            // Changing to it at run time cannot be applied: the label keeps its font.
            auto *other = pageHeader().addLabel(u"other"_s, {0, 600, 3000, 300}, u"明朝"_s, {Mincho, 12});
            // The call reports the refusal through its result, and the test reads it after
            // construction.
            applied = other->setFontName(u"テスト書体"_s);
        }
        // Starts as true, so the check for false passes only if setFontName really returned it.
        bool applied = true;
    } report;
    QVERIFY(!report.applied);
    const ReportDocument doc = report.run();
    QCOMPARE(doc.pages.first().text(u"other"_s)->font.family, Mincho);
    QCOMPARE(ReportFonts::missing(doc), QStringList{u"テスト書体"_s});
    const QString path = dir.filePath(u"fonts.pdf"_s);
    // No answer is prepared. A printer dialog opened in spite of the missing font would show up in
    // askedPrinters(), which must stay empty.
    DialogScript dialogs;
    const std::function<void()> outputs[] = {
        [&] { ReportOutput::writePdf(doc, path); },
        [&] { ReportOutput::print(doc); },
        [&] { ReportOutput::preview(doc); },
    };
    for (const auto &output : outputs) {
        try {
            output();
            QFAIL("no error");
        } catch (const ReportError &e) {
            QCOMPARE(e.kind(), ReportError::Kind::FontsMissing);
            QCOMPARE(e.missingFonts(), QStringList{u"テスト書体"_s});
            QVERIFY(e.description().contains(u"テスト書体"_s));
            QVERIFY(e.description().contains(u"未導入書体"_s));
        }
    }
    QVERIFY(!QFileInfo::exists(path));
    QVERIFY(dialogs.askedPrinters().isEmpty());
    // The list of top-level widgets includes hidden ones, so a preview window that was built but
    // never shown would be found as well.
    const QWidgetList windows = QApplication::topLevelWidgets();
    QVERIFY(std::none_of(windows.begin(), windows.end(),
                         [](QWidget *w) { return dynamic_cast<ReportPreview *>(w); }));
}

void ReportTest::printCancelled()
{
    SyntheticQuote report(rows(40), SyntheticQuote::Settings());
    const ReportDocument doc = report.run();
    DialogScript dialogs;
    // An empty optional is the answer of a user who cancels the dialog.
    dialogs.expectPrinter(std::nullopt);
    QCOMPARE(ReportOutput::print(doc), ReportOutput::PrintResult::Cancelled);
    QCOMPARE(dialogs.askedPrinters().size(), 1);
    QCOMPARE(dialogs.askedPrinters().first().documentName, u"見積書"_s);
    // Four pages although the file fills only 40 rows: the report runs with default Settings,
    // whose lineCount is not set to 40 here.
    QCOMPARE(dialogs.askedPrinters().first().pageCount, 4);
    QVERIFY(dialogs.allAnswered());
}

void ReportTest::printToFile_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<int>("copies");
    QTest::addColumn<int>("pages");

    // A range of 0 to 0 stands for no range, which prints the whole document of four pages.
    QTest::newRow("all pages") << 0 << 0 << 1 << 4;
    QTest::newRow("pages 2 to 3") << 2 << 3 << 1 << 2;
    // The end is limited to the last page, so 3 to 9 prints pages 3 and 4.
    QTest::newRow("to beyond the last") << 3 << 9 << 1 << 2;
    // Copies become further pages of the same file: 2 × 4 gives 8.
    QTest::newRow("two copies") << 0 << 0 << 2 << 8;
}

void ReportTest::printToFile()
{
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(int, copies);
    QFETCH(int, pages);

    SyntheticQuote report(rows(100), SyntheticQuote::Settings());
    const ReportDocument doc = report.run();
    const QString path = dir.filePath(u"printed.pdf"_s);
    // The rows share this path. Removing the old file first keeps the output of an earlier row
    // from being counted if nothing is printed.
    QFile::remove(path);
    DialogScript dialogs;
    PrintDialogAnswer answer;
    answer.outputFile = path;
    answer.fromPage = from;
    answer.toPage = to;
    answer.copies = copies;
    dialogs.expectPrinter(answer);
    QCOMPARE(ReportOutput::print(doc), ReportOutput::PrintResult::Printed);
    const PdfInfo info = pdfInfo(path);
    QCOMPARE(info.pages, pages);
    // The printer draws the same full-page positions on the A4 sheet.
    QVERIFY(qAbs(info.width - 595) < 1 && qAbs(info.height - 842) < 1);
    const QString text = poppler(u"pdftotext"_s, {path, u"-"_s});
    // The title stands once on each page, so counting it confirms the number of pages from their
    // content.
    QCOMPARE(text.count(u"お見積書"_s), pages);
    // The second page begins with row 31. The blank after the number keeps the search for product
    // 1 from matching a longer number.
    if (from == 2)
        QVERIFY(text.contains(u"部品31 "_s) && !text.contains(u"部品1 "_s));
}

void ReportTest::printFailures_data()
{
    QTest::addColumn<QString>("printer");
    QTest::addColumn<QString>("file");
    QTest::addColumn<ReportError::Kind>("kind");

    // With neither a printer name nor an output file there is no target to print to, and this
    // counts as a missing printer.
    QTest::newRow("no printer chosen") << QString() << QString() << ReportError::Kind::NoPrinter;
    QTest::newRow("an unknown printer") << u"無いプリンタ"_s << QString() << ReportError::Kind::NoPrinter;
    QTest::newRow("an unwritable file")
        << QString() << u"無いフォルダ/p.pdf"_s << ReportError::Kind::FileNotWritable;
}

void ReportTest::printFailures()
{
    QFETCH(QString, printer);
    QFETCH(QString, file);
    QFETCH(ReportError::Kind, kind);

    SyntheticQuote report(rows(3), SyntheticQuote::Settings());
    const ReportDocument doc = report.run();
    DialogScript dialogs;
    PrintDialogAnswer answer;
    answer.printerName = printer;
    // An empty name has to stay empty, since it stands for no file. dir.filePath() would turn it
    // into the path of the directory.
    answer.outputFile = file.isEmpty() ? QString() : dir.filePath(file);
    dialogs.expectPrinter(answer);
    try {
        ReportOutput::print(doc);
        QFAIL("no error");
    } catch (const ReportError &e) {
        QCOMPARE(e.kind(), kind);
        // Only one row names a printer, and its message must tell the user which one was not
        // found.
        if (!printer.isEmpty())
            QVERIFY(e.description().contains(printer));
    }
    if (!file.isEmpty())
        QVERIFY(!QFileInfo::exists(dir.filePath(file)));
}

void ReportTest::realPrintDialog()
{
    // Without a script the dialogs layer shows Qt's printer dialog, application-modal; cancelling it
    // prints nothing.
    QPrinter printer;
    // The callback only records what it sees. A failed check inside it would return from the
    // lambda alone, and the dialog would stay open.
    bool seen = false;
    bool modal = false;
    // Has to be registered before choosePrinter is called, because that call blocks until the
    // dialog is closed. The reject() in the callback is what lets it return.
    onNextModal([&](QWidget *w) {
        seen = qobject_cast<QPrintDialog *>(w) != nullptr;
        modal = w->windowModality() == Qt::ApplicationModal;
        static_cast<QDialog *>(w)->reject();
    });
    QVERIFY(!Dialogs::choosePrinter(nullptr, printer, {u"見積書"_s, 4}));
    QVERIFY(seen);
    QVERIFY(modal);
}

void ReportTest::preview()
{
    // The guarded pointer turns null when the window is deleted, which the end of the test relies
    // on.
    QPointer<ReportPreview> window;
    {
        SyntheticQuote report(rows(100), SyntheticQuote::Settings());
        window = ReportOutput::preview(report.run());
    }
    // The window keeps the pages after the report is gone; it is modeless.
    QVERIFY(window);
    QVERIFY(window->isVisible());
    QVERIFY(!window->isModal());
    QCOMPARE(window->windowTitle(), u"見積書 - 印刷プレビュー"_s);
    QCOMPARE(window->pageCount(), 4);
    // Pages are counted from 0 in the code and from 1 in the label, so page 0 shows as 1 / 4.
    QCOMPARE(window->currentPage(), 0);
    QCOMPARE(window->fit(), ReportPreview::Fit::WholePage);
    auto *label = window->findChild<QLabel *>();
    QCOMPARE(label->text(), u"1 / 4"_s);

    QTest::keyClick(window, Qt::Key_PageDown);
    QCOMPARE(window->currentPage(), 1);
    QTest::keyClick(window, Qt::Key_End);
    QCOMPARE(window->currentPage(), 3);
    QCOMPARE(label->text(), u"4 / 4"_s);
    // On the last page a further step does nothing. previousPage() on the first page behaves the
    // same way below.
    window->nextPage();
    QCOMPARE(window->currentPage(), 3);
    QTest::keyClick(window, Qt::Key_PageUp);
    QCOMPARE(window->currentPage(), 2);
    window->firstPage();
    window->previousPage();
    QCOMPARE(window->currentPage(), 0);

    // Zoom: the page's own size at 1, twice as large at 2.
    auto *area = window->findChild<QScrollArea *>();
    window->setZoom(1);
    const QSize actual = area->widget()->size();
    window->setZoom(2);
    // The widget is 24 pixels wider than the page, and this border does not grow with the zoom. A
    // page of 800 pixels gives 824 at zoom 1 and 1624 at zoom 2. Two pixels are allowed for
    // rounding.
    QVERIFY(qAbs(area->widget()->width() - 24 - 2 * (actual.width() - 24)) <= 2);
    // Setting a zoom by hand ends the automatic fit, which would otherwise replace it at the next
    // resize.
    QCOMPARE(window->fit(), ReportPreview::Fit::None);
    window->setFit(ReportPreview::Fit::PageWidth);
    QVERIFY(area->widget()->width() <= area->viewport()->width());

    // Printing from the window goes through the printer dialog; a failure goes to the caller's handler.
    DialogScript dialogs;
    PrintDialogAnswer answer;
    answer.outputFile = dir.filePath(u"from preview.pdf"_s);
    dialogs.expectPrinter(answer);
    window->printPages();
    QCOMPARE(pdfInfo(answer.outputFile).pages, 4);

    QList<ReportError::Kind> failures;
    // The handler gets errors that printPages() does not throw to its caller, so a failed print
    // shows in this list alone.
    window->setPrintFailedHandler([&](const ReportError &e) { failures.append(e.kind()); });
    answer.printerName = u"無いプリンタ"_s;
    // The file of the first print has to be cleared, so that the unknown printer is really the
    // target.
    answer.outputFile.clear();
    dialogs.expectPrinter(answer);
    window->printPages();
    QCOMPARE(failures, QList<ReportError::Kind>{ReportError::Kind::NoPrinter});
    // A failed print leaves the window open with its pages, ready for another attempt.
    QCOMPARE(window->pageCount(), 4);

    window->close();
    // The window deletes itself after closing, but only once events are processed. The check is
    // therefore repeated while the event loop runs.
    QTRY_VERIFY(!window);
}

// Creates the QApplication that the fonts, dialogs and windows need and then runs the test object.
// The generated moc code is included after it because the Q_OBJECT class is declared in a source
// file.
QTEST_MAIN(ReportTest)
#include "tst_report.moc"
