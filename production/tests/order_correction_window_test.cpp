// The correction of a production order through its window in both modes: the order found by its
// number, the customer's code taken from the product's alternative code when the order has none,
// the new perforation stored, and a correction loaded before another user's change refused.
#include <gtest/gtest.h>

#include <string>

#include "platform/core/DateTime.h"
#include "platform/ui/Application.h"
#include "production/orders/TKorekciaNaZapoved_Frm.h"
#include "testing/AfterSaveAnswers.h"
#include "testing/FirmModes.h"
#include "testing/ProductionOrders.h"
#include "testing/SaveRefusal.h"

namespace production {
namespace order_correction_window_test {

// Corrects stored orders through the window and reads the result back from Prod_Plan. Open types
// the number and moves the focus on, which makes the window look the order up and fill its fields.
// KorBtn then unlocks editing and enables ZapisBtn, and ZapisBtnClick stores the correction or
// returns false. The tests that save set up the answers to the dialogs just before saving, because
// those open inside the call.
class OrderCorrectionWindow : public testkit::FirmModes {
protected:
    void Prepare(testkit::TestServer& s) override {
        s.FirmExec("INSERT INTO DBKart.Mat (Id, Text_Text, FirstMr, AltNum) VALUES ('A100', "
                   "'Фолио печат', '1', 'ALT-7')");
    }
    auto Open(const std::string& number) {
        auto f = ui::MakeForm<TKorekciaNaZapoved_Frm>();
        f->Show();
        driver_.Focus(f->ZPNum);
        driver_.SetText(f->ZPNum, number);
        // Leaving the number field starts the lookup, so the fields are filled by the time the
        // window is returned.
        driver_.Focus(f->DataE);
        return f;
    }
    // The argument goes into the SELECT as it stands, so it can be an expression as well as a
    // column. Joining three columns with bars gives P7|ALT-7|1 in one comparison.
    std::string Stored(const char* field) {
        return Value(std::string("SELECT ") + field + " FROM DBProd.Prod_Plan WHERE NDoc = '77'")
            .AsString();
    }
};

TEST_P(OrderCorrectionWindow, ThePerforationIsCorrectedAndTheAlternativeCodeSent) {
    testkit::StoreProductionOrder(Server(), "77", core::EncodeDate(2024, 3, 10),
                                  {{"A100", "3", 5, "P5"}});
    auto f = Open("77");
    EXPECT_EQ(f->ProdE.Text(), "A100");
    EXPECT_EQ(f->ProdNameL.Caption(), "Фолио печат");
    EXPECT_EQ(f->DataE.Text(), "10.03.2024");
    EXPECT_EQ(f->Perfo.Text(), "P5");
    EXPECT_EQ(f->CustItemCode.Text(), "ALT-7");
    EXPECT_FALSE(f->ZapisBtn.Enabled());
    driver_.Click(f->KorBtn);
    ASSERT_TRUE(f->ZapisBtn.Enabled());
    driver_.SetText(f->Perfo, "P7");
    driver_.Click(f->HotFoil);
    testkit::AnswerAfterSave(driver_);
    ASSERT_TRUE(f->ZapisBtnClick());
    EXPECT_EQ(Stored("Perfo || '|' || CuItemId || '|' || HotFoil"), "P7|ALT-7|1");
}

TEST_P(OrderCorrectionWindow, ACorrectionLoadedBeforeAnotherChangeIsRefused) {
    testkit::StoreProductionOrder(Server(), "77", core::EncodeDate(2024, 3, 10),
                                  {{"A100", "3", 5, "P5"}});
    // This window loads the order with P5 and stays open while the second one stores P6, so its
    // copy is out of date when it saves.
    auto f = Open("77");
    // Another user corrects the order meanwhile.
    {
        auto other = Open("77");
        driver_.Click(other->KorBtn);
        driver_.SetText(other->Perfo, "P6");
        testkit::AnswerAfterSave(driver_);
        ASSERT_TRUE(other->ZapisBtnClick());
    }
    driver_.Click(f->KorBtn);
    driver_.SetText(f->Perfo, "P7");
    std::string shown;
    testkit::AnswerRefusal(driver_, shown);
    EXPECT_FALSE(f->ZapisBtnClick());
    EXPECT_NE(shown.find("Заповедта е променена от друг потребител!"), std::string::npos) << shown;
    // The refused save must leave the other user's P6 in place. The window also drops out of
    // editing, so a new correction has to start from KorBtn.
    EXPECT_EQ(Stored("Perfo"), "P6");
    EXPECT_FALSE(f->ZapisBtn.Enabled());
    EXPECT_TRUE(f->KorBtn.Enabled());
}

TEST_P(OrderCorrectionWindow, AnUnknownNumberIsSaidAndNothingIsShown) {
    // This test stores no order, so the lookup finds nothing and correction stays disabled.
    auto f = Open("76");
    EXPECT_EQ(driver_.LastMessage(), "Не съществува документ с номер  76");
    EXPECT_EQ(f->ProdE.Text(), "");
    EXPECT_FALSE(f->KorBtn.Enabled());
}

PELVA_BOTH_MODES(OrderCorrectionWindow);

} // namespace order_correction_window_test
} // namespace production
