// The expenses-by-element analysis from the main menu on the Qt front end (offscreen): row
// 3/310/3108 opens "Анализ на разходите по елементи" with 6111 in the accounts field; the
// working month of 611 builds its analytic report, and the window is saved as a picture.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analysis/accounts/TInteraktivRazhodi_El_frm.h"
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
namespace gui_expense_analysis_menu_test {

// Posts one document through a workstation of its own, then opens the analysis window from the
// menu on the same server and asks for the report with F2. The session's working month has to
// cover the document's date, or the report would have nothing to show. Texts are copied out of the
// window while it is open and compared after the desk has ended.
TEST(GuiExpenseAnalysisMenu, OpensWithTheDefaultAccountAndBuildsTheAnalyticReport) {
    const auto shots = apptests::MenuShots("expense-analysis-menu");
    testkit::TestServer server("gui-expense-analysis-menu");
    qtfe::QtFrontEnd fe;
    ui::App().Reset();
    std::vector<std::string> modals;
    std::string caption, accounts, level, turnover;
    bool saved = false, shot = false;
    {
        // Five empty analytic fields, for the 501 side that carries none.
        const std::vector<std::string> none{"", "", "", "", ""};
        std::int64_t sar1 = 0, sar2 = 0;
        {
            // The workstation ends with this block, before the desk sets up its own.
            testkit::Workstation ws(server, testkit::Mode::Local);
            // 120 stands on 611 with the analytics A and U1 against 501. That same 120 is the
            // turnover expected in Edit3.
            saved = testkit::SaveThroughSobra(
                ws.Proxy(), ledger::kManualPostingNed,
                testkit::DocumentStream(testkit::ManualPostingDocument(
                    {{{"611", "120", {"A", "U1", "", "", ""}}, {"501", "120", none}}},
                    "12.03.2024")),
                sar1, sar2);
        }
        apptests::MenuWindowDesk desk(server, testkit::Mode::Local, modals);
        RegisterBuiltFeatures();
        // March 2024 is the month of the document dated 12.03.2024. It is set before the window
        // opens.
        common::CurrentSession().WorkYear = 2024;
        common::CurrentSession().WorkMonth = 3;
        desk.Open<analysis::TInteraktivRazhodi_El_frm>(
            3, 310, 3108, "Анализ на разходите по елементи",
            [&](analysis::TInteraktivRazhodi_El_frm& w) {
                caption = w.Caption();
                // The default account is read first, because the next line replaces it with 611,
                // the account that was posted to.
                accounts = w.FL_Smetki.Text();
                w.FL_Smetki.SetText("611");
                w.PressKey(ui::VK_F2);
                ui::App().ProcessMessages();
                level = w.LSpr.Caption();
                turnover = w.Edit3.Text();
                fe.Flush();
                shot = fe.SaveWindowImage(w, (shots / "expense-analysis.png").string());
            });
    }
    ui::App().Reset();
    EXPECT_TRUE(saved);
    EXPECT_EQ(caption, "Анализ на разходите по елементи");
    EXPECT_EQ(accounts, "6111");
    EXPECT_EQ(level, "АНАЛИТИЧНА СПРАВКА");
    EXPECT_EQ(turnover, "120");
    EXPECT_TRUE(shot);
    // An empty list means that no dialog came up on the way from the menu row to the report.
    EXPECT_TRUE(modals.empty()) << (modals.empty() ? "" : modals.front());
}

} // namespace gui_expense_analysis_menu_test
} // namespace app
