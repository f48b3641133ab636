// The month-end revaluation from the main menu on the Qt front end (offscreen): row 2/891/892
// asks the year and the month, then the register and rates, and opens the result list as an
// MDI child with the menu's caption.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/FeatureDispatch.h"
#include "app/TMainForm.h"
#include "common/ClientSession.h"
#include "common/TFormGod.h"
#include "common/TFormMes.h"
#include "ledger/reports/closing/TfmV_preoc.h"
#include "ledger/reports/closing/TfmVal_enter.h"
#include "platform/core/Paths.h"
#include "platform/qt/QtFrontEnd.h"
#include "platform/ui/Application.h"
#include "testing/GuiSteps.h"
#include "testing/TestServer.h"
#include "testing/Workstation.h"

namespace app {
namespace gui_currency_revaluation_menu_test {

namespace fs = std::filesystem;

// Walks one revaluation from the menu row to its result list in local mode. While OpenFeature
// runs, the GuiSteps callback looks at the active modal form, recognises it by type, fills it in
// and notes its name in the order met. When the call is over the list is looked up among the MDI
// children, its captions are copied and it is closed. The checks come last, on the copies, after
// the main form and the workstation are gone.
TEST(GuiCurrencyRevaluationMenu, TheRunAsksMonthAndRatesThenOpensTheList) {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    const char* out = std::getenv("PELVA_TEST_OUT");
    // Without PELVA_TEST_OUT the pictures go under the temporary root.
    const fs::path shots = fs::path(out ? out : core::TempRoot()) / "currency-revaluation";
    fs::create_directories(shots);
    testkit::TestServer server("gui-currency-revaluation");
    qtfe::QtFrontEnd fe;
    ui::App().Reset();
    std::vector<std::string> asked, others;
    std::string caption, rates, year, month;
    bool child = false, shot = false, dialogShot = false;
    {
        testkit::Workstation ws(server, testkit::Mode::Local);
        common::CurrentSession().CurrentUserNo = 1;
        auto main = ui::MakeForm<TMainForm>();
        ui::App().SetMainForm(main.get()); // as the program's start-up does
        main->Show();
        testkit::GuiSteps steps([&] {
            ui::Form* modal = ui::App().ActiveModalForm();
            // A step may come when no dialog is open, and then there is nothing to answer.
            if (!modal)
                return;
            if (auto* y = dynamic_cast<common::TFormGod*>(modal)) {
                asked.push_back("year");
                // The year and month chosen here must reach the end of the run: 2012 comes back in
                // GodL, and 6 comes back as the word "юни" in MesL and in the caption of the rates
                // dialog.
                y->GodCB.SetText("2012");
                y->OkBtn.Click();
            } else if (auto* m = dynamic_cast<common::TFormMes*>(modal)) {
                asked.push_back("month");
                m->MesCB.SetText("6");
                m->OkBtn.Click();
            } else if (auto* d = dynamic_cast<ledger::TfmVal_enter*>(modal)) {
                asked.push_back("rates");
                // Caption and picture are taken before OK, while the dialog is still open.
                rates = d->KursBox.Caption();
                fe.Flush();
                dialogShot = fe.SaveWindowImage(*d, (shots / "register-and-rates.png").string());
                d->OKBtn.Click();
            } else {
                // An unexpected dialog is cancelled so that it does not hold up the run, and its
                // name and caption are kept to be shown by the last check.
                others.push_back(modal->Name() + ": " + modal->Caption());
                modal->SetModalResult(ui::mrCancel);
            }
        });
        steps.Start();
        OpenFeature(2, 891, 892, "Преоценка на валута");
        ui::App().ProcessMessages();
        steps.Stop();
        for (ui::Form* f : ui::App().MDIChildren())
            if (auto* w = dynamic_cast<ledger::TfmV_preoc*>(f)) {
                caption = w->Caption();
                child = w->GetFormStyle() == ui::FormStyle::MDIChild;
                year = w->GodL.Caption();
                month = w->MesL.Caption();
                fe.Flush();
                shot = fe.SaveWindowImage(*w, (shots / "revaluation-list.png").string());
                w->Close();
            }
        ui::App().ProcessMessages();
        // The application is made to forget the main form before the form is destroyed, so it is
        // not left with a dangling pointer.
        ui::App().SetMainForm(nullptr);
        main.reset();
    }
    ui::App().Reset();
    // Fixes the order of the dialogs and that each was answered once; a repeated question would
    // add an entry.
    EXPECT_EQ(asked, (std::vector<std::string>{"year", "month", "rates"}));
    EXPECT_EQ(rates, "Валутни курсове за края на месец юни");
    EXPECT_EQ(caption, "Преоценка на валута");
    EXPECT_TRUE(child);
    EXPECT_EQ(year, "2012");
    EXPECT_EQ(month, "юни");
    EXPECT_TRUE(shot);
    EXPECT_TRUE(dialogShot);
    EXPECT_TRUE(others.empty()) << others.front();
}

} // namespace gui_currency_revaluation_menu_test
} // namespace app
