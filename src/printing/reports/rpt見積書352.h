#pragma once
#include "QuotationLayout.h"

#include <array>

class ReportLabel;
class ReportLine;

// The quotation onto the pre-printed sheet K-352 (layout key "K352"), whose captions, column heads and
// rules are on the paper: only the data, at fixed places. Its rows are the print rows of
// w見積書明細印刷 (PrintRowStore), as many a page as fit under the header, which repeats on every page;
// the engine numbers the pages ("Pege" n / m). No footer.
class rpt見積書352 : public QuotationLayout {
public:
    explicit rpt見積書352(const ModKestM &state);

    // Page header
    ReportLabel *Label1 = nullptr;
    ReportField *Field4 = nullptr;
    ReportField *Field5 = nullptr;
    ReportLine *Line1 = nullptr;
    ReportLabel *lblタイトル = nullptr;
    ReportField *txt顧客情報 = nullptr;
    ReportField *txtcday = nullptr;
    ReportField *txtNo = nullptr;
    ReportField *txt自社名 = nullptr;
    ReportField *txt顧客名 = nullptr;
    ReportField *txt敬称 = nullptr;
    ReportField *txt件名 = nullptr;
    ReportField *txt自社情報 = nullptr;
    ReportField *txt有効期限 = nullptr;
    ReportField *txt支払条件 = nullptr;
    ReportField *txt受渡場所 = nullptr;
    std::array<ReportField *, 4> txt印鑑{}; // txt印鑑1 to txt印鑑4
    ReportField *txt納期 = nullptr;
    ReportField *txt合計金額 = nullptr;

    // Detail
    ReportField *txt商品名 = nullptr;
    ReportField *txt数量 = nullptr;
    ReportField *txt数量小数部 = nullptr;
    ReportField *txt単位 = nullptr;
    ReportField *txt単価 = nullptr;
    ReportField *txt単価小数部 = nullptr;
    ReportField *txt金額 = nullptr;
    ReportField *txt小計FL = nullptr; // below the band as report start sizes it: never drawn
    // Hidden: the row's value is below zero.
    ReportField *txtNegativeQuantity = nullptr;
    ReportField *txtNegativePrice = nullptr;

protected:
    void reportStart() override;
    void pageHeaderFormat() override;
    // The decimal columns by Cfg小数, the sign of a whole part 0, the product name's size and cut.
    RowAction detailFormat() override;
    // A subtotal row: name and amount bold, the five other columns empty.
    void detailBeforePrint() override;

private:
    void declareHeader();
    void declareDetail();
    void formatDecimals();
    // "-0" for a value between -1 and 0, whose whole part alone would print nothing.
    static void showSign(ReportField *whole, const ReportField *negative);
};
