#pragma once
#include "GridColumn.h"
#include "platform/types/Value.h"

#include <QFrame>
#include <QList>
#include <QString>
#include <QStringList>

class DataControl;
class GridModel;
class QTableView;

// A drop-down list attached to one grid column (DbGrid::setColumnDropDown), over the rows of its own
// DataControl or over a fixed list the window holds in memory. Picking a row puts the value of its list
// field into the grid cell; value() then gives the picked row.
class DbDropDown : public QFrame {
    Q_OBJECT
public:
    explicit DbDropDown(QWidget *parent = nullptr);
    ~DbDropDown() override;

    void setDataControl(DataControl *control);
    DataControl *dataControl() const { return dc; }
    // A fixed list in place of a table, its columns named in order; the list is read again at once.
    // A data control set afterwards takes its place.
    void setArray(const QStringList &columnNames, const QList<QList<Value>> &rows);
    // The column whose value goes into the grid cell.
    void setListField(const QString &name);
    QString listField() const { return field; }

    // Columns by position (the table's order): caption, width, alignment, visible, number format.
    int columnCount() const { return int(cols.size()); }
    GridColumn &column(int index) { return cols[index]; }

    // A column of the picked row by name; Null before any pick or for an unknown name.
    Value value(const QString &name) const;

    // Shows the list below a cell (global position, at least the cell's width), on the row holding current.
    void popup(const QPoint &topLeft, int minimumWidth, const Value &current);
    // The list inside the pop-up.
    QTableView *view() const { return list; }

Q_SIGNALS:
    // A row was picked; value() gives its columns.
    void picked();
    // The pop-up closed, by a pick or without one.
    void closed();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void rebuildColumns();
    void applyColumns();
    void pick(int row);
    int columnIndex(const QString &name) const;
    const QList<Value> *rowValues(int row) const;

    DataControl *dc = nullptr;
    bool arrayMode = false;
    QStringList arrayNames;
    QList<QList<Value>> arrayRows;
    QString field;
    QList<GridColumn> cols;
    GridModel *model = nullptr;
    QTableView *list = nullptr;
    QList<Value> pickedRow;
};
