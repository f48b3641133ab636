// The delivery into a shop through its window on both roads: the header's checks, the rows from
// the row editor, the record set the server stores and posts, the number refused again, the
// shop account's layout in every row, and the refusal while the shop's accounts are not set.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "documents/DocumentProcedures.h"
#include "platform/ui/Form.h"
#include "server/TServerMethods1Client.h"
#include "shop/TMag_DostForm.h"
#include "shop/TMag_DostFormRed.h"
#include "shop/posting/ShopAnalytics.h"
#include "shop/posting/ShopDeliveryRowViews.h"
#include "testing/MainWindowModes.h"
#include "testing/SavedDocuments.h"
#include "testing/WorkYear.h"

namespace shop {
namespace delivery_window_test {

namespace dr = delivery_rows;

// The tests drive the real form: they fill its header, add a row through the modal editor, save,
// and then read the stored rows and the postings back. Answers to modal windows are queued in
// driver_ before the click that opens them. AfterSave() stands ahead of each save meant to succeed
// and Ok() ahead of each step that should end in a message.
class DeliveryWindow : public testkit::MainWindowModes {
protected:
    void SetUp() override {
        testkit::MainWindowModes::SetUp();
        testkit::UseWorkYear({.Year = 2024, .Prices = false});
        documents::InstallMaterialAccountLookup();
        // Shop 7 kept by MOL 3, the source code 1, the material G12 and the markup account.
        Exec("INSERT OR IGNORE INTO DBKart.Skld (Id, Text_Text) VALUES ('1', 'Основен склад');"
             "INSERT OR IGNORE INTO DBKart.Mol (Id, Text_Text) VALUES ('1', 'Демо МОЛ');"
             "INSERT INTO DBKart.Skld (Id, Text_Text) VALUES ('7', 'Магазин 7');"
             "INSERT INTO DBKart.Mol (Id, Text_Text) VALUES ('3', 'Петя Иванова');"
             "INSERT INTO DBKart.KodMag (Id, Text_Text) VALUES ('1', 'От склад');"
             "INSERT INTO DBKart.Mat (Id, Text_Text, FirstMr, PrDDS, Smetka304, Vari304) "
             "VALUES ('G12', 'Стока G12', '1', 20, '304', '10U');"
             "INSERT INTO DBPelva.MS (Ms_id, MS_Text) VALUES ('378', 'Търговска надценка');");
        // Set in the session before a form is made; the date lies well before the 15.03.2024 the
        // tests type.
        common::CurrentSession().FirmData["fddsposlreg"] = "01.01.2020";
    }
    // `layout` decides what the shop account is kept by: 1 gives shop and material (7, G12), 4
    // gives the MOL alone (3). The ASSERT leaves only this helper, so a test runs on after a
    // failure here.
    void SetAccounts(int layout) {
        std::string msg;
        ASSERT_TRUE(Ws().Proxy().SetShopAccounts("3042", layout, "378", "4532", "", "", false, msg))
            << msg;
    }
    // The header of delivery `number` from warehouse 1 (MOL 1) into shop 7 (MOL 3).
    ui::Owned<TMag_DostForm> Filled(const std::string& number) {
        auto f = ui::MakeForm<TMag_DostForm>();
        f->Show();
        // The accounting date goes in first because the document date is checked against it on
        // exit: a document date of 16.03 against 15.03 is refused and emptied.
        f->MaskEdit2.SetText("15.03.2024");
        f->MaskEdit2Exit();
        // An empty number is valid here; the server then draws one at the save.
        f->Edit2.SetText(number);
        f->MaskEdit1.SetText("15.03.2024");
        f->MaskEdit1Exit();
        f->Edit5.SetText("1");
        f->Edit5Exit();
        // Setting the text is not enough: the check of the code and the lookup of its name run in
        // OnExit, so the handler is called by hand with the edit as its sender.
        for (auto [edit, code] : {std::pair{&f->Edit3, "1"}, std::pair{&f->Edit1, "1"},
                                  std::pair{&f->Edit8, "7"}, std::pair{&f->Edit10, "3"}}) {
            edit->SetText(code);
            edit->OnExit(*edit);
        }
        return f;
    }
    // 10 pieces of G12: warehouse 80.00, markup 20.00, VAT 20.00, sale 120.00.
    void AddRow(TMag_DostForm& f) {
        driver_.OnModal("Mag_DostFormRed", [this](ui::Form& form) {
            auto& d = static_cast<TMag_DostFormRed&>(form);
            d.Edit1.SetText("G12");
            d.Edit1Exit();
            d.Edit2.SetText("10");
            d.Edit2Exit();
            d.Edit3.SetText("80");
            d.Edit3Exit();
            // This is the markup as an amount, not a percent: 80 + 20 = 100, 20 percent VAT on it
            // is 20, so the sale is 120. Twenty percent of 80 would have given 16.
            d.Edit9.SetText("20");
            d.Edit9Exit();
            // Queued from inside the editor's own handler, just before the click that raises the
            // question, since the fixture books no stock of G12 in the warehouse.
            driver_.OnModal("MessageForm", driver_.PressButton("Yes")); // above the stock
            d.BitBtn1Click();
        });
        f.BitBtn3Click();
    }
    std::int64_t Count(const std::string& sql) { return Value(sql).AsLargeInt(); }
};

TEST_P(DeliveryWindow, SavedWithItsHeadAndRowAndPostedAgainstTheShopAccount) {
    SetAccounts(1);
    auto f = Filled("41");
    EXPECT_EQ(f->Label14.Caption(), "От склад");
    EXPECT_EQ(f->Label5.Caption(), "Склад");
    EXPECT_EQ(f->Label17.Caption(), "Магазин 7");
    AddRow(*f);
    EXPECT_EQ(f->DBEdit2.Text(), "120.00");
    AfterSave();
    f->BitBtn1Click();
    ASSERT_EQ(Count("SELECT count(*) FROM DBSys.MMagazin WHERE NoIsk = '41'"), 1);
    // 306 is the NED the delivery is stored under, the same value the counts on SYS_VD_D use
    // below.
    const auto rows = testkit::LastStoredRows(*Server().OpenFirm(), 306);
    // Asserted, as rows[0] and rows[1] are indexed next: the head comes first, the single line
    // after it.
    ASSERT_EQ(rows.size(), 2u);
    const dr::HeadRow head(rows[0]);
    EXPECT_EQ(head.NDoc(), "41");
    EXPECT_EQ(head.MagSkld(), "7");
    EXPECT_EQ(head.MolPolName(), "Петя Иванова");
    ASSERT_EQ(rows[1].TipRec, dr::kFromWarehouse);
    const dr::LineRow line(rows[1]);
    EXPECT_EQ(line.MagSmetkaPath().Sm, "3042");
    // Five levels are kept in every path; layout 1 fills the first two with shop and material and
    // the rest stay "0".
    EXPECT_EQ(line.MagSmetkaPath().An, (ShopLevels{"7", "G12", "0", "0", "0"}));
    EXPECT_EQ(line.SmetkaPath().Sm, "304");
    EXPECT_EQ(line.SaleValue(), 120);
    EXPECT_EQ(line.Sklad_st(), 80);
    EXPECT_EQ(line.Nadcenka(), 20);
    EXPECT_EQ(line.DDS(), 20);
    EXPECT_EQ(line.RegDDS(), "Регистрирана");
    // The shop account is debited with the full sale value, 80 + 20 + 20, and not with the
    // warehouse value.
    EXPECT_EQ(Number("SELECT SUM(SumDt) FROM DbSysD.SYS_VS_D WHERE DtSm = '3042' AND DtAn1 = '7' "
                     "AND DtAn2 = 'G12'"),
              120);
    // Pending messages are run before the check, so that a reopening sent through the queue has
    // arrived.
    driver_.ProcessMessages();
    EXPECT_EQ(main_->Opened, (std::vector<std::vector<int>>{{1, 706, 306}})); // opened again

    // The same number typed again is refused before anything is sent.
    auto again = Filled("41");
    // The second form gets a row too, so that the missing-rows refusal cannot stand in for the one
    // about the number.
    AddRow(*again);
    Ok();
    again->BitBtn1Click();
    EXPECT_EQ(driver_.LastMessage(), "Съществува такъв номер искане !");
    // Still one document: the refused save left nothing behind on the server.
    EXPECT_EQ(Count("SELECT count(*) FROM DbSysD.SYS_VD_D WHERE NED = 306"), 1);
    ReleaseOpenWindows();
}

// With layout 4 neither shop 7 nor G12 appears in the shop, markup or VAT account; the first level
// of all three is MOL 3, who receives the goods.
TEST_P(DeliveryWindow, TheMolOnlyLayoutKeepsTheReceivingMolAlone) {
    SetAccounts(4);
    auto f = Filled("");
    AddRow(*f);
    AfterSave();
    f->BitBtn1Click();
    const auto rows = testkit::LastStoredRows(*Server().OpenFirm(), 306);
    ASSERT_EQ(rows.size(), 2u);
    const dr::LineRow line(rows[1]);
    EXPECT_EQ(line.MagSmetkaPath().An, (ShopLevels{"3", "0", "0", "0", "0"}));
    EXPECT_EQ(line.NadcSmetkaPath().An, (ShopLevels{"3", "0", "0", "0", "0"}));
    EXPECT_EQ(line.DDSSmetkaPath().An, (ShopLevels{"3", "0", "0", "0", "0"}));
    // The server drew the number.
    EXPECT_EQ(Count("SELECT count(*) FROM DBSys.MMagazin WHERE NoIsk = '1'"), 1);
}

TEST_P(DeliveryWindow, TheSaveChecksItsFieldsInOrderAndWithoutShopAccountsNamesTheSettingsPage) {
    // SetAccounts() is left out on purpose. The form is also empty, yet the message is the one
    // about the accounts, so that check comes before the one for empty fields.
    auto f = ui::MakeForm<TMag_DostForm>();
    f->Show();
    EXPECT_EQ(f->ActiveControl(), &f->MaskEdit2);
    Ok();
    f->BitBtn1Click();
    EXPECT_EQ(driver_.LastMessage(), kShopAccountsMissing);

    SetAccounts(1);
    auto g = Filled("5");
    // Only the text is cleared and no exit handler runs, so the refusal below comes from the
    // save's own check, which also puts the focus in the empty field.
    g->Edit10.SetText("");
    Ok();
    g->BitBtn1Click();
    EXPECT_EQ(driver_.LastMessage(), "Има непопълнени полета!");
    EXPECT_EQ(g->ActiveControl(), &g->Edit10);
    g->Edit10.SetText("3");
    Ok();
    g->BitBtn1Click();
    // With the fields complete the next check in line is the one for rows.
    EXPECT_EQ(driver_.LastMessage(), "Няма въведени редове!");
    EXPECT_EQ(Count("SELECT count(*) FROM DbSysD.SYS_VD_D WHERE NED = 306"), 0);
    ReleaseOpenWindows();
}

// Entering the totals asks for the document's date, then for the giving warehouse.
TEST_P(DeliveryWindow, EnteringTheTotalsNeedsTheDateAndTheWarehouse) {
    // No shop accounts are set here: the header can be filled without them.
    auto f = Filled("5");
    const struct {
        const char* Date;
        const char* Warehouse;
        const char* Message; // "" for none
        const char* Focus;
    } cases[] = {{"", "1", "Не е попълнено поле \"Дата\" !", "MaskEdit1"},
                 {"15.03.2024", "", "Не е попълнено поле \"Склад\" !", "Edit3"},
                 {"15.03.2024", "1", "", "DBEdit1"}};
    for (const auto& c : cases) {
        f->MaskEdit1.SetText(c.Date);
        f->Edit3.SetText(c.Warehouse);
        // Messages of earlier cases stay in the list, so a case is judged by how much the count
        // grows.
        const std::size_t shown = driver_.Messages().size();
        // An answer is queued only where a box is due; one left over would show in
        // PendingAnswers() and could answer a later case.
        if (*c.Message)
            driver_.OnModal("MessageForm", driver_.PressButton("OK"));
        // The focus is really moved, so the check runs as it does for a user entering the field.
        // On a refusal the focus ends in the empty field, otherwise it stays in DBEdit1.
        f->SetActiveControl(&f->DBEdit1);
        EXPECT_EQ(driver_.PendingAnswers(), 0) << c.Date << "/" << c.Warehouse;
        EXPECT_EQ(driver_.Messages().size(), shown + (*c.Message ? 1 : 0));
        if (*c.Message) {
            EXPECT_EQ(driver_.LastMessage(), c.Message);
        }
        EXPECT_EQ(f->ActiveControl()->Name(), c.Focus);
    }
}

TEST_P(DeliveryWindow, HeaderChecksRefuseUnknownCodesAndALaterDocumentDate) {
    auto f = ui::MakeForm<TMag_DostForm>();
    f->Show();
    f->MaskEdit2.SetText("15.03.2024");
    f->MaskEdit2Exit();
    Ok();
    f->MaskEdit1.SetText("16.03.2024");
    f->MaskEdit1Exit();
    EXPECT_EQ(driver_.LastMessage(), "Некоректна дата на документа (по-голяма от счетоводната)!");
    EXPECT_EQ(f->MaskEdit1.Text(), "");
    // The refused date was emptied, so it is typed again; the last check of this test needs it
    // filled to get as far as the warehouse.
    f->MaskEdit1.SetText("15.03.2024");
    const std::vector<std::pair<ui::Edit*, const char*>> unknown = {
        {&f->Edit3, "Няма такъв склад!"},
        {&f->Edit8, "Няма такъв магазин!"},
        {&f->Edit1, "Няма такова материално отговорно лице!"},
        {&f->Edit5, "Липсва такъв код!"},
    };
    // No card has the code 999. Each field must answer with its own message and be emptied, so an
    // unknown code cannot stay in the header.
    for (auto [edit, message] : unknown) {
        Ok();
        edit->SetText("999");
        edit->OnExit(*edit);
        EXPECT_EQ(driver_.LastMessage(), message);
        EXPECT_EQ(edit->Text(), "");
    }
    Ok();
    // The loop left Edit3 empty, so adding a row is refused for the missing warehouse before an
    // editor opens.
    f->BitBtn3Click();
    EXPECT_EQ(driver_.LastMessage(), "Не е попълнено поле \"Склад\" !");
    ReleaseOpenWindows();
}

// TEST_P bodies run only for an instantiated suite; this line supplies the two roads.
PELVA_BOTH_MODES(DeliveryWindow);

} // namespace delivery_window_test
} // namespace shop
