// Writing an asset off and moving it from the main menu on the Qt front end (offscreen), on both
// roads: 1/710/715 opens "Отписване на ДА" as an MDI child with the focus on the accounting date
// and shows the balances of the asset typed; 1/710/717 opens the transfer window.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/FeatureDispatch.h"
#include "app/TMainForm.h"
#include "assets/TfmDA_OTP.h"
#include "assets/TfmDA_Prem.h"
#include "common/ClientSession.h"
#include "platform/core/DateTime.h"
#include "platform/core/Paths.h"
#include "platform/qt/QtFrontEnd.h"
#include "platform/ui/Application.h"
#include "testing/BothModes.h"
#include "testing/GuiSteps.h"
#include "testing/TestServer.h"
#include "testing/Workstation.h"

namespace app {
namespace gui_asset_disposal_menu_test {

namespace fs = std::filesystem;

class GuiAssetDisposalMenu : public ::testing::TestWithParam<testkit::Mode> {};

TEST_P(GuiAssetDisposalMenu, BothWindowsOpenFromTheirMenuRows) {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    const char* out = std::getenv("PELVA_TEST_OUT");
    const fs::path shots = fs::path(out ? out : core::TempRoot()) / "asset-disposal-menu";
    fs::create_directories(shots);
    testkit::TestServer server("gui-asset-disposal-menu");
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
        testkit::Workstation ws(server, GetParam());
        common::CurrentSession().CurrentUserNo = 1;
        common::CurrentSession().AmountMask = "#,##0.00";
        auto main = ui::MakeForm<TMainForm>();
        ui::App().SetMainForm(main.get());
        main->Show();
        common::CurrentSession().WorkPeriodStart = core::EncodeDate(2024, 1, 1);
        common::CurrentSession().WorkPeriodEnd = core::EncodeDate(2024, 12, 31);
        testkit::ModalCanceller guard(modals);
        const auto type = [](ui::Edit& field, const std::string& text) {
            field.SetFocus();
            field.SetText(text);
        };
        OpenFeature(1, 710, 715, "Отписване на ДА");
        ui::App().ProcessMessages();
        for (ui::Form* f : ui::App().MDIChildren())
            if (auto* w = dynamic_cast<assets::TfmDA_OTP*>(f)) {
                caption = w->Caption();
                child = w->GetFormStyle() == ui::FormStyle::MDIChild;
                focused = w->ActiveControl() ? w->ActiveControl()->Name() : "";
                type(w->DataSch, "30.06.2024");
                type(w->DataDoc, "30.06.2024");
                type(w->InvN, "41");
                type(w->KodOtpis, "2");
                w->Zapis.SetFocus();
                ui::App().ProcessMessages();
                residual = w->Likvid.Caption();
                code = w->KodOtpisName.Caption();
                fe.Flush();
                shot = fe.SaveWindowImage(*w, (shots / "write-off-710-715.png").string());
                w->Close();
            }
        ui::App().ProcessMessages();
        OpenFeature(1, 710, 717, "Преместване на ДА");
        ui::App().ProcessMessages();
        for (ui::Form* f : ui::App().MDIChildren())
            if (auto* w = dynamic_cast<assets::TfmDA_Prem*>(f)) {
                moveCaption = w->Caption();
                moveFocused = w->ActiveControl() ? w->ActiveControl()->Name() : "";
                type(w->DataSch, "30.06.2024");
                type(w->DataDoc, "30.06.2024");
                type(w->InvN, "41");
                w->Zveno.SetFocus();
                ui::App().ProcessMessages();
                moveValue = w->PStoin.Caption();
                fe.Flush();
                moveShot = fe.SaveWindowImage(*w, (shots / "transfer-710-717.png").string());
                w->Close();
            }
        ui::App().ProcessMessages();
        guard.Stop();
        ui::App().SetMainForm(nullptr);
        main.reset();
    }
    ui::App().Reset();
    EXPECT_TRUE(modals.empty()) << modals.front();
    EXPECT_EQ(caption, "Отписване на ДА");
    EXPECT_TRUE(child);
    EXPECT_EQ(focused, "DataSch");
    EXPECT_EQ(residual, "3 200.00");
    EXPECT_EQ(code, "Бракуване");
    EXPECT_TRUE(shot);
    EXPECT_EQ(moveCaption, "Преместване на ДА");
    EXPECT_EQ(moveFocused, "DataSch");
    EXPECT_EQ(moveValue, "5 000.00");
    EXPECT_TRUE(moveShot);
}

INSTANTIATE_TEST_SUITE_P(, GuiAssetDisposalMenu,
                         ::testing::Values(testkit::Mode::Local, testkit::Mode::Server),
                         testkit::ParamName);

} // namespace gui_asset_disposal_menu_test
} // namespace app
