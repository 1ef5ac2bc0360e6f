/*
 * Clicks the customer and postal lookup buttons in a main window and checks the boxes, the focus
 * and the calls the lookup library logged. A test first chooses the library's answers through
 * environment variables and, for loading failures, the loader's search folder; then it clicks and
 * reads the log back. Environment, search folder and log outlive a single test, so init() puts
 * them back to a known state each time. Both failure tests draw their rows from failures() and
 * turn them into a folder with folder().
 */
#include "MainWindowFixture.h"
#include "platform/component/ComponentLoader.h"
#include "lookup/KokyakuKestInterface.h"
#include "platform/controls/ComboBox.h"
#include "platform/controls/CommandButton.h"
#include "platform/controls/MemoBox.h"
#include "platform/controls/TextBox.h"
#include "support/DialogScript.h"

#include <QFile>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

// The customer and postal lookup buttons of the quotation tab, against stand-in lookup libraries that
// answer from the environment (tests/quotation/fakelookup).
class LookupTest : public QObject {
    Q_OBJECT

    QTemporaryDir scratch;
    QString logPath;

    // A composite control may hand the focus to an inner editor, so a focused descendant counts
    // too. With no focus widget at all the answer is false.
    static bool hasFocus(QWidget *w)
    {
        QWidget *focus = QApplication::focusWidget();
        return focus && (focus == w || w->isAncestorOf(focus));
    }
    QStringList logged() const
    {
        QFile file(logPath);
        // A log that was never written reads as an empty list, which is how a test sees that no
        // dialog was reached.
        if (!file.open(QIODevice::ReadOnly))
            return {};
        // Skipping empty parts keeps a closing newline from counting as one more call.
        return QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
    }
    static void answer(const QByteArray &name, const QString &value) { qputenv(name, value.toUtf8()); }

    // Where the loader looks, by a row's name.
    static QString folder(const QString &kind, const QString &empty)
    {
        if (kind == u"no library")
            return empty;
        // Rows that fail by mode leave the kind empty and fall through to the working library.
        // "factory throws", for instance, loads from FAKE_LOOKUP_DIR and fails only through
        // throw-create.
        if (kind == u"no factory")
            return QStringLiteral(NO_FACTORY_DIR);
        return QStringLiteral(FAKE_LOOKUP_DIR);
    }
    // The first two rows break the loading through the search folder, the other four break a later
    // step through KEST_FAKE_MODE. A new row needs just one of the two columns filled.
    static void failures()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("mode");
        QTest::newRow("no library") << u"no library"_s << QString();
        QTest::newRow("no factory") << u"no factory"_s << QString();
        QTest::newRow("class not created") << QString() << u"none"_s;
        QTest::newRow("factory throws") << QString() << u"throw-create"_s;
        QTest::newRow("FormShow throws") << QString() << u"throw-show"_s;
        QTest::newRow("SetRetVal throws") << QString() << u"throw-retval"_s;
    }

private Q_SLOTS:
    void init()
    {
        // Qt Test calls init() before each data row as well, so rows of one table cannot see each
        // other's log or answers.
        logPath = scratch.filePath(u"calls.log"_s);
        QFile::remove(logPath);
        answer("KEST_FAKE_LOG", logPath);
        // An answer left from the preceding test would otherwise be given again by the library,
        // since the variables belong to the process.
        for (const char *name :
             {"KEST_FAKE_MODE", "KEST_FAKE_CUSTOMER", "KEST_FAKE_CODE", "KEST_FAKE_ADDRESS"})
            qunsetenv(name);
        // The failure tests point the loader elsewhere and do not restore it themselves.
        ComponentLoader::setSearchFolder(QStringLiteral(FAKE_LOOKUP_DIR));
    }
    void cleanupTestCase() { ComponentLoader::setSearchFolder(QString()); }

    void loaderLooksBesideTheProgram()
    {
        ComponentLoader::setSearchFolder(QString());
        QCOMPARE(ComponentLoader::searchFolder(), QCoreApplication::applicationDirPath());
        QVERIFY(!ComponentLoader::create(u"NoSuchProject.ClsNone"_s));
        QVERIFY(!ComponentLoader::create(u"without a dot"_s));
        ComponentLoader::setSearchFolder(QStringLiteral(FAKE_LOOKUP_DIR));
        // The positive case shows that the folder and library work, so the two refusals after it
        // come from the class name and the interface type.
        QVERIFY(ComponentLoader::createAs<KokyakuKestInterface>(u"PrjKokyakuKest.ClsKokyakuKest"_s));
        // A class the library has not, and an object that is not of the interface asked for.
        QVERIFY(!ComponentLoader::create(u"PrjKokyakuKest.ClsOther"_s));
        QVERIFY(!ComponentLoader::createAs<KokyakuKestInterface>(u"PrjYubinKest.ClsYubinKest"_s));
    }

    void customerChosen()
    {
        MainWindowFixture f;
        DialogScript dialogs;
        QuotationTab &q = f.quotation();
        f.state.DataDB.Execute(
            u"insert into 顧客マスタ (顧客名, 顧客情報, 敬称) values ('山田商店', '東京都', '御中')"_s);
        q.cmb顧客名->setText(u"前の客"_s);
        // Focus starts in another box, so finding it in the customer box afterwards proves that
        // the lookup moved it.
        q.txt件名->setFocus(Qt::OtherFocusReason);
        answer("KEST_FAKE_CUSTOMER", u"山田商店"_s);
        q.cmd顧客参照->click();
        QCOMPARE(q.cmb顧客名->text(), u"山田商店"_s);
        QVERIFY(hasFocus(q.cmb顧客名));
        // Putting the chosen name into the box does not fetch the stored information yet; that
        // waits until the box is left.
        QVERIFY(q.txt顧客情報->text().isEmpty());
        QCOMPARE(logged(),
                 QStringList{u"customer dataFile="_s + f.state.DataFile + u" colorSet=1 dataMode="_s});
        // The stored customer's information comes with leaving the box, as for a typed name.
        q.txt件名->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        QCOMPARE(q.txt顧客情報->text(), u"東京都"_s);
        QCOMPARE(q.cmb敬称->text(), u"御中"_s);
        QVERIFY(dialogs.asked().isEmpty());
    }

    // With no customer set, the dialog is shown once and returns nothing. Name and focus then stay
    // as they were, unlike after a failure, where the focus moves to the customer box.
    void customerNotChosen()
    {
        MainWindowFixture f;
        DialogScript dialogs;
        QuotationTab &q = f.quotation();
        q.cmb顧客名->setText(u"前の客"_s);
        q.txt件名->setFocus(Qt::OtherFocusReason);
        q.cmd顧客参照->click();
        QCOMPARE(logged().size(), 1);
        QCOMPARE(q.cmb顧客名->text(), u"前の客"_s);
        QVERIFY(hasFocus(q.txt件名));
        QVERIFY(dialogs.asked().isEmpty());
    }

    void customerLookupFails_data() { failures(); }
    void customerLookupFails()
    {
        QFETCH(QString, kind);
        QFETCH(QString, mode);
        QTemporaryDir empty;
        ComponentLoader::setSearchFolder(folder(kind, empty.path()));
        answer("KEST_FAKE_MODE", mode);
        // A valid answer is prepared even though the lookup fails, so the unchanged name shows
        // that nothing of it gets through.
        answer("KEST_FAKE_CUSTOMER", u"山田商店"_s);
        MainWindowFixture f;
        DialogScript dialogs;
        QuotationTab &q = f.quotation();
        q.cmb顧客名->setText(u"前の客"_s);
        q.txt件名->setFocus(Qt::OtherFocusReason);
        q.cmd顧客参照->click();
        QCOMPARE(q.cmb顧客名->text(), u"前の客"_s);
        // Each kind of failure passes without a message and leaves the user in the name box, ready
        // to type.
        QVERIFY(hasFocus(q.cmb顧客名));
        QVERIFY(dialogs.asked().isEmpty());
    }

    void postalAnswer_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("after");
        const QString address = u"東京都千代田区丸の内1-1"_s;
        // Seven digits are split three and four: 1234567 becomes 〒123-4567, followed by CR LF and
        // the address.
        QTest::newRow("seven digits")
            << QString() << u"1234567"_s << address << u"〒123-4567\r\n東京都千代田区丸の内1-1"_s;
        QTest::newRow("hyphen already")
            << QString() << u"123-4567"_s << address << u"〒123-4567\r\n東京都千代田区丸の内1-1"_s;
        // A code that is not seven digits long gets the mark but no hyphen: 12345 becomes 〒12345.
        QTest::newRow("five digits") << QString() << u"12345"_s << address
                                     << u"〒12345\r\n東京都千代田区丸の内1-1"_s;
        QTest::newRow("box holds text") << u"手で書いた"_s << u"1234567"_s << address << u"手で書いた"_s;
        // A single blank already counts as content, so the box is not filled.
        QTest::newRow("box holds a blank") << u" "_s << u"1234567"_s << address << u" "_s;
        // Without a code the address alone is not written.
        QTest::newRow("empty code") << QString() << QString() << address << QString();
        QTest::newRow("nothing chosen") << u"前の情報"_s << QString() << QString() << u"前の情報"_s;
    }
    void postalAnswer()
    {
        QFETCH(QString, before);
        QFETCH(QString, code);
        QFETCH(QString, address);
        QFETCH(QString, after);
        MainWindowFixture f;
        DialogScript dialogs;
        QuotationTab &q = f.quotation();
        q.txt顧客情報->setText(before);
        q.txt件名->setFocus(Qt::OtherFocusReason);
        answer("KEST_FAKE_CODE", code);
        answer("KEST_FAKE_ADDRESS", address);
        q.cmd郵便->click();
        QCOMPARE(q.txt顧客情報->text(), after);
        // Counting the breaks in the displayed text catches a CR LF that would show as two line
        // breaks instead of one.
        QCOMPARE(q.txt顧客情報->toPlainText().count(u'\n'), after.count(u'\n'));
        // The dialog is shown whatever the box holds, fed the data file and the dictionary only.
        QCOMPARE(logged(), QStringList{u"postal data="_s + f.state.DataFile + u" yubin="_s +
                                       f.state.YubinFile + u" colorSet=1 dtDir= yubinDir="_s});
        QVERIFY(hasFocus(q.txt件名));
        QVERIFY(dialogs.asked().isEmpty());
    }

    void postalDictionaryMissing()
    {
        MainWindowFixture f;
        DialogScript dialogs;
        // The expected answer has to be scripted before the click that raises the message.
        dialogs.expect(MessageAnswer::Ok);
        QuotationTab &q = f.quotation();
        QVERIFY(QFile::remove(f.state.YubinFile));
        answer("KEST_FAKE_CODE", u"1234567"_s);
        q.cmd郵便->click();
        QCOMPARE(dialogs.asked().size(), 1);
        QCOMPARE(dialogs.asked()[0].caption, u"ファイルチェック"_s);
        QCOMPARE(dialogs.asked()[0].text, u"郵便番号辞書がありません。確認してください。"_s);
        // An empty log proves that the dictionary is checked before the dialog is shown.
        QVERIFY(logged().isEmpty());
        QVERIFY(q.txt顧客情報->text().isEmpty());
    }

    void postalLookupFails_data() { failures(); }
    void postalLookupFails()
    {
        QFETCH(QString, kind);
        QFETCH(QString, mode);
        QTemporaryDir empty;
        ComponentLoader::setSearchFolder(folder(kind, empty.path()));
        answer("KEST_FAKE_MODE", mode);
        answer("KEST_FAKE_CODE", u"1234567"_s);
        answer("KEST_FAKE_ADDRESS", u"東京都"_s);
        MainWindowFixture f;
        DialogScript dialogs;
        QuotationTab &q = f.quotation();
        q.txt件名->setFocus(Qt::OtherFocusReason);
        q.cmd郵便->click();
        QVERIFY(q.txt顧客情報->text().isEmpty());
        // Unlike the customer button, a failed postal lookup leaves the focus where it was.
        QVERIFY(hasFocus(q.txt件名));
        QVERIFY(dialogs.asked().isEmpty());
    }
};

// The class with Q_OBJECT lives in this source file, so its moc output has to be included after
// it.
QTEST_MAIN(LookupTest)
#include "tst_lookup.moc"
