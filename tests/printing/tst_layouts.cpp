// The quotation on A4 type B, A4 type C, A5 and B5 paper: their pages from the work lines and the print
// state, their colours with and without a layout row, the amount block by the tax setting, what each
// layout does of its own, the fixed captions of all five plain-paper layouts, and the PDFs they write.
#include "PrintFixture.h"
#include "platform/report/ReportFonts.h"
#include "platform/report/ReportLabel.h"
#include "platform/report/ReportOutput.h"
#include "platform/text/NumberFormat.h"
#include "platform/text/ShiftJis.h"
#include "printing/reports/Rpt見積書A401.h"
#include "printing/reports/Rpt見積書A401B.h"
#include "printing/reports/Rpt見積書A401C.h"
#include "printing/reports/Rpt見積書A5.h"
#include "printing/reports/rpt見積書B5.h"

#include <QFontMetricsF>
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace Qt::StringLiterals;
using namespace printfixture;

Q_DECLARE_METATYPE(Value)

namespace {

enum class Paper { A4, A4B, A4C, A5, B5 };

} // namespace

Q_DECLARE_METATYPE(Paper)

namespace {

std::unique_ptr<QuotationReport> make(Paper paper, const ModKestM &state)
{
    switch (paper) {
    case Paper::A4:
        return std::make_unique<Rpt見積書A401>(state);
    case Paper::A4B:
        return std::make_unique<Rpt見積書A401B>(state);
    case Paper::A4C:
        return std::make_unique<Rpt見積書A401C>(state);
    case Paper::A5:
        return std::make_unique<Rpt見積書A5>(state);
    case Paper::B5:
        return std::make_unique<rpt見積書B5>(state);
    }
    return nullptr;
}

QString keyOf(Paper paper)
{
    switch (paper) {
    case Paper::A4:
        return u"MA4"_s;
    case Paper::A4B:
        return u"MA4B"_s;
    case Paper::A4C:
        return u"MA4C"_s;
    case Paper::A5:
        return u"MA5"_s;
    case Paper::B5:
        return u"MB5"_s;
    }
    return QString();
}

ReportDocument run(Paper paper, const ModKestM &state)
{
    return make(paper, state)->run();
}

// Each layout's margins without a layout row.
QPointF origin(Paper paper)
{
    switch (paper) {
    case Paper::A4:
    case Paper::A4B:
    case Paper::A4C:
        return {1100, 800};
    case Paper::A5:
        return {900, 700};
    case Paper::B5:
        return {800, 900};
    }
    return {};
}

QString nameField(Paper paper)
{
    return paper == Paper::B5 ? u"txt品名"_s : u"txt商品名"_s;
}

// The rows a page holds: the rule under each.
int rowsOn(const ReportPage &page, Paper paper)
{
    return int(page.lines(paper == Paper::B5 ? u"Line25"_s : u"Line2"_s).size());
}

QString textOf(const ReportPage &page, const QString &control)
{
    const PageText *t = page.text(control);
    return t ? t->text : QString();
}

// What a page's footer reads: "Page  " n "/ " m, or on B5 "Page :" n "/" m.
QString footerOf(const ReportPage &page, Paper paper)
{
    if (paper == Paper::B5)
        return shownOf(page, u"Label51"_s) + shownOf(page, u"cp"_s) + shownOf(page, u"Label52"_s) +
               shownOf(page, u"tcp"_s);
    return shownOf(page, u"Label19"_s) + shownOf(page, u"Field1"_s) + shownOf(page, u"Label20"_s) +
           shownOf(page, u"tcp"_s);
}

QString expectedFooter(Paper paper, int page, int total)
{
    return paper == Paper::B5 ? u"Page :%1/%2"_s.arg(page).arg(total)
                              : u"Page  %1/ %2"_s.arg(page).arg(total);
}

// The sum of the ordinary lines first..last of lines(filled, subtotals), as the footer shows it.
QString pageSum(Paper paper, int first, int last, int filled, const QSet<int> &subtotals)
{
    Currency sum;
    for (int n = first; n <= std::min(last, filled); ++n)
        if (!subtotals.contains(n))
            sum += amountOf(n);
    return NumberFormat::format(sum, paper == Paper::B5 ? u"#,###" : u"###,###,###,###");
}

// Colours as the layouts store them: red in the low byte.
QColor color(qint64 value)
{
    return *colorFromValue(value);
}

const QColor Black(Qt::black);
const QColor White(Qt::white);
const QColor Red(255, 0, 0);
const QColor PageLabelGreen = color(4673588);

qint64 defaultFill(Paper paper)
{
    return paper == Paper::A4C ? 12426359 : paper == Paper::A5 ? 7771989 : 4673588;
}

// The controls each layout with bars fills, and those it letters in the fill colour.
QStringList barsOf(Paper paper)
{
    QStringList bars;
    if (paper == Paper::A5)
        bars = {u"lblタイトル"_s, u"lbl商品名"_s, u"lbl単価"_s, u"lbl単位"_s, u"lbl金額"_s,
                u"lbl数量"_s,     u"lbl税抜計"_s, u"lbl税"_s,   u"lbl合計"_s, u"lbl日付"_s,
                u"lbl番号"_s,     u"lbl小計"_s,   u"lblメモ"_s};
    else
        bars = {u"lblタイトル"_s,
                u"Lbl商品名"_s,
                u"Lbl単価"_s,
                u"Lbl単位"_s,
                u"Lbl金額"_s,
                u"Lbl数量"_s,
                u"Lbl件名"_s,
                u"Lbl支払条件"_s,
                u"Lbl受渡場所"_s,
                u"Lbl有効期限"_s,
                u"Lbl納期"_s,
                u"lbl税抜計"_s,
                u"lbl税"_s,
                u"lbl合計"_s,
                paper == Paper::A4B ? u"Lbl日付"_s : u"lbl日付"_s,
                paper == Paper::A4B ? u"Lbl番号"_s : u"lbl番号"_s,
                u"Lbl小計"_s,
                u"Lblメモ"_s,
                u"txt印鑑1"_s,
                u"txt印鑑2"_s,
                u"txt印鑑3"_s,
                u"txt印鑑4"_s};
    return bars;
}

QStringList notesOf(Paper paper)
{
    return {u"Lbl税メッセージ"_s, paper == Paper::A5 ? u"lbl下記"_s : u"Lbl下記"_s};
}

// Every line and box of a page is in that colour; how many lines and boxes the page has.
void checkRuling(const ReportPage &page, const QColor &expected, QPoint *count = nullptr)
{
    QPoint items; // lines, boxes
    for (const PageItem &item : page.items) {
        if (const auto *l = std::get_if<PageLine>(&item)) {
            QVERIFY2(l->stroke.color == expected, qPrintable(l->control));
            items.rx()++;
        } else if (const auto *b = std::get_if<PageBox>(&item)) {
            QVERIFY2(b->stroke.color == expected, qPrintable(b->control));
            items.ry()++;
        }
    }
    QVERIFY(items.x() > 0);
    if (count)
        *count = items;
}

// The index of a control's first item on the page, its place in the drawing order.
qsizetype drawnAt(const ReportPage &page, const QString &control)
{
    for (qsizetype i = 0; i < page.items.size(); ++i) {
        const QString name = std::visit([](const auto &item) { return item.control; }, page.items[i]);
        if (name == control)
            return i;
    }
    return -1;
}

} // namespace

class TestLayouts : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void paging_data()
    {
        QTest::addColumn<Paper>("paper");
        QTest::addColumn<int>("filled");
        QTest::addColumn<QList<int>>("rows"); // rows on each page
        QTest::addColumn<QSizeF>("points");   // the page
        const QSizeF a4(595.3, 841.9), a5(595.3, 420.9), b5(515.9, 728.5);
        const QList<int> ten(10, 10);
        QTest::newRow("A4 type B, no line") << Paper::A4B << 0 << QList<int>{30} << a4;
        QTest::newRow("A4 type B, 31") << Paper::A4B << 31 << QList<int>{30, 30} << a4;
        QTest::newRow("A4 type B, 100") << Paper::A4B << 100 << QList<int>{30, 30, 30, 10} << a4;
        QTest::newRow("A4 type C, no line") << Paper::A4C << 0 << QList<int>{15} << a4;
        QTest::newRow("A4 type C, 15") << Paper::A4C << 15 << QList<int>{15} << a4;
        QTest::newRow("A4 type C, 16") << Paper::A4C << 16 << QList<int>{15, 15} << a4;
        QTest::newRow("A4 type C, 100") << Paper::A4C << 100 << QList<int>{15, 15, 15, 15, 15, 15, 10} << a4;
        QTest::newRow("A5, no line") << Paper::A5 << 0 << QList<int>{10} << a5;
        QTest::newRow("A5, 10") << Paper::A5 << 10 << QList<int>{10} << a5;
        QTest::newRow("A5, 11") << Paper::A5 << 11 << QList<int>{10, 10} << a5;
        QTest::newRow("A5, 100") << Paper::A5 << 100 << ten << a5;
        QTest::newRow("B5, no line") << Paper::B5 << 0 << QList<int>{10} << b5;
        QTest::newRow("B5, 11") << Paper::B5 << 11 << QList<int>{10, 10} << b5;
        QTest::newRow("B5, 95") << Paper::B5 << 95 << ten << b5;
        QTest::newRow("B5, 100") << Paper::B5 << 100 << ten << b5;
    }
    // Pages and their size, rows a page, each footer's page number, page total and its page's own sum
    // without the subtotal lines, and the header on every page.
    void paging()
    {
        QFETCH(Paper, paper);
        QFETCH(int, filled);
        QFETCH(QList<int>, rows);
        QFETCH(QSizeF, points);
        const QSet<int> subtotals{10, 50};
        PrintFixture f;
        f.setLines(lines(filled, subtotals));
        const ReportDocument doc = run(paper, f.state);

        QVERIFY(qAbs(doc.paper.sizePoints().width() - points.width()) < 0.06);
        QVERIFY(qAbs(doc.paper.sizePoints().height() - points.height()) < 0.06);
        QCOMPARE(doc.pages.size(), rows.size());
        const int pageLines = rows.first();
        const int total = std::max(1, (filled + pageLines - 1) / pageLines);
        for (int p = 0; p < rows.size(); ++p) {
            const ReportPage &page = doc.pages[p];
            QCOMPARE(rowsOn(page, paper), rows[p]);
            QCOMPARE(footerOf(page, paper), expectedFooter(paper, p + 1, total));
            const int first = p * pageLines + 1, last = p * pageLines + pageLines;
            QCOMPARE(textOf(page, u"txt小計"_s), pageSum(paper, first, last, filled, subtotals));
            QStringList names;
            for (int n = first; n <= std::min(filled, last); ++n)
                names << (subtotals.contains(n) ? u" 小 計"_s : u"部品%1 六角ボルト M%1"_s.arg(n));
            QCOMPARE(textsOf(page, nameField(paper)), names);
            QCOMPARE(textOf(page, u"txt顧客名"_s), u"株式会社 見本商事"_s);
            QCOMPARE(textOf(page, u"txt合計金額"_s), u"¥1,234,567"_s);
            QCOMPARE(textOf(page, u"txtメモ"_s), u"納期はご相談ください。"_s);
        }
    }

    void colours_data()
    {
        QTest::addColumn<Paper>("paper");
        QTest::addColumn<bool>("layoutRow");
        QTest::newRow("A4 type B") << Paper::A4B << false;
        QTest::newRow("A4 type B, layout row") << Paper::A4B << true;
        QTest::newRow("A4 type C") << Paper::A4C << false;
        QTest::newRow("A4 type C, layout row") << Paper::A4C << true;
        QTest::newRow("A5") << Paper::A5 << false;
        QTest::newRow("A5, layout row") << Paper::A5 << true;
    }
    // The bars, the notes, every line and box in the layout's own green or blue, or in the layout row's
    // colour pair; the page labels keep their green and the page numbers stay black.
    void colours()
    {
        QFETCH(Paper, paper);
        QFETCH(bool, layoutRow);
        PrintFixture f;
        f.setLines(lines(20, {10}));
        if (layoutRow)
            f.addLayoutRow(keyOf(paper), {{u"白紙罫線色"_s, Value(255)},
                                          {u"タイトル文字色"_s, Value(16777215)},
                                          {u"タイトル位置"_s, Value(u"右"_s)},
                                          {u"タイトル1"_s, Value(u"御見積書"_s)}});
        const QColor fill = layoutRow ? Red : color(defaultFill(paper));
        for (const bool taxOn : {true, false}) {
            f.state.Cfg税計算 = taxOn;
            const ReportDocument doc = run(paper, f.state);
            for (const ReportPage &page : doc.pages) {
                for (const QString &bar : barsOf(paper)) {
                    const PageText *t = page.text(bar);
                    if (!taxOn && (bar == u"lbl税" || bar == u"lbl税抜計")) {
                        QVERIFY2(!t, qPrintable(bar));
                        continue;
                    }
                    // The seal captions' cells are filled even when empty.
                    QVERIFY2(t, qPrintable(bar));
                    QVERIFY2(t->backColor == fill, qPrintable(bar));
                    QVERIFY2(t->foreColor == White, qPrintable(bar));
                }
                if (!taxOn)
                    for (const QString &note : notesOf(paper))
                        QVERIFY2(page.text(note)->foreColor == fill, qPrintable(note));
                checkRuling(page, fill);
                QCOMPARE(page.lines(u"Line1"_s).value(0)->stroke.style, LineStyle::Dash);
                QCOMPARE(page.text(u"Label19"_s)->foreColor, PageLabelGreen);
                QCOMPARE(page.text(u"Label20"_s)->foreColor, PageLabelGreen);
                QCOMPARE(page.text(u"Field1"_s)->foreColor, Black);
                QCOMPARE(page.text(u"tcp"_s)->foreColor, Black);
                QVERIFY(!page.text(u"Label19"_s)->backColor);
                QCOMPARE(page.text(u"txt顧客名"_s)->foreColor, Black);
                QVERIFY(!page.text(u"txt顧客名"_s)->backColor);
            }
            // The header's lines and boxes (types B and C: 8 and 2, A5: 4 and 1), the 7 lines of every row,
            // filled or not, and the footer's line.
            QPoint count;
            checkRuling(doc.pages[0], fill, &count);
            const QPoint header = paper == Paper::A5 ? QPoint(4, 1) : QPoint(8, 2);
            QCOMPARE(count, header + QPoint(7 * rowsOn(doc.pages[0], paper) + 1, 0));
            QCOMPARE(rowsOn(doc.pages[0], paper), paper == Paper::A4B ? 30 : paper == Paper::A4C ? 15 : 10);
        }

        // The title and the header's sizes.
        f.state.Cfg税計算 = true;
        const ReportPage page = run(paper, f.state).pages[0];
        const PageText *title = page.text(u"lblタイトル"_s);
        const double titleLeft = layoutRow || paper != Paper::A5 ? 8200 : 8360;
        QCOMPARE(title->text, layoutRow ? u"御見積書"_s : u"見積書"_s);
        QCOMPARE(title->rect.left(), origin(paper).x() + titleLeft);
        if (!layoutRow) {
            QCOMPARE(page.text(u"txt顧客名"_s)->font.size, paper == Paper::A5 ? 14.0 : 16.0);
            QCOMPARE(page.text(u"txt顧客情報"_s)->font.size, 12.0);
            QCOMPARE(page.text(u"txt自社名"_s)->font.size, 16.0);
            QCOMPARE(page.text(u"txt自社名"_s)->font.bold, true);
            QCOMPARE(page.text(u"txt自社情報"_s)->font.size, 10.0);
        }
    }

    // With a layout row the seal captions of types B and C print its texts on their bars.
    void sealCaptions()
    {
        for (const Paper paper : {Paper::A4B, Paper::A4C}) {
            PrintFixture f;
            f.addLayoutRow(keyOf(paper),
                           {{u"印鑑タイトル1"_s, Value(u"担当"_s)}, {u"印鑑タイトル3"_s, Value(u"承認"_s)}});
            const ReportPage page = run(paper, f.state).pages[0];
            QCOMPARE(textsOf(page, u"txt印鑑1"_s), QStringList{u"担当"_s});
            QCOMPARE(textsOf(page, u"txt印鑑2"_s), QStringList{QString()});
            QCOMPARE(textsOf(page, u"txt印鑑3"_s), QStringList{u"承認"_s});
            QVERIFY(page.text(u"txt印鑑2"_s)->backColor);
        }
    }

    void amountBlock_data()
    {
        QTest::addColumn<Paper>("paper");
        QTest::addColumn<bool>("taxOn");
        QTest::addColumn<QRect>("total");       // the quoted amount
        QTest::addColumn<QPoint>("net");        // tax on
        QTest::addColumn<QPoint>("tax");        // tax on
        QTest::addColumn<QList<int>>("labels"); // tops of the total's, the net's and the tax's labels
        QTest::addColumn<QLine>("rule");
        QTest::addColumn<int>("header");
        QTest::newRow("A4 type B, on")
            << Paper::A4B << true << QRect(1772, 3980, 2622, 320) << QPoint(1772, 3400) << QPoint(1772, 3730)
            << QList<int>{4000, 3430, 3730} << QLine(283, 4310, 4500, 4310) << 4880;
        QTest::newRow("A4 type B, off")
            << Paper::A4B << false << QRect(1772, 3560, 2622, 284) << QPoint() << QPoint() << QList<int>{3600}
            << QLine(90, 3910, 4500, 3910) << 4820;
        QTest::newRow("A4 type C, on")
            << Paper::A4C << true << QRect(1772, 3980, 2622, 320) << QPoint(1772, 3400) << QPoint(1772, 3730)
            << QList<int>{4000, 3430, 3730} << QLine(283, 4310, 4500, 4310) << 4880;
        QTest::newRow("A4 type C, off")
            << Paper::A4C << false << QRect(1772, 3560, 2622, 284) << QPoint() << QPoint() << QList<int>{3600}
            << QLine(90, 3910, 4500, 3910) << 4820;
        QTest::newRow("A5, on") << Paper::A5 << true << QRect(1200, 2450, 2622, 320) << QPoint(1200, 1850)
                                << QPoint(1200, 2150) << QList<int>{2450, 1850, 2150}
                                << QLine(283, 2780, 3500, 2780) << 3160;
        QTest::newRow("A5, off") << Paper::A5 << false << QRect(800, 1860, 2622, 320) << QPoint() << QPoint()
                                 << QList<int>{1850} << QLine(283, 2190, 3500, 2190) << 3100;
        QTest::newRow("B5, on") << Paper::B5 << true << QRect(1740, 4360, 2622, 320) << QPoint(1740, 3750)
                                << QPoint(1740, 4060) << QList<int>{4360, 3730, 4030}
                                << QLine(50, 4680, 4700, 4680) << 5300;
        QTest::newRow("B5, off") << Paper::B5 << false << QRect(1488, 3760, 2622, 283) << QPoint() << QPoint()
                                 << QList<int>{3800} << QLine(80, 4100, 4150, 4100) << 5300;
    }
    // Where the amounts, their labels, the tax note and the rule go by the tax setting, and how high the
    // header is.
    void amountBlock()
    {
        QFETCH(Paper, paper);
        QFETCH(bool, taxOn);
        QFETCH(QRect, total);
        QFETCH(QPoint, net);
        QFETCH(QPoint, tax);
        QFETCH(QList<int>, labels);
        QFETCH(QLine, rule);
        QFETCH(int, header);
        PrintFixture f;
        f.state.Cfg税計算 = taxOn;
        f.setLines(lines(3));
        const ReportPage page = run(paper, f.state).pages[0];
        const QPointF o = origin(paper);

        QCOMPARE(page.text(u"txt合計金額"_s)->rect, QRectF(total).translated(o));
        QCOMPARE(page.text(u"lbl合計"_s)->rect.top(), o.y() + labels[0]);
        const PageLine *line = page.lines(u"Line合計"_s).value(0);
        QCOMPARE(line->from, o + QPointF(rule.p1()));
        QCOMPARE(line->to, o + QPointF(rule.p2()));
        const QString netField = paper == Paper::B5 ? u"txt税抜合計"_s : u"txt税抜計"_s;
        if (taxOn) {
            QCOMPARE(page.text(netField)->rect.topLeft(), o + QPointF(net));
            QCOMPARE(page.text(netField)->text, u"1,175,778"_s);
            QCOMPARE(page.text(u"txt税額"_s)->rect.topLeft(), o + QPointF(tax));
            QCOMPARE(page.text(u"txt税額"_s)->text, u"58,789"_s);
            QCOMPARE(page.text(u"lbl税抜計"_s)->rect.top(), o.y() + labels[1]);
            QCOMPARE(page.text(u"lbl税"_s)->rect.top(), o.y() + labels[2]);
            QVERIFY(!page.text(u"Lbl税メッセージ"_s));
            if (paper == Paper::A5)
                for (const auto label : {u"lbl合計", u"lbl税抜計", u"lbl税"})
                    QCOMPARE(page.text(QString::fromUtf16(label))->rect.height(), 300.0);
        } else {
            QVERIFY(!page.text(netField));
            QVERIFY(!page.text(u"txt税額"_s));
            QVERIFY(!page.text(u"lbl税抜計"_s));
            QVERIFY(!page.text(u"lbl税"_s));
            // 外税 with a tax amount: the note that the tax is not included.
            const PageText *note = page.text(u"Lbl税メッセージ"_s);
            QVERIFY(note);
            if (paper == Paper::A5)
                QCOMPARE(note->rect.top(), o.y() + 2400);
        }

        // The rows start below the header, whose bars print whole though they reach past it when the tax
        // is off; the rows' dividers are drawn over them, unbroken.
        const QString divider = paper == Paper::B5 ? u"Line26"_s : u"Line13"_s;
        QCOMPARE(page.lines(divider).value(0)->from.y(), o.y() + header);
        if (paper == Paper::B5) {
            const PageBox *band = page.boxes(u"Shape2"_s).value(0);
            QCOMPARE(band->rect, QRectF(o + QPointF(10, 4890), QSizeF(9080, 425)));
            QVERIFY(drawnAt(page, divider) > drawnAt(page, u"Shape2"_s));
        } else {
            const QString heading = paper == Paper::A5 ? u"lbl商品名"_s : u"Lbl商品名"_s;
            const PageText *bar = page.text(heading);
            const double barTop = paper == Paper::A5 ? 2800 : 4500,
                         barHeight = paper == Paper::A5 ? 354 : 350;
            QCOMPARE(bar->rect.top(), o.y() + barTop);
            QCOMPARE(bar->rect.height(), barHeight);
            QVERIFY(drawnAt(page, divider) > drawnAt(page, heading));
        }
    }

    // The shapes of the date-and-number box that the page header moves.
    void theDateBoxMoves()
    {
        const struct {
            Paper paper;
            QRectF box;
        } cases[] = {{Paper::A4B, {7016, 590, 3047, 637}},
                     {Paper::A4C, {7016, 590, 3047, 638}},
                     {Paper::A5, {7157, 590, 3048, 600}}};
        for (const auto &c : cases) {
            PrintFixture f;
            f.setLines(lines(40));
            for (const ReportPage &page : run(c.paper, f.state).pages)
                QCOMPARE(page.boxes(u"Shape3"_s).value(0)->rect, c.box.translated(origin(c.paper)));
        }
    }

    // A5 has no subject, conditions or seal boxes: none of them prints, whatever the quotation and the
    // layout row hold.
    void a5PrintsNoSubjectConditionsOrSeals()
    {
        PrintFixture f;
        f.setLines(lines(3));
        f.addLayoutRow(u"MA5"_s,
                       {{u"印鑑タイトル1"_s, Value(u"担当"_s)}, {u"印鑑タイトル2"_s, Value(u"検印"_s)}});
        const ReportPage page = run(Paper::A5, f.state).pages[0];
        QStringList shown;
        for (const PageItem &item : page.items)
            if (const auto *t = std::get_if<PageText>(&item))
                shown << t->text;
        for (const QString &absent : {u"事務所改装工事"_s, u"お見積後30日"_s, u"月末締め翌月末払い"_s,
                                      u"貴社指定場所"_s, u"ご注文後2週間"_s, u"担当"_s, u"検印"_s})
            QVERIFY2(!shown.contains(absent), qPrintable(absent));
        QVERIFY(shown.contains(u"株式会社 見本商事"_s));
        QVERIFY(shown.contains(u"123"_s));
    }

    // TM 100 asks for a top margin of 1267 twips, past what A5's rows and footer leave: the margin gives
    // way and every page keeps its ten rows and its footer.
    void a5TopOffsetPastItsLimit()
    {
        PrintFixture f;
        f.setLines(lines(100));
        f.addLayoutRow(u"MA5"_s, {{u"TM"_s, Value(100)}});
        const std::unique_ptr<QuotationReport> report = make(Paper::A5, f.state);
        const ReportDocument doc = report->run();
        QCOMPARE(report->margins().top(), 700 + 567);
        QCOMPARE(doc.pages.size(), 10);
        const double footerTop = 8418.9 - 400 - 975;
        for (const ReportPage &page : doc.pages) {
            QCOMPARE(rowsOn(page, Paper::A5), 10);
            const double lastRow = page.lines(u"Line2"_s).last()->from.y();
            QVERIFY(lastRow <= footerTop);
            QVERIFY(qAbs(page.text(u"Label19"_s)->rect.top() - (footerTop + 567)) < 0.01);
            // The header as far down as the page allows, below where it stands without the offset.
            const double top = page.text(u"txtCday"_s)->rect.top() - 630;
            QVERIFY(qAbs(top - (footerTop - 3160 - 10 * 300)) < 0.01);
            QVERIFY(top > 700);
        }
    }

    void b5Unit_data()
    {
        QTest::addColumn<QString>("unit");
        QTest::addColumn<QString>("printed");
        QTest::newRow("one") << u"個"_s << u"個"_s;
        QTest::newRow("four characters") << u"ケース"_s + u"入"_s << u"ケース入"_s;
        QTest::newRow("five: four") << u"パレット便"_s << u"パレット"_s;
        QTest::newRow("half-width, six") << u"ｾｯﾄ販売品"_s << u"ｾｯﾄ販"_s;
        QTest::newRow("latin") << u"units"_s << u"unit"_s;
        // Characters, not code units: a kana with its combining sound mark is one.
        QTest::newRow("combining mark")
            << u"か\u3099か\u3099か\u3099か\u3099か"_s << u"か\u3099か\u3099か\u3099か\u3099"_s;
    }
    // The unit cut to four characters, not bytes: four double-byte characters print whole.
    void b5Unit()
    {
        QFETCH(QString, unit);
        QFETCH(QString, printed);
        PrintFixture f;
        QuotationLine l = line(1);
        l.単位 = Value(unit);
        f.setLines({l, line(2)});
        const ReportPage page = run(Paper::B5, f.state).pages[0];
        QCOMPARE(textsOf(page, u"txt単位"_s), (QStringList{printed, u"個"_s}));
    }

    void productName_data()
    {
        QTest::addColumn<Paper>("paper");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("printed");
        QTest::addColumn<double>("size");
        const QString a = u"あ"_s;
        QTest::newRow("B5, 40 bytes") << Paper::B5 << a.repeated(20) << a.repeated(20) << 12.0;
        QTest::newRow("B5, 41 bytes") << Paper::B5 << a.repeated(20) + u"A" << a.repeated(20) + u"A" << 9.0;
        QTest::newRow("B5, 60 bytes") << Paper::B5 << a.repeated(30) << a.repeated(25) << 9.0;
        QTest::newRow("A4 type C, 36 bytes") << Paper::A4C << a.repeated(18) << a.repeated(18) << 12.0;
        QTest::newRow("A4 type C, 37 bytes")
            << Paper::A4C << a.repeated(18) + u"A" << a.repeated(18) + u"A" << 10.0;
        QTest::newRow("A4 type C, 60 bytes") << Paper::A4C << a.repeated(30) << a.repeated(25) << 10.0;
    }
    // B5 cuts names over 40 bytes to 50 at 9 points; type C, in rows of 14.5 points, prints its names at
    // 12 or, over 36 bytes, cut to 50 at 10.
    void productName()
    {
        QFETCH(Paper, paper);
        QFETCH(QString, name);
        QFETCH(QString, printed);
        QFETCH(double, size);
        PrintFixture f;
        QuotationLine l = line(1);
        l.品名 = Value(name);
        f.setLines({l, line(2)});
        const ReportPage page = run(paper, f.state).pages[0];
        const QList<const PageText *> names = page.texts(nameField(paper));
        QCOMPARE(names[0]->text, printed);
        QCOMPARE(names[0]->font.size, size);
        QCOMPARE(names[1]->font.size, 12.0);
        QCOMPARE(page.text(u"txt金額"_s)->font.size, paper == Paper::A4C ? 14.5 : 12.0);
    }

    void b5Title_data()
    {
        QTest::addColumn<QString>("position"); // empty: no layout row
        QTest::addColumn<double>("left");
        QTest::newRow("no layout row") << QString() << 6870.0;
        QTest::newRow("左") << u"左"_s << 350.0;
        QTest::newRow("中央") << u"中央"_s << 3260.0;
        QTest::newRow("右") << u"右"_s << 6440.0;
        QTest::newRow("anything else") << u"下"_s << 6440.0;
    }
    void b5Title()
    {
        QFETCH(QString, position);
        QFETCH(double, left);
        PrintFixture f;
        if (!position.isEmpty())
            f.addLayoutRow(u"MB5"_s, {{u"タイトル位置"_s, Value(position)}, {u"タイトル1"_s, Value(u""_s)}});
        const PageText *title = run(Paper::B5, f.state).pages[0].text(u"lblタイトル"_s);
        QCOMPARE(title->text, u"見積書"_s);
        QCOMPARE(title->rect.left(), 800 + left);
        QCOMPARE(title->font, (ReportFont{rpt見積書B5::FixedGothic, 18, true}));
    }

    // B5's own header and rows: its sizes without a row, the company name not bold, the heading of the
    // four number columns whole, the cells in the middle of their rows, the memo in the footer, black
    // without a row.
    void b5HeaderAndRows()
    {
        PrintFixture f;
        f.setLines(lines(12, {5}));
        const ReportDocument doc = run(Paper::B5, f.state);
        const ReportPage &page = doc.pages[0];
        QCOMPARE(page.text(u"txt顧客情報"_s)->font.size, 12.0);
        QCOMPARE(page.text(u"txt顧客名"_s)->font.size, 16.0);
        QCOMPARE(page.text(u"txt自社名"_s)->font, (ReportFont{QuotationReport::Mincho, 16, false}));
        QCOMPARE(page.text(u"txt自社情報"_s)->font.size, 11.0);
        const PageText *headings = page.text(u"Lbl数量"_s);
        QCOMPARE(headings->text, u"  数　量     単位      単　価　   　  金   額　"_s);
        QCOMPARE(headings->text.size(), 34);
        for (const QString &cell : {u"txt品名"_s, u"txt数量"_s, u"txt単位"_s, u"txt単価"_s, u"txt金額"_s})
            QCOMPARE(page.text(cell)->verticalAlign, VAlign::Middle);
        QCOMPARE(page.text(u"txt小計"_s)->verticalAlign, VAlign::Middle);
        // A subtotal row: bold name and amount, no quantity, unit or price.
        const QList<const PageText *> names = page.texts(u"txt品名"_s);
        QVERIFY(names[4]->font.bold && !names[3]->font.bold);
        QVERIFY(page.texts(u"txt金額"_s)[4]->font.bold);
        QCOMPARE(page.texts(u"txt数量"_s).size(), 9); // ten rows of lines on page 1, one a subtotal
        QCOMPARE(textOf(page, u"txtメモ"_s), u"納期はご相談ください。"_s);
        // 13 lines and 3 boxes in the header, 7 lines a row, one in the footer.
        QPoint count;
        checkRuling(page, Black, &count);
        QCOMPARE(count, QPoint(13 + 7 * 10 + 1, 3));
        QCOMPARE(page.lines(u"Line1"_s).value(0)->stroke.style, LineStyle::Dash);
        for (const QString &label : {u"lblタイトル"_s, u"Lbl商品名"_s, u"Lbl数量"_s})
            QCOMPARE(page.text(label)->foreColor, Black);
        QCOMPARE(footerOf(doc.pages[1], Paper::B5), u"Page :2/2"_s);
        // Rows of 610, the first below the 5300 header.
        const QList<const PageLine *> rules = page.lines(u"Line25"_s);
        QCOMPARE(rules[0]->from.y(), 900 + 5300 + 600);
        QCOMPARE(rules[1]->from.y() - rules[0]->from.y(), 610.0);
    }

    // A layout row's colour: B5's lines, title and two heading labels, nothing else and no bars.
    void b5LayoutRowColour()
    {
        PrintFixture f;
        f.setLines(lines(3));
        f.addLayoutRow(u"MB5"_s, {{u"白紙罫線色"_s, Value(255)}, {u"印鑑タイトル2"_s, Value(u"検印"_s)}});
        const ReportPage page = run(Paper::B5, f.state).pages[0];
        checkRuling(page, Red);
        for (const QString &label : {u"lblタイトル"_s, u"Lbl商品名"_s, u"Lbl数量"_s})
            QCOMPARE(page.text(label)->foreColor, Red);
        for (const PageItem &item : page.items)
            if (const auto *t = std::get_if<PageText>(&item)) {
                QVERIFY2(!t->backColor, qPrintable(t->control));
                if (!t->control.startsWith(u"lblタイトル") && !t->control.startsWith(u"Lbl商品名") &&
                    !t->control.startsWith(u"Lbl数量"))
                    QVERIFY2(t->foreColor == Black, qPrintable(t->control));
            }
        QCOMPARE(textsOf(page, u"txt印鑑2"_s), QStringList{u"検印"_s});
    }

    // B5 sums its amounts as they print, in whole yen: 0.5 and 1.5 print as 1 and 2, and the page shows 3.
    void b5SumsTheAmountsAsPrinted()
    {
        QList<QuotationLine> two{line(1), line(2)};
        two[0].金額 = Value(Currency::fromRaw(Currency::Scale / 2));
        two[1].金額 = Value(Currency::fromRaw(Currency::Scale * 3 / 2));
        for (const Paper paper : {Paper::B5, Paper::A4B}) {
            PrintFixture f;
            f.setLines(two);
            const ReportPage page = run(paper, f.state).pages[0];
            QCOMPARE(textsOf(page, u"txt金額"_s), (QStringList{u"1"_s, u"2"_s}));
            // The frame sums the stored amounts: 2, where B5 shows 3.
            QCOMPARE(textOf(page, u"txt小計"_s), paper == Paper::B5 ? u"3"_s : u"2"_s);
        }
    }

    // The largest amounts the quotation allows print whole in every number cell (the IPA digits are wider
    // than the columns were made for): a number is never cut to its leading digits.
    void largestNumbers_data()
    {
        QTest::addColumn<Paper>("paper");
        QTest::addColumn<bool>("taxOn");
        for (const auto &[name, paper] : {std::pair{"A4", Paper::A4},
                                          {"A4 type B", Paper::A4B},
                                          {"A4 type C", Paper::A4C},
                                          {"A5", Paper::A5},
                                          {"B5", Paper::B5}}) {
            QTest::addRow("%s, tax on", name) << paper << true;
            QTest::addRow("%s, tax off", name) << paper << false;
        }
    }
    void largestNumbers()
    {
        QFETCH(Paper, paper);
        QFETCH(bool, taxOn);
        PrintFixture f;
        f.state.Cfg税計算 = taxOn;
        f.state.Cfg小数 = u"数量+単価"_s;
        const Value largest(Currency::fromYen(9999999999));
        f.state.Prn税抜計 = f.state.Prn消費税 = f.state.Prn見積金額 = largest;
        QuotationLine big = lineWith(Value(999999.99), Value(*Currency::fromDouble(99999999.99)));
        big.金額 = largest;
        f.setLines({big, big});
        const std::unique_ptr<QuotationReport> report = make(paper, f.state);
        const ReportDocument doc = report->run();
        const QList<const PageText *> numbers = numbersOf(doc.pages[0]);
        QVERIFY(numbers.size() >= 6);
        for (const PageText *t : numbers)
            QCOMPARE(shownOf(*t), t->text);
    }

    void fixedCaptions_data()
    {
        QTest::addColumn<Paper>("paper");
        QTest::addColumn<bool>("taxOn");
        QTest::addColumn<QStringList>("smaller"); // the captions that print below their own size
        // In IPA P明朝: "税　抜　計" is 1450 twips wide at 14.5 points bold, in boxes of 1347 and 1346; on B5
        // "件　　　名" 1150 in 1020, "小　計" 870 at 14.5 in 850, "Page :" 663 in 567 and the spaced
        // "品　名" heading 1718 in 1701.
        const QStringList b5Off{u"Label28"_s, u"Lbl商品名"_s, u"Label53"_s, u"Label51"_s};
        const QStringList b5{u"Label28"_s, u"lbl税抜計"_s, u"Lbl商品名"_s, u"Label53"_s, u"Label51"_s};
        QTest::newRow("A4 plain, tax on") << Paper::A4 << true << QStringList{u"lbl税抜計"_s};
        QTest::newRow("A4 plain, tax off") << Paper::A4 << false << QStringList();
        QTest::newRow("A4 type B, tax on") << Paper::A4B << true << QStringList();
        QTest::newRow("A4 type B, tax off") << Paper::A4B << false << QStringList();
        QTest::newRow("A4 type C, tax on") << Paper::A4C << true << QStringList();
        QTest::newRow("A4 type C, tax off") << Paper::A4C << false << QStringList();
        QTest::newRow("A5, tax on") << Paper::A5 << true << QStringList();
        QTest::newRow("A5, tax off") << Paper::A5 << false << QStringList();
        QTest::newRow("B5, tax on") << Paper::B5 << true << b5;
        QTest::newRow("B5, tax off") << Paper::B5 << false << b5Off;
    }
    // Every fixed caption of the five layouts shows whole on one line in its box; those too wide for
    // their box at their own size print smaller, the rest at their own.
    void fixedCaptions()
    {
        QFETCH(Paper, paper);
        QFETCH(bool, taxOn);
        QFETCH(QStringList, smaller);
        PrintFixture f;
        f.state.Cfg税計算 = taxOn;
        f.setLines(lines(3));
        const std::unique_ptr<QuotationReport> report = make(paper, f.state);
        const ReportDocument doc = report->run();
        QStringList shrunk;
        int captions = 0;
        for (const PageItem &item : doc.pages[0].items) {
            const auto *t = std::get_if<PageText>(&item);
            const ReportControl *c = t ? report->control(t->control) : nullptr;
            if (!c || c->kind() != ReportControl::Kind::Label)
                continue;
            ++captions;
            QCOMPARE(shownOf(doc.pages[0], t->control), t->text);
            const double own = static_cast<const ReportLabel *>(c)->font().size;
            if (t->font.size < own)
                shrunk << t->control;
        }
        QVERIFY(captions > 10);
        QCOMPARE(shrunk, smaller);
    }

    void pdf_data()
    {
        QTest::addColumn<Paper>("paper");
        QTest::addColumn<int>("pages");
        QTest::addColumn<QString>("size");   // pdfinfo's page size
        QTest::addColumn<QString>("footer"); // of page %1 of %2
        QTest::addColumn<QColor>("ink");     // of the bars, or of the ruling
        QTest::newRow("A4 type B") << Paper::A4B << 4 << u"595\\.2\\d* x 841\\.8\\d*"_s
                                   << u"Page\\s+%1\\s*/\\s*%2"_s << color(4673588);
        QTest::newRow("A4 type C") << Paper::A4C << 7 << u"595\\.2\\d* x 841\\.8\\d*"_s
                                   << u"Page\\s+%1\\s*/\\s*%2"_s << color(12426359);
        QTest::newRow("A5") << Paper::A5 << 10 << u"595\\.2\\d* x 420\\.9\\d*"_s << u"Page\\s+%1\\s*/\\s*%2"_s
                            << color(7771989);
        QTest::newRow("B5") << Paper::B5 << 10 << u"515\\.9\\d* x 728\\.5\\d*"_s
                            << u"Page\\s*:\\s*%1\\s*/\\s*%2"_s << Red;
    }
    // The 100-line quotation as a PDF: its pages, their size, its texts, and page 1's bars (B5: its
    // ruling in the layout row's red) in their colour.
    void pdf()
    {
        QFETCH(Paper, paper);
        QFETCH(int, pages);
        QFETCH(QString, size);
        QFETCH(QString, footer);
        QFETCH(QColor, ink);
        PrintFixture f;
        f.setLines(lines(100, {10, 50}));
        if (paper == Paper::B5)
            f.addLayoutRow(u"MB5"_s, {{u"白紙罫線色"_s, Value(255)}});
        QTemporaryDir out;
        const QString path = out.filePath(u"見積書.pdf"_s);
        ReportOutput::writePdf(run(paper, f.state), path);

        const QString info = poppler(u"pdfinfo"_s, {path});
        QVERIFY2(info.contains(QRegularExpression(u"Pages:\\s+%1\\n"_s.arg(pages))), qPrintable(info));
        QVERIFY2(info.contains(QRegularExpression(u"Page size:\\s+%1 pts"_s.arg(size))), qPrintable(info));
        const QString text = poppler(u"pdftotext"_s, {u"-layout"_s, path, u"-"_s});
        QVERIFY(text.contains(u"部品1 六角ボルト M1"_s));
        QVERIFY(text.contains(u"部品99 六角ボルト M99"_s));
        QVERIFY(text.contains(u"¥1,234,567"_s));
        QVERIFY(text.contains(u"納期はご相談ください。"_s));
        for (int p = 1; p <= pages; ++p)
            QVERIFY2(text.contains(QRegularExpression(footer.arg(p).arg(pages))), qPrintable(text));

        const QString png = out.filePath(u"page"_s);
        poppler(u"pdftoppm"_s, {u"-r"_s, u"60"_s, u"-f"_s, u"1"_s, u"-l"_s, u"1"_s, u"-png"_s, path, png});
        const QImage image(png + (pages >= 10 ? u"-01.png"_s : u"-1.png"_s));
        QVERIFY(!image.isNull());
        int inked = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                if (qAbs(c.red() - ink.red()) + qAbs(c.green() - ink.green()) + qAbs(c.blue() - ink.blue()) <
                    30)
                    ++inked;
            }
        QVERIFY2(inked > (paper == Paper::B5 ? 1000 : 3000), qPrintable(QString::number(inked)));
    }
};

QTEST_MAIN(TestLayouts)
#include "tst_layouts.moc"
