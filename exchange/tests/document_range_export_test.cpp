// The export of posted documents by number range into the package of a folder, on both roads:
// the range read as whole numbers, the daily array before the archive, the kept package and
// the day state.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "exchange/DocumentsByNumberRange.h"
#include "exchange/TDriveSelForm.h"
#include "exchange/TExportDocForm.h"
#include "platform/core/Paths.h"
#include "platform/data/Database.h"
#include "testing/FirmModes.h"
#include "testing/FolderWindowAnswers.h"

namespace exchange {
namespace document_range_export_test {

class DocumentRangeExport : public testkit::FirmModes {
protected:
    void Prepare(testkit::TestServer& server) override {
        // Invoices 789 of 2012 numbered 2, 5, 10 and "11A" in the daily array; the archive has
        // an older head of 5 under the same key and a 7 of 2011.
        server.FirmExec(
            "UPDATE DBSys.DayState SET State = '809', FirmaExport = 'True';"
            "INSERT INTO DbSysD.SYS_VD_D (Godina, Mesec, NED, SAR1, SAR2, NDoc, StopOp) VALUES "
            "(2012, 3, 789, 1, 1, '2', 'д'), (2012, 3, 789, 2, 2, '5', 'д'), "
            "(2012, 3, 789, 3, 3, '10', 'д'), (2012, 3, 789, 4, 4, '11A', 'д');"
            "INSERT INTO DbSysA.SYS_VD_A (Godina, Mesec, NED, SAR1, SAR2, NDoc, StopOp) VALUES "
            "(2012, 3, 789, 2, 2, '5', 'архив'), (2011, 3, 789, 9, 9, '7', 'архив');"
            "INSERT INTO DbSysD.SYS_VR_D (Godina, Mesec, NED, SAR1, SAR2, SARN, BelR, SUD) VALUES "
            "(2012, 3, 789, 2, 2, 1, 1, 'ред'), (2012, 3, 789, 3, 3, 1, 1, 'ред'), "
            "(2012, 3, 789, 3, 3, 2, 2, 'ред');"
            "INSERT INTO DbSysD.SYS_VS_D (Godina, Mesec, NED, SAR1, SAR2, SARN, NStat, DtSm, "
            "KtSm, SumDt, SumKt) VALUES (2012, 3, 789, 2, 2, 1, 1, '411', '702', 10, 10), "
            "(2012, 3, 789, 4, 4, 1, 1, '411', '702', 11, 11)");
    }
    void SetUp() override {
        FirmModes::SetUp();
        folder_ = core::TempRoot() + "/pelva-range-export-" + std::to_string(::getpid());
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        exchange::InstallDirectoryDialog();
    }
    void TearDown() override {
        std::filesystem::remove_all(folder_);
        FirmModes::TearDown();
    }
    std::string State() { return Value("SELECT State FROM DBSys.DayState").AsString(); }
    // "SAR1:StopOp" of the package's heads, or of its rows' and postings' SAR1, in order.
    std::string Package(const std::string& table, const std::string& what = "SAR1") {
        data::Database db(folder_ + "/" + table + ".DB");
        auto st = db.Prepare("SELECT " + what + " FROM " + table + " ORDER BY rowid");
        std::string out;
        while (st.Step())
            out += (out.empty() ? "" : ",") + st.ColumnText(0);
        return out;
    }
    void Ok() { driver_.OnModal("MessageForm", driver_.PressButton("OK")); }
    // The dialog filled with the type, year and range and left with "Експорт", then closed.
    void AskRange(const std::string& from, const std::string& to) {
        driver_.OnModal("ExportDocForm", [from, to](ui::Form& f) {
            auto& d = static_cast<exchange::TExportDocForm&>(f);
            d.NED_E.SetText("789");
            d.GodE.SetText("2012");
            d.ANE1.SetText(from);
            d.ANE2.SetText(to);
            d.IzvlB.Click();
        });
        testkit::AnswerFolderWindow(driver_, folder_);
    }

    std::string folder_;
};

TEST_P(DocumentRangeExport, TheRangeGoesIntoThePackageOnce) {
    Ok(); // "Експортирането завърши!"
    ASSERT_TRUE(ExportDocumentRangeToFolder(folder_, 2012, 789, 3, 10, true));
    EXPECT_EQ(driver_.LastMessage(),
              "Експортирането завърши! Файловете се намират в директория " + folder_);
    EXPECT_EQ(Package("S_VD_DO", "SAR1 || ':' || StopOp"), "2:д,3:д"); // the daily head of 5
    EXPECT_EQ(Package("S_VR_DO"), "2,3,3");
    EXPECT_EQ(Package("S_VS_DO"), "2");
    EXPECT_EQ(State(), "810");

    // The same range kept: each is reported as repeated and nothing is added.
    Ok();
    Ok();
    Ok();
    ASSERT_TRUE(ExportDocumentRangeToFolder(folder_, 2012, 789, 3, 10, false));
    const auto& shown = driver_.Messages();
    ASSERT_GE(shown.size(), 3u);
    EXPECT_EQ(shown[shown.size() - 3].Text,
              "Документ с арх. №2-2\r\nсъществува в пакета(повтаря се - няма да бъде "
              "екпортиран отново)");
    EXPECT_EQ(Package("S_VD_DO"), "2,3");
    EXPECT_EQ(Package("S_VR_DO"), "2,3,3");
}

TEST_P(DocumentRangeExport, AWaitingDayStaysWaiting) {
    Exec("UPDATE DBSys.DayState SET State = '800'");
    Ok();
    ASSERT_TRUE(ExportDocumentRangeToFolder(folder_, 2012, 789, 1, 100, true));
    EXPECT_EQ(Package("S_VD_DO"), "1,2,3"); // "11A" is in no range
    EXPECT_EQ(State(), "800");
}

TEST_P(DocumentRangeExport, RefusalsLeaveTheStateAndTheFolder) {
    struct Case {
        const char* setup;
        const char* message;
    } cases[] = {
        {"UPDATE DBSys.DayState SET FirmaExport = 'False'",
         "Системата не е настроена за експортиране на данни. Настройка (6-65).460"},
        {"UPDATE DBSys.DayState SET FirmaExport = 'True', State = '8065'",
         "Не е завършила дневната обработка"},
    };
    for (const Case& c : cases) {
        Exec(c.setup);
        const std::string before = State();
        Ok();
        EXPECT_FALSE(ExportDocumentRangeToFolder(folder_, 2012, 789, 3, 10, true));
        const auto& shown = driver_.Messages();
        ASSERT_GE(shown.size(), 2u);
        EXPECT_EQ(shown[shown.size() - 2].Text, c.message);
        EXPECT_EQ(shown.back().Text, "Експортирането НЕ завърши успешно!");
        EXPECT_EQ(State(), before);
        EXPECT_FALSE(std::filesystem::exists(folder_ + "/S_VD_DO.DB"));
    }
    // A range that holds no document.
    Exec("UPDATE DBSys.DayState SET State = '809'");
    Ok();
    EXPECT_FALSE(ExportDocumentRangeToFolder(folder_, 2012, 789, 20, 30, true));
    EXPECT_EQ(driver_.LastMessage(), "Експортирането НЕ завърши успешно!");
    EXPECT_EQ(State(), "809");
    // A folder that cannot be written.
    Ok();
    EXPECT_FALSE(ExportDocumentRangeToFolder(folder_ + "/няма/такава", 2012, 789, 3, 10, true));
    EXPECT_EQ(driver_.LastMessage(), "Експортирането НЕ завърши успешно!");
    EXPECT_EQ(State(), "809");
}

TEST_P(DocumentRangeExport, TheDialogChecksTheRangeAndAsksToKeepThePackage) {
    // A number that is not whole keeps the dialog open; the range upside down ends the feature.
    driver_.OnModal("ExportDocForm", [](ui::Form& f) {
        auto& d = static_cast<exchange::TExportDocForm&>(f);
        d.ANE1.SetText("3");
        d.ANE2.SetText("1O");
        d.IzvlB.Click();
        ASSERT_EQ(f.ModalResult(), 0);
    });
    AskRange("10", "3");
    Ok();
    EXPECT_FALSE(ExportDocumentsByNumberRange());
    const auto& shown = driver_.Messages();
    ASSERT_GE(shown.size(), 2u);
    EXPECT_EQ(shown[shown.size() - 2].Text, "Невалиден номер!");
    EXPECT_EQ(shown.back().Text, "Неправилна поредност 10 > 3 ??????");

    // A good range, then the same one with the package kept, then Cancel.
    AskRange("3", "10");
    Ok();
    AskRange("3", "10");
    driver_.OnModal("MessageForm", driver_.PressButton("Yes"));
    Ok();
    Ok();
    Ok();
    driver_.OnModal("ExportDocForm", driver_.PressButton("OtkazB"));
    EXPECT_TRUE(ExportDocumentsByNumberRange());
    bool asked = false;
    for (const auto& m : driver_.Messages())
        asked = asked || m.Text == "В \"" + folder_ +
                                       "\" има експортирани 2 документа!\r\nДа "
                                       "бъдат ли запазени?";
    EXPECT_TRUE(asked);
    EXPECT_EQ(Package("S_VD_DO"), "2,3");
    EXPECT_EQ(driver_.PendingAnswers(), 0);
}

PELVA_BOTH_MODES(DocumentRangeExport);

} // namespace document_range_export_test
} // namespace exchange
