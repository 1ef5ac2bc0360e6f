#include "StandardIcons.h"

#include <QCoreApplication>
#include <QHash>
#include <QPointer>
#include <QWidget>

#include <utility>

namespace {

using Key = std::pair<const QStyle *, int>;
using Made = QHash<Key, std::pair<QPointer<QStyle>, QIcon>>;

Made &made()
{
    static Made icons;
    static const bool cleared = [] {
        // The icons go with the application, before its pixmaps can no longer be freed.
        qAddPostRoutine([] { made().clear(); });
        return true;
    }();
    Q_UNUSED(cleared);
    return icons;
}

} // namespace

QIcon standardIcon(QStyle::StandardPixmap kind, const QWidget *widget)
{
    QStyle *style = widget->style();
    Made &icons = made();
    auto it = icons.find({style, int(kind)});
    // A style made anew where an old one was is another style.
    if (it == icons.end() || !it->first)
        it = icons.insert({style, int(kind)},
                          {QPointer<QStyle>(style), style->standardIcon(kind, nullptr, widget)});
    return it->second;
}
