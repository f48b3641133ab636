// The folder list control and the directory dialog behind SelectDirectoryDialog.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/ui/DirectoryListBox.h"
#include "platform/ui/FolderDialog.h"
#include "platform/ui/Form.h"
#include "platform/ui/TestDriver.h"

namespace ui {
namespace directory_list_test {

namespace fs = std::filesystem;

// Checks how the folder list follows the folder tree and how the directory dialog can be replaced.
// The fixture builds a small tree under the temporary folder, named by process id so that test
// programs running side by side do not share it, and removes it afterwards. One test walks a list
// control through that tree, the other swaps a callback in and out of SelectDirectoryDialog and
// must put the earlier one back.
class DirectoryList : public ::testing::Test {
protected:
    DirectoryList() {
        root_ =
            (fs::temp_directory_path() / ("pelva-dirlist-" + std::to_string(::getpid()))).string();
        fs::remove_all(root_);
        // "b" is made before "a", so the order expected below cannot come from the order of
        // creation.
        fs::create_directories(root_ + "/b");
        fs::create_directories(root_ + "/a");
        std::ofstream(root_ + "/file.txt") << "x";
    }
    ~DirectoryList() override { fs::remove_all(root_); }

    TestDriver driver_;
    std::string root_;
};

TEST_F(DirectoryList, ListsTheChainThenTheSubfoldersAndMovesOnlyToFolders) {
    Form form(nullptr, "F");
    DirectoryListBox list(&form, "List", &form);
    std::vector<std::string> changes;
    list.OnChange = [&](Component&) { changes.push_back(list.Directory()); };
    ASSERT_TRUE(list.SetDirectory(root_ + "/"));
    EXPECT_EQ(list.Directory(), root_);
    int depth = 0; // "/", then one item per folder down to root_
    // For a root of /tmp/x the parts are "/", "tmp" and "x", so depth is 3: the chain takes items
    // 0 to 2, the subfolders 3 and 4, and index 5 is past the end.
    for ([[maybe_unused]] const fs::path& part : fs::path(root_))
        ++depth;
    ASSERT_EQ(list.Items().Count(), depth + 2); // the chain, then "a" and "b"; no files
    EXPECT_EQ(list.ItemPath(0), "/");
    EXPECT_EQ(list.ItemIndex(), depth - 1);
    EXPECT_EQ(list.ItemPath(depth), root_ + "/a");
    EXPECT_EQ(list.ItemPath(depth + 1), root_ + "/b");
    EXPECT_EQ(list.ItemPath(depth + 2), "");

    for (const std::string& bad : {root_ + "/file.txt", root_ + "/none", std::string()})
        EXPECT_FALSE(list.SetDirectory(bad)) << bad;
    EXPECT_EQ(list.Directory(), root_);

    list.SetItemIndex(depth + 1);
    driver_.DblClick(list);
    EXPECT_EQ(list.Directory(), root_ + "/b");
    // The chain now ends in "b" and is one longer, so depth - 2 is the folder above root_, two
    // levels up from the current one.
    list.OpenItem(depth - 2); // up to the parent
    EXPECT_EQ(list.Directory(), fs::path(root_).parent_path().string());
    // The handler reads Directory(), so the new folder must be in place before OnChange fires; the
    // three refused paths leave no entry.
    EXPECT_EQ(changes, (std::vector<std::string>{root_, root_ + "/b",
                                                 fs::path(root_).parent_path().string()}));
}

TEST_F(DirectoryList, AnInstalledDirectoryDialogAnswersInPlaceOfTheFolderChooser) {
    std::vector<std::string> asked;
    const DirectoryDialog before = SetDirectoryDialog([&](const std::string& start) {
        asked.push_back(start);
        return start + "/x";
    });
    EXPECT_EQ(SelectDirectoryDialog("/s"), "/s/x");
    EXPECT_TRUE(ScriptedFolderRequests().empty());
    // The callback holds a reference to the local "asked", so it must be uninstalled before the
    // test returns.
    SetDirectoryDialog(before);
    EXPECT_EQ(asked, std::vector<std::string>{"/s"});
    // Without one, the folder chooser asks, as before.
    ScriptFolderAnswer("/chosen");
    EXPECT_EQ(SelectDirectoryDialog("/s"), "/chosen");
    ASSERT_EQ(ScriptedFolderRequests().size(), 1u);
    EXPECT_EQ(ScriptedFolderRequests()[0].Folder, "/s");
}

} // namespace directory_list_test
} // namespace ui
