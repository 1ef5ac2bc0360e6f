#include "TestWindow.h"
#include "platform/controls/CommandButton.h"
#include "platform/controls/Label.h"
#include "platform/controls/Panel.h"
#include "platform/controls/TwipsGeometry.h"

#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

class ButtonsLabelsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void buttonHint();
    void buttonBackColorToggles();
    void labelDoubleClick();
    void panelBevelAndChildren();
    void twipsGeometry_data();
    void twipsGeometry();
    void twipsSingleEdges();
};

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
    QVERIFY(button.backColor().isValid());
    const QColor first(0xE0, 0xE0, 0xE0);
    const QColor second(0xFF, 0xFF, 0xC0);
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
    QCOMPARE(doubled.count(), 0);
    QTest::mouseDClick(label, Qt::LeftButton);
    QCOMPARE(doubled.count(), 1);
    QTest::mouseDClick(label, Qt::RightButton);
    QCOMPARE(doubled.count(), 1);
}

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

void ButtonsLabelsTest::twipsGeometry_data()
{
    QTest::addColumn<QList<double>>("twips");
    QTest::addColumn<QRect>("pixels");

    QTest::newRow("one inch") << QList<double>{1440, 1440, 1440, 1440} << QRect(96, 96, 96, 96);
    QTest::newRow("date box, era layout") << QList<double>{8120, 360, 2235, 300} << QRect(541, 24, 149, 20);
    QTest::newRow("date box, Western layout")
        << QList<double>{8420, 360, 1980, 300} << QRect(561, 24, 132, 20);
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

QTEST_MAIN(ButtonsLabelsTest)
#include "tst_buttonslabels.moc"
