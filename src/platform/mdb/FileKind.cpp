#include "FileKind.h"

#include <QFile>
#include <QFileInfo>
#include <cstring>

FileKind fileKind(const QString &path)
{
    const QFileInfo info(path);
    if (path.isEmpty() || !info.exists())
        return FileKind::Missing;
    if (info.isDir())
        return FileKind::Folder;
    // A pipe or a device is no database, and opening one could wait for ever.
    if (!info.isFile())
        return FileKind::Other;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return FileKind::Unreadable;
    // A Jet page 0 begins 00 01 00 00 "Standard Jet DB" 00, the version at 0x14: 0 Jet 3, 1 Jet 4 (2 and
    // later are the "Standard ACE DB" files of Access 2007 on, which this program does not read).
    char head[32] = {};
    const qint64 got = file.read(head, sizeof head);
    if (got < 0)
        return FileKind::Unreadable;
    if (got == 0)
        return file.size() == 0 ? FileKind::Empty : FileKind::Unreadable;
    static const char sqlite[] = "SQLite format 3"; // with its terminating zero: 16 bytes
    if (got >= 16 && std::memcmp(head, sqlite, 16) == 0)
        return FileKind::SQLite;
    static const char jet[] = "\x00\x01\x00\x00Standard Jet DB";
    if (got > 0x14 && std::memcmp(head, jet, sizeof jet) == 0) {
        if (head[0x14] == 0)
            return FileKind::Jet3;
        if (head[0x14] == 1)
            return FileKind::Jet4;
    }
    return FileKind::Other;
}
