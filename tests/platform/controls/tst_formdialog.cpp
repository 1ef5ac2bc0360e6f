/*
 * Sends keys to a shown FormDialog and counts button clicks and finished signals: Return, keypad
 * Enter and Esc must cause neither, while Tab and Space keep their usual work.
 */
#include "platform/controls/FormDialog.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

// A modal window whose Enter and Esc are its own.
class FormDialogTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void enterAndEscapeLeftToTheWindow()
    {
        FormDialog dialog;
        auto *first = new QLineEdit(&dialog);
        auto *ok = new QPushButton(QStringLiteral("ok"), &dialog);
        auto *other = new QPushButton(QStringLiteral("other"), &dialog);
        auto *second = new QLineEdit(&dialog);
        // The buttons were created between the two edits, so without this order Tab would go from
        // first to ok.
        dialog.setTabOrder({first, second, ok, other});
        QSignalSpy okClicked(ok, &QPushButton::clicked);
        QSignalSpy otherClicked(other, &QPushButton::clicked);
        QSignalSpy finished(&dialog, &QDialog::finished);
        dialog.show();
        dialog.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        // Push buttons in a QDialog are autoDefault unless told otherwise, and Enter in an edit
        // would then click one.
        QVERIFY(!ok->autoDefault() && !other->autoDefault());

        first->setFocus();
        QTest::keyClick(first, Qt::Key_Return);
        QTest::keyClick(first, Qt::Key_Enter, Qt::KeypadModifier);
        QTest::keyClick(first, Qt::Key_Escape);
        QCOMPARE(okClicked.count(), 0);
        QCOMPARE(otherClicked.count(), 0);
        QCOMPARE(finished.count(), 0);
        QVERIFY(dialog.isVisible());

        QTest::keyClick(first, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), second);
        QTest::keyClick(second, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), ok);
        // Space on the focused button shows that the spy does count clicks, so the zeros above
        // mean something.
        QTest::keyClick(ok, Qt::Key_Space);
        QCOMPARE(okClicked.count(), 1);
    }
};

QTEST_MAIN(FormDialogTest)
#include "tst_formdialog.moc"
