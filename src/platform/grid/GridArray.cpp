/*
 * Holds a two-dimensional table in one flat list, row after row; ReDim and assign both leave rows
 * * columns cells, which the index arithmetic relies on.
 */
#include "GridArray.h"

#include <algorithm>

void GridArray::ReDim(int newRows, int newColumns)
{
    rows = std::max(0, newRows);
    columns = std::max(0, newColumns);
    cells = QList<Value>(qsizetype(rows) * columns);
}

Value GridArray::value(int row, int column) const
{
    if (row < 0 || row >= rows || column < 0 || column >= columns)
        return {};
    return cells[qsizetype(row) * columns + column];
}

void GridArray::setValue(int row, int column, const Value &value)
{
    if (row < 0 || row >= rows || column < 0 || column >= columns)
        return;
    cells[qsizetype(row) * columns + column] = value;
}

void GridArray::assign(QList<Value> &&values, int newColumns, int nullRows)
{
    columns = std::max(0, newColumns);
    cells = std::move(values);
    rows = columns > 0 ? int(cells.size() / columns) : 0;
    // Cuts off an incomplete last row: 7 values at 3 columns leave 2 rows and 6 cells, so the Null
    // rows start on a row boundary.
    cells.resize(qsizetype(rows) * columns);
    rows += std::max(0, nullRows);
    cells.resize(qsizetype(rows) * columns);
}
