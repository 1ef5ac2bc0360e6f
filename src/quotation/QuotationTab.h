#pragma once
#include "quotation/model/Quotation.h"
#include "quotation/model/QuotationTotals.h"
#include "shell/QuotationEntry.h"

#include <QStringList>
#include <QWidget>
#include <array>
#include <cstdint>
#include <functional>
#include <optional>

class CommandButton;
class DataControl;
class DbDropDown;
class DbGrid;
class ComboBox;
class ComboItems;
class DateBox;
class Label;
class MemoBox;
class DbError;
class ModKestM;
class NumberBox;
class Panel;
class QFrame;
class QLabel;
class TextBox;

// The quotation tab: header fields, seal box, line grid and totals, with its button column. What it
// needs of the other tabs comes through the callbacks below, which the frame wires.
class QuotationTab : public QWidget, public QuotationEntry {
public:
    explicit QuotationTab(ModKestM &state, QWidget *parent = nullptr);

    // One-time set-up of the controls from the settings loaded at start-up: the grids' bindings, the date
    // pattern, the decimals, the tax boxes and the seal box.
    void FormInit();
    // The grid columns, once the grids are bound.
    void setUpGridColumns();

    // What the tab shows, as one value: the header boxes' texts and the hundred lines. Throws DbError when
    // the lines cannot be read.
    Quotation current();
    // The same with lines already read.
    Quotation current(QList<QuotationLine> lines);
    // Puts a loaded quotation on the cleared tab: a Null field leaves what the clearing set (today's
    // date, no customer, the default tax category). The lines are written first, each subtotal line with
    // its recomputed sum, and returned as the line table now holds them. Throws DbError when the lines
    // cannot be written, leaving the boxes as they were.
    using QWidget::show;
    QList<QuotationLine> show(const Quotation &quotation);
    // Opens the quotation of that number, as leaving the number box does, and focuses the lines.
    void openNumber(const QString &number);
    // The company name and information, as the settings row gives them.
    void showCompany(const QString &name, const QString &info);
    void setCompanyNameFont(const QString &family);

    // QuotationEntry: what the master windows put into the quotation.
    void putCustomer(const QString &name, const QString &info) override;
    void focusCustomer() override;
    bool putProduct(const ProductChoice &product) override;

    // Wired by the frame.
    std::function<QString()> unsavedTaxRounding;     // the settings tab's tax rounding as shown
    std::function<QString()> unsavedCompanyNameFont; // the settings tab's company-name font as shown
    std::function<void(int field)> editCompany;      // 0 the company name, 1 its information
    std::function<void(bool withLists)> cleared;     // the tab is being reset
    std::function<void(const ComboItems &)> customerNamesLoaded;
    std::function<void(const QString &kind, const QStringList &)> conditionTextsLoaded;

    QWidget *editor = nullptr; // the quotation editor panel, left of the button column

    // Header
    TextBox *txtNo = nullptr;
    CommandButton *cmd前伝票 = nullptr;
    CommandButton *cmd次伝票 = nullptr;
    CommandButton *cmd転記 = nullptr;
    DateBox *dt日付 = nullptr;
    ComboBox *cmb顧客名 = nullptr;
    CommandButton *cmd顧客参照 = nullptr;
    ComboBox *cmb敬称 = nullptr;
    MemoBox *txt顧客情報 = nullptr;
    CommandButton *cmd郵便 = nullptr;
    ComboBox *cmb顧客税区分 = nullptr;
    TextBox *txt件名 = nullptr;
    ComboBox *cmb有効期限 = nullptr;
    ComboBox *cmb支払条件 = nullptr;
    ComboBox *cmb受渡場所 = nullptr;
    ComboBox *cmb納期 = nullptr;
    MemoBox *txtメモ = nullptr;
    Label *lbl自社名 = nullptr;
    Label *lbl自社情報 = nullptr;
    std::array<TextBox *, 4> txt印鑑{};
    std::array<QFrame *, 8> 印鑑Line{}; // 印鑑Line1 to 印鑑Line8

    // The lines: the grid on the work table w明細 and its two drop-downs.
    DataControl *wkDat = nullptr;
    DataControl *dat商品参照 = nullptr;
    DataControl *dat単位参照 = nullptr;
    DbGrid *Grid明細 = nullptr;
    DbDropDown *DD商品参照 = nullptr;
    DbDropDown *DD単位参照 = nullptr;

    // Totals
    NumberBox *num見積金額 = nullptr;
    NumberBox *num税抜計 = nullptr;
    NumberBox *num消費税 = nullptr;
    NumberBox *num合計 = nullptr;
    QLabel *lbl税抜計 = nullptr;
    QLabel *Lbl消費税 = nullptr;

    // Busy panel
    Panel *CnEntryMsg = nullptr;
    QLabel *EntryMsg = nullptr;

    // Button column
    CommandButton *cmd閉じる = nullptr;
    CommandButton *cmd登録 = nullptr;
    CommandButton *cmd削除 = nullptr;
    CommandButton *cmdクリア = nullptr;
    CommandButton *cmd印刷 = nullptr;
    CommandButton *cmd顧客マスタ = nullptr;
    CommandButton *cmd商品 = nullptr;
    CommandButton *cmd単位 = nullptr;
    CommandButton *cmd行挿入 = nullptr;
    CommandButton *cmd行削除 = nullptr;
    CommandButton *cmd小計 = nullptr;
    CommandButton *cmdHint = nullptr;

    // Moves a seal-box line to its end points, in twips of the editor panel.
    static void placeLine(QFrame *line, int x1, int y1, int x2, int y2);

    // Resets the tab; with reload the lists are rebuilt and the next number shown. False when the lines
    // could not be emptied (the clerk has been told; they show what they held).
    bool Clear見積書(bool reload);
    // Rebuilds the hundred empty lines in one transaction; a failure is told and leaves the lines as
    // they were.
    bool Clear明細ワーク();
    void AddCmb顧客名();
    void Read見積条件();
    void SetDD品名();
    void Read単位();
    void Seek商品();
    void Seek顧客情報();
    // The quotation counter: "Get" gives the next number, "Set" raises the counter to value. A database
    // error leaves the counter as it was; inside a transaction on DataDB it is thrown to the caller.
    QString Proc管理(const QString &counterName, const QString &mode, const QString &value = QString());
    void Tenki見積書();
    // Recomputes the totals, the tax and every subtotal line from the work lines.
    void Calc明細();
    // The total boxes from lines already read; returns what they show and what each subtotal line carries.
    QuotationTotals showTotals(const QList<QuotationLine> &lines);
    // The tax rounding the totals use: the settings tab's box as it stands, saved or not.
    QString taxRounding() const;

    // Lines are edited in the grid: guards before a value is taken, the rules after, the pick from the
    // product list, the grey subtotal lines, Enter in the amount column, kana input per column.
    void connectLineGrid();

    // Line insertion and deletion, subtotal lines (QuotationTab_lines.cpp).
    void InsertLine();
    void LineDelete();
    void Create小計();

    // Saving, deleting, loading and stepping through quotations (QuotationTab_store.cpp).
    // One of them at a time: while one runs, another save, load, delete or clear is ignored.
    // True when number, date and customer are filled in; else the first missing one has the focus.
    bool EntryCheck();
    // Saves the tab under its number in one transaction with the master registrations and the counter;
    // on success clears the tab, on failure tells why and leaves the tab and the stored data as they were.
    void Entry見積書();
    // Asks, then deletes the stored quotation of the number in one transaction and clears the tab.
    void Delete見積書();
    // Clears the tab and loads the quotation stored under the number box's number, if there is one.
    void Read見積書();
    // What leaving the number box does: loads the quotation of that number. When none is stored under
    // it and the tab holds input not yet saved, the tab keeps what it shows, now under that number.
    void leaveNumberBox();
    // The tab holds input not yet saved: it changed since the last load, clear or save, or it was
    // copied to the next number by 転記.
    bool hasUnsavedInput();

    // The customer and postal lookups (QuotationTab_lookup.cpp).
    void lookUpCustomer();
    void lookUpPostalCode();

private:
    // Clear見積書; unless settle, the lines are left to a load that writes them anew, reads the grid again
    // and takes the tab as unchanged.
    bool clearTab(bool reload, bool settle);
    // The hundred empty lines in one transaction; a failure is told and leaves the lines as they were.
    bool emptyLines();
    // The grid and the drop-downs read their tables again.
    void refreshLines();
    void refreshProductList();
    void refreshUnitList();
    void writeLineAmount(std::int64_t bookmark, const Value &amount);
    void connectHeader();
    void connectLineButtons();  // QuotationTab_lines.cpp
    void connectStoreButtons(); // QuotationTab_store.cpp

    // Saving, loading and deleting (QuotationTab_store.cpp).
    void saveClicked();
    bool refuseUnstorableNumber();
    // Writes the line being typed; false, with the clerk told, when it cannot be written.
    bool writePendingLine();
    // A line with a name or an amount below an empty line would be dropped by the save: refused, with
    // the cursor on the empty line.
    // The lines read for the check are the lines saved.
    bool refuseLineGap(QList<QuotationLine> &lines);
    void saveQuotation(QList<QuotationLine> lines);
    // Loads the number's quotation; with keepUnsaved, a number without one leaves unsaved input as it is.
    void loadQuotation(bool keepUnsaved = false);
    // What the tab shows now is what was last loaded, cleared or saved.
    void markUnchanged();
    // The same with the lines already known.
    void markUnchanged(QList<QuotationLine> lines);
    void refuseUnreadable(const DbError &e);
    void keepUnemptiedLines();
    void stepNumber(int step);
    bool storeBusy = false; // a save, load or delete is running
    // What the tab showed after the last load, clear or save, without its number; none when it could
    // not be read.
    std::optional<Quotation> unchanged;
    bool copiedToNextNumber = false;

    void connectLookupButtons(); // QuotationTab_lookup.cpp
    void leaveCustomerName();
    void showBusy(const QString &text);
    void hideBusy();

    void buildHeader();
    void buildTotals();
    void buildBusyPanel();
    // Each header box takes no more characters than its column holds.
    void limitHeaderTexts();
    void bindGrids();
    void buildButtonColumn();
    void buildLineGrid();
    void lineAmountRule(int committedCol);

    // Rebuilding the lines (QuotationTab_lines.cpp): where the grid's cursor stands on screen, to put it
    // back.
    struct LineView {
        int screenRow = 0;  // 0 = the top row in view
        int bottomLine = 0; // the line number on the bottom row in view
    };
    std::optional<int> currentLine();
    bool lastLineFree();
    LineView lineView();
    void restoreLineView(const LineView &view);
    bool rebuildLines(const std::function<void()> &change);

    ModKestM &state;
    // Display patterns chosen by the set-up; later settings take effect at the next start.
    QString quantityPattern;
    QString pricePattern;
};
