// The main window's one-time set-up of its controls from the settings loaded at start-up.
#include "KestM.h"
#include "ModKestM.h"
#include "SettingsTab.h"
#include "platform/controls/ComboBox.h"
#include "platform/controls/DateBox.h"
#include "platform/controls/NumberBox.h"
#include "platform/controls/Panel.h"
#include "platform/controls/TextBox.h"
#include "platform/controls/TwipsGeometry.h"
#include "platform/db/DbError.h"
#include "quotation/HistoryTab.h"
#include "quotation/QuotationTab.h"

#include <QLabel>

using namespace Qt::StringLiterals;

void KestM::FormInit()
{
    SettingsTab &settings = *settingsTab;
    QuotationTab &quotation = *quotationTab;
    HistoryTab &history = *historyTab;

    settings.LblVersion->setText(u"Ver "_s + ModKestM::Version + u" LastUpdate "_s + ModKestM::LastUpdate);

    bindGrids();

    setTwipsTop(quotation.Cn印刷選択, 3660);
    quotation.Cn印刷選択->hide();

    const QStringList orders{u"伝票番号降順"_s, u"伝票番号昇順"_s, u"日付降順"_s, u"日付昇順"_s, u"顧客名順"_s};
    settings.Cmb履歴表示順DF->clear();
    settings.Cmb履歴表示順DF->addItems(orders);
    settings.Cmb履歴表示順DF->setText(state.Cfg履歴表示順.isNull() ? u"番号降順"_s : state.Cfg履歴表示順.toString());
    history.Cmb履歴表示順->clear();
    history.Cmb履歴表示順->addItems(orders);
    history.Cmb履歴表示順->setText(settings.Cmb履歴表示順DF->text());

    setTwipsTop(history.Cn検索条件設定, 2400);
    setTwipsLeft(history.Cn検索条件設定, 1680);
    history.Cn検索条件設定->hide();

    // Dates by the era setting: the era layout only for exactly "和暦".
    const bool era = state.Cfg年号 == u"和暦";
    const QString datePattern = era ? u"gggee年mm月dd日"_s : u"yyyy年mm月dd日"_s;
    const QString calendarPattern = era ? u"gggee年mm月"_s : u"yyyy年mm月"_s;
    for (DateBox *box : {quotation.dt日付, history.txt開始, history.txt終了, history.dt開始日付検索,
                         history.dt終了日付検索}) {
        box->setPattern(datePattern);
        box->setCalendarPattern(calendarPattern);
    }
    setTwipsLeft(quotation.dt日付, era ? 8120 : 8420);
    setTwipsWidth(quotation.dt日付, era ? 2235 : 1980);
    setTwipsWidth(history.txt開始, era ? 2260 : 2020);
    setTwipsLeft(history.txt終了, era ? 3680 : 3420);
    setTwipsWidth(history.txt終了, era ? 2260 : 2020);
    setTwipsLeft(history.lblから, era ? 3360 : 3120);
    setTwipsWidth(history.dt開始日付検索, era ? 2260 : 2020);
    setTwipsLeft(history.dt終了日付検索, era ? 3940 : 3660);
    setTwipsWidth(history.dt終了日付検索, era ? 2260 : 2020);
    setTwipsLeft(history.lblから履歴, era ? 3630 : 3340);
    historyDatePattern = era ? u"gee/mm/dd"_s : u"yyyy/mm/dd"_s;

    // Quantity and unit price show their decimals only where the setting says so.
    const QString &decimals = state.Cfg小数;
    quantityPattern = u"#,###"_s;
    pricePattern = u"#,###"_s;
    if (decimals == u"数量+単価" || decimals == u"数量")
        quantityPattern = u"Standard"_s;
    if (decimals == u"数量+単価" || decimals == u"単価")
        pricePattern = u"Standard"_s;

    for (QWidget *w : {static_cast<QWidget *>(quotation.Lbl消費税), static_cast<QWidget *>(quotation.lbl税抜計),
                       static_cast<QWidget *>(quotation.num税抜計), static_cast<QWidget *>(quotation.num消費税)})
        w->setEnabled(state.Cfg税計算);

    // The product order keeps what the settings row loaded into it.
    const QString productOrder = settings.cmb商品表示順->text();
    settings.cmb商品表示順->clear();
    settings.cmb商品表示順->addItems({u"品名順"_s, u"ふりがな順"_s});
    settings.cmb商品表示順->setText(productOrder);

    // The seal box: four caption cells framed by eight lines.
    const int lines[8][4] = {{7800, 2800, 10170, 2800}, {7800, 3100, 10170, 3100}, {7800, 3560, 10180, 3560},
                             {7800, 2800, 7800, 3560},  {8380, 2800, 8380, 3560},  {8980, 2800, 8980, 3580},
                             {9580, 2800, 9580, 3560},  {10160, 2800, 10160, 3580}};
    for (int i = 0; i < 8; ++i)
        QuotationTab::placeLine(quotation.印鑑Line[i], lines[i][0], lines[i][1], lines[i][2], lines[i][3]);
    for (int i = 0; i < 4; ++i) {
        setTwipsLeft(quotation.txt印鑑[i], 7900 + 600 * i);
        setTwipsTop(quotation.txt印鑑[i], 2850);
    }

    setUpGridColumns();
}
