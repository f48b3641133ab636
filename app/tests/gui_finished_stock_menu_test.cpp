// The finished-goods stock from the main menu on the real Qt front end (offscreen): 3/312/701
// opens the stock window on warehouse "300" at today's date, 3/312/702 the analysis on its first
// level. Screenshots under <build>/app/screenshots/finished-stock-*.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "app/TMainForm.h"
#include "app/tests/GuiProgram.h"
#include "custom/furniture/TInteraktiv_Vuskel_frm.h"
#include "custom/furniture/TVuskelNal_Frm.h"
#include "testing/GuiScript.h"

namespace app {
namespace gui_finished_stock_menu_test {

template <class W> W* Open() {
    for (ui::Form* f : ui::App().MDIChildren())
        if (auto* t = dynamic_cast<W*>(f))
            return t;
    return nullptr;
}

class GuiFinishedStockMenu : public GuiProgram {
protected:
    GuiFinishedStockMenu() : GuiProgram("finished-stock") {}
};

TEST_F(GuiFinishedStockMenu, TheStockAndItsAnalysisOpenFromTheMenu) {
    ::setenv("PELVA_ADMIN_PASSWORD", "Местна-парола 7", 1);
    testkit::GuiScript script;
    std::string sklad, day, level;
    int grouping = -1;
    script.Add(
        "login", [] { return Logo() != nullptr; },
        [&] { TypeLogin(*Logo(), "Местна-парола 7", "local"); });
    AddOpen(script, "open the stock", 3, 312, 701);
    script.Add(
        "the stock", [] { return Open<custom::TVuskelNal_Frm>() != nullptr; },
        [&] {
            auto& f = *Open<custom::TVuskelNal_Frm>();
            sklad = f.Sklad.Text();
            day = f.NalDate.Text();
            Shot(f, "stock");
            f.Close();
        });
    AddOpen(script, "open the analysis", 3, 312, 702);
    script.Add(
        "the analysis", [] { return Open<custom::TInteraktiv_Vuskel_frm>() != nullptr; },
        [&] {
            auto& f = *Open<custom::TInteraktiv_Vuskel_frm>();
            grouping = f.RGVid.ItemIndex();
            level = f.RGVid.Items()[0];
            Shot(f, "analysis");
            f.Close();
        });
    script.Add("exit", MainIdle,
               [this] { EXPECT_TRUE(fe_->ClickControl(MainWindow()->SpeedButton2)); });
    RunWholeScript(script);
    EXPECT_EQ(sklad, "300");
    EXPECT_EQ(day.size(), 10u) << day;
    EXPECT_EQ(grouping, 0);
    EXPECT_EQ(level, "Град");
}

} // namespace gui_finished_stock_menu_test
} // namespace app
