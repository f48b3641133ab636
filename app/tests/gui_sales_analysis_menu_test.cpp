// The sales analysis from the main menu on the Qt front end (offscreen): row 3/310/3102 opens
// the window "Анализ на Продажбите"; F2 builds the working month's level of documents and the
// window is saved as a picture with its grid and totals.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "analysis/trade/TInteraktivProd_frm.h"
#include "app/BuiltFeatures.h"
#include "app/FeatureDispatch.h"
#include "app/TMainForm.h"
#include "common/ClientSession.h"
#include "platform/core/DateTime.h"
#include "platform/core/Paths.h"
#include "platform/qt/QtFrontEnd.h"
#include "platform/ui/Application.h"
#include "platform/ui/Keys.h"
#include "sales/posting/InvoiceRowViews.h"
#include "server/TServerMethods1Client.h"
#include "testing/FirmSettings.h"
#include "testing/SavedDocuments.h"
#include "testing/TestServer.h"
#include "testing/Workstation.h"

namespace app {
namespace gui_sales_analysis_menu_test {

namespace fs = std::filesystem;

// Opens the window on a firm with no stored sales, builds it with F2 and copies the results to
// locals for checking after the main form is gone. The final 0 in setenv keeps a platform that is
// already set; the call has to come before the Qt front end is created.
TEST(GuiSalesAnalysisMenu, OpensAndBuildsTheWorkingMonthByF2) {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    const char* out = std::getenv("PELVA_TEST_OUT");
    // Pictures go under PELVA_TEST_OUT when it is set, otherwise under the temporary root. The
    // other test here uses the same folder with another file name.
    const fs::path shots = fs::path(out ? out : core::TempRoot()) / "sales-analysis-menu";
    fs::create_directories(shots);
    testkit::TestServer server("gui-sales-analysis-menu");
    qtfe::QtFrontEnd fe;
    ui::App().Reset();
    std::string title, caption, level, period, expectedPeriod, suma, firstColumn;
    int fills = 0;
    bool shot = false;
    {
        testkit::Workstation ws(server, testkit::Mode::Local);
        common::CurrentSession().CurrentUserNo = 1;
        auto main = ui::MakeForm<TMainForm>();
        main->Show();
        // The working month the shell set at the start.
        const int year = common::CurrentSession().WorkYear;
        const int month = common::CurrentSession().WorkMonth;
        // Months below 10 get a leading zero, so March gives "03".
        const std::string mm = (month < 10 ? "0" : "") + std::to_string(month);
        // Runs from the first to the last day of the working month: for February 2024 it is "от:
        // 01.02.2024 до: 29.02.2024". It is computed from the session because the working month is
        // not fixed by the test.
        expectedPeriod = "от: 01." + mm + "." + std::to_string(year) +
                         " до: " + std::to_string(core::DaysInMonth(year, month)) + "." + mm + "." +
                         std::to_string(year);
        RegisterBuiltFeatures();
        OpenFeature(3, 310, 3102, "Анализ на продажбите");
        ui::App().ProcessMessages();
        // OpenFeature's result is not used here; the window is found by its type among the MDI
        // children.
        analysis::TInteraktivProd_frm* w = nullptr;
        for (ui::Form* child : ui::App().MDIChildren())
            if (auto* a = dynamic_cast<analysis::TInteraktivProd_frm*>(child))
                w = a;
        ASSERT_NE(w, nullptr);
        title = w->Label7.Caption();
        caption = w->Caption();
        // The results are read after the message queue has been processed, so work that the key
        // press leaves queued is done by then.
        w->PressKey(ui::VK_F2);
        ui::App().ProcessMessages();
        level = w->Label9.Caption();
        period = w->Label8.Caption();
        suma = w->ESuma.Text();
        fills = w->Fills();
        // front() on an empty list is undefined. With no columns firstColumn stays empty and the
        // check at the end fails instead.
        if (!w->DBGrid1.ShownColumns().empty())
            firstColumn = w->DBGrid1.ShownColumns().front().FieldName;
        fe.Flush();
        shot = fe.SaveWindowImage(*w, (shots / "sales-analysis.png").string());
        // The main form is destroyed here, while the workstation and its session still exist.
        main.reset();
    }
    ui::App().Reset();
    EXPECT_EQ(title, "Анализ на Продажбите");
    // The window's caption must begin with the name passed to OpenFeature, in which the second
    // word has a small letter; the title label above has a capital one.
    EXPECT_EQ(caption.rfind("Анализ на продажбите", 0), 0u) << caption;
    EXPECT_EQ(level, "Справка по Документи");
    EXPECT_EQ(period, expectedPeriod);
    // One fill in all: F2 builds the level once, and opening the window does not build it by
    // itself.
    EXPECT_EQ(fills, 1);
    EXPECT_EQ(suma, "0.00");
    EXPECT_EQ(firstColumn, "Data");
    EXPECT_TRUE(shot);
}

// A sales invoice of 12.03.2024 to K1: 3 pcs of M1 for 27.00 after its discount, cost 18.00,
// and a service of 15.00; its profit 9.00.
data::Bytes ProfitInvoice() {
    namespace ir = sales::invoice_rows;
    // The header carries the totals of the two rows below: 27 + 15 = 42 net, 5.4 + 3 = 8.4 VAT and
    // 50.4 together. A changed row needs the header and the VAT row changed with it.
    ir::HeaderWriter h;
    h.SetSchDate("12.03.2024").SetSdel("1").SetWidDoc("1").SetENDoc("0000000101");
    h.SetDocDate("12.03.2024").SetRateText("1").SetGSmetka("411").SetGAn1("K1");
    h.SetGAn2("0000000101").SetCustId("K1").SetCustName("Клиент 1");
    h.SetSumText("42").SetDDSText("8.4").SetSumDDSText("50.4");
    // Three pieces at 9 give 27. That is 30 less the 10 percent discount of 3, and with a cost of
    // 18 it leaves the profit of 9 that the test expects.
    ir::GoodsWriter g;
    g.SetSkld("3").SetMat_Usl("M1").SetKol1Text("3").SetEdCenaText("9").SetSumaText("27");
    g.SetDDSText("5.4").SetSmetka("304").SetAn1("3").SetAn2("M1").SetSmetka_Pr("702");
    g.SetAn1_Pr("3").SetAn2_Pr("M1").SetCenaSchText("18").SetOtsSumPrcText("10");
    g.SetOtsStoinostText("3").SetOrdinal("1").SetDDSOsnovanie("5");
    // The service row is given no cost. The test expects the profit total to stay at 9, so its 15
    // must not be added there.
    ir::ServiceWriter sv;
    sv.SetMat_Usl("U1").SetKol1Text("1").SetEdCenaText("15").SetSumaText("15").SetDDSText("3");
    sv.SetSmetka("703").SetAn1("1").SetAn2("U1").SetOrdinal("2");
    // The VAT row repeats the header's amounts, and its group text holds the same base 42 and VAT
    // 8.4 after the 5 that the goods row also carries.
    ir::VatLedgerWriter v;
    v.SetSchDate("12.03.2024").SetOne("1").SetENDoc("0000000101");
    v.SetBaseText("42").SetVATText("8.4").SetTotalText("50.4").SetVatAccount("4532");
    v.AddVatGroup("5#42#8.4");
    return testkit::DocumentStream({{1, h.TipRec(), h.Sud()},
                                    {2, g.TipRec(), g.Sud()},
                                    {3, sv.TipRec(), sv.Sud()},
                                    {4, v.TipRec(), v.Sud()}});
}

// Grouping "Стоки" with "Печалба" over March 2024: the profit column and its total.
TEST(GuiSalesAnalysisMenu, GoodsWithProfitShowTheProfitColumnAndItsTotal) {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    const char* out = std::getenv("PELVA_TEST_OUT");
    const fs::path shots = fs::path(out ? out : core::TempRoot()) / "sales-analysis-menu";
    fs::create_directories(shots);
    testkit::TestServer server("gui-sales-analysis-profit");
    testkit::SetFirmSetting(server, 4, 802, 700, 5, "BGN");
    // OR REPLACE makes this work whether or not the firm already has rows with these keys.
    server.FirmExec("INSERT OR REPLACE INTO DBKart.Mat (Id, Text_Text) VALUES ('M1', 'Болт');"
                    "INSERT OR REPLACE INTO DBKart.Skld (Id, Text_Text) VALUES ('3', 'Склад 3');");
    qtfe::QtFrontEnd fe;
    ui::App().Reset();
    std::string profit, rowProfit, why;
    bool profitShown = false, saved = false, shot = false;
    // Starts at -1 so that a grid that was not read differs from one that was read and is empty.
    int rows = -1;
    {
        testkit::Workstation ws(server, testkit::Mode::Local);
        std::int64_t sar1 = 0, sar2 = 0;
        // The invoice is stored before the window is opened. The outcome is only remembered here;
        // it is asserted after the block, with the reason from why.
        saved = testkit::SaveThroughSobra(ws.Proxy(), 789, ProfitInvoice(), sar1, sar2, &why);
        common::CurrentSession().CurrentUserNo = 1;
        auto main = ui::MakeForm<TMainForm>();
        main->Show();
        RegisterBuiltFeatures();
        OpenFeature(3, 310, 3102, "Анализ на продажбите");
        ui::App().ProcessMessages();
        analysis::TInteraktivProd_frm* w = nullptr;
        for (ui::Form* child : ui::App().MDIChildren())
            if (auto* a = dynamic_cast<analysis::TInteraktivProd_frm*>(child))
                w = a;
        ASSERT_NE(w, nullptr);
        // The period is set by hand because the invoice is of March 2024, which need not be the
        // working month.
        w->Bdate.SetText("01.03.2024");
        w->EDate.SetText("31.03.2024");
        w->RGVid.SetItemIndex(5); // "Стоки"
        fe.Flush();
        // The key goes to the focused control, so the check box is focused first, and the flush
        // between lets the focus change take effect before the space is sent.
        w->CheckBox1.SetFocus();
        fe.Flush();
        fe.SendKey(ui::VK_SPACE); // "Печалба"
        ui::App().ProcessMessages();
        EXPECT_TRUE(fe.ClickControl(w->BitBtnSpr));
        ui::App().ProcessMessages();
        // One match among the shown columns is enough, wherever the column stands.
        for (const auto& c : w->DBGrid1.ShownColumns())
            profitShown = profitShown || c.FieldName == "Pechalba";
        rows = w->DBGrid1.RowCount();
        // The row is found by its key, not by its position, so the sort order does not matter. If
        // M1 is missing, rowProfit stays empty and the check fails.
        for (int r = 0; r < rows; ++r)
            if (w->DBGrid1.FieldTextAt(r, "ID_Mat") == "M1")
                rowProfit = w->DBGrid1.FieldTextAt(r, "Pechalba");
        profit = w->EPe4alba.Text();
        fe.Flush();
        shot = fe.SaveWindowImage(*w, (shots / "sales-analysis-profit.png").string());
        main.reset();
    }
    ui::App().Reset();
    // Checked first, since without the stored invoice the other results mean nothing.
    ASSERT_TRUE(saved) << why;
    EXPECT_TRUE(profitShown);
    EXPECT_EQ(rows, 2); // M1 and the service U1
    EXPECT_EQ(rowProfit, "9");
    // The form's total equals the profit of M1 alone, 27 - 18 = 9, although the grid also has the
    // service row.
    EXPECT_EQ(profit, "9");
    EXPECT_TRUE(shot);
}

} // namespace gui_sales_analysis_menu_test
} // namespace app
