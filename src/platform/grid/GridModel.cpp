/*
 * Serves rows to Qt's views without storing any: a cell is looked up on demand in the overlay,
 * then in the array or the data control. The column list is a reference, so the owner's changes
 * show through, and it must outlive the model. Changed rows are announced to the views only when
 * the owner calls the reset or changed methods.
 */
#include "GridModel.h"

#include "DataControl.h"

#include <QBrush>

GridModel::GridModel(const QList<GridColumn> &columns, QObject *parent)
    : QAbstractTableModel(parent), columns(columns)
{
}

int GridModel::rowCount(const QModelIndex &parent) const
{
    // A valid parent asks for the children of a cell, and a flat table has none.
    if (parent.isValid())
        return 0;
    // A set array hides the data control even when it is empty.
    if (array)
        return int(array->size());
    return dc ? dc->RecordCount() : 0;
}

int GridModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(columns.size());
}

Value GridModel::value(int row, int column) const
{
    if (column < 0 || column >= columns.size() || (!dc && !array))
        return {};
    // The overlay comes first; its nullptr falls through to the stored row, so one buffered row
    // can show among stored ones.
    const QList<Value> *values = overlay ? overlay(row) : nullptr;
    if (!values && array)
        values = row >= 0 && row < array->size() ? &array->at(row) : nullptr;
    else if (!values)
        values = dc->rowValues(row);
    // A missing row, or one with fewer values than columns, reads as a default Value.
    return values && column < values->size() ? values->at(column) : Value();
}

QVariant GridModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.column() >= columns.size())
        return {};
    const GridColumn &column = columns[index.column()];
    switch (role) {
    case Qt::DisplayRole:
        return column.isCheckBox() ? QString() : column.displayText(value(index.row(), index.column()));
    case Qt::EditRole:
        return value(index.row(), index.column()).toString();
    case Qt::CheckStateRole:
        if (!column.isCheckBox())
            return {};
        return value(index.row(), index.column()).toBool() ? Qt::Checked : Qt::Unchecked;
    case Qt::TextAlignmentRole:
        // The column keeps only the horizontal part. It goes out as an int because the delegate
        // reads it back with toInt().
        return int(column.alignment() | Qt::AlignVCenter);
    case Qt::BackgroundRole:
        if (background && column.fetchStyle())
            if (const QColor c = background(index.row(), index.column()); c.isValid())
                return QBrush(c);
        // An empty variant leaves the view's ordinary background.
        return {};
    default:
        return {};
    }
}

QVariant GridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < columns.size())
        return columns[section].caption();
    return {};
}

Qt::ItemFlags GridModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    const GridColumn &column = columns[index.column()];
    if (editable && !column.isLocked() && !column.isCheckBox())
        f |= Qt::ItemIsEditable;
    return f;
}

void GridModel::rowChanged(int row)
{
    if (row >= 0 && row < rowCount() && !columns.isEmpty())
        Q_EMIT dataChanged(index(row, 0), index(row, columnCount() - 1));
}
