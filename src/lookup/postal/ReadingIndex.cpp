#include "ReadingIndex.h"

#include "platform/db/Database.h"
#include "platform/db/DbError.h"

#include <algorithm>
#include <string>
#include <string_view>

using namespace Qt::StringLiterals;

namespace {

QString columnOf(ReadingIndex::Reading reading)
{
    return reading == ReadingIndex::Reading::City ? u"市町村かな"_s : u"町名かな"_s;
}

} // namespace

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
    const auto readAhead = [path](Reading reading) {
        return std::async(std::launch::async, [path, reading] {
            Database db = Database::open(path);
            return Read{stampOf(db), readColumn(db, reading)};
        });
    };
    cityAhead = readAhead(Reading::City);
    townAhead = readAhead(Reading::Town);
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
        column = readColumn(db, reading);
}

ReadingIndex::Column ReadingIndex::readColumn(Database &db, Reading reading)
{
    // Read without a recordset: this also runs on the prefetching thread, which shares nothing else.
    // A city's reading stands on some 65 rows, and the engine skips from one to the next; a town's
    // hardly repeats, and skipping would cost a seek each, so its rows are read in order and each
    // reading is kept once here.
    Column read;
    std::string last; // its capacity kept from reading to reading
    db.eachRow(
        u"select %1 %2 from 郵便番号 where 市町村漢字 is not null and %2 is not null order by %2"_s.arg(
            reading == Reading::City ? u"distinct"_s : QString(), columnOf(reading)),
        {}, [&](const RowView &row) {
            const QByteArrayView text = row.utf8(0);
            if (read.isEmpty() || std::string_view(text.data(), text.size()) != last) {
                last.assign(text.data(), text.size());
                read.append(QString::fromUtf8(text));
            }
        });
    return read;
}

QList<std::int64_t> ReadingIndex::find(Database &db, Reading reading, QStringView part, qsizetype limit) const
{
    const std::optional<Column> &read = reading == Reading::City ? city : town;
    if (!read)
        return {};
    // The engine's pattern match takes ASCII letters in either case; without one, the plain search is
    // several times quicker.
    const bool letters = std::any_of(part.begin(), part.end(), [](QChar c) {
        return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
    });
    const Qt::CaseSensitivity cs = letters ? Qt::CaseInsensitive : Qt::CaseSensitive;
    const QString rowsOfReading = u"select rowid from 郵便番号 where 市町村漢字 is not null and %1 = ? "
                                  u"order by 番号, rowid limit ?"_s.arg(columnOf(reading));
    QList<std::int64_t> found;
    for (const QString &text : *read) {
        if (found.size() >= limit)
            break;
        if (!text.contains(part, cs))
            continue;
        db.eachRow(rowsOfReading, {Value(text), Value(std::int64_t(limit - found.size()))},
                   [&](const RowView &row) { found.append(row.integer(0)); });
    }
    return found;
}
