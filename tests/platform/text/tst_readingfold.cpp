#include "platform/text/ReadingFold.h"

#include <QTest>

using namespace Qt::StringLiterals;

class ReadingFoldTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void fold_data();
    void fold();
    void scriptsMeet_data();
    void scriptsMeet();
};

void ReadingFoldTest::fold_data()
{
    QTest::addColumn<QString>("reading");
    QTest::addColumn<QString>("folded");

    QTest::newRow("empty") << QString() << QString();
    QTest::newRow("hiragana") << u"あおぞら"_s << u"ｱｵｿﾞﾗ"_s;
    QTest::newRow("katakana") << u"アオゾラ"_s << u"ｱｵｿﾞﾗ"_s;
    QTest::newRow("half-width stays") << u"ｱｵｿﾞﾗ"_s << u"ｱｵｿﾞﾗ"_s;
    QTest::newRow("semi-voiced and long vowel") << u"ぱーてぃー"_s << u"ﾊﾟｰﾃｨｰ"_s;
    QTest::newRow("ゔ") << u"ゔぁいおりん"_s << u"ｳﾞｧｲｵﾘﾝ"_s;
    QTest::newRow("small kana") << u"きゃっしゅ"_s << u"ｷｬｯｼｭ"_s;
    QTest::newRow("ゐ and ゑ have no half-width form") << u"ゐゑヰヱ"_s << u"ヰヱヰヱ"_s;
    QTest::newRow("full-width ASCII") << u"ＡＢＣ１２３－"_s << u"ABC123-"_s;
    QTest::newRow("ideographic space") << u"やまだ\u3000たろう"_s << u"ﾔﾏﾀﾞ ﾀﾛｳ"_s;
    QTest::newRow("ASCII stays, case kept") << u"Abc 1-2"_s << u"Abc 1-2"_s;
    QTest::newRow("kanji stay") << u"株式会社あお"_s << u"株式会社ｱｵ"_s;
    QTest::newRow("mixed scripts") << u"ｶﾌﾞしきガイシャ"_s << u"ｶﾌﾞｼｷｶﾞｲｼｬ"_s;
}

void ReadingFoldTest::fold()
{
    QFETCH(QString, reading);
    QFETCH(QString, folded);
    QCOMPARE(ReadingFold::fold(reading), folded);
    // Folding twice changes nothing, whichever way the second one goes.
    QCOMPARE(ReadingFold::fold(folded), folded);
}

// Every way of writing one reading comes out the same.
void ReadingFoldTest::scriptsMeet_data()
{
    QTest::addColumn<QStringList>("forms");

    QTest::newRow("あおき") << QStringList{u"あおき"_s, u"アオキ"_s, u"ｱｵｷ"_s};
    QTest::newRow("がっこう") << QStringList{u"がっこう"_s, u"ガッコウ"_s, u"ｶﾞｯｺｳ"_s};
    QTest::newRow("ぴーしー") << QStringList{u"ぴーしー"_s, u"ピーシー"_s, u"ﾋﾟｰｼｰ"_s};
    QTest::newRow("digits") << QStringList{u"１０"_s, u"10"_s};
}

void ReadingFoldTest::scriptsMeet()
{
    QFETCH(QStringList, forms);
    for (const QString &form : forms)
        QCOMPARE(ReadingFold::fold(form), ReadingFold::fold(forms.first()));
}

QTEST_APPLESS_MAIN(ReadingFoldTest)
#include "tst_readingfold.moc"
