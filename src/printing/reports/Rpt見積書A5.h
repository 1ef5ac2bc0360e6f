#pragma once
#include "QuotationReport.h"

class ReportBox;
class ReportLine;

// The quotation on A5 paper turned sideways, 210 × 148.5 mm (layout key "MA5"): a compact header with the
// customer, the company, date and number and the amounts on green caption bars, but no subject,
// conditions or seal boxes; every line in the fill colour, 10 ruled rows a page, and a footer with the
// memo, the page's sum and "Page  n/ m".
class Rpt見積書A5 : public QuotationReport {
public:
    explicit Rpt見積書A5(const ModKestM &state);

    // Page header
    ReportLabel *lblタイトル = nullptr;
    ReportField *txt顧客情報 = nullptr;
    ReportField *txt顧客名 = nullptr;
    ReportField *txt敬称 = nullptr;
    ReportLabel *lbl下記 = nullptr;
    ReportField *txt自社名 = nullptr;
    ReportField *txt自社情報 = nullptr;
    ReportLabel *lbl日付 = nullptr;
    ReportField *txtCday = nullptr;
    ReportLabel *lbl番号 = nullptr;
    ReportField *txtNo = nullptr;
    ReportLabel *lbl税抜計 = nullptr;
    ReportField *txt税抜計 = nullptr;
    ReportLabel *lbl税 = nullptr;
    ReportField *txt税額 = nullptr;
    ReportLabel *lbl合計 = nullptr;
    ReportField *txt合計金額 = nullptr;
    ReportLabel *Lbl税メッセージ = nullptr;
    ReportLabel *lbl商品名 = nullptr;
    ReportLabel *lbl数量 = nullptr;
    ReportLabel *lbl単位 = nullptr;
    ReportLabel *lbl単価 = nullptr;
    ReportLabel *lbl金額 = nullptr;
    ReportBox *Shape3 = nullptr;
    ReportLine *Line合計 = nullptr;

    // The detail's cells are the frame's row fields.

    // Page footer: lblメモ, txtメモ, lbl小計, txt小計, and Label19, Field1, Label20, tcp.
    BarFooter footer;

protected:
    void startLayout(int topOffset, int leftOffset) override;
    void formatHeader() override;

private:
    void declareHeader();
};
