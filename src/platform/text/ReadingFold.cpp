#include "ReadingFold.h"

#include <unicode/translit.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>

namespace {

// ICU's own transliterators, made once per thread: a transliterator may not be used by two at a time.
// Without ICU's data there are none, and a text stays as it is: it then matches only in its own script.
icu::Transliterator *transliterator(const char *id)
{
    UErrorCode status = U_ZERO_ERROR;
    icu::Transliterator *made = icu::Transliterator::createInstance(id, UTRANS_FORWARD, status);
    if (U_SUCCESS(status))
        return made;
    delete made;
    return nullptr;
}

icu::Transliterator *hiraganaToKatakana()
{
    thread_local std::unique_ptr<icu::Transliterator> t(transliterator("Hiragana-Katakana"));
    return t.get();
}

icu::Transliterator *fullToHalfWidth()
{
    thread_local std::unique_ptr<icu::Transliterator> t(transliterator("Fullwidth-Halfwidth"));
    return t.get();
}

bool holdsHiragana(QStringView text)
{
    for (const QChar c : text) {
        if (c.unicode() >= 0x3041 && c.unicode() <= 0x309F)
            return true;
    }
    return false;
}

// The two steps by ICU's rules; the first only when the text holds hiragana.
QString foldByRules(QStringView reading, bool kanaStep)
{
    icu::UnicodeString text(reinterpret_cast<const UChar *>(reading.utf16()), int32_t(reading.size()));
    if (icu::Transliterator *t = hiraganaToKatakana(); t && kanaStep)
        t->transliterate(text);
    if (icu::Transliterator *t = fullToHalfWidth())
        t->transliterate(text);
    return QString(reinterpret_cast<const QChar *>(text.getBuffer()), text.length());
}

// The fold of each character of the kana blocks, of full-width ASCII and of the ideographic space, as
// the rules give it for the character alone, with the kana step (for a text that holds hiragana) and
// without; the rules map these characters one by one, so a text of them alone is folded by the table,
// many times quicker. The voiced marks (spacing, combining or half-width) and the other combining marks
// are left to the rules (they may join the character before them, or change places), as is every other
// character.
class FoldTable {
public:
    FoldTable()
    {
        const auto add = [this](char16_t from, char16_t to) {
            for (char16_t c = from; c <= to; ++c) {
                if (u_getCombiningClass(c) != 0)
                    continue;
                Entry &e = entries[slot(c)];
                e.kana = Folded::of(foldByRules(QStringView(&c, 1), true));
                e.plain = Folded::of(foldByRules(QStringView(&c, 1), false));
            }
        };
        add(0x3000, 0x3096); // the ideographic space, CJK marks, hiragana
        add(0x309D, 0x30FF); // the iteration marks, katakana
        add(0xFF01, 0xFF9D); // full-width ASCII, half-width katakana
    }

    // The text folded, or nothing when a character is not in the table.
    std::optional<QString> fold(QStringView reading) const
    {
        const bool kanaStep = holdsHiragana(reading);
        QString folded(reading.size() * 2, Qt::Uninitialized);
        QChar *out = folded.data();
        for (const QChar c : reading) {
            const char16_t u = c.unicode();
            if (u < 0x80) {
                *out++ = c;
                continue;
            }
            const qsizetype at = slot(u);
            if (at < 0)
                return std::nullopt;
            const Folded &f = kanaStep ? entries[at].kana : entries[at].plain;
            if (f.size == 0)
                return std::nullopt;
            for (std::uint8_t k = 0; k < f.size; ++k)
                *out++ = QChar(f.text[k]);
        }
        folded.truncate(out - folded.constData());
        return folded;
    }

private:
    struct Folded {
        std::uint8_t size = 0; // 0: not in the table
        char16_t text[2] = {};
        static Folded of(const QString &text)
        {
            Folded f;
            if (text.isEmpty() || text.size() > qsizetype(std::size(f.text)))
                return f;
            f.size = std::uint8_t(text.size());
            std::copy(text.utf16(), text.utf16() + text.size(), f.text);
            return f;
        }
    };
    struct Entry {
        Folded kana, plain;
    };
    static qsizetype slot(char16_t c)
    {
        if (c >= 0x3000 && c <= 0x30FF)
            return c - 0x3000;
        if (c >= 0xFF00)
            return 0x100 + (c - 0xFF00);
        return -1;
    }
    std::array<Entry, 0x200> entries{};
};

const FoldTable &foldTable()
{
    static const FoldTable table;
    return table;
}

} // namespace

void ReadingFold::prepare()
{
    hiraganaToKatakana();
    fullToHalfWidth();
    foldTable();
}

bool ReadingFold::isFolded(QStringView reading)
{
    for (const QChar c : reading) {
        const char16_t u = c.unicode();
        if (u >= 0x80 && (u < 0xFF61 || u > 0xFF9F))
            return false;
    }
    return true;
}

QString ReadingFold::fold(QStringView reading)
{
    // Most stored readings need the table alone, or nothing; the rules take some microseconds a text.
    if (isFolded(reading))
        return reading.toString();
    if (std::optional<QString> folded = foldTable().fold(reading))
        return *std::move(folded);
    return foldByRules(reading, holdsHiragana(reading));
}
