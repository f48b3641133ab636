// The analytic-level chooser on the Qt front end (offscreen), local mode on the seed's chart:
// account 411 names its two boxes after its levels, a level with a filter value is greyed, a
// click checks it, "Без салда" is ticked and OK returns the bits; Esc leaves the dialog.
// Screenshots under <temp>/level-chooser.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "analysis/accounts/shared/TFormAnNivo.h"
#include "platform/core/Paths.h"
#include "platform/qt/QtFrontEnd.h"
#include "platform/ui/Application.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Timer.h"
#include "testing/TestServer.h"
#include "testing/Workstation.h"

namespace app {
namespace gui_level_chooser_test {

namespace fs = std::filesystem;

class GuiLevelChooser : public ::testing::Test {
protected:
    void SetUp() override {
        ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
        const char* out = std::getenv("PELVA_TEST_OUT");
        shots_ = fs::path(out ? out : core::TempRoot()) / "level-chooser";
        fs::create_directories(shots_);
        fe_ = std::make_unique<qtfe::QtFrontEnd>();
        ui::App().Reset();
    }
    void TearDown() override {
        ui::App().Reset();
        fe_.reset();
    }
    // Shows the dialog; `act` works it through Qt once it is up.
    int Run(analysis::TFormAnNivo& f, const std::function<void(analysis::TFormAnNivo&)>& act) {
        bool acted = false;
        int ticks = 0;
        ui::Timer timer(nullptr, "Script");
        timer.SetInterval(20);
        timer.OnTimer = [&](ui::Component&) {
            if (ui::App().ActiveModalForm() != &f)
                return;
            if (!acted) {
                acted = true;
                fe_->Flush();
                act(f);
            } else if (++ticks > 50) {
                ADD_FAILURE() << "the dialog stayed open";
                f.SetModalResult(ui::mrCancel);
            }
        };
        timer.SetEnabled(true);
        const int result = f.ShowModal();
        timer.SetEnabled(false);
        EXPECT_TRUE(acted);
        return result;
    }
    testkit::TestServer server_{"gui-level-chooser"};
    std::unique_ptr<qtfe::QtFrontEnd> fe_;
    fs::path shots_;
};

TEST_F(GuiLevelChooser, TheAccountsLevelsAreChosenWithTheMouseAndEscLeaves) {
    testkit::Workstation ws(server_, testkit::Mode::Local);
    auto f = ui::MakeForm<analysis::TFormAnNivo>();
    f->Sm = "411";
    f->KartMSIdxLok = f->KartMAIdxLok = 1;
    f->AnNivoFl = 1;
    f->AnStr = "K7/";
    const int result = Run(*f, [this](analysis::TFormAnNivo& d) {
        EXPECT_TRUE(fe_->SaveWindowImage(d, (shots_ / "411-greyed.png").string()));
        EXPECT_EQ(d.CB2.Caption(), "Документ");
        EXPECT_EQ(d.CB1.State(), ui::CheckBoxState::Grayed);
        EXPECT_FALSE(d.CB3.Visible());
        EXPECT_TRUE(fe_->ClickControl(d.CB1));
        EXPECT_TRUE(fe_->ClickControl(d.CB_Saldo));
        fe_->Flush();
        EXPECT_TRUE(fe_->SaveWindowImage(d, (shots_ / "411-chosen.png").string()));
        EXPECT_TRUE(fe_->ClickControl(d.BitBtn1));
    });
    EXPECT_EQ(result, ui::mrOk);
    EXPECT_EQ(f->AnNivoFl, 1 + 32);
    EXPECT_EQ(f->AnStr, "K7/");

    auto g = ui::MakeForm<analysis::TFormAnNivo>();
    g->Sm = "0";
    EXPECT_EQ(Run(*g,
                  [this](analysis::TFormAnNivo& d) {
                      EXPECT_TRUE(fe_->SaveWindowImage(d, (shots_ / "plain.png").string()));
                      fe_->SendKey(ui::VK_ESCAPE);
                  }),
              ui::mrCancel);
}

} // namespace gui_level_chooser_test
} // namespace app
