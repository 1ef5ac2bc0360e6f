/*
 * Drives the postal dialog without a dictionary: rows go straight into the module's grid array and
 * the grid shows them. Dialog and module share state, so a test acts on the controls and then
 * reads the result from either side, such as the returned code and address or the AreaSetByCode
 * mark. The tests rely on the order in init(): a new module, a dialog built on it, an active
 * window, then the rows.
 */
#include "lookup/postal/FmYubinKest.h"
#include "lookup/postal/ModYubinKest.h"
#include "platform/controls/ComboBox.h"
#include "platform/controls/CommandButton.h"
#include "platform/controls/TextBox.h"
#include "platform/grid/ArrayGrid.h"
#include "platform/ime/InputMethod.h"

#include <QApplication>
#include <QLineEdit>
#include <QtTest>
#include <memory>

using namespace Qt::StringLiterals;

// The postal dialog's grid, choose action and clearing, on rows put into its array directly.
class PostalDialogTest : public QObject {
    Q_OBJECT

    ModYubinKest module;
    // Declared after the module it works on, so it is destroyed first.
    std::unique_ptr<FmYubinKest> dialog;

    // Dictionary rows in grid order (code, three readings, three names), then the empty row.
    void showRows(const QList<QList<Value>> &rows)
    {
        GridArray &array = module.YubinGridArray;
        // One row more than the data is left unset as the empty row: three entries give four rows,
        // with index 3 empty.
        array.ReDim(int(rows.size()) + 1, 7);
        for (int r = 0; r < rows.size(); ++r)
            for (int c = 0; c < 7; ++c)
                array.setValue(r, c, rows[r][c]);
        dialog->Grid->setArray(&array);
    }
    void clickRow(int row)
    {
        // The click lands on column 1, a reading, so a code in the box must come from the row and
        // not from the clicked cell. The cell has to be laid out for visualRect to give a usable
        // position.
        const QRect cell = dialog->Grid->visualRect(dialog->Grid->model()->index(row, 1));
        QTest::mouseClick(dialog->Grid->viewport(), Qt::LeftButton, {}, cell.center());
    }

private Q_SLOTS:
    void init()
    {
        // cleanup() has already destroyed the previous dialog, so no dialog is using the module
        // while it is reset.
        module = ModYubinKest();
        dialog = std::make_unique<FmYubinKest>(module);
        dialog->cmb都道府県->addItems({u"北海道"_s, u"東京都"_s, u"大阪府"_s});
        dialog->show();
        dialog->activateWindow();
        // Key presses and focus checks need an active window.
        QVERIFY(QTest::qWaitForWindowActive(dialog.get()));
        // The third entry has neither a town nor a town reading, which the address test uses.
        showRows({
            {u"1000001"_s, u"ﾄｳｷｮｳﾄ"_s, u"ﾁﾖﾀﾞｸ"_s, u"ﾁﾖﾀﾞ"_s, u"東京都"_s, u"千代田区"_s, u"千代田"_s},
            {u"5300001"_s, u"ｵｵｻｶﾌ"_s, u"ｵｵｻｶｼｷﾀｸ"_s, u"ｳﾒﾀﾞ"_s, u"大阪府"_s, u"大阪市北区"_s, u"梅田"_s},
            {u"0600000"_s, u"ﾎｯｶｲﾄﾞｳ"_s, u"ｻｯﾎﾟﾛｼﾁｭｳｵｳｸ"_s, Value(), u"北海道"_s, u"札幌市中央区"_s, Value()},
        });
    }
    void cleanup() { dialog.reset(); }

    void gridColumns()
    {
        QStringList captions;
        for (int c = 0; c < dialog->Grid->columnCount(); ++c)
            captions << dialog->Grid->model()->headerData(c, Qt::Horizontal).toString();
        QCOMPARE(captions, (QStringList{u"郵便番号"_s, u"県かな"_s, u"市町村かな"_s, u"町名かな"_s,
                                        u"都道府県"_s, u"区市町村名"_s, u"町  名"_s}));
    }

    void clickTakesTheCodeAndMarksIt()
    {
        // Text put into the code box does not set the mark; the click below does.
        dialog->TXT郵便番号->setText(u"typed"_s);
        QVERIFY(!module.AreaSetByCode);
        clickRow(1);
        QCOMPARE(dialog->TXT郵便番号->text(), u"5300001"_s);
        QCOMPARE(dialog->cmb都道府県->text(), u"大阪府"_s);
        QVERIFY(module.AreaSetByCode);
        // The empty row: the code box empties, the prefecture stays.
        clickRow(3);
        QCOMPARE(dialog->TXT郵便番号->text(), QString());
        QCOMPARE(dialog->cmb都道府県->text(), u"大阪府"_s);
    }

    void rowChangeTakesPrefectureAndCode()
    {
        // Moving by key changes the current row without a click: Down goes from row 0 to row 1.
        dialog->Grid->setFocus();
        QTest::keyClick(dialog->Grid, Qt::Key_Down);
        QCOMPARE(dialog->cmb都道府県->text(), u"大阪府"_s);
        QCOMPARE(dialog->TXT郵便番号->text(), u"5300001"_s);
        QVERIFY(!module.AreaSetByCode); // only a click marks it
        dialog->TXT郵便番号->setText(u"typed"_s);
        // Ctrl+End jumps to the empty row at index 3. Unlike a click there, which empties the code
        // box, the move leaves the typed code alone.
        QTest::keyClick(dialog->Grid, Qt::Key_End, Qt::ControlModifier);
        QCOMPARE(dialog->Grid->currentRow(), 3);
        // No prefecture in the empty row: nothing changes.
        QCOMPARE(dialog->TXT郵便番号->text(), u"typed"_s);
        QCOMPARE(dialog->cmb都道府県->text(), u"大阪府"_s);
    }

    void chooseJoinsTheRowAndTheHouseNumber_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("address");
        // Prefecture, city, town and house number are joined without separators: 東京都, 千代田区, 千代田
        // and 1-1.
        QTest::newRow("a row") << 0 << u"1000001"_s << u"東京都千代田区千代田1-1"_s;
        // A null town adds nothing, so the house number follows the city directly.
        QTest::newRow("a row without a town") << 2 << u"0600000"_s << u"北海道札幌市中央区1-1"_s;
        QTest::newRow("the empty row") << 3 << QString() << u"1-1"_s;
    }
    void chooseJoinsTheRowAndTheHouseNumber()
    {
        QFETCH(int, row);
        QFETCH(QString, code);
        QFETCH(QString, address);
        // The click both selects the row for the address and fills the code box, which is where
        // the code is taken from.
        clickRow(row);
        dialog->TXT番地->setText(u"1-1"_s);
        dialog->cmd選択->click();
        QCOMPARE(module.Ret郵便番号, code);
        QCOMPARE(module.Ret住所, address);
        QVERIFY(!dialog->isVisible());
    }

    // The code box and the row are taken each as they stand.
    void chooseTakesTheCodeBoxAsTyped()
    {
        clickRow(1);
        // The code no longer matches the row; the address below still comes from the row.
        dialog->TXT郵便番号->setText(u"9999999"_s);
        dialog->cmd選択->click();
        QCOMPARE(module.Ret郵便番号, u"9999999"_s);
        QCOMPARE(module.Ret住所, u"大阪府大阪市北区梅田"_s);
    }

    void clearing()
    {
        clickRow(0);
        dialog->cmb市町村->addItems({u"千代田区"_s, u"港区"_s});
        dialog->cmb市町村->setText(u"港区"_s);
        dialog->cmb町名->setText(u"芝公園"_s);
        dialog->都道府県カナ = u"ﾄ"_s;
        dialog->町名カナ = u"ｼ"_s;
        // A result from an earlier choice, to show that clearing does not touch it.
        module.Ret郵便番号 = u"kept"_s;
        dialog->Clear郵便検索();
        QVERIFY(!module.AreaSetByCode);
        QCOMPARE(dialog->Grid->rowCount(), 0);
        QCOMPARE(module.YubinGridArray.rowCount(), 0);
        // The prefecture list keeps its three items and only loses its text, while the city list
        // is emptied altogether.
        QCOMPARE(dialog->cmb都道府県->count(), 3);
        QCOMPARE(dialog->cmb都道府県->text(), QString());
        QCOMPARE(dialog->cmb市町村->count(), 0);
        QCOMPARE(dialog->cmb市町村->text(), QString());
        QCOMPARE(dialog->cmb町名->text(), QString());
        QCOMPARE(dialog->TXT郵便番号->text(), QString());
        QVERIFY(dialog->都道府県カナ.isEmpty());
        QVERIFY(dialog->町名カナ.isEmpty());
        QCOMPARE(module.Ret郵便番号, u"kept"_s);
    }

    void escapeWaitsForThePrefectureKana()
    {
        dialog->cmb都道府県->setFocus();
        // Kana still held for the prefecture list makes Escape leave the dialog open; once it is
        // cleared, the same key closes it.
        dialog->都道府県カナ = u"ﾄｳ"_s;
        QTest::keyClick(dialog->cmb都道府県, Qt::Key_Escape);
        QVERIFY(dialog->isVisible());
        dialog->都道府県カナ.clear();
        // Kana of the other lists do not keep the dialog open.
        dialog->市町村名カナ = u"ﾁ"_s;
        QTest::keyClick(dialog->cmb都道府県, Qt::Key_Escape);
        QVERIFY(!dialog->isVisible());
    }

    void inputMethodSwitch()
    {
        // SetIME is static and needs only a widget; 0 closes the input method and 1 opens it.
        ModYubinKest::SetIME(dialog.get(), 0);
        QVERIFY(!InputMethod::isOpen(dialog.get()));
        ModYubinKest::SetIME(dialog.get(), 1);
        QVERIFY(InputMethod::isOpen(dialog.get()));
    }
};

QTEST_MAIN(PostalDialogTest)
#include "tst_postaldialog.moc"
