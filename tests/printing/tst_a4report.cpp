// The quotation on plain A4 paper: its pages from the work lines and the print state, the layout row's
// settings, and the PDF it writes.
#include "PrintFixture.h"
#include "platform/report/ReportError.h"
#include "platform/report/ReportOutput.h"
#include "platform/text/NumberFormat.h"
#include "platform/text/ShiftJis.h"
#include "printing/reports/Rpt見積書A401.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

using namespace Qt::StringLiterals;
using namespace printfixture;

// Lets Value serve as a test data column, as quotedAmount_data and decimals_data use it.
Q_DECLARE_METATYPE(Value)

namespace {

// 297 mm is about 16837.8 twips at 1440 to the inch. The value stays unrounded because the paper
// height is compared with it.
constexpr double A4Height = 297 / 25.4 * 1440; // twips
constexpr double Left = 1100;                  // the left margin without a layout row
constexpr double Top = 800;                    // the top margin without a layout row

// Uses a new report object for each call, so no counter carries over from an earlier run. The test
// of repeated runs builds its own object instead.
ReportDocument run(const ModKestM &state)
{
    Rpt見積書A401 report(state);
    return report.run();
}

int rowsOn(const ReportPage &page)
{
    // Line2 is drawn once for every detail row, blank rows included, so its count gives the rows
    // and not the filled lines.
    return int(page.lines(u"Line2"_s).size());
}

// What the footer of a page reads: "Page  " n "/ " m.
QString footerOf(const ReportPage &page)
{
    // A control missing from the page reads as an empty text, so the comparison fails with a
    // readable difference instead of following a null pointer.
    auto text = [&](const QString &control) {
        const PageText *t = page.text(control);
        return t ? t->text : QString();
    };
    return text(u"Label19"_s) + text(u"Field1"_s) + text(u"Label20"_s) + text(u"tcp"_s);
}

// The sum of the ordinary lines first..last of lines(filled, subtotals), as the footer shows it.
QString pageSum(int first, int last, int filled, const QSet<int> &subtotals)
{
    Currency sum;
    // The last page is usually not full, so the range ends at the last filled line: for 95 lines
    // the fourth page adds up 91 to 95, not 91 to 120.
    for (int n = first; n <= std::min(last, filled); ++n)
        if (!subtotals.contains(n))
            sum += amountOf(n);
    return NumberFormat::format(sum, u"###,###,###,###");
}

} // namespace

// Each test builds its own PrintFixture, and with it a fresh data folder, then changes the print
// state or the work lines, runs the report and looks up texts, lines and boxes by control name.
// Changes must come before the run, because the pages are built in it. Positions and sizes are in
// twips, font sizes in points.
class TestA4Report : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void paging_data()
    {
        QTest::addColumn<int>("filled");
        QTest::addColumn<QList<int>>("rows"); // rows on each page
        // A quotation without lines still prints one page, ruled with 30 blank rows.
        QTest::newRow("no line") << 0 << QList<int>{30};
        QTest::newRow("30") << 30 << QList<int>{30};
        QTest::newRow("31") << 31 << QList<int>{30, 30};
        // Blank rows fill up a page, but the rows end at 100: the fourth page has 5 filled and 5
        // blank ones, and so 10 rows here as with 100 lines.
        QTest::newRow("95") << 95 << QList<int>{30, 30, 30, 10};
        QTest::newRow("100") << 100 << QList<int>{30, 30, 30, 10};
    }
    // Pages, rows, the footer's page number and total, and each page's own sum without the subtotal lines.
    void paging()
    {
        QFETCH(int, filled);
        QFETCH(QList<int>, rows);
        // Both numbers fall on the first page. With no lines neither is reached, and the later
        // pages hold ordinary lines only.
        const QSet<int> subtotals{10, 25};
        PrintFixture f;
        f.setLines(lines(filled, subtotals));
        const ReportDocument doc = run(f.state);

        QCOMPARE(doc.pages.size(), rows.size());
        // Rounds up to whole pages: 30 lines give 59 / 30 = 1 and 31 give 60 / 30 = 2. Zero lines
        // would give 0, hence the lower bound of 1.
        const int total = std::max(1, (filled + 29) / 30);
        for (int p = 0; p < rows.size(); ++p) {
            const ReportPage &page = doc.pages[p];
            QCOMPARE(rowsOn(page), rows[p]);
            QCOMPARE(footerOf(page), u"Page  %1/ %2"_s.arg(p + 1).arg(total));
            const QString sum = pageSum(p * 30 + 1, p * 30 + 30, filled, subtotals);
            const PageText *shown = page.text(u"txt小計"_s);
            QCOMPARE(shown ? shown->text : QString(), sum);
            // The header with the quotation's texts on every page.
            QCOMPARE(page.text(u"txt顧客名"_s)->text, u"株式会社 見本商事"_s);
            QCOMPARE(page.text(u"txt合計金額"_s)->text, u"¥1,234,567"_s);
            QCOMPARE(page.text(u"txt自社名"_s)->text, u"株式会社 見本工業"_s);
            QCOMPARE(page.text(u"txtメモ"_s)->text, u"納期はご相談ください。"_s);
            // Every row of the page's share of the lines carries its own name, in order.
            QStringList names;
            // Blank rows print no name, so this list can be shorter than the rows: on the last
            // page of 95 lines it has 5 names for 10 rows.
            for (int n = p * 30 + 1; n <= std::min(filled, p * 30 + 30); ++n)
                names << (subtotals.contains(n) ? u" 小 計"_s : u"部品%1 六角ボルト M%1"_s.arg(n));
            QCOMPARE(textsOf(page, u"txt商品名"_s), names);
        }
    }

    // A count that stops early prints no page for the lines after it.
    void thePagesFollowTheCountAlone()
    {
        PrintFixture f;
        f.setLines(lines(40));
        f.state.PrnLineNum = 30;
        const ReportDocument doc = run(f.state);
        QCOMPARE(doc.pages.size(), 1);
        QCOMPARE(textsOf(doc.pages[0], u"txt商品名"_s).size(), 30);
        QCOMPARE(footerOf(doc.pages[0]), u"Page  1/ 1"_s);
    }

    void subtotalRows()
    {
        PrintFixture f;
        f.setLines(lines(12, {5, 12}));
        // The page is copied because the document is a temporary that ends with this statement.
        // The pointers fetched below need a page that lives on.
        const ReportPage page = run(f.state).pages[0];
        const QList<const PageText *> names = page.texts(u"txt商品名"_s);
        const QList<const PageText *> amounts = page.texts(u"txt金額"_s);
        QCOMPARE(names.size(), 12);
        QCOMPARE(amounts.size(), 12);
        for (int i = 0; i < 12; ++i) {
            const bool subtotal = i == 4 || i == 11;
            QCOMPARE(names[i]->font.bold, subtotal);
            QCOMPARE(amounts[i]->font.bold, subtotal);
        }
        // 101 + 204 + 309 + 416, so the row reads 1,030.
        QCOMPARE(amounts[4]->text,
                 NumberFormat::format(amountOf(1) + amountOf(2) + amountOf(3) + amountOf(4), u"#,##0"));
        // Quantity, unit and price stay empty on the two subtotal rows.
        QCOMPARE(page.texts(u"txt数量"_s).size(), 10);
        QCOMPARE(page.texts(u"txt単位"_s).size(), 10);
        QCOMPARE(page.texts(u"txt単価"_s).size(), 10);
        // The footer adds up the ten ordinary lines. Counting the subtotal rows too would double
        // the amounts.
        QCOMPARE(page.text(u"txt小計"_s)->text, pageSum(1, 12, 12, {5, 12}));
    }

    void taxBlock_data()
    {
        QTest::addColumn<bool>("taxOn");
        QTest::addColumn<QString>("category");
        QTest::addColumn<bool>("withTax");
        QTest::addColumn<bool>("note");
        // The note appears in one case only: tax calculation off, category 外税 and a tax amount
        // present. The other rows change one of these conditions at a time.
        QTest::newRow("on") << true << u"外税"_s << true << false;
        QTest::newRow("off, 外税 with tax") << false << u"外税"_s << true << true;
        QTest::newRow("off, 外税 without tax") << false << u"外税"_s << false << false;
        QTest::newRow("off, 内税") << false << u"内税"_s << true << false;
    }
    void taxBlock()
    {
        QFETCH(bool, taxOn);
        QFETCH(QString, category);
        QFETCH(bool, withTax);
        QFETCH(bool, note);
        PrintFixture f;
        f.state.Cfg税計算 = taxOn;
        f.state.Prn税区分 = Value(category);
        // A Null amount, not zero, stands for a quotation without tax; the fixture has set 58,789.
        if (!withTax)
            f.state.Prn消費税 = Value();
        f.setLines(lines(3));
        const ReportPage page = run(f.state).pages[0];

        const PageText *total = page.text(u"txt合計金額"_s);
        QCOMPARE(total->rect.left(), Left + 1772);
        // With the tax shown, the total moves down 420 twips to make room for the net and tax
        // amounts above it, from 4360 to 4780 on the page.
        QCOMPARE(total->rect.top(), Top + (taxOn ? 3980 : 3560));
        QCOMPARE(total->rect.height(), taxOn ? 320 : 284);
        QCOMPARE(page.text(u"lbl合計"_s)->rect.top(), Top + (taxOn ? 4000 : 3600));
        const PageLine *rule = page.lines(u"Line合計"_s).value(0);
        QCOMPARE(rule->from, QPointF(Left + 283, Top + (taxOn ? 4310 : 3910)));
        // The rule under the total keeps its left end and is 540 twips longer with the tax block.
        // Equal heights at both ends keep it level.
        QCOMPARE(rule->to, QPointF(Left + (taxOn ? 4860 : 4320), Top + (taxOn ? 4310 : 3910)));
        QCOMPARE(page.text(u"lbl税"_s) != nullptr, taxOn);
        QCOMPARE(page.text(u"lbl税抜計"_s) != nullptr, taxOn);
        QCOMPARE(page.text(u"Lbl税メッセージ"_s) != nullptr, note);
        if (taxOn) {
            QCOMPARE(page.text(u"txt税抜計"_s)->text, u"1,175,778"_s);
            QCOMPARE(page.text(u"txt税抜計"_s)->rect.topLeft(), QPointF(Left + 1772, Top + 3400));
            QCOMPARE(page.text(u"txt税額"_s)->text, u"58,789"_s);
            QCOMPARE(page.text(u"txt税額"_s)->rect.topLeft(), QPointF(Left + 1772, Top + 3670));
            QCOMPARE(page.text(u"lbl税"_s)->rect.top(), Top + 3730);
            QCOMPARE(page.text(u"lbl税抜計"_s)->rect.top(), Top + 3430);
        } else {
            // Without tax calculation the two amounts must be missing altogether, although the
            // print state still holds them.
            QVERIFY(!page.text(u"txt税抜計"_s));
            QVERIFY(!page.text(u"txt税額"_s));
        }
        // The rows start below the header: 4850 high with the tax, 4830 without.
        QCOMPARE(page.lines(u"Line13"_s).value(0)->from.y(), Top + (taxOn ? 4850 : 4830));
    }

    void quotedAmount_data()
    {
        QTest::addColumn<Value>("amount");
        QTest::addColumn<QString>("printed"); // empty: nothing printed
        QTest::newRow("1234567") << Value(Currency::fromYen(1234567)) << u"¥1,234,567"_s;
        // Zero leaves a bare yen sign, while Null in the next row prints nothing. The two must
        // stay distinct on the way to the page.
        QTest::newRow("0") << Value(Currency()) << u"¥"_s;
        QTest::newRow("Null") << Value() << QString();
        // The minus sign comes after the yen sign.
        QTest::newRow("negative") << Value(Currency::fromYen(-5000)) << u"¥-5,000"_s;
    }
    void quotedAmount()
    {
        QFETCH(Value, amount);
        QFETCH(QString, printed);
        // No lines are set: the header already prints on the single blank page.
        PrintFixture f;
        f.state.Prn見積金額 = amount;
        const ReportPage page = run(f.state).pages[0];
        const PageText *shown = page.text(u"txt合計金額"_s);
        QCOMPARE(shown ? shown->text : QString(), printed);
    }

    // Without a layout row the layout's own title, sizes and margins, all in black.
    void withoutALayoutRow()
    {
        PrintFixture f;
        f.setLines(lines(3));
        const ReportDocument doc = run(f.state);
        const ReportPage &page = doc.pages[0];
        const PageText *title = page.text(u"lblタイトル"_s);
        QCOMPARE(title->text, u"お見積書"_s);
        QCOMPARE(title->rect.topLeft(), QPointF(Left + 8010, Top));
        QCOMPARE(title->foreColor, QColor(Qt::black));
        // This size belongs to a run with PrnFormNo at -1, the fixture's value. With an empty slot
        // the same field prints at 10 points.
        QCOMPARE(page.text(u"txt顧客情報"_s)->font.size, 12.0);
        QCOMPARE(page.text(u"txt顧客名"_s)->font.size, 16.0);
        QCOMPARE(page.text(u"txt自社名"_s)->font.size, 16.0);
        QCOMPARE(page.text(u"txt自社名"_s)->font.bold, true);
        QCOMPARE(page.text(u"txt自社情報"_s)->font.size, 11.0);
        QCOMPARE(page.text(u"txt顧客名"_s)->font.family, QuotationReport::Mincho);
        // A page mixes texts, lines and boxes in one list, so get_if picks out the lines, whatever
        // control they belong to.
        for (const PageItem &item : page.items)
            if (const auto *l = std::get_if<PageLine>(&item))
                QCOMPARE(l->stroke.color, QColor(Qt::black));
        QVERIFY(!page.text(u"txt印鑑1"_s));
        // No seal caption of the quotation tab's own reaches the paper.
        QCOMPARE(doc.paper.sizeTwips().height(), A4Height);
    }

    void layoutRow_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("position");
        QTest::addColumn<QString>("printedTitle");
        QTest::addColumn<double>("titleLeft");
        // An empty title in the row gives 見積書, not the お見積書 that prints without a row. 3900 is the
        // offset from the left margin for the centre.
        QTest::newRow("empty title, centre") << u""_s << u"中央"_s << u"見積書"_s << 3900.0;
        QTest::newRow("left") << u"御見積書"_s << u"左"_s << u"御見積書"_s << 140.0;
        QTest::newRow("right") << u"御見積書"_s << u"右"_s << u"御見積書"_s << 8010.0;
        // A position that is neither 左 nor 中央 puts the title at 8010, the same place as 右.
        QTest::newRow("anything else") << u"見積"_s << u"下"_s << u"見積"_s << 8010.0;
    }
    // A layout row's title, offsets, colour, sizes and seal captions.
    void layoutRow()
    {
        QFETCH(QString, title);
        QFETCH(QString, position);
        QFETCH(QString, printedTitle);
        QFETCH(double, titleLeft);
        PrintFixture f;
        // One line more than a page holds, so the settings are also checked on a second page.
        f.setLines(lines(31));
        // 印鑑タイトル3 is left out and so is Null, which lets the test show that an unset caption
        // leaves a gap without moving the fourth one up.
        f.addLayoutRow(u"MA4"_s, {{u"タイトル1"_s, Value(title)},
                                  {u"タイトル位置"_s, Value(position)},
                                  {u"TM"_s, Value(100)},
                                  {u"LM"_s, Value(50)},
                                  {u"白紙罫線色"_s, Value(255)},
                                  {u"顧客名サイズ"_s, Value(20)},
                                  {u"顧客情報サイズ"_s, Value(9)},
                                  {u"自社名サイズ"_s, Value(18)},
                                  {u"自社情報サイズ"_s, Value(8)},
                                  {u"自社名フォント"_s, Value(u"ＭＳ Ｐゴシック"_s)},
                                  {u"印鑑タイトル1"_s, Value(u"担当"_s)},
                                  {u"印鑑タイトル2"_s, Value(u"検印"_s)},
                                  {u"印鑑タイトル4"_s, Value(u"承認"_s)}});
        // The fixture loads the row and keeps its slot number, 1 for the first row loaded.
        QCOMPARE(f.state.PrnFormNo, Value(1));
        const ReportDocument doc = run(f.state);
        QCOMPARE(doc.pages.size(), 2);
        // The row's margins are added to the layout's own and do not replace them, so the bands
        // start at 1367 from the top and 1384 from the left.
        const double top = 800 + 567;   // TM 100: 10 mm
        const double left = 1100 + 284; // LM 50: 283.5, halves to even
        // The stored number has red in its lowest byte, so 255 is pure red.
        const QColor red(255, 0, 0);
        for (const ReportPage &page : doc.pages) {
            const PageText *t = page.text(u"lblタイトル"_s);
            QCOMPARE(t->text, printedTitle);
            QCOMPARE(t->rect.topLeft(), QPointF(left + titleLeft, top));
            QCOMPARE(t->foreColor, red);
            // The column headings take the ruling's colour along with the title, although they are
            // texts.
            for (const auto heading : {u"lbl商品名", u"lbl数量", u"lbl単位", u"lbl単価", u"lbl金額"})
                QCOMPARE(page.text(QString::fromUtf16(heading))->foreColor, red);
            QCOMPARE(page.text(u"txt顧客名"_s)->font.size, 20.0);
            QCOMPARE(page.text(u"txt顧客情報"_s)->font.size, 9.0);
            QCOMPARE(page.text(u"txt自社名"_s)->font.size, 18.0);
            QCOMPARE(page.text(u"txt自社名"_s)->font.family, QuotationReport::Gothic);
            QCOMPARE(page.text(u"txt自社情報"_s)->font.size, 8.0);
            // Comparing the whole list also checks that the caption stands only once on the page.
            QCOMPARE(textsOf(page, u"txt印鑑1"_s), QStringList{u"担当"_s});
            QCOMPARE(textsOf(page, u"txt印鑑2"_s), QStringList{u"検印"_s});
            QVERIFY(!page.text(u"txt印鑑3"_s));
            QCOMPARE(textsOf(page, u"txt印鑑4"_s), QStringList{u"承認"_s});
        }
        // The colour on every line and box of the three bands: 18 lines and 2 boxes of the header, 7 lines
        // a row and the footer's line and box.
        const ReportPage &first = doc.pages[0];
        int lineCount = 0, boxCount = 0;
        for (const PageItem &item : first.items) {
            if (const auto *l = std::get_if<PageLine>(&item)) {
                // The message names the control, since a bare failure would not tell which of the
                // many lines kept its old colour.
                QVERIFY2(l->stroke.color == red, qPrintable(l->control));
                ++lineCount;
            } else if (const auto *b = std::get_if<PageBox>(&item)) {
                QVERIFY2(b->stroke.color == red, qPrintable(b->control));
                ++boxCount;
            }
        }
        // 18 + 210 + 1 = 229. The factor 30 holds because the first of the two pages is full; a
        // line added to any band changes this sum.
        QCOMPARE(lineCount, 18 + 30 * 7 + 1);
        QCOMPARE(boxCount, 3);
        QCOMPARE(first.boxes(u"Shape3"_s).size(), 1);
    }

    // An empty slot (a row that could not be read) applies nothing: the layout prints as without a row.
    void anEmptySlotAppliesNothing()
    {
        PrintFixture f;
        // No layout row was added, so slot 2 holds nothing. It differs from -1, which the fixture
        // uses for no row.
        f.state.PrnFormNo = Value(2);
        const ReportPage page = run(f.state).pages[0];
        QCOMPARE(page.text(u"lblタイトル"_s)->text, u"お見積書"_s);
        QCOMPARE(page.text(u"lblタイトル"_s)->rect.topLeft(), QPointF(Left + 8010, Top));
        QCOMPARE(page.text(u"txt顧客名"_s)->font.size, 16.0);
        // 10 points, where a run with PrnFormNo at -1 prints 12. The other settings checked here
        // match that run.
        QCOMPARE(page.text(u"txt顧客情報"_s)->font.size, 10.0);
        QCOMPARE(page.lines(u"Line1"_s).value(0)->stroke.color, QColor(Qt::black));
    }

    void decimals_data()
    {
        QTest::addColumn<QString>("setting");
        QTest::addColumn<Value>("quantity");
        QTest::addColumn<Value>("price");
        QTest::addColumn<QString>("quantityText");
        QTest::addColumn<QString>("priceText");
        const Value zero(0.0), twelveHundred(Currency::fromYen(1200));
        // fromDouble gives a result that may hold no amount, so it is dereferenced; 1200.75 is
        // needed to tell rounding from plain cutting.
        const Value priceWithDecimals(*Currency::fromDouble(1200.75));
        // Without decimals a zero prints as nothing. With decimals, in the 数量+単価 row below, it
        // prints as 0.00.
        QTest::newRow("使用しない, zeros") << u"使用しない"_s << zero << Value(Currency()) << u""_s << u""_s;
        QTest::newRow("使用しない") << u"使用しない"_s << Value(1200.0) << twelveHundred << u"1,200"_s
                                    << u"1,200"_s;
        // 2.5 has to give 3; rounding halves to even would give 2.
        QTest::newRow("使用しない, halves away from zero")
            << u"使用しない"_s << Value(2.5) << priceWithDecimals << u"3"_s << u"1,201"_s;
        QTest::newRow("数量+単価, zeros")
            << u"数量+単価"_s << zero << Value(Currency()) << u"0.00"_s << u"0.00"_s;
        QTest::newRow("数量+単価") << u"数量+単価"_s << Value(2.5) << twelveHundred << u"2.50"_s
                                   << u"1,200.00"_s;
        // The setting acts on each column separately: here the quantity keeps its decimals and the
        // price is rounded, and the next row turns this round.
        QTest::newRow("数量") << u"数量"_s << Value(2.25) << priceWithDecimals << u"2.25"_s << u"1,201"_s;
        QTest::newRow("単価") << u"単価"_s << Value(2.25) << priceWithDecimals << u"2"_s << u"1,200.75"_s;
        // Null cells stay blank even with decimals on, unlike zeros.
        QTest::newRow("empty cells") << u"数量+単価"_s << Value() << Value() << u""_s << u""_s;
    }
    void decimals()
    {
        QFETCH(QString, setting);
        QFETCH(Value, quantity);
        QFETCH(Value, price);
        QFETCH(QString, quantityText);
        QFETCH(QString, priceText);
        PrintFixture f;
        f.state.Cfg小数 = setting;
        f.setLines({lineWith(quantity, price)});
        const ReportPage page = run(f.state).pages[0];
        // An empty expectation means that the control puts no text at all on the page, not one
        // with an empty string.
        QCOMPARE(textsOf(page, u"txt数量"_s),
                 quantityText.isEmpty() ? QStringList() : QStringList{quantityText});
        QCOMPARE(textsOf(page, u"txt単価"_s), priceText.isEmpty() ? QStringList() : QStringList{priceText});
    }

    void productName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("printed");
        QTest::addColumn<double>("size");
        const QString a = u"あ"_s;
        // Names up to 36 bytes print at 12 points and longer ones at 10. 18 full-width characters
        // are exactly 36; one more letter tips the size but still prints whole.
        QTest::newRow("36 bytes") << a.repeated(18) << a.repeated(18) << 12.0;
        QTest::newRow("37 bytes") << a.repeated(18) + u"A" << a.repeated(18) + u"A" << 10.0;
        // Above 50 bytes the name is cut as well: 30 characters of 2 bytes come down to 25.
        QTest::newRow("60 bytes") << a.repeated(30) << a.repeated(25) << 10.0;
        // The cut never splits a character: 49 bytes rather than half of one.
        QTest::newRow("61 bytes") << u"A"_s + a.repeated(30) << u"A"_s + a.repeated(24) << 10.0;
    }
    void productName()
    {
        QFETCH(QString, name);
        QFETCH(QString, printed);
        QFETCH(double, size);
        PrintFixture f;
        QuotationLine l = line(1);
        l.品名 = Value(name);
        // The second, short line is there to show that the smaller size does not carry over to the
        // next row.
        f.setLines({l, line(2)});
        const ReportPage page = run(f.state).pages[0];
        const QList<const PageText *> names = page.texts(u"txt商品名"_s);
        QCOMPARE(names[0]->text, printed);
        QCOMPARE(names[0]->font.size, size);
        QVERIFY(ShiftJis::byteLength(names[0]->text) <= 50);
        // The next row starts at 12 points again.
        QCOMPARE(names[1]->font.size, 12.0);
    }

    // A customer name far longer than its box stays in the box.
    void aLongCustomerNameStaysInItsBox()
    {
        PrintFixture f;
        // 60 full-width characters, so the name has to wrap and run out of room.
        f.state.Prn顧客名 = Value(u"株式会社"_s + u"長"_s.repeated(56));
        const ReportPage page = run(f.state).pages[0];
        const PageText *name = page.text(u"txt顧客名"_s);
        QVERIFY(name->clipped);
        QVERIFY(!name->lines.isEmpty());
        for (const TextLine &l : name->lines) {
            QVERIFY(name->rect.contains(l.rect.topLeft()));
            // Allows half a twip for rounding in the line layout. Only lines that fit the height
            // may be listed, the rest is dropped.
            QVERIFY(l.rect.bottom() <= name->rect.bottom() + 0.5);
        }
    }

    // A font the desktop lacks is not applied: the field prints in the layout's own.
    void anUninstalledFontPrintsAsStored()
    {
        PrintFixture f;
        // An unknown font name and an empty one must both leave the layout's family. The size
        // columns are Null, so the sizes stay too.
        f.addLayoutRow(u"MA4"_s, {{u"顧客名フォント"_s, Value(u"存在しない書体"_s)},
                                  {u"顧客情報フォント"_s, Value(u""_s)}});
        const ReportPage page = run(f.state).pages[0];
        QCOMPARE(page.text(u"txt顧客名"_s)->font.family, QuotationReport::Mincho);
        QCOMPARE(page.text(u"txt顧客情報"_s)->font.family, QuotationReport::Mincho);
        QCOMPARE(page.text(u"txt顧客名"_s)->font.size, 16.0);
    }

    // A run starts from fresh counters, on the same report object as on a new one.
    void everyRunStartsAfresh()
    {
        PrintFixture f;
        // 45 lines reach a second page, so page number and page sum have both moved on when the
        // second run begins.
        f.setLines(lines(45, {10}));
        Rpt見積書A401 report(f.state);
        const ReportDocument first = report.run();
        const ReportDocument second = report.run();
        QCOMPARE(first.pages.size(), 2);
        QCOMPARE(second.pages.size(), 2);
        // Without a reset at the start of a run the number would go on to 4.
        QCOMPARE(report.PageNo, 2);
        for (int p = 0; p < 2; ++p) {
            QCOMPARE(footerOf(second.pages[p]), footerOf(first.pages[p]));
            QCOMPARE(textsOf(second.pages[p], u"txt小計"_s), textsOf(first.pages[p], u"txt小計"_s));
            QCOMPARE(textsOf(second.pages[p], u"txt商品名"_s), textsOf(first.pages[p], u"txt商品名"_s));
        }
    }

    // The 100-line quotation as a PDF: four A4 pages, its fonts embedded, its texts readable.
    void pdf()
    {
        PrintFixture f;
        f.setLines(lines(100, {10, 50}));
        f.addLayoutRow(u"MA4"_s, {{u"白紙罫線色"_s, Value(255)}});
        QTemporaryDir out;
        const QString path = out.filePath(u"見積書.pdf"_s);
        ReportOutput::writePdf(run(f.state), path);

        const QString info = poppler(u"pdfinfo"_s, {path});
        // 100 lines at 30 a page need a fourth page for the last ten.
        QVERIFY2(info.contains(QRegularExpression(u"Pages:\\s+4\\n"_s)), qPrintable(info));
        QVERIFY2(info.contains(QRegularExpression(u"Page size:\\s+595\\.2\\d* x 841\\.8\\d* pts"_s)),
                 qPrintable(info));
        const QString fonts = poppler(u"pdffonts"_s, {path});
        QVERIFY2(fonts.contains(u"IPAPMincho"_s) && fonts.contains(u"IPAPGothic"_s), qPrintable(fonts));
        // The first two lines of pdffonts are its table heading, so they are skipped. Fonts of
        // other families are not checked.
        for (const QString &fontLine : fonts.split(u'\n').mid(2))
            if (fontLine.contains(u"IPA"_s))
                QVERIFY2(fontLine.contains(QRegularExpression(u"\\byes\\b"_s)), qPrintable(fontLine));
        // The dash sends the text to standard output, and -layout keeps texts of one row on one
        // line.
        const QString text = poppler(u"pdftotext"_s, {u"-layout"_s, path, u"-"_s});
        QVERIFY(text.contains(u"部品1 六角ボルト M1"_s));
        QVERIFY(text.contains(u"部品99 六角ボルト M99"_s));
        QVERIFY(text.contains(u"¥1,234,567"_s));
        // In Japanese encodings the yen sign and the backslash share a code, so the amount must
        // not come out with a backslash.
        QVERIFY(!text.contains(u"\\1,234,567"_s));
        for (int p = 1; p <= 4; ++p)
            QVERIFY2(text.contains(QRegularExpression(u"Page\\s+%1\\s*/\\s*4"_s.arg(p))), qPrintable(text));

        // Page 1 as an image: the ruling is red.
        const QString png = out.filePath(u"page"_s);
        // Draws page 1 alone at 60 dots per inch, about 496 by 702 pixels, which keeps the pixel
        // loop short.
        poppler(u"pdftoppm"_s, {u"-r"_s, u"60"_s, u"-f"_s, u"1"_s, u"-l"_s, u"1"_s, u"-png"_s, path, png});
        // pdftoppm adds the page number to the name it is given, padded to the digits of the page
        // count. With four pages that is one digit.
        const QImage image(png + u"-1.png");
        QVERIFY(!image.isNull());
        int red = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                // Thin lines are blended with the white paper at this resolution, so the limits
                // accept reddish pixels and not pure red alone.
                if (c.red() > 200 && c.green() < 120 && c.blue() < 120)
                    ++red;
            }
        QVERIFY2(red > 2000, qPrintable(QString::number(red)));
    }

    void anUnwritablePdfPathIsAnErrorAndWritesNothing()
    {
        PrintFixture f;
        QTemporaryDir out;
        QDir(out.path()).mkdir(u"ro"_s);
        const QString folder = out.filePath(u"ro"_s);
        // Without the write right no file can be created in the folder, while it can still be
        // entered and looked into.
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        for (const QString &path :
             QStringList{out.filePath(u"missing/見積書.pdf"_s), folder + u"/見積書.pdf"_s}) {
            // Stays false when nothing is thrown or when the error is of another kind, so only
            // FileNotWritable passes.
            bool failed = false;
            try {
                ReportOutput::writePdf(run(f.state), path);
            } catch (const ReportError &e) {
                failed = e.kind() == ReportError::Kind::FileNotWritable;
            }
            // Root writes anywhere: the read-only folder then proves nothing.
            if (path.startsWith(folder) && QFileInfo(path).exists())
                continue;
            QVERIFY2(failed, qPrintable(path));
            QVERIFY(!QFileInfo::exists(path));
        }
        // Gives the write right back so that QTemporaryDir can delete the folder at the end.
        QFile::setPermissions(folder,
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
};

// Creates an application with GUI support, which fonts and their metrics need before a page can be
// laid out.
QTEST_MAIN(TestA4Report)
#include "tst_a4report.moc"
