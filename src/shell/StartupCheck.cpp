#include "StartupCheck.h"

#include "platform/db/Database.h"

#include <QDir>
#include <QFileInfo>

using namespace Qt::StringLiterals;

StartupError::StartupError(const QString &sentence, const DbError &engine)
    : DbError(engine.number(), engine.description()), told(sentence)
{
}

StartupError::StartupError(const QString &sentence) : DbError(0, sentence), told(sentence)
{
}

QString StartupError::message() const
{
    if (!fromEngine())
        return told;
    return told + u"\n\n実行時エラー '%1':\n\n%2"_s.arg(number()).arg(description());
}

namespace {

// The engine's result numbers that a DbError from opening or writing a file carries.
enum EngineResult : int {
    Permission = 3,
    Busy = 5,
    Locked = 6,
    ReadOnly = 8,
    IoError = 10,
    Corrupt = 11,
    Full = 13,
    CannotOpen = 14,
    NotADatabase = 26,
};

int resultOf(const DbError &error)
{
    return error.number() & 0xff; // an extended number carries its primary one in the low byte
}

} // namespace

namespace StartupCheck {

QString roleName(Role role)
{
    return role == Role::DataFile ? u"データファイル"_s : u"作業ファイル"_s;
}

QStringList requiredTables(Role role)
{
    if (role == Role::DataFile)
        return {u"見積書ヘッダ"_s, u"見積書"_s,       u"顧客マスタ"_s,
                u"商品マスタ"_s,   u"コードマスタ"_s, u"自社情報"_s};
    // The upgrade's metadata is not among them: without it the upgrade says what it could not do.
    return {u"w明細"_s,       u"w明細ソート"_s,   u"w見積書明細印刷"_s,     u"w商品参照"_s,
            u"w単位参照"_s,   u"w商品区分参照"_s, u"w履歴リスト"_s,         u"w顧客マスタ"_s,
            u"w商品マスタ"_s, u"wコードマスタ"_s, u"wコードマスタソート"_s, u"BrinHint"_s};
}

QStringList missingTables(Database &db, Role role)
{
    // A view of the name serves the program's reads as the table would.
    QStringList present;
    for (Recordset rs = db.OpenRecordset(u"select name from sqlite_master where type in ('table', 'view')"_s);
         !rs.isEOF(); rs.MoveNext())
        present << rs.value(0).toString();
    QStringList missing;
    for (const QString &table : requiredTables(role))
        if (!present.contains(table))
            missing << table;
    return missing;
}

QString explain(const DbError &error, const QString &path, Role role)
{
    const QString file = roleName(role) + u' ' + QDir::toNativeSeparators(path);
    const QFileInfo info(path);
    const QString folder = QDir::toNativeSeparators(info.absolutePath());
    switch (resultOf(error)) {
    case CannotOpen:
        if (!info.dir().exists())
            return u"データフォルダ %1 が見つかりません。プログラムのフォルダの中に data "
                   u"フォルダがあるか確かめて"
                   u"ください。"_s.arg(folder);
        if (!info.exists())
            return u"%1 が見つかりません。data フォルダにファイルを戻してから、もう一度起動してください。"_s
                .arg(file);
        return u"%1 を開けません。ファイルとフォルダに読み書きの許可があるか確かめてください。"_s.arg(file);
    case ReadOnly:
    case Permission:
        return u"%1 またはフォルダ %2 "
               u"が読み取り専用のため、開けません。読み取り専用を外してから、もう一度起動して"
               u"ください。"_s.arg(file, folder);
    case Busy:
    case Locked:
        return u"%1 は他のプログラムが使用中です。そのプログラムを終了してから、もう一度起動してください。"_s
            .arg(file);
    case Corrupt:
    case NotADatabase:
        return u"%1 "
               u"が壊れているか、データベースのファイルではありません。バックアップのファイルに置き換えてから"
               u"、"
               u"もう一度起動してください。"_s.arg(file);
    case Full:
        return u"ディスクの空きが足りないため、%1 "
               u"を使えません。不要なファイルを消して空きを作ってから、もう一度"
               u"起動してください。"_s.arg(file);
    case IoError:
        return u"%1 を読み書きできません。ディスクやネットワークの状態を確かめてから、もう一度起動してください。"_s
            .arg(file);
    default:
        return u"%1 を開けません。"_s.arg(file);
    }
}

QStringList quickCheck(const QString &path)
{
    constexpr int Findings = 3;
    try {
        Database db = Database::openReadOnly(path);
        QStringList findings;
        for (Recordset rs = db.OpenRecordset(u"PRAGMA quick_check(%1)"_s.arg(Findings)); !rs.isEOF();
             rs.MoveNext())
            findings << rs.value(0).toString();
        if (findings == QStringList{u"ok"_s})
            return {};
        return findings;
    } catch (const DbError &e) {
        // A file that cannot be opened now (moved, held by another program) is no finding of the check.
        const int result = resultOf(e);
        if (result != Corrupt && result != NotADatabase && result != IoError)
            return {};
        return {u"%1: %2"_s.arg(e.number()).arg(e.description())};
    }
}

bool takesWrites(Database &db, Role role)
{
    // A write that matches no row: the engine refuses it on a read-only file, and writes nothing otherwise.
    const QString table = requiredTables(role).constFirst();
    try {
        db.Execute(u"delete from \"%1\" where 0"_s.arg(table));
    } catch (const DbError &e) {
        if (resultOf(e) == ReadOnly)
            return false;
        throw;
    }
    return true;
}

} // namespace StartupCheck
