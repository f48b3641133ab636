// The reprint of a warehouse receipt opened from the main menu's row 3/312/771 on the Qt front
// end (offscreen): the number step "Разписка №" over the receipts' register comes up with no
// summary window; "Изход" ends the reprint and prints nothing.
#include <gtest/gtest.h>

#include <string>

#include "app/tests/MenuWindowDesk.h"
#include "app/tests/ReportMenuSteps.h"
#include "common/TUniABoxForm.h"

namespace app {
namespace gui_stock_reprints_menu_test {

TEST(GuiStockReprintsMenu, TheReceiptReprintAsksTheReceiptNumber) {
    const auto shots = apptests::MenuShots("stock-reprints-menu");
    std::string label;
    bool shot = false;
    const ReportFirstStep seen = OpenReportToItsFirstStep<common::TUniABoxForm>(
        "gui-stock-reprints-menu", 3, 312, 771, "Повторен печат на складова разписка",
        std::function<void(common::TUniABoxForm&, qtfe::QtFrontEnd&)>(
            [&](common::TUniABoxForm& s, qtfe::QtFrontEnd& fe) {
                label = s.KindL.Caption();
                shot = fe.SaveWindowImage(s, (shots / "receipt-reprint-312-771.png").string());
                s.ExitBtn.Click();
            }));
    EXPECT_TRUE(seen.Asked);
    EXPECT_EQ(label, "Разписка №");
    EXPECT_TRUE(seen.Title.empty());
    EXPECT_FALSE(seen.InfoLeftOpen);
    EXPECT_TRUE(shot);
}

} // namespace gui_stock_reprints_menu_test
} // namespace app
