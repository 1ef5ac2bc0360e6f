#pragma once
#include "AccessTable.h"

#include <QString>
#include <QStringList>

// Reads foreign Access (Jet 3 and Jet 4) files through the reader process KestMdbReader: the file's path
// goes to it as an argument (no shell), its stderr is dropped, and a reader not done within the time limit
// is ended. Every failure throws AccessError naming the file and the cause; the file is only ever read.
class AccessReader {
public:
    // libmdb reads a sound fixture in milliseconds, but can loop for ever on a damaged file.
    static constexpr int DefaultTimeLimit = 10000; // ms

    explicit AccessReader(int timeLimit = DefaultTimeLimit, QString program = defaultProgram());

    // KestMdbReader beside the running program.
    static QString defaultProgram();

    // The file's own tables (not the engine's), in the order the file lists them.
    QStringList tableNames(const QString &path) const;
    // One table whole, its rows in the order they are stored. The name is found as Jet finds it,
    // whatever its case.
    AccessTable readTable(const QString &path, const QString &table) const;

private:
    // The reader's lines between its first line and its end mark.
    QList<QByteArray> run(const QString &path, const QStringList &arguments, const QString &table) const;

    int timeLimit;
    QString program;
};
