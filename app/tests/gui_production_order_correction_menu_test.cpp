// The correction of a production order from the main menu on the Qt front end (offscreen): 1/300/
// 345 opens the form, the number typed and left with Enter shows the stored order, Enter on
// through the product code opens its fields for editing; the form is saved as a picture.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/FeatureDispatch.h"
#include "app/TMainForm.h"
#include "common/ClientSession.h"
#include "platform/core/DateTime.h"
#include "platform/core/Paths.h"
#include "platform/qt/QtFrontEnd.h"
#include "platform/ui/Application.h"
#include "platform/ui/Keys.h"
#include "production/orders/TKorekciaNaZapoved_Frm.h"
#include "testing/ProductionOrders.h"
#include "testing/TestServer.h"
#include "testing/Workstation.h"

namespace app {
namespace gui_production_order_correction_menu_test {

namespace fs = std::filesystem;

// Stores one order, opens the correction form from the menu and works it with real key strokes
// instead of calling its handlers, so the focus changes and the lookups they set off are part of
// the test. The form is not modal: OpenFeature returns and the form is found among the components
// of the main form. Its fields are copied before it is closed and compared at the end.
TEST(GuiProductionOrderCorrectionMenu, TheMenuRowOpensTheFormThatShowsTheOrder) {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    const char* out = std::getenv("PELVA_TEST_OUT");
    const fs::path shots = fs::path(out ? out : core::TempRoot()) / "production-order-correction";
    fs::create_directories(shots);
    testkit::TestServer server("gui-production-order-correction");
    // The order has to be stored before the form asks for it. Its number 77 is typed below, and
    // the product A100 and the value P5 are what the form must show again.
    testkit::StoreProductionOrder(server, "77", core::EncodeDate(2024, 3, 10),
                                  {{"A100", "3", 5, "P5"}});
    qtfe::QtFrontEnd fe;
    ui::App().Reset();
    std::string caption, product, perfo;
    bool editable = false, picture = false;
    {
        testkit::Workstation ws(server, testkit::Mode::Local);
        common::CurrentSession().CurrentUserNo = 1;
        auto main = ui::MakeForm<TMainForm>();
        ui::App().SetMainForm(main.get());
        main->Show();
        OpenFeature(1, 300, 345, "Корекция на заповед за производство");
        ui::App().ProcessMessages();
        // If the form did not open, the loop finds nothing, the strings stay empty and the checks
        // at the end fail.
        for (int i = 0; i < main->ComponentCount(); ++i)
            if (auto* w = dynamic_cast<production::TKorekciaNaZapoved_Frm*>(main->Components(i))) {
                caption = w->Caption();
                // Key strokes go to the focused control, so the number field needs the focus
                // before the text is sent.
                w->ZPNum.SetFocus();
                fe.SendText("77");
                // The first Enter leaves the number and loads the order; the following ones move
                // on past the product code, which opens the fields for editing.
                for (int k = 0; k < 4; ++k)
                    fe.SendKey(ui::VK_RETURN);
                ui::App().ProcessMessages();
                product = w->ProdE.Text();
                perfo = w->Perfo.Text();
                // The enabled button serves as the sign that the form has reached editing.
                editable = w->ZapisBtn.Enabled();
                fe.Flush();
                picture = fe.SaveWindowImage(*w, (shots / "KorekciaNaZapoved_Frm.png").string());
                w->Close();
                // Only one form is expected, and after Close the component list may have changed,
                // so the search ends here.
                break;
            }
        ui::App().ProcessMessages();
        // Cleared before the main form is destroyed, so the application keeps no pointer to it.
        ui::App().SetMainForm(nullptr);
        main.reset();
    }
    ui::App().Reset();
    EXPECT_EQ(caption, "Корекция на заповед за производство");
    EXPECT_EQ(product, "A100");
    EXPECT_EQ(perfo, "P5");
    EXPECT_TRUE(editable);
    EXPECT_TRUE(picture);
}

} // namespace gui_production_order_correction_menu_test
} // namespace app
