/*
 * Turns a report definition into pages in two passes over the same rows, the first to learn the
 * page count and the overflow, the second to make the page items. Each pass restores the declared
 * state, lets reportStart() adjust it, loads the rows, binds fields to columns and then walks the
 * rows, closing and opening pages on the way. The handlers and the placing code share one running
 * state: the current page, the position y and the counters. Heights are read after the handler
 * that may change them, so the order of calls matters.
 */
#include "Report.h"

#include "ReportBox.h"
#include "ReportError.h"
#include "ReportField.h"
#include "ReportLabel.h"
#include "ReportLine.h"
#include "ReportTextLayout.h"
#include "platform/db/Database.h"
#include "platform/db/DbError.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

constexpr double Tolerance = 0.5; // twips: the paper sizes are not whole twips

} // namespace

Report::Report()
    : header(*this, ReportBand::Kind::PageHeader), detailBand(*this, ReportBand::Kind::Detail),
      footer(*this, ReportBand::Kind::PageFooter)
{
}

Report::~Report() = default;

ReportControl *Report::control(const QString &name) const
{
    for (const ReportBand *band : {&header, &detailBand, &footer})
        if (ReportControl *c = band->control(name))
            return c;
    return nullptr;
}

void Report::setRowSource(const QString &databaseFile, const QString &query)
{
    // reportStart() may name the source again in each pass; an unchanged one must keep its loaded
    // rows, or the second pass would query the database again.
    if (rows.file == databaseFile && rows.query == query)
        return;
    rows = Rows();
    rows.file = databaseFile;
    rows.query = query;
}

ReportDocument Report::run()
{
    // Kept at the first run only: a run changes paper, margins and bands, so keeping them again
    // later would take one run's leftovers for the declaration.
    if (!declaredKept) {
        for (ReportBand *band : {&header, &detailBand, &footer})
            band->keepDeclared();
        declaredPaper = paper_;
        declaredMargins = margins_;
        declaredBreaks = breaks;
        declaredKept = true;
    }
    ReportTextLayout layout;
    texts = &layout;
    // Clears texts when an exception leaves run() too, since it points at a local of this
    // function.
    struct Release {
        ReportTextLayout *&texts;
        ~Release() { texts = nullptr; }
    } release{texts};

    pageCount = 0;
    Pass counting;
    runPass(counting);

    Pass drawing;
    drawing.drawing = true;
    drawing.topShift = counting.overflow;
    pageCount = int(counting.pages.size());
    runPass(drawing);

    ReportDocument document;
    document.title = title_;
    document.paper = paper_;
    document.pages = std::move(drawing.pages);
    return document;
}

void Report::runPass(Pass &pass)
{
    for (ReportBand *band : {&header, &detailBand, &footer})
        band->restoreDeclared();
    paper_ = declaredPaper;
    margins_ = declaredMargins;
    breaks = declaredBreaks;
    exhausted = false;
    pageNo = 0;

    reportStart();

    if (!paper_.isValid())
        throw ReportError(ReportError::Kind::Paper, u"用紙の大きさが決まっていません。"_s);
    loadRows();
    QList<std::pair<ReportField *, qsizetype>> bindings;
    if (rows.loaded && !rows.query.isEmpty()) {
        for (ReportControl *c : detailBand.controls()) {
            auto *field = c->kind() == ReportControl::Kind::Field ? static_cast<ReportField *>(c) : nullptr;
            if (!field || field->dataField().isEmpty())
                continue;
            // Column names are compared as the database compares them, letter case aside.
            const auto found =
                std::find_if(rows.columns.cbegin(), rows.columns.cend(), [&](const QString &name) {
                    return name.compare(field->dataField(), Qt::CaseInsensitive) == 0;
                });
            if (found == rows.columns.cend())
                throw ReportError(ReportError::Kind::RowSource,
                                  u"明細の行に項目 %1 がありません。"_s.arg(field->dataField()));
            bindings.append({field, found - rows.columns.cbegin()});
        }
    }

    // The top margin gives way where the pages could not hold their bands otherwise: by what the
    // fullest page of the first pass needed, or, when the engine breaks the pages, by what a page of
    // one row needs.
    double shift = pass.topShift;
    // With paper 10000 high, top margin 600, header 3000, detail 5000, footer 1200 and bottom
    // margin 500, the sum is 10300: shift is 300 and the pages start at 300. Where there is room
    // to spare the shift is negative and clamps to 0.
    if (breaks == PageBreaks::WhenFull)
        shift = margins_.top() + header.height() + detailBand.height() + footer.height() + margins_.bottom() -
                paper_.sizeTwips().height();
    pageTop = margins_.top() - std::clamp(shift, 0.0, double(std::max(0, margins_.top())));

    // Opened before any row is looked at, so a run without rows still gives one page with header
    // and footer.
    openPage(pass);
    for (qsizetype row = 0;; ++row) {
        // The extra turn after the last row refills no bound field, so the handler still finds the
        // last row's values there.
        exhausted = row >= rows.values.size();
        if (!exhausted)
            for (const auto &[field, column] : bindings) {
                const Value &value = rows.values[row][column];
                field->setValue(value);
                field->setText(field->formatted(value));
            }
        const RowAction action = detailFormat();
        if (exhausted || action == RowAction::EndRun)
            break;
        if (action == RowAction::PassOver)
            continue;
        // A page without rows does not break for lack of room, so a row too high for a page is
        // placed anyway instead of leaving a bare page before it. With footerTop() 14800 and y
        // 14300, a height of 500 stays and 501 moves on.
        if (action == RowAction::NextPage || (breaks == PageBreaks::WhenFull && rowsOnPage > 0 &&
                                              y + detailBand.height() > footerTop() + Tolerance)) {
            // The fields are already filled here, so pageFooterFormat() of the old page sees the
            // row that opens the next one.
            closePage(pass);
            openPage(pass);
        }
        detailBeforePrint();
        place(pass, detailBand, y);
        y += detailBand.height();
        ++rowsOnPage;
    }
    closePage(pass);
}

void Report::loadRows()
{
    if (rows.loaded || rows.query.isEmpty())
        return;
    try {
        Database db = Database::openUnconfigured(rows.file);
        Recordset rs = db.OpenRecordset(rows.query);
        rows.columns = rs.fieldNames();
        for (rs.MoveFirst(); !rs.isEOF(); rs.MoveNext()) {
            QList<Value> values;
            values.reserve(rows.columns.size());
            for (const QString &column : std::as_const(rows.columns))
                values.append(rs.value(column));
            rows.values.append(std::move(values));
        }
    } catch (const DbError &e) {
        throw ReportError(ReportError::Kind::RowSource, e.description());
    }
    rows.loaded = true;
}

double Report::footerTop() const
{
    return paper_.sizeTwips().height() - margins_.bottom() - footer.height();
}

void Report::openPage(Pass &pass)
{
    ++pageNo;
    page = ReportPage();
    page.number = pageNo;
    rowsOnPage = 0;
    y = pageTop;
    // The page number and y are set before the handler runs and the header's height is read after
    // it, so a header resized there moves the rows with it.
    pageHeaderFormat();
    place(pass, header, y);
    y += header.height();
}

void Report::closePage(Pass &pass)
{
    // The handler comes first because the footer's height decides both the overflow and the
    // footer's place. If y is 15000 and footerTop() 14800, the overflow is 200; a page that ends
    // higher leaves the maximum so far, which starts at 0.
    pageFooterFormat();
    pass.overflow = std::max(pass.overflow, y - footerTop());
    place(pass, footer, footerTop());
    pass.pages.append(std::move(page));
    page = ReportPage();
}

void Report::place(Pass &pass, ReportBand &band, double top)
{
    const QPointF origin(margins_.left(), top);
    for (ReportControl *c : band.controls()) {
        if (c->kind() == ReportControl::Kind::Field) {
            auto *field = static_cast<ReportField *>(c);
            if (field->pageCounter() == PageCounter::PageNumber)
                field->setText(QString::number(pageNo));
            else if (field->pageCounter() == PageCounter::PageTotal)
                field->setText(QString::number(pageCount));
        }
        // A control that starts at or below the band's height is left out; one that starts inside
        // and reaches past it is placed whole.
        if (!pass.drawing || !c->isVisible() || c->top() >= band.height())
            continue;
        switch (c->kind()) {
        case ReportControl::Kind::Label:
        case ReportControl::Kind::Field: {
            const auto *t = static_cast<const ReportTextControl *>(c);
            if (t->width() <= 0 || t->height() <= 0 || (t->text().isEmpty() && !t->backColor()))
                break;
            PageText item;
            item.control = t->name();
            item.rect = QRectF(origin + QPointF(t->left(), t->top()), QSizeF(t->width(), t->height()));
            item.text = t->text();
            ReportFont font = t->font();
            bool wrap = t->wordWrap();
            // Only the copied font shrinks, so the control keeps its own size for the next row.
            // The size is fitted to the width alone, hence no wrapping.
            if (t->shrinksToFit()) {
                font.size = texts->fittedSize(t->text(), font, item.rect.width());
                wrap = false;
            }
            const ReportTextLayout::Result &shown =
                texts->layout(t->text(), font, item.rect.size(), wrap, t->verticalAlignment());
            item.lines = shown.lines;
            // The lines come relative to the text's own corner and are moved to page coordinates
            // in the item's copy.
            for (TextLine &line : item.lines)
                line.rect.translate(item.rect.topLeft());
            item.clipped = shown.clipped;
            item.font = font;
            item.foreColor = t->foreColor();
            item.backColor = t->backColor();
            item.align = t->alignment();
            item.verticalAlign = t->verticalAlignment();
            page.items.append(std::move(item));
            break;
        }
        case ReportControl::Kind::Line: {
            const auto *l = static_cast<const ReportLine *>(c);
            page.items.append(PageLine{l->name(), origin + l->from(), origin + l->to(), l->stroke()});
            break;
        }
        case ReportControl::Kind::Box: {
            const auto *b = static_cast<const ReportBox *>(c);
            page.items.append(PageBox{
                b->name(), QRectF(origin + QPointF(b->left(), b->top()), QSizeF(b->width(), b->height())),
                b->cornerRadius(), b->stroke()});
            break;
        }
        }
    }
}
