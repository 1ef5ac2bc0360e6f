// The main window's one-time set-up of its controls from the settings loaded at start-up.
#include "KestM.h"

#include "printing/PrintPanel.h"
#include "quotation/HistoryTab.h"
#include "quotation/QuotationTab.h"
#include "shell/SettingsTab.h"

void KestM::FormInit()
{
    settingsTab->FormInit();
    quotationTab->FormInit();
    printPanel->FormInit();
    historyTab->FormInit();
    quotationTab->setUpGridColumns();
    historyTab->setUpGridColumns();
}
