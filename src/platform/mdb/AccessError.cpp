#include "AccessError.h"

static int jetNumber(AccessError::Cause cause)
{
    switch (cause) {
    case AccessError::Cause::Missing:
        return 3024; // could not find file
    case AccessError::Cause::Unreadable:
        return 3051; // cannot open the file: in use or no permission
    case AccessError::Cause::NotAccess:
        return 3343; // unrecognised database format
    case AccessError::Cause::Damaged:
    case AccessError::Cause::TimedOut:
        return 3049; // cannot open the database: not a database, or the file is damaged
    case AccessError::Cause::NoTable:
        return 3078; // cannot find the input table
    case AccessError::Cause::ReaderFailed:
        return 3170; // could not find the driver for the format
    }
    return 3049;
}

AccessError::AccessError(Cause cause, const QString &path, const QString &description)
    : DbError(jetNumber(cause), description), cause_(cause), path_(path)
{
}
