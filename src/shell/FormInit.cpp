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
#include "platform/grid/DataControl.h"
#include "platform/grid/DbDropDown.h"
#include "platform/grid/DbGrid.h"
#include "platform/grid/GridColumn.h"
#include "quotation/HistoryTab.h"
#include "quotation/QuotationTab.h"

#include <QLabel>

using namespace Qt::StringLiterals;

// Runs after the three tabs exist and the settings are loaded into state. The order inside
// matters: bindGrids comes first and setUpGridColumns last, because the latter skips a grid that
// has too few columns and reads the quantity, price and history date patterns set in between.
void KestM::FormInit()
{
    SettingsTab &settings = *settingsTab;
    QuotationTab &quotation = *quotationTab;
    HistoryTab &history = *historyTab;

    settings.LblVersion->setText(u"Ver "_s + ModKestM::Version + u" LastUpdate "_s + ModKestM::LastUpdate);

    bindGrids();

    // Positions here are in twips, 1440 to the inch: 3660 is 244 pixels at 96 dpi. The panel is
    // placed while it is still out of use and stays hidden until something shows it.
    setTwipsTop(quotation.Cn印刷選択, 3660);
    quotation.Cn印刷選択->hide();

    const QStringList orders{u"伝票番号降順"_s, u"伝票番号昇順"_s, u"日付降順"_s, u"日付昇順"_s,
                             u"顧客名順"_s};
    settings.Cmb履歴表示順DF->clear();
    settings.Cmb履歴表示順DF->addItems(orders);
    settings.Cmb履歴表示順DF->setText(state.Cfg履歴表示順.isNull() ? u"番号降順"_s
                                                                   : state.Cfg履歴表示順.toString());
    history.Cmb履歴表示順->clear();
    history.Cmb履歴表示順->addItems(orders);
    // Taken from the settings box rather than from state, so both boxes start with the same text,
    // including when the setting is Null.
    history.Cmb履歴表示順->setText(settings.Cmb履歴表示順DF->text());

    setTwipsTop(history.Cn検索条件設定, 2400);
    setTwipsLeft(history.Cn検索条件設定, 1680);
    history.Cn検索条件設定->hide();

    // Dates by the era setting: the era layout only for exactly "和暦".
    const bool era = state.Cfg年号 == u"和暦";
    const QString datePattern = era ? u"gggee年mm月dd日"_s : u"yyyy年mm月dd日"_s;
    const QString calendarPattern = era ? u"gggee年mm月"_s : u"yyyy年mm月"_s;
    // All five date boxes take both patterns, so the text in the box and the heading of its
    // calendar use the same kind of year.
    for (DateBox *box : {quotation.dt日付, history.txt開始, history.txt終了, history.dt開始日付検索,
                         history.dt終了日付検索}) {
        box->setPattern(datePattern);
        box->setCalendarPattern(calendarPattern);
    }
    // The era text is longer, so the box is widened to the left and its right edge hardly moves:
    // 8120 + 2235 = 10355 against 8420 + 1980 = 10400.
    setTwipsLeft(quotation.dt日付, era ? 8120 : 8420);
    setTwipsWidth(quotation.dt日付, era ? 2235 : 1980);
    // Each pair of from and to boxes sits in a row with a label between them. When the first box
    // grows by 240, the label and the second box must move right by about as much (here 240 and
    // 260), or they would overlap. The search panel's pair below follows the same rule with shifts
    // of 290 and 280.
    setTwipsWidth(history.txt開始, era ? 2260 : 2020);
    setTwipsLeft(history.txt終了, era ? 3680 : 3420);
    setTwipsWidth(history.txt終了, era ? 2260 : 2020);
    setTwipsLeft(history.lblから, era ? 3360 : 3120);
    setTwipsWidth(history.dt開始日付検索, era ? 2260 : 2020);
    setTwipsLeft(history.dt終了日付検索, era ? 3940 : 3660);
    setTwipsWidth(history.dt終了日付検索, era ? 2260 : 2020);
    setTwipsLeft(history.lblから履歴, era ? 3630 : 3340);
    // The list has a narrow date column and so takes a shorter pattern than the boxes;
    // setUpGridColumns applies it.
    historyDatePattern = era ? u"gee/mm/dd"_s : u"yyyy/mm/dd"_s;

    // Quantity and unit price show their decimals only where the setting says so.
    const QString &decimals = state.Cfg小数;
    // Both start as whole numbers, and the setting can switch either or both to two decimals:
    // 1234.25 shows as 1,234 with "#,###" and as 1,234.25 with "Standard". Any other value of the
    // setting leaves both without decimals.
    quantityPattern = u"#,###"_s;
    pricePattern = u"#,###"_s;
    if (decimals == u"数量+単価" || decimals == u"数量")
        quantityPattern = u"Standard"_s;
    if (decimals == u"数量+単価" || decimals == u"単価")
        pricePattern = u"Standard"_s;

    // The casts give the list one element type, which the loop needs because labels and number
    // boxes are different classes. With tax calculation off, CalcTotals leaves the tax Null and,
    // for a total other than zero, the pre-tax amount too, so these four are greyed to match.
    for (QWidget *w :
         {static_cast<QWidget *>(quotation.Lbl消費税), static_cast<QWidget *>(quotation.lbl税抜計),
          static_cast<QWidget *>(quotation.num税抜計), static_cast<QWidget *>(quotation.num消費税)})
        w->setEnabled(state.Cfg税計算);

    // The product order keeps what the settings row loaded into it.
    const QString productOrder = settings.cmb商品表示順->text();
    // Refilling the list can replace the shown text, which is why it was copied beforehand and is
    // put back last.
    settings.cmb商品表示順->clear();
    settings.cmb商品表示順->addItems({u"品名順"_s, u"ふりがな順"_s});
    settings.cmb商品表示順->setText(productOrder);

    // The seal box: four caption cells framed by eight lines.
    const int lines[8][4] = {{7800, 2800, 10170, 2800}, {7800, 3100, 10170, 3100}, {7800, 3560, 10180, 3560},
                             {7800, 2800, 7800, 3560},  {8380, 2800, 8380, 3560},  {8980, 2800, 8980, 3580},
                             {9580, 2800, 9580, 3560},  {10160, 2800, 10160, 3580}};
    // Each row holds the start and end point of a line as x1, y1, x2, y2. The first three are
    // horizontal and separate the caption strip from the stamp space; the other five are vertical
    // and bound the four cells.
    for (int i = 0; i < 8; ++i)
        QuotationTab::placeLine(quotation.印鑑Line[i], lines[i][0], lines[i][1], lines[i][2], lines[i][3]);
    // The captions start at 7900, 8500, 9100 and 9700, each 100 to 120 twips right of its cell's
    // left line. Moving a vertical line means moving these too.
    for (int i = 0; i < 4; ++i) {
        setTwipsLeft(quotation.txt印鑑[i], 7900 + 600 * i);
        setTwipsTop(quotation.txt印鑑[i], 2850);
    }

    setUpGridColumns();
}

// Each grid and drop-down reads its work table through a binding of its own.
void KestM::bindGrids()
{
    QuotationTab &quotation = *quotationTab;
    HistoryTab &history = *historyTab;
    const struct {
        DataControl *binding;
        const char16_t *table;
    } bindings[] = {{quotation.wkDat, u"w明細"},
                    {history.dat履歴, u"w履歴リスト"},
                    {quotation.dat商品参照, u"w商品参照"},
                    {quotation.dat単位参照, u"w単位参照"}};
    // Every binding gets its file and table before a grid or drop-down is attached to it below, so
    // attaching finds a complete source. Each has its own binding because each needs its own
    // current row.
    for (const auto &b : bindings) {
        b.binding->setDatabaseName(state.WorkFile);
        b.binding->setRecordSource(QString::fromUtf16(b.table));
    }
    try {
        quotation.Grid明細->setDataControl(quotation.wkDat);
        quotation.DD商品参照->setDataControl(quotation.dat商品参照);
        quotation.DD商品参照->setListField(u"品名"_s);
        quotation.DD単位参照->setDataControl(quotation.dat単位参照);
        quotation.DD単位参照->setListField(u"sname"_s);
        // Columns count from 0, and these numbers must agree with the captions in
        // setUpGridColumns: 1 is the product name and 3 the unit.
        quotation.Grid明細->setColumnDropDown(1, quotation.DD商品参照);
        quotation.Grid明細->setColumnDropDown(3, quotation.DD単位参照);
        history.Grid履歴リスト->setDataControl(history.dat履歴);
    } catch (const DbError &) {
        // a missing work table leaves its grid empty
    }
}

void KestM::setUpGridColumns()
{
    DbGrid &lines = *quotationTab->Grid明細;
    // The count is checked before any column is touched, since a grid whose table could not be
    // bound may have no columns to index.
    if (lines.columnCount() >= 10) {
        const struct {
            const char16_t *caption;
            double width;
            Qt::Alignment alignment;
        } shown[] = {{u"品　　名", 5460, Qt::AlignLeft},
                     {u"数 量", 1100, Qt::AlignRight},
                     {u"単位", 800, Qt::AlignHCenter},
                     {u"単 価", 1350, Qt::AlignRight},
                     {u"金 額", 1300, Qt::AlignRight}};
        // Only columns 1 to 5 are shown. Column 0 and those from 6 on stay in the grid, hidden, so
        // their values remain reachable through it. The captions below are therefore shifted by
        // one: entry 0 describes column 1.
        for (int col = 0; col < lines.columnCount(); ++col)
            lines.column(col).setVisible(col >= 1 && col <= 5);
        for (int i = 0; i < 5; ++i) {
            GridColumn &c = lines.column(i + 1);
            c.setCaption(QString::fromUtf16(shown[i].caption));
            c.setWidth(shown[i].width);
            c.setAlignment(shown[i].alignment);
        }
        lines.column(2).setNumberFormat(quantityPattern);
        lines.column(4).setNumberFormat(pricePattern);
        lines.column(5).setNumberFormat(u"#,###"_s);
    }
    DbDropDown &products = *quotationTab->DD商品参照;
    // The unit price uses the same pattern as the line grid, so a price looks alike in the list
    // and in the line it is picked for. The last two columns are hidden but still loaded.
    if (products.columnCount() >= 5) {
        products.column(0).setCaption(u"品名"_s);
        products.column(0).setWidth(3600);
        products.column(1).setCaption(u"単位"_s);
        products.column(1).setWidth(700);
        products.column(2).setCaption(u"単価"_s);
        products.column(2).setWidth(1300);
        products.column(2).setAlignment(Qt::AlignRight);
        products.column(2).setNumberFormat(pricePattern);
        products.column(3).setVisible(false);
        products.column(4).setVisible(false);
    }
    DbDropDown &units = *quotationTab->DD単位参照;
    if (units.columnCount() >= 1) {
        units.column(0).setCaption(u"単位"_s);
        units.column(0).setWidth(1200);
    }

    DbGrid &list = *historyTab->Grid履歴リスト;
    if (list.columnCount() >= 9) {
        const struct {
            const char16_t *caption;
            double width;
            Qt::Alignment alignment;
        } columns[] = {{u"", 404.7874, Qt::AlignHCenter},      {u"No", 800, Qt::AlignHCenter},
                       {u"日付", 1319.811, Qt::AlignHCenter},  {u"顧客名", 3100, Qt::AlignLeft},
                       {u"件名", 4814.929, Qt::AlignLeft},     {u"受渡場所", 2564.788, Qt::AlignLeft},
                       {u"支払条件", 2594.835, Qt::AlignLeft}, {u"有効期限", 2550.047, Qt::AlignLeft},
                       {u"納期", 2475.213, Qt::AlignLeft}};
        // The loop bound equals both the number of entries in the table above and the count just
        // checked; an added column needs all three changed. Locking covers the mark column too.
        for (int col = 0; col < 9; ++col) {
            GridColumn &c = list.column(col);
            c.setCaption(QString::fromUtf16(columns[col].caption));
            c.setWidth(columns[col].width);
            c.setAlignment(columns[col].alignment);
            c.setLocked(true);
        }
        list.column(0).setCheckBox(true);
        list.column(2).setNumberFormat(historyDatePattern);
        // The mark, number, date and customer stay in view while the rest scrolls sideways.
        try {
            // A failed read is passed over here. Captions, widths and formats have been set by
            // then, so the list keeps its look and only the fixed pane may be missing.
            list.Refresh();
            list.splitLeftPane(4);
            list.Refresh();
        } catch (const DbError &) {
        }
    }
}
