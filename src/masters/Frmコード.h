#pragma once
#include <QWidget>

class ComboBox;
class CommandButton;
class DataControl;
class DbGrid;
class ModKestM;
class WindowSet;

// The code-table window: the 30 slots of one code kind in a grid over wコードマスタ, registered as a whole
// or thinned out by deleting marked slots.
class Frmコード : public QWidget {
public:
    Frmコード(ModKestM &state, WindowSet &windows, QWidget *parent = nullptr);

    void Clearコード表();
    void Readコード表();
    void Entryコード表(const QString &kind);
    void Deleteコードマスタ(const QString &kind);

    ComboBox *cmb区分 = nullptr;
    DataControl *datコード = nullptr;
    DbGrid *Gridコードマスタ = nullptr;
    CommandButton *cmd閉じる = nullptr;
    CommandButton *cmd登録 = nullptr;
    CommandButton *cmd行削除 = nullptr;
    CommandButton *cmdクリア = nullptr;
    CommandButton *cmdHint = nullptr;

private:
    void buildControls();
    void connectControls();
    void setUpGrid();
    void refreshGrid();

    ModKestM &state;
    WindowSet &windows;
};
