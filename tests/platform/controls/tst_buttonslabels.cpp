/*
 * Checks the button, the label, the panel and the twips helpers by setting a property or sending
 * input and then reading back state, signals or painted pixels. Tests that need focus, visibility
 * or painting build a TestWindow and call activate() before they click or grab; the others work on
 * widgets that are not shown. Painted text is judged by counting bands of dark rows, so that test
 * sets black on white first. Slots ending in _data fill the table which the slot of the same name
 * then runs through row by row.
 */
#include "TestWindow.h"
#include "platform/controls/CommandButton.h"
#include "platform/controls/Label.h"
#include "platform/controls/Panel.h"
#include "platform/controls/TwipsGeometry.h"

#include <QImage>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

// Qt Test finds the private slots through the meta-object and runs them in the order declared
// here. A slot ending in _data is not a test itself, so its name has to match its test exactly. No
// init() is shared: each test builds the widgets it needs, and no test depends on another.
class ButtonsLabelsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void buttonHint();
    void buttonBackColorToggles();
    void labelDoubleClick();
    void panelBevelAndChildren();
    void panelHidesWhatLiesUnder();
    void labelWraps_data();
    void labelWraps();
    void labelWithoutWrapKeepsOneLine();
    void labelPaintsTheWrappedLines();
    void twipsGeometry_data();
    void twipsGeometry();
    void twipsSingleEdges();
};

// Hint and tool tip have to be one value: the text given to the constructor or to setHint() must
// come out of both getters. The button is not shown, which click() does not mind, as it emits
// clicked() on any enabled button.
void ButtonsLabelsTest::buttonHint()
{
    CommandButton button(u"登録"_s, u"画面上の伝票を登録保存します"_s);
    QCOMPARE(button.text(), u"登録"_s);
    QCOMPARE(button.toolTip(), u"画面上の伝票を登録保存します"_s);
    QCOMPARE(button.hint(), button.toolTip());
    button.setHint(u"別の説明"_s);
    QCOMPARE(button.toolTip(), u"別の説明"_s);

    QSignalSpy clicked(&button, &QAbstractButton::clicked);
    button.click();
    QCOMPARE(clicked.count(), 1);
}

void ButtonsLabelsTest::buttonBackColorToggles()
{
    CommandButton button(u"編集"_s);
    // A colour is expected even before one was set, so a caller can compare against it at once.
    QVERIFY(button.backColor().isValid());
    const QColor first(0xE0, 0xE0, 0xE0);
    const QColor second(0xFF, 0xFF, 0xC0);
    // The getter has to return exactly the colour that was set. The toggles below choose by
    // equality, so a shade altered by the style would send both of them to `first`.
    button.setBackColor(first);
    QCOMPARE(button.backColor(), first);
    // A program toggles by reading the colour back.
    button.setBackColor(button.backColor() == first ? second : first);
    QCOMPARE(button.backColor(), second);
    button.setBackColor(button.backColor() == first ? second : first);
    QCOMPARE(button.backColor(), first);
}

void ButtonsLabelsTest::labelDoubleClick()
{
    TestWindow window;
    auto *label = new Label(u"自社名"_s, &window);
    label->setGeometry(0, 0, 200, 24);
    QVERIFY(window.activate());
    QSignalSpy doubled(label, &Label::doubleClicked);
    QTest::mouseClick(label, Qt::LeftButton);
    // A single click must not report. The spy keeps a running total, so the later counts include
    // everything from here on: the left double click brings it to 1, and the right one has to
    // leave it there.
    QCOMPARE(doubled.count(), 0);
    QTest::mouseDClick(label, Qt::LeftButton);
    QCOMPARE(doubled.count(), 1);
    QTest::mouseDClick(label, Qt::RightButton);
    QCOMPARE(doubled.count(), 1);
}

// The bevel is checked through QFrame's own shadow and shape, which is what gets drawn. The second
// half relies on isVisible() being true only while the parents are shown too: hiding the panel
// hides the label without a call on the label itself.
void ButtonsLabelsTest::panelBevelAndChildren()
{
    TestWindow window;
    auto *panel = new Panel(&window);
    auto *child = new Label(u"読込中です････"_s, panel);
    QCOMPARE(panel->bevel(), Panel::Bevel::Raised);
    QCOMPARE(panel->frameShadow(), QFrame::Raised);
    panel->setBevel(Panel::Bevel::Sunken);
    QCOMPARE(panel->frameShadow(), QFrame::Sunken);
    panel->setBevel(Panel::Bevel::None);
    QCOMPARE(panel->frameShape(), QFrame::NoFrame);

    QVERIFY(window.activate());
    QVERIFY(child->isVisible());
    panel->hide();
    QVERIFY(!child->isVisible());
    panel->show();
    QVERIFY(child->isVisible());
}

namespace {
// Rows of `image` that hold a pixel darker than the background.
QList<int> inkRows(const QImage &image)
{
    QList<int> rows;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 128) {
                // One dark pixel is enough; leaving the inner loop keeps each row in the list once
                // and the list in rising order, which inkBands() relies on.
                rows.append(y);
                break;
            }
    return rows;
}

// Separate runs of rows with ink: the lines of text drawn.
int inkBands(const QImage &image)
{
    const QList<int> rows = inkRows(image);
    int bands = 0;
    // A row opens a new band when it does not directly follow the one before. Rows 3, 4, 5, 9, 10
    // give 2: one at 3 and one at 9. No ink gives 0. A line holding nothing but a character of
    // separate horizontal strokes would count more than once, so the text needs some tall
    // characters in each line.
    for (int i = 0; i < rows.size(); ++i)
        if (i == 0 || rows[i] != rows[i - 1] + 1)
            ++bands;
    return bands;
}
} // namespace

// A list under a panel (the search panel over the history, a busy panel over the lines) must not show
// through it.
void ButtonsLabelsTest::panelHidesWhatLiesUnder()
{
    TestWindow window;
    auto *under = new QWidget(&window);
    under->setGeometry(0, 0, 200, 200);
    // A plain child widget does not paint its palette's Window colour unless told to; without this
    // there would be no red to show through.
    under->setAutoFillBackground(true);
    QPalette red = under->palette();
    red.setColor(QPalette::Window, Qt::red);
    under->setPalette(red);
    // Made after `under`, so it is stacked above it. It covers x 20 to 139 and y 20 to 99.
    auto *panel = new Panel(&window);
    panel->setGeometry(20, 20, 120, 80);
    new Label(u"読込中です････"_s, panel);
    QVERIFY(window.activate());

    const QImage shot = window.grab(QRect(0, 0, 200, 200)).toImage();
    // Outside the panel the red must be there, or the checks below would pass with nothing
    // underneath.
    QCOMPARE(shot.pixelColor(5, 5), QColor(Qt::red));
    const QColor background = panel->palette().color(QPalette::Window);
    // Guards the comparison itself: with a red panel the points could not tell the two widgets
    // apart.
    QVERIFY(background != QColor(Qt::red));
    for (const QPoint p : {QPoint(80, 60), QPoint(130, 90), QPoint(30, 95)})
        QCOMPARE(shot.pixelColor(p), background);
}

void ButtonsLabelsTest::labelWraps_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("minimumLines");

    // The counts are lower bounds, since the exact number of lines depends on the font. The second
    // and third rows have no blank to break at, so lines must also break between characters. In
    // the fourth the width is ample and the three lines come from the breaks in the text, \r\n
    // being one of them.
    QTest::newRow("address") << u"〒100-0001 東京都千代田区千代田1-1"_s << 150 << 2;
    QTest::newRow("no blanks") << u"〒1000001東京都千代田区千代田一丁目一番一号"_s << 120 << 2;
    QTest::newRow("one long word") << u"TEL03-1234-5678FAX03-1234-5679info@example.co.jp"_s << 90 << 3;
    QTest::newRow("line breaks kept") << u"株式会社見本\r\n〒100-0001\n東京都"_s << 400 << 3;
    QTest::newRow("short") << u"見本"_s << 150 << 1;
}

// Every character is shown, on lines no wider than the box.
void ButtonsLabelsTest::labelWraps()
{
    QFETCH(QString, text);
    QFETCH(int, width);
    QFETCH(int, minimumLines);

    Label label(text);
    label.setWordWrap(true);
    label.setGeometry(0, 0, width, 200);
    const QStringList lines = label.shownLines();
    QVERIFY2(lines.size() >= minimumLines, qPrintable(lines.join(u'|')));
    // Joining the lines must give back the text. Blanks are removed on both sides, as one may be
    // dropped where a line wraps. Line breaks are removed from the expected text only, so a \r
    // left over in a shown line fails.
    QString joined = lines.join(QString());
    QString expected = text;
    expected.remove(u'\r').remove(u'\n').remove(u' ');
    joined.remove(u' ');
    QCOMPARE(joined, expected);
    for (const QString &line : lines)
        QVERIFY2(label.fontMetrics().horizontalAdvance(line) <= width, qPrintable(line));
    // The height is plain font heights, without margin or line spacing: 3 lines of a 16 pixel font
    // need 48.
    QCOMPARE(label.heightForWidth(width), lines.size() * label.fontMetrics().height());
}

// Wrapping is off until asked for. At 60 pixels the address does not fit, yet it must stay a
// single line.
void ButtonsLabelsTest::labelWithoutWrapKeepsOneLine()
{
    Label label(u"〒100-0001 東京都千代田区千代田1-1"_s);
    label.setGeometry(0, 0, 60, 200);
    QCOMPARE(label.shownLines().size(), 1);
}

void ButtonsLabelsTest::labelPaintsTheWrappedLines()
{
    TestWindow window;
    auto *label = new Label(u"〒100-0001 東京都千代田区千代田1-1"_s, &window);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setGeometry(0, 0, 150, 80);
    QPalette p = label->palette();
    // inkRows() takes grey below 128 as ink, so the colours are fixed here and do not depend on
    // the desktop theme.
    p.setColor(QPalette::Window, Qt::white);
    p.setColor(QPalette::WindowText, Qt::black);
    label->setPalette(p);
    label->setAutoFillBackground(true);
    QVERIFY(window.activate());
    QCOMPARE(inkBands(label->grab().toImage()), 1); // cut at the edge
    label->setWordWrap(true);
    // Ties the painting to the computed lines: what is drawn must have as many bands as
    // shownLines() has entries. The box has to be high enough for all of them, or the lowest would
    // be missing from the picture.
    QCOMPARE(inkBands(label->grab().toImage()), label->shownLines().size());
    QVERIFY(label->shownLines().size() >= 2);
}

void ButtonsLabelsTest::twipsGeometry_data()
{
    QTest::addColumn<QList<double>>("twips");
    QTest::addColumn<QRect>("pixels");

    // 1440 twips make 96 pixels, so a pixel is 15 twips. 8120 / 15 = 541.33 gives 541, and 2235 /
    // 15 gives 149.
    QTest::newRow("one inch") << QList<double>{1440, 1440, 1440, 1440} << QRect(96, 96, 96, 96);
    QTest::newRow("date box, era layout") << QList<double>{8120, 360, 2235, 300} << QRect(541, 24, 149, 20);
    QTest::newRow("date box, Western layout")
        << QList<double>{8420, 360, 1980, 300} << QRect(561, 24, 132, 20);
    // 7.5 twips are 0.5 pixel and give 1. The width is rounded by itself: 404.7874 / 15 = 26.99
    // gives 27, while rounding the right edge, 412.2874 / 15 = 27.49, and taking off the left
    // would give 26.
    QTest::newRow("half a pixel rounds up") << QList<double>{7.5, 22.5, 404.7874, 0} << QRect(1, 2, 27, 0);
}

void ButtonsLabelsTest::twipsGeometry()
{
    QFETCH(QList<double>, twips);
    QFETCH(QRect, pixels);

    QWidget parent;
    QWidget child(&parent);
    setTwipsGeometry(&child, twips[0], twips[1], twips[2], twips[3]);
    QCOMPARE(child.geometry(), pixels);
}

// Each setter changes its own value and leaves the other three. From (100, 100, 100, 20) the top
// goes to 3660 / 15 = 244 alone; then left becomes 112, width 2260 / 15 = 150.67 rounds to 151,
// and height becomes 30.
void ButtonsLabelsTest::twipsSingleEdges()
{
    QWidget parent;
    QWidget child(&parent);
    setTwipsGeometry(&child, 1500, 1500, 1500, 300);
    setTwipsTop(&child, 3660);
    QCOMPARE(child.geometry(), QRect(100, 244, 100, 20));
    setTwipsLeft(&child, 1680);
    setTwipsWidth(&child, 2260);
    setTwipsHeight(&child, 450);
    QCOMPARE(child.geometry(), QRect(112, 244, 151, 30));
}

// Supplies main() with a QApplication, which widgets need. The .moc include after it is required
// because the Q_OBJECT class is defined in a .cpp.
QTEST_MAIN(ButtonsLabelsTest)
#include "tst_buttonslabels.moc"
