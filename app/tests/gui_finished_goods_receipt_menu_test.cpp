// The receipt of finished goods from the main menu on the Qt front end (offscreen), on both
// roads: 1/380/3818 opens "Заскладяване на готова продукция" as an MDI child with the focus in
// the accounting date.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/FeatureDispatch.h"
#include "app/TMainForm.h"
#include "common/ClientSession.h"
#include "platform/core/Paths.h"
#include "platform/qt/QtFrontEnd.h"
#include "platform/ui/Application.h"
#include "production/TZGPForm.h"
#include "testing/BothModes.h"
#include "testing/GuiSteps.h"
#include "testing/TestServer.h"
#include "testing/Workstation.h"

namespace app {
namespace gui_finished_goods_receipt_menu_test {

namespace fs = std::filesystem;

class GuiFinishedGoodsReceiptMenu : public ::testing::TestWithParam<testkit::Mode> {};

TEST_P(GuiFinishedGoodsReceiptMenu, TheMenuOpensTheWindowWithTheFocusInTheAccountingDate) {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    const char* out = std::getenv("PELVA_TEST_OUT");
    const fs::path shots = fs::path(out ? out : core::TempRoot()) / "finished-goods-receipt-menu";
    fs::create_directories(shots);
    testkit::TestServer server("gui-finished-goods-receipt-menu");
    server.FirmExec("INSERT OR REPLACE INTO DBSys.ASYS (VidRab, SubRab, Nomer, VidNastr, Nastr) "
                    "VALUES (6, 30, 311, 13, '611')");
    qtfe::QtFrontEnd fe;
    ui::App().Reset();
    std::vector<std::string> modals;
    std::string caption;
    bool child = false, shot = false, focus = false;
    {
        testkit::Workstation ws(server, GetParam());
        common::CurrentSession().CurrentUserNo = 1;
        auto main = ui::MakeForm<TMainForm>();
        ui::App().SetMainForm(main.get());
        main->Show();
        testkit::ModalCanceller guard(modals);
        OpenFeature(1, 380, 3818, "Заскладяване на готова продукция");
        ui::App().ProcessMessages();
        for (ui::Form* f : ui::App().MDIChildren())
            if (auto* w = dynamic_cast<production::TZGPForm*>(f)) {
                caption = w->Caption();
                child = w->GetFormStyle() == ui::FormStyle::MDIChild;
                focus = w->ActiveControl() == &w->SchDataE;
                fe.Flush();
                shot = fe.SaveWindowImage(*w, (shots / "finished-goods-receipt-3818.png").string());
                w->Close();
            }
        ui::App().ProcessMessages();
        guard.Stop();
        ui::App().SetMainForm(nullptr);
        main.reset();
    }
    ui::App().Reset();
    EXPECT_TRUE(modals.empty()) << modals.front();
    EXPECT_EQ(caption, "Заскладяване на готова продукция");
    EXPECT_TRUE(child);
    EXPECT_TRUE(focus);
    EXPECT_TRUE(shot);
}

INSTANTIATE_TEST_SUITE_P(, GuiFinishedGoodsReceiptMenu,
                         ::testing::Values(testkit::Mode::Local, testkit::Mode::Server),
                         testkit::ParamName);

} // namespace gui_finished_goods_receipt_menu_test
} // namespace app
