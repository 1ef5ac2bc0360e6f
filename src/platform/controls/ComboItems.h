#pragma once
#include <QString>
#include <QStringList>
#include <memory>
#include <string_view>
#include <unordered_map>

// The texts of a long list that several combo boxes show, with each text's first position, so that a box
// finds the item of a text without walking the list. Copies share one list.
class ComboItems {
public:
    ComboItems() = default;
    explicit ComboItems(const QStringList &texts);

    const QStringList &texts() const;
    // The position of the first item of exactly that text; -1 when there is none.
    int indexOf(const QString &text) const;

private:
    struct Data {
        QStringList texts;
        // Views of the texts above, which never change once made.
        std::unordered_map<std::u16string_view, int> first;
    };
    std::shared_ptr<const Data> d;
};
