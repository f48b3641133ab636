// The backup of a VAT period's ledgers in the program: on the Qt front end (offscreen) row
// 2/850/818 asks the year with the summary window "Копиране на дневниците по ЗДДС за период"
// open.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "app/FeatureDispatch.h"
#include "app/TMainForm.h"
#include "common/ClientSession.h"
#include "common/TFormGod.h"
#include "platform/qt/QtFrontEnd.h"
#include "platform/ui/Application.h"
#include "reporting/TSpravkaInfoForm.h"
#include "testing/GuiSteps.h"
#include "testing/TestServer.h"
#include "testing/Workstation.h"

namespace app {
namespace gui_vat_backup_test {

TEST(GuiVatBackup, MenuAsksTheYearUnderTheSummaryWindow) {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    testkit::TestServer server("gui-vat-backup");
    qtfe::QtFrontEnd fe;
    ui::App().Reset();
    bool askedYear = false;
    std::string summary;
    {
        testkit::Workstation ws(server, testkit::Mode::Local);
        common::CurrentSession().CurrentUserNo = 1;
        auto main = ui::MakeForm<TMainForm>();
        main->Show();
        testkit::GuiSteps steps([&] {
            ui::Form* modal = ui::App().ActiveModalForm();
            if (!modal)
                return;
            if (dynamic_cast<common::TFormGod*>(modal)) {
                askedYear = true;
                if (auto* info = reporting::ReportInfoWindow())
                    summary = info->SpravkaTitle.Caption();
            }
            modal->SetModalResult(ui::mrCancel);
        });
        steps.Start();
        OpenFeature(2, 850, 818, "Копиране на дневниците по ЗДДС за период");
        ui::App().ProcessMessages();
        steps.Stop();
        main.reset();
    }
    ui::App().Reset();
    EXPECT_TRUE(askedYear);
    EXPECT_EQ(summary, "Копиране на дневниците по ЗДДС за период");
}

} // namespace gui_vat_backup_test
} // namespace app
