/*
 * Starts the program: a second start hands over to the running instance and ends, while the first
 * shows the title window and enters the event loop. The start button then calls OpenMainWindow,
 * which either shows the main window or reports the failure and returns null. The shared state and
 * window set live in Main for the whole loop and are passed by reference.
 */
#include "Main.h"

#include "FrmTitle.h"
#include "KestM.h"
#include "SingleInstance.h"
#include "platform/db/DbError.h"
#include "platform/dialogs/Dialogs.h"
#include "shell/Fonts.h"
#include "shell/ModKestM.h"
#include "shell/Msg.h"
#include "shell/QuickCheck.h"
#include "shell/StartupCheck.h"
#include "shell/WindowSet.h"

#include <QApplication>
#include <QDir>
#include <QPointer>

using namespace Qt::StringLiterals;

KestM *OpenMainWindow(ModKestM &state, WindowSet &windows, const QString &dataFolder)
{
    auto *main = new KestM(state, windows);
    main->setAttribute(Qt::WA_DeleteOnClose);
    QString failure;
    try {
        main->Load(dataFolder);
    } catch (const StartupError &e) {
        failure = e.message();
    } catch (const DbError &e) {
        failure = StartupError(u"プログラムを起動できませんでした。"_s, e).message();
    }
    if (!failure.isEmpty()) {
        // A window that was never shown gets no close event, so its closeEvent cannot shut the
        // databases; both steps are done by hand.
        state.CloseDatabases();
        delete main;
        Dialogs::message({u"KestMPro"_s, failure, MessageButtons::Ok, MessageIcon::Warning});
        return nullptr;
    }
    main->show();
    if (state.DataReadOnly)
        ShowMsg(
            u"その他"_s, u"注意"_s,
            u"データファイル %1 は読み取り専用です。見積書を開いて印刷することはできますが、登録、削除、"
            u"設定の変更はできません。登録するには、ファイルとフォルダの読み取り専用を外してから、もう一度"
            u"起動してください。"_s.arg(QDir::toNativeSeparators(state.DataFile)));
    // A damaged page shows only when it is read: the whole file is checked while the clerk works.
    QuickCheck::startTelling(state, main);
    return main;
}

int Main(int argc, char **argv)
{
    QApplication app(argc, argv);
    app.setApplicationName(u"PrjKestM"_s);
    installProgramFont();
    Dialogs::installJapaneseQtTexts();

    const QString programFolder = QApplication::applicationDirPath();
    SingleInstance instance(SingleInstance::keyFor(programFolder));
    // Has to come before listen, which removes a socket address already in use and would cut off a
    // running instance.
    if (instance.handOver())
        return 0;
    instance.listen();

    ModKestM state;
    WindowSet windows;
    auto *title = new FrmTitle;
    title->setAttribute(Qt::WA_DeleteOnClose);
    // Both windows delete themselves on closing; the QPointers then turn null, which the lambdas
    // below test.
    QPointer<FrmTitle> titleWindow = title;
    QPointer<KestM> mainWindow;

    QObject::connect(&instance, &SingleInstance::activationRequested, &app, [&] {
        QWidget *front = mainWindow ? static_cast<QWidget *>(mainWindow) : titleWindow.data();
        if (!front)
            return;
        front->showNormal();
        front->raise();
        front->activateWindow();
    });

    title->onStart = [&] {
        // The main window opens before the title closes, so a successful start never leaves the
        // application without a window.
        mainWindow = OpenMainWindow(state, windows, QDir(programFolder).filePath(u"data"_s) + u'/');
        if (titleWindow)
            titleWindow->close();
        if (!mainWindow)
            QApplication::exit(1);
    };
    title->show();
    return app.exec();
}
