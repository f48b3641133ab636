// Stock reservations, the leasing card and the customers' movement of goods on the first day on
// the Qt front end (offscreen), in local mode and on an application server, each on a fresh data
// directory with no rows but the program's own: goods 1 bought into warehouse 1, two of them
// reserved for customer 1 in 1/705/310, a leasing contract of customer 1 saved in 4/700/7001 and
// 3/400/410 for this month in warehouse 1.
// Each step is saved as a screenshot under <build>/app/screenshots/reserveday-*.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "admin/posting/PasswordHash.h"
#include "app/TMainForm.h"
#include "app/tests/GuiFirstDaySteps.h"
#include "app/tests/GuiOnAppServer.h"
#include "appserver/AppServer.h"
#include "common/TFormGod.h"
#include "common/TFormMes.h"
#include "contracts/TDogovoriLising_Frm.h"
#include "contracts/TfmReserve.h"
#include "platform/core/Amount.h"
#include "platform/core/DateTime.h"
#include "platform/core/Format.h"
#include "reporting/RadioChoiceForms.h"
#include "reporting/TFormSprCr.h"
#include "reporting/TPreview_form.h"
#include "testing/day/TestDay.h"

namespace app {
namespace gui_first_day_reservations_test {

constexpr const char* kPassword = "Първи-ден 4";

class GuiFirstDayReservations : public GuiFirstDaySteps {
protected:
    GuiFirstDayReservations() : GuiFirstDaySteps("reserveday") {}
    void ReserveDay(const std::string& mode);
};

void GuiFirstDayReservations::ReserveDay(const std::string& mode) {
    using contracts::TDogovoriLising_Frm;
    using contracts::TfmReserve;
    using contracts::TReserveFormRed;
    testkit::GuiScript script;
    const core::DateParts now = core::DecodeDate(testkit::Today());
    const std::string today = core::DateToStr(testkit::Today());
    const std::string yesterday = core::DateToStr(core::DateTime(testkit::Today().value - 1));
    const std::string term = core::DateToStr(core::EncodeDate(now.year + 1, 1, 31));
    std::string stock, known, customer, currency, caption;
    int refused = -1;

    script.Add(
        "login", [] { return Logo() != nullptr; }, [&] { TypeLogin(*Logo(), kPassword, mode); });
    if (mode == "server")
        script.Add(
            "start", [] { return Logo() != nullptr && Logo()->LoggedIn(); },
            [&] { fe_->SendKey(ui::VK_RETURN); });
    // The purchase's steps read the supplier and the article when they run.
    const std::string supplier = "1", article = "1";
    AddPurchase(script, mode + "-02", yesterday, "0000000100", supplier, article, "10", "100",
                "20");
    AddOpen(script, "03-open-reserve", 1, 705, 310);
    script.Add(
        "04-reserve", [] { return Child<TfmReserve>() != nullptr && MainIdle(); },
        [&] {
            auto& w = *Child<TfmReserve>();
            TypeDate(w.MaskEdit1, today);
            Retype(w.Edit3, "1");
            w.matOrStok.SetItemIndex(1); // goods
            Shot(w, mode + "-04-reserve");
            EXPECT_TRUE(fe_->ClickControl(w.BitBtn3));
        });
    script.Add(
        "05-reservation", [] { return ModalAs<TReserveFormRed>() != nullptr; },
        [&] {
            auto& d = *ModalAs<TReserveFormRed>();
            Enter(d.Edit4, "1");
            Enter(d.Edit5, "1");
            Enter(d.Edit1, "1");
            stock = d.NalKol.Caption();
            Retype(d.Edit2, "2");
            TypeDate(d.MaskEdit3, term);
            Shot(d, mode + "-05-reservation");
            EXPECT_TRUE(fe_->ClickControl(d.OKBtn));
        });
    script.Add(
        "06-save",
        [] {
            auto* w = Child<TfmReserve>();
            return w != nullptr && MainIdle() && w->Rez.RecordCount() == 1;
        },
        [&] {
            auto& w = *Child<TfmReserve>();
            Shot(w, mode + "-06-save");
            EXPECT_TRUE(fe_->ClickControl(w.BitBtn1));
        });
    AddStored(script, mode + "-07-reserve", false);
    script.Add(
        "08-reopened",
        [] {
            auto* w = Child<TfmReserve>();
            return w != nullptr && MainIdle() && w->Rez.RecordCount() == 1 &&
                   !w->Rez.FieldByName("New").AsBoolean();
        },
        [&] {
            auto& w = *Child<TfmReserve>();
            known = w.Rez.FieldByName("KL_ALL").AsString() + " " +
                    core::FormatFloat("0.###", w.Rez.FieldByName("Kol").AsFloat());
            Shot(w, mode + "-08-reopened");
            w.Close();
        });
    AddOpen(script, "09-open-leasing", 4, 700, 7001);
    script.Add(
        "10-leasing", [] { return ModalAs<TDogovoriLising_Frm>() != nullptr; },
        [&] {
            auto& c = *ModalAs<TDogovoriLising_Frm>();
            EXPECT_TRUE(fe_->ClickControl(c.btnNew));
            if (core::Trim(c.Num.Text()).empty())
                Retype(c.Num, "1");
            Retype(c.Cust, "Демо клиент ООД");
            Retype(c.EGN, "000000018");
            Retype(c.Data, today);
            Retype(c.ObSum, "1200");
            c.cbValuta.UserSelect(0);
            Shot(c, mode + "-10-leasing");
            EXPECT_TRUE(fe_->ClickControl(c.btnOK));
        });
    script.Add(
        "11-leasing-saved",
        [] {
            auto* c = ModalAs<TDogovoriLising_Frm>();
            return c != nullptr && !c->Fl;
        },
        [&] {
            auto& c = *ModalAs<TDogovoriLising_Frm>();
            refused = c.PostResult;
            customer = c.Cust.Text();
            currency = c.Valuta.Text();
            Shot(c, mode + "-11-leasing-saved");
            EXPECT_TRUE(fe_->ClickControl(c.btnExit));
        });
    AddOpen(script, "12-open-movement", 3, 400, 410);
    script.Add(
        "13-movement",
        [&, now] {
            ui::Form* modal = ui::App().ActiveModalForm();
            if (modal == nullptr || modal->ModalResult() != ui::mrNone)
                return false;
            if (auto* y = dynamic_cast<common::TFormGod*>(modal)) {
                y->GodCB.SetText(std::to_string(now.year));
                EXPECT_TRUE(fe_->ClickControl(y->OkBtn));
            } else if (auto* m = dynamic_cast<common::TFormMes*>(modal)) {
                m->MesCB.SetText(std::to_string(now.month));
                EXPECT_TRUE(fe_->ClickControl(*m->FindControl("OkBtn")));
            } else if (auto* r = dynamic_cast<reporting::RadioChoiceForm*>(modal)) {
                if (r->Name() == "MatOrStokaForm")
                    r->Group.SetItemIndex(1); // goods
                EXPECT_TRUE(fe_->ClickControl(r->BitBtn1));
            } else if (modal->Name() == "SkladForm") {
                modal->FindControl("NSkladE")->SetText("1");
                EXPECT_TRUE(fe_->ClickControl(*modal->FindControl("BitBtn1")));
            } else if (auto* c = dynamic_cast<reporting::TFormSprCr*>(modal)) {
                EXPECT_TRUE(fe_->ClickControl(c->BitBtn1));
            }
            return ModalAs<reporting::TPreview_form>() != nullptr;
        },
        [&] {
            auto& p = *ModalAs<reporting::TPreview_form>();
            caption = p.Caption();
            Shot(p, mode + "-13-movement");
            fe_->SendKey(ui::VK_ESCAPE);
        });
    script.Add("14-main", MainIdle, [] { ui::App().Terminate(); });

    RunWholeScript(script, 3000);
    EXPECT_DOUBLE_EQ(core::ParseAmount(stock), 10) << stock;
    EXPECT_EQ(known, "№1-Демо клиент ООД 2");
    EXPECT_EQ(refused, 0);
    EXPECT_EQ(customer, "Демо клиент ООД");
    EXPECT_FALSE(currency.empty());
    EXPECT_EQ(caption, "Движение на стоки по разчети с клиенти");
}

TEST_F(GuiFirstDayReservations, GoodsAreReservedAContractLeasedAndTheMovementShown) {
    ::setenv("PELVA_ADMIN_PASSWORD", kPassword, 1);
    ReserveDay("local");
}

TEST_F(GuiFirstDayReservations, OnAnApplicationServer) {
    RunOnAppServer(dir_, kPassword, true, [&](appserver::AppServer&) { ReserveDay("server"); });
}

} // namespace gui_first_day_reservations_test
} // namespace app
