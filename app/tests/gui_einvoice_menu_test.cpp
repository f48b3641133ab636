// The e-invoice export and its protocol from the main menu on the Qt front end (offscreen), on
// the seeded firm with one exported February invoice: 5/50/567 asks the period and 3/1567/567
// opens the pick list of the posted protocols, each saved as a picture.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/tests/MenuWindowDesk.h"
#include "common/TFormHelp.h"
#include "exchange/posting/EInvoiceExport.h"
#include "platform/core/DateTime.h"
#include "platform/data/Database.h"
#include "platform/data/Session.h"
#include "platform/qt/QtFrontEnd.h"
#include "platform/ui/Application.h"
#include "reporting/TFormPeriodi.h"
#include "testing/BothModes.h"
#include "testing/EInvoices.h"
#include "testing/TestServer.h"

namespace app {
namespace gui_einvoice_menu_test {

// Leaves one exported invoice in the seeded firm by calling the export directly, then lets a
// MenuWindowDesk run the two menu rows and hand the forms that come up to a callback. The callback
// tells the forms apart by their type, notes which were met and saves a picture of each. The
// checks come after the desk has ended and read only those notes.
class GuiEInvoiceMenu : public ::testing::TestWithParam<testkit::Mode> {};

TEST_P(GuiEInvoiceMenu, TheExportAsksThePeriodAndTheProtocolPrintOffersTheProtocols) {
    const auto shots = apptests::MenuShots("einvoice-menu");
    testkit::TestServer server("gui-einvoice-menu");
    {
        // The firm, its handle and the transaction live in this block, so they are released before
        // the desk starts on the same server.
        const auto firm = server.OpenFirm();
        testkit::PrepareEInvoiceFirm(firm->Db());
        testkit::AddEInvoice(firm->Db(), {});
        data::Transaction tx(firm->Db(), data::Transaction::Mode::Immediate);
        exchange::EInvoiceRun run;
        // ASSERT_TRUE leaves the test at once when the export fails, so the commit below is
        // reached only after a successful run.
        ASSERT_TRUE(exchange::RunEInvoiceExport(*firm, 1, core::EncodeDate(2014, 2, 1),
                                                core::EncodeDate(2014, 2, 28), run));
        tx.Commit();
    }
    qtfe::QtFrontEnd fe;
    ui::App().Reset();
    std::vector<std::string> modals;
    // shot starts true because save() joins its results with &&: one failed picture keeps it
    // false. With no form met it would stay true, which is why period and pickList are checked
    // too.
    bool period = false, pickList = false, shot = true;
    // Both modes write to the same folder, so the mode is part of the file name.
    const std::string mode = GetParam() == testkit::Mode::Local ? "local" : "server";
    auto save = [&](ui::Form& f, const std::string& name) {
        const std::string file = (shots / ("einv217-" + name + "-" + mode + ".png")).string();
        shot = shot && fe.SaveWindowImage(f, file);
        // With PELVA_SHOTS_COPY set, the picture also goes to that folder, which must already
        // exist: copy_file creates no directories and throws on failure.
        if (const char* keep = std::getenv("PELVA_SHOTS_COPY"))
            std::filesystem::copy_file(file,
                                       std::string(keep) + "/einv217-" + name + "-" + mode + ".png",
                                       std::filesystem::copy_options::overwrite_existing);
    };
    {
        apptests::MenuWindowDesk desk(server, GetParam(), modals, [&](ui::Form& f) {
            fe.Flush();
            if (dynamic_cast<reporting::TFormPeriodi*>(&f) != nullptr) {
                period = true;
                EXPECT_LE(f.Width(), 800);
                save(f, "period-5-50-567");
            } else if (dynamic_cast<common::TFormHelp*>(&f) != nullptr) {
                pickList = true;
                save(f, "protocols-3-1567-567");
            }
        });
        desk.Run(5, 50, 567, "Експорт към eFaktura");
        desk.Run(3, 1567, 567, "Протокол за експорт към eFaktura");
    }
    ui::App().Reset();
    EXPECT_TRUE(period);
    EXPECT_TRUE(pickList);
    EXPECT_TRUE(shot);
}

// The empty first argument leaves the suite name without a prefix.
INSTANTIATE_TEST_SUITE_P(, GuiEInvoiceMenu,
                         ::testing::Values(testkit::Mode::Local, testkit::Mode::Server),
                         testkit::ParamName);

} // namespace gui_einvoice_menu_test
} // namespace app
