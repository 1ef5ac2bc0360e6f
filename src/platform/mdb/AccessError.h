#pragma once
#include "platform/db/DbError.h"

#include <QString>

// A foreign Access file that could not be read: why, and which file. A DbError, so that a caller that reads
// either an SQLite or an Access file catches one kind of error; number() is the nearest Jet error number.
class AccessError : public DbError {
public:
    enum class Cause {
        Missing,      // no file, or a folder, at the path
        Unreadable,   // no permission to read it
        NotAccess,    // not a Jet 3 or Jet 4 database (empty, text, SQLite, Access 2007 ...)
        Damaged,      // an Access header, but not readable as one; the reader crashed or gave bad output
        NoTable,      // no such table in the file
        TimedOut,     // the reader did not finish in time and was ended
        ReaderFailed, // the reader program could not be started
    };

    AccessError(Cause cause, const QString &path, const QString &description);

    Cause cause() const { return cause_; }
    QString path() const { return path_; }

private:
    Cause cause_;
    QString path_;
};
