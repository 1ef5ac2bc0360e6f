#include "ComboItems.h"

ComboItems::ComboItems(const QStringList &texts)
{
    auto data = std::make_shared<Data>();
    data->texts = texts;
    data->first.reserve(texts.size());
    for (int i = 0; i < texts.size(); ++i)
        if (!data->first.contains(texts[i]))
            data->first.insert(texts[i], i);
    d = std::move(data);
}

const QStringList &ComboItems::texts() const
{
    static const QStringList none;
    return d ? d->texts : none;
}

int ComboItems::indexOf(const QString &text) const
{
    return d ? d->first.value(text, -1) : -1;
}
