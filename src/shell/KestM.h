#pragma once
#include <QWidget>

class HistoryTab;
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

    // One-time set-up of the controls from the settings loaded at start-up.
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

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

    // Display patterns chosen by the set-up; later settings take effect at the next start.
    QString historyDatePattern;
    QString quantityPattern;
    QString pricePattern;

private:
    void bindGrids();
    void setUpGridColumns();
    void openWindow(const QString &name);
    // A hint button of one of the tabs: this window's key with the button's Name.
    void showHint(const QString &ctlName);
    void runUpgrade();
    bool unloaded = false;
};
