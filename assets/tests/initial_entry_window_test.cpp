// The initial entry of an asset (TfmDA_PV) and its rate dialog (TfmAmorEnter): the rates each
// method gives and keeps, the refusals of the dialog, and an entry saved on both roads.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "assets/TfmAmorEnter.h"
#include "assets/TfmDA_PV.h"
#include "common/ClientSession.h"
#include "platform/core/DateTime.h"
#include "platform/ui/FrontEnd.h"
#include "platform/ui/Keys.h"
#include "testing/FirmModes.h"
#include "testing/SavedDocuments.h"

namespace assets {
namespace initial_entry_window_test {

// Drives the two windows through typed text, focus moves and clicks, then checks what they leave
// behind: the Years table, Srok and Danni for the dialog, stored rows and posting lines for the
// entry. A field is checked when the focus leaves it, so a test sets a text and then focuses the
// next control. The fixture seeds everything the entry looks up, so its tests share asset 41 and
// differ only in what they type. Each test runs in both modes.
class InitialEntryWindow : public testkit::FirmModes {
protected:
    void SetUp() override {
        FirmModes::SetUp();
        auto& s = common::CurrentSession();
        s.AmountMask = "#,##0.00";
        s.WorkPeriodStart = core::EncodeDate(2024, 1, 1);
        s.WorkPeriodEnd = core::EncodeDate(2025, 12, 31);
        // The codes typed later must match these rows: 41, 1, 6, Z1 and 7. Norma 25 of row 6
        // decides the four-year plan the entry test expects.
        Exec("INSERT INTO DBKart.DA_Main (INV_N, Ime, Bal_smetka, BalSmVar, AmSmetka, Amvari, "
             "RezSmetka) VALUES ('41', 'Кран', '2041', '55VT', '2414', '55VT', '2414');"
             "INSERT INTO DBKart.DA_KodPrid (ID, Ime, Smetka, Variant) VALUES "
             "(1, 'Покупка', '101', '55VT');"
             "INSERT INTO DBKart.DA_DanNormi (ID, Norma, Text_Text) VALUES (6, 25, 'Машини');"
             "INSERT INTO DBKart.Zvena (Id, Text_Text) VALUES ('Z1', 'Цех');"
             "INSERT INTO DBKart.Mol (Id, Text_Text) VALUES ('7', 'Иван Петров');");
    }
    // Queue the answer before the action that raises the message; the modal opens inside that
    // action.
    void Ok() { driver_.OnModal("MessageForm", driver_.PressButton("OK")); }
    // The dialog of the method for a value of 6000.00 after `years` are typed.
    ui::Owned<TfmAmorEnter> Dialog(int metod, const std::string& years) {
        auto d = ui::MakeForm<TfmAmorEnter>();
        d->Setup(metod, "Метод", 6000);
        d->Show();
        // The years take effect when SrokEd loses the focus, so the move to OKBtn is what fills
        // the rate rows.
        driver_.SetText(d->SrokEd, years);
        driver_.Focus(d->OKBtn);
        return d;
    }
    std::vector<std::string> Rates(TfmAmorEnter& d) {
        std::vector<std::string> out;
        // The walk leaves the Years cursor at the end; position it again before reading or editing
        // a row.
        for (d.Years.First(); !d.Years.Eof(); d.Years.Next())
            out.push_back(d.Years.FieldByName("Norma").AsString());
        return out;
    }
};

// The typed rates: only digits, Backspace, Enter and the decimal separator reach the grid and the
// coefficient; Enter on a typed rate moves down the years, from the last one to "OK".
TEST_P(InitialEntryWindow, TheRateGridTakesDigitsAndEnterMovesDown) {
    auto d = Dialog(3, "2");
    const std::pair<char32_t, bool> keys[] = {
        {U'7', true},  {U'.', true},  {U',', true},  {8, true},     {13, true},
        {U'a', false}, {U'-', false}, {U'%', false}, {U' ', false}, {U'я', false}};
    for (const auto& [ch, kept] : keys) {
        // The handler takes the key by reference and sets a refused one to 0, hence the copy of
        // the constant.
        char32_t key = ch;
        d->Grid.OnKeyPress(d->Grid, key);
        EXPECT_EQ(key != 0, kept) << static_cast<int>(ch);
    }
    driver_.Focus(d->Grid);
    d->Grid.SetSelectedIndex(1);
    driver_.SetText(d->Grid, "60");
    driver_.PressKey(*d, ui::VK_RETURN);
    EXPECT_EQ(d->Years.RecNo(), 2);
    driver_.PressKey(*d, ui::VK_RETURN); // an empty cell waits for its rate
    EXPECT_EQ(d->Years.RecNo(), 2);
    driver_.SetText(d->Grid, "40");
    driver_.PressKey(*d, ui::VK_RETURN);
    EXPECT_EQ(d->ActiveControl(), &d->OKBtn);
    driver_.Click(d->OKBtn);
    // Two years give three values: the last rate is stored once more, so 60 and 40 become
    // 60;40;40.
    EXPECT_EQ(d->Danni, "60;40;40");

    auto declining = Dialog(2, "4");
    driver_.Focus(declining->KoefEd);
    // TypeText passes through the key filter, which drops x and % and leaves 1.5.
    driver_.TypeText(*declining, "1x.5%");
    EXPECT_EQ(declining->KoefEd.Text(), "1.5");
}

TEST_P(InitialEntryWindow, TheRateDialogGivesAndKeepsTheRatesOfEachMethod) {
    auto straight = Dialog(1, "6");
    // 100 / 6 rounds to 16.67; five such years make 83.35, and the last takes the remaining 16.65
    // so that the sum is exactly 100.
    EXPECT_EQ(Rates(*straight), (std::vector<std::string>{"16.67%", "16.67%", "16.67%", "16.67%",
                                                          "16.67%", "16.65%"}));
    driver_.Click(straight->OKBtn);
    // Srok is one more than the six years typed, to match the repeated last rate in Danni.
    EXPECT_EQ(straight->Srok, 7);
    EXPECT_EQ(straight->Danni, "16.67;16.67;16.67;16.67;16.67;16.65;16.65");

    auto digits = Dialog(4, "3");
    // Sum of the digits: 3 + 2 + 1 = 6, so the years take 3/6, 2/6 and 1/6, rounded to whole
    // percents.
    EXPECT_EQ(Rates(*digits), (std::vector<std::string>{"50%", "33%", "17%"}));

    // Typed rates that sum above 100 % are refused and nothing is kept.
    auto typed = Dialog(3, "3");
    int row = 0;
    for (typed->Years.First(); !typed->Years.Eof(); typed->Years.Next()) {
        typed->Years.Edit();
        // The first two rows get 40 and the third 30, together 110.
        typed->Years.FieldByName("Norma").SetAsString(row++ < 2 ? "40" : "30");
        typed->Years.Post();
    }
    Ok();
    driver_.Click(typed->OKBtn);
    EXPECT_EQ(driver_.LastMessage(), "Сумата не може да бъде по-голяма от 100%");
    EXPECT_EQ(typed->Srok, 0);

    // The declining balance takes a coefficient between 1.50 and 2.50.
    auto declining = Dialog(2, "4");
    Ok();
    driver_.SetText(declining->KoefEd, "1.4");
    driver_.Focus(declining->OKBtn);
    EXPECT_EQ(driver_.LastMessage(), "Коефициента трябва да е между 1.50 и 2.50 !");
    // The lower bound itself is accepted.
    driver_.SetText(declining->KoefEd, "1.5");
    driver_.Focus(declining->OKBtn);
    driver_.Click(declining->OKBtn);
    EXPECT_EQ(declining->Srok, 5);
    // This method keeps the coefficient with a semicolon in place of a list of yearly rates, while
    // Srok is still the years plus one.
    EXPECT_EQ(declining->Danni, "1.5;");
}

TEST_P(InitialEntryWindow, AnEntryByTheCategorysRateIsSaved) {
    auto f = ui::MakeForm<TfmDA_PV>();
    f->Show();
    driver_.SetText(f->DataSch, "02.05.2024");
    driver_.Focus(f->NDoc);
    driver_.Focus(f->DataDoc);
    driver_.SetText(f->DataDoc, "02.05.2024");
    driver_.Focus(f->InvN);
    driver_.SetText(f->InvN, "41");
    driver_.Focus(f->KodPrid);
    EXPECT_EQ(f->Ime.Caption(), "Кран");
    driver_.SetText(f->KodPrid, "1");
    driver_.Focus(f->Broi);
    driver_.Focus(f->DanNorma);
    driver_.SetText(f->DanNorma, "6");
    driver_.Focus(f->Zveno);
    for (const auto& [id, value] : {std::pair{1, "4000"}, {2, "4000"}, {3, "1000"}}) {
        // Stop here if the row is not found, or the edit would land on another one.
        ASSERT_TRUE(f->DA_vDanni.Locate("ID", {data::Value(std::int64_t{id})}));
        f->DA_vDanni.Edit();
        f->DA_vDanni.FieldByName("Danni").SetAsString(value);
        f->DA_vDanni.Post();
    }
    driver_.SetText(f->Zveno, "Z1");
    driver_.Focus(f->Mol);
    driver_.SetText(f->Mol, "7");
    driver_.Focus(f->MetodEd);
    driver_.SetText(f->MetodEd, "13");
    driver_.Focus(f->Zapis);
    ASSERT_TRUE(f->DA_AmortizTemp);
    // At 25 % the asset lasts 100 / 25 = 4 years, and Srok is again one more.
    EXPECT_EQ(f->DA_AmortizTemp->Srok, 5);
    // The save opens two windows in turn, so both answers are queued before the click.
    driver_.OnModal("TArhNoForm", driver_.PressButton("SpeedButton1"));
    driver_.OnModal("DlgForm", driver_.PressButton("NoBtn"));
    driver_.Click(f->Zapis);
    f.release(); // the save closes and frees the window
    // The stored form joins the rates with @@, unlike the semicolons of the dialog, and has as
    // many of them as Srok.
    EXPECT_EQ(Value("SELECT Srok || ' ' || Danni || ' ' || Metod FROM DBKart.DA_Amortiz WHERE "
                    "INV_N = '41'")
                  .AsString(),
              "5.0 25@@25@@25@@25@@25 13");
    EXPECT_EQ(Value("SELECT Data_PV || ' ' || PStoin || ' ' || Nabr_Amort FROM DBKart.DA_Main "
                    "WHERE INV_N = '41'")
                  .AsString(),
              "2024-05-02 4000.0 1000.0");
    // The 4000 goes to 2041 against 101, the account of code 1, and the 1000 already depreciated
    // goes from 101 to 2414, which leaves 3000 on 101.
    EXPECT_EQ(testkit::PostingLines(testkit::LastStoredPostings(*Server().OpenFirm(), 713)),
              (std::vector<std::string>{"Dt 2041/41/Z1/7 Kt 101/41/Z1/7 4000.00",
                                        "Dt 101/41/Z1/7 Kt 2414/2041/41/Z1 1000.00"}));
    // The number came from the counter.
    EXPECT_EQ(Value("SELECT count(*) FROM DBSys.DA_PV").AsLargeInt(), 1);
}

PELVA_BOTH_MODES(InitialEntryWindow);

} // namespace initial_entry_window_test
} // namespace assets
