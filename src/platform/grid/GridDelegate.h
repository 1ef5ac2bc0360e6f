#pragma once
// Internal to the grid library: paints check-box cells and the drop-down button, makes the cell editor.
#include <QStyledItemDelegate>
#include <functional>

class QLineEdit;

class GridDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // Whether the cell shows the drop-down button.
    std::function<bool(const QModelIndex &)> showsButton;
    // Told of every editor made, so the grid can watch its keys.
    std::function<void(QLineEdit *)> editorCreated;

    // The drop-down button's place within a cell.
    static QRect buttonRect(const QRect &cell);

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *, QAbstractItemModel *, const QModelIndex &) const override {}
    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
};
