#pragma once
// A layout settings window on a fresh data folder, without the main window, and what the data file holds
// of its layout row.
#include "layouts/LayoutMember.h"
#include "layouts/LayoutSettingsWindow.h"
#include "platform/controls/CommandButton.h"
#include "platform/controls/Label.h"
#include "platform/controls/NumberBox.h"
#include "platform/controls/Panel.h"
#include "platform/controls/TextBox.h"
#include "platform/db/Database.h"
#include "shell/Fonts.h"
#include "shell/ModKestM.h"
#include "shell/PrintForm.h"
#include "shell/WindowSet.h"
#include "support/DialogScript.h"
#include "support/LayoutRows.h"
#include "support/TestData.h"

#include <QCheckBox>
#include <QInputMethodEvent>
#include <QMap>
#include <QRadioButton>
#include <QtTest>
#include <memory>

namespace layoutfixture {

using namespace Qt::StringLiterals;

const QStringList Windows{u"SetPrnMA4"_s, u"SetPrnMA4B"_s, u"SetPrnMA4C"_s,
                          u"SetPrnMA5"_s, u"SetPrnMB5"_s,  u"SetPrnK352"_s};

inline QString keyOf(const QString &window)
{
    return window.mid(6); // "SetPrn" and the key
}

struct LayoutFixture {
    TestDataDir dir;
    ModKestM state;
    WindowSet windows;
    std::unique_ptr<LayoutSettingsWindow> window;

    LayoutFixture()
    {
        installProgramFont();
        state.SetPaths(dir.path());
        state.OpenDatabases();
    }
    ~LayoutFixture()
    {
        window.reset();
        windows.closeAll();
        state.CloseDatabases();
    }

    // Loads the window as its button does: クリア, then the stored row.
    LayoutSettingsWindow &open(const QString &name)
    {
        window = std::make_unique<LayoutSettingsWindow>(*LayoutMember::named(name), state, windows);
        window->show();
        window->activateWindow();
        QApplication::setActiveWindow(window.get());
        if (!QTest::qWaitForWindowActive(window.get()))
            qWarning("the layout window never became active");
        return *window;
    }

    void addRow(const QString &key, const QMap<QString, Value> &columns = {})
    {
        addLayoutRow(state.DataDB, key, columns);
    }

    // Every column of the key's first row; empty when it has none.
    QMap<QString, Value> row(const QString &key)
    {
        QMap<QString, Value> columns;
        Recordset rs =
            state.DataDB.OpenRecordset(u"select * from 印刷フォーム where 型番 = ?"_s, {Value(key)});
        if (!rs.isEOF())
            for (const QString &name : rs.fieldNames())
                columns.insert(name, rs.value(name));
        return columns;
    }
    Value stored(const QString &key, const QString &column) { return row(key).value(column); }

    int rowCount(const QString &key)
    {
        return int(state.DataDB.scalar(u"select count(*) from 印刷フォーム where 型番 = ?"_s, {Value(key)})
                       .toInteger()
                       .value_or(-1));
    }

    // 登録, with the question answered.
    void save(DialogScript &script, MessageAnswer answer = MessageAnswer::Yes)
    {
        script.expect(answer);
        QTest::mouseClick(window->cmd登録, Qt::LeftButton);
    }

    // The cache's slot of the key, or nullptr.
    const std::array<Value, 100> *cached(const QString &key) const
    {
        for (int slot = 1; slot < int(state.PrnFormData.size()); ++slot)
            if (state.PrnFormData[slot][PrintForm::型番].toString() == key)
                return &state.PrnFormData[slot];
        return nullptr;
    }
};

// The four size boxes, in the order 自社名, 自社情報, 顧客名, 顧客情報.
inline QList<TextBox *> sizeBoxes(LayoutSettingsWindow &w)
{
    return {w.txt自社名サイズ, w.txt自社情報サイズ, w.txt顧客名サイズ, w.txt顧客情報サイズ};
}
inline QList<TextBox *> fontBoxes(LayoutSettingsWindow &w)
{
    return {w.txt自社名フォント, w.txt自社情報フォント, w.txt顧客名フォント, w.txt顧客情報フォント};
}
inline QStringList texts(const QList<TextBox *> &boxes)
{
    QStringList all;
    for (const TextBox *box : boxes)
        all << box->text();
    return all;
}

inline QString positionShown(LayoutSettingsWindow &w)
{
    if (!w.Opt左)
        return u"none"_s;
    return w.Opt左->isChecked()     ? u"左"_s
           : w.Opt中央->isChecked() ? u"中央"_s
           : w.Opt右->isChecked()   ? u"右"_s
                                    : QString();
}

// Replaces a box's text as the clerk does, and leaves it.
inline void type(QLineEdit *box, const QString &text)
{
    box->setFocus(Qt::OtherFocusReason);
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Delete);
    bool ascii = true;
    for (const QChar c : text)
        ascii = ascii && c.unicode() < 0x80;
    if (ascii) {
        QTest::keyClicks(box, text);
    } else {
        // Japanese text arrives through the input method, committed all at once.
        QInputMethodEvent commit;
        commit.setCommitString(text);
        QApplication::sendEvent(box, &commit);
    }
    QTest::keyClick(box, Qt::Key_Tab);
}

} // namespace layoutfixture
