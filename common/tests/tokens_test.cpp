// Token splitting of delimited texts.
#include <gtest/gtest.h>

#include <string>

#include "common/Tokens.h"
#include "platform/core/Error.h"
#include "platform/ui/StringList.h"

namespace common {
namespace tokens_test {

using namespace std::string_literals;

// Pins down the token helpers by tables of texts and expected results, chiefly at the edges: empty
// texts, leading, doubled and trailing separators, and indexes out of range. The helpers differ in
// how they answer a bad index: some return an empty text, others throw. QstrError turns a throw
// from Qstr into its message, so that the exact wording can be compared like any other result.
std::string QstrError(std::string_view s, int n, char32_t sep) {
    try {
        Qstr(s, n, sep);
    } catch (const core::Error& e) {
        return e.Message();
    }
    return "no error";
}

TEST(TokensTest, QstrReadsServerRowsJoinedByNul) {
    // The s suffix keeps the NUL bytes; a plain literal would end at the first and give just "a".
    const std::string row = "a\0b\0c"s;
    EXPECT_EQ(Qstr(row, 0, U'\0'), "a");
    EXPECT_EQ(Qstr(row, 1, U'\0'), "b");
    EXPECT_EQ(Qstr(row, 2, U'\0'), "c");
    EXPECT_EQ(QstrError(row, 3, U'\0'),
              "Exception in function Qstr:\r\nindex out of bound: 3\r\nCurrent length: 3");
}

TEST(TokensTest, QstrEdges) {
    struct Case {
        const char* text;
        int n;
        const char* expected;
    };
    // A trailing separator still leaves a readable empty token: index 2 of "a;b;" is "". A
    // negative index gives "", and an empty text gives "" even for index 99.
    for (const Case& c :
         {Case{";a", 0, ""}, Case{";a", 1, "a"}, Case{"a;", 1, ""}, Case{"a;b;", 2, ""},
          Case{"a;;c", 1, ""}, Case{"a;;c", 2, "c"}, Case{"abc", 0, "abc"}, Case{"a;b", -1, ""},
          Case{"", 0, ""}, Case{"", 99, ""}})
        EXPECT_EQ(Qstr(c.text, c.n, U';'), c.expected) << c.text << " " << c.n;
    // The length in the message is 2, the same as TokenCount gives for this text, although index 2
    // can still be read.
    EXPECT_EQ(QstrError("a;b;", 3, U';'),
              "Exception in function Qstr:\r\nindex out of bound: 3\r\nCurrent length: 2");
}

TEST(TokensTest, QstrSplitsAtCyrillicAndLeavesMultiByteLettersWhole) {
    // "ж" and "з" share their first UTF-8 byte; only the whole character separates.
    EXPECT_EQ(Qstr("абвжгдз", 1, U'ж'), "гдз");
    EXPECT_EQ(Qstr("сметка/601/1", 1, U'/'), "601");
    EXPECT_EQ(TokenCount("ажбжв", U'ж'), 3);
    EXPECT_EQ(TokenCount("азбзв", U'ж'), 1);
}

TEST(TokensTest, TokenCount) {
    struct Case {
        const char* text;
        int expected;
    };
    // The count is the number of separators, plus one if text follows the last of them: "a;;"
    // gives 2, ";a" gives 1 + 1 = 2, and "" gives 0.
    for (const Case& c : {Case{"", 0}, Case{"a", 1}, Case{"a;b", 2}, Case{"a;b;", 2},
                          Case{"a;;", 2}, Case{";", 1}, Case{";a", 2}, Case{";;", 2}})
        EXPECT_EQ(TokenCount(c.text, U';'), c.expected) << c.text;
}

TEST(TokensTest, StrTokenByString) {
    EXPECT_EQ(StrTokenByString("x/y/z", "/", 0), "x");
    EXPECT_EQ(StrTokenByString("x/y/z", "/", 1), "y");
    EXPECT_EQ(StrTokenByString("x/y/z", "/", 2), "z");
    // Past the end the answer is empty, with no exception as in Qstr, and a negative index reads
    // the first token.
    EXPECT_EQ(StrTokenByString("x/y/z", "/", 3), "");
    EXPECT_EQ(StrTokenByString("x/y/z", "/", 5), "");
    EXPECT_EQ(StrTokenByString("x/y/z", "/", -2), "x");
    EXPECT_EQ(StrTokenByString("a@@b@@c", "@@", 1), "b");
    EXPECT_EQ(StrTokenByString("", "@", 0), "");
}

TEST(TokensTest, SplitIntoListsFollowsTheListTextRule) {
    struct Case {
        const char* text;
        std::vector<std::string> lines;
    };
    // Empty items at the start and in the middle are kept, but a final separator adds none. A line
    // break inside an item splits it too, so "a\r\nb@@c" gives three lines.
    for (const Case& c :
         {Case{"a@@b", {"a", "b"}}, Case{"a@@b@@", {"a", "b"}}, Case{"@@a", {"", "a"}},
          Case{"a@@@@b", {"a", "", "b"}}, Case{"", {}}, Case{"a\r\nb@@c", {"a", "b", "c"}}}) {
        ui::StringList list;
        list.Add("old");
        SplitByString(list, c.text, "@@");
        EXPECT_EQ(list.Strings(), c.lines) << c.text;
        EXPECT_EQ(SplitItemCount(c.text, "@@"), static_cast<int>(c.lines.size())) << c.text;
    }
    EXPECT_EQ(SplitItem("a@@b", 1, "@@"), "b");
    // Two items make 0 and 1 the valid indexes; both sides of that range must throw.
    EXPECT_THROW(SplitItem("a@@b", 2, "@@"), core::Error);
    EXPECT_THROW(SplitItem("a@@b", -1, "@@"), core::Error);

    ui::StringList list;
    // NUL is written with three octal digits so that the digit after it stays a character of its
    // own: the text is 1, NUL, 2, NUL, 3, NUL.
    SplitByCharToList(list, "1\0002\0003\0"s, U'\0', "");
    EXPECT_EQ(list.Strings(), (std::vector<std::string>{"1", "2", "3"}));
    // The last argument is put before the items after the first, so "a" stays bare.
    SplitByCharToList(list, "a,b", U',', "> ");
    EXPECT_EQ(list.Strings(), (std::vector<std::string>{"a", "> b"}));
}

TEST(TokensTest, IsListItemAndTextAfterFirstDot) {
    EXPECT_TRUE(IsListItem("b", "a,bc,b", U','));
    EXPECT_TRUE(IsListItem("a", "a,bc,b", U','));
    EXPECT_TRUE(IsListItem("bc", "a,bc,b", U','));
    // Whole items are compared: "c" is not found inside "bc", while an empty text matches the gap
    // in "a,,b".
    EXPECT_FALSE(IsListItem("c", "a,bc,b", U','));
    EXPECT_FALSE(IsListItem("b", "a", U','));
    EXPECT_TRUE(IsListItem("a", "a", U','));
    EXPECT_TRUE(IsListItem("", "a,,b", U','));
    EXPECT_EQ(TextAfterFirstDot("1.2.3"), "2.3");
    EXPECT_EQ(TextAfterFirstDot("123"), "123");
    EXPECT_EQ(TextAfterFirstDot("abc."), "");
}

TEST(TokensTest, BatchOfACodeAndTheCodeWithoutIt) {
    struct Case {
        const char* text;
        const char* sep;
        const char* stripped;
        const char* after;
    };
    // StripAfterLastDot cuts at the last dot whatever the separator, so "MAT1/7.5" with "/" gives
    // "MAT1/7" and "7.5". Without a dot the text stays whole; without the separator, or with an
    // empty one, the tail is empty.
    for (const Case& c : {
             Case{"MAT1.203159", ".", "MAT1", "203159"},
             Case{"A.B.12", ".", "A.B", "12"},
             Case{"MAT1", ".", "MAT1", ""},
             Case{"MAT1.", ".", "MAT1", ""},
             Case{".12", ".", "", "12"},
             Case{"", ".", "", ""},
             Case{"MAT1/7.5", "/", "MAT1/7", "7.5"},
             Case{"МАТ.А-ж-Б", "ж", "МАТ", "-Б"}, // a two-byte separator
             Case{"МАТ.123", "", "МАТ", ""},
             Case{"001.2.9", ".", "001.2", "9"},
             Case{"KL.", ".", "KL", ""},
         }) {
        EXPECT_EQ(StripAfterLastDot(c.text), c.stripped) << c.text;
        EXPECT_EQ(TextAfterLastSeparator(c.text, c.sep), c.after) << c.text << " " << c.sep;
    }
}

TEST(TokensTest, TheLotNumberAsAnInteger) {
    EXPECT_EQ(IntAfterLastSeparator("12345.17", "."), 17);
    EXPECT_EQ(IntAfterLastSeparator("A-7-12", "-"), 12);
    // A missing or empty separator means no lot number and gives 0. A separator with nothing after
    // it is an error instead.
    EXPECT_EQ(IntAfterLastSeparator("12345", "."), 0);
    EXPECT_EQ(IntAfterLastSeparator("12345.17", ""), 0);
    // A tail that is not a number goes to the caller.
    EXPECT_THROW(IntAfterLastSeparator("12345.", "."), core::ConversionError);
    EXPECT_THROW(IntAfterLastSeparator("A.B", "."), core::ConversionError);
}

} // namespace tokens_test
} // namespace common
