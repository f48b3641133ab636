// The received orders from the main menu on the Qt front end (offscreen): row 3/313/815 opens
// its period step beside the summary window; so do 816, the orders and invoices (818) and the
// department and contract reports (3210, 3215).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/tests/MenuWindowDesk.h"
#include "app/tests/ReportMenuSteps.h"
#include "platform/qt/QtFrontEnd.h"
#include "platform/ui/Application.h"
#include "reporting/TFormPeriodi.h"
#include "reporting/TSpravkaInfoForm.h"
#include "testing/TestServer.h"

namespace app {
namespace gui_received_orders_menu_test {

TEST(GuiReceivedOrdersMenu, PeriodStepOpensBesideTheSummaryWindow) {
    const auto shots = apptests::MenuShots("received-orders-menu");
    testkit::TestServer server("gui-received-orders-menu");
    qtfe::QtFrontEnd fe;
    ui::App().Reset();
    std::vector<std::string> modals;
    std::string summaryTitle;
    bool summaryShown = false, backEnabled = true, shot = false;
    {
        // The period step is looked at once while it waits, then left with "Изход".
        apptests::MenuWindowDesk desk(server, testkit::Mode::Local, modals, [&](ui::Form& modal) {
            auto* period = dynamic_cast<reporting::TFormPeriodi*>(&modal);
            if (period == nullptr)
                return;
            backEnabled = period->BackBtn.Enabled();
            if (auto* info = reporting::ReportInfoWindow()) {
                summaryShown = info->Visible();
                summaryTitle = info->SpravkaTitle.Caption();
            }
            fe.Flush();
            shot = fe.SaveWindowImage(modal, (shots / "received-orders-period.png").string());
        });
        desk.Run(3, 313, 815, "Получени заявки за доставка на стоки");
    }
    ui::App().Reset();
    ASSERT_EQ(modals.size(), 1u);
    EXPECT_EQ(modals[0].rfind("FormPeriodi:", 0), 0u) << modals[0];
    EXPECT_FALSE(backEnabled);
    EXPECT_TRUE(summaryShown);
    EXPECT_EQ(summaryTitle, "Получени заявки за доставка на стоки");
    EXPECT_TRUE(shot);
    EXPECT_EQ(reporting::ReportInfoWindow(), nullptr);
}

TEST(GuiReceivedOrdersMenu, NeighboursAskTheirPeriodFirst) {
    const struct {
        int feature;
        const char* caption;
        const char* title;
    } rows[] = {
        {816, "816. Получени заявки по групи контрагенти", "Получени заявки за доставка на стоки"},
        {818, "818. Заявки и фактури", "818. Заявки и фактури"},
        {3210, "3210. Доставки и продажби по отдели и договори",
         "3210. Доставки и продажби по отдели и договори"},
        {3215, "3215. Резултат от търговската дейност по отдели и договори",
         "3215. Резултат от търговската дейност по отдели и договори"},
    };
    for (const auto& r : rows) {
        const ReportFirstStep seen = OpenReportToItsFirstStep<reporting::TFormPeriodi>(
            "gui-received-orders-" + std::to_string(r.feature), 3, 313, r.feature, r.caption,
            [](reporting::TFormPeriodi& s) { s.BitBtn2.Click(); });
        EXPECT_TRUE(seen.Asked) << r.feature;
        EXPECT_EQ(seen.Title, r.title) << r.feature;
        EXPECT_FALSE(seen.InfoLeftOpen) << r.feature;
    }
}

} // namespace gui_received_orders_menu_test
} // namespace app
