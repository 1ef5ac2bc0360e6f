/*
 * Lays out a quotation on upright A4 with black or coloured ruling, 30 rows a page. The
 * constructor declares the controls of all three bands, then hands the inherited footer step the
 * fields it fills. At report start startLayout() sets paper, margins, the final band heights and
 * the ruling's colour. For a page header, formatHeader() fills the texts, places the amounts and
 * title, and colours the headings. Row and footer handlers are inherited, so paging and the page's
 * sum are not handled here.
 */
#include "Rpt見積書A401.h"

#include "platform/report/ReportBox.h"
#include "platform/report/ReportField.h"
#include "platform/report/ReportLabel.h"
#include "platform/report/ReportLine.h"
#include "shell/ModKestM.h"

using namespace Qt::StringLiterals;

Rpt見積書A401::Rpt見積書A401(const ModKestM &state) : QuotationReport(state, 30)
{
    declareHeader();
    declareRows({.lefts = {180, 4695, 6030, 6855, 8385},
                 .widths = {4410, 1170, 690, 1530, 1440},
                 .font = {Mincho, 12},
                 .dividers = {90, 4590, 5940, 6750, 8460, 9900}});
    declareFooter();
    // The member pointers are null until declareFooter() has run and are copied here, so this
    // assignment and the call below must stay after it.
    footerFields = {txtメモ, txt小計, tcp};
    fitCaptions(lblタイトル, {Field1, tcp});
}

// Places are in twips from the band's corner: left, top, width, height. The control names matter
// as much as the pointers, because fillHeaderTexts() puts each text into the field of its name; a
// renamed field would stay unfilled.
void Rpt見積書A401::declareHeader()
{
    ReportBand &h = pageHeader();
    h.setHeight(4830);
    const ReportFont m10{Mincho, 10}, m11{Mincho, 11.5}, m12b{Mincho, 12, true}, m14b{Mincho, 14.5, true};
    lblタイトル =
        h.addLabel(u"lblタイトル"_s, {8010, 0, 1913, 354}, u"お見積書"_s, {Gothic, 18, true}, HAlign::Center);
    Label2 = h.addLabel(u"Label2"_s, {1630, 1720, 3614, 240}, u"下記のとおりお見積り申し上げます"_s,
                        {Mincho, 10, true});
    txt顧客情報 = h.addField(u"txt顧客情報"_s, {283, 445, 5882, 760}, m10);
    txt顧客名 = h.addField(u"txt顧客名"_s, {283, 1240, 4819, 425}, {Mincho, 16});
    txt敬称 = h.addField(u"txt敬称"_s, {5130, 1240, 720, 360}, {Mincho, 16});
    txt自社名 = h.addField(u"txt自社名"_s, {6030, 1410, 4065, 510}, {Mincho, 14, true});
    txt自社情報 = h.addField(u"txt自社情報"_s, {6240, 1980, 3825, 1320}, m10);
    Label9 = h.addLabel(u"Label9"_s, {7020, 630, 630, 270}, u"日付"_s, m11);
    txtCday = h.addField(u"txtCday"_s, {7830, 630, 2070, 270}, m11);
    Label14 = h.addLabel(u"Label14"_s, {7020, 950, 630, 270}, u"番号"_s, m11);
    txtNo = h.addField(u"txtNo"_s, {7830, 950, 1170, 270}, m11);
    Label28 = h.addLabel(u"Label28"_s, {354, 2060, 1205, 283}, u"件　　　名"_s, m11);
    txt件名 = h.addField(u"txt件名"_s, {1635, 2055, 4470, 285}, m11);
    Label10 = h.addLabel(u"Label10"_s, {354, 2339, 1205, 283}, u"有効期限"_s, m11);
    txt有効期限 = h.addField(u"txt有効期限"_s, {1635, 2340, 4470, 285}, m11);
    Label11 = h.addLabel(u"Label11"_s, {354, 2622, 1205, 260}, u"支払条件"_s, m11);
    txt支払条件 = h.addField(u"txt支払条件"_s, {1635, 2625, 4470, 260}, m11);
    Label12 = h.addLabel(u"Label12"_s, {354, 2880, 1205, 250}, u"受渡場所"_s, m11);
    txt受渡場所 = h.addField(u"txt受渡場所"_s, {1635, 2880, 4470, 250}, m11);
    Label13 = h.addLabel(u"Label13"_s, {354, 3160, 1205, 284}, u"納　　　期"_s, m11);
    txt納期 = h.addField(u"txt納期"_s, {1635, 3165, 4470, 285}, m11);
    lbl税抜計 = h.addLabel(u"lbl税抜計"_s, {354, 3430, 1347, 284}, u"税　抜　計"_s, m14b);
    txt税抜計 = h.addField(u"txt税抜計"_s, {1772, 3402, 2622, 283}, m14b, HAlign::Right);
    // The stored tax and total labels overlap (3750 to 4050 against 3685 to 3969). placeAmounts()
    // gives them their real places at each page header.
    lbl税 = h.addLabel(u"lbl税"_s, {354, 3750, 1347, 300}, u"税　　  額"_s, m14b);
    txt税額 = h.addField(u"txt税額"_s, {2622, 3756, 2622, 283}, m14b, HAlign::Right);
    lbl合計 = h.addLabel(u"lbl合計"_s, {354, 3685, 1347, 284}, u"合計金額"_s, m14b);
    txt合計金額 = h.addField(u"txt合計金額"_s, {1772, 3614, 2622, 284}, {Mincho, 18, true}, HAlign::Right);
    Lbl税メッセージ =
        h.addLabel(u"Lbl税メッセージ"_s, {709, 4080, 3401, 284}, u"但し消費税は含まれていません。"_s, m11);
    // Each caption sits inside one cell of Shape2, drawn below: the second runs from 7540 to 8290,
    // between the dividers at 7512 and 8291. Move these places together with the dividers.
    const int sealLeft[] = {6732, 7540, 8362, 9142};
    const int sealWidth[] = {709, 750, 709, 708};
    for (int i = 0; i < 4; ++i)
        txt印鑑[i] = h.addField(u"txt印鑑%1"_s.arg(i + 1), {sealLeft[i], 3440, sealWidth[i], 220},
                                {Gothic, 10}, HAlign::Center);
    lbl商品名 =
        h.addLabel(u"lbl商品名"_s, {1080, 4500, 2340, 270}, u"商　　品　　名"_s, m12b, HAlign::Center);
    lbl数量 = h.addLabel(u"lbl数量"_s, {4770, 4500, 990, 270}, u"数　量"_s, m12b, HAlign::Center);
    lbl単位 = h.addLabel(u"lbl単位"_s, {5940, 4500, 720, 270}, u"単位"_s, m12b, HAlign::Center);
    lbl単価 = h.addLabel(u"lbl単価"_s, {7020, 4500, 1080, 270}, u"単　　価"_s, m12b, HAlign::Center);
    lbl金額 = h.addLabel(u"lbl金額"_s, {8640, 4500, 1080, 270}, u"金　  額"_s, m12b, HAlign::Center);

    h.addLine(u"Line1"_s, {90, 380}, {10080, 380}, LineStyle::Dot);
    h.addLine(u"Line19"_s, {270, 1600}, {5850, 1600});
    h.addBox(u"Shape1"_s, {6930, 540, 3150, 720}, BoxShape::RoundedRectangle);
    h.addLine(u"Line21"_s, {6930, 900}, {10080, 900});
    h.addLine(u"Line37"_s, {7724, 540}, {7724, 1250});
    h.addBox(u"Shape2"_s, {6661, 3402, 3260, 900});
    h.addLine(u"Line36"_s, {6661, 3700}, {9920, 3700});
    h.addLine(u"Line32"_s, {7512, 3402}, {7512, 4300});
    h.addLine(u"Line33"_s, {8291, 3402}, {8291, 4300});
    h.addLine(u"Line34"_s, {9100, 3402}, {9100, 4300});
    Line合計 = h.addLine(u"Line合計"_s, {285, 3900}, {4635, 3900});
    h.addLine(u"Line6"_s, {90, 4410}, {9900, 4410});
    h.addLine(u"Line4"_s, {90, 4770}, {9900, 4770});
    h.addLine(u"Line5"_s, {90, 4800}, {9900, 4800});
    // The heading dividers stand at the same x as the row dividers given to declareRows() in the
    // constructor; change both or the columns break at the first row. Line12 is drawn apart
    // because it runs further down, to 4860.
    const std::pair<const char16_t *, int> dividers[] = {
        {u"Line7", 90}, {u"Line8", 4590}, {u"Line9", 5940}, {u"Line10", 6750}, {u"Line11", 8460}};
    for (const auto &[name, x] : dividers)
        h.addLine(QString::fromUtf16(name), {x, 4410}, {x, 4770});
    h.addLine(u"Line12"_s, {9900, 4410}, {9900, 4860});
}

void Rpt見積書A401::declareFooter()
{
    ReportBand &f = pageFooter();
    f.setHeight(975);
    const ReportFont m12{Mincho, 12}, m12b{Mincho, 12, true};
    Label29 = f.addLabel(u"Label29"_s, {71, 71, 496, 283}, u"メモ"_s, m12);
    txtメモ = f.addField(u"txtメモ"_s, {705, 75, 6480, 840}, m12);
    Label27 = f.addLabel(u"Label27"_s, {7380, 0, 990, 270}, u"小　計"_s, m12b, HAlign::Center);
    txt小計 = f.addField(u"txt小計"_s, {8460, 0, 1440, 270}, m12b, HAlign::Right);
    const PageNumbers numbers = declarePageNumbers();
    Label19 = numbers.page;
    Field1 = numbers.number;
    Label20 = numbers.slash;
    tcp = numbers.total;
    f.addLine(u"Line20"_s, {7380, 270}, {10080, 270});
    f.addBox(u"Shape3"_s, {0, 0, 638, 354}, BoxShape::RoundedRectangle);
}

void Rpt見積書A401::startLayout(int topOffset, int leftOffset)
{
    setPaper(ReportPaper::standard(QPageSize::A4, QPageLayout::Portrait));
    setTopMargin(800 + topOffset);
    setRightMargin(200);
    // A4 is about 11906 twips wide, so these margins leave about 10606. The company name ends at
    // 6030 + 4065 = 10095, which leaves about 510 for leftOffset.
    setLeftMargin(1100 + leftOffset);
    setBottomMargin(500);
    pageHeader().setHeight(state.Cfg税計算 ? 4850 : 4830);
    // Replaces the stored 705. Thirty rows take 9000, and with the 4850 header and 975 footer a
    // page needs 14825 of the roughly 15538 twips between the margins; a taller row or header must
    // fit in the rest.
    detail().setHeight(300);
    if (const std::optional<qint64> color = ruleColor())
        colorRuling(*color);
}

void Rpt見積書A401::formatHeader()
{
    fillHeaderTexts();
    fillSealCaptions();
    if (const std::optional<QString> amount = quotedAmount())
        txt合計金額->setText(*amount);
    placeAmounts();
    // Set here because the shared header texts do not include this field.
    setText(txt敬称, state.Prn敬称);

    placeTitle(lblタイトル, 140, 3900, 8010);
    applyHeaderFonts({12, 16, 16, 11});
    if (const std::optional<qint64> color = ruleColor())
        for (ReportLabel *label : {lblタイトル, lbl商品名, lbl単価, lbl単位, lbl金額, lbl数量})
            label->setForeColor(*color);
}

void Rpt見積書A401::placeAmounts()
{
    // The qualified name is needed, since this class's own placeAmounts() hides the inherited one.
    // With tax on, the quoted amount runs from 3980 to 4300 and its rule is at 4310. With tax off,
    // left, height and note place are not given and stay as declared, so the amount ends at 3560 +
    // 284 = 3844, above the rule at 3910.
    QuotationReport::placeAmounts(
        {txt税抜計, txt税額, txt合計金額, lbl税抜計, lbl税, lbl合計, Lbl税メッセージ, Line合計},
        {.left = 1772,
         .netTop = 3400,
         .taxTop = 3670,
         .totalTop = 3980,
         .netLabelTop = 3430,
         .taxLabelTop = 3730,
         .totalLabelTop = 4000,
         .rule = {283, 4310, 4860, 4310},
         .offTop = 3560,
         .offLabelTop = 3600,
         .offRule = {283, 3910, 4320, 3910}});
}
