// The profit and sales reports from the main menu on the Qt front end (offscreen): row 3/313/812
// opens its period step beside the summary window under the menu caption, and the rows 811, 3891
// and 327 open their first steps.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/tests/MenuWindowDesk.h"
#include "platform/qt/QtFrontEnd.h"
#include "platform/ui/Application.h"
#include "reporting/TFormPeriodi.h"
#include "reporting/TSpravkaInfoForm.h"
#include "testing/TestServer.h"

namespace app {
namespace gui_profit_reports_menu_test {

namespace fs = std::filesystem;

struct Seen {
    std::vector<std::string> modals;
    std::string summaryTitle;
    bool summaryShown = false, shot = false;
};

// Opens the row, looks at each modal window once (the first one photographed) and leaves it.
Seen OpenRow(testkit::TestServer& server, qtfe::QtFrontEnd& fe, int menu2, int feature,
             const std::string& caption, const fs::path& shot) {
    Seen seen;
    ui::App().Reset();
    {
        std::vector<std::string> modals;
        apptests::MenuWindowDesk desk(server, testkit::Mode::Local, modals, [&](ui::Form& modal) {
            if (modals.size() != 1)
                return;
            if (auto* info = reporting::ReportInfoWindow()) {
                seen.summaryShown = info->Visible();
                seen.summaryTitle = info->SpravkaTitle.Caption();
            }
            fe.Flush();
            seen.shot = fe.SaveWindowImage(modal, shot.string());
        });
        desk.Run(3, menu2, feature, caption);
        seen.modals = modals;
    }
    ui::App().Reset();
    return seen;
}

TEST(GuiProfitReportsMenu, ProfitByCustomerOpensItsPeriodStep) {
    const fs::path shots = apptests::MenuShots("profit-reports-menu");
    testkit::TestServer server("gui-profit-reports-menu");
    qtfe::QtFrontEnd fe;
    const Seen s =
        OpenRow(server, fe, 313, 812, "Печалба по клиенти", shots / "profit-by-customer.png");
    ASSERT_EQ(s.modals.size(), 1u);
    EXPECT_EQ(s.modals[0].rfind("FormPeriodi:", 0), 0u) << s.modals[0];
    EXPECT_TRUE(s.summaryShown);
    EXPECT_EQ(s.summaryTitle, "Печалба по клиенти");
    EXPECT_TRUE(s.shot);
    EXPECT_EQ(reporting::ReportInfoWindow(), nullptr);

    const struct {
        int menu2, feature;
        const char *caption, *title;
    } rows[] = {
        {313, 811, "Печалба от продажби по артикули", "Продажба на стоки и материали за период"},
        {338, 3891, "Рентабилност", "Рентабилност"},
        {320, 327, "Средни дневни продажби", "Средни дневни продажби"},
    };
    for (const auto& r : rows) {
        const Seen t = OpenRow(server, fe, r.menu2, r.feature, r.caption,
                               shots / ("row-" + std::to_string(r.feature) + ".png"));
        ASSERT_FALSE(t.modals.empty()) << r.feature;
        EXPECT_EQ(t.modals[0].rfind("FormPeriodi:", 0), 0u) << r.feature << " " << t.modals[0];
        EXPECT_EQ(t.summaryTitle, r.title) << r.feature;
        EXPECT_EQ(reporting::ReportInfoWindow(), nullptr) << r.feature;
    }
}

} // namespace gui_profit_reports_menu_test
} // namespace app
