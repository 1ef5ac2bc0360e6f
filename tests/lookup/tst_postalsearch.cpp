#include "lookup/postal/FmYubinKest.h"
#include "lookup/postal/ModYubinKest.h"
#include "lookup/postal/ReadingIndex.h"
#include "platform/controls/ComboBox.h"
#include "platform/controls/Panel.h"
#include "platform/controls/TextBox.h"
#include "platform/db/Database.h"
#include "platform/grid/ArrayGrid.h"
#include "support/TestData.h"

#include <QApplication>
#include <QLabel>
#include <QtTest>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Dictionary rows: code, the three readings, the three names; a null text stores Null.
using Row = QStringList;
const QString Null;

const QList<Row> CaseRows{
    {u"1000000"_s, u"ﾄｳｷｮｳﾄ"_s, u"ﾁﾖﾀﾞｸ"_s, Null, u"東京都"_s, u"千代田区"_s, Null},
    {u"1000001"_s, u"ﾄｳｷｮｳﾄ"_s, u"ﾁﾖﾀﾞｸ"_s, u"ﾁﾖﾀﾞ"_s, u"東京都"_s, u"千代田区"_s, u"千代田"_s},
    {u"1000002"_s, u"ﾄｳｷｮｳﾄ"_s, u"ﾁﾖﾀﾞｸ"_s, u"ｺｳｷｮｶﾞｲｴﾝ"_s, u"東京都"_s, u"千代田区"_s, u"皇居外苑"_s},
    {u"1010021"_s, u"ﾄｳｷｮｳﾄ"_s, u"ﾁﾖﾀﾞｸ"_s, u"ｿﾄｶﾝﾀﾞ"_s, u"東京都"_s, u"千代田区"_s, u"外神田"_s},
    {u"1010021"_s, u"ﾄｳｷｮｳﾄ"_s, u"ﾁﾖﾀﾞｸ"_s, u"ｿﾄｶﾝﾀﾞｲﾁ"_s, u"東京都"_s, u"千代田区"_s, u"外神田一"_s},
    {u"1050011"_s, u"ﾄｳｷｮｳﾄ"_s, u"ﾐﾅﾄｸ"_s, u"ｼﾊﾞｺｳｴﾝ"_s, u"東京都"_s, u"港区"_s, u"芝公園"_s},
    {u"1050001"_s, u"ﾄｳｷｮｳﾄ"_s, u"ﾐﾅﾄｸ"_s, u"ﾄﾗﾉﾓﾝ"_s, u"東京都"_s, u"港区"_s, u"虎ノ門"_s},
    {u"1040061"_s, u"ﾄｳｷｮｳﾄ"_s, u"ﾁｭｳｵｳｸ"_s, u"ｷﾞﾝｻﾞ"_s, u"東京都"_s, u"中央区"_s, u"銀座"_s},
    {u"1049999"_s, u"ﾄｳｷｮｳﾄ"_s, u"ﾁﾖﾀﾞｸ"_s, u"ﾁﾖﾀﾞ"_s, u"東京都"_s, Null, u"千代田"_s},
    {u"1040045"_s, u"ﾄｳｷｮｳﾄ"_s, u"ﾁｭｳｵｳｸ"_s, u"ﾀﾜｰ%1"_s, u"東京都"_s, u"中央区"_s, u"タワー％１"_s},
    {u"1040046"_s, u"ﾄｳｷｮｳﾄ"_s, u"ﾁｭｳｵｳｸ"_s, u"ﾀﾜｰ21"_s, u"東京都"_s, u"中央区"_s, u"タワー２１"_s},
    {u"0600042"_s, u"ﾎｯｶｲﾄﾞｳ"_s, u"ｻｯﾎﾟﾛｼﾁｭｳｵｳｸ"_s, u"ｵｵﾄﾞｵﾘﾆｼ"_s, u"北海道"_s, u"札幌市中央区"_s,
     u"大通西"_s},
    {u"0600010"_s, u"ﾎｯｶｲﾄﾞｳ"_s, u"ｻｯﾎﾟﾛｼﾁｭｳｵｳｸ"_s, u"ｷﾀ10ｼﾞｮｳﾆｼ"_s, u"北海道"_s, u"札幌市中央区"_s,
     u"北十条西"_s},
    {u"0700000"_s, u"ﾎｯｶｲﾄﾞｳ"_s, u"ｱｻﾋｶﾜｼ"_s, Null, u"北海道"_s, u"旭川市"_s, Null},
    {u"0491234"_s, u"ﾎｯｶｲﾄﾞｳ"_s, u"ｶﾐﾁﾖﾀﾞﾁｮｳ"_s, u"ﾎﾝﾁｮｳ"_s, u"北海道"_s, u"上千代田町"_s, u"本町"_s},
    {u"2310023"_s, u"ｶﾅｶﾞﾜｹﾝ"_s, u"ﾖｺﾊﾏｼﾅｶｸ"_s, u"ﾔﾏｼﾀﾁｮｳ"_s, u"神奈川県"_s, u"横浜市中区"_s, u"山下町"_s},
    {u"5300001"_s, u"ｵｵｻｶﾌ"_s, u"ｵｵｻｶｼｷﾀｸ"_s, u"ｳﾒﾀﾞ"_s, u"大阪府"_s, u"大阪市北区"_s, u"梅田"_s},
};

void putRows(Database &db, const QList<Row> &rows)
{
    Transaction tx(db);
    for (const Row &row : rows) {
        QList<Value> values;
        for (const QString &v : row)
            values << (v.isNull() ? Value() : Value(v));
        db.Execute(u"insert into 郵便番号 (番号, 県かな, 市町村かな, 町名かな, 県漢字, 市町村漢字, 町名漢字) "
                   u"values (?, ?, ?, ?, ?, ?, ?)"_s,
                   values);
    }
    tx.commit();
}

// `count` rows of 沖縄県 那覇市, codes 77 and five digits, all of one reading.
void putManyRows(Database &db, int count)
{
    db.Execute(
        u"with recursive n(i) as (select 0 union all select i + 1 from n where i + 1 < ?) "
        u"insert into 郵便番号 select printf('77%05d', i), 'ｵｷﾅﾜｹﾝ', 'ﾅﾊｼ', 'ﾃｽﾄ', '沖縄県', '那覇市', "
        u"'テスト' || i from n"_s,
        {Value(count)});
}

QStringList items(const ComboBox *list)
{
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts << list->itemText(i);
    return texts;
}

QStringList tableColumn(Database &db, const QString &sql)
{
    QStringList texts;
    for (Recordset rs = db.OpenRecordset(sql); !rs.isEOF(); rs.MoveNext()) {
        QStringList cells;
        for (int c = 0; c < rs.fieldNames().size(); ++c)
            cells << rs.value(c).toString();
        texts << cells.join(u' ');
    }
    return texts;
}

} // namespace

// The postal dialog's searches, area lists and type-ahead on a dictionary made for the cases.
class PostalSearchTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TestDataDir> dir;
    ModYubinKest module;
    std::unique_ptr<FmYubinKest> dialog;
    Database dictionary; // the test's own connection

    void openDialog()
    {
        module = ModYubinKest();
        module.YubinDataFile = dir->dataFile();
        module.YubinDicFile = dir->yubinFile();
        dialog = std::make_unique<FmYubinKest>(module);
        dialog->Load();
        dialog->show();
        dialog->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(dialog.get()));
    }
    // The codes the grid shows, its empty last row included.
    QStringList codes() const
    {
        QStringList texts;
        for (int r = 0; r < dialog->Grid->rowCount(); ++r)
            texts << dialog->Grid->model()->index(r, 0).data().toString();
        return texts;
    }
    QString notice() const { return dialog->lblNotice->isVisible() ? dialog->lblNotice->text() : QString(); }
    // As the clerk's choice in the list's drop-down ends: the item made current, then activated. (The
    // drop-down itself would keep the offscreen window system's activation after it closes.)
    void pick(ComboBox *list, const QString &text)
    {
        const int index = list->findText(text);
        QVERIFY2(index >= 0, qPrintable(text));
        list->setFocus();
        list->setCurrentIndex(index);
        Q_EMIT list->activated(index);
        QCOMPARE(list->text(), text);
    }
    // Keys as the keyboard gives them with the input method closed; a kana as a kana keyboard gives it.
    void type(QWidget *control, const QString &keys)
    {
        control->setFocus();
        for (const QChar c : keys) {
            if (c.unicode() < 0x80)
                QTest::keyClicks(control, QString(c));
            else
                QTest::sendKeyEvent(QTest::Click, control, Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
    }

private Q_SLOTS:
    void init()
    {
        dir = std::make_unique<TestDataDir>();
        QVERIFY(dir->isValid());
        dictionary = Database::open(dir->yubinFile());
        dictionary.Execute(u"delete from 郵便番号"_s);
        putRows(dictionary, CaseRows);
        openDialog();
    }
    void cleanup()
    {
        dialog.reset();
        module = ModYubinKest();
        dictionary.close();
        dir.reset();
    }

    void codeSearch_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("found"); // the grid's codes, its empty row last
        QTest::addColumn<QStringList>("area");  // the three lists' texts; empty: as they were
        const QStringList chiyoda{u"東京都"_s, u"千代田区"_s, u"千代田"_s};
        const QStringList one{u"1000001"_s, QString()};
        QTest::newRow("7 digits") << u"1000001"_s << one << chiyoda;
        QTest::newRow("several towns") << u"1010021"_s << QStringList{u"1010021"_s, u"1010021"_s, QString()}
                                       << QStringList{u"東京都"_s, u"千代田区"_s, u"外神田"_s};
        QTest::newRow("no town") << u"1000000"_s << QStringList{u"1000000"_s, QString()}
                                 << QStringList{u"東京都"_s, u"千代田区"_s, QString()};
        QTest::newRow("hyphen") << u"100-0001"_s << one << chiyoda;
        QTest::newRow("full-width") << u"１０００００１"_s << one << chiyoda;
        QTest::newRow("〒") << u"〒1000001"_s << one << chiyoda;
        QTest::newRow("〒, blanks and wide hyphen") << u" 〒 100－0001 "_s << one << chiyoda;
        QTest::newRow("long-vowel mark as hyphen") << u"100ー0001"_s << one << chiyoda;
        QTest::newRow("prefix") << u"100"_s
                                << QStringList{u"1000000"_s, u"1000001"_s, u"1000002"_s, QString()}
                                << QStringList();
        QTest::newRow("8 digits") << u"10000010"_s << QStringList{QString()} << QStringList();
        QTest::newRow("% is itself") << u"10%"_s << QStringList{QString()} << QStringList();
        QTest::newRow("_ is itself") << u"1_00001"_s << QStringList{QString()} << QStringList();
        QTest::newRow("〒 inside") << u"100〒0001"_s << QStringList{QString()} << QStringList();
        QTest::newRow("no such code") << u"9999999"_s << QStringList{QString()} << QStringList();
        QTest::newRow("only a city without name") << u"1049999"_s << QStringList{QString()} << QStringList();
        QTest::newRow("nothing but marks") << u"〒－"_s << QStringList{QString()} << QStringList();
    }
    // Found rows in code order and the empty row; an exact hit names its area in the lists, whose items
    // stay; every outcome marks the area as set by code.
    void codeSearch()
    {
        QFETCH(QString, typed);
        QFETCH(QStringList, found);
        QFETCH(QStringList, area);
        pick(dialog->cmb都道府県, u"大阪府"_s);
        const QStringList cities = items(dialog->cmb市町村);
        QCOMPARE(cities, QStringList{u"大阪市北区"_s});
        dialog->TXT郵便番号->setText(typed);
        QTest::keyClick(dialog->TXT郵便番号, Qt::Key_Return);
        QCOMPARE(codes(), found);
        const QStringList shown{dialog->cmb都道府県->text(), dialog->cmb市町村->text(),
                                dialog->cmb町名->text()};
        const QStringList unchanged{u"大阪府"_s, QString(), QString()};
        QCOMPARE(shown, area.isEmpty() ? unchanged : area);
        QCOMPARE(items(dialog->cmb市町村), cities);
        QCOMPARE(dialog->TXT郵便番号->text(), typed);
        QVERIFY(module.AreaSetByCode);
        QVERIFY(!dialog->Msg検索->isVisible());
        QCOMPARE(notice(), QString());
    }

    void readingSearch_data()
    {
        QTest::addColumn<int>("sw");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("found");
        // In reading order, then code order; a row without a city name never.
        const QStringList chiyoda{u"0491234"_s, u"1000000"_s, u"1000001"_s, u"1000002"_s,
                                  u"1010021"_s, u"1010021"_s, QString()};
        QTest::newRow("city, hiragana") << 0 << u"ちよだ"_s << chiyoda;
        QTest::newRow("city, katakana") << 0 << u"チヨダ"_s << chiyoda;
        QTest::newRow("city, half-width") << 0 << u"ﾁﾖﾀﾞ"_s << chiyoda;
        QTest::newRow("city, start") << 0 << u"さっぽろ"_s
                                     << QStringList{u"0600010"_s, u"0600042"_s, QString()};
        QTest::newRow("city, code order where stored out of it")
            << 0 << u"みなと"_s << QStringList{u"1050001"_s, u"1050011"_s, QString()};
        QTest::newRow("town") << 1 << u"ちよだ"_s << QStringList{u"1000001"_s, QString()};
        QTest::newRow("town, full-width digits")
            << 1 << u"きた１０"_s << QStringList{u"0600010"_s, QString()};
        QTest::newRow("town, order") << 1 << u"たわー"_s
                                     << QStringList{u"1040045"_s, u"1040046"_s, QString()};
        QTest::newRow("town, % is itself") << 1 << u"ｰ%"_s << QStringList{u"1040045"_s, QString()};
        QTest::newRow("town, _ is itself") << 1 << u"_1"_s << QStringList{QString()};
        QTest::newRow("none") << 0 << u"んん"_s << QStringList{QString()};
    }
    void readingSearch()
    {
        QFETCH(int, sw);
        QFETCH(QString, typed);
        QFETCH(QStringList, found);
        TextBox *box = sw == 0 ? dialog->TXT市町村かな : dialog->TXT町名かな;
        box->setText(typed);
        box->setFocus();
        QTest::keyClick(box, Qt::Key_F5);
        QCOMPARE(codes(), found);
        QVERIFY(module.AreaSetByCode);
        QCOMPARE(QApplication::focusWidget(), dialog->Grid);
        QCOMPARE(dialog->Grid->currentRow(), 0);
        QVERIFY(!dialog->Msg検索->isVisible());
        // Found again by the readings read once.
        dialog->Seek市町村かな(sw);
        QCOMPARE(codes(), found);
    }

    // Readings in the order of their code points, as the engine orders texts: a character beyond U+FFFF
    // comes after the half-width kana, though its UTF-16 units come before them.
    void readingsInCodePointOrder()
    {
        putRows(dictionary, {{u"9000001"_s, u"ｵｷﾅﾜｹﾝ"_s, u"ｦ\U0002000B"_s, Null, u"沖縄県"_s, u"甲市"_s, Null},
                             {u"9000002"_s, u"ｵｷﾅﾜｹﾝ"_s, u"ｦﾝ"_s, Null, u"沖縄県"_s, u"乙市"_s, Null}});
        dialog->TXT市町村かな->setText(u"ｦ"_s);
        dialog->Seek市町村かな(0);
        QCOMPARE(codes(), (QStringList{u"9000002"_s, u"9000001"_s, QString()}));
    }

    // The reading index alone: the readings found in reading order, each one's rows in code order, and
    // a limit that can end inside a reading.
    void readingIndexLimit_data()
    {
        QTest::addColumn<int>("limit");
        QTest::addColumn<QStringList>("found");
        QTest::newRow("1") << 1 << QStringList{u"8000001"_s};
        QTest::newRow("inside the second reading")
            << 4 << QStringList{u"8000001"_s, u"8000003"_s, u"8000004"_s, u"8000000"_s};
        QTest::newRow("all") << 10
                             << QStringList{u"8000001"_s, u"8000003"_s, u"8000004"_s, u"8000000"_s,
                                            u"8000002"_s};
    }
    void readingIndexLimit()
    {
        QFETCH(int, limit);
        QFETCH(QStringList, found);
        dictionary.Execute(u"delete from 郵便番号"_s);
        QList<Row> rows;
        for (const auto &[code, reading] : {std::pair{u"8000003"_s, u"ﾏﾁｱ"_s},
                                            {u"8000001"_s, u"ﾏﾁｱ"_s},
                                            {u"8000002"_s, u"ﾏﾁｲ"_s},
                                            {u"8000004"_s, u"ﾏﾁｱ"_s},
                                            {u"8000000"_s, u"ﾏﾁｲ"_s},
                                            {u"8000005"_s, u"ﾑﾗ"_s}})
            rows.append({code, u"ｵｷﾅﾜｹﾝ"_s, reading, Null, u"沖縄県"_s, u"甲市"_s, Null});
        putRows(dictionary, rows);
        ReadingIndex index;
        index.load(dictionary, ReadingIndex::Reading::City);
        QStringList codes;
        for (const std::int64_t id : index.find(dictionary, ReadingIndex::Reading::City, u"ﾏﾁ", limit))
            codes
                << dictionary.scalar(u"select 番号 from 郵便番号 where rowid = ?"_s, {Value(id)}).toString();
        QCOMPARE(codes, found);
    }

    // The readings are read ahead while the dialog opens; what the dictionary holds by the first search
    // is what it finds, a row added in between too.
    void readAheadAndTheFirstSearch_data()
    {
        QTest::addColumn<bool>("added");
        QTest::newRow("as opened") << false;
        QTest::newRow("a row added since") << true;
    }
    void readAheadAndTheFirstSearch()
    {
        QFETCH(bool, added);
        QStringList found{u"2310023"_s, QString()};
        if (added) {
            putRows(dictionary, {{u"2310024"_s, u"ｶﾅｶﾞﾜｹﾝ"_s, u"ﾖｺﾊﾏｼﾅｶｸ"_s, u"ﾔﾏｼﾀﾁｮｳﾆｼ"_s, u"神奈川県"_s,
                                  u"横浜市中区"_s, u"山下町西"_s}});
            found.insert(1, u"2310024"_s);
        }
        dialog->TXT町名かな->setText(u"やました"_s);
        dialog->Seek市町村かな(1);
        QCOMPARE(codes(), found);
        dialog->TXT市町村かな->setText(u"よこはま"_s);
        dialog->Seek市町村かな(0);
        QCOMPARE(codes(), found);
    }

    void capacity_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("code") << u"code"_s;
        QTest::newRow("reading") << u"reading"_s;
        QTest::newRow("prefecture") << u"prefecture"_s;
    }
    // 30,000 rows are shown with the empty row; past them only the empty row and a line that says so,
    // never the rows of the search before.
    void capacity()
    {
        QFETCH(QString, kind);
        const auto search = [&] {
            if (kind == u"code") {
                dialog->TXT郵便番号->setText(u"77"_s);
                dialog->Seek郵便番号();
            } else if (kind == u"reading") {
                dialog->TXT市町村かな->setText(u"なは"_s);
                dialog->Seek市町村かな(0);
            } else {
                dialog->cmb都道府県->setText(u"沖縄県"_s);
                dialog->read市町村();
            }
        };
        putManyRows(dictionary, FmYubinKest::MaxRows);
        search();
        QCOMPARE(dialog->Grid->rowCount(), FmYubinKest::MaxRows + 1);
        QCOMPARE(codes().first(), u"7700000"_s);
        QCOMPARE(codes().last(), QString());
        QCOMPARE(notice(), QString());
        if (kind == u"prefecture")
            QCOMPARE(items(dialog->cmb市町村), QStringList{u"那覇市"_s});

        putRows(dictionary,
                {{u"7799999"_s, u"ｵｷﾅﾜｹﾝ"_s, u"ﾅﾊｼ"_s, u"ﾃｽﾄ"_s, u"沖縄県"_s, u"那覇市"_s, u"最後"_s}});
        // Another file's rows for the reading search: the readings are read again.
        search();
        QCOMPARE(codes(), QStringList{QString()});
        QCOMPARE(notice(), u"該当する住所が30,000件を超えました。条件を絞ってください。"_s);
        QCOMPARE(module.YubinGridArray.rowCount(), 1);
        if (kind == u"prefecture") {
            QCOMPARE(dialog->cmb市町村->count(), 0);
            QCOMPARE(dictionary.scalar(u"select count(*) from 市町村名"_s), Value(0));
        }
        // The next search that finds rows takes the line away.
        dialog->TXT郵便番号->setText(u"1000001"_s);
        dialog->Seek郵便番号();
        QCOMPARE(codes(), (QStringList{u"1000001"_s, QString()}));
        QCOMPARE(notice(), QString());
    }

    void unreadableDictionary_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("code") << u"code"_s;
        QTest::newRow("reading") << u"reading"_s;
        QTest::newRow("town") << u"town"_s;
        QTest::newRow("prefecture") << u"prefecture"_s;
        QTest::newRow("city") << u"city"_s;
    }
    void unreadableDictionary()
    {
        QFETCH(QString, kind);
        pick(dialog->cmb都道府県, u"東京都"_s);
        pick(dialog->cmb市町村, u"千代田区"_s);
        QCOMPARE(codes().size(), 5);
        dictionary.Execute(u"drop table 郵便番号"_s);
        if (kind == u"code") {
            dialog->TXT郵便番号->setText(u"1000001"_s);
            dialog->Seek郵便番号();
        } else if (kind == u"reading") {
            dialog->TXT町名かな->setText(u"ちよだ"_s);
            dialog->TXT町名かな->setFocus();
            dialog->Seek市町村かな(1);
            QVERIFY(!dialog->Grid->hasFocus());
        } else if (kind == u"town") {
            dialog->cmb町名->setText(u"千代田"_s);
            dialog->ReadGrid町名();
            QCOMPARE(dialog->TXT郵便番号->text(), QString());
        } else if (kind == u"prefecture") {
            dialog->read市町村();
            QCOMPARE(dialog->cmb市町村->count(), 0);
        } else {
            dialog->read町名();
            QCOMPARE(dialog->cmb町名->count(), 0);
            QCOMPARE(dialog->TXT郵便番号->text(), QString());
        }
        QCOMPARE(codes(), QStringList{QString()});
        QCOMPARE(notice(), u"郵便番号辞書を読めません。"_s);
        QVERIFY(!dialog->Msg検索->isVisible());
        QCOMPARE(module.AreaSetByCode, kind == u"code" || kind == u"reading");
    }

    // A scratch list that cannot be rewritten: the refill shows nothing and says so; a rewrite that fails
    // half-way leaves the list's rows as they were.
    void unwritableScratchList_data()
    {
        QTest::addColumn<QString>("damage");
        QTest::newRow("no table") << u"drop table 市町村名"_s;
        QTest::newRow("second row refused")
            << u"create trigger refuse before insert on 市町村名 when (select count(*) from 市町村名) >= 1 "
               u"begin select raise(abort, 'refused'); end"_s;
    }
    void unwritableScratchList()
    {
        QFETCH(QString, damage);
        pick(dialog->cmb都道府県, u"北海道"_s);
        const QStringList before = tableColumn(dictionary, u"select * from 市町村名"_s);
        QCOMPARE(before.size(), 2);
        dictionary.Execute(damage);
        pick(dialog->cmb都道府県, u"東京都"_s);
        QCOMPARE(codes(), QStringList{QString()});
        QCOMPARE(notice(), u"郵便番号辞書に書き込めません。"_s);
        QCOMPARE(dialog->cmb市町村->count(), 0);
        if (damage.startsWith(u"create"))
            QCOMPARE(tableColumn(dictionary, u"select * from 市町村名"_s), before);
    }

    // A prefecture's cities in reading order, once each, in the list and its scratch list; all its rows
    // that have a town in the grid; no towns listed yet.
    void prefecturePicked()
    {
        pick(dialog->cmb都道府県, u"北海道"_s);
        QCOMPARE(items(dialog->cmb市町村), (QStringList{u"上千代田町"_s, u"札幌市中央区"_s}));
        pick(dialog->cmb市町村, u"札幌市中央区"_s);
        QCOMPARE(dialog->cmb町名->count(), 2);

        pick(dialog->cmb都道府県, u"東京都"_s);
        QVERIFY(!module.AreaSetByCode);
        QCOMPARE(items(dialog->cmb市町村), (QStringList{u"中央区"_s, u"千代田区"_s, u"港区"_s}));
        QCOMPARE(dialog->cmb市町村->text(), QString());
        QCOMPARE(dialog->cmb町名->count(), 0);
        QCOMPARE(codes(), (QStringList{u"1040061"_s, u"1040045"_s, u"1040046"_s, u"1000001"_s, u"1000002"_s,
                                       u"1010021"_s, u"1010021"_s, u"1049999"_s, u"1050011"_s, u"1050001"_s,
                                       QString()}));
        QCOMPARE(dialog->Grid->currentRow(), 0);
        QCOMPARE(tableColumn(dictionary, u"select * from 市町村名"_s),
                 (QStringList{u"東京都 ﾁｭｳｵｳｸ 中央区"_s, u"東京都 ﾁﾖﾀﾞｸ 千代田区"_s, u"東京都 ﾐﾅﾄｸ 港区"_s}));
        QVERIFY(!dialog->Msg検索->isVisible());
    }

    // Nothing of the prefecture before is left under one without rows.
    void prefectureWithoutRows()
    {
        pick(dialog->cmb都道府県, u"東京都"_s);
        pick(dialog->cmb市町村, u"港区"_s);
        pick(dialog->cmb都道府県, u"山形県"_s);
        QCOMPARE(dialog->cmb市町村->count(), 0);
        QCOMPARE(dialog->cmb町名->count(), 0);
        QCOMPARE(codes(), QStringList{QString()});
        QCOMPARE(notice(), QString());
        QCOMPARE(dictionary.scalar(u"select count(*) from 市町村名"_s), Value(0));
    }

    // A city's towns in reading order, the grid, the scratch list and the code of the first row; a
    // town's rows and code.
    void cityAndTownPicked()
    {
        pick(dialog->cmb都道府県, u"東京都"_s);
        pick(dialog->cmb市町村, u"千代田区"_s);
        QCOMPARE(items(dialog->cmb町名),
                 (QStringList{u"皇居外苑"_s, u"外神田"_s, u"外神田一"_s, u"千代田"_s}));
        QCOMPARE(codes(), (QStringList{u"1000002"_s, u"1010021"_s, u"1010021"_s, u"1000001"_s, QString()}));
        QCOMPARE(dialog->TXT郵便番号->text(), u"1000002"_s);
        QCOMPARE(tableColumn(dictionary, u"select * from 町名"_s),
                 (QStringList{u"皇居外苑 ｺｳｷｮｶﾞｲｴﾝ"_s, u"外神田 ｿﾄｶﾝﾀﾞ"_s, u"外神田一 ｿﾄｶﾝﾀﾞｲﾁ"_s,
                              u"千代田 ﾁﾖﾀﾞ"_s}));

        pick(dialog->cmb町名, u"外神田"_s);
        QCOMPARE(codes(), (QStringList{u"1010021"_s, QString()}));
        QCOMPARE(dialog->TXT郵便番号->text(), u"1010021"_s);
        QCOMPARE(items(dialog->cmb町名).size(), 4);

        // A city without rows: no towns, and no code.
        dialog->cmb市町村->setText(u"架空市"_s);
        dialog->read町名();
        QCOMPARE(dialog->cmb町名->count(), 0);
        QCOMPARE(codes(), QStringList{QString()});
        QCOMPARE(dialog->TXT郵便番号->text(), QString());
    }

    // Every opening rewrites both scratch lists: for no home area they end empty.
    void openingRewritesTheScratchLists()
    {
        dictionary.Execute(u"insert into 市町村名 values ('x', 'ｱ', 'y')"_s);
        dictionary.Execute(u"insert into 町名 values ('z', 'ｱ')"_s);
        dialog.reset();
        openDialog();
        QCOMPARE(dictionary.scalar(u"select count(*) from 市町村名"_s), Value(0));
        QCOMPARE(dictionary.scalar(u"select count(*) from 町名"_s), Value(0));
        QCOMPARE(codes(), QStringList{QString()});

        Database::open(dir->dataFile())
            .Execute(u"update 自社情報 set YubinLocalEriaSw = 1, YubinLocalEria = '東京都港区'"_s);
        dialog.reset();
        openDialog();
        QCOMPARE(items(dialog->cmb市町村).size(), 3);
        QCOMPARE(items(dialog->cmb町名), (QStringList{u"芝公園"_s, u"虎ノ門"_s}));
        QCOMPARE(dialog->TXT郵便番号->text(), u"1050011"_s);
        QCOMPARE(dictionary.scalar(u"select count(*) from 町名"_s), Value(2));
    }

    // The clerk's pick refills also right after a search, which marked the area as set by code.
    void pickAfterSearch()
    {
        dialog->TXT郵便番号->setText(u"1000001"_s);
        dialog->Seek郵便番号();
        QVERIFY(module.AreaSetByCode);
        QCOMPARE(dialog->cmb市町村->count(), 0);
        pick(dialog->cmb都道府県, u"北海道"_s);
        QVERIFY(!module.AreaSetByCode);
        QCOMPARE(items(dialog->cmb市町村), (QStringList{u"上千代田町"_s, u"札幌市中央区"_s}));

        // Moving in the grid shows the row's prefecture without refilling.
        dialog->TXT市町村かな->setText(u"ちよだ"_s);
        dialog->Seek市町村かな(0);
        QTest::keyClick(dialog->Grid, Qt::Key_Down);
        QCOMPARE(dialog->cmb都道府県->text(), u"東京都"_s);
        QCOMPARE(items(dialog->cmb市町村), (QStringList{u"上千代田町"_s, u"札幌市中央区"_s}));
    }

    void keyToKana_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("kana");
        const QString keys = u"1234567890-^qwertyuiopasdfghjkl;:]zxcvbnm,./\\"_s;
        const QString kana = u"ﾇﾌｱｳｴｵﾔﾕﾖﾜﾎﾍﾀﾃｲｽｶﾝﾅﾆﾗｾﾁﾄｼﾊｷｸﾏﾉﾘﾚｹﾑﾂｻｿﾋｺﾐﾓﾈﾙﾒﾛ"_s;
        QCOMPARE(keys.size(), 45);
        QCOMPARE(kana.size(), 45);
        for (int i = 0; i < 45; ++i) {
            QTest::addRow("key %s", qPrintable(keys.mid(i, 1))) << keys.mid(i, 1) << kana.mid(i, 1);
            QTest::addRow("kana %d typed", i) << kana.mid(i, 1) << kana.mid(i, 1);
            if (keys[i].isLetter())
                QTest::addRow("key %s", qPrintable(keys.mid(i, 1).toUpper()))
                    << keys.mid(i, 1).toUpper() << kana.mid(i, 1);
        }
        for (const QString &outside : {u"@"_s, u"["_s, u"!"_s, u"\""_s, u" "_s, u"_"_s, u"ｦ"_s, u"ｧ"_s,
                                       u"ﾞ"_s, u"ﾟ"_s, u"ｰ"_s, u"Ｔ"_s, u"か"_s, u"\b"_s, u"\r"_s})
            QTest::addRow("outside U+%04X", outside[0].unicode()) << outside << QString();
    }
    void keyToKana()
    {
        QFETCH(QString, key);
        QFETCH(QString, kana);
        QCOMPARE(KeyToKana(key[0]), kana);
    }

    void prefectureTypeAhead_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::newRow("t u") << u"tu"_s;
        QTest::newRow("T U") << u"TU"_s;
        QTest::newRow("kana typed") << u"ｶﾅ"_s;
    }
    // The first prefecture in reading order whose reading begins with the kana; its cities follow.
    void prefectureTypeAhead()
    {
        QFETCH(QString, keys);
        type(dialog->cmb都道府県, keys.left(1));
        QCOMPARE(dialog->都道府県カナ, u"ｶ"_s);
        QCOMPARE(dialog->cmb都道府県->text(), u"香川県"_s); // ｶｶﾞﾜｹﾝ before ｶｺﾞｼﾏｹﾝ and ｶﾅｶﾞﾜｹﾝ
        type(dialog->cmb都道府県, keys.mid(1));
        QCOMPARE(dialog->都道府県カナ, u"ｶﾅ"_s);
        QCOMPARE(dialog->cmb都道府県->text(), u"神奈川県"_s);
        QCOMPARE(items(dialog->cmb市町村), QStringList{u"横浜市中区"_s});
        QCOMPARE(codes(), (QStringList{u"2310023"_s, QString()}));
        QVERIFY(dialog->isVisible());
    }

    // A prefix nothing begins with: the list shows no name and starts again; the rest stays.
    void typeAheadWithoutMatch()
    {
        pick(dialog->cmb都道府県, u"東京都"_s);
        type(dialog->cmb都道府県, u"q"_s); // ﾀ
        QCOMPARE(dialog->cmb都道府県->text(), QString());
        QVERIFY(dialog->都道府県カナ.isEmpty());
        QCOMPARE(items(dialog->cmb市町村).size(), 3);
        QCOMPARE(codes().size(), 11);

        // The town list shows its city's rows for no town, and no code.
        pick(dialog->cmb市町村, u"千代田区"_s);
        type(dialog->cmb町名, u"n"_s); // ﾐ
        QCOMPARE(dialog->cmb町名->text(), QString());
        QCOMPARE(codes(), QStringList{QString()});
        QCOMPARE(dialog->TXT郵便番号->text(), QString());
        QVERIFY(dialog->町名カナ.isEmpty());
    }

    // The city and town lists search what their refills listed.
    void cityAndTownTypeAhead()
    {
        pick(dialog->cmb都道府県, u"東京都"_s);
        type(dialog->cmb市町村, u"a"_s); // ﾁ: ﾁｭｳｵｳｸ before ﾁﾖﾀﾞｸ
        QCOMPARE(dialog->cmb市町村->text(), u"中央区"_s);
        QCOMPARE(items(dialog->cmb町名), (QStringList{u"銀座"_s, u"タワー％１"_s, u"タワー２１"_s}));
        type(dialog->cmb市町村, u"9"_s); // ﾖ
        QCOMPARE(dialog->cmb市町村->text(), u"千代田区"_s);
        type(dialog->cmb町名, u"c"_s); // ｿ
        QCOMPARE(dialog->cmb町名->text(), u"外神田"_s);
        QCOMPARE(codes(), (QStringList{u"1010021"_s, QString()}));
        QCOMPARE(dialog->TXT郵便番号->text(), u"1010021"_s);
    }

    // Keys outside the table: with nothing typed they change nothing; after a kana the same prefix is
    // looked up again. Never typed into the list.
    void keysOutsideTheTable()
    {
        pick(dialog->cmb都道府県, u"東京都"_s);
        pick(dialog->cmb市町村, u"千代田区"_s);
        pick(dialog->cmb町名, u"外神田"_s);
        for (const QString &key : {u" "_s, u"@"_s, u"ｦ"_s, u"!"_s}) {
            type(dialog->cmb町名, key);
            QCOMPARE(dialog->cmb町名->text(), u"外神田"_s);
            QCOMPARE(codes(), (QStringList{u"1010021"_s, QString()}));
            QCOMPARE(dialog->TXT郵便番号->text(), u"1010021"_s);
        }
        QTest::keyClick(dialog->cmb町名, Qt::Key_Backspace);
        QCOMPARE(dialog->cmb町名->text(), u"外神田"_s);

        type(dialog->cmb都道府県, u"t"_s);
        QCOMPARE(dialog->cmb都道府県->text(), u"香川県"_s);
        type(dialog->cmb都道府県, u" "_s);
        QCOMPARE(dialog->都道府県カナ, u"ｶ"_s);
        QCOMPARE(dialog->cmb都道府県->text(), u"香川県"_s);
    }

    // Enter and Down move on, Up back, each leaving its list's kana behind; Esc drops them.
    void movingBetweenFields()
    {
        struct Move {
            ComboBox *list;
            Qt::Key key;
            QWidget *to;
        };
        const QList<Move> moves{
            {dialog->cmb都道府県, Qt::Key_Return, dialog->cmb市町村},
            {dialog->cmb都道府県, Qt::Key_Down, dialog->cmb市町村},
            {dialog->cmb都道府県, Qt::Key_Up, dialog->TXT郵便番号},
            {dialog->cmb市町村, Qt::Key_Return, dialog->cmb町名},
            {dialog->cmb市町村, Qt::Key_Up, dialog->cmb都道府県},
            {dialog->cmb町名, Qt::Key_Enter, dialog->TXT番地},
            {dialog->cmb町名, Qt::Key_Down, dialog->TXT番地},
            {dialog->cmb町名, Qt::Key_Up, dialog->cmb市町村},
        };
        pick(dialog->cmb都道府県, u"東京都"_s);
        pick(dialog->cmb市町村, u"港区"_s);
        for (const Move &move : moves) {
            move.list->setFocus();
            const QString text = move.list->text();
            QString &kana = move.list == dialog->cmb都道府県 ? dialog->都道府県カナ
                            : move.list == dialog->cmb市町村 ? dialog->市町村名カナ
                                                             : dialog->町名カナ;
            kana = u"ﾄ"_s;
            QTest::keyClick(move.list, move.key);
            QCOMPARE(QApplication::focusWidget(), move.to);
            // The list neither stepped to another item nor took the key as typed.
            QCOMPARE(move.list->text(), text);
            QVERIFY(kana.isEmpty());
            QVERIFY(dialog->isVisible());
        }

        type(dialog->cmb都道府県, u"t"_s);
        QCOMPARE(dialog->都道府県カナ, u"ｶ"_s);
        QTest::keyClick(dialog->cmb都道府県, Qt::Key_Escape);
        QVERIFY(dialog->都道府県カナ.isEmpty());
        QVERIFY(dialog->isVisible());
        // Kana typed in the city list do not keep Esc from closing.
        pick(dialog->cmb都道府県, u"東京都"_s);
        type(dialog->cmb市町村, u"a"_s);
        QCOMPARE(dialog->市町村名カナ, u"ﾁ"_s);
        QTest::keyClick(dialog->cmb市町村, Qt::Key_Escape);
        QVERIFY(!dialog->isVisible());
    }
};

QTEST_MAIN(PostalSearchTest)
#include "tst_postalsearch.moc"
