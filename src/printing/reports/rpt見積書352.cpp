/*
 * Prints a quotation onto paper that already carries its captions, so the code mostly places data.
 * The constructor builds the bands once and keeps pointers to their controls. At run time
 * reportStart picks the rows, paper and margins, pageHeaderFormat copies the quotation's texts
 * from state into the header, and detailFormat and detailBeforePrint adjust the detail fields,
 * which are bound to columns of the row source. Quantity and unit price arrive split into whole
 * part, decimals and a below-zero flag, which the row steps bring together.
 */
#include "rpt見積書352.h"

#include "platform/report/ReportField.h"
#include "platform/report/ReportLabel.h"
#include "platform/report/ReportLine.h"
#include "shell/ModKestM.h"
#include "shell/PrintForm.h"

using namespace Qt::StringLiterals;

rpt見積書352::rpt見積書352(const ModKestM &state) : QuotationLayout(state)
{
    // No counters of its own: the engine fills each page and numbers the pages.
    setPageBreaks(PageBreaks::WhenFull);
    declareHeader();
    declareDetail();
    pageFooter().setHeight(0);
    // Comes after declareHeader because it takes the title and the page counters by pointer, and
    // these are nullptr until then.
    fitCaptions(lblタイトル, {Field4, Field5});
}

void rpt見積書352::declareHeader()
{
    ReportBand &h = pageHeader();
    h.setHeight(4320);
    const ReportFont m10{Mincho, 10}, m11{Mincho, 11.5}, m12{Mincho, 12}, m14{Mincho, 14.5};
    Label1 = h.addLabel(u"Label1"_s, {9071, 71, 496, 283}, u"Pege"_s, m11);
    Field4 = h.addField(u"Field4"_s, {9638, 71, 354, 283}, m11, HAlign::Right);
    Field4->setPageCounter(PageCounter::PageNumber);
    Field5 = h.addField(u"Field5"_s, {10276, 71, 354, 283}, m11);
    Field5->setPageCounter(PageCounter::PageTotal);
    lblタイトル = h.addLabel(u"lblタイトル"_s, {283, 160, 2552, 354}, QString(), m14, HAlign::Center);
    txt顧客情報 = h.addField(u"txt顧客情報"_s, {283, 638, 5174, 850}, m10);
    txtcday = h.addField(u"txtcday"_s, {7370, 709, 2764, 283}, m12);
    txtNo = h.addField(u"txtNo"_s, {7370, 1063, 1843, 283}, m12, HAlign::Center);
    txt自社名 = h.addField(u"txt自社名"_s, {6450, 1485, 4320, 675}, m12);
    txt顧客名 = h.addField(u"txt顧客名"_s, {280, 1600, 4677, 425}, m14);
    txt敬称 = h.addField(u"txt敬称"_s, {4890, 1600, 708, 354}, {Mincho, 16});
    txt件名 = h.addField(u"txt件名"_s, {1260, 2220, 4464, 284}, m11);
    txt自社情報 = h.addField(u"txt自社情報"_s, {6520, 2268, 4323, 1204}, m10);
    txt有効期限 = h.addField(u"txt有効期限"_s, {1260, 2560, 4464, 283}, m11);
    txt支払条件 = h.addField(u"txt支払条件"_s, {1260, 2890, 4464, 213}, m11);
    txt受渡場所 = h.addField(u"txt受渡場所"_s, {1260, 3220, 4464, 270}, m11);
    const QRect seals[] = {
        {7160, 3560, 709, 213}, {7937, 3560, 780, 200}, {8820, 3560, 709, 200}, {9620, 3560, 709, 200}};
    for (int i = 0; i < 4; ++i)
        txt印鑑[i] = h.addField(u"txt印鑑%1"_s.arg(i + 1), seals[i], m10, HAlign::Center);
    txt納期 = h.addField(u"txt納期"_s, {1260, 3570, 4464, 284}, m11);
    txt合計金額 = h.addField(u"txt合計金額"_s, {3045, 3940, 2670, 370}, {Mincho, 18}, HAlign::Right);
    // A starting text; pageHeaderFormat replaces it when quotedAmount() returns a value.
    txt合計金額->setText(u"合計金額"_s);
    // The slash between the page number and the page total is drawn.
    Line1 = h.addLine(u"Line1"_s, {10205, 71}, {10063, 283});
}

void rpt見積書352::declareDetail()
{
    ReportBand &d = detail();
    // This height holds until reportStart sets 282. The three flag fields start at 283, just below
    // that band.
    d.setHeight(645);
    const ReportFont m11{Mincho, 11.5};
    txt商品名 = d.addField(u"txt商品名"_s, {300, 0, 3870, 283}, m11);
    txt商品名->bind(u"商品名"_s);
    txt数量 = d.addField(u"txt数量"_s, {4180, 0, 850, 283}, m11, HAlign::Right);
    // A quantity of 1234.5 is spread over two fields: 1,234 here and the 5 in the decimals field
    // to the right. The pattern has no 0 place, so a whole part of 0 prints no digit.
    txt数量->bind(u"数量"_s, u"#,###"_s);
    txt数量小数部 = d.addField(u"txt数量小数部"_s, {5060, 0, 284, 283}, m11);
    txt数量小数部->bind(u"数量小数部"_s);
    txt単位 = d.addField(u"txt単位"_s, {5460, 0, 426, 283}, m11, HAlign::Center);
    txt単位->bind(u"単位"_s);
    txt単価 = d.addField(u"txt単価"_s, {5910, 0, 1134, 283}, m11, HAlign::Right);
    txt単価->bind(u"単価"_s, u"#,###"_s);
    txt単価小数部 = d.addField(u"txt単価小数部"_s, {7080, 0, 284, 283}, m11);
    txt単価小数部->bind(u"単価小数部"_s);
    txt金額 = d.addField(u"txt金額"_s, {7460, 0, 1346, 283}, m11, HAlign::Right);
    txt金額->bind(u"金額"_s, u"#,###"_s);
    txt小計FL = d.addField(u"txt小計FL"_s, {2055, 283, 567, 213}, {Gothic, 9});
    txt小計FL->bind(u"小計"_s);
    txtNegativeQuantity = d.addField(u"txtNegativeQuantity"_s, {2622, 283, 283, 213}, {Gothic, 9});
    txtNegativeQuantity->bind(u"NegativeQuantity"_s);
    txtNegativeQuantity->setVisible(false);
    txtNegativePrice = d.addField(u"txtNegativePrice"_s, {2905, 283, 283, 213}, {Gothic, 9});
    txtNegativePrice->bind(u"NegativePrice"_s);
    txtNegativePrice->setVisible(false);
}

void rpt見積書352::reportStart()
{
    setRowSource(state.WorkFile, u"w見積書明細印刷"_s);
    setPaper(ReportPaper::standard(QPageSize::A4, QPageLayout::Portrait));
    const int top = topOffset();
    const int left = leftOffset();
    const int title = offset(PrintForm::T1);
    // The offset is added to the fixed top 160, not to the present one, so another start does not
    // shift the title further.
    lblタイトル->setTop(160 + title);
    setLeftMargin(880 + left);
    setTopMargin(460 + top);
    setRightMargin(100);
    setBottomMargin(700);
    pageHeader().setHeight(4860);
    detail().setHeight(282);
}

void rpt見積書352::pageHeaderFormat()
{
    setText(txtNo, state.PrnNo);
    setText(txtcday, state.Prn日付);
    // The company information as the settings tab showed it, saved or not; the name as saved.
    setText(txt自社情報, state.Prn自社情報);
    setText(txt自社名, Value(state.Cfg自社名));
    setText(txt顧客情報, state.Prn顧客情報);
    setText(txt顧客名, state.Prn顧客名);
    setText(txt有効期限, state.Prn有効期限);
    setText(txt支払条件, state.Prn支払条件);
    setText(txt受渡場所, state.Prn受渡場所);
    setText(txt納期, state.Prn納期);
    if (const std::optional<QString> amount = quotedAmount())
        txt合計金額->setText(*amount);
    setText(txt件名, state.Prn件名);
    fillSealCaptions();
    setText(txt敬称, state.Prn敬称);
    if (const std::optional<QString> title = layoutTitle())
        lblタイトル->setCaption(*title);
    applyHeaderFonts({12, 16, 16, 11});
}

RowAction rpt見積書352::detailFormat()
{
    if (sourceExhausted())
        return RowAction::Keep;
    formatDecimals();
    showSign(txt数量, txtNegativeQuantity);
    showSign(txt単価, txtNegativePrice);
    // 28 bytes or more at 9 points, cut to 40.
    fitName(txt商品名, 27, 40, 12, 9);
    return RowAction::Keep;
}

void rpt見積書352::detailBeforePrint()
{
    const bool subtotal = txt小計FL->value().toBool();
    // Bold is set on every row, not just on subtotals: the same controls print all rows, and a
    // subtotal would otherwise leave the next row bold.
    txt商品名->setBold(subtotal);
    txt金額->setBold(subtotal);
    // Emptying the texts at this step also removes a -0 or a padded decimal that detailFormat
    // wrote.
    if (subtotal)
        for (ReportField *emptied : {txt単価, txt単位, txt数量, txt単価小数部, txt数量小数部})
            emptied->setText(QString());
}

void rpt見積書352::formatDecimals()
{
    // The setting names the columns that print decimals: 数量 shows those of the quantity and
    // empties those of the unit price, 数量+単価 shows both, and any other text empties both.
    const QString &decimals = state.Cfg小数;
    const bool quantity = decimals == u"数量+単価" || decimals == u"数量";
    const bool price = decimals == u"数量+単価" || decimals == u"単価";
    // Shown as two digits: one digit gets a 0 after it (2.5 prints 50); anything else as it stands.
    auto show = [](ReportField *field, bool shown) {
        if (!shown) {
            field->setText(QString());
            return;
        }
        const QString text = field->text();
        if (text.size() == 1 && text[0] >= u'0' && text[0] <= u'9')
            field->setText(text + u'0');
    };
    show(txt数量小数部, quantity);
    show(txt単価小数部, price);
}

void rpt見積書352::showSign(ReportField *whole, const ReportField *negative)
{
    // For -0.5 the whole part is 0 and has lost its sign, so -0 is written, next to the decimals
    // 50. For -2.5 the whole part is already -2 and keeps its own text.
    if (negative->value().toBool() && whole->value() == Value(0))
        whole->setText(u"-0"_s);
}
