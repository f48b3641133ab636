// The orders analysis from the main menu on the Qt front end (offscreen): row 3/310/3107 opens
// "Анализ на Заявките" for the supplier orders; F2 builds March 2024 by orders, the print of the
// order goes to the print router as a supplier order (710), and the window is saved as a
// picture. Row 3/310/3104 shows a stored customer's order by goods with the stock beside it, and
// the production quantities of the order in their own window.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analysis/trade/TInteraktivZaiavka_frm.h"
#include "analysis/trade/TSetVuvProizv_Frm.h"
#include "app/BuiltFeatures.h"
#include "app/tests/MenuWindowDesk.h"
#include "common/ClientSession.h"
#include "documents/DocumentServices.h"
#include "platform/qt/QtFrontEnd.h"
#include "platform/report/LayoutFile.h"
#include "platform/ui/Application.h"
#include "platform/ui/Keys.h"
#include "reporting/TPreviewFR_form.h"
#include "testing/CustomerOrders.h"

namespace app {
namespace gui_orders_analysis_menu_test {

// Drives the orders analysis window through its menu rows, for supplier orders and for customer
// orders, and checks what it shows, prints and opens. Each test fills its own test server, puts
// the session in March 2024 to match the stored order, and opens the window through the menu desk.
// A callback works the window with F2 and clicks and copies what it sees into variables declared
// outside the desk's block. The checks come after that block and the application reset, so they
// never touch a window that is already gone.
TEST(GuiOrdersAnalysisMenu, SupplierOrdersPrintTheirOrderAs710) {
    const auto shots = apptests::MenuShots("orders-analysis-menu");
    testkit::TestServer server("gui-orders-analysis-menu");
    // The order and its line are tied by number '7' and lie in the same month: the date 2024-03-06
    // against God 2024 and Mes 3. The line's ZKol of 5 is the figure read back from the window,
    // and Sar2 of 7 is what the print has to hand on.
    server.FirmExec(
        "INSERT OR REPLACE INTO DBKart.Klienty (Id, Text_Text) VALUES ('D1', 'Доставчик 1');"
        "INSERT OR REPLACE INTO DBKart.Mat (Id, Text_Text) VALUES ('M1', 'Стока едно');"
        "INSERT INTO DBSys.F_DostZaiavki (NDoc, Data, NCust, Sar1, Sar2) VALUES ('7', "
        "'2024-03-06', 'D1', 1, 7);"
        "INSERT INTO DBSys.DostaveniKol (God, Mes, NDoc, Skl, Sm, St, ZKol, ZSt) VALUES (2024, "
        "3, '7', '1', '304', 'M1', 5, 10);");
    qtfe::QtFrontEnd fe;
    ui::App().Reset();
    std::vector<std::string> modals;
    std::string caption, title, level, ordered;
    // Starts at -1 so that a callback that never ran is told apart from a grid that was built
    // empty, which would give 0.
    int rows = -1;
    std::int64_t printedType = 0, printedSar2 = 0;
    bool shot = false;
    {
        apptests::MenuWindowDesk desk(server, testkit::Mode::Local, modals);
        RegisterBuiltFeatures();
        // Set before the window opens, because the order is stored in 2024/3 and the analysis is
        // expected to find it without any dates being typed.
        common::CurrentSession().WorkYear = 2024;
        common::CurrentSession().WorkMonth = 3;
        // The print handler is shared by the whole program, so the current one is kept here and
        // put back once the window is done.
        auto router = documents::Services().PrintPostedDocument;
        // Stands in for the real printing and keeps just the document type and the last number. It
        // writes to local variables by reference, so it must not stay installed after this test
        // ends.
        documents::Services().PrintPostedDocument = [&](std::int64_t ned, bool, const std::string&,
                                                        core::DateTime, std::int64_t,
                                                        std::int64_t sar2) {
            printedType = ned;
            printedSar2 = sar2;
        };
        desk.Open<analysis::TInteraktivZaiavka_frm>(
            3, 310, 3107, "Анализ на Заявките", [&](analysis::TInteraktivZaiavka_frm& w) {
                caption = w.Caption();
                title = w.Label7.Caption();
                w.PressKey(ui::VK_F2);
                ui::App().ProcessMessages();
                level = w.Label9.Caption();
                rows = w.DBGrid1.RowCount();
                ordered = w.ZKol.Text();
                // Pending painting is finished first, so that the picture shows the built grid.
                fe.Flush();
                shot = fe.SaveWindowImage(w, (shots / "supplier-orders.png").string());
                w.DBGrid1.SetFocus();
                // The print works on the chosen order, so a row is selected before the menu item
                // is clicked. The single row is 1 here, while FieldTextAt in the tests below
                // counts it as 0.
                w.DBGrid1.UserSelectRow(1);
                w.N1.Click();
                ui::App().ProcessMessages();
            });
        // Without this, a later print in the same process would call a lambda whose captured
        // variables no longer exist.
        documents::Services().PrintPostedDocument = router;
    }
    ui::App().Reset();
    EXPECT_EQ(caption, "Анализ на Заявките");
    EXPECT_EQ(title, "Анализ на поръчките към доставчик");
    EXPECT_EQ(level, "Справка по Заявки");
    EXPECT_EQ(rows, 1);
    EXPECT_EQ(ordered, "5");
    // Both printed values start at 0, so these two checks also fail if the print never reached the
    // handler.
    EXPECT_EQ(printedType, 710);
    EXPECT_EQ(printedSar2, 7);
    EXPECT_TRUE(shot);
    EXPECT_TRUE(modals.empty());
}

TEST(GuiOrdersAnalysisMenu, CustomerOrdersByGoodsWithTheirStock) {
    const auto shots = apptests::MenuShots("orders-analysis-menu");
    testkit::TestServer server("gui-customer-orders-menu");
    server.FirmExec(
        "INSERT OR REPLACE INTO DBKart.Klienty (Id, Text_Text) VALUES ('K1', 'Клиент 1');"
        "INSERT OR REPLACE INTO DBKart.Mat (Id, Text_Text) VALUES ('M1', 'Стока едно');");
    // One order line of 10 pieces of M1, dated inside the work month. This test adds no stock for
    // M1, and the whole 10 is expected back as the quantity for production.
    testkit::StoreCustomerOrder(server, "15", "K1", core::EncodeDate(2024, 3, 5),
                                {{"1", "M1", "304", 10, 2.5, "1"}});
    qtfe::QtFrontEnd fe;
    ui::App().Reset();
    std::vector<std::string> modals;
    std::string title, article, production;
    int rows = -1;
    bool shot = false;
    {
        apptests::MenuWindowDesk desk(server, testkit::Mode::Local, modals);
        RegisterBuiltFeatures();
        common::CurrentSession().WorkYear = 2024;
        common::CurrentSession().WorkMonth = 3;
        desk.Open<analysis::TInteraktivZaiavka_frm>(
            3, 310, 3104, "Анализ на Заявките", [&](analysis::TInteraktivZaiavka_frm& w) {
                title = w.Label7.Caption();
                // Index 3 is the view by goods, whose rows carry ID_Mat. It is chosen before F2
                // because F2 builds the grid for the view selected at that moment.
                w.RGVid.SetItemIndex(3);
                w.CB_Nal.SetChecked(true);
                // The click handler is called by hand after the box is checked, so the test does
                // not depend on SetChecked raising the event itself.
                w.CB_NalClick();
                w.PressKey(ui::VK_F2);
                ui::App().ProcessMessages();
                rows = w.DBGrid1.RowCount();
                // Cells are read by field name, so moving or hiding grid columns does not disturb
                // the check.
                article = w.DBGrid1.FieldTextAt(0, "ID_Mat");
                production = w.DBGrid1.FieldTextAt(0, "ZaProizvodstvo");
                fe.Flush();
                shot = fe.SaveWindowImage(w, (shots / "customer-orders-goods.png").string());
            });
    }
    ui::App().Reset();
    EXPECT_EQ(title, "Анализ на Заявките Продажби");
    EXPECT_EQ(rows, 1);
    EXPECT_EQ(article, "M1");
    EXPECT_EQ(production, "10");
    EXPECT_TRUE(shot);
    EXPECT_TRUE(modals.empty());
}

TEST(GuiOrdersAnalysisMenu, CustomerOrderOpensItsProductionQuantities) {
    const auto shots = apptests::MenuShots("orders-analysis-menu");
    testkit::TestServer server("gui-orders-production");
    server.FirmExec(
        "INSERT OR REPLACE INTO DBKart.Klienty (Id, Text_Text) VALUES ('K1', 'Клиент 1');"
        "INSERT OR REPLACE INTO DBKart.Mat (Id, Text_Text) VALUES ('M1', 'Стока едно');");
    // The same single line of 10 pieces as in the previous test; here the 10 has to reach the
    // production window as NdKol.
    testkit::StoreCustomerOrder(server, "15", "K1", core::EncodeDate(2024, 3, 5),
                                {{"1", "M1", "304", 10, 2.5, "1"}});
    qtfe::QtFrontEnd fe;
    ui::App().Reset();
    std::vector<std::string> modals;
    std::string caption, article, left;
    bool shot = false, fits = false;
    {
        apptests::MenuWindowDesk desk(server, testkit::Mode::Local, modals);
        RegisterBuiltFeatures();
        common::CurrentSession().WorkYear = 2024;
        common::CurrentSession().WorkMonth = 3;
        desk.Open<analysis::TInteraktivZaiavka_frm>(
            3, 310, 3104, "Анализ на Заявките", [&](analysis::TInteraktivZaiavka_frm& w) {
                // The view is left as the window opens it, since the next steps need a row that
                // stands for an order and not for an article.
                w.PressKey(ui::VK_F2);
                ui::App().ProcessMessages();
                w.DBGrid1.SetFocus();
                w.DBGrid1.UserSelectRow(1);
                w.N3.Click();
                ui::App().ProcessMessages();
                // The quantities open as a separate child window, not as a dialog, so it is looked
                // up by type among the open children. If it is not there, the texts stay empty and
                // the flags false, and the checks below fail.
                for (ui::Form* child : ui::App().MDIChildren())
                    if (auto* p = dynamic_cast<analysis::TSetVuvProizv_Frm*>(child)) {
                        caption = p->Caption();
                        article = p->DBGrid1.FieldTextAt(0, "St");
                        left = p->DBGrid1.FieldTextAt(0, "NdKol");
                        // Guards the layout: the window may be at most 800 wide.
                        fits = p->Width() <= 800;
                        fe.Flush();
                        shot = fe.SaveWindowImage(
                            *p, (shots / "order-production-quantities.png").string());
                        p->Close();
                    }
            });
    }
    ui::App().Reset();
    EXPECT_EQ(caption, "Пускане в производство (Лимитиране)");
    EXPECT_EQ(article, "M1");
    EXPECT_EQ(left, "10");
    EXPECT_TRUE(fits);
    EXPECT_TRUE(shot);
    EXPECT_TRUE(modals.empty());
}

TEST(GuiOrdersAnalysisMenu, ActiveColumnsKeepTheKeyAndPlanningPrintsItsReport) {
    const auto shots = apptests::MenuShots("orders-analysis-menu");
    testkit::TestServer server("gui-orders-analysis-dialogs");
    server.FirmExec(
        "INSERT OR REPLACE INTO DBKart.Klienty (Id, Text_Text) VALUES ('K1', 'Клиент 1');"
        "INSERT OR REPLACE INTO DBKart.Mat (Id, Text_Text) VALUES ('M1', 'Стока едно');");
    testkit::StoreCustomerOrder(server, "15", "K1", core::EncodeDate(2024, 3, 5),
                                {{"1", "M1", "304", 10, 2.5, "1"}});
    qtfe::QtFrontEnd fe;
    ui::App().Reset();
    std::vector<std::string> modals, locked;
    std::string report;
    bool columnsShot = false, reportShot = false;
    {
        // Called for the dialogs that open during the run. The type tells them apart: the report
        // preview is handled first and returns, and any other dialog is taken for the column
        // choice.
        apptests::MenuWindowDesk desk(server, testkit::Mode::Local, modals, [&](ui::Form& d) {
            fe.Flush();
            if (auto* p = dynamic_cast<reporting::TPreviewFR_form*>(&d)) {
                // A preview without a layout gives an empty name, so the test fails on the
                // comparison instead of crashing on a null pointer.
                report = p->Layout() ? p->Layout()->Variable("Spr_Name") : "";
                reportShot = fe.SaveWindowImage(d, (shots / "planning-report.png").string());
                return;
            }
            // Collects the boxes that the user can see but not change. Hidden boxes are left out,
            // as they are not offered as a choice at all.
            for (int i = 0; i < d.ComponentCount(); ++i)
                if (auto* box = dynamic_cast<ui::CheckBox*>(d.Components(i));
                    box && box->Visible() && !box->Enabled())
                    locked.push_back(box->Caption());
            columnsShot = fe.SaveWindowImage(d, (shots / "active-columns.png").string());
        });
        RegisterBuiltFeatures();
        common::CurrentSession().WorkYear = 2024;
        common::CurrentSession().WorkMonth = 3;
        desk.Open<analysis::TInteraktivZaiavka_frm>(
            3, 310, 3104, "Анализ на Заявките", [&](analysis::TInteraktivZaiavka_frm& w) {
                w.PressKey(ui::VK_F2);
                ui::App().ProcessMessages();
                w.DBGrid1.SetFocus();
                w.N4.Click();
                ui::App().ProcessMessages();
                // The view is switched after the column dialog and F2 is pressed again, so that
                // the button below prints the planning and not the list of orders built earlier.
                w.RGVid.SetItemIndex(analysis::kOrdersPlanning);
                w.PressKey(ui::VK_F2);
                ui::App().ProcessMessages();
                w.BitBtn1.Click();
                ui::App().ProcessMessages();
            });
    }
    ui::App().Reset();
    // The whole list is compared, so the test fails both when the document number can be switched
    // off and when a second column becomes locked.
    EXPECT_EQ(locked, std::vector<std::string>{"No док."});
    EXPECT_EQ(report, "Планиране");
    EXPECT_TRUE(columnsShot);
    EXPECT_TRUE(reportShot);
    // Two dialogs are expected, the column choice and the report preview; a message box on the way
    // would make it three.
    ASSERT_EQ(modals.size(), 2u);
}

} // namespace gui_orders_analysis_menu_test
} // namespace app
