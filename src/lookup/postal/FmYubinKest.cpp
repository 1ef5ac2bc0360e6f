#include "FmYubinKest.h"

#include "ModYubinKest.h"
#include "platform/controls/ComboBox.h"
#include "platform/controls/CommandButton.h"
#include "platform/controls/KeyPreview.h"
#include "platform/controls/Panel.h"
#include "platform/controls/TextBox.h"
#include "platform/controls/TwipsGeometry.h"
#include "platform/db/DbError.h"
#include "platform/grid/ArrayGrid.h"
#include "platform/text/ReadingFold.h"
#include "platform/types/Twips.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>

using namespace Qt::StringLiterals;

namespace {
const QColor ButtonColor(0x75, 0x96, 0x4E);

void makeWhite(QWidget *widget)
{
    QPalette p = widget->palette();
    p.setColor(QPalette::Window, Qt::white);
    widget->setPalette(p);
    widget->setAutoFillBackground(true);
}
} // namespace

FmYubinKest::FmYubinKest(ModYubinKest &module, QWidget *parent) : FormDialog(parent), module(module)
{
    buildControls();
    ReadingFold::prepare();

    connect(cmd検索, &QPushButton::clicked, this, [this] { search(); });
    connect(cmdクリア, &QPushButton::clicked, this, [this] { clear(); });
    connect(cmd選択, &QPushButton::clicked, this, [this] { choose(); });
    connect(cmd閉じる, &QPushButton::clicked, this, [this] { closeWithoutChoice(); });
    connect(TXT郵便番号, &TextBox::enterPressed, this, [this] {
        if (!TXT郵便番号->text().isEmpty())
            Seek郵便番号();
        else
            cmb都道府県->setFocus(Qt::OtherFocusReason);
    });
    Grid->cellClicked = [this] { gridClicked(); };
    Grid->rowChanged = [this](int) { gridRowChanged(); };
    connectAreaLists();
    new KeyPreview(this, [this](QWidget *control, QKeyEvent *event) { return previewKey(control, event); });
}

void FmYubinKest::buildControls()
{
    setObjectName(u"FmYubinKest"_s);
    setWindowTitle(u"郵便番号検索"_s);
    setFixedSize(twipsToPixels(8565), twipsToPixels(6405));
    QFont font(u"ＭＳ Ｐゴシック"_s);
    font.setPointSize(10);
    setFont(font);

    const auto panel = [this](const QString &name, QWidget *parent, double left, double top, double width,
                              double height) {
        auto *p = new Panel(parent);
        p->setObjectName(name);
        setTwipsGeometry(p, left, top, width, height);
        return p;
    };
    const auto textBox = [](const QString &name, QWidget *parent, double left, double top, double width,
                            double height) {
        auto *box = new TextBox(parent);
        box->setObjectName(name);
        setTwipsGeometry(box, left, top, width, height);
        return box;
    };
    const auto list = [](const QString &name, QWidget *parent, double top) {
        auto *combo = new ComboBox(parent);
        combo->setObjectName(name);
        combo->setEntryMode(ComboBox::EntryMode::ListOnly);
        setTwipsGeometry(combo, 1305, top, 2835, 360);
        return combo;
    };
    const auto label = [](const QString &text, QWidget *parent, double left, double top, double width,
                          double height) {
        auto *l = new QLabel(text, parent);
        setTwipsGeometry(l, left, top, width, height);
        return l;
    };
    const auto button = [](const QString &caption, const QString &name, QWidget *parent, double left) {
        auto *b = new CommandButton(caption, parent);
        b->setObjectName(name);
        b->setBackColor(ButtonColor);
        setTwipsGeometry(b, left, 60, 855, 795);
        return b;
    };

    imContainer3D1 = panel(u"imContainer3D1"_s, this, 0, 0, 8535, 6375);
    makeWhite(imContainer3D1);

    ImFrame3D2 = panel(u"ImFrame3D2"_s, imContainer3D1, 135, 120, 4350, 2235);
    TXT郵便番号 = textBox(u"TXT郵便番号"_s, ImFrame3D2, 1305, 110, 1440, 390);
    cmb都道府県 = list(u"cmb都道府県"_s, ImFrame3D2, 560);
    cmb市町村 = list(u"cmb市町村"_s, ImFrame3D2, 960);
    cmb町名 = list(u"cmb町名"_s, ImFrame3D2, 1380);
    TXT番地 = textBox(u"TXT番地"_s, ImFrame3D2, 1305, 1785, 2835, 330);
    label(u"郵便番号"_s, ImFrame3D2, 15, 225, 1320, 285)->setObjectName(u"Label1"_s);
    label(u"都道府県"_s, ImFrame3D2, 15, 630, 1320, 285)->setObjectName(u"Label2"_s);
    label(u"区市町村"_s, ImFrame3D2, 120, 1050, 1155, 285)->setObjectName(u"Label3"_s);
    label(u"町　　　名"_s, ImFrame3D2, 60, 1455, 1260, 285)->setObjectName(u"Label4"_s);
    label(u"番       地"_s, ImFrame3D2, 165, 1845, 1050, 270)->setObjectName(u"Label5"_s);
    for (QLabel *l : ImFrame3D2->findChildren<QLabel *>())
        l->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);

    ImFrame3D1 = panel(u"ImFrame3D1"_s, imContainer3D1, 4605, 135, 3750, 1170);
    cmd検索 = button(u"検索"_s, u"cmd検索"_s, ImFrame3D1, 80);
    cmdクリア = button(u"クリア"_s, u"cmdクリア"_s, ImFrame3D1, 980);
    cmd選択 = button(u"選択"_s, u"cmd選択"_s, ImFrame3D1, 1880);
    cmd閉じる = button(u"閉じる"_s, u"cmd閉じる"_s, ImFrame3D1, 2780);
    conキーセット = panel(u"conキーセット"_s, ImFrame3D1, 90, 870, 3555, 240);
    conキーセット->setBevel(Panel::Bevel::None);
    lblキーセット =
        label(u"F5            F9           F10          ESC"_s, conキーセット, 330, 30, 3045, 165);
    lblキーセット->setObjectName(u"lblキーセット"_s);
    QFont legend = font;
    legend.setPointSize(7);
    lblキーセット->setFont(legend);
    QPalette legendColors = lblキーセット->palette();
    legendColors.setColor(QPalette::Window, ButtonColor);
    lblキーセット->setPalette(legendColors);
    lblキーセット->setAutoFillBackground(true);

    ImFrame3D3 = panel(u"ImFrame3D3"_s, imContainer3D1, 4605, 1365, 3750, 990);
    TXT市町村かな = textBox(u"TXT市町村かな"_s, ImFrame3D3, 1740, 120, 1755, 345);
    TXT町名かな = textBox(u"TXT町名かな"_s, ImFrame3D3, 1740, 525, 1755, 345);
    label(u"区市町村かな"_s, ImFrame3D3, 195, 180, 1440, 285)->setObjectName(u"Label6"_s);
    label(u"町名かな"_s, ImFrame3D3, 195, 585, 1440, 285)->setObjectName(u"Label7"_s);

    Grid = new ArrayGrid(imContainer3D1);
    Grid->setObjectName(u"Grid"_s);
    setTwipsGeometry(Grid, 135, 2430, 8205, 3800);
    // Wide enough for a whole code; the prefecture reading needs less.
    Grid->setColumns({{u"郵便番号"_s, 1050},
                      {u"県かな"_s, 950},
                      {u"市町村かな"_s, 1350},
                      {u"町名かな"_s, 1350},
                      {u"都道府県"_s, 900},
                      {u"区市町村名"_s, 1250},
                      {u"町  名"_s, 1150}});

    // Below the grid's header and its empty row, which is all a failed search shows.
    lblNotice = new QLabel(imContainer3D1);
    lblNotice->setObjectName(u"lblNotice"_s);
    setTwipsGeometry(lblNotice, 255, 3120, 7965, 330);
    lblNotice->setAlignment(Qt::AlignCenter);
    lblNotice->setAttribute(Qt::WA_TransparentForMouseEvents);
    QPalette red = lblNotice->palette();
    red.setColor(QPalette::WindowText, QColor(192, 0, 0));
    lblNotice->setPalette(red);
    lblNotice->hide();

    Msg検索 = panel(u"Msg検索"_s, imContainer3D1, 2460, 3420, 3435, 1155);
    CSCmdBtn1 = new CommandButton(u"検索中です･･･"_s, Msg検索);
    CSCmdBtn1->setObjectName(u"CSCmdBtn1"_s);
    CSCmdBtn1->setFocusPolicy(Qt::NoFocus);
    CSCmdBtn1->setBackColor(Qt::white);
    setTwipsGeometry(CSCmdBtn1, 60, 60, 3315, 1035);
    Msg検索->hide();

    const QList<QWidget *> order{TXT郵便番号,   cmb都道府県, cmb市町村, cmb町名,   TXT番地, Grid,
                                 TXT市町村かな, TXT町名かな, cmd検索,   cmdクリア, cmd選択, cmd閉じる};
    setTabOrder(order);
}

void FmYubinKest::Load()
{
    module.YubinDataDB = Database::open(module.YubinDataFile);
    module.YubinDicDB = Database::open(module.YubinDicFile);
    都道府県カナ.clear();
    市町村名カナ.clear();
    町名カナ.clear();
    Clear郵便検索();
    read都道府県();
    ChkLocalEria();
    TXT郵便番号->setFocus(Qt::OtherFocusReason);
    module.readings.prefetch(module.YubinDicFile);
}

void FmYubinKest::Unload()
{
    module.YubinDataDB.close();
    module.YubinDicDB.close();
}

void FmYubinKest::done(int result)
{
    Unload();
    FormDialog::done(result);
}

void FmYubinKest::Clear郵便検索()
{
    module.AreaSetByCode = false;
    cmb市町村->clear();
    cmb町名->clear();
    cmb都道府県->setText(QString());
    for (TextBox *box : {TXT市町村かな, TXT町名かな, TXT番地, TXT郵便番号})
        box->clear();
    都道府県カナ.clear();
    市町村名カナ.clear();
    町名カナ.clear();
    module.YubinGridArray.ReDim(0, 7);
    Grid->setArray(&module.YubinGridArray);
    lblNotice->hide();
}

void FmYubinKest::ChkLocalEria()
{
    QString prefecture, city;
    // Naming the two columns makes a data file without them fail here, rows or none.
    Recordset rs =
        module.YubinDataDB.OpenRecordset(u"select YubinLocalEriaSw, YubinLocalEria from 自社情報"_s);
    if (!rs.isEOF() && rs.value(0).toBool() && !rs.value(1).isNull())
        splitHomeArea(rs.value(1).toString(), prefecture, city);
    rs.Close();
    cmb都道府県->setText(prefecture);
    read市町村();
    cmb市町村->setText(city);
    read町名();
}

void FmYubinKest::splitHomeArea(const QString &area, QString &prefecture, QString &city) const
{
    // The prefecture is the listed name the text begins with, so 東京都府中市 splits after 東京都; a text
    // that begins with none is split after its first 県, else 道, 府 or 都.
    qsizetype length = 0;
    for (int i = 0; i < cmb都道府県->count(); ++i) {
        const QString name = cmb都道府県->itemText(i);
        if (!name.isEmpty() && area.startsWith(name) && name.size() > length)
            length = name.size();
    }
    if (length == 0) {
        for (const QChar marker : {u'県', u'道', u'府', u'都'}) {
            if (const qsizetype p = area.indexOf(marker); p >= 0) {
                length = p + 1;
                break;
            }
        }
    }
    if (length == 0)
        return;
    prefecture = area.left(length);
    city = area.mid(length);
}

bool FmYubinKest::previewKey(QWidget *control, QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Escape:
        // Kana typed ahead in the prefecture list are the list's to drop first.
        if (都道府県カナ.isEmpty()) {
            reject();
            return true;
        }
        break;
    case Qt::Key_F5:
        search();
        return false;
    case Qt::Key_F9:
        clear();
        return false;
    case Qt::Key_F10:
        closeWithoutChoice();
        return false;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Down:
        if (control == TXT町名かな)
            TXT郵便番号->setFocus(Qt::OtherFocusReason);
        break;
    default:
        break;
    }
    for (ComboBox *list : {cmb都道府県, cmb市町村, cmb町名}) {
        if (control == list)
            return listKey(list, event);
    }
    return false;
}

void FmYubinKest::search()
{
    const bool city = !TXT市町村かな->text().isEmpty();
    const bool town = !TXT町名かな->text().isEmpty();
    // Both boxes filled, or neither: nothing to search by.
    if (city && !town)
        Seek市町村かな(0);
    else if (!city && town)
        Seek市町村かな(1);
}

void FmYubinKest::clear()
{
    Clear郵便検索();
    cmb都道府県->setFocus(Qt::OtherFocusReason);
}

void FmYubinKest::choose()
{
    // The code as typed or taken from the grid, in the dictionary's form so that the caller's "〒" and
    // hyphen are not doubled; the current row's names with the house number; a missing row or cell adds
    // nothing.
    module.Ret郵便番号 = searchableCode(TXT郵便番号->text());
    module.Ret住所 = Grid->text(4) + Grid->text(5) + Grid->text(6) + TXT番地->text();
    accept();
}

void FmYubinKest::closeWithoutChoice()
{
    module.Ret郵便番号.clear();
    module.Ret住所.clear();
    reject();
}

void FmYubinKest::gridClicked()
{
    module.AreaSetByCode = true;
    TXT郵便番号->setText(Grid->text(0));
}

void FmYubinKest::gridRowChanged()
{
    const QString prefecture = Grid->text(4);
    if (prefecture.isEmpty())
        return;
    cmb都道府県->setText(prefecture);
    TXT郵便番号->setText(Grid->text(0));
}
