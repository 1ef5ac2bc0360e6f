#pragma once
#include "WindowSet.h"

#include <QPointer>
#include <QWidget>

class CommandButton;
class MemoBox;
class ModKestM;
class Panel;
class QLabel;

// The hint window: a free text the user keeps for one hint button of one window. It takes its key
// (window Name, button Name) from the hint context once, when it loads, and keeps it until it closes.
class Hint : public QWidget {
public:
    explicit Hint(ModKestM &state, QWidget *parent = nullptr);

    // Loads the window for the hint context the caller has just set.
    static WindowSet::Factory factory(ModKestM &state);

    void ReadHint();
    // Replaces the key's hint by the text box, all or nothing; throws DbError when it was not stored.
    void EntryHint();
    // Removes the key's hint and empties the text box; throws DbError, leaving both, when it failed.
    void Deleteヒント();

    // The button's face tells the editing state.
    static inline const QColor ReadingColor = QColor(209, 209, 205);
    static inline const QColor EditingColor = QColor(255, 128, 128);

    Panel *buttonPanel = nullptr;
    CommandButton *cmd編集 = nullptr;
    CommandButton *cmd登録 = nullptr;
    CommandButton *cmd削除 = nullptr;
    CommandButton *cmdクリア = nullptr;
    CommandButton *cmd閉じる = nullptr;
    Panel *labelPanel = nullptr;
    QLabel *lblFormTitle = nullptr;
    QLabel *lblFormName = nullptr;
    QLabel *lblCtlName = nullptr;
    MemoBox *txtContents = nullptr;

protected:
    // The first show places the window centred on the window whose hint button opened it.
    void showEvent(QShowEvent *event) override;

private:
    bool hasKey() const;
    void toggleEditing();
    void entry();
    void remove();

    ModKestM &state;
    QPointer<QWidget> owner; // the window active when the hint button was pressed
    bool placed = false;
};
