// The return from a shop to a warehouse from the main menu on the Qt front end (offscreen):
// 1/706/311 opens under its menu caption with the focus on the accounting date, and its row
// editor opens from "Въвеждане" once the shop is typed. Both windows are saved as screenshots.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/FeatureDispatch.h"
#include "app/TMainForm.h"
#include "common/ClientSession.h"
#include "platform/core/Paths.h"
#include "platform/qt/QtFrontEnd.h"
#include "platform/ui/Application.h"
#include "platform/ui/Timer.h"
#include "shop/TMag_BackForm.h"
#include "shop/TMag_BackFormRed.h"
#include "testing/TestServer.h"
#include "testing/Workstation.h"
#include "testing/day/TestDay.h"

namespace app {
namespace gui_shop_return_menu_test {

namespace fs = std::filesystem;

// Opens the return window from the menu, notes its caption and focus, fills in its fields and
// clicks BitBtn3, which brings up the row editor modally. A timer reads and photographs the
// editor, then cancels it so that the click can return. Everything seen is kept in locals and
// checked once the workstation block has ended.
TEST(GuiShopReturnMenu, TheReturnOpensOnTheAccountingDateAndItsRowEditorFromTheShop) {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    const char* out = std::getenv("PELVA_TEST_OUT");
    const fs::path shots = fs::path(out ? out : core::TempRoot()) / "shop-return";
    fs::create_directories(shots);
    testkit::TestServer server("gui-shop-return");
    qtfe::QtFrontEnd fe;
    ui::App().Reset();
    std::string caption, focused, panel;
    bool found = false, returnShot = false, editorShot = false;
    {
        testkit::Workstation ws(server, testkit::Mode::Local);
        common::CurrentSession().CurrentUserNo = 1;
        auto main = ui::MakeForm<TMainForm>();
        main->Show();
        OpenFeature(1, 706, 311, "Връщане от магазин в склад");
        ui::App().ProcessMessages();
        for (ui::Form* f : ui::App().MDIChildren())
            if (auto* w = dynamic_cast<shop::TMag_BackForm*>(f)) {
                found = true;
                caption = w->Caption();
                // Read before the fields are filled, so it is the focus the window chose on
                // opening; with no active control the name is empty.
                focused = w->ActiveControl() != nullptr ? w->ActiveControl()->Name() : "";
                w->MaskEdit2.SetText(testkit::TodayText());
                w->MaskEdit1.SetText(testkit::TodayText());
                w->Edit3.SetText("1");
                w->Edit8.SetText("1");
                fe.Flush();
                returnShot = fe.SaveWindowImage(*w, (shots / "return.png").string());
                ui::Timer editor(nullptr, "ShootTheRowEditor");
                editor.SetInterval(40);
                editor.OnTimer = [&](ui::Component&) {
                    auto* d = dynamic_cast<shop::TMag_BackFormRed*>(ui::App().ActiveModalForm());
                    // Ticks that come before the editor appears, or after it has its result, do
                    // nothing, which is why the timer can be started ahead of the click.
                    if (d == nullptr || d->ModalResult() != ui::mrNone)
                        return;
                    // Copied while the editor is open, since the form is not to be relied on after
                    // its result is set.
                    panel = d->Label10.Caption();
                    fe.Flush();
                    editorShot = fe.SaveWindowImage(*d, (shots / "return-row.png").string());
                    d->SetModalResult(ui::mrCancel);
                };
                // Has to precede the click: the click waits on the modal editor, and this timer is
                // what ends it.
                editor.SetEnabled(true);
                EXPECT_TRUE(fe.ClickControl(w->BitBtn3));
                ui::App().ProcessMessages();
                editor.SetEnabled(false);
                // Comes before Close because the fields were typed into, and with the timer off
                // nothing here would answer a question raised on closing.
                w->ForgetTypedWork();
                w->Close();
            }
        ui::App().ProcessMessages();
        main.reset();
    }
    ui::App().Reset();
    // Stops the test if the window was not found, as the other values would then be only their
    // starting ones.
    ASSERT_TRUE(found);
    EXPECT_EQ(caption, "Връщане от магазин в склад");
    EXPECT_EQ(focused, "MaskEdit2");
    EXPECT_EQ(panel, "Наличност в магазина:");
    EXPECT_TRUE(returnShot);
    EXPECT_TRUE(editorShot);
}

} // namespace gui_shop_return_menu_test
} // namespace app
