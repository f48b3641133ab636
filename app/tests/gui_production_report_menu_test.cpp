// The production report from the main menu on the Qt front end (offscreen), on both roads:
// 1/380/3712 opens "Отчет за производство " as an MDI child with the focus in the date;
// 1/390/3911 opens the limit card without the production group.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/tests/MenuWindowDesk.h"
#include "platform/qt/QtFrontEnd.h"
#include "platform/ui/Application.h"
#include "production/papers/TOPLForm.h"
#include "production/papers/TOPLIzdKForm.h"
#include "production/papers/TOVloMLForm.h"
#include "server/DataModuleSession.h"
#include "server/TDataSnapClient_Frm.h"
#include "testing/BothModes.h"
#include "testing/FirmSettings.h"
#include "testing/TestServer.h"

namespace app {
namespace gui_production_report_menu_test {

// Runs the cases below once for each mode the instantiation passes in. The fixture holds no state:
// a case reads its mode with GetParam() and hands it to MenuWindowDesk, and builds its own server,
// front end and desk, so no window or setting passes from one case to the next through the
// fixture. What a case sees is copied into locals while the window lives and is checked only after
// the desk is gone.
class GuiProductionReportMenu : public ::testing::TestWithParam<testkit::Mode> {};

// Both rows are opened on one desk, one after the other, and each callback looks at its window
// while it is open. The callbacks only record, and the expectations follow the teardown.
TEST_P(GuiProductionReportMenu, TheReportAndTheLimitCardOpenWithTheFocusInTheDate) {
    const auto shots = apptests::MenuShots("production-report-menu");
    testkit::TestServer server("gui-production-report-menu");
    qtfe::QtFrontEnd fe;
    ui::App().Reset();
    std::vector<std::string> modals;
    std::string caption;
    // Each flag starts at the value that fails its check. production starts true because false is
    // expected, so a callback that never ran cannot pass for a hidden group.
    bool child = false, focus = false, shot = false, production = true, cardShot = false;
    {
        // The inner scope destroys the desk before the application is reset and the results are
        // read. modals is declared outside it because the desk writes to it and it is still read
        // afterwards.
        apptests::MenuWindowDesk desk(server, GetParam(), modals);
        desk.Open<production::TOPLForm>(1, 380, 3712, "Отчет за производство на готова продукция",
                                        [&](production::TOPLForm& w) {
                                            caption = w.Caption();
                                            child = w.GetFormStyle() == ui::FormStyle::MDIChild;
                                            // Comparing addresses proves that the focus is in this
                                            // window's own DataE and not in a control that merely
                                            // looks like it.
                                            focus = w.ActiveControl() == &w.DataE;
                                            fe.Flush();
                                            shot = fe.SaveWindowImage(
                                                w, (shots / "production-report-3712.png").string());
                                        });
        // The same form class serves both rows, so the type proves nothing here. The visibility of
        // ProGB is what tells the limit card from the report.
        desk.Open<production::TOPLForm>(
            1, 390, 3911, "Лимитна карта за полуфабрикати", [&](production::TOPLForm& w) {
                production = w.ProGB.Visible();
                fe.Flush();
                cardShot = fe.SaveWindowImage(w, (shots / "limit-card-3911.png").string());
            });
    }
    ui::App().Reset();
    // front() is evaluated only when the check fails, which means the list is not empty, so the
    // message is never taken from an empty vector.
    EXPECT_TRUE(modals.empty()) << modals.front();
    EXPECT_EQ(caption, "Отчет за производство на готова продукция");
    EXPECT_TRUE(child);
    EXPECT_TRUE(focus);
    EXPECT_TRUE(shot);
    EXPECT_FALSE(production);
    EXPECT_TRUE(cardShot);
}

// The dialog is made directly instead of through a menu row. The desk is still set up first, and
// since d is declared after it, the dialog is destroyed before the desk.
TEST_P(GuiProductionReportMenu, TheProductLineDialogIsLookedAt) {
    const auto shots = apptests::MenuShots("production-report-menu");
    testkit::TestServer server("gui-production-report-line");
    qtfe::QtFrontEnd fe;
    ui::App().Reset();
    std::vector<std::string> modals;
    bool shot = false;
    {
        apptests::MenuWindowDesk desk(server, GetParam(), modals);
        auto d = ui::MakeForm<production::TOPLIzdKForm>();
        d->Show();
        d->NMatE.SetFocus();
        fe.Flush();
        shot = fe.SaveWindowImage(*d, (shots / "product-line.png").string());
        d->Close();
    }
    ui::App().Reset();
    EXPECT_TRUE(shot);
}

// Shows the same dialog under packing settings and checks which controls change: the order and
// operation fields appear and the button for adding by hand does not.
TEST_P(GuiProductionReportMenu, TheProductLineDialogOfAPackingWorkstationIsLookedAt) {
    const auto shots = apptests::MenuShots("production-report-menu");
    testkit::TestServer server("gui-production-report-packing");
    // The settings are stored under a menu row and a number, here for the rows 380/3712 and
    // 390/3912. They are written before the desk and the dialog exist, so they are in place
    // whenever either reads them.
    testkit::SetFirmSetting(server, 1, 380, 3712, 27, "1");
    testkit::SetFirmSetting(server, 1, 390, 3912, 117, "Навиване;Рязане;Печат@0");
    testkit::SetFirmSetting(server, 1, 390, 3912, 118, "Машина 1;Машина 2");
    qtfe::QtFrontEnd fe;
    ui::App().Reset();
    std::vector<std::string> modals;
    // order and hand start opposite to what is expected, so both must really be read from the
    // dialog for the case to pass.
    bool shot = false, order = false, hand = true;
    {
        apptests::MenuWindowDesk desk(server, GetParam(), modals);
        // The operation lives in the shared data module, not in the dialog, so it has to be set
        // before the dialog is made.
        DataModule()->ProdOperation = 1;
        auto d = ui::MakeForm<production::TOPLIzdKForm>();
        d->Show();
        fe.Flush();
        // One flag covers both controls and is true only if both are visible.
        order = d->ProdOrder.Visible() && d->Operation.Visible();
        hand = d->NewBtn.Visible();
        shot = fe.SaveWindowImage(*d, (shots / "product-line-packing.png").string());
        d->Close();
        // Put back by hand because the value is shared and would outlast the dialog.
        DataModule()->ProdOperation = 0;
    }
    ui::App().Reset();
    EXPECT_TRUE(order);
    EXPECT_FALSE(hand);
    EXPECT_TRUE(shot);
}

// Shows the materials dialog in its two variants, which differ in Report.Classic, and saves a
// picture of each.
TEST_P(GuiProductionReportMenu, TheMaterialsDialogIsLookedAt) {
    const auto shots = apptests::MenuShots("production-report-menu");
    testkit::TestServer server("gui-production-report-materials");
    // OR IGNORE keeps a warehouse 1 that is already there instead of failing on its key. The
    // dialogs below refer to this warehouse by its number.
    server.FirmExec("INSERT OR IGNORE INTO DBKart.Skld (Id, Text_Text) VALUES ('1', 'Основен "
                    "склад')");
    qtfe::QtFrontEnd fe;
    ui::App().Reset();
    std::vector<std::string> modals;
    bool shot = false, cardShot = false, warehouse = true;
    {
        apptests::MenuWindowDesk desk(server, GetParam(), modals);
        // Makes a fresh dialog on each call, so nothing set for the classic variant reaches the
        // other one. The result is the success of the picture, kept in saved because the dialog is
        // closed before the return.
        const auto look = [&](bool classic, const std::string& file) {
            auto d = ui::MakeForm<production::TOVloMLForm>();
            d->Report.Classic = classic;
            d->Report.Sklad = "1";
            d->Report.Data = "05.06.2019";
            d->OstatukKol = 12.5;
            // Called after the report fields and the remaining quantity are filled, so the
            // initialisation finds this call's values and not the defaults.
            d->FormInit(0, "");
            d->NRL.SetCaption("1");
            d->Show();
            fe.Flush();
            const bool saved = fe.SaveWindowImage(*d, (shots / file).string());
            // Only the classic call records the warehouse field. The second call leaves the flag
            // alone, so the final check speaks of the classic variant.
            if (classic)
                warehouse = d->NSkladE.Visible();
            d->Close();
            return saved;
        };
        shot = look(true, "materials-3712.png");
        cardShot = look(false, "materials-3911.png");
    }
    ui::App().Reset();
    EXPECT_TRUE(shot);
    EXPECT_TRUE(cardShot);
    EXPECT_FALSE(warehouse);
}

// Supplies the modes. A TEST_P body has no parameter of its own and does not run without an
// instantiation.
PELVA_BOTH_MODES(GuiProductionReportMenu);

} // namespace gui_production_report_menu_test
} // namespace app
