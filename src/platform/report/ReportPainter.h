#pragma once

class QPainter;
struct ReportPage;

// Draws a finished page on a painter whose coordinates are twips from the paper's top-left corner: the
// one drawing code of the preview, the printer and the PDF.
namespace ReportPainter {
void paintPage(QPainter &painter, const ReportPage &page);
}
