/*
 * Enforces the limit by editing the text inside validate and then accepting it, so input is
 * shortened rather than refused as a whole. The limit is kept in the edit's validator, where apply
 * puts it and of finds it again.
 */
#include "CharacterLimit.h"

#include <QLineEdit>

#include <algorithm>

namespace {

// A surrogate pair counts once and a lone surrogate also counts once: "a𠮷" has size 3 but 2
// characters.
qsizetype characters(const QString &text)
{
    qsizetype n = 0;
    for (qsizetype i = 0; i < text.size(); ++i, ++n)
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i;
    return n;
}

} // namespace

CharacterLimit::CharacterLimit(int limit, QObject *parent) : QValidator(parent), maximum(limit)
{
}

QValidator::State CharacterLimit::validate(QString &input, int &pos) const
{
    qsizetype excess = characters(input) - maximum;
    if (excess <= 0)
        return Acceptable;
    // What went in last stands just before the cursor: those characters go, whole.
    qsizetype cut = std::clamp<qsizetype>(pos, 0, input.size());
    // With limit 3, "abXYc" and the cursor at 4, the excess is 2: cut moves from 4 to 2, "XY"
    // goes, and "abc" remains with the cursor at 2.
    const qsizetype end = cut;
    while (excess > 0 && cut > 0) {
        --cut;
        if (cut > 0 && input[cut].isLowSurrogate() && input[cut - 1].isHighSurrogate())
            --cut;
        --excess;
    }
    input.remove(cut, end - cut);
    pos = int(cut);
    // A text longer than the limit before the cursor moved in (set by the program) keeps its beginning.
    while (excess > 0) {
        qsizetype last = input.size() - 1;
        if (last > 0 && input[last].isLowSurrogate() && input[last - 1].isHighSurrogate())
            --last;
        input.truncate(last);
        --excess;
    }
    pos = std::min<int>(pos, int(input.size()));
    return Acceptable;
}

void CharacterLimit::apply(QLineEdit *edit, int limit)
{
    // The edit does not delete a replaced validator, so the old limit is deleted here, after the
    // edit has let go of it. A validator of another type is replaced but not deleted.
    const auto *old = dynamic_cast<const CharacterLimit *>(edit->validator());
    edit->setValidator(limit > 0 ? new CharacterLimit(limit, edit) : nullptr);
    delete old;
}

int CharacterLimit::of(const QLineEdit *edit)
{
    const auto *limit = dynamic_cast<const CharacterLimit *>(edit->validator());
    return limit ? limit->maximum : 0;
}
