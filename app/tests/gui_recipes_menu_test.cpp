// The recipe window from the main menu on the Qt front end (offscreen), on both roads: 1/300/333
// opens "Рецепти за производство" as an MDI child, and a stored recipe typed by its product and
// number shows its two lines.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/tests/MenuWindowDesk.h"
#include "platform/qt/QtFrontEnd.h"
#include "platform/ui/Application.h"
#include "production/recipes/TRecepForm.h"
#include "testing/BothModes.h"
#include "testing/TestServer.h"

namespace app {
namespace gui_recipes_menu_test {

class GuiRecipesMenu : public ::testing::TestWithParam<testkit::Mode> {};

TEST_P(GuiRecipesMenu, TheMenuOpensTheWindowAndATypedRecipeShowsItsLines) {
    const auto shots = apptests::MenuShots("recipes-menu");
    testkit::TestServer server("gui-recipes-menu");
    server.FirmExec(
        "INSERT INTO DBKart.Mat (Id, Text_Text, FirstMr) VALUES ('P-10', 'Маса', '1'), "
        "('M-1', 'ПДЧ плоскост', '1'), ('M-2', 'Винт', '1');"
        "INSERT INTO DBProd.Recepti (IzdelieID, ReceptaID, Rec_Text, Rec_Kol, Rec_MqrkaID) "
        "VALUES ('P-10', '2', 'Маса', 5, '1');"
        "INSERT INTO DBProd.RECNEEDS (IzdelieID, ReceptaID, NoRed, GroupNeeds, NeedID, "
        "Need_KolBrutto, Need_Otpadak, Need_MqrkaId) VALUES ('P-10', '2', 1, 1, 'M-1', 12.5, "
        "0.5, '1'), ('P-10', '2', 2, 1, 'M-2', 3, 0, '1')");
    qtfe::QtFrontEnd fe;
    ui::App().Reset();
    std::vector<std::string> modals;
    std::string caption, name;
    std::vector<std::string> codes;
    bool child = false, shot = false;
    {
        apptests::MenuWindowDesk desk(server, GetParam(), modals);
        desk.Open<production::TRecepForm>(1, 300, 333, "Рецепти", [&](production::TRecepForm& w) {
            caption = w.Caption();
            child = w.GetFormStyle() == ui::FormStyle::MDIChild;
            apptests::TypeInto(w.NMatE, "P-10");
            apptests::TypeInto(w.NRecE, "2");
            w.RecTextE.SetFocus();
            ui::App().ProcessMessages();
            name = w.NMatL.Caption();
            for (int r = 1; r < w.RedSG.RowCount(); ++r)
                codes.push_back(w.RedSG.Cells(2, r));
            fe.Flush();
            shot = fe.SaveWindowImage(w, (shots / "recipe-333.png").string());
        });
    }
    ui::App().Reset();
    EXPECT_TRUE(modals.empty()) << modals.front();
    EXPECT_EQ(caption, "Рецепти за производство");
    EXPECT_TRUE(child);
    EXPECT_TRUE(shot);
    EXPECT_EQ(name, "Маса");
    EXPECT_EQ(codes, (std::vector<std::string>{"M-1", "M-2"}));
}

INSTANTIATE_TEST_SUITE_P(, GuiRecipesMenu,
                         ::testing::Values(testkit::Mode::Local, testkit::Mode::Server),
                         testkit::ParamName);

} // namespace gui_recipes_menu_test
} // namespace app
