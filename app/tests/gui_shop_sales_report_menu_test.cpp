// The shop's sales report from the main menu on the Qt front end (offscreen): 1/706/307 opens
// under its menu caption with "Документ ФАКТУРА" unchecked and the customer's group hidden; the
// window is saved as a screenshot, then once more with the invoice's customer group shown.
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
#include "shop/TMag_OTCForm.h"
#include "testing/TestServer.h"
#include "testing/Workstation.h"
#include "testing/day/TestDay.h"

namespace app {
namespace gui_shop_sales_report_menu_test {

namespace fs = std::filesystem;

// Opens the shop's report from the menu and takes two pictures of it, before and after a click on
// the invoice box. The caption, the focus and the two starting states are copied before the test
// touches a field, so the checks at the end concern the window as it opened. The typed values only
// fill the pictures; the report is never saved here.
TEST(GuiShopSalesReportMenu, TheReportOpensUnderItsMenuCaptionWithoutTheInvoice) {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    const char* out = std::getenv("PELVA_TEST_OUT");
    const fs::path shots = fs::path(out ? out : core::TempRoot()) / "shop-sales-report";
    fs::create_directories(shots);
    testkit::TestServer server("gui-shop-sales-report");
    qtfe::QtFrontEnd fe;
    ui::App().Reset();
    std::string caption, focused;
    // invoice and customer start as true, the opposite of what is expected, so the checks pass
    // only on states read from the window.
    bool found = false, invoice = true, customer = true, shot = false, invoiceShot = false;
    {
        testkit::Workstation ws(server, testkit::Mode::Local);
        common::CurrentSession().CurrentUserNo = 1;
        auto main = ui::MakeForm<TMainForm>();
        main->Show();
        OpenFeature(1, 706, 307, "Отчет на магазин");
        ui::App().ProcessMessages();
        for (ui::Form* f : ui::App().MDIChildren())
            if (auto* w = dynamic_cast<shop::TMag_OTCForm*>(f)) {
                found = true;
                caption = w->Caption();
                focused = w->ActiveControl() != nullptr ? w->ActiveControl()->Name() : "";
                // This and the group's visibility must be read before the click on PrnFakt further
                // down, which changes the picture.
                invoice = w->PrnFakt.Checked();
                customer = w->GroupBox3.Visible();
                w->MaskEdit2.SetText(testkit::TodayText());
                w->MaskEdit1.SetText(testkit::TodayText());
                w->Edit8.SetText("1");
                w->Edit5.SetText("61.00");
                fe.Flush();
                shot = fe.SaveWindowImage(*w, (shots / "report.png").string());
                // Clicked through the front end instead of setting the state, so that the window
                // reacts as it does to a user.
                EXPECT_TRUE(fe.ClickControl(w->PrnFakt));
                ui::App().ProcessMessages();
                // Lets the front end catch up with the click before the second picture is taken.
                fe.Flush();
                invoiceShot = fe.SaveWindowImage(*w, (shots / "report-invoice.png").string());
                // The typed values are dropped before closing, as no timer runs here to answer a
                // question about them.
                w->ForgetTypedWork();
                w->Close();
            }
        ui::App().ProcessMessages();
        main.reset();
    }
    ui::App().Reset();
    ASSERT_TRUE(found);
    EXPECT_EQ(caption, "Отчет на магазин");
    EXPECT_EQ(focused, "MaskEdit2");
    EXPECT_FALSE(invoice);
    EXPECT_FALSE(customer);
    EXPECT_TRUE(shot);
    EXPECT_TRUE(invoiceShot);
}

} // namespace gui_shop_sales_report_menu_test
} // namespace app
