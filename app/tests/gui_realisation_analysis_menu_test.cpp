// The realisation analysis from the main menu on the Qt front end (offscreen): row 3/310/3106
// opens "Анализ на Реализациите"; F1 builds the working year's documents on the program's seed,
// and the window is saved as a picture.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analysis/trade/TInteraktivRealiz_frm.h"
#include "app/BuiltFeatures.h"
#include "app/tests/MenuWindowDesk.h"
#include "common/ClientSession.h"
#include "platform/qt/QtFrontEnd.h"
#include "platform/ui/Application.h"
#include "platform/ui/Keys.h"

namespace app {
namespace gui_realisation_analysis_menu_test {

TEST(GuiRealisationAnalysisMenu, OpensAndBuildsTheWorkingYearsDocuments) {
    const auto shots = apptests::MenuShots("realisation-analysis-menu");
    testkit::TestServer server("gui-realisation-analysis-menu");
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
        desk.Open<analysis::TInteraktivRealiz_frm>(
            3, 310, 3106, "Анализ на реализациите", [&](analysis::TInteraktivRealiz_frm& w) {
                opened = true;
                title = w.Label7.Caption();
                w.PressKey(ui::VK_F1);
                ui::App().ProcessMessages();
                caption = w.Caption();
                level = w.Label9.Caption();
                period = w.Label8.Caption();
                fe.Flush();
                shot = fe.SaveWindowImage(w, (shots / "realisation-analysis.png").string());
            });
    }
    ui::App().Reset();
    ASSERT_TRUE(opened);
    EXPECT_EQ(title, "Анализ на Реализациите");
    EXPECT_EQ(caption, "Анализ на реализациите - Документи");
    EXPECT_EQ(level, "Справка по Документи");
    EXPECT_EQ(period, "от: 01.01.2024 до: 31.12.2024");
    EXPECT_TRUE(shot);
    EXPECT_TRUE(modals.empty());
}

} // namespace gui_realisation_analysis_menu_test
} // namespace app
