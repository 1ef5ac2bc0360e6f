#pragma once
#include <QString>
#include <QStringView>

// Lengths in CP932 (windows-31j), the code page the stored texts are measured in. A character that
// CP932 cannot hold counts as 2 bytes and is kept as it is: texts are never converted.
namespace ShiftJis {
int byteLength(QStringView text);
// The longest prefix within maxBytes that ends between user-perceived characters (graphemes): a base
// character and its combining marks, variation selectors or joined emoji are kept or dropped together.
QString cutToBytes(QStringView text, int maxBytes);
} // namespace ShiftJis
