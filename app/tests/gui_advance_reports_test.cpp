// The advance reports opened from the main menu on the Qt front end (offscreen): in leva and in
// currency each a child window under its document type; the leva one without its advance account
// setting closes again after its message.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "app/FeatureDispatch.h"
#include "app/TMainForm.h"
#include "cash/TfmAvOtchet.h"
#include "cash/TfmValOtchet.h"
#include "common/ClientSession.h"
#include "platform/qt/QtFrontEnd.h"
#include "platform/ui/Application.h"
#include "testing/FirmSettings.h"
#include "testing/GuiSteps.h"
#include "testing/TestServer.h"
#include "testing/Workstation.h"

namespace app {
namespace gui_advance_reports_test {

template <class Window> Window* Opened() {
    for (ui::Form* f : ui::App().MDIChildren())
        if (auto* w = dynamic_cast<Window*>(f); w != nullptr && w->Visible())
            return w;
    return nullptr;
}

TEST(GuiAdvanceReports, TheMenuOpensBothAndTheLevaOneNeedsItsAccount) {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    testkit::TestServer server("gui-advance-reports");
    // A firm whose advance settings were taken away.
    server.FirmExec("DELETE FROM DBSys.ASYS WHERE VidRab = 4 AND SubRab = 702 AND Nomer IN "
                    "(7078, 7079)");
    qtfe::QtFrontEnd fe;
    ui::App().Reset();
    std::vector<std::string> modals;
    bool closedWithoutSetting = false;
    std::vector<int> tags;
    {
        testkit::Workstation ws(server, testkit::Mode::Local);
        common::CurrentSession().CurrentUserNo = 1;
        auto main = ui::MakeForm<TMainForm>();
        main->Show();
        testkit::ModalCanceller closer(modals);
        OpenFeature(1, 707, 7079, "Авансов отчет");
        ui::App().ProcessMessages();
        closedWithoutSetting = Opened<cash::TfmAvOtchet>() == nullptr;

        testkit::SetFirmSetting(server, 4, 702, 7079, 1, "422");
        testkit::SetFirmSetting(server, 4, 702, 7078, 1, "422");
        OpenFeature(1, 707, 7079, "Авансов отчет");
        OpenFeature(1, 707, 7078, "Валутен авансов отчет");
        ui::App().ProcessMessages();
        for (ui::Form* f : {static_cast<ui::Form*>(Opened<cash::TfmAvOtchet>()),
                            static_cast<ui::Form*>(Opened<cash::TfmValOtchet>())})
            if (f != nullptr && f->GetFormStyle() == ui::FormStyle::MDIChild) {
                tags.push_back(f->Tag());
                f->Close();
            }
        ui::App().ProcessMessages();
        main.reset();
    }
    ui::App().Reset();
    EXPECT_TRUE(closedWithoutSetting);
    // Only the error box of the missing setting was shown.
    EXPECT_EQ(modals, (std::vector<std::string>{": Грешка"}));
    EXPECT_EQ(tags, (std::vector<int>{7079, 7078}));
}

} // namespace gui_advance_reports_test
} // namespace app
