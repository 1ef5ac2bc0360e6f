#pragma once
#include <QList>
#include <QString>
#include <QStringView>
#include <cstdint>
#include <optional>

class Database;

// The city and town readings of the dictionary's 郵便番号, each distinct reading once, in reading order,
// with the ids of the rows that bear it in code order. A reading search then tests every distinct reading
// once (some 1,900 city and 84,000 town readings in the national list) instead of every row, and fetches
// the rows it found by id. Rows without a city name are left out, as the reading search leaves them out.
class ReadingIndex {
public:
    enum class Reading { City, Town };

    // Reads one reading of db's dictionary, unless it was read from the same file and the file's last row
    // is the same. Throws DbError when the table cannot be read.
    void load(Database &db, Reading reading);
    // The ids of the rows whose reading (as last loaded) contains `part` (ASCII letters in either case, as
    // the engine's pattern match takes them), ordered by reading, then code; at most `limit` of them.
    QList<std::int64_t> find(Reading reading, QStringView part, qsizetype limit) const;

private:
    // ids[end of the run before .. end) bear this reading.
    struct Run {
        QString reading;
        qsizetype end = 0;
    };
    struct Column {
        QList<Run> runs;
        QList<std::int64_t> ids;
    };
    static Column readColumn(Database &db, const QString &column);

    std::optional<Column> city, town;
    QString file;
    std::int64_t lastRow = -1;
    QString lastRowCode;
};
