// The quality check and the quality marks of reels from the main menu on the Qt front end
// (offscreen), on both roads: 1/705/317 opens "Контрол на качеството", 1/705/3063 the marks
// window and 1/300/347 the control measurements, each as an MDI child saved as a picture.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/tests/MenuWindowDesk.h"
#include "platform/qt/QtFrontEnd.h"
#include "platform/ui/Application.h"
#include "production/quality/TMeasurements_Frm.h"
#include "production/quality/TQualityCheck_Frm.h"
#include "production/quality/TQualityMark_Frm.h"
#include "testing/BothModes.h"
#include "testing/TestServer.h"

namespace app {
namespace gui_quality_check_menu_test {

// Runs the case below in the local and in the server mode. The fixture is empty; the mode reaches
// the desk through GetParam(), and the server, front end and desk are built anew for each run.
class GuiQualityCheckMenu : public ::testing::TestWithParam<testkit::Mode> {};

// Three rows are opened on one desk, each with its own form type and a callback that copies what
// it sees into locals. The checks come after the desk is destroyed, when no window can be asked
// any more.
TEST_P(GuiQualityCheckMenu, TheMenuOpensTheCheckTheMarksAndTheMeasurementsWindows) {
    const auto shots = apptests::MenuShots("quality-check-menu");
    testkit::TestServer server("gui-quality-check-menu");
    qtfe::QtFrontEnd fe;
    ui::App().Reset();
    std::vector<std::string> modals;
    std::string checkCaption, checkFocus, kinds, markFocus, action;
    bool checkChild = false, markChild = false, checkShot = false, markShot = false;
    bool measureChild = false, measureShot = false;
    std::string measureTitle;
    // A width of 0 would satisfy the upper limit of 800, so the child flags, which start false,
    // are what show that each callback ran.
    int checkWidth = 0, markWidth = 0, measureWidth = 0;
    {
        apptests::MenuWindowDesk desk(server, GetParam(), modals);
        desk.Open<production::TQualityCheck_Frm>(
            1, 705, 317, "Контрол на качеството", [&](production::TQualityCheck_Frm& w) {
                checkCaption = w.Caption();
                checkChild = w.GetFormStyle() == ui::FormStyle::MDIChild;
                // A window may have no active control, so null becomes an empty name, which fails
                // the check instead of crashing the test.
                checkFocus = w.ActiveControl() ? w.ActiveControl()->Name() : "";
                // The whole list is taken as one text, and the check later searches it for a
                // single kind, so other kinds and their order do not matter.
                kinds = w.MKind.Items().Text();
                checkWidth = w.Width();
                // Set after the width is read, so the long name affects the picture but not the
                // measured width.
                w.SklName.SetCaption("Склад за суровини и материали");
                fe.Flush();
                checkShot = fe.SaveWindowImage(w, (shots / "QualityCheck_Frm-317.png").string());
            });
        desk.Open<production::TQualityMark_Frm>(
            1, 705, 3063, "Качествени маркировки на ролки", [&](production::TQualityMark_Frm& w) {
                markChild = w.GetFormStyle() == ui::FormStyle::MDIChild;
                // Read the same way as in the check window, with the null case turned into an
                // empty name.
                markFocus = w.ActiveControl() ? w.ActiveControl()->Name() : "";
                action = w.RGAction.Caption();
                markWidth = w.Width();
                fe.Flush();
                markShot = fe.SaveWindowImage(w, (shots / "QualityMark_Frm-3063.png").string());
            });
        desk.Open<production::TMeasurements_Frm>(
            1, 300, 347, "Контролни измервания на изделие", [&](production::TMeasurements_Frm& w) {
                measureChild = w.GetFormStyle() == ui::FormStyle::MDIChild;
                measureTitle = w.PanelTitle.Caption();
                measureWidth = w.Width();
                // A long name again, put in after the measuring and before the picture, to show
                // how the label takes it.
                w.MatName.SetCaption("Профил алуминиев с дълго наименование");
                fe.Flush();
                measureShot = fe.SaveWindowImage(w, (shots / "Measurements_Frm-347.png").string());
            });
    }
    ui::App().Reset();
    // No modal window may appear while the three rows open. The first one recorded is printed, and
    // it is read only when the list is not empty.
    EXPECT_TRUE(modals.empty()) << modals.front();
    EXPECT_EQ(checkCaption, "Контрол на качеството");
    EXPECT_TRUE(checkChild);
    EXPECT_EQ(checkFocus, "DataSch");
    EXPECT_NE(kinds.find("Незав. Производство"), std::string::npos);
    // The limit is on the window's full width: 800 passes and 801 fails. The same limit holds for
    // the other two windows.
    EXPECT_LE(checkWidth, 800);
    EXPECT_TRUE(checkShot);
    EXPECT_TRUE(markChild);
    EXPECT_EQ(markFocus, "ProdOrder");
    EXPECT_EQ(action, " Сканиране на бобини ... ");
    EXPECT_LE(markWidth, 800);
    EXPECT_TRUE(markShot);
    EXPECT_TRUE(measureChild);
    EXPECT_EQ(measureTitle, "Съдържание на файла");
    EXPECT_LE(measureWidth, 800);
    EXPECT_TRUE(measureShot);
}

// The empty first argument leaves the suite name without a prefix, and ParamName supplies the part
// of the test name that tells the modes apart. A further mode would have to be added to the list
// of values.
INSTANTIATE_TEST_SUITE_P(, GuiQualityCheckMenu,
                         ::testing::Values(testkit::Mode::Local, testkit::Mode::Server),
                         testkit::ParamName);

} // namespace gui_quality_check_menu_test
} // namespace app
