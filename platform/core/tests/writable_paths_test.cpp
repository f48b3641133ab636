// The check of files named by settings: allowed folders, links resolved, hidden start-up files.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/core/Error.h"
#include "platform/core/Paths.h"
#include "platform/core/WritablePaths.h"

namespace core {
namespace writable_paths_test {

namespace fs = std::filesystem;

class WritablePaths : public ::testing::Test {
protected:
    void SetUp() override {
        root_ = TempRoot() + "/pelva-writable-" + std::to_string(::getpid());
        fs::remove_all(root_);
        fs::create_directories(root_ + "/allowed/sub");
        fs::create_directories(root_ + "/other");
        fs::create_directory_symlink(root_ + "/other", root_ + "/allowed/out");
        fs::create_directory_symlink(root_ + "/allowed/sub", root_ + "/allowed/in");
        fs::create_symlink(root_ + "/other/missing", root_ + "/allowed/dangling");
        fs::create_directories(root_ + "/allowed/folder.pdf");
    }
    void TearDown() override { fs::remove_all(root_); }
    std::string Why(const std::string& rel) const {
        return WriteRefusal(root_ + "/" + rel, {root_ + "/allowed/"});
    }
    std::string root_;
};

TEST_F(WritablePaths, OnlyPlainFilesInsideTheAllowedFoldersAfterTheLinks) {
    struct Case {
        const char* path;
        const char* why; // "" when allowed
    };
    for (const Case& c : {
             Case{"allowed/Sale.inp", ""},
             Case{"allowed/sub/../sub/Sale.inp", ""},
             Case{"allowed/in/Sale.inp", ""},  // a link that stays inside
             Case{"allowed/new/Sale.inp", ""}, // a folder still to be made
             Case{"other/Sale.inp", "папката не е сред разрешените"},
             Case{"allowed/../other/Sale.inp", "папката не е сред разрешените"},
             Case{"allowed/out/Sale.inp", "чрез връзка извън разрешените папки"},
             Case{"allowed/dangling", "връзка към несъществуващ файл"},
             Case{"allowed/folder.pdf", "не е обикновен файл"},
             Case{"allowed/.bashrc", "скрит файл"},
             Case{"allowed/.local/share/x", "скрит файл"},
             Case{"allowed/sub/.profile", "скрит файл"},
             Case{"allowed/sub/autostart/x.desktop", "скрит файл"},
             Case{"allowed/", "не е посочено име"},
         }) {
        SCOPED_TRACE(c.path);
        const std::string why = Why(c.path);
        if (*c.why == '\0')
            EXPECT_EQ(why, "");
        else
            EXPECT_NE(why.find(c.why), std::string::npos) << why;
    }
    EXPECT_NE(WriteRefusal("", {root_}).find("не е посочено име"), std::string::npos);
    EXPECT_NE(WriteRefusal(root_ + "/allowed/x", {}).find("разрешените"), std::string::npos);
}

TEST_F(WritablePaths, TheRefusalNamesTheFileAndTheReason) {
    const std::string file = root_ + "/other/Sale.inp";
    try {
        CheckWritablePath(file, {root_ + "/allowed"});
        FAIL() << "written outside the folders";
    } catch (const Error& e) {
        EXPECT_EQ(e.Message(), "Файлът " + file +
                                   " не може да бъде записан: папката не е сред разрешените за "
                                   "запис на това работно място");
    }
    EXPECT_NO_THROW(CheckWritablePath(root_ + "/allowed/Sale.inp", {root_ + "/allowed"}));
}

} // namespace writable_paths_test
} // namespace core
