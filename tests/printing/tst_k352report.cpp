// The quotation onto the pre-printed sheet K-352: its pages from the print rows and the print state, the
// layout row's settings, and the PDF it writes.
#include "PrintFixture.h"
#include "platform/report/ReportOutput.h"
#include "platform/text/ShiftJis.h"
#include "printing/PrintRowStore.h"
#include "printing/reports/rpt見積書352.h"

#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

using namespace Qt::StringLiterals;
using namespace printfixture;

Q_DECLARE_METATYPE(Value)

namespace {

constexpr double A4Height = 297 / 25.4 * 1440; // twips
constexpr double Left = 880;                   // the margins without a layout row
constexpr double Top = 460;
constexpr double HeaderHeight = 4860;
constexpr double RowHeight = 282;

// The print rows rebuilt from w明細 as the dispatch does it, then the report's pages.
ReportDocument run(PrintFixture &f)
{
    PrintRowStore(f.state.WorkDB).rebuild(f.state, f.state);
    rpt見積書352 report(f.state);
    return report.run();
}

QString textOf(const ReportPage &page, const QString &control)
{
    const PageText *t = page.text(control);
    return t ? t->text : QString();
}

// The top line of a page: "Pege", its number and the page total.
QString pageLine(const ReportPage &page)
{
    return textOf(page, u"Label1"_s) + u' ' + textOf(page, u"Field4"_s) + u'/' + textOf(page, u"Field5"_s);
}

// What a detail field shows on each row of a page, its lines one under the other; "" where the row shows
// nothing in it.
QStringList columnOf(const ReportPage &page, const QString &control)
{
    const QList<const PageText *> names = page.texts(u"txt商品名"_s);
    QStringList column;
    for (const PageText *name : names) {
        QStringList shown;
        for (const PageText *t : page.texts(control))
            if (qAbs(t->rect.top() - name->rect.top()) < 1)
                for (const TextLine &line : t->lines)
                    shown << line.text;
        column << shown.join(u'\n');
    }
    return column;
}

} // namespace

class TestK352Report : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Three lines with tax calculation on: the lines, then the amount before tax and the tax, at 12 points.
    void threeLinesWithTaxOn()
    {
        PrintFixture f;
        f.setLines(lines(3));
        const ReportDocument doc = run(f);
        QCOMPARE(doc.pages.size(), 1);
        const ReportPage &page = doc.pages[0];
        const QList<const PageText *> names = page.texts(u"txt商品名"_s);
        QCOMPARE(names.size(), 5);
        QCOMPARE(names[3]->text, u"　　　　　**** 税抜計 ****"_s);
        QCOMPARE(names[4]->text, u"　　　　　**** 税額計 ****"_s);
        QCOMPARE(ShiftJis::byteLength(names[3]->text), 26);
        for (const PageText *name : names) {
            QCOMPARE(name->font.size, 12.0);
            QVERIFY(!name->font.bold);
        }
        QCOMPARE(columnOf(page, u"txt金額"_s),
                 (QStringList{u"101"_s, u"204"_s, u"309"_s, u"1,175,778"_s, u"58,789"_s}));
        QCOMPARE(columnOf(page, u"txt数量"_s), (QStringList{u"1"_s, u"2"_s, u"3"_s, u""_s, u""_s}));
        QCOMPARE(columnOf(page, u"txt単位"_s), (QStringList{u"個"_s, u"個"_s, u"個"_s, u""_s, u""_s}));
        QCOMPARE(columnOf(page, u"txt単価"_s), (QStringList{u"101"_s, u"102"_s, u"103"_s, u""_s, u""_s}));
        // The rows one under the other below the header, at their columns.
        for (int i = 0; i < 5; ++i)
            QCOMPARE(names[i]->rect.topLeft(), QPointF(Left + 300, Top + HeaderHeight + i * RowHeight));
        const PageText *amount = page.texts(u"txt金額"_s)[0];
        QCOMPARE(amount->rect, QRectF(Left + 7460, Top + HeaderHeight, 1346, 283));
        QCOMPARE(amount->align, HAlign::Right);
    }

    // The largest amounts the quotation allows print whole in the number columns, the closing totals and
    // the quoted amount (the IPA digits are wider than the columns were made for).
    void largestNumbers()
    {
        PrintFixture f;
        f.state.Cfg小数 = u"数量+単価"_s;
        const Value largest(Currency::fromYen(9999999999));
        f.state.Prn税抜計 = f.state.Prn消費税 = f.state.Prn見積金額 = largest;
        QuotationLine big = lineWith(Value(999999.99), Value(*Currency::fromDouble(99999999.99)));
        big.金額 = largest;
        f.setLines({big, big});
        const ReportDocument doc = run(f);
        const QList<const PageText *> numbers = numbersOf(doc.pages[0]);
        QVERIFY(numbers.size() >= 8);
        for (const PageText *t : numbers)
            QCOMPARE(shownOf(*t), t->text);
    }

    // Tax calculation off with a tax amount on "外税": the note closes the rows, at 9 points, no amount.
    void theNoteOnTax()
    {
        PrintFixture f;
        f.state.Cfg税計算 = false;
        f.setLines(lines(3));
        const ReportPage page = run(f).pages[0];
        const QList<const PageText *> names = page.texts(u"txt商品名"_s);
        QCOMPARE(names.size(), 4);
        QCOMPARE(names[3]->text, u"[合計金額には税額は含まれていません]"_s);
        QCOMPARE(ShiftJis::byteLength(names[3]->text), 36);
        QCOMPARE(names[3]->font.size, 9.0);
        QCOMPARE(columnOf(page, u"txt金額"_s).value(3), QString());
    }

    void paging_data()
    {
        QTest::addColumn<int>("filled");
        QTest::addColumn<bool>("taxOn");
        QTest::addColumn<QList<int>>("rows"); // rows on each page
        QTest::newRow("no line, tax on") << 0 << true << QList<int>{2};
        QTest::newRow("no line, tax off") << 0 << false << QList<int>{0};
        QTest::newRow("38 rows") << 36 << true << QList<int>{38};
        QTest::newRow("39 rows") << 37 << true << QList<int>{38, 1};
        QTest::newRow("100 lines, 102 rows") << 100 << true << QList<int>{38, 38, 26};
    }
    // As many rows a page as fit under the header, the header on every page, "Pege" n / m at the top.
    void paging()
    {
        QFETCH(int, filled);
        QFETCH(bool, taxOn);
        QFETCH(QList<int>, rows);
        PrintFixture f;
        f.state.Cfg税計算 = taxOn;
        f.state.Prn税区分 = Value(u"内税"_s);
        f.setLines(lines(filled, {10, 50}));
        const ReportDocument doc = run(f);
        QCOMPARE(doc.pages.size(), rows.size());
        QCOMPARE(doc.paper.sizeTwips().height(), A4Height);
        QStringList printed;
        for (int p = 0; p < rows.size(); ++p) {
            const ReportPage &page = doc.pages[p];
            QCOMPARE(page.texts(u"txt商品名"_s).size(), rows[p]);
            printed << textsOf(page, u"txt商品名"_s);
            QCOMPARE(pageLine(page), u"Pege %1/%2"_s.arg(p + 1).arg(rows.size()));
            // The slash between them is a drawn line, not a character.
            const QList<const PageLine *> slash = page.lines(u"Line1"_s);
            QCOMPARE(slash.size(), 1);
            QCOMPARE(slash[0]->from, QPointF(Left + 10205, Top + 71));
            QCOMPARE(slash[0]->to, QPointF(Left + 10063, Top + 283));
            QCOMPARE(textOf(page, u"txt顧客名"_s), u"株式会社 見本商事"_s);
            QCOMPARE(textOf(page, u"txt合計金額"_s), u"¥1,234,567"_s);
            QCOMPARE(textOf(page, u"txtNo"_s), u"123"_s);
            if (rows[p] > 0)
                QCOMPARE(page.texts(u"txt商品名"_s).last()->rect.top(),
                         Top + HeaderHeight + (rows[p] - 1) * RowHeight);
        }
        // Every line in its order, then the closing rows.
        QStringList expected;
        for (int n = 1; n <= filled; ++n)
            expected << (n == 10 || n == 50 ? u" 小 計"_s : u"部品%1 六角ボルト M%1"_s.arg(n));
        if (taxOn)
            expected << u"　　　　　**** 税抜計 ****"_s << u"　　　　　**** 税額計 ****"_s;
        QCOMPARE(printed, expected);
    }

    // Without a layout row: no title, the fixed sizes, margins left 880 and top 460, and only data on the
    // paper: no box, and no line but the slash.
    void withoutALayoutRow()
    {
        PrintFixture f;
        f.state.Prn自社情報 = Value(u"東京都千代田区丸の内1-1"_s);
        f.setLines(lines(3));
        const ReportPage page = run(f).pages[0];
        QVERIFY(!page.text(u"lblタイトル"_s));
        QCOMPARE(page.text(u"txt顧客情報"_s)->font.size, 12.0);
        QCOMPARE(page.text(u"txt顧客名"_s)->font.size, 16.0);
        QCOMPARE(page.text(u"txt自社名"_s)->font.size, 16.0);
        QCOMPARE(page.text(u"txt自社情報"_s)->font.size, 11.0);
        QCOMPARE(page.text(u"txt敬称"_s)->font.size, 16.0);
        QCOMPARE(page.text(u"txt件名"_s)->font.size, 11.5);
        QCOMPARE(page.text(u"txtcday"_s)->font.size, 12.0);
        QCOMPARE(page.text(u"txt合計金額"_s)->font.size, 18.0);
        QCOMPARE(page.text(u"txt顧客名"_s)->font.family, QuotationLayout::Mincho);
        QCOMPARE(page.text(u"txtNo"_s)->rect.topLeft(), QPointF(Left + 7370, Top + 1063));
        QCOMPARE(page.text(u"txtcday"_s)->text, u"令和07年04月01日"_s);
        QCOMPARE(page.text(u"txt合計金額"_s)->rect.topLeft(), QPointF(Left + 3045, Top + 3940));
        QVERIFY(!page.text(u"txt印鑑1"_s));
        int lines = 0;
        for (const PageItem &item : page.items) {
            QVERIFY(!std::holds_alternative<PageBox>(item));
            if (const auto *l = std::get_if<PageLine>(&item)) {
                QCOMPARE(l->control, u"Line1"_s);
                ++lines;
            } else if (const auto *t = std::get_if<PageText>(&item)) {
                QVERIFY2(!t->font.bold, qPrintable(t->control));
                QCOMPARE(t->foreColor, QColor(Qt::black));
                QVERIFY(!t->backColor);
            }
        }
        QCOMPARE(lines, 1);
    }

    void layoutRow_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("printedTitle");
        QTest::newRow("title") << u"御見積書"_s << u"御見積書"_s;
        QTest::newRow("empty title") << u""_s << u"見積書"_s;
    }
    // A layout row's title and its offset, the margins' offsets, fonts, sizes and seal captions; its
    // title position and colours are not used.
    void layoutRow()
    {
        QFETCH(QString, title);
        QFETCH(QString, printedTitle);
        PrintFixture f;
        f.state.Prn自社情報 = Value(u"東京都千代田区丸の内1-1"_s);
        f.setLines(lines(36));
        f.addLayoutRow(u"K352"_s, {{u"タイトル1"_s, Value(title)},
                                   {u"タイトル位置"_s, Value(u"左"_s)},
                                   {u"T1"_s, Value(50)},
                                   {u"TM"_s, Value(100)},
                                   {u"LM"_s, Value(50)},
                                   {u"白紙罫線色"_s, Value(255)},
                                   {u"顧客名サイズ"_s, Value(20)},
                                   {u"顧客情報サイズ"_s, Value(9)},
                                   {u"自社名サイズ"_s, Value(18)},
                                   {u"自社情報サイズ"_s, Value(8)},
                                   {u"自社名フォント"_s, Value(u"ＭＳ Ｐゴシック"_s)},
                                   {u"顧客情報フォント"_s, Value(u""_s)},
                                   {u"印鑑タイトル1"_s, Value(u"担当"_s)},
                                   {u"印鑑タイトル2"_s, Value(u"検印"_s)},
                                   {u"印鑑タイトル4"_s, Value(u"承認"_s)}});
        QVERIFY(f.state.PrnFormNo.toInteger() > 0);
        const ReportDocument doc = run(f);
        const double top = 460 + 567;  // TM 100: 10 mm
        const double left = 880 + 284; // LM 50: 283.5, halves to even
        // 38 rows no longer fit a page 10 mm lower: 36 on the first.
        QCOMPARE(doc.pages.size(), 2);
        QCOMPARE(doc.pages[0].texts(u"txt商品名"_s).size(), 36);
        for (const ReportPage &page : doc.pages) {
            const PageText *t = page.text(u"lblタイトル"_s);
            QVERIFY(t);
            QCOMPARE(t->text, printedTitle);
            QCOMPARE(t->rect.topLeft(), QPointF(left + 283, top + 160 + 284));
            QCOMPARE(t->foreColor, QColor(Qt::black));
            QCOMPARE(t->font.size, 14.5);
            QCOMPARE(page.text(u"Label1"_s)->rect.topLeft(), QPointF(left + 9071, top + 71));
            QCOMPARE(page.text(u"txt顧客名"_s)->font.size, 20.0);
            QCOMPARE(page.text(u"txt顧客情報"_s)->font.size, 9.0);
            QCOMPARE(page.text(u"txt顧客情報"_s)->font.family, QuotationLayout::Mincho);
            QCOMPARE(page.text(u"txt自社名"_s)->font.size, 18.0);
            QCOMPARE(page.text(u"txt自社名"_s)->font.family, QuotationLayout::Gothic);
            QCOMPARE(page.text(u"txt自社情報"_s)->font.size, 8.0);
            QCOMPARE(textsOf(page, u"txt印鑑1"_s), QStringList{u"担当"_s});
            QCOMPARE(textsOf(page, u"txt印鑑2"_s), QStringList{u"検印"_s});
            QVERIFY(!page.text(u"txt印鑑3"_s));
            QCOMPARE(textsOf(page, u"txt印鑑4"_s), QStringList{u"承認"_s});
            QCOMPARE(page.lines(u"Line1"_s).value(0)->stroke.color, QColor(Qt::black));
        }
    }

    void decimals_data()
    {
        QTest::addColumn<QString>("setting");
        QTest::addColumn<Value>("quantity");
        QTest::addColumn<Value>("price");
        QTest::addColumn<QStringList>("printed"); // quantity, its decimals, price, its decimals
        const Value p1200(Currency::fromYen(1200)), p1200_75(*Currency::fromString(u"1200.75"));
        QTest::newRow("数量+単価") << u"数量+単価"_s << Value(2.5) << p1200
                                   << QStringList{u"2"_s, u"50"_s, u"1,200"_s, u"00"_s};
        QTest::newRow("数量") << u"数量"_s << Value(2.25) << p1200_75
                              << QStringList{u"2"_s, u"25"_s, u"1,200"_s, u""_s};
        QTest::newRow("数量, whole") << u"数量"_s << Value(3.0) << p1200
                                     << QStringList{u"3"_s, u"00"_s, u"1,200"_s, u""_s};
        QTest::newRow("単価") << u"単価"_s << Value(2.25) << p1200_75
                              << QStringList{u"2"_s, u""_s, u"1,200"_s, u"75"_s};
        QTest::newRow("使用しない") << u"使用しない"_s << Value(2.5) << p1200_75
                                    << QStringList{u"2"_s, u""_s, u"1,200"_s, u""_s};
        QTest::newRow("使用しない, below 1")
            << u"使用しない"_s << Value(0.5) << p1200 << QStringList{u""_s, u""_s, u"1,200"_s, u""_s};
        QTest::newRow("数量, 0.5") << u"数量"_s << Value(0.5) << p1200
                                   << QStringList{u""_s, u"50"_s, u"1,200"_s, u""_s};
        QTest::newRow("数量, 0.05") << u"数量"_s << Value(0.05) << p1200
                                    << QStringList{u""_s, u"05"_s, u"1,200"_s, u""_s};
        QTest::newRow("数量, -1.5") << u"数量"_s << Value(-1.5) << p1200
                                    << QStringList{u"-1"_s, u"50"_s, u"1,200"_s, u""_s};
        // A value between -1 and 0 keeps its sign: "-0" in the whole-number column.
        QTest::newRow("数量, -0.5") << u"数量"_s << Value(-0.5) << p1200
                                    << QStringList{u"-0"_s, u"50"_s, u"1,200"_s, u""_s};
        QTest::newRow("使用しない, -0.5")
            << u"使用しない"_s << Value(-0.5) << p1200 << QStringList{u"-0"_s, u""_s, u"1,200"_s, u""_s};
        QTest::newRow("単価, -0.25") << u"単価"_s << Value(1.0) << Value(*Currency::fromString(u"-0.25"))
                                     << QStringList{u"1"_s, u""_s, u"-0"_s, u"25"_s};
        QTest::newRow("empty cells") << u"数量+単価"_s << Value() << Value()
                                     << QStringList{u""_s, u""_s, u""_s, u""_s};
    }
    void decimals()
    {
        QFETCH(QString, setting);
        QFETCH(Value, quantity);
        QFETCH(Value, price);
        QFETCH(QStringList, printed);
        PrintFixture f;
        f.state.Cfg小数 = setting;
        f.state.Cfg税計算 = false;
        f.state.Prn税区分 = Value(u"内税"_s);
        f.setLines({lineWith(quantity, price)});
        const ReportPage page = run(f).pages[0];
        QCOMPARE(page.texts(u"txt商品名"_s).size(), 1);
        QStringList shown;
        for (const auto control : {u"txt数量", u"txt数量小数部", u"txt単価", u"txt単価小数部"})
            shown << columnOf(page, QString::fromUtf16(control)).value(0);
        QCOMPARE(shown, printed);
    }

    void productName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("printed");
        QTest::addColumn<double>("size");
        const QString a = u"あ"_s;
        QTest::newRow("27 bytes") << a.repeated(13) + u"A" << a.repeated(13) + u"A" << 12.0;
        QTest::newRow("28 bytes") << a.repeated(14) << a.repeated(14) << 9.0;
        QTest::newRow("40 bytes") << a.repeated(20) << a.repeated(20) << 9.0;
        QTest::newRow("50 bytes") << a.repeated(25) << a.repeated(20) << 9.0;
        // The cut keeps whole characters: 39 bytes rather than half of one.
        QTest::newRow("41 bytes") << u"A"_s + a.repeated(20) << u"A"_s + a.repeated(19) << 9.0;
    }
    void productName()
    {
        QFETCH(QString, name);
        QFETCH(QString, printed);
        QFETCH(double, size);
        PrintFixture f;
        QuotationLine l = line(1);
        l.品名 = Value(name);
        f.setLines({l, line(2)});
        const QList<const PageText *> names = run(f).pages[0].texts(u"txt商品名"_s);
        QCOMPARE(names[0]->text, printed);
        QCOMPARE(names[0]->font.size, size);
        // The next row starts at 12 points again.
        QCOMPARE(names[1]->font.size, 12.0);
    }

    // A subtotal row: name and amount bold, the five other columns empty; its Yes/No is never drawn.
    void subtotalRows()
    {
        PrintFixture f;
        f.state.Cfg小数 = u"数量+単価"_s;
        f.setLines(lines(5, {3}));
        const ReportPage page = run(f).pages[0];
        const QList<const PageText *> names = page.texts(u"txt商品名"_s);
        const QList<const PageText *> amounts = page.texts(u"txt金額"_s);
        QCOMPARE(names.size(), 7);
        for (int i = 0; i < 7; ++i) {
            QCOMPARE(names[i]->font.bold, i == 2);
            QCOMPARE(amounts[i]->font.bold, i == 2);
        }
        QCOMPARE(names[2]->text, u" 小 計"_s);
        QCOMPARE(amounts[2]->text, u"305"_s);
        for (const auto control : {u"txt数量", u"txt数量小数部", u"txt単位", u"txt単価", u"txt単価小数部"})
            QCOMPARE(columnOf(page, QString::fromUtf16(control)).value(2), QString());
        QCOMPARE(columnOf(page, u"txt数量小数部"_s).value(1), u"50"_s);
        QVERIFY(page.texts(u"txt小計FL"_s).isEmpty());
    }

    void quotedAmount_data()
    {
        QTest::addColumn<Value>("amount");
        QTest::addColumn<QString>("printed");
        QTest::newRow("1234567") << Value(Currency::fromYen(1234567)) << u"¥1,234,567"_s;
        QTest::newRow("0") << Value(Currency()) << u"¥"_s;
        QTest::newRow("Null") << Value() << u"合計金額"_s;
    }
    void quotedAmount()
    {
        QFETCH(Value, amount);
        QFETCH(QString, printed);
        PrintFixture f;
        f.state.Prn見積金額 = amount;
        QCOMPARE(textOf(run(f).pages[0], u"txt合計金額"_s), printed);
    }

    // The company information as the settings tab showed it, the company name as saved.
    void theCompanyInformationAsShown()
    {
        PrintFixture f;
        f.state.Prn自社情報 = Value(u"未登録の自社情報\r\n2行目"_s);
        const ReportPage page = run(f).pages[0];
        QCOMPARE(textOf(page, u"txt自社情報"_s), u"未登録の自社情報\r\n2行目"_s);
        QCOMPARE(page.text(u"txt自社情報"_s)->lines.size(), 2);
        QCOMPARE(textOf(page, u"txt自社名"_s), u"株式会社 見本工業"_s);
    }

    // A run starts afresh, on the same report object as on a new one.
    void everyRunStartsAfresh()
    {
        PrintFixture f;
        f.setLines(lines(45));
        PrintRowStore(f.state.WorkDB).rebuild(f.state, f.state);
        rpt見積書352 report(f.state);
        const ReportDocument first = report.run();
        const ReportDocument second = report.run();
        QCOMPARE(second.pages.size(), 2);
        for (int p = 0; p < 2; ++p) {
            QCOMPARE(pageLine(second.pages[p]), pageLine(first.pages[p]));
            QCOMPARE(textsOf(second.pages[p], u"txt商品名"_s), textsOf(first.pages[p], u"txt商品名"_s));
        }
        QCOMPARE(pageLine(second.pages[1]), u"Pege 2/2"_s);
    }

    // The 100-line quotation as a PDF: three A4 pages of data only.
    void pdf()
    {
        PrintFixture f;
        f.setLines(lines(100, {10, 50}));
        QTemporaryDir out;
        const QString path = out.filePath(u"見積書.pdf"_s);
        ReportOutput::writePdf(run(f), path);

        const QString info = poppler(u"pdfinfo"_s, {path});
        QVERIFY2(info.contains(QRegularExpression(u"Pages:\\s+3\\n"_s)), qPrintable(info));
        QVERIFY2(info.contains(QRegularExpression(u"Page size:\\s+595\\.2\\d* x 841\\.8\\d* pts"_s)),
                 qPrintable(info));
        const QString text = poppler(u"pdftotext"_s, {u"-layout"_s, path, u"-"_s});
        QVERIFY(text.contains(u"部品1 六角ボルト M1"_s));
        QVERIFY(text.contains(u"部品99 六角ボルト M99"_s));
        QVERIFY(text.contains(u"**** 税抜計 ****"_s));
        QVERIFY(text.contains(u"1,175,778"_s));
        QVERIFY(text.contains(u"¥1,234,567"_s));
        for (int p = 1; p <= 3; ++p)
            QVERIFY2(text.contains(QRegularExpression(u"Pe\\S*\\s+%1\\s+3"_s.arg(p))), qPrintable(text));
        // "Pege" is 531 twips wide in IPA P明朝 at 11.5 points, its box 496: it prints smaller, whole.
        QVERIFY(text.contains(u"Pege"_s));

        // Page 1 as an image: text only, no rule across a column or down one (the slash is short).
        const QString png = out.filePath(u"page"_s);
        poppler(u"pdftoppm"_s, {u"-r"_s, u"100"_s, u"-f"_s, u"1"_s, u"-l"_s, u"1"_s, u"-png"_s, path, png});
        const QImage image(png + u"-1.png");
        QVERIFY(!image.isNull());
        auto dark = [&](int x, int y) { return qGray(image.pixel(x, y)) < 128; };
        int longest = 0, darkPixels = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0, run = 0; x < image.width(); ++x) {
                run = dark(x, y) ? run + 1 : 0;
                darkPixels += dark(x, y);
                longest = std::max(longest, run);
            }
        for (int x = 0; x < image.width(); ++x)
            for (int y = 0, run = 0; y < image.height(); ++y) {
                run = dark(x, y) ? run + 1 : 0;
                longest = std::max(longest, run);
            }
        QVERIFY2(darkPixels > 5000, qPrintable(QString::number(darkPixels)));
        QVERIFY2(longest < 40, qPrintable(QString::number(longest)));
    }
};

QTEST_MAIN(TestK352Report)
#include "tst_k352report.moc"
