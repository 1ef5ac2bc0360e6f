#pragma once
#include "platform/mdb/AccessTable.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <utility>

class Database;
class Recordset;

// What a conversion passed over, for the end notice.
struct ConversionReport {
    QStringList missingTables;                             // of the six, the old file lacks these
    QList<std::pair<QString, QString>> missingOldColumns;  // table, column the old table lacks
    QList<std::pair<QString, QString>> missingDataColumns; // table, column the data file lacks
    QList<std::pair<QString, int>> rowsWithoutKey;         // table, old rows with a Null or empty key
};

// Writes the previous format's six tables into the data file. The settings row goes into the first
// stored row; every other old row is matched to a stored row by its key, which it updates, or else it is
// added. Only the listed columns are written. Old rows are taken in the order of their table's sort
// columns, so of two with one key the later one stays. A quotation that is converted keeps only its
// converted lines, and the quotation counter ends above every stored number.
//
// Every failure throws ConversionError naming the table and the old row; the caller runs the whole
// conversion in one transaction and rolls it back then.
class ConversionStore {
public:
    // The six tables, in the order they are converted.
    static const QStringList Tables;

    explicit ConversionStore(Database &db);

    // Before the first table: notes the counter as stored.
    void begin();
    // One of the six tables, as the old file holds it.
    void convert(const QString &table, const AccessTable &old);
    // One of the six that the old file does not have.
    void tableMissing(const QString &table);
    // After the last table: the counter.
    void finish();

    const ConversionReport &report() const { return report_; }

private:
    void convertSettings(const AccessTable &old);
    void convertKeyed(const QString &table, const AccessTable &old);
    // The listed columns that both tables have, noting the others.
    QStringList copiedColumns(const QString &table, const AccessTable &old, const Recordset &current);

    Database &db;
    ConversionReport report_;
    std::optional<std::int64_t> counterBefore;
    QSet<std::int64_t> convertedNumbers; // quotations whose header or lines were converted
};
