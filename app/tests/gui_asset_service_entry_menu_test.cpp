// Putting an asset into service from the main menu on the Qt front end (offscreen), on both
// roads: 1/711/713 opens "Акт за въвеждане в експлоатация на ДА" as an MDI child with the focus
// on the accounting date, and 1/710/713 opens the initial entry with its kinds of values. The
// rate dialog's typed rates take digits only as the keys reach them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/tests/MenuWindowDesk.h"
#include "assets/TfmAmorEnter.h"
#include "assets/TfmDA_PV.h"
#include "assets/TfmDA_PV2.h"
#include "common/ClientSession.h"
#include "platform/core/DateTime.h"
#include "platform/qt/QtFrontEnd.h"
#include "platform/ui/Application.h"
#include "platform/ui/Keys.h"
#include "testing/BothModes.h"
#include "testing/ScopedSession.h"
#include "testing/TestServer.h"

namespace app {
namespace gui_asset_service_entry_menu_test {

using apptests::TypeInto;

class GuiAssetServiceEntryMenu : public ::testing::TestWithParam<testkit::Mode> {};

TEST_P(GuiAssetServiceEntryMenu, BothWindowsOpenFromTheirMenuRows) {
    const auto shots = apptests::MenuShots("asset-service-entry-menu");
    testkit::TestServer server("gui-asset-service-entry-menu");
    server.FirmExec(
        "INSERT OR REPLACE INTO DBSys.ASYS (VidRab, SubRab, Nomer, VidNastr, Nastr) "
        "VALUES (4, 901, 779, 5, '700.00');"
        "INSERT INTO DBKart.DA_Main (INV_N, Ime, EKOS, Bal_smetka, BalSmVar, AmSmetka, "
        "Amvari) VALUES ('31', 'Струг', '2841', '2041', '55VT', '2414', '55VT');"
        "INSERT INTO DBKart.DA_KodPrid (ID, Ime, Smetka, Variant) VALUES "
        "(1, 'Покупка', '101', '55VT');"
        "INSERT INTO DBKart.DA_DanNormi (ID, Norma, Text_Text) VALUES (4, 15, 'Машини');"
        "INSERT INTO DBKart.DA_DanGrupi (Godina, Grupa, Ime, Procent) VALUES "
        "(2024, 4, 'Машини', 15);"
        "INSERT INTO DBKart.Zvena (Id, Text_Text) VALUES ('Z1', 'Цех');"
        "INSERT INTO DBKart.Mol (Id, Text_Text) VALUES ('7', 'Иван Петров')");
    qtfe::QtFrontEnd fe;
    ui::App().Reset();
    std::vector<std::string> modals;
    std::string caption, focused, threshold, firstCaption, name;
    int planRows = 0;
    std::vector<std::string> kinds;
    bool child = false, shot = false, firstShot = false;
    {
        apptests::MenuWindowDesk desk(server, GetParam(), modals);
        desk.Open<assets::TfmDA_PV2>(
            1, 711, 713, "Акт за въвеждане в експлоатация на ДА", [&](assets::TfmDA_PV2& w) {
                caption = w.Caption();
                child = w.GetFormStyle() == ui::FormStyle::MDIChild;
                focused = w.ActiveControl() ? w.ActiveControl()->Name() : "";
                threshold = w.Prag.Text();
                // An entry typed as the accountant types it, up to the plan by the group's rate.
                common::CurrentSession().WorkPeriodStart = core::EncodeDate(2024, 1, 1);
                common::CurrentSession().WorkPeriodEnd = core::EncodeDate(2024, 12, 31);
                TypeInto(w.DataSch, "10.04.2024");
                TypeInto(w.DataDoc, "10.04.2024");
                TypeInto(w.InvN, "31");
                TypeInto(w.KodPrid, "1");
                TypeInto(w.PStoinEd, "6000");
                TypeInto(w.Zveno, "Z1");
                TypeInto(w.Mol, "7");
                TypeInto(w.DanGrupa, "4");
                TypeInto(w.MetodEd, "13");
                w.Zapis.SetFocus();
                ui::App().ProcessMessages();
                name = w.Ime.Caption();
                planRows = w.TbDanni.RecordCount();
                fe.Flush();
                shot = fe.SaveWindowImage(w, (shots / "service-entry-711-713.png").string());
                w.ForgetTypedWork(); // the test leaves what it typed
            });
        desk.Open<assets::TfmDA_PV>(
            1, 710, 713, "Първоначално въвеждане на ДА", [&](assets::TfmDA_PV& w) {
                firstCaption = w.Caption();
                for (w.DA_vDanni.First(); !w.DA_vDanni.Eof(); w.DA_vDanni.Next())
                    kinds.push_back(w.DA_vDanni.FieldByName("Ime").AsString());
                fe.Flush();
                firstShot = fe.SaveWindowImage(w, (shots / "initial-entry-710-713.png").string());
            });
    }
    ui::App().Reset();
    EXPECT_TRUE(modals.empty()) << modals.front();
    EXPECT_EQ(caption, "Акт за въвеждане в експлоатация на ДА");
    EXPECT_TRUE(child);
    EXPECT_EQ(focused, "DataSch");
    EXPECT_EQ(threshold, "700.00");
    EXPECT_EQ(name, "Струг");
    EXPECT_GE(planRows, 7);
    EXPECT_TRUE(shot);
    EXPECT_EQ(firstCaption, "Първоначално въвеждане на ДА");
    EXPECT_EQ(kinds.size(), 5u);
    EXPECT_TRUE(firstShot);
}

// Rates typed into the grid of the rate dialog: a key opens the cell's editor, a letter does not
// reach it, Enter moves down the years and from the last one to "OK".
TEST(GuiAssetRateGrid, OnlyDigitsReachTheTypedRates) {
    const auto shots = apptests::MenuShots("asset-service-entry-menu");
    qtfe::QtFrontEnd fe;
    ui::App().Reset();
    testkit::ScopedSession session;
    session.AmountMask = "#,##0.00";
    std::vector<std::string> rates;
    bool atOk = false, shot = false;
    {
        auto d = ui::MakeForm<assets::TfmAmorEnter>();
        d->Setup(3, "Метод", 6000);
        d->Show();
        EXPECT_TRUE(fe.ClickControl(d->SrokEd));
        fe.SendText("2");
        fe.SendKey(ui::VK_RETURN);
        ui::App().ProcessMessages();
        EXPECT_TRUE(fe.ClickGridCell(d->Grid, 0, 1));
        fe.SendText("3x5");
        fe.SendKey(ui::VK_RETURN);
        fe.SendText("6%5");
        fe.SendKey(ui::VK_RETURN);
        ui::App().ProcessMessages();
        for (d->Years.First(); !d->Years.Eof(); d->Years.Next())
            rates.push_back(d->Years.FieldByName("Norma").AsString());
        atOk = d->ActiveControl() == &d->OKBtn;
        fe.Flush();
        shot = fe.SaveWindowImage(*d, (shots / "rate-dialog-typed-rates.png").string());
    }
    ui::App().Reset();
    EXPECT_EQ(rates, (std::vector<std::string>{"35", "65"}));
    EXPECT_TRUE(atOk);
    EXPECT_TRUE(shot);
}

INSTANTIATE_TEST_SUITE_P(, GuiAssetServiceEntryMenu,
                         ::testing::Values(testkit::Mode::Local, testkit::Mode::Server),
                         testkit::ParamName);

} // namespace gui_asset_service_entry_menu_test
} // namespace app
