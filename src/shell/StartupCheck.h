#pragma once
#include "platform/db/DbError.h"

#include <QString>
#include <QStringList>

class Database;

// Why the program cannot start: a sentence that tells the clerk what is wrong and what to do, and the
// engine's own report when the engine gave one (number() 0 when the check was the program's own).
class StartupError : public DbError {
public:
    StartupError(const QString &sentence, const DbError &engine);
    explicit StartupError(const QString &sentence);

    QString sentence() const { return told; }
    bool fromEngine() const { return number() != 0; }
    // The sentence, then "実行時エラー 'N':" and the engine's text when there is one.
    QString message() const;

private:
    QString told;
};

// The checks the start makes of the data file and the work file before it uses them.
namespace StartupCheck {

enum class Role { DataFile, WorkFile };

// "データファイル" or "作業ファイル".
QString roleName(Role role);
// The tables the program reads and writes in the file (a view of the name will do); 印刷フォーム is not
// among them, since the start creates it when the file lacks it.
QStringList requiredTables(Role role);
// The required tables the file lacks, in the order above. Throws DbError when the file cannot be read.
QStringList missingTables(Database &db, Role role);
// A sentence for the clerk on a failure to open or set up the file at path: a missing folder or file,
// a read-only file or folder, a file another program holds, a damaged file, a full disk.
QString explain(const DbError &error, const QString &path, Role role);
// The engine's quick check of the file at path, on a read-only connection of its own: nothing when it is
// sound, else its first findings (a file too damaged to be read gives the engine's reason). A file that
// cannot be opened at all gives nothing: that is for the start to tell.
QStringList quickCheck(const QString &path);
// Tries a write that changes nothing; false when the file takes no writes (read-only). Throws DbError
// for any other failure.
bool takesWrites(Database &db, Role role);

} // namespace StartupCheck
