/*
 * Runs a quotation report page by page. reportStart sets up the layout and resets the counters,
 * pageHeaderFormat opens each page, detailFormat prepares a row and decides whether it stays, and
 * detailBeforePrint adds it to the page's sum and line count. pageFooterFormat then prints that
 * sum. LineCnt, PageNo, TotalPage and Page小計 are the state these handlers share, and the page
 * breaks depend on each being updated in its own handler. The rest declares the rows and footer
 * and supplies the placing and colouring steps a layout calls from formatHeader.
 */
#include "QuotationReport.h"

#include "platform/report/ReportBox.h"
#include "platform/report/ReportField.h"
#include "platform/report/ReportLabel.h"
#include "platform/report/ReportLine.h"
#include "platform/text/NumberFormat.h"
#include "shell/ModKestM.h"
#include "shell/PrintForm.h"

#include <algorithm>

using namespace Qt::StringLiterals;

QuotationReport::QuotationReport(const ModKestM &state, int pageLines)
    : QuotationLayout(state), PageLines(pageLines)
{
    // The handlers count the rows of a page; the engine never breaks one of its own accord.
    setPageBreaks(PageBreaks::ByHandlers);
}

// Empties a row for which the source has no record. The prefix also matches the hidden txt小計Fl,
// whose value of 0 then reads as no subtotal. The text is emptied after the value is set, so the 0
// does not show.
void QuotationReport::Clear明細行()
{
    for (ReportControl *c : detail().controls())
        if (c->kind() == ReportControl::Kind::Field && c->name().startsWith(u"txt")) {
            auto *field = static_cast<ReportField *>(c);
            field->setValue(Value(0));
            field->setText(QString());
        }
}

void QuotationReport::declareRows(const RowPlaces &at)
{
    ReportBand &d = detail();
    d.setHeight(at.bandHeight);
    ReportField *cells[5];
    // The order here is the order of at.lefts and at.widths: entry i of each describes the same
    // cell. A column moved in this table must be moved in the places of every layout as well.
    const struct {
        const char16_t *name;
        const char16_t *column;
        const char16_t *pattern;
        HAlign align;
    } columns[] = {{u"txt商品名", u"品名", u"", HAlign::Left},
                   {u"txt数量", u"数量", u"#,##0.00", HAlign::Right},
                   {u"txt単位", u"単位", u"", HAlign::Center},
                   {u"txt単価", u"単価", u"#,##0.00", HAlign::Right},
                   {u"txt金額", u"金額", u"#,##0", HAlign::Right}};
    for (int i = 0; i < 5; ++i) {
        cells[i] = d.addField(QString::fromUtf16(columns[i].name),
                              {at.lefts[i], at.top, at.widths[i], at.height}, at.font, columns[i].align);
        cells[i]->bind(QString::fromUtf16(columns[i].column), QString::fromUtf16(columns[i].pattern));
        // The numbers print whole, smaller where the largest do not fit (as fitCaptions does).
        if (columns[i].align == HAlign::Right)
            cells[i]->setShrinkToFit(true);
    }
    const ReportFont g9{Gothic, 9};
    ReportField *bold = d.addField(u"txtBold"_s, {2906, 0, 141, 283}, g9);
    bold->bind(u"Bold"_s);
    bold->setVisible(false);
    // Never shown: it carries the row's subtotal flag from the source to styleRow.
    ReportField *subtotal = d.addField(u"txt小計Fl"_s, {3331, 354, 425, 213}, g9);
    subtotal->bind(u"小計"_s);
    subtotal->setVisible(false);
    // formatDecimals, fitProductName, styleRow and detailBeforePrint reach the cells through
    // rowFields and test each for null, so a layout without one of them skips that step.
    rowFields = {cells[0], cells[1], cells[2], cells[3], cells[4], subtotal};

    d.addLine(u"Line2"_s, {90, at.rule}, {at.ruleRight, at.rule});
    const char16_t *dividers[] = {u"Line13", u"Line3", u"Line14", u"Line15", u"Line16", u"Line17"};
    // Five columns need six dividers, one at each outer edge and four between. They run from the
    // top of the band down to the rule, where they meet Line2.
    for (int i = 0; i < 6; ++i)
        d.addLine(QString::fromUtf16(dividers[i]), {at.dividers[i], 0}, {at.dividers[i], at.rule});
}

// The boxes follow one another: 8575 + 567 = 9142 and 9142 + 283 = 9425, so a change of width
// moves those after it. The page number comes from the engine's counter, while the total is text
// that pageFooterFormat writes.
QuotationReport::PageNumbers QuotationReport::declarePageNumbers()
{
    ReportBand &f = pageFooter();
    const ReportFont m11{Mincho, 11.5};
    PageNumbers n;
    n.page = f.addLabel(u"Label19"_s, {8575, 567, 567, 283}, u"Page  "_s, m11);
    n.number = f.addField(u"Field1"_s, {9142, 567, 283, 283}, m11, HAlign::Right);
    n.number->setPageCounter(PageCounter::PageNumber);
    n.slash = f.addLabel(u"Label20"_s, {9425, 567, 284, 283}, u"/ "_s, m11);
    n.total = f.addField(u"tcp"_s, {9780, 567, 283, 283}, m11);
    return n;
}

// The prefix goes into the names of the two captions, "Lbl" giving Lblメモ and Lbl小計. The colours
// set here are the starting ones; a layout that passes the captions to colorBars has them replaced
// there.
QuotationReport::BarFooter QuotationReport::declareBarFooter(qint64 fill, const BarFooterPlaces &at)
{
    constexpr qint64 PageGreen = 4673588; // RGB(52,80,71), whatever the bars' colour
    ReportBand &f = pageFooter();
    f.setHeight(975);
    const ReportFont m12{Mincho, 12}, m12b{Mincho, 12, true};
    BarFooter b;
    b.memoCaption = f.addLabel(at.prefix + u"メモ", {71, 71, 520, 350}, u"メモ"_s, m12);
    b.memo = f.addField(u"txtメモ"_s, {705, 75, 6480, at.memoHeight}, m12);
    b.sumCaption = f.addLabel(at.prefix + u"小計", {7380, 20, 990, 350}, u"小　計"_s, m12b, HAlign::Center);
    b.sum = f.addField(u"txt小計"_s, {8460, 0, at.sumWidth, 350}, m12b, HAlign::Right);
    for (ReportLabel *caption : {b.memoCaption, b.sumCaption}) {
        caption->setBackColor(fill);
        caption->setForeColor(0xFFFFFF);
    }
    b.numbers = declarePageNumbers();
    b.numbers.page->setForeColor(PageGreen);
    b.numbers.slash->setForeColor(PageGreen);
    f.addLine(u"Line20"_s, {7380, 350}, {at.ruleRight, 350});
    // This is how pageFooterFormat finds the fields to fill; one that is not registered here is
    // left alone.
    footerFields = {b.memo, b.sum, b.numbers.total};
    return b;
}

std::int16_t QuotationReport::pagesFor(int lines, int pageLines)
{
    if (lines <= 0 || pageLines <= 0)
        return 0;
    // Rounds up: with 12 lines to a page, 24 lines give 2 pages and 25 give 2 + 1 = 3.
    return std::int16_t(lines / pageLines + (lines % pageLines != 0 ? 1 : 0));
}

void QuotationReport::reportStart()
{
    startLayout(topOffset(), leftOffset());
    setRowSource(state.WorkFile, rowSource());
    // The counters are reset for each run, so printing the same report object again starts from
    // the first page. PageNo starts at 0 because pageHeaderFormat raises it for every page, the
    // first included.
    LineCnt = 0;
    TotalPage = pagesFor(state.PrnLineNum, PageLines);
    PageNo = 0;
    Page小計 = Currency();
}

void QuotationReport::pageHeaderFormat()
{
    // formatHeader runs before the count goes up, so inside it PageNo is still the number of the
    // page before, 0 on the first.
    formatHeader();
    ++PageNo;
    Page小計 = Currency();
}

// The page rule is asked before the end of the source, so a full last page ends the run whether or
// not records remain. Where the source is exhausted, the cells are cleared and the row is passed
// over, and the rule's other answers are dropped.
RowAction QuotationReport::detailFormat()
{
    formatDecimals();
    fitProductName();
    const RowAction action = pageRule();
    if (action == RowAction::EndRun)
        return action;
    if (sourceExhausted()) {
        Clear明細行();
        return RowAction::PassOver;
    }
    return action;
}

void QuotationReport::detailBeforePrint()
{
    // styleRow is called first so that it runs for every row, even where there is no amount cell.
    // Its answer keeps a subtotal row's amount out of Page小計, but such a row still takes a line
    // and is counted below.
    if (!styleRow() && rowFields.amount)
        if (const std::optional<Currency> amount = rowFields.amount->value().toCurrency())
            Page小計 += *amount;
    ++LineCnt;
}

bool QuotationReport::styleRow()
{
    const RowFields &f = rowFields;
    const bool subtotal = f.subtotalFlag && f.subtotalFlag->value().toBool();
    // Bold is set both ways, since the cells are reused: a row after a subtotal must lose the bold
    // again. On a subtotal row only the texts of quantity, price and unit are emptied.
    if (f.name)
        f.name->setBold(subtotal);
    if (f.amount)
        f.amount->setBold(subtotal);
    if (subtotal)
        for (ReportField *emptied : {f.quantity, f.price, f.unit})
            if (emptied)
                emptied->setText(QString());
    return subtotal;
}

void QuotationReport::pageFooterFormat()
{
    if (footerFields.memo)
        setText(footerFields.memo, state.Prnメモ);
    // The sum covers this page alone, because pageHeaderFormat clears it at the start of each
    // page.
    if (footerFields.subtotal)
        footerFields.subtotal->setText(NumberFormat::format(Page小計, subtotalPattern));
    if (footerFields.totalPage)
        footerFields.totalPage->setText(QString::number(shownPageTotal()));
}

int QuotationReport::shownPageTotal() const
{
    // A quotation without lines has a TotalPage of 0 but is shown as having 1 page. Only the shown
    // number is raised; pageRule goes on comparing with TotalPage itself.
    return std::max<int>(TotalPage, 1);
}

void QuotationReport::fillHeaderTexts()
{
    const std::pair<const char16_t *, Value> texts[] = {
        {u"txtNo", state.PrnNo},
        {u"txtCday", state.Prn日付},
        {u"txt自社情報", Value(state.Cfg自社情報)},
        {u"txt自社名", Value(state.Cfg自社名)},
        {u"txt顧客名", state.Prn顧客名},
        {u"txt顧客情報", state.Prn顧客情報},
        {u"txt有効期限", state.Prn有効期限},
        {u"txt支払条件", state.Prn支払条件},
        {u"txt受渡場所", state.Prn受渡場所},
        {u"txt納期", state.Prn納期},
        {u"txt件名", state.Prn件名},
    };
    // A control the layout lacks is skipped, and a Null value leaves the text already there. Prn敬称
    // is not in the list, so a layout that shows it sets it itself.
    for (const auto &[name, value] : texts)
        setText(textControl(QString::fromUtf16(name)), value);
}

bool QuotationReport::taxNoteShown() const
{
    // The same test as PrintRows::build makes for its note row; change both together. A tax amount
    // of 0 is not Null and still shows the note.
    return !state.Prn消費税.isNull() && state.Prn税区分.toString() == u"外税";
}

// Without a layout row the title changes only if leftWithoutRow is given. With one, caption and
// position are taken separately, and whichever the row does not hold stays as it is. A position
// text other than "左" or "中央" counts as right.
void QuotationReport::placeTitle(ReportLabel *title, int left, int centre, int right,
                                 std::optional<int> leftWithoutRow)
{
    if (!title)
        return;
    if (!hasLayoutRow()) {
        if (leftWithoutRow) {
            title->setCaption(u"見積書"_s);
            title->setLeft(*leftWithoutRow);
        }
        return;
    }
    if (const std::optional<QString> caption = layoutTitle())
        title->setCaption(*caption);
    if (const std::optional<Value> position = formValue(PrintForm::タイトル位置)) {
        const QString where = position->toString();
        title->setLeft(where == u"左" ? left : where == u"中央" ? centre : right);
    }
}

std::optional<qint64> QuotationReport::ruleColor() const
{
    // Without a layout row the rules are black, 0. With one, none means the row gives no usable
    // colour, which differs from a stored 0.
    if (!hasLayoutRow())
        return 0;
    if (const std::optional<Value> color = formValue(PrintForm::白紙罫線色))
        return color->toInteger();
    return std::nullopt;
}

void QuotationReport::colorRuling(qint64 color)
{
    for (ReportBand *band : {&pageHeader(), &detail(), &pageFooter()})
        for (ReportControl *c : band->controls()) {
            if (c->kind() == ReportControl::Kind::Line)
                static_cast<ReportLine *>(c)->setLineColor(color);
            else if (c->kind() == ReportControl::Kind::Box)
                static_cast<ReportBox *>(c)->setLineColor(color);
        }
}

// The fill is read from the same entry as ruleColor, so bars and rules share one colour. An entry
// that is missing or no integer leaves its half unset, and colorBars then keeps the colour the
// controls already have.
QuotationReport::BarColors QuotationReport::barColors(qint64 fillWithoutLayoutRow) const
{
    if (!hasLayoutRow())
        return {fillWithoutLayoutRow, 0xFFFFFF};
    BarColors colors;
    if (const std::optional<Value> fill = formValue(PrintForm::白紙罫線色))
        colors.fill = fill->toInteger();
    if (const std::optional<Value> text = formValue(PrintForm::タイトル文字色))
        colors.text = text->toInteger();
    return colors;
}

void QuotationReport::colorBars(const BarColors &colors, std::initializer_list<ReportTextControl *> bars,
                                std::initializer_list<ReportTextControl *> notes)
{
    for (ReportTextControl *bar : bars) {
        if (colors.fill)
            bar->setBackColor(*colors.fill);
        if (colors.text)
            bar->setForeColor(*colors.text);
    }
    // Notes and ruling take the fill colour, never the text colour, so without a fill they are
    // left untouched even if the bars have just been given a new text colour.
    if (!colors.fill)
        return;
    for (ReportTextControl *note : notes)
        note->setForeColor(*colors.fill);
    colorRuling(*colors.fill);
}

// The controls in the block are used without a null test, so a layout must have them all. Both
// branches set the visibility of the two labels and the note, so the result does not depend on
// what an earlier call left.
void QuotationReport::placeAmounts(const AmountBlock &b, const AmountPlaces &at)
{
    if (state.Cfg税計算) {
        b.taxLabel->setVisible(true);
        b.netLabel->setVisible(true);
        b.note->setVisible(false);
        for (ReportField *amount : {b.net, b.tax, b.total})
            amount->setLeft(at.left);
        b.net->setTop(at.netTop);
        b.tax->setTop(at.taxTop);
        b.total->setTop(at.totalTop);
        b.total->setHeight(320);
        b.netLabel->setTop(at.netLabelTop);
        b.taxLabel->setTop(at.taxLabelTop);
        b.totalLabel->setTop(at.totalLabelTop);
        if (at.labelHeight)
            for (ReportLabel *label : {b.netLabel, b.taxLabel, b.totalLabel})
                label->setHeight(*at.labelHeight);
        b.rule->setPoints(at.rule.p1(), at.rule.p2());
        // A Null amount leaves the field's text. An amount of 0 replaces it with an empty one,
        // since "#,###" shows no digit for 0.
        if (const std::optional<QString> net = amountText(state.Prn税抜計, u"#,###"_s))
            b.net->setText(*net);
        if (const std::optional<QString> tax = amountText(state.Prn消費税, u"#,###"_s))
            b.tax->setText(*tax);
        return;
    }
    b.taxLabel->setVisible(false);
    b.netLabel->setVisible(false);
    b.note->setVisible(taxNoteShown());
    if (at.offNoteTop)
        b.note->setTop(*at.offNoteTop);
    if (at.offLeft)
        b.total->setLeft(*at.offLeft);
    b.total->setTop(at.offTop);
    if (at.offHeight)
        b.total->setHeight(*at.offHeight);
    b.totalLabel->setTop(at.offLabelTop);
    b.rule->setPoints(at.offRule.p1(), at.offRule.p2());
}

// The bound patterns always show two decimals; this takes them away from a column the setting does
// not name. A unit price bound as "1,234.00" becomes "1,234" under the setting "数量", and a price
// of 0 becomes empty. An empty text is skipped, so a blank cell stays blank.
void QuotationReport::formatDecimals()
{
    const QString decimals = state.Cfg小数;
    const QString two = u"#,##0.00"_s;
    const QString none = u"#,###"_s;
    const QString quantity = decimals == u"数量+単価" || decimals == u"数量" ? two : none;
    const QString price = decimals == u"数量+単価" || decimals == u"単価" ? two : none;
    // The field's text as its bound pattern shows it, read back as a number.
    auto reformat = [](ReportField *field, const QString &pattern) {
        if (!field || field->text().isEmpty())
            return;
        if (const std::optional<double> number = NumberFormat::parse(field->text()))
            field->setText(NumberFormat::format(*number, pattern));
    };
    reformat(rowFields.quantity, quantity);
    reformat(rowFields.price, price);
}

void QuotationReport::fitProductName()
{
    fitName(rowFields.name, nameLimit, nameCut, nameSize, nameSmallSize);
}

// LineCnt is raised by detailBeforePrint and reset only here and in reportStart. With 24 lines at
// 12 to a page, TotalPage is 2: after 12 rows PageNo 1 is below 2, so the count restarts and the
// page breaks; after 12 more, PageNo 2 is not, and the run ends.
RowAction QuotationReport::pageRule()
{
    if (LineCnt < PageLines)
        return RowAction::Keep;
    if (PageNo < TotalPage) {
        LineCnt = 0;
        return RowAction::NextPage;
    }
    return RowAction::EndRun;
}
