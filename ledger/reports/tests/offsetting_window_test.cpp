// The offsetting document window on both roads: each side's open balances loaded from the
// server's postings (on leaving a code, or the account when it has no levels), the pairing of the
// oldest items, the save with the counter's number and the reopening request, the internal
// movement's two rows, F9 and the code pick lists, and the refusals of the header and amount.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "cash/TFormSprrazchet.h"
#include "common/CatalogLookupImpl.h"
#include "common/ClientSession.h"
#include "ledger/reports/debts/TfmPrisZad.h"
#include "platform/core/DateTime.h"
#include "platform/data/MemTable.h"
#include "platform/ui/Application.h"
#include "platform/ui/Keys.h"
#include "testing/MainWindowModes.h"
#include "testing/ManualPostingDocuments.h"
#include "testing/PickLists.h"
#include "testing/SavedDocuments.h"
#include "testing/TypedWorkCases.h"
#include "testing/WorkYear.h"

namespace ledger {
namespace offsetting_window_test {

using testkit::PostingSide;

// Pads to five codes, so Codes("15", "1500") gives {"15", "1500", "0", "0", "0"}. The "0" marks a
// level without a code, and the stored postings read back in the same form.
std::vector<std::string> Codes(const std::string& a1, const std::string& a2 = "0") {
    return {a1, a2, "0", "0", "0"};
}

class OffsettingWindow : public testkit::ReopenWindowModes {
protected:
    void SetUp() override {
        WindowModes::SetUp();
        auto& s =
            testkit::UseWorkYear({.Year = 2012, .CurrencyAmounts = false, .Quantity = "0.###"});
        s.AmountDecimals = 2;
        // The lookup gets the address of a fixture member, so TearDown has to clear it before the
        // fixture is destroyed.
        common::SetCatalogLookup(&lookup_);
        // 412 and 401 kept by partner, 411 by partner and invoice.
        Exec("INSERT OR REPLACE INTO DBPelva.MA (Ma_Id, MA_Text, MA_Zip) VALUES"
             " ('90', 'Партньор', 1), ('93', 'Фактура', 0);"
             "INSERT OR REPLACE INTO DBPelva.Man (MAN_id, MAN_zid, MAN_Text) VALUES"
             " ('90', '15', 'Алфа ООД'), ('90', '16', 'Бета ЕООД');"
             "UPDATE DBPelva.MS SET MS_Levels = 1, MS_L1 = '90' WHERE Ms_id IN ('412', '401');"
             "UPDATE DBPelva.MS SET MS_Levels = 2, MS_L1 = '90', MS_L2 = '93' WHERE Ms_id = "
             "'411';");
    }
    void TearDown() override {
        common::SetCatalogLookup(nullptr);
        WindowModes::TearDown();
    }
    // Stores a document with one posting under kOffsettingDoc, the same number the window saves
    // with, so a test that posts balances already has stored rows of that kind. ASSERT_TRUE
    // returns from this helper alone: after a failed post the calling test still runs on.
    void Post(const PostingSide& dt, const PostingSide& kt, const std::string& date) {
        std::int64_t sar1 = 0, sar2 = 0;
        std::string why;
        ASSERT_TRUE(testkit::SaveThroughSobra(
            Ws().Proxy(), kOffsettingDoc,
            testkit::DocumentStream(testkit::ManualPostingDocument({{dt, kt}}, date)), sar1, sar2,
            &why))
            << why;
    }
    // 412/15 owes back 300.00 since 05.01.2012; invoices 1500 (120.00, 10.01.2012) and 1501
    // (250.00, 20.02.2012) of customer 15 are open.
    void CustomerBalances() {
        // The counter accounts matter too: together these three postings leave 300 on the debit of
        // 501 and 370 on the credit of 702, which the test of accounts without levels reads.
        Post({"501", "300", Codes("0")}, {"412", "300", Codes("15")}, "05.01.2012");
        Post({"411", "120", Codes("15", "1500")}, {"702", "120", Codes("0")}, "10.01.2012");
        Post({"411", "250", Codes("15", "1501")}, {"702", "250", Codes("0")}, "20.02.2012");
    }
    ui::Owned<TfmPrisZad> Open() {
        auto f = ui::MakeForm<TfmPrisZad>();
        f->Show();
        // The accounting date goes in first because the document date is checked against it. The
        // end of March lies after the postings the tests make, so they all count as open.
        driver_.SetText(f->MaskEdit2, "31.03.2012");
        driver_.SetText(f->MaskEdit1, "31.03.2012");
        return f;
    }
    // The account of the edit and the codes of the side's slots from `firstSlot`, each left as
    // the user leaves it.
    void Side(TfmPrisZad& f, ui::Edit& account, const std::string& code, int firstSlot,
              const std::vector<std::string>& codes) {
        driver_.SetText(account, code);
        // The exit handler is called directly. It shows the slots for the account's levels, so it
        // has to run before the codes are typed.
        f.AccountExit(account);
        // An empty list types the account alone. A list shorter than the account's levels leaves
        // the later slots blank: {"15"} on 411 fills slot 11 and not the invoice in slot 12, so
        // the customer's invoices all load.
        for (std::size_t i = 0; i < codes.size(); ++i) {
            const int slot = firstSlot + static_cast<int>(i);
            driver_.SetText(f.SlotEdit(slot), codes[i]);
            f.ZipExit(slot);
        }
    }
    // Writes one text per paired line, debit side first, and moves the table's cursor to the end.
    // The amount is cut to six characters of std::to_string, so 120 gives "120.000000" and then
    // "120.00". Only amounts of three whole digits come out with two decimals; 50 would read
    // "50.000".
    std::vector<std::string> Lines(TfmPrisZad& f) {
        std::vector<std::string> out;
        auto& t = *f.CDS_Razpr;
        for (t.First(); !t.Eof(); t.Next())
            out.push_back(
                t.FieldByName("Smetka").AsString() + "/" + t.FieldByName("An1").AsString() + " " +
                t.FieldByName("Smetka_N").AsString() + "/" + t.FieldByName("AN1_N").AsString() +
                "/" + t.FieldByName("AN2_N").AsString() + " " +
                std::to_string(t.FieldByName("SumDt").AsFloat()).substr(0, 6));
        return out;
    }
    // The next message box is left with OK.
    void Ok() { driver_.OnModal("MessageForm", driver_.PressButton("OK")); }
    // The answers are queued before the click on ZapisBtn, since a modal form holds that click
    // until it is closed.
    void AnswerSaved() {
        driver_.OnModal("TArhNoForm", driver_.PressButton("SpeedButton1"));
        driver_.OnModal("TDlgForm", driver_.PressButton("NoBtn")); // no print
    }

    common::CatalogLookupImpl lookup_;
};

TEST_P(OffsettingWindow, CustomersPagePairsTheOldestItemsAndSavesThem) {
    CustomerBalances();
    auto f = Open();
    EXPECT_EQ(f->PageTag(), 0);
    EXPECT_EQ(f->Tag(), kOffsettingDoc);
    Side(*f, f->smE, "412", 1, {"15"});
    EXPECT_EQ(f->smL.Caption().empty(), false);
    EXPECT_EQ(f->SlotLabel(1).Caption(), "Партньор");
    // 412 has one level, so its second slot stays hidden, while 411 below has two and shows the
    // invoice slot.
    EXPECT_FALSE(f->SlotEdit(2).Visible());
    Side(*f, f->smE2, "411", 11, {"15"});
    EXPECT_EQ(f->SlotLabel(12).Caption(), "Фактура");
    EXPECT_EQ(f->SumaL1Dt.Caption(), "300.00");
    // With the invoice left blank both open items count: 120 + 250 = 370.
    EXPECT_EQ(f->SumaL.Caption(), "370.00");
    ASSERT_EQ(f->CDS->RecordCount(), 2);
    // The items come oldest first, and the pairing relies on that order: invoice 1500 of 10.01
    // stands before 1501 of 20.02.
    f->CDS->First();
    EXPECT_EQ(f->CDS->FieldByName("An2").AsString(), "1500");
    EXPECT_EQ(f->CDS->FieldByName("Data").AsDateTime(), core::EncodeDate(2012, 1, 10));

    // A plus sign in the amount fills in the most that can be paired, the smaller of the two
    // totals: of 300.00 and 370.00 it takes 300.
    driver_.Focus(f->SumaE);
    driver_.TypeText(*f, "+");
    EXPECT_EQ(f->SumaE.Text(), "300");

    // Half a hundredth above the smaller total is too much.
    driver_.SetText(f->SumaE, "300.005");
    Ok();
    driver_.Click(f->RazprBtn1);
    EXPECT_EQ(driver_.LastMessage(), "Сумата за разпределяне е мн. голяма!");
    // The refusal also clears the amount, so it has to be typed again before the next try.
    EXPECT_TRUE(f->SumaE.Text().empty());
    EXPECT_TRUE(f->CDS_Razpr->IsEmpty());

    driver_.SetText(f->SumaE, "300");
    driver_.Click(f->RazprBtn1);
    // The 300 first closes invoice 1500 with 120, and the remaining 180 goes to 1501, of which 70
    // stays open. 412 holds a credit balance and is debited, 411 holds a debit balance and is
    // credited.
    EXPECT_EQ(Lines(*f),
              (std::vector<std::string>{"412/15 411/15/1500 120.00", "412/15 411/15/1501 180.00"}));
    EXPECT_EQ(f->DBG_Razpr.Columns()[0].Title, "Сметка DT");
    EXPECT_EQ(f->DBG_Razpr.Columns()[6].Title, "Сметка KT");

    AnswerSaved();
    driver_.Click(f->ZapisBtn);
    // Pending messages are run before the main window's list of reopening requests is read.
    driver_.ProcessMessages();
    EXPECT_EQ(main_->Reopened, (std::vector<std::pair<int, int>>{{707, kOffsettingDoc}}));
    const auto rows = testkit::LastStoredRows(*Server().OpenFirm(), kOffsettingDoc);
    // One head row, then one row for each of the two pairs.
    ASSERT_EQ(rows.size(), 3u);
    const auto head = manual_posting_rows::HeadRow(rows[0]);
    // The test typed no document number, so a filled one shows that the save supplied it. Its
    // value is not checked here; the internal movement test checks that a typed number is kept.
    EXPECT_FALSE(head.NDoc().empty());
    EXPECT_EQ(head.DataSch(), "31.03.2012");
    EXPECT_EQ(
        testkit::PostingLines(testkit::LastStoredPostings(*Server().OpenFirm(), kOffsettingDoc)),
        (std::vector<std::string>{"Dt 412/15/0/0/0/0 Kt 411/15/1500/0/0/0 120.00",
                                  "Dt 412/15/0/0/0/0 Kt 411/15/1501/0/0/0 180.00"}));
}

TEST_P(OffsettingWindow, InternalCreditMovementGivesTwoRowsPerLine) {
    // Partner 21 gets 80 on the debit of 401 and partner 20 gets 50 on its credit, so the movement
    // has one open balance on each side of the same account.
    Post({"401", "80", Codes("21")}, {"702", "80", Codes("0")}, "15.01.2012");
    Post({"501", "50", Codes("0")}, {"401", "50", Codes("20")}, "16.01.2012");
    auto f = Open();
    f->PageControl1.UserSelectPage(3);
    EXPECT_EQ(f->PageTag(), 30);
    driver_.SetText(f->SmKt4, "401");
    f->AccountExit(f->SmKt4);
    // The single account opens a slot for each side: 31 for the partner with the credit balance,
    // 36 for the one with the debit balance.
    EXPECT_TRUE(f->SlotEdit(31).Visible());
    EXPECT_TRUE(f->SlotEdit(36).Visible());
    driver_.SetText(f->SlotEdit(31), "20");
    f->ZipExit(31);
    driver_.SetText(f->SlotEdit(36), "21");
    f->ZipExit(36);
    EXPECT_EQ(f->SumaL4L.Caption(), "50.00");
    EXPECT_EQ(f->SumaL4R.Caption(), "80.00");
    driver_.SetText(f->Suma4, "50");
    driver_.Click(f->RazprBtn4);
    driver_.SetText(f->Edit2, "12");
    AnswerSaved();
    driver_.Click(f->ZapisBtn);
    const auto rows = testkit::LastStoredRows(*Server().OpenFirm(), kOffsettingDoc);
    ASSERT_EQ(rows.size(), 3u);
    // The two rows of a line are numbered one after the other.
    EXPECT_EQ(rows[1].No + 1, rows[2].No);
    const auto first = manual_posting_rows::PostingRow(rows[1]);
    const auto second = manual_posting_rows::PostingRow(rows[2]);
    // The 50 moves as debit turnover: a negative debit takes it off partner 21, leaving 80 - 50 =
    // 30, and the second row debits partner 20, whose credit of 50 is then closed. The credit sums
    // stay 0 in both rows.
    EXPECT_EQ(first.DtKSm() + "/" + first.DtAN1() + " " + first.DtSumText() + " " + first.KtKSm() +
                  "/" + first.KtAN1() + " " + first.KtSumText(),
              "401/21 -50 401/20 0");
    EXPECT_EQ(second.DtKSm() + "/" + second.DtAN1() + " " + second.DtSumText() + " " +
                  second.KtKSm() + "/" + second.KtAN1() + " " + second.KtSumText(),
              "401/20 50 401/21 0");
    EXPECT_EQ(manual_posting_rows::HeadRow(rows[0]).NDoc(), "12");
}

TEST_P(OffsettingWindow, AReloadThatMatchesNothingEmptiesTheSide) {
    CustomerBalances();
    auto f = Open();
    Side(*f, f->smE, "412", 1, {"15"});
    Side(*f, f->smE2, "411", 11, {"15"});
    ASSERT_EQ(f->CDS->RecordCount(), 2);
    // No posting carries code 99. The two items loaded for 15 must go as well, or they could be
    // paired under a code they don't belong to.
    driver_.SetText(f->SlotEdit(11), "99");
    Ok();
    f->ZipExit(11);
    EXPECT_EQ(driver_.LastMessage(), "Няма открити салда за избраните аналитични нива!");
    EXPECT_TRUE(f->CDS->IsEmpty());
    EXPECT_EQ(f->SumaL.Caption(), "0.00");
    // Leaving the code for the amount reloads the side once more.
    Ok();
    // Typing moves the focus off slot 11, which is why one more OK is queued ahead of this line.
    driver_.SetText(f->SumaE, "100");
    Ok();
    driver_.Click(f->RazprBtn1);
    // The limit is the smaller total, now 0.00 on the 411 side, so 100 is refused even though 412
    // still has 300.
    EXPECT_EQ(driver_.LastMessage(), "Сумата за разпределяне е мн. голяма!");
    EXPECT_TRUE(f->CDS_Razpr->IsEmpty());
}

TEST_P(OffsettingWindow, ADeletedItemLeavesTheTotalAndAnotherPageTheLines) {
    CustomerBalances();
    auto f = Open();
    Side(*f, f->smE, "412", 1, {"15"});
    Side(*f, f->smE2, "411", 11, {"15"});
    driver_.SetText(f->SumaE, "100");
    driver_.Click(f->RazprBtn1);
    // 100 fits within the 120 of the oldest invoice, so one line is enough.
    EXPECT_EQ(f->CDS_Razpr->RecordCount(), 1);
    f->CDS->First();
    f->CDS->Delete();
    // The total follows the deletion at once: 370 - 120 = 250.
    EXPECT_EQ(f->SumaL.Caption(), "250.00");
    // Changing the page drops the paired lines but keeps the loaded balances and the typed 100, so
    // the pairing below works without entering the side again.
    f->PageControl1.UserSelectPage(1);
    EXPECT_TRUE(f->CDS_Razpr->IsEmpty());
    // The pairing takes what is left: invoice 1501 alone.
    f->PageControl1.UserSelectPage(0);
    driver_.Click(f->RazprBtn1);
    EXPECT_EQ(Lines(*f), (std::vector<std::string>{"412/15 411/15/1501 100.00"}));
}

TEST_P(OffsettingWindow, RefusesBadHeaderAccountsAndAmounts) {
    auto f = Open();
    // The cases share one window and run in this order, so each starts from what the one before
    // left in the edits.
    const struct {
        const char* Name;
        std::function<void()> Act;
        const char* Message;
        bool Box = true; // a message box, not the plain message of the date check
    } cases[] = {
        {"no accounting date",
         [&] {
             driver_.SetText(f->MaskEdit2, "");
             f->MaskEdit2Exit();
         },
         "Липсва счетоводна дата!"},
        {"not a date",
         [&] {
             driver_.SetText(f->MaskEdit2, "31.02.2012");
             f->MaskEdit2Exit();
         },
         "Некоректно въведена дата", false},
        {"outside the period",
         [&] {
             driver_.SetText(f->MaskEdit2, "02.01.2013");
             f->MaskEdit2Exit();
         },
         "Неразрешен счетоводен период"},
        {"document after the accounting date",
         [&] {
             // The case before left a refused accounting date, so a valid one is set first; the
             // document date can then fail only by being one day later.
             driver_.SetText(f->MaskEdit2, "31.03.2012");
             driver_.SetText(f->MaskEdit1, "01.04.2012");
             f->MaskEdit1Exit();
         },
         "Некоректна дата на документа (по-голяма от счетоводната)!"},
        {"unknown account",
         [&] {
             driver_.SetText(f->smE, "4129");
             f->AccountExit(f->smE);
         },
         "Не съществува такава сметка!"},
        {"amount not a number",
         [&] {
             // No balances are loaded, yet the message is about the number: the text is checked
             // before the amount is compared with the totals.
             driver_.SetText(f->SumaE, "1.2.3");
             driver_.Click(f->RazprBtn1);
         },
         "Невалидни данни за числово поле!"},
        {"save without lines", [&] { driver_.Click(f->ZapisBtn); }, "Няма  данни"},
    };
    for (const auto& c : cases) {
        // An answer is queued only where a message box is expected. One queued for the plain date
        // message would stay pending and fail the check below.
        if (c.Box)
            Ok();
        c.Act();
        // Zero pending answers proves that the box really opened, as the message text alone would
        // not.
        EXPECT_EQ(driver_.PendingAnswers(), 0) << c.Name;
        EXPECT_NE(driver_.LastMessage().find(c.Message), std::string::npos)
            << c.Name << ": " << driver_.LastMessage();
    }
    // A refused account and a refused document date are both cleared from their edits.
    EXPECT_TRUE(f->smE.Text().empty());
    EXPECT_TRUE(f->MaskEdit1.Text().empty());
    // This test posts no balances, so zero rows means that no case saved anything. With
    // CustomerBalances the count would include those postings.
    EXPECT_EQ(testkit::LastStoredRows(*Server().OpenFirm(), kOffsettingDoc).size(), 0u);
}

TEST_P(OffsettingWindow, AnAccountWithoutLevelsLoadsWhenItsEditIsLeft) {
    CustomerBalances(); // 501 (no levels) holds 300.00 on debit, 702 (no levels) 370.00 on credit
    auto f = Open();
    driver_.Focus(f->smE2);
    driver_.SetText(f->smE2, "501");
    // Here the load comes from the real change of focus, not from a direct call of the exit
    // handler.
    driver_.Focus(f->SumaE);
    EXPECT_FALSE(f->SlotEdit(11).Visible());
    ASSERT_EQ(f->CDS->RecordCount(), 1);
    EXPECT_EQ(f->CDS->FieldByName("Smetka").AsString(), "501");
    EXPECT_EQ(f->SumaL.Caption(), "300.00");

    // One account for both sides: each side takes its own balance.
    f->PageControl1.UserSelectPage(2);
    driver_.Focus(f->SmDt3);
    driver_.SetText(f->SmDt3, "702");
    driver_.Focus(f->Suma3);
    // 702 holds 370 on credit only, so the left side stays empty and the right side takes the one
    // item.
    EXPECT_TRUE(f->CDS3_L->IsEmpty());
    EXPECT_EQ(f->SumaL3L.Caption(), "0.00");
    ASSERT_EQ(f->CDS3_R->RecordCount(), 1);
    EXPECT_EQ(f->SumaL3R.Caption(), "370.00");
    // A side left empty by an account without levels brings no message box, unlike a code without
    // balances.
    EXPECT_TRUE(driver_.Messages().empty()) << driver_.LastMessage();

    // An account with levels still waits for its codes.
    f->PageControl1.UserSelectPage(0);
    driver_.SetText(f->smE, "412");
    f->AccountExit(f->smE);
    // Leaving the account moves the focus to its first code, and nothing is loaded until that code
    // is left.
    EXPECT_EQ(f->ActiveControl(), &f->SlotEdit(1));
    EXPECT_TRUE(f->CDS1_Dt->IsEmpty());
}

TEST_P(OffsettingWindow, F9InTheFirstCodeOfASideOffersTheAccountsOpenItems) {
    CustomerBalances();
    // A second partner with an open balance gives the list two items, so that choosing 16 differs
    // from taking the first.
    Post({"501", "40", Codes("0")}, {"412", "40", Codes("16")}, "06.01.2012");
    auto f = Open();
    Side(*f, f->smE, "412", 1, {});
    std::vector<std::string> offered;
    driver_.OnModal("FormSprrazchet", [&](ui::Form& form) {
        auto& w = dynamic_cast<cash::TFormSprrazchet&>(form);
        // Without a fetched answer the list has no fields at all.
        const bool items = w.DSrc().FindField("Id") != nullptr;
        for (w.DSrc().First(); items && !w.DSrc().Eof(); w.DSrc().Next())
            offered.push_back(w.DSrc().FieldByName("Id").AsString());
        // The form is closed on either branch; if 16 were not offered, the test fails on the
        // checks below instead of hanging in the modal form.
        if (items && w.DSrc().Locate("Id", {data::Value("16")}))
            driver_.Click(w.BitBtn1);
        else
            driver_.Click(w.Button1);
    });
    driver_.Focus(f->SlotEdit(1));
    driver_.PressKey(*f, ui::VK_F9);
    EXPECT_EQ(driver_.PendingAnswers(), 0);
    EXPECT_EQ(offered, (std::vector<std::string>{"15", "16"}));
    EXPECT_EQ(f->SlotEdit(1).Text(), "16");
    // Only the first code of a side has the open items.
    Side(*f, f->smE2, "411", 11, {});
    // No answer is queued for slot 12. The unchanged count of shown forms is what proves that F9
    // opened nothing there.
    const auto shown = driver_.ShownForms().size();
    driver_.Focus(f->SlotEdit(12));
    driver_.PressKey(*f, ui::VK_F9);
    EXPECT_EQ(driver_.ShownForms().size(), shown);
}

TEST_P(OffsettingWindow, TheCodePickListFollowsTheLevelsKind) {
    CustomerBalances(); // every code left below finds balances, so no box interrupts
    auto f = Open();
    Side(*f, f->smE2, "411", 11, {});
    ASSERT_TRUE(f->SlotEdit(12).Visible());
    // The row with Tag 77 has to come last, because the changed tag stays on slot 12 for the rest
    // of the test.
    const struct {
        const char* Name;
        int Slot;
        int Tag; // 0: the level of the account
        const char* Start;
        bool List;
        const char* Choose;
        const char* After;
    } cases[] = {
        {"codes of the level, one taken", 11, 0, "", true, "15", "15"},
        {"codes of the level, left without a choice", 11, 0, "15", true, "", ""},
        {"a level without codes", 12, 0, "1500", false, "", "1500"},
        {"a level not in the catalogue", 12, 77, "1500", false, "", ""},
    };
    for (const auto& c : cases) {
        ui::Edit& e = f->SlotEdit(c.Slot);
        // The edit's tag names its level, and the set-up adds no level 77 to the catalogue.
        if (c.Tag != 0)
            e.SetTag(c.Tag);
        driver_.SetText(e, c.Start);
        driver_.Focus(e);
        std::vector<std::string> offered;
        if (c.List)
            testkit::AnswerPickList(driver_, "KF", offered,
                                    *c.Choose ? std::optional(data::Value(c.Choose))
                                              : std::nullopt);
        const auto shown = driver_.ShownForms().size();
        driver_.PressKey(*f, ui::VK_F10);
        EXPECT_EQ(driver_.PendingAnswers(), 0) << c.Name;
        // An emptied edit has two causes here: leaving the list without a choice clears the 15
        // typed before, and an unknown level clears 1500. A known level that has no codes keeps
        // what was typed.
        EXPECT_EQ(e.Text(), c.After) << c.Name;
        // The list comes from the catalogue and not from open balances: partner 16 is offered
        // although nothing is posted for it in this test.
        if (c.List)
            EXPECT_EQ(offered, (std::vector<std::string>{"15", "16"})) << c.Name;
        else
            EXPECT_EQ(driver_.ShownForms().size(), shown) << c.Name;
        // A taken code moves on to the next control; otherwise the focus stays.
        EXPECT_EQ(f->ActiveControl() == &e, !c.List || !*c.Choose) << c.Name;
    }
    EXPECT_TRUE(driver_.Messages().empty()) << driver_.LastMessage();
}

// Typed work asks on the exit button; "Не" keeps the window, "Да" lets it go; untouched it
// closes without a question.
TEST_P(OffsettingWindow, TheExitAsksBeforeTypedWorkIsLost) {
    testkit::CheckTypedWorkRule(driver_, {"offsetting", testkit::ShownWindow<TfmPrisZad>(), nullptr,
                                          "31.03.2012", testkit::ClickOn(&TfmPrisZad::IzhodBtn)});
}

// TEST_P bodies run only once the suite is instantiated, so this line has to stay for the tests
// above to run at all.
PELVA_BOTH_MODES(OffsettingWindow);

} // namespace offsetting_window_test
} // namespace ledger
