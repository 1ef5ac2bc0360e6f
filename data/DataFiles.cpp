#include "DataFiles.h"

#include <QDir>
#include <QFile>
#include <sqlite3.h>
#include <stdexcept>

using namespace Qt::StringLiterals;

// The scripts live in this static library's resources, which must be registered by hand.
static void initResources()
{
    Q_INIT_RESOURCE(datafiles);
}

namespace DataFiles {

static QString resourceText(const QString &script)
{
    initResources();
    QFile f(u":/datafiles/"_s + script);
    if (!f.open(QIODevice::ReadOnly))
        throw std::runtime_error("missing script " + script.toStdString());
    return QString::fromUtf8(f.readAll());
}

void createFile(const QString &path, const QString &script)
{
    const QString sql = resourceText(script);
    const QString partial = path + u".part"_s;
    QFile::remove(partial);
    sqlite3 *db = nullptr;
    if (sqlite3_open_v2(partial.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                        nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        throw std::runtime_error("cannot create " + partial.toStdString());
    }
    char *error = nullptr;
    const QByteArray utf8 = u"BEGIN;\n"_s.toUtf8() + sql.toUtf8() + "\nCOMMIT;\n";
    const int rc = sqlite3_exec(db, utf8.constData(), nullptr, nullptr, &error);
    const std::string message = error ? error : "";
    sqlite3_free(error);
    sqlite3_close(db);
    if (rc != SQLITE_OK) {
        QFile::remove(partial);
        throw std::runtime_error(script.toStdString() + ": " + message);
    }
    QFile::remove(path);
    if (!QFile::rename(partial, path))
        throw std::runtime_error("cannot write " + path.toStdString());
}

QStringList createMissing(const QString &folder)
{
    QDir().mkpath(folder);
    QStringList written;
    const QString scripts[][2] = {{DataFileName, u"KestMData2K.sql"_s},
                                  {WorkFileName, u"KestMWork2K.sql"_s},
                                  {YubinFileName, u"yubin2000.sql"_s}};
    for (const auto &s : scripts) {
        const QString path = QDir(folder).filePath(s[0]);
        if (QFile::exists(path))
            continue;
        createFile(path, s[1]);
        written << s[0];
    }
    return written;
}

} // namespace DataFiles
