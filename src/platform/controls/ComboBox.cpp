#include "ComboBox.h"

#include "FocusLoss.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStringListModel>

ComboBox::ComboBox(QWidget *parent) : QComboBox(parent)
{
    // Editable, as setEditable(true) makes a box, through a line edit that comes with a completer:
    // QComboBox then makes none of its own, which this box would drop at once (typed text is the box's
    // text only: it is neither added to the list nor completed from it), and the list's popup is made
    // when it is first shown. A window holds a score of these boxes; this is most of what they cost.
    auto *edit = new QLineEdit(this);
    edit->setPalette(palette());
    // The line edit deletes it when it is taken away.
    edit->setCompleter(new QCompleter(edit));
    setLineEdit(edit);
    setCompleter(nullptr);
    setInsertPolicy(QComboBox::NoInsert);
    // QComboBox reports typed text that matches an item as a pick when the box is left; here only a
    // choice from the list is a pick, and typed text just makes its item (or none) current.
    disconnect(lineEdit(), &QLineEdit::editingFinished, this, nullptr);
    connect(lineEdit(), &QLineEdit::editingFinished, this, [this] { setText(text()); });
    connect(this, &QComboBox::activated, this, &ComboBox::picked);
}

void ComboBox::showPopup()
{
    // The keys of the opened list are seen from its first showing on.
    if (!filteredView) {
        filteredView = view();
        filteredView->installEventFilter(this);
    }
    QComboBox::showPopup();
}

void ComboBox::setEntryMode(EntryMode entryMode)
{
    mode = entryMode;
    // A read-only line still shows any text but takes no paste, drop or input-method text.
    lineEdit()->setReadOnly(mode != EntryMode::Free);
}

void ComboBox::setText(const QString &text)
{
    const int index = listModel && model() == listModel && itemsKnown
                          ? items.indexOf(text)
                          : findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    setCurrentIndex(index);
    if (index < 0)
        setEditText(text);
}

void ComboBox::clear()
{
    if (listModel && model() == listModel)
        setItems(ComboItems());
    else
        QComboBox::clear();
    // QComboBox leaves the text alone when there was no item to remove.
    setEditText(QString());
}

void ComboBox::setItems(const ComboItems &list)
{
    const QString shown = text();
    if (!listModel) {
        listModel = new QStringListModel(this);
        // A change made through QComboBox's own functions leaves the positions unknown.
        const auto changed = [this] { itemsKnown = false; };
        connect(listModel, &QAbstractItemModel::rowsInserted, this, changed);
        connect(listModel, &QAbstractItemModel::rowsRemoved, this, changed);
        connect(listModel, &QAbstractItemModel::rowsMoved, this, changed);
        connect(listModel, &QAbstractItemModel::dataChanged, this, changed);
    }
    if (model() != listModel)
        setModel(listModel);
    items = list;
    listModel->setStringList(list.texts());
    itemsKnown = true;
    setText(shown);
}

void ComboBox::addItem(const QString &item)
{
    addItems({item});
}

void ComboBox::addItems(const QStringList &added)
{
    if (added.isEmpty())
        return;
    if (listModel && model() == listModel) {
        setItems(ComboItems(listModel->stringList() + added));
        return;
    }
    const bool wasEmpty = count() == 0;
    const QString shown = text();
    QComboBox::addItems(added);
    if (wasEmpty)
        setText(shown);
}

bool ComboBox::dropsKey(const QKeyEvent *event) const
{
    switch (mode) {
    case EntryMode::Free:
        return false;
    case EntryMode::MouseOnly:
        return true;
    case EntryMode::ListOnly:
        break;
    }
    const int key = event->key();
    if (key == Qt::Key_Delete || key == Qt::Key_Backspace)
        return true;
    const QString typed = event->text();
    return !typed.isEmpty() && typed.front().isPrint();
}

void ComboBox::keyPressEvent(QKeyEvent *event)
{
    if (dropsKey(event)) {
        event->accept();
        return;
    }
    QComboBox::keyPressEvent(event);
    if (isEnterKey(event->key()))
        Q_EMIT enterPressed();
}

void ComboBox::inputMethodEvent(QInputMethodEvent *event)
{
    if (mode != EntryMode::Free) {
        event->accept();
        return;
    }
    QComboBox::inputMethodEvent(event);
}

bool ComboBox::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == filteredView && mode == EntryMode::MouseOnly &&
        (event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress ||
         event->type() == QEvent::KeyRelease)) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() != Qt::Key_Escape)
            return true;
    }
    return QComboBox::eventFilter(watched, event);
}

void ComboBox::focusOutEvent(QFocusEvent *event)
{
    QComboBox::focusOutEvent(event);
    if (leavesControl(event, this))
        Q_EMIT focusLost();
}
