#pragma once
#include <QString>
#include <QStringView>

// Lengths in CP932 (windows-31j), the code page the stored texts are measured in. A character that
// CP932 cannot hold counts as 2 bytes and is kept as it is: texts are never converted.
namespace ShiftJis {
int byteLength(QStringView text);
// The longest prefix of whole characters within maxBytes; a surrogate pair is one character.
QString cutToBytes(QStringView text, int maxBytes);
} // namespace ShiftJis
