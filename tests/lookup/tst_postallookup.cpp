/*
 * Loads the postal lookup library through ComponentLoader and runs it as a calling program does.
 * lookUp() creates an object, sets its file paths, shows the dialog with a step to perform inside
 * it, and collects the code and address afterwards. The result of a choice lives in the library
 * and not in the object, so several tests make an earlier choice first to prove that a later
 * lookup does not hand it back. Each test row works on its own copy of the data files.
 */
#include "LookupDriver.h"
#include "lookup/YubinKestInterface.h"
#include "platform/db/Database.h"
#include "support/TestData.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <memory>
#include <optional>

using namespace Qt::StringLiterals;
using namespace LookupDriver;

namespace {
QComboBox *list(QWidget *dialog, const QString &name)
{
    return control<QComboBox>(dialog, name);
}
QLineEdit *box(QWidget *dialog, const QString &name)
{
    return control<QLineEdit>(dialog, name);
}
// The texts in list order, so that both the number of items and their sequence can be compared.
QStringList items(const QComboBox *combo)
{
    QStringList texts;
    for (int i = 0; i < combo->count(); ++i)
        texts << combo->itemText(i);
    return texts;
}
void setHomeArea(const QString &dataFile, bool on, const std::optional<QString> &area)
{
    // The update has no condition, so it changes whatever settings rows exist. No area is written
    // as Null, which is not the same as an empty text.
    Database db = Database::open(dataFile);
    db.Execute(u"update 自社情報 set YubinLocalEriaSw = ?, YubinLocalEria = ?"_s,
               {Value(on), area ? Value(*area) : Value()});
}

// What a lookup left behind. A dialog closed without a choice gives shown with both texts empty; a
// lookup that could not load gives failed instead.
struct Answer {
    bool shown = false;
    bool failed = false;
    QString code, address;
};
} // namespace

// The postal lookup library as the program loads it: its dialog driven through its controls and keys.
class PostalLookupTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TestDataDir> dir;

    // One lookup as the callers make it, with a step inside the dialog.
    Answer lookUp(const std::function<void(QWidget *)> &step, std::optional<QString> dataFile = {},
                  std::optional<QString> dictionary = {})
    {
        // The order follows the interface: paths first, then the dialog, then SetRetVal, and only
        // after that the two results. Without arguments the paths are those of the test's own data
        // folder.
        Answer answer;
        auto object =
            ComponentLoader::createAs<YubinKestInterface>(QString::fromLatin1(YubinKestInterface::ClassId));
        // No object means the library could not be loaded. This is reported as a failure, so that
        // a test stops on its own checks and not on a null pointer.
        if (!object) {
            qWarning("no lookup object");
            answer.failed = true;
            return answer;
        }
        object->setPcData(dataFile.value_or(dir->dataFile()).toStdString());
        object->setPcYubin(dictionary.value_or(dir->yubinFile()).toStdString());
        object->setPcColorSet(1);
        // Loading errors reach the caller as exceptions. They are caught here so that the results
        // can still be read below.
        try {
            answer.shown = showing(*object, step);
        } catch (const std::exception &) {
            answer.failed = true;
        }
        // Called after a failure too: this is how a test sees whether the result of an earlier
        // lookup would come through.
        object->SetRetVal();
        answer.code = QString::fromStdString(object->pc郵便番号());
        answer.address = QString::fromStdString(object->pc住所());
        return answer;
    }
    // A lookup that chooses, so a later one can show it hands back nothing of it.
    void chooseEarlier()
    {
        // No grid row is picked, so the code is the typed one and the address is just the house
        // number. Both differ from the values that later steps type, which makes a leftover easy
        // to recognise.
        const Answer earlier = lookUp([](QWidget *dialog) {
            typeInto(box(dialog, u"TXT郵便番号"_s), u"1500001"_s);
            typeInto(box(dialog, u"TXT番地"_s), u"2-3"_s);
            control<QAbstractButton>(dialog, u"cmd選択"_s)->click();
        });
        QCOMPARE(earlier.code, u"1500001"_s);
        QCOMPARE(earlier.address, u"2-3"_s);
    }

private Q_SLOTS:
    void initTestCase() { useBuiltLibraries(); }
    void init()
    {
        // Qt Test runs init() before each data row, so a table dropped in one row is there again
        // in the next.
        dir = std::make_unique<TestDataDir>();
        QVERIFY(dir->isValid());
    }

    void opens()
    {
        QStringList listed;
        {
            // The block closes the database before the dialog opens the same file.
            Database db = Database::open(dir->dataFile());
            // The dialog lists the prefectures by their code, not by name, so the expected list is
            // read in that order.
            for (Recordset rs = db.OpenRecordset(u"select 都道府県 from 都道府県 order by 都道府県コード"_s);
                 !rs.isEOF(); rs.MoveNext())
                listed << rs.value(0).toString();
        }
        QCOMPARE(listed.size(), 47);
        const Answer answer = lookUp([&](QWidget *dialog) {
            QCOMPARE(dialog->windowTitle(), u"郵便番号検索"_s);
            QCOMPARE(QApplication::focusWidget(), box(dialog, u"TXT郵便番号"_s));
            const QStringList prefectures = items(list(dialog, u"cmb都道府県"_s));
            QCOMPARE(prefectures, listed);
            QCOMPARE(prefectures.first(), u"北海道"_s);
            // Index 12 is the thirteenth item; with the first and the last it pins the order
            // independently of the table.
            QCOMPARE(prefectures[12], u"東京都"_s);
            QCOMPARE(prefectures.last(), u"沖縄県"_s);
            // No home area: nothing preselected.
            QCOMPARE(list(dialog, u"cmb都道府県"_s)->currentText(), QString());
            QCOMPARE(list(dialog, u"cmb市町村"_s)->currentText(), QString());
            QCOMPARE(list(dialog, u"cmb市町村"_s)->count(), 0);
            QCOMPARE(control<QWidget>(dialog, u"lblキーセット"_s)->property("text").toString(),
                     u"F5            F9           F10          ESC"_s);
            QVERIFY(!control<QWidget>(dialog, u"Msg検索"_s)->isVisible());
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        });
        // The dialog was shown and left with Escape, which is no error and gives two empty texts.
        QVERIFY(answer.shown);
        QCOMPARE(answer.code, QString());
        QCOMPARE(answer.address, QString());
    }

    void homeArea_data()
    {
        QTest::addColumn<bool>("row");
        QTest::addColumn<bool>("on");
        QTest::addColumn<QString>("area"); // a null text for Null
        QTest::addColumn<QString>("prefecture");
        QTest::addColumn<QString>("city");
        // The text is cut after the prefecture: 東京都 goes into one list and 千代田区 into the other.
        QTest::newRow("東京都千代田区")
            << true << true << u"東京都千代田区"_s << u"東京都"_s << u"千代田区"_s;
        // A cut after the first 都 would give 京都 here; the expected prefecture is 京都府.
        QTest::newRow("京都府京都市") << true << true << u"京都府京都市"_s << u"京都府"_s << u"京都市"_s;
        QTest::newRow("北海道札幌市") << true << true << u"北海道札幌市"_s << u"北海道"_s << u"札幌市"_s;
        // The prefecture uses up the whole text, so the city stays empty.
        QTest::newRow("大阪府, no city") << true << true << u"大阪府"_s << u"大阪府"_s << QString();
        // Here 府 belongs to the city: the cut comes after 都, which leaves 府中市 whole.
        QTest::newRow("東京都府中市") << true << true << u"東京都府中市"_s << u"東京都"_s << u"府中市"_s;
        // 架空県 is not in the table, yet 県 ends it and both parts are shown. The list keeps its 47
        // items, so the name is not added to it.
        QTest::newRow("unlisted, by its marker")
            << true << true << u"架空県架空市"_s << u"架空県"_s << u"架空市"_s;
        // Without a prefecture to cut after, neither list gets a text, not even the city.
        QTest::newRow("no marker") << true << true << u"千代田区"_s << QString() << QString();
        QTest::newRow("Null") << true << true << QString() << QString() << QString();
        QTest::newRow("switch off") << true << false << u"東京都千代田区"_s << QString() << QString();
        QTest::newRow("no settings row") << false << true << u"東京都千代田区"_s << QString() << QString();
    }
    void homeArea()
    {
        QFETCH(bool, row);
        QFETCH(bool, on);
        QFETCH(QString, area);
        QFETCH(QString, prefecture);
        QFETCH(QString, city);
        // A null QString in the table stands for Null in the database. isNull is needed, since
        // isEmpty would treat an empty text in the same way.
        setHomeArea(dir->dataFile(), on, area.isNull() ? std::nullopt : std::optional(area));
        // The row goes after the settings were written, so the dialog finds the table but nothing
        // in it.
        if (!row)
            Database::open(dir->dataFile()).Execute(u"delete from 自社情報"_s);
        const Answer answer = lookUp([&](QWidget *dialog) {
            QCOMPARE(list(dialog, u"cmb都道府県"_s)->currentText(), prefecture);
            QCOMPARE(list(dialog, u"cmb市町村"_s)->currentText(), city);
            // Preselecting a prefecture must not filter or extend the list.
            QCOMPARE(items(list(dialog, u"cmb都道府県"_s)).size(), 47);
            // Clearing does not preselect again.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_F9);
            // F9 clears the lists, and the home area is read only for the opening, so both texts
            // stay empty.
            QCOMPARE(list(dialog, u"cmb都道府県"_s)->currentText(), QString());
            QCOMPARE(list(dialog, u"cmb市町村"_s)->currentText(), QString());
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_F10);
        });
        QVERIFY(answer.shown);
    }

    void loadingFails_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("data file unset") << u"data unset"_s;
        QTest::newRow("data file missing") << u"data missing"_s;
        QTest::newRow("data file not a database") << u"data text"_s;
        QTest::newRow("dictionary unset") << u"dictionary unset"_s;
        QTest::newRow("dictionary missing") << u"dictionary missing"_s;
        // From here on the kind is itself the SQL statement that damages the data file; the kinds
        // above are names handled one by one in the test.
        QTest::newRow("no settings table") << u"drop table 自社情報"_s;
        QTest::newRow("no home-area column") << u"alter table 自社情報 drop column YubinLocalEria"_s;
        QTest::newRow("no home-area switch") << u"alter table 自社情報 drop column YubinLocalEriaSw"_s;
        QTest::newRow("no prefecture table") << u"drop table 都道府県"_s;
    }
    // The dialog does not open and nothing comes back, also after an earlier choice; the next lookup
    // opens again.
    void loadingFails()
    {
        QFETCH(QString, kind);
        // This runs before the damage is done, while the data files are still whole.
        chooseEarlier();
        // A value left unset makes lookUp() use the normal path. An empty QString is a value and
        // so passes an empty path.
        std::optional<QString> data, dictionary;
        if (kind == u"data unset")
            data = QString();
        else if (kind == u"data missing")
            data = dir->path() + u"none.mdb"_s;
        else if (kind == u"dictionary unset")
            dictionary = QString();
        else if (kind == u"dictionary missing")
            dictionary = dir->path() + u"none.mdb"_s;
        else if (kind == u"data text") {
            // The file exists and can be opened, but its content is no database, so the error
            // comes later than for a missing file.
            data = dir->path() + u"text.mdb"_s;
            QFile file(*data);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("not a database\n");
        } else {
            Database::open(dir->dataFile()).Execute(kind);
        }
        // The step is empty because the dialog is not expected to open.
        const Answer failed = lookUp([](QWidget *) {}, data, dictionary);
        QVERIFY(failed.failed);
        QVERIFY(!failed.shown);
        // The earlier choice gave 1500001 and 2-3; either of them here would be a leftover.
        QCOMPARE(failed.code, QString());
        QCOMPARE(failed.address, QString());

        // The test's own data file may be damaged by now, so the next lookup gets a new folder.
        // The library stays the same, which shows that the failure left nothing behind that blocks
        // it.
        TestDataDir fresh;
        const Answer next = lookUp([](QWidget *dialog) { QTest::keyClick(dialog, Qt::Key_F10); },
                                   fresh.dataFile(), fresh.yubinFile());
        QVERIFY(next.shown);
        QVERIFY(!next.failed);
    }

    void closingGivesNothing_data()
    {
        QTest::addColumn<QString>("way");
        QTest::newRow("Esc") << u"Esc"_s;
        QTest::newRow("Esc in the city list") << u"Esc in a list"_s;
        QTest::newRow("F10") << u"F10"_s;
        QTest::newRow("閉じる") << u"閉じる"_s;
        QTest::newRow("close box") << u"close box"_s;
    }
    void closingGivesNothing()
    {
        QFETCH(QString, way);
        // Closing must hide two things: this earlier result and what is typed below.
        chooseEarlier();
        const Answer answer = lookUp([&](QWidget *dialog) {
            typeInto(box(dialog, u"TXT郵便番号"_s), u"1000001"_s);
            typeInto(box(dialog, u"TXT番地"_s), u"1-1"_s);
            if (way == u"Esc") {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
            } else if (way == u"Esc in a list") {
                // A list has its own use for Escape, so the key is also tried with the focus there
                // and has to close the dialog all the same.
                list(dialog, u"cmb市町村"_s)->setFocus();
                QTest::keyClick(list(dialog, u"cmb市町村"_s), Qt::Key_Escape);
            } else if (way == u"F10") {
                QTest::keyClick(box(dialog, u"TXT番地"_s), Qt::Key_F10);
            } else if (way == u"閉じる") {
                control<QAbstractButton>(dialog, u"cmd閉じる"_s)->click();
            } else {
                dialog->close();
            }
            // Checked inside the step: the dialog is hidden as soon as the key or button has been
            // handled.
            QVERIFY(!dialog->isVisible());
        });
        QVERIFY(answer.shown);
        QCOMPARE(answer.code, QString());
        QCOMPARE(answer.address, QString());
    }

    void choosing_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("houseNumber");
        QTest::newRow("typed code and house number") << u"1000001"_s << u"1000001"_s << u"1-1"_s;
        // The caller writes "〒" and the hyphen itself: they are not handed back twice.
        QTest::newRow("typed with 〒 and hyphen") << u"〒100-0001"_s << u"1000001"_s << u"1-1"_s;
        // Full-width digits and hyphen are reduced to the same seven plain digits: １００－０００１ gives
        // 1000001.
        QTest::newRow("full-width") << u"１００－０００１"_s << u"1000001"_s << QString();
        // A code is not required for a choice; the house number comes back on its own.
        QTest::newRow("empty code box") << QString() << QString() << u"1-1"_s;
        QTest::newRow("nothing typed") << QString() << QString() << QString();
    }
    void choosing()
    {
        QFETCH(QString, typed);
        QFETCH(QString, code);
        QFETCH(QString, houseNumber);
        const Answer answer = lookUp([&](QWidget *dialog) {
            typeInto(box(dialog, u"TXT郵便番号"_s), typed);
            typeInto(box(dialog, u"TXT番地"_s), houseNumber);
            control<QAbstractButton>(dialog, u"cmd選択"_s)->click();
            QVERIFY(!dialog->isVisible());
        });
        QVERIFY(answer.shown);
        // No grid row: the address is the house number alone.
        QCOMPARE(answer.code, code);
        QCOMPARE(answer.address, houseNumber);
        // A new object's SetRetVal hands back the library's result as it stands.
        auto fresh =
            ComponentLoader::createAs<YubinKestInterface>(QString::fromLatin1(YubinKestInterface::ClassId));
        // This object has shown no dialog and was given no paths, so the code it returns can only
        // come from the library.
        fresh->SetRetVal();
        QCOMPARE(QString::fromStdString(fresh->pc郵便番号()), code);
    }

    // No button is a default: Enter moves on or does nothing, and never chooses or closes.
    void enterAndArrowKeys()
    {
        const Answer answer = lookUp([](QWidget *dialog) {
            QLineEdit *code = box(dialog, u"TXT郵便番号"_s);
            // In the code box Enter moves the focus on to the prefecture list.
            QTest::keyClick(code, Qt::Key_Return);
            QCOMPARE(QApplication::focusWidget(), list(dialog, u"cmb都道府県"_s));
            // In these two boxes Enter does nothing. Both Enter keys are tried, as Qt reports the
            // one on the keypad as a different key with a modifier.
            for (const QString &name : {u"TXT市町村かな"_s, u"TXT番地"_s}) {
                QLineEdit *edit = box(dialog, name);
                edit->setFocus();
                typeInto(edit, u"a"_s);
                QTest::keyClick(edit, Qt::Key_Return);
                QTest::keyClick(edit, Qt::Key_Enter, Qt::KeypadModifier);
                QVERIFY(dialog->isVisible());
                QCOMPARE(QApplication::focusWidget(), edit);
            }
            // Both reading boxes filled: 検索 and F5 do nothing.
            typeInto(box(dialog, u"TXT町名かな"_s), u"b"_s);
            control<QAbstractButton>(dialog, u"cmd検索"_s)->click();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_F5);
            QVERIFY(dialog->isVisible());
            // The town reading is the end of the round: Enter and Down both lead back to the code
            // box.
            for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Down}) {
                QLineEdit *town = box(dialog, u"TXT町名かな"_s);
                town->setFocus();
                QTest::keyClick(town, key);
                QCOMPARE(QApplication::focusWidget(), code);
            }
            // With a code filled in, Enter still must not choose, and F10 then discards the code.
            typeInto(code, u"1000001"_s);
            QTest::keyClick(code, Qt::Key_Return);
            QVERIFY(dialog->isVisible());
            QTest::keyClick(code, Qt::Key_F10);
        });
        QVERIFY(answer.shown);
        QCOMPARE(answer.code, QString());
    }

    void clearing_data()
    {
        QTest::addColumn<bool>("byKey");
        QTest::newRow("クリア") << false;
        QTest::newRow("F9") << true;
    }
    void clearing()
    {
        QFETCH(bool, byKey);
        // A home area fills the prefecture and city lists at the opening, so that there is
        // something in them to clear.
        setHomeArea(dir->dataFile(), true, u"東京都千代田区"_s);
        const Answer answer = lookUp([&](QWidget *dialog) {
            const QStringList boxes{u"TXT郵便番号"_s, u"TXT番地"_s, u"TXT市町村かな"_s, u"TXT町名かな"_s};
            for (const QString &name : boxes)
                typeInto(box(dialog, name), u"12"_s);
            // The key is pressed in one of the filled boxes, so it has to work while an edit box
            // has the focus.
            if (byKey)
                QTest::keyClick(box(dialog, u"TXT番地"_s), Qt::Key_F9);
            else
                control<QAbstractButton>(dialog, u"cmdクリア"_s)->click();
            for (const QString &name : boxes)
                QCOMPARE(box(dialog, name)->text(), QString());
            QCOMPARE(list(dialog, u"cmb都道府県"_s)->currentText(), QString());
            QCOMPARE(list(dialog, u"cmb市町村"_s)->currentText(), QString());
            // The town list loses its items, while the prefecture list below keeps all 47 and
            // loses only its text.
            QCOMPARE(list(dialog, u"cmb町名"_s)->count(), 0);
            QCOMPARE(items(list(dialog, u"cmb都道府県"_s)).size(), 47);
            // After clearing, the focus is on the prefecture list and not on the code box, where
            // it was at the opening.
            QCOMPARE(QApplication::focusWidget(), list(dialog, u"cmb都道府県"_s));
            QVERIFY(dialog->isVisible());
            control<QAbstractButton>(dialog, u"cmd閉じる"_s)->click();
        });
        QVERIFY(answer.shown);
    }

    void unusedPropertiesKept()
    {
        auto object =
            ComponentLoader::createAs<YubinKestInterface>(QString::fromLatin1(YubinKestInterface::ClassId));
        QVERIFY(object);
        // A new object starts with an empty code, whatever was chosen before, until SetRetVal is
        // called.
        QCOMPARE(object->pc郵便番号(), std::string());
        object->setPcDtDir("/a");
        object->setPcYubinDir("/b");
        // The properties are plain storage here: no dialog is shown, and each getter returns what
        // its setter was given.
        object->setPcColorSet(9);
        QCOMPARE(object->pcDtDir(), std::string("/a"));
        QCOMPARE(object->pcYubinDir(), std::string("/b"));
        QCOMPARE(object->pcColorSet(), 9);
    }
};

QTEST_MAIN(PostalLookupTest)
#include "tst_postallookup.moc"
