#pragma once
#include "platform/types/Value.h"

#include <QList>
#include <QString>
#include <cstdint>

class ModKestM;

// The history tab's filters: a customer (exact), a period and the order's text.
struct HistoryFilter {
    QString 顧客名;
    Value 開始; // date or Null
    Value 終了;
    QString 表示順;
};

// The search conditions: customer and subject as parts of the stored texts, the four conditions exact.
struct HistorySearch {
    QString 顧客名;
    QString 件名;
    QString 支払条件;
    QString 受渡場所;
    QString 納期;
    QString 有効期限;
    Value 開始;
    Value 終了;
};

// The list of stored quotations behind the history grid, w履歴リスト on the work file, filled from the
// data file's headers. Failures are thrown as DbError.
class HistoryStore {
public:
    explicit HistoryStore(ModKestM &state) : state(state) {}

    // Refills the list in the filter's order; returns the number of quotations listed. On failure the
    // list is left empty.
    std::int64_t list(const HistoryFilter &filter);
    // Refills the list with what the search finds, newest date first; returns the number listed.
    std::int64_t search(const HistorySearch &search);
    void clear();
    // Deletes the marked quotations, headers and lines, all of them or none, and takes their rows off
    // the list; returns how many were marked.
    int removeMarked();
    // The rows the last list or search put into the list, those without a customer name too.
    std::int64_t rowsListed() const { return rows; }

private:
    std::int64_t fill(const QString &where, const QList<Value> &params, const QString &order);

    ModKestM &state;
    std::int64_t rows = 0;
};
