#pragma once
#include <QWidget>
#include <memory>

class HistoryTab;
class PrintPanel;
class ModKestM;
class QTabWidget;
class QuotationTab;
class SettingsTab;
class WindowSet;

// The main window: the three tabs, the buttons that open the other windows, and closing.
class KestM : public QWidget {
public:
    KestM(ModKestM &state, WindowSet &windows, QWidget *parent = nullptr);
    ~KestM() override;

    // Connects the program to its files and prepares every tab. Throws DbError when the data or the
    // work file cannot be opened; nothing has been written then.
    void Load(const QString &dataFolder);

    // One-time set-up of the controls from the settings loaded at start-up; each tab and panel sets up
    // its own.
    void FormInit();

    void CreatePrnFormTable();
    void CreateNewTable();
    void CreateNewTable強制();
    void Data初期化();

    ModKestM &state;
    WindowSet &windows;
    QTabWidget *SSTab1 = nullptr;
    QuotationTab *quotationTab = nullptr;
    HistoryTab *historyTab = nullptr;
    SettingsTab *settingsTab = nullptr;
    std::unique_ptr<PrintPanel> printPanel;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    // The tabs meet only here: what one asks of another is wired to it.
    void wireTabs();
    void openWindow(const QString &name);
    // A hint button of one of the tabs: this window's key with the button's Name.
    void showHint(const QString &ctlName);
    // Runs the schema upgrade and tells the user what could not be added.
    void runUpgrade();
    bool unloaded = false;
};
