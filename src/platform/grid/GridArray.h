#pragma once
#include "platform/types/Value.h"

#include <QList>

// The rows a lookup grid shows, kept in memory: rows by columns of values, every cell Null until set.
class GridArray {
public:
    // Rows 0 to rows - 1 and columns 0 to columns - 1, every cell Null; what was held goes.
    void ReDim(int rows, int columns);
    // Takes these cells (row after row, `columns` a row) and as many Null rows after them as `nullRows`.
    void assign(QList<Value> &&cells, int columns, int nullRows = 0);
    int rowCount() const { return rows; }
    int columnCount() const { return columns; }

    // Null outside the array.
    Value value(int row, int column) const;
    // Outside the array nothing is stored.
    void setValue(int row, int column, const Value &value);

private:
    int rows = 0;
    int columns = 0;
    QList<Value> cells;
};
