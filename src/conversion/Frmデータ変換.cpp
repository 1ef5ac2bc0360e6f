/*
 * Runs the conversion window: it looks for the previous format's file in the data folder, checks
 * that it holds a known table, then feeds the six tables one by one to a ConversionStore.
 * ExecChg97to2000 finds the file and convert does the run, so another source can be passed to
 * convert directly. The store's begin, the six steps, its finish and the commit follow one another
 * inside one transaction, and a DbError on that path leaves the data file unchanged. The busy flag
 * spans the run and blocks a second start and the closing of the window; oldTables is filled for
 * the same span.
 */
#include "Frmデータ変換.h"

#include "AccessFileSource.h"
#include "ConversionError.h"
#include "ConversionStore.h"
#include "OldDataSource.h"
#include "platform/controls/CommandButton.h"
#include "platform/controls/Label.h"
#include "platform/controls/Panel.h"
#include "platform/controls/TwipsGeometry.h"
#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/types/Twips.h"
#include "shell/ModKestM.h"
#include "shell/Msg.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFontMetricsF>
#include <QScopeGuard>
#include <QShowEvent>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

const QString OldFileName = u"KestMData.mdb"_s;

// Turns each pair into "table の column" and puts 、 between them, so (顧客マスタ, 住所) and (商品マスタ, 単価)
// read 顧客マスタ の 住所、商品マスタ の 単価. An empty list gives an empty text, which is why endNotice tests the
// lists first.
QString joined(const QList<std::pair<QString, QString>> &columns)
{
    QStringList names;
    for (const auto &[table, column] : columns)
        names << table + u" の "_s + column;
    return names.join(u'、');
}

// The end notice, with what the run passed over.
QString endNotice(const ConversionReport &report)
{
    QString text = u"コンバートが終了しました"_s;
    // Whole tables and single columns that the old file lacks share one line of the notice. The
    // list is a copy, so the joined columns can be appended without touching the report.
    QStringList notInOldFile = report.missingTables;
    if (!report.missingOldColumns.isEmpty())
        notInOldFile << joined(report.missingOldColumns);
    if (!notInOldFile.isEmpty())
        text += u"\n旧形式のファイルにないため変換しなかったもの: "_s + notInOldFile.join(u'、');
    if (!report.missingDataColumns.isEmpty())
        text += u"\nデータファイルにないため変換しなかった項目: "_s + joined(report.missingDataColumns);
    if (!report.rowsWithoutKey.isEmpty()) {
        QStringList rows;
        for (const auto &[table, count] : report.rowsWithoutKey)
            rows << u"%1 %2 行"_s.arg(table).arg(count);
        text += u"\nキーが空のため変換しなかった行: "_s + rows.join(u'、');
    }
    return text;
}

QFont gothic12()
{
    QFont font(u"ＭＳ Ｐゴシック"_s);
    font.setPointSize(12);
    return font;
}

// The stand-in font runs wider than the one the window was drawn for, and at 12 points the description
// would lose its last line: a text that would be cut is shown at the largest half-point size that fits.
void fitText(Label *label, const QString &text)
{
    // The text goes in before the loop because heightForWidth measures what the label holds at
    // that moment. The label must already have its geometry and word wrap, as both decide the fit.
    label->setText(text);
    QFont font = gothic12();
    // Tries 12, 11.5, 11 and so on down to 8, and stops at the first size that fits. When even 8
    // is too large the loop runs out and the label stays at 8 points, cut.
    for (double points = 12; points >= 8; points -= 0.5) {
        font.setPointSizeF(points);
        label->setFont(font);
        // A wrapping label is limited by its height, so the wrapped text is measured against that;
        // a single line is limited by the width inside the label's frame.
        const bool fits = label->wordWrap()
                              ? label->heightForWidth(label->width()) <= label->height()
                              : QFontMetricsF(font).horizontalAdvance(text) <= label->contentsRect().width();
        if (fits)
            return;
    }
}

} // namespace

const QString Frmデータ変換::Description =
    u"アクセス97からアクセス2000へのデータ変換を行います。\r\n"
    u"旧形式のアクセス97のデータはアクセス2000と同じデータフォルダに置いてください。\r\n"
    u"\u3000KestM Ver "
    u"1.60より以前から使用している場合は「実行」ボタンを押してデータ変換を行ってください。\r\n"
    u"\u3000KestMを新規で使用する場合はデータ変換の必要はありません。"_s;

// The QWidget parent is null, so the owner does not delete this window; owner is kept just for
// centring and may be gone by the time the window is shown.
Frmデータ変換::Frmデータ変換(ModKestM &state, QWidget *owner, Hooks hooks)
    : QWidget(nullptr, Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), state(state),
      owner(owner), hooks(std::move(hooks))
{
    setWindowTitle(u"データ変換"_s);
    setFixedSize(twipsToPixels(7050), twipsToPixels(3510));
    setAutoFillBackground(true);
    setPalette(QPalette(Qt::white));

    panel = new Panel(this);
    panel->setGeometry(rect());

    headingPanel = new Panel(panel);
    setTwipsGeometry(headingPanel, 1380, 180, 4155, 555);
    heading = new Label(headingPanel);
    setTwipsGeometry(heading, 180, 180, 3855, 255);
    fitText(heading, u"データ変換  Access97 →Access2000"_s);
    heading->setAutoFillBackground(true);
    QPalette yellow = heading->palette();
    yellow.setColor(QPalette::Window, QColor(0xFC, 0xFC, 0xC2)); // &H00C2FCFC
    heading->setPalette(yellow);

    Lbl説明 = new Label(panel);
    setTwipsGeometry(Lbl説明, 360, 840, 6375, 1455);
    // Must come before fitText, which picks its way of measuring by this setting: unwrapped, the
    // four lines would be measured as one width.
    Lbl説明->setWordWrap(true);
    Lbl説明->setAutoFillBackground(true);
    Lbl説明->setPalette(QPalette(Qt::white));
    fitText(Lbl説明, Description);

    cmd実行 = new CommandButton(u"実\u3000行"_s, panel);
    setTwipsGeometry(cmd実行, 4080, 2340, 1035, 945);
    cmd閉じる = new CommandButton(u"閉じる"_s, u"データ変換フォームを閉じます。"_s, panel);
    setTwipsGeometry(cmd閉じる, 6000, 2340, 795, 945);

    connect(cmd実行, &QPushButton::clicked, this, [this] {
        if (!busy)
            ExecChg97to2000();
    });
    connect(cmd閉じる, &QPushButton::clicked, this, [this] {
        if (!busy)
            close();
    });
}

// The returned factory may be called much later. It holds owner as a QPointer, which turns null if
// that widget is deleted first, but state by reference, so state must outlive the factory.
WindowSet::Factory Frmデータ変換::factory(ModKestM &state, QWidget *owner, Hooks hooks)
{
    return
        [&state, owner = QPointer<QWidget>(owner), hooks] { return new Frmデータ変換(state, owner, hooks); };
}

void Frmデータ変換::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Spontaneous show events come from the window system, for instance when a minimised window is
    // restored. Centring on those would move a window the user had placed elsewhere.
    if (!event->spontaneous())
        Dialogs::centreOn(this, owner);
}

void Frmデータ変換::closeEvent(QCloseEvent *event)
{
    // The run's transaction is open on the data file.
    if (busy)
        event->ignore();
    else
        QWidget::closeEvent(event);
}

// An exact match wins over one that differs in case. Where the file system allows several
// spellings side by side and none is exact, the first in name order is taken. Hidden files count
// too.
QString Frmデータ変換::oldFilePath(const QString &dataDir)
{
    const QDir folder(dataDir);
    const QStringList files = folder.entryList(QDir::Files | QDir::Hidden, QDir::Name);
    if (files.contains(OldFileName))
        return folder.filePath(OldFileName);
    for (const QString &file : files)
        if (file.compare(OldFileName, Qt::CaseInsensitive) == 0)
            return folder.filePath(file);
    return {};
}

void Frmデータ変換::ExecChg97to2000()
{
    if (busy)
        return;
    const QString path = oldFilePath(state.DataDir);
    if (path.isEmpty()) {
        ShowMsg(u"その他"_s, u"メッセージ"_s, u"Access97のデータは見つかりませんでした。"_s);
        return;
    }
    // The source lives on the stack here, which is enough because convert returns only when the
    // run is over.
    AccessFileSource old(path);
    convert(old);
}

void Frmデータ変換::convert(OldDataSource &old)
{
    // Tested again although ExecChg97to2000 has done so, because convert is public and can be
    // called without it.
    if (busy)
        return;
    busy = true;
    // Resets the state on every way out, early returns and exceptions included. The notices below
    // are shown before it fires, so the window still refuses to close while one of them is open.
    const auto done = qScopeGuard([this] {
        busy = false;
        oldTables.clear();
    });

    // The table names are read before the transaction starts, so a file that cannot be opened ends
    // the run with nothing to undo.
    try {
        oldTables = old.tableNames();
    } catch (const DbError &e) {
        ShowMsg(u"その他"_s, u"注意"_s,
                u"旧形式のデータを読み込めませんでした。データファイルは変更していません。\n"_s +
                    e.description());
        return;
    }
    // One known table is enough to accept the file; those it lacks are reported at the end instead
    // of stopping the run. Names are compared without case.
    const bool previousFormat =
        std::any_of(ConversionStore::Tables.begin(), ConversionStore::Tables.end(),
                    [this](const QString &t) { return oldTables.contains(t, Qt::CaseInsensitive); });
    if (!previousFormat) {
        ShowMsg(
            u"その他"_s, u"注意"_s,
            u"'%1' は旧形式のデータファイルではありません (%2 のどれもありません)。データファイルは変更していません。"_s
                .arg(old.name(), ConversionStore::Tables.join(u'、')));
        return;
    }

    // Called only once the source has passed both checks. A run that fails later has therefore
    // called starting but not converted, and a hook must not count on the two coming in pairs.
    if (hooks.starting)
        hooks.starting();
    // Declared outside the try block because its report is read after the commit, when the
    // transaction object is gone.
    ConversionStore store(state.DataDB);
    try {
        Transaction tx(state.DataDB);
        store.begin();
        // The steps run in this order, quotation headers before quotation lines. Those two share a
        // caption, so to the user they look like one step.
        const std::pair<const char16_t *, void (Frmデータ変換::*)(OldDataSource &, ConversionStore &)>
            steps[] = {
                {u"自社情報を変換しています\uFF65\uFF65\uFF65\uFF65", &Frmデータ変換::CnvJisyaInfo},
                {u"顧客情報を変換しています\uFF65\uFF65\uFF65\uFF65", &Frmデータ変換::CnvKokyaku},
                {u"商品情報を変換しています\uFF65\uFF65\uFF65\uFF65", &Frmデータ変換::CnvSyohin},
                {u"コード表を変換しています\uFF65\uFF65\uFF65\uFF65", &Frmデータ変換::CnvCode},
                {u"見積書をコンバートしています\uFF65\uFF65\uFF65\uFF65", &Frmデータ変換::CnvMitumoriHeader},
                {u"見積書をコンバートしています\uFF65\uFF65\uFF65\uFF65", &Frmデータ変換::CnvMitumori},
            };
        for (const auto &[caption, step] : steps) {
            showCaption(QString::fromUtf16(caption));
            (this->*step)(old, store);
        }
        // The counter is settled before the commit, so it is stored or dropped together with the
        // rows it depends on.
        store.finish();
        tx.commit();
    } catch (const DbError &e) {
        // Rolled back: the data file is as it was, and the window offers the run again.
        fitText(Lbl説明, Description);
        // A ConversionError knows its table and perhaps its row: the notice then shows "table
        // (row)", or the table alone when the row is empty. Another DbError, such as one from the
        // commit, adds no such line.
        const auto *stop = dynamic_cast<const ConversionError *>(&e);
        QString where;
        if (stop)
            where = stop->row().isEmpty() ? stop->table() : u"%1 (%2)"_s.arg(stop->table(), stop->row());
        ShowMsg(u"その他"_s, u"注意"_s,
                u"旧形式のデータは変換されませんでした。データファイルは変換前のままです。\n"_s +
                    (where.isEmpty() ? QString() : where + u'\n') + e.description());
        return;
    }
    // Reached only after the commit, so the hook can read the converted data.
    if (hooks.converted)
        hooks.converted();
    ShowMsg(u"その他"_s, u"メッセージ"_s, endNotice(store.report()));
    Lbl説明->setText(QString());
}

void Frmデータ変換::showCaption(const QString &caption)
{
    fitText(Lbl説明, caption);
    Lbl説明->repaint();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

// Two spellings are in play: the old source is read by its own spelling of the table name, while
// the store gets the one passed in.
void Frmデータ変換::convertTable(OldDataSource &old, ConversionStore &store, const QString &table)
{
    QString name;
    for (const QString &t : std::as_const(oldTables))
        if (t.compare(table, Qt::CaseInsensitive) == 0)
            name = t;
    if (name.isEmpty()) {
        store.tableMissing(table);
        return;
    }
    AccessTable rows;
    try {
        // A failed read is rethrown with the table and an empty row, so that convert's handler can
        // say which table stopped the run.
        rows = old.readTable(name);
    } catch (const DbError &e) {
        throw ConversionError(table, {}, e);
    }
    store.convert(table, rows);
}

// This and the five methods below differ in the table name alone; they share one signature so that
// convert can list them as member pointers.
void Frmデータ変換::CnvJisyaInfo(OldDataSource &old, ConversionStore &store)
{
    convertTable(old, store, u"自社情報"_s);
}

void Frmデータ変換::CnvKokyaku(OldDataSource &old, ConversionStore &store)
{
    convertTable(old, store, u"顧客マスタ"_s);
}

void Frmデータ変換::CnvSyohin(OldDataSource &old, ConversionStore &store)
{
    convertTable(old, store, u"商品マスタ"_s);
}

void Frmデータ変換::CnvCode(OldDataSource &old, ConversionStore &store)
{
    convertTable(old, store, u"コードマスタ"_s);
}

void Frmデータ変換::CnvMitumoriHeader(OldDataSource &old, ConversionStore &store)
{
    convertTable(old, store, u"見積書ヘッダ"_s);
}

void Frmデータ変換::CnvMitumori(OldDataSource &old, ConversionStore &store)
{
    convertTable(old, store, u"見積書"_s);
}
