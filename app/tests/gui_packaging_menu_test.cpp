// The packaging customer's menu rows on the Qt front end (offscreen), on both roads, on the firm
// as the program seeds it: 3/313/807 opens the period step of "Справка - Пакетаж" beside its
// summary window (pictured, then left with "Изход"); 1/805/845 without the wage link says so and
// asks nothing else.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/tests/AssetReportMenuRun.h"
#include "app/tests/MenuWindowDesk.h"
#include "platform/qt/QtFrontEnd.h"
#include "platform/ui/Application.h"
#include "reporting/TFormPeriodi.h"
#include "reporting/TSpravkaInfoForm.h"
#include "testing/BothModes.h"
#include "testing/TestServer.h"

namespace app {
namespace gui_packaging_menu_test {

class GuiPackagingMenu : public ::testing::TestWithParam<testkit::Mode> {};

TEST_P(GuiPackagingMenu, ThePackingListsPeriodAndTheImportWithoutTheLink) {
    const auto shots = apptests::MenuShots("packaging-menu");
    const std::string mode = GetParam() == testkit::Mode::Local ? "local" : "server";
    testkit::TestServer server("gui-packaging-menu");
    qtfe::QtFrontEnd fe;
    ui::App().Reset();
    std::vector<std::string> modals;
    std::string summaryTitle;
    bool shot = false;
    {
        apptests::MenuWindowDesk desk(server, GetParam(), modals, [&](ui::Form& modal) {
            if (dynamic_cast<reporting::TFormPeriodi*>(&modal) == nullptr)
                return;
            if (auto* info = reporting::ReportInfoWindow())
                summaryTitle = info->SpravkaTitle.Caption();
            fe.Flush();
            shot = fe.SaveWindowImage(modal, (shots / ("period-" + mode + ".png")).string());
        });
        desk.Run(3, 313, 807, "Справка - Пакетаж");
    }
    ui::App().Reset();
    ASSERT_EQ(modals.size(), 1u);
    EXPECT_EQ(modals[0].rfind("FormPeriodi:", 0), 0u) << modals[0];
    EXPECT_EQ(summaryTitle, "Справка - Пакетаж");
    EXPECT_TRUE(shot);

    const auto import = apptests::RunAssetReportFromMenu(server, GetParam(), 1, 805, 845,
                                                         "Импорт на технологични операции");
    EXPECT_EQ(import.messages, std::vector<std::string>{"Няма връзка с ТРЗ модула!"});
    EXPECT_EQ(import.steps, std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(, GuiPackagingMenu,
                         ::testing::Values(testkit::Mode::Local, testkit::Mode::Server),
                         testkit::ParamName);

} // namespace gui_packaging_menu_test
} // namespace app
