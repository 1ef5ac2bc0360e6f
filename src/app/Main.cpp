#include "Main.h"

#include "FrmTitle.h"
#include "KestM.h"
#include "SingleInstance.h"
#include "platform/db/DbError.h"
#include "platform/dialogs/Dialogs.h"
#include "shell/Fonts.h"
#include "shell/ModKestM.h"
#include "shell/WindowSet.h"

#include <QApplication>
#include <QDir>
#include <QPointer>

using namespace Qt::StringLiterals;

KestM *OpenMainWindow(ModKestM &state, WindowSet &windows, const QString &dataFolder)
{
    auto *main = new KestM(state, windows);
    main->setAttribute(Qt::WA_DeleteOnClose);
    try {
        main->Load(dataFolder);
    } catch (const DbError &e) {
        state.CloseDatabases();
        delete main;
        Dialogs::message({u"KestMPro"_s, u"実行時エラー '%1':\n\n%2"_s.arg(e.number()).arg(e.description()),
                          MessageButtons::Ok, MessageIcon::Warning});
        return nullptr;
    }
    main->show();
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
    if (instance.handOver())
        return 0;
    instance.listen();

    ModKestM state;
    WindowSet windows;
    auto *title = new FrmTitle;
    title->setAttribute(Qt::WA_DeleteOnClose);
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
        mainWindow = OpenMainWindow(state, windows, QDir(programFolder).filePath(u"data"_s) + u'/');
        if (titleWindow)
            titleWindow->close();
        if (!mainWindow)
            QApplication::exit(1);
    };
    title->show();
    return app.exec();
}
