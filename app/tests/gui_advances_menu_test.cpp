// The advances report from the main menu on the Qt front end (offscreen): row 3/313/3220 opens
// its date step beside the summary window "Получени аванси".
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/tests/MenuWindowDesk.h"
#include "platform/qt/QtFrontEnd.h"
#include "platform/ui/Application.h"
#include "reporting/TFormData.h"
#include "reporting/TSpravkaInfoForm.h"
#include "testing/TestServer.h"

namespace app {
namespace gui_advances_menu_test {

TEST(GuiAdvancesMenu, DateStepOpensBesideTheSummaryWindow) {
    const auto shots = apptests::MenuShots("advances-menu");
    testkit::TestServer server("gui-advances-menu");
    qtfe::QtFrontEnd fe;
    ui::App().Reset();
    std::vector<std::string> modals;
    std::string summaryTitle;
    bool summaryShown = false, shot = false;
    {
        // The date step is looked at once while it waits, then left with "Изход".
        apptests::MenuWindowDesk desk(server, testkit::Mode::Local, modals, [&](ui::Form& modal) {
            if (dynamic_cast<reporting::TFormData*>(&modal) == nullptr)
                return;
            if (auto* info = reporting::ReportInfoWindow()) {
                summaryShown = info->Visible();
                summaryTitle = info->SpravkaTitle.Caption();
            }
            fe.Flush();
            shot = fe.SaveWindowImage(modal, (shots / "advances-date.png").string());
        });
        desk.Run(3, 313, 3220, "Справка за аванси");
    }
    ui::App().Reset();
    ASSERT_EQ(modals.size(), 1u);
    EXPECT_EQ(modals[0].rfind("FormData:", 0), 0u) << modals[0];
    EXPECT_TRUE(summaryShown);
    EXPECT_EQ(summaryTitle, "Получени аванси");
    EXPECT_TRUE(shot);
    // Exit on the date step closes the summary window.
    EXPECT_EQ(reporting::ReportInfoWindow(), nullptr);
}

} // namespace gui_advances_menu_test
} // namespace app
