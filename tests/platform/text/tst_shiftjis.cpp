/*
 * Pins down how ShiftJis weighs a text in bytes and how it shortens one to a byte limit. The first
 * table fixes the weights: 1 for ASCII and half-width katakana, 2 for other characters, including
 * those CP932 lacks. The second relies on these weights and adds that a cut falls only between
 * user-perceived characters, so a result may be shorter than the limit. Each cut is finally
 * measured with byteLength, which ties the two functions together.
 */
#include "platform/text/ShiftJis.h"

#include <QTest>

using namespace Qt::StringLiterals;

class ShiftJisTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void byteLength_data();
    void byteLength();
    void cutToBytes_data();
    void cutToBytes();
};

void ShiftJisTest::byteLength_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("bytes");

    QTest::newRow("empty") << QString() << 0;
    QTest::newRow("ascii") << u"ABC 123"_s << 7;
    // The voiced mark ﾞ is a character of its own here, so ｳﾞ weighs 2 and the whole text 4.
    QTest::newRow("half-width katakana") << u"ｱｲｳﾞ"_s << 4;
    QTest::newRow("kanji and kana") << u"見積書かナ"_s << 10;
    QTest::newRow("full-width latin and space") << u"ＡＢ\u3000"_s << 6;
    // Four half-width kana, a space, five ASCII characters and another space make 11; the five
    // full-width characters add 10, giving 21.
    QTest::newRow("mixed") << u"ﾎﾞﾙﾄ M8x20 六角ボルト"_s << 21;
    QTest::newRow("small roman numeral, in CP932") << u"ⅰⅱ"_s << 4;
    QTest::newRow("circled digit, in CP932") << u"①"_s << 2;
    QTest::newRow("NEC selected kanji 髙") << u"髙橋"_s << 4;
    QTest::newRow("wave dash, not in CP932") << u"〜"_s << 2;
    QTest::newRow("yen sign, not in CP932") << u"¥"_s << 2;
    // The pair counts as one character of 2 bytes, not 2 for each half: 𠮷, 野 and 家 make 6.
    QTest::newRow("surrogate pair 𠮷") << u"𠮷野家"_s << 6;
    QTest::newRow("emoji") << u"A😀B"_s << 4;
    // An unpaired half weighs 2 like a whole pair, so with the A the text is 3.
    QTest::newRow("lone surrogate") << QString(QChar(0xD800)) + u"A" << 3;
}

void ShiftJisTest::byteLength()
{
    QFETCH(QString, text);
    QFETCH(int, bytes);
    QCOMPARE(ShiftJis::byteLength(text), bytes);
}

void ShiftJisTest::cutToBytes_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("maxBytes");
    QTest::addColumn<QString>("kept");

    const QString fullWidth25 = QString(25, u'あ');
    QTest::newRow("25 full-width to 20") << fullWidth25 << 40 << QString(20, u'あ');
    QTest::newRow("45 half-width to 40") << QString(45, u'a') << 40 << QString(40, u'a');
    QTest::newRow("45 half-width kana to 40") << QString(45, u'ｱ') << 40 << QString(40, u'ｱ');
    // 39 + 2 would be 41, so the kanji goes and one byte of the limit stays unused.
    QTest::newRow("kanji across the limit") << QString(39, u'a') + u"品" << 40 << QString(39, u'a');
    QTest::newRow("kanji at the limit") << QString(38, u'a') + u"品b" << 40 << QString(38, u'a') + u"品";
    QTest::newRow("exactly 40 kept") << QString(20, u'品') << 40 << QString(20, u'品');
    QTest::newRow("shorter kept") << u"ボルト M8"_s << 40 << u"ボルト M8"_s;
    QTest::newRow("non-CP932 kept as it is") << u"𠮷野家の〜弁当😀"_s << 40 << u"𠮷野家の〜弁当😀"_s;
    // 38 + 2 passes the limit of 39. Both halves of the emoji must go, since keeping one would
    // leave a broken pair.
    QTest::newRow("surrogate pair not split") << QString(38, u'a') + u"😀" << 39 << QString(38, u'a');
    QTest::newRow("surrogate pair at the limit")
        << QString(38, u'a') + u"😀x" << 40 << QString(38, u'a') + u"😀";
    // A user-perceived character is never split, whatever its code points weigh.
    const QString kaWithMark = u"か\u3099"_s; // か and a separate combining voiced mark: 4 bytes
    QTest::newRow("combining voiced mark kept with its kana")
        << QString(36, u'a') + kaWithMark + u"b" << 40 << QString(36, u'a') + kaWithMark;
    // 37 + 4 is 41. The kana alone would end at 39, but keeping it without its mark would change
    // the character.
    QTest::newRow("kana and combining mark dropped together")
        << QString(37, u'a') + kaWithMark << 40 << QString(37, u'a');
    // The kana would end exactly at 40 and only its mark would pass the limit; still both are
    // dropped.
    QTest::newRow("combining mark alone would fit")
        << QString(38, u'a') + kaWithMark << 40 << QString(38, u'a');
    const QString kuzuIvs = u"葛\U000E0100"_s; // ideograph and variation selector: 4 bytes
    QTest::newRow("variation sequence whole") << u"葛城"_s + kuzuIvs << 8 << u"葛城"_s + kuzuIvs;
    // 葛城 takes 4 bytes and a bare 葛 would fill the 6, yet the ideograph is not kept without its
    // selector.
    QTest::newRow("variation sequence not split") << u"葛城"_s + kuzuIvs << 6 << u"葛城"_s;
    const QString flag = u"\U0001F1EF\U0001F1F5"_s; // two regional indicators: one flag, 4 bytes
    QTest::newRow("flag not split") << QString(37, u'a') + flag << 40 << QString(37, u'a');
    QTest::newRow("flag whole") << QString(36, u'a') + flag + u"x" << 40 << QString(36, u'a') + flag;
    QTest::newRow("emoji with skin tone not split")
        << QString(37, u'a') + u"\U0001F44D\U0001F3FD"_s << 40 << QString(37, u'a');
    // The half-width voiced mark is a byte of its own in CP932 but extends its kana as a character.
    QTest::newRow("half-width voiced mark stays with its kana")
        << QString(39, u'a') + u"ﾎﾞ"_s << 40 << QString(39, u'a');
    // 38 + 1 + 1 reaches 40 exactly, so the pair stays. In the row before, it would have ended at
    // 41.
    QTest::newRow("half-width voiced kana whole")
        << QString(38, u'a') + u"ﾎﾞ"_s << 40 << QString(38, u'a') + u"ﾎﾞ"_s;
    QTest::newRow("lone surrogate is one character")
        << QString(38, u'a') + QChar(0xD800) + u"b" << 40 << QString(38, u'a') + QChar(0xD800);
    QTest::newRow("zero bytes") << u"abc"_s << 0 << QString();
    QTest::newRow("empty") << QString() << 40 << QString();
}

void ShiftJisTest::cutToBytes()
{
    QFETCH(QString, text);
    QFETCH(int, maxBytes);
    QFETCH(QString, kept);
    const QString cut = ShiftJis::cutToBytes(text, maxBytes);
    QCOMPARE(cut, kept);
    // Checks the limit apart from the expected text, so a wrong row in the table cannot hide an
    // overlong result.
    QVERIFY(ShiftJis::byteLength(cut) <= maxBytes);
}

QTEST_GUILESS_MAIN(ShiftJisTest)
#include "tst_shiftjis.moc"
