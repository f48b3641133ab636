// The production card files and norm editors from the main menu on the Qt front end (offscreen),
// on a fresh firm: 4/330/331 opens "Видове ресурси" modally (and 341, 342, 200, 361 and 6/60/830
// their cards; 366 asks for its item first), 4/337/3398 opens "Норми на потребление" (3399 the
// coefficients) and 4/550/552 opens the norms card of the finished products; each is saved as a
// picture.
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
#include "platform/ui/Timer.h"
#include "production/norms/TNKart_NRazhF.h"
#include "testing/TestServer.h"
#include "testing/Workstation.h"

namespace app {
namespace gui_production_cards_menu_test {

namespace fs = std::filesystem;

// Covers two kinds of windows in two ways. The cards are modal and block OpenFeature, so a timer
// notes, photographs and cancels them from inside the call. The norm editors return at once as
// children of the main form and are looked up among its components afterwards. Both parts add to
// the same list and picture count, in the order in which the rows are opened.
TEST(GuiProductionCardsMenu, TheMenuRowsOpenTheCardsAndNormEditors) {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    const char* out = std::getenv("PELVA_TEST_OUT");
    const fs::path shots = fs::path(out ? out : core::TempRoot()) / "production-cards-menu";
    fs::create_directories(shots);
    testkit::TestServer server("gui-production-cards");
    qtfe::QtFrontEnd fe;
    ui::App().Reset();
    std::vector<std::string> seen;
    int pictures = 0;
    {
        testkit::Workstation ws(server, testkit::Mode::Local);
        common::CurrentSession().CurrentUserNo = 1;
        auto main = ui::MakeForm<TMainForm>();
        ui::App().SetMainForm(main.get());
        main->Show();
        ui::Timer answer(nullptr, "Answer");
        answer.SetInterval(50);
        // Runs while a modal window waits inside OpenFeature; without it the first card would
        // block the test for good.
        answer.OnTimer = [&](ui::Component&) {
            ui::Form* modal = ui::App().ActiveModalForm();
            // Skips a window that has been answered but not yet closed, which would otherwise be
            // listed and counted again at the next tick.
            if (modal == nullptr || modal->ModalResult() != ui::mrNone)
                return;
            seen.push_back(modal->ClassName() + ": " + modal->Caption());
            fe.Flush();
            // The file is named after the form, so forms with different names do not overwrite
            // each other's pictures.
            if (fe.SaveWindowImage(*modal, (shots / (modal->Name() + ".png")).string()))
                ++pictures;
            modal->SetModalResult(ui::mrCancel);
        };
        // Enabled only when the handler is in place and before the first row opens a modal window.
        answer.SetEnabled(true);
        OpenFeature(4, 330, 331, "Видове ресурси");
        ui::App().ProcessMessages();
        OpenFeature(4, 330, 341, "Работници");
        ui::App().ProcessMessages();
        OpenFeature(4, 330, 342, "Групи работни места");
        ui::App().ProcessMessages();
        OpenFeature(4, 330, 200, "Базови цени на материалите");
        ui::App().ProcessMessages();
        OpenFeature(6, 60, 830, "Групи ресурси");
        ui::App().ProcessMessages();
        OpenFeature(4, 330, 361, "Калкулационни статии");
        ui::App().ProcessMessages();
        // The norms card asks for its calculation item first: left, nothing opens.
        OpenFeature(4, 330, 366, "Норми на разход");
        ui::App().ProcessMessages();
        OpenFeature(4, 550, 552, "Картотека - Норми за разход по ГП");
        ui::App().ProcessMessages();
        // From here on the windows are not modal and are closed by the loop itself.
        answer.SetEnabled(false);
        // Both features open the same form type, and the caption and the first column title tell
        // them apart.
        for (const auto& [feature, caption] :
             {std::pair{3398, "Норми на потребление"}, std::pair{3399, "Коефициенти по звена"}}) {
            OpenFeature(4, 337, feature, caption);
            ui::App().ProcessMessages();
            // Searches from index 0 and takes the first form of the type, so the editor of the
            // previous pass must be gone by then. Close and the ProcessMessages call at the end of
            // the pass see to that.
            for (int i = 0; i < main->ComponentCount(); ++i)
                if (auto* w = dynamic_cast<production::TNKart_NRazhF*>(main->Components(i))) {
                    seen.push_back("norms: " + w->Caption() + " / " +
                                   w->NRDBG.ShownColumns().at(0).Title);
                    fe.Flush();
                    // The feature number is part of the file name because both editors share one
                    // form type.
                    if (fe.SaveWindowImage(
                            *w, (shots / ("NKart_NRazhF_" + std::to_string(feature) + ".png"))
                                    .string()))
                        ++pictures;
                    w->Close();
                    // Leaves the loop right after Close, so the index is not used on a component
                    // list that closing may have changed.
                    break;
                }
            ui::App().ProcessMessages();
        }
        ui::App().SetMainForm(nullptr);
        main.reset();
    }
    ui::App().Reset();
    EXPECT_EQ(
        seen,
        (std::vector<std::string>{
            "TFm_Needs: Видове ресурси", "TFmKart_Workers: Работници",
            "TFmKart_WrkGrps: Групи работни места", "TFmKart_MatBCena: Базови цени на материалите",
            "TFmKart_NdsGrps: Групи ресурси", "TFmKart_StatCalc: Калкулационни статии",
            "TFormHelp: Норми на разход - изберете статия",
            "TNormiFRM: 552.Картотека - Норми за разход по ГП",
            "norms: Норми на потребление / N Изделие", "norms: Коефициенти по звена / N Звено"}));
    // Eight modal windows and two norm editors, one picture for each.
    EXPECT_EQ(pictures, 10);
}

} // namespace gui_production_cards_menu_test
} // namespace app
