// The receivables analysis from the main menu on the Qt front end (offscreen): row 3/310/3109
// opens "Анализ на Вземанията"; a customer's invoice posted through the server's save shows
// under "Контрагент" for March 2024 with its remaining amount, and the window is saved as a
// picture.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analysis/trade/TInteraktivZadal_frm.h"
#include "app/BuiltFeatures.h"
#include "app/tests/MenuWindowDesk.h"
#include "common/ClientSession.h"
#include "ledger/posting/ManualPosting.h"
#include "platform/qt/QtFrontEnd.h"
#include "platform/ui/Application.h"
#include "platform/ui/Keys.h"
#include "testing/ManualPostingDocuments.h"
#include "testing/SavedDocuments.h"

namespace app {
namespace gui_debts_analysis_menu_test {

// Posts a customer's document through the server's save, then opens the receivables analysis for
// the same month and reads what it shows for that customer. The posting has its own short-lived
// workstation, which is gone before the desk for the menu walk is made. The window's callback
// copies titles, row count and fields into locals, and these are checked after everything is
// closed.
TEST(GuiDebtsAnalysisMenu, OpensReceivablesAndShowsTheCustomersRemainder) {
    const auto shots = apptests::MenuShots("debts-analysis-menu");
    testkit::TestServer server("gui-debts-analysis-menu");
    qtfe::QtFrontEnd fe;
    ui::App().Reset();
    std::vector<std::string> modals;
    std::string title, caption, level, client, ostatyk;
    bool shot = false, saved = false;
    int rows = 0;
    {
        const std::vector<std::string> k1{"1", "100", "", "", ""};
        const std::vector<std::string> none{"", "", "", "", ""};
        {
            testkit::Workstation ws(server, testkit::Mode::Local);
            std::int64_t sar1 = 0, sar2 = 0;
            // Account 411 gets 240 against 702 and then 40 comes off it against 501, both with the
            // customer values in k1. The remainder is 240 - 40 = 200, the amount expected in
            // Ostatyk.
            saved =
                testkit::SaveThroughSobra(ws.Proxy(), ledger::kManualPostingNed,
                                          testkit::DocumentStream(testkit::ManualPostingDocument(
                                              {{{"411", "240", k1}, {"702", "240", none}},
                                               {{"501", "40", none}, {"411", "40", k1}}},
                                              "12.03.2024")),
                                          sar1, sar2);
        }
        apptests::MenuWindowDesk desk(server, testkit::Mode::Local, modals);
        RegisterBuiltFeatures();
        // The session's year and month must match the document's date, 12.03.2024, for the
        // analysis to cover it.
        common::CurrentSession().WorkYear = 2024;
        common::CurrentSession().WorkMonth = 3;
        desk.Open<analysis::TInteraktivZadal_frm>(
            3, 310, 3109, "Вземания", [&](analysis::TInteraktivZadal_frm& w) {
                // Label7 is read before F2 is pressed; the window caption and Label9 are read
                // after it, when they name the level "Контрагенти".
                title = w.Label7.Caption();
                w.RGVid.SetItemIndex(0);
                w.PressKey(ui::VK_F2);
                ui::App().ProcessMessages();
                caption = w.Caption();
                level = w.Label9.Caption();
                rows = w.DBGrid1.RowCount();
                // With an empty list no field is read; client and ostatyk stay empty and the
                // checks report it.
                if (rows > 0) {
                    client = w.DBGrid1.FieldTextAt(0, "ID_Klient");
                    ostatyk = w.Level().FieldByName("Ostatyk").AsString();
                }
                fe.Flush();
                shot = fe.SaveWindowImage(w, (shots / "debts-analysis.png").string());
            });
    }
    ui::App().Reset();
    // A failed save does not stop the test, so this check tells a posting that was not saved from
    // an analysis that does not show it.
    EXPECT_TRUE(saved);
    EXPECT_EQ(title, "Анализ на Вземанията");
    EXPECT_EQ(caption, "Анализ на Вземанията - Контрагенти");
    EXPECT_EQ(level, "Справка по Контрагенти");
    EXPECT_EQ(rows, 1);
    EXPECT_EQ(client, "1");
    EXPECT_EQ(ostatyk, "200");
    EXPECT_TRUE(shot);
    EXPECT_TRUE(modals.empty());
}

} // namespace gui_debts_analysis_menu_test
} // namespace app
