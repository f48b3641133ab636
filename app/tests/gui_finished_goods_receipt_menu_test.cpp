// The receipt of finished goods from the main menu on the Qt front end (offscreen), on both
// roads: 1/380/3818 opens "Заскладяване на готова продукция" as an MDI child with the focus in
// the accounting date.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/tests/MenuWindowDesk.h"
#include "platform/qt/QtFrontEnd.h"
#include "platform/ui/Application.h"
#include "production/TZGPForm.h"
#include "testing/BothModes.h"
#include "testing/TestServer.h"

namespace app {
namespace gui_finished_goods_receipt_menu_test {

class GuiFinishedGoodsReceiptMenu : public ::testing::TestWithParam<testkit::Mode> {};

TEST_P(GuiFinishedGoodsReceiptMenu, TheMenuOpensTheWindowWithTheFocusInTheAccountingDate) {
    const auto shots = apptests::MenuShots("finished-goods-receipt-menu");
    testkit::TestServer server("gui-finished-goods-receipt-menu");
    server.FirmExec("INSERT OR REPLACE INTO DBSys.ASYS (VidRab, SubRab, Nomer, VidNastr, Nastr) "
                    "VALUES (6, 30, 311, 13, '611')");
    qtfe::QtFrontEnd fe;
    ui::App().Reset();
    std::vector<std::string> modals;
    std::string caption;
    bool child = false, shot = false, focus = false;
    {
        apptests::MenuWindowDesk desk(server, GetParam(), modals);
        desk.Open<production::TZGPForm>(
            1, 380, 3818, "Заскладяване на готова продукция", [&](production::TZGPForm& w) {
                caption = w.Caption();
                child = w.GetFormStyle() == ui::FormStyle::MDIChild;
                focus = w.ActiveControl() == &w.SchDataE;
                fe.Flush();
                shot = fe.SaveWindowImage(w, (shots / "finished-goods-receipt-3818.png").string());
            });
    }
    ui::App().Reset();
    EXPECT_TRUE(modals.empty()) << modals.front();
    EXPECT_EQ(caption, "Заскладяване на готова продукция");
    EXPECT_TRUE(child);
    EXPECT_TRUE(focus);
    EXPECT_TRUE(shot);
}

INSTANTIATE_TEST_SUITE_P(, GuiFinishedGoodsReceiptMenu,
                         ::testing::Values(testkit::Mode::Local, testkit::Mode::Server),
                         testkit::ParamName);

} // namespace gui_finished_goods_receipt_menu_test
} // namespace app
