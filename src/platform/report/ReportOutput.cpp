/*
 * Turns finished pages into a PDF file, a print job or a preview window. Each of the three checks
 * the fonts before it opens anything. The PDF and the printer share paintPages(), which draws in
 * twips and asks the device for a new page between pages. The PDF is built in memory first, so
 * that its page boxes can be rewritten before it reaches the disk.
 */
#include "ReportOutput.h"

#include "ReportDocument.h"
#include "ReportError.h"
#include "ReportFonts.h"
#include "ReportPainter.h"
#include "ReportPreview.h"
#include "platform/dialogs/Dialogs.h"

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QSaveFile>

#include <algorithm>
#include <functional>

using namespace Qt::StringLiterals;

namespace {

QByteArray number(double value)
{
    return QByteArray::number(value, 'f', 6);
}

// Qt writes a page's size in whole points. Where the paper is not, the page box is written again in
// place, with the same length so that the file's offsets hold: the top edge stays where Qt's drawing
// puts it (the rounded height), the other edges move to the exact size.
void writeExactPageBoxes(QByteArray &pdf, QSizeF exactPoints, QSize qtPoints)
{
    const QByteArray written =
        "/MediaBox [0 0 " + number(qtPoints.width()) + ' ' + number(qtPoints.height()) + ']';
    // A4 is 595.275591 by 841.889764 points, and 595 by 842 for Qt: the bottom edge becomes 842 -
    // 841.889764 = 0.110236 and the right edge 595.275591. The height goes without decimals to
    // make room for those of the bottom edge.
    QByteArray exact = "/MediaBox [0 " +
                       QByteArray::number(qtPoints.height() - exactPoints.height(), 'f', 6) + ' ' +
                       number(exactPoints.width()) + ' ' + QByteArray::number(qtPoints.height()) + ']';
    if (exact.size() > written.size())
        return;
    // PDF ignores extra spaces inside the brackets, so they can make up the length.
    exact.insert(exact.size() - 1, QByteArray(written.size() - exact.size(), ' '));
    pdf.replace(written, exact);
}

// Compares page numbers, not list positions, with from and to, both inclusive. The first page
// drawn goes on the one the caller has already opened, so newPage is called only before the later
// ones.
void paintPages(QPainter &painter, const ReportDocument &document, const std::function<bool()> &newPage,
                int from, int to)
{
    bool first = true;
    for (const ReportPage &page : document.pages) {
        if (page.number < from || page.number > to)
            continue;
        if (!first && !newPage())
            throw ReportError(ReportError::Kind::PrintRefused, u"印刷を続けられませんでした。"_s);
        first = false;
        ReportPainter::paintPage(painter, page);
    }
}

} // namespace

namespace ReportOutput {

void writePdf(const ReportDocument &document, const QString &path)
{
    ReportFonts::requireInstalled(document);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setResolution(1440); // a device unit is a twip
        writer.setPageLayout(document.paper.pageLayout());
        writer.setTitle(document.title);
        QPainter painter;
        if (!painter.begin(&writer))
            throw ReportError(ReportError::Kind::FileNotWritable, u"PDF を作れませんでした。"_s);
        paintPages(
            painter, document, [&] { return writer.newPage(); }, 1, int(document.pages.size()));
        // The PDF is complete only once the painter has ended, so the buffer is read after this.
        painter.end();
    }
    QByteArray pdf = buffer.data();
    writeExactPageBoxes(pdf, document.paper.sizePoints(),
                        document.paper.pageLayout().fullRectPoints().size());

    // The bytes go to a temporary file that commit() puts in place; a failure before that leaves
    // an existing file as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(pdf) != pdf.size() || !file.commit())
        throw ReportError(ReportError::Kind::FileNotWritable,
                          u"PDF ファイル %1 に書き込めません: %2"_s.arg(path, file.errorString()));
}

PrintResult print(const ReportDocument &document, QWidget *owner)
{
    ReportFonts::requireInstalled(document);
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(document.title);
    printer.setPageLayout(document.paper.pageLayout());
    printer.setFullPage(true);
    const std::optional<PrintDialogAnswer> chosen =
        Dialogs::choosePrinter(owner, printer, {document.title, int(document.pages.size())});
    if (!chosen)
        return PrintResult::Cancelled;
    // Set again after the dialog, which was handed this same printer: the pages measure from the
    // paper's corner, so the origin must not lie at the margins.
    printer.setFullPage(true);

    const bool toFile = !chosen->outputFile.isEmpty();
    if (!toFile && (chosen->printerName.isEmpty() || printer.outputFormat() != QPrinter::NativeFormat ||
                    !QPrinterInfo::availablePrinterNames().contains(chosen->printerName)))
        throw ReportError(ReportError::Kind::NoPrinter,
                          chosen->printerName.isEmpty()
                              ? u"プリンタがありません。"_s
                              : u"プリンタ %1 がありません。"_s.arg(chosen->printerName));

    int from = 1;
    int to = int(document.pages.size());
    // A last page below the first counts as the first, and one past the end as the end: 3 to 0
    // prints page 3, and 8 to 99 of 10 pages prints 8 to 10.
    if (printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0) {
        from = printer.fromPage();
        to = std::min(to, std::max(from, printer.toPage()));
    }
    // Where the printer does not make the copies itself, each is printed in turn.
    const int copies = printer.supportsMultipleCopies() ? 1 : std::max(1, printer.copyCount());

    QPainter painter;
    if (!painter.begin(&printer)) {
        if (toFile)
            throw ReportError(ReportError::Kind::FileNotWritable,
                              u"ファイル %1 に印刷できません。"_s.arg(chosen->outputFile));
        throw ReportError(ReportError::Kind::PrintRefused,
                          u"プリンタ %1 が印刷を受け付けません。"_s.arg(printer.printerName()));
    }
    // From here a painter unit is a twip: at 600 dpi, 1440 twips become 600 device units, an inch.
    painter.scale(printer.resolution() / 1440.0, printer.resolution() / 1440.0);
    try {
        for (int copy = 0; copy < copies; ++copy) {
            // paintPages() opens no page for the first one it draws, so each further copy needs
            // its own here.
            if (copy > 0 && !printer.newPage())
                throw ReportError(ReportError::Kind::PrintRefused, u"印刷を続けられませんでした。"_s);
            paintPages(
                painter, document, [&] { return printer.newPage(); }, from, to);
        }
    } catch (...) {
        // Aborted before the painter ends, since end() would otherwise finish the job with the
        // pages drawn so far.
        printer.abort();
        painter.end();
        throw;
    }
    if (!painter.end() || printer.printerState() == QPrinter::Error)
        throw ReportError(ReportError::Kind::PrintRefused, u"印刷を終えられませんでした。"_s);
    return PrintResult::Printed;
}

ReportPreview *preview(ReportDocument document, QWidget *owner)
{
    ReportFonts::requireInstalled(document);
    // The owner only positions the window and is not its parent. The returned pointer is no longer
    // valid once the window has been closed and deleted.
    auto *window = new ReportPreview(std::move(document));
    window->setAttribute(Qt::WA_DeleteOnClose);
    if (owner)
        Dialogs::centreOn(window, owner);
    window->show();
    return window;
}

} // namespace ReportOutput
