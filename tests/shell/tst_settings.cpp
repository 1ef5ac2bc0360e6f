/*
 * Runs the program on a temporary data folder and checks its settings tab. Most tests put values
 * into the table 自社情報 by SQL or into the controls by code, keys and clicks, let the tab load,
 * reset or save, and then compare up to four places: the controls, the stored row, the
 * program-wide Cfg values and the labels of the quotation tab. DialogScript answers the message
 * boxes and file dialogs, so an answer must be queued before the click that needs it. TestDataDir
 * is declared ahead of Session in these tests, because locals are destroyed in reverse order and
 * the folder must outlive the program. The last two tests need no window and check the file dialog
 * helper and its filter splitting alone.
 */
#include "app/KestM.h"
#include "app/Main.h"
#include "platform/controls/ComboBox.h"
#include "platform/controls/CommandButton.h"
#include "platform/controls/FontFamilies.h"
#include "platform/controls/Label.h"
#include "platform/controls/MemoBox.h"
#include "platform/controls/TextBox.h"
#include "quotation/QuotationTab.h"
#include "shell/Fonts.h"
#include "shell/ModApi.h"
#include "shell/ModKestM.h"
#include "shell/SettingsTab.h"
#include "shell/WindowSet.h"
#include "support/DialogScript.h"
#include "support/TestData.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QDir>
#include <QPointer>
#include <QTabWidget>
#include <QtTest>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// One run of the program on a data folder, with the settings tab in front.
struct Session {
    // Both must stand before main: members are initialised in the order of declaration, and the
    // constructor hands these two to OpenMainWindow. They are also destroyed after main, once the
    // destructor has closed the window.
    ModKestM state;
    WindowSet windows;
    // A QPointer turns null when the window object is destroyed, so close() can run again without
    // touching a dead window.
    QPointer<KestM> main;

    explicit Session(const QString &folder) : main(OpenMainWindow(state, windows, folder))
    {
        // Page 2 has to be in front for the keyboard tests, since a widget on a hidden page does
        // not get the focus. A null main is passed over here, so that a test can report it with
        // QVERIFY(s.main).
        if (main)
            main->SSTab1->setCurrentIndex(2);
    }
    ~Session() { close(); }
    // Ends the program run inside a test function. The destructor calls it too, which lets a test
    // start a second Session on the same folder after the block of the first.
    void close()
    {
        if (main)
            main->close();
        // Objects given to deleteLater() normally wait for the event loop, which does not run
        // again between two sessions of one test. Sending the events here destroys such objects
        // while state and windows still exist.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Dereferences main without a check, so it may be called only while the window is open.
    SettingsTab *tab() const { return main->settingsTab; }
    bool activate()
    {
        // Focus and leaving a box count only in the active window. A test that uses pick() or
        // checks the focus calls this first; it gives false if the window does not become active
        // in time.
        main->activateWindow();
        return QTest::qWaitForWindowActive(main);
    }
    Value stored(const QString &column)
    {
        // A new recordset is opened on each call, so the answer comes from the table and not from
        // what the tab holds. An empty table gives a Null Value, the same as a Null column; tests
        // that must tell them apart count the rows.
        Recordset rs = state.DataDB.OpenRecordset(u"select * from 自社情報"_s);
        return rs.isEOF() ? Value() : rs.value(column);
    }
    void store(const QString &column, const Value &value)
    {
        // The column name goes into the SQL text as a quoted identifier, while the value is bound
        // to the question mark. There is no where clause, so all rows are changed, and an empty
        // table stays empty. The tab learns nothing of it until Read設定 runs.
        state.DataDB.Execute(u"update 自社情報 set \"%1\" = ?"_s.arg(column), {value});
    }
    // The whole first row, to see that nothing was written.
    QList<Value> row()
    {
        // The values come in field order, so two calls can be compared as lists. An empty table
        // gives an empty list.
        QList<Value> values;
        Recordset rs = state.DataDB.OpenRecordset(u"select * from 自社情報"_s);
        if (!rs.isEOF())
            for (const QString &name : rs.fieldNames())
                values << rs.value(name);
        return values;
    }
};

// The eighteen columns with their controls.
QWidget *control(SettingsTab *t, const QString &column)
{
    // Column and control share their name apart from the prefix, except for 履歴表示順, whose box is
    // Cmb履歴表示順DF. A column added to the tab needs a line here, or shown() answers "<no control>"
    // for it.
    const std::pair<const char16_t *, QWidget *> controls[] = {
        {u"自社名", t->txt自社名},
        {u"自社情報", t->txt自社情報},
        {u"年号", t->cmb年号},
        {u"税端数", t->cmb税端数},
        {u"税区分", t->cmb税区分},
        {u"印刷用紙", t->cmb印刷用紙},
        {u"税計算", t->chk税計算},
        {u"小数", t->cmb小数},
        {u"行端数", t->cmb行端数},
        {u"顧客リンクアプリ", t->cmb顧客リンクアプリ},
        {u"顧客リンクパス", t->txt顧客リンクパス},
        {u"商品リンクアプリ", t->cmb商品リンクアプリ},
        {u"商品リンクパス", t->txt商品リンクパス},
        {u"商品表示順", t->cmb商品表示順},
        {u"自社名サイズ", t->cmb自社名サイズ},
        {u"自社情報サイズ", t->cmb自社情報サイズ},
        {u"自社名フォント", t->cmb自社名フォント},
        {u"履歴表示順", t->Cmb履歴表示順DF},
    };
    for (const auto &[name, widget] : controls)
        if (QString::fromUtf16(name) == column)
            return widget;
    // An unknown column gives null. The casts in shown() and setShown() accept that, so a misspelt
    // name in shown() ends as a failed comparison and not as a crash.
    return nullptr;
}

// Turns the state of any of the controls into text, so that one table of strings can describe the
// whole tab. The check box becomes "ticked" or "unticked".
QString shown(SettingsTab *t, const QString &column)
{
    QWidget *w = control(t, column);
    if (auto *box = qobject_cast<ComboBox *>(w))
        return box->text();
    if (auto *box = qobject_cast<TextBox *>(w))
        return box->text();
    if (auto *box = qobject_cast<MemoBox *>(w))
        return box->text();
    if (auto *box = qobject_cast<QCheckBox *>(w))
        return box->isChecked() ? u"ticked"_s : u"unticked"_s;
    return u"<no control>"_s;
}

// Sets the text from code, which does not count as a user's pick: no folder is put into a path
// box. The check box has no branch here, so 税計算 is left as it is.
void setShown(SettingsTab *t, const QString &column, const QString &text)
{
    QWidget *w = control(t, column);
    if (auto *box = qobject_cast<ComboBox *>(w))
        box->setText(text);
    else if (auto *box = qobject_cast<TextBox *>(w))
        box->setText(text);
    else if (auto *box = qobject_cast<MemoBox *>(w))
        box->setText(text);
}

// Lists the items in their order, empty ones included; the two application lists end with such an
// empty item.
QStringList items(const ComboBox *box)
{
    QStringList list;
    for (int i = 0; i < box->count(); ++i)
        list << box->itemText(i);
    return list;
}

// The history-order list comes from the control set-up at start-up.
void fillHistoryOrders(SettingsTab *t)
{
    // A failing QCOMPARE returns from this helper only. The test is marked as failed, but its
    // caller goes on with the next line.
    QCOMPARE(t->Cmb履歴表示順DF->count(), 5);
}

// A user's pick: open the list with F4, move to the item and take it with Return.
void pick(ComboBox *box, const QString &item)
{
    // The whole text must match, and an empty string finds the empty item of the application
    // lists. As in fillHistoryOrders, a failure here leaves pick() but not the calling test.
    const int index = box->findText(item, Qt::MatchExactly | Qt::MatchCaseSensitive);
    QVERIFY2(index >= 0, qPrintable(item));
    // The box keeps the focus after the pick. A later setFocus() on another control is then a real
    // leaving of the box, which the font and application tests rely on.
    box->setFocus(Qt::TabFocusReason);
    QTest::keyClick(box, Qt::Key_F4);
    QVERIFY(box->view()->isVisible());
    // This moves the mark in the open list and does not yet choose anything. Return on the list
    // makes the choice, and it counts as the user's own, unlike a text set by code.
    box->view()->setCurrentIndex(box->model()->index(index, 0));
    QTest::keyClick(box->view(), Qt::Key_Return);
    QCOMPARE(box->text(), item);
}

QString saveQuestion()
{
    return u"設定 を登録します。よろしいですか"_s;
}

} // namespace

// Lets QTest carry a Value in a data column, for addColumn<Value> and QFETCH. The macro has to
// stand outside any namespace and ahead of those uses.
Q_DECLARE_METATYPE(Value)

class SettingsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Runs once before the first test, so each Session opens its window with the program font
    // already installed.
    void initTestCase() { installProgramFont(); }
    void freshDataFileShowsTheDefaults();
    void saveAndRestartShowsWhatWasSaved();
    // QTest finds a data function by its name: the slot with _data fills the table, then the slot
    // without it runs once per row. Renaming one of a pair means renaming the other.
    void nullAndZeroColumnsShow_data();
    void nullAndZeroColumnsShow();
    void emptyBoxSaves_data();
    void emptyBoxSaves();
    void textOutsideTheListIsShownAndSavedBack();
    void clearResetsControlsAndSixValues();
    void declinedSaveWritesNothingAndReloads();
    void stampOnlyRowShowsTheNullValues();
    void saveIntoAnEmptyTableAddsTheRow();
    void refusedSaveIsToldAndKeepsTheTyping();
    void onlyTheFirstRowIsReadAndWritten();
    void typingIntoListBoxesChangesNothing_data();
    void typingIntoListBoxesChangesNothing();
    void leavingTheFontBoxSetsTheLabelFont();

    void pickPutsTheFolder_data();
    void pickPutsTheFolder();
    void leavingAnEmptyApplicationEmptiesThePath_data();
    void leavingAnEmptyApplicationEmptiesThePath();
    void pathButtonWithoutApplicationWarns_data();
    void pathButtonWithoutApplicationWarns();
    void pathButtonFiltersPerSide_data();
    void pathButtonFiltersPerSide();
    void pathButtonTakesOrKeepsThePath();
    void openFileDlgFilter_data();
    void openFileDlgFilter();
    void splitFilter();
};

// Checks the tab straight after the start, with no call of Read設定, so the load made while the
// window opens is what is tested.
void SettingsTest::freshDataFileShowsTheDefaults()
{
    TestDataDir dir;
    Session s(dir.path());
    QVERIFY(s.main);
    SettingsTab *t = s.tab();

    // A fresh file is delivered with the settings the tab resets to; where those differ from the values a
    // Null column shows (see stampOnlyRowShowsTheNullValues), the delivered ones show.
    QCOMPARE(shown(t, u"税計算"_s), u"ticked"_s);
    QCOMPARE(shown(t, u"自社名サイズ"_s), u"14"_s);
    QCOMPARE(shown(t, u"履歴表示順"_s), u"伝票番号降順"_s);
    // These two read the same for a Null column. The three before do not: a Null row gives
    // unticked, 12 and 番号降順 in place of ticked, 14 and 伝票番号降順.
    QCOMPARE(shown(t, u"年号"_s), u"和暦"_s);
    QCOMPARE(shown(t, u"税区分"_s), u"外税"_s);
    QCOMPARE(s.state.Cfg税計算, true);
    QCOMPARE(s.state.Cfg履歴表示順, Value(u"伝票番号降順"_s));
}

// A settings row holding only the version stamps, as the upgrade adds it after a reset.
void SettingsTest::stampOnlyRowShowsTheNullValues()
{
    TestDataDir dir;
    {
        // The inner block ends db before the Session opens the same file. The row has to be
        // replaced before the start, because the load at start-up is under test.
        Database db = Database::open(dir.dataFile());
        db.Execute(u"delete from 自社情報"_s);
        db.Execute(u"insert into 自社情報 (Version, LastUpdate) values ('2.50', '2006/02/10')"_s);
    }
    Session s(dir.path());
    QVERIFY(s.main);
    SettingsTab *t = s.tab();
    // The yes/no column of such a row reads false, so the box is unticked.
    const std::pair<const char16_t *, const char16_t *> expected[] = {
        {u"自社名", u""},           {u"自社情報", u""},         {u"年号", u"和暦"},
        {u"税端数", u"四捨五入"},   {u"税区分", u"外税"},       {u"印刷用紙", u"A4白紙"},
        {u"税計算", u"unticked"},   {u"小数", u"使用しない"},   {u"行端数", u"四捨五入"},
        {u"顧客リンクアプリ", u""}, {u"顧客リンクパス", u""},   {u"商品リンクアプリ", u""},
        {u"商品リンクパス", u""},   {u"商品表示順", u"品名順"}, {u"自社名サイズ", u"12"},
        {u"自社情報サイズ", u"10"}, {u"自社名フォント", u""},   {u"履歴表示順", u"番号降順"},
    };
    // All eighteen columns are compared, so a default that changes for one control shows up here.
    for (const auto &[column, text] : expected)
        QCOMPARE(shown(t, QString::fromUtf16(column)), QString::fromUtf16(text));

    QCOMPARE(s.state.Cfg自社名, QString());
    QCOMPARE(s.state.Cfg自社情報, QString());
    QCOMPARE(s.state.Cfg年号, u"和暦"_s);
    QCOMPARE(s.state.Cfg税区分, u"外税"_s);
    QCOMPARE(s.state.Cfg行端数, u"四捨五入"_s);
    QCOMPARE(s.state.Cfg印刷用紙, u"A4白紙"_s);
    QCOMPARE(s.state.Cfg小数, u"使用しない"_s);
    QCOMPARE(s.state.Cfg税計算, false);
    QCOMPARE(s.state.Cfg顧客リンクアプリ, QString());
    QCOMPARE(s.state.Cfg商品リンクパス, QString());
    QCOMPARE(s.state.Cfg商品表示順, u"品名順"_s);
    // Box and program value part here: the box shows 番号降順 while the Cfg value stays Null. For 年号,
    // by contrast, both take 和暦.
    QVERIFY(s.state.Cfg履歴表示順.isNull());

    // The lists are compared with their order, which the user sees and which the Down key follows.
    QCOMPARE(items(t->cmb年号), (QStringList{u"和暦"_s, u"西暦"_s}));
    QCOMPARE(items(t->cmb税端数), (QStringList{u"四捨五入"_s, u"切り捨て"_s, u"切り上げ"_s}));
    QCOMPARE(items(t->cmb行端数), (QStringList{u"四捨五入"_s, u"切り捨て"_s, u"切り上げ"_s}));
    QCOMPARE(items(t->cmb税区分), (QStringList{u"外税"_s, u"内税"_s, u"非課税"_s}));
    QCOMPARE(items(t->cmb印刷用紙), (QStringList{u"A4白紙"_s, u"B5白紙"_s, u"A4 Type B"_s, u"A4 Type C"_s,
                                                 u"A5白紙"_s, u"K-352"_s}));
    QCOMPARE(items(t->cmb小数), (QStringList{u"使用しない"_s, u"数量+単価"_s, u"数量"_s, u"単価"_s}));
    QCOMPARE(items(t->cmb自社名サイズ),
             (QStringList{u"10"_s, u"11"_s, u"12"_s, u"14"_s, u"16"_s, u"18"_s, u"20"_s, u"22"_s}));
    QCOMPARE(items(t->cmb自社情報サイズ),
             (QStringList{u"8"_s, u"9"_s, u"10"_s, u"11"_s, u"12"_s, u"14"_s, u"16"_s}));
    QCOMPARE(items(t->cmb商品表示順), (QStringList{u"品名順"_s, u"ふりがな順"_s}));
    // The customer side offers five applications and the product side three, without the two BrinK
    // ones. The empty last item lets the user take a choice back.
    QCOMPARE(items(t->cmb顧客リンクアプリ),
             (QStringList{u"BrinK顧客管理"_s, u"BrinKⅡ顧客管理"_s, u"Kest請求書"_s,
                          u"BrinZ販売仕入在庫管理"_s, u"BrinS販売・仕入管理"_s, QString()}));
    QCOMPARE(items(t->cmb商品リンクアプリ),
             (QStringList{u"Kest請求書"_s, u"BrinZ販売仕入在庫管理"_s, u"BrinS販売・仕入管理"_s, QString()}));
    QCOMPARE(items(t->cmb自社名フォント), FontFamilies::installed());
    // Without this check two empty lists would pass the comparison before it.
    QVERIFY(t->cmb自社名フォント->count() > 0);

    QCOMPARE(s.main->quotationTab->lbl自社名->text(), QString());
    QCOMPARE(s.main->quotationTab->lbl自社情報->text(), QString());
}

// Fills the whole tab, saves it, and looks at the result twice: in the running program, where the
// save is followed by a reload, and in a second run that has just the data file to go by.
void SettingsTest::saveAndRestartShowsWhatWasSaved()
{
    TestDataDir dir;
    // The installed families differ between machines, so the first one found is used rather than a
    // fixed name.
    const QString font = FontFamilies::installed().value(0);
    {
        Session s(dir.path());
        SettingsTab *t = s.tab();
        fillHistoryOrders(t);
        // pick() works through the focus and the open list, and both need the active window.
        QVERIFY(s.activate());
        t->txt自社名->setFocus();
        QTest::keyClicks(t->txt自社名, u"Kest Co."_s);
        // The line break is written as \r\n and must come back unchanged from the box, the column
        // and the label.
        t->txt自社情報->setText(u"東京都\r\nTEL 03"_s);
        pick(t->cmb年号, u"西暦"_s);
        pick(t->cmb税端数, u"切り上げ"_s);
        pick(t->cmb税区分, u"内税"_s);
        pick(t->cmb印刷用紙, u"K-352"_s);
        t->chk税計算->setChecked(false);
        pick(t->cmb小数, u"数量+単価"_s);
        pick(t->cmb行端数, u"切り捨て"_s);
        pick(t->cmb顧客リンクアプリ, u"BrinKⅡ顧客管理"_s);
        // Has to follow the pick, which puts c:\KokyakuBrinK2\data into this box. The product path
        // is not set after its pick, so the folder put there, c:\HanbaiBrinS\data, is what must be
        // saved.
        t->txt顧客リンクパス->setText(u"/srv/brink2data2K.mdb"_s);
        pick(t->cmb商品リンクアプリ, u"BrinS販売・仕入管理"_s);
        pick(t->cmb商品表示順, u"ふりがな順"_s);
        pick(t->cmb自社名サイズ, u"22"_s);
        pick(t->cmb自社情報サイズ, u"8"_s);
        pick(t->cmb自社名フォント, font);
        // This box takes no keys, as typingIntoListBoxesChangesNothing shows, so pick() with its
        // F4 would not open it.
        t->Cmb履歴表示順DF->setText(u"日付昇順"_s); // a mouse pick in real use

        DialogScript dialogs;
        // Queued before the click, because the question is asked while mouseClick() is still
        // running. When the click returns, the save and the reload are done.
        dialogs.expect(MessageAnswer::Yes);
        QTest::mouseClick(t->cmd設定登録, Qt::LeftButton);
        QCOMPARE(dialogs.asked().size(), 1); // the question and no completion notice
        QCOMPARE(dialogs.asked()[0].caption, u"登録の確認"_s);
        QCOMPARE(dialogs.asked()[0].text, saveQuestion());

        QCOMPARE(s.stored(u"自社名"_s), Value(u"Kest Co."_s));
        QCOMPARE(s.stored(u"自社情報"_s), Value(u"東京都\r\nTEL 03"_s));
        QCOMPARE(s.stored(u"税計算"_s), Value(false));
        // The box holds the text "22", but the column is compared with the number 22.
        QCOMPARE(s.stored(u"自社名サイズ"_s), Value(22));
        QCOMPARE(s.stored(u"自社情報サイズ"_s), Value(8));
        QCOMPARE(s.stored(u"商品リンクパス"_s), Value(u"c:\\HanbaiBrinS\\data"_s));
        QCOMPARE(s.stored(u"Version"_s), Value(u"2.50"_s)); // the other columns stay
        // the reload set the program-wide values
        QCOMPARE(s.state.Cfg自社名, u"Kest Co."_s);
        QCOMPARE(s.state.Cfg税区分, u"内税"_s);
        // The label on the quotation tab follows the save at once, without a restart.
        QCOMPARE(s.main->quotationTab->lbl自社名->text(), u"Kest Co."_s);
    }
    // The first Session was closed at the end of its block, so what shows now was read back from
    // the data file.
    Session s(dir.path());
    SettingsTab *t = s.tab();
    // The texts are QString here and not literals, since the font name is known only at run time.
    const std::pair<const char16_t *, QString> expected[] = {
        {u"自社名", u"Kest Co."_s},
        {u"自社情報", u"東京都\r\nTEL 03"_s},
        {u"年号", u"西暦"_s},
        {u"税端数", u"切り上げ"_s},
        {u"税区分", u"内税"_s},
        {u"印刷用紙", u"K-352"_s},
        {u"税計算", u"unticked"_s},
        {u"小数", u"数量+単価"_s},
        {u"行端数", u"切り捨て"_s},
        {u"顧客リンクアプリ", u"BrinKⅡ顧客管理"_s},
        {u"顧客リンクパス", u"/srv/brink2data2K.mdb"_s},
        {u"商品リンクアプリ", u"BrinS販売・仕入管理"_s},
        {u"商品リンクパス", u"c:\\HanbaiBrinS\\data"_s},
        {u"商品表示順", u"ふりがな順"_s},
        {u"自社名サイズ", u"22"_s},
        {u"自社情報サイズ", u"8"_s},
        {u"自社名フォント", font},
        {u"履歴表示順", u"日付昇順"_s},
    };
    for (const auto &[column, text] : expected)
        QCOMPARE(shown(t, QString::fromUtf16(column)), text);
    QCOMPARE(s.state.Cfg自社名, u"Kest Co."_s);
    QCOMPARE(s.state.Cfg自社情報, u"東京都\r\nTEL 03"_s);
    QCOMPARE(s.state.Cfg年号, u"西暦"_s);
    QCOMPARE(s.state.Cfg税区分, u"内税"_s);
    QCOMPARE(s.state.Cfg行端数, u"切り捨て"_s);
    QCOMPARE(s.state.Cfg印刷用紙, u"K-352"_s);
    QCOMPARE(s.state.Cfg小数, u"数量+単価"_s);
    QCOMPARE(s.state.Cfg税計算, false);
    QCOMPARE(s.state.Cfg顧客リンクアプリ, u"BrinKⅡ顧客管理"_s);
    QCOMPARE(s.state.Cfg顧客リンクパス, u"/srv/brink2data2K.mdb"_s);
    QCOMPARE(s.state.Cfg商品リンクアプリ, u"BrinS販売・仕入管理"_s);
    QCOMPARE(s.state.Cfg商品リンクパス, u"c:\\HanbaiBrinS\\data"_s);
    QCOMPARE(s.state.Cfg商品表示順, u"ふりがな順"_s);
    QCOMPARE(s.state.Cfg履歴表示順, Value(u"日付昇順"_s));
    QCOMPARE(s.main->quotationTab->lbl自社名->text(), u"Kest Co."_s);
    QCOMPARE(s.main->quotationTab->lbl自社情報->text(), u"東京都\r\nTEL 03"_s);
}

// Value() stands for a Null column. Each row gives the stored value and the text the control must
// show for it.
void SettingsTest::nullAndZeroColumnsShow_data()
{
    QTest::addColumn<QString>("column");
    QTest::addColumn<Value>("stored");
    QTest::addColumn<QString>("text");

    // In a size column 0 counts as not set, just like Null: both show 12 for the name and 10 for
    // the info text, while a real size such as 16 shows as it is.
    QTest::newRow("name size 0") << u"自社名サイズ"_s << Value(0) << u"12"_s;
    QTest::newRow("name size Null") << u"自社名サイズ"_s << Value() << u"12"_s;
    QTest::newRow("name size 16") << u"自社名サイズ"_s << Value(16) << u"16"_s;
    QTest::newRow("info size 0") << u"自社情報サイズ"_s << Value(0) << u"10"_s;
    QTest::newRow("info size Null") << u"自社情報サイズ"_s << Value() << u"10"_s;
    QTest::newRow("era Null") << u"年号"_s << Value() << u"和暦"_s;
    QTest::newRow("tax rounding Null") << u"税端数"_s << Value() << u"四捨五入"_s;
    QTest::newRow("tax category Null") << u"税区分"_s << Value() << u"外税"_s;
    QTest::newRow("layout Null") << u"印刷用紙"_s << Value() << u"A4白紙"_s;
    QTest::newRow("decimals Null") << u"小数"_s << Value() << u"使用しない"_s;
    QTest::newRow("line rounding Null") << u"行端数"_s << Value() << u"四捨五入"_s;
    QTest::newRow("product order Null") << u"商品表示順"_s << Value() << u"品名順"_s;
    QTest::newRow("customer app Null") << u"顧客リンクアプリ"_s << Value() << QString();
    QTest::newRow("customer path Null") << u"顧客リンクパス"_s << Value() << QString();
    QTest::newRow("font Null") << u"自社名フォント"_s << Value() << QString();
    QTest::newRow("history order Null") << u"履歴表示順"_s << Value() << u"番号降順"_s;
    QTest::newRow("company Null") << u"自社名"_s << Value() << QString();
}

// Spoils the controls and some program-wide values, stores one column and reloads. The load made
// at the start would otherwise have left the expected default in place already, and a load that
// skipped a control would pass.
void SettingsTest::nullAndZeroColumnsShow()
{
    QFETCH(QString, column);
    QFETCH(Value, stored);
    QFETCH(QString, text);

    TestDataDir dir;
    Session s(dir.path());
    SettingsTab *t = s.tab();
    // Something else first, so the load must replace it.
    const QStringList others{u"自社名"_s,         u"年号"_s,       u"税端数"_s,         u"税区分"_s,
                             u"印刷用紙"_s,       u"小数"_s,       u"行端数"_s,         u"顧客リンクアプリ"_s,
                             u"顧客リンクパス"_s, u"商品表示順"_s, u"自社名フォント"_s, u"履歴表示順"_s};
    for (const QString &c : others)
        setShown(t, c, u"before"_s);
    // These differ from each size the rows expect: the name rows want 12 or 16 and get 20 first,
    // the info rows want 10 and get 16 first.
    t->cmb自社名サイズ->setText(u"20"_s);
    t->cmb自社情報サイズ->setText(u"16"_s);
    // Spoiled as well, so that a default seen afterwards must come from Read設定.
    s.state.Cfg行端数 = s.state.Cfg税区分 = s.state.Cfg自社名 = u"before"_s;
    s.state.Cfg履歴表示順 = Value(u"before"_s);

    s.store(column, stored);
    t->Read設定();
    QCOMPARE(shown(t, column), text);

    // The program-wide values take the Null defaults too.
    if (column == u"行端数")
        QCOMPARE(s.state.Cfg行端数, u"四捨五入"_s);
    if (column == u"税区分")
        QCOMPARE(s.state.Cfg税区分, u"外税"_s);
    if (column == u"自社名") {
        QCOMPARE(s.state.Cfg自社名, QString());
        QCOMPARE(s.main->quotationTab->lbl自社名->text(), QString());
    }
    if (column == u"履歴表示順")
        QVERIFY(s.state.Cfg履歴表示順.isNull());
}

// What a save writes for an emptied control falls into three kinds: an empty string for the
// company texts and the font, Null for the application and path columns, and the default for the
// remaining lists.
void SettingsTest::emptyBoxSaves_data()
{
    QTest::addColumn<QString>("column");
    QTest::addColumn<Value>("saved");

    QTest::newRow("company name") << u"自社名"_s << Value(QString());
    QTest::newRow("company info") << u"自社情報"_s << Value(QString());
    QTest::newRow("era") << u"年号"_s << Value(u"和暦"_s);
    QTest::newRow("tax rounding") << u"税端数"_s << Value(u"四捨五入"_s);
    QTest::newRow("tax category") << u"税区分"_s << Value(u"外税"_s);
    QTest::newRow("layout") << u"印刷用紙"_s << Value(u"A4白紙"_s);
    QTest::newRow("decimals") << u"小数"_s << Value(u"使用しない"_s);
    QTest::newRow("line rounding") << u"行端数"_s << Value(u"四捨五入"_s);
    QTest::newRow("customer app") << u"顧客リンクアプリ"_s << Value();
    QTest::newRow("customer path") << u"顧客リンクパス"_s << Value();
    QTest::newRow("product app") << u"商品リンクアプリ"_s << Value();
    QTest::newRow("product path") << u"商品リンクパス"_s << Value();
    QTest::newRow("product order") << u"商品表示順"_s << Value(u"品名順"_s);
    // The sizes are saved as the numbers 12 and 10, not as text.
    QTest::newRow("name size") << u"自社名サイズ"_s << Value(12);
    QTest::newRow("info size") << u"自社情報サイズ"_s << Value(10);
    QTest::newRow("font") << u"自社名フォント"_s << Value(QString());
    QTest::newRow("history order") << u"履歴表示順"_s << Value(u"番号降順"_s);
}

void SettingsTest::emptyBoxSaves()
{
    QFETCH(QString, column);
    QFETCH(Value, saved);

    TestDataDir dir;
    Session s(dir.path());
    SettingsTab *t = s.tab();
    // A stored value first, so that the save must overwrite it.
    s.store(column, column.endsWith(u"サイズ") ? Value(16) : Value(u"stored"_s));
    // The tab is not reloaded after the store, so the save works from the emptied control and must
    // replace what the table holds.
    setShown(t, column, QString());

    DialogScript dialogs;
    dialogs.expect(MessageAnswer::Yes);
    // Starts the save directly instead of through the button. The queued Yes answers its question.
    t->Entry設定();
    QCOMPARE(s.stored(column), saved);
}

void SettingsTest::textOutsideTheListIsShownAndSavedBack()
{
    TestDataDir dir;
    Session s(dir.path());
    SettingsTab *t = s.tab();
    fillHistoryOrders(t);
    // None of these values is an item of its box: 13 falls between the sizes 12 and 14, and 7 lies
    // below the smallest, 8. Even 番号降順, which the tab shows for a Null column, is not among the
    // five history orders.
    const std::pair<const char16_t *, Value> outside[] = {
        {u"年号", Value(u"皇紀"_s)},
        {u"税端数", Value(u"五捨六入"_s)},
        {u"税区分", Value(u"課税"_s)},
        {u"印刷用紙", Value(u"A3白紙"_s)},
        {u"小数", Value(u"全部"_s)},
        {u"行端数", Value(u"切捨"_s)},
        {u"顧客リンクアプリ", Value(u"Other顧客管理"_s)},
        {u"商品リンクアプリ", Value(u"Other在庫"_s)},
        {u"商品表示順", Value(u"コード順"_s)},
        {u"自社名サイズ", Value(13)},
        {u"自社情報サイズ", Value(7)},
        {u"自社名フォント", Value(u"No Such Font"_s)},
        {u"履歴表示順", Value(u"番号降順"_s)},
    };
    for (const auto &[column, value] : outside)
        s.store(QString::fromUtf16(column), value);
    t->Read設定();
    for (const auto &[column, value] : outside) {
        const auto *box = qobject_cast<ComboBox *>(control(t, QString::fromUtf16(column)));
        QCOMPARE(box->text(), value.toString());
        // Index -1 together with a text means the box shows something that no item has. Code that
        // works by index must not take this for an empty box.
        QCOMPARE(box->currentIndex(), -1);
    }
    QCOMPARE(s.state.Cfg税区分, u"課税"_s);
    QCOMPARE(s.state.Cfg顧客リンクアプリ, u"Other顧客管理"_s);

    // Changed behind the tab's back. The save must write 皇紀 again from the box, although the user
    // touched nothing since the load.
    s.store(u"年号"_s, Value(u"changed"_s));
    DialogScript dialogs;
    dialogs.expect(MessageAnswer::Yes);
    QTest::mouseClick(t->cmd設定登録, Qt::LeftButton);
    for (const auto &[column, value] : outside)
        QCOMPARE(s.stored(QString::fromUtf16(column)), value);
}

// Loads a row that differs widely from the defaults and then clicks the clear button. The reset
// reaches the controls and six program-wide values, but not the stored row, the label or the
// history order.
void SettingsTest::clearResetsControlsAndSixValues()
{
    TestDataDir dir;
    Session s(dir.path());
    SettingsTab *t = s.tab();
    fillHistoryOrders(t);
    s.store(u"自社名"_s, Value(u"Kest"_s));
    s.store(u"年号"_s, Value(u"西暦"_s));
    s.store(u"税区分"_s, Value(u"非課税"_s));
    s.store(u"行端数"_s, Value(u"切り上げ"_s));
    s.store(u"印刷用紙"_s, Value(u"B5白紙"_s));
    s.store(u"小数"_s, Value(u"数量"_s));
    s.store(u"税計算"_s, Value(false));
    s.store(u"顧客リンクアプリ"_s, Value(u"Kest請求書"_s));
    s.store(u"顧客リンクパス"_s, Value(u"/srv/a.mdb"_s));
    s.store(u"商品表示順"_s, Value(u"ふりがな順"_s));
    s.store(u"自社名サイズ"_s, Value(20));
    s.store(u"自社名フォント"_s, Value(u"IPAGothic"_s));
    s.store(u"履歴表示順"_s, Value(u"日付降順"_s));
    t->Read設定();
    // Taken after the load and before the click, to compare the row with it once the reset is
    // done.
    const QList<Value> row = s.row();

    QTest::mouseClick(t->cmd設定クリア, Qt::LeftButton);

    // The reset gives 14 for the name size and a ticked box, where a Null column gives 12 and an
    // unticked one. 履歴表示順 keeps the loaded 日付降順.
    const std::pair<const char16_t *, const char16_t *> expected[] = {
        {u"自社名", u""},           {u"自社情報", u""},         {u"年号", u"和暦"},
        {u"税端数", u"四捨五入"},   {u"税区分", u"外税"},       {u"印刷用紙", u"A4白紙"},
        {u"税計算", u"ticked"},     {u"小数", u"使用しない"},   {u"行端数", u"四捨五入"},
        {u"顧客リンクアプリ", u""}, {u"顧客リンクパス", u""},   {u"商品リンクアプリ", u""},
        {u"商品リンクパス", u""},   {u"商品表示順", u"品名順"}, {u"自社名サイズ", u"14"},
        {u"自社情報サイズ", u"10"}, {u"自社名フォント", u""},   {u"履歴表示順", u"日付降順"},
    };
    for (const auto &[column, text] : expected)
        QCOMPARE(shown(t, QString::fromUtf16(column)), QString::fromUtf16(text));
    // A reset that filled the list again without emptying it first would double the items.
    QCOMPARE(items(t->cmb自社名フォント), FontFamilies::installed());
    QCOMPARE(t->Cmb履歴表示順DF->count(), 5); // not touched

    // Six values at once, before any save; the others keep the loaded ones.
    QCOMPARE(s.state.Cfg税計算, true);
    QCOMPARE(s.state.Cfg小数, u"使用しない"_s);
    QCOMPARE(s.state.Cfg年号, u"和暦"_s);
    QCOMPARE(s.state.Cfg行端数, u"四捨五入"_s);
    QCOMPARE(s.state.Cfg印刷用紙, u"A4白紙"_s);
    QCOMPARE(s.state.Cfg税区分, u"外税"_s);
    // From here on the old values must remain: the control for the name is empty, yet Cfg自社名 and
    // the label still say Kest until a save.
    QCOMPARE(s.state.Cfg自社名, u"Kest"_s);
    QCOMPARE(s.state.Cfg顧客リンクアプリ, u"Kest請求書"_s);
    QCOMPARE(s.state.Cfg顧客リンクパス, u"/srv/a.mdb"_s);
    QCOMPARE(s.state.Cfg商品表示順, u"ふりがな順"_s);
    QCOMPARE(s.state.Cfg履歴表示順, Value(u"日付降順"_s));
    QCOMPARE(s.main->quotationTab->lbl自社名->text(), u"Kest"_s);
    QCOMPARE(s.row(), row);

    // The cleared tab saved: the size box shows 14 and stores it; an emptied one stores 12.
    DialogScript dialogs;
    dialogs.expect(MessageAnswer::Yes);
    t->Entry設定();
    QCOMPARE(s.stored(u"自社名サイズ"_s), Value(14));
    // The emptied application and path are stored as Null, so the loaded Kest請求書 and /srv/a.mdb
    // are gone from the row.
    QCOMPARE(s.stored(u"顧客リンクアプリ"_s), Value());
    QCOMPARE(s.stored(u"顧客リンクパス"_s), Value());
    QCOMPARE(s.stored(u"税計算"_s), Value(true));
    t->cmb自社名サイズ->setText(QString());
    // An answer serves one question, so the second save needs its own.
    dialogs.expect(MessageAnswer::Yes);
    t->Entry設定();
    QCOMPARE(s.stored(u"自社名サイズ"_s), Value(12));
}

// Answering No throws away what was typed and loads the stored row again, which also brings back
// program values changed by the clear button.
void SettingsTest::declinedSaveWritesNothingAndReloads()
{
    TestDataDir dir;
    Session s(dir.path());
    SettingsTab *t = s.tab();
    s.store(u"自社名"_s, Value(u"Stored"_s));
    s.store(u"税区分"_s, Value(u"内税"_s));
    t->Read設定();
    const QList<Value> row = s.row();

    t->txt自社名->setText(u"Typed"_s);
    t->cmb税区分->setText(u"非課税"_s);
    // The clear sets Cfg税区分 to 外税 at once, which gives the reload something to undo. It also
    // empties the name box, so the name is typed again after it.
    QTest::mouseClick(t->cmd設定クリア, Qt::LeftButton);
    t->txt自社名->setText(u"Typed"_s);
    DialogScript dialogs;
    dialogs.expect(MessageAnswer::No);
    QTest::mouseClick(t->cmd設定登録, Qt::LeftButton);
    QCOMPARE(dialogs.asked().size(), 1);
    QCOMPARE(s.row(), row);
    QCOMPARE(t->txt自社名->text(), u"Stored"_s);
    QCOMPARE(t->cmb税区分->text(), u"内税"_s);
    QCOMPARE(s.state.Cfg税区分, u"内税"_s); // the reload undid the reset too

    // With no stored row the declined save leaves the tab as it was.
    s.state.DataDB.Execute(u"delete from 自社情報"_s);
    t->txt自社名->setText(u"Typed"_s);
    dialogs.expect(MessageAnswer::No);
    QTest::mouseClick(t->cmd設定登録, Qt::LeftButton);
    QCOMPARE(t->txt自社名->text(), u"Typed"_s);
    // The declined save must not add a row either.
    QCOMPARE(s.state.DataDB.scalar(u"select count(*) from 自社情報"_s), Value(0));
}

// The table is emptied after the start, so the controls still hold what was loaded then, and the
// new row is built from them plus the typed name.
void SettingsTest::saveIntoAnEmptyTableAddsTheRow()
{
    TestDataDir dir;
    Session s(dir.path());
    SettingsTab *t = s.tab();
    s.state.DataDB.Execute(u"delete from 自社情報"_s);
    t->txt自社名->setText(u"New"_s);
    DialogScript dialogs;
    dialogs.expect(MessageAnswer::Yes);
    QTest::mouseClick(t->cmd設定登録, Qt::LeftButton);
    QCOMPARE(s.state.DataDB.scalar(u"select count(*) from 自社情報"_s), Value(1));
    QCOMPARE(s.stored(u"自社名"_s), Value(u"New"_s));
    QCOMPARE(s.stored(u"年号"_s), Value(u"和暦"_s));
    QCOMPARE(s.stored(u"自社名サイズ"_s), Value(14)); // what the tab showed
    // Columns without a control on the tab stay Null in the added row; the save does not make up a
    // version stamp or a highest number.
    QVERIFY(s.stored(u"Version"_s).isNull());
    QVERIFY(s.stored(u"最大見積書番号"_s).isNull());
    QCOMPARE(s.state.Cfg自社名, u"New"_s);
}

// A save the data file refuses says so; the reload that follows a save does not throw away what was typed.
void SettingsTest::refusedSaveIsToldAndKeepsTheTyping()
{
    TestDataDir dir;
    Session s(dir.path());
    SettingsTab *t = s.tab();
    s.store(u"自社名"_s, Value(u"Stored"_s));
    t->Read設定();
    const QList<Value> row = s.row();
    // The trigger makes the database refuse each update of the table with the text 'disk refused'.
    // It must be dropped before the second half, and the s.store() helper would fail as well while
    // it is there.
    s.state.DataDB.Execute(
        u"create trigger refuse before update on 自社情報 begin select raise(abort, 'disk refused'); end"_s);
    t->txt自社名->setText(u"Typed"_s);
    t->cmb税区分->setText(u"内税"_s);
    DialogScript dialogs;
    dialogs.expect(MessageAnswer::Yes);
    // The second answer is for the notice that the save failed; the first is for the question.
    dialogs.expect(MessageAnswer::Ok);
    QTest::mouseClick(t->cmd設定登録, Qt::LeftButton);
    QCOMPARE(dialogs.asked().size(), 2);
    QCOMPARE(dialogs.asked()[1].caption, u"注意"_s);
    QVERIFY(dialogs.asked()[1].text.startsWith(u"設定は登録されませんでした。"_s));
    QVERIFY(dialogs.asked()[1].text.contains(u"disk refused"_s));
    QCOMPARE(t->txt自社名->text(), u"Typed"_s);
    QCOMPARE(t->cmb税区分->text(), u"内税"_s);
    // No reload took place, so the program goes on with the stored name while the box keeps the
    // typed one.
    QCOMPARE(s.state.Cfg自社名, u"Stored"_s);
    QCOMPARE(s.row(), row);

    // A value a column cannot take fails the whole save, named, rather than storing the rest without it.
    s.state.DataDB.Execute(u"drop trigger refuse"_s);
    t->txt自社名->setText(QString(300, u'長'));
    dialogs.expect(MessageAnswer::Yes);
    dialogs.expect(MessageAnswer::Ok);
    QTest::mouseClick(t->cmd設定登録, Qt::LeftButton);
    // asked() keeps counting over the whole test: two boxes for the first save and two for this
    // one make four, and the notice is at index 3.
    QCOMPARE(dialogs.asked().size(), 4);
    QVERIFY(dialogs.asked()[3].text.contains(u"自社名"_s));
    QCOMPARE(s.row(), row);
    // No box beyond the four queued ones may have appeared.
    QCOMPARE(dialogs.unexpected(), 0);
}

// The second row differs in both columns, so a load that mixed the rows would show 西暦, and a save
// without a limit to one row would overwrite 'Second'.
void SettingsTest::onlyTheFirstRowIsReadAndWritten()
{
    TestDataDir dir;
    Session s(dir.path());
    SettingsTab *t = s.tab();
    s.store(u"自社名"_s, Value(u"First"_s));
    s.state.DataDB.Execute(u"insert into 自社情報 (自社名, 年号) values ('Second', '西暦')"_s);
    t->Read設定();
    QCOMPARE(t->txt自社名->text(), u"First"_s);
    QCOMPARE(t->cmb年号->text(), u"和暦"_s);
    t->txt自社名->setText(u"Changed"_s);
    DialogScript dialogs;
    dialogs.expect(MessageAnswer::Yes);
    QTest::mouseClick(t->cmd設定登録, Qt::LeftButton);
    // Ordering by rowid fixes which row counts as the first; a select without an order promises
    // nothing about it.
    QCOMPARE(s.state.DataDB.scalar(u"select 自社名 from 自社情報 order by rowid limit 1"_s),
             Value(u"Changed"_s));
    QCOMPARE(s.state.DataDB.scalar(u"select 自社名 from 自社情報 order by rowid limit 1 offset 1"_s),
             Value(u"Second"_s));
}

void SettingsTest::typingIntoListBoxesChangesNothing_data()
{
    QTest::addColumn<QString>("column");
    for (const char16_t *column :
         {u"年号", u"税端数", u"税区分", u"印刷用紙", u"小数", u"行端数", u"商品表示順", u"自社名サイズ",
          u"自社情報サイズ", u"自社名フォント", u"顧客リンクアプリ", u"商品リンクアプリ", u"履歴表示順"})
        QTest::newRow(QString::fromUtf16(column).toUtf8()) << QString::fromUtf16(column);
}

// These boxes have a text part, but their value may come only from the list. Letters, Backspace
// and Delete must be swallowed, while the Down key still moves the choice, except in the history
// box, which ignores it too.
void SettingsTest::typingIntoListBoxesChangesNothing()
{
    QFETCH(QString, column);

    TestDataDir dir;
    Session s(dir.path());
    SettingsTab *t = s.tab();
    fillHistoryOrders(t);
    auto *box = qobject_cast<ComboBox *>(control(t, column));
    QVERIFY(box);
    // An empty box is given an item first, or Backspace and Delete would have nothing to remove
    // and the check would prove nothing.
    if (box->text().isEmpty())
        box->setCurrentIndex(0);
    const QString before = box->text();
    const int index = box->currentIndex();
    QVERIFY(s.activate());
    box->setFocus(Qt::TabFocusReason);
    QVERIFY(box->hasFocus());
    // The keys go to whichever widget holds the focus, as real typing does, and not straight to
    // the box.
    QTest::keyClicks(QApplication::focusWidget(), u"x1 "_s);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Delete);
    QCOMPARE(box->text(), before);
    QCOMPARE(box->currentIndex(), index);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    // For the name size the start is 14 at index 3, so Down must give index 4, which is 16. A list
    // with a single item, possible for the fonts, has nowhere to go and is not checked.
    if (box == t->Cmb履歴表示順DF)
        QCOMPARE(box->text(), before); // no key at all
    else if (box->count() > 1)
        QCOMPARE(box->currentIndex(), index + 1); // other keys as usual
}

// The chosen family reaches the company label when the focus leaves the font box, not at the pick,
// and an empty box changes nothing.
void SettingsTest::leavingTheFontBoxSetsTheLabelFont()
{
    TestDataDir dir;
    Session s(dir.path());
    SettingsTab *t = s.tab();
    Label *label = s.main->quotationTab->lbl自社名;
    const QFont before = label->font();
    const QString family = FontFamilies::installed().value(0);
    QVERIFY(!family.isEmpty());
    QVERIFY(s.activate());

    // Empty: the label stays as it was.
    pick(t->cmb自社名フォント, family);
    // The text is emptied while the box still has the focus, so the leaving that follows finds it
    // empty and must ignore the family picked before.
    t->cmb自社名フォント->setText(QString());
    t->txt自社名->setFocus(Qt::TabFocusReason);
    QCOMPARE(label->font(), before);

    pick(t->cmb自社名フォント, family);
    QCOMPARE(label->font(), before); // only leaving the box applies it
    t->txt自社名->setFocus(Qt::TabFocusReason);
    QCOMPARE(label->font().family(), family);
    // Only the family is exchanged; the label keeps its size.
    QCOMPARE(label->font().pointSizeF(), before.pointSizeF());
    // The column still has the empty string of the fresh file, since leaving the box is not a
    // save.
    QCOMPARE(s.stored(u"自社名フォント"_s), Value(u""_s)); // nothing stored
}

// Both sides give the same folder for the same application. In the rows for the empty item the
// expected text is the path that was there before.
void SettingsTest::pickPutsTheFolder_data()
{
    QTest::addColumn<bool>("customer");
    QTest::addColumn<QString>("app");
    QTest::addColumn<QString>("folder");

    QTest::newRow("customer BrinK") << true << u"BrinK顧客管理"_s << u"c:\\KokyakuBrinK\\data"_s;
    QTest::newRow("customer BrinK2") << true << u"BrinKⅡ顧客管理"_s << u"c:\\KokyakuBrinK2\\data"_s;
    QTest::newRow("customer Kest") << true << u"Kest請求書"_s << u"c:\\KestS\\data"_s;
    QTest::newRow("customer BrinZ") << true << u"BrinZ販売仕入在庫管理"_s << u"c:\\HanbaiBrinZ\\data"_s;
    QTest::newRow("customer BrinS") << true << u"BrinS販売・仕入管理"_s << u"c:\\HanbaiBrinS\\data"_s;
    QTest::newRow("customer empty item") << true << QString() << u"/home/me/kept.mdb"_s;
    QTest::newRow("product Kest") << false << u"Kest請求書"_s << u"c:\\KestS\\data"_s;
    QTest::newRow("product BrinZ") << false << u"BrinZ販売仕入在庫管理"_s << u"c:\\HanbaiBrinZ\\data"_s;
    QTest::newRow("product BrinS") << false << u"BrinS販売・仕入管理"_s << u"c:\\HanbaiBrinS\\data"_s;
    QTest::newRow("product empty item") << false << QString() << u"/home/me/kept.mdb"_s;
}

void SettingsTest::pickPutsTheFolder()
{
    QFETCH(bool, customer);
    QFETCH(QString, app);
    QFETCH(QString, folder);

    TestDataDir dir;
    Session s(dir.path());
    SettingsTab *t = s.tab();
    ComboBox *box = customer ? t->cmb顧客リンクアプリ : t->cmb商品リンクアプリ;
    TextBox *path = customer ? t->txt顧客リンクパス : t->txt商品リンクパス;
    QVERIFY(s.activate());
    // A chosen data file is replaced by the application's folder; the empty item keeps it.
    box->setText(u"Kest請求書"_s);
    // The box already shows Kest請求書 at this point, so the Kest rows also check that picking the
    // same item again puts the folder.
    path->setText(u"/home/me/kept.mdb"_s);
    pick(box, app);
    QCOMPARE(path->text(), folder);
    // Code setting the text is no pick.
    path->setText(u"/home/me/kept.mdb"_s);
    box->setText(u"BrinS販売・仕入管理"_s);
    QCOMPARE(path->text(), u"/home/me/kept.mdb"_s);
}

void SettingsTest::leavingAnEmptyApplicationEmptiesThePath_data()
{
    QTest::addColumn<bool>("customer");
    QTest::newRow("customer") << true;
    QTest::newRow("product") << false;
}

// Picking the empty item does not touch the path; leaving the box while it is empty does. The user
// can thus still change the choice before the path is lost.
void SettingsTest::leavingAnEmptyApplicationEmptiesThePath()
{
    QFETCH(bool, customer);

    TestDataDir dir;
    Session s(dir.path());
    SettingsTab *t = s.tab();
    ComboBox *box = customer ? t->cmb顧客リンクアプリ : t->cmb商品リンクアプリ;
    TextBox *path = customer ? t->txt顧客リンクパス : t->txt商品リンクパス;
    QVERIFY(s.activate());

    // The pick puts the Kest folder into the path box, so the path for the test is set after it.
    pick(box, u"Kest請求書"_s);
    path->setText(u"/srv/kest.mdb"_s);
    t->txt自社名->setFocus(Qt::TabFocusReason);
    QCOMPARE(path->text(), u"/srv/kest.mdb"_s); // an application chosen: left alone

    pick(box, QString());
    QCOMPARE(path->text(), u"/srv/kest.mdb"_s);
    t->txt自社名->setFocus(Qt::TabFocusReason);
    QCOMPARE(path->text(), QString());
}

void SettingsTest::pathButtonWithoutApplicationWarns_data()
{
    QTest::addColumn<bool>("customer");
    QTest::addColumn<QString>("text");
    QTest::newRow("customer") << true << u"顧客リンクアプリ名が指定されていません。確認してください"_s;
    QTest::newRow("product") << false << u"商品リンクアプリ名が指定されていません。確認してください"_s;
}

// In a fresh file no application is chosen. The button then warns, opens no file dialog and moves
// the focus to the application box.
void SettingsTest::pathButtonWithoutApplicationWarns()
{
    QFETCH(bool, customer);
    QFETCH(QString, text);

    TestDataDir dir;
    Session s(dir.path());
    SettingsTab *t = s.tab();
    QVERIFY(s.activate());
    TextBox *path = customer ? t->txt顧客リンクパス : t->txt商品リンクパス;
    path->setText(u"/srv/typed.mdb"_s);
    // The focus starts elsewhere, so that finding it in the application box later is the work of
    // the warning.
    t->txt自社名->setFocus();
    DialogScript dialogs;
    dialogs.expect(MessageAnswer::Ok);
    QTest::mouseClick(customer ? t->cmd顧客リンクパス : t->cmd商品リンクパス, Qt::LeftButton);
    QCOMPARE(dialogs.asked().size(), 1);
    QCOMPARE(dialogs.asked()[0].caption, u"入力注意"_s);
    QCOMPARE(dialogs.asked()[0].text, text);
    QCOMPARE(dialogs.asked()[0].icon, MessageIcon::Warning);
    QVERIFY(dialogs.askedFiles().isEmpty());
    QVERIFY((customer ? t->cmb顧客リンクアプリ : t->cmb商品リンクアプリ)->hasFocus());
    QCOMPARE(path->text(), u"/srv/typed.mdb"_s);
}

// The file name to look for depends on the side as well as on the application: Kest請求書 has none
// for customers but RuraRudad2I.mdb for products. An empty name means that the dialog gets no
// filter at all.
void SettingsTest::pathButtonFiltersPerSide_data()
{
    QTest::addColumn<bool>("customer");
    QTest::addColumn<QString>("app");
    QTest::addColumn<QString>("fileName");

    QTest::newRow("customer BrinK") << true << u"BrinK顧客管理"_s << u"brinkdata2K.mdb"_s;
    QTest::newRow("customer BrinK2") << true << u"BrinKⅡ顧客管理"_s << u"brink2data2K.mdb"_s;
    QTest::newRow("customer Kest") << true << u"Kest請求書"_s << QString();
    QTest::newRow("customer BrinZ") << true << u"BrinZ販売仕入在庫管理"_s << QString();
    QTest::newRow("customer BrinS") << true << u"BrinS販売・仕入管理"_s << QString();
    QTest::newRow("customer unknown") << true << u"Other"_s << QString();
    QTest::newRow("product Kest") << false << u"Kest請求書"_s << u"RuraRudad2I.mdb"_s;
    QTest::newRow("product BrinZ") << false << u"BrinZ販売仕入在庫管理"_s << u"brinzdata2K.mdb"_s;
    QTest::newRow("product BrinS") << false << u"BrinS販売・仕入管理"_s << u"brinsdata2K.mdb"_s;
}

void SettingsTest::pathButtonFiltersPerSide()
{
    QFETCH(bool, customer);
    QFETCH(QString, app);
    QFETCH(QString, fileName);

    TestDataDir dir;
    Session s(dir.path());
    SettingsTab *t = s.tab();
    (customer ? t->cmb顧客リンクアプリ : t->cmb商品リンクアプリ)->setText(app);
    (customer ? t->txt顧客リンクパス : t->txt商品リンクパス)->setText(dir.path());
    DialogScript dialogs;
    // An empty optional plays the user who cancels the file dialog.
    dialogs.expectFile(std::nullopt);
    QTest::mouseClick(customer ? t->cmd顧客リンクパス : t->cmd商品リンクパス, Qt::LeftButton);
    QCOMPARE(dialogs.askedFiles().size(), 1);
    const OpenFileRequest &request = dialogs.askedFiles()[0];
    QCOMPARE(request.title, customer ? u"顧客リンクパスを指定する"_s : u"商品リンクパスを指定する"_s);
    QCOMPARE(request.fileName, fileName);
    QCOMPARE(request.description, fileName.isEmpty() ? QString() : u"MDB ファイル(*.mdb)"_s);
    // Whatever the path box holds, the dialog starts at home.
    QCOMPARE(request.initialFolder, QDir::homePath());
    QVERIFY(dialogs.asked().isEmpty());
}

// A chosen file replaces the path exactly as it was given, capitals included, and a cancelled
// dialog leaves it alone.
void SettingsTest::pathButtonTakesOrKeepsThePath()
{
    TestDataDir dir;
    Session s(dir.path());
    SettingsTab *t = s.tab();
    t->cmb商品リンクアプリ->setText(u"BrinZ販売仕入在庫管理"_s);
    t->txt商品リンクパス->setText(u"c:\\HanbaiBrinZ\\data"_s);
    DialogScript dialogs;
    dialogs.expectFile(u"/srv/HanbaiBrinZ/data/BRINZDATA2K.MDB"_s);
    QTest::mouseClick(t->cmd商品リンクパス, Qt::LeftButton);
    QCOMPARE(t->txt商品リンクパス->text(), u"/srv/HanbaiBrinZ/data/BRINZDATA2K.MDB"_s);

    dialogs.expectFile(std::nullopt);
    QTest::mouseClick(t->cmd商品リンクパス, Qt::LeftButton);
    QCOMPARE(t->txt商品リンクパス->text(), u"/srv/HanbaiBrinZ/data/BRINZDATA2K.MDB"_s);
    // Two requests show that the second click did open the dialog, so the path was kept because of
    // the cancel.
    QCOMPARE(dialogs.askedFiles().size(), 2);
    QVERIFY(dialogs.asked().isEmpty());
}

// A filter is a row of pairs, description|file name, and the index counts the pairs from 1. Index
// 2 in A|a.mdb|B|b.mdb| thus gives B and b.mdb. An index beyond the last pair falls back to the
// first one, and an empty filter gives two empty texts.
void SettingsTest::openFileDlgFilter_data()
{
    QTest::addColumn<QString>("filter");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("fileName");

    QTest::newRow("closing bar") << u"MDB ファイル(*.mdb)|brinzdata2K.mdb|"_s << 1 << u"MDB ファイル(*.mdb)"_s
                                 << u"brinzdata2K.mdb"_s;
    QTest::newRow("no closing bar") << u"MDB ファイル(*.mdb)|brinzdata2K.mdb"_s << 1
                                    << u"MDB ファイル(*.mdb)"_s << u"brinzdata2K.mdb"_s;
    QTest::newRow("empty filter") << QString() << 1 << QString() << QString();
    QTest::newRow("second pair") << u"A|a.mdb|B|b.mdb|"_s << 2 << u"B"_s << u"b.mdb"_s;
    QTest::newRow("index beyond the pairs") << u"A|a.mdb|"_s << 3 << u"A"_s << u"a.mdb"_s;
}

void SettingsTest::openFileDlgFilter()
{
    QFETCH(QString, filter);
    QFETCH(int, index);
    QFETCH(QString, description);
    QFETCH(QString, fileName);

    DialogScript dialogs;
    // Two answers for the two calls below, used in this order: a chosen file, then a cancel.
    dialogs.expectFile(u"/srv/x.mdb"_s);
    dialogs.expectFile(std::nullopt);
    OpenFileParam param;
    param.filter = filter;
    param.filterIndex = index;
    param.title = u"Title"_s;
    param.initialFolder = u"/srv"_s;
    QCOMPARE(OpenFileDlg(nullptr, param), 1);
    QCOMPARE(param.path, u"/srv/x.mdb"_s);
    QCOMPARE(dialogs.askedFiles()[0].description, description);
    QCOMPARE(dialogs.askedFiles()[0].fileName, fileName);
    QCOMPARE(dialogs.askedFiles()[0].title, u"Title"_s);
    QCOMPARE(dialogs.askedFiles()[0].initialFolder, u"/srv"_s);

    // The same param is used again and still holds /srv/x.mdb from the first call. A cancel
    // returns 0 and empties path, so a caller has to look at the result before it copies the path.
    QCOMPARE(OpenFileDlg(nullptr, param), 0);
    QCOMPARE(param.path, QString());
}

// A closing bar adds no empty part at the end, so both spellings give the same two parts. An empty
// part in the middle stays, or the pairs after it would shift. An empty filter gives an empty
// list, unlike QString::split, which would give one empty string.
void SettingsTest::splitFilter()
{
    const QStringList two{u"MDB ファイル(*.mdb)"_s, u"brinkdata2K.mdb"_s};
    QCOMPARE(SplitFilter(u"MDB ファイル(*.mdb)|brinkdata2K.mdb|"_s), two);
    QCOMPARE(SplitFilter(u"MDB ファイル(*.mdb)|brinkdata2K.mdb"_s), two);
    QCOMPARE(SplitFilter(QString()), QStringList());
    QCOMPARE(SplitFilter(u"a||b|"_s), (QStringList{u"a"_s, QString(), u"b"_s}));
}

// Supplies main() with the application object and runs the test slots. The moc file is included
// below because the class with Q_OBJECT is defined in a source file and not in a header.
QTEST_MAIN(SettingsTest)
#include "tst_settings.moc"
