// The turnover sheet 833 in the program: on the Qt front end (offscreen) row 3/308/833 asks the
// year, the month and the confirmation, and previews the sheet under "Оборотна ведомост".
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/BuiltFeatures.h"
#include "app/FeatureDispatch.h"
#include "app/ShellServices.h"
#include "app/TMainForm.h"
#include "common/TFormGod.h"
#include "common/TFormMes.h"
#include "platform/core/Paths.h"
#include "platform/qt/QtFrontEnd.h"
#include "platform/ui/Application.h"
#include "reporting/TFormSprCr.h"
#include "reporting/TPreview_form.h"
#include "testing/GuiSteps.h"
#include "testing/TestServer.h"
#include "testing/Workstation.h"

namespace app {
namespace gui_turnover_sheet_test {

namespace fs = std::filesystem;

// Walks the turnover sheet from its menu row to the preview, with a GuiSteps script answering the
// dialogs while OpenFeature runs. On each look the script takes the active modal form, recognises
// it by type, notes a word in steps and presses its button, which lets the next dialog open. The
// order of the notes is the main check, so a skipped, repeated or unexpected dialog shows up as a
// different list.
TEST(GuiTurnoverSheet, MenuAsksTheMonthAndPreviewsTheSheet) {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    // getenv gives null when the variable is unset, so it is tested before a path is made from it;
    // the temporary root is the fallback.
    const char* out = std::getenv("PELVA_TEST_OUT");
    const fs::path shots = fs::path(out ? out : core::TempRoot()) / "turnover-sheet";
    fs::create_directories(shots);
    testkit::TestServer server("gui-turnover-sheet");
    // Both rows belong to 2012, the year typed into the first dialog, and the 1000 in DtNach of
    // one is matched by the 1000 in KtNach of the other.
    server.FirmExec("INSERT INTO DbSysA.S_OV_A (Godina, Smetka, BelS, DtNach, DtM2, KtM4) VALUES "
                    "(2012, '411', 0, 1000, 300, 200)");
    server.FirmExec("INSERT INTO DbSysA.S_OV_A (Godina, Smetka, BelS, KtNach) VALUES (2012, "
                    "'101', 0, 1000)");
    qtfe::QtFrontEnd fe;
    ui::App().Reset();
    std::vector<std::string> steps;
    std::string caption;
    bool shot = false;
    {
        testkit::Workstation ws(server, testkit::Mode::Local);
        auto main = ui::MakeForm<TMainForm>();
        main->Show();
        RegisterBuiltFeatures();
        InstallShellServices();
        testkit::GuiSteps script(
            [&] {
                // There may be no modal form at the moment of a look. A cast of a null pointer
                // gives null, so each branch is passed over and nothing is done.
                ui::Form* modal = ui::App().ActiveModalForm();
                if (auto* y = dynamic_cast<common::TFormGod*>(modal)) {
                    steps.push_back("year");
                    y->GodCB.SetText("2012");
                    y->OkBtn.Click();
                } else if (auto* m = dynamic_cast<common::TFormMes*>(modal)) {
                    steps.push_back("month");
                    m->MesCB.SetText("4");
                    m->OkBtn.Click();
                } else if (auto* c = dynamic_cast<reporting::TFormSprCr*>(modal)) {
                    steps.push_back("confirm");
                    c->BitBtn1.Click();
                } else if (auto* p = dynamic_cast<reporting::TPreview_form*>(modal)) {
                    // The script can meet the preview again after its close button was clicked.
                    // The caption stored on the first look marks it as done, so "preview" is noted
                    // once.
                    if (!caption.empty())
                        return; // closing
                    steps.push_back("preview");
                    caption = p->Caption();
                    fe.Flush();
                    shot = fe.SaveWindowImage(*p, (shots / "turnover-sheet-833.png").string());
                    p->CloseBTN.Click();
                } else if (modal) {
                    // An unknown dialog is noted by name and cancelled, so the run can move on and
                    // the comparison of steps shows what came up.
                    steps.push_back("other: " + modal->Name() + " " + modal->Caption());
                    modal->SetModalResult(ui::mrCancel);
                }
            },
            400);
        // The script must be running before OpenFeature is called, because the dialogs are
        // answered during that call.
        script.Start();
        OpenFeature(3, 308, 833, "833. Оборотна ведомост");
        script.Stop();
        // The main window is released while the workstation it was opened on still exists.
        main.reset();
    }
    ui::App().Reset();
    EXPECT_EQ(steps, (std::vector<std::string>{"year", "month", "confirm", "preview"}));
    EXPECT_EQ(caption, "Оборотна ведомост");
    EXPECT_TRUE(shot);
}

} // namespace gui_turnover_sheet_test
} // namespace app
