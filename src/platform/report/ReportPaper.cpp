/*
 * Turns a standard or custom page size into exact twips and hands the same paper to Qt as a page
 * layout. The twip size is kept as the sheet is fed, and orientation is applied only when a size
 * or layout is asked for, so changing it never alters the stored size.
 */
#include "ReportPaper.h"

#include <QMarginsF>

namespace {

double twipsPer(QPageSize::Unit unit)
{
    // A4 is defined as 210 mm wide, and 210 * 1440 / 25.4 gives 11905.5 twips.
    switch (unit) {
    case QPageSize::Millimeter:
        return 1440 / 25.4;
    case QPageSize::Point:
        return 20;
    case QPageSize::Inch:
        return 1440;
    case QPageSize::Pica:
        return 240;
    case QPageSize::Didot:
        return 1440 / 25.4 * 0.375;
    case QPageSize::Cicero:
        return 1440 / 25.4 * 4.5;
    }
    return 20;
}

} // namespace

ReportPaper::ReportPaper()
    : pageSize_(QPageSize::A4),
      size(QPageSize::definitionSize(QPageSize::A4) * twipsPer(QPageSize::definitionUnits(QPageSize::A4)))
{
}

ReportPaper ReportPaper::standard(QPageSize::PageSizeId id, QPageLayout::Orientation orientation)
{
    ReportPaper paper;
    paper.pageSize_ = QPageSize(id);
    paper.size = QPageSize::definitionSize(id) * twipsPer(QPageSize::definitionUnits(id));
    paper.orientation_ = orientation;
    return paper;
}

ReportPaper ReportPaper::custom(double widthTwips, double heightTwips, QPageLayout::Orientation orientation)
{
    ReportPaper paper;
    paper.size = QSizeF(widthTwips, heightTwips);
    paper.orientation_ = orientation;
    // A width or height of zero or less leaves a null page size, and isValid() then returns false.
    paper.pageSize_ = widthTwips > 0 && heightTwips > 0
                          ? QPageSize(paper.size / 20.0, QPageSize::Point, QString(), QPageSize::ExactMatch)
                          : QPageSize();
    return paper;
}

QSizeF ReportPaper::sizeTwips() const
{
    return orientation_ == QPageLayout::Landscape ? size.transposed() : size;
}

QPageLayout ReportPaper::pageLayout() const
{
    QPageLayout layout(pageSize_, orientation_, QMarginsF(0, 0, 0, 0));
    layout.setMode(QPageLayout::FullPageMode);
    return layout;
}
