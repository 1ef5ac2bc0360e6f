#pragma once
#include <QString>
#include <QStringView>

// Readings are stored in hiragana, katakana or half-width katakana. fold() brings any of them to the one
// half-width form the dictionary stores: hiragana to katakana, katakana to half-width (voiced marks and
// the long-vowel mark as their half-width signs), full-width ASCII and the ideographic space to ASCII.
// Kana without a half-width form (ヰ, ヱ, ヵ) stay full-width katakana; every other character stays.
namespace ReadingFold {
QString fold(QStringView reading);
// Makes ICU's transliterators (some milliseconds, once a thread) and the table of the kana now, so that
// the first fold does not wait for them.
void prepare();
// The text is in the folded form already: ASCII and half-width katakana only.
bool isFolded(QStringView reading);
} // namespace ReadingFold
