#pragma once
#include "MasterWindow.h"
#include "platform/mdb/AccessReader.h"

#include <QWidget>

class ComboBox;
class CommandButton;
class DataControl;
class DbDropDown;
class DbGrid;
class MemoBox;
class ModKestM;
class Panel;
class QLabel;
class QuotationEntry;
class TextBox;
class WindowSet;

// The customer window: a work copy of the customers (w顧客マスタ), filtered by name and reading, edited in a
// grid and written back to 顧客マスタ on 登録; a pane for one customer; the choice of a customer for the
// quotation; the import of a link application's customers.
class Frm顧客情報 : public QWidget {
public:
    Frm顧客情報(ModKestM &state, QuotationEntry &quotation, WindowSet &windows, QWidget *parent = nullptr);

    void FormInit();
    void Clear顧客情報();
    void Read顧客マスタ();
    void Entry顧客情報();
    void Delete顧客();
    void Clear顧客詳細();
    void Entry顧客詳細();
    void Delete顧客詳細();
    void SetDD税区分();
    void Read顧客リンク();

    TextBox *txt顧客名 = nullptr;
    TextBox *txtかな = nullptr;
    CommandButton *cmdHint = nullptr;
    DataControl *dat顧客 = nullptr;
    DbGrid *Grid顧客マスタ = nullptr;
    DbDropDown *DD税区分 = nullptr;

    CommandButton *cmd閉じる = nullptr;
    CommandButton *cmd読込 = nullptr;
    CommandButton *cmd登録 = nullptr;
    CommandButton *cmd削除 = nullptr;
    CommandButton *cmdクリア = nullptr;
    CommandButton *cmd詳細 = nullptr;
    CommandButton *cmd新規 = nullptr;
    CommandButton *cmdリンク参照 = nullptr;
    CommandButton *cmd選択 = nullptr;

    Panel *CnKokyakuMsg = nullptr;
    QLabel *LblKokyakuMsg = nullptr;

    Panel *Cn顧客詳細 = nullptr;
    TextBox *txt顧客名詳細 = nullptr;
    MemoBox *txt顧客情報詳細 = nullptr;
    TextBox *txtふりがな詳細 = nullptr;
    ComboBox *cmb敬称 = nullptr;
    ComboBox *cmb税区分 = nullptr;
    CommandButton *cmd閉じる詳細 = nullptr;
    CommandButton *cmd登録詳細 = nullptr;
    CommandButton *cmdクリア詳細 = nullptr;
    CommandButton *cmd削除詳細 = nullptr;
    CommandButton *cmd郵便 = nullptr;

    // Reads the link applications' Access files.
    AccessReader linkReader;

private:
    MasterWindow::List list();
    void buildControls();
    void buildPane();
    void connectControls();
    void setTabOrder();
    void showDetail();
    void showNewDetail();
    void choose();
    void lookUpPostalCode();

    ModKestM &state;
    QuotationEntry &quotation;
    WindowSet &windows;
};
