// Stock reservations, the leasing card and the customers' movement report on a fresh
// installation, on both roads: goods 1 received into warehouse 1 through a warehouse receipt,
// part of them reserved for customer 1 (1/705/310), a leasing contract of customer 1 saved with
// a currency of the firm (4/700/7001), and 3/400/410 for the current month. The firm is what the
// first start seeds; the test adds no rows of its own.
#include <gtest/gtest.h>

#include <string>

#include "app/FeatureDispatch.h"
#include "app/ShellServices.h"
#include "app/tests/DemoFirmDay.h"
#include "app/tests/PurchaseEntry.h"
#include "app/tests/ReceiptEntry.h"
#include "contracts/TDogovoriLising_Frm.h"
#include "contracts/TfmReserve.h"
#include "platform/core/Amount.h"
#include "platform/core/DateTime.h"
#include "platform/core/Format.h"
#include "platform/ui/Application.h"
#include "platform/ui/Keys.h"
#include "reporting/RadioChoiceForms.h"
#include "testing/day/TestDay.h"

namespace app {
namespace first_day_stock_reservations_test {

class FirstDayStockReservations : public DemoFirmDay {
protected:
    void SetUp() override {
        DemoFirmDay::SetUp();
        InstallShellServices(); // as the program's start does: the receipt asks for levels
        yesterday_ = core::DateToStr(core::DateTime(testkit::Today().value - 1));
        now_ = core::DecodeDate(testkit::Today());
    }
    void Saved() {
        driver_.OnModal("TArhNoForm", driver_.PressButton("SpeedButton1"));
        driver_.OnModal("TDlgForm", driver_.PressButton("NoBtn"));
    }
    // 5 of the seed's goods 1 into warehouse 1 for 50.00 the day before, from customer 1.
    void ReceiveGoods() {
        EnterReceipt(driver_,
                     {yesterday_, "1", "1", "0000000102", ReceiptKind::Goods, "1", "5", "50"});
    }
    std::string yesterday_;
    core::DateParts now_{};
};

TEST_P(FirstDayStockReservations, ReserveLeaseAndReport) {
    ReceiveGoods();
    ASSERT_FALSE(HasFatalFailure());

    // 2 of the 5 reserved for customer 1 until the end of the year.
    OpenFeature(1, 705, 310, "Резервиране");
    auto* w = Opened<contracts::TfmReserve>();
    ASSERT_NE(w, nullptr) << Shown();
    EXPECT_EQ(w->Sklads.Items()[0], "Всички складове");
    driver_.SetText(w->MaskEdit1, today_);
    driver_.SetText(w->Edit3, "1");
    driver_.Select(w->matOrStok, 1);
    std::string stock;
    driver_.OnModal("TReserveFormRed", [&](ui::Form& f) {
        auto& d = static_cast<contracts::TReserveFormRed&>(f);
        driver_.Focus(d.Edit4);
        driver_.SetText(d.Edit4, "1");
        driver_.Focus(d.Edit5);
        driver_.SetText(d.Edit5, "1");
        driver_.Focus(d.Edit1);
        driver_.SetText(d.Edit1, "1");
        driver_.Focus(d.MaskEdit3);
        driver_.SetText(d.MaskEdit3, "31.12." + std::to_string(now_.year));
        driver_.Focus(d.Edit2);
        stock = d.NalKol.Caption();
        driver_.SetText(d.Edit2, "2");
        driver_.Click(d.OKBtn);
    });
    driver_.Click(w->BitBtn3);
    ASSERT_EQ(driver_.PendingAnswers(), 0) << Shown();
    EXPECT_EQ(core::ParseAmount(stock), 5) << stock;
    ASSERT_EQ(w->Rez.RecordCount(), 1);
    Saved();
    driver_.PressKey(*w, ui::VK_F2);
    ASSERT_EQ(driver_.PendingAnswers(), 0) << Shown();
    driver_.ProcessMessages();
    EXPECT_EQ(Value("SELECT Sklad || ' ' || Vid || ' ' || Stoka || ' ' || Klient || ' ' || Kol "
                    "FROM DBSys.Reserve")
                  .AsString(),
              "1 С 1 1 2.0");
    while (auto* left = Opened<contracts::TfmReserve>()) {
        left->Close();
        driver_.ProcessMessages();
    }

    // A leasing contract of customer 1 in the firm's first currency.
    int refused = -1;
    bool currencies = false;
    driver_.OnModal("DogovoriLising_Frm", [&](ui::Form& f) {
        auto& card = dynamic_cast<contracts::TDogovoriLising_Frm&>(f);
        currencies = !card.Currencies.empty();
        driver_.Click(card.btnNew);
        driver_.SetText(card.Num, "1");
        driver_.SetText(card.Cust, "Демо клиент ООД");
        driver_.SetText(card.EGN, "000000018");
        driver_.SetText(card.Data, today_);
        driver_.SetText(card.ObSum, "1200");
        if (currencies)
            driver_.Select(card.cbValuta, 0);
        driver_.Click(card.btnOK);
        refused = card.PostResult;
        driver_.Click(card.btnExit);
    });
    OpenFeature(4, 700, 7001, "Договори за лизинг");
    ASSERT_EQ(driver_.PendingAnswers(), 0) << Shown();
    EXPECT_TRUE(currencies);
    EXPECT_EQ(refused, 0) << Shown();
    EXPECT_EQ(Value("SELECT Cust FROM DBKart.DogovoriLising WHERE Id = 1").AsString(),
              "Демо клиент ООД");

    // The customers' movement of goods for this month in warehouse 1.
    const auto answer = [this](const char* dialog, const char* field, const std::string& text,
                               const char* button) {
        driver_.OnModal(dialog, [this, field, text, button](ui::Form& f) {
            driver_.SetText(*f.FindControl(field), text);
            driver_.Click(*f.FindControl(button));
        });
    };
    answer("TFormGod", "GodCB", std::to_string(now_.year), "OkBtn");
    answer("TFormMes", "MesCB", std::to_string(now_.month), "OkBtn");
    const auto radio = [this](const char* dialog, int item) {
        driver_.OnModal(dialog, [this, item](ui::Form& f) {
            auto& r = dynamic_cast<reporting::RadioChoiceForm&>(f);
            driver_.Select(r.Group, item);
            driver_.Click(r.BitBtn1);
        });
    };
    radio("MatOrStokaForm", 1); // goods
    answer("TSkladForm", "NSkladE", "1", "BitBtn1");
    radio("VsSaldaForm", 0);
    driver_.OnModal("TFormSprCr", driver_.PressButton("BitBtn1"));
    std::string caption;
    driver_.OnModal("*", [&](ui::Form& f) {
        caption = f.Caption();
        if (f.FindControl("OK") != nullptr)
            driver_.PressButton("OK")(f);
        else
            driver_.PressKey(f, ui::VK_ESCAPE);
    });
    OpenFeature(3, 400, 410, "Движение на стоки по разчети с клиенти");
    ASSERT_EQ(driver_.PendingAnswers(), 0) << Shown();
    EXPECT_EQ(caption, "Движение на стоки по разчети с клиенти") << Shown();
}

PELVA_BOTH_MODES(FirstDayStockReservations);

} // namespace first_day_stock_reservations_test
} // namespace app
