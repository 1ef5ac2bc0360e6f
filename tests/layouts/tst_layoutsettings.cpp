// The layout settings windows in the program: the settings tab's six buttons open them once each, and a
// saved layout reaches the next preview of its paper.
#include "LayoutFixture.h"
#include "platform/controls/ComboBox.h"
#include "platform/controls/CommandButton.h"
#include "platform/controls/NumberBox.h"
#include "platform/controls/TextBox.h"
#include "platform/report/ReportPreview.h"
#include "printing/PrintPanel.h"
#include "quotation/MainWindowFixture.h"
#include "support/DialogScript.h"

using namespace Qt::StringLiterals;
using layoutfixture::type;

namespace {

CommandButton *buttonOf(SettingsTab &tab, const QString &name)
{
    const std::pair<const char16_t *, CommandButton *> buttons[] = {
        {u"SetPrnMA4", tab.cmdA4},     {u"SetPrnMA4B", tab.CSCmdBtn2}, {u"SetPrnMA4C", tab.CSCmdBtn3},
        {u"SetPrnMA5", tab.CSCmdBtn4}, {u"SetPrnMB5", tab.CSCmdBtn1},  {u"SetPrnK352", tab.CSCmdBtn5}};
    for (const auto &[window, button] : buttons)
        if (name == QString::fromUtf16(window))
            return button;
    return nullptr;
}

} // namespace

class TestLayoutSettings : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void buttons_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::newRow("A4") << u"SetPrnMA4"_s << u"見積書\u3000A4白紙"_s;
        QTest::newRow("A4 Type B") << u"SetPrnMA4B"_s << u"見積書\u3000A4 Type B"_s;
        QTest::newRow("A4 Type C") << u"SetPrnMA4C"_s << u"見積書\u3000A4 Type C"_s;
        QTest::newRow("A5") << u"SetPrnMA5"_s << u"見積書\u3000A5"_s;
        QTest::newRow("B5") << u"SetPrnMB5"_s << u"見積書\u3000B5白紙"_s;
        QTest::newRow("K-352") << u"SetPrnK352"_s << u"見積書 K-352"_s;
    }
    // One window each: a second press brings it forward with its entries; after closing, the next press
    // loads it afresh from the stored row.
    void buttons()
    {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        MainWindowFixture f;
        CommandButton *button = buttonOf(f.settings(), name);
        QTest::mouseClick(button, Qt::LeftButton);
        auto *window = dynamic_cast<LayoutSettingsWindow *>(f.windows.find(name));
        QVERIFY(window);
        QCOMPARE(window->objectName(), name);
        QCOMPARE(window->windowTitle(), caption);
        QVERIFY(window->isVisible());
        type(window->txtタイトル1, u"御見積書"_s);

        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(f.windows.find(name), window);
        QCOMPARE(window->txtタイトル1->text(), u"御見積書"_s);
        QCOMPARE(f.windows.openWindows().size(), 1);

        QPointer<LayoutSettingsWindow> closed = window;
        QTest::mouseClick(window->cmd閉じる, Qt::LeftButton);
        QTRY_VERIFY(!closed);
        QVERIFY(!f.windows.find(name));
        QTest::mouseClick(button, Qt::LeftButton);
        auto *again = dynamic_cast<LayoutSettingsWindow *>(f.windows.find(name));
        QVERIFY(again);
        QCOMPARE(again->txtタイトル1->text(), u"見積書"_s);
    }

    // Several layout windows at once, each on its own row; closing the main window closes them all.
    void severalAtOnce()
    {
        MainWindowFixture f;
        DialogScript script;
        QTest::mouseClick(f.settings().cmdA4, Qt::LeftButton);
        QTest::mouseClick(f.settings().CSCmdBtn5, Qt::LeftButton);
        auto *a4 = dynamic_cast<LayoutSettingsWindow *>(f.windows.find(u"SetPrnMA4"_s));
        auto *form = dynamic_cast<LayoutSettingsWindow *>(f.windows.find(u"SetPrnK352"_s));
        QVERIFY(a4 && form);
        type(a4->txtタイトル1, u"御見積書"_s);
        script.expect(MessageAnswer::Yes);
        QTest::mouseClick(a4->cmd登録, Qt::LeftButton);
        QCOMPARE(f.state.DataDB.scalar(u"select count(*) from 印刷フォーム"_s), Value(1));
        QCOMPARE(form->txtタイトル1->text(), u"見積書"_s);

        QPointer<QWidget> left = a4, right = form;
        f.main->close();
        QTRY_VERIFY(!left && !right);
    }

    void aSavedLayoutReachesTheNextPreview_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("paper");
        QTest::addColumn<QString>("position");
        QTest::addColumn<QPointF>("title"); // where the title prints, in twips
        // TM 100 is 567 twips, LM 50 283.5, halves to even. A4: margins 1100 and 800, the title at 140
        // when on the left.
        QTest::newRow("A4") << u"SetPrnMA4"_s << u"A4白紙"_s << u"左"_s
                            << QPointF(1100 + 284 + 140, 800 + 567);
        // A4 Type B: the same margins, the title at 3900 when centred, on a bar of the ruled-line colour
        // lettered in the title-text colour.
        QTest::newRow("A4 Type B") << u"SetPrnMA4B"_s << u"A4 Type B"_s << u"中央"_s
                                   << QPointF(1100 + 284 + 3900, 800 + 567);
        // K-352: margins 880 and 460, the title at 283 and 160, lowered by T1 30 (170.1 twips).
        QTest::newRow("K-352") << u"SetPrnK352"_s << u"K-352"_s << QString()
                               << QPointF(880 + 284 + 283, 460 + 567 + 160 + 170);
    }
    // Saved in the layout window, the title, its place, the offsets, the colours and a seal caption are
    // in the next preview of that paper; saved again while a preview is open, the next one has the new
    // title.
    void aSavedLayoutReachesTheNextPreview()
    {
        QFETCH(QString, name);
        QFETCH(QString, paper);
        QFETCH(QString, position);
        QFETCH(QPointF, title);
        MainWindowFixture f;
        DialogScript script;
        QTest::mouseClick(buttonOf(f.settings(), name), Qt::LeftButton);
        auto *w = dynamic_cast<LayoutSettingsWindow *>(f.windows.find(name));
        QVERIFY(w);
        type(w->txtタイトル1, u"御見積書"_s);
        if (position == u"左")
            w->Opt左->setChecked(true);
        else if (position == u"中央")
            w->Opt中央->setChecked(true);
        if (w->Picタイトル文字色) {
            script.expectColor(QColor(160, 0, 0));
            QTest::mouseDClick(w->Pic罫線色, Qt::LeftButton);
            script.expectColor(QColor(255, 255, 0));
            QTest::mouseDClick(w->Picタイトル文字色, Qt::LeftButton);
        }
        type(w->numTM, u"100"_s);
        type(w->numLM, u"50"_s);
        type(w->numT1, u"30"_s);
        type(w->txt印鑑[0], u"担当"_s);
        script.expect(MessageAnswer::Yes);
        QTest::mouseClick(w->cmd登録, Qt::LeftButton);
        QVERIFY(script.allAnswered());

        PrintPanel &panel = *f.main->printPanel;
        f.main->SSTab1->setCurrentIndex(0);
        auto preview = [&] {
            QTest::mouseClick(f.quotation().cmd印刷, Qt::LeftButton);
            panel.cmb用紙選択->setText(paper);
            QTest::mouseClick(panel.cmdプレビュー, Qt::LeftButton);
            return panel.previews().isEmpty() ? nullptr : panel.previews().last();
        };
        ReportPreview *first = preview();
        QVERIFY(first);
        const ReportPage &page = first->document().pages[0];
        const PageText *printed = page.text(u"lblタイトル"_s);
        QVERIFY(printed);
        QCOMPARE(printed->text, u"御見積書"_s);
        QCOMPARE(printed->rect.topLeft(), title);
        if (w->Picタイトル文字色) {
            QCOMPARE(printed->backColor.value_or(QColor()), QColor(160, 0, 0));
            QCOMPARE(printed->foreColor, QColor(255, 255, 0));
        }
        QCOMPARE(page.text(u"txt印鑑1"_s)->text, u"担当"_s);

        type(w->txtタイトル1, u"見積書（控）"_s);
        script.expect(MessageAnswer::Yes);
        QTest::mouseClick(w->cmd登録, Qt::LeftButton);
        ReportPreview *second = preview();
        QVERIFY(second && second != first);
        QCOMPARE(second->document().pages[0].text(u"lblタイトル"_s)->text, u"見積書（控）"_s);
        for (ReportPreview *shown : panel.previews())
            shown->close();
    }
};

QTEST_MAIN(TestLayoutSettings)
#include "tst_layoutsettings.moc"
