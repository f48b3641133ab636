// The shop stock report from the main menu on the Qt front end (offscreen): 3/314/315 opens the
// summary window "Наличност в магазин" with the year step, saved as a screenshot; leaving the
// step ends the report and closes the summary.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/FeatureDispatch.h"
#include "app/TMainForm.h"
#include "common/ClientSession.h"
#include "platform/core/Paths.h"
#include "platform/qt/QtFrontEnd.h"
#include "platform/ui/Application.h"
#include "platform/ui/Timer.h"
#include "reporting/TSpravkaInfoForm.h"
#include "testing/TestServer.h"
#include "testing/Workstation.h"

namespace app {
namespace gui_shop_stock_menu_test {

namespace fs = std::filesystem;

TEST(GuiShopStockMenu, TheStockReportOpensItsSummaryWithTheYearStep) {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    const char* out = std::getenv("PELVA_TEST_OUT");
    const fs::path shots = fs::path(out ? out : core::TempRoot()) / "shop-stock";
    fs::create_directories(shots);
    testkit::TestServer server("gui-shop-stock");
    // The shop account kept by shop and material, as the settings' "Магазин" page writes it.
    server.FirmExec("INSERT INTO DBSys.Mag_params (MagSmetka, MagSmetkaVID) VALUES ('3042', 1)");
    qtfe::QtFrontEnd fe;
    ui::App().Reset();
    std::string step, title;
    bool shot = false, summaryAfter = true;
    {
        testkit::Workstation ws(server, testkit::Mode::Local);
        common::CurrentSession().CurrentUserNo = 1;
        auto main = ui::MakeForm<TMainForm>();
        main->Show();
        ui::Timer asked(nullptr, "ShootTheYearStep");
        asked.SetInterval(40);
        asked.OnTimer = [&](ui::Component&) {
            ui::Form* d = ui::App().ActiveModalForm();
            if (d == nullptr || d->ModalResult() != ui::mrNone || !step.empty())
                return;
            step = d->ClassName();
            if (auto* info = reporting::ReportInfoWindow())
                title = info->SpravkaTitle.Caption();
            fe.Flush();
            shot = fe.SaveWindowImage(*d, (shots / "shop-stock-year.png").string());
            d->SetModalResult(ui::mrCancel);
        };
        asked.SetEnabled(true);
        OpenFeature(3, 314, 315, "315. Наличност на стоки в магазин");
        ui::App().ProcessMessages();
        asked.SetEnabled(false);
        summaryAfter = reporting::ReportInfoWindow() != nullptr;
        main.reset();
    }
    ui::App().Reset();
    EXPECT_EQ(step, "TFormGod");
    EXPECT_EQ(title, "Наличност в магазин");
    EXPECT_TRUE(shot);
    EXPECT_FALSE(summaryAfter);
}

} // namespace gui_shop_stock_menu_test
} // namespace app
