// The production contracts and their reports from the main menu on the Qt front end
// (offscreen), on both roads: 1/300/353 opens "Договори (поръчки) за производство" as an MDI
// child with the focus in the customer, the customer typed shows its name; the window and the
// month dialog are saved as pictures. The report rows open their first step beside the summary
// window of their title.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/tests/MenuWindowDesk.h"
#include "platform/qt/QtFrontEnd.h"
#include "platform/ui/Application.h"
#include "production/contracts/TDogovorForm.h"
#include "production/contracts/TRazbForm.h"
#include "reporting/TSpravkaInfoForm.h"
#include "testing/BothModes.h"
#include "testing/TestServer.h"

namespace app {
namespace gui_production_contracts_menu_test {

using apptests::TypeInto;

// The first test works inside one window: it reads the state on opening, types a customer and
// shows a dialog beside it. The second goes through a table of report rows, each with a new desk,
// and looks at the first modal window and at the summary title. Values are collected while the
// windows live and compared after the application has been reset. Both tests run in the two modes
// of the instantiation at the end.
class GuiProductionContractsMenu : public ::testing::TestWithParam<testkit::Mode> {};

TEST_P(GuiProductionContractsMenu, TheContractsWindowOpensFromItsMenuRow) {
    const auto shots = apptests::MenuShots("production-contracts-menu");
    testkit::TestServer server("gui-production-contracts-menu");
    // The customer must exist before the window looks up number 40, as the name checked below
    // comes from this row.
    server.FirmExec("INSERT INTO DBKart.Klienty (Id, Text_Text) VALUES ('40', 'Клиент 40')");
    qtfe::QtFrontEnd fe;
    ui::App().Reset();
    std::vector<std::string> modals;
    std::string caption, focused, customer;
    int tag = 0;
    bool child = false, shot = false, monthShot = false;
    {
        apptests::MenuWindowDesk desk(server, GetParam(), modals);
        desk.Open<production::TDogovorForm>(
            1, 300, 353, "Договори (поръчки) за производство", [&](production::TDogovorForm& w) {
                caption = w.Caption();
                tag = w.Tag();
                child = w.GetFormStyle() == ui::FormStyle::MDIChild;
                // ActiveControl may be null, and then the empty name fails the focus check instead
                // of crashing the test. It is read before anything is typed, since typing and
                // SetFocus move the focus.
                focused = w.ActiveControl() ? w.ActiveControl()->Name() : "";
                TypeInto(w.NKlientE, "40");
                // Moving the focus to the next field leaves the customer field, which is the
                // moment the name is filled in.
                w.NDogovorE.SetFocus();
                ui::App().ProcessMessages();
                customer = w.NKlientL.Caption();
                fe.Flush();
                shot = fe.SaveWindowImage(w, (shots / "DogovorForm.png").string());
                auto d = ui::MakeForm<production::TRazbForm>();
                // Shown with Show and not modally, so the code goes on at once and the list of
                // modal windows stays empty.
                d->Show();
                ui::App().ProcessMessages();
                fe.Flush();
                monthShot = fe.SaveWindowImage(*d, (shots / "RazbForm.png").string());
                d->Close();
            });
    }
    ui::App().Reset();
    EXPECT_EQ(caption, "Договори (поръчки) за производство");
    // The window's tag carries the feature number of the menu row.
    EXPECT_EQ(tag, 353);
    EXPECT_TRUE(child);
    EXPECT_EQ(focused, "NKlientE");
    EXPECT_EQ(customer, "Клиент 40");
    EXPECT_TRUE(shot);
    EXPECT_TRUE(monthShot);
    EXPECT_TRUE(modals.empty()) << modals.front();
}

TEST_P(GuiProductionContractsMenu, TheReportRowsOpenTheirFirstStep) {
    testkit::TestServer server("gui-production-contract-reports-menu");
    qtfe::QtFrontEnd fe;
    ui::App().Reset();
    // A row gives the second menu number, the feature, the start of the expected dialog entry and
    // the title. Feature 3351 stands under both 333 and 338 and must behave the same from either.
    const struct {
        int menu2, feature;
        const char *dialog, *title;
    } rows[] = {
        {333, 3351, "FormGod:", "Лимитна карта"},
        {338, 3351, "FormGod:", "Лимитна карта"},
        {333, 3364, "FormGod:", "Договори с клиенти - по периоди"},
        {333, 3361, "UniBoxForm:", "Договори с клиенти"},
        {338, 3362, "UniBoxForm:", "Договори с клиенти - по изделия"},
        {333, 3331, "WidDnevnikForm:", "Рецепти за производство"},
        {333, 3342, "FormGod:", "Заповеди за производство"},
    };
    for (const auto& r : rows) {
        std::vector<std::string> modals;
        std::string summaryTitle;
        {
            apptests::MenuWindowDesk desk(server, GetParam(), modals, [&](ui::Form&) {
                // The title has to be read while the dialog is up, because the summary window is
                // gone after the reset, as the last check of the loop confirms.
                if (auto* info = reporting::ReportInfoWindow())
                    summaryTitle = info->SpravkaTitle.Caption();
            });
            desk.Run(3, r.menu2, r.feature, r.title);
        }
        ui::App().Reset();
        // Ends the whole test at the first row that opens no dialog, since the next line reads
        // modals[0].
        ASSERT_FALSE(modals.empty()) << r.feature;
        // rfind with position 0 matches only at the start, so the entry must begin with the
        // dialog's name; what follows the colon is free.
        EXPECT_EQ(modals[0].rfind(r.dialog, 0), 0u) << r.feature << " " << modals[0];
        EXPECT_EQ(summaryTitle, r.title) << r.feature;
        EXPECT_EQ(reporting::ReportInfoWindow(), nullptr) << r.feature;
    }
}

// Two tests with two modes give four runs.
INSTANTIATE_TEST_SUITE_P(, GuiProductionContractsMenu,
                         ::testing::Values(testkit::Mode::Local, testkit::Mode::Server),
                         testkit::ParamName);

} // namespace gui_production_contracts_menu_test
} // namespace app
