// The advance report in leva on both roads: the advance path by person and advance number, the
// balances up to the month of the accounting date, the save with its checks and numbering, the
// row dialog's owed amount, and the window that closes for want of its setting.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cash/TAvOtchetRed.h"
#include "cash/TFormSprrazchet.h"
#include "cash/TfmAvOtchet.h"
#include "common/ClientSession.h"
#include "documents/TStornoForm.h"
#include "platform/core/DateTime.h"
#include "platform/data/MemTable.h"
#include "platform/ui/Application.h"
#include "platform/ui/Keys.h"
#include "reporting/TFormAccount.h"
#include "testing/FirmSettings.h"
#include "testing/MainWindowModes.h"
#include "testing/PickLists.h"
#include "testing/ReversalAnswers.h"
#include "testing/SavedDocuments.h"
#include "testing/WorkYear.h"

namespace cash {
namespace advance_report_window_test {

// Drives the advance report window TfmAvOtchet and its row dialog TAvOtchetRed through their own
// handlers, then checks captions, messages and what was stored. SetUp seeds the accounts, people,
// directions and balances; Report opens a window and enters date, person and advance number in
// that order, and AddRow answers the row dialog. The date has to come before the person, because
// balances are not read without it. Answers to modal forms are queued before the click or key that
// opens them, since that call returns only after the form has closed.
class AdvanceReport : public testkit::MainWindowModes {
protected:
    void SetUp() override {
        WindowModes::SetUp();
        testkit::UseWorkYear({.Year = 2024, .Prices = false});
        // Kind 1 holds the advance account and kind 3 the way its path is settled: "1" with the
        // advance number typed in the window, "2" through the account dialog.
        testkit::SetFirmSetting(Server(), 4, 702, 7079, 1, "422");
        testkit::SetFirmSetting(Server(), 4, 702, 7079, 3, "1");
        // The three directions cover the dialog's cases: 602 without an invoice, 401 in leva, and
        // 401 with the currency scheme "11". On 422/12/5 March gives 400 + 600 = 1000 against 200
        // + 400 = 600; counting April's 100 would make the second figure 700. Supplier 20 is owed
        // 250 on invoice 123.
        Exec("INSERT INTO DBPelva.MA (Ma_Id, MA_Text, MA_Zip, MA_Mas) VALUES"
             " ('K', 'Контрагент', 2, 'Klienty'), ('F', 'Фактура', 0, ''),"
             " ('M', 'МОЛ', 0, 'Mol'), ('A', 'Аванс', 0, '');"
             "UPDATE DBPelva.MS SET MS_Levels = 2, MS_L1 = 'K', MS_L2 = 'F' WHERE Ms_id = '401';"
             "UPDATE DBPelva.MS SET MS_Levels = 2, MS_L1 = 'M', MS_L2 = 'A' WHERE Ms_id = '422';"
             "INSERT INTO DBKart.Mol (Id, Text_Text, Addr, Pass, EGN) VALUES"
             " ('12', 'Иван Петров', 'София', 'П 123', '7001011234');"
             "INSERT INTO DBKart.Klienty (Id, Text_Text) VALUES ('20', 'Доставчик ЕООД');"
             "INSERT INTO DBSys.DDS_Period (PYear, PID, PStart, PFinish) VALUES"
             " (2024, 3, '2024-03-01', '2024-03-31');"
             "INSERT OR REPLACE INTO DBKart.KodAVOtchet (Id, Text_Text, Smetka, Vari, Ekran, "
             "MSmetka) "
             "VALUES"
             " ('1', 'Услуги', '602', '55VT', 0, ''),"
             " ('2', 'Плащане на фактура', '401', '55VT', 1, ''),"
             " ('3', 'Валутна фактура', '401', '11', 1, '');"
             // Up to March 1000.00 given and 600.00 reported on 422/12/5; 100.00 in April.
             "INSERT INTO DbSysA.S_AMS_A (Godina, Smetka, An1, An2, DtNach, DtM2, KtM2, KtM3,"
             " KtM4) VALUES (2024, '422', '12', '5', 400, 600, 200, 400, 100),"
             " (2024, '401', '20', '123', 0, 0, 0, 250, 0);");
    }

    // The window dated 15.03.2024 with the person and the advance number left in that order.
    ui::Owned<TfmAvOtchet> Report(const std::string& person = "12",
                                  const std::string& advance = "5") {
        auto f = ui::MakeForm<TfmAvOtchet>();
        f->Show();
        // Set before the person: leaving the person field reads the balances, and without a date
        // they stay at 0.00.
        f->MaskEdit2.SetText("15.03.2024");
        Person(*f, person);
        Advance(*f, advance);
        return f;
    }
    // Enter, new text and exit run in the order a user's focus would cause. The exit handler does
    // nothing when the code is the same as before, so the pair belongs together.
    static void Person(TfmAvOtchet& f, const std::string& code) {
        f.NIzpEEnter();
        f.NIzpE.SetText(code);
        f.NIzpEExit();
    }
    // Same sequence for the advance number. An empty number is allowed and leaves the path to
    // whatever else settles it, as in mode 2.
    static void Advance(TfmAvOtchet& f, const std::string& number) {
        f.AvansNEnter();
        f.AvansN.SetText(number);
        f.AvansNExit();
    }
    // A row through the dialog: direction 1 with the value.
    void AddRow(TfmAvOtchet& f, const std::string& value, const std::string& direction = "1") {
        // Queued before BitBtn3Click, which shows the dialog modally. The values are captured by
        // copy, so the stored answer does not depend on this call's arguments.
        driver_.OnModal("AvOtchetRed", [direction, value](ui::Form& form) {
            auto& d = static_cast<TAvOtchetRed&>(form);
            d.NaprE.SetText(direction);
            d.NaprEExit();
            // The invoice has to be filled before the amount, because Edit2Exit writes the owed
            // sum into SumE: for 20/123 it puts 250.00 there, which the value below then replaces.
            if (direction == "2") {
                d.Edit1.SetText("20");
                d.Edit2.SetText("123");
                d.Edit2Exit();
            }
            d.SumE.SetText(value);
            d.BitBtn1Click();
        });
        f.BitBtn3Click();
    }
};

TEST_P(AdvanceReport, ThePathFollowsThePersonAndTheAdvanceNumber) {
    auto f = ui::MakeForm<TfmAvOtchet>();
    f->Show();
    EXPECT_TRUE(f->AvansPanel.Visible());
    f->MaskEdit2.SetText("15.03.2024");
    Person(*f, "12");
    // A level not yet entered is shown by its name, so the path can be read while it is
    // incomplete.
    EXPECT_EQ(f->KTLabel.Caption(), "422/12/№ Аванс");
    EXPECT_EQ(f->IzpE.Text(), "Иван Петров");
    EXPECT_EQ(f->EGNE.Text(), "7001011234");
    Advance(*f, "5");
    EXPECT_EQ(f->KTLabel.Caption(), "422/12/5");

    auto early = ui::MakeForm<TfmAvOtchet>();
    early->Show();
    // In the opposite order the number keeps its place as second level and the person's level
    // shows its name, МОЛ.
    Advance(*early, "5");
    EXPECT_EQ(early->KTLabel.Caption(), "422/МОЛ/5");
}

TEST_P(AdvanceReport, BalancesUpToTheMonthOfTheAccountingDate) {
    auto f = Report();
    // 1000.00 is 400 + 600 on the debit side and 600.00 is 200 + 400 on the credit side, both
    // ending with March; the remainder is their difference.
    EXPECT_EQ(f->SumAvans.Caption(), "1000.00");
    EXPECT_EQ(f->SumMoment.Caption(), "600.00");
    EXPECT_EQ(f->OstatL.Caption(), "400.00");

    // Leaving the person unchanged reads nothing again.
    f->SumAvans.SetCaption("x");
    // The caption was overwritten with a marker first; a new read of the balances would replace
    // the "x".
    Person(*f, "12");
    EXPECT_EQ(f->SumAvans.Caption(), "x");

    // Without an accounting date the balances wait.
    auto undated = ui::MakeForm<TfmAvOtchet>();
    undated->Show();
    Person(*undated, "12");
    EXPECT_EQ(undated->SumAvans.Caption(), "0.00");
}

TEST_P(AdvanceReport, SavedWithItsHeadRowsAndPostings) {
    auto f = Report();
    AddRow(*f, "60");
    AddRow(*f, "40", "2");
    EXPECT_EQ(f->TotalSum.Text(), "100.00");
    // The reported sum has to equal the total of the rows, here 60 + 40, or the save is refused.
    f->OstatE.SetText("100");
    f->OstatEExit();
    AfterSave();
    f->BitBtn1Click();
    const auto rows = testkit::LastStoredRows(*Server().OpenFirm(), 7079);
    // One head row and two detail rows. The head has 13 values and a detail row 19, so the indexes
    // below mean different things in row 0 and in the others.
    ASSERT_EQ(rows.size(), 3u);
    ASSERT_EQ(rows[0].Values.size(), 13u);
    EXPECT_EQ(rows[0].Values[0], "15.03.2024");
    // Nothing was typed into the number field; the save assigned this number, and the second half
    // of the test uses it again.
    const std::string number = rows[0].Values[1];
    EXPECT_FALSE(number.empty());
    // The balances are stored as plain numbers, without the two decimals their captions show.
    EXPECT_EQ(rows[0].Values[11], "1000");
    EXPECT_EQ(rows[0].Values[12], "600");
    ASSERT_EQ(rows[1].Values.size(), 19u);
    EXPECT_EQ(rows[1].Values[18], "0");
    // The supplier and the invoice number travel with the second row, whose direction 2 asks for
    // them.
    EXPECT_EQ(rows[2].Values[16], "20");
    EXPECT_EQ(rows[2].Values[17], "123");
    // Both rows credit the person's advance 422/12/5; the debit account comes from the direction
    // and carries the supplier and the invoice only for 401.
    EXPECT_EQ(
        testkit::PostingLines(testkit::LastStoredPostings(*Server().OpenFirm(), 7079)),
        (std::vector<std::string>{"Dt 602 Kt 422/12/5 60.00", "Dt 401/20/123 Kt 422/12/5 40.00"}));
    EXPECT_EQ(Value("SELECT NoIsk FROM DBSys.MAvOtchet").AsString(), number);
    // The window that follows the save is opened through the message queue, so it is not in Opened
    // until the messages have run.
    driver_.ProcessMessages();
    EXPECT_EQ(main_->Opened, (std::vector<std::vector<int>>{{1, 707, 7079}}));

    // The next report passes over the number stored and refuses it when typed.
    auto again = Report();
    AddRow(*again, "10");
    again->OstatE.SetText("10");
    // Typing the number already used has to be refused without losing the row entered; clearing it
    // lets the next save assign a fresh one.
    again->Edit2.SetText(number);
    Ok();
    again->BitBtn1Click();
    EXPECT_EQ(driver_.LastMessage(), "Съществува документ с номер " + number);
    EXPECT_EQ(again->Table1().RecordCount(), 1);
    again->Edit2.SetText("");
    AfterSave();
    again->BitBtn1Click();
    // Two distinct numbers show that the automatic numbering skipped the one taken.
    EXPECT_EQ(Value("SELECT COUNT(DISTINCT NoIsk) FROM DBSys.MAvOtchet").AsLargeInt(), 2);
}

TEST_P(AdvanceReport, TheSumsAndTheHeaderAreCheckedBeforeSending) {
    struct Case {
        std::string reported;
        std::vector<std::string> rows;
        std::string message;
    };
    // 60 + 39.99 misses 100 by one cent, and 100.001 misses it by less than a cent, so the
    // comparison must not round first. The other two cases leave out the sum and the rows.
    for (const Case& c :
         {Case{"100", {"60", "39.99"}, "Има разлика в сумите!"},
          Case{"100.001", {"60", "40"}, "Има разлика в сумите!"},
          Case{"", {"60"}, "Има непопълнени полета!"}, Case{"60", {}, "Няма въведени редове!"}}) {
        // Each case gets a new window, because a refused save keeps its rows and they would add to
        // the next case.
        auto f = Report();
        for (const std::string& v : c.rows)
            AddRow(*f, v);
        f->OstatE.SetText(c.reported);
        Ok();
        f->BitBtn1Click();
        EXPECT_EQ(driver_.LastMessage(), c.message) << c.reported;
        EXPECT_EQ(f->Table1().RecordCount(), static_cast<int>(c.rows.size()));
    }
    // A deleted row leaves the totals right.
    auto f = Report();
    AddRow(*f, "60");
    AddRow(*f, "40");
    // The row added last is the current one, so the 40 goes and 60.00 remains.
    f->BitBtn4Click();
    EXPECT_EQ(f->TotalSum.Text(), "60.00");
    // Covers the refused saves above as well: none of them may have stored a part of its document.
    EXPECT_TRUE(testkit::LastStoredRows(*Server().OpenFirm(), 7079).empty());
}

TEST_P(AdvanceReport, AnInvoiceRowShowsAndBoundsWhatIsOwed) {
    auto d = ui::MakeForm<TAvOtchetRed>();
    // The dialog is used here without the report window, so the date up to which the debt is read
    // is set by hand.
    d->SC_Data = core::EncodeDate(2024, 3, 15);
    d->NaprE.SetText("2");
    d->NaprEExit();
    EXPECT_TRUE(d->DostP.Visible());
    EXPECT_FALSE(d->Valuta.Visible());
    d->Edit1.SetText("20");
    d->Edit2.SetText("123");
    d->Edit2Exit();
    EXPECT_EQ(d->Label6.Caption(), "Задължение:");
    EXPECT_EQ(d->ZadL.Caption(), "250.00");
    EXPECT_EQ(d->SumE.Text(), "250.00");
    // 300 exceeds the 250 owed, so leaving the field warns and cuts the amount back to the debt.
    // The text becomes "250" without the decimals that the first fill had.
    d->SumE.SetText("300");
    Ok();
    d->SumEExit();
    EXPECT_EQ(driver_.LastMessage(), "Задължението е по-малко!");
    EXPECT_EQ(d->SumE.Text(), "250");

    // Scheme "11" asks the currency and reads the owed amount only when it is left.
    auto c = ui::MakeForm<TAvOtchetRed>();
    c->SC_Data = core::EncodeDate(2024, 3, 15);
    c->NaprE.SetText("3");
    // The wildcard answer cancels whatever modal form comes up for this dialog, so the test cannot
    // hang on one.
    driver_.OnModal("*", [](ui::Form& form) { form.SetModalResult(ui::mrCancel); });
    c->NaprEExit();
    EXPECT_TRUE(c->Valuta.Visible());
    c->Edit1.SetText("20");
    c->Edit2.SetText("123");
    c->Edit2Exit();
    // The invoice does owe 250.00, but with a currency direction nothing is shown until the
    // currency field has been left.
    EXPECT_EQ(c->ZadL.Caption(), "");
}

TEST_P(AdvanceReport, WithoutItsSettingTheWindowClosesWithTheMessage) {
    // Removes every kind of setting 7079, the account included. The answer is queued before the
    // form is made because the message arrives while it opens.
    Exec("DELETE FROM DBSys.ASYS WHERE Nomer = 7079");
    Ok();
    auto f = ui::MakeForm<TfmAvOtchet>();
    f->Show();
    EXPECT_EQ(driver_.LastMessage(),
              "Няма въведена настройка за сметката на авансовите отчети! (Настройки: 4/802/881 "
              "Настройка на системата, страница \"Авансов отчет\")");
    EXPECT_FALSE(f->Visible());
}

// Mode 2 settles the advance path in the account dialog at the first person: the account stays
// fixed, the levels typed there make the path; the dialog is not asked again.
TEST_P(AdvanceReport, ModeTwoTakesThePathFromTheAccountDialogOnce) {
    testkit::SetFirmSetting(Server(), 4, 702, 7079, 3, "2");
    // A second person is needed to show that a later change neither asks again nor alters the
    // path.
    Exec("INSERT INTO DBKart.Mol (Id, Text_Text) VALUES ('13', 'Мария Иванова')");
    int asked = 0;
    driver_.OnModal("TFormAccount", [&](ui::Form& form) {
        ++asked;
        auto& d = dynamic_cast<reporting::TFormAccount&>(form);
        EXPECT_EQ(d.Sm.Text(), "422");
        EXPECT_FALSE(d.Sm.Enabled());
        driver_.SetText(d.Zip1, "12");
        driver_.SetText(d.Zip2, "5");
        // A click on OK may leave the dialog open, so it is repeated until a modal result is set;
        // the limit of three keeps a dialog that never accepts from looping forever.
        for (int i = 0; i < 3 && form.ModalResult() == ui::mrNone; ++i)
            driver_.Click(d.BitBtn1);
    });
    // The advance number stays empty here; the 5 in the path comes from the dialog's second level.
    auto f = Report("12", "");
    EXPECT_FALSE(f->AvansPanel.Visible());
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(f->KTLabel.Caption(), "422/12/5");
    EXPECT_EQ(f->OstatL.Caption(), "400.00");
    // The path stays 422/12/5 although the person is now 13, because the dialog's answer holds for
    // the whole report.
    Person(*f, "13");
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(f->KTLabel.Caption(), "422/12/5");
}

// With several advance accounts the list is offered once, the person already typed is its first
// level, and the advance number typed later completes the path.
TEST_P(AdvanceReport, SeveralAccountsAreChosenOnceWithThePersonKept) {
    // The account with the seeded balances is second in the list, so taking the first one by
    // mistake would not give 1000.00.
    testkit::SetFirmSetting(Server(), 4, 702, 7079, 1, "425,422");
    testkit::SetFirmSetting(Server(), 4, 702, 7079, 2, "True");
    Exec("UPDATE DBPelva.MS SET MS_Levels = 2, MS_L1 = 'M', MS_L2 = 'A' WHERE Ms_id = '425'");
    int asked = 0;
    std::string person;
    driver_.OnModal("TFormAccounts", [&](ui::Form& form) {
        ++asked;
        auto& d = dynamic_cast<reporting::TFormAccounts&>(form);
        EXPECT_EQ(d.SmCB.Items().Count(), 2);
        d.SmCB.SetItemIndex(1);
        // Read before OK is clicked, so it shows what the window passed in and not what the dialog
        // made of it.
        person = d.Zip1.Text();
        for (int i = 0; i < 3 && form.ModalResult() == ui::mrNone; ++i)
            driver_.Click(d.BitBtn1);
    });
    // The account list comes up on leaving the person; the number 5 is entered after it and
    // completes the path.
    auto f = Report();
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(person, "12");
    EXPECT_EQ(f->KTLabel.Caption(), "422/12/5");
    EXPECT_EQ(f->SumAvans.Caption(), "1000.00");
    EXPECT_EQ(f->OstatL.Caption(), "400.00");
}

// The person and the direction come from their pick lists (F10).
TEST_P(AdvanceReport, PersonAndDirectionFromTheirPickLists) {
    auto f = ui::MakeForm<TfmAvOtchet>();
    f->Show();
    f->MaskEdit2.SetText("15.03.2024");
    std::vector<std::string> people;
    // Queued before F10. It records the Ids offered in people and then picks 12, so both the
    // list's content and its effect can be checked.
    testkit::AnswerPickList(driver_, "Id", people, data::Value("12"));
    driver_.Focus(f->NIzpE);
    driver_.PressKey(*f, ui::VK_F10);
    EXPECT_EQ(people, (std::vector<std::string>{"12"}));
    EXPECT_EQ(f->NIzpE.Text(), "12");
    EXPECT_EQ(f->IzpE.Text(), "Иван Петров");
    EXPECT_EQ(f->KTLabel.Caption(), "422/12/№ Аванс");

    auto d = ui::MakeForm<TAvOtchetRed>();
    d->SC_Data = core::EncodeDate(2024, 3, 15);
    d->Show();
    std::vector<std::string> directions;
    testkit::AnswerPickList(driver_, "id", directions, data::Value("2"));
    driver_.Focus(d->NaprE);
    driver_.PressKey(*d, ui::VK_F10);
    EXPECT_EQ(directions, (std::vector<std::string>{"1", "2", "3"}));
    EXPECT_EQ(d->NaprE.Text(), "2");
    // After the pick the field is left explicitly, since the supplier's panel depends on the exit
    // handler having run.
    d->NaprEExit();
    EXPECT_TRUE(d->DostP.Visible());
}

// "Сторно" reverses a saved report: its postings net to nothing, and its number stays used.
TEST_P(AdvanceReport, StornoReversesTheSavedReportAndKeepsItsNumber) {
    auto f = Report();
    AddRow(*f, "60");
    f->OstatE.SetText("60");
    f->OstatEExit();
    AfterSave();
    f->BitBtn1Click();
    // The reversal form finds the document by these two numbers, which the save assigned, so they
    // are read back from the database.
    const auto sar1 = Value("SELECT SAR1 FROM DbSysD.SYS_VD_D WHERE NED = 7079").AsLargeInt();
    const auto sar2 = Value("SELECT SAR2 FROM DbSysD.SYS_VD_D WHERE NED = 7079").AsLargeInt();
    ASSERT_NE(sar1, 0);
    // The saved report credits 422 with 60; the same sum is taken again after the reversal and has
    // to be 0.
    EXPECT_DOUBLE_EQ(
        Value("SELECT SUM(SumKt - SumDt) FROM DbSysD.S_MST_D WHERE Smetka = '422'").AsFloat(), 60);
    driver_.OnModal("TStornoForm", [&](ui::Form& form) {
        auto& s = dynamic_cast<documents::TStornoForm&>(form);
        EXPECT_EQ(s.NEDL.Text(), "7079");
        testkit::FillReversal(driver_, s,
                              {"15.03.2024", "2024", "3", std::to_string(sar1),
                               std::to_string(sar2), "Грешен отчет"});
    });
    AfterSave();
    f->SpeedButton4Click();
    // All queued answers were used, so the reversal form did open and the follow-up of the save
    // ran; otherwise the last message is printed.
    EXPECT_EQ(driver_.PendingAnswers(), 0) << driver_.LastMessage();
    EXPECT_DOUBLE_EQ(
        Value("SELECT SUM(SumKt - SumDt) FROM DbSysD.S_MST_D WHERE Smetka = '422'").AsFloat(), 0);
    // The reversal leaves the number's row in place, so a later report cannot get the same number.
    EXPECT_EQ(Value("SELECT COUNT(*) FROM DBSys.MAvOtchet").AsLargeInt(), 1);
}

// F9 on the currency lists the open items of the direction's account by currency and takes the
// one chosen as the currency; the counterparty stays.
TEST_P(AdvanceReport, F9OnTheCurrencyTakesAnOpenCurrency) {
    // One open item of 250 for supplier 20 and invoice 123, with USD as the third level; that
    // level is where the currency list comes from.
    Exec("INSERT INTO DbSysD.S_MST_D (Smetka, An1, An2, An3, Godina, Mesec, \"No\", NED, NDoc,"
         " DataSch, DataW, DataDoc, SPOT, SAR1, SAR2, SARN, NStat, SumKt, KorSm) VALUES"
         " ('401', '20', '123', 'USD', 2024, 3, 1, 789, '123', '2024-03-10', '2024-03-10',"
         " '2024-03-10', 1, 30, 30, 1, 1, 250, '602')");
    auto d = ui::MakeForm<TAvOtchetRed>();
    d->SC_Data = core::EncodeDate(2024, 3, 15);
    d->Show();
    d->NaprE.SetText("3");
    d->NaprEExit();
    ASSERT_TRUE(d->Valuta.Visible());
    d->Edit1.SetText("20");
    d->Edit2.SetText("123");
    std::vector<std::string> offered;
    driver_.OnModal("FormSprrazchet", [&](ui::Form& f) {
        auto& w = dynamic_cast<TFormSprrazchet&>(f);
        // Without an Id field there is nothing to walk through. Closing the form here lets the
        // test fail on its expectations instead of on a missing field.
        if (w.DSrc().FindField("Id") == nullptr) { // nothing was fetched
            driver_.Click(w.Button1);
            return;
        }
        // The whole list is recorded before Locate moves the cursor, so a surplus currency would
        // show up too.
        for (w.DSrc().First(); !w.DSrc().Eof(); w.DSrc().Next())
            offered.push_back(w.DSrc().FieldByName("Id").AsString());
        if (w.DSrc().Locate("Id", {data::Value("USD")}))
            driver_.Click(w.BitBtn1);
        else
            driver_.Click(w.Button1);
    });
    int key = ui::VK_F9;
    // The handler takes the key by reference and sets it to 0 to mark it as used, hence the local
    // variable.
    d->Valuta.OnKeyUp(d->Valuta, key, ui::ssNone);
    EXPECT_EQ(key, 0);
    EXPECT_EQ(d->Edit1.Text(), "20");
    EXPECT_EQ(offered, (std::vector<std::string>{"USD"}));
    EXPECT_EQ(d->Valuta.Text(), "USD");
}

PELVA_BOTH_MODES(AdvanceReport);

} // namespace advance_report_window_test
} // namespace cash
