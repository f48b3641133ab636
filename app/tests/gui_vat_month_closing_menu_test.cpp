// The VAT month closing from the main menu on the Qt front end (offscreen): row 2/891/891 asks
// the accounting date; Exit there ends it without anything stored.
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
#include "reporting/TFormData.h"
#include "testing/GuiSteps.h"
#include "testing/TestServer.h"
#include "testing/Workstation.h"

namespace app {
namespace gui_vat_month_closing_menu_test {

namespace fs = std::filesystem;

// Opens the month closing, leaves it at its first question and then looks into the database for a
// trace of it. The script sorts the modal forms into two lists: captions of the date step go to
// asked, anything else goes to others and is cancelled. One entry in the first and none in the
// second show that the exit led to no further question.
TEST(GuiVatMonthClosingMenu, AsksTheAccountingDateAndExitDoesNothing) {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    const char* out = std::getenv("PELVA_TEST_OUT");
    const fs::path shots = fs::path(out ? out : core::TempRoot()) / "vat-month-closing";
    fs::create_directories(shots);
    testkit::TestServer server("gui-vat-month-closing");
    qtfe::QtFrontEnd fe;
    ui::App().Reset();
    std::vector<std::string> asked, others;
    bool shot = false;
    {
        testkit::Workstation ws(server, testkit::Mode::Local);
        common::CurrentSession().CurrentUserNo = 1;
        auto main = ui::MakeForm<TMainForm>();
        // The application holds only a plain pointer, so it is set back to null below before the
        // window is destroyed.
        ui::App().SetMainForm(main.get());
        main->Show();
        testkit::GuiSteps steps([&] {
            ui::Form* modal = ui::App().ActiveModalForm();
            if (!modal)
                return;
            // The caption and the picture are taken before the result is set, while the form is
            // still open.
            if (auto* d = dynamic_cast<reporting::TFormData*>(modal)) {
                asked.push_back(d->TextL.Caption());
                fe.Flush();
                shot = fe.SaveWindowImage(*d, (shots / "closing-date.png").string());
                d->SetModalResult(2); // Изход
            } else {
                others.push_back(modal->Name() + ": " + modal->Caption());
                modal->SetModalResult(ui::mrCancel);
            }
        });
        steps.Start();
        OpenFeature(2, 891, 891, "891. Приключване на месец по ДДС");
        ui::App().ProcessMessages();
        steps.Stop();
        ui::App().SetMainForm(nullptr);
        main.reset();
    }
    ui::App().Reset();
    EXPECT_EQ(asked, (std::vector<std::string>{"Сч.дата"}));
    // The streamed text is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(others.empty()) << others.front();
    EXPECT_TRUE(shot);
    // The query gives 1 when such a row exists and a null value when none does, so null means
    // nothing was stored under that NED.
    EXPECT_TRUE(server.OpenFirm()
                    ->Db()
                    .QueryValue("SELECT 1 FROM DbSysD.SYS_VD_D WHERE NED = 999")
                    .IsNull());
}

} // namespace gui_vat_month_closing_menu_test
} // namespace app
