#pragma once
#include "MasterWindow.h"
#include "platform/mdb/AccessReader.h"

#include <QWidget>

class ComboBox;
class CommandButton;
class DataControl;
class DbDropDown;
class DbGrid;
class ModKestM;
class NumberBox;
class Panel;
class QCheckBox;
class QLabel;
class QuotationEntry;
class TextBox;
class WindowSet;

// The product window: a work copy of the products (w商品マスタ), filtered by category, name and reading,
// edited in a grid of two splits and written back to 商品マスタ on 登録; a pane for one product; units and
// categories typed into the list registered as code texts; the choice of a product for the current line of
// the quotation; the import of a link application's products.
class Frm商品情報 : public QWidget {
public:
    Frm商品情報(ModKestM &state, QuotationEntry &quotation, WindowSet &windows, QWidget *parent = nullptr);

    void FormInit();
    void Clear商品情報();
    void Read商品区分();
    void Read単位();
    void Read商品マスタ();
    void Entry商品情報();
    void Delete商品();
    void Clear商品詳細();
    void Entry商品詳細();
    void Delete商品詳細();
    void Read商品リンク();

    ComboBox *cmb商品区分 = nullptr;
    TextBox *txt品名 = nullptr;
    TextBox *txtかな = nullptr;
    CommandButton *cmdHint = nullptr;
    DataControl *dat商品 = nullptr;
    DataControl *dat単位参照 = nullptr;
    DataControl *dat商品区分参照 = nullptr;
    DbGrid *Grid商品マスタ = nullptr;
    DbDropDown *DD単位参照 = nullptr;
    DbDropDown *DD商品区分 = nullptr;

    CommandButton *cmd閉じる = nullptr;
    CommandButton *cmd読込 = nullptr;
    CommandButton *cmd登録 = nullptr;
    CommandButton *cmd削除 = nullptr;
    CommandButton *cmdクリア = nullptr;
    CommandButton *cmd詳細 = nullptr;
    CommandButton *cmd新規 = nullptr;
    CommandButton *cmd商品参照 = nullptr;
    CommandButton *cmd選択 = nullptr;

    Panel *CnSyohinMsg = nullptr;
    QLabel *LblSyohinMsg = nullptr;

    Panel *Cn商品詳細 = nullptr;
    TextBox *txt品名詳細 = nullptr;
    ComboBox *cmb単位 = nullptr;
    NumberBox *num単価 = nullptr;
    QCheckBox *Chk非課税 = nullptr;
    TextBox *txtふりがな詳細 = nullptr;
    ComboBox *cmb商品区分詳細 = nullptr;
    CommandButton *cmd閉じる詳細 = nullptr;
    CommandButton *cmd登録詳細 = nullptr;
    CommandButton *cmd削除詳細 = nullptr;
    CommandButton *cmdクリア詳細 = nullptr;

    // Reads the link applications' Access files.
    AccessReader linkReader;

private:
    MasterWindow::List list();
    void buildControls();
    void buildPane();
    void connectControls();
    void connectGrid();
    void setTabOrder();
    void showDetail();
    void showNewDetail();
    void choose();
    void registerTypedCode(int col);
    void writeRow();

    ModKestM &state;
    QuotationEntry &quotation;
    WindowSet &windows;
    QString pricePattern;
};
