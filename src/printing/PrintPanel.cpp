#include "PrintPanel.h"

#include "platform/controls/ComboBox.h"
#include "platform/controls/CommandButton.h"
#include "platform/controls/Panel.h"
#include "platform/controls/TwipsGeometry.h"
#include "shell/ModKestM.h"

#include <QCheckBox>

using namespace Qt::StringLiterals;

PrintPanel::PrintPanel(ModKestM &state, QWidget *parent) : state(state)
{
    Cn印刷選択 = new Panel(parent);
    setTwipsGeometry(Cn印刷選択, 3000, 3660, 4400, 2000);
    cmb用紙選択 = new ComboBox(Cn印刷選択);
    cmb用紙選択->setEntryMode(ComboBox::EntryMode::ListOnly);
    setTwipsGeometry(cmb用紙選択, 300, 300, 2200, 330);
    chk日付印刷 = new QCheckBox(u"日付印刷"_s, Cn印刷選択);
    setTwipsGeometry(chk日付印刷, 2700, 300, 1400, 330);
    cmdプレビュー = new CommandButton(u"プレビュー"_s, Cn印刷選択);
    setTwipsGeometry(cmdプレビュー, 300, 1100, 1200, 450);
    cmd印刷実行 = new CommandButton(u"印刷"_s, Cn印刷選択);
    setTwipsGeometry(cmd印刷実行, 1600, 1100, 1200, 450);
    cmd印刷キャンセル = new CommandButton(u"キャンセル"_s, Cn印刷選択);
    setTwipsGeometry(cmd印刷キャンセル, 2900, 1100, 1200, 450);
    Cn印刷選択->hide();
}

void PrintPanel::FormInit()
{
    setTwipsTop(Cn印刷選択, 3660);
    Cn印刷選択->hide();
}

void PrintPanel::resetPaperList()
{
    cmb用紙選択->clear();
    cmb用紙選択->addItems(
        {u"A4白紙"_s, u"A4 Type B"_s, u"A4 Type C"_s, u"A5白紙"_s, u"B5白紙"_s, u"K-352"_s});
    cmb用紙選択->setText(state.Cfg印刷用紙);
}
