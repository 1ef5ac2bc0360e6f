/*
 * Keeps modeless windows by name, in the order they were opened, and holds each through a QPointer
 * that turns null once the widget is deleted. Lookups pass over hidden windows too, so a closed
 * one counts as gone before its deferred deletion runs. Closing drops such dead entries from the
 * list.
 */
#include "WindowSet.h"

#include <QApplication>

void WindowSet::prune()
{
    entries.removeIf([](const Entry &e) { return e.window.isNull() || !e.window->isVisible(); });
}

QWidget *WindowSet::show(const QString &name, const Factory &create)
{
    if (QWidget *w = find(name)) {
        w->raise();
        w->activateWindow();
        return w;
    }
    if (!create)
        return nullptr;
    QWidget *w = create();
    if (!w)
        return nullptr;
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->setObjectName(name);
    entries.append({name, w});
    w->show();
    w->raise();
    w->activateWindow();
    return w;
}

QWidget *WindowSet::find(const QString &name) const
{
    for (const Entry &e : entries)
        if (e.name == name && e.window && e.window->isVisible())
            return e.window;
    return nullptr;
}

void WindowSet::close(const QString &name)
{
    if (QWidget *w = find(name))
        w->close();
    prune();
}

void WindowSet::closeAll()
{
    prune();
    // A copy, since a closing window or the events run below may open or close others and so
    // change entries during the loop.
    const QList<Entry> open = entries;
    for (auto it = open.crbegin(); it != open.crend(); ++it) {
        if (it->window)
            it->window->close();
        QApplication::processEvents();
    }
    prune();
}

QList<QWidget *> WindowSet::openWindows() const
{
    QList<QWidget *> list;
    for (const Entry &e : entries)
        if (e.window && e.window->isVisible())
            list << e.window;
    return list;
}
