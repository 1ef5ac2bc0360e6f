#pragma once
#include <QString>

class QWidget;
class ReportPreview;
struct ReportDocument;

// The three outputs of a run's pages. Each first checks that the fonts the pages use are installed.
// Failures throw ReportError; nothing here shows a message.
namespace ReportOutput {

enum class PrintResult { Printed, Cancelled };

// Writes the pages as a PDF with its fonts embedded, every page the paper's exact size. The file
// appears whole or not at all: an existing file is replaced only once the new one is complete.
void writePdf(const ReportDocument &document, const QString &path);

// Asks for the printer through the dialogs layer, then prints the pages chosen there. Cancelled when the
// dialog is cancelled; throws NoPrinter, PrintRefused or FileNotWritable (printing into a file).
PrintResult print(const ReportDocument &document, QWidget *owner = nullptr);

// Opens a modeless preview window that keeps the pages, centred on the owner's window when one is given;
// it deletes itself when closed.
ReportPreview *preview(ReportDocument document, QWidget *owner = nullptr);

} // namespace ReportOutput
