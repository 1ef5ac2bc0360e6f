#include "ReadingFold.h"

#include <unicode/translit.h>
#include <unicode/unistr.h>

#include <memory>

namespace {

// ICU's own transliterators, made once per thread: a transliterator may not be used by two at a time.
icu::Transliterator *folder()
{
    thread_local std::unique_ptr<icu::Transliterator> transliterator = [] {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::Transliterator> made(icu::Transliterator::createInstance(
            "Hiragana-Katakana; Fullwidth-Halfwidth", UTRANS_FORWARD, status));
        return U_SUCCESS(status) ? std::move(made) : nullptr;
    }();
    return transliterator.get();
}

} // namespace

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
    // Most stored readings are folded already; the transliterators cost microseconds a text.
    if (isFolded(reading))
        return reading.toString();
    icu::Transliterator *transliterator = folder();
    // Without ICU's data the text stays as it is: a reading then matches only in its own script.
    if (!transliterator)
        return reading.toString();
    icu::UnicodeString text(reinterpret_cast<const UChar *>(reading.utf16()), int32_t(reading.size()));
    transliterator->transliterate(text);
    return QString(reinterpret_cast<const QChar *>(text.getBuffer()), text.length());
}
