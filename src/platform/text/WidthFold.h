#pragma once
#include <QString>
#include <QStringView>

namespace WidthFold {
// Full-width ASCII forms (U+FF01..U+FF5E, as an input method types them) and the ideographic space
// folded to their ASCII counterparts; every other character stays.
QString toAscii(QStringView text);
} // namespace WidthFold
