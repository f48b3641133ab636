// The delivery into a shop from the main menu on the Qt front end (offscreen): 1/706/306 opens
// under its menu caption with the focus on the accounting date, and on a firm whose shop accounts
// are not set yet its save is refused naming the settings page; the change calculator shows the
// change of a paid amount. Both windows are saved as screenshots.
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
#include "platform/ui/MessageDialog.h"
#include "platform/ui/Timer.h"
#include "shop/TMag_DostForm.h"
#include "shop/TMag_DostFormRed.h"
#include "shop/TResto_Frm.h"
#include "testing/TestServer.h"
#include "testing/Workstation.h"
#include "testing/day/TestDay.h"

namespace app {
namespace gui_shop_delivery_menu_test {

namespace fs = std::filesystem;

TEST(GuiShopDeliveryMenu, TheDeliveryOpensOnTheAccountingDateAndRefusesItsSaveWithoutShopAccounts) {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    const char* out = std::getenv("PELVA_TEST_OUT");
    const fs::path shots = fs::path(out ? out : core::TempRoot()) / "shop-delivery";
    fs::create_directories(shots);
    testkit::TestServer server("gui-shop-delivery");
    qtfe::QtFrontEnd fe;
    ui::App().Reset();
    std::string caption, focused;
    std::vector<std::string> refusals;
    bool found = false, deliveryShot = false, editorShot = false;
    {
        testkit::Workstation ws(server, testkit::Mode::Local);
        common::CurrentSession().CurrentUserNo = 1;
        auto main = ui::MakeForm<TMainForm>();
        main->Show();
        ui::Timer answer(nullptr, "AnswerTheRefusal");
        answer.SetInterval(40);
        answer.OnTimer = [&](ui::Component&) {
            if (const auto text = fe.AnswerMessageBox()) {
                refusals.push_back(*text);
                return;
            }
            if (auto* box = dynamic_cast<ui::MessageForm*>(ui::App().ActiveModalForm());
                box != nullptr && box->ModalResult() == ui::mrNone) {
                refusals.push_back(box->MessageText());
                box->SetModalResult(ui::mrOk);
            }
        };
        OpenFeature(1, 706, 306, "Доставка в магазин");
        ui::App().ProcessMessages();
        for (ui::Form* f : ui::App().MDIChildren())
            if (auto* w = dynamic_cast<shop::TMag_DostForm*>(f)) {
                found = true;
                caption = w->Caption();
                focused = w->ActiveControl() != nullptr ? w->ActiveControl()->Name() : "";
                fe.Flush();
                deliveryShot = fe.SaveWindowImage(*w, (shots / "delivery.png").string());
                // The row editor from "Въвеждане" once the giving warehouse is typed.
                ui::Timer editor(nullptr, "ShootTheRowEditor");
                editor.SetInterval(40);
                editor.OnTimer = [&](ui::Component&) {
                    auto* d = dynamic_cast<shop::TMag_DostFormRed*>(ui::App().ActiveModalForm());
                    if (d == nullptr || d->ModalResult() != ui::mrNone)
                        return;
                    fe.Flush();
                    editorShot = fe.SaveWindowImage(*d, (shots / "delivery-row.png").string());
                    d->SetModalResult(ui::mrCancel);
                };
                w->MaskEdit2.SetText(testkit::TodayText());
                w->Edit3.SetText("1");
                editor.SetEnabled(true);
                EXPECT_TRUE(fe.ClickControl(w->BitBtn3));
                ui::App().ProcessMessages();
                editor.SetEnabled(false);
                // The accounting date typed, as the user does before the save.
                w->MaskEdit2.SetText(testkit::TodayText());
                answer.SetEnabled(true);
                EXPECT_TRUE(fe.ClickControl(w->BitBtn1));
                ui::App().ProcessMessages();
                answer.SetEnabled(false);
                w->ForgetTypedWork();
                w->Close();
            }
        ui::App().ProcessMessages();
        main.reset();
    }
    ui::App().Reset();
    ASSERT_TRUE(found);
    EXPECT_EQ(caption, "Доставка в магазин");
    EXPECT_EQ(focused, "MaskEdit2");
    EXPECT_TRUE(deliveryShot);
    EXPECT_TRUE(editorShot);
    ASSERT_EQ(refusals.size(), 1u) << ::testing::PrintToString(refusals);
    EXPECT_NE(refusals[0].find("страница \"Магазин\""), std::string::npos) << refusals[0];
}

// The change calculator as the fiscal receipt opens it: the paid amount typed, the change shown,
// the window closed on its button.
TEST(GuiShopDeliveryMenu, TheChangeCalculatorShowsTheChangeAndClosesOnItsButton) {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    const char* out = std::getenv("PELVA_TEST_OUT");
    const fs::path shots = fs::path(out ? out : core::TempRoot()) / "shop-delivery";
    fs::create_directories(shots);
    testkit::TestServer server("gui-shop-change");
    qtfe::QtFrontEnd fe;
    ui::App().Reset();
    std::string result;
    bool shot = false, accepted = false;
    double paid = 0;
    {
        testkit::Workstation ws(server, testkit::Mode::Local);
        common::CurrentSession().AmountMask = "0.00";
        ui::Timer type(nullptr, "TypeThePaidAmount");
        type.SetInterval(40);
        type.OnTimer = [&](ui::Component&) {
            auto* w = dynamic_cast<shop::TResto_Frm*>(ui::App().ActiveModalForm());
            if (w == nullptr || w->ModalResult() != ui::mrNone)
                return;
            type.SetEnabled(false);
            w->pl.SetText("50");
            w->plExit();
            result = w->RLabel.Caption();
            fe.Flush();
            shot = fe.SaveWindowImage(*w, (shots / "change.png").string());
            fe.ClickControl(w->CBtn);
        };
        type.SetEnabled(true);
        accepted = shop::CalculateChange(37.40, "Дължима сума:  37.40", paid);
    }
    ui::App().Reset();
    EXPECT_EQ(result, "РЕСТО :  12.60");
    EXPECT_TRUE(shot);
    EXPECT_TRUE(accepted);
    EXPECT_EQ(paid, 50);
}

} // namespace gui_shop_delivery_menu_test
} // namespace app
