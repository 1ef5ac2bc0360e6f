#include "FrmKokyakuKest.h"

#include "ModKokyakuKest.h"
#include "platform/controls/CommandButton.h"
#include "platform/controls/KeyPreview.h"
#include "platform/controls/Panel.h"
#include "platform/controls/TextBox.h"
#include "platform/controls/TwipsGeometry.h"
#include "platform/db/DbError.h"
#include "platform/db/SqlText.h"
#include "platform/grid/ArrayGrid.h"
#include "platform/text/ReadingFold.h"
#include "platform/types/Twips.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>

using namespace Qt::StringLiterals;

namespace {
// The syllable buttons, five to a row.
constexpr char16_t Initials[] = u"あいうえおかきくけこさしすせそたちつてとなにぬねのはひふへほまみむめもやい"
                                u"ゆえよらりるれろわゐゑを\u3000";
static_assert(std::size(Initials) == 51);

const QString NotOpened = u"データファイルを開けません。"_s;
const QString NotRead = u"顧客マスタを読めません。"_s;
const QString TooMany = u"1,000件を超えました。先頭の1,000件です。"_s;
} // namespace

FrmKokyakuKest::FrmKokyakuKest(ModKokyakuKest &module, QWidget *parent) : FormDialog(parent), module(module)
{
    buildControls();
    ReadingFold::prepare();

    // Loading: a data file that cannot be opened leaves the connection unset; every search then finds
    // nothing, and the dialog says why.
    module.KokyakuDataDB.close();
    try {
        module.KokyakuDataDB = Database::open(module.KokyakuDataFile);
    } catch (const DbError &) {
        module.KokyakuDataDB = Database();
        showNotice(NotOpened);
    }

    connect(cmd閉じる, &QPushButton::clicked, this, [this] { reject(); });
    connect(cmd選択, &QPushButton::clicked, this, [this] { Select顧客(); });
    connect(cmd検索, &QPushButton::clicked, this, [this] { Exec顧客検索(); });
    connect(cmdクリア, &QPushButton::clicked, this, [this] {
        for (TextBox *box : {txt電話番号, txtかな, txt顧客名, txt住所1})
            box->clear();
        txt電話番号->setFocus(Qt::OtherFocusReason);
    });
    for (CommandButton *button : cmd50)
        connect(button, &QPushButton::clicked, this, [this, button] { ReadSansyo(button->text()); });
    Grid参照->cellDoubleClicked = [this] { Select顧客(); };

    new KeyPreview(this, [this](QWidget *, QKeyEvent *event) {
        if (event->key() != Qt::Key_Escape)
            return false;
        reject();
        return true;
    });
    txt電話番号->setFocus(Qt::OtherFocusReason);
}

void FrmKokyakuKest::buildControls()
{
    setObjectName(u"FrmKokyakuKest"_s);
    setWindowTitle(u"顧客参照"_s);
    setFixedSize(twipsToPixels(7140), twipsToPixels(6735));
    QFont font(u"ＭＳ Ｐゴシック"_s);
    font.setPointSize(12);
    setFont(font);

    const auto button = [](const QString &caption, const QString &name, QWidget *parent) {
        auto *b = new CommandButton(caption, parent);
        b->setObjectName(name);
        return b;
    };
    const auto textBox = [](const QString &name, QWidget *parent) {
        auto *box = new TextBox(parent);
        box->setObjectName(name);
        return box;
    };

    auto *initials = new Panel(this);
    setTwipsGeometry(initials, 120, 120, 2385, 4335);
    for (int i = 0; i < 50; ++i) {
        cmd50[i] = button(QString(QChar(Initials[i])), u"cmd50(%1)"_s.arg(i), initials);
        setTwipsGeometry(cmd50[i], 75 + 450 * (i % 5), 75 + 420 * (i / 5), 435, 410);
    }

    auto *commands = new Panel(this);
    setTwipsGeometry(commands, 120, 4500, 2385, 975);
    cmd閉じる = button(u"閉じる"_s, u"cmd閉じる"_s, commands);
    setTwipsGeometry(cmd閉じる, 60, 60, 735, 855);
    cmd選択 = button(u"選択"_s, u"cmd選択"_s, commands);
    setTwipsGeometry(cmd選択, 855, 60, 675, 855);
    cmd検索 = button(u"検索"_s, u"cmd検索"_s, commands);
    setTwipsGeometry(cmd検索, 1590, 60, 735, 855);

    // The grid's panel also holds the line that says what the list leaves out.
    auto *list = new Panel(this);
    setTwipsGeometry(list, 2580, 120, 4395, 5355);
    Grid参照 = new ArrayGrid(list);
    Grid参照->setObjectName(u"Grid参照"_s);
    setTwipsGeometry(Grid参照, 30, 30, 4335, 4935);
    Grid参照->setColumns({{u"名称"_s, 2100}, {u"住所1"_s, 3000}});
    Grid参照->setHeaderVisible(false);
    Grid参照->setRowSelectors(true);
    Grid参照->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Grid参照->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    lblNotice = new QLabel(list);
    lblNotice->setObjectName(u"lblNotice"_s);
    setTwipsGeometry(lblNotice, 60, 4995, 4275, 330);
    QFont noticeFont = font;
    noticeFont.setPointSize(9);
    lblNotice->setFont(noticeFont);
    QPalette red = lblNotice->palette();
    red.setColor(QPalette::WindowText, QColor(192, 0, 0));
    lblNotice->setPalette(red);

    const auto boxPanel = [&](double left, double top, double width, const QString &caption, TextBox *&box,
                              const QString &name, double boxWidth) {
        auto *panel = new Panel(this);
        setTwipsGeometry(panel, left, top, width, 495);
        captionLabel(caption, panel, 90, 90, width - boxWidth - 150);
        box = textBox(name, panel);
        setTwipsGeometry(box, width - boxWidth - 60, 75, boxWidth, 345);
    };
    boxPanel(120, 5520, 2580, u"電話番号"_s, txt電話番号, u"txt電話番号"_s, 1350);
    boxPanel(120, 6060, 2580, u"ふりがな"_s, txtかな, u"txtかな"_s, 1350);
    boxPanel(2760, 5520, 3420, u"顧客名"_s, txt顧客名, u"txt顧客名"_s, 2340);
    boxPanel(2760, 6060, 3420, u"住 　所"_s, txt住所1, u"txt住所1"_s, 2340);

    cmdクリア = button(u"クリア"_s, u"cmdクリア"_s, this);
    setTwipsGeometry(cmdクリア, 6240, 5520, 735, 1035);

    Msg検索中 = new Panel(this);
    Msg検索中->setObjectName(u"Msg検索中"_s);
    setTwipsGeometry(Msg検索中, 3720, 2010, 2160, 435);
    Msg検索中->setAutoFillBackground(true);
    auto *busyText = new QLabel(u"検索中です･･･"_s, Msg検索中);
    busyText->setAlignment(Qt::AlignCenter);
    busyText->setGeometry(0, 0, Msg検索中->width(), Msg検索中->height());
    Msg検索中->hide();

    QList<QWidget *> order{txt電話番号, txtかな,  txt顧客名, txt住所1, cmd検索,
                           cmdクリア,   Grid参照, cmd選択,   cmd閉じる};
    for (CommandButton *b : cmd50)
        order << b;
    setTabOrder(order);
}

void FrmKokyakuKest::done(int result)
{
    module.KokyakuDataDB.close();
    FormDialog::done(result);
}

void FrmKokyakuKest::Select顧客()
{
    // The empty row after the last customer, and a grid without rows, give the empty text.
    module.Ret顧客名 = Grid参照->text(0);
    accept();
}

void FrmKokyakuKest::Exec顧客検索()
{
    const QString reading = txtかな->text();
    QStringList conditions;
    QList<Value> params;
    // Typed text is matched as it stands: the pattern characters in it match themselves.
    const auto contains = [&](const QString &column, const QString &text) {
        if (text.isEmpty())
            return;
        conditions << column + u" like ?"_s + QString::fromUtf16(SqlText::LikeEscape);
        params << Value(SqlText::likeContains(text));
    };
    contains(u"顧客情報"_s, txt電話番号->text());
    contains(u"顧客名"_s, txt顧客名->text());
    contains(u"顧客情報"_s, txt住所1->text());
    const QString where = conditions.isEmpty() ? QString() : u" where "_s + conditions.join(u" and "_s);

    // A reading is written in any of three scripts, so it is compared folded, outside the query.
    if (reading.isEmpty()) {
        params << Value(MaxRows + 1);
        fill([&] {
            return readRows(u"select 顧客名, 顧客情報 from 顧客マスタ"_s + where +
                                u" order by ふりがな limit ?"_s,
                            params);
        });
    } else {
        fill([&] { return readByReading(where, params, ReadingFold::fold(reading)); });
    }
}

void FrmKokyakuKest::ReadSansyo(const QString &str)
{
    std::optional<QString> katakana, halfWidth;
    GetKanaVariants(str, katakana, halfWidth);

    Msg検索中->show();
    Msg検索中->raise();
    Msg検索中->repaint();
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);

    // The initial as it stands and each form the syllable table gives; a form it lacks, and a blank
    // initial, add no pattern.
    QStringList patterns;
    QList<Value> params;
    for (const std::optional<QString> &form : {std::optional<QString>(str), katakana, halfWidth}) {
        if (!form || form->trimmed().isEmpty())
            continue;
        patterns << u"ふりがな like ?"_s + QString::fromUtf16(SqlText::LikeEscape);
        params << Value(SqlText::likeStartsWith(*form));
    }
    params << Value(MaxRows + 1);
    fill([&] {
        if (patterns.isEmpty())
            return QList<Match>();
        return readRows(u"select 顧客名, 顧客情報 from 顧客マスタ where "_s + patterns.join(u" or "_s) +
                            u" order by ふりがな limit ?"_s,
                        params);
    });

    Msg検索中->hide();
}

QList<FrmKokyakuKest::Match> FrmKokyakuKest::readRows(const QString &sql, const QList<Value> &params)
{
    QList<Match> rows;
    for (Recordset rs = module.KokyakuDataDB.OpenRecordset(sql, params); !rs.isEOF(); rs.MoveNext())
        rows.append({rs.value(0), rs.value(1)});
    return rows;
}

QList<FrmKokyakuKest::Match> FrmKokyakuKest::readByReading(const QString &where, const QList<Value> &params,
                                                           const QString &foldedReading)
{
    // The readings alone first, in order (from the reading index when nothing else narrows them), then
    // the names and information of the first customers that match.
    QList<std::int64_t> matching;
    const QList<Value> readings = module.KokyakuDataDB.rows(
        u"select rowid, ふりがな from 顧客マスタ"_s + where + u" order by ふりがな"_s, params);
    for (qsizetype at = 0; at + 1 < readings.size() && matching.size() <= MaxRows; at += 2) {
        if (readingContains(readings[at + 1], foldedReading))
            matching << readings[at].toInteger().value_or(0);
    }
    if (matching.isEmpty())
        return {};
    QList<Value> ids;
    for (const std::int64_t id : matching)
        ids << Value(id);
    QStringList marks(ids.size(), u"?"_s);
    QHash<std::int64_t, Match> byId;
    for (Recordset rs = module.KokyakuDataDB.OpenRecordset(
             u"select 顧客名, 顧客情報 from 顧客マスタ where rowid in ("_s + marks.join(u", "_s) + u')', ids);
         !rs.isEOF(); rs.MoveNext())
        byId.insert(rs.Bookmark(), {rs.value(0), rs.value(1)});
    QList<Match> rows;
    for (const std::int64_t id : matching)
        rows.append(byId.value(id));
    return rows;
}

void FrmKokyakuKest::fill(const std::function<QList<Match>()> &read)
{
    QList<Match> found;
    QString notice;
    if (!module.KokyakuDataDB.isOpen()) {
        notice = NotOpened;
    } else {
        try {
            found = read();
        } catch (const DbError &) {
            // A query that cannot run lists nothing; the line says so.
            found.clear();
            notice = NotRead;
        }
    }
    if (found.size() > MaxRows) {
        found.resize(MaxRows);
        notice = TooMany;
    }

    // One row more than the customers: the grid ends with an empty row.
    GridArray &rows = module.KokyakuGridArray;
    rows.ReDim(int(found.size()) + 1, 2);
    for (int r = 0; r < found.size(); ++r) {
        rows.setValue(r, 0, found[r].name);
        rows.setValue(r, 1, found[r].information);
    }
    Grid参照->setArray(&rows);
    showNotice(notice);
}

bool FrmKokyakuKest::readingContains(const Value &reading, const QString &foldedReading)
{
    const QString *text = reading.text();
    if (!text)
        return false;
    if (ReadingFold::isFolded(*text))
        return text->contains(foldedReading, Qt::CaseInsensitive);
    return ReadingFold::fold(*text).contains(foldedReading, Qt::CaseInsensitive);
}

void FrmKokyakuKest::showNotice(const QString &text)
{
    lblNotice->setText(text);
    lblNotice->setVisible(!text.isEmpty());
}
