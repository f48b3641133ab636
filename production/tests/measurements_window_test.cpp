// The control measurements of a product through their window on both roads: the file made in
// the settings' folder from the product and the date, a second file of the day and a code that
// would leave the folder refused, the load within its bound and the save with a drawn number.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "common/ClientSession.h"
#include "platform/core/DateTime.h"
#include "platform/ui/Application.h"
#include "production/posting/MeasurementsPosting.h"
#include "production/quality/TMeasurements_Frm.h"
#include "testing/DocumentWindowModes.h"
#include "testing/FirmSettings.h"
#include "testing/ReportTestUtil.h"
#include "testing/ShownMessages.h"
#include "testing/WorkYear.h"

namespace production {
namespace measurements_window_test {

// Drives the measurements window against a seeded firm and a temporary folder, comparing what
// lands on disk, in the memo and in the table. SetUp stores the folder's path as a firm setting
// before any window opens, and Open enters the date before the code because the file name is built
// from both. The tests then call MatIDExit to make the file, LoadBtnClick to read it back and the
// save button to store its name. FName is the state to watch: it holds the full path after success
// and stays empty after a refusal.
class MeasurementsWindow : public testkit::DocumentWindowModes {
protected:
    void SetUp() override {
        DocumentWindowModes::SetUp();
        testkit::UseWorkYear({.Year = 2024, .LastYear = 2024, .CurrencyAmounts = false});
        testkit::SetFirmSetting(Server(), 1, 390, 3912, 121, dir_.Path());
        // The code ../x is stored as a real product, so its refusal comes from the form of the
        // code and not from a failed lookup.
        Exec("INSERT INTO DBKart.Mat (Id, Text_Text, FirstMr, Smetka303, FlGp) VALUES "
             "('P-10', 'Профил', '1', '303', 1), ('../x', 'Лош код', '1', '303', 1)");
        RegisterMeasurementsWindow();
    }
    ui::Owned<TMeasurements_Frm> Open(const std::string& code) {
        auto f = ui::MakeForm<TMeasurements_Frm>();
        f->Show();
        f->DataSch.SetText("05.06.2024");
        f->MatID.SetText(code);
        return f;
    }
    std::string File(const std::string& name) const {
        return (std::filesystem::path(dir_.Path()) / name).string();
    }
    reporttest::TempDir dir_;
};

TEST_P(MeasurementsWindow, TheFileIsMadeOnceADayLoadedAndSaved) {
    auto f = Open("P-10");
    ASSERT_TRUE(f->MatIDExit()) << driver_.LastMessage();
    EXPECT_EQ(f->MatName.Caption(), "Профил");
    const std::string path = File("P-10_05.06.2024.txt");
    EXPECT_EQ(f->FName, path);
    {
        std::ifstream in(path);
        std::string first;
        std::getline(in, first);
        // getline strips only the line feed, so the trailing carriage return shows that the
        // heading ends in CRLF.
        EXPECT_EQ(first, " Контролни измервания за  изделие: P-10 - Профил\r");
    }
    auto second = Open("P-10");
    EXPECT_FALSE(second->MatIDExit());
    EXPECT_EQ(driver_.LastMessage(), "Файлът вече съществува!");
    EXPECT_TRUE(second->FName.empty());

    // Two lines appended to the single heading line give the count of 3 expected in the memo.
    std::ofstream(path, std::ios::app) << "D1 = 10.02\r\nD2 = 9.98\r\n";
    ASSERT_TRUE(f->LoadBtnClick()) << driver_.LastMessage();
    EXPECT_EQ(f->Memo1.Lines().Count(), 3);
    // Number 1 is taken by another product, so the save has to draw 2.
    Exec("INSERT INTO DBProd.F_Measurements (NDoc, MatID) VALUES ('1', 'P-1')");
    // The answers are set before the click, since both dialogs open while the save is running.
    driver_.OnModal("TArhNoForm", driver_.PressButton("SpeedButton1"));
    driver_.OnModal("TDlgForm", driver_.PressButton("NoBtn"));
    driver_.Click(f->SaveBtn);
    driver_.ProcessMessages();
    EXPECT_EQ(Value("SELECT NDoc FROM DBProd.F_Measurements WHERE MatID = 'P-10'").AsString(), "2")
        << ::testing::PrintToString(testkit::MessageTexts(driver_));
    EXPECT_EQ(Value("SELECT FName FROM DBProd.F_Measurements WHERE MatID = 'P-10'").AsString(),
              "P-10_05.06.2024.txt");
}

TEST_P(MeasurementsWindow, ACodeThatWouldLeaveTheFolderNamesNoFile) {
    auto f = Open("../x");
    EXPECT_FALSE(f->MatIDExit());
    EXPECT_EQ(driver_.LastMessage(), kCodeNotFileName);
    EXPECT_TRUE(f->FName.empty());
    EXPECT_TRUE(std::filesystem::is_empty(dir_.Path()));
    EXPECT_FALSE(std::filesystem::exists(File("../x_05.06.2024.txt")));
    for (const char* code : {"a/b", "..", "a\\b", "x y"})
        EXPECT_FALSE(MeasurementFileName(code, "05.06.2024")) << code;
    // Letters beyond ASCII, hyphen, point and underscore are allowed, so the check must not narrow
    // to plain Latin codes.
    EXPECT_EQ(MeasurementFileName("П-1.2_a", "05.06.2024").value_or(""), "П-1.2_a_05.06.2024.txt");
}

TEST_P(MeasurementsWindow, AFileOfMoreThan32000CharactersIsRefused) {
    auto f = Open("P-10");
    ASSERT_TRUE(f->MatIDExit());
    const std::string path = File("P-10_05.06.2024.txt");
    // Truncation replaces the heading and binary mode keeps the size exact: 32000 characters load,
    // 32001 do not.
    std::ofstream(path, std::ios::trunc | std::ios::binary) << std::string(32000, 'x');
    EXPECT_TRUE(f->LoadBtnClick());
    std::ofstream(path, std::ios::trunc | std::ios::binary) << std::string(32001, 'x');
    EXPECT_FALSE(f->LoadBtnClick());
    EXPECT_EQ(driver_.LastMessage(), "Файлът е прекалено голям!");
    // The refused load leaves the memo empty, not holding the text of the load before it.
    EXPECT_EQ(f->Memo1.Lines().Count(), 0);
}

PELVA_BOTH_MODES(MeasurementsWindow);

} // namespace measurements_window_test
} // namespace production
