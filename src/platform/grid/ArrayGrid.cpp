/*
 * Shows a two-dimensional array as a read-only table with one current row. ArrayGridModel keeps
 * the row count taken at binding and reads a cell from the array when the view asks for it; its
 * columns are the grid's own list, seen through a reference. A change of array or columns goes
 * through rebind(), whose model reset makes the view drop what it knew. Cursor moves arrive in
 * currentChanged(), which moves the marker in the row header and calls rowChanged.
 */
#include "ArrayGrid.h"

#include "GridArray.h"
#include "platform/types/Twips.h"

#include <QAbstractTableModel>
#include <QHeaderView>

using namespace Qt::StringLiterals;

class ArrayGridModel : public QAbstractTableModel {
public:
    ArrayGridModel(const QList<ArrayGrid::Column> &columns, QObject *parent)
        : QAbstractTableModel(parent), columns(columns)
    {
    }

    // The array's size as it was when last bound; cells are read as they are now.
    const GridArray *array = nullptr;
    int rows = 0;
    int current = -1;

    void rebind(const GridArray *a)
    {
        beginResetModel();
        array = a;
        rows = a ? a->rowCount() : 0;
        endResetModel();
    }
    void headerChanged(int row)
    {
        // The range check leaves out -1, which stands for no row, and a row that a rebinding to a
        // shorter array has taken away.
        if (row >= 0 && row < rows)
            Q_EMIT headerDataChanged(Qt::Vertical, row, row);
    }

    int rowCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : rows; }
    int columnCount(const QModelIndex &parent = {}) const override
    {
        return parent.isValid() ? 0 : int(columns.size());
    }
    QVariant data(const QModelIndex &index, int role) const override
    {
        if (!array || role != Qt::DisplayRole)
            return {};
        QString text = array->value(index.row(), index.column()).toString();
        // The CR LF pair goes first so that it gives one blank; replacing its two characters one
        // by one would give two.
        return text.replace(u"\r\n"_s, u" "_s).replace(u'\n', u' ').replace(u'\r', u' ');
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (role != Qt::DisplayRole)
            return {};
        if (orientation == Qt::Horizontal)
            return columns.value(section).caption;
        return section == current ? u"▶"_s : QString();
    }
    Qt::ItemFlags flags(const QModelIndex &index) const override
    {
        return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
    }

private:
    const QList<ArrayGrid::Column> &columns;
};

ArrayGrid::ArrayGrid(QWidget *parent) : QTableView(parent)
{
    cells = new ArrayGridModel(cols, this);
    setModel(cells);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setWordWrap(false);
    setTabKeyNavigation(false);
    horizontalHeader()->setSectionsMovable(false);
    horizontalHeader()->setHighlightSections(false);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    verticalHeader()->setMinimumWidth(fontMetrics().horizontalAdvance(u"▶"_s) + 8);
    verticalHeader()->hide();

    // An unset callback is skipped, since calling an empty std::function throws.
    connect(this, &QAbstractItemView::clicked, this, [this](const QModelIndex &) {
        if (cellClicked)
            cellClicked();
    });
    connect(this, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex &) {
        if (cellDoubleClicked)
            cellDoubleClicked();
    });
}

void ArrayGrid::setColumns(const QList<Column> &columns)
{
    // The model sees cols through its reference, so the rows are taken away before the list
    // changes; the second rebind() makes the view read the new column count.
    cells->rebind(nullptr);
    cols = columns;
    cells->rebind(bound);
    for (int c = 0; c < columnCount(); ++c)
        setColumnWidth(c, twipsToPixels(cols[c].width));
}

void ArrayGrid::setHeaderVisible(bool visible)
{
    horizontalHeader()->setVisible(visible);
}

void ArrayGrid::setRowSelectors(bool visible)
{
    verticalHeader()->setVisible(visible);
}

void ArrayGrid::setArray(const GridArray *array)
{
    bound = array;
    ReBind();
}

void ArrayGrid::ReBind()
{
    // While the flag is set, currentChanged() still moves the marker to row 0 but does not call
    // rowChanged.
    rebinding = true;
    cells->current = -1;
    cells->rebind(bound);
    // Widths are set anew at each binding, so a column the user dragged goes back to its own
    // width.
    for (int c = 0; c < columnCount(); ++c)
        setColumnWidth(c, twipsToPixels(cols[c].width));
    if (cells->rows > 0)
        selectionModel()->setCurrentIndex(cells->index(0, 0),
                                          QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    scrollToTop();
    rebinding = false;
}

int ArrayGrid::rowCount() const
{
    return cells->rows;
}

int ArrayGrid::currentRow() const
{
    const QModelIndex current = currentIndex();
    return current.isValid() ? current.row() : -1;
}

void ArrayGrid::setCurrentRow(int row)
{
    if (row < 0 || row >= cells->rows)
        return;
    // Keeps the column the cursor is in; without a current cell currentIndex() gives column -1,
    // which becomes 0.
    const int column = std::max(0, currentIndex().column());
    selectionModel()->setCurrentIndex(cells->index(row, column),
                                      QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    scrollTo(cells->index(row, column));
}

QString ArrayGrid::text(int column) const
{
    const int row = currentRow();
    if (row < 0 || !bound)
        return {};
    return bound->value(row, column).toString();
}

void ArrayGrid::currentChanged(const QModelIndex &current, const QModelIndex &previous)
{
    QTableView::currentChanged(current, previous);
    const int before = cells->current;
    cells->current = current.isValid() ? current.row() : -1;
    cells->headerChanged(before);
    cells->headerChanged(cells->current);
    // A move within the row stays silent, as from row 3, column 0 to row 3, column 2. From no row,
    // which counts as -1, to row 0 the callback runs.
    if (!rebinding && current.isValid() && current.row() != previous.row() && rowChanged)
        rowChanged(current.row());
}
