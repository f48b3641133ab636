// The stock availability analysis from the main menu on the Qt front end (offscreen): row
// 3/310/3105 opens "Анализ на Наличностите"; F1 builds the working year's warehouses on the
// program's seed, and the window is saved as a picture.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analysis/trade/TInteraktivNal_frm.h"
#include "app/BuiltFeatures.h"
#include "app/tests/MenuWindowDesk.h"
#include "common/ClientSession.h"
#include "platform/qt/QtFrontEnd.h"
#include "platform/ui/Application.h"
#include "platform/ui/Keys.h"

namespace app {
namespace gui_stock_analysis_menu_test {

TEST(GuiStockAnalysisMenu, OpensAndBuildsTheWorkingYearsWarehouses) {
    const auto shots = apptests::MenuShots("stock-analysis-menu");
    testkit::TestServer server("gui-stock-analysis-menu");
    qtfe::QtFrontEnd fe;
    ui::App().Reset();
    std::vector<std::string> modals;
    std::string caption, title, level, period;
    bool shot = false, opened = false;
    {
        apptests::MenuWindowDesk desk(server, testkit::Mode::Local, modals);
        RegisterBuiltFeatures();
        common::CurrentSession().WorkYear = 2024;
        common::CurrentSession().WorkMonth = 3;
        desk.Open<analysis::TInteraktivNal_frm>(
            3, 310, 3105, "Анализ на наличностите", [&](analysis::TInteraktivNal_frm& w) {
                opened = true;
                title = w.Label7.Caption();
                w.PressKey(ui::VK_F1);
                ui::App().ProcessMessages();
                caption = w.Caption();
                level = w.Label9.Caption();
                period = w.Label8.Caption();
                fe.Flush();
                shot = fe.SaveWindowImage(w, (shots / "stock-analysis.png").string());
            });
    }
    ui::App().Reset();
    ASSERT_TRUE(opened);
    EXPECT_EQ(title, "Анализ на Наличностите");
    EXPECT_EQ(caption, "Анализ на наличностите - Складове");
    EXPECT_EQ(level, "Справка по Складове");
    EXPECT_EQ(period, "от: 01.01.2024 до: 31.12.2024");
    EXPECT_TRUE(shot);
    EXPECT_TRUE(modals.empty());
}

} // namespace gui_stock_analysis_menu_test
} // namespace app
