#pragma once
#include "OldDataSource.h"

#include "platform/mdb/AccessReader.h"

// An Access 97 or Access 2000 file, read through the Access reader process.
class AccessFileSource : public OldDataSource {
public:
    explicit AccessFileSource(QString path, AccessReader reader = AccessReader());

    QString name() const override { return path; }
    QStringList tableNames() override;
    AccessTable readTable(const QString &table) override;

private:
    QString path;
    AccessReader reader;
};
