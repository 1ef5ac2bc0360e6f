#pragma once
#include <QString>
#include <optional>

class Database;

// The hint texts of the work file's BrinHint, one per window Name and button Name. Failures are thrown as
// DbError.
class HintStore {
public:
    explicit HintStore(Database &work) : db(work) {}

    // The stored text of the key; None when there is none or it is Null.
    std::optional<QString> read(const QString &formName, const QString &ctlName);
    // Replaces the key's hint, all or nothing.
    void write(const QString &formName, const QString &ctlName, const QString &formTitle,
               const QString &contents);
    void remove(const QString &formName, const QString &ctlName);

private:
    Database &db;
};
