/*
 * Checks that a second start hands over to the running one, that a failed start tells why and
 * opens nothing, and that the windows open, come to the front and close as they should. The
 * handover is tried on bare sockets first and then with two real processes. The window tests call
 * OpenMainWindow with a state and a window set of their own and work the buttons and keys as a
 * clerk would. Windows may be deleted later from the event loop, so they are held by QPointer and
 * their end is waited for.
 */
#include "app/FrmTitle.h"
#include "app/KestM.h"
#include "app/Main.h"
#include "app/SingleInstance.h"
#include "platform/controls/CommandButton.h"
#include "quotation/QuotationTab.h"
#include "shell/Fonts.h"
#include "shell/FrmInfo.h"
#include "shell/ModKestM.h"
#include "shell/SettingsTab.h"
#include "shell/WindowSet.h"
#include "support/DialogScript.h"
#include "support/TestData.h"

#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QTabWidget>
#include <QtTest>
#include <algorithm>
#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

// A file that cannot be opened gives an empty array, just as an empty one does.
static QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The Unix-domain address of the socket file at path.
static sockaddr_un unixAddress(const QString &path)
{
    // The address starts out as zeros and at least one byte of the path field is left alone, so
    // the name stays terminated. On Linux the field has 108 bytes: a name of up to 107 fits and a
    // longer one is cut.
    const QByteArray name = QFile::encodeName(path);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, name.constData(),
                std::min(std::size_t(name.size()), sizeof address.sun_path - 1));
    return address;
}

class StartUpTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Runs once before the tests, so that the windows they build find the program's font
    // installed.
    void initTestCase() { installProgramFont(); }
    // A start that did not end cleanly leaves its socket behind: the next start finds nobody there and
    // takes the name over. An instance that ends removes its socket.
    void secondInstanceHandsOver_data()
    {
        QTest::addColumn<bool>("leftBehind");
        QTest::newRow("nothing there") << false;
        QTest::newRow("socket left behind") << true;
    }
    void secondInstanceHandsOver()
    {
        QFETCH(bool, leftBehind);
        // The process number in the key keeps test runs going on at the same time, and a real
        // instance of the program, from answering each other.
        const QString key = SingleInstance::keyFor(QDir::tempPath() + u"/kestm-test-" +
                                                   QString::number(qApp->applicationPid()));
        const QString path = QDir::tempPath() + u'/' + key;
        if (leftBehind) {
            // A bare socket is used because a SingleInstance that ends in the ordinary way removes
            // its file. Here bind creates the file, and closing the descriptor leaves it in place.
            const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
            QVERIFY(fd >= 0);
            const sockaddr_un address = unixAddress(path);
            QCOMPARE(::bind(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address), 0);
            ::close(fd); // the file stays, with nobody listening
            QVERIFY(QFile::exists(path));
            // The file alone must not count as a running instance: nobody accepts the connection,
            // so there is nobody to hand over to.
            QVERIFY(!SingleInstance(key).handOver());
        }
        {
            // The scope ends the first instance before the last line of the test looks for its
            // socket file.
            SingleInstance first(key);
            // Listening has to succeed in both rows, also where the name is already taken by the
            // dead file.
            QVERIFY(first.listen());
            QSignalSpy activated(&first, &SingleInstance::activationRequested);
            SingleInstance second(key);
            QVERIFY(second.handOver());
            QVERIFY(activated.wait(2000));
            // Another key must not reach the first instance, or starts with different keys would
            // get in each other's way.
            SingleInstance alone(key + u"-other");
            QVERIFY(!alone.handOver());
            // Two later starts, one after the other, each bring it to the front once.
            QVERIFY(SingleInstance(key).handOver());
            QVERIFY(SingleInstance(key).handOver());
            // Three in all: one from second and one from each of the two temporary instances. The
            // one with the other key adds nothing.
            QTRY_COMPARE(activated.count(), 3);
        }
        QVERIFY(!QFile::exists(path));
    }

    // Whatever a local peer sends before the word is not kept, and the word may come in pieces.
    void activationAfterOtherBytes()
    {
        // A separate prefix keeps this socket apart from that of the test above, which runs in the
        // same process and so has the same process number.
        const QString key = SingleInstance::keyFor(QDir::tempPath() + u"/kestm-test-bytes-" +
                                                   QString::number(qApp->applicationPid()));
        SingleInstance first(key);
        QVERIFY(first.listen());
        QSignalSpy activated(&first, &SingleInstance::activationRequested);
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        QVERIFY(fd >= 0);
        const sockaddr_un address = unixAddress(QDir::tempPath() + u'/' + key);
        QCOMPARE(::connect(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address), 0);
        // The noise holds no line break, so the word later follows directly on 20000 other bytes.
        // The listener has to find it at the end of a long line, not as a line of its own.
        const QByteArray noise(20000, 'x');
        for (const QByteArray &piece : {noise, QByteArray("acti")}) {
            QCOMPARE(::send(fd, piece.constData(), std::size_t(piece.size()), 0), ssize_t(piece.size()));
            // The pause lets the listener read what has come so far, so that the pieces really
            // arrive in separate reads.
            QTest::qWait(50);
        }
        QCOMPARE(activated.count(), 0);
        // Together with the piece before, this gives "activate" and a line break. The length of 5
        // leaves out the terminating zero of the literal.
        QCOMPARE(::send(fd, "vate\n", 5, 0), ssize_t(5));
        QTRY_COMPARE(activated.count(), 1);
        ::close(fd);
    }

    // Two real starts of the program: the second shows nothing and ends at once.
    void secondStartEnds()
    {
        QProcess first;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // The offscreen platform lets both processes run where there is no display.
        env.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
        first.setProcessEnvironment(env);
        first.start(QStringLiteral(KESTM_PROGRAM), {});
        QVERIFY(first.waitForStarted());
        QTest::qWait(700); // let it start listening
        QProcess second;
        second.setProcessEnvironment(env);
        second.start(QStringLiteral(KESTM_PROGRAM), {});
        // A second start that took itself for the first would keep running, and this wait would
        // run out.
        QVERIFY(second.waitForFinished(5000));
        QCOMPARE(second.exitStatus(), QProcess::NormalExit);
        QCOMPARE(second.exitCode(), 0);
        // The first start must survive the handover; it is ended by force only after this has been
        // checked.
        QCOMPARE(first.state(), QProcess::Running);
        first.kill();
        first.waitForFinished();
    }

    void titleEndButtonEndsWithoutOpeningAnything()
    {
        FrmTitle title;
        bool started = false;
        // The callback stands for going on into the program, so the flag shows whether the end
        // button set that off.
        title.onStart = [&] { started = true; };
        title.show();
        QTest::mouseClick(title.CSCmdBtn2, Qt::LeftButton);
        QVERIFY(!title.isVisible());
        QVERIFY(!started);
        // topLevelWidgets lists hidden windows too, so this also rules out a main window that was
        // built but not shown.
        for (QWidget *w : QApplication::topLevelWidgets())
            QVERIFY(!dynamic_cast<KestM *>(w));
    }

    // Two rows share the engine's number 14, so the sentence is what tells a missing folder from a
    // missing file.
    void failedStartShowsTheEngineError_data()
    {
        QTest::addColumn<QString>("broken");
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("sentence"); // the beginning of what the clerk reads first
        QTest::newRow("no data folder") << u"folder"_s << 14 << u"データフォルダ "_s;
        QTest::newRow("no work file") << u"work"_s << 14 << u"作業ファイル "_s;
        QTest::newRow("data file is text") << u"text"_s << 26 << u"データファイル "_s;
    }
    void failedStartShowsTheEngineError()
    {
        QFETCH(QString, broken);
        QFETCH(int, number);
        QFETCH(QString, sentence);
        TestDataDir dir;
        QString folder = dir.path();
        if (broken == u"folder")
            folder = dir.path() + u"nothere/";
        else if (broken == u"work")
            QFile::remove(dir.workFile());
        else {
            QFile::remove(dir.dataFile());
            QFile f(dir.dataFile());
            f.open(QIODevice::WriteOnly);
            f.write("not a database\n");
        }
        // Read after the file was spoiled, so that in the text row the 15 bytes of text are what
        // must still be there after the start.
        const QByteArray dataBefore = fileBytes(dir.dataFile());
        ModKestM state;
        WindowSet windows;
        DialogScript dialogs;
        dialogs.expect(MessageAnswer::Ok);
        QCOMPARE(OpenMainWindow(state, windows, folder), nullptr);
        QCOMPARE(dialogs.asked().size(), 1);
        const QString text = dialogs.asked()[0].text;
        QVERIFY(text.contains(u"'%1'"_s.arg(number)));
        QVERIFY(text.contains(u"KestM"_s)); // names the file
        // a sentence the clerk can act on comes first, then the engine's number and text
        QVERIFY2(text.startsWith(sentence), qPrintable(text));
        // A position above 0 puts something before the engine's part; with the check above it,
        // that is the sentence for the clerk.
        QVERIFY(text.indexOf(u"実行時エラー '%1':"_s.arg(number)) > 0);
        QVERIFY(text.contains(u"ください。"_s));
        // A main window may exist after a failed start as long as it is not visible.
        for (QWidget *w : QApplication::topLevelWidgets())
            QVERIFY(!dynamic_cast<KestM *>(w) || !w->isVisible());
        QVERIFY(!state.DataDB.isOpen());
        QCOMPARE(fileBytes(dir.dataFile()), dataBefore); // nothing written
    }

    void startsOnTheQuotationTab()
    {
        TestDataDir dir;
        ModKestM state;
        WindowSet windows;
        QPointer<KestM> main = OpenMainWindow(state, windows, dir.path());
        QVERIFY(main);
        QCOMPARE(main->SSTab1->currentIndex(), 0);
        QCOMPARE(main->windowTitle(), u"KestM 見積書 Pro Ver 2.50"_s);
        QCOMPARE(main->SSTab1->tabText(0), u"見積書"_s);
        QCOMPARE(main->SSTab1->tabText(1), u"履歴"_s);
        QCOMPARE(main->SSTab1->tabText(2), u"設定"_s);
        QCOMPARE(main->size(), QSize(801, 621));
        main->close();
    }

    void escapeClosesFromEveryTab_data()
    {
        QTest::addColumn<int>("tab");
        QTest::newRow("見積書") << 0;
        QTest::newRow("履歴") << 1;
        QTest::newRow("設定") << 2;
    }
    void escapeClosesFromEveryTab()
    {
        // Escape is sent to a child of the page where there is a push button, as the focus would
        // be there in use. The key must find its way from the control up to the window on each of
        // the three tabs.
        QFETCH(int, tab);
        TestDataDir dir;
        ModKestM state;
        WindowSet windows;
        QPointer<KestM> main = OpenMainWindow(state, windows, dir.path());
        main->SSTab1->setCurrentIndex(tab);
        QWidget *page = main->SSTab1->currentWidget();
        QWidget *target = page->findChild<QPushButton *>();
        if (!target)
            target = page;
        QTest::keyClick(target, Qt::Key_Escape);
        // The window may be hidden or already deleted when this is looked at, and either counts as
        // closed.
        QTRY_VERIFY(!main || !main->isVisible());
        QVERIFY(!state.DataDB.isOpen());
        QVERIFY(!state.WorkDB.isOpen());
    }

    void closingClosesTheOtherWindowsLatestFirst()
    {
        TestDataDir dir;
        ModKestM state;
        WindowSet windows;
        QPointer<KestM> main = OpenMainWindow(state, windows, dir.path());
        QStringList closed;
        // Gives a factory, which the window set calls when it needs the window. The name is
        // captured by copy, because the parameter is gone by the time the factory and the
        // destroyed handler run; state and closed live as long as the test and are captured by
        // reference.
        auto recorder = [&](const QString &name) {
            return [&, name] {
                auto *w = new QWidget;
                QObject::connect(w, &QObject::destroyed, [&, name] {
                    // the connections are closed before any window goes
                    QVERIFY(!state.DataDB.isOpen());
                    closed << name;
                });
                return w;
            };
        };
        windows.show(u"first"_s, recorder(u"first"_s));
        // The information window is opened between the two recorded ones. It is one of the three
        // open windows below but has no recorder, so closed holds two names.
        QTest::mouseClick(main->settingsTab->cmd情報, Qt::LeftButton);
        windows.show(u"last"_s, recorder(u"last"_s));
        QCOMPARE(windows.openWindows().size(), 3);
        main->close();
        // The names are written down when the windows are destroyed, which can be after close has
        // returned. The last one opened has to come first.
        QTRY_COMPARE(closed, (QStringList{u"last"_s, u"first"_s}));
        QVERIFY(windows.openWindows().isEmpty());
    }

    void openerBringsTheOpenWindowToTheFront()
    {
        TestDataDir dir;
        ModKestM state;
        WindowSet windows;
        QPointer<KestM> main = OpenMainWindow(state, windows, dir.path());
        QTest::mouseClick(main->settingsTab->cmd情報, Qt::LeftButton);
        QPointer<QWidget> info = windows.find(u"FrmInfo"_s);
        QVERIFY(info);
        auto *label = info->findChild<QLabel *>();
        QVERIFY(label);
        QCOMPARE(static_cast<FrmInfo *>(info.data())->lblVersion->text(),
                 u"KestM 見積書 Pro Ver 2.50 LastUpdate 2006/02/10"_s);
        QCOMPARE(info->windowTitle(), u"情報"_s);
        // The changed text serves as a mark: a window that was loaded again would show the version
        // once more.
        static_cast<FrmInfo *>(info.data())->lblVersion->setText(u"changed"_s);
        QTest::mouseClick(main->settingsTab->cmd情報, Qt::LeftButton);
        QCOMPARE(windows.find(u"FrmInfo"_s), info.data()); // the same window, not loaded again
        QCOMPARE(static_cast<FrmInfo *>(info.data())->lblVersion->text(), u"changed"_s);
        info->close();
        // The information window is deleted when it is closed, not just hidden, so the next click
        // has to build a new one.
        QTRY_VERIFY(!info);
        QTest::mouseClick(main->settingsTab->cmd情報, Qt::LeftButton);
        QVERIFY(windows.find(u"FrmInfo"_s));
        QVERIFY(FrmInfo::pageAddress().endsWith(u"/README.md"));
        QTest::mouseClick(main->quotationTab->cmd顧客マスタ, Qt::LeftButton);
        QVERIFY(windows.find(u"Frm顧客情報"_s));
        QTest::mouseClick(main->settingsTab->CSCmdBtn5, Qt::LeftButton);
        QVERIFY(windows.find(u"SetPrnK352"_s));
        // The three are the information, customer and printer windows opened above; the main
        // window is not counted.
        QCOMPARE(windows.openWindows().size(), 3);
        main->close();
    }

    void closeButtonClosesTheHintWindowFirst()
    {
        TestDataDir dir;
        ModKestM state;
        WindowSet windows;
        QPointer<KestM> main = OpenMainWindow(state, windows, dir.path());
        // A plain widget is enough here, since the window set finds its windows by the name they
        // were shown under.
        QPointer<QWidget> hint = windows.show(u"Hint"_s, [] { return new QWidget; });
        QTest::mouseClick(main->quotationTab->cmd閉じる, Qt::LeftButton);
        QTRY_VERIFY(!hint);
        QTRY_VERIFY(!main || !main->isVisible());
    }
};

// Supplies a main that creates a QApplication, which the windows in these tests need, and runs the
// slots of the class.
QTEST_MAIN(StartUpTest)
#include "tst_startup.moc"
