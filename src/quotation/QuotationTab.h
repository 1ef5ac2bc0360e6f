#pragma once
#include <QWidget>

class KestM;
class ModKestM;
class QPushButton;

// The quotation tab: header fields, seal box, line grid and totals, with its button column.
class QuotationTab : public QWidget {
public:
    QuotationTab(ModKestM &state, KestM &main, QWidget *parent = nullptr);

    QWidget *editor = nullptr; // the quotation editor panel, left of the button column

    QPushButton *cmd閉じる = nullptr;
    QPushButton *cmd登録 = nullptr;
    QPushButton *cmd削除 = nullptr;
    QPushButton *cmdクリア = nullptr;
    QPushButton *cmd印刷 = nullptr;
    QPushButton *cmd顧客マスタ = nullptr;
    QPushButton *cmd商品 = nullptr;
    QPushButton *cmd単位 = nullptr;
    QPushButton *cmd行挿入 = nullptr;
    QPushButton *cmd行削除 = nullptr;

private:
    ModKestM &state;
    KestM &main;
};
