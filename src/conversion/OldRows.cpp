/*
 * Works out the order in which old rows are taken, without moving or changing the rows themselves.
 * orderedRows first reads the sort values of every row into memory, then sorts a list of row
 * positions by them. Values are compared by kind, with text compared by code point as the common
 * fallback.
 */
#include "OldRows.h"

#include <QTime>
#include <algorithm>

namespace {

// UTF-16 order is code point order except where a surrogate meets U+E000..U+FFFF (half-width katakana
// among them): there the surrogate, which stands for a code point above U+FFFF, must come last.
char32_t orderUnit(char16_t unit)
{
    // Shifts surrogates above the rest: half-width ｱ, U+FF71, becomes F771 and the surrogate D842
    // becomes F842, so the surrogate sorts later although its raw value is smaller.
    if (unit < 0xD800)
        return unit;
    return unit >= 0xE000 ? char32_t(unit - 0x800) : char32_t(unit + 0x2000);
}

struct SortKey {
    Value value;
    QTime time; // a date's time of day
};

int compareNumbers(const Value &a, const Value &b)
{
    // Integers and currency are compared exactly with their own kind. Mixed kinds go through
    // double, where a value that does not convert counts as 0.
    if (a.type() == Value::Type::Integer && b.type() == Value::Type::Integer)
        return *a.toInteger() < *b.toInteger() ? -1 : *a.toInteger() > *b.toInteger() ? 1 : 0;
    if (a.type() == Value::Type::Currency && b.type() == Value::Type::Currency)
        return *a.toCurrency() < *b.toCurrency() ? -1 : *a.toCurrency() > *b.toCurrency() ? 1 : 0;
    const double x = a.toDouble().value_or(0), y = b.toDouble().value_or(0);
    return x < y ? -1 : x > y ? 1 : 0;
}

int compareKeys(const SortKey &a, const SortKey &b)
{
    // Null must be settled first, since the date branch below dereferences its values. Two Nulls
    // are equal, which passes the decision to the next column.
    if (a.value.isNull() || b.value.isNull())
        return a.value.isNull() == b.value.isNull() ? 0 : a.value.isNull() ? -1 : 1;
    if (a.value.isNumber() && b.value.isNumber())
        return compareNumbers(a.value, b.value);
    if (a.value.type() == Value::Type::Date && b.value.type() == Value::Type::Date) {
        const QDate x = *a.value.toDate(), y = *b.value.toDate();
        if (x != y)
            return x < y ? -1 : 1;
        return a.time < b.time ? -1 : b.time < a.time ? 1 : 0;
    }
    if (a.value.type() == Value::Type::Bool && b.value.type() == Value::Type::Bool)
        return int(a.value.toBool()) - int(b.value.toBool());
    return compareCodePoints(a.value.toString(), b.value.toString());
}

} // namespace

int compareCodePoints(QStringView a, QStringView b)
{
    const qsizetype n = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t x = a[i].unicode(), y = b[i].unicode();
        if (x != y)
            return orderUnit(x) < orderUnit(y) ? -1 : 1;
    }
    // When one text begins with the other, the shorter comes first.
    return a.size() < b.size() ? -1 : a.size() > b.size() ? 1 : 0;
}

QList<int> orderedRows(const AccessTable &source, const QStringList &columns)
{
    AccessTable table = source; // its own position; the rows are shared
    QStringList present;
    for (const QString &c : columns)
        if (table.hasField(c))
            present << c;
    // Read once up front, so the comparisons need not move the table's current row.
    QList<QList<SortKey>> keys;
    keys.reserve(table.RecordCount());
    for (table.MoveFirst(); !table.isEOF(); table.MoveNext()) {
        QList<SortKey> row;
        row.reserve(present.size());
        for (const QString &c : present)
            row.append({table.value(c), table.timeOfDay(c)});
        keys.append(std::move(row));
    }
    QList<int> order(keys.size());
    for (int i = 0; i < order.size(); ++i)
        order[i] = i;
    // The first differing column decides. Stored keys 3, 1, 3 give positions 1, 0, 2: the equal 3s
    // keep their order, so the later one is still taken last.
    std::stable_sort(order.begin(), order.end(), [&](int x, int y) {
        for (qsizetype c = 0; c < present.size(); ++c)
            if (const int d = compareKeys(keys[x][c], keys[y][c]))
                return d < 0;
        return false;
    });
    return order;
}
