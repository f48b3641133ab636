// Character helpers, case mapping, collation order, line lists and Windows-1251 conversion.
#include <gtest/gtest.h>

#include <iconv.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/core/Error.h"
#include "platform/core/Text.h"

namespace core {
namespace text_test {

// Counts are of characters, not bytes: the seven Cyrillic letters of the first text take 14 bytes
// in UTF-8.
TEST(TextTest, LengthCountsCharacters) {
    EXPECT_EQ(Length("Фактура"), 7);
    EXPECT_EQ(Length(""), 0);
    EXPECT_EQ(Length("a€𝄞"), 3); // 1-, 3- and 4-byte characters
    // The literal is in two pieces because a hex escape swallows every hex digit after it, so the
    // letter a would become part of the number.
    EXPECT_EQ(Length("\xFF"
                     "a\xD0"),
              3); // each invalid byte counts as one
}

// An index below 1 is moved to 1 before the count is applied, so index 0 with count 2 still gives
// two characters, "Фа", and not one. A range that runs past the end is cut there, and a count of
// zero or less gives an empty text.
TEST(TextTest, CopyIsOneBasedAndClipped) {
    struct Case {
        int index, count;
        const char* expected;
    } cases[] = {
        {2, 3, "акт"}, {1, 7, "Фактура"}, {0, 2, "Фа"}, {-5, 1, "Ф"}, {6, 10, "ра"},
        {7, 1, "а"},   {8, 1, ""},        {2, 0, ""},   {2, -1, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Copy("Фактура", c.index, c.count), c.expected) << c.index << "," << c.count;
    EXPECT_EQ(CopyFrom("Фактура", 5), "ура");
    EXPECT_EQ(CopyFrom("Фактура", 0), "Фактура");
    EXPECT_EQ(CopyFrom("Фактура", 9), "");
    // Invalid bytes are kept as they were.
    EXPECT_EQ(Copy("а\xFFб", 2, 2), "\xFFб");
}

// Positions start from 1, which leaves 0 free to mean not found. An empty text to look for also
// gives 0.
TEST(TextTest, PosFindsCharacterPositions) {
    EXPECT_EQ(Pos("ура", "Фактура"), 5);
    EXPECT_EQ(Pos("Ф", "Фактура"), 1);
    EXPECT_EQ(Pos("а", "Фактура"), 2);
    // The third argument only moves where the search starts; the result still counts from the
    // first character. From character 3 the next "а" is the 7th, and a start of 8 in a text of 7
    // finds nothing.
    EXPECT_EQ(Pos("а", "Фактура", 3), 7);
    EXPECT_EQ(Pos("а", "Фактура", 8), 0);
    EXPECT_EQ(Pos("x", "Фактура"), 0);
    EXPECT_EQ(Pos("", "Фактура"), 0);
    EXPECT_EQ(Pos("/", "12/3"), 3);
    // A byte match that starts inside a character is no match.
    EXPECT_EQ(Pos("\xB0", "а\xB0"), 2); // "а" is D0 B0; the stray B0 is character 2
}

// Delete leaves the text alone when its start lies outside it, unlike Copy, which moves index 0 to
// 1. Insert moves its position into range instead: 0 puts the new text first, and 100 puts it at
// the end.
TEST(TextTest, DeleteAndInsertWorkInCharacters) {
    EXPECT_EQ(Delete("Фактура", 2, 3), "Фура");
    EXPECT_EQ(Delete("Фактура", 6, 10), "Факту");
    EXPECT_EQ(Delete("Фактура", 0, 2), "Фактура");
    EXPECT_EQ(Delete("Фактура", 8, 1), "Фактура");
    // "Фактура 5" has 9 characters and the 9th is the digit, so the sign goes right before it.
    EXPECT_EQ(Insert("№", "Фактура 5", 9), "Фактура №5");
    EXPECT_EQ(Insert("Нова ", "фактура", 0), "Нова фактура");
    EXPECT_EQ(Insert("!", "Фактура", 100), "Фактура!");
}

TEST(TextTest, CodePointsRoundTrip) {
    const std::string s = "Aя€𝄞";
    const std::u32string u = ToU32(s);
    EXPECT_EQ(u, (std::u32string{U'A', U'я', U'€', U'𝄞'}));
    EXPECT_EQ(FromU32(u), s);
    EXPECT_EQ(CharToUtf8(U'Ѝ'), "Ѝ");
    // The way through code points is lossy for broken input: the byte becomes U+FFFD, whereas Copy
    // keeps it as it was.
    EXPECT_EQ(ToU32("\xFF"), std::u32string(1, U'\xFFFD'));
    // 0xD800 is half of a surrogate pair and has no UTF-8 form, so the bytes of U+FFFD come out.
    EXPECT_EQ(CharToUtf8(0xD800), "\xEF\xBF\xBD");
}

TEST(TextTest, CaseMapping) {
    EXPECT_EQ(UpperCase("фактура №5"), "ФАКТУРА №5");
    const std::string lower = "абвгдежзийклмнопрстуфхцчшщъьюяѐёђѓєѕіїјљњћќѝўџґ";
    const std::string upper = "АБВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЬЮЯЀЁЂЃЄЅІЇЈЉЊЋЌЍЎЏҐ";
    EXPECT_EQ(UpperCase(lower), upper);
    EXPECT_EQ(LowerCase(upper), lower);
    // Mapping is one character to one character, so "ß" stays, having no single capital in this
    // mapping, and the dotless "ı" is not turned into a Latin I. "ÿ" does change, though its
    // capital lies outside Latin-1.
    EXPECT_EQ(UpperCase("straße àÿ ıž"), "STRAßE ÀŸ ıŽ");
    EXPECT_EQ(LowerCase("ÀŸŽ Ł"), "àÿž ł");
    EXPECT_EQ(UpperCase("x\xFFy"), "X\xFFY");
    EXPECT_EQ(UpperChar(U'ѝ'), U'Ѝ');
    EXPECT_EQ(LowerChar(U'Ѝ'), U'ѝ');
    EXPECT_EQ(UpperChar(U'7'), U'7');
}

TEST(TextTest, SameTextIgnoresCase) {
    EXPECT_TRUE(SameText("банан", "БАНАН"));
    EXPECT_TRUE(SameText("AppServerHost", "appserverhost"));
    EXPECT_TRUE(SameText("", ""));
    EXPECT_FALSE(SameText("банан", "банани"));
    // "й" is a letter of its own here, not "и" with a mark.
    EXPECT_FALSE(SameText("и", "й"));
}

TEST(TextTest, CompareTextUsesBulgarianOrder) {
    EXPECT_GT(CompareText("ябълка", "Банан"), 0);
    EXPECT_LT(CompareText("Банан", "ябълка"), 0);
    EXPECT_EQ(CompareText("банан", "Банан"), 0);
    EXPECT_EQ(CompareText("ЁЖ", "ёж"), 0);
    EXPECT_LT(CompareText("Банан", "банани"), 0);
    EXPECT_LT(CompareText("", "a"), 0);

    // Each word sorts strictly before the next: symbols, digits, Latin, then the Bulgarian
    // alphabet (with ѝ right after и, ь after ъ).
    const std::vector<std::string> ordered = {
        "",  " ", "-", "0", "9", "A", "b", "É", "z", "а", "Б", "в", "г",  "д",
        "е", "ж", "з", "И", "ѝ", "й", "к", "л", "м", "н", "о", "п", "р",  "с",
        "т", "у", "ф", "х", "ц", "ч", "ш", "щ", "ъ", "ь", "Ю", "я", "яя",
    };
    // Every ordered pair is tried, each text with itself included, so the order must hold in both
    // directions and between distant entries, not just between neighbours.
    for (std::size_t i = 0; i < ordered.size(); ++i) {
        for (std::size_t j = 0; j < ordered.size(); ++j) {
            const int r = CompareText(ordered[i], ordered[j]);
            const int expected = i < j ? -1 : (i > j ? 1 : 0);
            // Only the sign of the result is compared, so CompareText may return any positive or
            // negative number.
            EXPECT_EQ((r > 0) - (r < 0), expected) << ordered[i] << " vs " << ordered[j];
        }
    }

    std::vector<std::string> words = {"ябълка", "Банан", "ъгъл", "Йод",     "ирис",  "ьо",
                                      "1 кг",   "Apple", "чай",  "шушулка", "цвете", "юта"};
    // Plain byte order would put "Йод" before "ирис", because capital letters have lower codes.
    // Here the letters decide and case does not.
    std::sort(words.begin(), words.end(),
              [](const std::string& a, const std::string& b) { return CompareText(a, b) < 0; });
    EXPECT_EQ(words, (std::vector<std::string>{"1 кг", "Apple", "Банан", "ирис", "Йод", "цвете",
                                               "чай", "шушулка", "ъгъл", "ьо", "юта", "ябълка"}));
}

TEST(TextTest, AccentsDecideOnlyBetweenOtherwiseEqualTexts) {
    // As Bulgarian dictionaries file them: ѝ with и, ѐ with е, é with e.
    for (const std::vector<std::string>& ordered : {
             // The accent counts only once the texts are otherwise equal to the end. So "ѝ"
             // follows "и", yet "Ѝ а" comes before "ирелевантно", since the blank against "р"
             // settles it first.
             std::vector<std::string>{"и", "ѝ", "Ѝ а", "ирелевантно", "й"},
             std::vector<std::string>{"е", "ѐ", "ерген", "ж"},
             std::vector<std::string>{"Nestle", "Nestlé", "Nestlea", "Nestlf"},
             std::vector<std::string>{"Ѝ", "ѝа", "иб"},
         }) {
        for (std::size_t i = 0; i + 1 < ordered.size(); ++i) {
            EXPECT_LT(CompareText(ordered[i], ordered[i + 1]), 0)
                << ordered[i] << " < " << ordered[i + 1];
            EXPECT_GT(CompareText(ordered[i + 1], ordered[i]), 0)
                << ordered[i + 1] << " > " << ordered[i];
        }
    }
    // Equal base letters are not enough for SameText, which must agree with a zero from
    // CompareText.
    EXPECT_FALSE(SameText("ѝ", "и"));
    EXPECT_EQ(CompareText("Ѝ", "ѝ"), 0);
}

TEST(TextTest, NoBreakSpaceIsABlank) {
    const std::string nbsp = "а\u00A0б";
    EXPECT_TRUE(SameText(nbsp, "а б"));
    EXPECT_TRUE(SameText("А Б", nbsp));
    EXPECT_EQ(CompareText(nbsp, "а б"), 0);
    EXPECT_LT(CompareText(nbsp, "аб"), 0); // a blank sorts before any letter
    EXPECT_LT(CompareText("а б", "а\u00A0в"), 0);
    // U+00A1, the character right after the no-break space, must not be folded along with it.
    EXPECT_FALSE(SameText(nbsp, "а\u00A1б"));
}

TEST(TextTest, CompareTextZeroExactlyWhenSameText) {
    const std::vector<std::string> words = {"Фактура", "фактура", "ФАКТУРА", "Фактури", "факт",
                                            "ÀB",      "àb",      "ab",      "\xFF",    "\xFE",
                                            "ѝ",       "И",       "а б",     "а\u00A0Б"};
    for (const auto& a : words)
        for (const auto& b : words) {
            // The test does not say which pairs are equal, only that both functions give the same
            // answer for each pair, the invalid single bytes among them.
            EXPECT_EQ(CompareText(a, b) == 0, SameText(a, b)) << a << " vs " << b;
            EXPECT_EQ(CompareText(a, b) > 0, CompareText(b, a) < 0) << a << " vs " << b;
        }
}

TEST(TextTest, Trimming) {
    EXPECT_EQ(Trim(" \t Фактура \r\n"), "Фактура");
    EXPECT_EQ(TrimLeft("  а "), "а ");
    // Control characters are trimmed like blanks, here the byte 1 at the end.
    EXPECT_EQ(TrimRight("  а \x01"), "  а");
    EXPECT_EQ(Trim(" \t "), "");
}

TEST(TextTest, StringReplace) {
    EXPECT_EQ(StringReplace("a;b;;c", ";", ", "), "a, b, , c");
    // Matches are taken from the left and do not overlap: the first two letters become "b" and the
    // third is left over.
    EXPECT_EQ(StringReplace("aaa", "aa", "b"), "ba");
    EXPECT_EQ(StringReplace("Фактура ФАКТУРА", "фактура", "X"), "Фактура ФАКТУРА");
    EXPECT_EQ(StringReplace("Фактура ФАКТУРА фактура", "фактура", "X", true), "X X X");
    // An empty text to look for changes nothing; it would otherwise match at every position.
    EXPECT_EQ(StringReplace("abc", "", "X"), "abc");
    EXPECT_EQ(StringReplace("abc", "b", ""), "ac");
}

// CR, LF and CR LF each end one line, and an ending at the very end opens no further line. In
// "a\r\r\nb" the lone CR ends "a" and the CR LF pair ends an empty line, which gives three lines.
TEST(TextTest, SplitLinesReadsAsAStringList) {
    struct Case {
        std::string text;
        std::vector<std::string> lines;
    } cases[] = {
        {"a\r\nb\r\n", {"a", "b"}},
        {"", {}},
        {"a\n\nb", {"a", "", "b"}},
        {"\r\n", {""}},
        {"a", {"a"}},
        {"a\rb\r", {"a", "b"}},
        {"a\r\r\nb", {"a", "", "b"}},
        {"a\n\r\nb\n\n", {"a", "", "b", ""}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SplitLines(c.text), c.lines) << c.text;
    EXPECT_EQ(JoinLines({"a", "", "б"}), "a\r\n\r\nб\r\n");
    EXPECT_EQ(JoinLines({}), "");
    // JoinLines ends the last line too, which is what lets a trailing empty line survive the round
    // trip.
    EXPECT_EQ(SplitLines(JoinLines({"", "x", ""})), (std::vector<std::string>{"", "x", ""}));
}

// The separator stands between fields, so "a;" has two of them, the second empty. An empty text is
// the exception and has no field at all.
TEST(TextTest, SplitKeepsEmptyFields) {
    EXPECT_EQ(Split("a;;b", ';'), (std::vector<std::string>{"a", "", "b"}));
    EXPECT_EQ(Split("a;", ';'), (std::vector<std::string>{"a", ""}));
    EXPECT_EQ(Split("абв", ';'), (std::vector<std::string>{"абв"}));
    EXPECT_EQ(Split("", ';'), (std::vector<std::string>{}));
}

TEST(TextTest, IsValidUtf8) {
    EXPECT_TRUE(IsValidUtf8(""));
    EXPECT_TRUE(IsValidUtf8("Фактура № 5 €𝄞"));
    // Besides stray and cut-off bytes, the list holds sequences with the right shape but a
    // forbidden value: "/" written in two and three bytes, a surrogate half, and a number above
    // U+10FFFF.
    for (const char* bad : {"\xFF", "\xD0", "a\xD0", "\xC0\xAF", "\xE0\x80\xAF", "\xED\xA0\x80",
                            "\xF4\x90\x80\x80", "\xB0"})
        EXPECT_FALSE(IsValidUtf8(bad)) << bad;
}

TEST(TextTest, Cp1251RoundTripOfCyrillicLetters) {
    const std::string letters = "АБВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯабвгдежзийклмнопрстуфхцчшщъыьэюя"
                                "ЁёЃѓЄєЅѕІіЇїЈјЉљЊњЋћЌќЎўЏџҐґЂђ";
    const std::string bytes = Utf8ToCp1251(letters);
    // Equal counts show that each letter took exactly one byte.
    EXPECT_EQ(static_cast<int>(bytes.size()), Length(letters));
    EXPECT_EQ(Cp1251ToUtf8(bytes), letters);
    EXPECT_EQ(Utf8ToCp1251("А"), "\xC0");
    EXPECT_EQ(Utf8ToCp1251("я"), "\xFF");
    EXPECT_EQ(Utf8ToCp1251("№„“€"), "\xB9\x84\x93\x88");
    EXPECT_EQ(Utf8ToCp1251("Ѓѓ"), "\x81\x83");
}

TEST(TextTest, Cp1251EveryDefinedByteRoundTripsAndMatchesIconv) {
    iconv_t cd = iconv_open("UTF-8", "CP1251");
    // iconv_open reports failure as -1 cast to its handle type, not as null. The assertion ends
    // the test here because the loop needs the handle.
    ASSERT_NE(cd, reinterpret_cast<iconv_t>(-1));
    for (int b = 0x01; b <= 0xFF; ++b) {
        // 0x98 has no character in Windows-1251, and Cp1251ToUtf8 throws on it.
        if (b == 0x98)
            continue;
        const std::string in(1, static_cast<char>(b));
        const std::string utf8 = Cp1251ToUtf8(in);
        EXPECT_TRUE(IsValidUtf8(utf8)) << b;
        EXPECT_EQ(Length(utf8), 1) << b;
        EXPECT_EQ(Utf8ToCp1251(utf8), in) << b;

        char src[1] = {static_cast<char>(b)};
        char dst[8] = {};
        // iconv moves both pointers and lowers both counts, so they are set afresh for each byte.
        char* srcp = src;
        char* dstp = dst;
        std::size_t srcLeft = 1, dstLeft = sizeof dst;
        // A byte that iconv itself refuses is left out of this comparison only; the round trip
        // above was still checked.
        if (iconv(cd, &srcp, &srcLeft, &dstp, &dstLeft) != static_cast<std::size_t>(-1)) {
            EXPECT_EQ(utf8, std::string(dst, dstp)) << "byte " << b;
        }
    }
    iconv_close(cd);
}

TEST(TextTest, Cp1251Errors) {
    try {
        Cp1251ToUtf8("ok\x98");
        // FAIL returns from the test at once, so a missing error here also skips the checks that
        // follow.
        FAIL() << "no error";
    } catch (const ConversionError& e) {
        EXPECT_NE(e.Message().find("0x98"), std::string::npos) << e.Message();
    }
    try {
        Utf8ToCp1251("абв ω");
        FAIL() << "no error";
    } catch (const ConversionError& e) {
        // The message must give both the character and its code point.
        EXPECT_NE(e.Message().find("ω"), std::string::npos) << e.Message();
        EXPECT_NE(e.Message().find("U+03C9"), std::string::npos) << e.Message();
    }
    EXPECT_THROW(Utf8ToCp1251("а\xD0"), ConversionError);
    EXPECT_THROW(Utf8ToCp1251("\xC0\xAF"), ConversionError);
    EXPECT_EQ(Cp1251ToUtf8(""), "");
    // The length is given because a NUL would end the literal early; the NUL itself converts like
    // any other character.
    EXPECT_EQ(Utf8ToCp1251(std::string("a\0b", 3)), std::string("a\0b", 3));
}

} // namespace text_test
} // namespace core
