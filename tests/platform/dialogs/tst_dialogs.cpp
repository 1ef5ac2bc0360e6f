/*
 * Checks the program's message, file, colour and font dialogs in two ways: on the real Qt dialogs,
 * and with a DialogScript that answers in their place. A dialog call returns only once the dialog
 * has ended, so a test first hands onNextModal a callback, which reads the open dialog and then
 * answers or closes it. What the callback reads is copied into the test's local variables and
 * compared after the call has returned. The scripted tests queue their answers before the calls
 * and afterwards compare the requests the script recorded. The last tests look at where a dialog
 * opens and which window it belongs to.
 */
#include "platform/dialogs/Dialogs.h"
#include "support/DialogScript.h"
#include "support/ModalWatcher.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QFontDatabase>
#include <QFontDialog>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

// QTest::addColumn and QFETCH carry these enums through QMetaType.
Q_DECLARE_METATYPE(MessageButtons)
Q_DECLARE_METATYPE(MessageIcon)
Q_DECLARE_METATYPE(MessageAnswer)

namespace {

// What a test saw of a real message box.
struct SeenBox {
    // Stays false when the modal that came up was no message box, which tells that case from a box
    // with empty texts.
    bool found = false;
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    // Sorted by look, so not in the order on the screen.
    QStringList buttons;
    QString defaultButton;
    // Kept apart from the default button because pressKey sends its keys to the widget with the
    // focus.
    QString focusedButton;
    bool applicationModal = false;
};

// Copies plain values out of the box, so that the checks can run after the box has been answered.
SeenBox look(QMessageBox *box)
{
    SeenBox seen;
    seen.found = true;
    seen.title = box->windowTitle();
    seen.text = box->text();
    seen.icon = box->icon();
    for (QAbstractButton *button : box->buttons())
        seen.buttons.append(button->text());
    // Sorted so that the comparison does not hang on the order in which the box lays its buttons
    // out.
    seen.buttons.sort();
    if (box->defaultButton())
        seen.defaultButton = box->defaultButton()->text();
    // The focus may be nowhere or on something that is not a button. The cast then gives null and
    // focusedButton stays empty, which fails the comparison in the test.
    if (auto *focused = qobject_cast<QAbstractButton *>(box->focusWidget()))
        seen.focusedButton = focused->text();
    seen.applicationModal = box->windowModality() == Qt::ApplicationModal;
    return seen;
}

// Shows the real box, lets `answer` act on it, and returns what was seen and answered.
MessageAnswer showAndAnswer(const MessageRequest &request, SeenBox &seen,
                            const std::function<void(QMessageBox *)> &answer)
{
    // Registered before the call below, which waits for the box. Capturing by reference works
    // because this function's arguments are still alive while it waits.
    onNextModal([&](QWidget *modal) {
        auto *box = qobject_cast<QMessageBox *>(modal);
        if (!box) {
            // Any other modal is closed so that the waiting call can return; seen.found is then
            // still false.
            modal->close();
            return;
        }
        // Looked at before the answer, which takes the box down and can move the focus.
        seen = look(box);
        answer(box);
    });
    return Dialogs::message(request);
}

void pressKey(QMessageBox *box, Qt::Key key)
{
    // As a user does: to the widget that has the focus.
    QWidget *target = box->focusWidget() ? box->focusWidget() : box;
    QTest::keyClick(target, key);
}

// Returns the files the dialog offers for choosing, sorted. A failure comes back as a marker in
// angle brackets, so that the comparison in the test shows what went wrong instead of an empty
// list.
QStringList listedFiles(QFileDialog *dialog)
{
    auto *model = dialog->findChild<QFileSystemModel *>();
    if (!model)
        return {u"<no model>"_s};
    const QModelIndex folder = model->index(dialog->directory().absolutePath());
    // QFileSystemModel reads a folder in the background, and its rows arrive through the event
    // loop that qWaitFor keeps running. An empty folder would use up the five seconds and give the
    // marker too.
    if (!QTest::qWaitFor([&] { return model->rowCount(folder) > 0; }, 5000))
        return {u"<not loaded>"_s};
    QStringList names;
    for (int row = 0; row < model->rowCount(folder); ++row) {
        const QModelIndex index = model->index(row, 0, folder);
        // A QFileSystemModel can keep files that its name filter rejects as disabled rows instead
        // of hiding them, so a row counts only when it is enabled. Folders such as the one
        // makeFiles adds are left out.
        if (!model->isDir(index) && (model->flags(index) & Qt::ItemIsEnabled))
            names.append(model->fileName(index));
    }
    names.sort();
    return names;
}

// Types a name into the dialog's name box and confirms, as a user does. (selectFile leaves a name box that
// has the focus alone.)
void typeAndAccept(QFileDialog *dialog, const QString &name)
{
    if (auto *lineEdit = dialog->findChild<QLineEdit *>(u"fileNameEdit"_s))
        lineEdit->setText(name);
    else
        dialog->selectFile(name);
    // accept() is virtual, so the call through the base class still runs the file dialog's own
    // check of the name.
    static_cast<QDialog *>(dialog)->accept(); // QFileDialog makes accept() protected
}

// Closes the next message box that comes up, noting that it came.
void closeNextMessageBox(bool &seen, int triesLeft = 500)
{
    // A timer is needed because the box holds up the code that opened it until it is closed. Each
    // miss sets the next timer: with 500 tries left at the start there are at most 501 looks, 10
    // ms apart, about five seconds in all. After that `seen` stays false. It is held by reference,
    // so it has to live until the polling ends.
    QTimer::singleShot(10, [&seen, triesLeft] {
        // Until the notice is up, the active modal widget is the file dialog itself; the cast
        // fails on it and the polling goes on.
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            seen = true;
            box->close();
        } else if (triesLeft > 0) {
            closeNextMessageBox(seen, triesLeft - 1);
        }
    });
}

} // namespace

// QtTest runs the function ending in _data first and then calls the test of the same name once for
// each row.
class DialogsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void realBoxShowsRequest_data();
    void realBoxShowsRequest();
    void realBoxEscapeAndClose_data();
    void realBoxEscapeAndClose();
    void realBoxClickNo();
    void handlerAnswersEveryRequest();
    void handlerUnexpectedRequest();
    void handlersNest();
    void realOpenFileListsExactNameAnyCase();
    void realOpenFileWithoutNameListsEveryFile();
    void realOpenFileCancel();
    void fileDialogInJapanese();
    void fontDialogOpensAtTheFontANameStandsFor();
    void dialogsOpenCentred_data();
    void dialogsOpenCentred();
    void ownerWithNothingActive();

private:
    // One folder for all the tests of this object; files made by one test are still there in the
    // next.
    QTemporaryDir folder;
    void makeFiles();
};

// Can be called again on the same folder: opening for writing empties an existing file, and mkpath
// succeeds when the folder is there. A failed QVERIFY leaves only this helper, and the calling
// test carries on.
void DialogsTest::makeFiles()
{
    QVERIFY(folder.isValid());
    // Near misses around brinzdata2K.mdb: the same name in capitals, one with something before it,
    // one with something after it, one without the extension, and an unrelated .mdb file. No two
    // differ in case alone, so they stay five files on a file system that ignores case.
    for (const QString &name : {u"BRINZDATA2K.MDB"_s, u"other.mdb"_s, u"brinzdata2K.mdb.bak"_s,
                                u"xbrinzdata2K.mdb"_s, u"brinzdata2K"_s}) {
        QFile file(folder.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    // Gives listedFiles a folder to leave out.
    QVERIFY(QDir(folder.path()).mkpath(u"sub"_s));
}

void DialogsTest::realBoxShowsRequest_data()
{
    QTest::addColumn<MessageButtons>("buttons");
    QTest::addColumn<MessageIcon>("icon");
    QTest::addColumn<bool>("second");
    QTest::addColumn<int>("boxIcon");
    QTest::addColumn<QStringList>("buttonTexts");
    QTest::addColumn<QString>("preselected");
    QTest::addColumn<MessageAnswer>("enterAnswer");

    // In the sorted order that look produces: い (U+3044) comes before は (U+306F).
    const QStringList yesNo{u"いいえ"_s, u"はい"_s};
    QTest::newRow("yes/no, Yes preselected")
        << MessageButtons::YesNo << MessageIcon::Question << false << int(QMessageBox::Question) << yesNo
        << u"はい"_s << MessageAnswer::Yes;
    QTest::newRow("yes/no, No preselected")
        << MessageButtons::YesNo << MessageIcon::Question << true << int(QMessageBox::Question) << yesNo
        << u"いいえ"_s << MessageAnswer::No;
    QTest::newRow("ok, information") << MessageButtons::Ok << MessageIcon::Information << false
                                     << int(QMessageBox::Information) << QStringList{u"OK"_s} << u"OK"_s
                                     << MessageAnswer::Ok;
    // With a single button there is no second one to preselect, so the flag must change nothing.
    QTest::newRow("ok, warning, second default ignored")
        << MessageButtons::Ok << MessageIcon::Warning << true << int(QMessageBox::Warning)
        << QStringList{u"OK"_s} << u"OK"_s << MessageAnswer::Ok;
}

void DialogsTest::realBoxShowsRequest()
{
    QFETCH(MessageButtons, buttons);
    QFETCH(MessageIcon, icon);
    QFETCH(bool, second);
    QFETCH(int, boxIcon);
    QFETCH(QStringList, buttonTexts);
    QFETCH(QString, preselected);
    QFETCH(MessageAnswer, enterAnswer);

    // The caption and text must arrive unchanged. QMessageBox::text() returns the string as it was
    // set, so the tags show that nothing is escaped or stripped on the way, not how the text is
    // drawn.
    const MessageRequest request{u"登録の確認"_s, u"<b>ヒント</b> を登録します。よろしいですか"_s, buttons,
                                 icon, second};
    SeenBox seen;
    // Return goes to the focused button, so the answer follows the preselection: the row with
    // `second` set on a yes/no box expects いいえ to have the focus and No to come back.
    const MessageAnswer answer =
        showAndAnswer(request, seen, [](QMessageBox *box) { pressKey(box, Qt::Key_Return); });

    QVERIFY(seen.found);
    QCOMPARE(seen.title, request.caption);
    QCOMPARE(seen.text, request.text);
    QCOMPARE(int(seen.icon), boxIcon);
    QCOMPARE(seen.buttons, buttonTexts);
    QCOMPARE(seen.defaultButton, preselected);
    QCOMPARE(seen.focusedButton, preselected);
    QVERIFY(seen.applicationModal);
    QCOMPARE(answer, enterAnswer);
    // Nothing modal may be left over for the next test to run into.
    QVERIFY(!QApplication::activeModalWidget());
}

// Leaving a box without choosing counts as No on a yes/no box, whichever button is preselected,
// and as Ok where that is the only button.
void DialogsTest::realBoxEscapeAndClose_data()
{
    QTest::addColumn<MessageButtons>("buttons");
    QTest::addColumn<bool>("second");
    QTest::addColumn<bool>("closeBox");
    QTest::addColumn<MessageAnswer>("expected");

    QTest::newRow("yes/no, Esc") << MessageButtons::YesNo << false << false << MessageAnswer::No;
    QTest::newRow("yes/no No preselected, Esc")
        << MessageButtons::YesNo << true << false << MessageAnswer::No;
    QTest::newRow("yes/no, close box") << MessageButtons::YesNo << false << true << MessageAnswer::No;
    QTest::newRow("ok, Esc") << MessageButtons::Ok << false << false << MessageAnswer::Ok;
    QTest::newRow("ok, close box") << MessageButtons::Ok << false << true << MessageAnswer::Ok;
}

void DialogsTest::realBoxEscapeAndClose()
{
    QFETCH(MessageButtons, buttons);
    QFETCH(bool, second);
    QFETCH(bool, closeBox);
    QFETCH(MessageAnswer, expected);

    const MessageRequest request{u"確認"_s, u"よろしいですか"_s, buttons, MessageIcon::Question, second};
    SeenBox seen;
    const MessageAnswer answer = showAndAnswer(request, seen, [closeBox](QMessageBox *box) {
        // Two ways out that must give the same answer: close() reaches the box as a close event,
        // Esc as a key press.
        if (closeBox)
            box->close();
        else
            pressKey(box, Qt::Key_Escape);
    });
    QVERIFY(seen.found);
    QCOMPARE(answer, expected);
}

// Yes is the preselected button here, so No can only come from the button that was clicked.
void DialogsTest::realBoxClickNo()
{
    const MessageRequest request{u"確認"_s, u"よろしいですか"_s, MessageButtons::YesNo, MessageIcon::Question,
                                 false};
    SeenBox seen;
    const MessageAnswer answer = showAndAnswer(request, seen, [](QMessageBox *box) {
        for (QAbstractButton *button : box->buttons())
            if (button->text() == u"いいえ"_s)
                QTest::mouseClick(button, Qt::LeftButton);
    });
    QVERIFY(seen.found);
    QCOMPARE(answer, MessageAnswer::No);
}

// Answers are handed out in the order they were queued, for each kind of dialog: the first message
// gets No and the second Yes, although file, colour and font answers were queued in between and
// after.
void DialogsTest::handlerAnswersEveryRequest()
{
    DialogScript script;
    script.expect(MessageAnswer::No);
    script.expect(MessageAnswer::Yes);
    script.expectFile(u"/tmp/x/brinzdata2K.mdb"_s);
    // An empty optional plays the user cancelling the file dialog.
    script.expectFile(std::nullopt);
    script.expectColor(QColor(Qt::red));
    script.expectFont(QFont(u"IPAゴシック"_s, 12));

    const MessageRequest first{u"削除の確認"_s, u"すべて"_s, MessageButtons::YesNo, MessageIcon::Question,
                               true};
    const MessageRequest second{u"確認"_s, u"次"_s, MessageButtons::YesNo, MessageIcon::Warning, false};
    QCOMPARE(Dialogs::message(first), MessageAnswer::No);
    QCOMPARE(Dialogs::message(second), MessageAnswer::Yes);

    const OpenFileRequest fileRequest{u"商品リンクパスを指定する"_s, u"MDB ファイル(*.mdb)"_s,
                                      u"brinzdata2K.mdb"_s, u"/"_s};
    // The scripted path comes back as queued, though this test creates no such file.
    QCOMPARE(Dialogs::openFile(nullptr, fileRequest), std::optional<QString>(u"/tmp/x/brinzdata2K.mdb"_s));
    QCOMPARE(Dialogs::openFile(nullptr, OpenFileRequest{}), std::optional<QString>());
    QCOMPARE(Dialogs::chooseColor(nullptr, QColor(Qt::blue)), std::optional<QColor>(QColor(Qt::red)));
    QCOMPARE(Dialogs::chooseFont(nullptr, QFont(u"IPA明朝"_s, 9))->family(), u"IPAゴシック"_s);

    QCOMPARE(script.asked().size(), 2);
    QCOMPARE(script.asked()[0].caption, first.caption);
    QCOMPARE(script.asked()[0].text, first.text);
    QCOMPARE(script.asked()[0].secondButtonDefault, true);
    QCOMPARE(script.asked()[1].icon, MessageIcon::Warning);
    QCOMPARE(script.askedFiles().size(), 2);
    QCOMPARE(script.askedFiles()[0].title, fileRequest.title);
    QCOMPARE(script.askedFiles()[0].description, fileRequest.description);
    QCOMPARE(script.askedFiles()[0].fileName, fileRequest.fileName);
    QCOMPARE(script.askedFiles()[0].initialFolder, fileRequest.initialFolder);
    QCOMPARE(script.askedColors(), QList<QColor>{QColor(Qt::blue)});
    // value(0) gives a default font when nothing was recorded, so the comparison fails instead of
    // reading past the end of the list.
    QCOMPARE(script.askedFonts().value(0).family(), u"IPA明朝"_s);
    QVERIFY(script.allAnswered());
    QCOMPARE(script.unexpected(), 0);
    QVERIFY(!QApplication::activeModalWidget());
}

void DialogsTest::handlerUnexpectedRequest()
{
    DialogScript script;
    // Has to come before the call that warns. QtTest also fails the test when an announced message
    // does not appear, so the warning itself is checked here.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"unexpected message box"_s));
    QCOMPARE(Dialogs::message({u"注意"_s, u"何か"_s, MessageButtons::Ok, MessageIcon::Information, false}),
             MessageAnswer::None);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"unexpected file dialog"_s));
    QCOMPARE(Dialogs::openFile(nullptr, OpenFileRequest{}), std::optional<QString>());
    QCOMPARE(script.unexpected(), 2);
    QCOMPARE(script.asked().size(), 1);
}

void DialogsTest::handlersNest()
{
    DialogScript outer;
    outer.expect(MessageAnswer::Yes);
    {
        // A new script takes over as the handler, and its end brings the previous one back. The
        // outer script's queued Yes must still be unused then, and its record must hold only the
        // one request made after the inner block.
        DialogScript inner;
        inner.expect(MessageAnswer::No);
        QCOMPARE(Dialogs::handler(), &inner);
        QCOMPARE(Dialogs::message({}), MessageAnswer::No);
    }
    QCOMPARE(Dialogs::handler(), &outer);
    QCOMPARE(Dialogs::message({}), MessageAnswer::Yes);
    QCOMPARE(outer.asked().size(), 1);
}

// The file name in the request is the filter, whole and without regard to case, while the
// description is only shown. So other.mdb is not listed although the description reads *.mdb.
void DialogsTest::realOpenFileListsExactNameAnyCase()
{
    makeFiles();
    QStringList listed;
    QString title;
    QString shownFolder;
    bool refusal = false;
    QString fileType;
    onNextModal([&](QWidget *modal) {
        auto *dialog = qobject_cast<QFileDialog *>(modal);
        if (!dialog) {
            modal->close();
            return;
        }
        title = dialog->windowTitle();
        // Found by the object names that Qt gives the parts of its own file dialog; a platform's
        // native dialog has no such children.
        if (auto *types = dialog->findChild<QComboBox *>(u"fileTypeCombo"_s))
            fileType = types->currentText();
        shownFolder = dialog->directory().absolutePath();
        listed = listedFiles(dialog);
        // A name that is not there is refused with a notice and the dialog stays open.
        closeNextMessageBox(refusal);
        typeAndAccept(dialog, u"missing.mdb"_s);
        // If the missing name was taken after all, the dialog has ended and there is nothing left
        // to type into; the checks after the call then fail.
        if (!dialog->isVisible())
            return;
        typeAndAccept(dialog, u"BRINZDATA2K.MDB"_s);
    });
    const std::optional<QString> chosen =
        Dialogs::openFile(nullptr, {u"商品リンクパスを指定する"_s, u"MDB ファイル(*.mdb)"_s,
                                    u"brinzdata2K.mdb"_s, folder.path()});

    QCOMPARE(title, u"商品リンクパスを指定する"_s);
    QCOMPARE(shownFolder, QDir(folder.path()).absolutePath());
    QCOMPARE(listed, QStringList{u"BRINZDATA2K.MDB"_s});
    QVERIFY(refusal);
    QCOMPARE(fileType, u"MDB ファイル(*.mdb)"_s);
    // The path carries the name as it is on the disk, in capitals, not as the request spelled it.
    QCOMPARE(chosen, std::optional<QString>(QDir(folder.path()).absoluteFilePath(u"BRINZDATA2K.MDB"_s)));
}

// An empty file name means no filter: all five files of makeFiles are offered, with or without the
// .mdb extension.
void DialogsTest::realOpenFileWithoutNameListsEveryFile()
{
    makeFiles();
    QStringList listed;
    onNextModal([&](QWidget *modal) {
        auto *dialog = qobject_cast<QFileDialog *>(modal);
        if (!dialog) {
            modal->close();
            return;
        }
        listed = listedFiles(dialog);
        typeAndAccept(dialog, u"other.mdb"_s);
    });
    const std::optional<QString> chosen =
        Dialogs::openFile(nullptr, {u"顧客リンクパスを指定する"_s, QString(), QString(), folder.path()});

    // In QString's order: capitals come before small letters, and a name comes before a longer one
    // that begins with it.
    const QStringList every{u"BRINZDATA2K.MDB"_s, u"brinzdata2K"_s, u"brinzdata2K.mdb.bak"_s, u"other.mdb"_s,
                            u"xbrinzdata2K.mdb"_s};
    QCOMPARE(listed, every);
    QCOMPARE(chosen, std::optional<QString>(QDir(folder.path()).absoluteFilePath(u"other.mdb"_s)));
}

void DialogsTest::realOpenFileCancel()
{
    makeFiles();
    bool seen = false;
    onNextModal([&](QWidget *modal) {
        seen = qobject_cast<QFileDialog *>(modal) != nullptr;
        // The name of an existing file is in the box when the dialog is closed, so an empty result
        // shows that a cancel does not pick up what was typed.
        if (auto *lineEdit = modal->findChild<QLineEdit *>(u"fileNameEdit"_s))
            lineEdit->setText(u"other.mdb"_s);
        modal->close();
    });
    const std::optional<QString> chosen =
        Dialogs::openFile(nullptr, {u"title"_s, u"MDB ファイル(*.mdb)"_s, u"other.mdb"_s, folder.path()});
    QVERIFY(seen);
    QCOMPARE(chosen, std::optional<QString>());
}

// The set-up installs Qt's Japanese texts; the standard dialog then speaks Japanese.
void DialogsTest::fileDialogInJapanese()
{
    QVERIFY(Dialogs::installJapaneseQtTexts());
    makeFiles();
    QStringList buttons;
    QString lookIn;
    onNextModal([&](QWidget *modal) {
        if (auto *box = modal->findChild<QDialogButtonBox *>())
            for (QAbstractButton *button : box->buttons())
                buttons.append(button->text());
        if (auto *label = modal->findChild<QLabel *>(u"lookInLabel"_s))
            lookIn = label->text();
        modal->close();
    });
    Dialogs::openFile(nullptr,
                      {u"商品リンクパスを指定する"_s, u"MDB ファイル(*.mdb)"_s, QString(), folder.path()});
    // キ (U+30AD) sorts before 開 (U+958B). The &O is the button's mnemonic, which text() keeps.
    buttons.sort();
    QCOMPARE(buttons, (QStringList{u"キャンセル"_s, u"開く(&O)"_s}));
    // An empty text would mean that the label was not found, so it must not pass for a translated
    // one.
    QVERIFY2(!lookIn.isEmpty() && !lookIn.contains(u"Look"_s), qPrintable(lookIn));
}

// A name that an installed family stands in for (as the layouts' Windows font names do) opens the font
// dialog at that family, in the style and size asked for, not at the first family of its list.
void DialogsTest::fontDialogOpensAtTheFontANameStandsFor()
{
    // The substitution holds for the whole application and is not taken back at the end of the
    // test.
    QFont::insertSubstitution(u"見本明朝"_s, u"IPA P明朝"_s);
    QFont asked(u"見本明朝"_s);
    asked.setPointSize(16); // the dialog offers whole points only
    asked.setBold(false);
    // QFontInfo names the family really used for drawing, so the checks below compare with what
    // this machine resolves the name to.
    const QString standIn = QFontInfo(asked).family();
    QVERIFY2(QFontDatabase::hasFamily(standIn), qPrintable(standIn));
    QVERIFY(!QFontDatabase::hasFamily(u"見本明朝"_s));

    QFont shown;
    QString family;
    onNextModal([&](QWidget *modal) {
        if (auto *dialog = qobject_cast<QFontDialog *>(modal)) {
            shown = dialog->currentFont();
            // A font dialog has several lists; findChild returns the first, which the test takes
            // for the list of families. It is read besides currentFont() because the font could be
            // right while the list stands on another row.
            if (auto *list = dialog->findChild<QAbstractItemView *>())
                if (list->currentIndex().isValid())
                    family = list->currentIndex().data().toString();
        }
        modal->close();
    });
    QCOMPARE(Dialogs::chooseFont(nullptr, asked), std::optional<QFont>());
    QCOMPARE(shown.family(), standIn);
    QCOMPARE(family, standIn);
    QCOMPARE(shown.pointSize(), 16);
    QVERIFY(!shown.bold());
    QVERIFY(!shown.italic());
}

namespace {
// The Dialogs call that a row of dialogsOpenCentred makes.
enum class Kind { Message, File, Colour, Font };
} // namespace
// Must stand at global scope, after the enum and before addColumn<Kind> uses it, which is why the
// unnamed namespace is closed first.
Q_DECLARE_METATYPE(Kind)

void DialogsTest::dialogsOpenCentred_data()
{
    QTest::addColumn<Kind>("kind");
    // When true, the main window is passed as the owner and the dialog must open over it. When
    // false, no owner is passed and it must open over the active window. Dialogs::message is
    // called without an owner, so its row is false.
    QTest::addColumn<bool>("ownerGiven");

    QTest::newRow("message box") << Kind::Message << false;
    QTest::newRow("file dialog, its owner") << Kind::File << true;
    QTest::newRow("file dialog, the active window") << Kind::File << false;
    QTest::newRow("colour dialog") << Kind::Colour << false;
    QTest::newRow("font dialog") << Kind::Font << true;
}

// On the window it belongs to, not at the screen's corner: a main window and a smaller one in front of it.
void DialogsTest::dialogsOpenCentred()
{
    QFETCH(Kind, kind);
    QFETCH(bool, ownerGiven);

    // Within the screen, with the two centres apart and room around the front one for every dialog.
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    QWidget main;
    main.setGeometry(screen);
    main.show();
    QWidget front;
    // On a screen of 1920 by 1080 at 0,0 the screen's centre is 959,539 and this window's top left
    // corner is 879,474, which puts its centre at 978,548. The two centres are then 19 + 9 = 28
    // apart, far more than the 2 allowed below, so a dialog over the wrong window fails.
    front.setGeometry(QRect(0, 0, 200, 150).translated(screen.center() + QPoint(20, 10) - QPoint(100, 75)));
    front.show();
    front.activateWindow();
    // The rows without an owner rely on the front window being the active one when the dialog
    // opens.
    QVERIFY(QTest::qWaitForWindowActive(&front));
    QWidget *owner = ownerGiven ? &main : nullptr;
    const QWidget &expected = ownerGiven ? main : front;

    QRect seen;
    onNextModal([&](QWidget *modal) {
        // Read before the close, while the dialog is still where it opened.
        seen = modal->frameGeometry();
        modal->close();
    });
    switch (kind) {
    case Kind::Message:
        Dialogs::message(
            {u"確認"_s, u"よろしいですか"_s, MessageButtons::YesNo, MessageIcon::Question, false});
        break;
    case Kind::File:
        Dialogs::openFile(owner, {u"title"_s, QString(), QString(), QDir::tempPath()});
        break;
    case Kind::Colour:
        Dialogs::chooseColor(owner, QColor(Qt::red));
        break;
    case Kind::Font:
        Dialogs::chooseFont(owner, QFont());
        break;
    }
    // A default QRect is not valid, so this fails when the callback never ran.
    QVERIFY(seen.isValid());
    const QPoint offset = seen.center() - expected.frameGeometry().center();
    // Halving odd widths and heights in whole pixels can shift a centre slightly, hence the small
    // allowance.
    QVERIFY2(offset.manhattanLength() <= 2, qPrintable(u"%1,%2"_s.arg(offset.x()).arg(offset.y())));
}

// A bare X server may leave every window inactive: the box still goes on the program's window.
void DialogsTest::ownerWithNothingActive()
{
    QWidget main;
    main.setGeometry(100, 100, 900, 600);
    // A second visible window, so that ownerWindow() has a choice to make with neither of them
    // active.
    QWidget small;
    small.setGeometry(50, 50, 200, 100);
    main.show();
    small.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    QApplication::setActiveWindow(nullptr);
    // Where a window stays active in spite of the line above, the case cannot be set up and the
    // test is skipped.
    if (QApplication::activeWindow())
        QSKIP("the platform keeps a window active");
    QCOMPARE(Dialogs::ownerWindow(), &main);

    // Never shown, so no window manager can move it, and the offset below comes from centreOn
    // alone.
    QLabel box(u"ヒント"_s);
    box.setWindowFlag(Qt::Window);
    box.resize(300, 200);
    Dialogs::centreOn(&box, Dialogs::ownerWindow());
    const QPoint offset = box.frameGeometry().center() - main.frameGeometry().center();
    QVERIFY(offset.manhattanLength() <= 2);
}

// The widgets need the QApplication that this macro creates. The include after it brings in the
// meta-object code that Q_OBJECT calls for in a class declared in a .cpp file.
QTEST_MAIN(DialogsTest)
#include "tst_dialogs.moc"
