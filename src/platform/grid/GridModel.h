#pragma once
// Internal to the grid library: the table model a grid or drop-down shows, over the rows of a DataControl.
#include "GridColumn.h"

#include <QAbstractTableModel>
#include <QColor>
#include <QList>
#include <functional>

class DataControl;

class GridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    GridModel(const QList<GridColumn> &columns, QObject *parent);

    void setDataControl(DataControl *control) { dc = control; }
    // Rows held in memory by the owner, shown in place of a data control's.
    void setArray(const QList<QList<Value>> *rows) { array = rows; }
    // Values that stand in for the stored row (the grid's row buffer); nullptr for the stored row.
    std::function<const QList<Value> *(int row)> overlay;
    // The back colour of a cell; invalid for the ordinary one.
    std::function<QColor(int row, int column)> background;
    bool editable = false;

    Value value(int row, int column) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    void beginReset() { beginResetModel(); }
    void endReset() { endResetModel(); }
    void rowChanged(int row);
    void headerChanged() { Q_EMIT headerDataChanged(Qt::Horizontal, 0, columnCount() - 1); }

private:
    const QList<GridColumn> &columns;
    DataControl *dc = nullptr;
    const QList<QList<Value>> *array = nullptr;
};
