/*
 * Compiles a LIKE pattern into tokens and matches texts against them by byte length, not up to a
 * terminator. registerLike() hooks like() into a connection; like() checks its arguments, takes
 * the compiled pattern kept with the statement or compiles a new one, and returns what matches()
 * finds. compile() and matches() both cut their bytes into characters with charLength(), so they
 * agree on where a character ends even in malformed UTF-8.
 */
#include "Like.h"

#include <cstring>
#include <vector>

namespace {

// The bytes of the character that starts at s[at], never past the end; a stray byte counts alone.
std::size_t charLength(const unsigned char *s, std::size_t at, std::size_t n)
{
    const unsigned char lead = s[at];
    // The lead byte tells the length, and the loop below stops early at a byte that does not
    // continue the character: E3 81 82 gives 3, E3 81 at the end gives 2, E3 41 gives 1.
    const std::size_t expected = lead < 0xC0 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : lead < 0xF8 ? 4 : 1;
    std::size_t len = 1;
    while (len < expected && at + len < n && (s[at + len] & 0xC0) == 0x80)
        ++len;
    return len;
}

unsigned char folded(unsigned char c)
{
    return c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c;
}

// length and bytes count only for Char; four bytes is the longest charLength() returns.
struct Token {
    enum Kind : unsigned char { Any, One, Char } kind = Char;
    unsigned char length = 0;
    unsigned char bytes[4] = {};
};

struct Pattern {
    std::vector<Token> tokens;
    bool matchesNothing = false; // ends in an escape with nothing after it
    // Kept so that like() can tell whether this compilation still fits: another escape gives other
    // tokens for the same text.
    std::vector<unsigned char> escape;
};

// With the escape `\`, the pattern `a\_%` becomes Char a, Char _, Any.
Pattern compile(const unsigned char *p, std::size_t n, const unsigned char *esc, std::size_t escLength)
{
    Pattern pattern;
    pattern.escape.assign(esc, esc + escLength);
    const bool escapeIsAny = escLength == 1 && esc[0] == '%';
    const bool escapeIsOne = escLength == 1 && esc[0] == '_';
    for (std::size_t i = 0; i < n;) {
        std::size_t len = charLength(p, i, n);
        Token t;
        // Tested before the wildcards, so `%` or `_` can itself be the escape. The character after
        // it keeps the kind Char whatever it is, a wildcard or the escape included.
        if (escLength && len == escLength && std::memcmp(p + i, esc, len) == 0) {
            i += len;
            if (i >= n) {
                pattern.matchesNothing = true;
                break;
            }
            len = charLength(p, i, n);
        } else if (len == 1 && p[i] == '%' && !escapeIsAny) {
            t.kind = Token::Any;
        } else if (len == 1 && p[i] == '_' && !escapeIsOne) {
            t.kind = Token::One;
        }
        if (t.kind == Token::Char) {
            t.length = static_cast<unsigned char>(len);
            std::memcpy(t.bytes, p + i, len);
            // Folded once here, so a comparison folds only the text's byte.
            if (len == 1)
                t.bytes[0] = folded(t.bytes[0]);
        }
        pattern.tokens.push_back(t);
        i += len;
    }
    return pattern;
}

bool sameChar(const Token &t, const unsigned char *s, std::size_t at, std::size_t n)
{
    // A stray byte in the pattern matches only a stray byte: a lone E3 is not the start of E3 81
    // 82.
    if (t.length == 1)
        return folded(s[at]) == t.bytes[0] && (s[at] < 0x80 || charLength(s, at, n) == 1);
    // The last test keeps a cut-off character, such as E3 81, from matching the front of a whole
    // one.
    return at + t.length <= n && std::memcmp(s + at, t.bytes, t.length) == 0 &&
           charLength(s, at, n) == t.length;
}

// Greedy with one point to return to: the last `%` seen, moved on a character at each retry.
bool matches(const Pattern &pattern, const unsigned char *s, std::size_t n)
{
    if (pattern.matchesNothing)
        return false;
    const std::vector<Token> &tokens = pattern.tokens;
    const std::size_t count = tokens.size();
    constexpr std::size_t none = std::size_t(-1);
    std::size_t i = 0, j = 0, retryToken = none, retryText = 0;
    while (j < n) {
        if (i < count) {
            const Token &t = tokens[i];
            if (t.kind == Token::Any) {
                // The `%` first stands for nothing. A later `%` replaces the earlier return point,
                // as it can take up whatever the earlier one could.
                retryToken = ++i;
                retryText = j;
                continue;
            }
            if (t.kind == Token::One || sameChar(t, s, j, n)) {
                j += charLength(s, j, n);
                ++i;
                continue;
            }
        }
        if (retryToken == none)
            return false;
        // Also reached when the tokens run out before the text. `%ab` on `aab`: b fails at the
        // second a, so the `%` takes the first a and matching starts again at position 1, which
        // succeeds.
        retryText += charLength(s, retryText, n);
        j = retryText;
        i = retryToken;
    }
    // The text is used up, so only `%` may remain: `a%` matches `a`, `a_` does not.
    while (i < count && tokens[i].kind == Token::Any)
        ++i;
    return i == count;
}

// The engine calls like(pattern, text, escape) for `text LIKE pattern ESCAPE escape`. Returning
// without setting a result gives NULL, which is the answer when an argument is NULL.
void like(sqlite3_context *context, int argc, sqlite3_value **argv)
{
    sqlite3 *db = sqlite3_context_db_handle(context);
    const unsigned char *esc = nullptr;
    std::size_t escLength = 0;
    if (argc == 3) {
        esc = sqlite3_value_text(argv[2]);
        if (!esc)
            return;
        escLength = std::size_t(sqlite3_value_bytes(argv[2]));
        if (escLength == 0 || charLength(esc, 0, escLength) != escLength) {
            sqlite3_result_error(context, "ESCAPE expression must be a single character", -1);
            return;
        }
    }
    const unsigned char *p = sqlite3_value_text(argv[0]);
    // Asked after the text, since fetching the text may convert the value and change its byte
    // count.
    const std::size_t patternLength = std::size_t(sqlite3_value_bytes(argv[0]));
    if (patternLength > std::size_t(sqlite3_limit(db, SQLITE_LIMIT_LIKE_PATTERN_LENGTH, -1))) {
        sqlite3_result_error(context, "LIKE or GLOB pattern too complex", -1);
        return;
    }
    const unsigned char *s = sqlite3_value_text(argv[1]);
    const std::size_t textLength = std::size_t(sqlite3_value_bytes(argv[1]));
    if (!p || !s)
        return;
    // The pattern is the same for every row of a statement: compiled once and kept with it.
    auto *pattern = static_cast<Pattern *>(sqlite3_get_auxdata(context, 0));
    // The kept pattern belongs to argument 0 alone, so the escape, which may differ from row to
    // row, is compared here. The engine may also drop what was kept at any time, hence the null
    // test.
    if (!pattern || pattern->escape.size() != escLength ||
        (escLength && std::memcmp(pattern->escape.data(), esc, escLength) != 0)) {
        Pattern compiled = compile(p, patternLength, esc, escLength);
        // Matched before the pattern is handed over: sqlite3_set_auxdata may delete it at once.
        const bool result = matches(compiled, s, textLength);
        sqlite3_set_auxdata(context, 0, new Pattern(std::move(compiled)),
                            [](void *kept) { delete static_cast<Pattern *>(kept); });
        sqlite3_result_int(context, result);
        return;
    }
    sqlite3_result_int(context, matches(*pattern, s, textLength));
}

} // namespace

void registerLike(sqlite3 *db)
{
    // Both argument counts are replaced, so LIKE behaves alike with and without ESCAPE.
    const int flags = SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS;
    sqlite3_create_function_v2(db, "like", 2, flags, nullptr, like, nullptr, nullptr, nullptr);
    sqlite3_create_function_v2(db, "like", 3, flags, nullptr, like, nullptr, nullptr, nullptr);
}
