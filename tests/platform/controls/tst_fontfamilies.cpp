/*
 * Compares FontFamilies::withoutFoundries with hand-written lists, then checks
 * FontFamilies::installed against a font database that holds one family from two foundries. That
 * state is made by patching the bytes of a real font in asAnotherFoundry and adding the result to
 * the application's fonts. An empty result from the patching means the font could not be used, and
 * the test then skips. The added font is not removed again, so it stays in the database until the
 * process ends.
 */
#include "platform/controls/FontFamilies.h"

#include <QFile>
#include <QFontDatabase>
#include <QSet>
#include <QTest>
#include <QtEndian>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {
// A copy of an installed font under another foundry (the OS/2 table's vendor), as a second maker's
// package of the same family is.
QByteArray asAnotherFoundry(const QString &path, const QByteArray &vendor)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QByteArray font = file.readAll();
    if (font.size() < 12)
        return {};
    // The header is 12 bytes with the table count at byte 4, and 16-byte records follow, with
    // big-endian numbers. The loop condition keeps a cut-off file from being read past its end:
    // the record at i = 2 starts at byte 44 and needs 60 bytes.
    const int tables = qFromBigEndian<quint16>(font.constData() + 4);
    for (int i = 0; i < tables && 12 + 16 * (i + 1) <= font.size(); ++i) {
        const char *record = font.constData() + 12 + 16 * i;
        if (QByteArray(record, 4) != "OS/2")
            continue;
        const quint32 offset = qFromBigEndian<quint32>(record + 8);
        // The vendor takes bytes 58 to 61 of the table, so 62 bytes must be there.
        if (offset + 62 > quint32(font.size()))
            return {};
        // A vendor of exactly four bytes keeps the file's length, and with it the offsets of the
        // tables behind this one.
        font.replace(int(offset) + 58, 4, vendor);
        return font;
    }
    return {};
}
} // namespace

class FontFamiliesTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void withoutFoundries_data();
    void withoutFoundries();
    void installedOnceEach();
};

void FontFamiliesTest::withoutFoundries_data()
{
    QTest::addColumn<QStringList>("families");
    QTest::addColumn<QStringList>("names");

    QTest::newRow("two foundries") << QStringList{u"C059 [urw]"_s, u"C059 [UKWN]"_s, u"D050000L"_s}
                                   << QStringList{u"C059"_s, u"D050000L"_s};
    QTest::newRow("one of them plain")
        << QStringList{u"IPAゴシック"_s, u"IPAゴシック [IPA]"_s} << QStringList{u"IPAゴシック"_s};
    // Both Z entries become one, at the place of the first, so Z stays ahead of A.
    QTest::newRow("order kept") << QStringList{u"Z [a]"_s, u"A"_s, u"Z [b]"_s} << QStringList{u"Z"_s, u"A"_s};
    // Brackets count as a foundry only at the end and behind a name: "[x]" would leave nothing, so
    // it stays whole.
    QTest::newRow("brackets inside a name")
        << QStringList{u"Font [Pro] Sans"_s, u"[x]"_s} << QStringList{u"Font [Pro] Sans"_s, u"[x]"_s};
    QTest::newRow("nothing") << QStringList() << QStringList();
}

void FontFamiliesTest::withoutFoundries()
{
    QFETCH(QStringList, families);
    QFETCH(QStringList, names);
    QCOMPARE(FontFamilies::withoutFoundries(families), names);
}

// A family installed from two foundries is listed once, by its name alone, and that name finds it.
void FontFamiliesTest::installedOnceEach()
{
    const QByteArray copy = asAnotherFoundry(u"/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf"_s, "ZZZZ");
    if (copy.isEmpty())
        QSKIP("IPA Gothic is not installed");
    QVERIFY(QFontDatabase::addApplicationFontFromData(copy) >= 0);
    const QStringList raw = QFontDatabase::families();
    const qsizetype qualified =
        std::count_if(raw.begin(), raw.end(), [](const QString &f) { return f.contains(u" [ZZZZ]"_s); });
    QCOMPARE(qualified, 1); // the fixture does give two foundries

    const QStringList names = FontFamilies::installed();
    // A set drops duplicates, so equal sizes mean that no name is listed twice.
    QCOMPARE(names.size(), QSet<QString>(names.begin(), names.end()).size());
    for (const QString &name : names)
        QVERIFY2(!name.endsWith(u']'), qPrintable(name));
    // The expected name is taken from the database itself, as it need not match the file name. The
    // suffix " [ZZZZ]" is 7 characters long: a space, two brackets and four letters.
    QString gothic;
    for (const QString &f : raw)
        if (f.endsWith(u" [ZZZZ]"_s))
            gothic = f.chopped(7);
    QVERIFY(names.contains(gothic));
    QVERIFY(QFontDatabase::hasFamily(gothic));
}

QTEST_MAIN(FontFamiliesTest)
#include "tst_fontfamilies.moc"
