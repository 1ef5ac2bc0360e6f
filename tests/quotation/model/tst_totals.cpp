/*
 * Checks CalcTotals, which turns a quotation's lines and tax settings into net, tax, total, quoted
 * amount and subtotals. Most cases are written as short lists of L, which linesOf expands to the
 * hundred lines a quotation has, and the results are compared exactly, as Currency values or Null.
 * The expected figures follow a tax rate of 5 percent. Null and zero are different results
 * throughout, and the quoted amount has a third state, in which the calculation leaves it alone.
 */
#include "quotation/model/QuotationTotals.h"

#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

// A line by its amount in yen (none: no amount), whether it is tax-exempt and whether it is a subtotal.
struct L {
    // No value leaves the line's amount Null, which is not the same as an amount of 0; an L
    // written as {} becomes a blank line.
    std::optional<double> yen;
    bool exempt = false;
    bool subtotal = false;
};

QList<QuotationLine> linesOf(const QList<L> &given)
{
    QList<QuotationLine> lines;
    for (const L &l : given) {
        QuotationLine line;
        if (l.yen)
            line.金額 = Value(*Currency::fromDouble(*l.yen));
        line.非課税 = l.exempt;
        line.小計 = l.subtotal;
        lines << line;
    }
    // The rest of the hundred lines are blank.
    while (lines.size() < 100)
        lines << QuotationLine();
    return lines;
}

Value yen(double amount)
{
    return Value(*Currency::fromDouble(amount));
}

// The worked example: two products, their subtotal, one exempt item.
const QList<L> example{{1000}, {234}, {std::nullopt, false, true}, {500, true}};

} // namespace

// Both types are used as columns of test data, which QTest keeps in a QVariant.
Q_DECLARE_METATYPE(Value)
Q_DECLARE_METATYPE(QList<L>)

class TotalsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void totals_data()
    {
        QTest::addColumn<QList<L>>("lines");
        QTest::addColumn<bool>("taxOn");
        QTest::addColumn<QString>("category");
        QTest::addColumn<QString>("rounding");
        QTest::addColumn<Value>("net");
        QTest::addColumn<Value>("tax");
        QTest::addColumn<Value>("total");

        const Value none;
        // Tax falls on 1000 + 234 = 1234 and gives 61.7, rounded to 62. The exempt 500 joins the
        // net, 1734, and the tax is added on top: 1796.
        QTest::newRow("外税 四捨五入")
            << example << true << u"外税"_s << u"四捨五入"_s << yen(1734) << yen(62) << yen(1796);
        QTest::newRow("外税 切り捨て")
            << example << true << u"外税"_s << u"切り捨て"_s << yen(1734) << yen(61) << yen(1795);
        QTest::newRow("外税 切り上げ")
            << example << true << u"外税"_s << u"切り上げ"_s << yen(1734) << yen(62) << yen(1796);
        // Here the prices already contain the tax: 1234 × 5 / 105 = 58.76, rounded to 59. The
        // total stays 1734 and the net is what remains, 1175.
        QTest::newRow("内税 四捨五入")
            << example << true << u"内税"_s << u"四捨五入"_s << yen(1175) << yen(59) << yen(1734);
        // Rounding the tax down to 58 raises the net to 1176, so that net and tax still add up to
        // 1734.
        QTest::newRow("内税 切り捨て")
            << example << true << u"内税"_s << u"切り捨て"_s << yen(1176) << yen(58) << yen(1734);
        QTest::newRow("内税 切り上げ")
            << example << true << u"内税"_s << u"切り上げ"_s << yen(1175) << yen(59) << yen(1734);
        // No tax applies, so the tax is Null and not 0, and net and total are equal.
        QTest::newRow("非課税") << example << true << u"非課税"_s << u"四捨五入"_s << yen(1734) << none
                                << yen(1734);
        QTest::newRow("empty category")
            << example << true << QString() << u"切り上げ"_s << yen(1734) << none << yen(1734);
        // With tax switched off the net is Null as well and the total stands alone.
        QTest::newRow("tax off") << example << false << u"外税"_s << u"四捨五入"_s << none << none
                                 << yen(1734);
        QTest::newRow("内税 1,050") << QList<L>{{1050}} << true << u"内税"_s << u"四捨五入"_s << yen(1000)
                                    << yen(50) << yen(1050);
        // A tax of 617.25 tells rounding up (618) from the other two modes (617), just as 61.7
        // above tells rounding down from the others.
        QTest::newRow("617.25 四捨五入") << QList<L>{{12345}} << true << u"外税"_s << u"四捨五入"_s
                                         << yen(12345) << yen(617) << yen(12962);
        QTest::newRow("617.25 切り捨て") << QList<L>{{12345}} << true << u"外税"_s << u"切り捨て"_s
                                         << yen(12345) << yen(617) << yen(12962);
        QTest::newRow("617.25 切り上げ") << QList<L>{{12345}} << true << u"外税"_s << u"切り上げ"_s
                                         << yen(12345) << yen(618) << yen(12963);
        // The category is a taxed one, so the tax is a real 0, unlike the Null of 非課税.
        QTest::newRow("exempt only") << QList<L>{{800, true}} << true << u"外税"_s << u"四捨五入"_s
                                     << yen(800) << yen(0) << yen(800);
        // Blank lines do not end the sum, whereas they do end the lines that QuotationStore saves.
        QTest::newRow("below a blank line") << QList<L>{{100}, {}, {}, {200}} << true << u"外税"_s
                                            << u"切り捨て"_s << yen(300) << yen(15) << yen(315);
        // The tax is -61.7. Rounding up goes away from zero, to -62; a plain ceiling would give
        // -61.
        QTest::newRow("negative tax rounds away") << QList<L>{{-1234}} << true << u"外税"_s << u"切り上げ"_s
                                                  << yen(-1234) << yen(-62) << yen(-1296);
        // A total of zero is reported as Null, and the tax with it, while the net stays 0.
        QTest::newRow("cancelling out")
            << QList<L>{{100}, {-100}} << true << u"外税"_s << u"四捨五入"_s << yen(0) << none << none;
        // Tax is off here too, yet the net is 0 and not Null: the zero total takes precedence over
        // the switch.
        QTest::newRow("no amounts") << QList<L>{} << false << u"外税"_s << u"四捨五入"_s << yen(0) << none
                                    << none;
    }
    void totals()
    {
        QFETCH(QList<L>, lines);
        QFETCH(bool, taxOn);
        QFETCH(QString, category);
        QFETCH(QString, rounding);
        QFETCH(Value, net);
        QFETCH(Value, tax);
        QFETCH(Value, total);
        // Rounding comes before category in the settings, the reverse of the data columns. Both
        // are texts, so swapping them would still compile.
        const QuotationTotals t = CalcTotals(linesOf(lines), {taxOn, rounding, category, true});
        QCOMPARE(t.税抜計, net);
        QCOMPARE(t.消費税, tax);
        QCOMPARE(t.合計, total);
        // Edited lines: the quoted amount follows the total, and is emptied with a zero total.
        QVERIFY(t.見積金額);
        QCOMPARE(*t.見積金額, total);
    }

    void quotedAmountKeptUnlessEdited_data()
    {
        QTest::addColumn<QList<L>>("lines");
        QTest::addColumn<bool>("kept");
        QTest::newRow("a total") << QList<L>{{500}} << true;
        QTest::newRow("zero total empties it") << QList<L>{} << false;
    }
    void quotedAmountKeptUnlessEdited()
    {
        QFETCH(QList<L>, lines);
        QFETCH(bool, kept);
        // The last setting says the lines were not edited. An empty optional then means the quoted
        // amount is to be kept, while an optional holding Null means it is to be emptied.
        const QuotationTotals t = CalcTotals(linesOf(lines), {true, u"四捨五入"_s, u"外税"_s, false});
        QCOMPARE(!t.見積金額, kept);
        if (!kept)
            QCOMPARE(*t.見積金額, Value());
    }

    void subtotalsCarryTheirGroup()
    {
        // Exempt lines count; two subtotals in a row: the second gets 0; lines after the last belong to none.
        const QList<L> given{{1000},
                            {234, true},
                            {std::nullopt, false, true},
                            {std::nullopt, false, true},
                            {50},
                            {},
                            {70},
                            {std::nullopt, false, true},
                            {9}};
        // The groups are 1000 + 234 = 1234, then nothing, then 50 + 70 = 120 across a blank line.
        // The closing 9 belongs to no group but counts in the total: 1234 + 120 + 9 = 1363.
        const QuotationTotals t = CalcTotals(linesOf(given), {false, u"四捨五入"_s, u"外税"_s, false});
        QCOMPARE(t.subtotals.size(), 100);
        QCOMPARE(t.subtotals[2], std::optional(*Currency::fromDouble(1234)));
        // A zero that is set, not an absent value: an absent one marks lines that are no subtotal.
        QCOMPARE(t.subtotals[3], std::optional(Currency()));
        QCOMPARE(t.subtotals[7], std::optional(*Currency::fromDouble(120)));
        for (int k : {0, 1, 4, 5, 6, 8, 99})
            QVERIFY(!t.subtotals[k]);
        // Subtotal amounts are never summed into the totals.
        QCOMPARE(t.合計, yen(1363));
    }

    void sumsAreExact()
    {
        // A thousand lines of 0.1 yen would drift as doubles; as currency they make exactly 100.
        QList<QuotationLine> lines;
        for (int i = 0; i < 1000; ++i) {
            QuotationLine line;
            // Currency counts in 1/10000 yen, so 1000 units are 0.1 yen.
            line.金額 = Value(Currency::fromRaw(1000));
            lines << line;
        }
        QCOMPARE(CalcTotals(lines, {false, QString(), QString(), true}).合計, yen(100));
    }
};

QTEST_GUILESS_MAIN(TotalsTest)
#include "tst_totals.moc"
