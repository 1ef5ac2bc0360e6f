/*
 * Checks the customer lookup from its search boxes to the name it hands back, with a new data
 * folder for each test. A test puts its rows into 顧客マスタ, then calls lookUp, which creates the
 * object through ComponentLoader, points it at the data file, runs the test's step inside the open
 * dialog and calls SetRetVal before reading the name. Steps reach the controls by object name
 * through the small helpers. A press has run its search by the time it returns, so the grid can be
 * compared on the next line. Expected lists and row numbers depend on the readings in customers().
 */
#include "LookupDriver.h"
#include "lookup/KokyakuKestInterface.h"
#include "platform/db/Database.h"
#include "support/TestData.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <memory>
#include <optional>

using namespace Qt::StringLiterals;
using namespace LookupDriver;

namespace {
struct Customer {
    QString name;
    // Address and phone share this one text, so both the phone box and the address box are
    // expected to find their matches here.
    QString information;
    // nullopt is inserted as a default-constructed Value, not as an empty text, so a customer
    // without a reading can be told from one whose reading is empty.
    std::optional<QString> reading;
};

// Readings in the three scripts, one missing, one starting with a blank, and names with the engine's
// pattern characters in them.
const QList<Customer> &customers()
{
    // The rows are deliberately not in reading order, so a list that came back in insertion order
    // would fail. Adding or changing a customer here can alter the expected lists in searches_data
    // and the row that choosingAndClosing picks by number.
    static const QList<Customer> list{
        {u"読み無し商店"_s, u"TEL 011-000-0000"_s, std::nullopt},
        {u"空白読み"_s, u""_s, u"\u3000そら"_s},
        {u"青空商事"_s, u"〒100-0001\r\n東京都千代田区千代田1-1\r\nTEL 03-1111-2222"_s,
         u"あおぞらしょうじ"_s},
        {u"青木工務店"_s, u"〒530-0001\r\n大阪府大阪市北区梅田\r\nTEL 06-3333-4444"_s, u"ｱｵｷｺｳﾑﾃﾝ"_s},
        {u"加藤商店"_s, u"TEL 03-1111-5555"_s, u"かとうしょうてん"_s},
        {u"カワイ電機"_s, u"TEL 03-1111-7777"_s, u"カワイデンキ"_s},
        {u"ｶﾞﾚｰｼﾞ石田"_s, u""_s, u"ｶﾞﾚｰｼﾞｲｼﾀﾞ"_s},
        {u"学習堂"_s, u""_s, u"がくしゅうどう"_s},
        {u"井上製作所"_s, u""_s, u"いのうえせいさくしょ"_s},
        {u"稲葉電設"_s, u""_s, u"イナバデンセツ"_s},
        {u"伊藤建材"_s, u""_s, u"ｲﾄｳｹﾝｻﾞｲ"_s},
        {u"恵比寿屋"_s, u""_s, u"ゑびすや"_s},
        {u"恵庭物産"_s, u""_s, u"ヱニワブッサン"_s},
        {u"江口工業"_s, u""_s, u"ｴｸﾞﾁｺｳｷﾞｮｳ"_s},
        {u"遠藤商会"_s, u""_s, u"えんどうしょうかい"_s},
        {u"井筒屋"_s, u""_s, u"ゐづつや"_s},
        {u"O'Neil & Co"_s, u"TEL 03-9999-0000"_s, u"おにーる"_s},
        {u"100%食品"_s, u""_s, u"ひゃくぱーせんとしょくひん"_s},
        {u"A_B商会"_s, u""_s, u"えーびーしょうかい"_s},
        {u"AxB商会"_s, u""_s, u"えっくすびーしょうかい"_s},
    };
    return list;
}

// Only inserts, so the file must already hold 顧客マスタ. The database handle is local and is gone
// before the caller opens the dialog on the same file.
void addCustomers(const QString &dataFile, const QList<Customer> &list)
{
    Database db = Database::open(dataFile);
    Transaction tx(db);
    for (const Customer &c : list)
        db.Execute(u"insert into 顧客マスタ (顧客名, 顧客情報, ふりがな) values (?, ?, ?)"_s,
                   {Value(c.name), Value(c.information), c.reading ? Value(*c.reading) : Value()});
    tx.commit();
}

// n customers whose phone text and reading all match one search.
void addMany(const QString &dataFile, int n)
{
    // The recursive query counts from 1 up to n. The number is cut to its last five digits after
    // padding, so 7 becomes 00007 and 1000 becomes 01000; with equal lengths, text order is also
    // number order, and the thousandth name is 顧客01000.
    Database db = Database::open(dataFile);
    db.Execute(
        u"with recursive n(i) as (select 1 union all select i + 1 from n where i < ?) "
        "insert into 顧客マスタ (顧客名, 顧客情報, ふりがな) "
        "select '顧客' || substr('0000' || i, -5), 'TEL 03-2222-' || i, 'たなか' || substr('0000' || i, -5) "
        "from n"_s,
        {Value(n)});
}

QTableView *grid(QWidget *dialog)
{
    return control<QTableView>(dialog, u"Grid参照"_s);
}
// Gives the notice text only if the label is shown within the dialog. A hidden label counts as no
// notice, even when an earlier text is still in it.
QString notice(QWidget *dialog)
{
    QLabel *label = control<QLabel>(dialog, u"lblNotice"_s);
    return label->isVisibleTo(dialog) ? label->text() : QString();
}
// Empty text leaves the box untouched, so a data row can pass four values and fill only some of
// the boxes.
void type(QWidget *dialog, const QString &box, const QString &text)
{
    if (!text.isEmpty())
        typeInto(control<QLineEdit>(dialog, box), text);
}
// A click and then the double-click event as the desktop sends it.
void doubleClick(QWidget *widget, const QPoint &at)
{
    QTest::mouseClick(widget, Qt::LeftButton, {}, at);
    QTest::mousePress(widget, Qt::LeftButton, {}, at);
    // The event is built by hand and sent directly, so its handler has finished when sendEvent
    // returns.
    QMouseEvent event(QEvent::MouseButtonDblClick, at, widget->mapToGlobal(at), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
    // The double-click may already have chosen a customer and closed the dialog; the release is
    // sent only to a widget still on screen.
    if (widget->isVisible())
        QTest::mouseRelease(widget, Qt::LeftButton, {}, at);
}
// click() runs the connected slots before it returns, so a search or a close started by the button
// is over when this comes back.
void press(QWidget *dialog, const QString &button)
{
    control<QAbstractButton>(dialog, button)->click();
}
} // namespace

// The customer lookup library as the program loads it: its dialog driven through its controls.
class CustomerLookupTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TestDataDir> dir;

    // Gives null when the loader cannot create the object, so callers check before using it. The
    // data file has to be set here, before FormShow, because the dialog already reports an
    // unopenable file when it appears.
    std::unique_ptr<KokyakuKestInterface> lookup(const QString &dataFile)
    {
        auto object = ComponentLoader::createAs<KokyakuKestInterface>(
            QString::fromLatin1(KokyakuKestInterface::ClassId));
        if (object) {
            object->setPcDataFile(dataFile.toStdString());
            object->setPcColorSet(1);
        }
        return object;
    }
    // One lookup with a step inside the dialog; the name handed back.
    QString lookUp(const QString &dataFile, const std::function<void(QWidget *)> &step)
    {
        auto object = lookup(dataFile);
        if (!object) {
            qWarning("no lookup object");
            // This text matches none of the expected names, so a test that compares the result
            // fails instead of taking a missing library for an empty choice.
            return u"(no object)"_s;
        }
        // Returns after the dialog has closed, so locals that the step captured by reference are
        // still alive while it runs.
        if (!showing(*object, step))
            qWarning("no dialog");
        // Comes after the showing and before the name is read; the tests expect an empty name here
        // if nothing was chosen.
        object->SetRetVal();
        return QString::fromStdString(object->pc顧客名());
    }

private Q_SLOTS:
    void initTestCase() { useBuiltLibraries(); }
    // Qt Test calls this before each test function and again for each data row, so customers added
    // for one row never add to the lists of the next.
    void init()
    {
        dir = std::make_unique<TestDataDir>();
        QVERIFY(dir->isValid());
    }

    void dialogOpens()
    {
        addCustomers(dir->dataFile(), customers());
        // A failed check inside the step returns from the lambda only. The dialog is then closed
        // by showing, and the test function carries on after lookUp.
        lookUp(dir->dataFile(), [](QWidget *dialog) {
            QCOMPARE(dialog->windowTitle(), u"顧客参照"_s);
            QCOMPARE(QApplication::focusWidget(), control<QWidget>(dialog, u"txt電話番号"_s));
            // No rows until a search runs.
            QCOMPARE(grid(dialog)->model()->rowCount(), 0);
            QStringList captions;
            // The button number is the position in this string, five to a kana row: か is 5, た is
            // 15 and the blank at the end is 49. The initial values in the data tables rely on
            // this numbering.
            for (int i = 0; i < 50; ++i)
                captions << control<QAbstractButton>(dialog, u"cmd50(%1)"_s.arg(i))->text();
            QCOMPARE(captions.join(QString()), u"あいうえおかきくけこさしすせそたちつてとなにぬねのはひふへほ"
                                               "まみむめもやいゆえよらりるれろわゐゑを\u3000"_s);
            QCOMPARE(notice(dialog), QString());
        });
    }

    void searches_data()
    {
        QTest::addColumn<QStringList>("boxes"); // 電話番号, ふりがな, 顧客名, 住所
        QTest::addColumn<int>("initial"); // the syllable button pressed instead of 検索; -1 for 検索
        QTest::addColumn<QStringList>("found");
        const auto boxes = [](const QString &tel, const QString &kana, const QString &name,
                              const QString &address) {
            return QStringList{tel, kana, name, address};
        };
        const QStringList none{QString(), QString(), QString(), QString()};

        // Readings sort by character code, not by sound: the missing one, then the one starting
        // with a blank, then hiragana, full-width katakana and half-width katakana. So イナバデンセツ
        // comes after ゑびすや, and ｱｵｷｺｳﾑﾃﾝ after both.
        QTest::newRow("all, by reading, the missing reading first")
            << none << -1 << QStringList{u"読み無し商店"_s, u"空白読み"_s, u"青空商事"_s,   u"井上製作所"_s,
                                         u"AxB商会"_s,      u"遠藤商会"_s, u"A_B商会"_s,    u"O'Neil & Co"_s,
                                         u"加藤商店"_s,     u"学習堂"_s,   u"100%食品"_s,   u"井筒屋"_s,
                                         u"恵比寿屋"_s,     u"稲葉電設"_s, u"カワイ電機"_s, u"恵庭物産"_s,
                                         u"青木工務店"_s,   u"伊藤建材"_s, u"江口工業"_s,   u"ｶﾞﾚｰｼﾞ石田"_s};
        // カワイ電機 has a 03-1111 number but no 商 in its name, and 読み無し商店 has 商 but another number.
        // Joining with or would bring in both.
        QTest::newRow("phone and name, joined with and")
            << boxes(u"03-1111"_s, {}, u"商"_s, {}) << -1 << QStringList{u"青空商事"_s, u"加藤商店"_s};
        QTest::newRow("address box searches the information")
            << boxes({}, {}, {}, u"大阪府"_s) << -1 << QStringList{u"青木工務店"_s};
        // The reading of 空白読み contains そら, which must not match the voiced ぞら.
        QTest::newRow("middle of a reading")
            << boxes({}, u"ぞら"_s, {}, {}) << -1 << QStringList{u"青空商事"_s};
        QTest::newRow("reading in hiragana finds every script")
            << boxes({}, u"あお"_s, {}, {}) << -1 << QStringList{u"青空商事"_s, u"青木工務店"_s};
        QTest::newRow("reading in katakana")
            << boxes({}, u"アオ"_s, {}, {}) << -1 << QStringList{u"青空商事"_s, u"青木工務店"_s};
        QTest::newRow("reading in half-width")
            << boxes({}, u"ｱｵ"_s, {}, {}) << -1 << QStringList{u"青空商事"_s, u"青木工務店"_s};
        // The typed が is one character while the stored ｶﾞ is two, a kana and a separate voicing
        // mark, so swapping scripts one character at a time would miss this customer.
        QTest::newRow("voiced kana across scripts")
            << boxes({}, u"がれ"_s, {}, {}) << -1 << QStringList{u"ｶﾞﾚｰｼﾞ石田"_s};
        QTest::newRow("reading and name")
            << boxes({}, u"あお"_s, u"工務"_s, {}) << -1 << QStringList{u"青木工務店"_s};
        // The quote would end the text early if the search word were pasted into the SQL
        // unescaped.
        QTest::newRow("apostrophe") << boxes({}, {}, u"O'N"_s, {}) << -1 << QStringList{u"O'Neil & Co"_s};
        // Taken as a pattern, a lone % would match every name.
        QTest::newRow("percent matches itself")
            << boxes({}, {}, u"%"_s, {}) << -1 << QStringList{u"100%食品"_s};
        // As a pattern character the underscore would stand for any one character and also find
        // AxB商会.
        QTest::newRow("underscore matches itself")
            << boxes({}, {}, u"A_B"_s, {}) << -1 << QStringList{u"A_B商会"_s};
        QTest::newRow("none") << boxes({}, {}, u"該当なし"_s, {}) << -1 << QStringList{};

        QTest::newRow("あ") << none << 0 << QStringList{u"青空商事"_s, u"青木工務店"_s};
        // In half-width, ｶﾞﾚｰｼﾞｲｼﾀﾞ begins with a plain ｶ followed by its voicing mark, so it
        // counts under か. The が of がくしゅうどう is a single character of its own and stays out.
        QTest::newRow("か: か, カ and ｶ, not が")
            << none << 5 << QStringList{u"加藤商店"_s, u"カワイ電機"_s, u"ｶﾞﾚｰｼﾞ石田"_s};
        QTest::newRow("い") << none << 1 << QStringList{u"井上製作所"_s, u"稲葉電設"_s, u"伊藤建材"_s};
        // Row 7 times 5 plus 1 gives 36. This second い button has to find the same customers as
        // button 1.
        QTest::newRow("い of the や row")
            << none << 36 << QStringList{u"井上製作所"_s, u"稲葉電設"_s, u"伊藤建材"_s};
        QTest::newRow("え of the や row")
            << none << 38 << QStringList{u"AxB商会"_s, u"遠藤商会"_s, u"A_B商会"_s, u"江口工業"_s};
        // Half-width kana has no separate ゑ, so 江口工業 with its ｴ comes up here as well as under え,
        // while readings in hiragana え do not.
        QTest::newRow("ゑ: ゑ, ヱ and ｴ")
            << none << 47 << QStringList{u"恵比寿屋"_s, u"恵庭物産"_s, u"江口工業"_s};
        // Readings that start with イ or ｲ are not taken here, although ゑ does accept ｴ.
        QTest::newRow("ゐ: only ゐ") << none << 46 << QStringList{u"井筒屋"_s};
        // The caption is the wide blank, and the reading of 空白読み starts with that very character,
        // yet the button must find nobody.
        QTest::newRow("the blank: none") << none << 49 << QStringList{};
    }
    void searches()
    {
        QFETCH(QStringList, boxes);
        QFETCH(int, initial);
        QFETCH(QStringList, found);
        addCustomers(dir->dataFile(), customers());
        lookUp(dir->dataFile(), [&](QWidget *dialog) {
            type(dialog, u"txt電話番号"_s, boxes[0]);
            type(dialog, u"txtかな"_s, boxes[1]);
            type(dialog, u"txt顧客名"_s, boxes[2]);
            type(dialog, u"txt住所1"_s, boxes[3]);
            press(dialog, initial < 0 ? u"cmd検索"_s : u"cmd50(%1)"_s.arg(initial));
            // The customers, then one empty row.
            QCOMPARE(column(grid(dialog), 0), found + QStringList{QString()});
            // Holds for a search without matches too: the empty row is then the only one, and it
            // is current.
            QCOMPARE(grid(dialog)->currentIndex().row(), 0);
            QCOMPARE(notice(dialog), QString());
            QVERIFY(!control<QWidget>(dialog, u"Msg検索中"_s)->isVisible());
        });
    }

    // The busy panel shows while an initial search runs (it lets queued events run once), never for 検索.
    void busyPanelForInitialsOnly_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("shown");
        QTest::newRow("initial") << u"cmd50(5)"_s << true;
        QTest::newRow("検索") << u"cmd検索"_s << false;
    }
    void busyPanelForInitialsOnly()
    {
        QFETCH(QString, button);
        QFETCH(bool, shown);
        addCustomers(dir->dataFile(), customers());
        lookUp(dir->dataFile(), [&](QWidget *dialog) {
            QWidget *busy = control<QWidget>(dialog, u"Msg検索中"_s);
            bool seenDuring = false;
            // Queued before the press, so it can fire only if the search itself lets events run.
            // That happens for an initial, while the panel is up; for 検索 the flag is still false
            // when the press returns.
            QTimer::singleShot(0, dialog, [&] { seenDuring = busy->isVisible(); });
            press(dialog, button);
            QCOMPARE(seenDuring, shown);
            QVERIFY(!busy->isVisible());
            // After 検索 the timer is still waiting. Running events here lets it fire while busy and
            // seenDuring exist, and shows that no later event brings the panel back.
            QCoreApplication::processEvents();
            QVERIFY(!busy->isVisible());
        });
    }

    void informationShownOnOneLine()
    {
        addCustomers(dir->dataFile(), customers());
        lookUp(dir->dataFile(), [](QWidget *dialog) {
            type(dialog, u"txt顧客名"_s, u"青空"_s);
            press(dialog, u"cmd検索"_s);
            // Each line break, two characters in the stored text, appears as one blank.
            QCOMPARE(column(grid(dialog), 1),
                     (QStringList{u"〒100-0001 東京都千代田区千代田1-1 TEL 03-1111-2222"_s, QString()}));
        });
    }

    void cappedAtOneThousand_data()
    {
        QTest::addColumn<int>("matching");
        // -1 searches by phone text and -2 by reading, both through 検索; other values are the
        // number of the syllable button.
        QTest::addColumn<int>("initial");
        QTest::addColumn<bool>("more");
        QTest::newRow("1,000 by text") << 1000 << -1 << false;
        QTest::newRow("1,001 by text") << 1001 << -1 << true;
        QTest::newRow("1,001 by reading") << 1001 << -2 << true;
        QTest::newRow("1,001 by initial") << 1001 << 15 << true; // た
    }
    void cappedAtOneThousand()
    {
        QFETCH(int, matching);
        QFETCH(int, initial);
        QFETCH(bool, more);
        addMany(dir->dataFile(), matching);
        // None of these customers has 03-2222 in the information, タナカ in the reading or a reading
        // starting with た, so the match count stays exactly as given.
        addCustomers(dir->dataFile(), customers());
        lookUp(dir->dataFile(), [&](QWidget *dialog) {
            if (initial == -1)
                type(dialog, u"txt電話番号"_s, u"03-2222"_s);
            if (initial == -2)
                type(dialog, u"txtかな"_s, u"タナカ"_s);
            press(dialog, initial < 0 ? u"cmd検索"_s : u"cmd50(%1)"_s.arg(initial));
            const QStringList names = column(grid(dialog), 0);
            // 1,000 customers and the empty row, whether 1,000 or 1,001 match. Only the notice
            // tells the cases apart; the customer left out is 顧客01001.
            QCOMPARE(names.size(), 1001);
            QCOMPARE(names.first(), u"顧客00001"_s);
            QCOMPARE(names[999], u"顧客01000"_s);
            QCOMPARE(names.last(), QString());
            QCOMPARE(notice(dialog).contains(u"1,000件を超えました"_s), more);
        });
    }

    // How a showing ends, after an earlier showing chose a customer: only the choose action hands back a
    // name, that showing's own.
    void choosingAndClosing_data()
    {
        QTest::addColumn<QString>("way");
        QTest::addColumn<QString>("chosen");
        QTest::newRow("選択 on the current row") << u"choose"_s << u"読み無し商店"_s;
        QTest::newRow("選択 on another row") << u"choose second"_s << u"井上製作所"_s;
        QTest::newRow("double-click") << u"double-click"_s << u"井上製作所"_s;
        QTest::newRow("選択 on the empty row") << u"choose empty"_s << QString();
        QTest::newRow("選択 before any search") << u"choose unsearched"_s << QString();
        QTest::newRow("閉じる") << u"close button"_s << QString();
        QTest::newRow("Esc") << u"escape"_s << QString();
        QTest::newRow("close box") << u"close box"_s << QString();
    }
    void choosingAndClosing()
    {
        QFETCH(QString, way);
        QFETCH(QString, chosen);
        addCustomers(dir->dataFile(), customers());
        // The first showing must really choose someone, otherwise an empty result from the second
        // would prove nothing. Each lookUp creates its own object, so the earlier name could
        // return only through something kept outside it.
        QCOMPARE(lookUp(dir->dataFile(),
                        [](QWidget *dialog) {
                            press(dialog, u"cmd50(0)"_s);
                            press(dialog, u"cmd選択"_s);
                        }),
                 u"青空商事"_s);

        const QString got = lookUp(dir->dataFile(), [&](QWidget *dialog) {
            QTableView *g = grid(dialog);
            if (way != u"choose unsearched")
                press(dialog, u"cmd検索"_s);
            if (way == u"choose" || way == u"choose unsearched") {
                press(dialog, u"cmd選択"_s);
            } else if (way == u"choose second") {
                // Row 3 of the full list is 井上製作所, after the missing reading, the blank one and
                // 青空商事.
                g->setCurrentIndex(g->model()->index(3, 0));
                press(dialog, u"cmd選択"_s);
            } else if (way == u"double-click") {
                const QRect cell = g->visualRect(g->model()->index(3, 0));
                // visualRect gives viewport coordinates, and item views take mouse events through
                // the viewport, so the click goes there and not to the grid.
                doubleClick(g->viewport(), cell.center());
            } else if (way == u"choose empty") {
                g->setCurrentIndex(g->model()->index(g->model()->rowCount() - 1, 0));
                press(dialog, u"cmd選択"_s);
            } else if (way == u"close button") {
                press(dialog, u"cmd閉じる"_s);
            } else if (way == u"escape") {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
            } else if (way == u"close box") {
                dialog->close();
            }
            // Checked inside the step, because showing closes a dialog left open and would hide
            // that the action had not closed it.
            QVERIFY(!dialog->isVisible());
        });
        QCOMPARE(got, chosen);
    }

    void enterPressesNoButton()
    {
        addCustomers(dir->dataFile(), customers());
        const QString got = lookUp(dir->dataFile(), [](QWidget *dialog) {
            for (const QString &box : {u"txt電話番号"_s, u"txtかな"_s, u"txt顧客名"_s, u"txt住所1"_s}) {
                QLineEdit *edit = control<QLineEdit>(dialog, box);
                edit->setFocus();
                QTest::keyClicks(edit, u"x"_s);
                QTest::keyClick(edit, Qt::Key_Return);
                // The keypad key is a separate key code from Return, and a dialog's default button
                // answers to both.
                QTest::keyClick(edit, Qt::Key_Enter, Qt::KeypadModifier);
                QVERIFY(dialog->isVisible());
            }
            // A search leaves at least the empty row even when nothing matches, so zero rows means
            // that none was run.
            QCOMPARE(grid(dialog)->model()->rowCount(), 0);
            press(dialog, u"cmd閉じる"_s);
        });
        QCOMPARE(got, QString());
    }

    void clearEmptiesTheBoxes()
    {
        addCustomers(dir->dataFile(), customers());
        lookUp(dir->dataFile(), [](QWidget *dialog) {
            type(dialog, u"txtかな"_s, u"あお"_s);
            press(dialog, u"cmd検索"_s);
            type(dialog, u"txt電話番号"_s, u"03"_s);
            type(dialog, u"txt顧客名"_s, u"青"_s);
            type(dialog, u"txt住所1"_s, u"東京"_s);
            // The dialog opens with the focus on the phone box, so it is moved away first;
            // otherwise the focus check below would pass without クリア doing anything.
            control<QWidget>(dialog, u"txt住所1"_s)->setFocus();
            press(dialog, u"cmdクリア"_s);
            for (const QString &box : {u"txt電話番号"_s, u"txtかな"_s, u"txt顧客名"_s, u"txt住所1"_s})
                QCOMPARE(control<QLineEdit>(dialog, box)->text(), QString());
            // The list stays.
            QCOMPARE(column(grid(dialog), 0), (QStringList{u"青空商事"_s, u"青木工務店"_s, QString()}));
            QCOMPARE(QApplication::focusWidget(), control<QWidget>(dialog, u"txt電話番号"_s));
        });
    }

    void dataFileThatCannotBeRead_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("said");
        QTest::newRow("unset") << QString() << u"データファイルを開けません"_s;
        QTest::newRow("missing") << u"missing.mdb"_s << u"データファイルを開けません"_s;
        QTest::newRow("not a database") << u"text.mdb"_s << u"データファイルを開けません"_s;
        QTest::newRow("no customer table") << u"empty.mdb"_s << u"顧客マスタを読めません"_s;
    }
    void dataFileThatCannotBeRead()
    {
        QFETCH(QString, file);
        QFETCH(QString, said);
        QString path;
        if (!file.isEmpty())
            path = dir->path() + file;
        if (file == u"text.mdb") {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("no database\n");
        }
        // Opening for writing creates a file of zero bytes. This one is expected to open and to
        // fail only when the customers are read.
        if (file == u"empty.mdb") {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        const QString got = lookUp(path, [&](QWidget *dialog) {
            // A file that cannot be opened is reported as soon as the dialog shows, while the
            // unreadable table is reported only once a search runs.
            if (said.contains(u"開けません"))
                QVERIFY(notice(dialog).contains(said));
            for (const QString &button : {u"cmd検索"_s, u"cmd50(0)"_s}) {
                press(dialog, button);
                // A failed search leaves the single empty row, so the 選択 below has a row to act on
                // and still hands back no name.
                QCOMPARE(column(grid(dialog), 0), QStringList{QString()});
                QVERIFY(notice(dialog).contains(said));
            }
            press(dialog, u"cmd選択"_s);
        });
        QCOMPARE(got, QString());
    }

    // Works on the object without showing a dialog: the name starts out empty, and setting the
    // mode and colour must leave the data file as lookup set it.
    void unusedPropertiesKept()
    {
        auto object = lookup(dir->dataFile());
        QVERIFY(object);
        QCOMPARE(object->pc顧客名(), std::string());
        object->setPcDataMode("2");
        object->setPcColorSet(7);
        QCOMPARE(object->pcDataMode(), std::string("2"));
        QCOMPARE(object->pcColorSet(), 7);
        QCOMPARE(object->pcDataFile(), dir->dataFile().toStdString());
    }
};

// Supplies main with an application object and runs the private slots as tests, pairing each with
// its _data slot where there is one.
QTEST_MAIN(CustomerLookupTest)
#include "tst_customerlookup.moc"
