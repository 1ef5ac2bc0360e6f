/*
 * Lays out a quotation on sideways A5, ten rows a page, with captions lettered white on green
 * bars. The constructor declares the header, rows and footer, and startLayout() sets the paper,
 * margins and final band heights. formatHeader() then fills the texts, moves the amounts and the
 * date box to their printed places, and applies the colours. Colouring waits for that step and
 * covers the footer's captions too, so startLayout() sets none.
 */
#include "Rpt見積書A5.h"

#include "platform/report/ReportBox.h"
#include "platform/report/ReportField.h"
#include "platform/report/ReportLabel.h"
#include "platform/report/ReportLine.h"
#include "shell/ModKestM.h"

using namespace Qt::StringLiterals;

namespace {

// Red is in the lowest byte: 85 + 151 × 256 + 118 × 65536 = 7771989.
constexpr qint64 Green = 7771989; // RGB(85,151,118)
constexpr qint64 White = 16777215;

} // namespace

Rpt見積書A5::Rpt見積書A5(const ModKestM &state) : QuotationReport(state, 10)
{
    declareHeader();
    declareRows({.lefts = {180, 5030, 6300, 7060, 8670},
                 .widths = {4800, 1170, 690, 1530, 1417},
                 .font = {Mincho, 12},
                 .ruleRight = 10170,
                 .dividers = {90, 5060, 6230, 7050, 8620, 10160}});
    // Also sets the footer step's fields, so footerFields is not assigned here. The call below
    // reads the page number controls from the result and must follow it.
    footer = declareBarFooter(Green,
                              {.prefix = u"lbl"_s, .memoHeight = 820, .sumWidth = 1580, .ruleRight = 10080});
    fitCaptions(lblタイトル, {footer.numbers.number, footer.numbers.total});
}

void Rpt見積書A5::declareHeader()
{
    ReportBand &h = pageHeader();
    h.setHeight(3165);
    const ReportFont m10{Mincho, 10}, m11{Mincho, 11.5}, m12b{Mincho, 12, true}, m14b{Mincho, 14.5, true};
    // A caption on a bar: filled green, lettered white, as stored.
    auto bar = [](ReportTextControl *c) {
        c->setBackColor(Green);
        c->setForeColor(White);
    };
    lblタイトル =
        h.addLabel(u"lblタイトル"_s, {8360, 0, 1842, 425}, u"お見積書"_s, {Gothic, 18, true}, HAlign::Center);
    txt顧客情報 = h.addField(u"txt顧客情報"_s, {285, 495, 5880, 555}, m10);
    txt顧客名 = h.addField(u"txt顧客名"_s, {283, 1063, 4819, 425}, {Mincho, 16});
    txt敬称 = h.addField(u"txt敬称"_s, {5102, 1063, 780, 354}, {Mincho, 16});
    lbl下記 = h.addLabel(u"lbl下記"_s, {1630, 1559, 3614, 213}, u"下記のとおりお見積り申し上げます"_s,
                         {Mincho, 10, true});
    lbl下記->setForeColor(Green);
    txt自社名 = h.addField(u"txt自社名"_s, {6030, 1275, 4140, 495}, {Mincho, 14, true});
    txt自社情報 = h.addField(u"txt自社情報"_s, {6090, 1845, 4155, 780}, m10);
    lbl日付 = h.addLabel(u"lbl日付"_s, {7160, 600, 630, 300}, u"日付"_s, m11, HAlign::Center);
    txtCday = h.addField(u"txtCday"_s, {7960, 630, 2070, 270}, m11);
    lbl番号 = h.addLabel(u"lbl番号"_s, {7160, 900, 630, 300}, u"番号"_s, m11, HAlign::Center);
    txtNo = h.addField(u"txtNo"_s, {7960, 930, 1170, 250}, m11);
    // The stored places of the three amounts overlap (the net amount ends at 2197, the total
    // begins at 2126); formatHeader() moves them apart or hides the tax lines.
    lbl税抜計 = h.addLabel(u"lbl税抜計"_s, {90, 1772, 1346, 300}, u"税  抜 計"_s, m14b, HAlign::Center);
    txt税抜計 = h.addField(u"txt税抜計"_s, {1772, 1913, 2622, 284}, m14b, HAlign::Right);
    lbl税 = h.addLabel(u"lbl税"_s, {90, 2197, 1346, 354}, u"税　　  額"_s, m14b, HAlign::Center);
    txt税額 = h.addField(u"txt税額"_s, {2622, 2268, 2622, 283}, m14b, HAlign::Right);
    lbl合計 = h.addLabel(u"lbl合計"_s, {90, 1984, 1346, 355}, u"合計金額"_s, m14b, HAlign::Center);
    txt合計金額 = h.addField(u"txt合計金額"_s, {1772, 2126, 2622, 283}, {Mincho, 16, true}, HAlign::Right);
    Lbl税メッセージ =
        h.addLabel(u"Lbl税メッセージ"_s, {709, 2622, 3401, 284}, u"但し消費税は含まれていません。"_s, m11);
    Lbl税メッセージ->setForeColor(Green);
    lbl商品名 = h.addLabel(u"lbl商品名"_s, {90, 2800, 4980, 354}, u"商　　品　　名"_s, m12b, HAlign::Center);
    lbl数量 = h.addLabel(u"lbl数量"_s, {5060, 2800, 1160, 354}, u"数　量"_s, m12b, HAlign::Center);
    lbl単位 = h.addLabel(u"lbl単位"_s, {6160, 2800, 930, 354}, u"単位"_s, m12b, HAlign::Center);
    lbl単価 = h.addLabel(u"lbl単価"_s, {7060, 2800, 1600, 354}, u"単　　価"_s, m12b, HAlign::Center);
    lbl金額 = h.addLabel(u"lbl金額"_s, {8660, 2800, 1520, 354}, u"金　  額"_s, m12b, HAlign::Center);
    // The two footer captions are not in this list, as declareBarFooter() gets the same green and
    // letters its own bars.
    for (ReportLabel *caption : {lblタイトル, lbl日付, lbl番号, lbl税抜計, lbl税, lbl合計, lbl商品名, lbl数量,
                                 lbl単位, lbl単価, lbl金額})
        bar(caption);

    h.addLine(u"Line1"_s, {71, 420}, {10220, 420}, LineStyle::Dash);
    h.addLine(u"Line19"_s, {283, 1417}, {5882, 1417});
    Shape3 = h.addBox(u"Shape3"_s, {7157, 1417, 3048, 600});
    h.addLine(u"Line21"_s, {7160, 900}, {10180, 900});
    Line合計 = h.addLine(u"Line合計"_s, {71, 2409}, {4465, 2409});
}

void Rpt見積書A5::startLayout(int topOffset, int leftOffset)
{
    // 210 × 148.5 mm, wider than high, fed as it stands.
    setPaper(ReportPaper::custom(11905.5, 8418.9, QPageLayout::Portrait));
    // The paper is 8418.9 twips high, which leaves 7318.9 between the margins. A 3160 header, ten
    // rows of 300 and the 975 footer take 7135, so topOffset has only about 180 to spare before a
    // full page no longer fits.
    setTopMargin(700 + topOffset);
    setRightMargin(200);
    setLeftMargin(900 + leftOffset);
    setBottomMargin(400);
    pageHeader().setHeight(state.Cfg税計算 ? 3160 : 3100);
    detail().setHeight(300);
}

// Each quoted amount and its rule move as a pair: with tax on the amount runs from 2450 to 2770
// and the rule is at 2780, with tax off from 1860 to 2180 and the rule is at 2190.
void Rpt見積書A5::formatHeader()
{
    // No subject, conditions or seal captions on this paper.
    fillHeaderTexts();
    // The box is declared at 1417, below the date and number. At 590 with its height of 600 it
    // frames both, and Line21 at 900 divides them.
    Shape3->setLeft(7157);
    Shape3->setTop(590);
    if (const std::optional<QString> amount = quotedAmount())
        txt合計金額->setText(*amount);
    // The rule 10 twips under the quoted amount.
    placeAmounts({txt税抜計, txt税額, txt合計金額, lbl税抜計, lbl税, lbl合計, Lbl税メッセージ, Line合計},
                 {.left = 1200,
                  .netTop = 1850,
                  .taxTop = 2150,
                  .totalTop = 2450,
                  .netLabelTop = 1850,
                  .taxLabelTop = 2150,
                  .totalLabelTop = 2450,
                  .labelHeight = 300,
                  .rule = {283, 2780, 3500, 2780},
                  .offLeft = 800,
                  .offTop = 1860,
                  .offHeight = 320,
                  .offLabelTop = 1850,
                  .offNoteTop = 2400,
                  .offRule = {283, 2190, 3500, 2190}});
    setText(txt敬称, state.Prn敬称);

    // 8360 without a layout row, but 8200 for "右".
    placeTitle(lblタイトル, 140, 3900, 8200, 8360);
    applyHeaderFonts({12, 14, 16, 10});
    // Green is the fill without a layout row; with one, the row's own colours are used. A caption
    // added to the header or footer must join the first list, or it keeps its declared colours
    // when the row changes the others. The second list is for text without a bar, which takes the
    // fill as its letter colour.
    colorBars(barColors(Green),
              {lblタイトル, lbl商品名, lbl単価, lbl単位, lbl金額, lbl数量, lbl税抜計, lbl税, lbl合計, lbl日付,
               lbl番号, footer.sumCaption, footer.memoCaption},
              {Lbl税メッセージ, lbl下記});
}
