// Field splitting through list lines and repeated replacement.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/FieldSplitting.h"
#include "platform/ui/StringList.h"

namespace common {
namespace field_splitting_test {

std::vector<std::string> Fields(std::string_view s, char32_t sep) {
    ui::StringList list;
    list.Add("old");
    SplitToStrings(list, s, sep);
    return list.Strings();
}

TEST(FieldSplittingTest, FieldsKeepALastEmptyFieldAsOneBlank) {
    using V = std::vector<std::string>;
    EXPECT_EQ(Fields("a,b", U','), (V{"a", "b"}));
    EXPECT_EQ(Fields("a,b,", U','), (V{"a", "b", " "}));
    EXPECT_EQ(Fields("a,,b", U','), (V{"a", "", "b"}));
    EXPECT_EQ(Fields("", U','), V{});
    EXPECT_EQ(Fields("a\r\nb", U','), (V{"a", "b"}));
    EXPECT_EQ(Fields("601/1/2", U'/'), (V{"601", "1", "2"}));
    EXPECT_EQ(Fields("а№б", U'№'), (V{"а", "б"}));
    EXPECT_EQ(Fields("a\nb\n", U'\n'), (V{"a", "b", " "})); // ends, unlike the old loop

    EXPECT_EQ(CountFields("a,b", U','), 2);
    EXPECT_EQ(CountFields("a,b,", U','), 3);
    EXPECT_EQ(CountFields("", U','), 0);
    EXPECT_EQ(CountFields("a,,b", U','), 3);
    EXPECT_EQ(CountFields("a\r\nb", U','), 2);
}

TEST(FieldSplittingTest, GetField) {
    struct Case {
        const char* text;
        char32_t sep;
        int index;
        const char* expected;
    };
    for (const Case& c :
         {Case{"a,b,", U',', 2, " "}, Case{"a,b,", U',', 3, ""}, Case{"a,b,", U',', -1, ""},
          Case{"a,,b", U',', 1, ""}, Case{"", U',', 0, ""}, Case{"601/1/2", U'/', 0, "601"}}) {
        std::string res = "old";
        GetField(c.text, c.index, c.sep, res);
        EXPECT_EQ(res, c.expected) << c.text << " " << c.index;
    }
}

TEST(FieldSplittingTest, ReplaceAllSearchesAgainFromTheStart) {
    struct Case {
        const char* text;
        const char* find;
        const char* repl;
        const char* expected;
    };
    for (const Case& c :
         {Case{"aaa", "aa", "a", "a"}, Case{"a  b   c", "  ", " ", "a b c"},
          Case{"abc", "", "x", "abc"}, Case{"abc", "d", "x", "abc"}, Case{"a;b", ";", "", "ab"},
          // Repl holding Find: one pass instead of a loop without end.
          Case{"a.b.c", ".", "..", "a..b..c"}, Case{"xx", "x", "xy", "xyxy"}}) {
        std::string res = "old";
        ReplaceAll(c.text, c.find, c.repl, res);
        EXPECT_EQ(res, c.expected) << c.text << " " << c.find << " " << c.repl;
    }
}

} // namespace field_splitting_test
} // namespace common
