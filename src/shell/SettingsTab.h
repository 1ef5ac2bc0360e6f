#pragma once
#include <QWidget>

class KestM;
class ModKestM;
class QGroupBox;
class QLabel;
class QPushButton;

// The settings tab: the settings row, the layout buttons and the maintenance buttons.
class SettingsTab : public QWidget {
public:
    SettingsTab(ModKestM &state, KestM &main, QWidget *parent = nullptr);

    QGroupBox *frame印刷設定 = nullptr;
    QLabel *lbl標準印刷用紙 = nullptr;
    QPushButton *cmdA4 = nullptr;     // "A4"
    QPushButton *CSCmdBtn1 = nullptr; // "B5"
    QPushButton *CSCmdBtn2 = nullptr; // "A4 Type B"
    QPushButton *CSCmdBtn3 = nullptr; // "A4 Type C"
    QPushButton *CSCmdBtn4 = nullptr; // "A5"
    QPushButton *CSCmdBtn5 = nullptr; // "K-352"

    QPushButton *cmd情報 = nullptr;
    QPushButton *cmd初期化 = nullptr;
    QPushButton *cmdデータ変換 = nullptr;
    QPushButton *cmdUpdate = nullptr;
    QLabel *LblVersion = nullptr;

private:
    ModKestM &state;
    KestM &main;
};
