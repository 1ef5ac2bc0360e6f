/*
 * Draws a grid's cells in one of three ways and supplies the line edit for typing. Painting asks
 * the model for a check state first, then the showsButton callback, and otherwise leaves the cell
 * to the style, so a check-box cell never gets a button. The editor is handed to editorCreated
 * before it is filled from the edit role. Typed text does not go back through setModelData, which
 * is empty.
 */
#include "GridDelegate.h"

#include <QApplication>
#include <QLineEdit>
#include <QPainter>
#include <QStyle>

QRect GridDelegate::buttonRect(const QRect &cell)
{
    // As wide as the cell is high, up to 18 pixels. QRect::right() is the last pixel inside, hence
    // the + 1 below: a cell over x 0 to 99 and 24 high gives a button from 82 to 99.
    const int w = std::min(cell.height(), 18);
    return QRect(cell.right() - w + 1, cell.top(), w, cell.height());
}

QWidget *GridDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &,
                                    const QModelIndex &index) const
{
    auto *editor = new QLineEdit(parent);
    editor->setFrame(false);
    editor->setAlignment(Qt::Alignment(index.data(Qt::TextAlignmentRole).toInt()));
    if (editorCreated)
        editorCreated(editor);
    return editor;
}

void GridDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    // Only when the editor opens: later the grid sets the editor's text itself.
    if (editor->property("kestmFilled").toBool())
        return;
    // The mark sits on the editor itself, so a new editor starts unfilled, while a later
    // dataChanged cannot overwrite what is being typed.
    editor->setProperty("kestmFilled", true);
    if (auto *line = qobject_cast<QLineEdit *>(editor))
        line->setText(index.data(Qt::EditRole).toString());
}

void GridDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                         const QModelIndex &index) const
{
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    QStyle *style = opt.widget ? opt.widget->style() : QApplication::style();
    const QVariant check = index.data(Qt::CheckStateRole);
    if (check.isValid()) {
        // A centred box, as a yes/no column shows.
        opt.features &= ~QStyleOptionViewItem::HasCheckIndicator;
        opt.text.clear();
        // Without indicator and text the style paints just the cell's ground, selection and focus;
        // the box goes on top of it.
        style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, opt.widget);
        QStyleOptionViewItem box = opt;
        const int w = style->pixelMetric(QStyle::PM_IndicatorWidth, &opt, opt.widget);
        const int h = style->pixelMetric(QStyle::PM_IndicatorHeight, &opt, opt.widget);
        box.rect = QRect(opt.rect.center().x() - w / 2, opt.rect.center().y() - h / 2, w, h);
        box.state = (opt.state & ~QStyle::State_HasFocus) |
                    (check.toInt() == Qt::Checked ? QStyle::State_On : QStyle::State_Off);
        style->drawPrimitive(QStyle::PE_IndicatorItemViewItemCheck, &box, painter, opt.widget);
        return;
    }
    if (showsButton && showsButton(index)) {
        const QRect button = buttonRect(opt.rect);
        // The text ends one pixel before the button, so the two never overlap.
        opt.rect.setRight(button.left() - 1);
        style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, opt.widget);
        QStyleOptionButton b;
        b.rect = button;
        b.state = QStyle::State_Enabled | QStyle::State_Raised;
        style->drawControl(QStyle::CE_PushButtonBevel, &b, painter, opt.widget);
        QStyleOption arrow;
        arrow.rect = button.adjusted(4, 4, -4, -4);
        arrow.state = QStyle::State_Enabled;
        arrow.palette = opt.palette;
        style->drawPrimitive(QStyle::PE_IndicatorArrowDown, &arrow, painter, opt.widget);
        return;
    }
    style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, opt.widget);
}
