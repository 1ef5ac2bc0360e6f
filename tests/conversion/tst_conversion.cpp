// The conversion window on a fresh data folder, driven as the clerk drives it: the settings tab's 変換,
// then 実行, with the previous-format fixture (or a bad file) in the data folder.
#include "MemorySource.h"
#include "conversion/Frmデータ変換.h"
#include "platform/controls/ComboBox.h"
#include "platform/controls/CommandButton.h"
#include "platform/controls/Label.h"
#include "platform/controls/TextBox.h"
#include "platform/types/Twips.h"
#include "quotation/MainWindowFixture.h"
#include "support/DialogScript.h"

#include <QFile>
#include <QFontMetricsF>
#include <QTabWidget>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

// KESTM_FIXTURES has to be a quoted string literal set by the build, since it is joined to the "/"
// while compiling.
const QString Fixtures = QStringLiteral(KESTM_FIXTURES "/");
const QString EndNotice = u"コンバートが終了しました"_s;
const QString NoFileNotice = u"Access97のデータは見つかりませんでした。"_s;
const QString NotConverted = u"旧形式のデータは変換されませんでした。データファイルは変換前のままです。"_s;

// Null gets a mark of its own, so that an expected row tells it from an empty text: in the
// converted header 1001, 印鑑3 is "" while メモ is <Null>.
QString shown(const Value &v)
{
    return v.isNull() ? u"<Null>"_s : v.toString();
}

// The rows of a query, each value as shown() gives it.
QList<QStringList> rowsOf(Database &db, const QString &sql, const QList<Value> &params = {})
{
    QList<QStringList> rows;
    Recordset rs = db.OpenRecordset(sql, params);
    for (; !rs.isEOF(); rs.MoveNext()) {
        QStringList row;
        for (int i = 0; i < rs.fieldNames().size(); ++i)
            row << shown(rs.value(i));
        rows << row;
    }
    return rows;
}

// Every table of the file, row by row, each value with its storage type: equal dumps are equal tables.
QStringList dump(Database &db)
{
    QStringList lines;
    for (const QString &table : db.tableNames()) {
        QStringList values;
        // quote() writes a value as an SQL literal, so the text '1' and the number 1 come out
        // different. It also turns a Null into the word NULL; joined bare with ||, one Null would
        // make the whole line Null and hide the other columns.
        for (const ColumnInfo &c : db.columns(table))
            values << u"quote(\"%1\")"_s.arg(c.name);
        lines << u"== "_s + table;
        // Rows come in rowid order, so rows deleted and inserted again in another order make a
        // different dump even when their values are the same.
        Recordset rs = db.OpenRecordset(
            u"select %1 from \"%2\" order by rowid"_s.arg(values.join(u" || '|' || "), table));
        for (; !rs.isEOF(); rs.MoveNext())
            lines << rs.value(0).toString();
    }
    return lines;
}

// One entry for each message shown, caption and text, in the order asked. Comparing the whole list
// therefore also checks how many messages came up.
QStringList captionsOf(const DialogScript &d)
{
    QStringList texts;
    for (const MessageRequest &r : d.asked())
        texts << r.caption + u": "_s + r.text;
    return texts;
}

// The main window on a data folder of its own, with the clerk's steps added. Files are put into
// the folder before run(), and the answers a run will need are queued in a DialogScript before it
// too.
struct Session : MainWindowFixture {
    using MainWindowFixture::MainWindowFixture;

    // The settings tab's 変換: the conversion window, opened or brought to the front.
    Frmデータ変換 *open()
    {
        // Index 2 is the third tab. It is made current first, so that the button is on show when
        // it is clicked.
        main->SSTab1->setCurrentIndex(2);
        QTest::mouseClick(settings().cmdデータ変換, Qt::LeftButton);
        // Null when no visible window has that name or when it is of another class. An open window
        // is returned as it stands, so tests also call open() after a run to read what the run
        // left in the label.
        return dynamic_cast<Frmデータ変換 *>(windows.find(u"Frmデータ変換"_s));
    }
    // 実行 in the conversion window.
    void run()
    {
        // A failing QVERIFY in a helper leaves the helper only. The test goes on after run() with
        // the failure recorded, and its later checks then fail as well.
        Frmデータ変換 *w = open();
        QVERIFY(w);
        // The conversion and its closing message both happen inside this click. The answer must be
        // expected beforehand, and the results can be read as soon as the call returns.
        QTest::mouseClick(w->cmd実行, Qt::LeftButton);
    }
    void putOldFile(const QString &fixture = u"KestMData.mdb"_s, const QString &as = u"KestMData.mdb"_s)
    {
        // The name is appended to dir.path() directly, so that path has to end in a separator.
        // QFile::copy does not overwrite: putting a second file under a name already there fails
        // here.
        QVERIFY(QFile::copy(Fixtures + fixture, dir.path() + as));
        // A copy takes over the permissions of its source. Should the fixture be read-only, the
        // copy would be too, so the owner's read and write rights are set explicitly.
        QFile::setPermissions(dir.path() + as, QFile::ReadOwner | QFile::WriteOwner);
    }
    void putFile(const QByteArray &contents)
    {
        // The file is written out and closed when f goes out of scope, so it is complete before
        // the caller starts a run.
        QFile f(dir.path() + u"KestMData.mdb"_s);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(contents);
    }
    Value stored(const QString &sql, const QList<Value> &params = {})
    {
        return state.DataDB.scalar(sql, params);
    }
};

// Old tables of a few rows, for the runs that need a source of their own.
MemorySource smallSource()
{
    // Four of the six tables a conversion reads: 商品マスタ and コードマスタ are left out. A run on this
    // source therefore ends with a notice that goes on after EndNotice to name them, and tests
    // compare only its start.
    MemorySource source;
    source.add(makeTable(u"自社情報"_s,
                         {{u"自社名"_s, AccessType::Text}, {u"最大見積書番号"_s, AccessType::Integer32}},
                         {{{Value(u"旧会社"_s), Value(2)}}}));
    source.add(makeTable(u"顧客マスタ"_s,
                         {{u"顧客名"_s, AccessType::Text}, {u"ふりがな"_s, AccessType::Text}},
                         {{{Value(u"旧顧客"_s), Value(u"ｷｭｳ"_s)}}}));
    // No times are given for the date column, so makeTable fills in midnight for it.
    source.add(makeTable(u"見積書ヘッダ"_s,
                         {{u"伝票番号"_s, AccessType::Integer32},
                          {u"顧客名"_s, AccessType::Text},
                          {u"日付"_s, AccessType::DateTime}},
                         {{{Value(1), Value(u"旧顧客"_s), Value(QDate(2004, 1, 5))}}}));
    // The lines are added last, and valueTooLongChangesNothing relies on that: it takes the last
    // table off the list to append a line to it. They hold numbers 0 and 1, so 2 is the next free
    // line number.
    source.add(makeTable(u"見積書"_s,
                         {{u"伝票番号"_s, AccessType::Integer32},
                          {u"伝票区分"_s, AccessType::Integer16},
                          {u"行番号"_s, AccessType::Integer16},
                          {u"日付"_s, AccessType::DateTime},
                          {u"品名"_s, AccessType::Text}},
                         {{{Value(1), Value(1), Value(0), Value(QDate(2004, 1, 5)), Value(u"部品"_s)}},
                          {{Value(1), Value(1), Value(1), Value(QDate(2004, 1, 5)), Value(u"部品2"_s)}}}));
    return source;
}

} // namespace

// Each test builds its own Session, so none depends on what another stored. A slot ending in _data
// supplies the rows for the slot of the same name, which then runs once for each row.
class ConversionTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void windowAsLoaded();
    void noOldFileChangesNothing();
    void fixtureIsConverted();
    void secondRunChangesNothing();
    void restartUpgradesTheConvertedSettings();
    void storedDataIsMatched_data();
    void storedDataIsMatched();
    void captionsArePaintedBeforeEachStep();
    void unwritableDataFileChangesNothing_data();
    void unwritableDataFileChangesNothing();
    void valueTooLongChangesNothing();
    void badOldFileIsNamed_data();
    void badOldFileIsNamed();
    void nameIsFoundWhateverItsCase();
    void runCannotBeInterrupted();
    void frameTakesTheConvertedSettings_data();
    void frameTakesTheConvertedSettings();
    void passedOverIsNamed();
};

void ConversionTest::windowAsLoaded()
{
    Session s;
    Frmデータ変換 *w = s.open();
    QVERIFY(w);
    QCOMPARE(w->windowTitle(), u"データ変換"_s);
    // A twip is 1/1440 inch, so at 96 dots to the inch a pixel is 15 twips and the window measures
    // 470 by 234.
    QCOMPARE(w->size(), QSize(twipsToPixels(7050), twipsToPixels(3510)));
    QCOMPARE(w->heading->text(), u"データ変換  Access97 →Access2000"_s);
    QCOMPARE(w->heading->palette().color(QPalette::Window), QColor(252, 252, 194));
    QCOMPARE(w->cmd実行->text(), u"実\u3000行"_s);
    QCOMPARE(w->cmd閉じる->text(), u"閉じる"_s);
    QCOMPARE(w->cmd閉じる->hint(), u"データ変換フォームを閉じます。"_s);
    const QStringList lines = w->Lbl説明->text().split(u"\r\n"_s);
    QCOMPARE(
        lines,
        QStringList(
            {u"アクセス97からアクセス2000へのデータ変換を行います。"_s,
             u"旧形式のアクセス97のデータはアクセス2000と同じデータフォルダに置いてください。"_s,
             u"\u3000KestM Ver 1.60より以前から使用している場合は「実行」ボタンを押してデータ変換を行ってください。"_s,
             u"\u3000KestMを新規で使用する場合はデータ変換の必要はありません。"_s}));
    // Both texts are shown whole, in the font the window names.
    QCOMPARE(w->Lbl説明->font().family(), u"ＭＳ Ｐゴシック"_s);
    QVERIFY(w->Lbl説明->heightForWidth(w->Lbl説明->width()) <= w->Lbl説明->height());
    QVERIFY(QFontMetricsF(w->heading->font()).horizontalAdvance(w->heading->text()) <=
            w->heading->contentsRect().width());
    // Centred on the main window.
    QVERIFY((w->frameGeometry().center() - s.main->frameGeometry().center()).manhattanLength() <= 2);

    // A second press brings the same window to the front without loading it again.
    w->Lbl説明->setText(u"x"_s);
    // The changed text marks this very window. Loading it again would bring back Description, as
    // the last check does after a real close.
    QCOMPARE(s.open(), w);
    QCOMPARE(w->Lbl説明->text(), u"x"_s);

    QTest::mouseClick(w->cmd閉じる, Qt::LeftButton);
    // A window with WA_DeleteOnClose is deleted through a posted event, which the test has to
    // deliver itself as no event loop is running here. After this the old widget is really gone,
    // and the next open() has to load a new one.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!s.windows.find(u"Frmデータ変換"_s));
    QCOMPARE(s.open()->Lbl説明->text(), Frmデータ変換::Description);
}

void ConversionTest::noOldFileChangesNothing()
{
    Session s;
    // Taken before the run, so the comparison covers every table and not just those a conversion
    // writes.
    const QStringList before = dump(s.state.DataDB);
    DialogScript d;
    d.expect(MessageAnswer::Ok);
    s.run();
    QCOMPARE(captionsOf(d), QStringList(u"情報: "_s + NoFileNotice));
    QCOMPARE(dump(s.state.DataDB), before);
    // With nothing converted the window still shows its description. A run that succeeds leaves
    // the label empty instead, so the two outcomes can be told apart by it.
    QCOMPARE(s.open()->Lbl説明->text(), Frmデータ変換::Description);
}

void ConversionTest::fixtureIsConverted()
{
    Session s;
    s.putOldFile();
    Database &db = s.state.DataDB;
    // Gives values to the four settings columns that the old row does not supply. They come last
    // in the settings check below, which shows that the conversion left them alone.
    db.Execute(
        u"update 自社情報 set 自社名サイズ = 14, 自社情報サイズ = 9, 自社名フォント = 'IPA明朝', 履歴表示順 = '日付順'"_s);
    // The layouts and the number of code rows are noted before the run. Both must be the same
    // after it: the first because layouts are not converted, the second because the old codes fall
    // on slots that already exist.
    const auto layouts = rowsOf(db, u"select * from 印刷フォーム order by rowid"_s);
    const Value codeRows = s.stored(u"select count(*) from コードマスタ"_s);
    DialogScript d;
    d.expect(MessageAnswer::Ok);
    s.run();
    QCOMPARE(captionsOf(d), QStringList(u"情報: "_s + EndNotice));
    QCOMPARE(s.open()->Lbl説明->text(), QString());

    // The settings row: the 24 columns as the old row has them, the other four as they were.
    QCOMPARE(rowsOf(db, u"select * from 自社情報"_s).size(), 1);
    // The columns are named one by one rather than with *, so the expected list does not depend on
    // their order in the table.
    const QList<QStringList> settings =
        rowsOf(db, u"select 自社名, 自社情報, 年号, 税区分, 税端数, 行端数, 小数, 最大見積書番号, 税計算, "
                   u"印刷用紙, 商品リンクアプリ, "
                   "商品リンクパス, 顧客リンクアプリ, 顧客リンクパス, TopMargin, LeftMargin, "
                   "郵便番号辞書パス, YubinDataPath, "
                   "YubinLocalEria, YubinLocalEriaSw, Version, LastUpdate, 白紙罫線色, 商品表示順, "
                   "自社名サイズ, 自社情報サイズ, "
                   "自社名フォント, 履歴表示順 from 自社情報"_s);
    // Version and LastUpdate come over as the old file has them, 1.50 and 2003/10/01. Raising them
    // is left to the next start, which restartUpgradesTheConvertedSettings checks.
    QCOMPARE(
        settings.first(),
        QStringList(
            {u"株式会社みらい設備"_s,
             u"〒101-0021\r\n東京都千代田区外神田1-2-3 みらいビル2F\r\nTEL 03-3251-0000 FAX 03-3251-0001"_s,
             u"和暦"_s,
             u"外税"_s,
             u"切り捨て"_s,
             u"四捨五入"_s,
             u"数量+単価"_s,
             u"1003"_s,
             u"True"_s,
             u"A4 Type B"_s,
             u"BrinZ販売仕入在庫管理"_s,
             u"c:\\HanbaiBrinZ\\data\\brinzdata2K.mdb"_s,
             u"<Null>"_s,
             u"<Null>"_s,
             u"10"_s,
             u"15"_s,
             u"c:\\yubin\\yubin.mdb"_s,
             u"c:\\yubin\\data\\"_s,
             u"東京都千代田区"_s,
             u"True"_s,
             u"1.50"_s,
             u"2003/10/01"_s,
             u"12632256"_s,
             u"ふりがな順"_s,
             u"14"_s,
             u"9"_s,
             u"IPA明朝"_s,
             u"日付順"_s}));

    // Customers, in the order they were read (by reading); the old 税区分 is not taken over.
    QCOMPARE(
        rowsOf(db, u"select 顧客名, 顧客情報, ふりがな, 敬称, 税区分 from 顧客マスタ order by rowid"_s),
        QList<QStringList>({
            {u"青木工務店"_s, u"〒980\r\n宮城県仙台市青葉区一番町4-1-25\r\nTEL 022-111-2222"_s, u"ｱｵｷｺｳﾑﾃﾝ"_s,
             u"殿"_s, u"<Null>"_s},
            {u"O'Hara商事"_s, u"〒530-0001\r\n大阪府大阪市北区梅田2-4-9\r\nTEL 06-6345-1111"_s, u"ｵﾊﾗｼｮｳｼﾞ"_s,
             u"御中"_s, u"<Null>"_s},
            {u"佐藤 花子"_s, u"<Null>"_s, u"ｻﾄｳ ﾊﾅｺ"_s, u"様"_s, u"<Null>"_s},
            {u"株式会社山田製作所"_s,
             u"〒150-0001\r\n東京都渋谷区神宮前1-2-3\r\n山田ビル5F\r\nTEL 03-1234-5678 FAX 03-1234-5679"_s,
             u"ﾔﾏﾀﾞｾｲｻｸｼｮ"_s, u"御中"_s, u"<Null>"_s},
        }));
    // The products, too, are stored in order of their readings, from ｱ to ﾗ. 商品区分 stays Null in
    // each of them.
    QCOMPARE(
        rowsOf(db, u"select 品名, 単位, 単価, 非課税, ふりがな, 商品区分 from 商品マスタ order by rowid"_s),
        QList<QStringList>({
            {u"アクリルケース"_s, u"個"_s, u"1234.56"_s, u"False"_s, u"ｱｸﾘﾙｹｰｽ"_s, u"<Null>"_s},
            {u"コピー用紙Ａ４"_s, u"箱"_s, u"2480.5"_s, u"False"_s, u"ｺﾋﾟｰﾖｳｼ"_s, u"<Null>"_s},
            {u"収入印紙 200円"_s, u"枚"_s, u"200"_s, u"True"_s, u"ｼｭｳﾆｭｳｲﾝｼ"_s, u"<Null>"_s},
            {u"設置工事"_s, u"式"_s, u"15000"_s, u"False"_s, u"ｾｯﾁｺｳｼﾞ"_s, u"<Null>"_s},
            {u"ボールペン（黒）"_s, u"本"_s, u"120"_s, u"False"_s, u"ﾎﾞｰﾙﾍﾟﾝ"_s, u"<Null>"_s},
            {u"LANケーブル"_s, u"m"_s, u"88"_s, u"False"_s, u"ﾗﾝｹｰﾌﾞﾙ"_s, u"<Null>"_s},
        }));
    // rowsOf compares texts only, so the type is checked here. A Currency counts in
    // ten-thousandths: 2480.5 × 10000 = 24805000.
    QCOMPARE(s.stored(u"select 単価 from 商品マスタ where 品名 = 'コピー用紙Ａ４'"_s),
             Value(Currency::fromRaw(24805000)));

    // Code slots: every old slot exists among the delivered ones, so they are filled or emptied in place.
    QCOMPARE(s.stored(u"select count(*) from コードマスタ"_s), codeRows);
    // Codes are two-digit texts, so <= '05' picks the first five slots of each kind. 単位 comes
    // before 支払条件 because the sort goes by code point (U+5358 before U+652F). The Null at 単位 04
    // shows that a gap stays where it was and later codes do not move up.
    QCOMPARE(rowsOf(db,
                    u"select kcode, code, sname from コードマスタ where kcode in ('支払条件', '単位') and "
                    "code <= '05' order by kcode, code"_s),
             QList<QStringList>({
                 {u"単位"_s, u"01"_s, u"個"_s},
                 {u"単位"_s, u"02"_s, u"本"_s},
                 {u"単位"_s, u"03"_s, u"式"_s},
                 {u"単位"_s, u"04"_s, u"<Null>"_s},
                 {u"単位"_s, u"05"_s, u"箱"_s},
                 {u"支払条件"_s, u"01"_s, u"月末締め翌月末払い"_s},
                 {u"支払条件"_s, u"02"_s, u"現金"_s},
                 {u"支払条件"_s, u"03"_s, u"<Null>"_s},
                 {u"支払条件"_s, u"04"_s, u"<Null>"_s},
                 {u"支払条件"_s, u"05"_s, u"<Null>"_s},
             }));

    // Headers: 1002's time of day is not kept (the column holds days), 1003's Null amounts stay Null.
    QCOMPARE(
        rowsOf(
            db,
            u"select 伝票番号, 顧客名, 日付, 消費税, 税抜計, 合計, 見積金額, 敬称, 済, 顧客情報, 件名, "
            u"受渡場所, "
            "支払条件, 有効期限, 納期, 印鑑1, 印鑑2, 印鑑3, 印鑑4, メモ, 税区分 from 見積書ヘッダ order by rowid"_s),
        QList<QStringList>({
            {u"1001"_s,
             u"株式会社山田製作所"_s,
             u"2005/04/01"_s,
             u"680"_s,
             u"14203"_s,
             u"14883"_s,
             u"14883"_s,
             u"御中"_s,
             u"True"_s,
             u"〒150-0001\r\n東京都渋谷区神宮前1-2-3\r\n山田ビル5F\r\nTEL 03-1234-5678 FAX 03-1234-5679"_s,
             u"事務用品のお見積り"_s,
             u"貴社指定場所"_s,
             u"月末締め翌月末払い"_s,
             u"発行日より30日"_s,
             u"受注後1週間"_s,
             u"担当"_s,
             u"承認"_s,
             u""_s,
             u""_s,
             u"<Null>"_s,
             u"<Null>"_s},
            {u"1002"_s,
             u"O'Hara商事"_s,
             u"2005/05/20"_s,
             u"1546"_s,
             u"30937"_s,
             u"32483"_s,
             u"32483"_s,
             u"御中"_s,
             u"False"_s,
             u"〒530-0001\r\n大阪府大阪市北区梅田2-4-9\r\nTEL 06-6345-1111"_s,
             u"店舗什器設置工事"_s,
             u"大阪店"_s,
             u"現金"_s,
             u"発行日より60日"_s,
             u"2005年6月末"_s,
             u"担当"_s,
             u""_s,
             u""_s,
             u""_s,
             u"初回のお取引です。\r\n設置日は別途ご相談。"_s,
             u"<Null>"_s},
            {u"1003"_s,   u"佐藤 花子"_s, u"2005/06/10"_s, u"<Null>"_s, u"<Null>"_s, u"<Null>"_s,
             u"6200"_s,   u"様"_s,        u"False"_s,      u"<Null>"_s, u"<Null>"_s, u"<Null>"_s,
             u"<Null>"_s, u"<Null>"_s,    u"<Null>"_s,     u""_s,       u""_s,       u""_s,
             u""_s,       u"<Null>"_s,    u"<Null>"_s},
        }));
    // 印鑑3 of this quotation is empty but must still be held as a text, not as a Null.
    QVERIFY(s.stored(u"select 印鑑3 from 見積書ヘッダ where 伝票番号 = 1001"_s).text());

    // Lines in the old order (customer by code points, date, number, kind, line); 行挿入 is not taken over.
    QCOMPARE(rowsOf(db, u"select 伝票番号, 行番号, 顧客名, 日付, 伝票区分, 品名, 単位, 数量, 単価, 金額, "
                        u"非課税, ふりがな, 小計, "
                        "行挿入 from 見積書 order by rowid"_s),
             QList<QStringList>({
                 {u"1002"_s, u"0"_s, u"O'Hara商事"_s, u"2005/05/20"_s, u"1"_s, u"設置工事"_s, u"式"_s, u"1"_s,
                  u"15000"_s, u"15000"_s, u"False"_s, u"ｾｯﾁｺｳｼﾞ"_s, u"False"_s, u"False"_s},
                 {u"1002"_s, u"1"_s, u"O'Hara商事"_s, u"2005/05/20"_s, u"1"_s, u"アクリルケース"_s, u"個"_s,
                  u"12"_s, u"1234.56"_s, u"14815"_s, u"False"_s, u"ｱｸﾘﾙｹｰｽ"_s, u"False"_s, u"False"_s},
                 {u"1002"_s, u"2"_s, u"O'Hara商事"_s, u"2005/05/20"_s, u"1"_s, u" 小 計"_s, u"<Null>"_s,
                  u"<Null>"_s, u"<Null>"_s, u"29815"_s, u"False"_s, u"<Null>"_s, u"True"_s, u"False"_s},
                 {u"1002"_s, u"3"_s, u"O'Hara商事"_s, u"2005/05/20"_s, u"1"_s, u"LANケーブル"_s, u"m"_s,
                  u"12.75"_s, u"88"_s, u"1122"_s, u"False"_s, u"ﾗﾝｹｰﾌﾞﾙ"_s, u"False"_s, u"False"_s},
                 {u"1003"_s, u"0"_s, u"佐藤 花子"_s, u"2005/06/10"_s, u"1"_s, u"出張費"_s, u"式"_s, u"1"_s,
                  u"5000"_s, u"5000"_s, u"False"_s, u"ｼｭｯﾁｮｳﾋ"_s, u"False"_s, u"False"_s},
                 {u"1003"_s, u"1"_s, u"佐藤 花子"_s, u"2005/06/10"_s, u"1"_s, u"<Null>"_s, u"<Null>"_s,
                  u"<Null>"_s, u"<Null>"_s, u"<Null>"_s, u"False"_s, u"<Null>"_s, u"False"_s, u"False"_s},
                 {u"1003"_s, u"2"_s, u"佐藤 花子"_s, u"2005/06/10"_s, u"1"_s, u"交通費"_s, u"式"_s, u"1"_s,
                  u"1200"_s, u"1200"_s, u"False"_s, u"ｺｳﾂｳﾋ"_s, u"False"_s, u"False"_s},
                 {u"1001"_s, u"0"_s, u"株式会社山田製作所"_s, u"2005/04/01"_s, u"1"_s, u"ボールペン（黒）"_s,
                  u"本"_s, u"10"_s, u"120"_s, u"1200"_s, u"False"_s, u"ﾎﾞｰﾙﾍﾟﾝ"_s, u"False"_s, u"False"_s},
                 {u"1001"_s, u"1"_s, u"株式会社山田製作所"_s, u"2005/04/01"_s, u"1"_s, u"コピー用紙Ａ４"_s,
                  u"箱"_s, u"5"_s, u"2480.5"_s, u"12403"_s, u"False"_s, u"ｺﾋﾟｰﾖｳｼ"_s, u"False"_s, u"False"_s},
                 {u"1001"_s, u"2"_s, u"株式会社山田製作所"_s, u"2005/04/01"_s, u"1"_s, u"収入印紙 200円"_s,
                  u"枚"_s, u"3"_s, u"200"_s, u"600"_s, u"True"_s, u"ｼｭｳﾆｭｳｲﾝｼ"_s, u"False"_s, u"False"_s},
             }));
    // Compared as a number, since the rows above were compared as texts. The fraction has to
    // survive: 12.75 × 88 is the 1122 that stands in the line's amount.
    QCOMPARE(s.stored(u"select 数量 from 見積書 where 伝票番号 = 1002 and 行番号 = 3"_s), Value(12.75));

    // The layouts are not converted.
    QCOMPARE(rowsOf(db, u"select * from 印刷フォーム order by rowid"_s), layouts);
}

void ConversionTest::secondRunChangesNothing()
{
    // Running twice on one file must match the rows stored the first time by their keys. Were they
    // added again, the second dump would be longer than the first.
    Session s;
    s.putOldFile();
    DialogScript d;
    d.expect(MessageAnswer::Ok);
    s.run();
    // The state after the first run is the reference here, not the delivered data.
    const QStringList once = dump(s.state.DataDB);
    // Each run ends with a message of its own, so one more answer is queued. The script keeps what
    // was asked in both runs, which is why two notices are compared below.
    d.expect(MessageAnswer::Ok);
    s.run();
    QCOMPARE(captionsOf(d), QStringList({u"情報: "_s + EndNotice, u"情報: "_s + EndNotice}));
    QCOMPARE(dump(s.state.DataDB), once);
    QCOMPARE(s.open()->Lbl説明->text(), QString());
}

void ConversionTest::restartUpgradesTheConvertedSettings()
{
    Session s;
    s.putOldFile();
    {
        // The script lives only for this block, so it takes no part in closing the window and
        // starting again.
        DialogScript d;
        d.expect(MessageAnswer::Ok);
        s.run();
    }
    QCOMPARE(s.stored(u"select Version from 自社情報"_s), Value(u"1.50"_s));
    // The first main window is closed and its deferred deletion delivered, so that it is gone
    // before a second one opens on the same folder.
    s.main->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // A new state and a new window set play the part of a new process. What the second window
    // shows can come only from the data file.
    ModKestM state;
    WindowSet windows;
    QPointer<KestM> again = OpenMainWindow(state, windows, s.dir.path());
    QVERIFY(again);
    // The start raises the converted 1.50 to 2.50 and sets the date that goes with it, while the
    // converted company name stays.
    QCOMPARE(state.DataDB.scalar(u"select Version from 自社情報"_s), Value(u"2.50"_s));
    QCOMPARE(state.DataDB.scalar(u"select LastUpdate from 自社情報"_s), Value(u"2006/02/10"_s));
    QCOMPARE(state.DataDB.scalar(u"select 自社名 from 自社情報"_s), Value(u"株式会社みらい設備"_s));
    again->close();
}

// The old file's counter is 1003, and the larger of the two is kept: a stored 2000 stays, a stored
// 5 becomes 1003. Lowering it would let numbers already used be given out again.
void ConversionTest::storedDataIsMatched_data()
{
    QTest::addColumn<int>("counter");
    QTest::addColumn<int>("expected");
    QTest::newRow("stored counter above the old one") << 2000 << 2000;
    QTest::newRow("stored counter below") << 5 << 1003;
}

void ConversionTest::storedDataIsMatched()
{
    QFETCH(int, counter);
    QFETCH(int, expected);
    // The data file is filled with rows that share their keys with old ones but differ in other
    // columns. The checks then show which columns are overwritten, which are kept, and what
    // becomes of surplus rows.
    Session s;
    s.putOldFile();
    Database &db = s.state.DataDB;
    db.Execute(u"update 自社情報 set 最大見積書番号 = ?"_s, {Value(counter)});
    // The same name as an old customer, with a 税区分 that the conversion does not take over. '' is
    // the SQL spelling of the single quote in O'Hara.
    db.Execute(u"insert into 顧客マスタ (顧客名, 顧客情報, ふりがな, 敬称, 税区分) values "
               "('O''Hara商事', '古い住所', 'ｵﾊﾗ', '様', '内税')"_s);
    // The number 1002 also exists in the old file, for another customer and date. The header is
    // matched by number alone, so the old customer and subject replace these while 税区分 stays.
    db.Execute(
        u"insert into 見積書ヘッダ (伝票番号, 顧客名, 日付, 税区分, 件名) values (1002, '別の顧客', '2006-01-10', '非課税', '古い件名')"_s);
    // An old Null empties the stored value.
    db.Execute(u"insert into 顧客マスタ (顧客名, 顧客情報, 敬称) values ('佐藤 花子', '古い住所', '殿')"_s);
    // Five lines of another customer and date under the number: the old four take their places.
    for (int line = 0; line < 5; ++line)
        db.Execute(u"insert into 見積書 (伝票番号, 伝票区分, 行番号, 顧客名, 日付, 品名, 行挿入) "
                   "values (1002, 1, ?, '別の顧客', '2006-01-10', ?, 1)"_s,
                   {Value(line), Value(u"古い品%1"_s.arg(line))});
    DialogScript d;
    d.expect(MessageAnswer::Ok);
    s.run();
    QCOMPARE(captionsOf(d), QStringList(u"情報: "_s + EndNotice));

    // The three converted columns hold the old file's values, and 内税 is still the stored one.
    QCOMPARE(
        rowsOf(db, u"select 顧客情報, ふりがな, 敬称, 税区分 from 顧客マスタ where 顧客名 = 'O''Hara商事'"_s),
        QList<QStringList>({{u"〒530-0001\r\n大阪府大阪市北区梅田2-4-9\r\nTEL 06-6345-1111"_s, u"ｵﾊﾗｼｮｳｼﾞ"_s,
                             u"御中"_s, u"内税"_s}}));
    // A column the old table has is copied even when it is Null, so 古い住所 is gone. A column the old
    // table lacks is left alone instead, as passedOverIsNamed shows.
    QCOMPARE(rowsOf(db, u"select 顧客情報, 敬称 from 顧客マスタ where 顧客名 = '佐藤 花子'"_s),
             QList<QStringList>({{u"<Null>"_s, u"様"_s}}));
    QCOMPARE(rowsOf(db, u"select 顧客名, 件名, 税区分 from 見積書ヘッダ where 伝票番号 = 1002"_s),
             QList<QStringList>({{u"O'Hara商事"_s, u"店舗什器設置工事"_s, u"非課税"_s}}));
    // 行挿入 is True in all four lines, where a fresh conversion gives False: the stored rows were
    // updated in place, keeping the column that is not taken over. The fifth stored line, number
    // 4, has no old counterpart and is removed.
    QCOMPARE(
        rowsOf(db,
               u"select 行番号, 顧客名, 品名, 行挿入 from 見積書 where 伝票番号 = 1002 order by 行番号"_s),
        QList<QStringList>({{u"0"_s, u"O'Hara商事"_s, u"設置工事"_s, u"True"_s},
                            {u"1"_s, u"O'Hara商事"_s, u"アクリルケース"_s, u"True"_s},
                            {u"2"_s, u"O'Hara商事"_s, u" 小 計"_s, u"True"_s},
                            {u"3"_s, u"O'Hara商事"_s, u"LANケーブル"_s, u"True"_s}}));
    QCOMPARE(s.stored(u"select 最大見積書番号 from 自社情報"_s), Value(expected));
}

// Shows that the label names a step before that step reads its table, so the clerk sees what is
// being worked on and not what has just ended.
void ConversionTest::captionsArePaintedBeforeEachStep()
{
    Session s;
    Frmデータ変換 *w = s.open();
    MemorySource source;
    // The six tables have no columns and no rows. Each is still read once, which is all this test
    // needs, and nothing has to be converted.
    for (const QString &table :
         {u"自社情報"_s, u"顧客マスタ"_s, u"商品マスタ"_s, u"コードマスタ"_s, u"見積書ヘッダ"_s, u"見積書"_s})
        source.add(makeTable(table, {}, {}));
    QStringList captions;
    // readTable calls this from inside convert(), so the text caught is the one on show at the
    // moment of reading. The lambda holds captions and w by reference, and both outlive the two
    // runs.
    source.onRead = [&](const QString &table) { captions << table + u": "_s + w->Lbl説明->text(); };
    DialogScript d;
    d.expect(MessageAnswer::Ok);
    w->convert(source);
    // Four half-width middle dots (U+FF65), not full stops.
    const QString dots = u"\uFF65\uFF65\uFF65\uFF65"_s;
    // Six readings but five different texts, as headers and lines share the caption for
    // quotations. The order is also the order of the steps.
    QCOMPARE(captions, QStringList({u"自社情報: 自社情報を変換しています"_s + dots,
                                    u"顧客マスタ: 顧客情報を変換しています"_s + dots,
                                    u"商品マスタ: 商品情報を変換しています"_s + dots,
                                    u"コードマスタ: コード表を変換しています"_s + dots,
                                    u"見積書ヘッダ: 見積書をコンバートしています"_s + dots,
                                    u"見積書: 見積書をコンバートしています"_s + dots}));
    QCOMPARE(w->Lbl説明->text(), QString());
    // A second run shows the captions again and ends empty again.
    captions.clear();
    d.expect(MessageAnswer::Ok);
    w->convert(source);
    // The list was cleared, so six entries mean that the second run read each table once more.
    QCOMPARE(captions.size(), 6);
    QCOMPARE(w->Lbl説明->text(), QString());
}

// Two ways for the first write to fail: a connection that may only read, and a lock held by
// another connection. Both must end in the same message and the same unchanged data.
void ConversionTest::unwritableDataFileChangesNothing_data()
{
    QTest::addColumn<bool>("locked");
    QTest::newRow("read-only") << false;
    QTest::newRow("locked by another program") << true;
}

void ConversionTest::unwritableDataFileChangesNothing()
{
    QFETCH(bool, locked);
    Session s;
    s.putOldFile();
    // Dumped before the connection is replaced or the lock is taken, while the data file is still
    // in its ordinary state.
    const QStringList before = dump(s.state.DataDB);
    // Declared outside the if, so that the second connection and its open transaction last until
    // the run is over.
    Database other;
    if (locked) {
        other = Database::open(s.dir.dataFile());
        // BEGIN IMMEDIATE takes the write lock at once, without waiting for a first write. From
        // here the program's own connection cannot write until the ROLLBACK below.
        other.Execute(u"BEGIN IMMEDIATE"_s);
    } else {
        // Every write fails, as on a data file the user may only read.
        s.state.DataDB = Database::openReadOnly(s.dir.dataFile());
    }
    DialogScript d;
    d.expect(MessageAnswer::Ok);
    s.run();
    if (locked)
        other.Execute(u"ROLLBACK"_s);
    QCOMPARE(d.asked().size(), 1);
    QCOMPARE(d.asked().first().caption, u"注意"_s);
    // The settings row is the first thing written, so the failure is reported there, with 先頭の行 in
    // place of a key. Only the start is compared, because the reason that follows differs between
    // the two cases.
    QVERIFY2(d.asked().first().text.startsWith(NotConverted + u"\n自社情報 (先頭の行)\n"_s),
             qPrintable(d.asked().first().text));
    QCOMPARE(dump(s.state.DataDB), before);
    // A failed run puts the description back, so the window is as it was before 実行.
    QCOMPARE(s.open()->Lbl説明->text(), Frmデータ変換::Description);
}

void ConversionTest::valueTooLongChangesNothing()
{
    Session s;
    Database &db = s.state.DataDB;
    const QStringList before = dump(db);
    // The source is passed to convert() directly. No old file is put into the folder, and the
    // button with its search for one is left out.
    MemorySource source = smallSource();
    // The last step refuses a name longer than the line's 60 characters: the five steps before it go too.
    AccessTable lines = source.tables.takeLast();
    // The name has 61 characters, one more than the column takes. appendRow wants a time for each
    // column when a date is among them, so the fourth entry is midnight and the others are empty.
    lines.appendRow({Value(1), Value(1), Value(2), Value(QDate(2004, 1, 5)), Value(QString(61, u'品'))},
                    {{}, {}, {}, QTime(0, 0), {}});
    // Put back at the end of the list. The names and the order of the tables are as smallSource
    // made them.
    source.add(lines);
    DialogScript d;
    d.expect(MessageAnswer::Ok);
    Frmデータ変換 *w = s.open();
    w->convert(source);
    QCOMPARE(d.asked().size(), 1);
    const QString text = d.asked().first().text;
    // The message names the table and the key of the refused row, here the added line number 2, so
    // that the clerk can find it in the old data. The column is checked separately below.
    QVERIFY2(text.startsWith(NotConverted + u"\n見積書 (伝票番号 1、伝票区分 1、行番号 2)\n"_s),
             qPrintable(text));
    QVERIFY2(text.contains(u"品名"_s), qPrintable(text));
    // The steps before had already written their rows when the last one failed. An equal dump
    // shows that they were all taken back together.
    QCOMPARE(dump(db), before);
    QCOMPARE(w->Lbl説明->text(), Frmデータ変換::Description);
    // The settings tab was not reloaded: the new name reached nothing.
    QVERIFY(s.settings().txt自社名->text() != u"旧会社"_s);
}

// Each row names a kind of bad file and a piece of the message that has to tell it from the
// others.
void ConversionTest::badOldFileIsNamed_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("says");
    QTest::newRow("text file") << u"text"_s << u"データベースではないか"_s;
    QTest::newRow("our own SQLite data file") << u"sqlite"_s << u"SQLite"_s;
    QTest::newRow("damaged Access file") << u"damaged"_s << u"壊れている"_s;
    QTest::newRow("Access 97 file of another program")
        << u"jet3"_s << u"旧形式のデータファイルではありません"_s;
}

void ConversionTest::badOldFileIsNamed()
{
    QFETCH(QString, kind);
    QFETCH(QString, says);
    Session s;
    if (kind == u"text") {
        s.putFile("KestM data\r\n1001,O'Hara\r\n");
    } else if (kind == u"sqlite") {
        // The program's own data file under the old file's name: it must be recognised by its
        // contents, as the name looks right.
        QVERIFY(QFile::copy(s.dir.dataFile(), s.dir.path() + u"KestMData.mdb"_s));
    } else if (kind == u"damaged") {
        QFile fixture(Fixtures + u"KestMData.mdb"_s);
        QVERIFY(fixture.open(QIODevice::ReadOnly));
        // The first 10000 bytes keep the beginning of a real Access file and lose the rest. It is
        // still recognised as Access, but its tables cannot be read, which gives the message for a
        // damaged file.
        s.putFile(fixture.read(10000));
    } else {
        // An Access 97 file that belongs to another program. The complaint is that it is not the
        // old data file, not that it is damaged.
        s.putOldFile(u"jet3-cp932.mdb"_s);
    }
    const QStringList before = dump(s.state.DataDB);
    DialogScript d;
    d.expect(MessageAnswer::Ok);
    s.run();
    QCOMPARE(d.asked().size(), 1);
    const QString text = d.asked().first().text;
    QCOMPARE(d.asked().first().caption, u"注意"_s);
    // The message has to give the full path of the file, the cause, and the assurance that the
    // data file was not changed. The dump below then holds it to that last point.
    QVERIFY2(text.contains(s.dir.path() + u"KestMData.mdb"_s), qPrintable(text));
    QVERIFY2(text.contains(says), qPrintable(text));
    QVERIFY2(text.contains(u"データファイルは変更していません"_s), qPrintable(text));
    QCOMPARE(dump(s.state.DataDB), before);
}

// Needs a file system that tells upper from lower case. The second half puts KestMData.mdb beside
// kestmdata.mdb, and where both are one name QFile::copy refuses the copy.
void ConversionTest::nameIsFoundWhateverItsCase()
{
    Session s;
    s.putOldFile(u"KestMData.mdb"_s, u"kestmdata.mdb"_s);
    // The path comes back in the spelling found on disk, not in the one that was looked for.
    QCOMPARE(Frmデータ変換::oldFilePath(s.dir.path()), s.dir.path() + u"kestmdata.mdb"_s);
    DialogScript d;
    d.expect(MessageAnswer::Ok);
    s.run();
    QCOMPARE(captionsOf(d), QStringList(u"情報: "_s + EndNotice));
    // The fixture's lines: four of 1002, three of 1003 and three of 1001. A file merely found but
    // not read would leave none.
    QCOMPARE(s.stored(u"select count(*) from 見積書"_s), Value(10));
    // The name as written wins over another spelling beside it.
    s.putOldFile(u"KestMData.mdb"_s, u"KestMData.mdb"_s);
    QCOMPARE(Frmデータ変換::oldFilePath(s.dir.path()), s.dir.path() + u"KestMData.mdb"_s);
}

void ConversionTest::runCannotBeInterrupted()
{
    Session s;
    Frmデータ変換 *w = s.open();
    MemorySource source = smallSource();
    // Lets the attempts below happen once. They run events inside the run, and without the flag a
    // second run, if one did start, would come back here and try again.
    bool tried = false;
    source.onRead = [&](const QString &table) {
        // Customers are the second step, so the run is already under way and the settings row has
        // been dealt with.
        if (table != u"顧客マスタ" || tried)
            return;
        tried = true;
        // Everything the clerk could do during a run: press 実行 again, press 閉じる, close the window,
        // close the program. Each has to be without effect, for the run still uses the window and
        // the database.
        QTest::mouseClick(w->cmd実行, Qt::LeftButton);
        QTest::mouseClick(w->cmd閉じる, Qt::LeftButton);
        w->close();
        s.main->close();
        // Delivers what the attempts may have posted, so that a late close or deletion would
        // strike during the run and not after the checks.
        QCoreApplication::processEvents();
    };
    DialogScript d;
    d.expect(MessageAnswer::Ok);
    w->convert(source);
    QVERIFY(tried);
    // The source counts the calls of tableNames(), so one call means that the second press of 実行
    // started no run of its own.
    QCOMPARE(source.listed, 1);
    QCOMPARE(d.asked().size(), 1);
    // Only the start is compared: this source lacks two tables, and the notice goes on to name
    // them.
    QVERIFY(d.asked().first().text.startsWith(EndNotice));
    QVERIFY(w->isVisible());
    // The pointer is tested before it is used, so a main window deleted by the attempt fails the
    // check instead of crashing the test.
    QVERIFY(s.main && s.main->isVisible());
    QVERIFY(s.state.DataDB.isOpen());
    // The run went through to its end and its result was stored, in spite of the attempts.
    QCOMPARE(s.stored(u"select 自社名 from 自社情報"_s), Value(u"旧会社"_s));
    // After the run both close again.
    QTest::mouseClick(w->cmd閉じる, Qt::LeftButton);
    QVERIFY(!w->isVisible());
}

// The quotation tab may hold a new quotation, which takes its number from the counter, or a stored
// one, which has its own. A conversion raises the counter and must treat the two differently.
void ConversionTest::frameTakesTheConvertedSettings_data()
{
    QTest::addColumn<bool>("storedQuotation");
    QTest::newRow("new quotation") << false;
    QTest::newRow("stored quotation") << true;
}

void ConversionTest::frameTakesTheConvertedSettings()
{
    QFETCH(bool, storedQuotation);
    Session s;
    s.putOldFile();
    QuotationTab &q = s.quotation();
    if (storedQuotation) {
        // Number 7 does not occur in the old file, so the conversion does not touch this
        // quotation.
        s.state.DataDB.Execute(
            u"insert into 見積書ヘッダ (伝票番号, 顧客名, 日付) values (7, '山田', '2024-03-01')"_s);
        q.openNumber(u"7"_s);
    } else {
        // On fresh data the next number is 1. The customer is typed but not saved, which makes it
        // something the reload after the conversion could lose.
        QCOMPARE(q.txtNo->text(), u"1"_s);
        q.cmb顧客名->setText(u"入力中の顧客"_s);
    }
    DialogScript d;
    d.expect(MessageAnswer::Ok);
    s.run();
    QCOMPARE(captionsOf(d), QStringList(u"情報: "_s + EndNotice));
    // The old counter is 1003, so the new quotation moves from 1 to 1004 and cannot collide with a
    // converted one. The stored quotation keeps its 7.
    QCOMPARE(q.txtNo->text(), storedQuotation ? u"7"_s : u"1004"_s);
    // Only the number of the new quotation changes, and the customer typed before the run is still
    // there.
    QCOMPARE(q.cmb顧客名->text(), storedQuotation ? u"山田"_s : u"入力中の顧客"_s);
    // The settings tab and the Cfg values show the converted row, so 登録 there cannot write the old back.
    QCOMPARE(s.settings().txt自社名->text(), u"株式会社みらい設備"_s);
    QCOMPARE(s.state.Cfg自社名, u"株式会社みらい設備"_s);
    QCOMPARE(s.state.Cfg印刷用紙, u"A4 Type B"_s);
    // The company name on the quotation tab follows as well, without a restart.
    QCOMPARE(q.lbl自社名->text(), u"株式会社みらい設備"_s);
}

void ConversionTest::passedOverIsNamed()
{
    Session s;
    Database &db = s.state.DataDB;
    // Address and 敬称 are filled here because the source below has neither column. Whether they are
    // kept is what the last check looks at.
    db.Execute(u"insert into 顧客マスタ (顧客名, 顧客情報, 敬称) values ('旧顧客', '住所', '殿')"_s);
    // Only customers, without two of their columns, and two of them without a name.
    MemorySource source;
    // One row has a Null name and one an empty one. Both count as having no key, which makes the
    // two rows given in the notice.
    source.add(makeTable(u"顧客マスタ"_s,
                         {{u"顧客名"_s, AccessType::Text}, {u"ふりがな"_s, AccessType::Text}},
                         {{{Value(u"旧顧客"_s), Value(u"ｷｭｳ"_s)}},
                          {{Value(), Value(u"ﾅｼ"_s)}},
                          {{Value(u""_s), Value(u"ｶﾗ"_s)}}}));
    DialogScript d;
    d.expect(MessageAnswer::Ok);
    s.open()->convert(source);
    // After the end notice come the tables not found, in the order of the steps, then the columns
    // missing from a table that was found, then the rows passed over with their number for each
    // table.
    QCOMPARE(captionsOf(d), QStringList(u"情報: "_s + EndNotice +
                                        u"\n旧形式のファイルにないため変換しなかったもの: "
                                        u"自社情報、商品マスタ、コードマスタ、見積書ヘッダ、見積書、"
                                        "顧客マスタ の 顧客情報、顧客マスタ の 敬称"
                                        "\nキーが空のため変換しなかった行: 顧客マスタ 2 行"_s));
    // There is no where clause, so the single row also shows that neither nameless customer was
    // stored. The reading is filled from the old row, while the two columns it lacks keep 住所 and
    // 殿.
    QCOMPARE(rowsOf(db, u"select 顧客名, 顧客情報, ふりがな, 敬称 from 顧客マスタ"_s),
             QList<QStringList>({{u"旧顧客"_s, u"住所"_s, u"ｷｭｳ"_s, u"殿"_s}}));
}

// Supplies main() with a QApplication, which the windows need, and runs the private slots in the
// order they are declared. The moc file is included because a class with Q_OBJECT is defined in
// this source file and not in a header.
QTEST_MAIN(ConversionTest)
#include "tst_conversion.moc"
