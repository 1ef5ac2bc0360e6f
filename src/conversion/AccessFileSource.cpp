/*
 * tableNames and readTable pass the stored path to the reader on every call; this class caches
 * nothing itself.
 */
#include "AccessFileSource.h"

AccessFileSource::AccessFileSource(QString path, AccessReader reader)
    : path(std::move(path)), reader(std::move(reader))
{
}

QStringList AccessFileSource::tableNames()
{
    return reader.tableNames(path);
}

AccessTable AccessFileSource::readTable(const QString &table)
{
    return reader.readTable(path, table);
}
