/*
 * Turns Qt's list of font families into plain family names, dropping private families first and
 * then merging the entries that differ only in foundry.
 */
#include "FontFamilies.h"

#include <QFontDatabase>
#include <QSet>

using namespace Qt::StringLiterals;

QStringList FontFamilies::withoutFoundries(const QStringList &families)
{
    QStringList names;
    QSet<QString> seen;
    for (const QString &family : families) {
        QString name = family;
        // "Family [foundry]": Qt's form, with the foundry last in brackets.
        if (const qsizetype open = name.lastIndexOf(u" ["_s); open > 0 && name.endsWith(u']'))
            name.truncate(open);
        // The check uses the shortened name, so "C059 [urw]" and "C059 [UKWN]" give one "C059", at
        // the first one's place.
        if (!seen.contains(name)) {
            seen.insert(name);
            names.append(name);
        }
    }
    return names;
}

QStringList FontFamilies::installed()
{
    QStringList families;
    for (const QString &family : QFontDatabase::families())
        if (!QFontDatabase::isPrivateFamily(family))
            families.append(family);
    return withoutFoundries(families);
}
