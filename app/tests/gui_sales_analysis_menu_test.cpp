// The sales analysis from the main menu on the Qt front end (offscreen): row 3/310/3102 opens
// the window "Анализ на Продажбите"; F2 builds the working month's level of documents and the
// window is saved as a picture with its grid and totals.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "analysis/trade/TInteraktivProd_frm.h"
#include "app/BuiltFeatures.h"
#include "app/FeatureDispatch.h"
#include "app/TMainForm.h"
#include "common/ClientSession.h"
#include "platform/core/DateTime.h"
#include "platform/core/Paths.h"
#include "platform/qt/QtFrontEnd.h"
#include "platform/ui/Application.h"
#include "platform/ui/Keys.h"
#include "testing/TestServer.h"
#include "testing/Workstation.h"

namespace app {
namespace gui_sales_analysis_menu_test {

namespace fs = std::filesystem;

TEST(GuiSalesAnalysisMenu, OpensAndBuildsTheWorkingMonthByF2) {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    const char* out = std::getenv("PELVA_TEST_OUT");
    const fs::path shots = fs::path(out ? out : core::TempRoot()) / "sales-analysis-menu";
    fs::create_directories(shots);
    testkit::TestServer server("gui-sales-analysis-menu");
    qtfe::QtFrontEnd fe;
    ui::App().Reset();
    std::string title, caption, level, period, expectedPeriod, suma, firstColumn;
    int fills = 0;
    bool shot = false;
    {
        testkit::Workstation ws(server, testkit::Mode::Local);
        common::CurrentSession().CurrentUserNo = 1;
        auto main = ui::MakeForm<TMainForm>();
        main->Show();
        // The working month the shell set at the start.
        const int year = common::CurrentSession().WorkYear;
        const int month = common::CurrentSession().WorkMonth;
        const std::string mm = (month < 10 ? "0" : "") + std::to_string(month);
        expectedPeriod = "от: 01." + mm + "." + std::to_string(year) +
                         " до: " + std::to_string(core::DaysInMonth(year, month)) + "." + mm + "." +
                         std::to_string(year);
        RegisterBuiltFeatures();
        OpenFeature(3, 310, 3102, "Анализ на продажбите");
        ui::App().ProcessMessages();
        analysis::TInteraktivProd_frm* w = nullptr;
        for (ui::Form* child : ui::App().MDIChildren())
            if (auto* a = dynamic_cast<analysis::TInteraktivProd_frm*>(child))
                w = a;
        ASSERT_NE(w, nullptr);
        title = w->Label7.Caption();
        caption = w->Caption();
        w->PressKey(ui::VK_F2);
        ui::App().ProcessMessages();
        level = w->Label9.Caption();
        period = w->Label8.Caption();
        suma = w->ESuma.Text();
        fills = w->Fills();
        if (!w->DBGrid1.ShownColumns().empty())
            firstColumn = w->DBGrid1.ShownColumns().front().FieldName;
        fe.Flush();
        shot = fe.SaveWindowImage(*w, (shots / "sales-analysis.png").string());
        main.reset();
    }
    ui::App().Reset();
    EXPECT_EQ(title, "Анализ на Продажбите");
    EXPECT_EQ(caption.rfind("Анализ на продажбите", 0), 0u) << caption;
    EXPECT_EQ(level, "Справка по Документи");
    EXPECT_EQ(period, expectedPeriod);
    EXPECT_EQ(fills, 1);
    EXPECT_EQ(suma, "0.00");
    EXPECT_EQ(firstColumn, "Data");
    EXPECT_TRUE(shot);
}

} // namespace gui_sales_analysis_menu_test
} // namespace app
