#include "ShiftJis.h"

#include <QTextBoundaryFinder>

#include <unicode/ucnv.h>
#include <unicode/uset.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace {

constexpr int Unmapped = 2;

// Byte widths of every character CP932 maps, measured once with ICU's converter.
class WidthTable {
public:
    WidthTable()
    {
        bmp.fill(Unmapped);
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<UConverter, decltype(&ucnv_close)> cnv(ucnv_open("windows-31j", &status), ucnv_close);
        if (U_FAILURE(status)) {
            // No ICU data: the rule that holds for CP932 text, ASCII and half-width katakana in one byte.
            std::fill_n(bmp.begin(), 0x80, 1);
            std::fill(bmp.begin() + 0xFF61, bmp.begin() + 0xFFA0, 1);
            return;
        }
        ucnv_setFromUCallBack(cnv.get(), UCNV_FROM_U_CALLBACK_STOP, nullptr, nullptr, nullptr, &status);
        std::unique_ptr<USet, decltype(&uset_close)> set(uset_openEmpty(), uset_close);
        ucnv_getUnicodeSet(cnv.get(), set.get(), UCNV_ROUNDTRIP_SET, &status);
        const int32_t ranges = uset_getItemCount(set.get());
        for (int32_t r = 0; r < ranges; ++r) {
            UChar32 first = 0, last = 0;
            status = U_ZERO_ERROR;
            if (uset_getItem(set.get(), r, &first, &last, nullptr, 0, &status) != 0 || U_FAILURE(status))
                continue; // a string item, not a range
            for (UChar32 cp = first; cp <= last; ++cp) {
                UChar units[2];
                int32_t count = 0;
                U16_APPEND_UNSAFE(units, count, cp);
                char bytes[8];
                status = U_ZERO_ERROR;
                ucnv_reset(cnv.get());
                const int32_t n = ucnv_fromUChars(cnv.get(), bytes, sizeof bytes, units, count, &status);
                if (U_FAILURE(status) || n <= 0)
                    continue;
                if (cp < 0x10000)
                    bmp[cp] = std::uint8_t(n);
                else
                    supplementary.emplace_back(cp, n);
            }
        }
    }

    int width(char32_t cp) const
    {
        if (cp < 0x10000)
            return bmp[cp];
        const auto it = std::lower_bound(supplementary.begin(), supplementary.end(), std::pair(cp, 0));
        return it != supplementary.end() && it->first == cp ? it->second : Unmapped;
    }

private:
    std::array<std::uint8_t, 0x10000> bmp;
    std::vector<std::pair<char32_t, int>> supplementary; // sorted: the set's ranges come in order
};

const WidthTable &widths()
{
    static const WidthTable table;
    return table;
}

// The code point at i and the index after it; a lone surrogate stands for itself and is unmapped.
std::pair<char32_t, qsizetype> codePointAt(QStringView text, qsizetype i)
{
    const QChar c = text[i];
    if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
        return {QChar::surrogateToUcs4(c, text[i + 1]), i + 2};
    return {c.unicode(), i + 1};
}

} // namespace

int ShiftJis::byteLength(QStringView text)
{
    const WidthTable &table = widths();
    int bytes = 0;
    for (qsizetype i = 0; i < text.size();) {
        const auto [cp, next] = codePointAt(text, i);
        bytes += table.width(cp);
        i = next;
    }
    return bytes;
}

QString ShiftJis::cutToBytes(QStringView text, int maxBytes)
{
    if (byteLength(text) <= maxBytes)
        return text.toString();
    // Cut between user-perceived characters only: a kana with a separate voiced mark, a variation
    // sequence or a flag stays whole or goes whole.
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, text);
    qsizetype start = 0;
    int bytes = 0;
    for (qsizetype end = graphemes.toNextBoundary(); end > 0; end = graphemes.toNextBoundary()) {
        bytes += byteLength(text.sliced(start, end - start));
        if (bytes > maxBytes)
            break;
        start = end;
    }
    return text.left(start).toString();
}
