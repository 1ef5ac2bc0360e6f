#pragma once
#include <QWidget>

struct ReportPage;
class ReportPaper;

// One page of a preview, drawn white on the window's grey at a zoom (1 is the paper's own size).
class ReportPageView : public QWidget {
public:
    ReportPageView(const ReportPaper &paper, QWidget *parent = nullptr);

    void setPage(const ReportPage *page);
    double zoom() const { return zoom_; }
    void setZoom(double zoom);
    // The zoom at which the page fills `area` whole, or its width.
    double zoomToFit(QSize area, bool widthOnly) const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // Device-independent pixels a twip takes at the zoom.
    double scale() const;

    QSizeF paperTwips;
    const ReportPage *page = nullptr;
    double zoom_ = 1;
};
