#include "ReadingFold.h"

#include <unicode/translit.h>
#include <unicode/unistr.h>

#include <memory>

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

} // namespace

void ReadingFold::prepare()
{
    hiraganaToKatakana();
    fullToHalfWidth();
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
    // Most stored readings need only one of the two steps, or none; the first step is the dear one, some
    // microseconds a text.
    if (isFolded(reading))
        return reading.toString();
    icu::UnicodeString text(reinterpret_cast<const UChar *>(reading.utf16()), int32_t(reading.size()));
    if (icu::Transliterator *t = hiraganaToKatakana(); t && holdsHiragana(reading))
        t->transliterate(text);
    if (icu::Transliterator *t = fullToHalfWidth())
        t->transliterate(text);
    return QString(reinterpret_cast<const QChar *>(text.getBuffer()), text.length());
}
