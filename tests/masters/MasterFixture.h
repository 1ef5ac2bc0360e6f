#pragma once
#include "platform/controls/ComboBox.h"
#include "platform/controls/CommandButton.h"
#include "platform/grid/DataControl.h"
#include "platform/grid/DbGrid.h"
#include "quotation/MainWindowFixture.h"

#include <QLabel>
#include <QPointer>
#include <QtTest>

// The main window on a fresh data folder with one of its master windows opened by its button.
template <class Window> struct MasterFixture : MainWindowFixture {
    QPointer<Window> window;

    // prepare runs on the fresh data file before the window loads.
    MasterFixture(const QString &name, const std::function<void(ModKestM &)> &prepare = {})
    {
        if (prepare)
            prepare(state);
        open(name);
    }
    void open(const QString &name)
    {
        this->opener(name)->click();
        window = dynamic_cast<Window *>(windows.find(name));
        if (window) {
            window->activateWindow();
            QApplication::setActiveWindow(window);
            (void)QTest::qWaitForWindowActive(window);
        }
    }
    QPushButton *opener(const QString &name)
    {
        QuotationTab &q = quotation();
        if (name == u"Frm顧客情報")
            return q.cmd顧客マスタ;
        if (name == u"Frm商品情報")
            return q.cmd商品;
        return q.cmd単位;
    }
};

// Rows of a query as texts joined by "|" (Null as "<N>"), one string a row.
inline QStringList rowsOf(Database db, const QString &sql, const QList<Value> &params = {})
{
    QStringList rows;
    for (Recordset rs = db.OpenRecordset(sql, params); !rs.isEOF(); rs.MoveNext()) {
        QStringList cells;
        for (int i = 0; i < rs.fieldNames().size(); ++i) {
            const Value v = rs.value(i);
            cells << (v.isNull() ? QStringLiteral("<N>") : v.toString());
        }
        rows << cells.join(u'|');
    }
    return rows;
}

// The rows a grid shows, column by column as rowsOf gives them, from its model.
inline QStringList gridRows(DbGrid &grid, const QList<int> &columns)
{
    QStringList rows;
    const QAbstractItemModel *m = grid.model();
    for (int r = 0; r < m->rowCount(); ++r) {
        QStringList cells;
        for (int c : columns)
            cells << m->index(r, c).data(Qt::EditRole).toString();
        rows << cells.join(u'|');
    }
    return rows;
}

inline bool hasFocus(QWidget *w)
{
    QWidget *focus = QApplication::focusWidget();
    return focus && (focus == w || w->isAncestorOf(focus));
}

inline QStringList comboItems(ComboBox *box)
{
    QStringList texts;
    for (int i = 0; i < box->count(); ++i)
        texts << box->itemText(i);
    return texts;
}

// Makes a cell of the list current by code.
inline void goToRow(DbGrid &grid, int row, int col)
{
    grid.setBookmark(*grid.dataControl()->bookmark(row));
    grid.setCol(col);
}

// A mouse click on a cell, in whichever pane shows its column.
inline void clickCell(DbGrid &grid, int row, int col)
{
    QTableView *view = grid.leftPane() && !grid.leftPane()->isColumnHidden(col) ? grid.leftPane() : &grid;
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                      view->visualRect(grid.model()->index(row, col)).center());
}

// Types into the current cell of a grid: the first key opens the editor, the rest go to it.
inline void typeIntoGrid(DbGrid &grid, const QString &text)
{
    for (int i = 0; i < text.size(); ++i) {
        QWidget *target = i == 0 ? static_cast<QWidget *>(&grid) : grid.inputWidget();
        if (text[i].unicode() < 0x80)
            QTest::keyClick(target, text[i].toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, target, Qt::Key_unknown, QString(text[i]), Qt::NoModifier);
    }
}

// Replaces the text of a cell as the clerk does: select it, type, Enter.
inline void editCell(DbGrid &grid, int row, int col, const QString &text)
{
    goToRow(grid, row, col);
    QTest::keyClick(&grid, Qt::Key_F2);
    QTest::keyClick(grid.inputWidget(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(grid.inputWidget(), Qt::Key_Delete);
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, grid.inputWidget(), Qt::Key_unknown, QString(c), Qt::NoModifier);
    QTest::keyClick(grid.inputWidget(), Qt::Key_Return);
}

// Records the texts a busy panel showed while it was shown.
class BusyWatch : public QObject {
public:
    BusyWatch(QWidget *panel, QLabel *label) : label(label) { panel->installEventFilter(this); }
    QStringList shown;
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Show)
            shown << label->text();
        return false;
    }

private:
    QLabel *label;
};
