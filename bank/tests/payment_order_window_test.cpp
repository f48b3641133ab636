// The leva payment order window on both roads: the firm's data at opening, the amount check,
// the recipient and the firm's accounts from their catalogues, the reason built from the
// recipient's open invoices, the resident pairs and colours, and printing only after "Запис".
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bank/BankFeatures.h"
#include "bank/PaymentOrderFill.h"
#include "bank/TPlatejno_Frm.h"
#include "cash/CashFeatures.h"
#include "cash/TFormSprrazchet_1.h"
#include "common/ClientSession.h"
#include "documents/DocumentServices.h"
#include "features/FeatureRegistry.h"
#include "platform/core/DateTime.h"
#include "platform/core/Format.h"
#include "platform/report/Output.h"
#include "platform/report/PreparedPages.h"
#include "platform/report/PreviewModel.h"
#include "platform/ui/Application.h"
#include "printing/TPrnPlatejno_Frm.h"
#include "testing/FirmModes.h"
#include "testing/PickLists.h"
#include "testing/PostingLines.h"

namespace bank {
namespace payment_order_window_test {

using testkit::PostingLine;

// Fixture for the window tests. The base gives it driver_, Server() and Exec, and the helpers
// below reduce opening the window, choosing a recipient and typing an amount to one call each, so
// a test body holds just the steps it is about.
class PaymentOrderWindow : public testkit::FirmModes {
protected:
    // The base is set up first because the code after it already uses driver_ and the session.
    // Open looks the window up in the feature registry, so the features have to be registered
    // before a test body runs.
    void SetUp() override {
        FirmModes::SetUp();
        RegisterBankFeatures();
        cash::RegisterCashFeatures();
        // A fixed clock makes a date taken from it the same on every run. The day lies after the
        // invoices of early March 2012 used further down.
        driver_.Clock().Set(core::StrToDate("31.03.2012"));
        auto& firm = common::CurrentSession().FirmData;
        firm["f_text"] = "Пелва ЕООД";
        firm["f_banka"] = "Банка ДСК";
        // Bank code and account share one field, parted by "/". The window splits them: BNKXBGSF
        // goes to VidPl and the rest to NSm.
        firm["f_bkodsm"] = "BNKXBGSF/BG80BNBG96611020345678";
    }
    // The hook sits in the shared document services, not in the fixture. It is cleared before the
    // base tears down, so that it does not outlive the test.
    void TearDown() override {
        documents::Services().PickUnpaidInvoice = nullptr;
        FirmModes::TearDown();
    }
    // The window as the menu opens it: an MDI child of the application.
    TPlatejno_Frm& Open() {
        const auto* factory = features::FindFeatureForm("TPlatejno_Frm");
        EXPECT_NE(factory, nullptr);
        features::FeatureCall call;
        // The cast is to a reference, so a factory that builds some other form throws
        // std::bad_cast instead of giving a null.
        auto& f = dynamic_cast<TPlatejno_Frm&>((*factory)(&ui::App(), call));
        f.Show();
        return f;
    }
    // The recipient chosen from the customers catalogue.
    void ChooseRecipient(TPlatejno_Frm& f, const std::string& id) {
        std::vector<std::string> offered;
        // The answer is queued before the double click, since the list opens inside that call and
        // waits there for its answer. What the list offered is of no interest here, though the
        // helper wants a place to put it.
        testkit::AnswerPickList(driver_, "ID", offered, data::Value(id));
        f.PLateteNaDblClick();
    }
    void TypeAmount(TPlatejno_Frm& f, const std::string& text) {
        driver_.SetText(f.Suma, text);
        // The amount check hangs on leaving the field, so the exit handler is called by hand once
        // the text is set.
        f.SumaExit();
    }
};

TEST_P(PaymentOrderWindow, OpensWithTheFirmsDataAndPrintsOnlyAfterSave) {
    auto& f = Open();
    EXPECT_EQ(f.GetFormStyle(), ui::FormStyle::MDIChild);
    EXPECT_EQ(f.Naredil.Text(), "Пелва ЕООД");
    EXPECT_EQ(f.DoBanka.Text(), "Банка ДСК");
    EXPECT_EQ(f.VidPl.Text(), "BNKXBGSF");
    EXPECT_EQ(f.NSm.Text(), "BG80BNBG96611020345678");
    EXPECT_FALSE(f.PrintBtn.Enabled());
    EXPECT_TRUE(f.SaveBtn.Enabled());

    std::shared_ptr<report::PreparedPages> printed;
    // The factory stands in for the preview window: it keeps the prepared pages and shows nothing,
    // so the test can read the printed items by name.
    report::SetPreviewWindowFactory(
        [&](ui::Component&, report::PageSource& source) { printed = source.Prepared(); });
    driver_.SetText(f.PLSM, "BG11XXXX00000000000001");
    driver_.Click(f.SaveBtn);
    EXPECT_FALSE(f.SaveBtn.Enabled());
    ASSERT_TRUE(f.PrintBtn.Enabled());
    driver_.Click(f.PrintBtn);
    // The factory refers to the local `printed`, so it is taken out again before that variable
    // goes out of scope.
    report::SetPreviewWindowFactory(nullptr);
    ASSERT_NE(printed, nullptr);
    EXPECT_EQ(printed->FindItems(0, "A201").at(0)->Text, "B");
    // The digit 8 occurs in the firm's account and not in the recipient's typed above, so this
    // item can only have come from the firm's. `.at(0)` throws if the page has no item of that
    // name.
    EXPECT_EQ(printed->FindItems(0, "R822").at(0)->Text, "8");
    f.Close();

    // Without a "/" neither the bank code nor the account is known.
    common::CurrentSession().FirmData["f_bkodsm"] = "BG80BNBG96611020345678";
    // A second window is needed because the firm's data is read at opening; changing the session
    // would not alter one already open.
    auto& g = Open();
    EXPECT_EQ(g.NSm.Text(), "");
    EXPECT_EQ(g.VidPl.Text(), "");
    g.Close();
}

TEST_P(PaymentOrderWindow, TheAmountIsCheckedWhenLeft) {
    auto& f = Open();
    // `shown` is the text left in the field after the exit, `refused` whether the message appears.
    // They are independent: "0" is formatted to "0.00" and still refused.
    struct Case {
        const char* typed;
        const char* shown;
        bool refused;
    };
    // A whole number gains two decimals, while "100,5" and "100.5" are both accepted and stay as
    // typed. Text that is no number is left alone, so the user can correct it.
    for (const Case& c : {Case{"1000", "1000.00", false}, Case{"100,5", "100,5", false},
                          Case{"100.5", "100.5", false}, Case{"абв", "абв", true},
                          Case{"1.2.3", "1.2.3", true}, Case{"0", "0.00", true}}) {
        SCOPED_TRACE(c.typed);
        // The driver's messages pile up over the loop, so a case is judged by how many it adds.
        const std::size_t before = driver_.Messages().size();
        // An answer is queued just for the refused cases; one queued for an accepted amount would
        // be left over for a later message.
        if (c.refused)
            driver_.OnModal("MessageForm", driver_.PressButton("OK"));
        TypeAmount(f, c.typed);
        EXPECT_EQ(f.Suma.Text(), c.shown);
        ASSERT_EQ(driver_.Messages().size(), before + (c.refused ? 1 : 0));
        if (c.refused) {
            EXPECT_EQ(driver_.LastMessage(), "Неправилно зададена сума!");
            // A refusal puts the focus back on the amount, so the user cannot move on with a wrong
            // one.
            EXPECT_EQ(f.ActiveControl(), &f.Suma);
        }
    }
    // Printing without date and amount checks nothing.
    f.ClearForm.SetChecked(true);
    const std::size_t before = driver_.Messages().size();
    // The same text was refused in the loop above. No answer is queued now, as no message may
    // come.
    TypeAmount(f, "абв");
    EXPECT_EQ(driver_.Messages().size(), before);
    f.Close();
}

TEST_P(PaymentOrderWindow, TheReasonListsTheRecipientsOpenInvoicesUntilTheAmountIsUsed) {
    Exec("INSERT OR REPLACE INTO DBKart.Klienty (Id, Text_Text) VALUES ('20', 'Доставчик ЕООД');"
         "INSERT INTO DBSys.F_Dost (NDost, NDoc, OtData, Smetka, An1, An2) VALUES"
         " ('20', '1001', '2012-03-03', '401', '20', '1001'),"
         " ('20', '1002', '2012-03-04', '401', '20', '1002'),"
         " ('20', '1003', '2012-03-05', '401', '20', '1003');");
    auto firm = Server().OpenFirm();
    // Three open invoices of 400, 500 and 300 make 1200, more than the 1000 to be paid, so the
    // last can be covered only in part. They must be stored before the window looks for them.
    for (const PostingLine& l : std::vector<PostingLine>{
             {"401", "20", "1001", "", "", "", "2012-03-03", 0, 400},
             {"401", "20", "1002", "", "", "", "2012-03-04", 0, 500},
             {"401", "20", "1003", "", "", "", "2012-03-05", 0, 300},
         })
        testkit::AddPostingLine(firm->Db(), l);
    auto& f = Open();
    ChooseRecipient(f, "20");
    ASSERT_EQ(f.SPLId, "20");
    EXPECT_EQ(f.PLateteNa.Text(), "Доставчик ЕООД");
    TypeAmount(f, "1000");
    EXPECT_EQ(f.Suma.Text(), "1000.00");
    // Leaving the amount field also sets what is still to be allocated. The picks below draw on
    // this figure, so the amount has to come before them.
    EXPECT_DOUBLE_EQ(f.Ostatyk, 1000);

    // Picks one invoice the way a user does: the answer for the list is queued, then F9 in the
    // reason field opens it.
    auto pick = [&](const std::string& invoice) {
        driver_.OnModal("FormSprrazchet_1", [&, invoice](ui::Form& form) {
            auto& w = dynamic_cast<cash::TFormSprrazchet_1&>(form);
            ASSERT_TRUE(w.CDS.Locate("NFakt", {data::Value(invoice)}, {}));
            driver_.Click(w.BitBtn1);
        });
        int key = ui::VK_F9;
        f.Osnovanie.OnKeyUp(f.Osnovanie, key, ui::ssNone);
    };
    std::vector<double> rest;
    for (const char* invoice : {"1001", "1002", "1003"}) {
        pick(invoice);
        rest.push_back(f.Ostatyk);
    }
    // 1000 less 400 leaves 600, less 500 leaves 100. Invoice 1003 is 300, so it takes the
    // remaining 100 and is written with "част." for a part payment; the rest stops at 0 and does
    // not go negative.
    EXPECT_EQ(rest, (std::vector<double>{600, 100, 0}));
    EXPECT_EQ(f.Osnovanie.Text(), "Пл. по ф-ра1001,1002,част. ф-ра1003");
    EXPECT_EQ(f.Desc.Text(), "");
    // Nothing is left to allocate: a fourth pick opens nothing.
    const std::size_t shown = driver_.ShownForms().size();
    // The double click is the other way to the same pick. No answer is queued, because with
    // nothing left no list may open.
    f.OsnovanieDblClick();
    EXPECT_EQ(driver_.ShownForms().size(), shown);
    EXPECT_EQ(f.Osnovanie.Text(), "Пл. по ф-ра1001,1002,част. ф-ра1003");
}

// The receiving bank with its branch and address from the banks' catalogue.
void ChooseBank(ui::TestDriver& driver, TPlatejno_Frm& f) {
    // The calling test must have stored the bank UBBS first. Its name and address contain commas,
    // so a value cut at a comma would fail the checks below.
    std::vector<std::string> offered;
    testkit::AnswerPickList(driver, "ID", offered, data::Value("UBBS"));
    f.DoBankaDblClick();
    EXPECT_EQ(f.DoBanka.Text(), "ОББ, АД");
    EXPECT_EQ(f.DoKlon.Text(), "Център");
    EXPECT_EQ(f.Adres.Text(), "София, ул. Света София 5");
}

TEST_P(PaymentOrderWindow, PickListsFillWholeValuesAndCancelsChangeNothing) {
    // Customer 30 has two accounts with different bank codes, so a test can tell whether the code
    // follows the account chosen.
    Exec("INSERT OR REPLACE INTO DBKart.Klienty (Id, Text_Text, banka, bankCode, BCode, DDSSM,"
         " DDSBanka) VALUES ('30', 'Бета, ООД', 'Банка, АД', 'BG11UBBS80021012345678',"
         " 'UBBSBGSF', 'BG22UBBS80021087654321', 'UBBSBGSX');"
         "INSERT INTO DBKart.BankSSm (Id, Text_text) VALUES ('80021012345678', 'UBBSBGSF'),"
         " ('BG55STSA93000012345678', 'STSABGSFXXX');"
         "INSERT INTO DBKart.BGBanks (ID, Text_Text) VALUES ('UBBSBGSF', 'ОББ АД');");
    Exec("INSERT INTO DBKart.Banks (ID, BIC, Text_text, Klon, addr) VALUES ('UBBS', 'UBBSBGSF',"
         " 'ОББ, АД', 'Център', 'София, ул. Света София 5')");
    auto& f = Open();
    ChooseBank(driver_, f);
    ChooseRecipient(f, "30");
    EXPECT_EQ(f.PLateteNa.Text(), "Бета, ООД");
    EXPECT_EQ(f.PriBn.Text(), "Банка, АД");
    EXPECT_EQ(f.PLSM.Text(), "BG11UBBS80021012345678");
    EXPECT_EQ(f.PLBK.Text(), "UBBSBGSF");

    // The recipient's VAT account from its two accounts.
    std::vector<std::string> offered;
    // The two accounts of the recipient are offered by account number. Choosing the second
    // replaces the account and its bank code together.
    testkit::AnswerPickList(driver_, "Mat_Usl", offered, data::Value("BG22UBBS80021087654321"));
    f.PLSMDblClick();
    EXPECT_EQ(offered,
              (std::vector<std::string>{"BG11UBBS80021012345678", "BG22UBBS80021087654321"}));
    EXPECT_EQ(f.PLSM.Text(), "BG22UBBS80021087654321");
    EXPECT_EQ(f.PLBK.Text(), "UBBSBGSX");

    // A bank code typed and left names its bank.
    driver_.SetText(f.PLBK, "UBBSBGSF");
    // The name is looked up by the code, so "Банка, АД" from the customer's record gives way to
    // the catalogue's "ОББ АД".
    f.PLBKExit();
    EXPECT_EQ(f.PriBn.Text(), "ОББ АД");

    // The firm's account under an 8-character BIC takes the BIC's country in front.
    offered.clear();
    testkit::AnswerPickList(driver_, "ID", offered, data::Value("80021012345678"));
    f.NSmDblClick();
    // Characters 5 and 6 of UBBSBGSF are "BG", which goes in front of 80021012345678. The next
    // pick has an 11-character code, and its account is taken as stored.
    EXPECT_EQ(f.NSm.Text(), "BG80021012345678");
    EXPECT_EQ(f.VidPl.Text(), "UBBSBGSF");
    offered.clear();
    testkit::AnswerPickList(driver_, "ID", offered, data::Value("BG55STSA93000012345678"));
    f.NSmDblClick();
    EXPECT_EQ(f.NSm.Text(), "BG55STSA93000012345678");
    EXPECT_EQ(f.VidPl.Text(), "STSABGSFXXX");

    // A cancelled list keeps the fields; the customers list forgets the recipient's number.
    offered.clear();
    // Without a value to choose, the helper cancels the list.
    testkit::AnswerPickList(driver_, "ID", offered);
    f.PLateteNaDblClick();
    EXPECT_EQ(f.PLateteNa.Text(), "Бета, ООД");
    // The name stays while the number is emptied, and the accounts list depends on the number.
    // That is why the double click on PLSM below shows no form.
    EXPECT_EQ(f.SPLId, "");
    offered.clear();
    testkit::AnswerPickList(driver_, "ID", offered);
    f.NSmDblClick();
    EXPECT_EQ(f.NSm.Text(), "BG55STSA93000012345678");
    // Without a recipient from the catalogue its accounts are not offered.
    const std::size_t shown = driver_.ShownForms().size();
    f.PLSMDblClick();
    EXPECT_EQ(driver_.ShownForms().size(), shown);

    // Accounts of different kinds are pointed out.
    f.NSm.SetText("80021012345678");
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    f.PLSMExit();
    EXPECT_EQ(driver_.LastMessage(), "Имате разлика в типът на сметките");
}

TEST_P(PaymentOrderWindow, ResidentMarksAreExclusivePerPartyAndColoursFollowNoColor) {
    auto& f = Open();
    driver_.Click(f.N_Ml);
    driver_.Click(f.P_4l);
    // N_4l clears N_Ml, its partner on the same side, and leaves P_4l alone. The click on P_Ml
    // then shows the same for the other pair.
    driver_.Click(f.N_4l);
    EXPECT_FALSE(f.N_Ml.Checked());
    EXPECT_TRUE(f.N_4l.Checked());
    EXPECT_TRUE(f.P_4l.Checked());
    driver_.Click(f.P_Ml);
    EXPECT_FALSE(f.P_4l.Checked());
    EXPECT_TRUE(f.N_4l.Checked());

    EXPECT_EQ(f.Suma.GetColor(), printing::kMachineReadColor);
    driver_.Click(f.NoColor);
    for (ui::Edit* e : {&f.PLSM, &f.PLBK, &f.Valuta, &f.Suma, &f.NSm, &f.VidPl})
        EXPECT_EQ(e->GetColor(), ui::clWhite) << e->Name();
    // This field has a colour of its own, which NoColor must leave as it is.
    EXPECT_NE(f.PriBn.GetColor(), ui::clWhite);
    driver_.Click(f.NoColor);
    EXPECT_EQ(f.VidPl.GetColor(), printing::kMachineReadColor);
}

// Runs the TEST_P bodies above in the modes the macro sets up. The tests below call plain
// functions without window or server and so use TEST.
PELVA_BOTH_MODES(PaymentOrderWindow);

TEST(PaymentOrderFill, InvoicesOverflowingTheReasonGoToTheExplanations) {
    InvoiceAllocation a;
    a.Ostatyk = 1000;
    // Five invoices of 10 take 1000 down to 950. With three references the reason has 31
    // characters; ",100004" would make it 38 and goes to Desc, while ",105" would make 35, a
    // length the window test above still keeps in the reason.
    for (const char* invoice : {"100001", "100002", "100003", "100004", "105"})
        AllocateInvoice(a, 10, invoice);
    EXPECT_EQ(a.Osnovanie, "Пл. по ф-ра100001,100002,100003");
    // ",105" would fit again, but once overflowed the references stay in the explanations.
    EXPECT_EQ(a.Desc, ",100004,105");
    EXPECT_TRUE(a.NowRed);
    EXPECT_DOUBLE_EQ(a.Ostatyk, 950);

    InvoiceAllocation part;
    part.Ostatyk = 50;
    // Of 80 only 50 can be paid, so the rest becomes 0 and not -30. A part payment that comes
    // first has its own wording, "част. по ф-ра", unlike one that follows whole invoices.
    AllocateInvoice(part, 80, "7");
    EXPECT_EQ(part.Osnovanie, "част. по ф-ра7");
    EXPECT_DOUBLE_EQ(part.Ostatyk, 0);
}

TEST(PaymentOrderFill, TheFirmsBankCodeAndAccount) {
    EXPECT_EQ(SplitBankCodeAndAccount("BNKXBGSF/BG80BNBG96611020345678").Account,
              "BG80BNBG96611020345678");
    EXPECT_EQ(SplitBankCodeAndAccount("BNKXBGSF/BG80").BankCode, "BNKXBGSF");
    // Without a "/" the text is not taken for a bank code, even though it looks like one.
    EXPECT_EQ(SplitBankCodeAndAccount("BNKXBGSF").BankCode, "");
    EXPECT_EQ(AccountWithBicCountry("123", "UBBSBGSF"), "BG123");
    // An 11-character code adds no country; the account comes back unchanged.
    EXPECT_EQ(AccountWithBicCountry("123", "UBBSBGSFXXX"), "123");
}

} // namespace payment_order_window_test
} // namespace bank
