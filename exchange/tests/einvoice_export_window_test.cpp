// The e-invoice export of the menu on both roads: the period asked, the archive written into
// the chosen folder under its name and the success said with the full name, the archive-number
// notice of the protocol; nothing to export said in the Part's words; a refused invoice listed.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "exchange/EInvoiceExportFeature.h"
#include "platform/ui/FolderDialog.h"
#include "testing/AfterSaveAnswers.h"
#include "testing/EInvoices.h"
#include "testing/FirmModes.h"

namespace exchange {
namespace einvoice_export_window_test {

class EInvoiceExportWindow : public testkit::FirmModes {
protected:
    void SetUp() override {
        FirmModes::SetUp();
        // The folder is answered by the script, whichever directory window another test put in.
        dialog_ = ui::SetDirectoryDialog({});
        testkit::PrepareEInvoiceFirm(Server().OpenFirm()->Db());
        folder_ = Server().Dir() + "/einvoice-out";
        std::filesystem::create_directories(folder_);
    }
    void TearDown() override {
        ui::SetDirectoryDialog(dialog_);
        FirmModes::TearDown();
    }
    void Period(const std::string& from, const std::string& to) {
        driver_.OnModal("TFormPeriodi", [this, from, to](ui::Form& f) {
            driver_.SetText(*f.FindControl("Start"), from);
            driver_.SetText(*f.FindControl("Fin"), to);
            driver_.Click(*f.FindControl("BitBtn1"));
        });
    }
    void Ok() { driver_.OnModal("MessageForm", driver_.PressButton("OK")); }
    bool Shown(const std::string& text) const {
        for (const auto& m : driver_.Messages())
            if (m.Text == text)
                return true;
        return false;
    }
    std::string folder_;
    ui::DirectoryDialog dialog_;
};

TEST_P(EInvoiceExportWindow, ArchiveWrittenIntoTheChosenFolder) {
    testkit::EInvoiceSample bank;
    testkit::AddEInvoice(Server().OpenFirm()->Db(), bank);
    testkit::EInvoiceSample cash;
    cash.NDoc = "321";
    cash.NachPl = "1";
    testkit::AddEInvoice(Server().OpenFirm()->Db(), cash);
    Period("01.02.2014", "28.02.2014");
    ui::ScriptFolderAnswer(folder_);
    Ok();
    testkit::AnswerAfterSave(driver_);
    ExportEInvoicesViaServer();
    const std::string path = folder_ + "/PelvaToeFaktura_20140201-20140228.zip";
    EXPECT_TRUE(std::filesystem::exists(path));
    EXPECT_FALSE(std::filesystem::exists(path + ".part"));
    EXPECT_TRUE(Shown("Данните са експортирани успешно!\r\n" + path)) << driver_.LastMessage();
    EXPECT_EQ(Value("SELECT COUNT(*) FROM DbSysD.SYS_VD_D WHERE NED = 5567").AsInteger(), 1);

    // Nothing left for the period.
    Period("01.02.2014", "28.02.2014");
    Ok();
    ExportEInvoicesViaServer();
    EXPECT_EQ(driver_.LastMessage(),
              "Няма  данни за справката!\r\n(отговарящи на посочените критерии)");
}

// The test window's fixed run: its period and folder given, nothing asked.
TEST_P(EInvoiceExportWindow, AGivenPeriodAndFolderAskNothing) {
    testkit::EInvoiceSample bank;
    testkit::AddEInvoice(Server().OpenFirm()->Db(), bank);
    Ok();
    testkit::AnswerAfterSave(driver_);
    ExportEInvoicesForPeriod(core::EncodeDate(2014, 1, 1), core::EncodeDate(2014, 3, 31), folder_);
    EXPECT_TRUE(std::filesystem::exists(folder_ + "/PelvaToeFaktura_20140101-20140331.zip"));
    EXPECT_TRUE(Shown("Exported successfuly")) << driver_.LastMessage();
    EXPECT_EQ(driver_.PendingAnswers(), 0);
}

TEST_P(EInvoiceExportWindow, RefusedInvoiceListedWithItsReason) {
    testkit::EInvoiceSample good;
    testkit::AddEInvoice(Server().OpenFirm()->Db(), good);
    testkit::EInvoiceSample bad;
    bad.NDoc = "320";
    bad.BankAccount = "BG80UNCR70001519562303";
    testkit::AddEInvoice(Server().OpenFirm()->Db(), bad);
    Period("01.02.2014", "28.02.2014");
    Ok(); // the refused invoice
    ui::ScriptFolderAnswer(folder_);
    Ok();
    testkit::AnswerAfterSave(driver_);
    ExportEInvoicesViaServer();
    EXPECT_TRUE(Shown("Не са експортирани фактурите:\r\n320: Възникна грешка при експорта: "
                      "Невалидна банкова сметка във фактура 320"));
    EXPECT_TRUE(std::filesystem::exists(folder_ + "/PelvaToeFaktura_20140201-20140228.zip"));
}

PELVA_BOTH_MODES(EInvoiceExportWindow);

} // namespace einvoice_export_window_test
} // namespace exchange
