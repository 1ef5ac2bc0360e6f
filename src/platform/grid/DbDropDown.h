#pragma once
#include "GridColumn.h"
#include "platform/types/Value.h"

#include <QFrame>
#include <QList>
#include <QString>

class DataControl;
class GridModel;
class QTableView;

// A drop-down list bound to its own DataControl, attached to one grid column (DbGrid::setColumnDropDown).
// Picking a row puts the value of its list field into the grid cell; value() then gives the picked row.
class DbDropDown : public QFrame {
    Q_OBJECT
public:
    explicit DbDropDown(QWidget *parent = nullptr);
    ~DbDropDown() override;

    void setDataControl(DataControl *control);
    DataControl *dataControl() const { return dc; }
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

    DataControl *dc = nullptr;
    QString field;
    QList<GridColumn> cols;
    GridModel *model = nullptr;
    QTableView *list = nullptr;
    QList<Value> pickedRow;
};
