#pragma once
#include "QuotationReport.h"

#include <array>

class ReportBox;
class ReportLine;

// The quotation on plain A4 paper (layout key "MA4"): the header with the customer, the company, date and
// number, the conditions, the amounts and the seal boxes on every page, 30 ruled rows a page, and a footer
// with the memo, the page's sum and "Page  n/ m".
class Rpt見積書A401 : public QuotationReport {
public:
    explicit Rpt見積書A401(const ModKestM &state);

    // Page header
    ReportLabel *lblタイトル = nullptr;
    ReportLabel *Label2 = nullptr;
    ReportField *txt顧客情報 = nullptr;
    ReportField *txt顧客名 = nullptr;
    ReportField *txt敬称 = nullptr;
    ReportField *txt自社名 = nullptr;
    ReportField *txt自社情報 = nullptr;
    ReportLabel *Label9 = nullptr;
    ReportField *txtCday = nullptr;
    ReportLabel *Label14 = nullptr;
    ReportField *txtNo = nullptr;
    ReportLabel *Label28 = nullptr;
    ReportField *txt件名 = nullptr;
    ReportLabel *Label10 = nullptr;
    ReportField *txt有効期限 = nullptr;
    ReportLabel *Label11 = nullptr;
    ReportField *txt支払条件 = nullptr;
    ReportLabel *Label12 = nullptr;
    ReportField *txt受渡場所 = nullptr;
    ReportLabel *Label13 = nullptr;
    ReportField *txt納期 = nullptr;
    ReportLabel *lbl税抜計 = nullptr;
    ReportField *txt税抜計 = nullptr;
    ReportLabel *lbl税 = nullptr;
    ReportField *txt税額 = nullptr;
    ReportLabel *lbl合計 = nullptr;
    ReportField *txt合計金額 = nullptr;
    ReportLabel *Lbl税メッセージ = nullptr;
    std::array<ReportField *, 4> txt印鑑{}; // txt印鑑1 to txt印鑑4
    ReportLabel *lbl商品名 = nullptr;
    ReportLabel *lbl数量 = nullptr;
    ReportLabel *lbl単位 = nullptr;
    ReportLabel *lbl単価 = nullptr;
    ReportLabel *lbl金額 = nullptr;
    ReportLine *Line合計 = nullptr;

    // The detail's cells are the frame's row fields.

    // Page footer
    ReportLabel *Label29 = nullptr;
    ReportField *txtメモ = nullptr;
    ReportLabel *Label27 = nullptr;
    ReportField *txt小計 = nullptr;
    ReportLabel *Label19 = nullptr;
    ReportField *Field1 = nullptr;
    ReportLabel *Label20 = nullptr;
    ReportField *tcp = nullptr;

protected:
    void startLayout(int topOffset, int leftOffset) override;
    void formatHeader() override;

private:
    void declareHeader();
    void declareFooter();
    void placeAmounts();
};
