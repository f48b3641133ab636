// The sales-price check from the main menu on the Qt front end (offscreen), on both roads:
// 3/313/3143 opens "Проверка на продажбите по ценова листа" as an MDI child; a period typed and
// "Справка" fill its grid, an empty one on a new firm.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/tests/MenuWindowDesk.h"
#include "platform/qt/QtFrontEnd.h"
#include "platform/ui/Application.h"
#include "reports/trade/prices/SalesPriceCheck.h"
#include "testing/BothModes.h"
#include "testing/TestServer.h"

namespace app {
namespace gui_sales_price_check_menu_test {

using apptests::TypeInto;

class GuiSalesPriceCheckMenu : public ::testing::TestWithParam<testkit::Mode> {};

TEST_P(GuiSalesPriceCheckMenu, OpensAsAChildWindowAndChecksAPeriod) {
    const auto shots = apptests::MenuShots("sales-price-check-menu");
    testkit::TestServer server("gui-sales-price-check-menu");
    qtfe::QtFrontEnd fe;
    ui::App().Reset();
    std::vector<std::string> modals;
    std::string caption;
    bool child = false, shot = false, active = false;
    int rows = -1;
    {
        apptests::MenuWindowDesk desk(server, GetParam(), modals);
        desk.Open<trade::TCheckSellPrices_frm>(
            3, 313, 3143, "Проверка на продажбите по ценова листа",
            [&](trade::TCheckSellPrices_frm& w) {
                caption = w.Caption();
                child = w.GetFormStyle() == ui::FormStyle::MDIChild;
                TypeInto(w.FromDate, "01.03.2026");
                TypeInto(w.ToDate, "31.03.2026");
                w.BitBtn1.SetFocus();
                w.BitBtn1.Click();
                ui::App().ProcessMessages();
                active = w.RSTB.Active();
                rows = w.DBGrid1.RowCount();
                fe.Flush();
                shot = fe.SaveWindowImage(w, (shots / "sales-price-check-3143.png").string());
            });
    }
    ui::App().Reset();
    EXPECT_TRUE(modals.empty()) << modals.front();
    EXPECT_EQ(caption, "Проверка на продажбите по ценова листа");
    EXPECT_TRUE(child);
    EXPECT_TRUE(active);
    EXPECT_EQ(rows, 0);
    EXPECT_TRUE(shot);
}

INSTANTIATE_TEST_SUITE_P(, GuiSalesPriceCheckMenu,
                         ::testing::Values(testkit::Mode::Local, testkit::Mode::Server),
                         testkit::ParamName);

} // namespace gui_sales_price_check_menu_test
} // namespace app
