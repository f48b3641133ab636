// A customer's order on a fresh installation, on both roads: entered through its window
// (1/703/610) for the seed's customer 1 and material 1, its header corrected through 1/703/612
// (the corrected dates shown when the order is opened again), then reversed through 1/703/611,
// after which the correction no longer finds it. The firm is what the first start seeds.
#include <gtest/gtest.h>

#include <string>

#include "app/FeatureDispatch.h"
#include "app/tests/DemoFirmOrders.h"
#include "contracts/TStornoZaiavki.h"
#include "contracts/TZaiavkaNewEdit_Frm.h"
#include "platform/core/DateTime.h"
#include "platform/core/Format.h"
#include "testing/AfterSaveAnswers.h"
#include "testing/day/TestDay.h"

namespace app {
namespace first_day_order_corrections_test {

class FirstDayOrderCorrections : public DemoFirmOrders {
protected:
    // The correction window of 1/703/612 with order `number` typed and left.
    contracts::TZaiavkaNewEdit_Frm* OpenCorrection(const std::string& number) {
        OpenFeature(1, 703, 612, "Корекция на заявка от клиент");
        auto* w = Child<contracts::TZaiavkaNewEdit_Frm>();
        if (w == nullptr)
            return nullptr;
        driver_.SetText(w->ZNum, number);
        driver_.Focus(w->Note);
        return w;
    }
};

TEST_P(FirstDayOrderCorrections, AnOrderIsEnteredCorrectedAndReversed) {
    EnterOrder("21", "2");
    const std::string later = core::FormatDateTime("dd.mm.yyyy", core::IncDay(testkit::Today(), 3));

    auto* w = OpenCorrection("21");
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(w->ZNum.ReadOnly()) << Shown();
    EXPECT_EQ(w->CustInfo.Text().rfind("1 - ", 0), 0u) << w->CustInfo.Text();
    driver_.SetText(w->NewExpedition, today_);
    driver_.SetText(w->NewDlvDate, later);
    driver_.SetText(w->Note, "Клиентът отложи доставката");
    testkit::AnswerAfterSave(driver_);
    driver_.Click(w->SaveBtn);
    driver_.ProcessMessages();
    ASSERT_EQ(Child<contracts::TZaiavkaNewEdit_Frm>(), nullptr) << Shown();

    // Opened again, the order shows the corrected dates as its own.
    w = OpenCorrection("21");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->ExpeditionDate.Text(), today_);
    EXPECT_EQ(w->DlvDate.Text(), later);
    driver_.Click(w->CancelBtn);
    driver_.ProcessMessages();

    OpenFeature(1, 703, 611, "Сторно заявки");
    auto* r = Child<contracts::TStornoZaiavki>();
    ASSERT_NE(r, nullptr);
    ASSERT_TRUE(r->BitBtn1.Enabled()) << Shown();
    driver_.SetText(r->Nums, "21");
    std::string done;
    driver_.OnModal("MessageForm", [&](ui::Form& f) {
        done = driver_.LastMessage();
        driver_.PressButton("OK")(f);
    });
    driver_.Click(r->BitBtn1);
    EXPECT_EQ(done, "Сторното приключи успешно!!!");
    driver_.Click(r->BitBtn2);
    driver_.ProcessMessages();

    // The reversed order is no longer there to correct.
    w = OpenCorrection("21");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(driver_.LastMessage(), "Не съществува документ с номер  21");
    EXPECT_FALSE(w->ZNum.ReadOnly());
}

PELVA_BOTH_MODES(FirstDayOrderCorrections);

} // namespace first_day_order_corrections_test
} // namespace app
