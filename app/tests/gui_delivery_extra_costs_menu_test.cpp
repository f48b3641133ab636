// The additional costs on a delivery opened from the main menu's row 1/704/730 on the Qt front end
// (offscreen): without a distribution account the window says so and closes; with one it is a
// child window of type 730, and Esc once the user typed into its header asks before it closes.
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
#include "platform/ui/Keys.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/TDlgForm.h"
#include "platform/ui/Timer.h"
#include "purchases/TDopRazForm.h"
#include "testing/TestServer.h"
#include "testing/Workstation.h"

namespace app {
namespace gui_delivery_extra_costs_menu_test {

namespace fs = std::filesystem;

// Opens the same window twice, before and after its setting is stored, and works it as a user
// would. A modal form holds up the call that raised it, so a timer stands by to answer, noting
// each text in asked. Between the steps the test looks for the window through Opened, which takes
// the first visible TDopRazForm among the MDI children and gives nullptr when there is none. What
// it sees goes into locals, which are compared after the main form and the workstation are gone.
purchases::TDopRazForm* Opened() {
    for (ui::Form* f : ui::App().MDIChildren())
        if (auto* p = dynamic_cast<purchases::TDopRazForm*>(f); p != nullptr && p->Visible())
            return p;
    return nullptr;
}

// The last argument 0 of setenv keeps a QT_QPA_PLATFORM that is already set, so the test can also
// be run on a visible screen.
TEST(GuiDeliveryExtraCostsMenu, TheWindowNeedsItsAccountAndAsksBeforeLeavingADate) {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    const char* out = std::getenv("PELVA_TEST_OUT");
    const fs::path shots = fs::path(out ? out : core::TempRoot()) / "delivery-extra-costs-menu";
    fs::create_directories(shots);
    testkit::TestServer server("gui-delivery-extra-costs-menu");
    qtfe::QtFrontEnd fe;
    ui::App().Reset();
    std::vector<std::string> asked;
    // Taken from the front, one for each question: the first Esc gets "No", the second "Yes". Once
    // the list is empty a further question gets mrYes, so the test does not hang on it.
    std::vector<int> answers = {ui::mrNo, ui::mrYes};
    bool closedAtOnce = false, child = false, keptOnNo = false, closedOnYes = false, shot = false;
    int tag = 0;
    {
        testkit::Workstation ws(server, testkit::Mode::Local);
        common::CurrentSession().CurrentUserNo = 1;
        auto main = ui::MakeForm<TMainForm>();
        main->Show();
        // Every modal form is recorded; a question takes the next answer, a message its OK.
        ui::Timer look(nullptr, "AnswerTheWindow");
        look.SetInterval(40);
        look.OnTimer = [&](ui::Component&) {
            ui::Form* modal = ui::App().ActiveModalForm();
            // A form that has its answer can still be the active one at the next tick. Without
            // this check it would be recorded twice and use up the answer meant for the next
            // question.
            if (modal == nullptr || modal->ModalResult() != ui::mrNone)
                return;
            asked.push_back(modal->Caption());
            if (auto* q = dynamic_cast<ui::TDlgForm*>(modal)) {
                asked.back() = q->TextL.Caption();
                const int answer = answers.empty() ? ui::mrYes : answers.front();
                if (!answers.empty())
                    answers.erase(answers.begin());
                modal->SetModalResult(answer);
                return;
            }
            if (auto* m = dynamic_cast<ui::MessageForm*>(modal))
                asked.back() = m->MessageText();
            modal->SetModalResult(ui::mrOk);
        };
        look.SetEnabled(true);

        OpenFeature(1, 704, 730, "730. Допълнителни разходи върху доставка");
        ui::App().ProcessMessages();
        // Opened passes over hidden windows, so nullptr means that the window is gone from view,
        // be it destroyed or hidden.
        closedAtOnce = Opened() == nullptr;

        // The setting is stored under 704/725, not under the 730 being opened. The same call that
        // was turned away above now leaves a window open.
        server.FirmExec("INSERT OR REPLACE INTO DBSys.ASYS (VidRab, SubRab, Nomer, VidNastr, "
                        "Nastr) VALUES (1, 704, 725, 1, '609')");
        OpenFeature(1, 704, 730, "730. Допълнителни разходи върху доставка");
        ui::App().ProcessMessages();
        if (auto* f = Opened()) {
            tag = f->Tag();
            child = f->GetFormStyle() == ui::FormStyle::MDIChild;
            fe.Flush();
            shot = fe.SaveWindowImage(*f, (shots / "delivery-extra-costs.png").string());
            f->MaskEdit2.UserSetText("31.05.2013"); // typed, as the user does
            int key = ui::VK_ESCAPE;
            f->FormKeyDown(key);
            ui::App().ProcessMessages();
            // Compared with f itself, so that another window of the same type would not pass for
            // the one kept.
            keptOnNo = Opened() == f;
            key = ui::VK_ESCAPE;
            f->FormKeyDown(key);
            ui::App().ProcessMessages();
            closedOnYes = Opened() == nullptr;
        }
        look.SetEnabled(false);
        main.reset();
    }
    ui::App().Reset();
    EXPECT_TRUE(closedAtOnce);
    // Stops the test here when a text is missing, since asked[0] to asked[2] are read below
    // without a further check.
    ASSERT_GE(asked.size(), 3u);
    EXPECT_EQ(asked[0], "Не е зададена сметка за разпределение!");
    EXPECT_EQ(tag, 730);
    EXPECT_TRUE(child);
    EXPECT_TRUE(shot);
    EXPECT_EQ(asked[1], "Сигурни ли сте, че желаете изход?");
    EXPECT_EQ(asked[2], "Сигурни ли сте, че желаете изход?");
    EXPECT_TRUE(keptOnNo);
    EXPECT_TRUE(closedOnYes);
}

} // namespace gui_delivery_extra_costs_menu_test
} // namespace app
