#pragma once
#include "platform/report/Report.h"
#include "platform/types/Value.h"

#include <QString>
#include <optional>

class ModKestM;
class ReportField;
class ReportTextControl;

// What every quotation layout reads and the header steps they share: the print state, the settings
// values and the layout-settings cache at slot PrnFormNo. A layout writes nothing but its own controls.
class QuotationLayout : public Report {
public:
    static inline const QString Mincho = QStringLiteral("ＭＳ Ｐ明朝");
    static inline const QString Gothic = QStringLiteral("ＭＳ Ｐゴシック");

    explicit QuotationLayout(const ModKestM &state);

protected:
    const ModKestM &state;

    // A fixed caption shows whole: every label but the title, whose caption a layout row may replace,
    // prints smaller where its font is too wide for its box; so do the page numbers, whose boxes hold one
    // digit less than ten pages need, and every number, right-aligned, whose box holds fewer IPA digits
    // than the largest amount has: a number is never cut to its leading digits. The layouts call it once
    // their controls are declared.
    void fitCaptions(const ReportLabel *title, std::initializer_list<ReportTextControl *> pageNumbers);

    // A layout row was loaded (PrnFormNo above -1).
    bool hasLayoutRow() const;
    // The layout row's value at the index; none without a layout row, or when the slot holds nothing there
    // (a row that could not be read): then the step it feeds is not done.
    std::optional<Value> formValue(int index) const;
    // ConvTwip of the layout row's value at the index (TM, LM, T1); 0 without a layout row.
    int offset(int index) const;
    int topOffset() const;
    int leftOffset() const;

    // A text control's text from a print-state or settings value; a Null leaves what it shows.
    static void setText(ReportTextControl *control, const Value &value);
    // The text control of that name, if the layout has one.
    ReportTextControl *textControl(const QString &name) const;
    // txt印鑑1 to txt印鑑4 from the layout row's seal captions; without a row they keep their text.
    void fillSealCaptions();
    // The quoted amount as printed: "¥" and the amount in "#,###" ("¥" alone for 0); none for an empty
    // amount box.
    std::optional<QString> quotedAmount() const;
    // An amount of the print state in the pattern; none for Null.
    static std::optional<QString> amountText(const Value &amount, const QString &pattern);
    // With a layout row, the title it gives: タイトル1, or "見積書" when that is empty; none without one.
    std::optional<QString> layoutTitle() const;
    // The four sizes of customer information, customer name, company name and company information.
    struct HeaderSizes {
        double customerInfo;
        double customerName;
        double companyName;
        double companyInfo;
    };
    // With a layout row, the sizes and (where named) fonts of the layout row; without one, the given sizes.
    void applyHeaderFonts(const HeaderSizes &withoutLayoutRow);
    // A product name of more than `limit` CP932 bytes is cut to `cut` bytes (whole characters) and set at
    // smallSize points; a shorter one at size.
    static void fitName(ReportField *name, int limit, int cut, double size, double smallSize);
};
