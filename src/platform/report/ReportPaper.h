#pragma once
#include <QPageLayout>
#include <QPageSize>
#include <QSizeF>

// The paper of a report: a standard size (A4, JIS B5, ...) or a custom one, and its orientation. The
// sizes are exact (A4 is 11905.5 × 16837.8 twips), not the whole points Qt rounds page sizes to.
class ReportPaper {
public:
    // A4 portrait.
    ReportPaper();
    static ReportPaper standard(QPageSize::PageSizeId id,
                                QPageLayout::Orientation orientation = QPageLayout::Portrait);
    // Width and height as the paper is fed; portrait keeps them as given, landscape turns them.
    static ReportPaper custom(double widthTwips, double heightTwips,
                              QPageLayout::Orientation orientation = QPageLayout::Portrait);

    bool isValid() const { return size.width() > 0 && size.height() > 0; }
    QPageSize pageSize() const { return pageSize_; }
    QPageLayout::Orientation orientation() const { return orientation_; }
    void setOrientation(QPageLayout::Orientation orientation) { orientation_ = orientation; }

    // The printed page, orientation applied.
    QSizeF sizeTwips() const;
    QSizeF sizePoints() const { return sizeTwips() / 20.0; }
    // The whole sheet with no margins: positions are taken from the paper's top-left corner.
    QPageLayout pageLayout() const;

    bool operator==(const ReportPaper &other) const
    {
        return size == other.size && orientation_ == other.orientation_ &&
               pageSize_.isEquivalentTo(other.pageSize_);
    }

private:
    QPageSize pageSize_;
    QSizeF size; // twips, as fed (portrait)
    QPageLayout::Orientation orientation_ = QPageLayout::Portrait;
};
