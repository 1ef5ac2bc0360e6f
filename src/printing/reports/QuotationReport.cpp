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

void QuotationReport::Clear明細行()
{
    for (ReportControl *c : detail().controls())
        if (c->kind() == ReportControl::Kind::Field && c->name().startsWith(u"txt")) {
            auto *field = static_cast<ReportField *>(c);
            field->setValue(Value(0));
            field->setText(QString());
        }
}

std::int16_t QuotationReport::pagesFor(int lines, int pageLines)
{
    if (lines <= 0 || pageLines <= 0)
        return 0;
    return std::int16_t(lines / pageLines + (lines % pageLines != 0 ? 1 : 0));
}

void QuotationReport::reportStart()
{
    startLayout(topOffset(), leftOffset());
    setRowSource(state.WorkFile, rowSource());
    LineCnt = 0;
    TotalPage = pagesFor(state.PrnLineNum, PageLines);
    PageNo = 0;
    Page小計 = Currency();
}

void QuotationReport::pageHeaderFormat()
{
    formatHeader();
    ++PageNo;
    Page小計 = Currency();
}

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
    const RowFields &f = rowFields;
    const bool subtotal = f.subtotalFlag && f.subtotalFlag->value().toBool();
    if (f.name)
        f.name->setBold(subtotal);
    if (f.amount)
        f.amount->setBold(subtotal);
    if (subtotal) {
        for (ReportField *emptied : {f.quantity, f.price, f.unit})
            if (emptied)
                emptied->setText(QString());
    } else if (f.amount) {
        if (const std::optional<Currency> amount = f.amount->value().toCurrency())
            Page小計 += *amount;
    }
    ++LineCnt;
}

void QuotationReport::pageFooterFormat()
{
    if (footerFields.memo)
        setText(footerFields.memo, state.Prnメモ);
    if (footerFields.subtotal)
        footerFields.subtotal->setText(NumberFormat::format(Page小計, subtotalPattern));
    if (footerFields.totalPage)
        footerFields.totalPage->setText(QString::number(shownPageTotal()));
}

int QuotationReport::shownPageTotal() const
{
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
    for (const auto &[name, value] : texts)
        setText(textControl(QString::fromUtf16(name)), value);
}

bool QuotationReport::taxNoteShown() const
{
    return !state.Prn消費税.isNull() && state.Prn税区分.toString() == u"外税";
}

void QuotationReport::placeTitle(ReportLabel *title, int left, int centre, int right)
{
    if (!hasLayoutRow() || !title)
        return;
    if (const std::optional<QString> caption = layoutTitle())
        title->setCaption(*caption);
    if (const std::optional<Value> position = formValue(PrintForm::タイトル位置)) {
        const QString where = position->toString();
        title->setLeft(where == u"左" ? left : where == u"中央" ? centre : right);
    }
}

std::optional<qint64> QuotationReport::ruleColor() const
{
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
