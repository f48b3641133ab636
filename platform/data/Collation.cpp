// Bulgarian collations and Cyrillic-aware text functions registered on SQLite connections.
#include "platform/data/Collation.h"

#include <sqlite3.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/core/Error.h"
#include "platform/core/Text.h"

namespace data {

int CompareBgNoCase(std::string_view a, std::string_view b) {
    return core::CompareText(a, b);
}

namespace {

// The byte at i, with a no-break space (C2 A0) read as one blank; n gets the bytes read.
unsigned char UnitAt(std::string_view s, std::size_t i, std::size_t& n) {
    // The cast matters where char is signed: bytes from 0x80 up would otherwise be negative and
    // sort before ASCII.
    const auto c = static_cast<unsigned char>(s[i]);
    // A C2 that ends the text has no second byte to look at and is read as an ordinary byte.
    if (c == 0xC2 && i + 1 < s.size() && static_cast<unsigned char>(s[i + 1]) == 0xA0) {
        n = 2;
        return ' ';
    }
    n = 1;
    return c;
}

// Byte order (upper case before lower case), a no-break space counting as a blank.
int CompareBytes(std::string_view a, std::string_view b) {
    // The two positions move separately, because a blank may take one byte in one text and two in
    // the other.
    std::size_t i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        std::size_t na = 0, nb = 0;
        const unsigned char ca = UnitAt(a, i, na), cb = UnitAt(b, j, nb);
        if (ca != cb)
            return ca < cb ? -1 : 1;
        i += na;
        j += nb;
    }
    // When all shared units are equal, the text with something left over is the greater.
    return i < a.size() ? 1 : (j < b.size() ? -1 : 0);
}

} // namespace

int CompareBg(std::string_view a, std::string_view b) {
    const int c = core::CompareText(a, b);
    if (c != 0)
        return c;
    // Breaks the ties that CompareText leaves, so that "Банан" comes just before "банан" and the
    // two stay distinct. Zero remains only for texts that differ in nothing but the kind of blank.
    return CompareBytes(a, b);
}

namespace {

// Upper case, a no-break space as a blank.
char32_t LikeFold(char32_t c) {
    // Pattern and text must both go through this same folding, or equal letters would fail to
    // match.
    return c == 0xA0 ? U' ' : core::UpperChar(c);
}

struct Token {
    enum Kind { Char, One, Any } kind;
    char32_t c;
};

std::vector<Token> CompilePattern(std::string_view pattern, char32_t escape) {
    const std::u32string p = core::ToU32(pattern);
    std::vector<Token> out;
    out.reserve(p.size());
    for (std::size_t i = 0; i < p.size(); ++i) {
        const char32_t c = p[i];
        // The character after the escape is taken literally: with "!" as escape, "5!%" matches
        // just "5%". An escape at the very end has nothing to protect and is handled by the
        // branches below.
        if (escape != 0 && c == escape && i + 1 < p.size()) {
            out.push_back({Token::Char, LikeFold(p[++i])});
        } else if (c == U'%') {
            // A run of "%" means the same as one, so it is stored once.
            if (out.empty() || out.back().kind != Token::Any)
                out.push_back({Token::Any, 0});
        } else if (c == U'_') {
            out.push_back({Token::One, 0});
        } else {
            out.push_back({Token::Char, LikeFold(c)});
        }
    }
    return out;
}

} // namespace

bool LikeMatch(std::string_view text, std::string_view pattern, char32_t escape) {
    const std::vector<Token> pat = CompilePattern(pattern, escape);
    // Matching runs over code points, so "_" stands for one whole Cyrillic letter and not for one
    // of its two bytes.
    std::u32string s = core::ToU32(text);
    for (auto& c : s)
        c = LikeFold(c);
    // Greedy match with one back-track point: the last '%' seen.
    std::size_t si = 0, pi = 0;
    std::size_t starP = std::string::npos, starS = 0;
    while (si < s.size()) {
        // This kind must be tested before the character comparison below, since its c is 0 and
        // could equal a NUL in the text.
        if (pi < pat.size() && pat[pi].kind == Token::Any) {
            starP = pi++;
            starS = si;
        } else if (pi < pat.size() && (pat[pi].kind == Token::One || pat[pi].c == s[si])) {
            ++pi;
            ++si;
        } else if (starP != std::string::npos) {
            // On a mismatch the last "%" takes one more character and matching resumes right after
            // it. For "aab" against "%ab", the first "a" matches but the second is no "b", so the
            // "%" takes the first "a" and "ab" then fits. Earlier "%" signs need no retry, because
            // the part between them was already matched at its earliest place.
            pi = starP + 1;
            si = ++starS;
        } else {
            return false;
        }
    }
    // The text is used up, so what remains of the pattern may only be "%", which also matches
    // nothing.
    while (pi < pat.size() && pat[pi].kind == Token::Any)
        ++pi;
    return pi == pat.size();
}

namespace {

std::string_view ArgText(sqlite3_value* v) {
    // The text is asked for before the length, because this call may convert the value to UTF-8
    // and so change its byte count. The view borrows SQLite's memory and must not outlive the
    // function call.
    const auto* p = reinterpret_cast<const char*>(sqlite3_value_text(v));
    return p ? std::string_view(p, static_cast<std::size_t>(sqlite3_value_bytes(v)))
             : std::string_view();
}

// SQLite passes byte lengths and no terminating NUL, so the views are built from pointer and
// length.
int CollateBg(void*, int n1, const void* p1, int n2, const void* p2) {
    return CompareBg(std::string_view(static_cast<const char*>(p1), static_cast<std::size_t>(n1)),
                     std::string_view(static_cast<const char*>(p2), static_cast<std::size_t>(n2)));
}

int CollateBgNoCase(void*, int n1, const void* p1, int n2, const void* p2) {
    return CompareBgNoCase(
        std::string_view(static_cast<const char*>(p1), static_cast<std::size_t>(n1)),
        std::string_view(static_cast<const char*>(p2), static_cast<std::size_t>(n2)));
}

void SetText(sqlite3_context* ctx, const std::string& s) {
    // SQLITE_TRANSIENT makes SQLite take its own copy, which is needed because the callers pass
    // temporaries.
    sqlite3_result_text64(ctx, s.data(), s.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

void FnUpper(sqlite3_context* ctx, int, sqlite3_value** argv) {
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL)
        return sqlite3_result_null(ctx);
    SetText(ctx, core::UpperCase(ArgText(argv[0])));
}

void FnLower(sqlite3_context* ctx, int, sqlite3_value** argv) {
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL)
        return sqlite3_result_null(ctx);
    SetText(ctx, core::LowerCase(ArgText(argv[0])));
}

// like(pattern, text [, escape]) as SQLite calls it for "text LIKE pattern [ESCAPE e]".
void FnLike(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    // A NULL in any argument makes the result NULL, neither true nor false, as SQL expects.
    for (int i = 0; i < argc; ++i)
        if (sqlite3_value_type(argv[i]) == SQLITE_NULL)
            return sqlite3_result_null(ctx);
    char32_t escape = 0;
    if (argc == 3) {
        const std::u32string e = core::ToU32(ArgText(argv[2]));
        // Characters are counted and not bytes, so a Cyrillic letter can serve as the escape.
        if (e.size() != 1)
            return sqlite3_result_error(ctx, "ESCAPE expression must be a single character", -1);
        escape = e[0];
    }
    // The order is swapped here: SQLite passes the pattern first, LikeMatch takes the text first.
    sqlite3_result_int(ctx, LikeMatch(ArgText(argv[1]), ArgText(argv[0]), escape) ? 1 : 0);
}

void Check(sqlite3* db, int rc, const char* what) {
    if (rc != SQLITE_OK)
        throw core::Error(std::string("SQLite: cannot register ") + what + ": " +
                          sqlite3_errmsg(db));
}

} // namespace

// Registration belongs to one connection, so each connection that uses these collations or
// functions needs this call. The first failure throws and leaves the earlier registrations in
// place.
void RegisterTextRules(sqlite3* db) {
    Check(db,
          sqlite3_create_collation_v2(db, kCollationBg, SQLITE_UTF8, nullptr, CollateBg, nullptr),
          kCollationBg);
    Check(db,
          sqlite3_create_collation_v2(db, kCollationBgNoCase, SQLITE_UTF8, nullptr, CollateBgNoCase,
                                      nullptr),
          kCollationBgNoCase);
    // The deterministic flag lets SQLite accept the functions in index expressions, so their
    // results must depend on the arguments alone.
    const int flags = SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS;
    Check(db,
          sqlite3_create_function_v2(db, "upper", 1, flags, nullptr, FnUpper, nullptr, nullptr,
                                     nullptr),
          "upper");
    Check(db,
          sqlite3_create_function_v2(db, "lower", 1, flags, nullptr, FnLower, nullptr, nullptr,
                                     nullptr),
          "lower");
    Check(db,
          sqlite3_create_function_v2(db, "like", 2, flags, nullptr, FnLike, nullptr, nullptr,
                                     nullptr),
          "like");
    // SQLite tells functions apart by name and argument count, so LIKE with ESCAPE needs this
    // entry of its own; without it the built-in version would answer.
    Check(db,
          sqlite3_create_function_v2(db, "like", 3, flags, nullptr, FnLike, nullptr, nullptr,
                                     nullptr),
          "like");
}

} // namespace data
