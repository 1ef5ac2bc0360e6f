// Saving, deleting, loading and stepping through stored quotations.
#include "QuotationTab.h"

#include "platform/controls/ComboBox.h"
#include "platform/controls/CommandButton.h"
#include "platform/controls/DateBox.h"
#include "platform/controls/MemoBox.h"
#include "platform/controls/NumberBox.h"
#include "platform/controls/TextBox.h"
#include "platform/db/DbError.h"
#include "platform/grid/DataControl.h"
#include "platform/grid/DbGrid.h"
#include "quotation/model/LineColumns.h"
#include "quotation/model/LineTable.h"
#include "quotation/model/QuotationStore.h"
#include "shell/ModKestM.h"
#include "shell/Msg.h"

#include <QLocale>
#include <cmath>
#include <limits>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

constexpr double LargestNumber = std::numeric_limits<std::int32_t>::max();

// Signs, a decimal point, digit grouping and exponents pass as numeric.
std::optional<double> numericValue(const QString &text)
{
    return Value(text).toDouble();
}

// The number a text finds: the nearest whole number, halves to even, within 32 bits.
std::optional<std::int32_t> lookupNumber(const QString &text)
{
    const auto d = numericValue(text);
    if (!d)
        return std::nullopt;
    const double whole = std::nearbyint(*d);
    if (whole < std::numeric_limits<std::int32_t>::min() || whole > LargestNumber)
        return std::nullopt;
    return std::int32_t(whole);
}

// The number a quotation can be stored under: a whole number from 1 to 2,147,483,647.
std::optional<std::int32_t> storableNumber(const QString &text)
{
    const auto d = numericValue(text);
    if (!d || *d != std::trunc(*d) || *d < 1 || *d > LargestNumber)
        return std::nullopt;
    return std::int32_t(*d);
}

// The number stepped by one in decimal, in its shortest plain form; the typed decimals bound the digits,
// so 2.5 + 1 gives 3.5 without the binary fraction's noise.
QString steppedNumber(double number, int step)
{
    const QString typed = QString::number(number, 'f', QLocale::FloatingPointShortest);
    const qsizetype point = typed.indexOf(u'.');
    const int decimals = point < 0 ? 0 : int(typed.size() - point - 1);
    double result = number + step;
    if (step < 0 && result < 1)
        result = 1;
    QString text = QString::number(result, 'f', decimals);
    if (text.contains(u'.')) {
        while (text.endsWith(u'0'))
            text.chop(1);
        if (text.endsWith(u'.'))
            text.chop(1);
    }
    return text == u"-0" ? u"0"_s : text;
}

void tellNotSaved(const QString &reason)
{
    ShowMsg(u"その他"_s, u"注意"_s, u"見積書は登録されませんでした。\n"_s + reason);
}

// Marks one store operation as running for its lifetime.
class BusyScope {
public:
    explicit BusyScope(bool &flag) : flag(flag) { flag = true; }
    ~BusyScope() { flag = false; }
    BusyScope(const BusyScope &) = delete;
    BusyScope &operator=(const BusyScope &) = delete;

private:
    bool &flag;
};

} // namespace

void QuotationTab::connectStoreButtons()
{
    connect(cmd登録, &QPushButton::clicked, this, [this] { saveClicked(); });
    connect(cmd削除, &QPushButton::clicked, this, [this] { Delete見積書(); });
    connect(cmdクリア, &QPushButton::clicked, this, [this] {
        if (storeBusy)
            return;
        BusyScope busy(storeBusy);
        Clear見積書(true);
    });
    connect(cmd次伝票, &QPushButton::clicked, this, [this] { stepNumber(1); });
    connect(cmd前伝票, &QPushButton::clicked, this, [this] { stepNumber(-1); });
    connect(txtNo, &TextBox::focusLost, this, [this] { leaveNumberBox(); });
}

void QuotationTab::saveClicked()
{
    if (storeBusy)
        return;
    BusyScope busy(storeBusy);
    if (!EntryCheck() || refuseUnstorableNumber())
        return;
    // Like the required fields, the lines are checked before the question: a save that cannot be done
    // is not offered, and the cursor goes to what needs mending.
    QList<QuotationLine> lines;
    if (!writePendingLine() || refuseLineGap(lines))
        return;
    if (!Msg登録(u"確認"_s, u" "_s + cmb顧客名->text()))
        return;
    saveQuotation(std::move(lines));
}

bool QuotationTab::writePendingLine()
{
    try {
        // A typed row not yet written would be missing from the lines read for the save.
        Grid明細->Update();
    } catch (const DbError &e) {
        tellNotSaved(e.description());
        return false;
    }
    return true;
}

bool QuotationTab::refuseLineGap(QList<QuotationLine> &lines)
{
    QList<std::int64_t> rowids;
    try {
        lines = LineTable(state.WorkDB).read(&rowids);
    } catch (const DbError &e) {
        tellNotSaved(e.description());
        return true;
    }
    const std::optional<qsizetype> gap = QuotationStore::gapAboveFilledLine(lines);
    if (!gap)
        return false;
    ShowMsg(u"入力"_s, u"上行空白"_s, QString());
    Grid明細->setBookmark(rowids[*gap]);
    Grid明細->setCol(LineColumns::品名);
    Grid明細->setFocus(Qt::OtherFocusReason);
    return true;
}

bool QuotationTab::EntryCheck()
{
    QWidget *empty = nullptr;
    if (txtNo->text().isEmpty())
        empty = txtNo;
    else if (dt日付->isNull())
        empty = dt日付;
    else if (cmb顧客名->text().isEmpty())
        empty = cmb顧客名;
    if (!empty)
        return true;
    Msg登録(u"チェック"_s, QString());
    empty->setFocus(Qt::OtherFocusReason);
    return false;
}

// A number the header's column cannot hold is refused before anything is written.
bool QuotationTab::refuseUnstorableNumber()
{
    if (storableNumber(txtNo->text()))
        return false;
    ShowMsg(u"入力"_s, u"範囲外"_s, u"伝票番号"_s);
    txtNo->setFocus(Qt::OtherFocusReason);
    return true;
}

void QuotationTab::Entry見積書()
{
    if (storeBusy)
        return;
    BusyScope busy(storeBusy);
    QList<QuotationLine> lines;
    if (refuseUnstorableNumber() || !writePendingLine() || refuseLineGap(lines))
        return;
    saveQuotation(std::move(lines));
}

void QuotationTab::saveQuotation(QList<QuotationLine> lines)
{
    const std::int32_t number = *storableNumber(txtNo->text());
    const QString customer = cmb顧客名->text();
    QString failure;
    showBusy(u"登録中です\uFF65\uFF65\uFF65\uFF65"_s);
    try {
        QuotationStore(state).save(number, current(std::move(lines)));
    } catch (const DbError &e) {
        failure = e.description();
    }
    hideBusy();
    if (!failure.isEmpty()) {
        tellNotSaved(failure);
        return;
    }
    Msg登録(u"完了"_s, u" "_s + customer);
    Clear見積書(true);
    cmb顧客名->setFocus(Qt::OtherFocusReason);
}

void QuotationTab::Delete見積書()
{
    if (storeBusy || txtNo->text().isEmpty())
        return;
    BusyScope busy(storeBusy);
    if (!ShowMsg(u"削除"_s, u"伝票確認"_s, txtNo->text()))
        return;
    // A text that names no whole number has nothing stored under it.
    if (const auto number = lookupNumber(txtNo->text())) {
        try {
            QuotationStore(state).remove(*number);
        } catch (const DbError &e) {
            ShowMsg(u"その他"_s, u"注意"_s, u"見積書は削除されませんでした。\n"_s + e.description());
            return;
        }
    }
    Clear見積書(true);
    cmb顧客名->setFocus(Qt::OtherFocusReason);
}

void QuotationTab::leaveNumberBox()
{
    if (storeBusy || txtNo->text().isEmpty())
        return;
    BusyScope busy(storeBusy);
    // A number corrected after a refused save, or a first number typed for what is on the tab, must not
    // wipe the quotation typed: only a stored quotation replaces it.
    const bool keepUnsaved = hasUnsavedInput();
    if (!numericValue(txtNo->text())) {
        ShowMsg(u"入力"_s, u"数字のみ"_s, u"伝票番号"_s);
        txtNo->setText(QString());
        txtNo->setFocus(Qt::OtherFocusReason);
    }
    loadQuotation(keepUnsaved);
}

void QuotationTab::stepNumber(int step)
{
    if (storeBusy)
        return;
    const auto number = numericValue(txtNo->text());
    if (txtNo->text().isEmpty() || !number)
        return;
    BusyScope busy(storeBusy);
    txtNo->setText(steppedNumber(*number, step));
    loadQuotation();
    cmb顧客名->setFocus(Qt::OtherFocusReason);
}

void QuotationTab::Read見積書()
{
    if (storeBusy)
        return;
    BusyScope busy(storeBusy);
    loadQuotation();
}

void QuotationTab::loadQuotation(bool keepUnsaved)
{
    std::optional<Quotation> stored;
    if (const auto number = lookupNumber(txtNo->text())) {
        showBusy(u"読込中です\uFF65\uFF65\uFF65"_s);
        try {
            stored = QuotationStore(state).load(*number);
        } catch (const DbError &e) {
            // what the tab shows stays, without the number
            hideBusy();
            refuseUnreadable(e);
            return;
        }
    }
    if (!stored && keepUnsaved) {
        hideBusy();
        return;
    }
    // A stored quotation's lines replace the shown ones whole, in one go with their emptying.
    if (!clearTab(false, !stored)) {
        keepUnemptiedLines();
        return;
    }
    if (!stored) {
        hideBusy();
        return;
    }
    QList<QuotationLine> lines;
    try {
        lines = show(*stored);
    } catch (const DbError &e) {
        // Lines that cannot even be emptied are told as such and stay.
        if (!emptyLines()) {
            refreshLines();
            markUnchanged();
            keepUnemptiedLines();
            return;
        }
        // no half-loaded quotation: the header goes with the lines that could not be written
        Clear見積書(false);
        hideBusy();
        refuseUnreadable(e);
        return;
    }
    state.LinesEdited = false;
    showTotals(lines);
    // Each column set once; the refresh applies every column to the view anyway.
    for (int col = 0; col < Grid明細->columnCount(); ++col)
        if (!Grid明細->column(col).fetchStyle())
            Grid明細->column(col).setFetchStyle(true);
    try {
        // The table holds the hundred lines just written: no need to count them.
        wkDat->Refresh(lines.size());
    } catch (const DbError &) {
    }
    markUnchanged(std::move(lines));
    hideBusy();
}

// The lines of what was shown are still there: with the stored header they would make a quotation that
// was never stored, so nothing is loaded and the number goes, as for an unreadable quotation.
void QuotationTab::keepUnemptiedLines()
{
    hideBusy();
    txtNo->setText(QString());
    txtNo->setFocus(Qt::OtherFocusReason);
}

// A quotation that cannot be read whole is not shown, and its number is taken off the tab, so that
// nothing on the tab can be saved over the stored one by mistake.
void QuotationTab::refuseUnreadable(const DbError &e)
{
    const QString number = txtNo->text();
    txtNo->setText(QString());
    ShowMsg(u"その他"_s, u"注意"_s, u"見積書 %1 を読み込めませんでした。\n"_s.arg(number) + e.description());
    txtNo->setFocus(Qt::OtherFocusReason);
}
