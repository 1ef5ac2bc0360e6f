#include "ReadingIndex.h"

#include "platform/db/Database.h"
#include "platform/db/DbError.h"

#include <algorithm>

using namespace Qt::StringLiterals;

ReadingIndex::Stamp ReadingIndex::stampOf(Database &db)
{
    // The dictionary's rows are never written, so its last row tells a file made anew; it is found at
    // once, where a count would walk the table.
    const QList<Value> last = db.rows(u"select rowid, 番号 from 郵便番号 order by rowid desc limit 1"_s);
    Stamp stamp{db.path(), 0, QString()};
    if (last.size() == 2) {
        stamp.lastRow = last[0].toInteger().value_or(0);
        stamp.lastRowCode = last[1].toString();
    }
    return stamp;
}

void ReadingIndex::prefetch(const QString &path)
{
    if (cityAhead.valid() || townAhead.valid() || (path == stamp.file && city && town))
        return;
    const auto readAhead = [path](const QString &name) {
        return std::async(std::launch::async, [path, name] {
            Database db = Database::open(path);
            return Read{stampOf(db), readColumn(db, name)};
        });
    };
    cityAhead = readAhead(u"市町村かな"_s);
    townAhead = readAhead(u"町名かな"_s);
}

void ReadingIndex::take(std::future<Read> &ahead, std::optional<Column> &column, const Stamp &current)
{
    if (!ahead.valid())
        return;
    try {
        Read read = ahead.get();
        if (read.stamp == current && !column)
            column = std::move(read.column);
    } catch (const DbError &) {
        // What could not be read there is read here, and its failure told.
    }
}

void ReadingIndex::load(Database &db, Reading reading)
{
    const Stamp current = stampOf(db);
    if (current != stamp) {
        city.reset();
        town.reset();
        stamp = current;
    }
    // Each reading is read when it is first searched, unless it was read ahead.
    std::optional<Column> &column = reading == Reading::City ? city : town;
    take(reading == Reading::City ? cityAhead : townAhead, column, current);
    if (!column)
        column = readColumn(db, reading == Reading::City ? u"市町村かな"_s : u"町名かな"_s);
}

ReadingIndex::Column ReadingIndex::readColumn(Database &db, const QString &column)
{
    // Read without a recordset: this also runs on the prefetching thread, which shares nothing else.
    // A run's text is made once, when its bytes differ from the run before.
    Column read;
    QByteArray last;
    db.eachRow(u"select rowid, %1 from 郵便番号 where 市町村漢字 is not null and %1 is not null "
               u"order by %1, 番号, rowid"_s.arg(column),
               {}, [&](const RowView &row) {
                   const QByteArrayView text = row.utf8(1);
                   if (read.runs.isEmpty() || text != last) {
                       last = text.toByteArray();
                       read.runs.append({QString::fromUtf8(text), 0});
                   }
                   read.ids.append(row.integer(0));
                   read.runs.last().end = read.ids.size();
               });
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
