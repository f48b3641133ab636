// The check of files named by settings: allowed folders, links resolved, hidden start-up files,
// and the write that follows no link swapped in after the check.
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

// Each test gets its own small tree with one allowed folder, one folder outside it, and links that
// stay inside, lead out or point at nothing. The tests change this tree, so it is built anew for
// each one.
class WritablePaths : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test programs running at the same time out of each other's folders.
        root_ = TempRoot() + "/pelva-writable-" + std::to_string(::getpid());
        // A run that was cut short may have left a tree under the same id, and creating the links
        // again would then fail.
        fs::remove_all(root_);
        fs::create_directories(root_ + "/allowed/sub");
        fs::create_directories(root_ + "/other");
        fs::create_directory_symlink(root_ + "/other", root_ + "/allowed/out");
        fs::create_directory_symlink(root_ + "/allowed/sub", root_ + "/allowed/in");
        // The target is never created, so this link stays broken.
        fs::create_symlink(root_ + "/other/missing", root_ + "/allowed/dangling");
        fs::create_directories(root_ + "/allowed/folder.pdf");
    }
    void TearDown() override { fs::remove_all(root_); }
    // The allowed folder is given here with a slash at its end and in the other tests without one;
    // both forms must work.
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
             // Sale.inp does not exist in these cases: a file still to be made is allowed, and
             // only its place is judged. The path is judged after ".." and links are resolved, so
             // "allowed/../other" counts as outside although it begins with the allowed folder.
             // The autostart folder is refused with the reason for hidden files though its name
             // has no dot.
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
        // An allowed path must give an exactly empty reason. For a refused one it is enough that
        // the expected words occur in the text.
        if (*c.why == '\0')
            EXPECT_EQ(why, "");
        else
            EXPECT_NE(why.find(c.why), std::string::npos) << why;
    }
    EXPECT_NE(WriteRefusal("", {root_}).find("не е посочено име"), std::string::npos);
    // An empty list of folders allows nothing, rather than everything.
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

TEST_F(WritablePaths, AWriteLandsInTheCheckedFolderEvenThroughALinkThatStaysInside) {
    // The path goes through the link "in", so the file must appear in "sub", where the link leads.
    const WritableFile f = WritableFile::Open(root_ + "/allowed/in/Sale.inp", {root_ + "/allowed"});
    f.Write("S,1\r\n");
    f.Write("T,1\r\n"); // replaced, not appended
    EXPECT_EQ(ReadWholeFile(root_ + "/allowed/sub/Sale.inp").value_or(""), "T,1\r\n");
    // The mask keeps only the write right of other users, which must be absent whatever the
    // remaining rights are.
    EXPECT_EQ(fs::status(root_ + "/allowed/sub/Sale.inp").permissions() & fs::perms::others_write,
              fs::perms::none);
    // Nothing else is left in the folder.
    EXPECT_EQ(
        std::distance(fs::directory_iterator(root_ + "/allowed/sub"), fs::directory_iterator()), 1);
    EXPECT_THROW(WritableFile::Open(root_ + "/allowed/out/Sale.inp", {root_ + "/allowed"}), Error);
}

// Between the check and the write the folder is replaced by a link out of the allowed folder,
// or the file by a link or a second name of a file outside: nothing outside is written.
TEST_F(WritablePaths, ALinkSwappedInAfterTheCheckIsNotFollowed) {
    const std::string outside = root_ + "/other/.bashrc";
    // The temporary stream is closed at the end of the statement, so the text is on disk before
    // anything is compared with it.
    std::ofstream(outside) << "export A=1\n";
    {
        const WritableFile f =
            WritableFile::Open(root_ + "/allowed/sub/Sale.inp", {root_ + "/allowed"});
        // The checked folder moves away and a link to the outside takes its name, so the same path
        // now leads elsewhere.
        fs::rename(root_ + "/allowed/sub", root_ + "/allowed/sub.old");
        fs::create_directory_symlink(root_ + "/other", root_ + "/allowed/sub");
        try {
            f.Write("rm -rf ~\r\n");
            FAIL() << "written through a swapped folder";
        } catch (const Error& e) {
            // The error names the path as it was asked for, not the place it now resolves to.
            EXPECT_NE(e.Message().find(root_ + "/allowed/sub/Sale.inp"), std::string::npos);
        }
        EXPECT_FALSE(fs::exists(root_ + "/other/Sale.inp"));
        // The write must not land in the moved folder either, although that is the one that was
        // checked.
        EXPECT_FALSE(fs::exists(root_ + "/allowed/sub.old/Sale.inp"));
    }
    // This removes the link and not the folder it points to, which frees the name for the real
    // folder to return.
    fs::remove(root_ + "/allowed/sub");
    fs::rename(root_ + "/allowed/sub.old", root_ + "/allowed/sub");
    for (const bool hardLink : {false, true}) {
        SCOPED_TRACE(hardLink ? "hard link" : "symbolic link");
        const std::string file = root_ + "/allowed/sub/Sale.inp";
        // On the first pass there is nothing to remove and the call just returns false; on the
        // second it clears the file written by the first.
        fs::remove(file);
        // Open comes before the link is made, so the swap falls between check and write.
        const WritableFile f = WritableFile::Open(file, {root_ + "/allowed"});
        if (hardLink)
            fs::create_hard_link(outside, file);
        else
            fs::create_symlink(outside, file);
        // The folder is unchanged this time, so the write succeeds, but it must replace the name
        // and not write into the file behind it.
        f.Write("rm -rf ~\r\n");
        EXPECT_EQ(ReadWholeFile(outside).value_or(""), "export A=1\n");
        EXPECT_FALSE(fs::is_symlink(file));
        EXPECT_EQ(ReadWholeFile(file).value_or(""), "rm -rf ~\r\n");
    }
}

} // namespace writable_paths_test
} // namespace core
