#pragma once
#include "platform/mdb/AccessTable.h"

#include <QList>
#include <QStringList>
#include <QStringView>

// The order in which old rows are taken, as the engine's "order by" would give it: the file's reader does
// not sort, and of two rows with one key the later one is the one that stays.

// Texts by their code points.
int compareCodePoints(QStringView a, QStringView b);

// The table's row positions ordered by the columns, ascending, Null first (a date with its time of day);
// rows that are equal in every column keep their stored order. A column the table lacks is passed over.
QList<int> orderedRows(const AccessTable &table, const QStringList &columns);
