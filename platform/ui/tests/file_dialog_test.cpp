// The open-file dialog: the front end's answer, scripted answers and their records.
#include <gtest/gtest.h>

#include "platform/ui/Application.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/TestDriver.h"

namespace ui {
namespace file_dialog_test {

// Checks the open and save dialogs against a test driver that plays the user, and without any
// front end. Answers queued on the driver are used up in order, one per dialog: a value means a
// choice and is written back to the caller's variable, an empty optional means cancel and leaves
// it alone. The driver also keeps the requests, open and save apart, so the tests can check what
// the dialog was asked.
constexpr const char* kFilter = "BMP|*.bmp|JPG|*.jpg|All Files|*.*";

TEST(FileDialogTest, TheScriptedAnswerIsTheChosenNameAndTheRequestIsRecorded) {
    TestDriver driver;
    // The answer is built from the request's own FileName, which shows that the caller's initial
    // name reaches the dialog.
    driver.OnOpenFile([](const OpenFileRequest& r) -> std::optional<std::string> {
        return "/tmp/" + r.FileName;
    });
    driver.OnOpenFile([](const OpenFileRequest&) { return std::optional<std::string>(); });

    std::string name = "logo.bmp";
    EXPECT_TRUE(OpenFileDialog("Картина", kFilter, true, name));
    EXPECT_EQ(name, "/tmp/logo.bmp");
    std::string kept = "old.jpg";
    EXPECT_FALSE(OpenFileDialog("Файл", "All Files|*.*", false, kept));
    EXPECT_EQ(kept, "old.jpg");

    ASSERT_EQ(driver.FileRequests().size(), 2u);
    const OpenFileRequest& first = driver.FileRequests()[0];
    EXPECT_EQ(first.Title, "Картина");
    EXPECT_EQ(first.Filter, kFilter);
    EXPECT_TRUE(first.MustExist);
    EXPECT_EQ(first.FileName, "logo.bmp");
    EXPECT_FALSE(driver.FileRequests()[1].MustExist);
}

TEST(FileDialogTest, ADialogWithoutAScriptedAnswerFailsNamingItsTitle) {
    TestDriver driver;
    std::string name;
    try {
        OpenFileDialog("Картина", kFilter, true, name);
        FAIL() << "no failure";
    } catch (const ScriptError& e) {
        EXPECT_NE(std::string(e.what()).find("Картина"), std::string::npos) << e.what();
    }
    // The request is recorded even though the dialog then fails for want of an answer.
    EXPECT_EQ(driver.FileRequests().size(), 1u);
}

TEST(FileDialogTest, WithoutAScreenNoFileIsChosen) {
    // With a driver still installed the unanswered dialog would throw instead of returning false.
    ASSERT_EQ(App().InstalledFrontEnd(), nullptr);
    std::string name = "logo.bmp";
    EXPECT_FALSE(OpenFileDialog("Картина", kFilter, true, name));
    EXPECT_EQ(name, "logo.bmp");
}

TEST(FileDialogTest, TheSaveDialogGivesTheChosenNameAndTypeAndCancelKeepsBoth) {
    TestDriver driver;
    driver.OnSaveFile([](const SaveFileRequest& r) -> std::optional<SaveFileAnswer> {
        // Type 2 is the HTML entry of the filter below, so both the name and the type differ from
        // the request's "pdf" and 1.
        return SaveFileAnswer{"/tmp/" + r.FileName + ".htm", 2};
    });
    driver.OnSaveFile([](const SaveFileRequest&) { return std::optional<SaveFileAnswer>(); });

    SaveFileRequest request{"Запис", "PDF|*.pdf|HTML|*.htm", 1, "pdf", "Отчет"};
    EXPECT_TRUE(SaveFileDialog(request));
    EXPECT_EQ(request.FileName, "/tmp/Отчет.htm");
    EXPECT_EQ(request.FilterIndex, 2);
    SaveFileRequest kept{"Запис", "PDF|*.pdf", 1, "pdf", "x"};
    EXPECT_FALSE(SaveFileDialog(kept));
    EXPECT_EQ(kept.FileName, "x");
    EXPECT_EQ(kept.FilterIndex, 1);

    ASSERT_EQ(driver.SaveRequests().size(), 2u);
    // The record keeps the name as asked, although the caller's request now holds the chosen one.
    EXPECT_EQ(driver.SaveRequests()[0].FileName, "Отчет");
    EXPECT_EQ(driver.SaveRequests()[0].DefaultExt, "pdf");
    EXPECT_TRUE(driver.FileRequests().empty());

    // Both queued answers are spent by now, so a third dialog has none.
    SaveFileRequest unanswered{"Запис", "PDF|*.pdf", 1, "pdf", "x"};
    EXPECT_THROW(SaveFileDialog(unanswered), ScriptError);
}

TEST(FileDialogTest, WithoutAScreenNothingIsSaved) {
    SaveFileRequest request{"Запис", "PDF|*.pdf", 1, "pdf", "x"};
    EXPECT_FALSE(SaveFileDialog(request));
}

} // namespace file_dialog_test
} // namespace ui
