// The monthly data file (2/810/601) and the cost norms file (2/360/373) on both roads: the
// file's rows in MesO's column order, a line of another month refusing the whole file, the
// question before the month's data of information 901 are replaced, and the norms upserted so
// that a second import writes the same rows again.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "exchange/conversion/MonthlyDataFiles.h"
#include "platform/ui/FolderDialog.h"
#include "testing/FirmModes.h"
#include "testing/ReportTestUtil.h"
#include "testing/ShownMessages.h"
#include "testing/YearMonthAnswers.h"

namespace exchange {
namespace monthly_data_files_test {

// Each test writes its data file into a temporary folder of its own and scripts the dialogs
// beforehand, then checks the tables and the messages shown.
class MonthlyDataFiles : public testkit::FirmModes {
protected:
    // The folder dialog answered by the script, whatever window another test installed.
    void SetUp() override {
        // The base is set up first and torn down last. SetDirectoryDialog hands back the dialog
        // that was installed, which is kept here so that TearDown can put it back for the tests
        // that follow.
        FirmModes::SetUp();
        before_ = ui::SetDirectoryDialog({});
    }
    void TearDown() override {
        ui::SetDirectoryDialog(std::move(before_));
        FirmModes::TearDown();
    }
    void Write(const std::string& name, const std::string& text) {
        // Binary mode keeps the "\r\n" of the texts as written. The stream is a temporary that
        // closes at the end of the statement, so the file is complete before the import opens it.
        std::ofstream(dir_.File(name), std::ios::binary) << text;
    }
    std::int64_t Count(const std::string& sql) { return Value(sql).AsLargeInt(); }
    // The answer is registered ahead, so this has to be called before the step that opens the
    // message.
    void Answer(const char* button) { driver_.OnModal("MessageForm", driver_.PressButton(button)); }
    std::string Folder() const { return dir_.File(""); }

    reporttest::TempDir dir_;
    ui::DirectoryDialog before_;
};

// Two rows of February 2025 of information 901; the file's name in small letters.
const char* const kFebruaryFile =
    "2025@2@\r\n"
    "2025@2@901@1@1@Заплати@Гр@Начисляване; аванс@604@10@0@0@0@0@0@1200.50@421@20@0@0@0@0@0@"
    "1200.50\r\n"
    "2025@2@901@1@2@Заплати@Гр@Осигуровки@604@10@0@0@0@0@2@240,10@461@0@0@0@0@0@0@240.10\r\n";

// The file has three lines, but the first carries only year and month, so two rows are expected.
// The ";" inside a text stays, as the fields are parted by "@".
TEST_P(MonthlyDataFiles, EveryLineAfterTheFirstIsOneRowInColumnOrder) {
    Write("mesdan.txt", kFebruaryFile);
    ui::ScriptFolderAnswer(Folder());
    ImportMesdanFile();
    EXPECT_EQ(driver_.LastMessage(), "Импортирането завърши!");
    EXPECT_EQ(Count("SELECT COUNT(*) FROM DBSys.MesO WHERE Godina = 2025 AND Mesec = 2 AND "
                    "NInf = '901'"),
              2);
    EXPECT_EQ(Value("SELECT GroupInf || '|' || NStat || '|' || TextInf || '|' || TextGroup || '|' "
                    "|| StopOp || '|' || SmDt || '|' || DtAn1 || '|' || SumDt || '|' || SmKt || "
                    "'|' || KtAn1 || '|' || SumKt FROM DBSys.MesO WHERE NStat = 1")
                  .AsString(),
              "1|1|Заплати|Гр|Начисляване; аванс|604|10|1200.5|421|20|1200.5");
    // The second row writes its amount with a decimal comma, 240,10, and must arrive as the same
    // number as one with a point.
    EXPECT_DOUBLE_EQ(Number("SELECT KolDt FROM DBSys.MesO WHERE NStat = 2"), 2);
    EXPECT_DOUBLE_EQ(Number("SELECT SumDt FROM DBSys.MesO WHERE NStat = 2"), 240.10);
}

TEST_P(MonthlyDataFiles, ALineOfAnotherMonthRefusesTheFileNamingTheLine) {
    Write("MESDAN.TXT",
          std::string(kFebruaryFile) +
              "2025@3@901@1@3@Заплати@Гр@Март@604@0@0@0@0@0@0@1@421@0@0@0@0@0@0@1\r\n");
    Answer("OK");
    EXPECT_FALSE(SendMonthlyDataFile(Folder()));
    const auto shown = testkit::MessageTexts(driver_);
    ASSERT_FALSE(shown.empty());
    EXPECT_NE(shown.front().find("Ред 4"), std::string::npos) << shown.front();
    EXPECT_EQ(Count("SELECT COUNT(*) FROM DBSys.MesO"), 0);
}

// The first run meets an empty table and has no answer scripted. The second is answered No and
// returns false with the rows kept. The third is answered Yes and leaves 2 rows, not 4, so the old
// ones were replaced and not added to.
TEST_P(MonthlyDataFiles, TheMonthsDataAreReplacedOnlyAfterTheQuestion) {
    Write("Mesdan.TXT", kFebruaryFile);
    EXPECT_TRUE(SendMonthlyDataFile(Folder()));
    driver_.OnModal("TDlgForm", driver_.PressButton("NoBtn"));
    EXPECT_FALSE(SendMonthlyDataFile(Folder()));
    EXPECT_EQ(Count("SELECT COUNT(*) FROM DBSys.MesO"), 2);
    driver_.OnModal("TDlgForm", driver_.PressButton("YesBtn"));
    EXPECT_TRUE(SendMonthlyDataFile(Folder()));
    EXPECT_EQ(Count("SELECT COUNT(*) FROM DBSys.MesO"), 2);
}

// No file is written, so the chosen folder is empty and the message has to name the file it looked
// for.
TEST_P(MonthlyDataFiles, AFolderWithoutTheFileSaysSo) {
    ui::ScriptFolderAnswer(Folder());
    ImportMesdanFile();
    EXPECT_EQ(driver_.LastMessage(), "Невалиден път или липсващ файл(Mesdan.txt)!");
}

TEST_P(MonthlyDataFiles, CostNormsOfTheMonthAreUpsertedByProductAndItem) {
    Exec("INSERT INTO DBKart.StatCalc (ID, Text) VALUES (3, 'Материали')");
    // A norm of product P1 under another item, 4, is there beforehand to show that the import of
    // item 3 leaves it alone.
    Exec("INSERT INTO DBKart.NormRazh (IzdelieID, StatID, Stojn) VALUES ('P1', 4, 9)");
    Write("MZAROS.TXT", "2025@3@x@P1@1.5\r\n"
                        "2025@3@x@P2@2,25\r\n"
                        "2025@4@x@P3@7\r\n"
                        "2025@март@x@P4@7\r\n"
                        "2025@3@x\r\n");
    int skipped = -1;
    EXPECT_EQ(LoadCostNormsFile(2025, 3, 3, Folder(), skipped), 2);
    // Of the five lines two are written and two counted as skipped, so one falls into neither
    // count.
    EXPECT_EQ(skipped, 2);
    EXPECT_EQ(LoadCostNormsFile(2025, 3, 3, Folder(), skipped), 2);
    // The second run adds nothing: the three rows are P1 and P2 under item 3 and the earlier P1
    // under item 4. Product and item together are the key.
    EXPECT_EQ(Count("SELECT COUNT(*) FROM DBKart.NormRazh"), 3);
    EXPECT_DOUBLE_EQ(Number("SELECT Stojn FROM DBKart.NormRazh WHERE IzdelieID = 'P2' AND "
                            "StatID = 3"),
                     2.25);
    EXPECT_DOUBLE_EQ(Number("SELECT Stojn FROM DBKart.NormRazh WHERE IzdelieID = 'P1' AND "
                            "StatID = 4"),
                     9);
    // No line of the file is of 2024, so nothing is imported although the month fits.
    EXPECT_EQ(LoadCostNormsFile(2024, 3, 3, Folder(), skipped), 0);
}

TEST_P(MonthlyDataFiles, TheCostNormsImportAsksOnTheSummaryWindowAndCounts) {
    Exec("INSERT INTO DBKart.StatCalc (ID, Text) VALUES (3, 'Материали')");
    Write("mzaros.txt", "2025@3@x@P1@1.5\r\n2025@@x@P2@1\r\n");
    // The answers follow the order of the import's dialogs: year and month, the item on the
    // summary window, then the folder. The file's second line has an empty month and is the one
    // reported as skipped.
    testkit::AnswerYearAndMonth(driver_, "2025", "3");
    driver_.OnModal("TUniBoxForm", [this](ui::Form& f) {
        driver_.SetText(*f.FindControl("Edit1"), "3");
        driver_.Click(*f.FindControl("BitBtn1"));
    });
    ui::ScriptFolderAnswer(Folder());
    ImportCostNormsFile();
    EXPECT_EQ(driver_.LastMessage(),
              "Импортирането завърши. Брой импортирани записи 1\r\nПропуснати редове: 1");
    EXPECT_EQ(Count("SELECT COUNT(*) FROM DBKart.NormRazh WHERE StatID = 3"), 1);
}

// The TEST_P bodies above run only for the parameters their suite is instantiated with, so this
// line has to stay in the file.
PELVA_BOTH_MODES(MonthlyDataFiles);

} // namespace monthly_data_files_test
} // namespace exchange
