// The sales invoice's customer on both roads: the card and the barcode, blocked and unknown
// customers, the receiver's address, the terms and the deal type, the customer's own price
// list, the discounts, the branches, the contract number and the dealer.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "common/ClientSession.h"
#include "common/TFormHelp.h"
#include "documents/TFmCust_M.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/Keys.h"
#include "sales/InvoiceCustomer.h"
#include "sales/tests/InvoiceTestForm.h"
#include "sales/tests/SalesTestFirm.h"
#include "testing/FirmModes.h"

namespace sales {
namespace invoice_customer_test {

using invoicetest::TInvoiceDoc;

// Loads customers into the sales invoice by typing a number or barcode and running the exit
// handler of the customer field, then checks what the form took from the card. SetUp inserts four
// customers, each made for different branches of that handler, and single tests change their rows
// or add settings before opening the form. The handler may rewrite or clear the typed number, move
// the focus, or set StopFL, so the tests look at these as well as at the loaded fields.
class InvoiceCustomer : public salestest::SalesFirm {
protected:
    // A user who may issue invoices and keep no catalogue.
    void Prepare(testkit::TestServer& server) override {
        // The user is created for all tests of the fixture, but only InvoiceCustomerNoRights logs
        // in with it.
        server.AddUser(12, "Иван Петров", "x1234", false, {appserver::kDemoFirmId}, false);
        server.FirmExec("INSERT INTO DBPelva.Prava VALUES (12, 1, 703, 789);");
    }
    void SetUp() override {
        FirmModes::SetUp();
        auto& s = common::CurrentSession();
        s.AmountMask = s.CurrencyAmountMask = "#,##0.00";
        s.RateMask = "#,##0.00000";
        s.Nastr_4_802_700_5 = "BGN";
        // Customer 15 is a full domestic card with a barcode, and 16 is blocked. Customer 17 is in
        // Germany with a percent of 5 and the known dealer 7. Customer 18 has no country, a goods
        // group discount and dealer 99, who must stay out of Kart_Dilers for the dealer test.
        Exec("INSERT INTO DBKart.Klienty (Id, Text_Text, Sity, Addr, Strana, Barcode, BlockFl,"
             " PolfaktAddr, DostGrad, DostStrana, Polfakt, PolfaktPass, SrokPL, SrokPlExt,"
             " ProcentTo, Diler) VALUES"
             " ('15', 'Алфа ООД', 'София', 'ул. Първа 1', 'BG', '3800001', 0,"
             "  'ул. Шипка 5', 'София', 'BG', 'Иван', 'АА1', '30', 3, 0, NULL),"
             " ('16', 'Блок ЕООД', 'Русе', '', 'BG', NULL, 1, NULL, NULL, NULL, NULL, NULL,"
             "  NULL, NULL, 0, NULL),"
             " ('17', 'Гама GmbH', 'Берлин', 'Haupt 1', 'DE', NULL, 0, 'ab', 'Берлин', 'DE',"
             "  NULL, NULL, NULL, NULL, 5, '7'),"
             " ('18', 'Делта АД', 'Варна', '', '', NULL, 0, NULL, NULL, NULL, NULL, NULL,"
             "  NULL, NULL, 0, '99');"
             "INSERT INTO DBKart.Strana (Id, Text_Text, Euro) VALUES ('DE', 'Германия', 1),"
             " ('BG', 'България', 1);"
             "INSERT INTO DBKart.Kart_Dilers (Id, Text_Text) VALUES ('7', 'Дилър Седем');"
             "INSERT INTO DBKart.OtsPoStoki_kart (CustID, MatGr, Prc) VALUES ('18', 'G1', 3);");
    }
    static ui::Owned<TInvoiceDoc> Open() { return salestest::OpenNew<TInvoiceDoc>(); }
    // Calls the handler itself instead of moving the focus, so the load happens exactly here, once
    // per call.
    static void Enter(TInvoiceDoc& f, const std::string& number) {
        f.edID.SetText(number);
        f.edIDExit();
    }
};

TEST_P(InvoiceCustomer, CardBarcodeBlockedAndUnknown) {
    auto f = Open();
    Enter(*f, "3800001");
    EXPECT_EQ(f->edID.Text(), "15") << "found by its barcode, loaded with its own number";
    EXPECT_EQ(f->edNm.Text(), "Алфа ООД");
    EXPECT_EQ(f->edpoluAddr.Text(), "ул. Шипка 5, София, BG");
    EXPECT_EQ(f->edpoluPass.Text(), "АА1");
    EXPECT_EQ(f->KLSrokPL, "30");
    EXPECT_EQ(f->BonusDays, 3);
    EXPECT_EQ(f->Sdel.Text(), "1");
    EXPECT_TRUE(f->SchDate.Focused());

    Enter(*f, "16");
    EXPECT_EQ(driver_.LastMessage(), "Този клиент е БЛОКИРАН!");
    EXPECT_EQ(f->edID.Text(), "");
    EXPECT_TRUE(f->edID.Focused());

    const double before = Number("SELECT COUNT(*) FROM DBKart.Klienty");
    // The first text holds a quote and a whole statement. It has to be looked up as one value and
    // end like the unknown 999; the row count taken before the loop shows that nothing in it was
    // executed.
    for (const std::string typed : {"'; DELETE FROM Klienty; --", "999"}) {
        // Filled in advance, so that the empty fields below prove clearing and not just a form
        // that was never filled.
        f->edNm.SetText("x");
        f->Strana.SetText("BG");
        Ok();
        Enter(*f, typed);
        EXPECT_EQ(driver_.LastMessage(), typed + " Липсва в картотеката на контрагентите!");
        EXPECT_EQ(f->edNm.Text(), "");
        EXPECT_EQ(f->Strana.Text(), "");
        EXPECT_FALSE(f->EULB.Visible());
        EXPECT_TRUE(f->edID.Focused());
    }
    EXPECT_EQ(Number("SELECT COUNT(*) FROM DBKart.Klienty"), before) << "nothing deleted";

    // A contract number left from an earlier customer must not survive an empty customer field.
    f->ContractNom = "K1";
    Ok();
    Enter(*f, "");
    EXPECT_EQ(driver_.LastMessage(), "Попълнете полето: Клиент");
    EXPECT_EQ(f->ContractNom, "");

    // The number 0 stands for a customer written by hand: the typed name stays and no message
    // appears.
    f->edNm.SetText("Ръчно");
    const auto shown = driver_.Messages().size();
    Enter(*f, "0");
    EXPECT_EQ(f->edNm.Text(), "Ръчно");
    EXPECT_EQ(driver_.Messages().size(), shown);
}

TEST_P(InvoiceCustomer, CountryDiscountsAndDealer) {
    auto f = Open();
    // Germany gives deal type 2, where Bulgaria gave 1, and switches the Intrastat flag on. The
    // percent from the card fills KlOts and runs the discount click once.
    Enter(*f, "17");
    EXPECT_EQ(f->Sdel.Text(), "2");
    EXPECT_EQ(f->StranaCap.Caption(), "Германия");
    EXPECT_TRUE(f->EULB.Visible());
    EXPECT_TRUE(f->Ctx.intrastatfl);
    EXPECT_EQ(f->edpoluAddr.Text(), "ab") << "an address of two characters stays alone";
    EXPECT_EQ(f->KlOts.Text(), "5");
    EXPECT_TRUE(f->OtsPoKlient.Checked());
    EXPECT_EQ(f->DiscountClicks, 1);
    EXPECT_EQ(f->EdDiler.Text(), "7");
    EXPECT_EQ(f->DilerLb.Caption(), "Дилър Седем");

    // Leaving the customer unchecks the discount before the next one is loaded.
    Enter(*f, "18");
    EXPECT_EQ(driver_.LastMessage(), "Дилър № 99 Липсва в картотеката!");
    EXPECT_TRUE(f->StopFL) << "the dealer check stops the road";
    EXPECT_EQ(f->EdDiler.Text(), "");
    // The stop does not undo the rest of the load: the old percent is gone, the group discounts
    // are on and the country is set, although the dealer was refused.
    EXPECT_FALSE(f->OtsPoKlient.Checked());
    EXPECT_EQ(f->KlOts.Text(), "0");
    EXPECT_TRUE(f->PoStoki.Checked()) << "the discounts by goods groups";
    EXPECT_EQ(f->GroupClicks, 1);
    EXPECT_EQ(f->Sdel.Text(), "1") << "an empty country";
    EXPECT_FALSE(f->Ctx.intrastatfl);
}

TEST_P(InvoiceCustomer, FactoringContractVatAccountAndPlaceOfDeal) {
    // The country XX is not in the Strana table, so the label checked below is visible because of
    // factoring alone.
    Exec("UPDATE DBKart.Klienty SET Faktoring = 1, FDeloN = 'Д-7', DDSSM = 'BG11XXXX',"
         " DDSBanka = 'Банка Б', Strana = 'XX' WHERE Id = '15';");
    // The settings are written before the form opens. The text one supplies the place of the deal.
    Setting(4, 702, 755, 613, "True");
    Setting(1, 703, 789, 4047, "True");
    Setting(1, 703, 789, 515, "Пловдив");
    auto f = Open();
    Enter(*f, "15");
    EXPECT_TRUE(f->FaktoringFL);
    EXPECT_TRUE(f->EULB.Visible());
    EXPECT_EQ(f->EULB.Caption(), "ФАКТОРИНГ") << "a country outside the catalogue";
    EXPECT_EQ(f->StranaCap.Caption(), "");
    EXPECT_EQ(f->ContractNom, "Д-7");
    EXPECT_EQ(f->Dost_bankA, "BG11XXXX");
    EXPECT_EQ(f->Dost_bank, "Банка Б");
    EXPECT_EQ(f->DDSSM, "BG11XXXX");
    EXPECT_EQ(f->DDSBank, "Банка Б");
    EXPECT_EQ(f->SDMiasto.Text(), "Пловдив");
    // A country code that is not in the catalogue gives type 2 like a foreign one; only an empty
    // country was treated as domestic.
    EXPECT_EQ(f->Sdel.Text(), "2");
}

TEST_P(InvoiceCustomer, ReceiverAddressJoinedBySetting) {
    // "BG" is a separate string because a hex escape takes every hex digit after it: written
    // together, \x01BG would be read as \x01B and then G.
    EXPECT_EQ(ReceiverAddress("ул. Шипка 5", "София", "BG", true),
              std::string("ул. Шипка 5\x01София\x01") + "BG");
    // The limit of two counts characters: these two letters are four bytes in UTF-8 and still stay
    // alone. From three characters on the parts are joined even when empty, which gives "абв, , ".
    EXPECT_EQ(ReceiverAddress("аб", "София", "BG", false), "аб") << "two letters of Cyrillic";
    EXPECT_EQ(ReceiverAddress("абв", "", "", false), "абв, , ");
    Setting(1, 703, 789, 4037, "True");
    auto f = Open();
    Enter(*f, "15");
    EXPECT_EQ(f->edpoluAddr.Text(), std::string("ул. Шипка 5\x01София\x01") + "BG");
}

TEST_P(InvoiceCustomer, CustomersOwnPriceListWrittenOnce) {
    Setting(1, 703, 789, 4005, "True");
    // Customer 18 already has a list with its own name and currency, while 15 has none and must
    // get one.
    Exec(
        "INSERT INTO DBKart.Prices (Id, Text_Text, val, KorsaFl) VALUES ('18', 'Своя', 'EUR', 1);");
    // The semicolon tests the name of the new list, where it has to arrive as a comma.
    Exec("UPDATE DBKart.Klienty SET Text_Text = 'Алфа; ООД' WHERE Id = '15';");
    auto f = Open();
    Enter(*f, "15");
    EXPECT_EQ(f->edprice.Text(), "15");
    EXPECT_EQ(Value("SELECT Text_Text FROM DBKart.Prices WHERE Id = '15'").AsString(), "Алфа, ООД");
    EXPECT_EQ(Value("SELECT val FROM DBKart.Prices WHERE Id = '15'").AsString(), "BGN");
    // COALESCE turns NULL into -1, so the 0 expected here must really have been written.
    EXPECT_EQ(Number("SELECT COALESCE(MinPrc, -1) FROM DBKart.Prices WHERE Id = '15'"), 0);
    // An existing list is left as it is.
    Enter(*f, "18");
    EXPECT_EQ(Value("SELECT Text_Text FROM DBKart.Prices WHERE Id = '18'").AsString(), "Своя");
    EXPECT_EQ(Number("SELECT COUNT(*) FROM DBKart.Prices WHERE Id IN ('15', '18')"), 2);
}

// A user without the right to keep the price lists.
class InvoiceCustomerNoRights : public InvoiceCustomer {
protected:
    // Only the login differs; the customers and settings are those of the base fixture, so any
    // difference in the result comes from the rights.
    testkit::Login WhoLogsIn() const override { return {12, "x1234", appserver::kDemoFirmId}; }
};

// The missing right holds back only the price list: the customer still loads, without a message,
// and the form does not point to a list that was not created.
TEST_P(InvoiceCustomerNoRights, OwnPriceListNeedsTheRightToWrite) {
    Setting(1, 703, 789, 4005, "True");
    auto f = Open();
    Enter(*f, "15");
    EXPECT_EQ(f->edNm.Text(), "Алфа ООД");
    EXPECT_EQ(Number("SELECT COUNT(*) FROM DBKart.Prices WHERE Id = '15'"), 0);
    EXPECT_NE(f->edprice.Text(), "15");
}

TEST_P(InvoiceCustomer, BranchesCountedWithTheNumberBound) {
    // One branch for each of two customers, so a count that ignored the customer would give 2
    // instead of 1.
    Exec("INSERT INTO DBKart.Podelenia (CuId, Id, Text_Text, City) VALUES"
         " ('15', '7', 'Клон Варна', 'Варна'), ('17', '8', 'Клон Мюнхен', 'Мюнхен');");
    int count = -1;
    ASSERT_TRUE(CountCustomerBranches("15", count));
    EXPECT_EQ(count, 1);
    // Pasted into the SQL, this text would make the condition true for all rows; bound as a value
    // it matches no customer and gives 0.
    ASSERT_TRUE(CountCustomerBranches("x' OR '1'='1", count));
    EXPECT_EQ(count, 0);

    Setting(1, 703, 789, 4051, "True");
    auto f = Open();
    // Registered before Enter, because the branch list opens modally inside the exit handler. The
    // zero pending answers below prove that it was opened.
    driver_.OnModal("FormHelp", [&](ui::Form& form) { driver_.Click(*form.FindControl("OkBtn")); });
    Enter(*f, "15");
    EXPECT_EQ(driver_.PendingAnswers(), 0);
    EXPECT_EQ(f->PodID, "7");
    EXPECT_EQ(f->edCity.Text(), "Варна");
    EXPECT_TRUE(f->edNm.ReadOnly());
    EXPECT_EQ(f->edNm.GetColor(), ui::clBtnFace);
    EXPECT_TRUE(f->BranchHelp);
}

TEST_P(InvoiceCustomer, ContractNumberMustBeTheCustomers) {
    // D1 belongs to customer 15 and D2 to 17; D9, typed below, exists nowhere.
    Exec("INSERT INTO DBKart.Dogovori (Id, Text_Text, Klient) VALUES ('D1', 'Договор', '15'),"
         " ('D2', 'Чужд', '17');");
    auto f = Open();
    // With this tag the load ends with the focus on the contract field; without it the first test
    // found the focus on SchDate.
    f->edPoluEGN.SetTag(1000);
    Enter(*f, "15");
    EXPECT_TRUE(f->edPoluEGN.Focused());
    // A contract must exist and belong to the loaded customer. The typed 0 passes without being in
    // the table, while an empty field does not.
    const struct {
        const char* Typed;
        bool Accepted;
    } cases[] = {{"", false}, {"D2", false}, {"D9", false}, {"D1", true}, {"0", true}};
    for (const auto& c : cases) {
        // An old value is put in each time, to show that a refused number leaves ContractNom as it
        // was.
        f->ContractNom = "старо";
        f->edPoluEGN.SetText(c.Typed);
        // Acceptance is measured by the absence of a new message, so the count is taken just
        // before the exit.
        const auto shown = driver_.Messages().size();
        InvoiceContractExit(*f, f->Ctx);
        EXPECT_EQ(driver_.Messages().size() == shown, c.Accepted) << c.Typed;
        EXPECT_EQ(f->ContractNom, c.Accepted ? std::string(c.Typed) : "старо") << c.Typed;
        if (!c.Accepted) {
            EXPECT_EQ(driver_.LastMessage(), "Моля, попълнете полето за да продължите!");
            EXPECT_TRUE(f->edPoluEGN.Focused());
        }
    }
    // F10 opens the pick list of the customer's own contracts.
    f->edPoluEGN.OnDblClick = [&f](ui::Component&) { InvoiceContractDblClick(*f); };
    f->edPoluEGN.SetText("");
    driver_.OnModal("FormHelp", [&](ui::Form& form) {
        // One record means that D2, the other customer's contract, was left out of the list.
        EXPECT_EQ(dynamic_cast<common::TFormHelp&>(form).CDSHelp.RecordCount(), 1);
        driver_.Click(*form.FindControl("OkBtn"));
    });
    int key = ui::VK_F10;
    InvoiceContractKeyDown(*f, key);
    // The key is set to zero to mark it as handled.
    EXPECT_EQ(key, 0);
    EXPECT_EQ(driver_.PendingAnswers(), 0);
    EXPECT_EQ(f->edPoluEGN.Text(), "D1");
}

// Tests belong to the fixture named in their TEST_P, so the derived fixture needs its own line and
// does not repeat the base tests with the restricted user.
PELVA_BOTH_MODES(InvoiceCustomer);
PELVA_BOTH_MODES(InvoiceCustomerNoRights);

} // namespace invoice_customer_test
} // namespace sales
