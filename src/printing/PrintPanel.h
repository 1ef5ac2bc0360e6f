#pragma once

class ComboBox;
class CommandButton;
class ModKestM;
class Panel;
class QCheckBox;
class QWidget;

// The print selection panel, shown over the quotation tab's lines: the paper, whether the date is
// printed, and the preview, print and cancel buttons.
class PrintPanel {
public:
    PrintPanel(ModKestM &state, QWidget *parent);

    // One-time set-up at start-up: the panel's place, hidden.
    void FormInit();
    // The paper list as a reset of the quotation leaves it: the six papers, the settings' paper shown.
    void resetPaperList();

    Panel *Cn印刷選択 = nullptr;
    ComboBox *cmb用紙選択 = nullptr;
    QCheckBox *chk日付印刷 = nullptr;
    CommandButton *cmdプレビュー = nullptr;
    CommandButton *cmd印刷実行 = nullptr;
    CommandButton *cmd印刷キャンセル = nullptr;

private:
    ModKestM &state;
};
