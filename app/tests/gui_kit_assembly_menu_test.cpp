// The kit assembly from the main menu on the Qt front end (offscreen), on both roads: 1/705/316
// opens "Комплектоване" as an MDI child with the focus in "Счетоводна дата", and the window is
// saved as a picture.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/tests/MenuWindowDesk.h"
#include "platform/qt/QtFrontEnd.h"
#include "platform/ui/Application.h"
#include "production/kits/TKomplekt_Frm.h"
#include "testing/BothModes.h"
#include "testing/TestServer.h"

namespace app {
namespace gui_kit_assembly_menu_test {

class GuiKitAssemblyMenu : public ::testing::TestWithParam<testkit::Mode> {};

TEST_P(GuiKitAssemblyMenu, TheMenuOpensTheWindowWithTheFocusInTheAccountingDate) {
    const auto shots = apptests::MenuShots("kit-assembly-menu");
    testkit::TestServer server("gui-kit-assembly-menu");
    qtfe::QtFrontEnd fe;
    ui::App().Reset();
    std::vector<std::string> modals;
    std::string caption, focused, kinds;
    bool child = false, shot = false;
    int width = 0;
    {
        apptests::MenuWindowDesk desk(server, GetParam(), modals);
        desk.Open<production::TKomplekt_Frm>(
            1, 705, 316, "Комплектоване", [&](production::TKomplekt_Frm& w) {
                caption = w.Caption();
                child = w.GetFormStyle() == ui::FormStyle::MDIChild;
                focused = w.ActiveControl() ? w.ActiveControl()->Name() : "";
                kinds = w.Stoki.Caption() + "|" + w.Mater.Caption() + "|" + w.GP.Caption() + "|" +
                        w.NZP.Caption();
                width = w.Width();
                // Long names beside their codes must not run into the next column.
                w.KompCap.SetCaption("Комплект за монтаж на стелаж");
                w.MrCap.SetCaption("бр.");
                w.SklCap.SetCaption("Склад за готова продукция");
                w.MolCap.SetCaption("Иван Петров Иванов");
                w.FSklCap.SetCaption("Склад за материали");
                w.RcpCap.SetCaption("Рецепта на комплекта");
                fe.Flush();
                shot = fe.SaveWindowImage(w, (shots / "Komplekt_Frm-316.png").string());
            });
    }
    ui::App().Reset();
    EXPECT_TRUE(modals.empty()) << modals.front();
    EXPECT_EQ(caption, "Комплектоване");
    EXPECT_TRUE(child);
    EXPECT_EQ(focused, "SchData");
    EXPECT_EQ(kinds, "Стоки|Материали|Г.Продукция|Полуфабрикати");
    EXPECT_LE(width, 800);
    EXPECT_TRUE(shot);
}

INSTANTIATE_TEST_SUITE_P(, GuiKitAssemblyMenu,
                         ::testing::Values(testkit::Mode::Local, testkit::Mode::Server),
                         testkit::ParamName);

} // namespace gui_kit_assembly_menu_test
} // namespace app
