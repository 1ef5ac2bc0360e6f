/*
 * Edits the rows of a DataControl in place, one row at a time. loadBuffer() copies the current row
 * into buf, commitEditor() and setValue() change it there, and writePending() sends the changed
 * columns to the control when the row or the grid is left, or on Update(). Cursor moves start in
 * goTo() or, when the view moved by itself, in currentChanged(); both ask leaveCell() first and
 * finish in enterCell(). Handlers may call back into the grid in between, so the code checks
 * moveSerial, handlerDepth and buf.row after or around them.
 */
#include "DbGrid.h"

#include "DataControl.h"
#include "DbDropDown.h"
#include "GridDelegate.h"
#include "GridModel.h"
#include "GridPane.h"
#include "platform/db/DbError.h"
#include "platform/ime/InputMethod.h"
#include "platform/text/DateFormat.h"
#include "platform/text/NumberFormat.h"
#include "platform/types/Twips.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScrollBar>
#include <algorithm>
#include <cmath>

namespace {
// Runs an event handler, counting it as running while it does.
template <typename F, typename... Args> void fire(int &depth, const F &handler, Args &&...args)
{
    if (!handler)
        return;
    // The destructor lowers the count even when the handler throws; a count left too high would
    // stop leaveGrid() and commitData() for good.
    struct Scope {
        int &d;
        explicit Scope(int &d) : d(d) { ++d; }
        ~Scope() { --d; }
    } scope(depth);
    handler(std::forward<Args>(args)...);
}
} // namespace

DbGrid::DbGrid(QWidget *parent) : QTableView(parent)
{
    cells = new GridModel(cols, this);
    cells->editable = true;
    // Hands out the buffered values for the row being edited, so that changes can show before they
    // are written.
    cells->overlay = [this](int row) -> const QList<Value> * {
        return row == buf.row ? &buf.values : nullptr;
    };
    cells->background = [this](int row, int col) { return styleColor(row, col); };
    setModel(cells);

    delegate = new GridDelegate(this);
    // The button shows under the same conditions under which mousePressEvent() reacts to it: the
    // current cell, no open editor, a drop-down on the column.
    delegate->showsButton = [this](const QModelIndex &i) {
        return !editor && i.row() == curRow && i.column() == curCol && dropDowns.contains(i.column());
    };
    // The delegate reports its editor while it is being opened; edit() relies on the pointer being
    // set when the opening call returns.
    delegate->editorCreated = [this](QLineEdit *e) { editor = e; };
    setItemDelegate(delegate);

    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::EditKeyPressed |
                    QAbstractItemView::DoubleClicked);
    setWordWrap(false);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);

    // After a refused move the cursor is not on the clicked cell, and then no event is raised.
    connect(this, &QAbstractItemView::clicked, this, [this](const QModelIndex &i) {
        if (i.row() == curRow && i.column() == curCol)
            fire(handlerDepth, cellClicked);
    });
    connect(this, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex &i) {
        if (i.row() == curRow && i.column() == curCol)
            fire(handlerDepth, cellDoubleClicked);
    });
    // Focus that goes to no widget, as when the user switches to another program, does not count
    // as leaving, nor does focus that goes to one of the grid's drop-downs.
    focusWatch = connect(qApp, &QApplication::focusChanged, this, [this](QWidget *old, QWidget *now) {
        if (old && now && ownsWidget(old) && !ownsWidget(now))
            leaveGrid();
    });
}

DbGrid::~DbGrid()
{
    // Widgets going away move the focus; this grid is no longer there to hear of it.
    disconnect(focusWatch);
}

void DbGrid::setDataControl(DataControl *control)
{
    if (dc)
        disconnect(dc, nullptr, this, nullptr);
    // The swap runs as a refresh done by hand, so changes not yet written to the old control are
    // dropped.
    beforeRefresh();
    dc = control;
    cells->setDataControl(dc);
    afterRefresh();
    if (!dc)
        return;
    connect(dc, &DataControl::aboutToRefresh, this, &DbGrid::beforeRefresh);
    connect(dc, &DataControl::refreshed, this, &DbGrid::afterRefresh);
    connect(dc, &DataControl::rowWritten, this, [this](int index) { cells->rowChanged(index); });
    // Lets go of the pointer, so that nothing reads a control that is gone.
    connect(dc, &QObject::destroyed, this, [this] { setDataControl(nullptr); });
}

void DbGrid::beforeRefresh()
{
    // The editor goes first, while its cell still exists. The buffer is emptied without being
    // written, so whoever wants to keep the changes calls Update() before a refresh.
    dropEditor();
    resetting = true;
    cells->beginReset();
    buf = RowBuffer{};
}

void DbGrid::afterRefresh()
{
    // The columns change inside the model reset, and their widths are applied after it, when the
    // view knows the new columns.
    rebuildColumns();
    cells->endReset();
    applyColumns();
    curRow = 0;
    // The cursor returns to the first row but keeps its column where it can: column 7 becomes 4
    // when only five columns are left.
    curCol = std::clamp(curCol, 0, std::max(0, columnCount() - 1));
    if (rowCount() > 0)
        selectionModel()->setCurrentIndex(cells->index(0, curCol), QItemSelectionModel::ClearAndSelect);
    // Until here currentChanged() only passes the move on to the view, so a refresh neither writes
    // a row nor raises cellChanged.
    resetting = false;
    loadBuffer();
    scrollToTop();
}

void DbGrid::rebuildColumns()
{
    const QList<ColumnInfo> info = dc ? dc->columns() : QList<ColumnInfo>();
    // Columns with the same names in the same order are kept, so the looks given to them survive a
    // refresh.
    bool same = info.size() == cols.size();
    for (int i = 0; same && i < info.size(); ++i)
        same = info[i].name == cols[i].dataField();
    if (same)
        return;
    cols.clear();
    for (int i = 0; i < info.size(); ++i)
        cols << GridColumn(info[i], [this, i] { applyColumn(i); });
}

void DbGrid::applyColumns()
{
    const ColumnChanges changes(*this);
    for (int i = 0; i < cols.size(); ++i)
        applyColumn(i);
}

void DbGrid::applyColumn(int col)
{
    if (col < 0 || col >= cols.size())
        return;
    const GridColumn &c = cols[col];
    // A column shows in one of the two views and is hidden in the other. With leftCount 2, columns
    // 0 and 1 show in the left pane and column 2 onwards in this view.
    const bool inLeft = left && col < leftCount;
    const int px = c.width() >= 0 ? twipsToPixels(c.width()) : horizontalHeader()->defaultSectionSize();
    setColumnHidden(col, inLeft || !c.isVisible());
    setColumnWidth(col, px);
    if (left) {
        left->setColumnHidden(col, !inLeft || !c.isVisible());
        left->setColumnWidth(col, px);
    }
    columnsChanged = true;
    // Inside a batch the costly layout is put off, and columnsChanged notes that it is still due.
    if (columnBatch == 0)
        finishColumnChanges();
}

void DbGrid::finishColumnChanges()
{
    columnsChanged = false;
    placeLeftPane();
    cells->headerChanged();
    viewport()->update();
}

void DbGrid::setColumnLooks(int first, std::initializer_list<ColumnLook> looks)
{
    const ColumnChanges changes(*this);
    // Looks go to neighbouring columns: first 3 with two looks sets columns 3 and 4.
    int col = first;
    for (const ColumnLook &look : looks) {
        GridColumn &c = column(col++);
        c.setCaption(QString::fromUtf16(look.caption));
        c.setWidth(look.width);
        c.setAlignment(look.alignment);
    }
}

void DbGrid::setColumnDropDown(int col, DbDropDown *dropDown)
{
    // The old drop-down is cut off completely, or its picks would still reach this column.
    if (DbDropDown *old = dropDowns.take(col))
        disconnect(old, nullptr, this, nullptr);
    if (!dropDown)
        return;
    dropDowns.insert(col, dropDown);
    connect(dropDown, &DbDropDown::picked, this, [this, col, dropDown] { takePick(col, dropDown); });
    connect(dropDown, &DbDropDown::closed, this, [this] { setFocus(Qt::PopupFocusReason); });
    connect(dropDown, &QObject::destroyed, this, [this, col] { dropDowns.remove(col); });
}

void DbGrid::addStyle(const QString &name, const QColor &back)
{
    styles.insert(name, back);
    viewport()->update();
}

QColor DbGrid::styleColor(int row, int col)
{
    if (!cellStyle || styles.isEmpty() || !dc)
        return {};
    // A row not read yet is read here. The handler then runs once for each cell asked about, so it
    // should be quick.
    const auto bookmark = dc->bookmark(row);
    if (!bookmark)
        return {};
    CellStyle style;
    fire(handlerDepth, cellStyle, *bookmark, col, style);
    // An unknown or empty style name, unless one was added under it, gives an invalid colour, the
    // same answer as for no style.
    return styles.value(style.name);
}

// The left pane is a second view on the same model and selection, laid over the place of the vertical
// header, so this view's own columns start to the right of it and scroll on their own.
void DbGrid::splitLeftPane(int columnCount)
{
    leftCount = std::max(0, columnCount);
    // The pane is built once; a later call changes only how many columns it shows.
    if (!left) {
        left = new GridPane(this);
        left->editorLeft = [this](QWidget *w) { commitData(w); };
        left->setModel(cells);
        left->setSelectionModel(selectionModel());
        left->setItemDelegate(delegate);
        // The keyboard stays with the grid: the pane takes no focus and starts no editing, and
        // edit() opens an editor in it when one is needed.
        left->setFocusPolicy(Qt::NoFocus);
        left->setEditTriggers(QAbstractItemView::NoEditTriggers);
        left->setSelectionMode(selectionMode());
        left->setSelectionBehavior(selectionBehavior());
        left->setWordWrap(false);
        left->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        left->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        left->verticalHeader()->hide();
        left->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
        left->verticalHeader()->setDefaultSectionSize(verticalHeader()->defaultSectionSize());
        left->horizontalHeader()->setSectionsMovable(false);
        left->viewport()->installEventFilter(this);
        // The two scroll bars set each other. This comes to rest because setValue() with the value
        // already held emits nothing.
        connect(left->verticalScrollBar(), &QAbstractSlider::valueChanged, verticalScrollBar(),
                &QAbstractSlider::setValue);
        connect(verticalScrollBar(), &QAbstractSlider::valueChanged, left->verticalScrollBar(),
                &QAbstractSlider::setValue);
        connect(left, &QAbstractItemView::clicked, this, [this](const QModelIndex &i) {
            if (i.row() == curRow && i.column() == curCol)
                fire(handlerDepth, cellClicked);
        });
        connect(left, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex &i) {
            if (i.row() == curRow && i.column() == curCol)
                fire(handlerDepth, cellDoubleClicked);
        });
        // The vertical header only keeps the space free that the pane covers; placeLeftPane()
        // gives it the pane's width.
        verticalHeader()->show();
        left->show();
    }
    applyColumns();
}

QTableView *DbGrid::leftPane() const
{
    return left;
}

void DbGrid::placeLeftPane()
{
    if (!left)
        return;
    int width = 0;
    // Only shown columns count: widths of 80 and 120 with a frame of 1 make 202.
    for (int i = 0; i < std::min(leftCount, columnCount()); ++i)
        if (!left->isColumnHidden(i))
            width += left->columnWidth(i);
    width += 2 * left->frameWidth();
    // Set only when different, since fixing the width lays the view out again.
    if (verticalHeader()->width() != width || verticalHeader()->minimumWidth() != width)
        verticalHeader()->setFixedWidth(width);
    updateGeometries();
}

void DbGrid::updateGeometries()
{
    QTableView::updateGeometries();
    if (!left)
        return;
    const QRect vp = viewport()->geometry();
    const int headerHeight = horizontalHeader()->height();
    left->horizontalHeader()->setFixedHeight(headerHeight);
    // The pane begins above the viewport by the height of the header, so its own header lines up
    // with this one. Adding both frame edges makes its viewport as tall as this view's, and the
    // two scroll alike.
    left->setGeometry(vp.left() - verticalHeader()->width(), vp.top() - headerHeight,
                      verticalHeader()->width(), vp.height() + headerHeight + 2 * left->frameWidth());
    left->verticalScrollBar()->setValue(verticalScrollBar()->value());
}

int DbGrid::rowCount() const
{
    return cells->rowCount();
}

int DbGrid::topRow() const
{
    const int top = rowAt(0);
    return top < 0 ? 0 : top;
}

// The single way the grid's own calls move the cursor: the typed value is taken and a changed row written
// before the cursor leaves them; a refusal leaves the cursor where it was.
bool DbGrid::goTo(int row, int col)
{
    if (!dc)
        return false;
    // Each move takes a new number. When a handler called from leaveCell() moves the cursor
    // itself, the number differs afterwards and this older move is given up.
    const quint64 serial = ++moveSerial;
    const int rows = rowCount();
    // The row count itself is allowed as a row: it is the place past the last row, where isEOF()
    // is true.
    row = std::clamp(row, 0, rows);
    col = std::clamp(col, 0, std::max(0, columnCount() - 1));
    // The view's own current cell is compared too, because it can differ from curRow and curCol,
    // as after a cleared selection.
    if (row == curRow && col == curCol && (row == rows || currentIndex() == cells->index(row, col)))
        return true;
    if (!leaveCell(row) || moveSerial != serial)
        return false;
    // Tells currentChanged() that the leaving has been dealt with, so it is not done twice.
    moving = true;
    if (row < rows)
        selectionModel()->setCurrentIndex(cells->index(row, col), QItemSelectionModel::ClearAndSelect);
    else
        selectionModel()->clearCurrentIndex();
    moving = false;
    enterCell(row, col);
    return true;
}

bool DbGrid::leaveCell(int newRow)
{
    // The typed value has to reach the buffer before the row is written, or the write would miss
    // it. A move within the row writes nothing.
    if (editor && !commitEditor())
        return false;
    if (newRow != curRow && !writePending(false))
        return false;
    return true;
}

void DbGrid::currentChanged(const QModelIndex &current, const QModelIndex &previous)
{
    if (moving || reverting || resetting) {
        QTableView::currentChanged(current, previous);
        return;
    }
    // The view moved by itself (arrow keys, paging, a click in the left pane): leave the cell as goTo does.
    const quint64 serial = ++moveSerial;
    // No current cell counts as the place past the last row, so a changed row is written then as
    // well.
    if (!leaveCell(current.isValid() ? current.row() : rowCount())) {
        // The view has moved already, so a refusal puts it back; the flag keeps that step from
        // being taken for another move.
        reverting = true;
        if (curRow < rowCount())
            selectionModel()->setCurrentIndex(cells->index(curRow, curCol),
                                              QItemSelectionModel::ClearAndSelect);
        reverting = false;
        return;
    }
    if (moveSerial != serial)
        return; // a handler has put the cursor elsewhere
    QTableView::currentChanged(current, previous);
    if (current.isValid())
        enterCell(current.row(), current.column());
}

void DbGrid::enterCell(int row, int col)
{
    CellMove move;
    // Taken before loadBuffer(), which replaces the buffer that Bookmark() answers from.
    move.oldBookmark = Bookmark();
    move.oldCol = curCol;
    // The second test loads the row again when the buffer does not hold it, even though the cursor
    // stays on the same row.
    const bool rowMoved = row != curRow || buf.row != row;
    curRow = row;
    curCol = col;
    if (rowMoved)
        loadBuffer();
    move.newBookmark = Bookmark();
    move.newCol = col;
    viewport()->update();
    // Raised only for a real change of row or column, and last, so the handler finds the new row
    // in the buffer.
    if (move.oldBookmark != move.newBookmark || move.oldCol != move.newCol)
        fire(handlerDepth, cellChanged, move);
}

void DbGrid::loadBuffer()
{
    const int old = buf.row;
    // Whatever the buffer held is gone from here on, so changes must have been written or given up
    // before.
    buf = RowBuffer{};
    if (dc && curRow < rowCount())
        if (const QList<Value> *values = dc->rowValues(curRow)) {
            buf.row = curRow;
            buf.bookmark = dc->bookmark(curRow).value_or(0);
            buf.values = *values;
        }
    // The row left behind was shown from the buffer and has to be drawn from the control again.
    cells->rowChanged(old);
}

// Turns typed text into a value of the column's type. Empty text becomes Null, and text that does
// not parse is returned as text, which leaves the refusal to the handler or to the write.
Value DbGrid::valueFromText(int col, const QString &text) const
{
    if (text.isEmpty())
        return {};
    const GridColumn &c = cols[col];
    switch (c.type()) {
    case ColumnType::Currency:
        // The exact conversion is tried first; the way through a double is for text that only the
        // number parser accepts.
        if (const auto exact = Currency::fromString(text))
            return *exact;
        if (const auto d = NumberFormat::parse(text))
            if (const auto money = Currency::fromDouble(*d))
                return *money;
        return text;
    case ColumnType::Double:
        if (const auto d = NumberFormat::parse(text))
            return *d;
        return text;
    case ColumnType::Byte:
    case ColumnType::Integer16:
    case ColumnType::Integer32:
        if (const auto d = NumberFormat::parse(text)) {
            // Below 9e15, a little under 2 to the 53rd, a double holds whole numbers exactly. So
            // "12" becomes the integer 12, while "12.5" stays a double and is not silently cut to
            // 12.
            if (std::floor(*d) == *d && std::fabs(*d) < 9e15)
                return std::int64_t(*d);
            return *d;
        }
        return text;
    case ColumnType::Date:
        // The column's own format is tried before the general reading, as the same digits can mean
        // different dates.
        if (!c.numberFormat().isEmpty())
            if (const auto date = DateFormat::parse(text, c.numberFormat()))
                return *date;
        if (const auto date = Value(text).toDate())
            return *date;
        return text;
    default:
        return text;
    }
}

// Answers true when no typed text stands in the way any more, and false when it was refused and
// the editor may still be open.
bool DbGrid::commitEditor()
{
    if (!editor)
        return true;
    if (committingCol >= 0)
        return false; // asked again from inside a handler (a message box took the focus)
    const int col = curCol;
    // An editor opened but not typed in closes without events and without marking the column as
    // changed.
    if (!editor->isModified() || buf.row < 0 || col >= buf.values.size()) {
        dropEditor();
        return true;
    }
    const Value old = buf.values[col];
    // Stored before the event, so that a handler calling value() sees the new value; the old one
    // is passed to it.
    buf.values[col] = valueFromText(col, editor->text());
    bool cancel = false;
    committingCol = col;
    handlerSetValue = false;
    fire(handlerDepth, beforeColUpdate, col, old, cancel);
    committingCol = -1;
    if (buf.row < 0)
        return false; // the handler re-read the rows
    if (cancel) {
        // With 5 in the cell and 9 typed, a cancel brings back 5. If the handler called setValue()
        // with 7 before cancelling, 7 stays. Either one is put into the editor, selected for
        // typing over.
        if (!handlerSetValue)
            buf.values[col] = old;
        if (editor) {
            editor->setText(buf.values[col].toString());
            editor->selectAll();
            editor->setFocus();
        }
        cells->rowChanged(buf.row);
        return false;
    }
    buf.changed.insert(col);
    // The editor is closed before afterColUpdate, so the handler may move the cursor or write the
    // row freely.
    dropEditor();
    cells->rowChanged(buf.row);
    fire(handlerDepth, afterColUpdate, col);
    return true;
}

// Closes the editor without taking its text.
void DbGrid::dropEditor()
{
    if (!editor)
        return;
    QLineEdit *e = editor;
    // Cleared before closing: the loss of focus this causes may call commitData(), which then
    // finds no editor to take a value from.
    editor = nullptr;
    e->removeEventFilter(this);
    if (editorInLeft && left) {
        editorInLeft = false;
        left->dropEditor(e);
        return;
    }
    // The flag lets this one call through closeEditor(), which ignores the others.
    closingEditor = true;
    QTableView::closeEditor(e, QAbstractItemDelegate::NoHint);
    closingEditor = false;
}

void DbGrid::commitData(QWidget *w)
{
    // The delegate asks when the editor loses the focus.
    if (w == editor && committingCol < 0 && handlerDepth == 0)
        commitEditor();
}

void DbGrid::closeEditor(QWidget *w, QAbstractItemDelegate::EndEditHint hint)
{
    // Only the grid closes its editor: after taking the value, or never while the value is refused.
    if (closingEditor)
        QTableView::closeEditor(w, hint);
}

bool DbGrid::edit(const QModelIndex &index, EditTrigger trigger, QEvent *event)
{
    // An editor opens only on the cursor's cell, so a double click on a cell the cursor was
    // refused does not start editing there.
    if (index.isValid() && (index.row() != curRow || index.column() != curCol))
        return false;
    bool opened = false;
    if (left && index.isValid() && index.column() < leftCount) {
        // A frozen cell shows in the left pane: its editor opens there, by this grid's triggers.
        if (editor || !(trigger & editTriggers()))
            return false;
        opened = left->openEditor(index);
        editorInLeft = opened && editor;
        // The key that opened the editor is passed on to it, or the first character typed would be
        // lost.
        if (editorInLeft && event && event->type() == QEvent::KeyPress)
            QCoreApplication::sendEvent(editor, event);
    } else {
        opened = QTableView::edit(index, trigger, event);
    }
    if (opened && editor) {
        // After the delegate's own filter, so the grid sees the editor's keys first.
        editor->removeEventFilter(this);
        editor->installEventFilter(this);
        // Typing happens in the editor, so it takes the kana input asked for the grid.
        InputMethod::setOpen(editor, InputMethod::isOpen(this));
    }
    return opened;
}

// Answers true when nothing is left to write, and false when a handler cancelled or the write
// failed. With throwErrors the error goes to the caller, otherwise to writeFailed.
bool DbGrid::writePending(bool throwErrors)
{
    if (buf.row < 0 || buf.changed.isEmpty())
        return true;
    bool cancel = false;
    fire(handlerDepth, beforeUpdate, cancel);
    if (cancel)
        return false;
    // Looked at again because the handler may have refreshed the grid or written the row itself.
    if (buf.row < 0 || buf.changed.isEmpty())
        return true;
    QList<int> changed(buf.changed.begin(), buf.changed.end());
    // Gives the columns in table order, whatever order they were changed in.
    std::sort(changed.begin(), changed.end());
    QList<std::pair<int, Value>> values;
    for (int col : changed)
        values << std::pair{col, buf.values[col]};
    try {
        dc->writeRow(buf.bookmark, values);
    } catch (const DbError &e) {
        // The changed columns stay marked, so a later try sends them again.
        if (throwErrors)
            throw;
        fire(handlerDepth, writeFailed, e);
        return false;
    }
    buf.changed.clear();
    // The stored values can differ from those sent, as the control converts them to the columns'
    // types.
    if (const QList<Value> *stored = dc->rowValues(buf.row))
        buf.values = *stored;
    cells->rowChanged(buf.row);
    return true;
}

bool DbGrid::ownsWidget(const QWidget *w) const
{
    if (w == this || isAncestorOf(w))
        return true;
    // A drop-down is a window of its own, and isAncestorOf() does not look across windows, so each
    // one is asked separately.
    for (const DbDropDown *dd : dropDowns)
        if (w == dd || dd->isAncestorOf(w))
            return true;
    return false;
}

void DbGrid::leaveGrid()
{
    // A message box opened by a handler takes the focus too; that must not start another commit or
    // write.
    if (handlerDepth > 0 || resetting)
        return;
    if (editor)
        commitEditor();
    writePending(false);
    fire(handlerDepth, focusLost);
}

void DbGrid::setCol(int col)
{
    goTo(curRow, col);
}

int DbGrid::Row() const
{
    // Counted from the top visible row: row 12 with row 10 on top gives 2. It is negative when the
    // cursor's row is scrolled off above.
    return curRow - topRow();
}

void DbGrid::setRow(int screenRow)
{
    // Stops at the last row, unlike MoveNext(). In an empty grid the -1 is raised to 0 by goTo().
    goTo(std::min(topRow() + std::max(0, screenRow), rowCount() - 1), curCol);
}

std::optional<std::int64_t> DbGrid::Bookmark() const
{
    if (buf.row < 0)
        return std::nullopt;
    return buf.bookmark;
}

void DbGrid::setBookmark(std::int64_t bookmark)
{
    if (!dc)
        return;
    // Finding a bookmark far down reads all rows before it. One that is not found leaves the
    // cursor where it is.
    const int index = dc->indexOf(bookmark);
    if (index >= 0)
        goTo(index, curCol);
}

std::optional<std::int64_t> DbGrid::RowBookmark(int offset) const
{
    return dc ? dc->bookmark(curRow + offset) : std::nullopt;
}

void DbGrid::MoveFirst()
{
    goTo(0, curCol);
}

void DbGrid::MoveNext()
{
    // From the last row this goes past the end, so a loop until isEOF() comes to its end, provided
    // no handler refuses the move.
    goTo(curRow + 1, curCol);
}

void DbGrid::MovePrevious()
{
    goTo(std::max(0, curRow - 1), curCol);
}

bool DbGrid::isEOF() const
{
    return curRow >= rowCount();
}

int DbGrid::VisibleRows() const
{
    const int h = verticalHeader()->defaultSectionSize();
    // Only whole rows count: a height of 205 with rows of 20 gives 10.
    return h > 0 ? viewport()->height() / h : 0;
}

QString DbGrid::text(int col) const
{
    return value(col).toString();
}

Value DbGrid::value(int col) const
{
    // Comes from the buffer, so changes not yet written are included. Without a row, or for a
    // column out of range, it is a default Value.
    return buf.values.value(col);
}

void DbGrid::setValue(int col, const Value &v)
{
    if (buf.row < 0 || col < 0 || col >= buf.values.size())
        return;
    buf.values[col] = v;
    buf.changed.insert(col);
    // For the column being committed it is enough to note the call, since commitEditor() fills the
    // editor itself after a cancel.
    if (col == committingCol)
        handlerSetValue = true;
    else if (editor && col == curCol)
        editor->setText(v.toString());
    cells->rowChanged(buf.row);
}

bool DbGrid::Update()
{
    return writePending(true);
}

void DbGrid::Refresh()
{
    if (dc)
        dc->Refresh();
}

QWidget *DbGrid::inputWidget() const
{
    return editor ? static_cast<QWidget *>(editor.data()) : const_cast<DbGrid *>(this);
}

void DbGrid::nextCell(int step)
{
    QList<int> shown;
    for (int c = 0; c < columnCount(); ++c)
        if (!isColumnHidden(c) || (left && !left->isColumnHidden(c)))
            shown << c;
    if (shown.isEmpty() || isEOF())
        return;
    int at = int(shown.indexOf(curCol));
    int row = curRow;
    // From a hidden column the cursor goes to the first shown one. With columns 0, 2 and 3 shown,
    // a step on from 3 leads to column 0 of the next row, and a step back from 0 to column 3 of
    // the row before.
    at = at < 0 ? 0 : at + step;
    if (at >= shown.size()) {
        if (row + 1 >= rowCount())
            return;
        ++row;
        at = 0;
    } else if (at < 0) {
        if (row == 0)
            return;
        --row;
        at = int(shown.size()) - 1;
    }
    goTo(row, shown[at]);
}

bool DbGrid::navigate(QKeyEvent *event)
{
    const int key = event->key();
    if (key == Qt::Key_F4 || ((event->modifiers() & Qt::AltModifier) && key == Qt::Key_Down)) {
        if (!dropDowns.contains(curCol))
            return false;
        openDropDown();
        return true;
    }
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Tab:
    case Qt::Key_Backtab: {
        // If a handler moves the cursor during the commit, the number changes and the key adds no
        // step of its own.
        const quint64 serial = moveSerial;
        if (editor && (!commitEditor() || moveSerial != serial))
            return true; // refused, or a handler placed the cursor itself
        nextCell(key == Qt::Key_Backtab || (event->modifiers() & Qt::ShiftModifier) ? -1 : 1);
        return true;
    }
    case Qt::Key_Escape:
        if (!editor)
            return false;
        dropEditor();
        return true;
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown: {
        if (!editor)
            return false; // the view moves by itself
        // A page is one row less than fits, so one row stays in sight: with 10 visible rows the
        // step is 9.
        const int page = std::max(1, VisibleRows() - 1);
        const int step = key == Qt::Key_Up       ? -1
                         : key == Qt::Key_Down   ? 1
                         : key == Qt::Key_PageUp ? -page
                                                 : page;
        // Held to the last row, so these keys do not lead past the end.
        goTo(std::clamp(curRow + step, 0, std::max(0, rowCount() - 1)), curCol);
        return true;
    }
    default:
        return false;
    }
}

void DbGrid::keyPressEvent(QKeyEvent *event)
{
    bool consume = false;
    // The handler sees the key before the grid does and can use it up.
    fire(handlerDepth, keyPressed, event->key(), event->modifiers(), consume);
    if (consume || navigate(event)) {
        event->accept();
        return;
    }
    QTableView::keyPressEvent(event);
}

bool DbGrid::eventFilter(QObject *watched, QEvent *event)
{
    if (editor && watched == editor.data() && event->type() == QEvent::KeyPress) {
        auto *e = static_cast<QKeyEvent *>(event);
        bool consume = false;
        fire(handlerDepth, keyPressed, e->key(), e->modifiers(), consume);
        // The handler may have closed the editor or opened another; the key then has no receiver
        // and ends here.
        if (consume || !editor || watched != editor.data())
            return true;
        // A key the grid does not use goes on to the editor.
        return navigate(e);
    }
    // Only the focus is moved; the press still goes on to the pane, which sets the current cell.
    if (left && watched == left->viewport() && event->type() == QEvent::MouseButtonPress)
        setFocus(Qt::MouseFocusReason);
    return QTableView::eventFilter(watched, event);
}

void DbGrid::mousePressEvent(QMouseEvent *event)
{
    const QPoint pos = event->position().toPoint();
    const QModelIndex index = indexAt(pos);
    if (index.isValid() && event->button() == Qt::LeftButton) {
        // The button reacts only in a cell that was current before the press, so the first click
        // on another cell just moves there.
        if (index.row() == curRow && index.column() == curCol) {
            if (!editor && dropDowns.contains(index.column()) &&
                GridDelegate::buttonRect(visualRect(index)).contains(pos)) {
                setFocus(Qt::MouseFocusReason);
                openDropDown();
                event->accept();
                return;
            }
        } else if (!goTo(index.row(), index.column())) {
            // A refused press ends here, as the view would otherwise select the clicked cell.
            event->accept();
            return;
        }
    }
    QTableView::mousePressEvent(event);
}

void DbGrid::openDropDown()
{
    DbDropDown *dd = dropDowns.value(curCol);
    if (!dd || buf.row < 0)
        return;
    // Text still being typed is given up in favour of the list.
    dropEditor();
    const QModelIndex index = cells->index(curRow, curCol);
    // Scrolling comes before visualRect(), whose answer depends on the scroll position.
    scrollTo(index);
    const QRect cell = visualRect(index);
    dd->popup(viewport()->mapToGlobal(cell.bottomLeft() + QPoint(0, 1)), cell.width(),
              buf.values.value(curCol));
}

void DbGrid::takePick(int col, DbDropDown *dropDown)
{
    // A pick that arrives after the cursor left the column, or with no row in the buffer, is
    // ignored.
    if (buf.row < 0 || col != curCol || col >= buf.values.size())
        return;
    // The pick only changes the buffer, without beforeColUpdate; it reaches the table with the
    // rest of the row.
    buf.values[col] = dropDown->value(dropDown->listField());
    buf.changed.insert(col);
    cells->rowChanged(buf.row);
    setFocus(Qt::PopupFocusReason);
    fire(handlerDepth, afterDropDownPick, col);
}
