#pragma once
#include "CellMove.h"
#include "CellStyle.h"
#include "GridColumn.h"
#include "platform/types/Value.h"

#include <QColor>
#include <QHash>
#include <QList>
#include <QPointer>
#include <QSet>
#include <QTableView>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>

class DataControl;
class DbDropDown;
class DbError;
class GridDelegate;
class GridModel;
class GridPane;
class QLineEdit;

// A grid bound to the rows of a DataControl. The current row is held in a row buffer: typed values are taken
// into it cell by cell and the row reaches the table when the cursor leaves the row, the focus leaves the
// grid, or Update() is called. The grid never adds or removes rows.
//
// Events are plain callbacks, set by the window that owns the grid:
// - beforeColUpdate(col, old, cancel): a typed value is about to be taken; value(col)/text(col) give the new
//   value, setValue(col, ...) replaces it. Cancelled, the buffer keeps the old value (or the one the handler
//   set) and the editor stays open on the cell showing it.
// - afterColUpdate(col): the typed value is in the buffer; the handler may set other cells, move the cursor
//   (which then stays where the handler put it) and call Update().
// - beforeUpdate(cancel): the buffer is about to be written; cancelled, the row stays pending and the cursor
//   stays on it.
// - afterDropDownPick(col): a drop-down pick has put its list field into the cell (no column events run).
// - cellStyle(bookmark, col, style): asked while painting cells of columns with fetchStyle on.
// - keyPressed(key, modifiers, consume): before the grid handles a key, also while the editor is open.
// - cellChanged(move): the current cell moved to another row or column.
// - cellClicked(), cellDoubleClicked(): a cell activated by the mouse; the current cell is the one clicked.
// - focusLost(): the focus left the grid, after the pending edit and row were written.
// - writeFailed(error): a row written on leaving it or on losing the focus was refused by the table; the
//   row stays pending.
class DbGrid : public QTableView {
    Q_OBJECT
public:
    explicit DbGrid(QWidget *parent = nullptr);
    ~DbGrid() override;

    // Binds the grid to a data control (not owned) whose file and table are set; the columns follow the
    // table's columns, and every Refresh() of the control re-reads the grid.
    void setDataControl(DataControl *control);
    DataControl *dataControl() const { return dc; }

    // Columns by position.
    int columnCount() const { return int(cols.size()); }
    GridColumn &column(int col) { return cols[col]; }
    // Gives the columns from `first` on, one after another, their caption, width and alignment.
    void setColumnLooks(int first, std::initializer_list<ColumnLook> looks);
    // Held while a caller sets up many columns: the header and the left pane follow once, at its end,
    // instead of after every change (each re-measures every caption).
    class ColumnChanges {
    public:
        explicit ColumnChanges(DbGrid &grid) : grid(grid) { ++grid.columnBatch; }
        ~ColumnChanges()
        {
            if (--grid.columnBatch == 0 && grid.columnsChanged)
                grid.finishColumnChanges();
        }
        ColumnChanges(const ColumnChanges &) = delete;
        ColumnChanges &operator=(const ColumnChanges &) = delete;

    private:
        DbGrid &grid;
    };
    // Attaches a drop-down (not owned) to a column; nullptr detaches.
    void setColumnDropDown(int col, DbDropDown *dropDown);

    // Named cell styles with a back colour.
    void addStyle(const QString &name, const QColor &back);

    // Freezes columns 0..columnCount-1 in a left pane that stays in view while this view scrolls sideways;
    // their cells are edited there as the others are here.
    void splitLeftPane(int columnCount);
    QTableView *leftPane() const;

    // Current cell: column, screen row (0 = the top row in view), row by bookmark.
    int Col() const { return curCol; }
    void setCol(int col);
    int Row() const;
    void setRow(int screenRow);
    std::optional<std::int64_t> Bookmark() const;
    void setBookmark(std::int64_t bookmark);
    // The bookmark of the row at an offset from the current one; none outside the rows.
    std::optional<std::int64_t> RowBookmark(int offset) const;
    void MoveFirst();
    void MoveNext(); // from the last row the cursor goes past it (isEOF)
    void MovePrevious();
    bool isEOF() const;
    // Rows wholly in view.
    int VisibleRows() const;

    // Cells of the current row, from the row buffer. text() is the value's plain text (Null gives "").
    QString text(int col) const;
    Value value(int col) const;
    void setValue(int col, const Value &value);
    // Writes the buffer to the table (beforeUpdate first); false when cancelled. Throws DbError.
    bool Update();
    // Re-reads the rows through the data control; pending changes are dropped. Throws DbError.
    void Refresh();

    // The widget whose input method a caller switches: the open editor, else the grid.
    QWidget *inputWidget() const;

    std::function<void(int col, const Value &oldValue, bool &cancel)> beforeColUpdate;
    std::function<void(int col)> afterColUpdate;
    std::function<void(bool &cancel)> beforeUpdate;
    std::function<void(int col)> afterDropDownPick;
    std::function<void(std::int64_t bookmark, int col, CellStyle &style)> cellStyle;
    std::function<void(int key, Qt::KeyboardModifiers modifiers, bool &consume)> keyPressed;
    std::function<void(const CellMove &move)> cellChanged;
    std::function<void()> cellClicked;
    std::function<void()> cellDoubleClicked;
    std::function<void()> focusLost;
    std::function<void(const DbError &error)> writeFailed;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override;
    void commitData(QWidget *editor) override;
    void closeEditor(QWidget *editor, QAbstractItemDelegate::EndEditHint hint) override;
    bool edit(const QModelIndex &index, EditTrigger trigger, QEvent *event) override;
    void keyboardSearch(const QString &) override {}
    void updateGeometries() override;

private:
    struct RowBuffer {
        int row = -1;
        std::int64_t bookmark = 0;
        QList<Value> values;
        QSet<int> changed;
    };

    void rebuildColumns();
    void applyColumns();
    void beforeRefresh();
    void afterRefresh();
    int rowCount() const;
    bool goTo(int row, int col);
    bool leaveCell(int newRow);
    void enterCell(int row, int col);
    void loadBuffer();
    bool commitEditor();
    void dropEditor();
    bool writePending(bool throwErrors);
    void leaveGrid();
    bool ownsWidget(const QWidget *w) const;
    bool navigate(QKeyEvent *event);
    void nextCell(int step);
    void openDropDown();
    void takePick(int col, DbDropDown *dropDown);
    void applyColumn(int col);
    void finishColumnChanges();
    void placeLeftPane();
    int topRow() const;
    Value valueFromText(int col, const QString &text) const;
    QColor styleColor(int row, int col);

    DataControl *dc = nullptr;
    QList<GridColumn> cols;
    GridModel *cells = nullptr;
    GridDelegate *delegate = nullptr;
    QHash<QString, QColor> styles;
    QHash<int, DbDropDown *> dropDowns;
    GridPane *left = nullptr;
    int leftCount = 0;
    int columnBatch = 0;         // ColumnChanges held
    bool columnsChanged = false; // a column changed while they were
    bool editorInLeft = false; // the open editor belongs to the left pane

    int curRow = 0, curCol = 0;
    RowBuffer buf;
    QPointer<QLineEdit> editor;
    int committingCol = -1;       // the column whose typed value the handlers are looking at
    bool handlerSetValue = false; // setValue() on that column during beforeColUpdate
    bool moving = false;          // goTo() is setting the current index
    bool reverting = false;       // a refused move is being undone
    bool resetting = false;       // the rows are being re-read
    bool closingEditor = false;
    int handlerDepth = 0; // handlers running; a focus change meanwhile is theirs (a message box)
    quint64 moveSerial = 0;
    QMetaObject::Connection focusWatch; // counts positionings, so a move abandons itself when a handler moved
};
