#include "SettingsTab.h"

#include "platform/types/TwipsGeometry.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

using namespace Qt::StringLiterals;

SettingsTab::SettingsTab(ModKestM &state, KestM &main, QWidget *parent) : QWidget(parent), state(state), main(main)
{
    frame印刷設定 = new QGroupBox(u"印刷設定"_s, this);
    setTwipsGeometry(frame印刷設定, 5800, 4300, 6000, 1500);
    lbl標準印刷用紙 = new QLabel(u"標準印刷用紙"_s, frame印刷設定);
    setTwipsGeometry(lbl標準印刷用紙, 150, 330, 1300, 330);

    // The six layout buttons, left to right.
    QPushButton **layoutButtons[] = {&cmdA4, &CSCmdBtn2, &CSCmdBtn3, &CSCmdBtn4, &CSCmdBtn1, &CSCmdBtn5};
    const char16_t *captions[] = {u"A4", u"A4 Type B", u"A4 Type C", u"A5", u"B5", u"K-352"};
    for (int i = 0; i < 6; ++i) {
        *layoutButtons[i] = new QPushButton(QString::fromUtf16(captions[i]), frame印刷設定);
        setTwipsGeometry(*layoutButtons[i], 150 + i * 960, 850, 930, 450);
    }

    cmd情報 = new QPushButton(u"情報"_s, this);
    cmd初期化 = new QPushButton(u"初期化"_s, this);
    cmd初期化->setToolTip(u"登録済みのすべてのデータを消去し初期状態に戻します。使用には十分注意して下さい。"_s);
    cmdデータ変換 = new QPushButton(u"変換"_s, this);
    cmdUpdate = new QPushButton(u"Update"_s, this);
    cmdUpdate->setToolTip(u"テーブル情報を最新のものにします"_s);
    QPushButton *row[] = {cmd情報, cmd初期化, cmdデータ変換, cmdUpdate};
    for (int i = 0; i < 4; ++i)
        setTwipsGeometry(row[i], 6300 + i * 1360, 7300, 1300, 450);

    LblVersion = new QLabel(this);
    setTwipsGeometry(LblVersion, 6300, 8000, 5400, 300);
    LblVersion->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}
