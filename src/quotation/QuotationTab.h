#pragma once
#include <QWidget>
#include <array>
#include <cstdint>
#include <functional>
#include <optional>

class CommandButton;
class Recordset;
class Value;
class DataControl;
class DbDropDown;
class DbGrid;
class ComboBox;
class DateBox;
class KestM;
class Label;
class MemoBox;
class ModKestM;
class NumberBox;
class Panel;
class QCheckBox;
class QFrame;
class QLabel;
class TextBox;

// The quotation tab: header fields, seal box, line grid and totals, with its button column.
class QuotationTab : public QWidget {
public:
    QuotationTab(ModKestM &state, KestM &main, QWidget *parent = nullptr);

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

    // Busy panel and print selection
    Panel *CnEntryMsg = nullptr;
    QLabel *EntryMsg = nullptr;
    Panel *Cn印刷選択 = nullptr;
    ComboBox *cmb用紙選択 = nullptr;
    QCheckBox *chk日付印刷 = nullptr;
    CommandButton *cmdプレビュー = nullptr;
    CommandButton *cmd印刷実行 = nullptr;
    CommandButton *cmd印刷キャンセル = nullptr;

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

    // Resets the tab; with reload the lists are rebuilt and the next number shown.
    void Clear見積書(bool reload);
    void Clear明細ワーク();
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

    // Lines are edited in the grid: guards before a value is taken, the rules after, the pick from the
    // product list, the grey subtotal lines, Enter in the amount column, kana input per column.
    void connectLineGrid();
    // A product name as the product master keys it: without leading and trailing blanks.
    static QString productKey(const QString &name);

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
    // The registrations write through DataDB and throw DbError; the save groups them with the quotation.
    void AutoEntry顧客マスタ(const QString &name);
    void AutoEntry商品();
    void AutoEntry見積条件();
    // Asks, then deletes the stored quotation of the number in one transaction and clears the tab.
    void Delete見積書();
    // Clears the tab and loads the quotation stored under the number box's number, if there is one.
    void Read見積書();
    bool Read見積書ヘッダ();
    // What leaving the number box does: loads the quotation of that number.
    void leaveNumberBox();

    // The customer and postal lookups (QuotationTab_lookup.cpp).
    void lookUpCustomer();
    void lookUpPostalCode();

    // The tax rate is fixed, not a setting.
    static constexpr double TaxRate = 0.05;

private:
    // The grid and the drop-downs read their tables again.
    void refreshLines();
    void refreshProductList();
    void refreshUnitList();
    void writeLineAmount(Recordset &line, const Value &amount);
    void connectHeader();
    void connectLineButtons();  // QuotationTab_lines.cpp
    void connectStoreButtons(); // QuotationTab_store.cpp

    // Saving, loading and deleting (QuotationTab_store.cpp).
    void saveClicked();
    bool refuseUnstorableNumber();
    void saveQuotation();
    void writeLines(std::int32_t number);
    void writeHeader(std::int32_t number);
    void loadQuotation();
    void stepNumber(int step);
    bool storeBusy = false; // a save, load or delete is running

    void connectLookupButtons(); // QuotationTab_lookup.cpp
    void leaveCustomerName();
    void showBusy(const QString &text);
    void hideBusy();

    void buildHeader();
    void buildTotals();
    void buildPanels();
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
    bool rebuildLines(const std::function<void(const QString &carried)> &putBack);

    ModKestM &state;
    KestM &main;
};
