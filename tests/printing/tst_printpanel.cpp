// The print panel on the quotation tab and the print dispatch behind it, through the real main window:
// the panel's controls, what each click does, the print state it fills, the papers, and the outputs.
#include "PrintFixture.h"
#include "app/KestM.h"
#include "platform/controls/ComboBox.h"
#include "platform/controls/CommandButton.h"
#include "platform/controls/DateBox.h"
#include "platform/controls/MemoBox.h"
#include "platform/controls/NumberBox.h"
#include "platform/controls/Panel.h"
#include "platform/controls/TextBox.h"
#include "platform/grid/DataControl.h"
#include "platform/grid/DbGrid.h"
#include "platform/report/ReportPreview.h"
#include "platform/types/Twips.h"
#include "printing/PrintPanel.h"
#include "printing/PrintRowStore.h"
#include "quotation/MainWindowFixture.h"
#include "support/DialogScript.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;
using namespace printfixture;

namespace {

const QStringList Papers{u"A4白紙"_s, u"A4 Type B"_s, u"A4 Type C"_s, u"A5白紙"_s, u"B5白紙"_s, u"K-352"_s};

// The main window with a quotation on its tab.
struct Window {
    MainWindowFixture f;
    QuotationTab &q = f.quotation();
    PrintPanel &panel = *f.main->printPanel;

    ~Window()
    {
        if (f.main)
            for (ReportPreview *preview : panel.previews())
                preview->close();
    }

    // The quotation as a clerk leaves it on the tab: header, lines, totals; not saved.
    void fill(int lineCount, const QSet<int> &subtotals = {})
    {
        Quotation quotation;
        quotation.日付 = Value(QDate(2025, 4, 1));
        quotation.顧客名 = Value(u"株式会社 見本商事"_s);
        quotation.顧客情報 = Value(u"〒100-0001\n東京都千代田区千代田1-1"_s);
        quotation.敬称 = Value(u"御中"_s);
        quotation.税区分 = Value(u"外税"_s);
        quotation.件名 = Value(u" 事務所改装工事 "_s);
        quotation.有効期限 = Value(u"お見積後30日"_s);
        quotation.支払条件 = Value(u"月末締め翌月末払い"_s);
        quotation.受渡場所 = Value(u"貴社指定場所"_s);
        quotation.納期 = Value(u"ご注文後2週間"_s);
        quotation.メモ = Value(u"納期はご相談ください。"_s);
        quotation.lines = lines(lineCount, subtotals);
        q.txtNo->setText(u"123"_s);
        q.show(quotation);
        q.Grid明細->Refresh();
        q.Calc明細();
    }
    void click(QWidget *button) { QTest::mouseClick(button, Qt::LeftButton); }
    void preview()
    {
        click(q.cmd印刷);
        click(panel.cmdプレビュー);
    }
    ReportPreview *lastPreview()
    {
        const QList<ReportPreview *> shown = panel.previews();
        return shown.isEmpty() ? nullptr : shown.last();
    }
    // The print state's header values, to see that they are left as they were.
    QList<Value> printValues() const
    {
        const ModKestM &s = f.state;
        return {s.PrnNo,
                s.Prn日付,
                s.Prn顧客名,
                s.Prn顧客情報,
                s.Prn自社情報,
                s.Prn税抜計,
                s.Prn消費税,
                s.Prn見積金額,
                s.Prn件名,
                s.Prn有効期限,
                s.Prn支払条件,
                s.Prn受渡場所,
                s.Prn納期,
                s.Prnメモ,
                s.Prn敬称,
                s.Prn税区分,
                Value(int(s.PrnLineNum)),
                s.PrnFormNo};
    }
};

QString pdfText(const QString &path)
{
    return poppler(u"pdftotext"_s, {u"-layout"_s, path, u"-"_s});
}

} // namespace

Q_DECLARE_METATYPE(Value)

class TestPrintPanel : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The panel's controls at their places, with their captions and hints.
    void thePanelAndItsControls()
    {
        Window w;
        const PrintPanel &p = w.panel;
        QVERIFY(!p.Cn印刷選択->isVisible());
        QCOMPARE(p.Cn印刷選択->parentWidget(), static_cast<QWidget *>(&w.q));
        QCOMPARE(p.Cn印刷選択->geometry(),
                 QRect(twipsToPixels(8040), twipsToPixels(3660), twipsToPixels(2415), twipsToPixels(3315)));
        const struct {
            QWidget *control;
            QString caption;
            QString hint;
            QRect twips;
        } controls[] = {
            {p.cmd印刷実行, u"印刷"_s, u"印刷を実行します。"_s, {300, 120, 915, 915}},
            {p.cmdプレビュー,
             u"ﾌﾟﾚﾋﾞｭｰ"_s,
             u"実際に印刷される印刷情報を一度画面に表示します。表示後にプリンタ出力も可能です"_s,
             {1260, 120, 915, 915}},
            {p.cmd印刷選択キャンセル,
             u"キャンセル"_s,
             u"印刷サブフォームを閉じます"_s,
             {480, 1440, 1455, 915}},
            {p.chk日付印刷, QString(), QString(), {360, 1140, 255, 255}},
            {p.cmb用紙選択, QString(), QString(), {360, 2760, 1755, 360}},
        };
        for (const auto &c : controls) {
            QCOMPARE(c.control->parentWidget(), static_cast<QWidget *>(p.Cn印刷選択));
            QCOMPARE(c.control->geometry(),
                     QRect(twipsToPixels(c.twips.left()), twipsToPixels(c.twips.top()),
                           twipsToPixels(c.twips.width()), twipsToPixels(c.twips.height())));
            if (auto *button = qobject_cast<QAbstractButton *>(c.control))
                QCOMPARE(button->text(), c.caption);
            QCOMPARE(c.control->toolTip(), c.hint);
        }
        QCOMPARE(p.lbl日付印刷->text(), u"日付を印刷"_s);
        QCOMPARE(p.lbl日付印刷->pos(), QPoint(twipsToPixels(720), twipsToPixels(1140)));
        QCOMPARE(p.lbl用紙選択->text(), u"用紙選択"_s);
        QCOMPARE(p.lbl用紙選択->pos(), QPoint(twipsToPixels(720), twipsToPixels(2460)));
        QCOMPARE(w.q.cmd印刷->text(), u"印刷"_s);
        QCOMPARE(w.q.cmd印刷->toolTip(), u"印刷サブメニューを開きます"_s);
    }

    // 印刷 checks the date box, lists the six papers, shows the settings' paper and leaves the focus.
    void openingResetsThePaperAndTheDateBox()
    {
        Window w;
        w.f.state.Cfg印刷用紙 = u"B5白紙"_s;
        w.q.txt件名->setFocus(Qt::OtherFocusReason);
        w.click(w.q.cmd印刷);
        PrintPanel &p = w.panel;
        QVERIFY(p.Cn印刷選択->isVisible());
        QVERIFY(p.chk日付印刷->isChecked());
        QStringList listed;
        for (int i = 0; i < p.cmb用紙選択->count(); ++i)
            listed << p.cmb用紙選択->itemText(i);
        QCOMPARE(listed, Papers);
        QCOMPARE(p.cmb用紙選択->text(), u"B5白紙"_s);

        // The choice lasts until the panel opens again.
        p.chk日付印刷->setChecked(false);
        p.cmb用紙選択->setCurrentIndex(2);
        w.click(w.q.cmd印刷);
        QVERIFY(p.chk日付印刷->isChecked());
        QCOMPARE(p.cmb用紙選択->text(), u"B5白紙"_s);
        QCOMPARE(p.cmb用紙選択->count(), 6);
    }

    // Typing, Delete and Backspace leave the paper; the arrow keys still choose.
    void thePaperIsOnlyChosen()
    {
        Window w;
        w.click(w.q.cmd印刷);
        ComboBox *paper = w.panel.cmb用紙選択;
        paper->setFocus(Qt::OtherFocusReason);
        QCOMPARE(paper->text(), u"A4白紙"_s);
        QTest::keyClicks(paper, u"K-352"_s);
        QTest::keyClick(paper, Qt::Key_Delete);
        QTest::keyClick(paper, Qt::Key_Backspace);
        QTest::sendKeyEvent(QTest::Click, paper, Qt::Key_unknown, u"用"_s, Qt::NoModifier);
        QCOMPARE(paper->text(), u"A4白紙"_s);
        QTest::keyClick(paper, Qt::Key_Down);
        QCOMPARE(paper->text(), u"A4 Type B"_s);
    }

    void cancelHidesAndFocusesTheLines()
    {
        Window w;
        w.click(w.q.cmd印刷);
        w.click(w.panel.cmd印刷選択キャンセル);
        QVERIFY(!w.panel.Cn印刷選択->isVisible());
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(w.q.Grid明細));
    }

    // A preview asks nothing, fills the print state from the tab as it stands and shows the pages.
    void aPreviewAsksNothing()
    {
        Window w;
        DialogScript d;
        w.fill(100, {10, 50});
        w.preview();
        QVERIFY(d.asked().isEmpty());
        QVERIFY(!w.panel.Cn印刷選択->isVisible());
        ReportPreview *preview = w.lastPreview();
        QVERIFY(preview);
        QCOMPARE(preview->pageCount(), 4);
        const ModKestM &s = w.f.state;
        QCOMPARE(s.PrnNo, Value(u"123"_s));
        QCOMPARE(s.Prn顧客名, Value(u"株式会社 見本商事"_s));
        QCOMPARE(s.Prn件名, Value(u" 事務所改装工事 "_s)); // untrimmed
        QCOMPARE(s.Prn敬称, Value(u"御中"_s));
        QCOMPARE(s.Prn税区分, Value(u"外税"_s));
        QCOMPARE(s.PrnLineNum, std::int16_t(100));
        QCOMPARE(s.PrnFormNo, Value(-1));
        QCOMPARE(s.Prn見積金額, w.q.num見積金額->value());
        QVERIFY(!s.Prn税抜計.isNull());
        const ReportPage &last = preview->document().pages.last();
        QCOMPARE(last.text(u"tcp"_s)->text, u"4"_s);
        QCOMPARE(textsOf(last, u"txt商品名"_s).size(), 10);
        QCOMPARE(last.text(u"txt顧客名"_s)->text, u"株式会社 見本商事"_s);
    }

    void printDate_data()
    {
        QTest::addColumn<bool>("checked");
        QTest::addColumn<Value>("date");
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("printed");
        QTest::newRow("unchecked") << false << Value(QDate(2025, 4, 1)) << u"gggee年mm月dd日"_s << u""_s;
        QTest::newRow("no date") << true << Value() << u"gggee年mm月dd日"_s << u""_s;
        QTest::newRow("和暦") << true << Value(QDate(2025, 4, 1)) << u"gggee年mm月dd日"_s
                              << u"令和07年04月01日"_s;
        QTest::newRow("西暦") << true << Value(QDate(2025, 4, 1)) << u"yyyy年mm月dd日"_s
                              << u"2025年04月01日"_s;
    }
    void printDate()
    {
        QFETCH(bool, checked);
        QFETCH(Value, date);
        QFETCH(QString, pattern);
        QFETCH(QString, printed);
        Window w;
        w.fill(1);
        w.q.dt日付->setPattern(pattern);
        w.q.dt日付->setValue(date);
        w.click(w.q.cmd印刷);
        w.panel.chk日付印刷->setChecked(checked);
        w.click(w.panel.cmdプレビュー);
        QCOMPARE(w.f.state.Prn日付, Value(printed));
        const PageText *shown = w.lastPreview()->document().pages[0].text(u"txtCday"_s);
        QCOMPARE(shown ? shown->text : QString(), printed);
    }

    // An empty amount box is Null in the print state, not 0, and prints nothing.
    void emptyAmountBoxesAreNull()
    {
        Window w;
        w.fill(0);
        w.q.num見積金額->setValue(Value());
        w.q.num税抜計->setValue(Value());
        w.q.num消費税->setValue(Value(Currency()));
        w.preview();
        QVERIFY(w.f.state.Prn見積金額.isNull());
        QVERIFY(w.f.state.Prn税抜計.isNull());
        QCOMPARE(w.f.state.Prn消費税, Value(Currency()));
        const ReportPage &page = w.lastPreview()->document().pages[0];
        QVERIFY(!page.text(u"txt合計金額"_s));
        // An empty quotation prints one page, and its footer counts it.
        QCOMPARE(w.lastPreview()->pageCount(), 1);
        QCOMPARE(page.text(u"tcp"_s)->text, u"1"_s);
    }

    void papers_data()
    {
        QTest::addColumn<QString>("paper");
        // The page label of the layout printed (empty: not built yet) and what it reads.
        QTest::addColumn<QString>("pageLabel");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("named"); // the paper the notice names
        const QString a4 = u"Label19"_s, k352 = u"Label1"_s;
        QTest::newRow("A4白紙") << u"A4白紙"_s << a4 << u"Page  "_s << QString();
        QTest::newRow("A4 Type B") << u"A4 Type B"_s << a4 << u"Page  "_s << QString();
        QTest::newRow("A4 Type C") << u"A4 Type C"_s << a4 << u"Page  "_s << QString();
        QTest::newRow("A5白紙") << u"A5白紙"_s << a4 << u"Page  "_s << QString();
        QTest::newRow("B5白紙") << u"B5白紙"_s << u"Label51"_s << u"Page :"_s << QString();
        QTest::newRow("K-352") << u"K-352"_s << k352 << u"Pege"_s << QString();
        QTest::newRow("empty") << u""_s << k352 << u"Pege"_s << QString();
        QTest::newRow("any other") << u"A4白紙 "_s << k352 << u"Pege"_s << QString();
        QTest::newRow("full-width blank") << u"A4　Type B"_s << k352 << u"Pege"_s << QString();
    }
    // The exact paper text chooses the layout, any other text K-352; one not built yet says so and
    // changes nothing.
    void papers()
    {
        QFETCH(QString, paper);
        QFETCH(QString, pageLabel);
        QFETCH(QString, caption);
        QFETCH(QString, named);
        Window w;
        DialogScript d;
        w.fill(3);
        const QList<Value> before = w.printValues();
        w.click(w.q.cmd印刷);
        w.panel.cmb用紙選択->setText(paper);
        if (!named.isEmpty())
            d.expect(MessageAnswer::Ok);
        w.click(w.panel.cmdプレビュー);
        QVERIFY(!w.panel.Cn印刷選択->isVisible());
        if (!pageLabel.isEmpty()) {
            QVERIFY(d.asked().isEmpty());
            QVERIFY(w.lastPreview());
            QCOMPARE(w.f.state.PrnLineNum, std::int16_t(3));
            const PageText *label = w.lastPreview()->document().pages[0].text(pageLabel);
            QVERIFY(label);
            QCOMPARE(label->text, caption);
            return;
        }
        QCOMPARE(d.asked().size(), 1);
        QCOMPARE(d.asked()[0].caption, u"情報"_s);
        QVERIFY2(d.asked()[0].text.contains(named), qPrintable(d.asked()[0].text));
        QVERIFY(!w.lastPreview());
        QCOMPARE(w.printValues(), before);
    }

    void eachPaperPrintsOnItsLayout_data()
    {
        QTest::addColumn<QString>("paper");
        QTest::addColumn<QString>("key");    // the layout row loaded
        QTest::addColumn<QString>("marker"); // a control only that layout has
        QTest::addColumn<int>("pages");      // of 20 lines
        QTest::newRow("A4白紙") << u"A4白紙"_s << u"MA4"_s << u"Label2"_s << 1;
        QTest::newRow("A4 Type B") << u"A4 Type B"_s << u"MA4B"_s << u"Lbl件名"_s << 1;
        QTest::newRow("A4 Type C") << u"A4 Type C"_s << u"MA4C"_s << u"Lbl件名"_s << 2;
        QTest::newRow("A5白紙") << u"A5白紙"_s << u"MA5"_s << u"lbl下記"_s << 2;
        QTest::newRow("B5白紙") << u"B5白紙"_s << u"MB5"_s << u"Label51"_s << 2;
    }
    // Each paper prints on its own layout with its own layout row.
    void eachPaperPrintsOnItsLayout()
    {
        QFETCH(QString, paper);
        QFETCH(QString, key);
        QFETCH(QString, marker);
        QFETCH(int, pages);
        Window w;
        for (const QString &k : {u"MA4"_s, u"MA4B"_s, u"MA4C"_s, u"MA5"_s, u"MB5"_s})
            w.f.state.DataDB.Execute(u"insert into 印刷フォーム (型番, タイトル1) values (?, ?)"_s,
                                     {Value(k), Value(k + u"の見積書"_s)});
        w.fill(20);
        w.click(w.q.cmd印刷);
        w.panel.cmb用紙選択->setText(paper);
        w.click(w.panel.cmdプレビュー);
        ReportPreview *preview = w.lastPreview();
        QVERIFY(preview);
        QCOMPARE(preview->pageCount(), pages);
        const ReportPage &page = preview->document().pages[0];
        QCOMPARE(page.text(u"lblタイトル"_s)->text, key + u"の見積書"_s);
        QVERIFY(page.text(marker));
        QCOMPARE(w.f.state.PrnFormData[*w.f.state.PrnFormNo.toInteger()][0], Value(key));
    }

    // K-352 prints the print rows it rebuilds from the tab's lines, a second print leaving one set, and the
    // company information as the settings tab shows it, saved or not.
    void k352PrintsTheTabAsShown()
    {
        Window w;
        DialogScript d;
        w.fill(3);
        w.f.settings().txt自社情報->setText(u"未登録の自社情報"_s);
        for (int i = 0; i < 2; ++i) {
            w.click(w.q.cmd印刷);
            w.panel.cmb用紙選択->setText(u"K-352"_s);
            w.click(w.panel.cmdプレビュー);
        }
        QVERIFY(d.asked().isEmpty());
        QCOMPARE(w.panel.previews().size(), 2);
        const QList<PrintRow> rows = PrintRowStore(w.f.state.WorkDB).read();
        QCOMPARE(rows.size(), 5);
        QCOMPARE(rows[2].商品名, Value(u"部品3 六角ボルト M3"_s));
        const ReportPage &page = w.lastPreview()->document().pages[0];
        QCOMPARE(textsOf(page, u"txt商品名"_s).size(), 5);
        QCOMPARE(textsOf(page, u"txt自社情報"_s), QStringList{u"未登録の自社情報"_s});
        QCOMPARE(textsOf(page, u"Field5"_s), QStringList{u"1"_s});
    }

    // Print rows that cannot be written are told and nothing prints: the rows of the last print would
    // show another quotation's lines.
    void k352RowsThatCannotBeWrittenAreTold()
    {
        Window w;
        DialogScript d;
        w.fill(2);
        w.click(w.q.cmd印刷);
        w.panel.cmb用紙選択->setText(u"K-352"_s);
        w.click(w.panel.cmdプレビュー);
        const QList<PrintRow> before = PrintRowStore(w.f.state.WorkDB).read();
        QCOMPARE(before.size(), 4);
        w.fill(3);
        w.f.state.WorkDB.Execute(
            u"create trigger refuse before insert on w見積書明細印刷 "
            "when new.商品名 = '部品3 六角ボルト M3' begin select raise(abort, 'disk'); end"_s);
        d.expect(MessageAnswer::Ok);
        w.click(w.q.cmd印刷);
        w.panel.cmb用紙選択->setText(u"K-352"_s);
        w.click(w.panel.cmdプレビュー);
        QCOMPARE(d.asked().size(), 1);
        QCOMPARE(d.asked()[0].caption, u"注意"_s);
        QVERIFY2(d.asked()[0].text.startsWith(u"見積書の印刷データを作れないため、印刷できません。"_s),
                 qPrintable(d.asked()[0].text));
        QCOMPARE(w.panel.previews().size(), 1);
        QCOMPARE(PrintRowStore(w.f.state.WorkDB).read(), before);
        QVERIFY(!w.panel.Cn印刷選択->isVisible());
    }

    void lineCount_data()
    {
        QTest::addColumn<int>("filled");
        QTest::addColumn<int>("insertAt"); // 0: no blank line inserted
        QTest::addColumn<int>("counted");
        QTest::newRow("untouched") << 0 << 0 << 0;
        QTest::newRow("lines 1-3") << 3 << 0 << 3;
        QTest::newRow("100 lines") << 100 << 0 << 100;
        QTest::newRow("a blank inserted at line 2 of five") << 5 << 2 << 6;
    }
    // The lines counted run to the last line with a name or an amount, blank lines between included.
    void lineCount()
    {
        QFETCH(int, filled);
        QFETCH(int, insertAt);
        QFETCH(int, counted);
        Window w;
        DialogScript d;
        w.fill(filled);
        if (insertAt > 0) {
            w.q.Grid明細->setFocus(Qt::OtherFocusReason);
            w.q.Grid明細->setBookmark(*w.q.wkDat->bookmark(insertAt - 1));
            w.click(w.q.cmd行挿入);
        }
        QCOMPARE(w.panel.GetLineNum見積明細(), counted);
        w.preview();
        QCOMPARE(w.f.state.PrnLineNum, std::int16_t(counted));
        // Every counted line prints, the ones below the blank line too.
        QStringList names = textsOf(w.lastPreview()->document().pages.last(), u"txt商品名"_s);
        if (filled > 0)
            QCOMPARE(names.last(), u"部品%1 六角ボルト M%1"_s.arg(filled));
    }

    // A line with an amount but no name counts; a line with neither after the last one does not.
    void anAmountWithoutANameCounts()
    {
        Window w;
        w.fill(2);
        w.f.state.WorkDB.Execute(u"update w明細 set 金額 = ? where 行番号 = 4"_s,
                                 {Value(Currency::fromYen(500))});
        w.f.state.WorkDB.Execute(u"update w明細 set 金額 = ? where 行番号 = 6"_s, {Value(Currency())});
        QCOMPARE(w.panel.GetLineNum見積明細(), 4);
    }

    // A cell typed but not committed prints: the grid writes its row when the button takes the focus.
    void aTypedCellPrints()
    {
        Window w;
        w.fill(2);
        DbGrid &grid = *w.q.Grid明細;
        grid.setFocus(Qt::OtherFocusReason);
        grid.setBookmark(*w.q.wkDat->bookmark(2));
        grid.setCol(1);
        QTest::keyClick(&grid, 'X');
        QTest::keyClicks(grid.inputWidget(), u"YZ"_s);
        w.preview();
        QCOMPARE(w.f.state.PrnLineNum, std::int16_t(3));
        QCOMPARE(textsOf(w.lastPreview()->document().pages[0], u"txt商品名"_s).value(2), u"XYZ"_s);
    }

    // The company information of the settings tab as it is shown, saved or not, reaches Prn自社情報; the
    // A4 layout prints the saved one.
    void unsavedCompanyInformationReachesThePrintState()
    {
        Window w;
        w.fill(1);
        const QString saved = w.f.state.Cfg自社情報;
        w.f.settings().txt自社情報->setText(u"未登録の自社情報\n2行目"_s);
        w.preview();
        // The box's own text, its line break as the box gives it.
        QCOMPARE(w.f.state.Prn自社情報, Value(w.f.settings().txt自社情報->text()));
        QVERIFY(w.f.state.Prn自社情報.toString().startsWith(u"未登録の自社情報\r\n2行目"_s));
        const PageText *printed = w.lastPreview()->document().pages[0].text(u"txt自社情報"_s);
        QCOMPARE(printed ? printed->text : QString(), saved);
    }

    // The printout goes through the printer dialog; a PDF file chosen there holds the quotation.
    void aPrintoutIntoAPdfFile()
    {
        Window w;
        DialogScript d;
        w.fill(31);
        QTemporaryDir out;
        const QString path = out.filePath(u"見積書.pdf"_s);
        d.expect(MessageAnswer::Yes);
        d.expectPrinter(PrintDialogAnswer{QString(), path});
        w.click(w.q.cmd印刷);
        w.click(w.panel.cmd印刷実行);
        QVERIFY(!w.panel.Cn印刷選択->isVisible());
        QCOMPARE(d.asked().size(), 1);
        QCOMPARE(d.asked()[0].caption, u"印刷の確認"_s);
        QCOMPARE(d.asked()[0].text, u"見積書を印刷します。よろしいですか"_s);
        QCOMPARE(d.asked()[0].buttons, MessageButtons::YesNo);
        QVERIFY(d.asked()[0].secondButtonDefault); // Enter answers No
        QCOMPARE(d.askedPrinters().size(), 1);
        QCOMPARE(d.askedPrinters()[0].pageCount, 2);
        const QString text = pdfText(path);
        QVERIFY(text.contains(u"株式会社 見本商事"_s));
        QVERIFY(text.contains(u"部品31 六角ボルト M31"_s));
        QVERIFY(text.contains(QRegularExpression(u"Page\\s+2\\s*/\\s*2"_s)));
        QVERIFY(!w.lastPreview());
    }

    // No prints nothing and leaves every print value as the last print left it.
    void noPrintsNothing()
    {
        Window w;
        DialogScript d;
        w.fill(3);
        w.preview();
        const QList<Value> before = w.printValues();
        w.q.cmb顧客名->setText(u"別の顧客"_s);
        w.q.txtNo->setText(u"456"_s);
        d.expect(MessageAnswer::No);
        w.click(w.q.cmd印刷);
        w.click(w.panel.cmd印刷実行);
        QCOMPARE(d.asked().size(), 1);
        QVERIFY(d.askedPrinters().isEmpty());
        QVERIFY(!w.panel.Cn印刷選択->isVisible());
        QCOMPARE(w.printValues(), before);
    }

    // A cancelled printer dialog prints nothing and says nothing; the print state is the quotation's.
    void aCancelledPrinterDialog()
    {
        Window w;
        DialogScript d;
        w.fill(3);
        d.expect(MessageAnswer::Yes);
        d.expectPrinter(std::nullopt);
        w.click(w.q.cmd印刷);
        w.click(w.panel.cmd印刷実行);
        QCOMPARE(d.asked().size(), 1);
        QCOMPARE(d.askedPrinters().size(), 1);
        QCOMPARE(w.f.state.PrnLineNum, std::int16_t(3));
        QVERIFY(d.allAnswered());
    }

    void failuresAreTold_data()
    {
        QTest::addColumn<QString>("printer");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("reason");
        QTest::newRow("file not writable")
            << QString() << u"/nonexistent-folder/見積書.pdf"_s << u"/nonexistent-folder/見積書.pdf"_s;
        QTest::newRow("no such printer") << u"存在しないプリンタ"_s << QString() << u"存在しないプリンタ"_s;
        QTest::newRow("no printer chosen") << QString() << QString() << u"プリンタがありません。"_s;
    }
    // A printout that fails says why; the tab and its lines stay as they are.
    void failuresAreTold()
    {
        QFETCH(QString, printer);
        QFETCH(QString, file);
        QFETCH(QString, reason);
        Window w;
        DialogScript d;
        w.fill(5);
        const Quotation before = w.q.current();
        d.expect(MessageAnswer::Yes);
        d.expectPrinter(PrintDialogAnswer{printer, file});
        d.expect(MessageAnswer::Ok);
        w.click(w.q.cmd印刷);
        w.click(w.panel.cmd印刷実行);
        QCOMPARE(d.asked().size(), 2);
        const MessageRequest &told = d.asked()[1];
        QCOMPARE(told.caption, u"注意"_s);
        QVERIFY2(told.text.startsWith(u"見積書を印刷できませんでした。"_s), qPrintable(told.text));
        QVERIFY2(told.text.contains(reason), qPrintable(told.text));
        QVERIFY(w.q.current() == before);
        if (!file.isEmpty())
            QVERIFY(!QFileInfo::exists(file));
    }

    // Fonts that are not installed fail the preview with a message naming the package.
    void missingFontsAreTold()
    {
        Window w;
        DialogScript d;
        w.fill(1);
        QFont::removeSubstitutions(u"ＭＳ Ｐ明朝"_s);
        d.expect(MessageAnswer::Ok);
        w.preview();
        installFontSubstitutions();
        QCOMPARE(d.asked().size(), 1);
        QVERIFY2(d.asked()[0].text.startsWith(u"見積書をプレビューできませんでした。"_s),
                 qPrintable(d.asked()[0].text));
        QVERIFY2(d.asked()[0].text.contains(u"fonts-ipafont-mincho"_s), qPrintable(d.asked()[0].text));
        QVERIFY(!w.lastPreview());
    }

    // Each run is a report of its own: a preview, then a printout of another quotation, then the preview's
    // own print, each from fresh counters.
    void everyRunStartsAfresh()
    {
        Window w;
        DialogScript d;
        w.fill(45);
        w.preview();
        ReportPreview *first = w.lastPreview();
        QCOMPARE(first->pageCount(), 2);

        w.fill(100);
        QTemporaryDir out;
        const QString path = out.filePath(u"二件目.pdf"_s);
        d.expect(MessageAnswer::Yes);
        d.expectPrinter(PrintDialogAnswer{QString(), path});
        w.click(w.q.cmd印刷);
        w.click(w.panel.cmd印刷実行);
        const QString text = pdfText(path);
        for (int p = 1; p <= 4; ++p)
            QVERIFY(text.contains(QRegularExpression(u"Page\\s+%1\\s*/\\s*4"_s.arg(p))));

        // The preview kept its own pages; its print goes through the printer dialog.
        const QString again = out.filePath(u"一件目.pdf"_s);
        d.expectPrinter(PrintDialogAnswer{QString(), again});
        first->printPages();
        const QString firstText = pdfText(again);
        QVERIFY(firstText.contains(QRegularExpression(u"Page\\s+2\\s*/\\s*2"_s)));
        QVERIFY(!firstText.contains(u"部品46"_s));
        QVERIFY(d.allAnswered());
    }

    // The preview window's print that fails is told too.
    void aFailedPrintFromThePreviewIsTold()
    {
        Window w;
        DialogScript d;
        w.fill(3);
        w.preview();
        d.expectPrinter(PrintDialogAnswer{QString(), u"/nonexistent-folder/x.pdf"_s});
        d.expect(MessageAnswer::Ok);
        w.lastPreview()->printPages();
        QCOMPARE(d.asked().size(), 1);
        QVERIFY(d.asked()[0].text.startsWith(u"見積書を印刷できませんでした。"_s));
    }

    // Closing the main window closes the previews still open.
    void closingTheMainWindowClosesThePreviews()
    {
        Window w;
        w.fill(3);
        w.preview();
        w.preview();
        QCOMPARE(w.panel.previews().size(), 2);
        const QPointer<ReportPreview> first = w.panel.previews()[0];
        const QPointer<ReportPreview> second = w.panel.previews()[1];
        w.f.main->close();
        QTRY_VERIFY(!first && !second);
    }

    // The other buttons of the tab leave the panel open.
    void otherButtonsLeaveThePanelOpen()
    {
        Window w;
        w.click(w.q.cmd印刷);
        w.click(w.q.cmd印刷);
        QVERIFY(w.panel.Cn印刷選択->isVisible());
    }
};

QTEST_MAIN(TestPrintPanel)
#include "tst_printpanel.moc"
