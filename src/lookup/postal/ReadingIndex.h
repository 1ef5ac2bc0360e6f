#pragma once
#include <QList>
#include <QString>
#include <QStringView>
#include <cstdint>
#include <future>
#include <optional>

class Database;

// The city and town readings of the dictionary's 郵便番号, each distinct reading once, in reading order.
// A reading search then tests every distinct reading once (some 1,900 city and 84,000 town readings in
// the national list) instead of every row, and reads the ids of the rows that bear the readings it found
// in code order. Rows without a city name are left out, as the reading search leaves them out.
class ReadingIndex {
public:
    enum class Reading { City, Town };

    // Starts reading both readings of the dictionary at path, each on a thread and a connection of its
    // own, unless they are read already: the clerk types a reading while they are read. Its result
    // is taken by the next load of the same file, which waits for it when it is not done.
    void prefetch(const QString &path);
    // Reads one reading of db's dictionary, unless it was read from the same file and the file's last row
    // is the same. Throws DbError when the table cannot be read.
    void load(Database &db, Reading reading);
    // The ids of db's rows whose reading (one of those last loaded) contains `part` (ASCII letters in
    // either case, as the engine's pattern match takes them), ordered by reading, then code; at most
    // `limit` of them. Throws DbError when they cannot be read.
    QList<std::int64_t> find(Database &db, Reading reading, QStringView part, qsizetype limit) const;

private:
    using Column = QList<QString>;
    struct Stamp {
        QString file;
        std::int64_t lastRow = -1;
        QString lastRowCode;
        bool operator==(const Stamp &) const = default;
    };
    struct Read {
        Stamp stamp;
        Column column;
    };
    static Stamp stampOf(Database &db);
    static Column readColumn(Database &db, Reading reading);
    static void take(std::future<Read> &ahead, std::optional<Column> &column, const Stamp &current);

    std::optional<Column> city, town;
    Stamp stamp;
    // Each reading on a thread of its own, so that a first search waits for its own reading only.
    std::future<Read> cityAhead, townAhead;
};
