/*
 * Shows, edits and deletes the hint text that belongs to one control of one form. The constructor
 * copies the form name, title and control name from the shared state into labels, and from then on
 * those labels are the key for every read, write and delete in the work database. The buttons call
 * entry and remove, which ask first, run the database step and report how it went. Switching to
 * editing only unlocks the box; nothing is stored until 登録 is confirmed.
 */
#include "Hint.h"

#include "HintStore.h"
#include "ModKestM.h"
#include "Msg.h"
#include "platform/controls/CommandButton.h"
#include "platform/controls/MemoBox.h"
#include "platform/controls/Panel.h"
#include "platform/controls/TwipsGeometry.h"
#include "platform/db/DbError.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/types/Twips.h"

#include <QLabel>
#include <QShowEvent>

using namespace Qt::StringLiterals;

Hint::Hint(ModKestM &state, QWidget *parent)
    // A tool window stays out of the task bar; the title hint alone gives no minimise, maximise or close box.
    : QWidget(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint), state(state)
{
    // Fetched before this window appears, so that showEvent can centre on the window it was opened
    // from.
    owner = Dialogs::ownerWindow();
    setWindowTitle(u"ヒント"_s + QString(8, u' '));
    setFixedSize(twipsToPixels(10260), twipsToPixels(7320));

    buttonPanel = new Panel(this);
    setTwipsGeometry(buttonPanel, 0, 0, 5040, 840);
    // The pairs hold references to the member pointers, so assigning button in the loop fills the
    // members themselves.
    const std::pair<CommandButton *&, const char16_t *> buttons[] = {
        {cmd編集, u"編集"},     {cmd登録, u"登録"},     {cmd削除, u"削除"},
        {cmdクリア, u"クリア"}, {cmd閉じる, u"閉じる"},
    };
    // Steps of 975 for buttons 930 wide leave gaps of 45. The fifth starts at 3990 and ends at
    // 4920, inside the 5040 of the panel; a sixth would not fit.
    double left = 90;
    for (const auto &[button, caption] : buttons) {
        button = new CommandButton(QString::fromUtf16(caption), buttonPanel);
        setTwipsGeometry(button, left, 120, 930, 600);
        left += 975;
    }
    // This colour must match the read-only state given to the text box below, because
    // toggleEditing reads the mode from it.
    cmd編集->setBackColor(ReadingColor);

    labelPanel = new Panel(this);
    setTwipsGeometry(labelPanel, 5040, 0, 5130, 840);
    QFont labelFont(u"ＭＳ Ｐゴシック"_s);
    labelFont.setPointSizeF(11.25);
    auto makeLabel = [&](QLabel *&label, double x, double y, double w) {
        label = new QLabel(labelPanel);
        setTwipsGeometry(label, x, y, w, 330);
        label->setFont(labelFont);
        // Without this the label would not paint the palette's Window colour.
        label->setAutoFillBackground(true);
        QPalette p = label->palette();
        p.setColor(QPalette::Window, ReadingColor);
        label->setPalette(p);
    };
    makeLabel(lblFormTitle, 60, 60, 5010);
    lblFormTitle->setAlignment(Qt::AlignCenter);
    makeLabel(lblFormName, 60, 450, 2475);
    makeLabel(lblCtlName, 2595, 450, 2475);

    txtContents = new MemoBox(this);
    txtContents->setGeometry(0, twipsToPixels(840), width(), height() - twipsToPixels(840));
    txtContents->setReadOnly(true);

    connect(cmd編集, &QPushButton::clicked, this, [this] { toggleEditing(); });
    connect(cmd登録, &QPushButton::clicked, this, [this] { entry(); });
    connect(cmd削除, &QPushButton::clicked, this, [this] { remove(); });
    // Empties only the box; the stored hint stays until the empty text is registered or the hint
    // is deleted.
    connect(cmdクリア, &QPushButton::clicked, this, [this] { txtContents->setText(QString()); });
    connect(cmd閉じる, &QPushButton::clicked, this, [this] { close(); });

    // The key is taken once; later presses of a hint button only bring this window to the front.
    lblFormName->setText(state.HintFormName);
    lblFormTitle->setText(state.HintFormTitle);
    lblCtlName->setText(state.HintCtlName);
    // Must follow the label assignments, since the key is read from the labels.
    ReadHint();
    txtContents->setFocus();
}

void Hint::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Centres on the first real showing only. Restoring from the desktop or showing again keeps
    // the place the user moved the window to.
    if (placed || event->spontaneous())
        return;
    placed = true;
    Dialogs::centreOn(this, owner);
}

// The factory keeps a reference to state, which must therefore outlive it and every window it
// makes.
WindowSet::Factory Hint::factory(ModKestM &state)
{
    return [&state] { return new Hint(state); };
}

// Both names are needed. With either one empty, reading, writing and deleting do nothing.
bool Hint::hasKey() const
{
    return !lblFormName->text().isEmpty() && !lblCtlName->text().isEmpty();
}

void Hint::ReadHint()
{
    if (!hasKey())
        return;
    try {
        if (const auto text = HintStore(state.WorkDB).read(lblFormName->text(), lblCtlName->text()))
            txtContents->setText(*text);
    } catch (const DbError &) {
        // an unreadable hint leaves the box as it is
    }
}

// A DbError is not caught here or in Deleteヒント; it passes to entry or remove, which tell the user.
void Hint::EntryHint()
{
    if (!hasKey())
        return;
    HintStore(state.WorkDB)
        .write(lblFormName->text(), lblCtlName->text(), lblFormTitle->text(), txtContents->text());
}

void Hint::Deleteヒント()
{
    if (!hasKey())
        return;
    HintStore(state.WorkDB).remove(lblFormName->text(), lblCtlName->text());
    // Reached only when the deletion succeeded, so after a failure the text is still in the box.
    txtContents->setText(QString());
}

void Hint::toggleEditing()
{
    // The button's colour is the state.
    const bool reading = cmd編集->backColor() == ReadingColor;
    // In reading mode the box becomes writable, otherwise read-only again. Text changed meanwhile
    // stays in the box unsaved.
    txtContents->setReadOnly(!reading);
    cmd編集->setBackColor(reading ? EditingColor : ReadingColor);
    txtContents->setFocus();
}

void Hint::entry()
{
    // A refused confirmation ends here, before the database is touched; remove works the same way.
    if (!ShowMsg(u"登録"_s, u"確認"_s, u"ヒント"_s))
        return;
    try {
        EntryHint();
    } catch (const DbError &e) {
        ShowMsg(u"その他"_s, u"注意"_s,
                u"ヒントを登録できませんでした。登録済みのヒントは変更されていません。\n"_s +
                    e.description());
        return;
    }
    ShowMsg(u"登録"_s, u"完了"_s, u"ヒント"_s);
}

void Hint::remove()
{
    if (!ShowMsg(u"削除"_s, u"確認"_s, u"ヒント"_s))
        return;
    try {
        Deleteヒント();
    } catch (const DbError &e) {
        ShowMsg(u"その他"_s, u"注意"_s, u"ヒントを削除できませんでした。\n"_s + e.description());
        return;
    }
    ShowMsg(u"削除"_s, u"完了"_s, u"ヒント"_s);
}
