#pragma once
#include "LayoutMember.h"
#include "shell/WindowSet.h"

#include <QColor>
#include <QWidget>
#include <array>
#include <optional>

class CommandButton;
class Label;
class ModKestM;
class NumberBox;
class PageSketch;
class Panel;
class QButtonGroup;
class QCheckBox;
class QLabel;
class QRadioButton;
class TextBox;

// A print-layout settings window: edits its layout's row of 印刷フォーム (the title and where it stands,
// the offsets, the fonts of four blocks, the colours, the seal captions) and has the print cache reload
// the layout after 登録. One class for the six windows; the member names the key and the rows it has.
// Nothing is stored before 登録 is confirmed, and the pickers only change the boxes.
class LayoutSettingsWindow : public QWidget { // no Q_OBJECT: moc cannot read Japanese names
public:
    LayoutSettingsWindow(const LayoutMember &member, ModKestM &state, WindowSet &windows,
                         QWidget *parent = nullptr);

    // Loads the window of that Name; an empty factory for a name that is no layout window.
    static WindowSet::Factory factory(const QString &name, ModKestM &state, WindowSet &windows,
                                      QWidget *parent);

    const LayoutMember &member() const { return layout; }

    void Clear印刷設定();
    // The stored row over the boxes; a key without a row leaves them, a row that cannot be read is told.
    void Read印刷設定();
    // Checks the sizes, asks, and stores the boxes into the key's row; true when the row was stored.
    bool Entry印刷設定();

    PageSketch *Picture1 = nullptr;
    Panel *panel = nullptr;
    TextBox *txtタイトル1 = nullptr;
    QLabel *lblT1 = nullptr;
    NumberBox *numT1 = nullptr;
    QLabel *lblタイトル位置 = nullptr;
    QRadioButton *Opt左 = nullptr; // the three are absent where the layout has no title position
    QRadioButton *Opt中央 = nullptr;
    QRadioButton *Opt右 = nullptr;
    NumberBox *numTM = nullptr;
    NumberBox *numLM = nullptr;
    Label *Pic罫線色 = nullptr; // absent with its number where the layout has no ruled-line colour
    NumberBox *num白紙罫線色 = nullptr;
    Label *Picタイトル文字色 = nullptr; // likewise for the title-text colour
    NumberBox *numタイトル文字色 = nullptr;
    TextBox *txt自社名サイズ = nullptr;
    TextBox *txt自社名フォント = nullptr;
    QCheckBox *chk自社名太字 = nullptr;
    TextBox *txt自社情報サイズ = nullptr;
    TextBox *txt自社情報フォント = nullptr;
    TextBox *txt顧客名サイズ = nullptr;
    TextBox *txt顧客名フォント = nullptr;
    QCheckBox *chk顧客名太字 = nullptr;
    TextBox *txt顧客情報サイズ = nullptr;
    TextBox *txt顧客情報フォント = nullptr;
    QLabel *lbl印鑑欄 = nullptr;
    std::array<TextBox *, 4> txt印鑑{}; // txt印鑑1 to txt印鑑4
    QCheckBox *chk自社情報印刷 = nullptr;
    CommandButton *cmdHint = nullptr;
    CommandButton *cmdクリア = nullptr;
    CommandButton *cmd登録 = nullptr;
    CommandButton *cmd読込 = nullptr;
    CommandButton *cmd閉じる = nullptr;

    static inline const QString ColourTip = QStringLiteral("ここをダブルクリックして色を指定");
    static inline const QString FontTip = QStringLiteral("ここをダブルクリックしてフォントを指定");

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // A font row: its boxes and columns, and its four sizes: クリア, a Null or 0 column read, an empty box
    // saved, and the font dialog's preset for an empty box.
    struct FontRow {
        QString label;
        TextBox *size = nullptr;
        TextBox *font = nullptr;
        QCheckBox *bold = nullptr; // the box of the bold column, if the row has one
        bool boldInDialog = false; // the font dialog shows and sets it
        QString fontColumn, sizeColumn, boldColumn;
        int cleared, whenNull, whenEmpty, preset;
    };
    // What the window's colour and font dialogs keep between uses.
    struct DialogMemory {
        std::optional<QColor> colour; // the last colour chosen
        bool bold = false;
    };

    void buildControls();
    void connectControls();
    void showHint();
    void clearPosition();
    void setColour(Label *box, NumberBox *number, qint64 value);
    // Every row's size as the whole number to store; none, the clerk told, when a box holds no number.
    std::optional<std::array<int, 4>> storedSizes();

    // The pickers: a double-click on a colour box, and on either box of a font row.
    void pickColour(Label *box, NumberBox *number);
    void pickFont(const FontRow &row);

    const LayoutMember &layout;
    ModKestM &state;
    WindowSet &windows;
    QButtonGroup *position = nullptr;
    std::array<FontRow, 4> fontRows{};
    DialogMemory dialog;
};
