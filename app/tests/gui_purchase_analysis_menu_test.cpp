// The purchases analysis from the main menu on the Qt front end (offscreen): a purchase invoice
// stored through the server's save shows in row 3/310/3103 under the grouping "Документи" for
// March 2024 with its total, and the window is saved as a picture.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "analysis/trade/TInteraktivProd_frm.h"
#include "app/BuiltFeatures.h"
#include "app/FeatureDispatch.h"
#include "app/TMainForm.h"
#include "common/ClientSession.h"
#include "platform/core/Paths.h"
#include "platform/data/Query.h"
#include "platform/qt/QtFrontEnd.h"
#include "platform/ui/Application.h"
#include "platform/ui/Keys.h"
#include "purchases/posting/PurchaseInvoiceRowViews.h"
#include "testing/SavedDocuments.h"
#include "testing/TestServer.h"
#include "testing/Workstation.h"

namespace app {
namespace gui_purchase_analysis_menu_test {

namespace fs = std::filesystem;
namespace ir = purchases::invoice_rows;

// Invoice 725 of supplier D1 of 15.03.2024: 4 pcs of M1 at 12.50 and a service of 30.00, VAT
// 20 %, 96.00 in all.
data::Bytes Invoice() {
    // The header carries the sums of the two lines below: 4 x 12.50 = 50 of goods plus 30 of
    // service gives 80, VAT at 20 % is 16, together 96. A change to either line has to be carried
    // through here and into the VAT record.
    ir::HeaderWriter h;
    h.SetSchDate("15.03.2024").SetNDoc("725").SetDocDate("15.03.2024").SetRate(1);
    h.SetVidDoc("1").SetNDost("D1").SetDostName("Доставчик 1").SetSum(80).SetDDS(16);
    h.SetSumDDS(96).SetGSmetka("401").SetGAn1("D1").SetGAn2("725");
    // The goods line holds 50 net and 10 VAT. Its amounts are given as text, unlike the numeric
    // sums of the header.
    ir::GoodsWriter g;
    g.SetNomer("1").SetSkld("1").SetMat_Usl("M1").SetKol1Text("4").SetEdCenaText("12.5");
    g.SetSumaText("50").SetDDSText("10").SetSmetka("304").SetAn1("1").SetAn2("M1");
    g.SetCenaSchText("50").SetNewBatch("OLD");
    // The service line holds 30 net and 6 VAT, which with the 10 of the goods makes the header's
    // 16.
    ir::ServiceWriter s;
    s.SetNomer("2").SetMat_Usl("U1").SetKol1Text("1").SetSumaText("30").SetEdCenaText("30");
    s.SetDDSText("6").SetSmetka("602").SetUncarriedText("30");
    // Repeats the header's date, base, VAT and total, 80 + 16 = 96, so the two records have to
    // agree.
    ir::VatLedgerWriter v;
    v.SetSchDate("15.03.2024").SetVidDoc("1").SetKind("2").SetBase(80).SetVAT(16);
    v.SetTotal(96).SetVatAccount("4531").SetSelfAssessedText("0");
    // The records are numbered 1 to 4 in the order header, goods, service, VAT, each with the type
    // and the content its own writer gives.
    return testkit::DocumentStream({{1, h.TipRec(), h.Sud()},
                                    {2, g.TipRec(), g.Sud()},
                                    {3, s.TipRec(), s.Sud()},
                                    {4, v.TipRec(), v.Sud()}});
}

// Saves the invoice first, then opens the analysis, sets the period and presses F12, and reads the
// window only after that. The values are copied to locals because the window is gone when they are
// checked.
TEST(GuiPurchaseAnalysisMenu, StoredInvoiceShowsUnderDocumentsWithItsTotal) {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    const char* out = std::getenv("PELVA_TEST_OUT");
    const fs::path shots = fs::path(out ? out : core::TempRoot()) / "purchase-analysis-menu";
    fs::create_directories(shots);
    testkit::TestServer server("gui-purchase-analysis-menu");
    // The invoice names supplier D1, so its card is stored first. OR REPLACE makes the name
    // certain even if a D1 card exists.
    server.FirmExec("INSERT OR REPLACE INTO DBKart.Klienty (Id, Text_Text) VALUES ('D1', "
                    "'Доставчик 1')");
    qtfe::QtFrontEnd fe;
    ui::App().Reset();
    std::string title, level, obshto, number, why;
    // Starts at -1 so that a count never taken differs from an empty result, which would be 0.
    int rows = -1;
    bool saved = false, shot = false;
    {
        testkit::Workstation ws(server, testkit::Mode::Local);
        std::int64_t sar1 = 0, sar2 = 0;
        // The outcome is kept and checked at the end, with why printed if the save failed. The two
        // numbers filled by the call are not needed afterwards.
        saved = testkit::SaveThroughSobra(ws.Proxy(), 725, Invoice(), sar1, sar2, &why);
        common::CurrentSession().CurrentUserNo = 1;
        auto main = ui::MakeForm<TMainForm>();
        main->Show();
        RegisterBuiltFeatures();
        OpenFeature(3, 310, 3103, "Анализ на покупките");
        ui::App().ProcessMessages();
        analysis::TInteraktivProd_frm* w = nullptr;
        // Other child windows may be open as well; the cast passes over them, and if several
        // analyses were open the last would be taken.
        for (ui::Form* child : ui::App().MDIChildren())
            if (auto* a = dynamic_cast<analysis::TInteraktivProd_frm*>(child))
                w = a;
        // Leaves the test at once, because everything below dereferences w. The scope's objects
        // are still destroyed on the way out.
        ASSERT_NE(w, nullptr);
        title = w->Label7.Caption();
        // Both ends of the period are set before F12. The invoice of 15.03.2024 lies between them.
        w->Bdate.SetText("01.03.2024");
        w->EDate.SetText("31.03.2024");
        w->PressKey(ui::VK_F12);
        ui::App().ProcessMessages();
        level = w->Label9.Caption();
        obshto = w->EObshto.Text();
        rows = w->Level().RecordCount();
        // A field is read only when there is a record. With an empty level number stays empty and
        // its check fails without touching the data.
        if (rows > 0) {
            w->Level().First();
            number = w->Level().FieldByName("No_Dok").AsString();
        }
        fe.Flush();
        shot = fe.SaveWindowImage(*w, (shots / "purchase-analysis.png").string());
        main.reset();
    }
    ui::App().Reset();
    EXPECT_TRUE(saved) << why;
    EXPECT_EQ(title, "Анализ на Покупките");
    EXPECT_EQ(level, "Справка по Документи");
    // The invoice has two lines, yet grouping by document gives one row.
    EXPECT_EQ(rows, 1);
    EXPECT_EQ(number, "725");
    EXPECT_EQ(obshto, "96"); // 96.00 in the totals' shortest decimal form
    EXPECT_TRUE(shot);
}

} // namespace gui_purchase_analysis_menu_test
} // namespace app
