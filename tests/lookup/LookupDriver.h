#pragma once
// Drives the real lookup libraries from tests: loaded from the build folder through the program's loader,
// their dialogs answered from inside their own event loops.
#include "platform/component/ComponentLoader.h"
#include "support/ModalWatcher.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QInputMethodEvent>
#include <QStringList>
#include <QTableView>
#include <QTest>
#include <QWidget>
#include <functional>

namespace LookupDriver {

// The loader looks for the libraries where the build puts them, beside the program.
inline void useBuiltLibraries()
{
    ComponentLoader::setSearchFolder(QStringLiteral(LOOKUP_LIBRARY_DIR));
}

template <class W> W *control(QWidget *dialog, const QString &name)
{
    W *widget = dialog->findChild<W *>(name);
    if (!widget)
        qWarning("no control %s", qPrintable(name));
    return widget;
}

// Runs FormShow with a step inside the dialog. The step closes the dialog as the clerk would; one still
// open after it (a failed check) is closed, so the test goes on. False when no dialog was shown.
template <class Lookup> bool showing(Lookup &lookup, const std::function<void(QWidget *)> &step)
{
    ModalWatcher watcher([&](QWidget *dialog) {
        step(dialog);
        if (dialog->isVisible())
            dialog->close();
    });
    lookup.FormShow();
    return watcher.seen();
}

// Types into a control: ASCII key by key, other text as the input method hands it over, committed.
inline void typeInto(QWidget *widget, const QString &text)
{
    bool ascii = true;
    for (const QChar c : text)
        ascii = ascii && c.unicode() < 0x80;
    if (ascii) {
        QTest::keyClicks(widget, text);
        return;
    }
    QInputMethodEvent commit;
    commit.setCommitString(text);
    QApplication::sendEvent(widget, &commit);
}

// The texts of one column of a grid, row by row.
inline QStringList column(const QTableView *grid, int column)
{
    QStringList texts;
    const QAbstractItemModel *model = grid->model();
    for (int row = 0; row < model->rowCount(); ++row)
        texts << model->index(row, column).data().toString();
    return texts;
}

} // namespace LookupDriver
