/*
 * Gives the quotation layouts their common access to the print state and to the layout row chosen
 * by PrnFormNo. Reads of that row go through formValue, which answers none when there is nothing
 * to use, and the steps built on it then leave the control as it was declared. Controls are found
 * by name with textControl, so one step can serve layouts that do not have the same controls. The
 * remaining helpers format amounts and make texts fit their boxes.
 */
#include "QuotationLayout.h"

#include "platform/report/ReportField.h"
#include "platform/report/ReportLabel.h"
#include "platform/text/NumberFormat.h"
#include "platform/text/ShiftJis.h"
#include "shell/ModKestM.h"
#include "shell/PrintForm.h"

using namespace Qt::StringLiterals;

// The state is kept by reference, not copied, so it must outlive the layout, and changes made to
// it before a run are seen by that run.
QuotationLayout::QuotationLayout(const ModKestM &state) : state(state)
{
    setTitle(u"見積書"_s);
}

bool QuotationLayout::hasLayoutRow() const
{
    // A PrnFormNo that gives no integer counts as -1, that is, no layout row. Slot 0 is a valid
    // row.
    return state.PrnFormNo.toInteger().value_or(-1) > -1;
}

std::optional<Value> QuotationLayout::formValue(int index) const
{
    if (!hasLayoutRow())
        return std::nullopt;
    // hasLayoutRow has already established that toInteger gives a number here. The slot may still
    // lie beyond the loaded data, and the index must be 0 to 99; both are tested before the
    // lookup.
    const std::int64_t slot = *state.PrnFormNo.toInteger();
    if (slot >= std::int64_t(state.PrnFormData.size()) || index < 0 || index >= 100)
        return std::nullopt;
    const Value &value = state.PrnFormData[slot][index];
    if (value.isNull())
        return std::nullopt;
    return value;
}

int QuotationLayout::offset(int index) const
{
    const std::optional<Value> tenths = formValue(index);
    return tenths ? ModKestM::ConvTwip(*tenths, u"T"_s) : 0;
}

int QuotationLayout::topOffset() const
{
    return offset(PrintForm::TM);
}

int QuotationLayout::leftOffset() const
{
    return offset(PrintForm::LM);
}

void QuotationLayout::setText(ReportTextControl *control, const Value &value)
{
    // An empty text is not Null and does blank the control. A null control is accepted, so callers
    // can pass on the result of textControl untested.
    if (control && !value.isNull())
        control->setText(value.toString());
}

ReportTextControl *QuotationLayout::textControl(const QString &name) const
{
    ReportControl *c = control(name);
    // The kind is tested before the cast: a line or box that happens to bear the name is answered
    // with null.
    if (!c || (c->kind() != ReportControl::Kind::Field && c->kind() != ReportControl::Kind::Label))
        return nullptr;
    return static_cast<ReportTextControl *>(c);
}

void QuotationLayout::fillSealCaptions()
{
    if (!hasLayoutRow())
        return;
    // The four captions are read from consecutive indices starting at 印鑑タイトル1, so those indices
    // must stay adjacent and in order.
    for (int i = 0; i < 4; ++i)
        if (const std::optional<Value> caption = formValue(PrintForm::印鑑タイトル1 + i))
            setText(textControl(u"txt印鑑%1"_s.arg(i + 1)), *caption);
}

std::optional<QString> QuotationLayout::amountText(const Value &amount, const QString &pattern)
{
    if (amount.isNull())
        return std::nullopt;
    // Currency is tried first, so that money is formatted without passing through a double. Text
    // that gives no Currency is parsed as a number; text that is empty or no number gives none.
    if (const std::optional<Currency> money = amount.toCurrency())
        return NumberFormat::format(*money, pattern);
    if (const QString *text = amount.text()) {
        if (text->isEmpty())
            return std::nullopt;
        if (const std::optional<double> number = NumberFormat::parse(*text))
            return NumberFormat::format(*number, pattern);
    }
    return std::nullopt;
}

std::optional<QString> QuotationLayout::quotedAmount() const
{
    // "¥" itself: the fonts draw "\" as the yen sign, but the PDF's text would read "\".
    if (const std::optional<QString> amount = amountText(state.Prn見積金額, u"#,###"_s))
        return u"¥"_s + *amount;
    return std::nullopt;
}

std::optional<QString> QuotationLayout::layoutTitle() const
{
    if (const std::optional<Value> caption = formValue(PrintForm::タイトル1))
        return caption->toString().isEmpty() ? u"見積書"_s : caption->toString();
    return std::nullopt;
}

void QuotationLayout::applyHeaderFonts(const HeaderSizes &withoutLayoutRow)
{
    const struct {
        const char16_t *field;
        int sizeIndex;
        int fontIndex;
        double defaultSize;
    } fonts[] = {
        {u"txt顧客情報", PrintForm::顧客情報サイズ, PrintForm::顧客情報フォント,
         withoutLayoutRow.customerInfo},
        {u"txt顧客名", PrintForm::顧客名サイズ, PrintForm::顧客名フォント, withoutLayoutRow.customerName},
        {u"txt自社名", PrintForm::自社名サイズ, PrintForm::自社名フォント, withoutLayoutRow.companyName},
        {u"txt自社情報", PrintForm::自社情報サイズ, PrintForm::自社情報フォント,
         withoutLayoutRow.companyInfo},
    };
    const bool layoutRow = hasLayoutRow();
    for (const auto &f : fonts) {
        ReportTextControl *field = textControl(QString::fromUtf16(f.field));
        if (!field)
            continue;
        // Without a layout row only the size is set; the font name stays as declared. With one,
        // size and name are applied independently, so either may be missing.
        if (!layoutRow) {
            field->setFontSize(f.defaultSize);
            continue;
        }
        // A size or a font that cannot be applied leaves the field's own.
        if (const std::optional<Value> size = formValue(f.sizeIndex))
            if (const std::optional<double> points = size->toDouble())
                field->setFontSize(*points);
        if (const std::optional<Value> family = formValue(f.fontIndex))
            if (!family->toString().isEmpty())
                field->setFontName(family->toString());
    }
}

void QuotationLayout::fitName(ReportField *name, int limit, int cut, double size, double smallSize)
{
    if (!name)
        return;
    // The same control serves row after row, so the normal size is restored first; otherwise the
    // row after a long name would keep the small one. The length is in bytes: with a limit of 50,
    // 25 double-byte characters fit and 26, at 52 bytes, are cut.
    name->setFontSize(size);
    if (ShiftJis::byteLength(name->text()) > limit) {
        name->setText(ShiftJis::cutToBytes(name->text(), cut));
        name->setFontSize(smallSize);
    }
}

void QuotationLayout::fitCaptions(const ReportLabel *title,
                                  std::initializer_list<ReportTextControl *> pageNumbers)
{
    // Only controls already in the bands are reached, so one added after this call keeps its size.
    // The page numbers are listed separately because they need shrinking whatever their alignment.
    for (ReportBand *band : {&pageHeader(), &detail(), &pageFooter()})
        for (ReportControl *c : band->controls()) {
            if (c->kind() == ReportControl::Kind::Label && c != title)
                static_cast<ReportLabel *>(c)->setShrinkToFit(true);
            else if (c->kind() == ReportControl::Kind::Field &&
                     static_cast<ReportField *>(c)->alignment() == HAlign::Right)
                static_cast<ReportField *>(c)->setShrinkToFit(true);
        }
    for (ReportTextControl *number : pageNumbers)
        number->setShrinkToFit(true);
}
