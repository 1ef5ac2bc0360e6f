#include "ReadingIndex.h"

#include "platform/db/Database.h"

#include <algorithm>

using namespace Qt::StringLiterals;

void ReadingIndex::load(Database &db, Reading reading)
{
    // The dictionary's rows are never written, so its last row tells a file made anew; it is found at
    // once, where a count would walk the table.
    Recordset stamp = db.OpenRecordset(u"select rowid, 番号 from 郵便番号 order by rowid desc limit 1"_s);
    const std::int64_t last = stamp.isEOF() ? 0 : stamp.value(0).toInteger().value_or(0);
    const QString lastCode = stamp.isEOF() ? QString() : stamp.value(1).toString();
    if (db.path() != file || last != lastRow || lastCode != lastRowCode) {
        city.reset();
        town.reset();
        file = db.path();
        lastRow = last;
        lastRowCode = lastCode;
    }
    // Each reading is read when it is first searched.
    std::optional<Column> &column = reading == Reading::City ? city : town;
    if (!column)
        column = readColumn(db, reading == Reading::City ? u"市町村かな"_s : u"町名かな"_s);
}

ReadingIndex::Column ReadingIndex::readColumn(Database &db, const QString &column)
{
    Column read;
    Recordset rs =
        db.OpenRecordset(u"select rowid, %1 from 郵便番号 where 市町村漢字 is not null and %1 is not null "
                         u"order by %1, 番号, rowid"_s.arg(column));
    read.ids.reserve(rs.RecordCount());
    for (; !rs.isEOF(); rs.MoveNext()) {
        const Value reading = rs.value(1);
        const QString *text = reading.text();
        if (!text)
            continue;
        if (read.runs.isEmpty() || read.runs.last().reading != *text)
            read.runs.append({*text, 0});
        read.ids.append(rs.value(0).toInteger().value_or(0));
        read.runs.last().end = read.ids.size();
    }
    return read;
}

QList<std::int64_t> ReadingIndex::find(Reading reading, QStringView part, qsizetype limit) const
{
    const std::optional<Column> &read = reading == Reading::City ? city : town;
    if (!read)
        return {};
    const Column &column = *read;
    // The engine's pattern match takes ASCII letters in either case; without one, the plain search is
    // several times quicker.
    const bool letters = std::any_of(part.begin(), part.end(), [](QChar c) {
        return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
    });
    const Qt::CaseSensitivity cs = letters ? Qt::CaseInsensitive : Qt::CaseSensitive;
    QList<std::int64_t> found;
    qsizetype begin = 0;
    for (const Run &run : column.runs) {
        if (found.size() >= limit)
            break;
        if (run.reading.contains(part, cs)) {
            const qsizetype end = std::min(run.end, begin + (limit - found.size()));
            found.append(column.ids.mid(begin, end - begin));
        }
        begin = run.end;
    }
    return found;
}
