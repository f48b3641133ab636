// The dialog that adds batches to a customer order on the Qt front end (offscreen), on both
// roads: an order of 10 of the seed's goods; the stock warehouse answered, the row dialog left
// as it came, so the line's whole quantity stays on the order's code; the dialog with its
// customer and dates panels and the list is saved as a picture and must fit 800 pixels.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analysis/trade/TZaqvka2Partidi.h"
#include "app/tests/MenuWindowDesk.h"
#include "platform/core/DateTime.h"
#include "platform/qt/QtFrontEnd.h"
#include "platform/ui/Application.h"
#include "reporting/FixedCodeForms.h"
#include "testing/BothModes.h"
#include "testing/CustomerOrders.h"
#include "testing/TestServer.h"

namespace app {
namespace gui_order_batches_window_test {

class GuiOrderBatchesWindow : public ::testing::TestWithParam<testkit::Mode> {};

TEST_P(GuiOrderBatchesWindow, ShowsTheOrderAndItsLine) {
    const auto shots = apptests::MenuShots("order-batches-window");
    testkit::TestServer server("gui-order-batches-window");
    server.FirmExec("INSERT OR REPLACE INTO DBKart.Klienty (Id, Text_Text, Sity, Addr) VALUES "
                    "('K1', 'Клиент едно ООД', 'София', 'ул. Примерна 1');"
                    "INSERT OR REPLACE INTO DBKart.Skld (Id, Text_Text) VALUES ('01', "
                    "'Централен');"
                    "INSERT OR REPLACE INTO DBKart.Mat (Id, Text_Text, Smetka304) VALUES ('M1', "
                    "'Стока едно', '304')");
    testkit::StoreCustomerOrder(server, "20", "K1", core::EncodeDate(2024, 3, 5),
                                {{"01", "M1", "304", 10, 2.5, "1"}});
    auto firm = server.OpenFirm();
    const std::int64_t sar1 =
        firm->Db().QueryValue("SELECT Sar1 FROM DBSys.F_Zaiavki WHERE NDoc = '20'").AsLargeInt();
    const std::int64_t sar2 =
        firm->Db().QueryValue("SELECT Sar2 FROM DBSys.F_Zaiavki WHERE NDoc = '20'").AsLargeInt();
    firm.reset();
    qtfe::QtFrontEnd fe;
    ui::App().Reset();
    std::vector<std::string> modals;
    bool shot = false;
    int width = 0, rows = -1;
    {
        apptests::MenuWindowDesk desk(server, GetParam(), modals, [&](ui::Form& f) {
            if (auto* w = dynamic_cast<reporting::TSkladForm*>(&f)) {
                w->NSkladE.SetText("01");
                w->BitBtn1.Click();
            } else if (auto* d = dynamic_cast<analysis::TZaqvka2Partidi*>(&f)) {
                rows = d->TempCDS ? d->TempCDS->RecordCount() : -1;
                width = d->Width();
                fe.Flush();
                shot = fe.SaveWindowImage(f, (shots / "order-batches.png").string());
            }
        });
        analysis::AddBatchesToOrder(sar1, sar2, 2024, 3, "20", "05.03.2024");
    }
    ui::App().Reset();
    EXPECT_TRUE(shot);
    EXPECT_EQ(rows, 1);
    EXPECT_GT(width, 0);
    EXPECT_LE(width, 800);
}

INSTANTIATE_TEST_SUITE_P(, GuiOrderBatchesWindow,
                         ::testing::Values(testkit::Mode::Local, testkit::Mode::Server),
                         testkit::ParamName);

} // namespace gui_order_batches_window_test
} // namespace app
