// Program and user folders and the file-name helpers.
#include <gtest/gtest.h>

#include <stdlib.h>
#include <unistd.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Paths.h"

namespace core {
namespace paths_test {

// Sets environment variables for one test and puts the old values back.
class EnvGuard {
public:
    void Set(const char* name, const char* value) {
        const char* old = getenv(name);
        // The old value is copied before the change, since setenv may invalidate the pointer from
        // getenv. nullopt records "was not set", which differs from set but empty.
        saved_.push_back({name, old ? std::optional<std::string>(old) : std::nullopt});
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    ~EnvGuard() {
        // Newest first, because one name may be set several times: XDG_CONFIG_HOME below is saved
        // first with its original value, then as unset. Going backwards restores the original
        // last; going forwards would leave it unset.
        for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) {
            if (it->second)
                setenv(it->first.c_str(), it->second->c_str(), 1);
            else
                unsetenv(it->first.c_str());
        }
    }

private:
    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

TEST(PathsTest, UserFoldersFollowTheEnvironment) {
    EnvGuard env;
    env.Set("HOME", "/home/ivan");
    // Cleared so that the developer's own environment cannot override the HOME fallback checked
    // first.
    env.Set("PELVA_CONFIG_DIR", nullptr);
    env.Set("XDG_CONFIG_HOME", nullptr);
    env.Set("PELVA_DATA_DIR", nullptr);
    env.Set("XDG_DATA_HOME", nullptr);
    EXPECT_EQ(ConfigDir(), "/home/ivan/.config/pelva");
    EXPECT_EQ(DataDir(), "/home/ivan/.local/share/pelva");
    // The trailing slash must not be doubled when /pelva is added.
    env.Set("XDG_CONFIG_HOME", "/x/cfg/");
    env.Set("XDG_DATA_HOME", "/x/data");
    EXPECT_EQ(ConfigDir(), "/x/cfg/pelva");
    EXPECT_EQ(DataDir(), "/x/data/pelva");
    // The program's own variables win over the XDG ones, which are still set here, and are taken
    // as the whole folder: no /pelva is added, only the trailing slash dropped.
    env.Set("PELVA_CONFIG_DIR", "/srv/pelva/cfg/");
    env.Set("PELVA_DATA_DIR", "/srv/pelva/data");
    EXPECT_EQ(ConfigDir(), "/srv/pelva/cfg");
    EXPECT_EQ(DataDir(), "/srv/pelva/data");
    env.Set("TMPDIR", nullptr);
    EXPECT_EQ(TempRoot(), "/tmp");
    env.Set("TMPDIR", "/var/tmp/");
    EXPECT_EQ(TempRoot(), "/var/tmp");
}

TEST(PathsTest, ExecutablePathIsThisProgram) {
    const std::string exe = ExecutablePath();
    EXPECT_TRUE(FileExists(exe)) << exe;
    // This is the file name of the test program, so renaming its build target means changing it
    // here too.
    EXPECT_EQ(ExtractFileName(exe), "pelva_core_tests");
    EXPECT_TRUE(DirectoryExists(ExecutableDir()));
    EXPECT_EQ(IncludeTrailingPathDelimiter(ExecutableDir()) + ExtractFileName(exe), exe);
}

TEST(PathsTest, FileNameParts) {
    EXPECT_EQ(IncludeTrailingPathDelimiter("/opt/pelva"), "/opt/pelva/");
    EXPECT_EQ(IncludeTrailingPathDelimiter("/opt/pelva/"), "/opt/pelva/");
    EXPECT_EQ(ExtractFileName("/opt/Пелва/Фактура.txt"), "Фактура.txt");
    EXPECT_EQ(ExtractFileName("Фактура"), "Фактура");
    EXPECT_EQ(ExtractFileDir("/opt/Пелва/Фактура.txt"), "/opt/Пелва");
    // The root keeps its slash, while a bare file name, as on the next line, has an empty folder.
    EXPECT_EQ(ExtractFileDir("/Фактура.txt"), "/");
    EXPECT_EQ(ExtractFileDir("Фактура.txt"), "");
    EXPECT_EQ(ExtractFilePath("/opt/Пелва/Фактура.txt"), "/opt/Пелва/");
    // A dot in a folder name does not start an extension; ChangeFileExt below therefore appends
    // .ini to such a path.
    EXPECT_EQ(ExtractFileExt("/opt/My.Dir/Pelva"), "");
    EXPECT_EQ(ExtractFileExt("/opt/My.Dir/Pelva.exe"), ".exe");
    EXPECT_EQ(ChangeFileExt("/opt/My.Dir/Pelva.exe", ".ini"), "/opt/My.Dir/Pelva.ini");
    EXPECT_EQ(ChangeFileExt("/opt/My.Dir/Pelva", ".ini"), "/opt/My.Dir/Pelva.ini");
    // Only the part after the last dot is replaced, so .тар stays.
    EXPECT_EQ(ChangeFileExt("/opt/Опис.тар.гз", ".зип"), "/opt/Опис.тар.зип");
}

TEST(PathsTest, ForceDirectoriesAndWholeFiles) {
    std::string tmpl = IncludeTrailingPathDelimiter(TempRoot()) + "pelva-paths-XXXXXX";
    ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
    const std::string deep = tmpl + "/а/б/в";
    EXPECT_FALSE(DirectoryExists(deep));
    // Three missing levels are made in one call and the trailing slash is accepted; the repeated
    // call below shows that an existing folder also counts as success.
    EXPECT_TRUE(ForceDirectories(deep + "/"));
    EXPECT_TRUE(DirectoryExists(deep));
    EXPECT_TRUE(ForceDirectories(deep));

    const std::string file = deep + "/f.txt";
    EXPECT_EQ(ReadWholeFile(file), std::nullopt);
    WriteFileAtomically(file, std::string("ред\r\n\0x", 8));
    EXPECT_TRUE(FileExists(file));
    EXPECT_FALSE(FileExists(deep));
    EXPECT_FALSE(DirectoryExists(file));
    EXPECT_EQ(ReadWholeFile(file), std::string("ред\r\n\0x", 8));
    EXPECT_FALSE(ForceDirectories(file + "/sub")); // a file stands in the way

    // rmdir takes only empty folders, so the file goes first and then the levels from the deepest
    // up.
    unlink(file.c_str());
    rmdir(deep.c_str());
    rmdir((tmpl + "/а/б").c_str());
    rmdir((tmpl + "/а").c_str());
    rmdir(tmpl.c_str());
}

} // namespace paths_test
} // namespace core
