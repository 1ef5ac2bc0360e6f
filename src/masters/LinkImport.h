#pragma once
#include "platform/types/Value.h"

#include <QList>
#include <QString>
#include <optional>

class AccessReader;

// The data files of the link applications, other business programs whose customers or products the
// master windows take over. A file is an Access (Jet 3 or Jet 4) file, read through the Access reader, or
// an SQLite file, opened only for reading; it is never written.
namespace LinkImport {

enum class Side { Customers, Products };

// The checks before anything is read, in order: an application is set, a path is set, a file (not a
// folder) is there. Each failure shows its notice; true when the import may go on.
bool settingsReady(const QString &application, const QString &path);

// The rows of the application's table (顧客マスタ or 商品マスタ) as the list takes them: 顧客名, 顧客情報,
// ふりがな, 敬称 for customers; 品名, 単位, 単価, 非課税, ふりがな, 商品区分 for products; Null for what is
// not written. In the order of the source's ふりがな as SQLite orders it (Null first, ties as stored).
// Nothing for an application the side does not know (names compared exactly). Throws DbError (an
// AccessError for an Access file) when the file or its table cannot be read.
std::optional<QList<QList<Value>>> read(Side side, const QString &application, const QString &path,
                                        const AccessReader &reader);

} // namespace LinkImport
