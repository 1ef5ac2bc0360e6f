#pragma once
#include <QString>
#include <functional>

struct sqlite3;

// The pieces the data files are made of, for this folder's own use.
namespace DataFiles {

// Writes a new database file at path: fill runs inside one transaction on a file beside it, which then
// takes the path's place. Whatever fill throws removes the half-made file and passes on.
void writeFile(const QString &path, const std::function<void(sqlite3 *)> &fill);

// Runs one delivered script (a resource name such as "yubin2000.sql").
void runScript(sqlite3 *db, const QString &script);

} // namespace DataFiles
