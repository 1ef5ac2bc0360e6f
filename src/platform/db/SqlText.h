#pragma once
#include <QString>
#include <QStringView>

namespace SqlText {

// The escape clause that goes with the patterns below: `where 件名 like ? escape '\'`.
inline constexpr char16_t LikeEscape[] = u" ESCAPE '\\'";

// `text` as a part of a LIKE pattern, every character of it taken as itself.
inline QString likeLiteral(QStringView text)
{
    QString escaped;
    escaped.reserve(text.size() + 2);
    for (const QChar c : text) {
        if (c == u'%' || c == u'_' || c == u'\\')
            escaped += u'\\';
        escaped += c;
    }
    return escaped;
}

// A LIKE pattern matching any text that contains `text`.
inline QString likeContains(QStringView text)
{
    return u'%' + likeLiteral(text) + u'%';
}

// A LIKE pattern matching any text that begins with `text`.
inline QString likeStartsWith(QStringView text)
{
    return likeLiteral(text) + u'%';
}

} // namespace SqlText
