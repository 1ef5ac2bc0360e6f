#include "TestWindow.h"
#include "platform/controls/ComboBox.h"
#include "platform/controls/KeyPreview.h"
#include "platform/controls/TextBox.h"

#include <QAbstractItemView>
#include <QKeyEvent>
#include <QPushButton>
#include <QtTest>

using namespace Qt::StringLiterals;

// A window that sees keys before its controls.
class KeyPreviewTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void keysSeenFirstAndOnce()
    {
        TestWindow window;
        auto *panel = new QWidget(&window);
        auto *box = new TextBox(panel);
        auto *list = new ComboBox(panel);
        list->addItems({u"a"_s, u"b"_s});
        auto *button = new QPushButton(u"ok"_s, &window);
        button->move(0, 100);
        QList<std::pair<int, QString>> seen; // key, text of the box when seen
        QList<QWidget *> controls;
        new KeyPreview(&window, [&](QWidget *control, QKeyEvent *event) {
            seen.append({event->key(), box->text()});
            controls << control;
            return event->key() == Qt::Key_F5;
        });
        QVERIFY(window.activate());

        box->setFocus();
        QTest::keyClicks(box, u"x"_s);
        // F5 is taken: the box never sees it. F9 and Esc go on, and travel up unseen a second time.
        QTest::keyClick(box, Qt::Key_F5);
        QTest::keyClick(box, Qt::Key_F9);
        QTest::keyClick(box, Qt::Key_Escape);
        QCOMPARE(seen, (QList<std::pair<int, QString>>{{Qt::Key_X, QString()},
                                                       {Qt::Key_F5, u"x"_s},
                                                       {Qt::Key_F9, u"x"_s},
                                                       {Qt::Key_Escape, u"x"_s}}));
        QCOMPARE(controls, (QList<QWidget *>{box, box, box, box}));
        seen.clear();
        controls.clear();
        list->setFocus();
        QTest::keyClick(list, Qt::Key_Down);
        button->setFocus();
        QTest::keyClick(button, Qt::Key_Space);
        QCOMPARE(seen, (QList<std::pair<int, QString>>{{Qt::Key_Down, u"x"_s}, {Qt::Key_Space, u"x"_s}}));
        QCOMPARE(controls, (QList<QWidget *>{list, button}));
        // The opened list of a drop-down is a window of its own, and keeps its keys.
        seen.clear();
        list->showPopup();
        QTRY_VERIFY(list->view()->isVisible());
        QTest::keyClick(list->view(), Qt::Key_Escape);
        QVERIFY(seen.isEmpty());
    }
};

QTEST_MAIN(KeyPreviewTest)
#include "tst_keypreview.moc"
