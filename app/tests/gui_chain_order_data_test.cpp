// The chain's order-data dialog on the Qt front end (offscreen): it shows the table's captions
// and values in its grid, and a value typed into the grid and left in edit is saved by "ОК".
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "common/ClientSession.h"
#include "platform/core/Paths.h"
#include "platform/data/Database.h"
#include "platform/data/MemTable.h"
#include "platform/data/Session.h"
#include "platform/qt/QtFrontEnd.h"
#include "platform/ui/Application.h"
#include "printing/ChainPrints.h"
#include "printing/TFmPrnForMetroFk.h"
#include "testing/GuiSteps.h"
#include "testing/TestServer.h"
#include "testing/Workstation.h"

namespace app {
namespace gui_chain_order_data_test {

namespace fs = std::filesystem;

// Answers the order-data dialog from a GuiSteps callback while AskChainOrderData waits for it,
// then looks in the database for the typed value. The callback types into the grid and clicks OK
// without leaving the cell, so the value is stored only if OK also takes over an edit still in
// progress.
TEST(GuiChainOrderData, AValueTypedIntoTheGridIsSavedByOk) {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    const char* out = std::getenv("PELVA_TEST_OUT");
    const fs::path shots = fs::path(out ? out : core::TempRoot()) / "chain-order-data";
    fs::create_directories(shots);
    testkit::TestServer server("gui-chain-order-data");
    qtfe::QtFrontEnd fe;
    ui::App().Reset();
    bool shot = false, answered = false, result = false;
    int rows = 0;
    std::string caption;
    {
        testkit::Workstation ws(server, testkit::Mode::Local);
        common::CurrentSession().CurrentUserNo = 1;
        testkit::GuiSteps steps([&] {
            auto* d = dynamic_cast<printing::TFmPrnForMetroFk*>(ui::App().ActiveModalForm());
            // The answered flag makes the callback act once, even if it runs again before the
            // dialog has closed.
            if (d == nullptr || answered)
                return;
            answered = true;
            caption = d->Caption();
            rows = d->DBCtrlGrid1.RowCount();
            // The cell chosen here is the Zip of the row with Id '1', as the query at the end
            // shows.
            d->DBCtrlGrid1.UserSelectCell(1, 1);
            d->DBCtrlGrid1.UserSetText("0042");
            fe.Flush();
            shot = fe.SaveWindowImage(*d, (shots / "order-data.png").string());
            d->OKBtn.Click();
        });
        steps.Start();
        std::unique_ptr<data::MemTable> data;
        // The last argument ends the dialog's caption.
        result = printing::AskChainOrderData(data, "tbBilla", "Billa");
        steps.Stop();
    }
    ui::App().Reset();
    EXPECT_TRUE(result);
    EXPECT_EQ(caption, "Данни за фактурата Billa");
    EXPECT_EQ(rows, 6);
    EXPECT_TRUE(shot);
    // Read after the workstation's block has ended, so the value must have reached the table
    // itself. Comparing it as text also proves that the leading zeros of "0042" are kept.
    EXPECT_EQ(server.OpenFirm()
                  ->Db()
                  .QueryValue("SELECT Zip FROM DBKart.tbBilla WHERE Id = '1'")
                  .AsString(),
              "0042");
}

} // namespace gui_chain_order_data_test
} // namespace app
