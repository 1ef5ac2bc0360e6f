/*
 * Indexes a list once, mapping each text to its first position through views into the stored
 * strings, then freezes list and index behind one shared const pointer.
 */
#include "ComboItems.h"

namespace {

std::u16string_view viewOf(const QString &text)
{
    return {reinterpret_cast<const char16_t *>(text.utf16()), std::size_t(text.size())};
}

} // namespace

ComboItems::ComboItems(const QStringList &texts)
{
    auto data = std::make_shared<Data>();
    data->texts = texts;
    data->first.reserve(std::size_t(texts.size()));
    // try_emplace keeps the earlier entry: for "a", "b", "a" the text "a" stays at 0.
    for (int i = 0; i < data->texts.size(); ++i)
        data->first.try_emplace(viewOf(std::as_const(data->texts)[i]), i);
    d = std::move(data);
}

const QStringList &ComboItems::texts() const
{
    static const QStringList none;
    return d ? d->texts : none;
}

int ComboItems::indexOf(const QString &text) const
{
    if (!d)
        return -1;
    const auto it = d->first.find(viewOf(text));
    return it == d->first.end() ? -1 : it->second;
}
