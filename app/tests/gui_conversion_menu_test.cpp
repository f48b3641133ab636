// The file conversions from the main menu on the Qt front end (offscreen), on both roads, on the
// firm of a first start: 1/805/855 opens the monthly postings window with its start row 2 and
// imports two postings on the seeded accounts 401 and 501 from a file; 3/312/7174 opens the
// conversion window's stock panel. Both windows are saved as pictures under <out>/conversion.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "app/BuiltFeatures.h"
#include "app/tests/MenuWindowDesk.h"
#include "exchange/conversion/TExcel2mes_frm.h"
#include "exchange/conversion/TYoskImport_Frm.h"
#include "platform/qt/QtFrontEnd.h"
#include "platform/ui/Application.h"
#include "platform/ui/Timer.h"
#include "testing/BothModes.h"
#include "testing/ReportTestUtil.h"
#include "testing/TestServer.h"

namespace app {
namespace gui_conversion_menu_test {

// Each mode runs the same walk on its own test server: the desk opens the two windows one after
// the other, and the callback given to each open copies what it sees into locals declared outside
// the inner block. A repeating timer answers the message box meanwhile, since the callback itself
// is busy with the click that leads to it. The expectations stand after the block, when the desk
// is gone, so they work only on those copies and on a direct query of the firm's database.
class GuiConversionMenu : public ::testing::TestWithParam<testkit::Mode> {
protected:
    // The mode goes into the file name, so the second run does not overwrite the first one's
    // picture: "sheet" gives conversion-sheet-local.png and conversion-sheet-server.png.
    std::string Shot(const std::string& name) const {
        return (apptests::MenuShots("conversion") /
                ("conversion-" + name +
                 (GetParam() == testkit::Mode::Local ? "-local" : "-server") + ".png"))
            .string();
    }
};

TEST_P(GuiConversionMenu, TheMonthlyPostingsWindowAndTheStockPanel) {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    reporttest::TempDir dir;
    const std::string file = dir.File("postings.csv");
    // The unnamed stream is destroyed at the end of the statement, which closes the file before
    // the window reads it. Binary mode keeps the \r\n as written. The first row has a semicolon
    // inside its text while commas part the fields, and its amounts have decimals where the second
    // row's have none.
    std::ofstream(file, std::ios::binary)
        << "Покупка; дребни,401,1,,,,,,100.00,501,,,,,,,100.00\r\n"
           "Втора,401,1,,,,,,50,501,,,,,,,50\r\n";
    testkit::TestServer server("gui-conversion-menu");
    qtfe::QtFrontEnd fe;
    ui::App().Reset();
    std::vector<std::string> modals, messages;
    std::string startRow;
    bool sheetShot = false, panelShot = false, panelShown = false;
    // Starts at a value the window does not give, so a callback that never ran cannot pass for the
    // expected 100.
    int tag = -1;
    {
        apptests::MenuWindowDesk desk(server, GetParam(), modals);
        RegisterBuiltFeatures();
        // The closing message is the front end's own box.
        ui::Timer answer(nullptr, "AnswerTheMessageBox");
        answer.SetInterval(40);
        // Most ticks find no box and get an empty result, so only a box that was really answered
        // adds its text.
        answer.OnTimer = [&](ui::Component&) {
            if (const auto text = fe.AnswerMessageBox())
                messages.push_back(*text);
        };
        answer.SetEnabled(true);
        desk.Open<exchange::TExcel2mes_frm>(1, 805, 855, "855. Импорт на месечни данни",
                                            [&](exchange::TExcel2mes_frm& w) {
                                                // Read before anything is typed, so it is the
                                                // window's own starting value.
                                                startRow = w.StRow.Text();
                                                apptests::TypeInto(w.FName, file);
                                                fe.ClickControl(w.BitBtn1);
                                                fe.ClickControl(w.Mformat);
                                                // Year, month and the number in MesDanni come back
                                                // in the query below as Godina 2026, Mesec 7 and
                                                // NInf '5'.
                                                apptests::TypeInto(w.God, "2026");
                                                apptests::TypeInto(w.Mes, "7");
                                                apptests::TypeInto(w.MesDanni, "5");
                                                fe.Flush();
                                                sheetShot = fe.SaveWindowImage(w, Shot("sheet"));
                                                fe.ClickControl(w.GenBtn);
                                                ui::App().ProcessMessages();
                                            });
        desk.Open<exchange::TYoskImport_Frm>(3, 312, 7174,
                                             "7174. Импорт на наличности от външен файл",
                                             [&](exchange::TYoskImport_Frm& w) {
                                                 tag = w.skled.Tag();
                                                 panelShown = w.NalPan.Visible();
                                                 // Ends true only when the stock panel is visible and
                                                 // YoskBtn is hidden; one without the other fails.
                                                 panelShown = panelShown && !w.YoskBtn.Visible();
                                                 fe.Flush();
                                                 panelShot = fe.SaveWindowImage(w, Shot("panel"));
                                             });
        answer.SetEnabled(false);
    }
    ui::App().Reset();
    EXPECT_EQ(startRow, "2");
    EXPECT_TRUE(sheetShot);
    // Comparing the whole list also proves that exactly one box appeared.
    EXPECT_EQ(messages, std::vector<std::string>{"Импорирането завърши\r\nПроблеми с типовете "
                                                 "данни: 0\r\nИмпортирани записи: 2"});
    // Both file rows carry 401 and 501, so the two imported records must be found as two rows
    // here, whatever the message claims.
    EXPECT_EQ(server.OpenFirm()
                  ->Db()
                  .QueryValue("SELECT COUNT(*) FROM DBSys.MesO WHERE Godina = 2026 AND Mesec = 7 "
                              "AND NInf = '5' AND SmDt = '401' AND SmKt = '501'")
                  .AsInteger(),
              2);
    EXPECT_EQ(tag, 100);
    EXPECT_TRUE(panelShown);
    EXPECT_TRUE(panelShot);
    // The streamed text is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(modals.empty()) << modals.front();
}

INSTANTIATE_TEST_SUITE_P(, GuiConversionMenu,
                         ::testing::Values(testkit::Mode::Local, testkit::Mode::Server),
                         testkit::ParamName);

} // namespace gui_conversion_menu_test
} // namespace app
