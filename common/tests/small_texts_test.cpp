// Small text, date and host helpers, and RemoteFind.
#include <gtest/gtest.h>

#include <cstdlib>
#include <unistd.h>

#include "FakeCatalogLookup.h"
#include "common/DateParts.h"
#include "common/HostInfo.h"
#include "common/PeriodOrder.h"
#include "common/TextEdits.h"
#include "platform/core/Error.h"
#include "platform/ui/TestDriver.h"

namespace common {
namespace small_texts_test {

// Checks the helpers one call at a time, often with a result variable that already holds text, so
// that a helper which forgets to write it is caught. Some tests lean on state outside their own
// variables: the message list of the test driver, the HOME variable and the catalog lookup in
// force. HOME is put back by hand, and the lookup lasts as long as its block.
TEST(ShellHelpersTest, TextHelpers) {
    std::string s = "x";
    MakeBlanks(3, s);
    EXPECT_EQ(s, "   ");
    MakeBlanks(0, s);
    EXPECT_EQ(s, "");
    // A negative count gives an empty text, as 0 does.
    EXPECT_EQ(MakeBlanks(-2), "");
    struct Case {
        const char* text;
        char32_t ch;
        const char* expected;
    };
    // Removal works on whole characters, not bytes: Cyrillic letters take two bytes in UTF-8 and
    // share lead bytes, so removing single bytes would damage the neighbours of "и".
    for (const Case& c :
         {Case{"aaa", U'a', ""}, Case{"12-34-5", U'-', "12345"},
          Case{"Дебит/Кредит", U'и', "Дебт/Кредт"}, Case{"", U'x', ""}, Case{"abc", U'я', "abc"}}) {
        std::string res = "old";
        RemoveChar(c.text, c.ch, res);
        EXPECT_EQ(res, c.expected) << c.text;
    }
    JoinWithDashes(1, 703, -789, s);
    // The minus of -789 follows the joining dash, hence two dashes in a row.
    EXPECT_EQ(s, "1-703--789");
}

TEST(ShellHelpersTest, DatePartsAndPeriodCheck) {
    ui::TestDriver driver;
    core::DateTime d = core::EncodeDate(2019, 3, 15);
    EXPECT_EQ(YearOfDate(d), 2019);
    EXPECT_EQ(MonthOfDate(d), 3);
    // The fraction is the time of day, 0.75 being 18:00, and must not move the day.
    EXPECT_EQ(DayOfDate(core::DateTime(d.value + 0.75)), 15);
    // A period of a single day is in order; only an end before its start brings the message.
    EXPECT_TRUE(CheckPeriodOrder(d, d));
    EXPECT_TRUE(CheckPeriodOrder(d, core::EncodeDate(2019, 3, 16)));
    EXPECT_TRUE(driver.Messages().empty());
    EXPECT_FALSE(CheckPeriodOrder(core::EncodeDate(2019, 3, 16), d));
    ASSERT_EQ(driver.Messages().size(), 1u);
    EXPECT_TRUE(driver.Messages()[0].Plain);
    EXPECT_EQ(driver.LastMessage(), "Невалиден период!");
}

TEST(ShellHelpersTest, ComputerNameAndSystemFolder) {
    // Zeroed, and one byte is held back from the call, so the name is terminated even if it is
    // cut.
    char host[256] = {};
    ASSERT_EQ(gethostname(host, sizeof host - 1), 0);
    std::string name = "old";
    GetComputerNameText(name);
    EXPECT_EQ(name, host);

    const char* saved = std::getenv("HOME");
    // Copied before setenv, which may invalidate the pointer getenv returned.
    std::string keep = saved ? saved : "";
    setenv("HOME", " /home/pelva/ ", 1);
    std::string dir;
    GetWindowsDir(dir);
    // The folder comes from HOME with the blanks around it removed.
    EXPECT_EQ(dir, "/home/pelva");
    if (saved)
        setenv("HOME", keep.c_str(), 1);
    else
        unsetenv("HOME");
}

TEST(ShellHelpersTest, RemoteFindEmptiesTheResultAndAsksAFind) {
    {
        testing::FakeCatalogLookup lookup;
        lookup.rows["FBDATA.MAT"]["12"] = "12";
        std::string res = "old";
        EXPECT_TRUE(RemoteFind("FBDATA", "MAT", "ID", "12", "ID", res));
        EXPECT_EQ(res, "12");
        // Filled again so that the failed search can be seen to empty it.
        res = "old";
        EXPECT_FALSE(RemoteFind("FBDATA", "MAT", "ID", "13", "ID", res));
        EXPECT_EQ(res, "");
        EXPECT_EQ(lookup.calls[0], "AFind FBDATA MAT ID 12 ID");
    }
    std::string res;
    // The fake went with the block above, so the call has no lookup to ask and raises an error.
    EXPECT_THROW(RemoteFind("FBDATA", "MAT", "ID", "12", "ID", res), core::Error); // none installed
}

} // namespace small_texts_test
} // namespace common
