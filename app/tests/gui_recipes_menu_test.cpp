// The recipe window from the main menu on the Qt front end (offscreen), on both roads: 1/300/333
// opens "Рецепти за производство" as an MDI child, and a stored recipe typed by its product and
// number shows its two lines.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/FeatureDispatch.h"
#include "app/TMainForm.h"
#include "common/ClientSession.h"
#include "platform/core/Paths.h"
#include "platform/qt/QtFrontEnd.h"
#include "platform/ui/Application.h"
#include "production/TRecepForm.h"
#include "testing/BothModes.h"
#include "testing/GuiSteps.h"
#include "testing/TestServer.h"
#include "testing/Workstation.h"

namespace app {
namespace gui_recipes_menu_test {

namespace fs = std::filesystem;

class GuiRecipesMenu : public ::testing::TestWithParam<testkit::Mode> {};

TEST_P(GuiRecipesMenu, TheMenuOpensTheWindowAndATypedRecipeShowsItsLines) {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    const char* out = std::getenv("PELVA_TEST_OUT");
    const fs::path shots = fs::path(out ? out : core::TempRoot()) / "recipes-menu";
    fs::create_directories(shots);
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
        testkit::Workstation ws(server, GetParam());
        common::CurrentSession().CurrentUserNo = 1;
        auto main = ui::MakeForm<TMainForm>();
        ui::App().SetMainForm(main.get());
        main->Show();
        testkit::ModalCanceller guard(modals);
        OpenFeature(1, 300, 333, "Рецепти");
        ui::App().ProcessMessages();
        for (ui::Form* f : ui::App().MDIChildren())
            if (auto* w = dynamic_cast<production::TRecepForm*>(f)) {
                caption = w->Caption();
                child = w->GetFormStyle() == ui::FormStyle::MDIChild;
                w->NMatE.SetFocus();
                w->NMatE.SetText("P-10");
                w->NRecE.SetFocus();
                w->NRecE.SetText("2");
                w->RecTextE.SetFocus();
                ui::App().ProcessMessages();
                name = w->NMatL.Caption();
                for (int r = 1; r < w->RedSG.RowCount(); ++r)
                    codes.push_back(w->RedSG.Cells(2, r));
                fe.Flush();
                shot = fe.SaveWindowImage(*w, (shots / "recipe-333.png").string());
                w->Close();
            }
        ui::App().ProcessMessages();
        guard.Stop();
        ui::App().SetMainForm(nullptr);
        main.reset();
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
