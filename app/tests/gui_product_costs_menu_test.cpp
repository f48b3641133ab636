// The cost-price calculation, the standard times as norms and the monthly posting data from the
// main menu on the Qt front end (offscreen), on a fresh firm: 2/360/363 asks the year, the month
// and the start and says that nothing was made; 2/360/390 asks the production account first;
// 1/805/838 the accounting date; 3/305/630 the year, the month and the information.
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
#include "platform/core/Paths.h"
#include "platform/qt/QtFrontEnd.h"
#include "platform/ui/Application.h"
#include "platform/ui/MessageDialog.h"
#include "reporting/TFormData.h"
#include "reporting/TFormSprCr.h"
#include "reporting/TSpravkaInfoForm.h"
#include "reporting/TUniBoxForm.h"
#include "testing/GuiSteps.h"
#include "testing/TestServer.h"
#include "testing/Workstation.h"

namespace app {
namespace gui_product_costs_menu_test {

namespace fs = std::filesystem;

// Runs four menu rows one after another while a step callback answers the modal windows they
// raise. The callback recognises a window by its type, notes it in the list of asked steps and
// gives the answer that leads on or out. The order of that list is the real result: it shows which
// steps a row went through and where it stopped. Windows of an unexpected type go into a second
// list, which has to stay empty.
TEST(GuiProductCostsMenu, TheCalculationAsksTheMonthAndTheNormsTheAccount) {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    // The pictures go under the folder named by the environment variable, or under the temporary
    // root when it is not set.
    const char* out = std::getenv("PELVA_TEST_OUT");
    const fs::path shots = fs::path(out ? out : core::TempRoot()) / "product-costs";
    fs::create_directories(shots);
    testkit::TestServer server("gui-product-costs");
    qtfe::QtFrontEnd fe;
    ui::App().Reset();
    std::vector<std::string> asked, others;
    bool yearShot = false, accountShot = false, dateShot = false;
    {
        testkit::Workstation ws(server, testkit::Mode::Local);
        common::CurrentSession().CurrentUserNo = 1;
        auto main = ui::MakeForm<TMainForm>();
        ui::App().SetMainForm(main.get());
        main->Show();
        testkit::GuiSteps steps([&] {
            ui::Form* modal = ui::App().ActiveModalForm();
            // A window that already has a result is only waiting to close. Skipping it keeps a
            // step from being noted and answered twice.
            if (!modal || modal->ModalResult() != ui::mrNone)
                return;
            if (auto* y = dynamic_cast<common::TFormGod*>(modal)) {
                asked.push_back("year");
                fe.Flush();
                yearShot = fe.SaveWindowImage(*y, (shots / "year-step.png").string());
                y->GodCB.SetText("2024");
                y->OkBtn.Click();
            } else if (auto* m = dynamic_cast<common::TFormMes*>(modal)) {
                asked.push_back("month");
                m->MesCB.SetText("3");
                m->OkBtn.Click();
            } else if (auto* c = dynamic_cast<reporting::TFormSprCr*>(modal)) {
                asked.push_back("start");
                // The summary window may be absent, so it is photographed only when there is one,
                // and that picture is not checked.
                if (auto* info = reporting::ReportInfoWindow()) {
                    fe.Flush();
                    fe.SaveWindowImage(*info, (shots / "summary.png").string());
                }
                // The calculation is really started here, which is what brings up the message
                // about no products. The account, date and information steps further down are left
                // with kStepExit instead.
                c->SetModalResult(reporting::kStepOk);
            } else if (auto* u = dynamic_cast<reporting::TUniBoxForm*>(modal)) {
                asked.push_back(u->KindL.Caption());
                fe.Flush();
                // The same dialog type serves two steps, and the position in the list tells them
                // apart. The account is the 5th entry, and 5 < 7 gives account-step.png; the
                // information is the 9th and gives information-step.png. The entry has already
                // been added when the size is read.
                const std::string shot =
                    asked.size() < 7 ? "account-step.png" : "information-step.png";
                accountShot = fe.SaveWindowImage(*u, (shots / shot).string());
                u->SetModalResult(reporting::kStepExit);
            } else if (auto* d = dynamic_cast<reporting::TFormData*>(modal)) {
                asked.push_back("date");
                fe.Flush();
                dateShot = fe.SaveWindowImage(*d, (shots / "date-step.png").string());
                d->SetModalResult(reporting::kStepExit);
            } else if (auto* msg = dynamic_cast<ui::MessageForm*>(modal)) {
                asked.push_back(msg->MessageText());
                modal->SetModalResult(ui::mrOk);
            } else {
                // An unknown window is cancelled as well as noted, because a modal window left
                // open would keep OpenFeature from returning.
                others.push_back(modal->Name() + ": " + modal->Caption());
                modal->SetModalResult(ui::mrCancel);
            }
        });
        steps.Start();
        OpenFeature(2, 360, 363, "Изчисляване на себестойността на изделията");
        ui::App().ProcessMessages();
        // Closes the summary of the first calculation before the next row is opened.
        reporting::ReportInfoClose();
        OpenFeature(2, 360, 390, "Прехвърляне на нормовремената в норми на разход");
        ui::App().ProcessMessages();
        OpenFeature(1, 805, 838, "Месечни данни за осчетоводяване");
        ui::App().ProcessMessages();
        OpenFeature(3, 305, 630, "Месечни данни за осчетоводяване");
        ui::App().ProcessMessages();
        steps.Stop();
        // The application lets go of the main form before the form is destroyed, so it holds no
        // pointer to a dead window.
        ui::App().SetMainForm(nullptr);
        main.reset();
    }
    ui::App().Reset();
    // The first four entries come from feature 363, the account from 390, the date from 838, and
    // the last three from 630.
    EXPECT_EQ(asked, (std::vector<std::string>{
                         "year", "month", "start", "Няма произведени изделия.",
                         "Сметка за производство:", "date", "year", "month", "Вид Информация"}));
    EXPECT_TRUE(yearShot);
    EXPECT_TRUE(accountShot);
    EXPECT_TRUE(dateShot);
    EXPECT_TRUE(others.empty()) << others.front();
}

} // namespace gui_product_costs_menu_test
} // namespace app
