// The sales by warehouse from the main menu on the Qt front end (offscreen): row 3/313/810
// opens its period step beside the summary window.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/tests/MenuWindowDesk.h"
#include "platform/qt/QtFrontEnd.h"
#include "platform/ui/Application.h"
#include "reporting/TFormPeriodi.h"
#include "reporting/TSpravkaInfoForm.h"
#include "testing/TestServer.h"

namespace app {
namespace gui_warehouse_sales_menu_test {

TEST(GuiWarehouseSalesMenu, PeriodStepOpensBesideTheSummaryWindow) {
    const auto shots = apptests::MenuShots("warehouse-sales-menu");
    testkit::TestServer server("gui-warehouse-sales-menu");
    qtfe::QtFrontEnd fe;
    ui::App().Reset();
    std::vector<std::string> modals;
    std::string summaryTitle, from, to;
    bool summaryShown = false, shot = false;
    {
        // The period step is looked at once while it waits, then left with "Изход".
        apptests::MenuWindowDesk desk(server, testkit::Mode::Local, modals, [&](ui::Form& modal) {
            auto* period = dynamic_cast<reporting::TFormPeriodi*>(&modal);
            if (period == nullptr)
                return;
            from = period->Label9.Caption();
            to = period->Label10.Caption();
            if (auto* info = reporting::ReportInfoWindow()) {
                summaryShown = info->Visible();
                summaryTitle = info->SpravkaTitle.Caption();
            }
            fe.Flush();
            shot = fe.SaveWindowImage(modal, (shots / "warehouse-sales-period.png").string());
        });
        desk.Run(3, 313, 810, "Продажби на стоки и изделия по складове");
    }
    ui::App().Reset();
    ASSERT_EQ(modals.size(), 1u);
    EXPECT_EQ(modals[0].rfind("FormPeriodi:", 0), 0u) << modals[0];
    EXPECT_EQ(from, "От");
    EXPECT_EQ(to, "До");
    EXPECT_TRUE(summaryShown);
    EXPECT_EQ(summaryTitle, "Продажби на стоки и изделия по складове");
    EXPECT_TRUE(shot);
    // Exit on the period step closes the summary window.
    EXPECT_EQ(reporting::ReportInfoWindow(), nullptr);
}

} // namespace gui_warehouse_sales_menu_test
} // namespace app
