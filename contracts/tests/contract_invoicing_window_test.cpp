// The invoicing window of service contracts on both roads: the due contracts grouped into
// invoices, the marks of groups and contracts with the totals, and the filters.
#include <gtest/gtest.h>

#include <string>

#include "common/ClientSession.h"
#include "common/PostingSchemes.h"
#include "contracts/DueContractGroups.h"
#include "contracts/TUslDog_Spravka.h"
#include "documents/DocumentKinds.h"
#include "platform/ui/Application.h"
#include "platform/ui/Keys.h"
#include "reporting/RadioChoiceForms.h"
#include "reporting/TFormData.h"
#include "sales/posting/InvoiceRowViews.h"
#include "testing/FirmModes.h"
#include "testing/SavedDocuments.h"
#include "testing/WorkYear.h"

namespace contracts {
namespace contract_invoicing_window_test {

// Each test starts from the same four contracts, opens the window and drives it through driver_ as
// a user would, then checks the two grids, the totals and the stored rows. Contracts that are to
// be issued also need service lines, which the tests add themselves.
class ContractInvoicingWindow : public testkit::FirmModes {
protected:
    // Contracts 31 and 32 have a period of three months with one free month, and 33 has three
    // months without any. All three are invoiced up to 31.03.2024, so their next period starts on
    // 01.04.2024. Contract 33 alone belongs to unit 7, which the filter test relies on.
    void Prepare(testkit::TestServer& s) override {
        // Contracts 31 and 32 of customer 2 form one invoice, 33 of customer 3 another; 34 is
        // invoiced up to the end of April and so not due on 15.04.2024.
        s.FirmExec(
            "INSERT INTO DBKart.Klienty (Id, Text_Text) VALUES ('2', 'Втори'), ('3', 'Трети');"
            "INSERT INTO DBKart.Zvena (Id, Text_Text) VALUES ('7', 'Сервиз');"
            "INSERT INTO DBSys.DOGU_KART (ID, DATA, KLIENT, FAKTKL, PERIOD, MEEC_FAKTURIRANE, "
            "SUMA, NACHPL, SCHETNAPR, OTST_MES, OTST_PR, BROQCH, ID_ZVENO, Calc_Suma) VALUES "
            "('31', '2024-03-01', '2', '2', 3, 1, 60, '1', '2', 1, 1, 1, '', 0),"
            "('32', '2024-03-01', '2', '2', 3, 1, 40, '1', '2', 1, 1, 1, '', 0),"
            "('33', '2024-03-01', '3', '3', 3, 1, 90, '2', '2', 0, 0, 1, '7', 0),"
            "('34', '2024-03-01', '3', '3', 3, 1, 90, '2', '2', 0, 0, 1, '', 0);"
            "INSERT INTO DBSys.DOGU_ACTIVNI (ID_DOGU_KART, ACTIVEN, DATA_ACTIVIRANE, FAKT_DO, "
            "DATA_FRA) VALUES ('31', 1, '2024-04-01', '2024-03-31', '2000-01-01'),"
            "('32', 1, '2024-04-01', '2024-03-31', '2000-01-01'),"
            "('33', 1, '2024-04-01', '2024-03-31', '2000-01-01'),"
            "('34', 1, '2024-04-01', '2024-04-30', '2000-01-01')");
    }
    // The work year must cover the April 2024 dates the tests enter. It is also what puts a date
    // in January 2025 outside the open period.
    void SetUp() override {
        FirmModes::SetUp();
        testkit::UseWorkYear({.Year = 2024});
    }
    // Ticks or clears the check box of the current row of a grid.
    void Tick(ui::DBGrid& grid, bool on) {
        // The check box is the first column, so it has to be selected before the text is set, or
        // the value would go to another column.
        grid.SetSelectedIndex(0);
        driver_.SetText(grid, on ? "True" : "False");
        // The edit takes effect on posting the row, which is why the totals can be checked
        // straight after. ASSERT_TRUE needs a void function, and a failure here leaves this helper
        // but not the test that called it.
        ASSERT_TRUE(grid.PostRow());
    }
};

TEST_P(ContractInvoicingWindow, TheDueContractsAreGroupedAndTheMarksMoveTheTotals) {
    auto w = ui::MakeForm<TUslDog_Spravka>();
    w->Show();
    // Before the first listing there is nothing to issue, so listing is the one action on offer.
    EXPECT_TRUE(w->BitBtnSpr.Enabled());
    EXPECT_FALSE(w->B_Faktuirane.Enabled());
    driver_.SetText(w->Bdate, "15.04.2024");
    driver_.Click(w->BitBtnSpr);
    // The listing switches its own button off. A changed filter switches it on again, as the unit
    // filter test shows.
    EXPECT_FALSE(w->BitBtnSpr.Enabled());
    // Three due contracts give two groups: 31 with 32, and 33 alone.
    ASSERT_EQ(w->MTable1.RecordCount(), 2);
    EXPECT_EQ(w->LBroi.Text(), "2");
    // 60 + 40 for customer 2 and 90 for customer 3.
    EXPECT_EQ(w->LSuma.Text(), "190.00");
    w->MTable1.First();
    EXPECT_EQ(w->MTable1.FieldByName("FAKTKL").AsString(), "2");
    EXPECT_EQ(w->MTable1.FieldByName("BData").AsString(), "01.04.2024");
    // The period of three months less the free one. The end of the period below still counts the
    // free month, so it is 30.06 and not 31.05.
    EXPECT_EQ(w->MTable1.FieldByName("meseci").AsInteger(), 2);
    EXPECT_EQ(w->MTable1.FieldByName("NevREData").AsString(), "30.06.2024");
    EXPECT_DOUBLE_EQ(w->MTable1.FieldByName("Suma").AsFloat(), 100);
    // The second table follows the current group, here customer 2 with contracts 31 and 32.
    ASSERT_EQ(w->MTable2.RecordCount(), 2);
    EXPECT_EQ(w->DBAdvGrid1.ShownColumns()[1].Title, "№ клиент");
    EXPECT_EQ(w->DBAdvGrid2.ShownColumns()[1].Title, "№ договор");

    // Clearing one contract of the group takes its amount out; clearing the last clears the
    // group and takes it out of the count.
    w->MTable2.First();
    // The first row is contract 31 with 60: the group falls from 100 to 40 and the total from 190
    // to 130.
    Tick(w->DBAdvGrid2, false);
    EXPECT_DOUBLE_EQ(w->MTable1.FieldByName("Suma").AsFloat(), 40);
    EXPECT_EQ(w->LSuma.Text(), "130.00");
    w->MTable2.Next();
    // Contract 32 takes the last 40 with it, which leaves 130 - 40 = 90 and customer 3's group as
    // the one still counted.
    Tick(w->DBAdvGrid2, false);
    EXPECT_FALSE(w->MTable1.FieldByName("BRed").AsBoolean());
    EXPECT_EQ(w->LBroi.Text(), "1");
    EXPECT_EQ(w->LSuma.Text(), "90.00");

    // The group's tick marks all its contracts again.
    Tick(w->DBAdvGrid1, true);
    EXPECT_EQ(w->LBroi.Text(), "2");
    EXPECT_EQ(w->LSuma.Text(), "190.00");

    // The menu works on all groups at once, whichever row is current, and marking all brings back
    // the full 190.
    driver_.ClickMenu(w->UnmarkAll);
    EXPECT_EQ(w->LBroi.Text(), "0");
    EXPECT_EQ(w->LSuma.Text(), "0.00");
    driver_.ClickMenu(w->MarkAll);
    EXPECT_EQ(w->LSuma.Text(), "190.00");
}

TEST_P(ContractInvoicingWindow, TheUnitFilterKeepsOrLeavesOutItsContracts) {
    auto w = ui::MakeForm<TUslDog_Spravka>();
    w->Show();
    driver_.SetText(w->Bdate, "15.04.2024");
    // The check box turns the unit filter on and the edit names the unit. Of the due contracts
    // just 33 has unit 7, hence customer 3.
    driver_.Click(w->CheckBox6);
    driver_.SetText(w->Zveno, "7");
    driver_.Click(w->BitBtnSpr);
    ASSERT_EQ(w->MTable1.RecordCount(), 1);
    EXPECT_EQ(w->MTable1.FieldByName("FAKTKL").AsString(), "3");
    // The second check box turns the filter round, so that unit 7 is left out. Contract 34 has no
    // unit either, but it is not due, so customer 2's group remains alone.
    driver_.Click(w->CheckBox7);
    EXPECT_EQ(w->CheckBox6.Caption(), "Без звено");
    // The list on screen no longer matches the filter, so it can be asked for again.
    EXPECT_TRUE(w->BitBtnSpr.Enabled());
    driver_.Click(w->BitBtnSpr);
    ASSERT_EQ(w->MTable1.RecordCount(), 1);
    EXPECT_EQ(w->MTable1.FieldByName("FAKTKL").AsString(), "2");
}

// Customer 3's contract has its line and gives one invoice; customer 2's contracts have none, so
// their invoice is refused, listed at the end, and they stay where they were.
TEST_P(ContractInvoicingWindow, TheRunIssuesTheGroupsItCanAndListsTheOthers) {
    // Only contract 33 gets a service line, which makes customer 3's invoice possible and customer
    // 2's not.
    Exec("INSERT INTO DBKart.Usl (Id, Text_Text, prDDS, Smetka_pr) VALUES ('5', 'Поддръжка', "
         "20, '703');"
         "INSERT INTO DBSys.DOGU_KARTUSL (ID_DOGU_KART, NRED, ID_USL, BROI, CENA, OTST_PR) "
         "VALUES ('33', 1, '5', 1, 30, 0)");
    auto w = ui::MakeForm<TUslDog_Spravka>();
    w->Show();
    driver_.SetText(w->Bdate, "15.04.2024");
    driver_.Click(w->BitBtnSpr);
    ASSERT_TRUE(w->B_Faktuirane.Enabled());
    // The handlers are set before the click because the whole run, with all its dialogs, takes
    // place inside it. Those for the same form answer in the order they were added: the question
    // first, then the two closing messages.
    std::string question;
    driver_.OnModal("MessageForm", [&](ui::Form& f) {
        question = driver_.LastMessage();
        driver_.PressButton("Yes")(f);
    });
    driver_.OnModal("FormData", [this](ui::Form& f) {
        auto& d = dynamic_cast<reporting::TFormData&>(f);
        d.kasData.SetText("15.04.2024");
        driver_.Click(d.BitBtn1);
    });
    // The output choice is accepted as it is preset.
    driver_.OnModal("StojnKolForm",
                    [this](ui::Form& f) { driver_.Click(*f.FindControl("BitBtn1")); });
    std::vector<std::string> shown;
    // Two messages are expected: the list of invoices not issued, then the count of those saved.
    for (int i = 0; i < 2; ++i)
        driver_.OnModal("MessageForm", [&](ui::Form& f) {
            shown.push_back(driver_.LastMessage());
            driver_.PressButton("OK")(f);
        });
    driver_.Click(w->B_Faktuirane);
    // The question counts every marked group. The missing lines come to light later, during the
    // run, so it still says 2 invoices and 190.00.
    EXPECT_EQ(question, "Ще бъдат записани 2 фактури, за сумата от 190.00лв.  !\r\n"
                        "Желаете ли да продължите?");
    ASSERT_EQ(shown.size(), 2u);
    // Contract 32 has no lines either, but the refusal names the first contract found without
    // them.
    EXPECT_EQ(shown[0], "Неиздадени фактури:\r\nВтори: Договор № 31 няма редове с услуги");
    EXPECT_EQ(shown[1], "Записани са 1 броя документи");
    // Three months on from 31.03.2024, with the month end kept. Contract 31 below keeps its old
    // date because its group was refused.
    EXPECT_EQ(Value("SELECT FAKT_DO FROM DBSys.DOGU_ACTIVNI WHERE ID_DOGU_KART = '33'").AsString(),
              "2024-06-30");
    EXPECT_EQ(Value("SELECT FAKT_DO FROM DBSys.DOGU_ACTIVNI WHERE ID_DOGU_KART = '31'").AsString(),
              "2024-03-31");
    EXPECT_EQ(Value("SELECT count(*) FROM DBSys.F_PROD").AsInteger(), 1);
    // The button is off after the run although customer 2's group is still listed.
    EXPECT_FALSE(w->B_Faktuirane.Enabled());
    // The list again: customer 3 is invoiced up to the end of June.
    EXPECT_EQ(w->MTable1.RecordCount(), 1);
}

// Each saved invoice goes to the print of its kind in the output chosen after the save; with
// "Нищо" nothing is printed.
TEST_P(ContractInvoicingWindow, EachSavedInvoiceGoesToItsPrintInTheChosenOutput) {
    // All three due contracts get a line here, so neither group is refused and the run closes with
    // a single message.
    Exec("INSERT INTO DBKart.Usl (Id, Text_Text, prDDS, Smetka_pr) VALUES ('5', 'Поддръжка', "
         "20, '703');"
         "INSERT INTO DBSys.DOGU_KARTUSL (ID_DOGU_KART, NRED, ID_USL, BROI, CENA, OTST_PR) "
         "VALUES ('31', 1, '5', 1, 20, 0), ('32', 1, '5', 1, 10, 0), ('33', 1, '5', 1, 30, 0)");
    documents::DocumentKindsSetAside aside;
    std::vector<documents::PostedDocument> printed;
    // The print of kind 789 is replaced by one that just collects the documents, so the test sees
    // exactly what the run hands over.
    documents::RegisterDocumentKind(
        {.Ned = 789, .Print = [&](const documents::PostedDocument& d) { printed.push_back(d); }});
    // Runs the window once with the given output and returns the messages shown after the
    // question. The choice is counted from 1 as on the screen, while the radio group counts from
    // 0, so 4 selects index 3.
    const auto run = [&](int choice) {
        auto w = ui::MakeForm<TUslDog_Spravka>();
        w->Show();
        driver_.SetText(w->Bdate, "15.04.2024");
        driver_.Click(w->BitBtnSpr);
        driver_.OnModal("MessageForm", driver_.PressButton("Yes"));
        driver_.OnModal("FormData", [this](ui::Form& f) {
            auto& d = dynamic_cast<reporting::TFormData&>(f);
            d.kasData.SetText("15.04.2024");
            driver_.Click(d.BitBtn1);
        });
        driver_.OnModal("StojnKolForm", [this, choice](ui::Form& f) {
            dynamic_cast<reporting::RadioChoiceForm&>(f).Group.SetItemIndex(choice - 1);
            driver_.Click(*f.FindControl("BitBtn1"));
        });
        std::vector<std::string> shown;
        // The handler refers to the local list, so it has to be used up by the click below, before
        // the function returns.
        driver_.OnModal("MessageForm", [&](ui::Form& f) {
            shown.push_back(driver_.LastMessage());
            driver_.PressButton("OK")(f);
        });
        driver_.Click(w->B_Faktuirane);
        return shown;
    };
    EXPECT_EQ(run(4), (std::vector<std::string>{"Записани са 2 броя документи"})); // by e-mail
    // One document for each group and not for each contract: 31 and 32 share theirs.
    ASSERT_EQ(printed.size(), 2u);
    for (const auto& d : printed) {
        // The output mode is the index of the radio group, 4 - 1 = 3.
        EXPECT_EQ(d.OutputMode, 3);
        EXPECT_EQ(d.PrintMode, 1);
        EXPECT_EQ(d.DateText, "15.04.2024");
        // The number handed to the print must be that of the stored invoice, and exactly one row
        // may carry it.
        EXPECT_EQ(
            Value("SELECT count(*) FROM DBSys.F_PROD WHERE NDoc = '" + d.Number + "'").AsInteger(),
            1);
    }
    // The next period of the same contracts, with "Нищо".
    printed.clear();
    // Putting the date back to 31.03.2024 makes the groups due again on 15.04.2024, which the
    // first run had moved past. Contract 34 is left out, or it would become due as well and change
    // the amounts.
    Exec("UPDATE DBSys.DOGU_ACTIVNI SET FAKT_DO = '2024-03-31' WHERE ID_DOGU_KART <> '34'");
    EXPECT_EQ(run(1), (std::vector<std::string>{"Записани са 2 броя документи"})); // "Нищо"
    // The choice governs the print alone: the invoices are saved all the same, two from each run,
    // so four are stored.
    EXPECT_TRUE(printed.empty());
    EXPECT_EQ(Value("SELECT count(*) FROM DBSys.F_PROD").AsInteger(), 4);
}

// An accounting date outside the open period ends the run before anything is written.
TEST_P(ContractInvoicingWindow, AnAccountingDateOutsideThePeriodWritesNothing) {
    // With a line of its own contract 33 could be issued, so a missing line cannot be what keeps
    // its invoice from being written.
    Exec("INSERT INTO DBKart.Usl (Id, Text_Text, prDDS, Smetka_pr) VALUES ('5', 'Поддръжка', "
         "20, '703');"
         "INSERT INTO DBSys.DOGU_KARTUSL (ID_DOGU_KART, NRED, ID_USL, BROI, CENA, OTST_PR) "
         "VALUES ('33', 1, '5', 1, 30, 0)");
    auto w = ui::MakeForm<TUslDog_Spravka>();
    w->Show();
    driver_.SetText(w->Bdate, "15.04.2024");
    driver_.Click(w->BitBtnSpr);
    driver_.OnModal("MessageForm", driver_.PressButton("Yes"));
    driver_.OnModal("FormData", [this](ui::Form& f) {
        auto& d = dynamic_cast<reporting::TFormData&>(f);
        // The work year is 2024, so this date falls outside the open period.
        d.kasData.SetText("02.01.2025");
        driver_.Click(d.BitBtn1);
    });
    driver_.Click(w->B_Faktuirane);
    EXPECT_EQ(driver_.LastMessage(), "Неразрешен счетоводен период");
    // The output choice follows the date, so its absence shows that the run ended at the date
    // itself.
    for (const std::string& shown : driver_.ShownForms())
        EXPECT_NE(shown, "StojnKolForm");
    EXPECT_EQ(Value("SELECT count(*) FROM DBSys.F_PROD").AsInteger(), 0);
    EXPECT_EQ(Value("SELECT FAKT_DO FROM DBSys.DOGU_ACTIVNI WHERE ID_DOGU_KART = '33'").AsString(),
              "2024-03-31");
    // The list stays as it was, to be issued with a date of the period.
    EXPECT_EQ(w->MTable1.RecordCount(), 2);
    // Unlike after a completed run, the button stays on and both groups are still listed.
    EXPECT_TRUE(w->B_Faktuirane.Enabled());
}

// A cash direction whose variant names no analytics: the posting method is asked once for the
// run and its answer is the cash row of each invoice; given up, nothing is written.
TEST_P(ContractInvoicingWindow, TheCashPostingMethodIsAskedOnceForTheRun) {
    // The update gives account 501 one analytic level. The dialog then arrives with 501 in the
    // first part and returns its answer in the second.
    Exec("INSERT INTO DBKart.Usl (Id, Text_Text, prDDS, Smetka_pr) VALUES ('5', 'Поддръжка', "
         "20, '703');"
         "INSERT INTO DBSys.DOGU_KARTUSL (ID_DOGU_KART, NRED, ID_USL, BROI, CENA, OTST_PR) "
         "VALUES ('31', 1, '5', 1, 20, 0), ('32', 1, '5', 1, 10, 0), ('33', 1, '5', 1, 30, 0);"
         "UPDATE DBPelva.MS SET MS_Levels = 1, MS_L1 = 'C' WHERE Ms_id = '501'");
    std::vector<std::string> asked;
    bool answer = false;
    // The function stands in for the dialog. It fills in "7" in both runs, so the returned flag is
    // all that tells an accepted answer from one given up.
    common::SetPostingAccountDialog(
        [&](const std::string& title, ledger::AccountParts& parts, int, bool, bool) {
            asked.push_back(title + "|" + parts[0]);
            parts[1] = "7";
            return answer;
        });
    // The flag tells whether invoices are expected to be saved. A run given up shows no closing
    // message, so no handler is added that would be left waiting.
    const auto run = [&](bool saves) {
        auto w = ui::MakeForm<TUslDog_Spravka>();
        w->Show();
        driver_.SetText(w->Bdate, "15.04.2024");
        driver_.Click(w->BitBtnSpr);
        driver_.OnModal("MessageForm", driver_.PressButton("Yes"));
        driver_.OnModal("FormData", [this](ui::Form& f) {
            auto& d = dynamic_cast<reporting::TFormData&>(f);
            d.kasData.SetText("15.04.2024");
            driver_.Click(d.BitBtn1);
        });
        driver_.OnModal("StojnKolForm",
                        [this](ui::Form& f) { driver_.Click(*f.FindControl("BitBtn1")); });
        if (saves)
            driver_.OnModal("MessageForm", driver_.PressButton("OK"));
        driver_.Click(w->B_Faktuirane);
    };
    run(false); // given up
    // The function refers to local variables of the test and must not stay registered after they
    // are gone.
    common::SetPostingAccountDialog(nullptr);
    // Giving up ends the run after a single question. The second invoice does not ask again.
    EXPECT_EQ(asked, (std::vector<std::string>{"Въведете начин на осчетоводяване|501"}));
    EXPECT_EQ(Value("SELECT count(*) FROM DBSys.F_PROD").AsInteger(), 0);
    EXPECT_EQ(Value("SELECT FAKT_DO FROM DBSys.DOGU_ACTIVNI WHERE ID_DOGU_KART = '33'").AsString(),
              "2024-03-31");

    // The same data serves the second run, since the first wrote nothing and both groups are still
    // due.
    asked.clear();
    answer = true;
    common::SetPostingAccountDialog(
        [&](const std::string& title, ledger::AccountParts& parts, int, bool, bool) {
            asked.push_back(title + "|" + parts[0]);
            parts[1] = "7";
            return answer;
        });
    run(true);
    common::SetPostingAccountDialog(nullptr);
    EXPECT_EQ(asked.size(), 1u); // two invoices, one question
    EXPECT_EQ(Value("SELECT count(*) FROM DBSys.F_PROD").AsInteger(), 2);
    EXPECT_EQ(driver_.LastMessage(), "Записани са 2 броя документи");
    // The flag makes the test fail if no cash row is found, as the loop would then pass without
    // checking anything.
    bool cashRow = false;
    for (const auto& r : testkit::LastStoredRows(*Server().OpenFirm(), 789))
        if (r.TipRec == sales::invoice_rows::kCash) {
            cashRow = true;
            const sales::invoice_rows::CashRow cash(r);
            EXPECT_EQ(cash.CashSmetka(), "501");
            // The analytic is the "7" the dialog put into the second part, next to the account it
            // was asked for.
            EXPECT_EQ(cash.CashAn1(), "7");
        }
    EXPECT_TRUE(cashRow);
}

// F10 in a filter's edit opens its pick list; F5 maximises the window
// and restores it.
TEST_P(ContractInvoicingWindow, F10PicksAFilterValueAndF5MaximisesTheWindow) {
    auto w = ui::MakeForm<TUslDog_Spravka>();
    w->Show();
    int picks = 0;
    // Counts the openings of the pick list and closes it without a choice.
    const auto pick = [&](ui::Form& f) {
        ++picks;
        f.SetModalResult(ui::mrCancel);
    };
    // The filter is switched on before its edit takes the focus. The key is then sent to the
    // window, which has to find the list from the focused edit.
    driver_.Click(w->CheckBox1);
    driver_.Focus(w->NachPl);
    driver_.OnModal("FormHelp", pick);
    driver_.PressKey(*w, ui::VK_F10);
    EXPECT_EQ(picks, 1);

    // The same key switches both ways, so the second press must bring the normal state back.
    driver_.PressKey(*w, ui::VK_F5);
    EXPECT_EQ(w->GetWindowState(), ui::WindowState::Maximized);
    driver_.PressKey(*w, ui::VK_F5);
    EXPECT_EQ(w->GetWindowState(), ui::WindowState::Normal);
}

// The TEST_P bodies above run through this line, once for each mode.
PELVA_BOTH_MODES(ContractInvoicingWindow);

} // namespace contract_invoicing_window_test
} // namespace contracts
