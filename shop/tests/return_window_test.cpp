// The return from a shop to a warehouse, the transfer between shops and the shop's sales report
// through their windows on both roads, on a shop filled by a delivery: the row editors' amounts
// from the shop's balances, the record sets the server stores and posts, the stock bounds of a row,
// the saves' checks in order and the number refused again; and the total-only layout of each.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "documents/DocumentProcedures.h"
#include "platform/ui/Form.h"
#include "server/TServerMethods1Client.h"
#include "shop/ReturnRowAmounts.h"
#include "shop/TMag_BackForm.h"
#include "shop/TMag_BackFormRed.h"
#include "shop/TMag_DostForm.h"
#include "shop/TMag_DostFormRed.h"
#include "shop/TMag_OTCForm.h"
#include "shop/TMag_PREMForm.h"
#include "shop/TMag_PremRed.h"
#include "shop/posting/ShopAnalytics.h"
#include "shop/posting/ShopReturnRowViews.h"
#include "shop/posting/ShopSalesReportRowViews.h"
#include "shop/posting/ShopTransferRowViews.h"
#include "testing/MainWindowModes.h"
#include "testing/SavedDocuments.h"
#include "testing/WorkYear.h"

namespace shop {
namespace return_window_test {

namespace rr = return_rows;

// A return, a transfer or a report needs goods in the shop, so tests call SetAccounts() and then
// Deliver() before they fill their own form. The transfer and report fixtures below inherit this
// set-up and both helpers.
class ReturnWindow : public testkit::MainWindowModes {
protected:
    void SetUp() override {
        testkit::MainWindowModes::SetUp();
        testkit::UseWorkYear({.Year = 2024, .Prices = false});
        documents::InstallMaterialAccountLookup();
        // Warehouse 1 (MOL 1), shop 7 (MOL 3), the materials G12 and H5 and the markup account.
        Exec("INSERT OR IGNORE INTO DBKart.Skld (Id, Text_Text) VALUES ('1', 'Основен склад');"
             "INSERT OR IGNORE INTO DBKart.Mol (Id, Text_Text) VALUES ('1', 'Демо МОЛ');"
             "INSERT INTO DBKart.Skld (Id, Text_Text) VALUES ('7', 'Магазин 7');"
             "INSERT INTO DBKart.Mol (Id, Text_Text) VALUES ('3', 'Петя Иванова');"
             "INSERT INTO DBKart.KodMag (Id, Text_Text) VALUES ('1', 'От склад');"
             "INSERT INTO DBKart.Mat (Id, Text_Text, FirstMr, PrDDS, Smetka304, Vari304) "
             "VALUES ('G12', 'Стока G12', '1', 20, '304', '10U');"
             "INSERT INTO DBKart.Mat (Id, Text_Text, FirstMr, PrDDS, Smetka304, Vari304) "
             "VALUES ('H5', 'Стока H5', '1', 20, '304', '10U');"
             "INSERT INTO DBPelva.MS (Ms_id, MS_Text) VALUES ('378', 'Търговска надценка');");
        common::CurrentSession().FirmData["fddsposlreg"] = "01.01.2020";
    }
    // Returns and transfers run without the cash and revenue accounts, so these default to empty;
    // the sales report's tests pass them.
    void SetAccounts(int layout, const std::string& cash = "", const std::string& revenue = "") {
        std::string msg;
        ASSERT_TRUE(
            Ws().Proxy().SetShopAccounts("3042", layout, "378", "4532", cash, revenue, false, msg))
            << msg;
    }
    // Delivery 41 of 10 pieces of G12 from warehouse 1 into shop 7: warehouse 80.00, markup
    // 20.00, VAT 20.00, sale 120.00.
    void Deliver(const std::string& number = "41") {
        auto f = ui::MakeForm<TMag_DostForm>();
        f->Show();
        f->MaskEdit2.SetText("15.03.2024");
        f->MaskEdit2Exit();
        f->Edit2.SetText(number);
        f->MaskEdit1.SetText("15.03.2024");
        f->Edit5.SetText("1");
        f->Edit5Exit();
        for (auto [edit, code] : {std::pair{&f->Edit3, "1"}, std::pair{&f->Edit1, "1"},
                                  std::pair{&f->Edit8, "7"}, std::pair{&f->Edit10, "3"}}) {
            edit->SetText(code);
            edit->OnExit(*edit);
        }
        driver_.OnModal("Mag_DostFormRed", [this](ui::Form& form) {
            auto& d = static_cast<TMag_DostFormRed&>(form);
            d.Edit1.SetText("G12");
            d.Edit1Exit();
            d.Edit2.SetText("10");
            d.Edit2Exit();
            d.Edit3.SetText("80");
            d.Edit3Exit();
            // An amount, not a percent: (80 + 20) plus 20 percent VAT is 120, or 12.00 a piece,
            // the unit on which the later tests' figures rest.
            d.Edit9.SetText("20");
            d.Edit9Exit();
            // The fixture gives the warehouse no stock of its own, so the editor asks before it
            // takes the 10 pieces; the answer must be queued before the click.
            driver_.OnModal("MessageForm", driver_.PressButton("Yes")); // above the stock
            d.BitBtn1Click();
        });
        f->BitBtn3Click();
        AfterSave();
        f->BitBtn1Click();
        // A failure here ends only Deliver(); the calling test goes on and then fails on an empty
        // shop.
        ASSERT_EQ(Count("SELECT count(*) FROM DBSys.MMagazin WHERE NoIsk = '" + number + "'"), 1);
        // Runs what the save left in the message queue, so it does not mix with the next window's
        // steps.
        driver_.ProcessMessages();
    }
    // The header of return `number` from shop 7 (MOL 3) to warehouse 1 (MOL 1).
    ui::Owned<TMag_BackForm> Filled(const std::string& number) {
        auto f = ui::MakeForm<TMag_BackForm>();
        f->Show();
        f->MaskEdit2.SetText("15.03.2024");
        f->MaskEdit2Exit();
        f->Edit2.SetText(number);
        f->MaskEdit1.SetText("15.03.2024");
        f->MaskEdit1Exit();
        // The giving side is the shop now: Edit3 and Edit1 take shop 7 and MOL 3, Edit8 and Edit10
        // the warehouse and its MOL, the reverse of Deliver().
        for (auto [edit, code] : {std::pair{&f->Edit3, "7"}, std::pair{&f->Edit1, "3"},
                                  std::pair{&f->Edit8, "1"}, std::pair{&f->Edit10, "1"}}) {
            edit->SetText(code);
            edit->OnExit(*edit);
        }
        return f;
    }
    std::int64_t Count(const std::string& sql) { return Value(sql).AsLargeInt(); }
};

TEST_P(ReturnWindow, TwoPiecesTakeTheirAmountsFromTheShopAndAreSentNegated) {
    SetAccounts(1);
    Deliver();
    auto f = Filled("5");
    EXPECT_EQ(f->Caption(), "Документ за доставка в магазин");
    EXPECT_EQ(f->Label15.Caption(), "Магазин 7");
    driver_.OnModal("Mag_BackFormRed", [this](ui::Form& form) {
        auto& d = static_cast<TMag_BackFormRed&>(form);
        d.Edit1.SetText("G12");
        d.Edit1Exit();
        EXPECT_EQ(d.Label10.Caption(), "Наличност в магазина:");
        // The shop's balance as the delivery left it: 10 pieces worth 120.00 at sale prices.
        EXPECT_EQ(d.Label11.Caption(), "10.000");
        EXPECT_EQ(d.Label13.Caption(), "120.00");
        d.Edit2.SetText("2");
        d.Edit2Exit();
        // Each amount is the balance divided by 10 pieces and multiplied by 2: sale 24, VAT 4,
        // base 24 - 4 = 20, markup 4, stock value 20 - 4 = 16. The percent is the markup over the
        // stock value, 4 / 16 = 25.
        const std::vector<std::pair<ui::Edit*, const char*>> shown = {
            {&d.Edit7, "24.00"}, {&d.Edit6, "4.00"},  {&d.Edit5, "20.00"},
            {&d.Edit4, "4.00"},  {&d.Edit8, "25.00"}, {&d.Edit3, "16.00"}};
        for (auto [edit, text] : shown)
            EXPECT_EQ(edit->Text(), text) << edit->Name();
        // With amounts taken from the balances nothing is left to type, so the focus goes straight
        // to the confirming button.
        EXPECT_EQ(d.ActiveControl(), &d.BitBtn1);
        d.BitBtn1Click();
    });
    f->BitBtn3Click();
    AfterSave();
    f->BitBtn1Click();
    ASSERT_EQ(Count("SELECT count(*) FROM DBSys.MMagazinBack WHERE NoIsk = '5'"), 1);
    // 311 is the NED of a return, as in the count at the end of this test.
    const auto rows = testkit::LastStoredRows(*Server().OpenFirm(), 311);
    ASSERT_EQ(rows.size(), 2u);
    const rr::HeadRow head(rows[0]);
    EXPECT_EQ(head.Mag(), "7");
    EXPECT_EQ(head.Skld(), "1");
    EXPECT_EQ(head.SkldName(), "Основен склад");
    EXPECT_EQ(head.MolName(), "Петя Иванова");
    const rr::LineRow line(rows[1]);
    // The editor shows positive figures, the stored line carries them negated, and they still add
    // up: -16 - 4 - 4 = -24.
    EXPECT_EQ(line.Amount(), -2);
    EXPECT_EQ(line.SaleValue(), -24);
    EXPECT_EQ(line.Sklad_st(), -16);
    EXPECT_EQ(line.Nadcenka(), -4);
    EXPECT_EQ(line.DDS(), -4);
    EXPECT_EQ(line.MagSmetkaPath().An, (ShopLevels{"7", "G12", "0", "0", "0"}));
    EXPECT_EQ(line.SmetkaPath().Sm, "304");
    // On this account the first level is the receiving warehouse, not the shop.
    EXPECT_EQ(line.SmetkaPath().An[0], "1");
    // The shop account (7, G12) is credited with the sale value.
    EXPECT_EQ(Number("SELECT SUM(SumKt) FROM DbSysD.SYS_VS_D WHERE KtSm = '3042' AND KtAn1 = '7' "
                     "AND KtAn2 = 'G12'"),
              24);
    // Only the stock value goes back to the warehouse, 16 of the 24; markup and VAT are not part
    // of it.
    EXPECT_EQ(Number("SELECT SUM(SumDt) FROM DbSysD.SYS_VS_D WHERE DtSm = '304' AND DtAn1 = '1'"),
              16);
    driver_.ProcessMessages();
    // Only the last entry is compared, because the delivery's own reopening is in the list as
    // well.
    EXPECT_EQ(main_->Opened.back(), (std::vector<int>{1, 706, 311})); // opened again

    // The same number again is refused before anything is sent.
    auto again = Filled("5");
    // The row goes straight into the data set with just its material; that is enough to get past
    // the check for rows, and the number is refused before its amounts matter.
    again->Rows().Append();
    again->Rows().FieldByName("MatNo").SetAsString("G12");
    again->Rows().Post();
    Ok();
    again->BitBtn1Click();
    EXPECT_EQ(driver_.LastMessage(), "Съществува документ с номер 5");
    EXPECT_EQ(Count("SELECT count(*) FROM DbSysD.SYS_VD_D WHERE NED = 311"), 1);
    ReleaseOpenWindows();
}

// The shop's stock bounds a row: none of the material, or less than the quantity, is refused.
TEST_P(ReturnWindow, ARowBeyondTheShopsStockIsRefused) {
    SetAccounts(1);
    Deliver();
    auto f = Filled("6");
    // The shop holds 10 pieces of G12, so 11 is one too many. H5 has a card but was never
    // delivered, while X9 has no card at all.
    const struct {
        const char* Material;
        const char* Quantity;
        const char* Message;
    } cases[] = {{"G12", "11", "Количеството е по-голямо от наличното в магазина!"},
                 {"H5", "1", "Няма наличност в магазина за този материал!"},
                 {"G12", "", "Не е въведено количество!"},
                 {"X9", "1", "Липсва в картотеката!"}};
    for (const auto& c : cases) {
        // Capturing the case by reference is fine: the editor opens and closes inside
        // BitBtn3Click, within the same turn of the loop.
        driver_.OnModal("Mag_BackFormRed", [this, &c](ui::Form& form) {
            auto& d = static_cast<TMag_BackFormRed&>(form);
            Ok();
            d.Edit1.SetText(c.Material);
            d.Edit1Exit();
            d.Edit2.SetText(c.Quantity);
            d.Edit2Exit();
            // A second answer besides the one before the field exits, since a message can come at
            // either step; the one compared is the last shown.
            Ok();
            d.BitBtn1Click();
            EXPECT_EQ(driver_.LastMessage(), c.Message) << c.Material << "/" << c.Quantity;
            EXPECT_EQ(d.ModalResult(), ui::mrNone);
            // A refused row keeps the editor open, so the handler cancels it; otherwise the modal
            // call would not return.
            d.BitBtn2.Click();
        });
        f->BitBtn3Click();
    }
    EXPECT_TRUE(f->Rows().IsEmpty());
    ReleaseOpenWindows();
}

// The number is left empty throughout and does not count as a missing field: the last save gets as
// far as the check for rows.
TEST_P(ReturnWindow, TheSaveAndTheRowsAskTheirFieldsInOrder) {
    SetAccounts(1);
    auto g = Filled("");
    g->Edit3.SetText("");
    Ok();
    g->BitBtn3Click();
    EXPECT_EQ(driver_.LastMessage(), "Има непопълнени полета!");
    EXPECT_EQ(g->ActiveControl(), &g->Edit3);
    Ok();
    // The same empty Edit3 gives a different message here than through BitBtn3Click, so the two
    // buttons check it separately.
    g->BitBtn5Click();
    EXPECT_EQ(driver_.LastMessage(), "Не е попълнено поле \"Склад\" !");
    g->Edit3.SetText("7");

    // One field at a time is emptied and then put back, so the focus after the refusal tells which
    // check stopped the save.
    for (ui::Edit* missing : {&g->Edit3, &g->Edit1, &g->Edit8, &g->Edit10}) {
        const std::string kept = missing->Text();
        missing->SetText("");
        Ok();
        g->BitBtn1Click();
        EXPECT_EQ(driver_.LastMessage(), "Има непопълнени полета!");
        EXPECT_EQ(g->ActiveControl(), missing);
        missing->SetText(kept);
    }
    Ok();
    g->BitBtn1Click();
    EXPECT_EQ(driver_.LastMessage(), "Няма въведени редове!");
    // With no rows the focus moves to the button that adds one.
    EXPECT_EQ(g->ActiveControl(), &g->BitBtn3);
    EXPECT_EQ(Count("SELECT count(*) FROM DbSysD.SYS_VD_D WHERE NED = 311"), 0);
    ReleaseOpenWindows();
}

// By MOL only: the panel shows the MOL's whole stock, the price and the markup are typed.
TEST_P(ReturnWindow, TheTotalOnlyLayoutSplitsATypedPriceAndMarkup) {
    // There is no Deliver() in this test: by MOL only the row is accepted with nothing booked in
    // the shop, since its price is typed.
    SetAccounts(4);
    auto f = Filled("7");
    driver_.OnModal("Mag_BackFormRed", [this](ui::Form& form) {
        auto& d = static_cast<TMag_BackFormRed&>(form);
        EXPECT_EQ(d.Label10.Caption(), "Обща наличност в магазина");
        EXPECT_FALSE(d.Edit9.ReadOnly());
        d.Edit1.SetText("G12");
        d.Edit1Exit();
        d.Edit2.SetText("1");
        d.Edit2Exit();
        // The typed price includes VAT at the 20 percent of G12: 12 / 1.2 = 10.00 is the base and
        // 2.00 the VAT.
        d.Edit9.SetText("12");
        d.Edit9Exit();
        EXPECT_EQ(d.Edit5.Text(), "10.00");
        EXPECT_EQ(d.Edit6.Text(), "2.00");
        // The markup is contained in the base: 10 / 1.25 = 8.00 of stock value and 2.00 of markup.
        // The stock value is read after Edit4Exit has run.
        d.Edit8.SetText("25");
        d.Edit8Exit();
        EXPECT_EQ(d.Edit4.Text(), "2.00");
        d.Edit4Exit();
        EXPECT_EQ(d.Edit3.Text(), "8.00");
        d.BitBtn1Click();
        EXPECT_EQ(d.ModalResult(), ui::mrOk);
    });
    f->BitBtn3Click();
    ASSERT_FALSE(f->Rows().IsEmpty());
    EXPECT_EQ(f->Rows().FieldByName("Sklad_st").AsFloat(), 8);
    // The first level of the row is the giving MOL, 3, and not shop 7.
    EXPECT_EQ(f->Rows().FieldByName("AN1_60").AsString(), "3");
    ReleaseOpenWindows();
}

PELVA_BOTH_MODES(ReturnWindow);

// The transfer from shop 7 (MOL 3) to shop 8 (MOL 4), dated inside the VAT period of March 2024.
class TransferWindow : public ReturnWindow {
protected:
    void SetUp() override {
        ReturnWindow::SetUp();
        Exec("INSERT INTO DBKart.Skld (Id, Text_Text) VALUES ('8', 'Магазин 8');"
             "INSERT INTO DBKart.Mol (Id, Text_Text) VALUES ('4', 'Иван Петров');");
    }
    // Kept out of SetUp() so that a test can save without a period, or add one between two saves.
    // It covers the 15.03.2024 of the documents.
    void AddPeriod() {
        Exec("INSERT INTO DBSys.DDS_Period (PYear, PID, PStart, PFinish) VALUES "
             "(2024, 3, '2024-03-01', '2024-03-31')");
    }
    ui::Owned<TMag_PREMForm> Filled(const std::string& number, const std::string& total) {
        auto f = ui::MakeForm<TMag_PREMForm>();
        f->Show();
        f->MaskEdit2.SetText("15.03.2024");
        f->MaskEdit2Exit();
        f->Edit2.SetText(number);
        f->MaskEdit1.SetText("15.03.2024");
        // Here Edit8 and Edit10 are the giving side and Edit3 and Edit1 the receiving one, the
        // opposite of the return form.
        for (auto [edit, code] : {std::pair{&f->Edit8, "7"}, std::pair{&f->Edit10, "3"},
                                  std::pair{&f->Edit3, "8"}, std::pair{&f->Edit1, "4"}}) {
            edit->SetText(code);
            edit->OnExit(*edit);
        }
        f->Edit5.SetText(total);
        f->Edit5Exit();
        return f;
    }
};

TEST_P(TransferWindow, TwoPiecesMoveAtTheGivingShopsPricesToTheReceivingShop) {
    SetAccounts(1);
    AddPeriod();
    Deliver();
    // The typed total matches the row below: two pieces at 12.00.
    auto f = Filled("3", "24");
    EXPECT_FALSE(f->TotalOnly());
    EXPECT_EQ(f->Label27.Caption(), "Магазин 8");
    driver_.OnModal("Mag_PremRed", [this](ui::Form& form) {
        auto& d = static_cast<TMag_PremRed&>(form);
        d.Edit1.SetText("G12");
        d.Edit1Exit();
        EXPECT_EQ(d.Label11.Caption(), "10.000");
        d.Edit2.SetText("2");
        d.Edit2Exit();
        // The same shares as in a return, two of ten pieces: 120 / 10 * 2 = 24 for the sale and 80
        // / 10 * 2 = 16 for the stock value.
        const std::vector<std::pair<ui::Edit*, const char*>> shown = {
            {&d.Edit7, "24.00"}, {&d.Edit6, "4.00"},  {&d.Edit5, "20.00"},
            {&d.Edit4, "4.00"},  {&d.Edit3, "16.00"}, {&d.Edit8, "25.00"}};
        for (auto [edit, text] : shown)
            EXPECT_EQ(edit->Text(), text) << edit->Name();
        d.BitBtn1Click();
    });
    f->BitBtn3Click();
    AfterSave();
    f->BitBtn1Click();
    ASSERT_EQ(Count("SELECT count(*) FROM DBSys.MMagazinPrem WHERE NoIsk = '3'"), 1);
    const auto rows = testkit::LastStoredRows(*Server().OpenFirm(), 308);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(transfer_rows::HeadRow(rows[0]).MagPolName(), "Магазин 8");
    const transfer_rows::LineRow line(rows[1]);
    // One line holds both ends: An1 is the receiving shop and GAn1 the giving one. Its amounts
    // stay positive, unlike those of a return.
    EXPECT_EQ(line.An1(), "8");
    EXPECT_EQ(line.GAn1(), "7");
    EXPECT_EQ(line.SaleValue(), 24);
    EXPECT_EQ(line.Sklad_st(), 16);
    // The condition on shop 8 keeps the delivery's debit of 120 on shop 7 out of the sum.
    EXPECT_EQ(Number("SELECT SUM(SumDt) FROM DbSysD.SYS_VS_D WHERE DtSm = '3042' AND DtAn1 = '8' "
                     "AND DtAn2 = 'G12'"),
              24);
    ReleaseOpenWindows();
}

TEST_P(TransferWindow, TheReceivingShopAndAVatPeriodAreRequired) {
    SetAccounts(1);
    Deliver();
    auto f = Filled("", "24");
    // A row is put in directly so that the save cannot stop for missing rows; what is left to
    // refuse it is first the empty shop and then the period.
    f->Rows().Append();
    f->Rows().FieldByName("MatNo").SetAsString("G12");
    f->Rows().Post();
    f->Edit3.SetText("");
    Ok();
    f->BitBtn1Click();
    EXPECT_EQ(driver_.LastMessage(), "Има непопълнени полета!");
    EXPECT_EQ(f->ActiveControl(), &f->Edit3);
    f->Edit3.SetText("8");
    Ok();
    f->BitBtn1Click();
    // AddPeriod() was not called, so 15.03.2024 falls in no period. The check comes after the one
    // for empty fields.
    EXPECT_EQ(driver_.LastMessage(),
              "Въведената счетоводна дата не попада в никой счетоводен период!");
    EXPECT_EQ(Count("SELECT count(*) FROM DbSysD.SYS_VD_D WHERE NED = 308"), 0);
    ReleaseOpenWindows();
}

// By MOL only: the giving MOL's balances fill the panel and the typed total carries its share of
// markup and VAT.
TEST_P(TransferWindow, TheTotalOnlyLayoutMovesTheTotalBetweenTheMols) {
    SetAccounts(4);
    AddPeriod();
    Deliver();
    auto f = Filled("", "60");
    ASSERT_TRUE(f->TotalOnly());
    // Nothing is entered by material in this layout, so the grid of rows is hidden and the typed
    // total takes its place.
    EXPECT_FALSE(f->DBGrid1.Visible());
    // The MOL holds 120.00 with 20.00 of markup and 20.00 of VAT, each 20 / 120 = 16.67 percent of
    // it. A total of 60 is half of that, so 10.00 of each goes with it.
    EXPECT_EQ(f->Label10.Caption(), "120.00");
    EXPECT_EQ(f->Label11.Caption(), "20.00");
    EXPECT_EQ(f->Label19.Caption(), "16.67");
    EXPECT_EQ(f->Label24.Caption(), "10.00");
    EXPECT_EQ(f->Label25.Caption(), "10.00");
    AfterSave();
    f->BitBtn1Click();
    const auto rows = testkit::LastStoredRows(*Server().OpenFirm(), 308);
    // Two rows although none was entered: the head and one total row made from the panel.
    ASSERT_EQ(rows.size(), 2u);
    const transfer_rows::TotalRow total(rows[1]);
    EXPECT_EQ(total.Total(), 60);
    EXPECT_EQ(total.MarkupSum(), 10);
    EXPECT_EQ(total.MolPol(), "4");
    // The condition on MOL 4 leaves out the delivery, which was booked under MOL 3.
    EXPECT_EQ(Number("SELECT SUM(SumDt) FROM DbSysD.SYS_VS_D WHERE DtSm = '3042' AND DtAn1 = '4'"),
              60);
    ReleaseOpenWindows();
}

PELVA_BOTH_MODES(TransferWindow);

// Builds on the transfer's fixture for AddPeriod() and on the return's for the delivered goods,
// and gives G12 the accounts a sale needs.
class SalesReportWindow : public TransferWindow {
protected:
    void SetUp() override {
        TransferWindow::SetUp();
        Exec("UPDATE DBKart.Mat SET Smetka304_pr = '702', Vari304_pr = '10U' WHERE Id = 'G12'");
    }
    // Report `number` of shop 7 (MOL 3) handed to MOL 1 with the cash `total`.
    ui::Owned<TMag_OTCForm> Report(const std::string& number, const std::string& total) {
        auto f = ui::MakeForm<TMag_OTCForm>();
        f->Show();
        f->MaskEdit2.SetText("15.03.2024");
        f->MaskEdit2Exit();
        f->Edit2.SetText(number);
        f->MaskEdit1.SetText("15.03.2024");
        // Three codes only: the shop and its MOL give, and one MOL receives the cash; there is no
        // receiving shop or warehouse.
        for (auto [edit, code] :
             {std::pair{&f->Edit8, "7"}, std::pair{&f->Edit10, "3"}, std::pair{&f->Edit1, "1"}}) {
            edit->SetText(code);
            edit->OnExit(*edit);
        }
        f->Edit5.SetText(total);
        f->Edit5Exit();
        return f;
    }
    // A row of `quantity` pieces of G12 through the editor; its six amounts as shown.
    std::vector<std::string> Sell(TMag_OTCForm& f, const std::string& quantity) {
        std::vector<std::string> shown;
        // `shown` is captured by reference, which holds because the handler runs inside
        // BitBtn3Click, before Sell() returns.
        driver_.OnModal("Mag_OTCRed", [&shown, quantity](ui::Form& form) {
            // The report's row editor is handled through the transfer editor's class. The cast is
            // unchecked, so it relies on the window of this name being of that class.
            auto& d = static_cast<TMag_PremRed&>(form);
            d.Edit1.SetText("G12");
            d.Edit1Exit();
            d.Edit2.SetText(quantity);
            d.Edit2Exit();
            // The order tests compare against: sale, VAT, base, markup, stock value, percent. It
            // is read before the confirming click.
            for (ui::Edit* e : {&d.Edit7, &d.Edit6, &d.Edit5, &d.Edit4, &d.Edit3, &d.Edit8})
                shown.push_back(e->Text());
            d.BitBtn1Click();
        });
        f.BitBtn3Click();
        return shown;
    }
};

TEST_P(SalesReportWindow, TheRowsTakeTheShopsUnitAmountsAndTheCashIsSpreadOverThem) {
    SetAccounts(1, "501", "702");
    AddPeriod();
    Deliver();
    auto f = Report("4", "61");
    EXPECT_FALSE(f->PrnFakt.Checked());
    EXPECT_FALSE(f->GroupBox3.Visible());
    // 10 pieces worth 120.00 with markup 20.00 and VAT 20.00: three of them.
    EXPECT_EQ(Sell(*f, "3"),
              (std::vector<std::string>{"36.00", "6.00", "30.00", "6.00", "24.00", "25.00"}));
    Sell(*f, "2");
    // 36.00 for three pieces and 24.00 for two.
    EXPECT_EQ(f->OBSuma.Text(), "60.00");
    f->Edit5.SetText("0");
    f->Edit5Exit();
    Ok();
    f->BitBtn1Click();
    // Zero cash is refused outright, before the question about a difference from the rows.
    EXPECT_EQ(driver_.LastMessage(), "Сумата трябва да е по-голяма от 0!");
    f->Edit5.SetText("61");
    f->Edit5Exit();
    // The cash is 61 against 60 in the rows, so the save first asks whether to go on; its answer
    // has to be queued ahead of what AfterSave() prepares.
    driver_.OnModal("MessageForm", driver_.PressButton("Yes"));
    AfterSave();
    f->BitBtn1Click();
    bool asked = false;
    // The whole list is searched because the save may show more messages after the question.
    for (const auto& m : driver_.Messages())
        asked |= m.Text == "Има разлика в сумите!\n\rЖелаете ли да продължите?";
    EXPECT_TRUE(asked);
    ASSERT_EQ(Count("SELECT count(*) FROM DBSys.MMagazinOTC WHERE NoIsk = '4'"), 1);
    const auto rows = testkit::LastStoredRows(*Server().OpenFirm(), 307);
    // The head, two lines and the VAT ledger row, in this order.
    ASSERT_EQ(rows.size(), 4u);
    const sales_report_rows::LineRow first(rows[1]), second(rows[2]);
    // The 61 is spread by the lines' share of 60: 36 * 61 / 60 = 36.6 and 24 * 61 / 60 = 24.4,
    // together 61 again.
    EXPECT_DOUBLE_EQ(first.Value2(), 36.6);
    EXPECT_DOUBLE_EQ(second.Value2(), 24.4);
    // The extra cash goes to the stock value while markup and VAT stay as they were: 36.6 - 6 - 6
    // = 24.6 and 24.4 - 4 - 4 = 16.4.
    EXPECT_DOUBLE_EQ(first.Sklad_st2(), 24.6);
    EXPECT_DOUBLE_EQ(second.Sklad_st2(), 16.4);
    EXPECT_EQ(first.SmetkaPath().Sm, "702");
    EXPECT_EQ(first.RegDDS(), "Регистрирана");
    const sales_report_rows::VatLedgerRow vat(rows[3]);
    EXPECT_EQ(vat.DocKind(), "81");
    // VAT stays at the rows' 6 + 4 = 10, so the base takes the difference: 61 - 10 = 51.
    EXPECT_EQ(vat.Base(), 51);
    EXPECT_EQ(vat.Vat(), 10);
    EXPECT_EQ(vat.Total(), 61);
    EXPECT_EQ(Count("SELECT count(*) FROM DBSys.DDSPROD_EURO WHERE VidDoc = '81' AND ObDDS = 10"),
              1);
    // The shop account is credited with the cash.
    EXPECT_EQ(Number("SELECT SUM(SumKt) FROM DbSysD.SYS_VS_D WHERE KtSm = '3042' AND KtAn1 = '7' "
                     "AND Ned = 307"),
              61);
    ReleaseOpenWindows();
}

TEST_P(SalesReportWindow, TheSaveAsksItsFieldsInOrderAndNeedsAVatPeriod) {
    SetAccounts(1, "501", "702");
    Deliver();
    auto f = Report("", "12");
    for (ui::Edit* e : {&f->Edit1, &f->Edit5}) {
        const std::string kept = e->Text();
        e->SetText("");
        Ok();
        f->BitBtn1Click();
        EXPECT_EQ(driver_.LastMessage(), "Има непопълнени полета!");
        EXPECT_EQ(f->ActiveControl(), e);
        e->SetText(kept);
    }
    // As an invoice the report also needs a customer: the group with EDId appears and the save
    // stops there while it is empty. Unchecking it below lets the save go on to its next check.
    f->PrnFakt.SetChecked(true);
    EXPECT_TRUE(f->GroupBox3.Visible());
    Ok();
    f->BitBtn1Click();
    EXPECT_EQ(f->ActiveControl(), &f->EDId);
    f->PrnFakt.SetChecked(false);
    Ok();
    f->BitBtn1Click();
    EXPECT_EQ(driver_.LastMessage(),
              "Въведената счетоводна дата не попада в никой счетоводен период!");
    // The period is added between two saves of the same form, so each save has to look it up anew.
    // Before this the period was refused although rows were missing too, which puts its check
    // first.
    AddPeriod();
    Ok();
    f->BitBtn1Click();
    EXPECT_EQ(driver_.LastMessage(), "Няма въведени редове!");
    EXPECT_EQ(Count("SELECT count(*) FROM DbSysD.SYS_VD_D WHERE NED = 307"), 0);
    ReleaseOpenWindows();
}

// By MOL only: the MOL's balances fill the panel, the cash carries its share of markup and VAT and
// the base and VAT of the head are the panel's.
TEST_P(SalesReportWindow, TheTotalOnlyLayoutSellsATotalOfTheMol) {
    SetAccounts(4, "501", "702");
    AddPeriod();
    Deliver();
    auto f = Report("", "60");
    // The layout of the shop account alone decides this; the report form has no switch for it in
    // the test.
    ASSERT_TRUE(f->TotalOnly());
    EXPECT_FALSE(f->OBSuma.Visible());
    EXPECT_EQ(f->Label10.Caption(), "120.00");
    EXPECT_EQ(f->Label24.Caption(), "10.00");
    EXPECT_EQ(f->Label25.Caption(), "10.00");
    AfterSave();
    f->BitBtn1Click();
    const auto rows = testkit::LastStoredRows(*Server().OpenFirm(), 307);
    // The head, one total row and the VAT ledger row.
    ASSERT_EQ(rows.size(), 3u);
    const sales_report_rows::HeadRow head(rows[0]);
    // From the panel's shares: 60 - 10 of VAT is the base of 50, and taking off 10 of markup
    // leaves the net 40 of the total row.
    EXPECT_EQ(head.TotalBase(), 50);
    EXPECT_EQ(head.TotalDDS(), 10);
    const sales_report_rows::TotalRow total(rows[1]);
    EXPECT_EQ(total.NetValue(), 40);
    EXPECT_EQ(total.Base(), 50);
    EXPECT_EQ(total.Mol(), "3");
    EXPECT_EQ(sales_report_rows::VatLedgerRow(rows[2]).Base(), 50);
    // Limited to this document by Ned. The whole cash of 60 leaves the shop account under MOL 3,
    // and the next query finds the same 60 on the debit of 501.
    EXPECT_EQ(Number("SELECT SUM(SumKt) FROM DbSysD.SYS_VS_D WHERE KtSm = '3042' AND KtAn1 = '3' "
                     "AND Ned = 307"),
              60);
    EXPECT_EQ(Number("SELECT SUM(SumDt) FROM DbSysD.SYS_VS_D WHERE DtSm = '501' AND DtAn1 = '3' "
                     "AND Ned = 307"),
              60);
    ReleaseOpenWindows();
}

// Issued as an invoice: the number is the sales invoices' next one after their prefix, the VAT
// row is of kind "1", F_PROD keeps it, the sales invoices' next draw passes it and a typed
// number F_PROD holds is refused.
TEST_P(SalesReportWindow, AnInvoiceIsNumberedAsTheNextSalesInvoice) {
    SetAccounts(1, "501", "702");
    AddPeriod();
    Deliver();
    Exec("INSERT INTO DBSys.ASYS (VidRab, SubRab, Nomer, VidNastr, Nastr) VALUES (1, 703, 789, "
         "3019, 'МГ');"
         "INSERT OR REPLACE INTO DBKart.Klienty (Id, Text_Text, Bulstat, DanN) VALUES ('5', "
         "'Купувач ООД', '123456789', 'BG123456789')");
    // The number is left empty so that the server draws it; the prefix set above and the first
    // free number make "МГ1".
    auto f = Report("", "12");
    f->PrnFakt.SetChecked(true);
    f->EDId.SetText("5");
    // The exit handler looks the customer up and shows the name.
    f->EDIdExit();
    EXPECT_EQ(f->CuCap.Caption(), "Купувач ООД");
    Sell(*f, "1");
    AfterSave();
    f->BitBtn1Click();
    const auto rows = testkit::LastStoredRows(*Server().OpenFirm(), 307);
    ASSERT_EQ(rows.size(), 3u) << driver_.LastMessage();
    const sales_report_rows::HeadRow head(rows[0]);
    EXPECT_EQ(head.NDoc(), "МГ1");
    EXPECT_EQ(head.PrnFakt(), "True");
    EXPECT_EQ(head.Cust(), "5");
    EXPECT_EQ(sales_report_rows::VatLedgerRow(rows[2]).DocKind(), "1");
    EXPECT_EQ(Count("SELECT count(*) FROM DBSys.F_PROD WHERE NDoc = 'МГ1' AND Ned = 307"), 1);
    EXPECT_EQ(Count("SELECT count(*) FROM DBSys.MMagazinOTC WHERE NoIsk = 'МГ1'"), 1);
    // A sales invoice drawn now takes the next number.
    EXPECT_EQ(Ws().Proxy().GetNumDoc("NumFakt_Prod", 0, false, "", ""), 2);
    ReleaseOpenWindows();

    auto again = Report("", "12");
    again->PrnFakt.SetChecked(true);
    again->Edit2.SetText("МГ1");
    Ok();
    // The refusal comes when the field is left, without a save, and the focus returns to the
    // number.
    again->Edit2Exit();
    EXPECT_EQ(driver_.LastMessage(), "Съществуващ номер фактура за продажба!");
    EXPECT_EQ(again->ActiveControl(), &again->Edit2);
    ReleaseOpenWindows();
}

// The cash needs the liabilities and the revenue account of the shop's settings: said before
// anything is sent, naming where they are set.
TEST_P(SalesReportWindow, TheCashAccountsAreAskedBeforeTheSave) {
    // The revenue account is left empty. The 702 on the card of G12 from SetUp() does not stand in
    // for it.
    SetAccounts(1, "501", "");
    AddPeriod();
    Deliver();
    auto f = Report("4", "12");
    // With a row, a period and matching cash in place, the missing account is what remains to stop
    // the save.
    Sell(*f, "1");
    Ok();
    f->BitBtn1Click();
    EXPECT_EQ(driver_.LastMessage(), kShopCashAccountsMissing);
    EXPECT_EQ(Count("SELECT count(*) FROM DbSysD.SYS_VD_D WHERE NED = 307"), 0);
    ReleaseOpenWindows();
}

PELVA_BOTH_MODES(SalesReportWindow);

// Plain arithmetic, so it needs neither a window nor a server and runs once instead of on both
// roads.
TEST(ReturnRowAmounts, TheUnitsOfTheBalancesTimesTheQuantity) {
    const struct {
        ShopBalanceFigures Balances;
        double Quantity;
        ReturnAmounts Expected;
    } cases[] = {
        {{120, 10, 20, 10, 20, 10}, 2, {24, 4, 4, 20, 16, 25}},
        // No quantity on the shop: zeros and no division.
        {{0, 0, 0, 0, 0, 0}, 3, {0, 0, 0, 0, 0, std::nullopt}},
        // The unit value is kept to 1/10000: 10.00 for 3 pieces is 3.3333 each.
        {{10, 3, 0, 0, 0, 0}, 2, {6.6666, 0, 0, 6.6666, 6.6666, 0}},
    };
    for (const auto& c : cases) {
        const ReturnAmounts a = ReturnFromBalances(c.Balances, c.Quantity);
        EXPECT_DOUBLE_EQ(a.Sale, c.Expected.Sale);
        EXPECT_DOUBLE_EQ(a.Vat, c.Expected.Vat);
        EXPECT_DOUBLE_EQ(a.Markup, c.Expected.Markup);
        EXPECT_DOUBLE_EQ(a.Base, c.Expected.Base);
        EXPECT_DOUBLE_EQ(a.Stock, c.Expected.Stock);
        // Compared as optionals, so an empty percent differs from 0: an empty shop has no percent,
        // while goods without markup have one of 0.
        EXPECT_EQ(a.Percent, c.Expected.Percent);
    }
    // The markup over the stock value: 20 / (120 - 20 - 20) = 25 percent. In the line below 40 -
    // 20 - 20 leaves nothing to divide by, and the result is 0.
    EXPECT_DOUBLE_EQ(AverageMarkupPercent({120, 10, 20, 10, 20, 10}), 25);
    EXPECT_DOUBLE_EQ(AverageMarkupPercent({40, 0, 20, 0, 20, 0}), 0);
}

} // namespace return_window_test
} // namespace shop
