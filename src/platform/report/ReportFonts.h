#pragma once
#include "ReportTypes.h"

#include <QFont>
#include <QString>
#include <QStringList>

struct ReportDocument;

// The fonts of the reports. A layout names a family as stored ("ＭＳ Ｐ明朝"); the program maps such names
// to installed families with QFont::insertSubstitution, and the engine draws through that mapping.
namespace ReportFonts {

// The family is installed, or one of its substitutes is.
bool isInstalled(const QString &family);
// The family the texts of that family are drawn in: itself when installed, else its first installed
// substitute; itself when neither is.
QString installedFamily(const QString &family);
// The families of the document's texts that are not installed, neither themselves nor through a
// substitute, as the layout names them (a text without a family is drawn in the default font).
QStringList missing(const ReportDocument &document);
// Throws ReportError (FontsMissing) naming them, and their substitutes, when any is missing.
void requireInstalled(const ReportDocument &document);

// The font to lay out and draw with: its pixel size is the point size in twips (20 a point), so on a
// painter that works in twips it has the size the layout asks for.
QFont qfont(const ReportFont &font);

} // namespace ReportFonts
