// The sales by groups from the main menu on the Qt front end (offscreen): row 3/313/3138 opens
// its first step "Справка за ..." beside the summary window.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/tests/MenuWindowDesk.h"
#include "platform/qt/QtFrontEnd.h"
#include "platform/ui/Application.h"
#include "reporting/RadioChoiceForms.h"
#include "reporting/TSpravkaInfoForm.h"
#include "testing/TestServer.h"

namespace app {
namespace gui_sales_by_groups_menu_test {

TEST(GuiSalesByGroupsMenu, SubjectStepOpensBesideTheSummaryWindow) {
    const auto shots = apptests::MenuShots("sales-by-groups-menu");
    testkit::TestServer server("gui-sales-by-groups-menu");
    qtfe::QtFrontEnd fe;
    ui::App().Reset();
    std::vector<std::string> modals;
    std::string summaryTitle, stepCaption;
    bool summaryShown = false, shot = false;
    {
        // The subject step is looked at once while it waits, then left with "Изход".
        apptests::MenuWindowDesk desk(server, testkit::Mode::Local, modals, [&](ui::Form& modal) {
            auto* step = dynamic_cast<reporting::TStojnKolForm*>(&modal);
            if (step == nullptr)
                return;
            stepCaption = step->Group.Caption();
            if (auto* info = reporting::ReportInfoWindow()) {
                summaryShown = info->Visible();
                summaryTitle = info->SpravkaTitle.Caption();
            }
            fe.Flush();
            shot = fe.SaveWindowImage(modal, (shots / "sales-by-groups-subject.png").string());
        });
        desk.Run(3, 313, 3138, "Продажби по групи и подгрупи");
    }
    ui::App().Reset();
    ASSERT_EQ(modals.size(), 1u);
    EXPECT_EQ(modals[0].rfind("StojnKolForm:", 0), 0u) << modals[0];
    EXPECT_EQ(stepCaption, "Справка за ...");
    EXPECT_TRUE(summaryShown);
    EXPECT_EQ(summaryTitle, "Продажби по групи и подгрупи");
    EXPECT_TRUE(shot);
    EXPECT_EQ(reporting::ReportInfoWindow(), nullptr);
}

} // namespace gui_sales_by_groups_menu_test
} // namespace app
