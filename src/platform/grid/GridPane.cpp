#include "GridPane.h"

bool GridPane::openEditor(const QModelIndex &index)
{
    return QTableView::edit(index, AllEditTriggers, nullptr);
}

void GridPane::dropEditor(QWidget *editor)
{
    closing = true;
    QTableView::closeEditor(editor, QAbstractItemDelegate::NoHint);
    closing = false;
}

void GridPane::commitData(QWidget *editor)
{
    if (editorLeft)
        editorLeft(editor);
}

void GridPane::closeEditor(QWidget *editor, QAbstractItemDelegate::EndEditHint hint)
{
    // Only the grid closes the editor, as for its own cells.
    if (closing)
        QTableView::closeEditor(editor, hint);
}
