/*
 * Lays out and fills a quotation on small paper, on top of the shared steps in QuotationReport.
 * The constructor builds the three bands and then hands the base its controls and limits through
 * members such as rowFields, footerFields and nameLimit. startLayout sets the final sizes and the
 * colour of the lines, and formatHeader fills and arranges the header. For the rows, detailFormat
 * refines the result of the base, and detailBeforePrint adds the printed amounts to Page小計 and
 * counts the row in LineCnt. The footer takes its page number from PageNo.
 */
#include "rpt見積書B5.h"

#include "platform/report/ReportBox.h"
#include "platform/report/ReportField.h"
#include "platform/report/ReportLabel.h"
#include "platform/report/ReportLine.h"
#include "platform/types/Currency.h"
#include "shell/ModKestM.h"

#include <QTextBoundaryFinder>

using namespace Qt::StringLiterals;

namespace {

// The first `count` characters of the text, a character being what the reader sees as one.
QString firstCharacters(const QString &text, int count)
{
    // Counting graphemes keeps a letter and its combining mark, or a surrogate pair, together; a
    // plain left(count) could split them.
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, text);
    qsizetype end = 0;
    for (int n = 0; n < count; ++n) {
        end = graphemes.toNextBoundary();
        // There is no further boundary, so the text is shorter than asked for and is returned
        // whole: with "kg" and 4, the boundaries are 1, 2 and then -1.
        if (end < 0)
            return text;
    }
    // The boundary is a position in UTF-16 units, which is also what left() counts, so it may be
    // larger than count.
    return text.left(end);
}

} // namespace

rpt見積書B5::rpt見積書B5(const ModKestM &state) : QuotationReport(state, 10)
{
    declareHeader();
    declareDetail();
    declareFooter();
    // These lists copy the pointers, so the three declare calls must come first; before them the
    // members are nullptr.
    rowFields = {txt品名, txt数量, txt単位, txt単価, txt金額, txt小計FL};
    footerFields = {txtメモ, txt小計, tcp};
    nameLimit = 40;
    nameSize = 12;
    nameSmallSize = 9;
    // Unlike the #,##0 of the amount column, this pattern prints no digit for 0.
    subtotalPattern = u"#,###"_s;
    fitCaptions(lblタイトル, {cp, tcp});
}

void rpt見積書B5::declareHeader()
{
    ReportBand &h = pageHeader();
    h.setHeight(5340);
    const ReportFont m10{Mincho, 10}, m11{Mincho, 11.5}, m12b{Mincho, 12, true}, m14{Mincho, 14.5},
        m14b{Mincho, 14.5, true};
    lblタイトル = h.addLabel(u"lblタイトル"_s, {7441, 0, 1559, 354}, u"見積書"_s, {FixedGothic, 18, true},
                             HAlign::Center);
    txt顧客情報 = h.addField(u"txt顧客情報"_s, {71, 496, 4464, 850}, m11);
    Label9 = h.addLabel(u"Label9"_s, {6024, 600, 567, 283}, u"日付"_s, m11);
    txtCday = h.addField(u"txtCday"_s, {6803, 600, 2055, 283}, m11);
    Label14 = h.addLabel(u"Label14"_s, {6024, 950, 567, 284}, u"番号"_s, m11);
    txtNo = h.addField(u"txtNo"_s, {6803, 950, 1134, 284}, m11);
    txt顧客名 = h.addField(u"txt顧客名"_s, {75, 1410, 4455, 420}, m14);
    txt自社名 = h.addField(u"txt自社名"_s, {5386, 1417, 3756, 567}, {Mincho, 14});
    txt敬称 = h.addField(u"txt敬称"_s, {4560, 1460, 700, 360}, m14);
    Lbl下記 = h.addLabel(u"Lbl下記"_s, {1346, 1913, 3615, 213}, u"下記のとおりお見積り申し上げます"_s,
                         {Mincho, 10, true});
    txt自社情報 = h.addField(u"txt自社情報"_s, {5310, 2055, 3825, 1305}, m10);
    Label28 = h.addLabel(u"Label28"_s, {50, 2265, 1020, 285}, u"件　　　名"_s, m11);
    txt件名 = h.addField(u"txt件名"_s, {1150, 2268, 4100, 283}, m11);
    Label50 = h.addLabel(u"Label50"_s, {50, 2550, 1020, 285}, u"有効期限"_s, m11);
    txt有効期限 = h.addField(u"txt有効期限"_s, {1150, 2551, 4100, 284}, m11);
    Label11 = h.addLabel(u"Label11"_s, {50, 2835, 1020, 210}, u"支払条件"_s, m11);
    txt支払条件 = h.addField(u"txt支払条件"_s, {1150, 2835, 4100, 212}, m11);
    Label12 = h.addLabel(u"Label12"_s, {50, 3100, 1020, 285}, u"受渡場所"_s, m11);
    txt受渡場所 = h.addField(u"txt受渡場所"_s, {1150, 3100, 4100, 284}, m11);
    Label13 = h.addLabel(u"Label13"_s, {50, 3400, 1020, 285}, u"納　　期"_s, m11);
    txt納期 = h.addField(u"txt納期"_s, {1150, 3400, 4100, 283}, m11);
    // The places of the amounts, their labels and Line合計 are provisional, and some overlap as
    // declared. formatHeader passes these controls to placeAmounts with the coordinates for the
    // print.
    lbl税抜計 = h.addLabel(u"lbl税抜計"_s, {71, 3700, 1346, 284}, u"税　抜　計"_s, m14b);
    txt税抜合計 = h.addField(u"txt税抜合計"_s, {1488, 3756, 2622, 283}, m14b, HAlign::Right);
    // Lefts and widths pair up by index and keep each seal caption between the dividers of Shape4.
    // The second one runs from 6600 to 7360, between the lines at 6591 and 7370. With top 3790 and
    // height 213 the captions end at 4003, above the line at 4020.
    const int sealLeft[] = {5811, 6600, 7441, 8220};
    const int sealWidth[] = {709, 760, 709, 709};
    for (int i = 0; i < 4; ++i)
        txt印鑑[i] = h.addField(u"txt印鑑%1"_s.arg(i + 1), {sealLeft[i], 3790, sealWidth[i], 213},
                                {Gothic, 9}, HAlign::Center);
    lbl税 = h.addLabel(u"lbl税"_s, {71, 3898, 1346, 354}, u"税　　  額"_s, m14b);
    txt税額 = h.addField(u"txt税額"_s, {1488, 4110, 2622, 284}, m14b, HAlign::Right);
    Lbl税メッセージ =
        h.addLabel(u"Lbl税メッセージ"_s, {425, 4252, 3402, 283}, u"但し消費税は含まれていません。"_s, m11);
    txt合計金額 = h.addField(u"txt合計金額"_s, {1488, 4252, 2622, 283}, {Mincho, 18, true}, HAlign::Right);
    lbl合計 = h.addLabel(u"lbl合計"_s, {71, 4323, 1346, 283}, u"合計金額"_s, m14b);
    Lbl商品名 =
        h.addLabel(u"Lbl商品名"_s, {1346, 4961, 1701, 283}, u"　品　　    　名"_s, m12b, HAlign::Center);
    // Its words stand over the four columns below it: the blanks are part of the caption.
    Lbl数量 = h.addLabel(u"Lbl数量"_s, {4530, 4965, 4500, 285},
                         u"  数　量     単位      単　価　   　  金   額　"_s, m12b);

    h.addLine(u"Line1"_s, {0, 380}, {9135, 380}, LineStyle::Dash);
    h.addLine(u"Line19"_s, {75, 1845}, {5205, 1845});
    h.addBox(u"Shape1"_s, {5882, 550, 3189, 708}, BoxShape::RoundedRectangle);
    h.addLine(u"Line21"_s, {5882, 900}, {9071, 900});
    h.addLine(u"Line48"_s, {6661, 550}, {6661, 1250});
    h.addBox(u"Shape4"_s, {5740, 3756, 3260, 900});
    h.addLine(u"Line47"_s, {5740, 4020}, {9000, 4020});
    h.addLine(u"Line45"_s, {6591, 3756}, {6591, 4650});
    h.addLine(u"Line46"_s, {7370, 3756}, {7370, 4650});
    h.addLine(u"Line34"_s, {8150, 3756}, {8150, 4650});
    // Of the header's lines this is the one whose pointer is kept, because placeAmounts needs it.
    Line合計 = h.addLine(u"Line合計"_s, {0, 4600}, {4323, 4600});
    h.addBox(u"Shape2"_s, {10, 4890, 9080, 425});
    // These positions match the inner column lines of declareDetail (4500, 5680, 6350, 7800), so
    // the heading dividers run on into the rows. Move both sets together.
    const std::pair<const char16_t *, int> dividers[] = {
        {u"Line36", 4500}, {u"Line37", 5680}, {u"Line38", 6350}, {u"Line39", 7800}};
    for (const auto &[name, x] : dividers)
        h.addLine(QString::fromUtf16(name), {x, 4890}, {x, 5300});
}

void rpt見積書B5::declareDetail()
{
    ReportBand &d = detail();
    d.setHeight(1125);
    const ReportFont m12{Mincho, 12};
    // The row format step sets the product name's size on every row.
    txt品名 = d.addField(u"txt品名"_s, {40, 0, 4420, 567}, {Mincho, 11.5});
    txt品名->bind(u"品名"_s);
    txt数量 = d.addField(u"txt数量"_s, {4500, 0, 1160, 600}, m12, HAlign::Right);
    txt数量->bind(u"数量"_s, u"#,##0.00"_s);
    txt単位 = d.addField(u"txt単位"_s, {5720, 0, 645, 600}, m12, HAlign::Center);
    txt単位->bind(u"単位"_s);
    txt単価 = d.addField(u"txt単価"_s, {6350, 0, 1430, 600}, m12, HAlign::Right);
    txt単価->bind(u"単価"_s, u"#,##0.00"_s);
    txt金額 = d.addField(u"txt金額"_s, {7840, 0, 1200, 600}, m12, HAlign::Right);
    txt金額->bind(u"金額"_s, u"#,##0"_s);
    for (ReportField *cell : {txt品名, txt数量, txt単位, txt単価, txt金額})
        cell->setVerticalAlignment(VAlign::Middle);
    // Carries the subtotal flag of the row. It is never shown; detailBeforePrint reads its value.
    txt小計FL = d.addField(u"txt小計FL"_s, {1984, 709, 638, 283}, {Gothic, 9});
    txt小計FL->bind(u"小計"_s);
    txt小計FL->setVisible(false);

    const std::pair<const char16_t *, int> columns[] = {{u"Line26", 10},   {u"Line29", 4500},
                                                        {u"Line30", 5680}, {u"Line31", 6350},
                                                        {u"Line32", 7800}, {u"Line33", 9071}};
    for (const auto &[name, x] : columns)
        d.addLine(QString::fromUtf16(name), {x, 0}, {x, 600});
    // The bottom rule of the row lies at 600 and must stay inside the band, which startLayout
    // makes 610 high.
    d.addLine(u"Line25"_s, {10, 600}, {9071, 600});
}

void rpt見積書B5::declareFooter()
{
    ReportBand &f = pageFooter();
    f.setHeight(1305);
    const ReportFont g11{Gothic, 11.5};
    txtメモ = f.addField(u"txtメモ"_s, {0, 71, 5953, 1134}, {Mincho, 11.5});
    txt小計 = f.addField(u"txt小計"_s, {7441, 213, 1559, 354}, {Mincho, 12}, HAlign::Right);
    txt小計->setVerticalAlignment(VAlign::Middle);
    Label53 = f.addLabel(u"Label53"_s, {6378, 260, 850, 283}, u"小　計"_s, {Mincho, 14.5});
    Label51 = f.addLabel(u"Label51"_s, {7441, 750, 567, 283}, u"Page :"_s, g11);
    cp = f.addField(u"cp"_s, {8008, 750, 283, 212}, g11, HAlign::Right);
    Label52 = f.addLabel(u"Label52"_s, {8362, 750, 213, 212}, u"/"_s, g11);
    tcp = f.addField(u"tcp"_s, {8575, 750, 354, 212}, g11);
    f.addLine(u"Line49"_s, {6300, 620}, {9075, 620});
}

QString rpt見積書B5::rowSource() const
{
    return u"w明細"_s;
}

void rpt見積書B5::startLayout(int topOffset, int leftOffset)
{
    // JIS B5, 182 × 257 mm: not the ISO B5 of 176 × 250.
    setPaper(ReportPaper::standard(QPageSize::JisB5, QPageLayout::Portrait));
    setLeftMargin(800 + leftOffset);
    setTopMargin(900 + topOffset);
    setBottomMargin(300);
    setRightMargin(100);
    // These heights replace the declared ones. Ten rows of 610 take 6100, and with 5300 for the
    // header and 1600 for the footer the page needs 13000 plus margins, so a taller band takes
    // room from the others.
    detail().setHeight(610);
    pageHeader().setHeight(5300);
    pageFooter().setHeight(1600);
    if (const std::optional<qint64> color = ruleColor())
        colorRuling(*color);
}

void rpt見積書B5::formatHeader()
{
    fillHeaderTexts();
    fillSealCaptions();
    if (const std::optional<QString> amount = quotedAmount())
        txt合計金額->setText(*amount);
    // The three amounts stand about 300 apart, at 3750, 4060 and 4360, and the rule at 4680 closes
    // the block below the total. The label tops are given separately, as they sit up to 30 higher.
    placeAmounts({txt税抜合計, txt税額, txt合計金額, lbl税抜計, lbl税, lbl合計, Lbl税メッセージ, Line合計},
                 {.left = 1740,
                  .netTop = 3750,
                  .taxTop = 4060,
                  .totalTop = 4360,
                  .netLabelTop = 3730,
                  .taxLabelTop = 4030,
                  .totalLabelTop = 4360,
                  .rule = {50, 4680, 4700, 4680},
                  .offTop = 3760,
                  .offLabelTop = 3800,
                  .offRule = {80, 4100, 4150, 4100}});
    setText(txt敬称, state.Prn敬称);

    if (hasLayoutRow())
        placeTitle(lblタイトル, 350, 3260, 6440);
    else
        lblタイトル->setLeft(6870);
    applyHeaderFonts({12, 16, 16, 11});
    // The title and the two headings take the same colour that startLayout gives the lines.
    // Without a colour they are left as they are.
    if (const std::optional<qint64> color = ruleColor())
        for (ReportLabel *label : {lblタイトル, Lbl商品名, Lbl数量})
            label->setForeColor(*color);
}

RowAction rpt見積書B5::detailFormat()
{
    const RowAction action = QuotationReport::detailFormat();
    // The base runs first because its action decides whether the unit is touched: it is cut only
    // for Keep and NextPage. キログラム, for example, becomes キログラ.
    if ((action == RowAction::Keep || action == RowAction::NextPage) && !txt単位->text().isEmpty())
        txt単位->setText(firstCharacters(txt単位->text(), 4));
    return action;
}

void rpt見積書B5::detailBeforePrint()
{
    // The amount as the row prints it, in whole yen, read back.
    const bool subtotal = txt小計FL->value().toBool();
    // Adding the printed text makes the sum agree with the column the reader sees: two amounts of
    // 100.4 print as 100 each and add 200, not 200.8. Subtotal rows are left out, since their
    // amounts would count twice, and an empty or unreadable text adds nothing.
    if (!subtotal && !txt金額->text().isEmpty())
        if (const std::optional<Currency> printed = Currency::fromString(txt金額->text()))
            Page小計 += *printed;
    // Styling follows the sum, so a change it makes to the cells cannot alter what was added.
    styleRow();
    ++LineCnt;
}

void rpt見積書B5::pageFooterFormat()
{
    QuotationReport::pageFooterFormat();
    // Written after the base has done its footer, so PageNo is what cp finally shows.
    cp->setText(QString::number(PageNo));
}
