#pragma once
#include <QString>
#include <QStringList>

// Makes the program's three database files from their delivered scripts.
namespace DataFiles {

inline const QString DataFileName = QStringLiteral("KestMData2K.mdb");
inline const QString WorkFileName = QStringLiteral("KestMWork2K.mdb");
inline const QString YubinFileName = QStringLiteral("yubin2000.mdb");

// Writes into folder each of the three files that is missing; an existing file is never touched.
// Returns the names written. Throws std::runtime_error when a script fails (the half-made file is
// removed).
QStringList createMissing(const QString &folder);

// Writes one file from one script (a resource name such as "KestMData2K.sql").
void createFile(const QString &path, const QString &script);

} // namespace DataFiles
