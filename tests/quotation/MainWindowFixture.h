#pragma once
#include "app/KestM.h"
#include "app/Main.h"
#include "quotation/HistoryTab.h"
#include "quotation/QuotationTab.h"
#include "shell/Fonts.h"
#include "shell/ModKestM.h"
#include "shell/SettingsTab.h"
#include "shell/WindowSet.h"
#include "support/TestData.h"

#include <QPointer>
#include <QtTest>

// The main window started on a fresh data folder, closed at the end of the test.
struct MainWindowFixture {
    TestDataDir dir;
    ModKestM state;
    WindowSet windows;
    QPointer<KestM> main;
    bool active = false; // the main window became the active window

    explicit MainWindowFixture(const QString &folder = QStringLiteral("data")) : dir(folder)
    {
        installProgramFont();
        main = OpenMainWindow(state, windows, dir.path());
        if (main) {
            // Focus moves only inside the active window: in one that never became active every focus
            // check would pass or fail by chance, so the test fails here.
            main->activateWindow();
            QApplication::setActiveWindow(main);
            active = QTest::qWaitForWindowActive(main);
            if (!active) {
                if (QTest::currentTestFunction())
                    QTest::qFail("the main window never became active", __FILE__, __LINE__);
                else
                    qWarning("the main window never became active");
            }
        }
    }
    ~MainWindowFixture()
    {
        if (main)
            main->close();
    }
    QuotationTab &quotation() { return *main->quotationTab; }
    HistoryTab &history() { return *main->historyTab; }
    SettingsTab &settings() { return *main->settingsTab; }
};
