// The article-code generators and the tape settings from the main menu on the Qt front end
// (offscreen), on both roads: with composite codes on and scheme 9, "Нов" of the materials card
// (4/702/755) opens the group-serial generator; 4/540/541 and 4/540/542 open the tape articles'
// settings and tapes; each window is saved as a picture.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/tests/MenuWindowDesk.h"
#include "catalogs/TFmKart_Mat.h"
#include "common/Settings.h"
#include "custom/codes/ArticleCodeComposer.h"
#include "custom/codes/TVuskelCode_Frm.h"
#include "custom/tape/TYulmoLenta_Frm.h"
#include "custom/tape/TYulmoNastr_frm.h"
#include "platform/qt/QtFrontEnd.h"
#include "platform/ui/Application.h"
#include "testing/BothModes.h"
#include "testing/TestServer.h"

namespace app {
namespace gui_article_codes_menu_test {

// Carries only the mode. Both tests below use it, so four cases run in all.
class GuiArticleCodesMenu : public ::testing::TestWithParam<testkit::Mode> {};

TEST_P(GuiArticleCodesMenu, TheCardsNewOpensTheGeneratorAndTheTapeWindowsOpen) {
    const auto shots = apptests::MenuShots("article-codes-menu");
    const std::string mode = testkit::ModeName(GetParam());
    testkit::TestServer server("gui-article-codes-menu");
    qtfe::QtFrontEnd fe;
    ui::App().Reset();
    std::vector<std::string> modals, generator;
    std::string settingsCaption, glueLabel, tapesCaption;
    // shot counts the pictures: each successful save adds 1 and a failed one adds 0, so the four
    // windows must bring it to 4.
    int shot = 0, width = 0;
    {
        apptests::MenuWindowDesk desk(server, GetParam(), modals, [&](ui::Form& f) {
            // The card is pictured before its button is clicked, and the click brings up the
            // generator, which the next branch picks up. The windows are told apart by their type,
            // and what is to be checked is copied into locals that outlive them.
            if (auto* card = dynamic_cast<catalogs::TFmKart_Mat*>(&f)) {
                fe.Flush();
                shot += fe.SaveWindowImage(f, (shots / ("codes-card-" + mode + ".png")).string());
                fe.ClickControl(card->btnNew);
            } else if (auto* g = dynamic_cast<custom::TVuskelCode_Frm*>(&f)) {
                // Name, caption and the two page captions, in the order in which the vector is
                // compared at the end.
                generator = {g->Name(), g->Caption(), g->MatPage.Caption(), g->ProdPage.Caption()};
                width = g->Width();
                fe.Flush();
                shot += fe.SaveWindowImage(f, (shots / ("codes-vuskel-" + mode + ".png")).string());
            } else if (auto* s = dynamic_cast<custom::TYulmoNastr_frm*>(&f)) {
                settingsCaption = s->Caption();
                glueLabel = s->lbLNum.Caption();
                fe.Flush();
                shot += fe.SaveWindowImage(f, (shots / ("codes-541-" + mode + ".png")).string());
            } else if (auto* t = dynamic_cast<custom::TYulmoLenta_Frm*>(&f)) {
                // Joins the caption with the titles of the first and third columns, so one
                // comparison covers all three.
                tapesCaption = t->Caption() + "|" + t->Grd.Columns()[0].Title + "|" +
                               t->Grd.Columns()[2].Title;
                fe.Flush();
                shot += fe.SaveWindowImage(f, (shots / ("codes-542-" + mode + ".png")).string());
            }
        });
        // Both settings are stored under 4/702/755, the numbers of the card's own menu row, and
        // must be in place before that row is run: 1 turns composite codes on and 9 picks the
        // scheme.
        common::SetNastr(4, 702, 755, 100, "1");
        common::SetNastr(4, 702, 755, 99, "9");
        desk.Run(4, 702, 755, "Картотека материали и стоки");
        desk.Run(4, 540, 541, "Настройка на артикулите за ленти");
        desk.Run(4, 540, 542, "Картотека - ленти");
    }
    ui::App().Reset();
    EXPECT_EQ(generator, (std::vector<std::string>{"VuskelCode_Frm", "Генериране на код",
                                                   "Материали", "Продукция"}));
    // The width starts at 0, so this limit says something only together with the comparison above,
    // which shows that the generator did open.
    EXPECT_LE(width, 800);
    EXPECT_EQ(settingsCaption, "Настройка на артикулите за ленти");
    EXPECT_EQ(glueLabel, "Артикулен номeр за лепило");
    EXPECT_EQ(tapesCaption, "Картотека - ленти|Номер ъгъл|Арт. номер");
    EXPECT_EQ(shot, 4);
}

// Every generator shown by the composer fits the screen; each is saved as a picture.
TEST_P(GuiArticleCodesMenu, EveryGeneratorFitsTheScreen) {
    const auto shots = apptests::MenuShots("article-codes-menu");
    testkit::TestServer server("gui-article-codes-generators");
    qtfe::QtFrontEnd fe;
    ui::App().Reset();
    std::vector<std::string> modals;
    // One entry per window shown, with its name kept so that a failed width check can say which
    // generator it was.
    std::vector<std::pair<std::string, int>> widths;
    {
        apptests::MenuWindowDesk desk(server, GetParam(), modals, [&](ui::Form& f) {
            widths.emplace_back(f.Name(), f.Width());
            fe.Flush();
            // The name is built from the window's own name without the mode, unlike in the test
            // above. The result of the save is not checked here.
            fe.SaveWindowImage(f, (shots / ("codes-" + f.Name() + ".png")).string());
        });
        // Eight kinds are asked for in turn. The test types nothing into the windows, so each call
        // is expected to return false, with no code composed.
        for (int kind : {0, 1, 2, 3, 4, 5, 8, 10}) {
            std::string code;
            EXPECT_FALSE(custom::ComposeArticleCode(kind, code)) << kind;
        }
    }
    ui::App().Reset();
    // Eight kinds must have shown eight windows. A kind that opened none would otherwise go
    // unnoticed, because the loop below checks only what was gathered.
    ASSERT_EQ(widths.size(), 8u);
    for (const auto& [name, width] : widths)
        EXPECT_LE(width, 800) << name;
}

// Runs both tests once locally and once through the server, with ParamName supplying the readable
// suffix of each case.
INSTANTIATE_TEST_SUITE_P(, GuiArticleCodesMenu,
                         ::testing::Values(testkit::Mode::Local, testkit::Mode::Server),
                         testkit::ParamName);

} // namespace gui_article_codes_menu_test
} // namespace app
