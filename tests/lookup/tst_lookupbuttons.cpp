/*
 * Clicks the customer and postal lookup buttons of the quotation tab and checks what reaches its
 * fields. A ModalWatcher is given the step to run inside the dialog before the button is clicked.
 * After the click, seen() tells whether a dialog came up, and the fields are compared. Each test
 * also expects DialogScript to have recorded no question.
 */
#include "LookupDriver.h"
#include "platform/controls/ComboBox.h"
#include "platform/controls/CommandButton.h"
#include "platform/controls/MemoBox.h"
#include "platform/controls/TextBox.h"
#include "quotation/MainWindowFixture.h"
#include "support/DialogScript.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QTableView>

using namespace Qt::StringLiterals;
using namespace LookupDriver;

// The quotation tab's two lookup buttons with the real lookup libraries.
class LookupButtonsTest : public QObject {
    Q_OBJECT

    static bool hasFocus(QWidget *w)
    {
        // Focus may sit on a child widget inside the control, so a descendant counts as well. With
        // no focus widget at all the answer is false.
        QWidget *focus = QApplication::focusWidget();
        return focus && (focus == w || w->isAncestorOf(focus));
    }

private Q_SLOTS:
    void initTestCase() { useBuiltLibraries(); }
    void cleanupTestCase() { ComponentLoader::setSearchFolder(QString()); }

    void customerChosen()
    {
        MainWindowFixture f;
        DialogScript dialogs;
        QuotationTab &q = f.quotation();
        // One reading is stored in hiragana, the other in half-width katakana with a separate
        // voicing mark. The search below types full-width ヤマモト and must still find ﾔﾏﾓﾄｺｳｷﾞｮｳ by
        // its beginning.
        f.state.DataDB.Execute(u"insert into 顧客マスタ (顧客名, 顧客情報, ふりがな, 敬称) values "
                               "('山田商店', '東京都港区', 'やまだしょうてん', '御中'), "
                               "('山本工業', '大阪府', 'ﾔﾏﾓﾄｺｳｷﾞｮｳ', '様')"_s);
        q.cmb顧客名->setText(u"前の客"_s);
        q.txt件名->setFocus(Qt::OtherFocusReason);
        ModalWatcher watcher([](QWidget *dialog) {
            typeInto(control<QLineEdit>(dialog, u"txtかな"_s), u"ヤマモト"_s);
            control<QAbstractButton>(dialog, u"cmd検索"_s)->click();
            // One match, then the empty row that ends the grid.
            QCOMPARE(column(control<QTableView>(dialog, u"Grid参照"_s), 0),
                     (QStringList{u"山本工業"_s, QString()}));
            control<QAbstractButton>(dialog, u"cmd選択"_s)->click();
        });
        q.cmd顧客参照->click();
        QVERIFY(watcher.seen());
        QCOMPARE(q.cmb顧客名->text(), u"山本工業"_s);
        QTRY_VERIFY(hasFocus(q.cmb顧客名));
        // The address is expected once focus has left the name box, so the test moves it on and
        // lets pending events run before it compares.
        q.txt件名->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        QCOMPARE(q.txt顧客情報->text(), u"大阪府"_s);
        QVERIFY(dialogs.asked().isEmpty());
    }

    void customerNotChosen()
    {
        MainWindowFixture f;
        DialogScript dialogs;
        QuotationTab &q = f.quotation();
        q.cmb顧客名->setText(u"前の客"_s);
        q.txt件名->setFocus(Qt::OtherFocusReason);
        ModalWatcher watcher([](QWidget *dialog) {
            control<QAbstractButton>(dialog, u"cmd検索"_s)->click();
            // Escape goes to whatever holds the focus after the search, as a user's key press
            // would.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        });
        q.cmd顧客参照->click();
        QVERIFY(watcher.seen());
        QCOMPARE(q.cmb顧客名->text(), u"前の客"_s);
        // Without a choice the focus goes back to the field that had it before the click, not to
        // the name box. QTRY_VERIFY waits, as the focus may arrive after the click returns.
        QTRY_VERIFY(hasFocus(q.txt件名));
        QVERIFY(dialogs.asked().isEmpty());
    }

    void postalAnswer_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        // The typed 1000001 and 1-1 come out as 〒, the code split three and four, a CRLF and the
        // house number.
        QTest::newRow("into an empty box") << QString() << u"〒100-0001\r\n1-1"_s;
        QTest::newRow("a box with text keeps it") << u"東京都"_s << u"東京都"_s;
    }
    void postalAnswer()
    {
        QFETCH(QString, before);
        QFETCH(QString, after);
        MainWindowFixture f;
        DialogScript dialogs;
        QuotationTab &q = f.quotation();
        q.txt顧客情報->setText(before);
        ModalWatcher watcher([](QWidget *dialog) {
            typeInto(control<QLineEdit>(dialog, u"TXT郵便番号"_s), u"1000001"_s);
            typeInto(control<QLineEdit>(dialog, u"TXT番地"_s), u"1-1"_s);
            control<QAbstractButton>(dialog, u"cmd選択"_s)->click();
        });
        q.cmd郵便->click();
        QVERIFY(watcher.seen());
        QCOMPARE(q.txt顧客情報->text(), after);
        QVERIFY(dialogs.asked().isEmpty());
    }

    // A dialog that cannot load leaves the box as it was and says nothing; once the data file is whole
    // again the next lookup opens.
    void postalLoadingFails()
    {
        MainWindowFixture f;
        DialogScript dialogs;
        QuotationTab &q = f.quotation();
        // Renaming the table makes loading fail but keeps its rows, so that renaming it back
        // restores the file.
        f.state.DataDB.Execute(u"alter table 都道府県 rename to 都道府県の控え"_s);
        {
            // The inner block ends this watcher before the next one is made; its step would close
            // the second dialog too early.
            ModalWatcher watcher([](QWidget *dialog) { dialog->close(); });
            q.cmd郵便->click();
            QVERIFY(!watcher.seen());
        }
        QCOMPARE(q.txt顧客情報->text(), QString());
        QVERIFY(dialogs.asked().isEmpty());

        f.state.DataDB.Execute(u"alter table 都道府県の控え rename to 都道府県"_s);
        ModalWatcher watcher([](QWidget *dialog) {
            typeInto(control<QLineEdit>(dialog, u"TXT郵便番号"_s), u"1000001"_s);
            control<QAbstractButton>(dialog, u"cmd選択"_s)->click();
        });
        q.cmd郵便->click();
        QVERIFY(watcher.seen());
        // Without a house number the CRLF still follows the code.
        QCOMPARE(q.txt顧客情報->text(), u"〒100-0001\r\n"_s);
    }
};

QTEST_MAIN(LookupButtonsTest)
#include "tst_lookupbuttons.moc"
