// Parsing of the AppServerList entries: address, backup and name.
#include <gtest/gtest.h>

#include <string>

#include "app/ServerList.h"
#include "platform/core/Text.h"

namespace app {
namespace server_list_test {

// The first blank ends the address part, and a slash within that part splits off the backup.
// "srv1:211/srv2:212 Main office" gives srv1:211, srv2:212 and "Main office". Later blanks belong
// to the name, so the double one in "Централа  София" stays.
TEST(ServerList, EntryCases) {
    const struct {
        const char* entry;
        const char* address;
        const char* backup;
        const char* name;
    } cases[] = {
        {"srv1:211 Main office", "srv1:211", "", "Main office"},
        {"srv1:211/srv2:212 Main office", "srv1:211", "srv2:212", "Main office"},
        {"srv1:211", "", "", "srv1:211"}, // no blank: all name
        {"srv1:211/srv2:212", "", "", "srv1:211/srv2:212"},
        {"10.0.0.1:211 Централа  София", "10.0.0.1:211", "", "Централа  София"},
        {" Name", "", "", "Name"},
        {"srv1:211/ Name", "srv1:211", "", "Name"},
        {"srv1:211 ", "srv1:211", "", ""},
    };
    for (const auto& c : cases) {
        const ServerListEntry e = ParseServerListEntry(c.entry);
        EXPECT_EQ(e.SrvAddres, c.address) << c.entry;
        EXPECT_EQ(e.BackUp, c.backup) << c.entry;
        EXPECT_EQ(e.SrvName, c.name) << c.entry;
    }
}

// The letter takes two bytes in UTF-8, so this tells characters from bytes: 120 letters are cut to
// 100, which is 200 bytes, and no letter is split.
TEST(ServerList, NameCutAtHundredCharacters) {
    std::string name;
    for (int i = 0; i < 120; ++i)
        name += "ф";
    const ServerListEntry e = ParseServerListEntry("srv:1 " + name);
    EXPECT_EQ(core::Length(e.SrvName), 100);
    EXPECT_EQ(e.SrvName, core::Copy(name, 1, 100));
}

// The semicolon after the last entry adds no empty third one, and an empty text gives an empty
// list.
TEST(ServerList, ListSplitsAtSemicolon) {
    const auto list = ParseServerList("a:1 One;b:2/c:3 Two;");
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].SrvAddres, "a:1");
    EXPECT_EQ(list[0].SrvName, "One");
    EXPECT_EQ(list[1].SrvAddres, "b:2");
    EXPECT_EQ(list[1].BackUp, "c:3");
    EXPECT_EQ(list[1].SrvName, "Two");
    EXPECT_TRUE(ParseServerList("").empty());
}

} // namespace server_list_test
} // namespace app
