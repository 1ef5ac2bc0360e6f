/*
 * Builds and formats an A4 quotation whose captions stand on coloured bars. The constructor places
 * the header and footer controls once; after that the base report drives the layout, calling
 * startLayout when a run begins and formatHeader for each page header. formatHeader fills the
 * texts from the print state, moves the amount block to suit the tax setting and applies the
 * title, fonts and colours. What it sets is absolute, so repeating it on the next page gives the
 * same result. The variant passed in supplies the measures and the colour that differ between
 * layouts.
 */
#include "A4BarReport.h"

#include "platform/report/ReportBox.h"
#include "platform/report/ReportField.h"
#include "platform/report/ReportLabel.h"
#include "platform/report/ReportLine.h"
#include "shell/ModKestM.h"

using namespace Qt::StringLiterals;

namespace {

constexpr qint64 White = 16777215;

} // namespace

// fitCaptions comes last because it walks the controls that exist by then, and because it needs
// the page number fields the footer has just returned. A derived layout can add its detail cells
// only after this constructor, so they are not reached here; declareRows sets the shrinking of its
// own cells.
A4BarReport::A4BarReport(const ModKestM &state, int pageLines, const Variant &variant)
    : QuotationReport(state, pageLines), variant(variant)
{
    declareHeader();
    footer = declareBarFooter(variant.fill, {.prefix = u"Lbl"_s});
    fitCaptions(lblタイトル, {footer.numbers.number, footer.numbers.total});
}

void A4BarReport::declareHeader()
{
    ReportBand &h = pageHeader();
    // Only the height at declaration: startLayout sets 4880 or 4820 before a run prints.
    h.setHeight(4995);
    const ReportFont m10{Mincho, 10}, m11{Mincho, 11.5}, m11b{Mincho, 11.5, true}, m12b{Mincho, 12, true},
        m14b{Mincho, 14.5, true};
    const qint64 fill = variant.fill;
    // A caption on a bar: filled, lettered white, as stored.
    auto bar = [fill](ReportTextControl *c) {
        c->setBackColor(fill);
        c->setForeColor(White);
    };
    lblタイトル =
        h.addLabel(u"lblタイトル"_s, {8200, 0, 1842, 425}, u"お見積書"_s, {Gothic, 18, true}, HAlign::Center);
    bar(lblタイトル);
    txt顧客情報 = h.addField(u"txt顧客情報"_s, {283, 500, 5882, 740}, m10);
    txt顧客名 = h.addField(u"txt顧客名"_s, {283, 1240, 4819, 425}, {Mincho, 16});
    txt敬称 = h.addField(u"txt敬称"_s, {5130, 1240, 720, 360}, {Mincho, 16});
    Lbl下記 = h.addLabel(u"Lbl下記"_s, {1630, 1720, 3614, 240}, u"下記のとおりお見積り申し上げます"_s,
                         {Mincho, 10, true});
    Lbl下記->setForeColor(fill);
    txt自社名 = h.addField(u"txt自社名"_s, {6236, 1400, 3898, 496}, {Mincho, 14, true});
    txt自社情報 = h.addField(u"txt自社情報"_s, {6240, 1980, 3825, 1320}, m10);
    Lbl日付 = h.addLabel(variant.lowerCaseDate ? u"lbl日付"_s : u"Lbl日付"_s, {7020, 600, 630, 300},
                         u"日付"_s, m11, HAlign::Center);
    bar(Lbl日付);
    txtCday = h.addField(u"txtCday"_s, {7830, 630, 2070, 270}, m11);
    Lbl番号 = h.addLabel(variant.lowerCaseDate ? u"lbl番号"_s : u"Lbl番号"_s, {7020, 900, 630, 310},
                         u"番号"_s, m11, HAlign::Center);
    bar(Lbl番号);
    txtNo = h.addField(u"txtNo"_s, {7830, 950, 1170, 270}, m11);
    Lbl件名 = h.addLabel(u"Lbl件名"_s, {90, 2060, 1347, 283}, u"件　　　名"_s, m11b, HAlign::Center);
    txt件名 = h.addField(u"txt件名"_s, {1560, 2055, 4470, 285}, m11);
    Lbl有効期限 = h.addLabel(u"Lbl有効期限"_s, {90, 2339, 1347, 283}, u"有効期限"_s, m11b, HAlign::Center);
    txt有効期限 = h.addField(u"txt有効期限"_s, {1560, 2340, 4470, 285}, m11);
    Lbl支払条件 = h.addLabel(u"Lbl支払条件"_s, {90, 2622, 1347, 280}, u"支払条件"_s, m11b, HAlign::Center);
    txt支払条件 = h.addField(u"txt支払条件"_s, {1560, 2625, 4470, 285}, m11);
    Lbl受渡場所 = h.addLabel(u"Lbl受渡場所"_s, {90, 2880, 1347, 280}, u"受渡場所"_s, m11b, HAlign::Center);
    txt受渡場所 = h.addField(u"txt受渡場所"_s, {1560, 2880, 4470, 285}, m11);
    Lbl納期 = h.addLabel(u"Lbl納期"_s, {90, 3160, 1347, 280}, u"納　　　期"_s, m11b, HAlign::Center);
    txt納期 = h.addField(u"txt納期"_s, {1560, 3160, 4470, 285}, m11);
    lbl税抜計 = h.addLabel(u"lbl税抜計"_s, {90, 3430, 1347, 320}, u"税  抜 計"_s, m14b, HAlign::Center);
    txt税抜計 = h.addField(u"txt税抜計"_s, {1772, 3402, 2622, 283}, m14b, HAlign::Right);
    lbl税 = h.addLabel(u"lbl税"_s, {90, 3898, 1347, 320}, u"税　　  額"_s, m14b, HAlign::Center);
    txt税額 = h.addField(u"txt税額"_s, {2622, 3756, 2622, 283}, m14b, HAlign::Right);
    lbl合計 = h.addLabel(u"lbl合計"_s, {90, 3685, 1347, 320}, u"合計金額"_s, m14b, HAlign::Center);
    txt合計金額 = h.addField(u"txt合計金額"_s, {1772, 3614, 2622, 284}, {Mincho, 18, true}, HAlign::Right);
    Lbl税メッセージ =
        h.addLabel(u"Lbl税メッセージ"_s, {709, 4080, 3401, 284}, u"但し消費税は含まれていません。"_s, m11);
    // Lettered in the bar colour on no bar. formatHeader passes this label and Lbl下記 to colorBars
    // as notes, so they follow the fill when a layout row changes it.
    Lbl税メッセージ->setForeColor(fill);
    for (ReportLabel *caption :
         {Lbl件名, Lbl有効期限, Lbl支払条件, Lbl受渡場所, Lbl納期, lbl税抜計, lbl税, lbl合計})
        bar(caption);
    // Each seal box starts just right of a vertical edge drawn below: 6670 after the left side of
    // Shape2 at 6661, 7520 after Line32 at 7512, 8300 after Line33 at 8291 and 9120 after Line34
    // at 9100. Moving a rule means moving its box too.
    const int sealLeft[] = {6670, 7520, 8300, 9120};
    const int sealWidth[] = {840, 800, 820, variant.lastSealWidth};
    for (int i = 0; i < 4; ++i) {
        // fillSealCaptions finds these fields by the names txt印鑑1 to txt印鑑4, so the number counts
        // from 1 while the array counts from 0.
        txt印鑑[i] = h.addField(u"txt印鑑%1"_s.arg(i + 1), {sealLeft[i], 3410, sealWidth[i], 300},
                                {Gothic, 10}, HAlign::Center);
        bar(txt印鑑[i]);
    }
    Lbl商品名 = h.addLabel(u"Lbl商品名"_s, {90, 4500, 4677, 350}, u"商　　品　　名"_s, m12b, HAlign::Center);
    Lbl数量 = h.addLabel(u"Lbl数量"_s, {4748, 4500, 1205, 350}, u"数　量"_s, m12b, HAlign::Center);
    Lbl単位 = h.addLabel(u"Lbl単位"_s, {5940, 4500, variant.unitWidth, 350}, u"単位"_s, m12b, HAlign::Center);
    Lbl単価 = h.addLabel(u"Lbl単価"_s, {6800, 4500, 1700, 350}, u"単　　価"_s, m12b, HAlign::Center);
    Lbl金額 = h.addLabel(u"Lbl金額"_s, {8460, 4500, 1450, 350}, u"金　  額"_s, m12b, HAlign::Center);
    for (ReportLabel *heading : {Lbl商品名, Lbl数量, Lbl単位, Lbl単価, Lbl金額})
        bar(heading);

    h.addLine(u"Line1"_s, {71, 420}, {10040, 420}, LineStyle::Dash);
    h.addLine(u"Line19"_s, {270, 1600}, {5850, 1600});
    // Shape3 and Line合計 are kept as members because formatHeader moves them. The other lines and
    // the seal box stay where they are and are reached only through the band, when colorRuling
    // recolours them.
    Shape3 = h.addBox(u"Shape3"_s, variant.dateBox);
    h.addLine(u"Line21"_s, variant.dateRule.p1(), variant.dateRule.p2());
    h.addBox(u"Shape2"_s, {6661, 3400, 3260, 900});
    h.addLine(u"Line36"_s, {6661, 3700}, {9920, 3700});
    h.addLine(u"Line32"_s, {7512, 3402}, {7512, 4300});
    h.addLine(u"Line33"_s, {8291, 3402}, {8291, 4300});
    h.addLine(u"Line34"_s, {9100, 3402}, {9100, 4300});
    Line合計 = h.addLine(u"Line合計"_s, {90, 3900}, {4460, 3900});
}

// The offsets come from the layout row and are added to the base margins, so 0 leaves 800 at the
// top and 1100 at the left.
void A4BarReport::startLayout(int topOffset, int leftOffset)
{
    setPaper(ReportPaper::standard(QPageSize::A4, QPageLayout::Portrait));
    setTopMargin(800 + topOffset);
    setRightMargin(200);
    setLeftMargin(1100 + leftOffset);
    setBottomMargin(500);
    pageHeader().setHeight(state.Cfg税計算 ? 4880 : 4820);
    // Replaces the height the detail band was given when its cells were declared.
    detail().setHeight(variant.rowHeight);
}

void A4BarReport::formatHeader()
{
    fillHeaderTexts();
    Shape3->setLeft(7016);
    Shape3->setTop(590);
    fillSealCaptions();
    // placeAmounts writes the net and tax texts but not the total, so the total is written here
    // for both tax settings.
    if (const std::optional<QString> amount = quotedAmount())
        txt合計金額->setText(*amount);
    // With tax calculation on, net, tax and total stand at 3400, 3730 and 3980 above a rule at
    // 4310. With it off, the total alone stays, at 3560 above a rule at 3910.
    placeAmounts({txt税抜計, txt税額, txt合計金額, lbl税抜計, lbl税, lbl合計, Lbl税メッセージ, Line合計},
                 {.left = 1772,
                  .netTop = 3400,
                  .taxTop = 3730,
                  .totalTop = 3980,
                  .netLabelTop = 3430,
                  .taxLabelTop = 3730,
                  .totalLabelTop = 4000,
                  .rule = {283, 4310, 4500, 4310},
                  .offTop = 3560,
                  .offLabelTop = 3600,
                  .offRule = {90, 3910, 4500, 3910}});
    setText(txt敬称, state.Prn敬称);

    // The last 8200 applies without a layout row, when the caption also becomes "見積書". The
    // declared "お見積書" survives only if a layout row is chosen but holds nothing at タイトル1.
    placeTitle(lblタイトル, 140, 3900, 8200, 8200);
    // Without a layout row, customer information grows from its declared 10 points to 12 and the
    // company name from 14 to 16; the other two keep their declared sizes.
    applyHeaderFonts({12, 16, 16, 10});
    colorBars(barColors(variant.fill),
              {lblタイトル, Lbl商品名,   Lbl単価,     Lbl単位,     Lbl金額,           Lbl数量,
               Lbl件名,     Lbl支払条件, Lbl受渡場所, Lbl有効期限, Lbl納期,           lbl税抜計,
               lbl税,       lbl合計,     Lbl日付,     Lbl番号,     footer.sumCaption, footer.memoCaption,
               txt印鑑[0],  txt印鑑[1],  txt印鑑[2],  txt印鑑[3]},
              {Lbl税メッセージ, Lbl下記});
}
