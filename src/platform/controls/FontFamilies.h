#pragma once
#include <QStringList>

// The font families a user picks from, each once and by the name the user knows. Qt lists a family that
// several foundries make as "C059 [urw]" and "C059 [UKWN]"; a font named by its family alone takes any
// of them.
namespace FontFamilies {
// The installed families, without the program's private ones, in Qt's order.
QStringList installed();
// A list as QFontDatabase::families gives it, with the foundries dropped and each family once.
QStringList withoutFoundries(const QStringList &families);
} // namespace FontFamilies
