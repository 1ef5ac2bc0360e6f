/*
 * Lists customers in a grid for editing, with a pane over it for a single customer. The grid shows
 * w顧客マスタ in the work file, bound through a data control. Reading, registering, deleting and
 * importing the list hand MasterWindow a lambda, which calls a CustomerStore made for that one
 * operation. The pane instead calls the store directly by name and then reads the list again, so
 * the grid follows what was stored. Choosing a row passes its name and information to the
 * quotation and closes the window.
 */
#include "Frm顧客情報.h"

#include "CustomerStore.h"
#include "MasterWindow.h"
#include "platform/controls/ComboBox.h"
#include "platform/controls/CommandButton.h"
#include "platform/controls/MemoBox.h"
#include "platform/controls/Panel.h"
#include "platform/controls/TextBox.h"
#include "platform/controls/TwipsGeometry.h"
#include "platform/db/DbError.h"
#include "platform/grid/CellMove.h"
#include "platform/grid/DataControl.h"
#include "platform/grid/DbDropDown.h"
#include "platform/grid/DbGrid.h"
#include "platform/grid/GridColumn.h"
#include "shell/ModKestM.h"
#include "shell/Msg.h"
#include "shell/PostalLookup.h"
#include "shell/QuotationEntry.h"

#include <QLabel>

using namespace Qt::StringLiterals;

// The order matters. The build steps create the widgets that the connections and the tab order
// dereference, and FormInit binds the grid before the list is emptied and read. Clear顧客情報 also
// fills the choice lists, so it has to run once even though the read follows directly.
Frm顧客情報::Frm顧客情報(ModKestM &state, QuotationEntry &quotation, WindowSet &windows, QWidget *parent)
    : QWidget(parent), state(state), quotation(quotation), windows(windows)
{
    setObjectName(u"Frm顧客情報"_s);
    MasterWindow::setUpWindow(this, u"顧客情報"_s, 11115, 8235);
    buildControls();
    buildPane();
    connectControls();
    setTabOrder();

    FormInit();
    Clear顧客情報();
    Read顧客マスタ();
    txt顧客名->setFocus(Qt::OtherFocusReason);
}

void Frm顧客情報::buildControls()
{
    captionLabel(u"顧客名"_s, this, 120, 150, 700);
    txt顧客名 = new TextBox(this);
    setTwipsGeometry(txt顧客名, 840, 150, 3000, 330);
    captionLabel(u"かな"_s, this, 4020, 150, 500);
    txtかな = new TextBox(this);
    setTwipsGeometry(txtかな, 4560, 150, 2400, 330);
    cmdHint = new CommandButton(u"ヒント"_s, this);
    setTwipsGeometry(cmdHint, 10080, 120, 950, 380);

    dat顧客 = new DataControl(this);
    Grid顧客マスタ = new DbGrid(this);
    setTwipsGeometry(Grid顧客マスタ, 120, 600, 9855, 7500);
    DD税区分 = new DbDropDown(this);

    // Each entry holds a reference to a member pointer, so assigning b.button in the loop sets the
    // member itself. A null hint leaves the button without one.
    const struct {
        CommandButton *&button;
        const char16_t *caption;
        const char16_t *hint;
    } column[] = {
        {cmd閉じる, u"閉じる", u"顧客情報画面を閉じます。"},
        {cmd読込, u"読込", u"顧客情報を明細に読込みます。顧客名や「かな」の一部でも絞り込めます。"},
        {cmd登録, u"登録", nullptr},
        {cmd削除, u"削除", u"チェックマークのある行の顧客データを削除します。"},
        {cmdクリア, u"クリア", u"顧客情報画面を消去します。登録済みデータは削除されません。"},
        {cmd詳細, u"詳細", u"顧客詳細を表示する"},
        {cmd新規, u"新規", u"新規顧客の追加"},
        {cmdリンク参照, u"参照", u"リンク参照　指定された他のアプリの顧客データを参照する"},
        {cmd選択, u"選択", u"指定された行の顧客情報を見積書に記入する。"},
    };
    // Buttons are 420 high and step by 480, leaving gaps of 60: the first is at 600, the second at
    // 1080, the ninth at 4440.
    double top = 600;
    for (const auto &b : column) {
        b.button = new CommandButton(QString::fromUtf16(b.caption), this);
        if (b.hint)
            b.button->setHint(QString::fromUtf16(b.hint));
        setTwipsGeometry(b.button, 10080, top, 950, 420);
        top += 480;
    }

    // Created after the grid, so as a later sibling it lies above it when shown. It stays hidden
    // here and is handed to the MasterWindow helpers through list().
    CnKokyakuMsg = new Panel(this);
    setTwipsGeometry(CnKokyakuMsg, 3960, 2760, 3180, 525);
    LblKokyakuMsg = new QLabel(CnKokyakuMsg);
    LblKokyakuMsg->setAlignment(Qt::AlignCenter);
    // Takes the panel's rectangle, so the panel must have its size before this.
    LblKokyakuMsg->setGeometry(CnKokyakuMsg->rect());
    CnKokyakuMsg->hide();
}

// Builds the single-customer pane as a child panel, so positions inside count from the pane's
// corner and hiding the pane hides its fields and buttons with it.
void Frm顧客情報::buildPane()
{
    Cn顧客詳細 = new Panel(this);
    setTwipsGeometry(Cn顧客詳細, 1740, 2160, 6915, 3315);
    auto *title = new QLabel(u"顧客詳細"_s, Cn顧客詳細);
    title->setAlignment(Qt::AlignCenter);
    title->setAutoFillBackground(true);
    title->setPalette(QPalette(QColor(0, 0, 128)));
    title->setStyleSheet(u"color: white"_s);
    setTwipsGeometry(title, 30, 30, 6855, 330);

    captionLabel(u"顧客名"_s, Cn顧客詳細, 120, 480, 900);
    txt顧客名詳細 = new TextBox(Cn顧客詳細);
    setTwipsGeometry(txt顧客名詳細, 1050, 480, 4400, 330);
    captionLabel(u"顧客情報"_s, Cn顧客詳細, 120, 900, 900);
    txt顧客情報詳細 = new MemoBox(Cn顧客詳細);
    setTwipsGeometry(txt顧客情報詳細, 1050, 900, 4400, 915);
    captionLabel(u"ふりがな"_s, Cn顧客詳細, 120, 1905, 900);
    txtふりがな詳細 = new TextBox(Cn顧客詳細);
    setTwipsGeometry(txtふりがな詳細, 1050, 1905, 4400, 330);
    captionLabel(u"敬称"_s, Cn顧客詳細, 120, 2325, 900);
    cmb敬称 = new ComboBox(Cn顧客詳細);
    setTwipsGeometry(cmb敬称, 1050, 2325, 1100, 330);
    captionLabel(u"税区分"_s, Cn顧客詳細, 2300, 2325, 700);
    cmb税区分 = new ComboBox(Cn顧客詳細);
    setTwipsGeometry(cmb税区分, 3000, 2325, 1300, 330);
    cmd郵便 = new CommandButton(u"〒"_s, u"郵便番号検索フォームを開きます"_s, Cn顧客詳細);
    setTwipsGeometry(cmd郵便, 4500, 2325, 360, 330);

    const struct {
        CommandButton *&button;
        const char16_t *caption;
        const char16_t *hint;
    } buttons[] = {
        {cmd閉じる詳細, u"閉じる", nullptr},
        {cmd登録詳細, u"登録", u"顧客詳細の登録"},
        {cmdクリア詳細, u"クリア", u"顧客詳細画面を消去します"},
        {cmd削除詳細, u"削除", u"顧客詳細に表示されている顧客を削除します。"},
    };
    // Same scheme as the main column, relative to the pane: 480, 960, 1440, 1920.
    double top = 480;
    for (const auto &b : buttons) {
        b.button = new CommandButton(QString::fromUtf16(b.caption), Cn顧客詳細);
        if (b.hint)
            b.button->setHint(QString::fromUtf16(b.hint));
        setTwipsGeometry(b.button, 5700, top, 1050, 420);
        top += 480;
    }
    Cn顧客詳細->hide();
}

void Frm顧客情報::connectControls()
{
    connect(cmd閉じる, &QPushButton::clicked, this, [this] { close(); });
    connect(cmd読込, &QPushButton::clicked, this, [this] { Read顧客マスタ(); });
    connect(cmd登録, &QPushButton::clicked, this, [this] { Entry顧客情報(); });
    connect(cmd削除, &QPushButton::clicked, this, [this] { Delete顧客(); });
    connect(cmdクリア, &QPushButton::clicked, this, [this] { Clear顧客情報(); });
    connect(cmd詳細, &QPushButton::clicked, this, [this] { showDetail(); });
    connect(cmd新規, &QPushButton::clicked, this, [this] { showNewDetail(); });
    connect(cmd選択, &QPushButton::clicked, this, [this] { choose(); });
    connect(cmdリンク参照, &QPushButton::clicked, this, [this] { Read顧客リンク(); });
    connect(cmdHint, &QPushButton::clicked, this,
            [this] { MasterWindow::showHint(this, this->state, this->windows); });
    connect(cmd登録詳細, &QPushButton::clicked, this, [this] { Entry顧客詳細(); });
    connect(cmd削除詳細, &QPushButton::clicked, this, [this] { Delete顧客詳細(); });
    connect(cmdクリア詳細, &QPushButton::clicked, this, [this] { Clear顧客詳細(); });
    // Closing only hides the pane and leaves its texts. Both ways of opening it set every field
    // anew, from the current row or to blank.
    connect(cmd閉じる詳細, &QPushButton::clicked, this, [this] {
        Cn顧客詳細->hide();
        Grid顧客マスタ->setFocus(Qt::OtherFocusReason);
    });
    connect(cmd郵便, &QPushButton::clicked, this, [this] { lookUpPostalCode(); });

    // The cellChanged handler captures this reference. It remains valid after the function returns
    // because it names the grid object, not a local variable.
    DbGrid &grid = *Grid顧客マスタ;
    // Column 0 is the check mark column that FormInit turns into a check box.
    MasterWindow::checkWithClickAndSpace(grid, {0});
    MasterWindow::tellRefusedRows(grid);
    grid.cellDoubleClicked = [this] { choose(); };
    // Kana input for the texts, none for the mark.
    grid.cellChanged = [&grid](const CellMove &move) {
        ModKestM::SetIME(grid.inputWidget(), move.newCol == 0 ? 0 : 1);
    };
}

void Frm顧客情報::setTabOrder()
{
    const QList<QWidget *> order{txt顧客名,   txtかな,   Grid顧客マスタ, cmd閉じる,       cmd読込,
                                 cmd登録,     cmd削除,   cmdクリア,      cmdリンク参照,   cmd選択,
                                 cmd詳細,     cmd新規,   txt顧客名詳細,  txt顧客情報詳細, txtふりがな詳細,
                                 cmb敬称,     cmb税区分, cmd閉じる詳細,  cmd登録詳細,     cmdクリア詳細,
                                 cmd削除詳細, cmd郵便,   cmdHint};
    // Links neighbours pairwise from front to back, 22 links for the 23 widgets. The QWidget
    // qualification is needed because this class's own setTabOrder hides the static one.
    for (qsizetype i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}

// Binds the grid to the work table and then sets the looks of its columns. Database and table are
// named first, since attaching the data control is what can raise the DbError caught below.
void Frm顧客情報::FormInit()
{
    dat顧客->setDatabaseName(state.WorkFile);
    dat顧客->setRecordSource(u"w顧客マスタ"_s);
    DbGrid &grid = *Grid顧客マスタ;
    try {
        grid.setDataControl(dat顧客);
    } catch (const DbError &) {
        // a work file without the table leaves the list empty; reading says why
    }
    // Columns 0 to 5 are addressed below; without a bound table they do not exist, and the window
    // opens with a plain grid.
    if (grid.columnCount() < 6)
        return;
    grid.setColumnLooks(0, {{u"", 420.0945, Qt::AlignHCenter},
                            {u"顧客名", 2894.74, Qt::AlignLeft},
                            {u"顧客情報", 2970.142, Qt::AlignLeft},
                            {u"ふりがな", 1604.976, Qt::AlignLeft},
                            {u"敬称", 599.811, Qt::AlignHCenter},
                            {u"税区分", 1094.74, Qt::AlignHCenter}});
    grid.column(0).setCheckBox(true);
    // Only attaches the drop-down; its entries come from SetDD税区分, which Clear顧客情報 calls.
    grid.setColumnDropDown(5, DD税区分);
}

// Fills the grid's drop-down with one unnamed column as wide as the grid's 税区分 column. The pane's
// cmb税区分 has its own list in Clear顧客情報, so a new tax class must be added in both places.
void Frm顧客情報::SetDD税区分()
{
    DD税区分->setArray({u"税区分"_s}, {{Value(u"内税"_s)}, {Value(u"外税"_s)}, {Value(u"非課税"_s)}});
    DD税区分->setListField(u"税区分"_s);
    DD税区分->column(0).setCaption(QString());
    DD税区分->column(0).setWidth(1094.74);
}

void Frm顧客情報::Clear顧客情報()
{
    txt顧客名->clear();
    txtかな->clear();
    try {
        CustomerStore(state).clearList();
    } catch (const DbError &) {
        // the list is a copy: what cannot be emptied is shown again, and nothing stored changes
    }
    // Kept apart from the emptying above, so that the grid is refreshed even when that failed.
    try {
        Grid顧客マスタ->Refresh();
    } catch (const DbError &) {
    }
    SetDD税区分();
    // The lists change; the texts the pane shows stay.
    const std::pair<ComboBox *, QStringList> lists[] = {
        {cmb税区分, {u"外税"_s, u"内税"_s, u"非課税"_s, QString()}},
        {cmb敬称, {u"様"_s, u"殿"_s, u"御中"_s, QString()}},
    };
    for (const auto &[box, items] : lists) {
        // Emptying the box can take its text along, so the text is saved first and put back after
        // the new items are in.
        const QString shown = box->text();
        box->clear();
        box->addItems(items);
        box->setText(shown);
    }
}

// Bundles what the MasterWindow helpers work on: the grid, the message panel with its label, and
// the wording for this window. It dereferences the grid, so it may be called only after
// buildControls.
MasterWindow::List Frm顧客情報::list()
{
    return {*Grid顧客マスタ, CnKokyakuMsg, LblKokyakuMsg, u"顧客情報"_s, u"顧客"_s};
}

// The filter boxes are read when the helper runs the lambda. The pane's register and delete also
// come through here, so the filter typed at that moment applies to their reread too.
void Frm顧客情報::Read顧客マスタ()
{
    MasterWindow::readList(list(),
                           [this] { CustomerStore(state).readList(txt顧客名->text(), txtかな->text()); });
}

void Frm顧客情報::Entry顧客情報()
{
    MasterWindow::registerList(list(), [this] { CustomerStore(state).registerList(); });
}

void Frm顧客情報::Delete顧客()
{
    MasterWindow::removeMarked(list(), [this] { return CustomerStore(state).removeMarked(); });
}

void Frm顧客情報::Read顧客リンク()
{
    // The settings as last registered, not as the settings tab shows them.
    MasterWindow::importLink(
        list(), LinkImport::Side::Customers, state.Cfg顧客リンクアプリ, state.Cfg顧客リンクパス, linkReader,
        [this](const QList<QList<Value>> &rows) { return CustomerStore(state).replaceList(rows); });
}

// Fills the pane from the grid's current row, not from the stored customer, so edits in the list
// that are not yet registered can show up here.
void Frm顧客情報::showDetail()
{
    DbGrid &grid = *Grid顧客マスタ;
    Cn顧客詳細->show();
    Cn顧客詳細->raise();
    // With no current row every cell reads empty.
    txt顧客名詳細->setText(grid.text(1));
    txtふりがな詳細->setText(grid.text(3));
    txt顧客情報詳細->setText(grid.text(2));
    cmb敬称->setText(grid.text(4));
    cmb税区分->setText(grid.text(5));
    txt顧客名詳細->setFocus(Qt::OtherFocusReason);
}

void Frm顧客情報::showNewDetail()
{
    Cn顧客詳細->show();
    Cn顧客詳細->raise();
    Clear顧客詳細();
    txt顧客名詳細->setFocus(Qt::OtherFocusReason);
}

void Frm顧客情報::Clear顧客詳細()
{
    txt顧客名詳細->clear();
    txtふりがな詳細->clear();
    txt顧客情報詳細->setText(QString());
    // Blanks only the text; clear() would also drop the choices that Clear顧客情報 put in.
    cmb敬称->setText(QString());
    cmb税区分->setText(QString());
}

// Registers the pane's customer under the name now in the box. The row the pane was opened from is
// not remembered, so the typed name alone says which customer is meant.
void Frm顧客情報::Entry顧客詳細()
{
    const QString name = txt顧客名詳細->text();
    if (name.isEmpty())
        return;
    if (!ShowMsg(u"登録"_s, u"確認"_s, name))
        return;
    try {
        // The values follow the order of grid columns 1 to 5: name, information, reading,
        // honorific, tax class.
        CustomerStore(state).registerOne(
            {name, txt顧客情報詳細->text(), txtふりがな詳細->text(), cmb敬称->text(), cmb税区分->text()});
    } catch (const DbError &e) {
        MasterWindow::tellFailure(
            u"顧客 %1 を登録できませんでした。登録済みの顧客は変更されていません。"_s.arg(name), e);
        // Leaves before the pane is cleared, so the typed texts remain for another try.
        return;
    }
    // The list must be read again before the search, as goToName looks for the name in column 1 of
    // the grid. The pane then stays open and blank for the next customer.
    Read顧客マスタ();
    MasterWindow::goToName(*Grid顧客マスタ, 1, name);
    Clear顧客詳細();
    txt顧客名詳細->setFocus(Qt::OtherFocusReason);
}

// Deletes by the name in the pane's box; the check marks and the current row of the grid play no
// part. A declined question or an error leaves the pane as it was.
void Frm顧客情報::Delete顧客詳細()
{
    const QString name = txt顧客名詳細->text();
    if (name.isEmpty())
        return;
    if (!ShowMsg(u"削除"_s, u"伝票確認2"_s, name))
        return;
    try {
        CustomerStore(state).removeOne(name);
    } catch (const DbError &e) {
        MasterWindow::tellFailure(
            u"顧客 %1 を削除できませんでした。登録済みの顧客は変更されていません。"_s.arg(name), e);
        return;
    }
    Read顧客マスタ();
    Clear顧客詳細();
    txt顧客名詳細->setFocus(Qt::OtherFocusReason);
}

// Serves both the 選択 button and a double click on a cell. One of the two texts is enough: a row
// with information but no name is still passed on. The window closes either way.
void Frm顧客情報::choose()
{
    DbGrid &grid = *Grid顧客マスタ;
    const QString name = grid.text(1);
    const QString info = grid.text(2);
    // An empty list, or a row without name and information, only moves the focus.
    if (name.isEmpty() && info.isEmpty())
        quotation.focusCustomer();
    else
        quotation.putCustomer(name, info);
    close();
}

void Frm顧客情報::lookUpPostalCode()
{
    // A filled information box is never overwritten.
    const std::optional<QString> info = lookUpPostalAddress(state);
    // The lookup opens even when the box is filled; its result is then dropped. Without a result
    // the box stays as it is.
    if (info && txt顧客情報詳細->text().isEmpty())
        txt顧客情報詳細->setText(*info);
}
