/*
 * Pops up a list of rows and hands back the one picked. The rows come from a DataControl or from a
 * list copied into arrayRows; arrayMode tells which, and the lookups branch on it. A change of
 * source, like a refresh of the control, runs between the model's beginReset() and endReset(),
 * with rebuildColumns() inside and applyColumns() after. popup() chooses the starting row, and a
 * click or Enter leads to pick(), which keeps a copy of the row for value().
 */
#include "DbDropDown.h"

#include "DataControl.h"
#include "GridModel.h"
#include "platform/types/Twips.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QScrollBar>
#include <QTableView>
#include <QVBoxLayout>

DbDropDown::DbDropDown(QWidget *parent) : QFrame(parent, Qt::Popup)
{
    setFrameStyle(QFrame::Box | QFrame::Plain);
    model = new GridModel(cols, this);
    list = new QTableView(this);
    list->setModel(model);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->setWordWrap(false);
    list->verticalHeader()->hide();
    list->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    list->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    // The list has the focus while the pop-up is open, so its keys are caught here rather than in
    // the frame.
    list->installEventFilter(this);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(1, 1, 1, 1);
    layout->addWidget(list);
    connect(list, &QAbstractItemView::clicked, this, [this](const QModelIndex &i) { pick(i.row()); });
}

DbDropDown::~DbDropDown() = default;

void DbDropDown::setDataControl(DataControl *control)
{
    // Without this the old control's refreshes would still reset the model, and setting the same
    // control twice would connect it twice.
    if (dc)
        disconnect(dc, nullptr, this, nullptr);
    model->beginReset();
    arrayMode = false;
    model->setArray(nullptr);
    dc = control;
    model->setDataControl(dc);
    rebuildColumns();
    model->endReset();
    applyColumns();
    if (!dc)
        return;
    // This reset stays open until refreshed(), so the two signals have to come in pairs.
    connect(dc, &DataControl::aboutToRefresh, this, [this] { model->beginReset(); });
    connect(dc, &DataControl::refreshed, this, [this] {
        rebuildColumns();
        model->endReset();
        applyColumns();
    });
    connect(dc, &QObject::destroyed, this, [this] { setDataControl(nullptr); });
}

void DbDropDown::setArray(const QStringList &columnNames, const QList<QList<Value>> &rows)
{
    if (dc)
        disconnect(dc, nullptr, this, nullptr);
    model->beginReset();
    dc = nullptr;
    model->setDataControl(nullptr);
    arrayMode = true;
    arrayNames = columnNames;
    arrayRows = rows;
    // The model gets the address of the member copy, so the caller's list may go away.
    model->setArray(&arrayRows);
    rebuildColumns();
    model->endReset();
    applyColumns();
}

int DbDropDown::columnIndex(const QString &name) const
{
    if (arrayMode) {
        for (int i = 0; i < arrayNames.size(); ++i)
            if (arrayNames[i].compare(name, Qt::CaseInsensitive) == 0)
                return i;
        return -1;
    }
    return dc ? dc->columnIndex(name) : -1;
}

const QList<Value> *DbDropDown::rowValues(int row) const
{
    if (arrayMode)
        return row >= 0 && row < arrayRows.size() ? &arrayRows[row] : nullptr;
    return dc ? dc->rowValues(row) : nullptr;
}

void DbDropDown::setListField(const QString &name)
{
    field = name;
}

void DbDropDown::rebuildColumns()
{
    QList<ColumnInfo> info;
    if (arrayMode)
        for (const QString &name : arrayNames)
            info << ColumnInfo::fromDeclaration(name, u"TEXT");
    else if (dc)
        info = dc->columns();
    // Columns whose names and order are unchanged are kept, and with them the captions and widths
    // set by the window. Otherwise they are built anew, and references got from column() no longer
    // hold.
    bool same = info.size() == cols.size();
    for (int i = 0; same && i < info.size(); ++i)
        same = info[i].name == cols[i].dataField();
    if (same)
        return;
    cols.clear();
    for (const ColumnInfo &c : info)
        cols << GridColumn(c, [this] { applyColumns(); });
}

void DbDropDown::applyColumns()
{
    for (int i = 0; i < cols.size(); ++i) {
        list->setColumnHidden(i, !cols[i].isVisible());
        // A negative width means none was set, and the view's own width stays.
        if (cols[i].width() >= 0)
            list->setColumnWidth(i, twipsToPixels(cols[i].width()));
    }
    model->headerChanged();
}

Value DbDropDown::value(const QString &name) const
{
    // An unknown name gives index -1, and QList::value() answers that, like an empty pickedRow,
    // with a default Value.
    return pickedRow.value(columnIndex(name));
}

void DbDropDown::popup(const QPoint &topLeft, int minimumWidth, const Value &current)
{
    if (!dc && !arrayMode)
        return;
    // Room for the frame on both sides, the layout's margin of 1 on both sides, and the scroll
    // bar.
    int width = 2 * frameWidth() + 2 + list->verticalScrollBar()->sizeHint().width();
    int firstShown = -1;
    for (int i = 0; i < cols.size(); ++i)
        if (!list->isColumnHidden(i)) {
            width += list->columnWidth(i);
            if (firstShown < 0)
                firstShown = i;
        }
    // An empty list still gets the height of one row; 30 rows get that of 8 and scroll.
    const int rows = std::clamp(model->rowCount(), 1, 8);
    const int height = 2 * frameWidth() + 2 + list->horizontalHeader()->sizeHint().height() +
                       rows * list->verticalHeader()->defaultSectionSize() + 2;
    resize(std::max(width, minimumWidth), height);
    move(topLeft);

    // Open on the row that holds the cell's value, else on the first.
    int at = 0;
    const int listColumn = columnIndex(field);
    // The first match wins. A value the list does not hold costs a walk over all its rows before
    // the list opens on the first.
    if (listColumn >= 0 && !current.isNull())
        for (int r = 0; r < model->rowCount(); ++r)
            if (model->value(r, listColumn) == current) {
                at = r;
                break;
            }
    // The cursor goes into the first column shown; with none shown, -1 becomes column 0.
    if (model->rowCount() > 0)
        list->setCurrentIndex(model->index(at, std::max(0, firstShown)));
    show();
    list->setFocus(Qt::PopupFocusReason);
}

void DbDropDown::pick(int row)
{
    const QList<Value> *values = rowValues(row);
    if (!values)
        return;
    // Copied before hiding, so value() is ready for whoever listens. Hiding a visible pop-up emits
    // closed() first, then picked() follows.
    pickedRow = *values;
    hide();
    Q_EMIT picked();
}

bool DbDropDown::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == list && event->type() == QEvent::KeyPress) {
        auto *e = static_cast<QKeyEvent *>(event);
        switch (e->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (list->currentIndex().isValid())
                pick(list->currentIndex().row());
            // Enter is used up even without a current row.
            return true;
        case Qt::Key_Escape:
        case Qt::Key_F4:
            // Closing this way leaves pickedRow as the last pick set it.
            hide();
            return true;
        default:
            break;
        }
    }
    return QFrame::eventFilter(watched, event);
}

void DbDropDown::hideEvent(QHideEvent *event)
{
    QFrame::hideEvent(event);
    Q_EMIT closed();
}
