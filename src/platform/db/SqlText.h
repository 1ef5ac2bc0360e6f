#pragma once
#include <QString>
#include <QStringView>

namespace SqlText {

// The escape clause that goes with the patterns below: `where 件名 like ? escape '\'`.
inline constexpr char16_t LikeEscape[] = u" ESCAPE '\\'";

// A LIKE pattern matching any text that contains `text`, every character of it taken as itself.
inline QString likeContains(QStringView text)
{
    QString escaped;
    escaped.reserve(text.size() + 2);
    escaped += u'%';
    for (const QChar c : text) {
        if (c == u'%' || c == u'_' || c == u'\\')
            escaped += u'\\';
        escaped += c;
    }
    escaped += u'%';
    return escaped;
}

} // namespace SqlText
