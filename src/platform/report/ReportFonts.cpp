#include "ReportFonts.h"

#include "ReportDocument.h"
#include "ReportError.h"

#include <QFontDatabase>

#include <cmath>

using namespace Qt::StringLiterals;

namespace ReportFonts {

bool isInstalled(const QString &family)
{
    if (family.isEmpty())
        return false;
    if (QFontDatabase::hasFamily(family))
        return true;
    for (const QString &substitute : QFont::substitutes(family))
        if (QFontDatabase::hasFamily(substitute))
            return true;
    return false;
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
    QFont f(font.family);
    f.setPixelSize(std::max(1, int(std::lround(font.size * 20))));
    f.setBold(font.bold);
    // The same glyph advances on every device, so lines break alike on screen, paper and PDF.
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

} // namespace ReportFonts
