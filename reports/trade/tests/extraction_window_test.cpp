// "Извличане" of the sales windows opens the extraction dialog: a posted offer named by its
// numbers comes back into an offer window; a type without a loader is refused by name.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/ClientSession.h"
#include "documents/ExtractedDocuments.h"
#include "ledger/TIzvlForm.h"
#include "ledger/posting/DocumentStore.h"
#include "platform/core/DateTime.h"
#include "platform/ui/Application.h"
#include "platform/ui/Form.h"
#include "reports/trade/TradeServices.h"
#include "sales/SalesFeatures.h"
#include "sales/TNewOtsFAFakt.h"
#include "sales/TProforma.h"
#include "sales/posting/ProformaRowViews.h"
#include "testing/FirmModes.h"
#include "testing/MaskedSession.h"

namespace trade {
namespace extraction_window_test {

namespace pr = sales::proforma_rows;

// Drives the extraction dialog from sales windows, from the typed archive numbers to the loaded
// window or the refusal. SetUp registers the sales features and the dialog and gives the
// application a main form, under whose child windows the loaded document is then looked for.
// PostOffer stores a real document to extract, and the dialog's answers are queued before the
// window's button is used.
class ExtractionWindow : public testkit::FirmModes {
protected:
    void SetUp() override {
        FirmModes::SetUp();
        auto& s = testkit::MaskedSession();
        s.WorkYear = 2012;
        sales::RegisterSalesFeatures();
        InstallExtractionWindow();
        main_ = ui::MakeForm<ui::Form>("MainForm");
        ui::App().SetMainForm(main_.get());
        Exec("INSERT OR REPLACE INTO DBKart.Klienty (Id, Text_Text) VALUES ('15', 'Алфа ООД');"
             "INSERT OR REPLACE INTO DBKart.Mat (Id, Text_Text) VALUES ('100', 'Хладилник');");
    }
    void TearDown() override {
        documents::SetExtractWindowFactory({});
        // The application was given a plain pointer to the main form, so it is cleared before the
        // form is destroyed.
        ui::App().SetMainForm(nullptr);
        main_.reset();
        FirmModes::TearDown();
    }
    // An offer of customer 15 posted on 15.03.2012 with the archive numbers after the counter's.
    ledger::ArchiveNumbers PostOffer(std::int64_t sar1Before, std::int64_t sar2Before) {
        // The counter is replaced by one known row and the saved document gets the numbers after
        // it: 9 and 19 give 10 and 20.
        Exec("DELETE FROM DBSys.SYS_VD; INSERT INTO DBSys.SYS_VD (ID, SAR1, SAR2, SAR3) VALUES "
             "(1, " +
             std::to_string(sar1Before) + ", " + std::to_string(sar2Before) + ", 0);");
        // Both rows are created at full length with empty values, so fields not set below are
        // stored empty. Field positions count from 1 and the vector's from 0, hence the - 1.
        std::vector<std::string> header(pr::HeaderRow::kSize), goods(pr::GoodsRow::kSize);
        header[pr::HeaderRow::Field::SchDate.Pos - 1] = "15.03.2012";
        header[pr::HeaderRow::Field::ENDoc.Pos - 1] = "77";
        header[pr::HeaderRow::Field::CustId.Pos - 1] = "15";
        header[pr::HeaderRow::Field::CustName.Pos - 1] = "Алфа ООД";
        goods[pr::GoodsRow::Field::Skld.Pos - 1] = "1";
        goods[pr::GoodsRow::Field::Mat_Usl.Pos - 1] = "100";
        goods[pr::GoodsRow::Field::Kol1.Pos - 1] = "2";
        goods[pr::GoodsRow::Field::EdCena.Pos - 1] = "50";
        goods[pr::GoodsRow::Field::Suma.Pos - 1] = "100";
        ledger::SaveRequest r;
        r.Ned = sales::kOfferDoc;
        r.User = 1;
        r.DataSch = core::EncodeDate(2012, 3, 15);
        r.Rows = {{1, pr::kHeader, header}, {2, pr::kGoods, goods}};
        auto firm = Server().OpenFirm();
        return ledger::DocumentStore(*firm).Save(r);
    }
    // Types the numbers into the dialog as a user does and presses "Извличане".
    void TypeNumbers(const std::string& sar1, const std::string& sar2) {
        driver_.OnModal("IzvlForm", [this, sar1, sar2](ui::Form& form) {
            auto& f = dynamic_cast<ledger::TIzvlForm&>(form);
            EXPECT_FALSE(f.IzvlB.Enabled());
            driver_.TypeText(f, "2012\r3\r" + sar1 + "-" + sar2 + "\r");
            EXPECT_TRUE(f.IzvlB.Enabled());
            EXPECT_EQ(f.ActiveControl(), &f.IzvlB);
            driver_.PressKey(f, ui::VK_RETURN);
        });
    }

    ui::Owned<ui::Form> main_;
};

TEST_P(ExtractionWindow, AnOfferNamedByItsNumbersComesBackIntoAnOfferWindow) {
    const auto arh = PostOffer(9, 19);
    ASSERT_EQ(arh.Sar1, 10);
    ASSERT_EQ(arh.Sar2, 20);
    auto offer = ui::MakeForm<sales::TProforma>(sales::kOfferDoc);
    offer->Show();
    driver_.OnModal("IzvlForm", [this](ui::Form& form) {
        auto& f = dynamic_cast<ledger::TIzvlForm&>(form);
        // The dialog shows the type of the document that opened it, here the offer's.
        EXPECT_EQ(f.NEDL.Caption(), "609");
        EXPECT_FALSE(f.IzvlB.Enabled());
        driver_.TypeText(f, "2012\r3\r10-20\r");
        ASSERT_TRUE(f.IzvlB.Enabled());
        driver_.PressKey(f, ui::VK_RETURN);
    });
    offer->IzvlBitBtnClick(); // a click would first check the empty customer field
    EXPECT_EQ(driver_.PendingAnswers(), 0);
    EXPECT_TRUE(driver_.Messages().empty()) << driver_.LastMessage();

    sales::TProforma* loaded = nullptr;
    // The loop keeps the last offer window it finds. The number 77 and customer 15 checked below
    // tell the loaded offer from the empty one opened above.
    for (ui::Form* child : ui::App().MDIChildren())
        if (auto* p = dynamic_cast<sales::TProforma*>(child))
            loaded = p;
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->Tag(), sales::kOfferDoc);
    EXPECT_EQ(loaded->ENDoc.Text(), "77");
    EXPECT_EQ(loaded->edID.Text(), "15");
    ASSERT_EQ(loaded->LineCount(), 1);
    loaded->TempCDS->First();
    EXPECT_EQ(loaded->TempCDS->FieldByName("Mat_Usl").AsString(), "100");
    EXPECT_DOUBLE_EQ(loaded->TempCDS->FieldByName("Kol1").AsFloat(), 2.0);
    // The loaded offer is not saved: leaving it asks.
    driver_.OnModal("TDlgForm", driver_.PressButton("YesBtn"));
    // The answer to the question is queued first, because Close asks it before returning.
    loaded->Close();
}

TEST_P(ExtractionWindow, AnInvoiceKeepsTheMessageThatItHasNoLoader) {
    auto invoice = ui::MakeForm<sales::TNewOtsFAFakt>();
    invoice->SetTag(789);
    invoice->Show();
    // A customer code is filled in because the button checks for an empty one before it opens the
    // dialog.
    invoice->edID.SetText("0");
    // No document is posted in this test. The numbers only have to enable the button, as the
    // refusal depends on the type 789 and not on what is stored.
    TypeNumbers("1", "5");
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    // The button is made visible first so that it can be clicked like a user would.
    invoice->IzvlBitBtn.Show();
    driver_.Click(invoice->IzvlBitBtn);
    EXPECT_EQ(driver_.PendingAnswers(), 0);
    EXPECT_EQ(driver_.LastMessage(), "Не е зададена обработка за извличане на ЕД 789");
}

PELVA_BOTH_MODES(ExtractionWindow);

} // namespace extraction_window_test
} // namespace trade
