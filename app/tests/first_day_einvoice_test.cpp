// The e-invoice export on a fresh installation, on both roads: the firm's bank account entered in
// 4/802/803, the seeded customer 1 marked for
// the export in its card (4/702/777), a service invoice paid by bank (the seeded payment way 2)
// entered through 1/703/789, then 5/50/567 writes the archive into the chosen folder and
// 3/1567/567 prints protocol №1 with that invoice. The firm is what the first start seeds; the
// test adds no rows of its own.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "admin/TFormFirma.h"
#include "app/FeatureDispatch.h"
#include "app/tests/DemoFirmDay.h"
#include "app/tests/InvoiceEntry.h"
#include "catalogs/TFmKart_Customer.h"
#include "common/FirmDetails.h"
#include "platform/report/PreviewModel.h"
#include "platform/ui/FolderDialog.h"
#include "testing/AfterSaveAnswers.h"
#include "testing/PickLists.h"
#include "testing/PreviewPages.h"

namespace app {
namespace first_day_einvoice_test {

class FirstDayEInvoice : public DemoFirmDay {
protected:
    void SetUp() override {
        DemoFirmDay::SetUp();
        dialog_ = ui::SetDirectoryDialog({});
        report::SetPreviewWindowFactory(
            [this](ui::Component&, report::PageSource& source) { pages_ = source.Prepared(); });
        folder_ = Server().Dir() + "/einvoices";
        std::filesystem::create_directories(folder_);
    }
    void TearDown() override {
        report::SetPreviewWindowFactory(nullptr);
        ui::SetDirectoryDialog(dialog_);
        DemoFirmDay::TearDown();
    }

    ui::DirectoryDialog dialog_;
    std::string folder_;
    testkit::PreviewPages pages_;
};

TEST_P(FirstDayEInvoice, AnInvoicePaidByBankIsExportedAndItsProtocolPrinted) {
    // The firm's bank account, which the invoice carries and the file names.
    driver_.OnModal("FormFirma", [this](ui::Form& f) {
        auto& w = static_cast<admin::TFormFirma&>(f);
        driver_.SetText(w.F_Banka, "УниКредит Булбанк");
        driver_.SetText(w.F_BKodSm, "UNCRBGSF/BG16UNCR70001519562303");
        driver_.OnModal("MessageForm", driver_.PressButton("OK")); // "Данните са записани ..."
        driver_.Click(w.OkBtn);
        if (w.ModalResult() != ui::mrOk) {
            ADD_FAILURE() << Shown();
            w.SetModalResult(ui::mrCancel);
        }
    });
    OpenFeature(4, 802, 803, "Информация за фирмата");
    ASSERT_EQ(common::FirmText("f_bkodsm"), "UNCRBGSF/BG16UNCR70001519562303") << Shown();
    driver_.OnModal("FmKart_Customer", [this](ui::Form& f) {
        auto& card = dynamic_cast<catalogs::TFmKart_Customer&>(f);
        EXPECT_EQ(card.Num.Text(), "1");
        driver_.Click(card.btnEdit);
        if (!card.cbExpToEFakt.Checked())
            driver_.Click(card.cbExpToEFakt);
        driver_.Click(card.btnOK);
        driver_.Click(card.btnExit);
    });
    OpenFeature(4, 702, 777, "Картотека клиенти");
    ASSERT_EQ(Value("SELECT ExpToEFakt FROM DBKart.Klienty WHERE Id = '1'").AsInteger(), 1)
        << Shown();

    EnterInvoice(driver_, today_, {"1", "2", {{false, "1", "", "80"}}}, false);
    ASSERT_EQ(Value("SELECT count(*) FROM DBSys.F_PROD").AsLargeInt(), 1) << Shown();
    const std::string number = Value("SELECT NDoc FROM DBSys.F_PROD").AsString();

    driver_.OnModal("TFormPeriodi", [this](ui::Form& f) {
        driver_.SetText(*f.FindControl("Start"), today_);
        driver_.SetText(*f.FindControl("Fin"), today_);
        driver_.Click(*f.FindControl("BitBtn1"));
    });
    ui::ScriptFolderAnswer(folder_);
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    testkit::AnswerAfterSave(driver_);
    OpenFeature(5, 50, 567, "Експорт към eFaktura");
    EXPECT_EQ(driver_.PendingAnswers(), 0) << Shown();
    const std::string day = core::FormatDateTime("yyyymmdd", testkit::Today());
    EXPECT_TRUE(std::filesystem::exists(folder_ + "/PelvaToeFaktura_" + day + "-" + day + ".zip"))
        << Shown();
    EXPECT_FALSE(Value("SELECT Ext FROM DBSys.F_PROD").IsNull());

    std::vector<std::string> offered;
    testkit::AnswerPickList(driver_, "NDoc", offered, data::Value("1"));
    OpenFeature(3, 1567, 567, "Протокол за експорт към eFaktura");
    EXPECT_EQ(offered, std::vector<std::string>{"1"});
    ASSERT_TRUE(pages_) << Shown();
    const auto head = testkit::PrintedTexts(pages_, "PrNom");
    ASSERT_EQ(head.size(), 1u);
    EXPECT_EQ(head[0].rfind("№ 1 от " + today_, 0), 0u) << head[0];
    const auto lines = testkit::PrintedRows(pages_, {"Rnum", "CustID", "Suma"});
    EXPECT_EQ(lines, std::vector<std::string>{"1|1|96.00"});
    const auto invoices = testkit::PrintedTexts(pages_, "NFakt");
    ASSERT_EQ(invoices.size(), 1u);
    EXPECT_NE(invoices[0].find(number), std::string::npos) << invoices[0];
}

PELVA_BOTH_MODES(FirstDayEInvoice);

} // namespace first_day_einvoice_test
} // namespace app
