/*
 * Searches the finished pages by control name and kind of item. The pointers returned lead into a
 * page's own item list, so they hold only while that page exists and its items are not changed.
 */
#include "ReportDocument.h"

namespace {

// An item counts only when it holds a T and the name matches too, so asking for lines under a
// text's name gives an empty list.
template <typename T> QList<const T *> itemsOf(const QList<PageItem> &items, const QString &control)
{
    QList<const T *> found;
    for (const PageItem &item : items)
        if (const T *t = std::get_if<T>(&item); t && t->control == control)
            found.append(t);
    return found;
}

} // namespace

QList<const PageText *> ReportPage::texts(const QString &control) const
{
    return itemsOf<PageText>(items, control);
}

const PageText *ReportPage::text(const QString &control) const
{
    for (const PageItem &item : items)
        if (const PageText *t = std::get_if<PageText>(&item); t && t->control == control)
            return t;
    return nullptr;
}

QList<const PageLine *> ReportPage::lines(const QString &control) const
{
    return itemsOf<PageLine>(items, control);
}

QList<const PageBox *> ReportPage::boxes(const QString &control) const
{
    return itemsOf<PageBox>(items, control);
}

QStringList ReportDocument::fontFamilies() const
{
    QStringList families;
    for (const ReportPage &page : pages)
        for (const PageItem &item : page.items)
            if (const PageText *t = std::get_if<PageText>(&item); t && !families.contains(t->font.family))
                families.append(t->font.family);
    return families;
}
