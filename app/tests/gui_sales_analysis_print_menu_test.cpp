// The print of a sales analysis level from the main menu on the Qt front end (offscreen): row
// 3/310/3102, a stored invoice's customers level, "Печат" opens the print-fields dialog and its
// OK the preview titled "Анализ на Продажбите"; the chooser of shown columns opens under its own
// caption. The windows are saved as pictures.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "analysis/accounts/shared/TInteraktivProd_ModalFrm.h"
#include "analysis/trade/TInteraktivProd_frm.h"
#include "app/BuiltFeatures.h"
#include "app/FeatureDispatch.h"
#include "app/TMainForm.h"
#include "common/ClientSession.h"
#include "platform/core/Paths.h"
#include "platform/qt/QtFrontEnd.h"
#include "platform/ui/Application.h"
#include "platform/ui/Timer.h"
#include "reporting/TPreview_form.h"
#include "sales/posting/InvoiceRowViews.h"
#include "testing/SavedDocuments.h"
#include "testing/TestServer.h"
#include "testing/Workstation.h"

namespace app {
namespace gui_sales_analysis_print_menu_test {

namespace fs = std::filesystem;

// A sales invoice of 12.03.2024 to K1: 3 pcs of M1 for 27.00.
data::Bytes Invoice() {
    namespace ir = sales::invoice_rows;
    // The same 27 net, 5.4 VAT and 32.4 in total must appear in the header, the goods row and the
    // VAT row. With one goods row and one customer, the customers level has a single line.
    ir::HeaderWriter h;
    h.SetSchDate("12.03.2024").SetSdel("1").SetWidDoc("1").SetENDoc("0000000101");
    h.SetDocDate("12.03.2024").SetRateText("1").SetGSmetka("411").SetGAn1("K1");
    h.SetGAn2("0000000101").SetCustId("K1").SetCustName("Клиент 1");
    h.SetSumText("27").SetDDSText("5.4").SetSumDDSText("32.4");
    ir::GoodsWriter g;
    g.SetSkld("3").SetMat_Usl("M1").SetKol1Text("3").SetEdCenaText("9").SetSumaText("27");
    g.SetDDSText("5.4").SetSmetka("304").SetAn1("3").SetAn2("M1").SetSmetka_Pr("702");
    g.SetAn1_Pr("3").SetAn2_Pr("M1").SetCenaSchText("6").SetOrdinal("1").SetDDSOsnovanie("5");
    ir::VatLedgerWriter v;
    v.SetSchDate("12.03.2024").SetOne("1").SetENDoc("0000000101");
    v.SetBaseText("27").SetVATText("5.4").SetTotalText("32.4").SetVatAccount("4532");
    // The group repeats the base 27 and the VAT 5.4 of this row, so it changes together with them.
    v.AddVatGroup("5#27#5.4");
    return testkit::DocumentStream(
        {{1, h.TipRec(), h.Sud()}, {2, g.TipRec(), g.Sud()}, {3, v.TipRec(), v.Sud()}});
}

// The dialogs are modal and would hold the test until answered, so a timer looks at and answers
// them while the body clicks through the window. Each dialog's name and caption go into modals in
// order of appearance, which is what the checks at the end read.
TEST(GuiSalesAnalysisPrintMenu, PrintOpensTheFieldsDialogThenThePreview) {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    const char* out = std::getenv("PELVA_TEST_OUT");
    const fs::path shots = fs::path(out ? out : core::TempRoot()) / "sales-analysis-print";
    fs::create_directories(shots);
    testkit::TestServer server("gui-sales-analysis-print");
    server.FirmExec("INSERT OR REPLACE INTO DBKart.Mat (Id, Text_Text) VALUES ('M1', 'Болт');"
                    "INSERT OR REPLACE INTO DBKart.Klienty (Id, Text_Text) VALUES ('K1', "
                    "'Клиент 1');");
    qtfe::QtFrontEnd fe;
    ui::App().Reset();
    // Installed before anything is printed, so that the print has a preview window to open.
    reporting::InstallPreviewWindow();
    std::vector<std::string> modals;
    std::string why;
    bool saved = false, windowShot = false, dialogShot = false, previewShot = false;
    bool chooserShot = false;
    // offered adds up the check boxes of both field dialogs, the one for printing and the one for
    // shown columns.
    int rows = -1, offered = 0;
    {
        testkit::Workstation ws(server, testkit::Mode::Local);
        std::int64_t sar1 = 0, sar2 = 0;
        saved = testkit::SaveThroughSobra(ws.Proxy(), 789, Invoice(), sar1, sar2, &why);
        common::CurrentSession().CurrentUserNo = 1;
        common::CurrentSession().AmountMask = "#,##0.00";
        auto main = ui::MakeForm<TMainForm>();
        main->Show();
        RegisterBuiltFeatures();
        // The dialogs: the print-fields dialog is looked at and confirmed, the preview and the
        // column chooser looked at and closed.
        ui::Ref<ui::Form> last;
        ui::Timer look(nullptr, "LookAtTheDialogs");
        look.SetInterval(40);
        // A tick does nothing when no dialog is open, when the open one already has a result, or
        // when it was handled by an earlier tick. So each dialog is recorded once, however many
        // ticks pass while it is up.
        look.OnTimer = [&](ui::Component&) {
            ui::Form* modal = ui::App().ActiveModalForm();
            if (modal == nullptr || modal->ModalResult() != ui::mrNone || last.get() == modal)
                return;
            // Marked as handled before the flush and the click below, so a further tick that
            // arrives during them leaves this dialog alone.
            last = ui::Ref<ui::Form>(modal);
            modals.push_back(modal->Name() + ": " + modal->Caption());
            fe.Flush();
            if (auto* d = dynamic_cast<analysis::TInteraktivProd_ModalFrm*>(modal)) {
                for (int i = 0; i < d->ComponentCount(); ++i)
                    offered += dynamic_cast<ui::CheckBox*>(d->Components(i)) != nullptr;
                // One class serves two purposes, and Spr tells them apart: with 1 it is the dialog
                // of fields to print. It is confirmed with its button, and the return keeps the
                // cancel at the end from replacing that answer, without which no preview would
                // follow.
                if (d->Spr == 1) {
                    dialogShot = fe.SaveWindowImage(*d, (shots / "print-fields.png").string());
                    fe.ClickControl(d->Button1);
                    return;
                }
                chooserShot = fe.SaveWindowImage(*d, (shots / "shown-columns.png").string());
            } else if (modal->Name() == "Preview_form") {
                previewShot = fe.SaveWindowImage(*modal, (shots / "preview.png").string());
            }
            // The preview, the column chooser and any unexpected dialog are cancelled, so none of
            // them keeps the test waiting.
            modal->SetModalResult(ui::mrCancel);
        };
        // Switched on before the feature is opened, so a dialog that came up during the opening
        // would be answered too.
        look.SetEnabled(true);
        OpenFeature(3, 310, 3102, "Анализ на продажбите");
        ui::App().ProcessMessages();
        analysis::TInteraktivProd_frm* w = nullptr;
        for (ui::Form* child : ui::App().MDIChildren())
            if (auto* a = dynamic_cast<analysis::TInteraktivProd_frm*>(child))
                w = a;
        ASSERT_NE(w, nullptr);
        // March 2024 covers the invoice's date, 12.03.2024.
        w->Bdate.SetText("01.03.2024");
        w->EDate.SetText("31.03.2024");
        w->RGVid.SetItemIndex(3); // "Контрагенти"
        fe.Flush();
        EXPECT_TRUE(fe.ClickControl(w->BitBtnSpr));
        ui::App().ProcessMessages();
        rows = w->DBGrid1.RowCount();
        fe.Flush();
        windowShot = fe.SaveWindowImage(*w, (shots / "sales-analysis-customers.png").string());
        // This click leads to two dialogs in turn, the fields to print and then the preview, both
        // answered by the timer.
        EXPECT_TRUE(fe.ClickControl(w->BitBtn1));
        ui::App().ProcessMessages();
        // Opens the chooser of shown columns, the third dialog expected.
        w->N6.Click();
        ui::App().ProcessMessages();
        // The timer is stopped before the main form is destroyed, so no tick looks at forms while
        // they are being taken down.
        look.SetEnabled(false);
        main.reset();
    }
    ui::App().Reset();
    ASSERT_TRUE(saved) << why;
    EXPECT_EQ(rows, 1);
    // At least three are needed for the indexing below; further dialogs would be tolerated.
    ASSERT_GE(modals.size(), 3u);
    EXPECT_EQ(modals[0], "InteraktivProd_ModalFrm: Да се отпечатат полетата");
    EXPECT_EQ(modals[1], "Preview_form: Анализ на Продажбите");
    EXPECT_EQ(modals[2], "InteraktivProd_ModalFrm: Да се показват полетата");
    // Shows that there were check boxes to choose from, without fixing how many.
    EXPECT_GT(offered, 0);
    EXPECT_TRUE(windowShot);
    EXPECT_TRUE(dialogShot);
    EXPECT_TRUE(previewShot);
    EXPECT_TRUE(chooserShot);
}

} // namespace gui_sales_analysis_print_menu_test
} // namespace app
