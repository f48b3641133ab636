// The price analysis from the main menu on the Qt front end (offscreen): row 3/310/3111 opens
// "Анализ на цените"; "Ценови листи" shows the chooser over the seeded price list, and its
// Cancel builds nothing. Both windows are saved as pictures.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analysis/trade/TInterCeniList_Frm.h"
#include "analysis/trade/TInterCeni_Frm.h"
#include "app/BuiltFeatures.h"
#include "app/tests/MenuWindowDesk.h"
#include "common/ClientSession.h"
#include "platform/qt/QtFrontEnd.h"
#include "platform/ui/Application.h"

namespace app {
namespace gui_price_analysis_menu_test {

// Two callbacks share the work: the one given to Open fills in the period and presses the button,
// and the one given to the desk reads the chooser that this button brings up. The chooser is
// therefore handled while Button1Click is still running, and the number of fills is read after it
// returns. The results are compared once the desk has been destroyed.
TEST(GuiPriceAnalysisMenu, OpensThePriceAnalysisAndTheListChooser) {
    const auto shots = apptests::MenuShots("price-analysis-menu");
    testkit::TestServer server("gui-price-analysis-menu");
    qtfe::QtFrontEnd fe;
    ui::App().Reset();
    std::vector<std::string> modals;
    std::string caption, chooser, header;
    bool shot = false, chooserShot = false;
    // The counters start at -1, a value that tells a window never reached from a real count of 0.
    int fills = -1, lists = -1, width = 0;
    {
        apptests::MenuWindowDesk desk(server, testkit::Mode::Local, modals, [&](ui::Form& f) {
            // Other modal windows are passed over here, but they still count in the size check of
            // the modals list at the end.
            if (auto* c = dynamic_cast<analysis::TInterCeniList_Frm*>(&f)) {
                chooser = c->Caption();
                lists = c->CDS.RecordCount();
                const auto cols = c->DBGrid1.ShownColumns();
                // Indexing is guarded by the column count: with any number but three the header
                // stays empty and the comparison fails instead of reading past the end. The title
                // of the first column is not compared.
                header = cols.size() == 3 ? cols[1].Title + "|" + cols[2].Title : "";
                fe.Flush();
                chooserShot = fe.SaveWindowImage(f, (shots / "price-lists.png").string());
            }
        });
        RegisterBuiltFeatures();
        // The working month is set before the window opens and matches the period typed below, 1
        // to 31 March 2024.
        common::CurrentSession().WorkYear = 2024;
        common::CurrentSession().WorkMonth = 3;
        desk.Open<analysis::TInterCeni_Frm>(
            3, 310, 3111, "Анализ на цените", [&](analysis::TInterCeni_Frm& w) {
                caption = w.Caption();
                width = w.Width();
                w.Bdate.SetText("01.03.2024");
                w.EDate.SetText("31.03.2024");
                w.Button1Click();
                ui::App().ProcessMessages();
                fills = w.Fills();
                fe.Flush();
                shot = fe.SaveWindowImage(w, (shots / "price-analysis.png").string());
            });
    }
    ui::App().Reset();
    EXPECT_EQ(caption, "Анализ на цените");
    EXPECT_LE(width, 800);
    EXPECT_EQ(chooser, "Ценови листи");
    EXPECT_EQ(header, "Код|Ценова листа");
    // Passes for an empty list too; what it proves is that the chooser was seen, since lists would
    // otherwise still be -1.
    EXPECT_GE(lists, 0);
    EXPECT_EQ(fills, 0); // Cancel builds nothing
    EXPECT_TRUE(shot);
    EXPECT_TRUE(chooserShot);
    // Exactly one modal window, the chooser, may have come up.
    ASSERT_EQ(modals.size(), 1u);
}

} // namespace gui_price_analysis_menu_test
} // namespace app
