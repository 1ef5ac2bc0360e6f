#pragma once
#include <QString>

// What a file is, told by its first bytes (and, for the kinds that are no database, why not).
enum class FileKind {
    Missing,    // nothing at the path
    Folder,     // a folder at the path
    Unreadable, // there, but it cannot be opened for reading
    Empty,      // a file of no bytes
    Jet3,       // Access 97
    Jet4,       // Access 2000
    SQLite,
    Other, // any other content, an Access 2007 file and a header cut short included
};

FileKind fileKind(const QString &path);
