#pragma once
#include "QuotationLayout.h"
#include "platform/types/Currency.h"
#include "platform/types/Value.h"

#include <QLine>
#include <QString>
#include <array>
#include <cstdint>
#include <initializer_list>
#include <optional>

class ModKestM;
class ReportField;
class ReportLabel;
class ReportLine;
class ReportTextControl;

// The frame of the quotation layouts on plain paper: the report's own counters, its five handlers and the
// steps they share. The report reads the print state, the layout-settings cache at slot PrnFormNo, the
// settings values and the work file's lines, and writes nothing but its own controls and counters.
//
// A layout derives from it and, in its constructor, declares its controls, names the fields the shared
// steps work on (rowFields, footerFields) and sets what differs (the product-name sizes, the footer's
// pattern). It gives its paper, margins, band heights and colours in startLayout() and its page header in
// formatHeader(), built from the steps below; where a layout's row or footer step differs from the
// frame's, it overrides that handler and calls the shared steps it keeps.
class QuotationReport : public QuotationLayout {
public:
    QuotationReport(const ModKestM &state, int pageLines);

    // The report's own values. Report start resets them (once for each pass of a run).
    int LineCnt = 0;            // rows laid out on the current page
    int PageLines = 30;         // rows a page takes
    std::int16_t TotalPage = 0; // pages the filled lines take, rounded up; 0 without a filled line
    int PageNo = 0;             // the page being made, counted from 1 by the page header step
    Currency Page小計;          // the line amounts printed on the current page, subtotal rows not counted

    // Every detail field whose name begins with "txt" gets the value 0 and the empty text.
    void Clear明細行();

protected:
    // The detail fields of the row steps. The layout's constructor sets them.
    struct RowFields {
        ReportField *name = nullptr;
        ReportField *quantity = nullptr;
        ReportField *unit = nullptr;
        ReportField *price = nullptr;
        ReportField *amount = nullptr;
        ReportField *subtotalFlag = nullptr; // hidden, bound to 小計
    };
    RowFields rowFields;
    // The footer fields of the page footer step; a null one is not filled.
    struct FooterFields {
        ReportField *memo = nullptr;
        ReportField *subtotal = nullptr;
        ReportField *totalPage = nullptr;
    };
    FooterFields footerFields;
    // A product name longer than nameLimit CP932 bytes is cut to nameCut bytes and printed at
    // nameSmallSize points; a shorter one at nameSize.
    int nameLimit = 36;
    int nameCut = 50;
    double nameSize = 12;
    double nameSmallSize = 10;
    // How the footer shows the page's sum.
    QString subtotalPattern = QStringLiteral("###,###,###,###");

    // The rows of the layouts on A4 and A5: the product name, quantity, unit, unit price and amount cells
    // at their lefts and widths (quantity and unit price bound in "#,##0.00", the amount in "#,##0"), the
    // hidden txtBold and txt小計Fl, the rule under the row and the six column dividers down to it. The
    // cells become the row steps' fields; the band keeps its stored height of 705 until report start.
    struct RowPlaces {
        std::array<int, 5> lefts{};
        std::array<int, 5> widths{};
        int top = 40;
        int height = 270;
        ReportFont font;
        int bandHeight = 705;
        int rule = 295;
        int ruleRight = 9910;
        std::array<int, 6> dividers{};
    };
    void declareRows(const RowPlaces &places);

    // "Page  " n "/ " m at the foot of the layouts on A4 and A5: the two labels, the engine's page number
    // and the page total.
    struct PageNumbers {
        ReportLabel *page = nullptr;
        ReportField *number = nullptr;
        ReportLabel *slash = nullptr;
        ReportField *total = nullptr;
    };
    PageNumbers declarePageNumbers();

    // The footer of the layouts with caption bars, 975 high: the memo and the page's sum beside their
    // captions (lettered white on bars of the fill colour, named with the prefix "Lbl" or "lbl"), the rule
    // under the sum, and the page number with its labels in RGB(52,80,71). The memo, the sum and the page
    // total become the footer step's fields.
    struct BarFooter {
        ReportLabel *memoCaption = nullptr;
        ReportField *memo = nullptr;
        ReportLabel *sumCaption = nullptr;
        ReportField *sum = nullptr;
        PageNumbers numbers;
    };
    struct BarFooterPlaces {
        QString prefix;
        int memoHeight = 840;
        int sumWidth = 1440;
        int ruleRight = 9900;
    };
    BarFooter declareBarFooter(qint64 fill, const BarFooterPlaces &places);

    // The layout's part of report start: paper, orientation, margins (the offsets are in twips, 0 without
    // a layout row), band heights and the ruling's colour. The frame sets the row source, w明細 of the
    // work file, and the counters.
    virtual void startLayout(int topOffset, int leftOffset) = 0;
    // The layout's page header. The frame then counts the page and starts its sum.
    virtual void formatHeader() = 0;
    // The row source of the detail band.
    virtual QString rowSource() const { return QStringLiteral("select * from w明細"); }

    void reportStart() override;
    void pageHeaderFormat() override;
    // Decimals by Cfg小数, the product name's size and cut, paging, and the end of the rows.
    RowAction detailFormat() override;
    // A subtotal row bold with no quantity, unit or price; the page's sum; the row counted.
    void detailBeforePrint() override;
    // The memo, the page's sum and the page total.
    void pageFooterFormat() override;

    // The steps, for layouts that build their handlers from them.
    // The pages lines take at PageLines rows a page, rounded up; 0 for no line.
    static std::int16_t pagesFor(int lines, int pageLines);

    // The page header's texts: number, date, company name and information (the saved settings), customer
    // name and information, the four conditions and the subject, each into the field of its name where
    // the layout has it.
    void fillHeaderTexts();
    // The note that the tax is not included shows: tax calculation off, a tax amount, category "外税".
    bool taxNoteShown() const;
    // With a layout row: the title's caption (タイトル1, "見積書" when empty) and its left by タイトル位置.
    // Without one: the caption "見積書" at leftWithoutRow where given, else the title as stored.
    void placeTitle(ReportLabel *title, int left, int centre, int right,
                    std::optional<int> leftWithoutRow = std::nullopt);
    // The colour of the ruling and headings: 白紙罫線色 with a layout row, 0 (black) without; none when
    // the layout row holds nothing there.
    std::optional<qint64> ruleColor() const;
    // Every line and box of the three bands in that colour.
    void colorRuling(qint64 color);

    // The colours of the layouts with caption bars: without a layout row the layout's own fill and white
    // lettering, with one 白紙罫線色 and タイトル文字色; none where the row holds nothing there.
    struct BarColors {
        std::optional<qint64> fill;
        std::optional<qint64> text;
    };
    BarColors barColors(qint64 fillWithoutLayoutRow) const;
    // The bars filled and lettered (filled even when they show no text), the notes lettered in the fill
    // colour, and every line and box in it.
    void colorBars(const BarColors &colors, std::initializer_list<ReportTextControl *> bars,
                   std::initializer_list<ReportTextControl *> notes);

    // The amount block: the three amounts with their labels, the note that the tax is not included and
    // the rule under the quoted amount.
    struct AmountBlock {
        ReportField *net = nullptr;
        ReportField *tax = nullptr;
        ReportField *total = nullptr;
        ReportLabel *netLabel = nullptr;
        ReportLabel *taxLabel = nullptr;
        ReportLabel *totalLabel = nullptr;
        ReportLabel *note = nullptr;
        ReportLine *rule = nullptr;
    };
    // Where a layout puts it. Tax calculation on: the three amounts at one left (the quoted amount 320
    // high), their labels, the rule. Off: the quoted amount and its label alone, the rule; a place not
    // given keeps the stored one.
    struct AmountPlaces {
        int left = 0;
        int netTop = 0, taxTop = 0, totalTop = 0;
        int netLabelTop = 0, taxLabelTop = 0, totalLabelTop = 0;
        std::optional<int> labelHeight = std::nullopt;
        QLine rule;
        std::optional<int> offLeft = std::nullopt;
        int offTop = 0;
        std::optional<int> offHeight = std::nullopt;
        int offLabelTop = 0;
        std::optional<int> offNoteTop = std::nullopt;
        QLine offRule;
    };
    // Shows, hides and moves the block by Cfg税計算 and, with the tax on, fills the two tax amounts.
    void placeAmounts(const AmountBlock &block, const AmountPlaces &places);

    // Row print: a subtotal row's name and amount bold, its quantity, unit and price emptied; the other
    // rows' name and amount not bold. True for a subtotal row.
    bool styleRow();

    // Row format, step by step.
    void formatDecimals();
    void fitProductName();
    // Keep while the page has room; the next page while pages remain; else the end of the run.
    RowAction pageRule();

    // The page total as the footer prints it: never below 1, as a run always prints a page.
    int shownPageTotal() const;
};
