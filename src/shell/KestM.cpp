/*
 * Runs the main window from start-up to closing. The constructor builds the tabs and wires their
 * buttons, then Load connects the files, brings the data file up to date and fills the tabs, in
 * that order, because each step relies on the one before. The upgrade compares the data file's
 * columns with a list kept in the work file and ends by stamping a version, which the next start
 * checks. The databases are reached through the shared state object and the other windows through
 * the window set; closing shuts both down once.
 */
#include "KestM.h"

#include "FrmInfo.h"
#include "Hint.h"
#include "ModKestM.h"
#include "Msg.h"
#include "SettingsTab.h"
#include "WindowSet.h"
#include "platform/controls/CommandButton.h"
#include "platform/db/DbError.h"
#include "platform/grid/DbGrid.h"
#include "platform/types/Twips.h"
#include "quotation/HistoryTab.h"
#include "quotation/QuotationTab.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>

using namespace Qt::StringLiterals;

KestM::KestM(ModKestM &state, WindowSet &windows, QWidget *parent)
    : QWidget(parent), state(state), windows(windows)
{
    // Hints opened from this window are stored under this name, because showHint passes it as
    // HintFormName. After a change here, hints saved earlier would no longer be found.
    setObjectName(u"KestM"_s);
    setFixedSize(twipsToPixels(12015), twipsToPixels(9315));
    setAutoFillBackground(true);
    setPalette(QPalette(Qt::white));
    // The size must be fixed by now, because rect() supplies the half width and height that centre
    // the window. Without a screen the window keeps its default position.
    if (const QScreen *screen = QApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());

    SSTab1 = new QTabWidget(this);
    SSTab1->setGeometry(rect());
    quotationTab = new QuotationTab(state, *this);
    historyTab = new HistoryTab(state, *this);
    settingsTab = new SettingsTab(state, *this);
    SSTab1->addTab(quotationTab, u"見積書"_s);
    SSTab1->addTab(historyTab, u"履歴"_s);
    SSTab1->addTab(settingsTab, u"設定"_s);

    const std::pair<CommandButton *, const char16_t *> openers[] = {
        {quotationTab->cmd顧客マスタ, u"Frm顧客情報"},  {quotationTab->cmd商品, u"Frm商品情報"},
        {quotationTab->cmd単位, u"Frmコード"},          {settingsTab->cmd情報, u"FrmInfo"},
        {settingsTab->cmdデータ変換, u"Frmデータ変換"}, {settingsTab->cmdA4, u"SetPrnMA4"},
        {settingsTab->CSCmdBtn2, u"SetPrnMA4B"},        {settingsTab->CSCmdBtn3, u"SetPrnMA4C"},
        {settingsTab->CSCmdBtn4, u"SetPrnMA5"},         {settingsTab->CSCmdBtn1, u"SetPrnMB5"},
        {settingsTab->CSCmdBtn5, u"SetPrnK352"},
    };
    // The lambda keeps only the pointer name. It stays valid after the array is gone, because it
    // points to a string literal.
    for (const auto &[button, name] : openers)
        connect(button, &QPushButton::clicked, this, [this, name] { openWindow(QString::fromUtf16(name)); });

    connect(quotationTab->cmd閉じる, &QPushButton::clicked, this, [this] {
        // The hint window goes first, while the connections are still open; closeEvent would reach
        // it only after closing them.
        this->windows.close(u"Hint"_s);
        close();
    });
    const std::pair<CommandButton *, const char16_t *> hintButtons[] = {{quotationTab->cmdHint, u"cmdHint"},
                                                                        {historyTab->cmdHint2, u"cmdHint2"},
                                                                        {settingsTab->cmdHint3, u"cmdHint3"}};
    for (const auto &[button, name] : hintButtons)
        connect(button, &QPushButton::clicked, this, [this, name] { showHint(QString::fromUtf16(name)); });

    connect(settingsTab->cmdUpdate, &QPushButton::clicked, this, [this] { CreateNewTable強制(); });
    connect(settingsTab->cmd初期化, &QPushButton::clicked, this, [this] { Data初期化(); });

    // Key preview: Esc closes the window whichever control has the focus.
    qApp->installEventFilter(this);
}

KestM::~KestM()
{
    qApp->removeEventFilter(this);
}

void KestM::openWindow(const QString &name)
{
    WindowSet::Factory create;
    if (name == u"FrmInfo")
        create = [] { return new FrmInfo; };
    else if (name == u"Hint")
        create = Hint::factory(state);
    windows.show(name, create);
}

void KestM::showHint(const QString &ctlName)
{
    // The context must be complete before openWindow, since the hint window takes its key while it
    // loads and does not look again.
    state.HintFormName = objectName();
    state.HintCtlName = ctlName;
    state.HintFormTitle = windowTitle();
    openWindow(u"Hint"_s);
}

void KestM::Load(const QString &dataFolder)
{
    state.SetPaths(dataFolder);
    state.OpenDatabases();
    // The upgrade comes before Read設定, so that the settings are read from a table that already has
    // its added columns.
    CreateNewTable();
    setWindowTitle(u"KestM 見積書 Pro Ver "_s + ModKestM::Version);
    settingsTab->Clear設定();
    settingsTab->Read設定();
    FormInit();
    quotationTab->Clear見積書(true);
    historyTab->clearListAndFilters();
    quotationTab->Grid明細->addStyle(u"SyokeiLine"_s, QColor(224, 224, 224));
    state.SyokeiLineStyle = u"SyokeiLine"_s;
    SSTab1->setCurrentIndex(0);
}

bool KestM::eventFilter(QObject *watched, QEvent *event)
{
    // The type test guards the cast: only a key event may be treated as a QKeyEvent.
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape) {
        auto *widget = qobject_cast<QWidget *>(watched);
        // The filter sits on the application and so sees the keys of other windows too. Comparing
        // window() limits Esc to this window and the controls inside it, and isVisible() ignores
        // keys that arrive after closing.
        if (widget && widget->window() == this && isVisible()) {
            close();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void KestM::closeEvent(QCloseEvent *event)
{
    // A close event can arrive more than once, for example when close() is called again. The flag
    // is set before the work starts, so a repeated event is merely accepted and the shutdown is
    // not run twice.
    if (!unloaded) {
        unloaded = true;
        // The connections go first, then every other window, the most recently opened first.
        state.CloseDatabases();
        windows.closeAll();
    }
    event->accept();
}

void KestM::CreatePrnFormTable()
{
    try {
        if (state.DataDB.tableNames().contains(u"印刷フォーム"_s))
            return;
        // The key column alone; the upgrade adds the others. This engine sees the new table at once,
        // so the connection need not be opened again.
        state.SqlText = u"Create Table 印刷フォーム (型番 TEXT(10))"_s;
        state.DataDB.Execute(state.SqlText);
    } catch (const DbError &) {
        // start-up goes on; the layouts print with their defaults
    }
}

// Only a first settings row whose Version equals the program's ends the check early. With the
// program at "2.50", a row holding "2.40", an empty table or a table without the column leads to
// runUpgrade.
void KestM::CreateNewTable()
{
    CreatePrnFormTable();
    try {
        bool hasVersion = false;
        for (const ColumnInfo &c : state.DataDB.columns(u"自社情報"_s))
            if (c.name == u"Version")
                hasVersion = true;
        if (hasVersion) {
            Recordset rs = state.DataDB.OpenRecordset(u"select * from 自社情報"_s);
            if (!rs.isEOF() && rs.value(u"Version"_s) == Value(ModKestM::Version))
                return;
        }
    } catch (const DbError &) {
        // an unreadable settings table counts as an older file
    }
    runUpgrade();
}

// Skips the version comparison, so the columns are checked again even when the stamp is current.
void KestM::CreateNewTable強制()
{
    runUpgrade();
}

// Adds every column the metadata lists that a data-file table lacks, then stamps the settings row.
// Each failing step is skipped.
void KestM::runUpgrade()
{
    static const QHash<QString, int> typeCodes{{u"dbBoolean"_s, 1}, {u"dbText"_s, 10}, {u"dbInteger"_s, 3},
                                               {u"dbByte"_s, 2},    {u"dbLong"_s, 4},  {u"dbDate"_s, 8},
                                               {u"dbCurrency"_s, 5}};
    Database &work = state.WorkDB;
    Database &data = state.DataDB;
    // Only DbError is swallowed; any other exception still leaves runUpgrade.
    auto attempt = [](auto &&step) {
        try {
            step();
        } catch (const DbError &) {
        }
    };
    attempt([&] { work.Execute(u"delete from 更新テーブル名"_s); });
    attempt([&] {
        work.Execute(u"insert into 更新テーブル名 select distinct テーブル名 from テーブル更新情報 "_s);
    });
    // The names are copied into memory first, so the loop below does not depend on a recordset
    // that is still open. If reading breaks off, the names gathered so far are still worked
    // through.
    QStringList tables;
    attempt([&] {
        for (Recordset rs = work.OpenRecordset(u"select * from 更新テーブル名"_s); !rs.isEOF(); rs.MoveNext())
            tables << rs.value(u"テーブル名"_s).toString();
    });
    for (const QString &table : std::as_const(tables)) {
        // Clears the marks, then sets them for the columns the data table really has; what stays
        // at 0 has to be added. If the list names A, B and C and the table has A and C, only B
        // reaches CreateField.
        attempt([&] { work.Execute(u"update テーブル更新情報 set 存在 = 0"_s); });
        QList<ColumnInfo> columns;
        attempt([&] { columns = data.columns(table); });
        for (const ColumnInfo &column : std::as_const(columns))
            attempt([&] {
                Recordset rs = work.OpenRecordset(
                    u"select * from テーブル更新情報 where テーブル名 = ? and フィールド名 = ?"_s,
                    {Value(table), Value(column.name)});
                // A column that the metadata does not list is left as it is.
                if (rs.isEOF())
                    return;
                rs.Edit();
                rs[u"存在"_s] = Value(true);
                rs.Update();
            });
        attempt([&] {
            Recordset rs = work.OpenRecordset(
                u"select * from テーブル更新情報 where テーブル名 = ? and 存在 = 0"_s, {Value(table)});
            for (; !rs.isEOF(); rs.MoveNext()) {
                // A type name outside typeCodes gives 0, and that column is skipped rather than
                // created with a wrong type.
                const int code = typeCodes.value(rs.value(u"型"_s).toString(), 0);
                if (code == 0)
                    continue;
                const int size = int(rs.value(u"長さ"_s).toInteger().value_or(0));
                // The inner attempt lets the loop go on to the next column when this one cannot be
                // added.
                attempt([&] { data.CreateField(table, rs.value(u"フィールド名"_s).toString(), code, size); });
            }
        });
    }
    attempt([&] {
        Recordset rs = data.OpenRecordset(u"select * from 自社情報"_s);
        // An empty settings table gets its first row here, so that the next CreateNewTable has a
        // stamp to compare.
        if (rs.isEOF())
            rs.AddNew();
        else
            rs.Edit();
        rs[u"Version"_s] = Value(ModKestM::Version);
        rs[u"LastUpdate"_s] = Value(ModKestM::LastUpdate);
        rs.Update();
    });
}

void KestM::Data初期化()
{
    if (!ShowMsg(u"その他"_s, u"確認"_s, u"すべてのデータを初期化します。"_s))
        return;
    // All or nothing: a reset that stops half way would leave quotations without their customers.
    try {
        Transaction tx(state.DataDB);
        // Emptying 自社情報 also removes the version stamp, so the next start runs the upgrade, which
        // adds the row again. The rows of コードマスタ stay and lose only sname, which turns them back
        // into the free slots AutoEntryコード looks for.
        for (const auto statement :
             {u"delete from 顧客マスタ", u"delete from 商品マスタ", u"delete from 自社情報",
              u"delete from 見積書", u"delete from 見積書ヘッダ", u"update コードマスタ set sname = null;"})
            state.DataDB.Execute(QString::fromUtf16(statement));
        tx.commit();
    } catch (const DbError &e) {
        // By now tx has been left without a commit, which is why the message can say that the data
        // is unchanged.
        ShowMsg(u"その他"_s, u"注意"_s,
                u"データを初期化できませんでした。データは変更されていません。\n"_s + e.description());
        return;
    }
    ShowMsg(u"その他"_s, u"メッセージ"_s, u"すべてのデータを初期化しました"_s);
}
