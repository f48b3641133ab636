// The vehicle windows from the main menu on the Qt front end (offscreen), on both roads:
// 1/910/9101 opens "Протокол МПС" as an MDI child with today's date and a total of 0.00, and
// 3/910/9102 the maintenance due report with its tolerance of 1000 km; each is kept as a
// screenshot.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/tests/MenuWindowDesk.h"
#include "assets/vehicles/TSptMPS_Podrajka.h"
#include "assets/vehicles/TTr_Protokol_Frm.h"
#include "platform/core/Clock.h"
#include "platform/core/Format.h"
#include "platform/qt/QtFrontEnd.h"
#include "platform/ui/Application.h"
#include "testing/BothModes.h"
#include "testing/TestServer.h"
#include "testing/day/TestDay.h"

namespace app {
namespace gui_vehicle_protocol_menu_test {

class GuiVehicleProtocolMenu : public ::testing::TestWithParam<testkit::Mode> {};

TEST_P(GuiVehicleProtocolMenu, ProtocolAndDueReportOpenFromTheirMenuRows) {
    const auto shots = apptests::MenuShots("vehicle-protocol-menu");
    testkit::TestServer server("gui-vehicle-protocol-menu");
    qtfe::QtFrontEnd fe;
    ui::App().Reset();
    std::vector<std::string> modals;
    std::string caption, date, total, tolerance, reportCaption;
    bool child = false, shot = false, reportShot = false, fits = false;
    {
        apptests::MenuWindowDesk desk(server, GetParam(), modals);
        desk.Open<assets::TTr_Protokol_Frm>(
            1, 910, 9101, "Протокол МПС", [&](assets::TTr_Protokol_Frm& w) {
                caption = w.Caption();
                child = w.GetFormStyle() == ui::FormStyle::MDIChild;
                date = w.Date.Text();
                total = w.lbSuma.Caption() + w.E_Suma.Text();
                fits = w.Width() <= 800;
                fe.Flush();
                shot = fe.SaveWindowImage(w, (shots / "vehicle-protocol-1-910-9101.png").string());
            });
        desk.Open<assets::TSptMPS_Podrajka>(
            3, 910, 9102, "Предстоящи такси и обслужване на МПС", [&](assets::TSptMPS_Podrajka& w) {
                reportCaption = w.Caption();
                tolerance = w.lbPlus.Caption() + w.Edit1.Text() + w.lbKm.Caption();
                fits = fits && w.Width() <= 800;
                fe.Flush();
                reportShot =
                    fe.SaveWindowImage(w, (shots / "maintenance-due-3-910-9102.png").string());
            });
    }
    ui::App().Reset();
    EXPECT_TRUE(modals.empty()) << modals.front();
    EXPECT_EQ(caption, "Протокол МПС");
    EXPECT_TRUE(child);
    EXPECT_EQ(date, core::FormatDateTime("dd.mm.yyyy", testkit::Today()));
    EXPECT_EQ(total, "Всичко: 0.00");
    EXPECT_TRUE(shot);
    EXPECT_EQ(reportCaption, "Предстоящи такси и обслужване на МПС");
    EXPECT_EQ(tolerance, "+1000км.");
    EXPECT_TRUE(reportShot);
    EXPECT_TRUE(fits);
}

INSTANTIATE_TEST_SUITE_P(, GuiVehicleProtocolMenu,
                         ::testing::Values(testkit::Mode::Local, testkit::Mode::Server),
                         testkit::ParamName);

} // namespace gui_vehicle_protocol_menu_test
} // namespace app
