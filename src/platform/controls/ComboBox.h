#pragma once
#include "ComboItems.h"

#include <QComboBox>

class QStringListModel;

// Editable combo box whose text may be any text, one outside its list included.
// In ListOnly mode typed characters (Backspace included) and Delete are dropped, so the user can only
// pick listed items, while setText can still show a stored text that is not one of them; other keys
// (arrows, Alt+Down, F4, Enter, Tab) work as usual. In MouseOnly mode every key is dropped, in the
// opened list too (Escape still closes it): the choice is made with the mouse. Tab still moves on.
// picked fires when the user chooses an item (in the list, with the arrow keys or the wheel), never
// when code sets the text or the index.
class ComboBox : public QComboBox {
    Q_OBJECT
public:
    enum class EntryMode { Free, ListOnly, MouseOnly };

    explicit ComboBox(QWidget *parent = nullptr);

    EntryMode entryMode() const { return mode; }
    void setEntryMode(EntryMode entryMode);

    QString text() const { return currentText(); }
    // Selects the item of that exact text, if there is one; otherwise shows the text with no item current.
    void setText(const QString &text);

    // Empties the list and the text, also a text shown while the list is empty.
    void clear();
    // Adding to an empty list keeps the text shown (QComboBox would show the first item).
    void addItem(const QString &item);
    void addItems(const QStringList &items);
    // Replaces the list with a long one, shared with other boxes, keeping the text shown. The items are
    // not copied, and a text finds its item without a walk through them.
    void setItems(const ComboItems &items);

    void showPopup() override;

Q_SIGNALS:
    void picked(int index);
    void focusLost();
    void enterPressed();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;

private:
    bool dropsKey(const QKeyEvent *event) const;

    EntryMode mode = EntryMode::Free;
    // The model of a list set by setItems, and whether items still tells where each text is (it does
    // not once the list was changed by other means).
    QStringListModel *listModel = nullptr;
    // The popup's list, made when first shown, whose keys are filtered.
    QObject *filteredView = nullptr;
    ComboItems items;
    bool itemsKnown = false;
};
