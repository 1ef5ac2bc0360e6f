/*
 * Draws one page as a white sheet with a shadow on a dark ground, at a zoom that also sets the
 * widget's size. scale() turns twips into pixels for both the size and the drawing, so the two
 * agree. The page is borrowed: it must live as long as it is shown here, and without one the sheet
 * stays blank.
 */
#include "ReportPageView.h"

#include "ReportDocument.h"
#include "ReportPainter.h"
#include "ReportPaper.h"

#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

constexpr int Border = 12; // pixels of grey around the page

} // namespace

ReportPageView::ReportPageView(const ReportPaper &paper, QWidget *parent)
    : QWidget(parent), paperTwips(paper.sizeTwips())
{
    // Qt then clears nothing beforehand, so paintEvent() must fill the whole exposed area itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void ReportPageView::setPage(const ReportPage *shown)
{
    page = shown;
    update();
}

void ReportPageView::setZoom(double zoom)
{
    zoom_ = std::clamp(zoom, 0.1, 8.0);
    resize(sizeHint());
    updateGeometry();
    update();
}

// At 96 dpi and zoom 1 a twip is 96 / 1440 pixels, so 1440 twips take 96 pixels.
double ReportPageView::scale() const
{
    return zoom_ * logicalDpiX() / 1440.0;
}

double ReportPageView::zoomToFit(QSize area, bool widthOnly) const
{
    const double perTwip = logicalDpiX() / 1440.0;
    const double byWidth = (area.width() - 2 * Border) / (paperTwips.width() * perTwip);
    const double byHeight = (area.height() - 2 * Border) / (paperTwips.height() * perTwip);
    return std::max(0.1, widthOnly ? byWidth : std::min(byWidth, byHeight));
}

QSize ReportPageView::sizeHint() const
{
    return QSize(int(std::ceil(paperTwips.width() * scale())) + 2 * Border,
                 int(std::ceil(paperTwips.height() * scale())) + 2 * Border);
}

void ReportPageView::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    painter.fillRect(event->rect(), palette().color(QPalette::Dark));
    const QSizeF pageSize = paperTwips * scale();
    const QRectF sheet(std::max(double(Border), (width() - pageSize.width()) / 2), Border, pageSize.width(),
                       pageSize.height());
    painter.fillRect(sheet.translated(3, 3), QColor(0, 0, 0, 60));
    painter.fillRect(sheet, Qt::white);
    if (!page)
        return;
    painter.setClipRect(sheet);
    painter.translate(sheet.topLeft());
    painter.scale(scale(), scale());
    ReportPainter::paintPage(painter, *page);
}
