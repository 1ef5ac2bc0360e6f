#pragma once
#include "platform/db/Database.h"

#include <QMap>
#include <QStringList>

// Adds a row of 印刷フォーム for the key with the given columns; the others as the table makes them.
inline void addLayoutRow(Database &db, const QString &key, const QMap<QString, Value> &columns = {})
{
    QStringList names{QStringLiteral("型番")};
    QList<Value> values{Value(key)};
    for (auto it = columns.cbegin(); it != columns.cend(); ++it) {
        names << it.key();
        values << it.value();
    }
    db.Execute(QStringLiteral("insert into 印刷フォーム (%1) values (%2)")
                   .arg(names.join(QStringLiteral(", ")),
                        QStringList(names.size(), QStringLiteral("?")).join(QStringLiteral(", "))),
               values);
}
