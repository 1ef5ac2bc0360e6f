#pragma once
#include <QString>
#include <QStringList>

// Makes the program's three database files from their delivered scripts.
namespace DataFiles {

inline const QString DataFileName = QStringLiteral("KestMData2K.mdb");
inline const QString WorkFileName = QStringLiteral("KestMWork2K.mdb");
inline const QString YubinFileName = QStringLiteral("yubin2000.mdb");

// Writes into folder each of the three files that is missing; an existing file is never touched.
// Returns the names written. The postal dictionary holds the national list read from postalPackage
// (the unpacked package folder, see PostalPackage.cpp), or the tests' small sample when none is given.
// Throws std::runtime_error when a script or the package fails (the half-made file is removed).
struct PostalCounts;
QStringList createMissing(const QString &folder, const QString &postalPackage = QString(),
                          PostalCounts *postalCounts = nullptr);

// Writes one file from scripts run in order (resource names such as "KestMData2K.sql").
void createFile(const QString &path, const QStringList &scripts);

// Counts of one national dictionary made from the package.
struct PostalCounts {
    int entries = 0;    // every entry of the package's lists
    int left = 0;       // what remains without the version row, the area rows and the business rows
    int duplicates = 0; // exact copies of a row already stored
    int stored = 0;
    QString version; // the package's version row, as it reads
};

// Writes the postal dictionary at path with the rows of the package folder.
PostalCounts createPostalDictionary(const QString &path, const QString &postalPackage);

} // namespace DataFiles
