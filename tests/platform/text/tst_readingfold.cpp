/*
 * Compares ReadingFold::fold with fixed expected texts and with ICU's transliterators, so the fold
 * can be rewritten without changing its results. The fixed rows state the contract: kana become
 * half-width katakana, full-width ASCII becomes plain ASCII, and other characters stay. A second
 * group checks that different spellings of one reading meet in one text. The last test treats
 * byRules as the reference and runs single characters, pairs and random mixes through both. No
 * state passes between the tests.
 */
#include "platform/text/ReadingFold.h"

#include <QRandomGenerator>
#include <QTest>
#include <unicode/translit.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <memory>

using namespace Qt::StringLiterals;

class ReadingFoldTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void fold_data();
    void fold();
    void scriptsMeet_data();
    void scriptsMeet();
    void sameAsTheRules();
};

void ReadingFoldTest::fold_data()
{
    QTest::addColumn<QString>("reading");
    QTest::addColumn<QString>("folded");

    QTest::newRow("empty") << QString() << QString();
    QTest::newRow("hiragana") << u"あおぞら"_s << u"ｱｵｿﾞﾗ"_s;
    // A voiced kana becomes two characters: ゾ turns into ｿ followed by ﾞ, so the four characters
    // here fold to five.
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
    // The row's expected text is then folded itself, so each expected value must be a fixed point:
    // ｱｵｿﾞﾗ has to come back as ｱｵｿﾞﾗ.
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
    // Comparing with the first form is enough to make the forms equal to one another. The fold's
    // actual value is left to the other tests.
    for (const QString &form : forms)
        QCOMPARE(ReadingFold::fold(form), ReadingFold::fold(forms.first()));
}

namespace {
// The fold as ICU's two transliterators give it, step by step.
QString byRules(const QString &reading)
{
    UErrorCode status = U_ZERO_ERROR;
    // Static, so each transliterator is built once and reused by the many thousand calls below.
    static const std::unique_ptr<icu::Transliterator> kana(
        icu::Transliterator::createInstance("Hiragana-Katakana", UTRANS_FORWARD, status));
    static const std::unique_ptr<icu::Transliterator> width(
        icu::Transliterator::createInstance("Fullwidth-Halfwidth", UTRANS_FORWARD, status));
    icu::UnicodeString text(reinterpret_cast<const UChar *>(reading.utf16()), int32_t(reading.size()));
    // The kana step runs only when a character from U+3041 to U+309F is present. Text without one
    // goes straight to the width step, so a mark can fold differently beside hiragana than alone.
    const bool hiragana = std::any_of(reading.begin(), reading.end(),
                                      [](QChar c) { return c.unicode() >= 0x3041 && c.unicode() <= 0x309F; });
    if (kana && hiragana)
        kana->transliterate(text);
    if (width)
        width->transliterate(text);
    return QString(reinterpret_cast<const QChar *>(text.getBuffer()), text.length());
}
} // namespace

// Texts of kana, marks, full-width and half-width forms and ASCII in any mix, with a kanji, a voiced or
// combining mark or a sign among them, fold as ICU's rules fold them.
void ReadingFoldTest::sameAsTheRules()
{
    QString alphabet;
    for (char16_t c = 0x20; c < 0x7F; ++c)
        alphabet += QChar(c);
    for (char16_t c = 0x3000; c <= 0x30FF; ++c)
        alphabet += QChar(c);
    for (char16_t c = 0xFF01; c <= 0xFF9F; ++c)
        alphabet += QChar(c);
    // U+3099 and U+309A are already in the range from U+3000, so the random draw picks them twice
    // as often. The kanji and ￥ lie outside the three ranges.
    alphabet += u"株\u3099\u309A￥"_s;
    for (const QChar c : std::as_const(alphabet))
        QCOMPARE(ReadingFold::fold(QString(c)), byRules(QString(c)));
    // Every pair, alone, after hiragana (the kana step runs) and before katakana; then longer mixes.
    for (const QChar a : std::as_const(alphabet))
        for (const QChar b : std::as_const(alphabet))
            for (const QString &t : QStringList{QString(a) + b, u"あ"_s + a + b, QString(a) + b + u"ア"_s})
                QVERIFY2(ReadingFold::fold(t) == byRules(t), qPrintable(t));
    // The fixed seed gives the same 20000 texts on every run, so a failure can be repeated.
    // Lengths run from 2 to 8, since bounded(7) gives 0 to 6.
    QRandomGenerator random(25);
    for (int i = 0; i < 20000; ++i) {
        QString text;
        const int length = 2 + random.bounded(7);
        for (int k = 0; k < length; ++k)
            text += alphabet[random.bounded(int(alphabet.size()))];
        QVERIFY2(
            ReadingFold::fold(text) == byRules(text),
            qPrintable(text + u" → "_s + ReadingFold::fold(text) + u", by the rules "_s + byRules(text)));
    }
}

QTEST_APPLESS_MAIN(ReadingFoldTest)
#include "tst_readingfold.moc"
