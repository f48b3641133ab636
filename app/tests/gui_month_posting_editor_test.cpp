// The editor of the monthly posting records in the program: on the Qt front end (offscreen)
// row 2/850/822 opens it as an MDI child with its caption and its two buttons disabled.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/FeatureDispatch.h"
#include "app/TMainForm.h"
#include "common/ClientSession.h"
#include "ledger/reports/closing/TMesDan_Change_Frm.h"
#include "platform/core/Paths.h"
#include "platform/qt/QtFrontEnd.h"
#include "platform/ui/Application.h"
#include "testing/GuiSteps.h"
#include "testing/TestServer.h"
#include "testing/Workstation.h"

namespace app {
namespace gui_month_posting_editor_test {

namespace fs = std::filesystem;

TEST(GuiMonthPostingEditor, MenuOpensTheEditorWithItsButtonsOff) {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    const char* out = std::getenv("PELVA_TEST_OUT");
    const fs::path shots = fs::path(out ? out : core::TempRoot()) / "month-posting-editor";
    fs::create_directories(shots);
    testkit::TestServer server("gui-month-posting-editor");
    qtfe::QtFrontEnd fe;
    ui::App().Reset();
    std::vector<std::string> modals;
    std::string caption;
    bool child = false, deleteOff = false, saveOff = false, shot = false;
    {
        testkit::Workstation ws(server, testkit::Mode::Local);
        common::CurrentSession().CurrentUserNo = 1;
        auto main = ui::MakeForm<TMainForm>();
        main->Show();
        testkit::ModalCanceller guard(modals);
        OpenFeature(2, 850, 822, "Манипулиране на месечни данни");
        ui::App().ProcessMessages();
        for (ui::Form* f : ui::App().MDIChildren())
            if (auto* w = dynamic_cast<ledger::TMesDan_Change_Frm*>(f)) {
                caption = w->Caption();
                child = w->GetFormStyle() == ui::FormStyle::MDIChild;
                deleteOff = !w->DelRowBtn.Enabled() &&
                            w->DelRowBtn.Caption() == "Изтриване на текущият ред";
                saveOff = !w->SaveBtn.Enabled() && w->SaveBtn.Caption() == "Запис на промените";
                fe.Flush();
                shot = fe.SaveWindowImage(*w, (shots / "month-posting-editor.png").string());
            }
        guard.Stop();
        main.reset();
    }
    ui::App().Reset();
    EXPECT_EQ(caption, "Манипулиране на месечни данни !");
    EXPECT_TRUE(child);
    EXPECT_TRUE(deleteOff);
    EXPECT_TRUE(saveOff);
    EXPECT_TRUE(shot);
    EXPECT_TRUE(modals.empty());
}

} // namespace gui_month_posting_editor_test
} // namespace app
