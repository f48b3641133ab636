// The contract windows of stock reservations, leasing and insurances on the Qt front end
// (offscreen): 1/705/310 opens "Резервиране" with "Всички складове" chosen, 1/566/5661 the
// insurances window; the reservation dialog and the leasing card are pictured beside them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/FeatureDispatch.h"
#include "app/TMainForm.h"
#include "common/ClientSession.h"
#include "contracts/TDogovoriLising_Frm.h"
#include "contracts/TZastrahovki_Frm.h"
#include "contracts/TfmReserve.h"
#include "platform/core/DateTime.h"
#include "platform/core/Paths.h"
#include "platform/qt/QtFrontEnd.h"
#include "platform/ui/Application.h"
#include "testing/TestServer.h"
#include "testing/Workstation.h"

namespace app {
namespace gui_stock_reservation_menu_test {

namespace fs = std::filesystem;

// Opens the reservation and insurances windows through the menu numbers, finds each by type among
// the application's MDI children, and builds the reservation dialog and the leasing card directly.
// One helper pictures all four and tracks their width. The results land in locals that outlive the
// workstation, so the expectations run after the windows are closed and the application is reset.
// The whole sequence runs once for each mode.
class GuiStockReservationMenu : public ::testing::TestWithParam<testkit::Mode> {};

TEST_P(GuiStockReservationMenu, TheWindowsOpenFromTheMenu) {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    const char* out = std::getenv("PELVA_TEST_OUT");
    // The output folder from the environment wins over the temporary root. The mode's name is part
    // of the path, so the second mode's pictures don't overwrite the first's.
    const fs::path shots = fs::path(out ? out : core::TempRoot()) / "stock-reservation" /
                           testkit::ModeName(GetParam());
    fs::create_directories(shots);
    testkit::TestServer server("gui-stock-reservation");
    qtfe::QtFrontEnd fe;
    ui::App().Reset();
    std::string caption, warehouses;
    bool reserve = false, insurances = false;
    int shotsTaken = 0, widest = 0;
    {
        testkit::Workstation ws(server, GetParam());
        common::CurrentSession().CurrentUserNo = 1;
        auto main = ui::MakeForm<TMainForm>();
        main->Show();
        // Counts only the pictures that were really saved and keeps the largest width seen: widths
        // of 640, 800 and 500 would leave 800, which still meets the limit checked at the end.
        const auto picture = [&](ui::Form& f, const char* name) {
            fe.Flush();
            shotsTaken += fe.SaveWindowImage(f, (shots / name).string()) ? 1 : 0;
            widest = std::max(widest, f.Width());
        };
        OpenFeature(1, 705, 310, "Резервиране");
        ui::App().ProcessMessages();
        // The window is looked up by its type, so if the menu row opened something else, or
        // nothing, the flag stays false and the body is skipped.
        for (ui::Form* f : ui::App().MDIChildren())
            if (auto* w = dynamic_cast<contracts::TfmReserve*>(f)) {
                reserve = true;
                caption = w->Caption();
                // Reads the text at the chosen index, so the check covers which entry is
                // preselected and not merely that the list contains it.
                warehouses = w->Sklads.Items()[w->Sklads.ItemIndex()];
                picture(*w, "reserve.png");
                auto dialog = ui::MakeForm<contracts::TReserveFormRed>(
                    1, core::EncodeDate(2024, 3, 15), nullptr);
                dialog->Show();
                picture(*dialog, "reserve-dialog.png");
                dialog->Close();
                w->Close();
            }
        ui::App().ProcessMessages();
        OpenFeature(1, 566, 5661, "Застраховки");
        ui::App().ProcessMessages();
        for (ui::Form* f : ui::App().MDIChildren())
            if (auto* w = dynamic_cast<contracts::TZastrahovki_Frm*>(f)) {
                insurances = true;
                picture(*w, "insurances.png");
                w->Close();
            }
        ui::App().ProcessMessages();
        {
            auto card = ui::MakeForm<contracts::TDogovoriLising_Frm>();
            card->Show();
            picture(*card, "leasing-card.png");
            card->Close();
        }
        ui::App().ProcessMessages();
        main.reset();
    }
    ui::App().Reset();
    // Stops the test here, since the caption and the warehouse text are filled only when the
    // reservation window was found.
    ASSERT_TRUE(reserve);
    EXPECT_EQ(caption, "Резервиране");
    EXPECT_EQ(warehouses, "Всички складове");
    EXPECT_TRUE(insurances);
    // One each for the reservation window, its dialog, the insurances window and the leasing card;
    // a window that didn't open lowers the count.
    EXPECT_EQ(shotsTaken, 4);
    EXPECT_LE(widest, 800);
}

INSTANTIATE_TEST_SUITE_P(BothModes, GuiStockReservationMenu,
                         ::testing::Values(testkit::Mode::Local, testkit::Mode::Server),
                         [](const auto& info) { return testkit::ModeName(info.param); });

} // namespace gui_stock_reservation_menu_test
} // namespace app
