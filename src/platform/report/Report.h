#pragma once
#include "ReportBand.h"
#include "ReportDocument.h"
#include "ReportPaper.h"
#include "ReportTypes.h"
#include "platform/types/Value.h"

#include <QList>
#include <QMargins>
#include <QString>
#include <QStringList>

class ReportControl;
class ReportTextLayout;

// A report definition and its run. A layout derives from it, declares its bands' controls in its
// constructor and overrides the handlers the engine calls during a run:
//   reportStart()       once, first: paper, margins, band heights, row source, the layout's own counters;
//   pageHeaderFormat()  at the start of every page, before the header band is placed;
//   detailFormat()      for every row of the row source, its bound fields filled, before it is placed;
//                       it says what becomes of the row (RowAction); after the last row it is called once
//                       more with sourceExhausted() true, and nothing of that call is placed;
//   detailBeforePrint() for every row that is placed, just before;
//   pageFooterFormat()  at the end of every page, before the footer band is placed.
// run() makes two passes: the first counts the pages, so that the second knows pageTotal(). Each pass
// starts from the controls, band heights and page setup as declared and calls reportStart() again, so
// reportStart() must reset whatever the layout counts.
class Report {
public:
    Report();
    virtual ~Report();
    Report(const Report &) = delete;
    Report &operator=(const Report &) = delete;

    ReportBand &pageHeader() { return header; }
    ReportBand &detail() { return detailBand; }
    ReportBand &pageFooter() { return footer; }
    // A control of any band by name, or nullptr.
    ReportControl *control(const QString &name) const;

    const ReportPaper &paper() const { return paper_; }
    void setPaper(const ReportPaper &paper) { paper_ = paper; }
    void setOrientation(QPageLayout::Orientation orientation) { paper_.setOrientation(orientation); }
    // Twips from the paper's edges. The left and top margins place the bands; the page footer ends at
    // the bottom margin. The right margin is the layout's own business.
    QMargins margins() const { return margins_; }
    void setLeftMargin(int twips) { margins_.setLeft(twips); }
    void setTopMargin(int twips) { margins_.setTop(twips); }
    void setRightMargin(int twips) { margins_.setRight(twips); }
    void setBottomMargin(int twips) { margins_.setBottom(twips); }

    PageBreaks pageBreaks() const { return breaks; }
    void setPageBreaks(PageBreaks pageBreaks) { breaks = pageBreaks; }

    // The name a print job and the preview window carry.
    const QString &title() const { return title_; }
    void setTitle(const QString &title) { title_ = title; }

    // The detail's rows: a query (or a table's name, rows in the order they were added) on a database
    // file that the run opens for itself and reads once. Without a row source the detail has no rows.
    void setRowSource(const QString &databaseFile, const QString &query);

    // During a run: the row source has no further row (the call of detailFormat() after the last row).
    bool sourceExhausted() const { return exhausted; }
    // During a run: the number of the page being made, from 1; the pages of the run, known in the second
    // pass (0 in the first).
    int pageNumber() const { return pageNo; }
    int pageTotal() const { return pageCount; }

    // Runs the report and returns its pages. Throws ReportError when the row source cannot be read, a
    // bound column is not in it, or the paper has no size; exceptions of the handlers pass through.
    ReportDocument run();

protected:
    virtual void reportStart() {}
    virtual void pageHeaderFormat() {}
    virtual RowAction detailFormat() { return RowAction::Keep; }
    virtual void detailBeforePrint() {}
    virtual void pageFooterFormat() {}

private:
    struct Rows {
        QString file;
        QString query;
        QStringList columns;
        QList<QList<Value>> values;
        bool loaded = false;
    };
    struct Pass {
        bool drawing = false; // the second pass, which makes the pages
        double topShift = 0;  // twips the top margin gives way by
        double overflow = 0;  // how far the fullest page's rows reach into its footer
        QList<ReportPage> pages;
    };

    void runPass(Pass &pass);
    void loadRows();
    void bindRow(qsizetype row);
    void openPage(Pass &pass);
    void closePage(Pass &pass);
    void place(Pass &pass, ReportBand &band, double top);
    double footerTop() const;

    ReportBand header;
    ReportBand detailBand;
    ReportBand footer;
    ReportPaper paper_;
    QMargins margins_;
    PageBreaks breaks = PageBreaks::WhenFull;
    QString title_;
    Rows rows;

    bool declaredKept = false;
    ReportPaper declaredPaper;
    QMargins declaredMargins;
    PageBreaks declaredBreaks = PageBreaks::WhenFull;

    // The state of the pass under way.
    bool exhausted = false;
    int pageNo = 0;
    int pageCount = 0;
    double y = 0; // where the next band goes on the current page
    int rowsOnPage = 0;
    double pageTop = 0; // the top margin in effect
    ReportPage page;
    ReportTextLayout *texts = nullptr;
};
