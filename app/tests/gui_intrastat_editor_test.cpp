// The Intrastat editor in the program: on the Qt front end (offscreen) row 2/850/821 opens it as
// a dialog with the working year and month and the arrivals, its edit of the rows held.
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
#include "testing/TestServer.h"
#include "testing/Workstation.h"
#include "vat/TIntrastatStat_Frm.h"

namespace app {
namespace gui_intrastat_editor_test {

namespace fs = std::filesystem;

// Opens the feature from a shown main form and inspects the resulting dialog from a repeating
// timer, because OpenFeature does not return while the dialog is up. The timer waits for the
// editor to be ready, copies its state into locals, saves a picture and sets mrCancel, which lets
// the call return. The expectations then compare those locals after the forms and the workstation
// are gone.
TEST(GuiIntrastatEditor, MenuOpensTheEditorOnTheWorkingMonthAndArrivals) {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    const char* out = std::getenv("PELVA_TEST_OUT");
    // Pictures go under PELVA_TEST_OUT when it is set, otherwise under the temporary root.
    const fs::path shots = fs::path(out ? out : core::TempRoot()) / "intrastat-editor";
    fs::create_directories(shots);
    testkit::TestServer server("gui-intrastat-editor");
    qtfe::QtFrontEnd fe;
    ui::App().Reset();
    std::vector<std::string> others;
    std::string period, working, flow;
    bool editing = false, shot = false;
    // Counts ticks on which the editor was not ready. The first 99 return early and the 100th goes
    // on regardless, about 5 seconds at 50 ms, so an edit that never opens ends as a failed check
    // instead of a hang.
    int waits = 0;
    {
        testkit::Workstation ws(server, testkit::Mode::Local);
        common::CurrentSession().CurrentUserNo = 1;
        auto main = ui::MakeForm<TMainForm>();
        main->Show();
        // Built without zero padding, so May 2024 gives "2024/5" and the editor's two fields must
        // hold the same form.
        working = std::to_string(common::CurrentSession().WorkYear) + "/" +
                  std::to_string(common::CurrentSession().WorkMonth);
        ui::Timer timer(nullptr, "IntrastatEditorWatch");
        timer.SetInterval(50);
        timer.OnTimer = [&](ui::Component&) {
            ui::Form* modal = ui::App().ActiveModalForm();
            if (modal == nullptr)
                return;
            if (auto* f = dynamic_cast<vat::TIntrastatStat_Frm*>(modal)) {
                // The edit opens as the window shows; its call may let this timer run first.
                if ((!f->Visible() || !f->Editing) && ++waits < 100)
                    return;
                period = f->God.Text() + "/" + f->Mes.Text();
                flow = f->Vid.Items()[f->Vid.ItemIndex()];
                editing = f->Editing;
                fe.Flush();
                shot = fe.SaveWindowImage(*f, (shots / "intrastat-editor.png").string());
            } else {
                // Any other modal form is noted and cancelled as well, so it cannot block the run,
                // and the empty check at the end reports it.
                others.push_back(modal->Name());
            }
            modal->SetModalResult(ui::mrCancel);
        };
        timer.SetEnabled(true);
        OpenFeature(2, 850, 821, "Интрастат данни");
        ui::App().ProcessMessages();
        timer.SetEnabled(false);
        main.reset();
    }
    ui::App().Reset();
    EXPECT_EQ(period, working);
    // Guards the comparison above, which would also pass if session and editor both held zeros.
    EXPECT_NE(working, "0/0");
    EXPECT_EQ(flow, "Пристигания");
    EXPECT_TRUE(editing);
    EXPECT_TRUE(shot);
    EXPECT_TRUE(others.empty());
}

} // namespace gui_intrastat_editor_test
} // namespace app
