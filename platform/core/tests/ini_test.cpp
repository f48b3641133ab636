// The executable's ini file: reading name-value lines and editing them in place.
#include <gtest/gtest.h>

#include <dirent.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <string>
#include <vector>

#include "platform/core/Ini.h"
#include "platform/core/Paths.h"

namespace core {
namespace ini_test {

// Gives each test a fresh folder and the path of an ini file that does not exist until the test
// writes or saves it.
class IniTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp overwrites the six X in place, so tmpl must be a writable string and afterwards
        // holds the real folder name.
        std::string tmpl = IncludeTrailingPathDelimiter(TempRoot()) + "pelva-ini-XXXXXX";
        ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
        dir_ = tmpl;
        path_ = dir_ + "/Pelva.ini";
    }
    void TearDown() override {
        // rmdir removes only an empty folder, so whatever a test left inside has to go first.
        for (const auto& f : DirEntries())
            std::remove((dir_ + "/" + f).c_str());
        rmdir(dir_.c_str());
    }
    void WriteRaw(const std::string& text) { WriteFileAtomically(path_, text); }
    // A missing file reads as "<missing>", so a failed comparison shows it and it is not mistaken
    // for an empty file.
    std::string ReadRaw() const { return ReadWholeFile(path_).value_or("<missing>"); }
    std::vector<std::string> DirEntries() const {
        std::vector<std::string> names;
        if (DIR* d = opendir(dir_.c_str())) {
            while (dirent* e = readdir(d)) {
                const std::string n = e->d_name;
                if (n != "." && n != "..")
                    names.push_back(n);
            }
            closedir(d);
        }
        return names;
    }

    std::string dir_, path_;
};

TEST(IniFileNameTest, ReplacesTheLastThreeCharacters) {
    EXPECT_EQ(IniFileNameFor("/opt/pelva/Pelva.exe"), "/opt/pelva/Pelva.ini");
    EXPECT_EQ(IniFileNameFor("/opt/pelva/pelva"), "/opt/pelva/pelva.ini");
    // The dot belongs to the folder, so the name itself has no extension and .ini is appended.
    EXPECT_EQ(IniFileNameFor("/opt/pel.va/pelva"), "/opt/pel.va/pelva.ini");
    EXPECT_EQ(IniFileNameFor("/opt/My.Dir/Pelva.exe"), "/opt/My.Dir/Pelva.ini");
    // These extension letters are Cyrillic, two bytes each in UTF-8, so cutting three bytes would
    // leave half a letter behind.
    EXPECT_EQ(IniFileNameFor("/opt/пелва/пелва.ехе"), "/opt/пелва/пелва.ini");
    EXPECT_EQ(IniFileNameFor("ab"), "ab.ini");
}

TEST_F(IniTest, ReadsNameValueLines) {
    WriteRaw("[Main]\r\n"
             "AppServerHost=srv1\r\n"
             "appserverport=211\r\n"
             "AppServerList=srv1:211 Главен=офис;srv2:212 Резервен\r\n"
             "just text\r\n"
             "ProdOperation=x5\n"
             "AppServerName=Главен сървър");
    IniFile ini(path_);
    EXPECT_TRUE(ini.Exists());
    EXPECT_EQ(ini.LineCount(), 7);
    EXPECT_EQ(ini.Find("APPSERVERHOST"), "srv1");
    EXPECT_EQ(ini.Read("AppServerPort"), "211");
    // The name ends at the first "="; a later one stays in the value.
    EXPECT_EQ(ini.Read("AppServerList"), "srv1:211 Главен=офис;srv2:212 Резервен");
    EXPECT_EQ(ini.Read("AppServerName"), "Главен сървър");
    EXPECT_EQ(ini.Find("BackUpHost"), std::nullopt);
    EXPECT_EQ(ini.Read("BackUpHost", "none"), "none");
    EXPECT_EQ(ini.Find("just text"), std::nullopt);
    // The section line counts too: [Main] is 0, AppServerHost 1 and this one 2.
    EXPECT_EQ(ini.IndexOfName("appserverport"), 2);
    EXPECT_EQ(ini.ReadInteger("AppServerPort"), 211);
    // "x5" is not a number, so the result is the default 0, not 5.
    EXPECT_EQ(ini.ReadInteger("ProdOperation"), 0);
    EXPECT_EQ(ini.ReadInteger("MachineID", 7), 7);
}

TEST_F(IniTest, EditKeepsOrderAndUntouchedLinesByteForByte) {
    // Mixed line breaks, a section line and a last line without a break.
    WriteRaw("AppServerHost=srv1\r\n"
             "AppServerPort=211\n"
             "[Main]\r\n"
             "AppServerName=Главен \r\n"
             "MachineID=3");
    IniFile ini(path_);
    ASSERT_EQ(ini.LineCount(), 5);
    ini.Set("appserverport", "212");
    ini.Set("MachineID", "");          // deletes the line
    // With MachineID gone the lines are host, port, [Main] and name, so index 2 lands just before
    // [Main] and the next insert, at 3, follows this one.
    ini.InsertAt(2, "BackUpHost", ""); // kept though empty
    ini.InsertAt(3, "BackUpPort", "");
    ini.Set("BackUpHost", "srv2");
    ini.Save();
    // An edited line keeps its name's spelling and its own break: the port line is still
    // AppServerPort with LF. The inserted lines get CRLF although the line above them ends in LF,
    // and the space after Главен survives.
    EXPECT_EQ(ReadRaw(), "AppServerHost=srv1\r\n"
                         "AppServerPort=212\n"
                         "BackUpHost=srv2\r\n"
                         "BackUpPort=\r\n"
                         "[Main]\r\n"
                         "AppServerName=Главен \r\n");
    // A server without a backup removes both lines again.
    IniFile again(path_);
    again.Set("BackUpHost", "");
    again.Set("BACKUPPORT", "");
    again.Set("AppServerName", "Нов");
    again.Save();
    EXPECT_EQ(ReadRaw(), "AppServerHost=srv1\r\n"
                         "AppServerPort=212\n"
                         "[Main]\r\n"
                         "AppServerName=Нов\r\n");
    EXPECT_EQ(DirEntries(), std::vector<std::string>{"Pelva.ini"}); // no temporary file left
}

TEST_F(IniTest, NewLinesAreAppendedAfterALastLineWithoutBreak) {
    WriteRaw("A=1\nB=2");
    IniFile ini(path_);
    ini.Set("BackUpHost", "srv2");
    ini.Set("BackUpPort", "211");
    // An index past the end appends, and a negative one, as below, inserts at the front.
    ini.InsertAt(100, "Z", "9");
    EXPECT_EQ(ini.Text(), "A=1\nB=2\nBackUpHost=srv2\nBackUpPort=211\nZ=9\n");
    ini.InsertAt(-1, "First", "0");
    EXPECT_EQ(ini.Line(0), "First=0");
}

TEST_F(IniTest, MissingFileIsCreatedOnSave) {
    // Opening a file that is not there is no error: it acts as an empty one until Save writes it.
    IniFile ini(path_);
    EXPECT_FALSE(ini.Exists());
    EXPECT_EQ(ini.LineCount(), 0);
    ini.Set("X", ""); // deleting what is not there changes nothing
    EXPECT_EQ(ini.LineCount(), 0);
    ini.Set("AppServerHost", "localhost");
    ini.Save();
    IniFile loaded(path_);
    EXPECT_TRUE(loaded.Exists());
    EXPECT_EQ(loaded.Read("AppServerHost"), "localhost");
}

TEST_F(IniTest, SaveKeepsTheFilePermissions) {
    WriteRaw("A=1\n");
    // 0640 differs both from the 0600 of mkstemp and from the usual 0644 of new files, so a Save
    // that put a new file in place without carrying the mode over would fail here.
    ASSERT_EQ(chmod(path_.c_str(), 0640), 0);
    IniFile ini(path_);
    ini.Set("A", "2");
    ini.Save();
    struct stat st {};
    ASSERT_EQ(stat(path_.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u);
    EXPECT_EQ(ReadRaw(), "A=2\n");
}

} // namespace ini_test
} // namespace core
