/*
 * Runs GetKanaVariants over a table and checks the katakana and half-width forms it hands back.
 * Fifty rows come from three parallel strings, where one index holds a caption and its two forms.
 * Three more rows cover input outside those captions, and one test function serves them all.
 */
#include "lookup/customer/ModKokyakuKest.h"

#include <QTest>

using namespace Qt::StringLiterals;

// The syllable table behind the initial buttons.
class KanaVariantsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void everyButton_data()
    {
        QTest::addColumn<QString>("initial");
        QTest::addColumn<QString>("katakana"); // "" for none
        QTest::addColumn<QString>("halfWidth");
        const QString captions = u"あいうえおかきくけこさしすせそたちつてとなにぬねのはひふへほまみむめも"
                                 "やいゆえよらりるれろわゐゑを\u3000"_s;
        const QString katakana = u"アイウエオカキクケコサシスセソタチツテトナニヌネノハヒフヘホマミムメモ"
                                 "ヤイユエヨラリルレロワ\0ヱヲ\0"_s;
        const QString halfWidth = u"ｱｲｳｴｵｶｷｸｹｺｻｼｽｾｿﾀﾁﾂﾃﾄﾅﾆﾇﾈﾉﾊﾋﾌﾍﾎﾏﾐﾑﾒﾓ"
                                  "ﾔｲﾕｴﾖﾗﾘﾙﾚﾛﾜ\0ｴｦ\0"_s;
        QCOMPARE(captions.size(), 50);
        QCOMPARE(katakana.size(), 50);
        QCOMPARE(halfWidth.size(), 50);
        for (int i = 0; i < 50; ++i) {
            // U+0000 in a form string marks a caption without that form: index 46, ゐ, has neither,
            // while index 47, ゑ, gives ヱ and ｴ.
            const auto form = [i](const QString &forms) {
                return forms[i] == QChar(0) ? QString() : QString(forms[i]);
            };
            QTest::addRow("%d %s", i, qPrintable(captions.mid(i, 1)))
                << captions.mid(i, 1) << form(katakana) << form(halfWidth);
        }
        QTest::newRow("ん, not a button") << u"ん"_s << u"ン"_s << u"ﾝ"_s;
        QTest::newRow("a katakana initial") << u"ア"_s << QString() << QString();
        QTest::newRow("empty") << QString() << QString() << QString();
    }
    void everyButton()
    {
        QFETCH(QString, initial);
        QFETCH(QString, katakana);
        QFETCH(QString, halfWidth);
        // Both outputs start with text, so a call that left them untouched would fail the rows
        // that expect none.
        std::optional<QString> k = u"x"_s, h = u"x"_s;
        GetKanaVariants(initial, k, h);
        QCOMPARE(k.value_or(QString()), katakana);
        QCOMPARE(h.value_or(QString()), halfWidth);
        // value_or makes no value and an empty text look alike; this tells them apart for the
        // katakana.
        QCOMPARE(k.has_value(), !katakana.isEmpty());
    }
};

QTEST_APPLESS_MAIN(KanaVariantsTest)
#include "tst_kanavariants.moc"
