/*
 * Builds SQLite files from SQL scripts held in the program's resources. createMissing picks the
 * files that are absent, and each is filled through writeFile, which works on a partial file and
 * moves it into place only after the commit and close. A failure while filling therefore leaves no
 * file under the final name.
 */
#include "DataFiles.h"

#include "SqliteFile.h"

#include <QDir>
#include <QFile>
#include <sqlite3.h>
#include <stdexcept>

using namespace Qt::StringLiterals;

// The scripts live in this static library's resources, which must be registered by hand.
static void initResources()
{
    // Kept outside the namespace because the macro declares a global function and does not work
    // inside one.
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

void runScript(sqlite3 *db, const QString &script)
{
    char *error = nullptr;
    const QByteArray utf8 = resourceText(script).toUtf8();
    const int rc = sqlite3_exec(db, utf8.constData(), nullptr, nullptr, &error);
    // The message belongs to SQLite, so it is copied and freed before anything can be thrown.
    const std::string message = error ? error : "";
    sqlite3_free(error);
    if (rc != SQLITE_OK)
        throw std::runtime_error(script.toStdString() + ": " + message);
}

void writeFile(const QString &path, const std::function<void(sqlite3 *)> &fill)
{
    const QString partial = path + u".part"_s;
    // A leftover from an interrupted run would otherwise be opened again with its old contents.
    QFile::remove(partial);
    sqlite3 *db = nullptr;
    if (sqlite3_open_v2(partial.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                        nullptr) != SQLITE_OK) {
        // SQLite usually hands back a handle even when opening fails, and it must still be closed.
        sqlite3_close(db);
        throw std::runtime_error("cannot create " + partial.toStdString());
    }
    try {
        // One transaction: a file is written whole or not at all.
        if (sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr) != SQLITE_OK)
            throw std::runtime_error(sqlite3_errmsg(db));
        // The transaction is already open here, so neither fill nor a script may begin its own;
        // SQLite does not nest them.
        fill(db);
        if (sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK)
            throw std::runtime_error(sqlite3_errmsg(db));
    } catch (...) {
        // Closing drops the uncommitted work, and comes before the removal because Windows does
        // not delete an open file.
        sqlite3_close(db);
        QFile::remove(partial);
        throw;
    }
    sqlite3_close(db);
    // QFile::rename does not overwrite, so an old file has to go first.
    QFile::remove(path);
    if (!QFile::rename(partial, path))
        throw std::runtime_error("cannot write " + path.toStdString());
}

void createFile(const QString &path, const QStringList &scripts)
{
    writeFile(path, [&](sqlite3 *db) {
        for (const QString &script : scripts)
            runScript(db, script);
    });
}

QStringList createMissing(const QString &folder, const QString &postalPackage, PostalCounts *postalCounts)
{
    QDir().mkpath(folder);
    QStringList written;
    // The name is listed only after the write succeeds. If one throws, files made before it stay
    // and later ones are not tried.
    const auto make = [&](const QString &name, const std::function<void(const QString &)> &write) {
        const QString path = QDir(folder).filePath(name);
        if (QFile::exists(path))
            return;
        write(path);
        written << name;
    };
    make(DataFileName, [](const QString &path) { createFile(path, {u"KestMData2K.sql"_s}); });
    make(WorkFileName, [](const QString &path) { createFile(path, {u"KestMWork2K.sql"_s}); });
    make(YubinFileName, [&](const QString &path) {
        // The counts are filled only when a package is read; for the sample or an existing
        // dictionary the caller's values stay as they were.
        if (postalPackage.isEmpty())
            createFile(path, {u"yubin2000.sql"_s, u"yubin2000-sample.sql"_s});
        else if (postalCounts)
            *postalCounts = createPostalDictionary(path, postalPackage);
        else
            createPostalDictionary(path, postalPackage);
    });
    return written;
}

} // namespace DataFiles
