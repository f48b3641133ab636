// The packing order from the main menu on the Qt front end (offscreen), on both roads: 1/300/346
// opens "Поръчка за опаковане" as an MDI child with the focus in the date, "+" there gives
// today, "Въвеждане" opens the line dialog "Избор на продукт" with the focus on the customer, and
// both windows are saved as pictures.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/tests/MenuWindowDesk.h"
#include "platform/core/Clock.h"
#include "platform/core/DateTime.h"
#include "platform/core/Format.h"
#include "platform/qt/QtFrontEnd.h"
#include "platform/ui/Application.h"
#include "production/packing/TPackingOrder_Frm.h"
#include "testing/BothModes.h"
#include "testing/TestServer.h"
#include "testing/WorkYear.h"
#include "testing/day/TestDay.h"

namespace app {
namespace gui_packing_order_menu_test {

class GuiPackingOrderMenu : public ::testing::TestWithParam<testkit::Mode> {};

TEST_P(GuiPackingOrderMenu, TheMenuRowOpensTheOrderAndItsLineDialog) {
    const auto shots = apptests::MenuShots("packing-order-menu");
    testkit::TestServer server("gui-packing-order-menu");
    // Today lies in the open period and in a VAT period.
    const auto today = core::DecodeDate(testkit::Today());
    const std::string month = core::FormatDateTime("yyyy-mm", testkit::Today());
    server.FirmExec("INSERT OR REPLACE INTO DBSys.DDS_Period VALUES (" +
                    std::to_string(today.year) + ", " + std::to_string(today.month) + ", '" +
                    month + "-01', '" + core::ToIsoDate(core::EndOfMonth(testkit::Today())) + "')");
    qtfe::QtFrontEnd fe;
    ui::App().Reset();
    std::vector<std::string> modals;
    std::string caption, focused, date, dialogFocus;
    bool child = false, shot = false, dialogShot = false;
    {
        apptests::MenuWindowDesk desk(server, GetParam(), modals, [&](ui::Form& d) {
            dialogFocus = d.ActiveControl() ? d.ActiveControl()->Name() : "";
            fe.Flush();
            dialogShot = fe.SaveWindowImage(d, (shots / "PackOrderInputRow_Frm.png").string());
        });
        testkit::UseWorkYear({.Year = today.year});
        desk.Open<production::TPackingOrder_Frm>(
            1, 300, 346, "Поръчка за опаковане", [&](production::TPackingOrder_Frm& w) {
                caption = w.Caption();
                child = w.GetFormStyle() == ui::FormStyle::MDIChild;
                focused = w.ActiveControl() ? w.ActiveControl()->Name() : "";
                w.SchData.SetFocus();
                fe.SendText("+");
                ui::App().ProcessMessages();
                date = w.SchData.Text();
                w.InputBtn.SetFocus();
                w.InputBtn.Click();
                ui::App().ProcessMessages();
                fe.Flush();
                shot = fe.SaveWindowImage(w, (shots / "PackingOrder_Frm-346.png").string());
            });
    }
    ui::App().Reset();
    EXPECT_EQ(caption, "Поръчка за опаковане");
    EXPECT_TRUE(child);
    EXPECT_EQ(focused, "SchData");
    EXPECT_EQ(date, core::FormatDateTime("dd.mm.yyyy", testkit::Today()));
    ASSERT_EQ(modals.size(), 1u) << modals.front();
    EXPECT_EQ(modals.front(), "PackOrderInputRow_Frm: Избор на продукт");
    EXPECT_EQ(dialogFocus, "CustId_ed");
    EXPECT_TRUE(shot);
    EXPECT_TRUE(dialogShot);
}

INSTANTIATE_TEST_SUITE_P(, GuiPackingOrderMenu,
                         ::testing::Values(testkit::Mode::Local, testkit::Mode::Server),
                         testkit::ParamName);

} // namespace gui_packing_order_menu_test
} // namespace app
