#include "ReportFonts.h"

#include "ReportDocument.h"
#include "ReportError.h"

#include <QFontDatabase>
#include <QHash>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// What a layout's family is drawn in: itself when installed, else its first installed substitute.
struct Drawn {
    QStringList substitutes; // as they were when this was found
    QString family;
    bool installed = false;
};

const Drawn &drawn(const QString &family)
{
    static QHash<QString, Drawn> found;
    const QStringList substitutes = QFont::substitutes(family);
    auto it = found.constFind(family);
    if (it != found.constEnd() && it->substitutes == substitutes)
        return *it;
    Drawn d{substitutes, family, false};
    if (!family.isEmpty() && QFontDatabase::hasFamily(family)) {
        d.installed = true;
    } else {
        for (const QString &substitute : substitutes)
            if (QFontDatabase::hasFamily(substitute)) {
                d.family = substitute;
                d.installed = true;
                break;
            }
    }
    return *found.insert(family, d);
}

} // namespace

namespace ReportFonts {

bool isInstalled(const QString &family)
{
    return !family.isEmpty() && drawn(family).installed;
}

QString installedFamily(const QString &family)
{
    return drawn(family).family;
}

QStringList missing(const ReportDocument &document)
{
    QStringList absent;
    for (const QString &family : document.fontFamilies())
        if (!family.isEmpty() && !isInstalled(family))
            absent.append(family);
    return absent;
}

void requireInstalled(const ReportDocument &document)
{
    const QStringList absent = missing(document);
    if (absent.isEmpty())
        return;
    QStringList named;
    for (const QString &family : absent) {
        // Qt keeps the substitutes in lower case.
        const QStringList substitutes = QFont::substitutes(family);
        named.append(substitutes.isEmpty() ? family : family + u" (" + substitutes.join(u", "_s) + u')');
    }
    throw ReportError(ReportError::Kind::FontsMissing,
                      u"印刷に使うフォントがありません: "_s + named.join(u"、"_s), absent);
}

QFont qfont(const ReportFont &font)
{
    // The installed family itself: Qt finds it through the substitution too, but only after asking
    // fontconfig for the fallbacks of a family it does not know, some milliseconds a font at first use.
    QFont f(installedFamily(font.family));
    f.setPixelSize(std::max(1, int(std::lround(font.size * 20))));
    f.setBold(font.bold);
    // The same glyph advances on every device, so lines break alike on screen, paper and PDF.
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

} // namespace ReportFonts
