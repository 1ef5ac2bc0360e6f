#pragma once
#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>

// The program's modeless windows: each exists once while open, a second request brings it to the front
// without loading it again, and closing unloads it so the next request loads it afresh.
class WindowSet {
public:
    using Factory = std::function<QWidget *()>;

    // Brings the open window of that name to the front, or loads one with create and shows it.
    // With no factory (a window not built yet) nothing happens. Returns the window, if any.
    QWidget *show(const QString &name, const Factory &create);
    QWidget *find(const QString &name) const;
    void close(const QString &name);
    // Closes every open window, the most recently opened first, letting pending events run between.
    void closeAll();
    // Open windows, the earliest first.
    QList<QWidget *> openWindows() const;

private:
    struct Entry {
        QString name;
        QPointer<QWidget> window;
    };
    void prune();
    QList<Entry> entries;
};
