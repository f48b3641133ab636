// The data package between two firms on a fresh installation, on both roads, through the windows
// only: two service invoices of the seeded customer entered through 1/703/789, the firm's export
// switched on in 6/65/460; the journal 5/50/555 lists them and exports them into a folder, or the
// day is processed (2/890) and 5/50/548 exports it; the second firm processes its day and
// imports the folder with 1/805/848, the documents under their own archive numbers. The firms are
// what the first start seeds; the test adds no rows of its own.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/FeatureDispatch.h"
#include "app/tests/DayEndSteps.h"
#include "app/tests/DemoFirmDay.h"
#include "app/tests/InvoiceEntry.h"
#include "exchange/journal/TExpertExport_Frm.h"
#include "exchange/package/PackageTables.h"
#include "exchange/package/TFQExportForm.h"
#include "platform/data/Session.h"
#include "platform/ui/FolderDialog.h"
#include "platform/ui/Keys.h"

namespace app {
namespace first_day_data_package_test {

constexpr int kFirmB = 2;

class FirstDayDataPackage : public DemoFirmDay {
protected:
    void Prepare(testkit::TestServer& server) override { server.AddFirm(kFirmB, "Приемник"); }
    void SetUp() override {
        DemoFirmDay::SetUp();
        dialog_ = ui::SetDirectoryDialog({});
        folder_ = Server().Dir() + "/package";
        std::filesystem::create_directories(folder_);
    }
    void TearDown() override {
        if (HasFailure())
            ADD_FAILURE() << "shown:\n" << Shown();
        ui::SetDirectoryDialog(dialog_);
        DemoFirmDay::TearDown();
    }
    void Ok() { driver_.OnModal("MessageForm", driver_.PressButton("OK")); }
    // Two invoices of the seeded customer 1 and service 1, by bank.
    void EnterTwoInvoices() {
        EnterInvoice(driver_, today_, {"1", "2", {{false, "1", "", "80"}}}, false);
        EnterInvoice(driver_, today_, {"1", "2", {{false, "1", "", "45"}}}, false);
        ASSERT_EQ(Value("SELECT COUNT(*) FROM DBSys.F_PROD").AsLargeInt(), 2) << Shown();
    }
    // The firm's export of daily data ticked in 6/65/460.
    void SwitchOnTheExport() {
        driver_.OnModal("FQExportForm", [this](ui::Form& f) {
            auto& w = static_cast<exchange::TFQExportForm&>(f);
            if (!w.DayStateDBCB.Checked())
                driver_.Click(w.DayStateDBCB);
            driver_.Click(w.BitBtn1);
        });
        OpenFeature(6, 65, 460, "Настройка на експорта на данни");
        ASSERT_EQ(driver_.PendingAnswers(), 0) << Shown();
    }
    // The posted documents (type and archive numbers), both arrays, in order.
    static std::vector<std::string> Posted(data::Session& firm) {
        std::vector<std::string> out;
        auto st = firm.Db().Prepare(
            "SELECT NED || ':' || SAR1 || '-' || SAR2 FROM (SELECT NED, SAR1, SAR2 FROM "
            "DbSysD.SYS_VD_D UNION ALL SELECT NED, SAR1, SAR2 FROM DbSysA.SYS_VD_A) ORDER BY 1");
        while (st.Step())
            out.push_back(st.ColumnText(0));
        return out;
    }
    // Firm B processes its day and imports the folder with 1/805/848.
    void ImportAtB() {
        Relogin({appserver::kAdminUserId, testkit::kAdminPassword, kFirmB});
        LoadSessionSettings();
        ExpectDailyProcessingDone(RunDailyProcessing(driver_));
        driver_.OnModal("MessageForm", driver_.PressButton("Yes")); // the backup question
        ui::ScriptFolderAnswer(folder_);
        OpenFeature(1, 805, 848, "Импорт на дневни данни");
        EXPECT_EQ(driver_.PendingAnswers(), 0);
        EXPECT_EQ(driver_.LastMessage(), "Импортирането завърши!");
    }

    ui::DirectoryDialog dialog_;
    std::string folder_;
};

TEST_P(FirstDayDataPackage, TheJournalExportsTheInvoicesAndTheSecondFirmImportsThem) {
    EnterTwoInvoices();
    SwitchOnTheExport();
    OpenFeature(5, 50, 555, "Дневник на въведените документи");
    auto* journal = Opened<exchange::TExpertExport_Frm>();
    ASSERT_NE(journal, nullptr) << Shown();
    driver_.SetText(journal->FromDate, today_);
    driver_.SetText(journal->ToDate, today_);
    driver_.PressKey(*journal, ui::VK_F12);
    ASSERT_EQ(journal->RecLb.Caption(), "Подготвени документи\r\n2 бр.") << Shown();
    ui::ScriptFolderAnswer(folder_);
    Ok();
    driver_.Click(journal->BitBtn2);
    EXPECT_EQ(driver_.LastMessage(),
              "Експортирането приключи успешно!\r\nЕкспортирани са 2 бр. док.");
    journal->Close();
    for (const auto& name : exchange::PackageTableFileNames())
        EXPECT_TRUE(std::filesystem::exists(folder_ + "/" + name)) << name;
    const std::vector<std::string> sent = Posted(*Server().OpenFirm());
    ASSERT_EQ(sent.size(), 2u);
    ImportAtB();
    EXPECT_EQ(Posted(*Server().OpenFirm(kFirmB)), sent);
}

TEST_P(FirstDayDataPackage, TheProcessedDayIsExportedAndTheSecondFirmImportsIt) {
    EnterTwoInvoices();
    ExpectDailyProcessingDone(RunDailyProcessing(driver_));
    SwitchOnTheExport();
    ui::ScriptFolderAnswer(folder_);
    OpenFeature(5, 50, 548, "Експорт на дневни данни");
    EXPECT_EQ(driver_.PendingAnswers(), 0);
    EXPECT_EQ(driver_.LastMessage(),
              "Експортирането завърши! Файловете се намират в директория " + folder_);
    const std::vector<std::string> sent = Posted(*Server().OpenFirm());
    ASSERT_EQ(sent.size(), 2u);
    ImportAtB();
    EXPECT_EQ(Posted(*Server().OpenFirm(kFirmB)), sent);
}

PELVA_BOTH_MODES(FirstDayDataPackage);

} // namespace first_day_data_package_test
} // namespace app
