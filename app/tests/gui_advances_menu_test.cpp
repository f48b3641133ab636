// The advances report from the main menu on the Qt front end (offscreen): row 3/313/3220 opens
// its date step beside the summary window "Получени аванси".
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
#include "reporting/TFormData.h"
#include "reporting/TSpravkaInfoForm.h"
#include "testing/TestServer.h"
#include "testing/Workstation.h"

namespace app {
namespace gui_advances_menu_test {

namespace fs = std::filesystem;

TEST(GuiAdvancesMenu, DateStepOpensBesideTheSummaryWindow) {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    const char* out = std::getenv("PELVA_TEST_OUT");
    const fs::path shots = fs::path(out ? out : core::TempRoot()) / "advances-menu";
    fs::create_directories(shots);
    testkit::TestServer server("gui-advances-menu");
    qtfe::QtFrontEnd fe;
    ui::App().Reset();
    std::vector<std::string> modals;
    std::string summaryTitle;
    bool summaryShown = false, shot = false;
    {
        testkit::Workstation ws(server, testkit::Mode::Local);
        common::CurrentSession().CurrentUserNo = 1;
        auto main = ui::MakeForm<TMainForm>();
        main->Show();
        // The date step is looked at once while it waits, then left with "Изход".
        ui::Ref<ui::Form> last;
        ui::Timer look(nullptr, "LookAtTheDialogs");
        look.SetInterval(40);
        look.OnTimer = [&](ui::Component&) {
            ui::Form* modal = ui::App().ActiveModalForm();
            if (modal == nullptr)
                return;
            if (last.get() != modal)
                modals.push_back(modal->Name() + ": " + modal->Caption());
            last = ui::Ref<ui::Form>(modal);
            if (dynamic_cast<reporting::TFormData*>(modal) != nullptr) {
                if (auto* info = reporting::ReportInfoWindow()) {
                    summaryShown = info->Visible();
                    summaryTitle = info->SpravkaTitle.Caption();
                }
                fe.Flush();
                shot = fe.SaveWindowImage(*modal, (shots / "advances-date.png").string());
            }
            modal->SetModalResult(ui::mrCancel);
        };
        look.SetEnabled(true);
        OpenFeature(3, 313, 3220, "Справка за аванси");
        ui::App().ProcessMessages();
        look.SetEnabled(false);
        main.reset();
    }
    ui::App().Reset();
    ASSERT_EQ(modals.size(), 1u);
    EXPECT_EQ(modals[0].rfind("FormData:", 0), 0u) << modals[0];
    EXPECT_TRUE(summaryShown);
    EXPECT_EQ(summaryTitle, "Получени аванси");
    EXPECT_TRUE(shot);
    // Exit on the date step closes the summary window.
    EXPECT_EQ(reporting::ReportInfoWindow(), nullptr);
}

} // namespace gui_advances_menu_test
} // namespace app
