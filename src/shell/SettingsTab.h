#pragma once
#include "Settings.h"

#include <QWidget>
#include <functional>

class CommandButton;
class ComboBox;
class MemoBox;
class ModKestM;
class QCheckBox;
class QGroupBox;
class QLabel;
class TextBox;

// The settings tab: the settings row, the layout buttons and the maintenance buttons.
class SettingsTab : public QWidget {
public:
    explicit SettingsTab(ModKestM &state, QWidget *parent = nullptr);

    // One-time set-up from the settings loaded at start-up: the version line and the order lists.
    void FormInit();

    // Fills the fixed lists, puts every control to its default and resets six of the Cfg values.
    void Clear設定();
    // Loads the settings row into the controls and the Cfg values; a row that cannot be read is
    // reported and nothing is loaded.
    void Read設定();
    enum class SaveOutcome { Declined, Saved, Failed };
    // Asks, then saves the controls into the settings row; a failed save is reported and the controls
    // keep what was typed.
    SaveOutcome Entry設定();

    // What the controls show, as one value, and the other way round.
    Settings shown() const;
    void show(const Settings &settings);
    using QWidget::show;

    // Wired by the frame: the settings were loaded into the Cfg values; the company-name font box was
    // left with a font named in it.
    std::function<void()> loaded;
    std::function<void(const QString &family)> companyNameFontChosen;

    TextBox *txt自社名 = nullptr;
    MemoBox *txt自社情報 = nullptr;
    ComboBox *cmb自社名サイズ = nullptr;
    ComboBox *cmb自社情報サイズ = nullptr;
    ComboBox *cmb自社名フォント = nullptr;
    ComboBox *cmb年号 = nullptr;
    ComboBox *cmb税端数 = nullptr;
    ComboBox *cmb税区分 = nullptr;
    ComboBox *cmb小数 = nullptr;
    ComboBox *cmb行端数 = nullptr;
    QCheckBox *chk税計算 = nullptr;
    ComboBox *Cmb履歴表示順DF = nullptr;
    ComboBox *cmb商品表示順 = nullptr;
    ComboBox *cmb顧客リンクアプリ = nullptr;
    TextBox *txt顧客リンクパス = nullptr;
    CommandButton *cmd顧客リンクパス = nullptr;
    ComboBox *cmb商品リンクアプリ = nullptr;
    TextBox *txt商品リンクパス = nullptr;
    CommandButton *cmd商品リンクパス = nullptr;
    CommandButton *cmd設定登録 = nullptr;
    CommandButton *cmd設定クリア = nullptr;
    CommandButton *cmdHint3 = nullptr;

    QGroupBox *frame印刷設定 = nullptr;
    QLabel *lbl標準印刷用紙 = nullptr;
    ComboBox *cmb印刷用紙 = nullptr;
    CommandButton *cmdA4 = nullptr;     // "A4"
    CommandButton *CSCmdBtn1 = nullptr; // "B5"
    CommandButton *CSCmdBtn2 = nullptr; // "A4 Type B"
    CommandButton *CSCmdBtn3 = nullptr; // "A4 Type C"
    CommandButton *CSCmdBtn4 = nullptr; // "A5"
    CommandButton *CSCmdBtn5 = nullptr; // "K-352"

    CommandButton *cmd情報 = nullptr;
    CommandButton *cmd初期化 = nullptr;
    CommandButton *cmdデータ変換 = nullptr;
    CommandButton *cmdUpdate = nullptr;
    QLabel *LblVersion = nullptr;

private:
    void buildSettings();
    void buildLinks();
    void buildButtons();
    void connectEvents();
    void pickLinkApp(ComboBox *app, TextBox *path);
    void chooseLinkPath(bool customer);

    ModKestM &state;
};
