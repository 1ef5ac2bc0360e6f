/*
 * Checks Calc明細 against worked figures at a rate of 5 percent. A test builds a fresh
 * MainWindowFixture, writes its lines straight into the work table w明細, sets the tax category and,
 * where it matters, the rounding as box texts, runs Calc明細 and reads the number boxes and subtotal
 * rows back. The calculation uses what it finds when it is called, so the inputs must be in place
 * first. Cfg税計算 and LinesEdited in the shared state decide whether tax is worked out and whether
 * the quoted amount follows the total.
 */
#include "MainWindowFixture.h"
#include "platform/controls/ComboBox.h"
#include "platform/controls/NumberBox.h"

using namespace Qt::StringLiterals;

// An empty amount is kept apart from 0, so that a subtotal line can start without a figure and
// show that the calculation filled it in.
struct Line {
    int number;
    std::optional<qint64> amount;
    bool exempt = false;
    bool subtotal = false;
};

// Totals, tax and subtotal lines computed from the work lines.
class CalcTest : public QObject {
    Q_OBJECT

    static void putLines(ModKestM &state, const QList<Line> &lines)
    {
        // The statement only updates, so w明細 must already hold a row for the number; without one
        // nothing would change. Flags left out of a Line are written as false and replace what the
        // row held.
        for (const Line &l : lines)
            state.WorkDB.Execute(
                u"update w明細 set 品名 = ?, 金額 = ?, 非課税 = ?, 小計 = ? where 行番号 = ?"_s,
                {l.subtotal ? Value(u" 小 計"_s) : Value(u"品"_s),
                 l.amount ? Value(Currency::fromYen(*l.amount)) : Value(), Value(l.exempt), Value(l.subtotal),
                 Value(l.number)});
    }
    static QString shown(NumberBox *box)
    {
        // An unset box gives the word "empty", which keeps it apart from a calculated 0. The null
        // check comes first because the converted amount is dereferenced.
        return box->value().isNull() ? u"empty"_s : QString::number(box->value().toCurrency()->wholeYen());
    }
    static QList<Line> exampleLines()
    {
        return {{1, 1000}, {2, 234}, {3, std::nullopt, false, true}, {4, 500, true}};
    }

private Q_SLOTS:
    void workedExample_data()
    {
        QTest::addColumn<bool>("taxOn");
        QTest::addColumn<QString>("category");
        QTest::addColumn<QString>("rounding");
        QTest::addColumn<QString>("beforeTax");
        QTest::addColumn<QString>("tax");
        QTest::addColumn<QString>("total");
        // 5 percent of the taxable 1234 is 61.7, so this mode and rounding up give 62 and cutting
        // gives 61. The total is 1734 plus that tax.
        QTest::newRow("外税 四捨五入")
            << true << u"外税"_s << u"四捨五入"_s << u"1734"_s << u"62"_s << u"1796"_s;
        QTest::newRow("外税 切り捨て")
            << true << u"外税"_s << u"切り捨て"_s << u"1734"_s << u"61"_s << u"1795"_s;
        QTest::newRow("外税 切り上げ")
            << true << u"外税"_s << u"切り上げ"_s << u"1734"_s << u"62"_s << u"1796"_s;
        // Here the tax lies inside the 1234: 1234 × 5 / 105 = 58.76, so 59, or 58 when cut. The
        // before-tax box expects 1234 - 59 = 1175, without the exempt 500, while the total stays
        // 1734.
        QTest::newRow("内税 四捨五入")
            << true << u"内税"_s << u"四捨五入"_s << u"1175"_s << u"59"_s << u"1734"_s;
        QTest::newRow("内税 切り捨て")
            << true << u"内税"_s << u"切り捨て"_s << u"1176"_s << u"58"_s << u"1734"_s;
        QTest::newRow("内税 切り上げ")
            << true << u"内税"_s << u"切り上げ"_s << u"1175"_s << u"59"_s << u"1734"_s;
        // Without a taxing category the tax box is empty rather than 0, and both sums are the
        // plain 1734.
        QTest::newRow("非課税") << true << u"非課税"_s << u"四捨五入"_s << u"1734"_s << u"empty"_s
                                << u"1734"_s;
        QTest::newRow("empty category")
            << true << QString() << u"切り上げ"_s << u"1734"_s << u"empty"_s << u"1734"_s;
        // With the tax calculation switched off the category has no effect and only the total is
        // filled.
        QTest::newRow("tax off") << false << u"外税"_s << u"四捨五入"_s << u"empty"_s << u"empty"_s
                                 << u"1734"_s;
    }
    void workedExample()
    {
        QFETCH(bool, taxOn);
        QFETCH(QString, category);
        QFETCH(QString, rounding);
        QFETCH(QString, beforeTax);
        QFETCH(QString, tax);
        QFETCH(QString, total);
        MainWindowFixture f;
        QVERIFY(f.main);
        f.state.Cfg税計算 = taxOn;
        // Needed for the 見積金額 check below: a total other than 0 is copied there only when the
        // lines count as edited.
        f.state.LinesEdited = true;
        putLines(f.state, exampleLines());
        f.quotation().cmb顧客税区分->setText(category);
        f.settings().cmb税端数->setText(rounding);
        f.quotation().Calc明細();
        QCOMPARE(shown(f.quotation().num税抜計), beforeTax);
        QCOMPARE(shown(f.quotation().num消費税), tax);
        QCOMPARE(shown(f.quotation().num合計), total);
        QCOMPARE(shown(f.quotation().num見積金額), total);
        QCOMPARE(f.state.WorkDB.scalar(u"select 金額 from w明細 where 行番号 = 3"_s),
                 Value(Currency::fromYen(1234)));
    }

    void furtherCases_data()
    {
        QTest::addColumn<QString>("category");
        QTest::addColumn<qint64>("taxable");
        QTest::addColumn<QString>("rounding");
        QTest::addColumn<QString>("beforeTax");
        QTest::addColumn<QString>("tax");
        QTest::newRow("内税 1050") << u"内税"_s << qint64(1050) << u"四捨五入"_s << u"1000"_s << u"50"_s;
        // 5 percent of 12345 is 617.25, a fraction below one half, so only rounding up reaches
        // 618.
        QTest::newRow("外税 12345 half")
            << u"外税"_s << qint64(12345) << u"四捨五入"_s << u"12345"_s << u"617"_s;
        QTest::newRow("外税 12345 cut")
            << u"外税"_s << qint64(12345) << u"切り捨て"_s << u"12345"_s << u"617"_s;
        QTest::newRow("外税 12345 up")
            << u"外税"_s << qint64(12345) << u"切り上げ"_s << u"12345"_s << u"618"_s;
        // 5 percent of -1010 is -50.5; rounding up goes away from zero to -51, not to -50.
        QTest::newRow("negative 外税 up")
            << u"外税"_s << qint64(-1010) << u"切り上げ"_s << u"-1010"_s << u"-51"_s;
    }
    void furtherCases()
    {
        QFETCH(QString, category);
        QFETCH(qint64, taxable);
        QFETCH(QString, rounding);
        QFETCH(QString, beforeTax);
        QFETCH(QString, tax);
        MainWindowFixture f;
        f.state.Cfg税計算 = true;
        putLines(f.state, {{1, taxable}});
        f.quotation().cmb顧客税区分->setText(category);
        f.settings().cmb税端数->setText(rounding);
        f.quotation().Calc明細();
        QCOMPARE(shown(f.quotation().num税抜計), beforeTax);
        QCOMPARE(shown(f.quotation().num消費税), tax);
    }

    void zeroTotalLeavesTheBoxesEmpty()
    {
        MainWindowFixture f;
        f.state.Cfg税計算 = true;
        f.state.LinesEdited = false;
        // Filled beforehand, so that an empty box at the end proves the calculation cleared it.
        f.quotation().num見積金額->setValue(Value(Currency::fromYen(5000)));
        putLines(f.state, {{1, 300}, {2, -300}, {3, std::nullopt, false, true}});
        f.quotation().cmb顧客税区分->setText(u"外税"_s);
        f.quotation().Calc明細();
        QCOMPARE(shown(f.quotation().num税抜計), u"0"_s);
        QCOMPARE(shown(f.quotation().num消費税), u"empty"_s);
        QCOMPARE(shown(f.quotation().num合計), u"empty"_s);
        QCOMPARE(shown(f.quotation().num見積金額), u"empty"_s); // even though the lines were not edited
        QCOMPARE(f.state.WorkDB.scalar(u"select 金額 from w明細 where 行番号 = 3"_s), Value(Currency()));
    }

    void exemptOnlyLinesHaveNoTax()
    {
        MainWindowFixture f;
        f.state.Cfg税計算 = true;
        putLines(f.state, {{1, 800, true}, {2, 200, true}});
        f.quotation().cmb顧客税区分->setText(u"外税"_s);
        f.settings().cmb税端数->setText(u"切り上げ"_s);
        f.quotation().Calc明細();
        // Under a taxing category a taxable sum of 0 gives a tax of 0, not an empty box, and
        // rounding up adds nothing to it.
        QCOMPARE(shown(f.quotation().num消費税), u"0"_s);
        QCOMPARE(shown(f.quotation().num合計), u"1000"_s);
        QCOMPARE(shown(f.quotation().num税抜計), u"1000"_s);
    }

    void subtotalWalk()
    {
        MainWindowFixture f;
        f.state.Cfg税計算 = true;
        // a line below a blank line still counts; two adjacent subtotal lines give the second 0
        putLines(f.state, {{1, 100},
                           {2, std::nullopt, false, true},
                           {3, std::nullopt, false, true},
                           {5, 40, true},
                           {6, std::nullopt, false, true},
                           {90, 7}});
        f.quotation().cmb顧客税区分->setText(u"外税"_s);
        f.quotation().Calc明細();
        auto amount = [&](int line) {
            return f.state.WorkDB.scalar(u"select 金額 from w明細 where 行番号 = ?"_s, {Value(line)});
        };
        QCOMPARE(amount(2), Value(Currency::fromYen(100)));
        QCOMPARE(amount(3), Value(Currency()));
        QCOMPARE(amount(6), Value(Currency::fromYen(40)));
        // 100 + 40 + 7: the subtotal rows are not added in again.
        QCOMPARE(shown(f.quotation().num税抜計), u"147"_s);
    }

    void quotedAmountFollowsOnlyAfterAnEdit()
    {
        MainWindowFixture f;
        f.state.Cfg税計算 = true;
        f.state.LinesEdited = false;
        f.quotation().num見積金額->setValue(Value(Currency::fromYen(999)));
        putLines(f.state, {{1, 1000}});
        f.quotation().cmb顧客税区分->setText(u"外税"_s);
        f.quotation().Calc明細();
        QCOMPARE(shown(f.quotation().num見積金額), u"999"_s);
        QCOMPARE(shown(f.quotation().num合計), u"1050"_s);
        // The lines and the total of 1050 are unchanged; the flag alone lets the quoted amount
        // move from 999.
        f.state.LinesEdited = true;
        f.quotation().Calc明細();
        QCOMPARE(shown(f.quotation().num見積金額), u"1050"_s);
    }

    void roundingComesFromTheBoxAsShown()
    {
        MainWindowFixture f;
        f.state.Cfg税計算 = true;
        putLines(f.state, {{1, 1234}});
        f.quotation().cmb顧客税区分->setText(u"外税"_s);
        f.settings().cmb税端数->setText(u"四捨五入"_s);
        f.quotation().Calc明細();
        // 5 percent of 1234 is 61.7, a value that tells the two modes apart: 62 here, 61 once
        // cutting is chosen.
        QCOMPARE(shown(f.quotation().num消費税), u"62"_s);
        // not saved, yet the next calculation uses it
        f.settings().cmb税端数->setText(u"切り捨て"_s);
        f.quotation().Calc明細();
        QCOMPARE(shown(f.quotation().num消費税), u"61"_s);
        // a change of the tax category shows only at the next calculation
        f.quotation().cmb顧客税区分->setText(u"内税"_s);
        QCOMPARE(shown(f.quotation().num消費税), u"61"_s);
    }
};

QTEST_MAIN(CalcTest)
#include "tst_calc.moc"
