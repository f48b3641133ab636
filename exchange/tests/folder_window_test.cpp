// The folder choice window as the body of every folder question: its start, its moves through
// the folder list and the drive list, and what "OK" and "Изход" return.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "exchange/TDriveSelForm.h"
#include "platform/core/Text.h"
#include "platform/ui/FolderDialog.h"
#include "platform/ui/Keys.h"
#include "platform/ui/TestDriver.h"
#include "testing/FolderWindowAnswers.h"
#include "testing/ReportTestUtil.h"
#include "testing/ScopedSession.h"
#include "testing/day/TestDay.h"

namespace exchange {
namespace folder_window_test {

class FolderWindow : public ::testing::Test {
protected:
    FolderWindow() {
        before_ = ui::SetDirectoryDialog({});
        InstallDirectoryDialog();
        std::filesystem::create_directories(root_.File("a/b"));
        std::filesystem::create_directories(root_.File("c"));
    }
    ~FolderWindow() override { ui::SetDirectoryDialog(before_); }

    ui::TestDriver driver_{testkit::Now()};
    testkit::ScopedSession session_;
    reporttest::TempDir root_;
    ui::DirectoryDialog before_;
};

TEST_F(FolderWindow, AStartFolderThatDoesNotExistShowsAndTheListKeepsItsDefault) {
    const std::string here = std::filesystem::current_path().string();
    std::vector<std::string> seen;
    driver_.OnModal("DriveSelForm", [&](ui::Form& f) {
        auto& d = dynamic_cast<TDriveSelForm&>(f);
        EXPECT_EQ(d.Caption(), "PELVA '98");
        EXPECT_EQ(d.Label2.Caption(), "Избрана директория:");
        EXPECT_EQ(d.DirLabel.GetFont().FontColor, ui::clRed);
        EXPECT_EQ(d.BitBtn1.Caption(), "OK");
        EXPECT_EQ(d.QuitBtn.Caption(), "Изход");
        seen.push_back(d.DirLabel.Caption());
        seen.push_back(d.DirectoryListBoxEx1.Directory());
        driver_.Click(d.BitBtn1);
    });
    EXPECT_EQ(ui::SelectDirectoryDialog("/no/such"), here);
    EXPECT_EQ(seen, (std::vector<std::string>{"/no/such", here}));
}

TEST_F(FolderWindow, ExitReturnsNothingEvenAfterMovingAndOkTheListsFolder) {
    driver_.OnModal("DriveSelForm", [&](ui::Form& f) {
        auto& d = dynamic_cast<TDriveSelForm&>(f);
        EXPECT_EQ(d.DirectoryListBoxEx1.Directory(), root_.Path());
        d.DirectoryListBoxEx1.SetDirectory(root_.File("c"));
        EXPECT_EQ(d.DirLabel.Caption(), root_.File("c"));
        driver_.Click(d.QuitBtn);
    });
    EXPECT_EQ(ui::SelectDirectoryDialog(root_.Path()), "");

    // Down into "a", then "b", by opening the list's items as a double click does.
    driver_.OnModal("DriveSelForm", [&](ui::Form& f) {
        auto& d = dynamic_cast<TDriveSelForm&>(f);
        auto& list = d.DirectoryListBoxEx1;
        for (const char* name : {"a", "b"}) {
            int item = -1;
            for (int i = 0; i < list.Items().Count(); ++i)
                if (list.ItemPath(i) == list.Directory() + "/" + name)
                    item = i;
            ASSERT_GE(item, 0) << name;
            list.SetItemIndex(item);
            driver_.DblClick(list);
        }
        EXPECT_EQ(d.DirLabel.Caption(), root_.File("a/b"));
        driver_.Click(d.BitBtn1);
    });
    EXPECT_EQ(ui::SelectDirectoryDialog(root_.Path()), root_.File("a/b"));

    // The tests' helper answers the same window.
    testkit::AnswerFolderWindow(driver_, root_.File("c"));
    EXPECT_EQ(ui::SelectDirectoryDialog(""), root_.File("c"));
    testkit::AnswerFolderWindow(driver_, std::nullopt);
    EXPECT_EQ(ui::SelectDirectoryDialog(root_.Path()), "");
    EXPECT_EQ(driver_.PendingAnswers(), 0);
}

TEST_F(FolderWindow, ADriveMovesTheListAndEnterMovesTheFocusOn) {
    driver_.OnModal("DriveSelForm", [&](ui::Form& f) {
        auto& d = dynamic_cast<TDriveSelForm&>(f);
        ASSERT_FALSE(d.Drives().empty());
        EXPECT_EQ(d.Drives().front(), "/");
        ASSERT_EQ(d.DriveCombo.Items().Count(), static_cast<int>(d.Drives().size()));
        EXPECT_TRUE(d.DriveCombo.Focused());
        // The drive shown is the one that holds the start folder, in capitals.
        const int shown = d.DriveCombo.ItemIndex();
        ASSERT_GE(shown, 0);
        const std::string& drive = d.Drives()[static_cast<std::size_t>(shown)];
        EXPECT_EQ(root_.Path().rfind(drive, 0), 0u) << drive;
        EXPECT_EQ(d.DriveCombo.Text(), core::UpperCase(drive));
        driver_.Select(d.DriveCombo, 0);
        EXPECT_EQ(d.DirectoryListBoxEx1.Directory(), "/");
        EXPECT_EQ(d.DirLabel.Caption(), "/");
        driver_.PressKey(d, ui::VK_RETURN);
        EXPECT_TRUE(d.DirectoryListBoxEx1.Focused());
        EXPECT_EQ(f.ModalResult(), 0); // Enter does not end the window
        driver_.Click(d.BitBtn1);
    });
    EXPECT_EQ(ui::SelectDirectoryDialog(root_.Path()), "/");
}

TEST(DriveFolders, TheRootComesFirstAndNoFolderTwice) {
    const std::vector<std::string> drives = DriveFolders();
    ASSERT_FALSE(drives.empty());
    EXPECT_EQ(drives.front(), "/");
    for (std::size_t i = 0; i < drives.size(); ++i) {
        EXPECT_TRUE(std::filesystem::is_directory(drives[i])) << drives[i];
        for (std::size_t j = i + 1; j < drives.size(); ++j)
            EXPECT_NE(drives[i], drives[j]);
    }
}

} // namespace folder_window_test
} // namespace exchange
