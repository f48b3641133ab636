// UTF-8 character helpers: counting and cutting in characters, case mapping, the Bulgarian
// collation order, line lists and the Windows-1251 code page.
#include "platform/core/Text.h"

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "platform/core/Error.h"

namespace core {

namespace {

constexpr char32_t kReplacement = 0xFFFD;
// Invalid bytes decode to this base + byte so that they stay distinct from every character.
constexpr char32_t kInvalidByteBase = 0x110000;

inline bool IsCont(unsigned char b) {
    return (b & 0xC0) == 0x80;
}

struct Decoded {
    char32_t cp;
    std::size_t len; // bytes taken, at least 1
};

// Decodes the character at s[i]; an invalid or cut sequence yields one byte as
// kInvalidByteBase + byte.
inline Decoded DecodeAt(std::string_view s, std::size_t i) {
    const auto* p = reinterpret_cast<const unsigned char*>(s.data()) + i;
    const std::size_t left = s.size() - i;
    const unsigned char b0 = p[0];
    if (b0 < 0x80)
        return {b0, 1};
    const Decoded bad{kInvalidByteBase + b0, 1};
    if (b0 < 0xC2 || b0 > 0xF4)
        return bad;
    if (b0 < 0xE0) {
        if (left < 2 || !IsCont(p[1]))
            return bad;
        return {static_cast<char32_t>(((b0 & 0x1F) << 6) | (p[1] & 0x3F)), 2};
    }
    if (b0 < 0xF0) {
        if (left < 3 || !IsCont(p[1]) || !IsCont(p[2]))
            return bad;
        if (b0 == 0xE0 && p[1] < 0xA0)
            return bad; // overlong
        if (b0 == 0xED && p[1] >= 0xA0)
            return bad; // surrogate
        return {static_cast<char32_t>(((b0 & 0x0F) << 12) | ((p[1] & 0x3F) << 6) | (p[2] & 0x3F)),
                3};
    }
    if (left < 4 || !IsCont(p[1]) || !IsCont(p[2]) || !IsCont(p[3]))
        return bad;
    if (b0 == 0xF0 && p[1] < 0x90)
        return bad; // overlong
    if (b0 == 0xF4 && p[1] >= 0x90)
        return bad; // above U+10FFFF
    return {static_cast<char32_t>(((b0 & 0x07) << 18) | ((p[1] & 0x3F) << 12) |
                                  ((p[2] & 0x3F) << 6) | (p[3] & 0x3F)),
            4};
}

inline std::size_t CharLenAt(std::string_view s, std::size_t i) {
    if (static_cast<unsigned char>(s[i]) < 0x80)
        return 1;
    return DecodeAt(s, i).len;
}

// Byte offset of character `index` (0-based), or s.size() when the text is shorter.
std::size_t ByteOffset(std::string_view s, std::size_t from, long long index) {
    std::size_t i = from;
    while (index > 0 && i < s.size()) {
        i += CharLenAt(s, i);
        --index;
    }
    return i;
}

inline void AppendUtf8(std::string& out, char32_t c) {
    if (c >= kInvalidByteBase && c < kInvalidByteBase + 0x100) {
        out.push_back(static_cast<char>(c - kInvalidByteBase)); // invalid byte kept as it was
        return;
    }
    if ((c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF)
        c = kReplacement;
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (c >> 18)));
        out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

std::string HexByte(unsigned char b) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "0x%02X", b);
    return buf;
}

std::string CodePointText(char32_t c) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "U+%04X", static_cast<unsigned>(c));
    return buf;
}

// ---- Collation ------------------------------------------------------------------------------

// Weights: symbols, then digits, then Latin letters, then Cyrillic letters (Bulgarian alphabet
// order, the other Cyrillic letters right after the letter they derive from), then the rest.
// Distinct lower-case characters get distinct weights; only the no-break space weighs as a blank.
constexpr std::uint32_t kBandSymbol = 0u << 24;
constexpr std::uint32_t kBandDigit = 1u << 24;
constexpr std::uint32_t kBandLatin = 2u << 24;
constexpr std::uint32_t kBandCyrillic = 3u << 24;
constexpr std::uint32_t kBandOther = 4u << 24;

// Base letters of U+00C0..U+017F ('.' = not a letter).
constexpr const char* kLatinBase = "aaaaaaaceeeeiiiidnooooo.ouuuuyts"  // C0..DF
                                   "aaaaaaaceeeeiiiidnooooo.ouuuuyty"  // E0..FF
                                   "aaaaaaccccccccddddeeeeeeeeeegggg"  // 100..11F
                                   "gggghhhhiiiiiiiiiiiijjkkklllllll"  // 120..13F
                                   "lllnnnnnnnnnoooooooorrrrrrssssss"  // 140..15F
                                   "ssttttttuuuuuuuuuuuuwwyyyzzzzzzs"; // 160..17F

// Lower-case Cyrillic letters in collation order.
constexpr char32_t kCyrillicOrder[] = {
    0x430, // а
    0x431, // б
    0x432, // в
    0x433, // г
    0x453, // ѓ
    0x491, // ґ
    0x434, // д
    0x452, // ђ
    0x435, // е
    0x450, // ѐ
    0x451, // ё
    0x454, // є
    0x436, // ж
    0x437, // з
    0x455, // ѕ
    0x438, // и
    0x45D, // ѝ
    0x456, // і
    0x457, // ї
    0x439, // й
    0x458, // ј
    0x43A, // к
    0x45C, // ќ
    0x43B, // л
    0x459, // љ
    0x43C, // м
    0x43D, // н
    0x45A, // њ
    0x43E, // о
    0x43F, // п
    0x440, // р
    0x441, // с
    0x442, // т
    0x45B, // ћ
    0x443, // у
    0x45E, // ў
    0x444, // ф
    0x445, // х
    0x446, // ц
    0x447, // ч
    0x45F, // џ
    0x448, // ш
    0x449, // щ
    0x44A, // ъ
    0x44B, // ы
    0x44C, // ь
    0x44D, // э
    0x44E, // ю
    0x44F, // я
};
constexpr std::size_t kCyrillicOrderSize = sizeof kCyrillicOrder / sizeof kCyrillicOrder[0];

struct CollationTables {
    std::array<std::uint32_t, 128> ascii{};
    std::array<std::uint16_t, 0x30> cyrLower{}; // U+0430..U+045F -> 1-based rank
    std::uint16_t gheUpturn = 0;                // U+0491

    constexpr CollationTables() {
        for (unsigned c = 0; c < 128; ++c) {
            unsigned l = (c >= 'A' && c <= 'Z') ? c + 32 : c;
            if (l >= '0' && l <= '9')
                ascii[c] = kBandDigit | (l - '0');
            else if (l >= 'a' && l <= 'z')
                ascii[c] = kBandLatin | ((l - 'a') << 16);
            else
                ascii[c] = kBandSymbol | l;
        }
        for (std::size_t i = 0; i < kCyrillicOrderSize; ++i) {
            const char32_t c = kCyrillicOrder[i];
            const auto rank = static_cast<std::uint16_t>(i + 1);
            if (c == 0x491)
                gheUpturn = rank;
            else
                cyrLower[c - 0x430] = rank;
        }
    }
};
constexpr CollationTables kCollation;

inline bool IsLatinLetter(char32_t c) {
    return c >= 0xC0 && c <= 0x17F && kLatinBase[c - 0xC0] != '.';
}

// Weight of a character already folded to lower case (non-ASCII path). A no-break space
// weighs as a blank.
std::uint32_t Weight(char32_t c) {
    if (c < 0x80)
        return kCollation.ascii[c];
    if (c == 0xA0)
        return kCollation.ascii[' '];
    if (IsLatinLetter(c)) {
        const unsigned base = static_cast<unsigned>(kLatinBase[c - 0xC0] - 'a');
        return kBandLatin | (base << 16) | (c - 0xC0 + 1);
    }
    if (c >= 0x430 && c <= 0x45F)
        return kBandCyrillic | kCollation.cyrLower[c - 0x430];
    if (c == 0x491)
        return kBandCyrillic | kCollation.gheUpturn;
    if (c >= 0x400 && c <= 0x52F)
        return kBandCyrillic | (0x1000 + c); // other Cyrillic letters
    if (c < 0x400 || (c >= 0x2000 && c <= 0x2BFF))
        return kBandSymbol | c;
    return kBandOther | c; // up to kInvalidByteBase + 0xFF, below 2^24
}

// Weight of the base letter: an accented letter weighs as its letter without the accent (ѐ as е,
// ѝ as и, é as e), so accents decide only between texts that are otherwise equal.
std::uint32_t PrimaryWeight(char32_t c) {
    if (c < 0x80)
        return kCollation.ascii[c];
    if (IsLatinLetter(c))
        return kCollation.ascii[static_cast<unsigned char>(kLatinBase[c - 0xC0])];
    if (c == 0x450) // ѐ
        return Weight(0x435);
    if (c == 0x45D) // ѝ
        return Weight(0x438);
    return Weight(c);
}

// ---- Windows-1251 ---------------------------------------------------------------------------

// U+ values of bytes 0x80..0xBF; 0 = undefined.
constexpr char16_t kCp1251High[64] = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021, // 80
    0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F, // 88
    0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 90
    0x0000, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F, // 98
    0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7, // A0
    0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407, // A8
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7, // B0
    0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457, // B8
};

// Byte of a character, 0 when it has none (NUL itself is handled by the caller).
unsigned char Cp1251Byte(char32_t c) {
    if (c < 0x80)
        return static_cast<unsigned char>(c);
    if (c >= 0x410 && c <= 0x44F)
        return static_cast<unsigned char>(c - 0x410 + 0xC0);
    for (unsigned i = 0; i < 64; ++i)
        if (kCp1251High[i] != 0 && kCp1251High[i] == c)
            return static_cast<unsigned char>(0x80 + i);
    return 0;
}

} // namespace

// ---- Characters -----------------------------------------------------------------------------

int Length(std::string_view s) {
    int n = 0;
    for (std::size_t i = 0; i < s.size(); i += CharLenAt(s, i))
        ++n;
    return n;
}

std::string Copy(std::string_view s, int index, int count) {
    if (count <= 0)
        return {};
    if (index < 1)
        index = 1;
    const std::size_t begin = ByteOffset(s, 0, index - 1);
    const std::size_t end = ByteOffset(s, begin, count);
    return std::string(s.substr(begin, end - begin));
}

std::string CopyFrom(std::string_view s, int index) {
    if (index < 1)
        index = 1;
    return std::string(s.substr(ByteOffset(s, 0, index - 1)));
}

int Pos(std::string_view sub, std::string_view s, int from) {
    if (sub.empty())
        return 0;
    if (from < 1)
        from = 1;
    std::size_t i = 0;
    int index = 1;
    while (index < from && i < s.size()) {
        i += CharLenAt(s, i);
        ++index;
    }
    while (i < s.size()) {
        const std::size_t found = s.find(sub, i);
        if (found == std::string_view::npos)
            return 0;
        // Count characters up to the match; a match inside a character is skipped.
        while (i < found) {
            i += CharLenAt(s, i);
            ++index;
        }
        if (i == found)
            return index;
    }
    return 0;
}

std::string Delete(std::string_view s, int index, int count) {
    if (index < 1 || count <= 0)
        return std::string(s);
    const std::size_t begin = ByteOffset(s, 0, index - 1);
    if (begin >= s.size())
        return std::string(s);
    const std::size_t end = ByteOffset(s, begin, count);
    std::string out;
    out.reserve(s.size() - (end - begin));
    out.append(s.substr(0, begin));
    out.append(s.substr(end));
    return out;
}

std::string Insert(std::string_view sub, std::string_view s, int index) {
    if (index < 1)
        index = 1;
    const std::size_t at = ByteOffset(s, 0, index - 1);
    std::string out;
    out.reserve(s.size() + sub.size());
    out.append(s.substr(0, at));
    out.append(sub);
    out.append(s.substr(at));
    return out;
}

std::u32string ToU32(std::string_view s) {
    std::u32string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size();) {
        const Decoded d = DecodeAt(s, i);
        out.push_back(d.cp >= kInvalidByteBase ? kReplacement : d.cp);
        i += d.len;
    }
    return out;
}

std::string FromU32(std::u32string_view s) {
    std::string out;
    out.reserve(s.size() * 2);
    for (char32_t c : s) {
        if (c >= kInvalidByteBase)
            c = kReplacement;
        AppendUtf8(out, c);
    }
    return out;
}

std::string CharToUtf8(char32_t c) {
    std::string out;
    AppendUtf8(out, c >= kInvalidByteBase ? kReplacement : c);
    return out;
}

// ---- Case -----------------------------------------------------------------------------------

char32_t UpperChar(char32_t c) {
    if (c < 0x80)
        return (c >= 'a' && c <= 'z') ? c - 32 : c;
    if (c < 0x100) {
        if (c >= 0xE0 && c <= 0xFE && c != 0xF7)
            return c - 0x20;
        if (c == 0xFF)
            return 0x178;
        return c;
    }
    if (c < 0x180) {
        if ((c >= 0x100 && c <= 0x12F) || (c >= 0x132 && c <= 0x137) || (c >= 0x14A && c <= 0x177))
            return c & ~char32_t(1);
        if ((c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E))
            return (c & 1) ? c : c - 1;
        return c;
    }
    if (c >= 0x400 && c <= 0x52F) {
        if (c >= 0x430 && c <= 0x44F)
            return c - 0x20;
        if (c >= 0x450 && c <= 0x45F)
            return c - 0x50;
        if ((c >= 0x460 && c <= 0x481) || (c >= 0x48A && c <= 0x4BF) || (c >= 0x4D0))
            return c & ~char32_t(1);
        if (c == 0x4CF)
            return 0x4C0;
        if (c >= 0x4C1 && c <= 0x4CE)
            return (c & 1) ? c : c - 1;
    }
    return c;
}

char32_t LowerChar(char32_t c) {
    if (c < 0x80)
        return (c >= 'A' && c <= 'Z') ? c + 32 : c;
    if (c < 0x100) {
        if (c >= 0xC0 && c <= 0xDE && c != 0xD7)
            return c + 0x20;
        return c;
    }
    if (c < 0x180) {
        if ((c >= 0x100 && c <= 0x12F) || (c >= 0x132 && c <= 0x137) || (c >= 0x14A && c <= 0x177))
            return c | 1;
        if ((c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E))
            return (c & 1) ? c + 1 : c;
        if (c == 0x178)
            return 0xFF;
        return c;
    }
    if (c >= 0x400 && c <= 0x52F) {
        if (c >= 0x410 && c <= 0x42F)
            return c + 0x20;
        if (c < 0x410)
            return c + 0x50;
        if ((c >= 0x460 && c <= 0x481) || (c >= 0x48A && c <= 0x4BF) || (c >= 0x4D0))
            return c | 1;
        if (c == 0x4C0)
            return 0x4CF;
        if (c >= 0x4C1 && c <= 0x4CE)
            return (c & 1) ? c + 1 : c;
    }
    return c;
}

namespace {
template <char32_t (*Map)(char32_t)> std::string MapCase(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size();) {
        const auto b = static_cast<unsigned char>(s[i]);
        if (b < 0x80) {
            out.push_back(static_cast<char>(Map(b)));
            ++i;
            continue;
        }
        const Decoded d = DecodeAt(s, i);
        if (d.cp >= kInvalidByteBase)
            out.push_back(s[i]);
        else
            AppendUtf8(out, Map(d.cp));
        i += d.len;
    }
    return out;
}

// Walks two texts in step, comparing characters folded to lower case by f(a, b).
template <class F> int WalkFolded(std::string_view a, std::string_view b, F f) {
    std::size_t i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        const auto ca = static_cast<unsigned char>(a[i]);
        const auto cb = static_cast<unsigned char>(b[j]);
        if (ca < 0x80 && cb < 0x80) {
            if (ca != cb) {
                if (int r = f(static_cast<char32_t>(ca), static_cast<char32_t>(cb), true))
                    return r;
            }
            ++i;
            ++j;
            continue;
        }
        const Decoded da = DecodeAt(a, i);
        const Decoded db = DecodeAt(b, j);
        if (da.cp != db.cp) {
            if (int r = f(LowerChar(da.cp), LowerChar(db.cp), false))
                return r;
        }
        i += da.len;
        j += db.len;
    }
    if (i < a.size())
        return 1;
    if (j < b.size())
        return -1;
    return 0;
}
} // namespace

std::string UpperCase(std::string_view s) {
    return MapCase<UpperChar>(s);
}
std::string LowerCase(std::string_view s) {
    return MapCase<LowerChar>(s);
}

bool SameText(std::string_view a, std::string_view b) {
    return WalkFolded(a, b, [](char32_t x, char32_t y, bool ascii) -> int {
               if (ascii) {
                   x = LowerChar(x);
                   y = LowerChar(y);
               }
               // A no-break space is a blank.
               if (x == 0xA0)
                   x = ' ';
               if (y == 0xA0)
                   y = ' ';
               return x == y ? 0 : 1;
           }) == 0;
}

int CompareText(std::string_view a, std::string_view b) {
    // First the letters without their accents, then, between texts equal so far, the accents.
    if (const int r = WalkFolded(a, b, [](char32_t x, char32_t y, bool ascii) -> int {
            const std::uint32_t wx = ascii ? kCollation.ascii[x] : PrimaryWeight(x);
            const std::uint32_t wy = ascii ? kCollation.ascii[y] : PrimaryWeight(y);
            return wx < wy ? -1 : (wx > wy ? 1 : 0);
        }))
        return r;
    return WalkFolded(a, b, [](char32_t x, char32_t y, bool ascii) -> int {
        const std::uint32_t wx = ascii ? kCollation.ascii[x] : Weight(x);
        const std::uint32_t wy = ascii ? kCollation.ascii[y] : Weight(y);
        return wx < wy ? -1 : (wx > wy ? 1 : 0);
    });
}

// ---- Trimming, replacing, lines -------------------------------------------------------------

namespace {
inline bool IsBlank(char c) {
    return static_cast<unsigned char>(c) <= ' ';
}
} // namespace

std::string Trim(std::string_view s) {
    return std::string(TrimView(s));
}

std::string_view TrimView(std::string_view s) {
    std::size_t i = 0, n = s.size();
    while (i < n && IsBlank(s[i]))
        ++i;
    while (n > i && IsBlank(s[n - 1]))
        --n;
    return s.substr(i, n - i);
}

std::string TrimLeft(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size() && IsBlank(s[i]))
        ++i;
    return std::string(s.substr(i));
}

std::string TrimRight(std::string_view s) {
    std::size_t n = s.size();
    while (n > 0 && IsBlank(s[n - 1]))
        --n;
    return std::string(s.substr(0, n));
}

namespace {
// Byte length of a case-insensitive match of `pat` at s[i], or npos.
std::size_t MatchNoCase(std::string_view s, std::size_t i, std::string_view pat) {
    std::size_t j = 0;
    while (j < pat.size()) {
        if (i >= s.size())
            return std::string_view::npos;
        const Decoded ds = DecodeAt(s, i);
        const Decoded dp = DecodeAt(pat, j);
        if (ds.cp != dp.cp && LowerChar(ds.cp) != LowerChar(dp.cp))
            return std::string_view::npos;
        i += ds.len;
        j += dp.len;
    }
    return i;
}
} // namespace

std::string StringReplace(std::string_view s, std::string_view from, std::string_view to,
                          bool ignoreCase) {
    if (from.empty())
        return std::string(s);
    std::string out;
    out.reserve(s.size());
    std::size_t i = 0;
    if (!ignoreCase) {
        while (true) {
            const std::size_t found = s.find(from, i);
            if (found == std::string_view::npos)
                break;
            out.append(s.substr(i, found - i));
            out.append(to);
            i = found + from.size();
        }
        out.append(s.substr(i));
        return out;
    }
    while (i < s.size()) {
        const std::size_t end = MatchNoCase(s, i, from);
        if (end != std::string_view::npos) {
            out.append(to);
            i = end;
        } else {
            const std::size_t n = CharLenAt(s, i);
            out.append(s.substr(i, n));
            i += n;
        }
    }
    return out;
}

std::vector<std::string> SplitLines(std::string_view text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c != '\n' && c != '\r')
            continue;
        lines.emplace_back(text.substr(start, i - start));
        if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    if (start < text.size())
        lines.emplace_back(text.substr(start));
    return lines;
}

std::string JoinLines(const std::vector<std::string>& lines) {
    std::size_t size = 0;
    for (const auto& l : lines)
        size += l.size() + 2;
    std::string out;
    out.reserve(size);
    for (const auto& l : lines) {
        out.append(l);
        out.append("\r\n");
    }
    return out;
}

std::vector<std::string> Split(std::string_view s, char sep) {
    std::vector<std::string> out;
    if (s.empty())
        return out;
    std::size_t start = 0;
    while (true) {
        const std::size_t found = s.find(sep, start);
        if (found == std::string_view::npos) {
            out.emplace_back(s.substr(start));
            break;
        }
        out.emplace_back(s.substr(start, found - start));
        start = found + 1;
    }
    return out;
}

bool IsValidUtf8(std::string_view s) {
    for (std::size_t i = 0; i < s.size();) {
        if (static_cast<unsigned char>(s[i]) < 0x80) {
            ++i;
            continue;
        }
        const Decoded d = DecodeAt(s, i);
        if (d.cp >= kInvalidByteBase)
            return false;
        i += d.len;
    }
    return true;
}

// ---- Windows-1251 ---------------------------------------------------------------------------

std::string Cp1251ToUtf8(std::string_view s) {
    std::string out;
    out.reserve(s.size() * 2);
    for (char ch : s) {
        const auto b = static_cast<unsigned char>(ch);
        if (b < 0x80) {
            out.push_back(ch);
        } else if (b >= 0xC0) {
            AppendUtf8(out, 0x410 + (b - 0xC0));
        } else {
            const char16_t c = kCp1251High[b - 0x80];
            if (c == 0)
                throw ConversionError("Байт " + HexByte(b) +
                                      " няма съответствие в кодовата таблица Windows-1251");
            AppendUtf8(out, c);
        }
    }
    return out;
}

std::string Utf8ToCp1251(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size();) {
        const auto b = static_cast<unsigned char>(s[i]);
        if (b < 0x80) {
            out.push_back(s[i]);
            ++i;
            continue;
        }
        const Decoded d = DecodeAt(s, i);
        if (d.cp >= kInvalidByteBase)
            throw ConversionError("Невалиден UTF-8 текст: байт " + HexByte(b) + " на позиция " +
                                  std::to_string(i + 1));
        const unsigned char out1251 = Cp1251Byte(d.cp);
        if (out1251 == 0)
            throw ConversionError("Символът \"" + std::string(s.substr(i, d.len)) + "\" (" +
                                  CodePointText(d.cp) +
                                  ") няма съответствие в кодовата таблица Windows-1251");
        out.push_back(static_cast<char>(out1251));
        i += d.len;
    }
    return out;
}

} // namespace core
