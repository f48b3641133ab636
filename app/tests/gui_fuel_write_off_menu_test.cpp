// The fuel write-off from the main menu on the Qt front end (offscreen), on both roads: 2/891/875
// opens "Връщане на остатъка от гориво" as an MDI child with an empty list and "Ген. на статии";
// 3/910/9101 opens the vehicle register's analysis with the model's box disabled; each window is
// kept as a screenshot.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/tests/MenuWindowDesk.h"
#include "assets/vehicles/TFuellBack.h"
#include "assets/vehicles/TInteraktivMPS_Kart_frm.h"
#include "platform/qt/QtFrontEnd.h"
#include "platform/ui/Application.h"
#include "testing/BothModes.h"
#include "testing/TestServer.h"

namespace app {
namespace gui_fuel_write_off_menu_test {

// Runs the same check once in local mode and once on a server. A desk opens each menu row and
// hands the window to a callback, which copies captions, states and sizes into local variables and
// saves a picture. The windows belong to the desk's block, so the comparisons that follow it use
// just these copies.
class GuiFuelWriteOffMenu : public ::testing::TestWithParam<testkit::Mode> {};

TEST_P(GuiFuelWriteOffMenu, WriteOffOpensFromItsMenuRow) {
    const auto shots = apptests::MenuShots("fuel-write-off-menu");
    testkit::TestServer server("gui-fuel-write-off-menu");
    qtfe::QtFrontEnd fe;
    ui::App().Reset();
    std::vector<std::string> modals;
    std::string caption, button, columns;
    // The starting values here and below are ones the checks reject, -1 rows and an enabled model
    // box among them, so a window that never reached its callback fails the test.
    int rows = -1;
    std::string analysisCaption;
    bool child = false, shot = false, fits = false, analysisShot = false, modelEnabled = true;
    {
        apptests::MenuWindowDesk desk(server, GetParam(), modals);
        desk.Open<assets::TFuellBack>(
            2, 891, 875, "Връщане на остатъка от гориво", [&](assets::TFuellBack& w) {
                caption = w.Caption();
                child = w.GetFormStyle() == ui::FormStyle::MDIChild;
                rows = w.RW875.RecordCount();
                button = w.StatBtn.Caption();
                // Joins the column labels with a bar, so one comparison covers their number, order
                // and wording.
                for (const auto& d : w.RW875.FieldDefs())
                    columns += (columns.empty() ? "" : "|") + d.DisplayLabel;
                fits = w.Width() <= 800;
                fe.Flush();
                shot = fe.SaveWindowImage(w, (shots / "fuel-write-off-2-891-875.png").string());
            });
        desk.Open<assets::TInteraktivMPS_Kart_frm>(
            3, 910, 9101, "Интерактивна справка за МПС", [&](assets::TInteraktivMPS_Kart_frm& w) {
                analysisCaption = w.Caption();
                modelEnabled = w.CB_Model.Enabled();
                // Keeps the result of the first window; a plain assignment would let a narrow
                // second window hide a first one wider than 800.
                fits = fits && w.Width() <= 800;
                fe.Flush();
                analysisShot =
                    fe.SaveWindowImage(w, (shots / "vehicle-analysis-3-910-9101.png").string());
            });
    }
    ui::App().Reset();
    // The streamed part is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(modals.empty()) << modals.front();
    EXPECT_EQ(caption, "Връщане на остатъка от гориво");
    EXPECT_TRUE(child);
    EXPECT_EQ(rows, 0);
    EXPECT_EQ(button, "Ген. на статии");
    EXPECT_EQ(columns, "Сметка|Код р-д|Звено|Авт. Номер|Авт. Наименование|Количвство|Стойност");
    EXPECT_TRUE(shot);
    EXPECT_EQ(analysisCaption, "Интерактивна справка за МПС");
    EXPECT_FALSE(modelEnabled);
    EXPECT_TRUE(analysisShot);
    EXPECT_TRUE(fits);
}

// The suite has no prefix, and ParamName supplies the part of the test name that tells the two
// modes apart.
INSTANTIATE_TEST_SUITE_P(, GuiFuelWriteOffMenu,
                         ::testing::Values(testkit::Mode::Local, testkit::Mode::Server),
                         testkit::ParamName);

} // namespace gui_fuel_write_off_menu_test
} // namespace app
