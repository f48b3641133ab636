// The general-ledger check opened from the main menu's row 2/850/871 on the Qt front end
// (offscreen): the year step, then the month step; "Изход" there ends the check with nothing
// built.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "app/BuiltFeatures.h"
#include "app/FeatureDispatch.h"
#include "app/TMainForm.h"
#include "common/ClientSession.h"
#include "common/TFormGod.h"
#include "common/TFormMes.h"
#include "platform/qt/QtFrontEnd.h"
#include "platform/ui/Application.h"
#include "reporting/ReportStepInstall.h"
#include "testing/GuiSteps.h"
#include "testing/Workstation.h"

namespace app {
namespace gui_ledger_checks_menu_test {

// OpenFeature runs through modal steps, so the answers come from a callback that looks at the
// active modal window and picks its reply by the window's type. The year step gets 2012 and OK,
// the month step gets its exit button. The captions and the flag live outside the inner block and
// are checked after the forms are gone.
TEST(GuiLedgerChecksMenu, TheGeneralLedgerCheckAsksTheMonthAfterTheYear) {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    testkit::TestServer server("gui-ledger-checks");
    qtfe::QtFrontEnd fe;
    ui::App().Reset();
    std::string yearCaption, monthCaption;
    bool monthAsked = false;
    {
        testkit::Workstation ws(server, testkit::Mode::Local);
        common::CurrentSession().CurrentUserNo = 1;
        auto main = ui::MakeForm<TMainForm>();
        main->Show();
        RegisterBuiltFeatures();
        reporting::InstallReportSteps();
        testkit::GuiSteps steps([&] {
            ui::Form* modal = ui::App().ActiveModalForm();
            // The cast of a null modal gives null, so a call with no dialog open does nothing. The
            // stored caption doubles as the mark that the year was answered, which keeps a later
            // call from clicking OK again.
            if (auto* year = dynamic_cast<common::TFormGod*>(modal); year && yearCaption.empty()) {
                fe.Flush();
                yearCaption = year->Caption();
                year->GodCB.SetText("2012");
                year->OkBtn.Click();
            } else if (auto* month = dynamic_cast<common::TFormMes*>(modal); month && !monthAsked) {
                fe.Flush();
                monthAsked = true;
                monthCaption = month->Caption();
                month->ExitBtn.Click();
            }
        });
        // Started before OpenFeature, since the dialogs open inside that call and need the
        // callback to answer them.
        steps.Start();
        OpenFeature(2, 850, 871, "Проверка на главната книга");
        steps.Stop();
        main.reset();
    }
    ui::App().Reset();
    EXPECT_FALSE(yearCaption.empty());
    EXPECT_TRUE(monthAsked);
    EXPECT_EQ(monthCaption, "PELVA '98");
}

} // namespace gui_ledger_checks_menu_test
} // namespace app
