// The receipt of finished goods from the main menu on the Qt front end (offscreen), on both
// roads: 1/380/3818 opens "Заскладяване на готова продукция" as an MDI child with the focus in
// the accounting date; its product-row dialog shows the work-in-progress stock of the product.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/FeatureDispatch.h"
#include "app/TMainForm.h"
#include "app/tests/MenuWindowDesk.h"
#include "common/ClientSession.h"
#include "documents/DocumentServices.h"
#include "platform/qt/QtFrontEnd.h"
#include "platform/ui/Application.h"
#include "platform/ui/Timer.h"
#include "production/papers/TMatForm.h"
#include "production/papers/TZGPForm.h"
#include "testing/BothModes.h"
#include "testing/GuiSteps.h"
#include "testing/StockMovements.h"
#include "testing/TestServer.h"

namespace app {
namespace gui_finished_goods_receipt_menu_test {

// Covers the window twice: once opened through a MenuWindowDesk for its caption, style and focus,
// and once with real stock behind it. The second test builds the workstation and main form itself,
// posts a stock movement, opens the window from the menu and fills its header. A timer then works
// the product-row dialog while the click that opened it is still waiting. Texts are copied out
// before the windows go and are checked last.
class GuiFinishedGoodsReceiptMenu : public ::testing::TestWithParam<testkit::Mode> {};

TEST_P(GuiFinishedGoodsReceiptMenu, TheMenuOpensTheWindowWithTheFocusInTheAccountingDate) {
    const auto shots = apptests::MenuShots("finished-goods-receipt-menu");
    testkit::TestServer server("gui-finished-goods-receipt-menu");
    server.FirmExec("INSERT OR REPLACE INTO DBSys.ASYS (VidRab, SubRab, Nomer, VidNastr, Nastr) "
                    "VALUES (6, 30, 311, 13, '611')");
    qtfe::QtFrontEnd fe;
    ui::App().Reset();
    std::vector<std::string> modals;
    std::string caption;
    bool child = false, shot = false, focus = false;
    {
        apptests::MenuWindowDesk desk(server, GetParam(), modals);
        desk.Open<production::TZGPForm>(
            1, 380, 3818, "Заскладяване на готова продукция", [&](production::TZGPForm& w) {
                caption = w.Caption();
                child = w.GetFormStyle() == ui::FormStyle::MDIChild;
                // Compares addresses, so the focus must be in this very field and not merely in
                // one that looks like it.
                focus = w.ActiveControl() == &w.SchDataE;
                fe.Flush();
                shot = fe.SaveWindowImage(w, (shots / "finished-goods-receipt-3818.png").string());
            });
    }
    ui::App().Reset();
    // front() is evaluated only when the check fails, which is when the list has an entry.
    EXPECT_TRUE(modals.empty()) << modals.front();
    EXPECT_EQ(caption, "Заскладяване на готова продукция");
    EXPECT_TRUE(child);
    EXPECT_TRUE(focus);
    EXPECT_TRUE(shot);
}

// The product-row dialog over 12 pieces worth 150.00 in work in progress 611/8, with the masks
// of the seeded firm: 5 of them are worth 62.50.
TEST_P(GuiFinishedGoodsReceiptMenu, TheProductRowShowsTheStockItIsTakenFrom) {
    const auto shots = apptests::MenuShots("finished-goods-receipt-menu");
    testkit::TestServer server("gui-finished-goods-receipt-row");
    // These rows have to agree with what is typed below: 611 and store 8 hold the stock, store 3
    // receives it, 71 is the person on both sides and P-10 is the product.
    server.FirmExec("INSERT OR REPLACE INTO DBSys.ASYS (VidRab, SubRab, Nomer, VidNastr, Nastr) "
                    "VALUES (6, 30, 311, 13, '611');"
                    "UPDATE DBPelva.MS SET MS_Levels = 4 WHERE Ms_id = '611';"
                    "INSERT OR IGNORE INTO DBKart.Skld (Id, Text_Text) VALUES ('3', 'Готова "
                    "продукция'), ('8', 'Цех');"
                    "INSERT OR IGNORE INTO DBKart.MOL (Id, Text_Text) VALUES ('71', 'Иван Петров');"
                    "INSERT OR IGNORE INTO DBKart.Mat (Id, Text_Text, FirstMr, Smetka303) VALUES "
                    "('P-10', 'Маса', '1', '303')");
    qtfe::QtFrontEnd fe;
    ui::App().Reset();
    // The question about the posting method is answered with an empty result, so that no dialog
    // interrupts the run. The hook is shared by the whole process, so it is cleared again at the
    // end.
    documents::Services().AskPostingMethod = [](bool, std::string& res) { res.clear(); };
    std::vector<std::string> modals;
    std::string stockQty, stockValue, value, price;
    bool shot = false, rowShot = false;
    {
        testkit::Workstation ws(server, GetParam());
        auto& s = common::CurrentSession();
        s.CurrentUserNo = 1;
        auto main = ui::MakeForm<TMainForm>();
        ui::App().SetMainForm(main.get());
        main->Show();
        // The working year and period take in both the movement of 10.03.2024 and the document of
        // 20.03.2024.
        s.WorkYear = 2024;
        s.WorkPeriodStart = core::EncodeDate(2024, 1, 1);
        s.WorkPeriodEnd = core::EncodeDate(2024, 12, 31);
        std::string why;
        // The value comes before the quantity: 150 for 12 pieces. The movement is dated ten days
        // before the document, so the stock is there to be taken.
        ASSERT_TRUE(testkit::PostStockMovement(ws.Proxy(), {"611", "8", "P-10"}, {"601", "", ""},
                                               150, 12, "10.03.2024", &why))
            << why;
        OpenFeature(1, 380, 3818, "Заскладяване на готова продукция");
        ui::App().ProcessMessages();
        production::TZGPForm* w = nullptr;
        // The window is looked up among the MDI children by its type. With none found w stays
        // null, and the assertion below stops the test before it is used.
        for (ui::Form* f : ui::App().MDIChildren())
            if (auto* z = dynamic_cast<production::TZGPForm*>(f))
                w = z;
        ASSERT_NE(w, nullptr);
        // The dialog typed into as the user does, looked at, then left.
        ui::Timer typist(nullptr, "RowTypist");
        typist.SetInterval(50);
        typist.OnTimer = [&](ui::Component&) {
            ui::Form* modal = ui::App().ActiveModalForm();
            auto* d = dynamic_cast<production::TMatForm*>(modal);
            // Other dialogs are noted and cancelled, so they cannot block the run, and the noted
            // name fails the test at the end.
            if (d == nullptr) {
                if (modal != nullptr) {
                    modals.push_back(modal->Name() + ": " + modal->Caption());
                    modal->SetModalResult(ui::mrCancel);
                }
                return;
            }
            // rowShot turns true once the picture is saved, so a later tick that still finds the
            // dialog open only cancels it again.
            if (!rowShot) {
                d->NMatE.SetFocus();
                d->NMatE.SetText("P-10");
                d->KolE.SetFocus();
                d->KolE.SetText("5");
                // The focus leaves the quantity field before the results are read, as it would
                // when a user moves on.
                d->OKBitBtn.SetFocus();
                stockQty = d->NalKolL.Caption();
                stockValue = d->NalStojnL.Caption();
                value = d->StojnE.Text();
                price = d->EdCenaL.Caption();
                fe.Flush();
                rowShot = fe.SaveWindowImage(*d, (shots / "product-row.png").string());
            }
            d->SetModalResult(ui::mrCancel);
        };
        typist.SetEnabled(true);
        // The movement goes from store 8 to store 3. The order is the typing order, and store 8
        // must be the one the stock was posted to.
        const std::pair<ui::Control*, std::string> header[] = {
            {&w->SchDataE, "20.03.2024"}, {&w->DataE, "20.03.2024"},
            {&w->NZvenoE1, "8"},          {&w->MOLE1, "71"},
            {&w->NZvenoE2, "3"},          {&w->MOLE2, "71"}};
        for (const auto& [field, text] : header) {
            field->SetFocus();
            // The array holds plain Control pointers, so each is cast back to Edit. The result is
            // not tested: a field added here must be an Edit.
            dynamic_cast<ui::Edit*>(field)->SetText(text);
        }
        // Takes the focus out of the last header field before the click.
        w->MatBtn.SetFocus();
        // Returns only after the timer has cancelled the dialog, so the timer has to be running
        // before this line and may stop right after it.
        w->MatBtn.Click();
        typist.SetEnabled(false);
        fe.Flush();
        shot = fe.SaveWindowImage(*w, (shots / "finished-goods-receipt-header.png").string());
        // The window is closed and the pending messages are handled while the main form still
        // exists.
        w->Close();
        ui::App().ProcessMessages();
        // The application must let go of the main form before it is destroyed, or it would keep a
        // pointer to a dead object.
        ui::App().SetMainForm(nullptr);
        main.reset();
    }
    documents::Services().AskPostingMethod = nullptr;
    ui::App().Reset();
    EXPECT_TRUE(modals.empty()) << modals.front();
    EXPECT_EQ(stockQty, "12.000");
    EXPECT_EQ(stockValue, "150.00");
    EXPECT_EQ(value, "62.50");
    // 150.00 / 12 gives 12.5000 a piece, and 5 pieces at that price give the 62.50 above. The
    // stock still reads 12.000, so the 5 typed pieces are not taken off it.
    EXPECT_EQ(price, "12.5000");
    EXPECT_TRUE(rowShot);
    EXPECT_TRUE(shot);
}

// Both tests run in both modes, which makes four cases.
INSTANTIATE_TEST_SUITE_P(, GuiFinishedGoodsReceiptMenu,
                         ::testing::Values(testkit::Mode::Local, testkit::Mode::Server),
                         testkit::ParamName);

} // namespace gui_finished_goods_receipt_menu_test
} // namespace app
