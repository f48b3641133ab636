// The fabric reservation on the first day on the Qt front end (offscreen), in local mode and on an
// application server, each on a fresh data directory with no rows but the program's own:
// "Настройка Вускел" ticked in 4/802/881, a colour and a fabric entered, the fabrics' stores 800
// and 850 entered, the fabric bought into 800, an order of 3 of article 1 for customer 1 typed
// into 1/703/610 whose line takes its variant through F11, then 1/300/350 shows the line's needs,
// confirms the line and posts; the fabric moves from 800 to 850. Each step is saved as a
// screenshot under <build>/app/screenshots/fabricday-*.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "app/TMainForm.h"
#include "app/tests/GuiFirstDaySteps.h"
#include "app/tests/GuiOnAppServer.h"
#include "appserver/AppServer.h"
#include "catalogs/CodeListCards.h"
#include "catalogs/TFmKart_Mat.h"
#include "common/TFormHelp.h"
#include "custom/furniture/TVuskelRec_Frm.h"
#include "custom/furniture/TVuskelSpr_Frm.h"
#include "ledger/BalancesAtDate.h"
#include "platform/core/DateTime.h"
#include "platform/core/Format.h"
#include "platform/ui/MessageDialog.h"
#include "testing/day/TestDay.h"

namespace app {
namespace gui_first_day_fabric_reservation_test {

constexpr const char* kPassword = "Първи-ден 9";

// The reservation window of 1/300/350.
custom::TVuskelSpr_Frm* Reservation() {
    for (ui::Form* f : ui::App().MDIChildren())
        if (auto* t = dynamic_cast<custom::TVuskelSpr_Frm*>(f); t && t->DType == 100)
            return t;
    return nullptr;
}

double Stock(const std::string& path) {
    double qty = 0, value = 0, price = 0;
    ledger::GetAccountStockAtDate(path, qty, value, testkit::Today(), price);
    return qty;
}

// What the reservation window showed and what it left.
struct Seen {
    std::string settingSaved, colour, fabric, variant, confirmCaption, saveCaption, recipeShown,
        needId;
    double needed = -1, inStock = -1, left = -1;
    double boughtIn800 = -1, in800 = -1, in850 = -1;
    int lines = -1, sourceLines = -1, confirmed = -1;
    std::vector<std::string> fabricsOffered, said;
};

class GuiFirstDayFabricReservation : public GuiFirstDaySteps {
protected:
    GuiFirstDayFabricReservation() : GuiFirstDaySteps("fabricday") {}
    void AddReservation(testkit::GuiScript& script, const std::string& mode, Seen& seen);
    void FabricDay(const std::string& mode);
    void Check(const Seen& seen);
};

// 1/300/350 for today: the order's line with its fabric needs, 3 confirmed, " ЗАПИС ".
void GuiFirstDayFabricReservation::AddReservation(testkit::GuiScript& script,
                                                  const std::string& mode, Seen& seen) {
    const std::string today = core::DateToStr(testkit::Today());
    AddOpen(script, "11-open-reservation", 1, 300, 350);
    script.Add(
        "12-reservation", [] { return Reservation() != nullptr && MainIdle(); },
        [&, mode, today, this] {
            auto& f = *Reservation();
            seen.confirmCaption = f.MarkForProd_Btn.Caption();
            seen.saveCaption = f.SaveBtn.Caption();
            TypeDate(f.BDate, today);
            TypeDate(f.EndDate, today);
            Shot(f, mode + "-12-reservation-period");
            EXPECT_TRUE(fe_->ClickControl(f.RefreshBtn));
        });
    script.Add(
        "13-reservation-needs",
        [] {
            auto* f = Reservation();
            return f != nullptr && MainIdle() && f->MemTB && f->MemTB->RecordCount() == 1 &&
                   f->MT_Damas.Active() && f->MT_Damas.RecordCount() == 1;
        },
        [&, mode, this] {
            auto& f = *Reservation();
            seen.sourceLines = f.MemTB->RecordCount();
            seen.variant = f.MemTB->FieldByName("Perfo").AsString();
            seen.recipeShown = f.RecNum.Caption();
            seen.needId = f.MT_Damas.FieldByName("NEEDID").AsString();
            seen.needed = f.MT_Damas.FieldByName("obKol").AsFloat();
            seen.inStock = f.MT_Damas.FieldByName("Nalkol").AsFloat();
            seen.left = f.MT_Damas.FieldByName("difkol").AsFloat();
            // The needs' grid moved on to the quantities: needed, in stock, left.
            const auto columns = f.DMGrid.ShownColumns();
            for (std::size_t i = 0; i < columns.size(); ++i)
                if (columns[i].FieldName == "difkol")
                    f.DMGrid.SetSelectedIndex(static_cast<int>(i));
            Retype(f.CNFKol, "3");
            Shot(f, mode + "-13-reservation-needs");
            EXPECT_TRUE(fe_->ClickControl(f.MarkForProd_Btn));
        });
    script.Add(
        "14-reservation-confirmed",
        [] {
            auto* f = Reservation();
            return f != nullptr && MainIdle() && f->TempTb.RecordCount() == 1;
        },
        [&, mode, this] {
            auto& f = *Reservation();
            seen.confirmed = f.TempTb.RecordCount();
            Shot(f, mode + "-14-reservation-confirmed");
            awaitedMessages_ = &seen.said; // the source list reloaded after the save
            EXPECT_TRUE(fe_->ClickControl(f.SaveBtn));
        });
    AddStored(script, mode + "-15-reservation", false);
    script.Add(
        "16-reservation-saved",
        [] {
            auto* f = Reservation();
            return f != nullptr && MainIdle() && f->TempTb.RecordCount() == 0;
        },
        [&, mode, this] {
            awaitedMessages_ = nullptr;
            Shot(*Reservation(), mode + "-16-reservation-saved");
            seen.in800 = Stock("302/800/" + seen.fabric);
            seen.in850 = Stock("302/850/" + seen.fabric);
            Reservation()->Close();
        });
}

void GuiFirstDayFabricReservation::FabricDay(const std::string& mode) {
    testkit::GuiScript script;
    const std::string yesterday = core::DateToStr(core::DateTime(testkit::Today().value - 1));
    Seen seen;

    script.Add(
        "login", [] { return Logo() != nullptr; }, [&] { TypeLogin(*Logo(), kPassword, mode); });
    if (mode == "server")
        script.Add(
            "start", [] { return Logo() != nullptr && Logo()->LoggedIn(); },
            [&] { fe_->SendKey(ui::VK_RETURN); });
    AddVariantSetting(script, mode + "-", &seen.settingSaved);
    AddCard<catalogs::TKartColor_Frm>(
        script, mode + "-05-colour", 4, 702, 758,
        [this](catalogs::TKartColor_Frm& c) { Retype(c.edName, "Син"); }, &seen.colour);
    AddCard<catalogs::TFmKart_Mat>(
        script, mode + "-06-fabric", 4, 702, 755,
        [this](catalogs::TFmKart_Mat& c) {
            Retype(c.edName, "Дамаска синя");
            Retype(c.edGr, "8");
            Retype(c.edSmetka, "302");
        },
        &seen.fabric);
    AddWarehouse(script, mode + "-07-warehouse-800", "800", "Дамаски");
    AddWarehouse(script, mode + "-08-warehouse-850", "850", "Резервирани дамаски");
    // The purchase's steps read the supplier and the fabric when they run.
    const std::string supplier = "1";
    AddPurchase(script, mode + "-09", yesterday, "0000000100", supplier, seen.fabric, "10", "200",
                "40", true, "800");
    script.Add("09-bought", MainIdle, [&] { seen.boughtIn800 = Stock("302/800/" + seen.fabric); });
    AddOrder(
        script, mode + "-10", "22", "1", "3", &seen.lines,
        [this](documents::TAFOtsStoki&) {
            fe_->SendKey(ui::VK_TAB, ui::ssShift); // back to the article
        },
        [&, mode](testkit::GuiScript& s) {
            AddVariant(s, mode + "-10-05", &seen.colour, &seen.fabric, &seen.fabricsOffered);
        });
    AddReservation(script, mode, seen);
    script.Add("17-main", MainIdle, [] { ui::App().Terminate(); });

    RunWholeScript(script, 5000);
    Check(seen);
}

void GuiFirstDayFabricReservation::Check(const Seen& seen) {
    EXPECT_EQ(seen.settingSaved, "Настройките \"Специални настройки производство\"  са записани!");
    EXPECT_FALSE(seen.colour.empty());
    ASSERT_FALSE(seen.fabric.empty());
    EXPECT_DOUBLE_EQ(seen.boughtIn800, 10);
    EXPECT_EQ(seen.fabricsOffered, std::vector<std::string>{seen.fabric});
    EXPECT_EQ(seen.lines, 1);
    EXPECT_EQ(seen.confirmCaption, "Потърждаване за налични дамаски");
    EXPECT_EQ(seen.saveCaption, " ЗАПИС ");
    EXPECT_EQ(seen.sourceLines, 1);
    EXPECT_EQ(seen.variant.size(), 6u) << seen.variant;
    EXPECT_EQ(seen.recipeShown, seen.variant);
    // The needs of the whole line: 2 of the fabric a piece against the 10 bought.
    EXPECT_EQ(seen.needId, seen.fabric);
    EXPECT_DOUBLE_EQ(seen.needed, 6);
    EXPECT_DOUBLE_EQ(seen.inStock, 10);
    EXPECT_DOUBLE_EQ(seen.left, 4);
    EXPECT_EQ(seen.confirmed, 1);
    // The reserved fabric moved from the fabrics' store.
    EXPECT_DOUBLE_EQ(seen.in800, 4);
    EXPECT_DOUBLE_EQ(seen.in850, 6);
}

TEST_F(GuiFirstDayFabricReservation, TheOrdersFabricIsReservedFromTheMainMenu) {
    ::setenv("PELVA_ADMIN_PASSWORD", kPassword, 1);
    FabricDay("local");
}

TEST_F(GuiFirstDayFabricReservation, OnAnApplicationServer) {
    RunOnAppServer(dir_, kPassword, true, [&](appserver::AppServer&) { FabricDay("server"); });
}

} // namespace gui_first_day_fabric_reservation_test
} // namespace app
