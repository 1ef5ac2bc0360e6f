#pragma once
#include "ReportDocument.h"

#include <QWidget>
#include <functional>

class QComboBox;
class QLabel;
class QScrollArea;
class QToolButton;
class ReportError;
class ReportPageView;

// The preview window: keeps a run's pages and shows them one at a time, with page navigation, zoom and
// printing (through the printer dialog). Modeless; it outlives the report that made its pages.
class ReportPreview : public QWidget {
public:
    explicit ReportPreview(ReportDocument document, QWidget *parent = nullptr);

    const ReportDocument &document() const { return document_; }

    int pageCount() const { return int(document_.pages.size()); }
    // The page shown, from 0.
    int currentPage() const { return current; }
    void showPage(int index);
    void firstPage() { showPage(0); }
    void previousPage() { showPage(current - 1); }
    void nextPage() { showPage(current + 1); }
    void lastPage() { showPage(pageCount() - 1); }

    enum class Fit { None, WholePage, PageWidth };
    // 1 is the paper's own size; setting a zoom ends fitting.
    double zoom() const;
    void setZoom(double zoom);
    void setFit(Fit fit);
    Fit fit() const { return fit_; }

    // Prints the kept pages; a failure goes to the handler set here (the preview shows no message).
    void printPages();
    void setPrintFailedHandler(std::function<void(const ReportError &)> handler)
    {
        printFailed = std::move(handler);
    }

protected:
    void keyPressEvent(QKeyEvent *event) override;
    // Refits the page when the scroll area's viewport changes size.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void applyFit();
    void updateControls();

    ReportDocument document_;
    int current = 0;
    Fit fit_ = Fit::WholePage;
    std::function<void(const ReportError &)> printFailed;

    QToolButton *firstButton = nullptr;
    QToolButton *previousButton = nullptr;
    QToolButton *nextButton = nullptr;
    QToolButton *lastButton = nullptr;
    QLabel *pageLabel = nullptr;
    QComboBox *zoomBox = nullptr;
    QScrollArea *scroll = nullptr;
    ReportPageView *view = nullptr;
};
