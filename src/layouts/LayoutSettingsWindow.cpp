/*
 * Builds and runs one settings window for whichever print layout it is given. The LayoutMember
 * decides which optional rows exist; building, clearing, reading and saving all consult it, so a
 * control that was not built is not touched. The constructor builds the controls, connects them,
 * fills in the cleared values and then reads the stored row over them. A save checks the sizes,
 * asks the user, gathers the columns and writes them in one call. The fontRows array ties each
 * font line's controls to its columns and default sizes.
 */
#include "LayoutSettingsWindow.h"

#include "LayoutStore.h"
#include "PageSketch.h"
#include "platform/controls/CommandButton.h"
#include "platform/controls/Label.h"
#include "platform/controls/NumberBox.h"
#include "platform/controls/Panel.h"
#include "platform/controls/TextBox.h"
#include "platform/controls/TwipsGeometry.h"
#include "platform/db/DbError.h"
#include "platform/report/ReportTypes.h"
#include "platform/text/NumberFormat.h"
#include "platform/types/Twips.h"
#include "shell/Hint.h"
#include "shell/ModKestM.h"
#include "shell/Msg.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QPointer>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QScreen>

#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace {

const QString Mincho = u"ＭＳ Ｐ明朝"_s; // full-width ＭＳ and Ｐ, an ASCII blank between

// Panel rows: labels at the left, controls from ControlLeft, one row every RowPitch twips.
constexpr double LabelLeft = 150;
constexpr double ControlLeft = 3000;
constexpr double RowTop = 180;
// With a row height of 360 this leaves a gap of 120 twips between rows.
constexpr double RowPitch = 480;
constexpr double RowHeight = 360;

// Lengths are whole tenths of a millimetre, up to a metre either way.
QValidator *wholeTenths(QObject *parent)
{
    // Accepts ASCII and full-width digits and signs: 105 stands for 10.5 mm, and 9999 is the
    // largest. An empty box or a lone minus passes as well, so readers of the box must cope with
    // text that is no number.
    return new QRegularExpressionValidator(QRegularExpression(u"^[-－]?[0-9０-９]{0,4}$"_s), parent);
}

// A number box's value as a whole number, Null when it holds none.
Value wholeValue(const NumberBox *box)
{
    // Rounds to the nearest whole number, halves away from zero. Serves the lengths and the hidden
    // colour numbers alike.
    const std::optional<double> number = box->value().toDouble();
    return number ? Value(std::int64_t(std::llround(*number))) : Value();
}

} // namespace

LayoutSettingsWindow::LayoutSettingsWindow(const LayoutMember &member, ModKestM &state, WindowSet &windows,
                                           QWidget *parent)
    : QWidget(parent), layout(member), state(state), windows(windows)
{
    setWindowFlag(Qt::Window);
    setObjectName(member.name);
    setWindowTitle(member.caption);
    setFixedSize(twipsToPixels(11235), twipsToPixels(7845));
    setAutoFillBackground(true);
    setPalette(QPalette(Qt::white));
    QFont gothic(u"ＭＳ Ｐゴシック"_s);
    gothic.setPointSize(12);
    setFont(gothic);
    if (const QScreen *screen = QApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());

    buildControls();
    connectControls();
    // Clearing comes first so that every box has a value: the read leaves a box alone when the row
    // or its column is missing. Both need the controls and fontRows from buildControls.
    Clear印刷設定();
    Read印刷設定();
    txtタイトル1->setFocus(Qt::OtherFocusReason);
}

// An unknown name gives an empty factory, which the caller has to test before calling. The member
// pointer can be kept because the list it points into lasts as long as the program; state and
// windows are held by reference and must outlive the factory.
WindowSet::Factory LayoutSettingsWindow::factory(const QString &name, ModKestM &state, WindowSet &windows,
                                                 QWidget *parent)
{
    const LayoutMember *member = LayoutMember::named(name);
    if (!member)
        return {};
    return [member, &state, &windows, parent = QPointer<QWidget>(parent)] {
        return new LayoutSettingsWindow(*member, state, windows, parent);
    };
}

void LayoutSettingsWindow::buildControls()
{
    Picture1 = new PageSketch(layout.sketch, this);
    Picture1->setObjectName(u"Picture1"_s);
    setTwipsGeometry(Picture1, 120, 120, 4200, 7560);

    panel = new Panel(this);
    setTwipsGeometry(panel, 4440, 120, 6675, 6840);
    double top = RowTop;
    // Hands out the current row's top and moves on by one pitch: 180, 660, 1140 and so on. A
    // layout that skips a row does not call it, so the rows below move up.
    auto nextRow = [&top] {
        const double row = top;
        top += RowPitch;
        return row;
    };
    auto textBox = [this](double left, double rowTop, double width) {
        auto *box = new TextBox(panel);
        setTwipsGeometry(box, left, rowTop, width, RowHeight);
        return box;
    };
    auto numberBox = [this](double left, double rowTop, double width) {
        auto *box = new NumberBox(panel);
        box->setValidator(wholeTenths(box));
        setTwipsGeometry(box, left, rowTop, width, RowHeight);
        return box;
    };

    double row = nextRow();
    captionLabel(u"タイトル"_s, panel, LabelLeft, row, ControlLeft - LabelLeft);
    txtタイトル1 = textBox(ControlLeft, row, 2100);
    lblT1 = captionLabel(u"Ｔ1"_s, panel, 5220, row, 330);
    // The label is made for every layout and merely hidden where it is not wanted. The box numT1
    // beside it stays visible, and its value is read and saved in all of them.
    lblT1->setVisible(layout.t1Label);
    numT1 = numberBox(5580, row, 900);

    // Where this block is skipped, position and the three option buttons are not created; later
    // code must test layout.titlePosition or position before using them.
    if (layout.titlePosition) {
        row = nextRow();
        // One label; the three words stand over their buttons.
        const QString words = u"タイトル位置\u3000\u3000左\u3000\u3000\u3000\u3000中央\u3000\u3000\u3000右"_s;
        lblタイトル位置 = captionLabel(words, panel, LabelLeft, row, 5400);
        position = new QButtonGroup(this);
        const QFontMetrics metrics(lblタイトル位置->font());
        // Holds references to the member pointers, so the assignment in the loop sets Opt左, Opt中央
        // and Opt右 themselves.
        const std::pair<QRadioButton *&, const char16_t *> options[] = {
            {Opt左, u"左"}, {Opt中央, u"中央"}, {Opt右, u"右"}};
        for (const auto &[option, word] : options) {
            option = new QRadioButton(panel);
            // The index just past the word. 中央 starts at 13 and is two characters long, so end is
            // 15; the button goes 4 pixels right of the width of those 15 characters. Changing the
            // blanks in words moves the buttons along with it.
            const qsizetype end =
                words.indexOf(QString::fromUtf16(word)) + qsizetype(std::char_traits<char16_t>::length(word));
            const int x = lblタイトル位置->x() + metrics.horizontalAdvance(words.left(end)) + 4;
            option->setGeometry(x, lblタイトル位置->y(), 22, lblタイトル位置->height());
            position->addButton(option);
        }
    }

    row = nextRow();
    captionLabel(u"トップマージン(TM)"_s, panel, LabelLeft, row, ControlLeft - LabelLeft);
    numTM = numberBox(ControlLeft, row, 900);
    row = nextRow();
    captionLabel(u"レフトマージン(LM)"_s, panel, LabelLeft, row, ControlLeft - LabelLeft);
    numLM = numberBox(ControlLeft, row, 900);

    // Makes a colour row out of two controls: a label that shows the colour and a hidden number
    // box that holds the value to be saved. The pointers come in by reference, so the members are
    // set here.
    auto colourRow = [&](const LayoutMember::ColourRow &colour, Label *&box, NumberBox *&number) {
        const double at = nextRow();
        captionLabel(colour.caption, panel, LabelLeft, at, ControlLeft - LabelLeft);
        box = new Label(panel);
        box->setFrameShape(QFrame::Box);
        box->setAutoFillBackground(true);
        box->setToolTip(ColourTip);
        setTwipsGeometry(box, ControlLeft, at, 900, RowHeight);
        number = new NumberBox(panel);
        number->hide();
    };
    if (layout.ruleColour)
        colourRow(*layout.ruleColour, Pic罫線色, num白紙罫線色);
    if (layout.titleColour)
        colourRow(*layout.titleColour, Picタイトル文字色, numタイトル文字色);

    row = nextRow();
    captionLabel(u"サイズ"_s, panel, ControlLeft - 60, row, 760);
    captionLabel(u"フォント"_s, panel, ControlLeft + 900, row, 1200);
    // Adds one line with a size and a font box, and a 太字 box when bold is given. Both text boxes
    // get this window as event filter, which is how a double click on them opens the font choice.
    auto fontRow = [&](const QString &label, TextBox *&size, TextBox *&font, QCheckBox **bold) {
        const double at = nextRow();
        captionLabel(label, panel, LabelLeft, at, ControlLeft - LabelLeft);
        size = textBox(ControlLeft, at, 600);
        font = textBox(ControlLeft + 660, at, 2160);
        for (TextBox *box : {size, font}) {
            box->setToolTip(FontTip);
            box->installEventFilter(this);
        }
        if (bold) {
            *bold = new QCheckBox(u"太字"_s, panel);
            setTwipsGeometry(*bold, ControlLeft + 2880, at, 780, RowHeight);
        }
    };
    fontRow(u"自社名"_s, txt自社名サイズ, txt自社名フォント, &chk自社名太字);
    fontRow(u"自社情報"_s, txt自社情報サイズ, txt自社情報フォント, nullptr);
    fontRow(u"顧客名"_s, txt顧客名サイズ, txt顧客名フォント, &chk顧客名太字);
    fontRow(u"顧客情報"_s, txt顧客情報サイズ, txt顧客情報フォント, nullptr);
    // Filled after the controls exist, since it copies their pointers. The order matters:
    // Entry印刷設定 takes the rows by index, 0 to 3, and storedSizes returns its sizes in the same
    // order. The two rows without a bold box carry nullptr and an empty column name, and users of
    // bold test for that.
    fontRows = {{
        {u"自社名"_s, txt自社名サイズ, txt自社名フォント, chk自社名太字, true, u"自社名フォント"_s,
         u"自社名サイズ"_s, u"自社名太字"_s, 16, 14, 14, 16},
        {u"自社情報"_s, txt自社情報サイズ, txt自社情報フォント, nullptr, false, u"自社情報フォント"_s,
         u"自社情報サイズ"_s, QString(), 12, 12, 12, 11},
        {u"顧客名"_s, txt顧客名サイズ, txt顧客名フォント, chk顧客名太字, false, u"顧客名フォント"_s,
         u"顧客名サイズ"_s, u"顧客名太字"_s, 16, 14, 14, 16},
        {u"顧客情報"_s, txt顧客情報サイズ, txt顧客情報フォント, nullptr, false, u"顧客情報フォント"_s,
         u"顧客情報サイズ"_s, QString(), 11, 12, 11, 11},
    }};

    // A hidden seal row is still cleared, read and saved; the rows below it keep their places.
    row = nextRow();
    lbl印鑑欄 = captionLabel(u"印鑑欄"_s, panel, LabelLeft, row, ControlLeft - LabelLeft);
    for (int i = 0; i < 4; ++i)
        txt印鑑[i] = textBox(ControlLeft + i * 900, row, 840);
    lbl印鑑欄->setVisible(layout.sealsShown);
    for (TextBox *box : txt印鑑)
        box->setVisible(layout.sealsShown);

    row = nextRow();
    captionLabel(u"自社情報印刷"_s, panel, LabelLeft, row, ControlLeft - LabelLeft);
    chk自社情報印刷 = new QCheckBox(panel);
    setTwipsGeometry(chk自社情報印刷, ControlLeft, row, 400, RowHeight);

    // The order here is the order on screen, from left to right.
    const std::pair<CommandButton *&, const char16_t *> buttons[] = {{cmdHint, u"ヒント"},
                                                                     {cmdクリア, u"クリア"},
                                                                     {cmd登録, u"登録"},
                                                                     {cmd読込, u"読込"},
                                                                     {cmd閉じる, u"閉じる"}};
    // Starts the row so that it ends flush with the panel: 11115 - 5775 - 360 = 4980, and five
    // buttons of 1155 with four gaps of 90 reach 11115 again, which is the panel's 4440 + 6675.
    double left = 11115 - 5 * 1155 - 4 * 90;
    for (const auto &[button, caption] : buttons) {
        button = new CommandButton(QString::fromUtf16(caption), this);
        // The hint button is the exception to naming by caption: it is called cmdHint, the name
        // showHint passes on, and not cmdヒント.
        button->setObjectName(u"cmd"_s + (button == cmdHint ? u"Hint"_s : QString::fromUtf16(caption)));
        setTwipsGeometry(button, left, 7110, 1155, 525);
        left += 1155 + 90;
    }
}

void LayoutSettingsWindow::connectControls()
{
    connect(cmdクリア, &QPushButton::clicked, this, [this] { Clear印刷設定(); });
    connect(cmd登録, &QPushButton::clicked, this, [this] {
        // The result is ignored on purpose of the next step, which runs after a stored, refused or
        // failed save alike.
        Entry印刷設定();
        // Also when nothing was stored: the cache then holds the stored row again.
        state.Read印刷フォーム(layout.key);
    });
    connect(cmd読込, &QPushButton::clicked, this, [this] { Read印刷設定(); });
    connect(cmd閉じる, &QPushButton::clicked, this, [this] { close(); });
    connect(cmdHint, &QPushButton::clicked, this, [this] { showHint(); });
    // A layout without this colour row has no box to connect; the same holds for the title colour
    // below.
    if (Pic罫線色)
        connect(Pic罫線色, &Label::doubleClicked, this, [this] { pickColour(Pic罫線色, num白紙罫線色); });
    if (Picタイトル文字色)
        connect(Picタイトル文字色, &Label::doubleClicked, this,
                [this] { pickColour(Picタイトル文字色, numタイトル文字色); });
}

// The hint window's factory gets nothing but state, so the form, control and title it is opened
// for are put there before the call.
void LayoutSettingsWindow::showHint()
{
    state.HintFormName = objectName();
    state.HintCtlName = u"cmdHint"_s;
    state.HintFormTitle = windowTitle();
    windows.show(u"Hint"_s, Hint::factory(state));
}

void LayoutSettingsWindow::clearPosition()
{
    // Layouts without the title position have no button group.
    if (!position)
        return;
    // An exclusive group keeps one button on; clearing all three needs it open for a moment.
    position->setExclusive(false);
    for (QAbstractButton *option : position->buttons())
        option->setChecked(false);
    position->setExclusive(true);
}

// Shows the colour and stores its number. A value that is no colour leaves the box as painted, but
// the number is still kept, so a save writes back what was read.
void LayoutSettingsWindow::setColour(Label *box, NumberBox *number, qint64 value)
{
    if (const std::optional<QColor> colour = colorFromValue(value)) {
        QPalette palette = box->palette();
        palette.setColor(QPalette::Window, *colour);
        box->setPalette(palette);
    }
    number->setValue(Value(std::int64_t(value)));
}

// Resets the screen alone; the stored row changes only when the user saves. Columns for rows this
// layout lacks are skipped, while the hidden seal texts are emptied too.
void LayoutSettingsWindow::Clear印刷設定()
{
    txtタイトル1->setText(u"見積書"_s);
    // No position is chosen after this. Saved in that state, the title position becomes 右, the
    // fallback of Entry印刷設定.
    clearPosition();
    numT1->setValue(Value(0));
    numTM->setValue(Value(0));
    numLM->setValue(Value(0));
    for (const FontRow &row : fontRows) {
        row.font->setText(Mincho);
        row.size->setText(QString::number(row.cleared));
        if (row.bold)
            row.bold->setChecked(false);
    }
    chk自社情報印刷->setChecked(true);
    if (layout.ruleColour)
        setColour(Pic罫線色, num白紙罫線色, layout.ruleColour->cleared);
    if (layout.titleColour)
        setColour(Picタイトル文字色, numタイトル文字色, layout.titleColour->cleared);
    for (TextBox *box : txt印鑑)
        box->clear();
}

// Copies the stored row into the boxes. Three kinds of absence are kept apart: no row at all
// leaves the whole screen as it is, a missing column leaves its own box, and a Null column gets a
// substitute that depends on the field.
void LayoutSettingsWindow::Read印刷設定()
{
    std::optional<QMap<QString, Value>> row;
    try {
        row = LayoutStore(state.DataDB).read(layout.key);
    } catch (const DbError &e) {
        // The boxes may hold the クリア values: a save now would write them over the stored row.
        ShowMsg(u"その他"_s, u"注意"_s,
                layout.confirmation +
                    u"を読み込めませんでした。画面の値は登録されている設定ではありません。\n"_s +
                    e.description());
        return;
    }
    if (!row)
        return;
    // A column the table lacks leaves its box as it is.
    auto column = [&row](const QString &name) -> std::optional<Value> {
        // An empty optional means the table lacks the column; a Null value inside the optional
        // means the column is there without content. The helpers below rely on that difference.
        const auto it = row->constFind(name);
        return it == row->cend() ? std::nullopt : std::optional<Value>(*it);
    };
    auto readText = [&](TextBox *box, const QString &name, const QString &whenNull) {
        if (const std::optional<Value> v = column(name))
            box->setText(v->isNull() ? whenNull : v->toString());
    };
    // Null is shown as 0, so a length that was saved from an empty box comes back as 0.
    auto readLength = [&](NumberBox *box, const QString &name) {
        if (const std::optional<Value> v = column(name))
            box->setValue(v->isNull() ? Value(0) : *v);
    };

    readText(txtタイトル1, u"タイトル1"_s, u"見積書"_s);
    if (layout.titlePosition)
        if (const std::optional<Value> v = column(u"タイトル位置"_s)) {
            clearPosition();
            // Any text other than 左 or 中央 selects 右, in line with the fallback used when saving.
            const QString where = v->toString();
            (where == u"左" ? Opt左 : where == u"中央" ? Opt中央 : Opt右)->setChecked(true);
        }
    readLength(numLM, u"LM"_s);
    readLength(numTM, u"TM"_s);
    readLength(numT1, u"T1"_s);
    for (const FontRow &r : fontRows) {
        readText(r.font, r.fontColumn, QString());
        if (const std::optional<Value> v = column(r.sizeColumn)) {
            // A stored size of 0 is treated like Null and replaced by the row's default for that
            // case. Text that is no number does not count as zero and is shown as it stands.
            const bool zero = v->toDouble() == std::optional<double>(0);
            r.size->setText(v->isNull() || zero ? QString::number(r.whenNull) : v->toString());
        }
        // A Null bold flag leaves the box as it is, whereas a Null 自社情報印刷 further down switches
        // its box on.
        if (r.bold)
            if (const std::optional<Value> v = column(r.boldColumn); v && !v->isNull())
                r.bold->setChecked(v->toBool());
    }
    if (const std::optional<Value> v = column(u"自社情報印刷"_s))
        chk自社情報印刷->setChecked(v->isNull() || v->toBool());
    // A stored number is shown as it is. Null takes the layout's substitute if it names one;
    // otherwise, or when the value does not convert to an integer, box and number keep what they
    // had.
    auto readColour = [&](const std::optional<LayoutMember::ColourRow> &colour, Label *box,
                          NumberBox *number) {
        if (!colour)
            return;
        const std::optional<Value> v = column(colour->column);
        if (!v)
            return;
        if (!v->isNull()) {
            if (const std::optional<std::int64_t> stored = v->toInteger())
                setColour(box, number, *stored);
        } else if (colour->whenNull) {
            setColour(box, number, *colour->whenNull);
        }
    };
    readColour(layout.ruleColour, Pic罫線色, num白紙罫線色);
    readColour(layout.titleColour, Picタイトル文字色, numタイトル文字色);
    for (int i = 0; i < 4; ++i)
        readText(txt印鑑[i], u"印鑑タイトル%1"_s.arg(i + 1), QString());
}

// Gives the four sizes in the order of fontRows, or nothing once one has been refused. A refusal
// shows its message and selects the text in the box at fault, so the user can type over it; the
// remaining rows are not looked at.
std::optional<std::array<int, 4>> LayoutSettingsWindow::storedSizes()
{
    std::array<int, 4> sizes{};
    for (int i = 0; i < 4; ++i) {
        const FontRow &row = fontRows[i];
        const QString text = row.size->text();
        // An empty or blank size is no error: the row's own default is stored instead.
        if (text.trimmed().isEmpty()) {
            sizes[i] = row.whenEmpty;
            continue;
        }
        // As the database turns a size text into its whole number: the nearest, halves to even.
        const std::optional<double> number = NumberFormat::parse(text);
        // In the default rounding mode 10.5 becomes 10 and 11.5 becomes 12. The 0 for text that is
        // no number is not used, because the refusal below tests number first.
        const double whole = number ? std::nearbyint(*number) : 0;
        // The range is tested on the double, before the conversion to int further down, which is
        // undefined for a value that does not fit.
        const char16_t *refusal = !number ? u"数字のみ"
                                  : whole < std::numeric_limits<std::int32_t>::min() ||
                                          whole > std::numeric_limits<std::int32_t>::max()
                                      ? u"範囲外"
                                      : nullptr;
        if (refusal) {
            ShowMsg(u"入力"_s, QString::fromUtf16(refusal), row.label + u"のサイズ"_s);
            row.size->setFocus(Qt::OtherFocusReason);
            row.size->selectAll();
            return std::nullopt;
        }
        sizes[i] = int(whole);
    }
    return sizes;
}

// Returns true only when the row has been written. The sizes are checked before the question, so
// the user is not asked to confirm entries that would then be refused; up to the write, nothing in
// the database has changed.
bool LayoutSettingsWindow::Entry印刷設定()
{
    const std::optional<std::array<int, 4>> sizes = storedSizes();
    if (!sizes)
        return false;
    if (!ShowMsg(u"登録"_s, u"確認"_s, layout.confirmation))
        return false;

    auto text = [](const TextBox *box) { return Value(box->text()); };
    // An empty font name is stored as Null, while the title and the seal captions are stored as
    // the text they hold, even an empty one.
    auto fontName = [](const TextBox *box) { return box->text().isEmpty() ? Value() : Value(box->text()); };
    QList<std::pair<QString, Value>> columns;
    columns.append({u"タイトル1"_s, text(txtタイトル1)});
    // With no button on, the last branch applies and 右 is stored. Layouts without the buttons do
    // not pass this column to the write.
    if (layout.titlePosition)
        columns.append({u"タイトル位置"_s, Value(Opt左->isChecked()     ? u"左"_s
                                                 : Opt中央->isChecked() ? u"中央"_s
                                                                        : u"右"_s)});
    columns.append({u"TM"_s, wholeValue(numTM)});
    columns.append({u"LM"_s, wholeValue(numLM)});
    // An empty T1 is stored as 0, unlike TM and LM above, where an empty box is stored as Null.
    columns.append({u"T1"_s, numT1->text().isEmpty() ? Value(0) : wholeValue(numT1)});
    // Names for the rows by their index in fontRows. The bold pointer is used for company and
    // customer only, the two rows that have one.
    const FontRow &company = fontRows[0], &companyInfo = fontRows[1], &customer = fontRows[2],
                  &customerInfo = fontRows[3];
    columns.append({company.fontColumn, fontName(company.font)});
    columns.append({company.sizeColumn, Value((*sizes)[0])});
    columns.append({company.boldColumn, Value(company.bold->isChecked())});
    columns.append({companyInfo.fontColumn, fontName(companyInfo.font)});
    columns.append({companyInfo.sizeColumn, Value((*sizes)[1])});
    columns.append({u"自社情報印刷"_s, Value(chk自社情報印刷->isChecked())});
    columns.append({customer.fontColumn, fontName(customer.font)});
    columns.append({customer.sizeColumn, Value((*sizes)[2])});
    columns.append({customer.boldColumn, Value(customer.bold->isChecked())});
    columns.append({customerInfo.sizeColumn, Value((*sizes)[3])});
    columns.append({customerInfo.fontColumn, fontName(customerInfo.font)});
    // The number comes from the hidden box, not from the painted label, so a value that could not
    // be shown as a colour survives the save.
    if (layout.ruleColour)
        columns.append({layout.ruleColour->column, wholeValue(num白紙罫線色)});
    if (layout.titleColour)
        columns.append({layout.titleColour->column, wholeValue(numタイトル文字色)});
    // The columns are numbered from 1, the boxes from 0: txt印鑑[0] goes to 印鑑タイトル1. This runs for
    // hidden seal rows as well.
    for (int i = 0; i < 4; ++i)
        columns.append({u"印鑑タイトル%1"_s.arg(i + 1), text(txt印鑑[i])});

    try {
        // The columns go over in a single call, so the handler below can promise that the stored
        // row is unchanged.
        LayoutStore(state.DataDB).write(layout.key, columns);
    } catch (const DbError &e) {
        // Rolled back: the stored row is as it was, and the boxes keep the entries.
        ShowMsg(u"その他"_s, u"注意"_s,
                layout.confirmation + u"は登録されませんでした。\n"_s + e.description());
        return false;
    }
    // The sizes as stored, whole points.
    for (int i = 0; i < 4; ++i)
        fontRows[i].size->setText(QString::number((*sizes)[i]));
    return true;
}

// Sees the events of the size and font boxes before they do. On a double click it opens the font
// choice for the row the box belongs to and returns true, which keeps the click from the box,
// where it would select a word. Other events pass through.
bool LayoutSettingsWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonDblClick)
        for (const FontRow &row : fontRows)
            if (watched == row.size || watched == row.font) {
                pickFont(row);
                return true;
            }
    return QWidget::eventFilter(watched, event);
}
