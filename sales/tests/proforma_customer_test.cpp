// The proforma window's customer and accounting date on both roads: the branch pick with its
// lock of the customer fields, the country and the deal kind, blocked and unknown customers, the
// tax-event date, the open order amount and the refusal of a customer with overdue invoices.
#include <gtest/gtest.h>

#include <string>

#include "common/ClientSession.h"
#include "common/TFormHelp.h"
#include "documents/DocumentServices.h"
#include "platform/core/DateTime.h"
#include "platform/ui/Form.h"
#include "platform/ui/Graphics.h"
#include "sales/TProforma.h"
#include "sales/tests/SalesTestFirm.h"
#include "testing/FirmModes.h"

namespace sales {
namespace proforma_customer_test {

// Drives the proforma window through its own exit and double-click handlers over seeded customers,
// then checks the fields, flags, messages and focus they leave. Each test seeds its extra rows and
// settings, opens a form with blank dates, and enters a customer number, which sets off the
// lookups. Answers to modal windows are queued before the action that opens them, since the
// handler runs inside that action. The debt service is shared by the whole program, so it is
// cleared around each test.
class ProformaCustomer : public salestest::SalesFirm {
protected:
    void SetUp() override {
        FirmModes::SetUp();
        salestest::HeaderSession("1", 2000, 2030);
        // The four customers differ in what the tests turn on: 15 is complete and Bulgarian, 16
        // has BlockFl 1, 17 is German, 18 has an empty country. The periods cover the dates the
        // tests accept: 31.12.2006, 01.01.2007 and 15.03.2012.
        Exec("INSERT OR REPLACE INTO DBSys.DDS_Period (PYear, PID, PStart, PFinish) VALUES"
             " (2006, 12, '2006-12-01', '2006-12-31'), (2007, 1, '2007-01-01', '2007-01-31'),"
             " (2012, 3, '2012-03-01', '2012-03-31');"
             "INSERT OR REPLACE INTO DBKart.Sdelki_fakt (Sdelki, VidDoc, DDS, Valuta) VALUES"
             " (1, 1, 1, 0), (2, 1, 1, 1);"
             "INSERT INTO DBKart.Klienty (Id, Text_Text, Sity, Addr, Strana, BlockFl, DanN,"
             " BulStat, Molfakt) VALUES"
             " ('15', 'Алфа ООД', 'София', 'ул. Първа 1', 'BG', 0, 'BG1', '1', 'Иван'),"
             " ('16', 'Блок ЕООД', 'Русе', '', 'BG', 1, NULL, NULL, NULL),"
             " ('17', 'Гама GmbH', 'Берлин', 'Haupt 1', 'DE', 0, 'DE1', '2', 'Hans'),"
             " ('18', 'Делта АД', 'Варна', 'ул. Втора', '', 0, 'BG3', '3', 'Петър');"
             "INSERT INTO DBKart.Strana (Id, Text_Text, Euro) VALUES ('DE', 'Германия', 1),"
             " ('BG', 'България', 1);");
        documents::Services().GetCustomerDebt = nullptr;
    }
    // A test may leave a lambda here that holds its local counter by reference, so it must go
    // before anything can call it after the test has returned.
    void TearDown() override {
        documents::Services().GetCustomerDebt = nullptr;
        FirmModes::TearDown();
    }
    static ui::Owned<TProforma> Open(int kind = kCustomerOrderDoc) {
        auto f = salestest::OpenNew<TProforma>(kind);
        // The dates of a new document are the test's own.
        for (ui::MaskEdit* e : {&f->SchDate, &f->MaskEditd, &f->SrokPL, &f->DataDanS})
            e->Clear();
        return f;
    }
    // Setting the text is followed by a direct call of the exit handler, so the lookup has
    // finished when this returns and its results can be checked at once.
    static void Enter(TProforma& f, const std::string& number) {
        f.edID.SetText(number);
        f.edIDExit();
    }
};

TEST_P(ProformaCustomer, BranchPickedOnceAndAskedAgainWithoutAChoice) {
    // Customer 17 also has a branch numbered 2. A lookup by branch number alone could therefore
    // return Мюнхен instead of Варна, and the pick list would show three rows instead of two.
    Exec("INSERT INTO DBKart.Podelenia (CuId, Id, Text_Text, City, Addr, Tel, MOL) VALUES"
         " ('15', '1', 'Клон Русе', 'Русе', 'ул. Дунав 1', '082', 'Мария'),"
         " ('15', '2', 'Клон Варна', 'Варна', 'ул. Море 2', '', 'Георги'),"
         " ('17', '2', 'Клон Мюнхен', 'Мюнхен', '', '', '');");
    Setting(1, 703, 789, 4051, "True");
    auto f = Open();
    int picks = 0;
    // The first pick is closed without a choice; the second chooses branch 2.
    driver_.OnModal("FormHelp", [&](ui::Form& form) {
        ++picks;
        EXPECT_EQ(dynamic_cast<common::TFormHelp&>(form).CDSHelp.RecordCount(), 2);
        form.Close();
    });
    driver_.OnModal("FormHelp", [&](ui::Form& form) {
        ++picks;
        auto& help = dynamic_cast<common::TFormHelp&>(form);
        ASSERT_TRUE(help.CDSHelp.Locate("ID", {data::Value("2")}, {}));
        driver_.Click(help.OkBtn);
    });
    Enter(*f, "15");
    // No answer left in the queue means that both pick windows really opened: the one closed
    // without a choice and the one that followed it.
    EXPECT_EQ(driver_.PendingAnswers(), 0);
    EXPECT_EQ(picks, 2);
    // The whole message list is searched because the prompt comes between the two picks and need
    // not be the last message.
    bool askedAgain = false;
    for (const auto& m : driver_.Messages())
        askedAgain = askedAgain || m.Text == "Не сте избрали поделение!";
    EXPECT_TRUE(askedAgain);
    EXPECT_EQ(f->PodID, "2");
    EXPECT_EQ(f->edBank.Text(), "2");
    EXPECT_EQ(f->edBankS.Text(), "Клон Варна");
    EXPECT_EQ(f->edCity.Text(), "Варна");
    EXPECT_EQ(f->edAddr.Text(), "ул. Море 2");
    EXPECT_EQ(f->edMOL.Text(), "Георги");
    // The lock covers the branch's name but not its number in edBank, which stays editable so that
    // another branch can still be given.
    for (ui::Edit* e : {&f->edID, &f->edNm, &f->edCity, &f->Strana, &f->edAddr, &f->edBankS,
                        &f->edDanN, &f->edBULStat}) {
        EXPECT_TRUE(e->ReadOnly()) << e->Name();
        EXPECT_EQ(e->GetColor(), ui::clBtnFace) << e->Name();
    }
    EXPECT_FALSE(f->edBank.ReadOnly());
    EXPECT_EQ(f->SelectedCustID, "15");

    // Once chosen, the customer stays and the pick does not open again.
    f->edIDExit();
    EXPECT_EQ(picks, 2);
    EXPECT_EQ(f->edNm.Text(), "Алфа ООД");

    // The branch number typed anew reads its name with both numbers bound.
    f->PodID = "1";
    f->edBankExit();
    EXPECT_EQ(f->edBankS.Text(), "Клон Русе");
    // The quoted text is compared as one plain value, matches no branch of the customer, and so
    // both the name and PodID end up empty.
    f->PodID = "1' OR '1'='1";
    f->edBankExit();
    EXPECT_EQ(f->edBankS.Text(), "");
    EXPECT_EQ(f->PodID, "");
    EXPECT_TRUE(f->edBank.Focused()) << "kind 610 keeps the focus on the branch";
}

TEST_P(ProformaCustomer, CustomerWithoutBranchesIsNotAsked) {
    Setting(1, 703, 789, 4051, "True");
    auto f = Open();
    const auto shown = driver_.ShownForms().size();
    Enter(*f, "18");
    // BranchHelp is set even though no window was shown, so it does not by itself mean that a
    // branch was chosen. The lock is what tells the two apart.
    EXPECT_TRUE(f->BranchHelp);
    EXPECT_EQ(driver_.ShownForms().size(), shown);
    EXPECT_FALSE(f->edNm.ReadOnly());
}

TEST_P(ProformaCustomer, AnotherCustomerFromThePickListIsOfferedItsBranches) {
    Exec("INSERT INTO DBKart.Podelenia (CuId, Id, Text_Text) VALUES ('15', '1', 'Клон Русе');");
    Setting(1, 703, 789, 4051, "True");
    auto f = Open();
    Enter(*f, "18");
    // The flag is already set by customer 18. Choosing 15 must still offer branches, so the flag
    // may not carry over from one customer to the next.
    ASSERT_TRUE(f->BranchHelp);
    // The customer pick list chooses 15: its branches are offered, and 1 is taken.
    auto pick = [&](const char* key) {
        // The key is captured by value because the handler runs later, when the parameter of pick
        // no longer exists.
        driver_.OnModal("FormHelp", [&, key](ui::Form& form) {
            auto& help = dynamic_cast<common::TFormHelp&>(form);
            ASSERT_TRUE(help.CDSHelp.Locate("Id", {data::Value(key)}, {})) << key;
            driver_.Click(help.OkBtn);
        });
    };
    // Both lists open under the name FormHelp, so the order of queueing decides which is answered:
    // first the customer, then the branch.
    pick("15");
    pick("1");
    f->edIDDblClick();
    EXPECT_EQ(driver_.PendingAnswers(), 0);
    EXPECT_EQ(f->edNm.Text(), "Алфа ООД");
    EXPECT_EQ(f->PodID, "1");
    EXPECT_EQ(f->edBankS.Text(), "Клон Русе");
    EXPECT_TRUE(f->edID.ReadOnly());
    // A locked customer is not picked again.
    const auto shown = driver_.ShownForms().size();
    f->edIDDblClick();
    EXPECT_EQ(driver_.ShownForms().size(), shown);
}

TEST_P(ProformaCustomer, CountryDealKindBlockedAndUnknown) {
    // The first two rows differ only in the setting: it switches off intrastatfl for customer 17
    // but leaves the deal kind and the EU label alone. An empty country, as in 18, gives neither.
    const struct {
        const char* Number;
        bool NoIntra;
        const char* Deal;
        bool Intrastat;
        bool Eu;
    } cases[] = {
        {"17", false, "2", true, true},
        {"17", true, "2", false, true},
        {"15", false, "1", true, true},
        {"18", false, "1", false, false},
    };
    for (const auto& c : cases) {
        // The setting is written in both directions, otherwise the "True" of the second row would
        // still hold for customer 15 in the third.
        Setting(4, 802, 880, 817, c.NoIntra ? "True" : "False");
        auto f = Open();
        Enter(*f, c.Number);
        EXPECT_EQ(f->Sdel.Text(), c.Deal) << c.Number;
        EXPECT_EQ(f->intrastatfl, c.Intrastat) << c.Number << " " << c.NoIntra;
        EXPECT_EQ(f->EULB.Visible(), c.Eu) << c.Number;
    }

    // The customer's own discount is switched on with the customer.
    Exec("UPDATE DBKart.Klienty SET ProcentTo = 5 WHERE Id = '17';");
    {
        auto f = Open();
        Enter(*f, "17");
        EXPECT_TRUE(f->OtsPoKlient.Checked());
        EXPECT_TRUE(f->DiscountFlg);
        // The card holds 5 and the window keeps it with the opposite sign, as -5.
        EXPECT_DOUBLE_EQ(f->Discount, -5);
    }

    auto f = Open();
    Enter(*f, "16");
    EXPECT_EQ(driver_.LastMessage(), "Избраният клиент е БЛОКИРАН !");
    EXPECT_EQ(f->edID.Text(), "");
    EXPECT_TRUE(f->edID.Focused());

    Ok();
    // A leftover name is planted to show that an unknown number clears the name as well as the
    // number.
    f->edNm.SetText("стар");
    Enter(*f, "15' OR '1'='1");
    EXPECT_EQ(driver_.LastMessage(), "15' OR '1'='1 Липсва в картотеката на контрагентите!");
    EXPECT_EQ(f->edID.Text(), "");
    EXPECT_EQ(f->edNm.Text(), "");

    Ok();
    Enter(*f, "");
    EXPECT_EQ(driver_.LastMessage(), "Попълнете полето: Клиент");
    EXPECT_FALSE(f->EULB.Visible());
}

TEST_P(ProformaCustomer, AccountingDateTaxDateAndOpenOrders) {
    Setting(1, 703, 789, 3026, "True");
    Setting(1, 703, 800, 19, "True");
    Setting(4, 802, 700, 3, "True");
    // For customer 15 the open amount is (100 - 40) + (50 - 50) = 60, shown with VAT as 60 * 1.2 =
    // 72.00. The 70 of customer 17 must not be added.
    Exec("INSERT INTO DBSys.ZaiaveniKol (Cust, NDoc, ZKol, ZSt, DKol, DSt) VALUES"
         " ('15', '1', 10, 100, 4, 40), ('15', '2', 1, 50, 1, 50), ('17', '3', 1, 70, 0, 0);");
    auto f = Open();
    Enter(*f, "15");
    // The two dates are neighbouring days on either side of a switch: up to 31.12.2006 the deal
    // kind is shown, from 01.01.2007 the tax-event date takes its place and is filled from the
    // accounting date.
    f->SchDate.SetText("31.12.2006");
    f->SchDateExit();
    EXPECT_FALSE(f->DataDanS.Visible());
    EXPECT_TRUE(f->Sdel.Visible());

    f->SchDate.SetText("01.01.2007");
    f->SchDateExit();
    EXPECT_TRUE(f->DataDanS.Visible());
    EXPECT_EQ(f->DataDanS.Text(), "01.01.2007");
    EXPECT_EQ(f->MaskEditd.Text(), "01.01.2007");
    EXPECT_FALSE(f->Sdel.Visible());
    EXPECT_EQ(f->Sdel.Text(), "1");
    EXPECT_EQ(f->WidDoc.Text(), "1");
    EXPECT_DOUBLE_EQ(f->SumNotUsedZaiavki, 60);
    EXPECT_TRUE(f->SumZ.Visible());
    EXPECT_EQ(f->SumZ.Caption(), "Сума от пр.поръчки\r\n72.00") << "times 1.2 with VAT";

    f->SchDate.SetText("05.05.2031");
    // The administrator is offered to move the period on the server; the answer is No.
    driver_.OnModal("MessageForm", driver_.PressButton(Local() ? "OK" : "No"));
    f->SchDateExit();
    EXPECT_EQ(f->SchDate.Text(), "");
    EXPECT_TRUE(f->SchDate.Focused());
}

TEST_P(ProformaCustomer, OverdueInvoicesRefusedOnlyWithALimit) {
    int calls = 0;
    documents::Services().GetCustomerDebt = [&](const std::string& cust, const std::string& date,
                                                bool& overdue, int check, bool, int) {
        ++calls;
        EXPECT_EQ(cust, "15");
        EXPECT_EQ(date, "15.03.2012");
        EXPECT_EQ(check, 1);
        overdue = true;
        return 800.0;
    };
    for (int key : {325, 326, 330, 331})
        Setting(1, 703, 789, key, "True");
    auto f = Open();
    f->SchDate.SetText("15.03.2012");
    const auto shown = driver_.Messages().size();
    Enter(*f, "15");
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(f->KRLimitiFL);
    EXPECT_EQ(driver_.Messages().size(), shown) << "no limit row: accepted";
    EXPECT_FALSE(f->StopFL);
    EXPECT_EQ(f->edID.Text(), "15");
    EXPECT_TRUE(f->OkBtn.Enabled());
    // Raw counts ten-thousandths, so 800 is held as 8000000.
    EXPECT_EQ(f->CustZadulj.Raw(), 800 * 10000);

    // The same form and customer are now refused: the number is cleared, OkBtn is disabled and
    // StopFL is set.
    Exec("INSERT OR REPLACE INTO DBKart.ZUQLimit_Kart (Cust, \"Limit\") VALUES ('15', 500);");
    Ok();
    Enter(*f, "15");
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(f->KrLimit.Raw(), 500 * 10000);
    EXPECT_EQ(driver_.LastMessage(), "Клиент:15 - Алфа ООД\r\nИма просрочени фактури!");
    EXPECT_TRUE(f->StopFL);
    EXPECT_EQ(f->edID.Text(), "");
    EXPECT_FALSE(f->OkBtn.Enabled());
    EXPECT_TRUE(f->edID.Focused());

    // Without setting 326 the customer exit does not check the credit.
    Setting(1, 703, 789, 326, "False");
    Enter(*f, "15");
    EXPECT_EQ(calls, 2);
    EXPECT_FALSE(f->KRLimitiFL);
}

PELVA_BOTH_MODES(ProformaCustomer);

} // namespace proforma_customer_test
} // namespace sales
