// The link import of the customer and product windows: every fixture file gives its expected rows, the
// notices before anything is read, and bad files that leave the list, the masters and the file as they were.
#include "MasterFixture.h"
#include "masters/Frm商品情報.h"
#include "masters/Frm顧客情報.h"
#include "platform/controls/ComboBox.h"
#include "platform/controls/CommandButton.h"
#include "platform/controls/Panel.h"
#include "platform/mdb/AccessReader.h"
#include "shell/SettingsTab.h"
#include "support/DialogScript.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// KESTM_FIXTURES has to be a string literal set by the build, since it is joined to "/" while
// compiling. The name may hold subfolders.
QString fixture(const QString &name)
{
    return QStringLiteral(KESTM_FIXTURES "/") + name;
}

// The whole file is read into memory and closed again on return, so no handle stays open on a file
// that a window is about to read.
QByteArray bytesOf(const QString &path)
{
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

// Hashes taken before and after an import show that the link file kept its content. The timestamps
// are not looked at.
QByteArray hashOf(const QString &path)
{
    return QCryptographicHash::hash(bytesOf(path), QCryptographicHash::Sha256);
}

const QString CRLF = u"\r\n"_s;

// Each row comes back as one string with its columns joined by "|", null as <N> and flags as True
// or False. Ordering by rowid gives the order in which the import wrote the rows, so comparing the
// list also checks the sorting.
QStringList customerList(ModKestM &state)
{
    return rowsOf(
        state.WorkDB,
        u"select 顧客名, 顧客情報, ふりがな, 敬称, 税区分, チェック from w顧客マスタ order by rowid"_s);
}
QStringList productList(ModKestM &state)
{
    return rowsOf(state.WorkDB,
                  u"select 品名, 単位, 単価, 非課税, ふりがな, 商品区分, チェック from w商品マスタ "
                  "order by rowid"_s);
}
// Both master tables go into one list, so a single comparison before and after an import notices a
// change in either of them, in values as well as in row order.
QStringList masters(ModKestM &state)
{
    return rowsOf(state.DataDB, u"select * from 顧客マスタ order by rowid"_s) +
           rowsOf(state.DataDB, u"select * from 商品マスタ order by rowid"_s);
}

// One stored customer and one product, so that the windows open with a list.
void storeOne(ModKestM &state)
{
    // The doubled quote is SQL's escape and stores O'Hara商事. The same name occurs in several
    // fixture files, so registering an import meets a customer that is already stored, here with
    // 外税 as its 税区分.
    state.DataDB.Execute(u"insert into 顧客マスタ (顧客名, 顧客情報, ふりがな, 敬称, 税区分) "
                         "values ('O''Hara商事', '大阪', 'ｵﾊﾗ', '様', '外税')"_s);
    state.DataDB.Execute(
        u"insert into 商品マスタ (品名, 単位, 単価, 非課税) values ('既存', '個', 10000, 0)"_s);
}

using Customers = MasterFixture<Frm顧客情報>;
using Products = MasterFixture<Frm商品情報>;

// A link application's SQLite file, made with the engine directly.
QString sqliteFile(const QString &path, const QByteArray &sql)
{
    // A file left under this name would still hold its tables, and CREATE TABLE would then fail.
    QFile::remove(path);
    sqlite3 *db = nullptr;
    sqlite3_open(QFile::encodeName(path).constData(), &db);
    char *error = nullptr;
    // A failing statement only prints a warning and the path is returned all the same, so the test
    // that uses the file shows the consequence. The statements run in order up to the first one
    // that fails.
    if (sqlite3_exec(db, sql.constData(), nullptr, nullptr, &error) != SQLITE_OK)
        qWarning() << "sqlite:" << error;
    // sqlite3_free accepts the null pointer that remains when no error was reported. The
    // connection is closed before the path is handed out, so the file is complete and this
    // connection holds no lock on it.
    sqlite3_free(error);
    sqlite3_close(db);
    return path;
}

} // namespace

// Qt Test runs each private slot as a test, once per row where a slot of the same name ending in
// _data supplies rows. All tests share the scratch folder, which is deleted together with the
// object, so a file written by one test is still there for the next.
class LinkImportTest : public QObject {
    Q_OBJECT

    QTemporaryDir scratch;

    // The folder part of the name is created first, which "copies/..." needs. An existing file is
    // truncated, so writing the same name again starts from the given bytes alone. The file is
    // closed on return, before anyone reads or runs it.
    QString write(const QString &name, const QByteArray &bytes)
    {
        const QString path = scratch.filePath(name);
        QDir().mkpath(QFileInfo(path).path());
        QFile f(path);
        f.open(QIODevice::WriteOnly | QIODevice::Truncate);
        f.write(bytes);
        return path;
    }
    // A test that locks a file, changes its permissions or puts another file beside it works on
    // such a copy and leaves the fixture alone.
    QString copyOf(const QString &name) { return write(u"copies/"_s + name, bytesOf(fixture(name))); }

private Q_SLOTS:
    // The rows are expected in ascending order of ふりがな, whatever their order in the file. 顧客情報 is
    // put together from 〒 and the postal code, the address lines and a last line with TEL and FAX,
    // separated by CRLF.
    void customerFixtures_data()
    {
        QTest::addColumn<QString>("application");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QStringList>("rows");
        const QString tail = u"|<N>|False"_s; // 税区分 and チェック are never written
        // Parts that are absent leave exact traces: 佐藤 花子 has only a FAX number, so her last line
        // starts with a blank, and 中村 一郎 has no address or number at all, so the whole 顧客情報 is
        // null and not an empty text.
        QTest::newRow("BrinK") << u"BrinK顧客管理"_s << u"brinkdata2K.mdb"_s
                               << QStringList{
                                      u"青木工務店|〒980"_s + CRLF + u"宮城県仙台市青葉区一番町4-1-25"_s +
                                          CRLF + u"TEL 022-111-2222|ｱｵｷｺｳﾑﾃﾝ|殿"_s + tail,
                                      u"O'Hara商事|〒530-0001"_s + CRLF + u"大阪府大阪市北区梅田2-4-9"_s +
                                          CRLF + u"TEL 06-6345-1111|ｵﾊﾗｼｮｳｼﾞ|御中"_s + tail,
                                      u"佐藤 花子|〒060-0001"_s + CRLF +
                                          u"北海道札幌市中央区北一条西3丁目"_s + CRLF +
                                          u" FAX 011-222-3333|ｻﾄｳ ﾊﾅｺ|様"_s + tail,
                                      u"中村 一郎|<N>|ﾅｶﾑﾗ ｲﾁﾛｳ|<N>"_s + tail,
                                      u"株式会社山田製作所|〒150-0001"_s + CRLF +
                                          u"東京都渋谷区神宮前1-2-3"_s + CRLF + u"山田ビル5F"_s + CRLF +
                                          u"TEL 03-1234-5678 FAX 03-1234-5679|ﾔﾏﾀﾞｾｲｻｸｼｮ|御中"_s + tail};
        // 合同会社あおぞら has no address, so its 顧客情報 is the FAX part alone, with the leading blank and
        // no line break before it.
        QTest::newRow("BrinK II")
            << u"BrinKⅡ顧客管理"_s << u"brink2data2K.mdb"_s
            << QStringList{u"合同会社あおぞら| FAX 03-5555-0001|あおぞら|御中"_s + tail,
                           u"伊藤 美咲|〒810-0001"_s + CRLF + u"福岡県福岡市中央区天神1-1-1"_s + CRLF +
                               u"TEL 092-711-1234|いとう みさき|様"_s + tail,
                           u"有限会社さくら電機|〒460-0002"_s + CRLF + u"愛知県名古屋市中区丸の内3-5-10"_s +
                               CRLF + u"さくらビル2階"_s + CRLF +
                               u"TEL 052-961-0001 FAX 052-961-0002|さくらでんき|御中"_s + tail,
                           u"D'Art設計事務所|〒231-0023"_s + CRLF + u"神奈川県横浜市中区山下町1-1"_s + CRLF +
                               u"山下ビル10F"_s + CRLF +
                               u"TEL 045-222-3333 FAX 045-222-3334|だーとせっけいじむしょ|御中"_s + tail};
        // Line ends count here: アルファ keeps a CRLF behind the building although no telephone line
        // follows, while 木村 健太 ends directly after the address.
        QTest::newRow("Kest") << u"Kest請求書"_s << u"RuraRudad2I.mdb"_s
                              << QStringList{
                                     u"株式会社アルファ|〒105-0011"_s + CRLF + u"東京都港区芝公園4-2-8"_s +
                                         CRLF + u"芝公園ビル3F"_s + CRLF + u"|ｱﾙﾌｧ|御中"_s + tail,
                                     u"O'Hara商事|<N>|ｵﾊﾗｼｮｳｼﾞ|御中"_s + tail,
                                     u"木村 健太|〒330-0063"_s + CRLF +
                                         u"埼玉県さいたま市浦和区高砂3-15-1|ｷﾑﾗ ｹﾝﾀ|様"_s + tail,
                                     u"株式会社東海物産|〒420-0851"_s + CRLF +
                                         u"静岡県静岡市葵区黒金町11-7"_s + CRLF +
                                         u"TEL 054-251-0000 FAX 054-251-0001|ﾄｳｶｲﾌﾞｯｻﾝ|御中"_s + tail};
        QTest::newRow("BrinZ")
            << u"BrinZ販売仕入在庫管理"_s << u"brinzdata2K.mdb"_s
            << QStringList{u"株式会社あさひ建材|〒700-0024"_s + CRLF + u"岡山県岡山市北区駅元町1-1"_s + CRLF +
                               u"|あさひけんざい|御中"_s + tail,
                           u"O'Hara商事|〒530-0001"_s + CRLF + u"大阪府大阪市北区梅田2-4-9"_s + CRLF +
                               u"TEL 06-6345-1111|おはらしょうじ|御中"_s + tail,
                           u"高橋 誠|〒900-0015"_s + CRLF + u"沖縄県那覇市久茂地1-1-1"_s + CRLF +
                               u"TEL 098-861-0000 FAX 098-861-0001|たかはし まこと|様"_s + tail,
                           u"株式会社北斗商会|〒060-0042"_s + CRLF + u"北海道札幌市中央区大通西5-11"_s +
                               CRLF + u"大通ビル8F"_s + CRLF +
                               u"TEL 011-231-0000 FAX 011-231-0001|ほくとしょうかい|御中"_s + tail};
        // The title is copied as it is found: O'Hara商事 has none in this file and stays null, with
        // no default such as 御中 put in its place.
        QTest::newRow("BrinS")
            << u"BrinS販売・仕入管理"_s << u"brinsdata2K.mdb"_s
            << QStringList{u"有限会社アイ企画|〒920-0961"_s + CRLF + u"石川県金沢市香林坊1-1-1"_s + CRLF +
                               u"香林坊ビル4F"_s + CRLF + u"TEL 076-221-0000 FAX 076-221-0001|ｱｲｷｶｸ|御中"_s +
                               tail,
                           u"O'Hara商事|〒530-0001"_s + CRLF + u"大阪府大阪市北区梅田2-4-9"_s + CRLF +
                               u"|ｵﾊﾗｼｮｳｼﾞ|<N>"_s + tail,
                           u"鈴木 太郎|〒260-0013"_s + CRLF + u"千葉県千葉市中央区中央1-1-1"_s + CRLF +
                               u"ﾒｿﾞﾝ中央101"_s + CRLF + u"TEL 043-222-0000|ｽｽﾞｷ ﾀﾛｳ|様"_s + tail,
                           u"株式会社みなと運輸|〒650-0042"_s + CRLF + u"兵庫県神戸市中央区波止場町1-1"_s +
                               CRLF + u"TEL 078-321-0000 FAX 078-321-0001|ﾐﾅﾄｳﾝﾕ|御中"_s + tail};
    }
    // The window opens with the stored O'Hara customer in its list. Since the list must then equal
    // the expected rows exactly, the test also shows that an import replaces the list and does not
    // add to it.
    void customerFixtures()
    {
        QFETCH(QString, application);
        QFETCH(QString, file);
        QFETCH(QStringList, rows);
        Customers f(u"Frm顧客情報"_s, storeOne);
        DialogScript dialogs;
        Frm顧客情報 &w = *f.window;
        const QString path = fixture(file);
        const QByteArray before = hashOf(path);
        const QStringList stored = masters(f.state);
        // The settings are changed after the window was built, so they only take effect if the
        // click reads them at that moment.
        f.state.Cfg顧客リンクアプリ = application;
        f.state.Cfg顧客リンクパス = path;
        // The watch has to exist before the click: the message panel is shown and hidden again
        // within it, and afterwards only the recorded texts tell that it was there.
        BusyWatch busy(w.CnKokyakuMsg, w.LblKokyakuMsg);
        w.cmdリンク参照->click();
        QCOMPARE(customerList(f.state), rows);
        // The grid is checked apart from the work table, because a filled table does not prove
        // that the grid was loaded again.
        QCOMPARE(gridRows(*w.Grid顧客マスタ, {1}).size(), rows.size());
        QCOMPARE(busy.shown, QStringList{u"読込中です\uFF65\uFF65\uFF65\uFF65"_s});
        QVERIFY(w.CnKokyakuMsg->isHidden());
        QVERIFY(dialogs.asked().isEmpty());
        // The masters change only by 登録; the file not at all.
        QCOMPARE(masters(f.state), stored);
        QCOMPARE(hashOf(path), before);
    }

    // Three of the five applications have product rows here. BrinK is tried for products in
    // unknownApplicationDoesNothing. These rows too are expected in ascending order of ふりがな.
    void productFixtures_data()
    {
        QTest::addColumn<QString>("application");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QStringList>("rows");
        // Prices have to arrive as exact decimals without padding, such as 1234.56 and 2480.5. The
        // revenue stamp is the one row with 非課税 set, and it also lacks a 商品区分, which stays null.
        QTest::newRow("Kest") << u"Kest請求書"_s << u"RuraRudad2I.mdb"_s
                              << QStringList{u"アクリルケース|個|1234.56|False|ｱｸﾘﾙｹｰｽ|備品|False"_s,
                                             u"コピー用紙Ａ４|箱|2480.5|False|ｺﾋﾟｰﾖｳｼ|事務用品|False"_s,
                                             u"収入印紙 200円|枚|200|True|ｼｭｳﾆｭｳｲﾝｼ|<N>|False"_s,
                                             u"設置工事|式|15000|False|ｾｯﾁｺｳｼﾞ|工事|False"_s,
                                             u"ボールペン（黒）|本|120|False|ﾎﾞｰﾙﾍﾟﾝ|事務用品|False"_s};
        QTest::newRow("BrinZ") << u"BrinZ販売仕入在庫管理"_s << u"brinzdata2K.mdb"_s
                               << QStringList{
                                      u"アース線 2m|本|45.8|False|あーすせん|電材|False"_s,
                                      u"ＬＥＤ電球 60W形|個|980|False|えるいーでぃーでんきゅう|照明|False"_s,
                                      u"乾電池 単3形|個|39.75|False|かんでんち|電材|False"_s,
                                      u"配線工事|式|35000|False|はいせんこうじ|工事|False"_s,
                                      u"郵便切手 80円|枚|80|True|ゆうびんきって|<N>|False"_s};
        QTest::newRow("BrinS") << u"BrinS販売・仕入管理"_s << u"brinsdata2K.mdb"_s
                               << QStringList{u"運送保険料|式|1500|True|ｳﾝｿｳﾎｹﾝﾘｮｳ|<N>|False"_s,
                                              u"緩衝材 エアキャップ|本|2750.25|False|ｶﾝｼｮｳｻﾞｲ|梱包材|False"_s,
                                              u"梱包テープ|本|298|False|ｺﾝﾎﾟｳﾃｰﾌﾟ|梱包材|False"_s,
                                              u"段ボール箱 120サイズ|個|165|False|ﾀﾞﾝﾎﾞｰﾙﾊﾞｺ|梱包材|False"_s,
                                              u"配送料|式|800|False|ﾊｲｿｳﾘｮｳ|<N>|False"_s};
    }
    // The product window takes the same path as the customer window but has its own pair of
    // settings, its own message panel and its own work table.
    void productFixtures()
    {
        QFETCH(QString, application);
        QFETCH(QString, file);
        QFETCH(QStringList, rows);
        Products f(u"Frm商品情報"_s, storeOne);
        DialogScript dialogs;
        Frm商品情報 &w = *f.window;
        const QString path = fixture(file);
        const QStringList stored = masters(f.state);
        f.state.Cfg商品リンクアプリ = application;
        f.state.Cfg商品リンクパス = path;
        BusyWatch busy(w.CnSyohinMsg, w.LblSyohinMsg);
        w.cmd商品参照->click();
        QCOMPARE(productList(f.state), rows);
        QCOMPARE(busy.shown.size(), 1);
        QVERIFY(dialogs.asked().isEmpty());
        QCOMPARE(masters(f.state), stored);
    }

    // The first import brings five customers and the second four. Only the second four may remain,
    // though both files contain O'Hara商事.
    void secondImportReplacesTheFirstAndRegisteringStores()
    {
        Customers f(u"Frm顧客情報"_s, storeOne);
        DialogScript dialogs;
        Frm顧客情報 &w = *f.window;
        f.state.Cfg顧客リンクアプリ = u"BrinK顧客管理"_s;
        f.state.Cfg顧客リンクパス = fixture(u"brinkdata2K.mdb"_s);
        w.cmdリンク参照->click();
        f.state.Cfg顧客リンクアプリ = u"BrinZ販売仕入在庫管理"_s;
        f.state.Cfg顧客リンクパス = fixture(u"brinzdata2K.mdb"_s);
        w.cmdリンク参照->click();
        QCOMPARE(gridRows(*w.Grid顧客マスタ, {1}), (QStringList{u"株式会社あさひ建材"_s, u"O'Hara商事"_s,
                                                                u"高橋 誠"_s, u"株式会社北斗商会"_s}));
        // Registered, the imported rows replace the stored customer of the same name, its 税区分 with them.
        dialogs.expect(MessageAnswer::Yes);
        // Registering asks for confirmation, so the answer has to be lined up before the click.
        w.cmd登録->click();
        // O'Hara商事 is second in the list but first in the master, because it takes the place of
        // the stored row. The other three follow in list order. Its 外税 has become null, as the
        // imported row carries no 税区分.
        QCOMPARE(rowsOf(f.state.DataDB, u"select 顧客名, 敬称, 税区分 from 顧客マスタ order by rowid"_s),
                 (QStringList{u"O'Hara商事|御中|<N>"_s, u"株式会社あさひ建材|御中|<N>"_s, u"高橋 誠|様|<N>"_s,
                              u"株式会社北斗商会|御中|<N>"_s}));
    }

    // Each row has one thing wrong and the rest valid, so the notice can only come from the check
    // meant. Missing settings are captioned 情報, a missing file ファイルチェック.
    void noticesBeforeAnythingIsRead_data()
    {
        QTest::addColumn<QString>("application");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("text");
        const QString missing = u"/no/such/folder/brinkdata2K.mdb"_s;
        QTest::newRow("no application")
            << QString() << fixture(u"brinkdata2K.mdb"_s) << u"情報"_s << u"リンクアプリが指定されてません"_s;
        QTest::newRow("no path") << u"BrinK顧客管理"_s << QString() << u"情報"_s
                                 << u"リンクパスが指定されてません"_s;
        QTest::newRow("no file") << u"BrinK顧客管理"_s << missing << u"ファイルチェック"_s
                                 << u"リンクファイル「%1」がありません。確認してください。"_s.arg(missing);
        // A folder exists on disk but gets the same notice as a missing file, so the check must
        // ask for a file and not merely for an existing path.
        QTest::newRow("a folder") << u"BrinK顧客管理"_s << QStringLiteral(KESTM_FIXTURES)
                                  << u"ファイルチェック"_s
                                  << u"リンクファイル「%1」がありません。確認してください。"_s.arg(
                                         KESTM_FIXTURES);
    }
    void noticesBeforeAnythingIsRead()
    {
        QFETCH(QString, application);
        QFETCH(QString, path);
        QFETCH(QString, caption);
        QFETCH(QString, text);
        Customers f(u"Frm顧客情報"_s, storeOne);
        DialogScript dialogs;
        Frm顧客情報 &w = *f.window;
        // What the settings tab shows unregistered does not count.
        f.settings().cmb顧客リンクアプリ->setText(u"Kest請求書"_s);
        f.state.Cfg顧客リンクアプリ = application;
        f.state.Cfg顧客リンクパス = path;
        const QStringList before = customerList(f.state);
        BusyWatch busy(w.CnKokyakuMsg, w.LblKokyakuMsg);
        dialogs.expect(MessageAnswer::Ok);
        w.cmdリンク参照->click();
        // A failed QCOMPARE leaves the test at once, so asked()[0] is only reached when there is
        // exactly one notice.
        QCOMPARE(dialogs.asked().size(), 1);
        QCOMPARE(dialogs.asked()[0].caption, caption);
        QCOMPARE(dialogs.asked()[0].text, text);
        // No busy text may have been recorded: these checks come before the reading message is
        // shown.
        QVERIFY(busy.shown.isEmpty());
        QCOMPARE(customerList(f.state), before);
    }

    // Application names are compared exactly. A different letter case, a full-width letter or a
    // trailing blank makes a name unknown, and BrinK顧客管理 is known for customers but not for
    // products.
    void unknownApplicationDoesNothing_data()
    {
        QTest::addColumn<bool>("products");
        QTest::addColumn<QString>("application");
        QTest::newRow("a customer-only name for products") << true << u"BrinK顧客管理"_s;
        QTest::newRow("letter case") << false << u"Brink顧客管理"_s;
        QTest::newRow("letter width") << false << u"ＢrinK顧客管理"_s;
        QTest::newRow("a blank after") << true << u"Kest請求書 "_s;
    }
    // The window class depends on the row, so the test starts from the main window and opens the
    // master window through its button. The file does exist, so the path checks pass and the
    // reading message appears once, but no row changes and no notice follows.
    void unknownApplicationDoesNothing()
    {
        QFETCH(bool, products);
        QFETCH(QString, application);
        MainWindowFixture base;
        DialogScript dialogs;
        // The rows have to be stored before the button is clicked, because the window fills its
        // list on opening.
        storeOne(base.state);
        QuotationTab &q = base.quotation();
        (products ? q.cmd商品 : q.cmd顧客マスタ)->click();
        QWidget *window = base.windows.find(products ? u"Frm商品情報"_s : u"Frm顧客情報"_s);
        QVERIFY(window);
        const QStringList before = products ? productList(base.state) : customerList(base.state);
        // An empty list would stay unchanged whatever happened, and the comparison at the end
        // would prove nothing.
        QVERIFY(!before.isEmpty());
        // Both windows' settings get the same values, so the one body serves either kind of row.
        base.state.Cfg顧客リンクアプリ = base.state.Cfg商品リンクアプリ = application;
        base.state.Cfg顧客リンクパス = base.state.Cfg商品リンクパス = fixture(u"brinsdata2K.mdb"_s);
        if (products) {
            auto *w = dynamic_cast<Frm商品情報 *>(window);
            BusyWatch busy(w->CnSyohinMsg, w->LblSyohinMsg);
            w->cmd商品参照->click();
            QCOMPARE(busy.shown.size(), 1);
        } else {
            auto *w = dynamic_cast<Frm顧客情報 *>(window);
            BusyWatch busy(w->CnKokyakuMsg, w->LblKokyakuMsg);
            w->cmdリンク参照->click();
            QCOMPARE(busy.shown.size(), 1);
        }
        QCOMPARE(products ? productList(base.state) : customerList(base.state), before);
        QVERIFY(dialogs.asked().isEmpty());
    }

    // The files are made while the rows are collected, before the first row runs, and stay in the
    // scratch folder until used. The cause column is a part of the notice that has to appear after
    // its fixed opening.
    void badFilesLeaveEverything_data()
    {
        QTest::addColumn<bool>("products");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("cause");
        QByteArray access = bytesOf(fixture(u"brinkdata2K.mdb"_s));
        QByteArray overwritten = access;
        // The file keeps its length and its first 4096 bytes, so it still starts like an Access
        // file, but bytes 4096 to 12287 are all 0x5A. The truncated row below likewise keeps an
        // intact start and ends after 6000 bytes.
        overwritten.replace(4096, 8192, QByteArray(8192, char(0x5A)));
        QTest::newRow("text") << false << write(u"text.mdb"_s, "名称,ふりがな\r\n山田,ﾔﾏﾀﾞ\r\n")
                              << u"データベースではない"_s;
        QTest::newRow("empty") << false << write(u"empty.mdb"_s, {}) << u"空です"_s;
        QTest::newRow("truncated Access")
            << false << write(u"truncated.mdb"_s, access.left(6000)) << u"ファイルが壊れている"_s;
        QTest::newRow("overwritten Access")
            << false << write(u"overwritten.mdb"_s, overwritten) << u"ファイルが壊れている"_s;
        // The file itself is readable. It is a customer database asked for products, so the notice
        // has to name the table that is absent.
        QTest::newRow("Access without the table")
            << true << copyOf(u"brinkdata2K.mdb"_s) << u"テーブル '商品マスタ' がありません"_s;
        QTest::newRow("Access 97 without the table")
            << false << copyOf(u"jet3-cp932.mdb"_s) << u"テーブル '顧客マスタ' がありません"_s;
        QTest::newRow("SQLite without the table")
            << false
            << sqliteFile(scratch.filePath(u"notable.db"_s),
                          "CREATE TABLE 得意先 (名称 TEXT, ふりがな TEXT);")
            << u"顧客マスタ"_s;
        // The table is there but not the ふりがな column, by which the rows are sorted. An absent
        // column of this kind fails the import, while sqliteLinkFiles shows others that may be
        // absent.
        QTest::newRow("SQLite without ふりがな")
            << false
            << sqliteFile(scratch.filePath(u"nokana.db"_s),
                          "CREATE TABLE 顧客マスタ (名称 TEXT, 郵便番号 TEXT); INSERT INTO 顧客マスタ VALUES "
                          "('山田', '1');")
            << u"ふりがな"_s;
        // The extra tables make the whole file much longer than 5000 bytes, so the cut falls
        // inside it. The cause is only the file's name here, so this row does not check how the
        // damage is worded.
        QTest::newRow("SQLite file cut short")
            << true
            << write(u"cut.db"_s,
                     bytesOf(sqliteFile(scratch.filePath(u"whole.db"_s),
                                        "CREATE TABLE 商品マスタ (品名 TEXT, ふりがな TEXT);"
                                        "INSERT INTO 商品マスタ VALUES ('a', 'a');"
                                        "CREATE TABLE x (a); CREATE TABLE y (a); CREATE TABLE z (a);"))
                         .left(5000))
            << u"cut.db"_s;
    }
    // Whatever is wrong with the file, the outcome is the same: one notice with the path and the
    // cause, the message panel hidden again, and the list, the masters and the file unchanged.
    void badFilesLeaveEverything()
    {
        QFETCH(bool, products);
        QFETCH(QString, path);
        QFETCH(QString, cause);
        MainWindowFixture base;
        storeOne(base.state);
        QuotationTab &q = base.quotation();
        (products ? q.cmd商品 : q.cmd顧客マスタ)->click();
        QWidget *window = base.windows.find(products ? u"Frm商品情報"_s : u"Frm顧客情報"_s);
        QVERIFY(window);
        const QStringList list = products ? productList(base.state) : customerList(base.state);
        const QStringList stored = masters(base.state);
        const QByteArray file = hashOf(path);
        // Each window gets an application name it knows, so the import gets past the name check
        // and really opens the bad file.
        base.state.Cfg顧客リンクアプリ = u"BrinK顧客管理"_s;
        base.state.Cfg商品リンクアプリ = u"Kest請求書"_s;
        base.state.Cfg顧客リンクパス = base.state.Cfg商品リンクパス = path;
        DialogScript dialogs;
        dialogs.expect(MessageAnswer::Ok);
        if (products) {
            auto *w = dynamic_cast<Frm商品情報 *>(window);
            // The window's reader is replaced before the click by one with its own limit, so a
            // damaged file that kept it busy would end in a notice about time and fail the check
            // of the cause.
            w->linkReader = AccessReader(3000);
            w->cmd商品参照->click();
            QVERIFY(w->CnSyohinMsg->isHidden());
        } else {
            auto *w = dynamic_cast<Frm顧客情報 *>(window);
            w->linkReader = AccessReader(3000);
            w->cmdリンク参照->click();
            QVERIFY(w->CnKokyakuMsg->isHidden());
        }
        QCOMPARE(dialogs.asked().size(), 1);
        const MessageRequest &told = dialogs.asked()[0];
        QCOMPARE(told.caption, u"注意"_s);
        QVERIFY2(told.text.startsWith(u"リンクファイル「%1」を読み込めませんでした。"_s.arg(path)),
                 qPrintable(told.text));
        QVERIFY2(told.text.contains(cause), qPrintable(told.text));
        QCOMPARE(products ? productList(base.state) : customerList(base.state), list);
        QCOMPARE(masters(base.state), stored);
        QCOMPARE(hashOf(path), file);
    }

    // A script that only sleeps takes the place of the reader program. The import has to give up
    // on it, name the file in the notice and leave the list alone.
    void hangingReaderIsEnded()
    {
        Customers f(u"Frm顧客情報"_s, storeOne);
        DialogScript dialogs;
        dialogs.expect(MessageAnswer::Ok);
        Frm顧客情報 &w = *f.window;
        // With exec the shell becomes the sleep process itself, so ending the started process ends
        // the sleep too and leaves no child running.
        const QString reader = write(u"sleeper"_s, "#!/bin/sh\nexec sleep 30\n");
        // The script needs the execute bit to be started and the read bit because the shell has to
        // read it.
        QFile::setPermissions(reader, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        // The first argument is how long the reader may run. A limit of 300 is reached long before
        // the 30 seconds of sleep are over.
        w.linkReader = AccessReader(300, reader);
        const QStringList before = customerList(f.state);
        f.state.Cfg顧客リンクアプリ = u"BrinK顧客管理"_s;
        f.state.Cfg顧客リンクパス = fixture(u"brinkdata2K.mdb"_s);
        w.cmdリンク参照->click();
        QCOMPARE(dialogs.asked().size(), 1);
        QVERIFY(dialogs.asked()[0].text.contains(u"秒で終わらない"_s));
        QVERIFY(dialogs.asked()[0].text.contains(fixture(u"brinkdata2K.mdb"_s)));
        QCOMPARE(customerList(f.state), before);
    }

    // A second connection holds the file exclusively during the import. The rollback journal is
    // set explicitly, because in WAL mode readers could go on reading beside a writer and the file
    // would not count as locked.
    void lockedSqliteFileIsTold()
    {
        Products f(u"Frm商品情報"_s, storeOne);
        DialogScript dialogs;
        dialogs.expect(MessageAnswer::Ok);
        const QString path =
            sqliteFile(scratch.filePath(u"locked.db"_s),
                       "PRAGMA journal_mode=delete; CREATE TABLE 商品マスタ (品名 TEXT, ふりがな TEXT);"
                       "INSERT INTO 商品マスタ VALUES ('a', 'a');");
        sqlite3 *writer = nullptr;
        sqlite3_open(QFile::encodeName(path).constData(), &writer);
        // BEGIN EXCLUSIVE takes the lock at once, and the open transaction keeps it. The deletion
        // is never committed.
        QCOMPARE(sqlite3_exec(writer, "BEGIN EXCLUSIVE; DELETE FROM 商品マスタ;", nullptr, nullptr, nullptr),
                 SQLITE_OK);
        const QStringList before = productList(f.state);
        f.state.Cfg商品リンクアプリ = u"Kest請求書"_s;
        f.state.Cfg商品リンクパス = path;
        f.window->cmd商品参照->click();
        // The transaction is ended and the connection closed before the checks, because a failing
        // check returns at once and would leave the file locked.
        sqlite3_exec(writer, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(writer);
        QCOMPARE(dialogs.asked().size(), 1);
        QVERIFY(dialogs.asked()[0].text.contains(path));
        QVERIFY2(dialogs.asked()[0].text.contains(u"locked"_s), qPrintable(dialogs.asked()[0].text));
        QCOMPARE(productList(f.state), before);
    }

    // The file exists, so it passes the check for a missing file and fails only on reading. The
    // test is skipped for root, whom the permission bits do not stop.
    void unreadableFileIsTold()
    {
        if (geteuid() == 0)
            QSKIP("root reads every file");
        Customers f(u"Frm顧客情報"_s, storeOne);
        DialogScript dialogs;
        dialogs.expect(MessageAnswer::Ok);
        const QString path = copyOf(u"brinkdata2K.mdb"_s);
        QFile::setPermissions(path, QFileDevice::WriteOwner);
        f.state.Cfg顧客リンクアプリ = u"BrinK顧客管理"_s;
        f.state.Cfg顧客リンクパス = path;
        f.window->cmdリンク参照->click();
        QCOMPARE(dialogs.asked().size(), 1);
        QVERIFY(dialogs.asked()[0].text.contains(u"読み取りの権限"_s));
        // The permissions are given back because the copy stays in the scratch folder, which the
        // other tests share.
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }

    // This imitates a database in use by another program: a .ldb file lies beside it and a write
    // lock covers it. The import has to read it all the same and without a notice.
    void accessFileHeldOpenIsRead()
    {
        Products f(u"Frm商品情報"_s);
        DialogScript dialogs;
        const QString path = copyOf(u"brinsdata2K.mdb"_s);
        write(u"copies/brinsdata2K.ldb"_s, QByteArray(64, '\0'));
        QFile held(path);
        QVERIFY(held.open(QIODevice::ReadWrite));
        // The zeroed structure leaves start and length at 0, which for fcntl means the whole file
        // however long it is. The lock is advisory, so it stops only programs that ask for it. It
        // ends when the file is closed, so held has to live until after the click.
        struct flock lock = {};
        lock.l_type = F_WRLCK;
        lock.l_whence = SEEK_SET;
        QCOMPARE(fcntl(held.handle(), F_SETLK, &lock), 0);
        f.state.Cfg商品リンクアプリ = u"BrinS販売・仕入管理"_s;
        f.state.Cfg商品リンクパス = path;
        f.window->cmd商品参照->click();
        // The window was opened without stored rows, so the five products can only come from the
        // file. They are as many as productFixtures expects for BrinS.
        QCOMPARE(productList(f.state).size(), 5);
        QVERIFY(dialogs.asked().isEmpty());
    }

    // 郵便番号 has no declared type, so 1500001 stays a number and must come out as 〒150-0001, while
    // the text '123' is too short to split and stays 〒123. The table has no second address line
    // and no FAX column, which is accepted, and the telephone column is found although it is
    // called tel.
    void sqliteLinkFiles()
    {
        // Another application's SQLite files: values as the list's columns take them, refused ones counted.
        const QString customers = sqliteFile(
            scratch.filePath(u"brink.db"_s),
            "CREATE TABLE 顧客マスタ (名称 TEXT, ふりがな TEXT, 敬称 TEXT, 郵便番号, 住所1 TEXT, tel TEXT);"
            "INSERT INTO 顧客マスタ VALUES ('第二', 'ｲ', '様', 1500001, '東京都', NULL),"
            " ('名無し', NULL, NULL, NULL, NULL, '03-1'), ('第一', 'ｲ', '御中', '123', NULL, NULL),"
            " ('" +
                QByteArray(101, 'x') + "', 'ｱ', NULL, NULL, NULL, NULL);");
        const QByteArray before = hashOf(customers);
        Customers f(u"Frm顧客情報"_s);
        DialogScript dialogs;
        dialogs.expect(MessageAnswer::Ok);
        f.state.Cfg顧客リンクアプリ = u"BrinK顧客管理"_s;
        f.state.Cfg顧客リンクパス = customers;
        f.window->cmdリンク参照->click();
        // Null reading first; a number as text; ties as stored; a name too long for the list is left out.
        QCOMPARE(customerList(f.state),
                 (QStringList{u"名無し|TEL 03-1|<N>|<N>|<N>|False"_s, u"<N>|<N>|ｱ|<N>|<N>|False"_s,
                              u"第二|〒150-0001"_s + CRLF + u"東京都"_s + CRLF + u"|ｲ|様|<N>|False"_s,
                              u"第一|〒123"_s + CRLF + u"|ｲ|御中|<N>|False"_s}));
        // The name of 101 characters is refused, but its row stays in the list with a null name.
        // The notice therefore counts one row, and the import goes through.
        QCOMPARE(dialogs.asked().size(), 1);
        QCOMPARE(dialogs.asked()[0].caption, u"情報"_s);
        QCOMPARE(dialogs.asked()[0].text, u"1 件の行で、一覧の項目に入らない値を空けて読み込みました。"_s);
        QCOMPARE(hashOf(customers), before);
        // Registering skips the row without a name and stores the rest.
        dialogs.expect(MessageAnswer::Yes);
        f.window->cmd登録->click();
        // The masters were empty at the start, so the three names stand in list order: null
        // reading first, then the two with ｲ as they were stored.
        QCOMPARE(rowsOf(f.state.DataDB, u"select 顧客名 from 顧客マスタ order by rowid"_s),
                 (QStringList{u"名無し"_s, u"第二"_s, u"第一"_s}));

        // The price column has no declared type, so '1,200' stays text and must be read as 1200.
        // 'abc' becomes null, and 'x' as 非課税 becomes False. An empty 商品区分 stays an empty text,
        // apart from the null in the first row.
        const QString products = sqliteFile(
            scratch.filePath(u"kest.db"_s),
            "CREATE TABLE 商品マスタ (品名 TEXT, 単位 TEXT, 単価, 非課税, ふりがな TEXT, 商品区分 TEXT);"
            "INSERT INTO 商品マスタ VALUES ('カンマ', '個', '1,200', 0, 'ｶ', NULL),"
            " ('文字', '個', 'abc', 'x', 'ﾓ', ''), ('数', '本', 1500, 1, 'ｽ', '工事');");
        // The product window has its own state, and the customer window's fixture is still alive
        // beside it. The newer dialog script is the one that receives this window's notice.
        Products p(u"Frm商品情報"_s);
        DialogScript productDialogs;
        productDialogs.expect(MessageAnswer::Ok);
        p.state.Cfg商品リンクアプリ = u"Kest請求書"_s;
        p.state.Cfg商品リンクパス = products;
        p.window->cmd商品参照->click();
        QCOMPARE(productList(p.state),
                 (QStringList{u"カンマ|個|1200|False|ｶ|<N>|False"_s, u"数|本|1500|True|ｽ|工事|False"_s,
                              u"文字|個|<N>|False|ﾓ||False"_s}));
        QCOMPARE(productDialogs.asked().size(), 1);
        // The row 文字 has two odd values, 'abc' and 'x', and still the notice says 1, because it
        // counts rows and not values.
        QVERIFY(productDialogs.asked()[0].text.startsWith(u"1 件の行で"_s));
    }
};

// The class is declared in this source file, so the code moc makes for it has to be included here
// as well. Without it the program would not link.
QTEST_MAIN(LinkImportTest)
#include "tst_linkimport.moc"
