#pragma once
// Internal to the grid library: the frozen left pane of a grid, a second view on its model. It never edits
// on its own; the grid opens and closes the editor of a frozen cell through it.
#include <QTableView>
#include <functional>

class GridPane : public QTableView {
public:
    using QTableView::QTableView;

    // Opens the editor on the cell (the grid has checked that it is the current one and may be edited).
    bool openEditor(const QModelIndex &index);
    void dropEditor(QWidget *editor);
    // The delegate asks for the typed value when the editor loses the focus.
    std::function<void(QWidget *editor)> editorLeft;

protected:
    void commitData(QWidget *editor) override;
    void closeEditor(QWidget *editor, QAbstractItemDelegate::EndEditHint hint) override;

private:
    bool closing = false;
};
