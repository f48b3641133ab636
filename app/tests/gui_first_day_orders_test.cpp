// A customer's order on the first day on the Qt front end (offscreen), in local mode and on an
// application server, each on a fresh data directory with no rows but the program's own: an
// order of the seeded customer for the seeded material typed into 1/703/610, its header
// corrected through 1/703/612 (the dates shown as the order's own when it is opened again), then
// reversed through 1/703/611. Each step is saved as a screenshot under
// <build>/app/screenshots/orderday-*.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "admin/posting/PasswordHash.h"
#include "app/TMainForm.h"
#include "app/tests/GuiFirstDaySteps.h"
#include "app/tests/GuiOnAppServer.h"
#include "appserver/AppServer.h"
#include "contracts/TStornoZaiavki.h"
#include "contracts/TZaiavkaNewEdit_Frm.h"
#include "documents/TAFOtsStoki.h"
#include "platform/core/DateTime.h"
#include "platform/core/Format.h"
#include "platform/ui/MessageDialog.h"
#include "sales/TProforma.h"
#include "testing/day/TestDay.h"

namespace app {
namespace gui_first_day_orders_test {

constexpr const char* kPassword = "Първи-ден 3";

class GuiFirstDayOrders : public GuiFirstDaySteps {
protected:
    GuiFirstDayOrders() : GuiFirstDaySteps("orderday") {}
    void OrderDay(const std::string& mode);
};

void GuiFirstDayOrders::OrderDay(const std::string& mode) {
    using contracts::TStornoZaiavki;
    using contracts::TZaiavkaNewEdit_Frm;
    testkit::GuiScript script;
    const std::string today = core::DateToStr(testkit::Today());
    const std::string later = core::DateToStr(core::IncDay(testkit::Today(), 3));
    std::string customer, expedition, delivery, reversed;
    int lines = -1;

    script.Add(
        "login", [] { return Logo() != nullptr; }, [&] { TypeLogin(*Logo(), kPassword, mode); });
    if (mode == "server")
        script.Add(
            "start", [] { return Logo() != nullptr && Logo()->LoggedIn(); },
            [&] { fe_->SendKey(ui::VK_RETURN); });
    AddOrder(script, mode, "21", "1", "2", &lines);

    // The correction: the order typed, the new dates and the reason, "Запис".
    AddOpen(script, "11-open-correction", 1, 703, 612);
    script.Add(
        "12-correction", [] { return Child<TZaiavkaNewEdit_Frm>() != nullptr && MainIdle(); },
        [&] {
            auto& w = *Child<TZaiavkaNewEdit_Frm>();
            Enter(w.ZNum, "21");
        });
    script.Add(
        "13-correction-loaded",
        [] {
            auto* w = Child<TZaiavkaNewEdit_Frm>();
            return w != nullptr && w->ZNum.ReadOnly() && MainIdle();
        },
        [&] {
            auto& w = *Child<TZaiavkaNewEdit_Frm>();
            customer = w.CustInfo.Text();
            TypeDate(w.NewExpedition, today);
            TypeDate(w.NewDlvDate, later);
            Retype(w.Note, "Клиентът отложи доставката");
            Shot(w, mode + "-13-correction");
            EXPECT_TRUE(fe_->ClickControl(w.SaveBtn));
        });
    AddStored(script, mode + "-14-corrected", false);
    AddOpen(script, "15-open-correction-again", 1, 703, 612);
    script.Add(
        "16-again", [] { return Child<TZaiavkaNewEdit_Frm>() != nullptr && MainIdle(); },
        [&] { Enter(Child<TZaiavkaNewEdit_Frm>()->ZNum, "21"); });
    script.Add(
        "17-again-loaded",
        [] {
            auto* w = Child<TZaiavkaNewEdit_Frm>();
            return w != nullptr && w->ZNum.ReadOnly() && MainIdle();
        },
        [&] {
            auto& w = *Child<TZaiavkaNewEdit_Frm>();
            expedition = w.ExpeditionDate.Text();
            delivery = w.DlvDate.Text();
            Shot(w, mode + "-17-again");
            EXPECT_TRUE(fe_->ClickControl(w.CancelBtn));
        });

    // The reversal of the order.
    AddOpen(script, "18-open-reversal", 1, 703, 611);
    script.Add(
        "19-reversal", [] { return Child<TStornoZaiavki>() != nullptr && MainIdle(); },
        [&] {
            auto& r = *Child<TStornoZaiavki>();
            Retype(r.Nums, "21");
            Shot(r, mode + "-19-reversal");
            EXPECT_TRUE(fe_->ClickControl(r.BitBtn1));
        });
    AddMessage(script, mode + "-20-reversed", &reversed);
    script.Add("21-main", MainIdle, [] {
        if (auto* r = Child<TStornoZaiavki>())
            r->Close();
        ui::App().Terminate();
    });

    RunWholeScript(script, 3000);
    EXPECT_EQ(lines, 1);
    EXPECT_EQ(customer.rfind("1 - Демо клиент ООД", 0), 0u) << customer;
    EXPECT_EQ(expedition, today);
    EXPECT_EQ(delivery, later);
    EXPECT_EQ(reversed, "Сторното приключи успешно!!!");
}

TEST_F(GuiFirstDayOrders, AnOrderIsEnteredCorrectedAndReversed) {
    ::setenv("PELVA_ADMIN_PASSWORD", kPassword, 1);
    OrderDay("local");
}

TEST_F(GuiFirstDayOrders, OnAnApplicationServer) {
    RunOnAppServer(dir_, kPassword, true, [&](appserver::AppServer&) { OrderDay("server"); });
}

} // namespace gui_first_day_orders_test
} // namespace app
