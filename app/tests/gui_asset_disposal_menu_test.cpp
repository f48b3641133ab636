// Writing an asset off and moving it from the main menu on the Qt front end (offscreen), on both
// roads: 1/710/715 opens "Отписване на ДА" as an MDI child with the focus on the accounting date
// and shows the balances of the asset typed; 1/710/717 opens the transfer window.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/tests/MenuWindowDesk.h"
#include "assets/TfmDA_OTP.h"
#include "assets/TfmDA_Prem.h"
#include "common/ClientSession.h"
#include "platform/core/DateTime.h"
#include "platform/qt/QtFrontEnd.h"
#include "platform/ui/Application.h"
#include "testing/BothModes.h"
#include "testing/TestServer.h"

namespace app {
namespace gui_asset_disposal_menu_test {

using apptests::TypeInto;

// Holds nothing but the mode; the seeded asset and the window values belong to the test body.
class GuiAssetDisposalMenu : public ::testing::TestWithParam<testkit::Mode> {};

TEST_P(GuiAssetDisposalMenu, BothWindowsOpenFromTheirMenuRows) {
    const auto shots = apptests::MenuShots("asset-disposal-menu");
    testkit::TestServer server("gui-asset-disposal-menu");
    // Asset 41 opens 2024 with 5000 in debit on account 2041 and 1800 in credit on 2413, which
    // gives the 3200 expected below. The asset number is the first analytic under 2041 but the
    // second under 2413, where the first is the asset account. The last two inserts use OR IGNORE
    // so that an existing Z1 or 7 is kept and does not stop the script.
    server.FirmExec(
        "INSERT INTO DBKart.DA_Main (INV_N, Ime, Bal_smetka, BalSmVar, AmSmetka, Amvari, "
        "Zveno_ID, Mol_ID, Data_PV, Godina_PV, PStoin, Broi) VALUES ('41', 'Струг', '2041', "
        "'55VT', '2413', '55VT', 'Z1', '7', '2024-01-15', 2024, 5000, 1);"
        "INSERT INTO DbSysA.S_AMS_A (Godina, Smetka, An1, An2, An3, DtNach, KtNach) VALUES "
        "(2024, '2041', '41', 'Z1', '7', 5000, 0), (2024, '2413', '2041', '41', 'Z1', 0, 1800);"
        "INSERT INTO DBKart.DA_KodOtpis (ID, Ime, Smetka, Variant) VALUES "
        "(2, 'Бракуване', '6031', '55VT');"
        "INSERT OR IGNORE INTO DBKart.Zvena (Id, Text_Text) VALUES ('Z1', 'Цех');"
        "INSERT OR IGNORE INTO DBKart.Mol (Id, Text_Text) VALUES ('7', 'Иван Петров')");
    qtfe::QtFrontEnd fe;
    ui::App().Reset();
    std::vector<std::string> modals;
    std::string caption, focused, residual, code, moveCaption, moveFocused, moveValue;
    bool child = false, shot = false, moveShot = false;
    {
        // No callback is given: the windows are handled by the functions passed to Open, and
        // modals is expected to stay empty.
        apptests::MenuWindowDesk desk(server, GetParam(), modals);
        // The period covers the year of the seeded balances, and the date typed below, 30.06.2024,
        // falls inside it.
        common::CurrentSession().WorkPeriodStart = core::EncodeDate(2024, 1, 1);
        common::CurrentSession().WorkPeriodEnd = core::EncodeDate(2024, 12, 31);
        desk.Open<assets::TfmDA_OTP>(1, 710, 715, "Отписване на ДА", [&](assets::TfmDA_OTP& w) {
            // Caption, style and focus are read before anything is typed, because typing moves the
            // focus away from the field the window opened on.
            caption = w.Caption();
            child = w.GetFormStyle() == ui::FormStyle::MDIChild;
            focused = w.ActiveControl() ? w.ActiveControl()->Name() : "";
            TypeInto(w.DataSch, "30.06.2024");
            TypeInto(w.DataDoc, "30.06.2024");
            TypeInto(w.InvN, "41");
            TypeInto(w.KodOtpis, "2");
            // Moving the focus leaves the last field typed into, and the messages are processed
            // before the captions are read, so the work done on leaving a field is finished by
            // then.
            w.Zapis.SetFocus();
            ui::App().ProcessMessages();
            residual = w.Likvid.Caption();
            code = w.KodOtpisName.Caption();
            fe.Flush();
            shot = fe.SaveWindowImage(w, (shots / "write-off-710-715.png").string());
            w.ForgetTypedWork(); // the test leaves what it typed
        });
        // The same steps on the transfer window: the opening state first, then the typing, then
        // the value shown for the asset.
        desk.Open<assets::TfmDA_Prem>(1, 710, 717, "Преместване на ДА", [&](assets::TfmDA_Prem& w) {
            moveCaption = w.Caption();
            moveFocused = w.ActiveControl() ? w.ActiveControl()->Name() : "";
            TypeInto(w.DataSch, "30.06.2024");
            TypeInto(w.DataDoc, "30.06.2024");
            TypeInto(w.InvN, "41");
            // The focus goes on to the next field to be filled, so the inventory number is left
            // and its asset looked up before PStoin is read.
            w.Zveno.SetFocus();
            ui::App().ProcessMessages();
            moveValue = w.PStoin.Caption();
            fe.Flush();
            moveShot = fe.SaveWindowImage(w, (shots / "transfer-710-717.png").string());
            w.ForgetTypedWork(); // the test leaves what it typed
        });
    }
    ui::App().Reset();
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // vector.
    EXPECT_TRUE(modals.empty()) << modals.front();
    EXPECT_EQ(caption, "Отписване на ДА");
    EXPECT_TRUE(child);
    EXPECT_EQ(focused, "DataSch");
    // 5000 cost less 1800 depreciation is 3200, shown with a space between the thousands.
    EXPECT_EQ(residual, "3 200.00");
    EXPECT_EQ(code, "Бракуване");
    EXPECT_TRUE(shot);
    EXPECT_EQ(moveCaption, "Преместване на ДА");
    EXPECT_EQ(moveFocused, "DataSch");
    // The transfer window shows the full cost of 5000, without the depreciation taken off.
    EXPECT_EQ(moveValue, "5 000.00");
    EXPECT_TRUE(moveShot);
}

// Runs the test once in each mode, so both windows have to give the same values locally and
// through the server.
INSTANTIATE_TEST_SUITE_P(, GuiAssetDisposalMenu,
                         ::testing::Values(testkit::Mode::Local, testkit::Mode::Server),
                         testkit::ParamName);

} // namespace gui_asset_disposal_menu_test
} // namespace app
