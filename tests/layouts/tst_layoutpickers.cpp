// The colour and font pickers of the layout settings windows, answered through the dialogs layer: what
// each dialog is opened with, what a choice puts into the boxes, and that Cancel changes nothing.
#include "LayoutFixture.h"

using namespace Qt::StringLiterals;
using namespace layoutfixture;

namespace {

qint64 numberOf(const NumberBox *box)
{
    return box->value().toInteger().value_or(-1);
}

QColor shown(const Label *box)
{
    return box->palette().color(QPalette::Window);
}

QFont font(const QString &family, double points, bool bold = false)
{
    QFont f(family);
    f.setPointSizeF(points);
    f.setBold(bold);
    return f;
}

// The four font rows as the window has them: size box, font box, tied bold box.
struct Row {
    TextBox *size;
    TextBox *font;
};
Row rowOf(LayoutSettingsWindow &w, int row)
{
    return {sizeBoxes(w)[row], fontBoxes(w)[row]};
}

} // namespace

class TestLayoutPickers : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Cancel leaves box and number; the first dialog starts at the box's own colour.
    void colourCancelChangesNothing()
    {
        LayoutFixture f;
        DialogScript script;
        LayoutSettingsWindow &w = f.open(u"SetPrnMA4B"_s);
        script.expectColor(std::nullopt);
        QTest::mouseDClick(w.Pic罫線色, Qt::LeftButton);
        QCOMPARE(script.askedColors(), QList<QColor>{QColor(52, 80, 71)});
        QCOMPARE(numberOf(w.num白紙罫線色), 4673588);
        QCOMPARE(shown(w.Pic罫線色), QColor(52, 80, 71));

        f.save(script);
        QCOMPARE(f.stored(u"MA4B"_s, u"白紙罫線色"_s), Value(4673588));
    }

    // A colour chosen in one box is where the other box's dialog starts; each box takes only its own.
    void aChosenColourStartsTheNextDialog()
    {
        LayoutFixture f;
        DialogScript script;
        LayoutSettingsWindow &w = f.open(u"SetPrnMA5"_s);
        script.expectColor(QColor(200, 16, 0));
        QTest::mouseDClick(w.Pic罫線色, Qt::LeftButton);
        QCOMPARE(numberOf(w.num白紙罫線色), 200 + 16 * 256);
        QCOMPARE(shown(w.Pic罫線色), QColor(200, 16, 0));

        script.expectColor(std::nullopt);
        QTest::mouseDClick(w.Picタイトル文字色, Qt::LeftButton);
        QCOMPARE(script.askedColors().value(1), QColor(200, 16, 0));
        QCOMPARE(numberOf(w.numタイトル文字色), 16777215);

        script.expectColor(QColor(0, 0, 255));
        QTest::mouseDClick(w.Picタイトル文字色, Qt::LeftButton);
        QCOMPARE(numberOf(w.numタイトル文字色), 255 << 16);
        f.save(script);
        QCOMPARE(f.stored(u"MA5"_s, u"白紙罫線色"_s), Value(200 + 16 * 256));
        QCOMPARE(f.stored(u"MA5"_s, u"タイトル文字色"_s), Value(255 << 16));
        QVERIFY(script.allAnswered());
    }

    void fontPresets_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<bool>("fromSizeBox");
        QTest::addColumn<double>("preset");
        QTest::newRow("自社名, size box") << 0 << true << 16.0;
        QTest::newRow("自社名, font box") << 0 << false << 16.0;
        QTest::newRow("自社情報, size box") << 1 << true << 11.0;
        QTest::newRow("自社情報, font box") << 1 << false << 11.0;
        QTest::newRow("顧客名, size box") << 2 << true << 16.0;
        QTest::newRow("顧客名, font box") << 2 << false << 16.0;
        QTest::newRow("顧客情報, size box") << 3 << true << 11.0;
        QTest::newRow("顧客情報, font box") << 3 << false << 11.0;
    }
    // Either box of a row opens the dialog with the row's font and size; empty boxes preset "ＭＳ Ｐ明朝"
    // and the row's size. Cancel leaves both boxes empty.
    void fontPresets()
    {
        QFETCH(int, row);
        QFETCH(bool, fromSizeBox);
        QFETCH(double, preset);
        LayoutFixture f;
        DialogScript script;
        LayoutSettingsWindow &w = f.open(u"SetPrnMA4"_s);
        const Row r = rowOf(w, row);
        QCOMPARE(r.size->toolTip(), u"ここをダブルクリックしてフォントを指定"_s);

        script.expectFont(std::nullopt);
        QTest::mouseDClick(fromSizeBox ? r.size : r.font, Qt::LeftButton);
        QCOMPARE(script.askedFonts().size(), 1);
        QCOMPARE(script.askedFonts()[0].family(), u"ＭＳ Ｐ明朝"_s);
        QCOMPARE(script.askedFonts()[0].pointSizeF(), row == 1 ? 12.0 : row == 3 ? 11.0 : 16.0); // クリア's

        type(r.size, QString());
        type(r.font, QString());
        script.expectFont(std::nullopt);
        QTest::mouseDClick(fromSizeBox ? r.size : r.font, Qt::LeftButton);
        QCOMPARE(script.askedFonts().size(), 2);
        QCOMPARE(script.askedFonts()[1].family(), u"ＭＳ Ｐ明朝"_s);
        QCOMPARE(script.askedFonts()[1].pointSizeF(), preset);
        QCOMPARE(r.size->text(), QString());
        QCOMPARE(r.font->text(), QString());

        // Saved so, the font is Null, not the preset.
        f.save(script);
        const QStringList fontColumns{u"自社名フォント"_s, u"自社情報フォント"_s, u"顧客名フォント"_s,
                                      u"顧客情報フォント"_s};
        QCOMPARE(f.stored(u"MA4"_s, fontColumns[row]), Value());
    }

    void chosenFonts_data()
    {
        QTest::addColumn<double>("points");
        QTest::addColumn<QString>("sizeText");
        QTest::addColumn<int>("stored");
        QTest::newRow("whole") << 12.0 << u"12"_s << 12;
        QTest::newRow("ten and a half") << 10.5 << u"10.5"_s << 10;
        QTest::newRow("eleven and a half") << 11.5 << u"11.5"_s << 12;
    }
    // The font box takes the name the dialog returns and the size box its size as a single-precision
    // number; saved, the size is the nearest whole point.
    void chosenFonts()
    {
        QFETCH(double, points);
        QFETCH(QString, sizeText);
        QFETCH(int, stored);
        LayoutFixture f;
        DialogScript script;
        LayoutSettingsWindow &w = f.open(u"SetPrnMB5"_s);
        script.expectFont(font(u"IPAexGothic"_s, points));
        QTest::mouseDClick(w.txt顧客情報フォント, Qt::LeftButton);
        QCOMPARE(w.txt顧客情報フォント->text(), u"IPAexGothic"_s);
        QCOMPARE(w.txt顧客情報サイズ->text(), sizeText);

        // The next dialog of the row starts from what the boxes now hold.
        script.expectFont(std::nullopt);
        QTest::mouseDClick(w.txt顧客情報サイズ, Qt::LeftButton);
        QCOMPARE(script.askedFonts()[1].family(), u"IPAexGothic"_s);
        QCOMPARE(script.askedFonts()[1].pointSizeF(), points);

        f.save(script);
        QCOMPARE(f.stored(u"MB5"_s, u"顧客情報フォント"_s), Value(u"IPAexGothic"_s));
        QCOMPARE(f.stored(u"MB5"_s, u"顧客情報サイズ"_s), Value(stored));
        QCOMPARE(f.stored(u"MB5"_s, u"顧客名フォント"_s), Value(u"ＭＳ Ｐ明朝"_s));
    }

    // A size box holding letters opens no dialog and changes nothing; a full-width size is a number.
    void sizeTextsThatAreNoNumber()
    {
        LayoutFixture f;
        DialogScript script;
        LayoutSettingsWindow &w = f.open(u"SetPrnMA4C"_s);
        type(w.txt自社情報サイズ, u"abc"_s);
        QTest::mouseDClick(w.txt自社情報フォント, Qt::LeftButton);
        QTest::mouseDClick(w.txt自社情報サイズ, Qt::LeftButton);
        QVERIFY(script.askedFonts().isEmpty());
        QCOMPARE(w.txt自社情報サイズ->text(), u"abc"_s);
        QCOMPARE(w.txt自社情報フォント->text(), u"ＭＳ Ｐ明朝"_s);

        type(w.txt自社情報サイズ, u"１０"_s);
        script.expectFont(std::nullopt);
        QTest::mouseDClick(w.txt自社情報フォント, Qt::LeftButton);
        QCOMPARE(script.askedFonts().value(0).pointSizeF(), 10.0);
    }

    // Bold is tied to the dialog on the company name's row alone: preset from its box and set back.
    // The customer name's box is never touched, and its row's dialog shows the bold left by the last.
    void bold()
    {
        LayoutFixture f;
        DialogScript script;
        LayoutSettingsWindow &w = f.open(u"SetPrnMA4B"_s);
        w.chk自社名太字->setChecked(true);
        script.expectFont(font(u"ＭＳ Ｐ明朝"_s, 16, false));
        QTest::mouseDClick(w.txt自社名フォント, Qt::LeftButton);
        QVERIFY(script.askedFonts()[0].bold());
        QVERIFY(!w.chk自社名太字->isChecked());

        script.expectFont(font(u"ＭＳ Ｐ明朝"_s, 16, true));
        QTest::mouseDClick(w.txt自社名サイズ, Qt::LeftButton);
        QVERIFY(!script.askedFonts()[1].bold());
        QVERIFY(w.chk自社名太字->isChecked());

        // The last dialog chose bold: the customer name's row opens bold, and its choice is dropped.
        script.expectFont(font(u"ＭＳ Ｐ明朝"_s, 14, false));
        QTest::mouseDClick(w.txt顧客名フォント, Qt::LeftButton);
        QVERIFY(script.askedFonts()[2].bold());
        QVERIFY(!w.chk顧客名太字->isChecked());
        QVERIFY(w.chk自社名太字->isChecked());
        w.chk顧客名太字->setChecked(true);
        script.expectFont(font(u"ＭＳ Ｐ明朝"_s, 14, false));
        QTest::mouseDClick(w.txt顧客名サイズ, Qt::LeftButton);
        QVERIFY(!script.askedFonts()[3].bold());
        QVERIFY(w.chk顧客名太字->isChecked());

        // A cancelled dialog leaves the tied box.
        script.expectFont(std::nullopt);
        QTest::mouseDClick(w.txt自社名フォント, Qt::LeftButton);
        QVERIFY(w.chk自社名太字->isChecked());

        f.save(script);
        QCOMPARE(f.stored(u"MA4B"_s, u"自社名太字"_s), Value(true));
        QCOMPARE(f.stored(u"MA4B"_s, u"顧客名太字"_s), Value(true));
        f.window.reset();
        LayoutSettingsWindow &again = f.open(u"SetPrnMA4B"_s);
        QVERIFY(again.chk自社名太字->isChecked());
        QVERIFY(again.chk顧客名太字->isChecked());
    }
};

QTEST_MAIN(TestLayoutPickers)
#include "tst_layoutpickers.moc"
