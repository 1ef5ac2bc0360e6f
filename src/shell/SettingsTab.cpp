/*
 * Builds the settings page and carries values between its boxes, the stored row and the settings
 * shared through state. The constructor only creates and connects the controls; Clear設定 and
 * FormInit fill the lists. Read設定 lays the stored row over what the boxes show, displays the
 * result, copies it into state and then calls loaded. Entry設定 writes the boxes to the database but
 * leaves state alone, so the save button's handler reads the row back afterwards. Database errors
 * are caught here and told through ShowMsg.
 */
#include "SettingsTab.h"

#include "ModApi.h"
#include "ModKestM.h"
#include "Msg.h"
#include "platform/controls/ComboBox.h"
#include "platform/controls/CommandButton.h"
#include "platform/controls/FontFamilies.h"
#include "platform/controls/Label.h"
#include "platform/controls/MemoBox.h"
#include "platform/controls/StandardIcons.h"
#include "platform/controls/TextBox.h"
#include "platform/controls/TwipsGeometry.h"
#include "platform/db/DbError.h"

#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

using namespace Qt::StringLiterals;

// connectEvents has to come last, because it connects controls that the three build steps create.
SettingsTab::SettingsTab(ModKestM &state, QWidget *parent) : QWidget(parent), state(state)
{
    buildSettings();
    buildLinks();
    buildButtons();
    connectEvents();
}

void SettingsTab::buildSettings()
{
    captionLabel(u"自社名"_s, this, 200, 200, 1500);
    txt自社名 = new TextBox(this);
    setTwipsGeometry(txt自社名, 1800, 200, 3800, 330);
    captionLabel(u"自社情報"_s, this, 200, 600, 1500);
    txt自社情報 = new MemoBox(this);
    setTwipsGeometry(txt自社情報, 1800, 600, 3800, 1300);

    // Each entry holds a reference to a member pointer, so assigning l.box in the loop sets the
    // member itself. The const covers the table, not the pointer referred to. Positions and widths
    // are in twips.
    const struct {
        const char16_t *label;
        ComboBox *&box;
        double top, width;
    } lists[] = {
        {u"自社名サイズ", cmb自社名サイズ, 2050, 900},
        {u"自社情報サイズ", cmb自社情報サイズ, 2450, 900},
        {u"自社名フォント", cmb自社名フォント, 2850, 3800},
        {u"年号", cmb年号, 3350, 1500},
        {u"税端数", cmb税端数, 3750, 1500},
        {u"税区分", cmb税区分, 4150, 1500},
        {u"小数点以下", cmb小数, 4550, 1500},
        {u"数量 x 単価の端数", cmb行端数, 4950, 1500},
        {u"履歴表示順", Cmb履歴表示順DF, 5750, 1800},
        {u"商品表示順", cmb商品表示順, 6150, 1500},
    };
    for (const auto &l : lists) {
        captionLabel(QString::fromUtf16(l.label), this, 200, l.top, 1600);
        l.box = new ComboBox(this);
        l.box->setEntryMode(ComboBox::EntryMode::ListOnly);
        setTwipsGeometry(l.box, 1800, l.top, l.width, 330);
    }
    // Replaces the ListOnly mode the loop has just given this box, so it must stay after the loop.
    Cmb履歴表示順DF->setEntryMode(ComboBox::EntryMode::MouseOnly);
    // Placed by hand in the gap the table leaves between 4950 and 5750.
    captionLabel(u"税計算"_s, this, 200, 5350, 1600);
    chk税計算 = new QCheckBox(this);
    setTwipsGeometry(chk税計算, 1800, 5350, 600, 330);
}

void SettingsTab::buildLinks()
{
    // As in the lists above, the references let the loop fill the members. Each path row sits 400
    // below its application box: 200 and 600 for the customer side, 1300 and 1700 for the
    // products.
    const struct {
        const char16_t *label;
        ComboBox *&app;
        TextBox *&path;
        CommandButton *&button;
        double top;
    } links[] = {{u"顧客リンクアプリ名", cmb顧客リンクアプリ, txt顧客リンクパス, cmd顧客リンクパス, 200},
                 {u"商品リンクアプリ名", cmb商品リンクアプリ, txt商品リンクパス, cmd商品リンクパス, 1300}};
    for (const auto &l : links) {
        captionLabel(QString::fromUtf16(l.label), this, 5900, l.top, 1700);
        l.app = new ComboBox(this);
        l.app->setEntryMode(ComboBox::EntryMode::ListOnly);
        setTwipsGeometry(l.app, 7600, l.top, 3000, 330);
        captionLabel(u"データのパス"_s, this, 5900, l.top + 400, 1700);
        l.path = new TextBox(this);
        setTwipsGeometry(l.path, 7600, l.top + 400, 3700, 330);
        l.button = new CommandButton(this);
        l.button->setIcon(standardIcon(QStyle::SP_DirOpenIcon, this));
        l.button->setHint(u"データパスを参照します"_s);
        setTwipsGeometry(l.button, 11350, l.top + 400, 400, 330);
    }

    // The paper box and the layout buttons are children of this frame, so their coordinates count
    // from its corner and not from the tab's.
    frame印刷設定 = new QGroupBox(u"印刷設定"_s, this);
    setTwipsGeometry(frame印刷設定, 5800, 4300, 6000, 1500);
    lbl標準印刷用紙 = new QLabel(u"標準印刷用紙"_s, frame印刷設定);
    setTwipsGeometry(lbl標準印刷用紙, 150, 330, 1300, 330);
    cmb印刷用紙 = new ComboBox(frame印刷設定);
    cmb印刷用紙->setEntryMode(ComboBox::EntryMode::ListOnly);
    setTwipsGeometry(cmb印刷用紙, 1500, 330, 1800, 330);
    // The six layout buttons, left to right.
    CommandButton **layoutButtons[] = {&cmdA4, &CSCmdBtn2, &CSCmdBtn3, &CSCmdBtn4, &CSCmdBtn1, &CSCmdBtn5};
    // Runs parallel to layoutButtons, whose order does not follow the member names: CSCmdBtn1 is
    // the fifth button, B5. A new button needs an entry in both arrays and a higher loop limit.
    const char16_t *captions[] = {u"A4", u"A4 Type B", u"A4 Type C", u"A5", u"B5", u"K-352"};
    for (int i = 0; i < 6; ++i) {
        *layoutButtons[i] = new CommandButton(QString::fromUtf16(captions[i]), frame印刷設定);
        // A step of 960 leaves 30 between buttons 930 wide. The sixth starts at 150 + 5 * 960 =
        // 4950 and ends at 5880, just inside the frame's 6000, so a seventh would not fit.
        setTwipsGeometry(*layoutButtons[i], 150 + i * 960, 850, 930, 450);
    }
}

void SettingsTab::buildButtons()
{
    cmd設定登録 = new CommandButton(u"登録"_s, this);
    setTwipsGeometry(cmd設定登録, 1800, 6750, 1300, 450);
    cmd設定クリア = new CommandButton(
        u"クリア"_s, u"設定画面の情報を消去します。登録済みデータは消去されません。"_s, this);
    setTwipsGeometry(cmd設定クリア, 3200, 6750, 1300, 450);
    cmdHint3 = new CommandButton(u"ヒント"_s, this);
    setTwipsGeometry(cmdHint3, 4600, 6750, 1000, 450);

    cmd情報 = new CommandButton(u"情報"_s, this);
    cmd初期化 = new CommandButton(
        u"初期化"_s, u"登録済みのすべてのデータを消去し初期状態に戻します。使用には十分注意して下さい。"_s,
        this);
    cmdデータ変換 = new CommandButton(u"変換"_s, this);
    cmdUpdate = new CommandButton(u"Update"_s, u"テーブル情報を最新のものにします"_s, this);
    CommandButton *row[] = {cmd情報, cmd初期化, cmdデータ変換, cmdUpdate};
    for (int i = 0; i < 4; ++i)
        setTwipsGeometry(row[i], 6300 + i * 1360, 7300, 1300, 450);

    LblVersion = new QLabel(this);
    setTwipsGeometry(LblVersion, 5800, 8000, 6000, 300);
    LblVersion->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

namespace {

// The link applications: the folder a pick puts into the path box, and the data file each side's path
// button lists (empty: every file).
struct LinkApp {
    // Compared character for character with the text of the application box, so a renamed
    // application must be renamed in customerApps and productApps too.
    const char16_t *name;
    const char16_t *folder;
    const char16_t *customerFile;
    const char16_t *productFile;
};
constexpr LinkApp linkApps[] = {
    {u"BrinK顧客管理", u"c:\\KokyakuBrinK\\data", u"brinkdata2K.mdb", u""},
    {u"BrinKⅡ顧客管理", u"c:\\KokyakuBrinK2\\data", u"brink2data2K.mdb", u""},
    {u"Kest請求書", u"c:\\KestS\\data", u"", u"RuraRudad2I.mdb"},
    {u"BrinZ販売仕入在庫管理", u"c:\\HanbaiBrinZ\\data", u"", u"brinzdata2K.mdb"},
    {u"BrinS販売・仕入管理", u"c:\\HanbaiBrinS\\data", u"", u"brinsdata2K.mdb"},
};

// Gives null for an empty or unknown name, which callers must test. The pointer leads into the
// constant table and stays valid.
const LinkApp *findLinkApp(const QString &name)
{
    for (const LinkApp &app : linkApps)
        if (QString::fromUtf16(app.name) == name)
            return &app;
    return nullptr;
}

// The empty last item lets the user unset the application; the path is then cleared when the box
// loses the focus.
const QStringList customerApps{u"BrinK顧客管理"_s,         u"BrinKⅡ顧客管理"_s,      u"Kest請求書"_s,
                               u"BrinZ販売仕入在庫管理"_s, u"BrinS販売・仕入管理"_s, QString()};
const QStringList productApps{u"Kest請求書"_s, u"BrinZ販売仕入在庫管理"_s, u"BrinS販売・仕入管理"_s,
                              QString()};

// The text is set last, so the box ends on the wanted value whatever clearing and filling did to
// it.
void refill(ComboBox *box, const QStringList &items, const QString &text)
{
    box->clear();
    box->addItems(items);
    box->setText(text);
}

} // namespace

void SettingsTab::connectEvents()
{
    // Reading back after a save is what brings the new values into state. After a declined save it
    // also discards the unsaved edits on the tab.
    connect(cmd設定登録, &QPushButton::clicked, this, [this] {
        // A declined or done save shows the stored row again; a failed one keeps what was typed.
        if (Entry設定() != SaveOutcome::Failed)
            Read設定();
    });
    connect(cmd設定クリア, &QPushButton::clicked, this, [this] { Clear設定(); });

    // Reports the name each time the signal arrives, without comparing it with the previous one.
    // An empty name or an unset callback is passed over.
    connect(cmb自社名フォント, &ComboBox::focusLost, this, [this] {
        const QString name = cmb自社名フォント->text();
        if (!name.isEmpty() && companyNameFontChosen)
            companyNameFontChosen(name);
    });

    connect(cmb顧客リンクアプリ, &ComboBox::picked, this,
            [this] { pickLinkApp(cmb顧客リンクアプリ, txt顧客リンクパス); });
    connect(cmb商品リンクアプリ, &ComboBox::picked, this,
            [this] { pickLinkApp(cmb商品リンクアプリ, txt商品リンクパス); });
    // A path without an application is never used; both sides drop it when the application is left empty.
    connect(cmb顧客リンクアプリ, &ComboBox::focusLost, this, [this] {
        if (cmb顧客リンクアプリ->text().isEmpty())
            txt顧客リンクパス->clear();
    });
    connect(cmb商品リンクアプリ, &ComboBox::focusLost, this, [this] {
        if (cmb商品リンクアプリ->text().isEmpty())
            txt商品リンクパス->clear();
    });
    connect(cmd顧客リンクパス, &QPushButton::clicked, this, [this] { chooseLinkPath(true); });
    connect(cmd商品リンクパス, &QPushButton::clicked, this, [this] { chooseLinkPath(false); });
}

// Overwrites a path already in the box: picking Kest請求書 on either side puts in c:\KestS\data.
void SettingsTab::pickLinkApp(ComboBox *app, TextBox *path)
{
    // The folder is a starting value; the empty item leaves the path as it is.
    if (const LinkApp *picked = findLinkApp(app->text()))
        path->setText(QString::fromUtf16(picked->folder));
}

// The flag selects the pair of boxes, the wording and which of the two file names in the
// application table is used.
void SettingsTab::chooseLinkPath(bool customer)
{
    ComboBox *app = customer ? cmb顧客リンクアプリ : cmb商品リンクアプリ;
    TextBox *path = customer ? txt顧客リンクパス : txt商品リンクパス;
    // The application is asked for first, since a path without one would be cleared again when the
    // application box loses the focus.
    if (app->text().isEmpty()) {
        ShowMsg(u"入力"_s, u"必須入力なし"_s,
                customer ? u"顧客リンクアプリ名が"_s : u"商品リンクアプリ名が"_s);
        app->setFocus();
        return;
    }
    OpenFileParam param;
    param.title = customer ? u"顧客リンクパスを指定する"_s : u"商品リンクパスを指定する"_s;
    // On the customer side BrinK顧客管理 gives the filter "MDB ファイル(*.mdb)|brinkdata2K.mdb|". Kest請求書
    // has no customer file, so there the filter stays as OpenFileParam sets it.
    if (const LinkApp *known = findLinkApp(app->text())) {
        const QString file = QString::fromUtf16(customer ? known->customerFile : known->productFile);
        if (!file.isEmpty())
            param.filter = u"MDB ファイル(*.mdb)|"_s + file + u'|';
    }
    param.filterIndex = 1;
    // No drive letters here: the dialog starts in the user's home folder whatever the path box holds.
    param.initialFolder = QDir::homePath();
    // A result of 0 leaves the path box unchanged.
    if (OpenFileDlg(window(), param) != 0)
        path->setText(param.path);
}

// Fills most of the lists as well as resetting the boxes, so the tab depends on it for its choices
// and not just for the clear button. The database is not touched. The history order box is left to
// FormInit.
void SettingsTab::Clear設定()
{
    txt自社名->clear();
    txt自社情報->setText(QString());

    // The preselected texts here and below repeat those of Settings::cleared and have to be kept
    // equal to them.
    refill(cmb年号, {u"和暦"_s, u"西暦"_s}, u"和暦"_s);
    refill(cmb自社名サイズ, {u"10"_s, u"11"_s, u"12"_s, u"14"_s, u"16"_s, u"18"_s, u"20"_s, u"22"_s},
           u"14"_s);
    refill(cmb自社情報サイズ, {u"8"_s, u"9"_s, u"10"_s, u"11"_s, u"12"_s, u"14"_s, u"16"_s}, u"10"_s);
    const QStringList rounding{u"四捨五入"_s, u"切り捨て"_s, u"切り上げ"_s};
    refill(cmb税端数, rounding, u"四捨五入"_s);
    refill(cmb行端数, rounding, u"四捨五入"_s);
    refill(cmb税区分, {u"外税"_s, u"内税"_s, u"非課税"_s}, u"外税"_s);
    refill(cmb印刷用紙, {u"A4白紙"_s, u"B5白紙"_s, u"A4 Type B"_s, u"A4 Type C"_s, u"A5白紙"_s, u"K-352"_s},
           u"A4白紙"_s);
    refill(cmb小数, {u"使用しない"_s, u"数量+単価"_s, u"数量"_s, u"単価"_s}, u"使用しない"_s);

    chk税計算->setChecked(true);

    refill(cmb顧客リンクアプリ, customerApps, QString());
    txt顧客リンクパス->clear();
    refill(cmb商品リンクアプリ, productApps, QString());
    txt商品リンクパス->clear();

    // These six values change in state at once, without a save. The remaining settings in state
    // are not altered by this method.
    state.Cfg税計算 = true;
    state.Cfg小数 = u"使用しない"_s;
    state.Cfg年号 = u"和暦"_s;
    state.Cfg行端数 = u"四捨五入"_s;
    state.Cfg印刷用紙 = u"A4白紙"_s;
    state.Cfg税区分 = u"外税"_s;

    refill(cmb商品表示順, {u"品名順"_s, u"ふりがな順"_s}, u"品名順"_s);

    // In the order the font database delivers them, unsorted.
    cmb自社名フォント->clear();
    cmb自社名フォント->setText(QString());
    cmb自社名フォント->addItems(FontFamilies::installed());
}

// The boxes' present contents serve as the base, so a column the table lacks keeps what is on
// screen. On an error or an empty table the method returns before changing either the boxes or
// state.
void SettingsTab::Read設定()
{
    std::optional<Settings> row;
    try {
        row = SettingsStore::read(state.DataDB, shown());
    } catch (const DbError &e) {
        ShowMsg(u"その他"_s, u"注意"_s, u"設定を読み込めませんでした。\n"_s + e.description());
        return;
    }
    if (!row)
        return;
    show(*row);
    // Assigns only the Settings part of state; its other members, such as DataDB, are untouched.
    static_cast<Settings &>(state) = *row;
    // Called after the assignment, so that a listener reading state finds the new values.
    if (loaded)
        loaded();
}

// Asks before any database work and reports the outcome to the caller, which decides whether to
// read the row again. Neither the boxes nor state change here.
SettingsTab::SaveOutcome SettingsTab::Entry設定()
{
    if (!ShowMsg(u"登録"_s, u"確認"_s, u"設定"_s))
        return SaveOutcome::Declined;
    try {
        SettingsStore::write(state.DataDB, shown());
    } catch (const DbError &e) {
        ShowMsg(u"その他"_s, u"注意"_s, u"設定は登録されませんでした。\n"_s + e.description());
        return SaveOutcome::Failed;
    }
    return SaveOutcome::Saved;
}

// Takes the boxes as they stand, empty ones included; SettingsStore::write supplies the defaults.
// A field forgotten here would reach write with its initial value and replace what is stored.
Settings SettingsTab::shown() const
{
    Settings s;
    s.Cfg自社名 = txt自社名->text();
    s.Cfg自社情報 = txt自社情報->text();
    s.Cfg年号 = cmb年号->text();
    s.Cfg税端数 = cmb税端数->text();
    s.Cfg税区分 = cmb税区分->text();
    s.Cfg印刷用紙 = cmb印刷用紙->text();
    s.Cfg小数 = cmb小数->text();
    s.Cfg行端数 = cmb行端数->text();
    s.Cfg税計算 = chk税計算->isChecked();
    s.Cfg顧客リンクアプリ = cmb顧客リンクアプリ->text();
    s.Cfg顧客リンクパス = txt顧客リンクパス->text();
    s.Cfg商品リンクアプリ = cmb商品リンクアプリ->text();
    s.Cfg商品リンクパス = txt商品リンクパス->text();
    s.Cfg商品表示順 = cmb商品表示順->text();
    s.Cfg自社名サイズ = cmb自社名サイズ->text();
    s.Cfg自社情報サイズ = cmb自社情報サイズ->text();
    s.Cfg自社名フォント = cmb自社名フォント->text();
    // An empty box becomes Null and not an empty text, as the field's rule demands.
    const QString order = Cmb履歴表示順DF->text();
    s.Cfg履歴表示順 = order.isEmpty() ? Value() : Value(order);
    return s;
}

// The counterpart of shown: a new setting needs a line in both. If it were missing here, the next
// save would overwrite the stored value with whatever its box happened to hold.
void SettingsTab::show(const Settings &s)
{
    txt自社名->setText(s.Cfg自社名);
    txt自社情報->setText(s.Cfg自社情報);
    cmb年号->setText(s.Cfg年号);
    cmb税端数->setText(s.Cfg税端数);
    cmb税区分->setText(s.Cfg税区分);
    cmb印刷用紙->setText(s.Cfg印刷用紙);
    cmb小数->setText(s.Cfg小数);
    cmb行端数->setText(s.Cfg行端数);
    chk税計算->setChecked(s.Cfg税計算);
    cmb顧客リンクアプリ->setText(s.Cfg顧客リンクアプリ);
    txt顧客リンクパス->setText(s.Cfg顧客リンクパス);
    cmb商品リンクアプリ->setText(s.Cfg商品リンクアプリ);
    txt商品リンクパス->setText(s.Cfg商品リンクパス);
    cmb商品表示順->setText(s.Cfg商品表示順);
    cmb自社名サイズ->setText(s.Cfg自社名サイズ);
    cmb自社情報サイズ->setText(s.Cfg自社情報サイズ);
    cmb自社名フォント->setText(s.Cfg自社名フォント);
    Cmb履歴表示順DF->setText(s.Cfg履歴表示順.isNull() ? u"番号降順"_s : s.Cfg履歴表示順.toString());
}

// Takes the history order from state but the product order from its own box, so the settings row
// should have been read before this runs.
void SettingsTab::FormInit()
{
    LblVersion->setText(u"Ver "_s + ModKestM::Version + u" LastUpdate "_s + ModKestM::LastUpdate);

    Cmb履歴表示順DF->clear();
    Cmb履歴表示順DF->addItems(
        {u"伝票番号降順"_s, u"伝票番号昇順"_s, u"日付降順"_s, u"日付昇順"_s, u"顧客名順"_s});
    Cmb履歴表示順DF->setText(state.Cfg履歴表示順.isNull() ? u"番号降順"_s : state.Cfg履歴表示順.toString());

    // The product order keeps what the settings row loaded into it.
    const QString productOrder = cmb商品表示順->text();
    cmb商品表示順->clear();
    cmb商品表示順->addItems({u"品名順"_s, u"ふりがな順"_s});
    cmb商品表示順->setText(productOrder);
}
