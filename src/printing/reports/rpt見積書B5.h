#pragma once
#include "QuotationReport.h"

#include <array>

class ReportBox;
class ReportLine;

// The quotation on JIS B5 paper, 182 × 257 mm (layout key "MB5"): the header with the customer, the
// company, date and number, the conditions, the amounts and the seal boxes on every page, one heading
// label over the four number columns, 10 tall ruled rows a page, and a footer with the memo, the page's
// sum and "Page :" n "/" m. Lines, title and headings in one colour, black without a layout row.
class rpt見積書B5 : public QuotationReport {
public:
    // The title's face: the gothic of fixed width.
    static inline const QString FixedGothic = QStringLiteral("ＭＳ ゴシック");

    explicit rpt見積書B5(const ModKestM &state);

    // Page header
    ReportLabel *lblタイトル = nullptr;
    ReportField *txt顧客情報 = nullptr;
    ReportLabel *Label9 = nullptr;
    ReportField *txtCday = nullptr;
    ReportLabel *Label14 = nullptr;
    ReportField *txtNo = nullptr;
    ReportField *txt顧客名 = nullptr;
    ReportField *txt自社名 = nullptr;
    ReportField *txt敬称 = nullptr;
    ReportLabel *Lbl下記 = nullptr;
    ReportField *txt自社情報 = nullptr;
    ReportLabel *Label28 = nullptr;
    ReportField *txt件名 = nullptr;
    ReportLabel *Label50 = nullptr;
    ReportField *txt有効期限 = nullptr;
    ReportLabel *Label11 = nullptr;
    ReportField *txt支払条件 = nullptr;
    ReportLabel *Label12 = nullptr;
    ReportField *txt受渡場所 = nullptr;
    ReportLabel *Label13 = nullptr;
    ReportField *txt納期 = nullptr;
    ReportLabel *lbl税抜計 = nullptr;
    ReportField *txt税抜合計 = nullptr;
    std::array<ReportField *, 4> txt印鑑{}; // txt印鑑1 to txt印鑑4
    ReportLabel *lbl税 = nullptr;
    ReportField *txt税額 = nullptr;
    ReportLabel *Lbl税メッセージ = nullptr;
    ReportField *txt合計金額 = nullptr;
    ReportLabel *lbl合計 = nullptr;
    ReportLabel *Lbl商品名 = nullptr;
    ReportLabel *Lbl数量 = nullptr; // the headings of quantity, unit, unit price and amount in one caption
    ReportLine *Line合計 = nullptr;

    // Detail
    ReportField *txt品名 = nullptr;
    ReportField *txt数量 = nullptr;
    ReportField *txt単位 = nullptr;
    ReportField *txt単価 = nullptr;
    ReportField *txt金額 = nullptr;
    ReportField *txt小計FL = nullptr;

    // Page footer
    ReportField *txtメモ = nullptr;
    ReportField *txt小計 = nullptr;
    ReportLabel *Label53 = nullptr;
    ReportLabel *Label51 = nullptr;
    ReportField *cp = nullptr;
    ReportLabel *Label52 = nullptr;
    ReportField *tcp = nullptr;

protected:
    QString rowSource() const override;
    void startLayout(int topOffset, int leftOffset) override;
    void formatHeader() override;
    // The frame's row format, then the unit cut to four characters.
    RowAction detailFormat() override;
    // The page's sum from the amounts as printed.
    void detailBeforePrint() override;
    // The frame's footer and the page number from PageNo.
    void pageFooterFormat() override;

private:
    void declareHeader();
    void declareDetail();
    void declareFooter();
};
