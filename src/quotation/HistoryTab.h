#pragma once
#include <QList>
#include <QStringList>
#include <QWidget>
#include <cstdint>
#include <functional>

class CommandButton;
class DataControl;
class DbGrid;
class ComboBox;
class DateBox;
class DbError;
class ModKestM;
class NumberBox;
class Panel;
class QLabel;
class TextBox;
class Value;

// The history tab: stored quotations listed by filters or search conditions.
class HistoryTab : public QWidget {
public:
    explicit HistoryTab(ModKestM &state, QWidget *parent = nullptr);

    // One-time set-up from the settings loaded at start-up: the list's binding, the orders, the search
    // panel and the date patterns.
    void FormInit();
    // The list's columns, once it is bound.
    void setUpGridColumns();

    // Opens a listed quotation on the quotation tab; wired by the frame.
    std::function<void(const QString &number)> openOnQuotationTab;
    // The lists the quotation tab reloads: the customer names and one kind of condition texts.
    void setCustomerNames(const QStringList &names);
    void setConditionTexts(const QString &kind, const QStringList &texts);

    ComboBox *cmb履歴顧客名 = nullptr;
    DateBox *txt開始 = nullptr;
    DateBox *txt終了 = nullptr;
    QLabel *lblから = nullptr;
    NumberBox *num登録件数 = nullptr;
    ComboBox *Cmb履歴表示順 = nullptr;
    CommandButton *cmd読込 = nullptr;
    CommandButton *cmd履歴削除 = nullptr;
    CommandButton *cmd履歴クリア = nullptr;
    CommandButton *cmd見積書 = nullptr;
    CommandButton *cmd検索条件 = nullptr;
    CommandButton *cmdHint2 = nullptr;
    DataControl *dat履歴 = nullptr;
    DbGrid *Grid履歴リスト = nullptr;
    Panel *CnRirekiMsg = nullptr;
    QLabel *lblRirekiMsg = nullptr;

    // The search-conditions panel
    Panel *Cn検索条件設定 = nullptr;
    TextBox *txt件名検索 = nullptr;
    ComboBox *cmb有効期限検索 = nullptr;
    ComboBox *cmb支払条件検索 = nullptr;
    ComboBox *cmb受渡場所検索 = nullptr;
    ComboBox *cmb納期検索 = nullptr;
    ComboBox *cmb顧客名検索 = nullptr;
    DateBox *dt開始日付検索 = nullptr;
    DateBox *dt終了日付検索 = nullptr;
    QLabel *lblから履歴 = nullptr;
    CommandButton *cmd閉じる検索 = nullptr;
    CommandButton *cmdクリア検索 = nullptr;
    CommandButton *cmd検索実行 = nullptr;

    // Lists the stored quotations by the tab's filters, in the order its order box names.
    void Read見積履歴();
    // Lists by the search panel's conditions, newest date first.
    void Read見積履歴条件付();
    // Empties the list; the filters and the count stay.
    void Clear履歴();
    // Empties the search panel's conditions.
    void Clear検索条件();
    // Deletes the marked quotations, after a question, all or none of them.
    void Delete履歴();
    // The clear button: the list, the customer filter, both dates and the count.
    void clearListAndFilters();
    // The quotation button: opens the current row's quotation on the quotation tab.
    void openQuotation();
    // A cell of the list activated (a click on the mark column; a double-click elsewhere; Enter): the mark
    // column toggles the mark, another column opens the quotation.
    void activateCell();

private:
    void buildSearchPanel();
    void connectControls();
    // Refills the list from the data file's headers; where is the condition part (may be empty), order
    // the order part.
    // Shows what a refill of the list gave: the count, or why it failed.
    void showListed(const std::function<std::int64_t()> &fill);
    void showBusy();
    void hideBusy();

    ModKestM &state;
    QString historyDatePattern;
};
