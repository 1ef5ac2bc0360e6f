/*
 * Builds the main window and serves as the hub between its tabs, the print panel and the windows
 * opened through WindowSet. The constructor creates and wires the controls without touching any
 * data; Load then opens the databases, brings the tables up to date and fills the tabs. A tab that
 * needs another calls a callback set here, and settings already read travel through the shared
 * ModKestM state. Closing shuts the databases and then the other windows, once, and is refused
 * while a conversion runs.
 */
#include "KestM.h"

#include "conversion/Frmデータ変換.h"
#include "layouts/LayoutSettingsWindow.h"
#include "masters/Frmコード.h"
#include "masters/Frm商品情報.h"
#include "masters/Frm顧客情報.h"
#include "platform/controls/ComboBox.h"
#include "platform/controls/ComboItems.h"
#include "platform/controls/CommandButton.h"
#include "platform/controls/MemoBox.h"
#include "platform/controls/TextBox.h"
#include "platform/db/DbError.h"
#include "platform/grid/DbGrid.h"
#include "platform/types/Twips.h"
#include "printing/PrintPanel.h"
#include "quotation/HistoryTab.h"
#include "quotation/QuotationTab.h"
#include "quotation/model/QuotationStore.h"
#include "shell/DataMaintenance.h"
#include "shell/FrmInfo.h"
#include "shell/Hint.h"
#include "shell/ModKestM.h"
#include "shell/Msg.h"
#include "shell/SettingsTab.h"
#include "shell/WindowSet.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>

using namespace Qt::StringLiterals;

KestM::KestM(ModKestM &state, WindowSet &windows, QWidget *parent)
    : QWidget(parent), state(state), windows(windows)
{
    // showHint passes this name on as HintFormName, so changing it changes the key of all the hint
    // buttons.
    setObjectName(u"KestM"_s);
    setFixedSize(twipsToPixels(12015), twipsToPixels(9315));
    setAutoFillBackground(true);
    setPalette(QPalette(Qt::white));
    if (const QScreen *screen = QApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());

    SSTab1 = new QTabWidget(this);
    SSTab1->setGeometry(rect());
    quotationTab = new QuotationTab(state);
    historyTab = new HistoryTab(state);
    settingsTab = new SettingsTab(state);
    // Being a member, the panel is destroyed before the base class deletes the child widgets, so
    // the quotation tab it points to outlives it.
    printPanel = std::make_unique<PrintPanel>(state, quotationTab);
    // The order fixes the indexes used by wireTabs and Load: 0 quotation, 1 history, 2 settings.
    // addTab also makes SSTab1 the owner of each page.
    SSTab1->addTab(quotationTab, u"見積書"_s);
    SSTab1->addTab(historyTab, u"履歴"_s);
    SSTab1->addTab(settingsTab, u"設定"_s);

    // Each name has to be one that openWindow resolves. The SetPrn names match none of its literal
    // branches and so reach LayoutSettingsWindow::factory.
    const std::pair<CommandButton *, const char16_t *> openers[] = {
        {quotationTab->cmd顧客マスタ, u"Frm顧客情報"},  {quotationTab->cmd商品, u"Frm商品情報"},
        {quotationTab->cmd単位, u"Frmコード"},          {settingsTab->cmd情報, u"FrmInfo"},
        {settingsTab->cmdデータ変換, u"Frmデータ変換"}, {settingsTab->cmdA4, u"SetPrnMA4"},
        {settingsTab->CSCmdBtn2, u"SetPrnMA4B"},        {settingsTab->CSCmdBtn3, u"SetPrnMA4C"},
        {settingsTab->CSCmdBtn4, u"SetPrnMA5"},         {settingsTab->CSCmdBtn1, u"SetPrnMB5"},
        {settingsTab->CSCmdBtn5, u"SetPrnK352"},
    };
    // The lambda keeps only the pointer; it stays valid after the array is gone because the name
    // is a literal with static storage.
    for (const auto &[button, name] : openers)
        connect(button, &QPushButton::clicked, this, [this, name] { openWindow(QString::fromUtf16(name)); });

    connect(quotationTab->cmd閉じる, &QPushButton::clicked, this, [this] {
        this->windows.close(u"Hint"_s);
        close();
    });
    const std::pair<CommandButton *, const char16_t *> hintButtons[] = {{quotationTab->cmdHint, u"cmdHint"},
                                                                        {historyTab->cmdHint2, u"cmdHint2"},
                                                                        {settingsTab->cmdHint3, u"cmdHint3"}};
    for (const auto &[button, name] : hintButtons)
        connect(button, &QPushButton::clicked, this, [this, name] { showHint(QString::fromUtf16(name)); });

    connect(settingsTab->cmdUpdate, &QPushButton::clicked, this, [this] { CreateNewTable強制(); });
    connect(settingsTab->cmd初期化, &QPushButton::clicked, this, [this] { Data初期化(); });
    wireTabs();

    // Key preview: Esc closes the window whichever control has the focus.
    qApp->installEventFilter(this);
}

KestM::~KestM()
{
    // Taken off before the members and child widgets go, so that events during teardown no longer
    // reach eventFilter.
    qApp->removeEventFilter(this);
}

void KestM::wireTabs()
{
    QuotationTab &quotation = *quotationTab;
    // Both callbacks read the control when called, so the quotation gets what the settings tab
    // shows at that moment, saved or not.
    quotation.unsavedTaxRounding = [this] { return settingsTab->cmb税端数->text(); };
    quotation.unsavedCompanyNameFont = [this] { return settingsTab->cmb自社名フォント->text(); };
    // Field 0 leads to the company name box, any other value to the company information box.
    quotation.editCompany = [this](int field) {
        SSTab1->setCurrentIndex(2);
        if (field == 0)
            settingsTab->txt自社名->setFocus(Qt::OtherFocusReason);
        else
            settingsTab->txt自社情報->setFocus(Qt::OtherFocusReason);
    };
    connect(quotation.cmd印刷, &QPushButton::clicked, this, [this] { printPanel->open(); });
    printPanel->quotation = [this] { return quotationTab->current(); };
    printPanel->companyInfoShown = [this] { return settingsTab->txt自社情報->text(); };
    printPanel->focusLines = [this] { quotationTab->Grid明細->setFocus(Qt::OtherFocusReason); };
    // The paper list is reset on every clear; the history goes only when withLists is set.
    quotation.cleared = [this](bool withLists) {
        printPanel->resetPaperList();
        if (withLists)
            historyTab->Clear履歴();
    };
    quotation.customerNamesLoaded = [this](const ComboItems &names) { historyTab->setCustomerNames(names); };
    quotation.conditionTextsLoaded = [this](const QString &kind, const QStringList &texts) {
        historyTab->setConditionTexts(kind, texts);
    };
    historyTab->openOnQuotationTab = [this](const QString &number) {
        SSTab1->setCurrentIndex(0);
        quotationTab->openNumber(number);
    };
    // Takes the company texts from the shared state, not from the settings controls as the unsaved
    // callbacks do.
    settingsTab->loaded = [this] { quotationTab->showCompany(state.Cfg自社名, state.Cfg自社情報); };
    settingsTab->companyNameFontChosen = [this](const QString &family) {
        quotationTab->setCompanyNameFont(family);
    };
}

// Picks a factory by name and leaves the showing to WindowSet. The layout factory is tried inside
// the chain: an empty result lets the name fall through to the conversion branch. A name no branch
// knows reaches show with an empty factory.
void KestM::openWindow(const QString &name)
{
    WindowSet::Factory create;
    // The master windows stay in front of this window and fill the quotation through its entry interface.
    if (name == u"FrmInfo")
        create = [] { return new FrmInfo; };
    else if (name == u"Frm顧客情報")
        create = [this] { return new Frm顧客情報(state, *quotationTab, windows, this); };
    else if (name == u"Frm商品情報")
        create = [this] { return new Frm商品情報(state, *quotationTab, windows, this); };
    else if (name == u"Frmコード")
        create = [this] { return new Frmコード(state, windows, this); };
    else if (name == u"Hint")
        create = Hint::factory(state);
    else if (WindowSet::Factory layout = LayoutSettingsWindow::factory(name, state, windows, this))
        create = std::move(layout);
    else if (name == u"Frmデータ変換") {
        // A new quotation's number shown before the run may belong to a converted one afterwards.
        auto showsNew = std::make_shared<bool>(false);
        // The hooks outlive this function and are separate lambdas, so the flag is shared on the
        // heap to carry the answer from starting to converted.
        Frmデータ変換::Hooks hooks;
        hooks.starting = [this, showsNew] {
            // toInt sets the flag to whether the box holds a number. With "1002" it stays true
            // only if no quotation 1002 is stored; an empty box gives false at once.
            const int number = quotationTab->txtNo->text().toInt(showsNew.get());
            try {
                *showsNew = *showsNew && !QuotationStore(state).load(number);
            } catch (const DbError &) {
                *showsNew = false; // the number stays; leaving the box checks it again
            }
        };
        hooks.converted = [this, showsNew] {
            // A conversion can change the settings row and its number counter, so the settings are
            // read again. The number box is replaced only if it held a new, unstored number.
            settingsTab->Read設定();
            if (*showsNew)
                quotationTab->txtNo->setText(quotationTab->Proc管理(u"最大見積書番号"_s, u"Get"_s));
        };
        create = Frmデータ変換::factory(state, this, hooks);
    }
    windows.show(name, create);
}

void KestM::showHint(const QString &ctlName)
{
    // The key must be in the state before openWindow runs, because the Hint factory is given
    // nothing else.
    state.HintFormName = objectName();
    state.HintCtlName = ctlName;
    state.HintFormTitle = windowTitle();
    openWindow(u"Hint"_s);
}

void KestM::Load(const QString &dataFolder)
{
    // The order matters: paths before opening, open files before the table check, and the upgrade
    // before the tabs first read their settings. A DbError passes through to OpenMainWindow, which
    // cleans up.
    state.SetPaths(dataFolder);
    state.OpenDatabases();
    CreateNewTable();
    setWindowTitle(u"KestM 見積書 Pro Ver "_s + ModKestM::Version);
    settingsTab->Clear設定();
    settingsTab->Read設定();
    FormInit();
    quotationTab->Clear見積書(true);
    historyTab->clearListAndFilters();
    quotationTab->Grid明細->addStyle(u"SyokeiLine"_s, QColor(224, 224, 224));
    // Must equal the name the grid style was registered under just above.
    state.SyokeiLineStyle = u"SyokeiLine"_s;
    SSTab1->setCurrentIndex(0);
}

bool KestM::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape) {
        // The filter sits on the application and sees events for all its objects. Non-widgets give
        // null here, and a widget in another top-level window, such as a master window or an open
        // popup list, has a different window() and keeps its own Esc.
        auto *widget = qobject_cast<QWidget *>(watched);
        if (widget && widget->window() == this && isVisible()) {
            close();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void KestM::closeEvent(QCloseEvent *event)
{
    // Unloading closes the data file under the conversion's open transaction.
    if (const auto *conversion = dynamic_cast<Frmデータ変換 *>(windows.find(u"Frmデータ変換"_s));
        conversion && conversion->running()) {
        // Ignoring the event keeps the window open and the databases untouched.
        event->ignore();
        return;
    }
    if (!unloaded) {
        // Set before the work, so that a further close event is simply accepted.
        unloaded = true;
        // The connections go first, then every other window, the most recently opened first.
        state.CloseDatabases();
        windows.closeAll();
    }
    event->accept();
}

void KestM::CreatePrnFormTable()
{
    DataMaintenance(state).createLayoutTable();
}

void KestM::CreateNewTable()
{
    // A read-only file takes neither the table nor the upgrade; the clerk is told it is read-only.
    if (state.DataReadOnly)
        return;
    // Runs on each writable start, even when the version is current.
    CreatePrnFormTable();
    if (!DataMaintenance(state).isCurrent())
        runUpgrade();
}

void KestM::CreateNewTable強制()
{
    // Skips the isCurrent test, so the button upgrades a file already marked current too.
    runUpgrade();
}

void KestM::runUpgrade()
{
    // Failures come back as texts; an empty list means success and shows nothing.
    const QStringList failures = DataMaintenance(state).upgrade();
    if (failures.isEmpty())
        return;
    // The version is not stamped, so the next start tries again.
    ShowMsg(u"その他"_s, u"注意"_s,
            u"データファイルを最新の形にできませんでした。次の起動でもう一度試みます。\n"_s +
                failures.join(u'\n'));
}

void KestM::Data初期化()
{
    // A false answer means the user declined, and nothing is touched.
    if (!ShowMsg(u"その他"_s, u"確認"_s, u"すべてのデータを初期化します。"_s))
        return;
    try {
        DataMaintenance(state).resetData();
    } catch (const DbError &e) {
        ShowMsg(u"その他"_s, u"注意"_s,
                u"データを初期化できませんでした。データは変更されていません。\n"_s + e.description());
        // Leaves before the success message below.
        return;
    }
    ShowMsg(u"その他"_s, u"メッセージ"_s, u"すべてのデータを初期化しました"_s);
}
