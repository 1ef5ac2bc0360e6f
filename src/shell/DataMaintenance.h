#pragma once
#include <QStringList>

class ModKestM;

// The data file's upkeep: its layout table, the schema upgrade from the work file's metadata, and the
// reset of all business data.
class DataMaintenance {
public:
    explicit DataMaintenance(ModKestM &state) : state(state) {}

    // Creates 印刷フォーム with its key column alone when the data file lacks it. A failure is passed
    // over: start-up goes on and the layouts print with their defaults.
    void createLayoutTable();
    // The settings row carries the program's version stamp.
    bool isCurrent();
    // Adds every column the metadata lists that a data-file table lacks, then stamps the settings row,
    // but only when nothing failed, so that the next start tries again. Returns what failed, one text an
    // item ("table.column: reason"); empty when the file is up to date. Metadata rows that name no table
    // of the data file, a type that is not added, or a column that is already there are no failures.
    QStringList upgrade();
    // Empties the business data and frees every code slot, all in one transaction. Throws DbError;
    // nothing has changed then.
    void resetData();

private:
    ModKestM &state;
};
