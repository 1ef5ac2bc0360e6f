#include "LinkImport.h"

#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "platform/mdb/AccessReader.h"
#include "platform/mdb/FileKind.h"
#include "shell/ModKestM.h"
#include "shell/Msg.h"

#include <QFileInfo>
#include <QStringList>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace LinkImport {

namespace {

// A source table read whole: its column names and its rows, in the order of ふりがな.
struct Source {
    QStringList names;
    QList<QList<Value>> rows;

    // Columns are found as both engines find them, whatever the case of a Latin letter.
    int column(const QString &name) const
    {
        for (int i = 0; i < names.size(); ++i)
            if (names[i].compare(name, Qt::CaseInsensitive) == 0)
                return i;
        return -1;
    }
};

// SQLite's order of values: Null, then numbers, then text by its UTF-8 bytes (code point order).
bool sortsBefore(const Value &a, const Value &b)
{
    auto rank = [](const Value &v) { return v.isNull() ? 0 : v.isNumber() ? 1 : 2; };
    if (rank(a) != rank(b))
        return rank(a) < rank(b);
    if (a.isNull())
        return false;
    if (a.isNumber())
        return *a.toDouble() < *b.toDouble();
    return a.toString().toUtf8() < b.toString().toUtf8();
}

Source readSQLite(const QString &path, const QString &table)
{
    Source source;
    Database db = Database::openReadOnly(path);
    Recordset rs = db.OpenRecordset(u"select * from %1 order by ふりがな"_s.arg(table));
    source.names = rs.fieldNames();
    for (; !rs.isEOF(); rs.MoveNext()) {
        QList<Value> row;
        for (int i = 0; i < source.names.size(); ++i)
            row << rs.value(i);
        source.rows << row;
    }
    return source;
}

Source readAccess(const QString &path, const QString &table, const AccessReader &reader)
{
    AccessTable rs = reader.readTable(path, table);
    if (!rs.hasField(u"ふりがな"_s))
        throw DbError(DbError::UnknownField, u"テーブル %1 に列 ふりがな がありません。"_s.arg(table));
    Source source;
    source.names = rs.fieldNames();
    for (rs.MoveFirst(); !rs.isEOF(); rs.MoveNext()) {
        QList<Value> row;
        for (int i = 0; i < source.names.size(); ++i)
            row << rs.value(i);
        source.rows << row;
    }
    // Jet keeps the rows as stored; the order is the query's, which the reader does not run.
    const int kana = source.column(u"ふりがな"_s);
    std::stable_sort(
        source.rows.begin(), source.rows.end(),
        [kana](const QList<Value> &a, const QList<Value> &b) { return sortsBefore(a[kana], b[kana]); });
    return source;
}

Source readSource(const QString &path, const QString &table, const AccessReader &reader)
{
    try {
        if (fileKind(path) == FileKind::SQLite)
            return readSQLite(path, table);
        // Anything else goes to the Access reader, which tells what the file is when it is no Access file.
        return readAccess(path, table, reader);
    } catch (const DbError &e) {
        if (e.description().contains(path))
            throw;
        throw DbError(e.number(), e.description() + u" (" + path + u')');
    }
}

bool present(const Value &v)
{
    return !v.isNull() && !v.toString().isEmpty();
}

// 〒 and the postal code, the two address lines, then telephone and fax on one line.
Value composedInformation(const Source &source, const QList<Value> &row, const QString &telephone)
{
    auto at = [&](const QString &name) {
        const int i = source.column(name);
        return i < 0 ? Value() : row[i];
    };
    QString text;
    if (const Value code = at(u"郵便番号"_s); present(code))
        text += u"〒"_s + ModKestM::Edit郵便番号(code.toString()) + u"\r\n"_s;
    for (const QString &line : {u"住所1"_s, u"住所2"_s})
        if (const Value v = at(line); present(v))
            text += v.toString() + u"\r\n"_s;
    if (const Value tel = at(telephone); present(tel))
        text += u"TEL "_s + tel.toString();
    if (const Value fax = at(u"fax"_s); present(fax))
        text += u" FAX "_s + fax.toString();
    return text.isEmpty() ? Value() : Value(text);
}

QList<QList<Value>> copied(const Source &source, const QStringList &from)
{
    QList<int> columns;
    for (const QString &name : from)
        columns << source.column(name);
    QList<QList<Value>> rows;
    rows.reserve(source.rows.size());
    for (const QList<Value> &row : source.rows) {
        QList<Value> out;
        for (int i : columns)
            out << (i < 0 ? Value() : row[i]);
        rows << out;
    }
    return rows;
}

} // namespace

bool settingsReady(const QString &application, const QString &path)
{
    if (application.isEmpty()) {
        ShowMsg(u"その他"_s, u"メッセージ"_s, u"リンクアプリが指定されてません"_s);
        return false;
    }
    if (path.isEmpty()) {
        ShowMsg(u"その他"_s, u"メッセージ"_s, u"リンクパスが指定されてません"_s);
        return false;
    }
    // A folder is no file, and a path that cannot be looked at counts as missing.
    if (!QFileInfo(path).isFile()) {
        ShowMsg(u"その他"_s, u"ファイルなし"_s, u"リンクファイル「%1」"_s.arg(path));
        return false;
    }
    return true;
}

std::optional<QList<QList<Value>>> read(Side side, const QString &application, const QString &path,
                                        const AccessReader &reader)
{
    if (side == Side::Customers) {
        static const QList<std::pair<QString, QString>> telephones{
            {u"BrinK顧客管理"_s, u"tel"_s},
            {u"BrinKⅡ顧客管理"_s, u"tel1"_s},
            {u"BrinZ販売仕入在庫管理"_s, u"電話番号"_s},
            {u"BrinS販売・仕入管理"_s, u"電話番号"_s}};
        if (application == u"Kest請求書")
            return copied(readSource(path, u"顧客マスタ"_s, reader),
                          {u"顧客名"_s, u"顧客情報"_s, u"ふりがな"_s, u"敬称"_s});
        for (const auto &[name, telephone] : telephones) {
            if (application != name)
                continue;
            const Source source = readSource(path, u"顧客マスタ"_s, reader);
            QList<QList<Value>> rows = copied(source, {u"名称"_s, QString(), u"ふりがな"_s, u"敬称"_s});
            for (int r = 0; r < rows.size(); ++r)
                rows[r][1] = composedInformation(source, source.rows[r], telephone);
            return rows;
        }
        return std::nullopt;
    }
    QString nameColumn;
    if (application == u"Kest請求書")
        nameColumn = u"品名"_s;
    else if (application == u"BrinZ販売仕入在庫管理" || application == u"BrinS販売・仕入管理")
        nameColumn = u"名称"_s;
    else
        return std::nullopt;
    return copied(readSource(path, u"商品マスタ"_s, reader),
                  {nameColumn, u"単位"_s, u"単価"_s, u"非課税"_s, u"ふりがな"_s, u"商品区分"_s});
}

} // namespace LinkImport
