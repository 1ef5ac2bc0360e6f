#pragma once
#include "QuotationReport.h"

#include <QLine>
#include <QRect>
#include <array>

class ReportBox;
class ReportLine;

// The A4 layouts with caption bars, types B and C: the header of the A4 plain layout with the title, the
// captions, the seal captions and the column headings on filled bars, every line in the fill colour, and a
// footer with the memo, the page's sum and "Page  n/ m". The two differ in the fill colour, a few widths,
// the date box and their rows, which each declares.
class A4BarReport : public QuotationReport {
public:
    // Page header
    ReportLabel *lblタイトル = nullptr;
    ReportField *txt顧客情報 = nullptr;
    ReportField *txt顧客名 = nullptr;
    ReportField *txt敬称 = nullptr;
    ReportLabel *Lbl下記 = nullptr;
    ReportField *txt自社名 = nullptr;
    ReportField *txt自社情報 = nullptr;
    ReportLabel *Lbl日付 = nullptr; // named lbl日付 on type C, as Lbl番号 lbl番号
    ReportField *txtCday = nullptr;
    ReportLabel *Lbl番号 = nullptr;
    ReportField *txtNo = nullptr;
    ReportLabel *Lbl件名 = nullptr;
    ReportField *txt件名 = nullptr;
    ReportLabel *Lbl有効期限 = nullptr;
    ReportField *txt有効期限 = nullptr;
    ReportLabel *Lbl支払条件 = nullptr;
    ReportField *txt支払条件 = nullptr;
    ReportLabel *Lbl受渡場所 = nullptr;
    ReportField *txt受渡場所 = nullptr;
    ReportLabel *Lbl納期 = nullptr;
    ReportField *txt納期 = nullptr;
    ReportLabel *lbl税抜計 = nullptr;
    ReportField *txt税抜計 = nullptr;
    ReportLabel *lbl税 = nullptr;
    ReportField *txt税額 = nullptr;
    ReportLabel *lbl合計 = nullptr;
    ReportField *txt合計金額 = nullptr;
    ReportLabel *Lbl税メッセージ = nullptr;
    std::array<ReportField *, 4> txt印鑑{}; // txt印鑑1 to txt印鑑4
    ReportLabel *Lbl商品名 = nullptr;
    ReportLabel *Lbl数量 = nullptr;
    ReportLabel *Lbl単位 = nullptr;
    ReportLabel *Lbl単価 = nullptr;
    ReportLabel *Lbl金額 = nullptr;
    ReportBox *Shape3 = nullptr;
    ReportLine *Line合計 = nullptr;

    // The detail's cells are the frame's row fields; each layout declares its own.

    // Page footer: Lblメモ, txtメモ, Lbl小計, txt小計, and Label19, Field1, Label20, tcp.
    BarFooter footer;

protected:
    // What differs between the two.
    struct Variant {
        qint64 fill = 0;            // the stored colour of the bars, and the fill without a layout row
        bool lowerCaseDate = false; // lbl日付 and lbl番号 rather than Lbl日付 and Lbl番号
        int unitWidth = 0;          // of the unit's heading bar
        int lastSealWidth = 0;      // of txt印鑑4
        QRect dateBox;              // Shape3 as stored; the page header moves it to 7016, 590
        QLine dateRule;             // Line21
        int rowHeight = 0;          // of the detail band
    };
    A4BarReport(const ModKestM &state, int pageLines, const Variant &variant);

    void startLayout(int topOffset, int leftOffset) override;
    void formatHeader() override;

private:
    void declareHeader();

    Variant variant;
};
