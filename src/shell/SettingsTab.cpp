#include "SettingsTab.h"

#include "platform/controls/ComboBox.h"
#include "platform/controls/CommandButton.h"
#include "platform/controls/MemoBox.h"
#include "platform/controls/TextBox.h"
#include "platform/controls/TwipsGeometry.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QStyle>

using namespace Qt::StringLiterals;

static QLabel *caption(const QString &text, QWidget *parent, double left, double top, double width)
{
    auto *label = new QLabel(text, parent);
    setTwipsGeometry(label, left, top, width, 330);
    return label;
}

SettingsTab::SettingsTab(ModKestM &state, KestM &main, QWidget *parent) : QWidget(parent), state(state), main(main)
{
    buildSettings();
    buildLinks();
    buildButtons();
}

void SettingsTab::buildSettings()
{
    caption(u"自社名"_s, this, 200, 200, 1500);
    txt自社名 = new TextBox(this);
    setTwipsGeometry(txt自社名, 1800, 200, 3800, 330);
    caption(u"自社情報"_s, this, 200, 600, 1500);
    txt自社情報 = new MemoBox(this);
    setTwipsGeometry(txt自社情報, 1800, 600, 3800, 1300);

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
        caption(QString::fromUtf16(l.label), this, 200, l.top, 1600);
        l.box = new ComboBox(this);
        l.box->setEntryMode(ComboBox::EntryMode::ListOnly);
        setTwipsGeometry(l.box, 1800, l.top, l.width, 330);
    }
    Cmb履歴表示順DF->setEntryMode(ComboBox::EntryMode::MouseOnly);
    caption(u"税計算"_s, this, 200, 5350, 1600);
    chk税計算 = new QCheckBox(this);
    setTwipsGeometry(chk税計算, 1800, 5350, 600, 330);
}

void SettingsTab::buildLinks()
{
    const struct {
        const char16_t *label;
        ComboBox *&app;
        TextBox *&path;
        CommandButton *&button;
        double top;
    } links[] = {{u"顧客リンクアプリ名", cmb顧客リンクアプリ, txt顧客リンクパス, cmd顧客リンクパス, 200},
                 {u"商品リンクアプリ名", cmb商品リンクアプリ, txt商品リンクパス, cmd商品リンクパス, 1300}};
    for (const auto &l : links) {
        caption(QString::fromUtf16(l.label), this, 5900, l.top, 1700);
        l.app = new ComboBox(this);
        l.app->setEntryMode(ComboBox::EntryMode::ListOnly);
        setTwipsGeometry(l.app, 7600, l.top, 3000, 330);
        caption(u"データのパス"_s, this, 5900, l.top + 400, 1700);
        l.path = new TextBox(this);
        setTwipsGeometry(l.path, 7600, l.top + 400, 3700, 330);
        l.button = new CommandButton(this);
        l.button->setIcon(style()->standardIcon(QStyle::SP_DirOpenIcon));
        l.button->setHint(u"データパスを参照します"_s);
        setTwipsGeometry(l.button, 11350, l.top + 400, 400, 330);
    }

    frame印刷設定 = new QGroupBox(u"印刷設定"_s, this);
    setTwipsGeometry(frame印刷設定, 5800, 4300, 6000, 1500);
    lbl標準印刷用紙 = new QLabel(u"標準印刷用紙"_s, frame印刷設定);
    setTwipsGeometry(lbl標準印刷用紙, 150, 330, 1300, 330);
    cmb印刷用紙 = new ComboBox(frame印刷設定);
    cmb印刷用紙->setEntryMode(ComboBox::EntryMode::ListOnly);
    setTwipsGeometry(cmb印刷用紙, 1500, 330, 1800, 330);
    // The six layout buttons, left to right.
    CommandButton **layoutButtons[] = {&cmdA4, &CSCmdBtn2, &CSCmdBtn3, &CSCmdBtn4, &CSCmdBtn1, &CSCmdBtn5};
    const char16_t *captions[] = {u"A4", u"A4 Type B", u"A4 Type C", u"A5", u"B5", u"K-352"};
    for (int i = 0; i < 6; ++i) {
        *layoutButtons[i] = new CommandButton(QString::fromUtf16(captions[i]), frame印刷設定);
        setTwipsGeometry(*layoutButtons[i], 150 + i * 960, 850, 930, 450);
    }
}

void SettingsTab::buildButtons()
{
    cmd設定登録 = new CommandButton(u"登録"_s, this);
    setTwipsGeometry(cmd設定登録, 1800, 6750, 1300, 450);
    cmd設定クリア = new CommandButton(u"クリア"_s, u"設定画面の情報を消去します。登録済みデータは消去されません。"_s, this);
    setTwipsGeometry(cmd設定クリア, 3200, 6750, 1300, 450);
    cmdHint3 = new CommandButton(u"ヒント"_s, this);
    setTwipsGeometry(cmdHint3, 4600, 6750, 1000, 450);

    cmd情報 = new CommandButton(u"情報"_s, this);
    cmd初期化 = new CommandButton(u"初期化"_s,
                                  u"登録済みのすべてのデータを消去し初期状態に戻します。使用には十分注意して下さい。"_s, this);
    cmdデータ変換 = new CommandButton(u"変換"_s, this);
    cmdUpdate = new CommandButton(u"Update"_s, u"テーブル情報を最新のものにします"_s, this);
    CommandButton *row[] = {cmd情報, cmd初期化, cmdデータ変換, cmdUpdate};
    for (int i = 0; i < 4; ++i)
        setTwipsGeometry(row[i], 6300 + i * 1360, 7300, 1300, 450);

    LblVersion = new QLabel(this);
    setTwipsGeometry(LblVersion, 5800, 8000, 6000, 300);
    LblVersion->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}
