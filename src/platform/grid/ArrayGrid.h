#pragma once
#include <QList>
#include <QString>
#include <QTableView>
#include <functional>

class ArrayGridModel;
class GridArray;

// A grid that shows the cells of a GridArray and takes no input: the user moves the current row and
// picks. It reads the array only when bound (setArray, ReBind), so the array can be refilled and then
// shown in one step; a rebinding makes the first row current. Cells show one line: line breaks in a value
// show as blanks.
//
// Events are plain callbacks, set by the window that owns the grid:
// - cellClicked(), cellDoubleClicked(): a cell activated by the mouse; its row is the current row.
// - rowChanged(row): the user, or setCurrentRow(), moved the current row; not raised by a rebinding.
class ArrayGrid : public QTableView {
    Q_OBJECT
public:
    struct Column {
        QString caption;
        double width = 1000; // twips
    };

    explicit ArrayGrid(QWidget *parent = nullptr);

    void setColumns(const QList<Column> &columns);
    int columnCount() const { return int(cols.size()); }
    QString caption(int column) const { return cols.value(column).caption; }
    void setHeaderVisible(bool visible);
    // Row selectors: a narrow strip before the rows that marks the current one.
    void setRowSelectors(bool visible);

    // Binds an array (not owned; nullptr shows no rows) and reads it.
    void setArray(const GridArray *array);
    const GridArray *array() const { return bound; }
    // Reads the bound array again.
    void ReBind();

    int rowCount() const;
    // The current row; -1 when the grid shows no row.
    int currentRow() const;
    void setCurrentRow(int row);
    // The text of a cell of the current row; "" when there is no current row or the cell is Null.
    QString text(int column) const;

    std::function<void()> cellClicked;
    std::function<void()> cellDoubleClicked;
    std::function<void(int row)> rowChanged;

protected:
    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override;
    void keyboardSearch(const QString &) override {}

private:
    QList<Column> cols;
    const GridArray *bound = nullptr;
    ArrayGridModel *cells = nullptr;
    bool rebinding = false;
};
