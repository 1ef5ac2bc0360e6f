#include "HistoryTab.h"

#include "platform/controls/ComboBox.h"
#include "platform/controls/CommandButton.h"
#include "platform/controls/DateBox.h"
#include "platform/controls/NumberBox.h"
#include "platform/controls/Panel.h"
#include "platform/controls/TextBox.h"
#include "platform/controls/TwipsGeometry.h"
#include "platform/db/DbError.h"
#include "platform/grid/DataControl.h"
#include "platform/grid/DbGrid.h"
#include "shell/ModKestM.h"

#include <QLabel>

using namespace Qt::StringLiterals;

static QLabel *caption(const QString &text, QWidget *parent, double left, double top, double width)
{
    auto *label = new QLabel(text, parent);
    setTwipsGeometry(label, left, top, width, 330);
    return label;
}

HistoryTab::HistoryTab(ModKestM &state, KestM &main, QWidget *parent) : QWidget(parent), state(state), main(main)
{
    caption(u"顧客名"_s, this, 120, 120, 800);
    cmb履歴顧客名 = new ComboBox(this);
    setTwipsGeometry(cmb履歴顧客名, 1000, 120, 4900, 330);
    caption(u"期間"_s, this, 120, 520, 800);
    txt開始 = new DateBox(this);
    setTwipsGeometry(txt開始, 1000, 520, 2260, 330);
    lblから = new QLabel(u"～"_s, this);
    lblから->setAlignment(Qt::AlignCenter);
    setTwipsGeometry(lblから, 3360, 520, 300, 330);
    txt終了 = new DateBox(this);
    setTwipsGeometry(txt終了, 3680, 520, 2260, 330);

    caption(u"表示順"_s, this, 6150, 120, 800);
    Cmb履歴表示順 = new ComboBox(this);
    Cmb履歴表示順->setEntryMode(ComboBox::EntryMode::MouseOnly);
    setTwipsGeometry(Cmb履歴表示順, 6950, 120, 1700, 330);
    caption(u"登録件数"_s, this, 6150, 520, 800);
    num登録件数 = new NumberBox(this);
    num登録件数->setReadOnly(true);
    num登録件数->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setTwipsGeometry(num登録件数, 6950, 520, 1100, 330);

    const struct {
        CommandButton *&button;
        const char16_t *caption;
        const char16_t *hint;
        double left, top;
    } buttons[] = {
        {cmd読込, u"読込", u"登録済み伝票を条件により表示します。", 8800, 80},
        {cmd検索条件, u"検索", u"検索条件の設定", 9800, 80},
        {cmdHint2, u"ヒント", nullptr, 10800, 80},
        {cmd見積書, u"見積書", u"見積書を表示します", 8800, 500},
        {cmd履歴削除, u"削除", u"チェックマークのある伝票を削除します。マークは複数可能です。", 9800, 500},
        {cmd履歴クリア, u"クリア", u"読込条件と明細行画面を消去します。登録済みの伝票は削除されません。", 10800, 500},
    };
    for (const auto &b : buttons) {
        b.button = new CommandButton(QString::fromUtf16(b.caption), this);
        if (b.hint)
            b.button->setHint(QString::fromUtf16(b.hint));
        setTwipsGeometry(b.button, b.left, b.top, 950, 380);
    }

    dat履歴 = new DataControl(this);
    Grid履歴リスト = new DbGrid(this);
    setTwipsGeometry(Grid履歴リスト, 120, 1000, 11750, 7700);

    CnRirekiMsg = new Panel(this);
    setTwipsGeometry(CnRirekiMsg, 3900, 4000, 3600, 800);
    lblRirekiMsg = new QLabel(CnRirekiMsg);
    lblRirekiMsg->setAlignment(Qt::AlignCenter);
    lblRirekiMsg->setGeometry(CnRirekiMsg->rect());
    CnRirekiMsg->hide();

    buildSearchPanel();
}

void HistoryTab::buildSearchPanel()
{
    Cn検索条件設定 = new Panel(this);
    setTwipsGeometry(Cn検索条件設定, 1680, 2400, 6600, 3900);
    auto *title = new QLabel(u"検索条件の設定"_s, Cn検索条件設定);
    title->setAlignment(Qt::AlignCenter);
    setTwipsGeometry(title, 0, 60, 6600, 330);
    const struct {
        const char16_t *label;
        double top;
    } rows[] = {{u"件名", 480}, {u"有効期限", 880}, {u"支払条件", 1280}, {u"受渡場所", 1680},
                {u"納期", 2080}, {u"顧客名", 2480}, {u"期間", 2880}};
    for (const auto &r : rows)
        caption(QString::fromUtf16(r.label), Cn検索条件設定, 150, r.top, 850);
    txt件名検索 = new TextBox(Cn検索条件設定);
    setTwipsGeometry(txt件名検索, 1050, 480, 5300, 330);
    ComboBox **combos[] = {&cmb有効期限検索, &cmb支払条件検索, &cmb受渡場所検索, &cmb納期検索, &cmb顧客名検索};
    for (int i = 0; i < 5; ++i) {
        *combos[i] = new ComboBox(Cn検索条件設定);
        setTwipsGeometry(*combos[i], 1050, rows[i + 1].top, 5300, 330);
    }
    dt開始日付検索 = new DateBox(Cn検索条件設定);
    setTwipsGeometry(dt開始日付検索, 1050, 2880, 2260, 330);
    lblから履歴 = new QLabel(u"～"_s, Cn検索条件設定);
    lblから履歴->setAlignment(Qt::AlignCenter);
    setTwipsGeometry(lblから履歴, 3630, 2880, 300, 330);
    dt終了日付検索 = new DateBox(Cn検索条件設定);
    setTwipsGeometry(dt終了日付検索, 3940, 2880, 2260, 330);

    cmd閉じる検索 = new CommandButton(u"閉じる"_s, u"検索条件フォームを閉じます"_s, Cn検索条件設定);
    cmdクリア検索 = new CommandButton(u"クリア"_s, u"条件をクリアします"_s, Cn検索条件設定);
    cmd検索実行 = new CommandButton(u"実行"_s, u"検索条件を開始します"_s, Cn検索条件設定);
    CommandButton *panelButtons[] = {cmd検索実行, cmdクリア検索, cmd閉じる検索};
    for (int i = 0; i < 3; ++i)
        setTwipsGeometry(panelButtons[i], 2500 + i * 1300, 3340, 1200, 400);
    Cn検索条件設定->hide();
}

void HistoryTab::Clear履歴()
{
    try {
        state.WorkDB.Execute(u"delete from w履歴リスト"_s);
        Grid履歴リスト->Refresh();
    } catch (const DbError &) {
    }
}
