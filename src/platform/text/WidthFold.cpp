/*
 * Folds unit by unit, so the length never changes: U+FF21 gives 0xFF21 - 0xFF01 + 0x21 = 0x41,
 * "A".
 */
#include "WidthFold.h"

QString WidthFold::toAscii(QStringView text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u >= 0xFF01 && u <= 0xFF5E)
            out += QChar(char16_t(u - 0xFF01 + 0x21));
        else if (u == 0x3000)
            out += u' ';
        else
            out += c;
    }
    return out;
}
