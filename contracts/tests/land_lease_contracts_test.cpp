// The lease contract card, the list of concluded contracts and the two settings dialogs on both
// roads.
#include <gtest/gtest.h>

#include "common/ClientSession.h"
#include "contracts/landlease/LandLeaseSettings.h"
#include "contracts/landlease/LeaseContractList.h"
#include "contracts/landlease/TKartAGDg.h"
#include "platform/core/Format.h"
#include "reporting/ChoiceAsks.h"
#include "testing/FirmModes.h"
#include "testing/PreviewPages.h"

namespace contracts {
namespace land_lease_contracts_test {

// Contracts 5 and 6 belong to owner 14 and have rent kind 1, while owner 12 has none. Where a
// third contract is needed, the test adds number 77 for owner 12 itself, through the card or with
// SQL, so its owner, rent kind and dates stand out from the seeded ones.
class LandLeaseContracts : public testkit::FirmModes {
protected:
    void Prepare(testkit::TestServer& s) override {
        s.FirmExec("INSERT INTO DBKart.Owners (Num, Ime, EGN, Adres) VALUES "
                   "(12, 'Иван Петров', '7501020018', 'Пловдив'), (14, 'Асен Колев', '', '');"
                   "INSERT INTO DBKart.ARVnoski (Kod, Name) VALUES (1, 'Пари'), (2, 'Пшеница');"
                   "INSERT INTO DBKart.AgroDogovori (DogN, Data, Owner, DogB, DogE, Vnoska) "
                   "VALUES (5, '2022-03-01', 14, '2022-03-01', '2024-02-28', 1),"
                   "(6, '2023-02-10', 14, '2023-02-10', '2026-02-09', 1);");
    }
    void SetUp() override {
        FirmModes::SetUp();
        common::CurrentSession().LastCardKey.clear();
    }
};

// A contract is entered, refused for its dates, corrected, read back and finally another one is
// deleted. The names of the owner and the rent kind are looked up on screen, while the table keeps
// their numbers.
TEST_P(LandLeaseContracts, AContractKeepsItsOwnerAndItsKindOfRent) {
    auto card = ui::MakeForm<TKartAGDg>();
    card->Show();
    EXPECT_EQ(card->Num.Text(), "5");
    EXPECT_EQ(card->OwnerIme.Caption(), "Асен Колев");
    EXPECT_EQ(card->VnoskaName.Caption(), "Пари");
    EXPECT_FALSE(card->Edit1.Enabled());

    driver_.Click(card->btnNew);
    // 5 and 6 are taken, so the first free number is 1. The date field stays empty rather than
    // taking over the date of contract 5.
    EXPECT_EQ(card->Num.Text(), "1");
    EXPECT_EQ(card->MaskE.Text(), "");
    driver_.SetText(card->Num, "77");
    driver_.SetText(card->MaskE, "15.09.2023");
    // The owner's name and personal number follow the typed number at once, with no change of
    // focus.
    driver_.SetText(card->Edit1, "12");
    EXPECT_EQ(card->OwnerIme.Caption(), "Иван Петров");
    EXPECT_EQ(card->OwnerEGN.Caption(), "7501020018");
    // One click takes the new contract to the second kind of rent.
    driver_.Click(card->VnF);
    EXPECT_EQ(card->VnoskaName.Caption(), "Пшеница");
    driver_.SetText(card->BDate, "01.10.2023");
    driver_.SetText(card->EData, "30.09.2022");
    // 30.09.2022 is before 01.10.2023, so the save is refused and the entry stays open with its
    // values.
    driver_.Click(card->btnOK);
    EXPECT_EQ(driver_.LastMessage(), "Крайната дата е преди началната!");
    EXPECT_TRUE(card->Fl);
    driver_.SetText(card->EData, "30.09.2028");
    driver_.SetText(card->MD1, "01.11.2023");
    driver_.Click(card->btnOK);
    ASSERT_FALSE(card->Fl);
    // The dates are typed as day.month.year and stored as year-month-day. Data comes from MaskE,
    // and the owner and rent kind are stored as 12 and 2.
    EXPECT_EQ(Value("SELECT Owner || ' ' || Vnoska || ' ' || Data || ' ' || DogB || ' ' || DogE "
                    "FROM DBKart.AgroDogovori WHERE DogN = 77")
                  .AsString(),
              "12 2 2023-09-15 2023-10-01 2028-09-30");

    // Read back from another contract.
    driver_.SetText(card->edFind, "5");
    // Going to contract 5 first replaces what was typed on screen, so the values of 77 checked
    // next must come from its row.
    EXPECT_EQ(card->VnoskaName.Caption(), "Пари");
    driver_.SetText(card->edFind, "77");
    EXPECT_EQ(card->Num.Text(), "77");
    EXPECT_EQ(card->OwnerNum.Caption(), "12");
    EXPECT_EQ(card->VnoskaKod.Caption(), "2");
    EXPECT_EQ(card->BDate.Text(), "01.10.2023");
    EXPECT_EQ(card->EData.Text(), "30.09.2028");

    // A contract is deleted after the question.
    driver_.SetText(card->edFind, "5");
    driver_.OnModal("MessageForm", driver_.PressButton("Yes"));
    driver_.Click(card->btnDel);
    EXPECT_EQ(Number("SELECT count(*) FROM DBKart.AgroDogovori WHERE DogN = 5"), 0);
}

TEST_P(LandLeaseContracts, TheListFiltersByTheChosenDateAndSorts) {
    // The third contract runs from October 2023 to September 2028, which gives the filters a long
    // period to work with.
    Exec("INSERT INTO DBKart.AgroDogovori (DogN, Data, Owner, DogB, DogE, Vnoska) VALUES "
         "(77, '2023-09-15', 12, '2023-10-01', '2028-09-30', 2)");
    const auto d = [](const char* text) { return core::StrToDate(text); };
    // Signed goes by the contract's date: 6 (February 2023) and 77 (September 2023) fit, while 5
    // was signed in 2022. By owner name, owner 14 comes before owner 12.
    auto signed2023 = ReadLeaseContracts(LeaseFilter::Signed, d("01.01.2023"), d("31.12.2023"),
                                         LeaseOrder::OwnerName);
    ASSERT_EQ(signed2023->RecordCount(), 2);
    signed2023->First();
    EXPECT_EQ(signed2023->FieldByName("Ime").AsString(), "Асен Колев");
    signed2023->Next();
    EXPECT_EQ(signed2023->FieldByName("DogN").AsString(), "77");
    EXPECT_EQ(signed2023->FieldByName("VName").AsString(), "Пшеница");

    auto byDate = ReadLeaseContracts(LeaseFilter::Signed, d("01.01.2023"), d("31.12.2023"),
                                     LeaseOrder::ContractDate);
    byDate->First();
    EXPECT_EQ(byDate->FieldByName("DogN").AsString(), "6");
    // Of the three end dates, only 28.02.2024 of contract 5 falls in 2024.
    EXPECT_EQ(ReadLeaseContracts(LeaseFilter::Expiring, d("01.01.2024"), d("31.12.2024"),
                                 LeaseOrder::OwnerName)
                  ->RecordCount(),
              1);
    // Valid through the whole period, not merely during part of it.
    EXPECT_EQ(ReadLeaseContracts(LeaseFilter::ValidThroughout, d("01.03.2024"), d("30.06.2024"),
                                 LeaseOrder::OwnerName)
                  ->RecordCount(),
              2);
    // Contract 77 ends on 30.09.2028, inside this period, and 6 ended in 2026, so neither covers
    // the whole of it.
    EXPECT_EQ(ReadLeaseContracts(LeaseFilter::ValidThroughout, d("01.12.2027"), d("31.01.2029"),
                                 LeaseOrder::OwnerName)
                  ->RecordCount(),
              0);

    // Through the questions and the preview.
    reporting::InstallPreviewWindow();
    auto ok = driver_.PressButton("BitBtn1");
    // The answers are registered in advance for the dialogs the report opens. Those answered with
    // ok are accepted with the choices they offer, and only the period is typed in.
    driver_.OnModal("TWidDnevnikForm", ok);
    driver_.OnModal("TFormPeriodi", [&](ui::Form& f) {
        driver_.SetText(*f.FindControl("Start"), "01.01.2023");
        driver_.SetText(*f.FindControl("Fin"), "31.12.2023");
        driver_.Click(*f.FindControl("BitBtn1"));
    });
    driver_.OnModal("TStojnKolForm", ok);
    driver_.OnModal("TFormSprCr", ok);
    testkit::PreviewPages pages;
    std::string caption;
    testkit::CatchPreviewPages(driver_, pages, &caption);
    ReportLeaseContracts();
    ASSERT_TRUE(pages);
    EXPECT_EQ(caption, "Сключени договори за аренда");
    // "С-к. №", the owner's name, "Договор №", "В сила за периода".
    EXPECT_EQ(testkit::PrintedRows(pages, {"ColText1", "ColText2", "ColText4", "ColText6"}),
              (std::vector<std::string>{"14|Асен Колев|6|10.02.2023 - 09.02.2026",
                                        "12|Иван Петров|77|01.10.2023 - 30.09.2028"}));
    EXPECT_EQ(testkit::PrintedTexts(pages, "ColCap6"),
              std::vector<std::string>{"В сила за периода"});
}

// Refusals, a save and a cancel are checked against the table, since what matters is that a
// refused or cancelled dialog stores nothing.
TEST_P(LandLeaseContracts, TheRentSharesAreNumbersAndCancelKeepsNothing) {
    {
        auto d = ui::MakeForm<TRentaPrc>();
        d->Show();
        driver_.SetText(d->Smetka4, "Пари");
        driver_.SetText(d->Nastr4, "40");
        driver_.SetText(d->Smetka5, "Зърно");
        driver_.SetText(d->Nastr5, "70");
        driver_.SetText(d->Smetka6, "Грозде");
        driver_.SetText(d->Nastr6, "100");
        // 40 + 70 = 110 is refused. The 100 in the third row isn't part of this sum: with 60 in
        // the second row, 40 + 60 = 100 passes while the third still holds 100.
        driver_.Click(d->OKBtn);
        EXPECT_EQ(driver_.LastMessage(), "Сборът от процентите не може да надхвърля 100!");
        // The second character is the letter O, not a zero. The text must be refused as a whole
        // and not read as 6.
        driver_.SetText(d->Nastr5, "6O");
        driver_.Click(d->OKBtn);
        EXPECT_EQ(driver_.LastMessage(), "Невалидни данни за числово поле!");
        // Two refused saves and no row at all: the correct rows are not stored ahead of the wrong
        // one.
        EXPECT_EQ(Number("SELECT count(*) FROM DBSys.AgroNastr"), 0);
        driver_.SetText(d->Nastr5, "60");
        driver_.Click(d->OKBtn);
        EXPECT_EQ(d->ModalResult(), ui::mrOk);
    }
    // typeof shows that the percentages are stored as numbers, not as the typed text.
    EXPECT_EQ(Value("SELECT group_concat(kod || ':' || Smetka || ':' || Procent || ':' || "
                    "typeof(Procent), ' ') FROM (SELECT * FROM DBSys.AgroNastr ORDER BY kod)")
                  .AsString(),
              "4:Пари:40.0:real 5:Зърно:60.0:real 6:Грозде:100.0:real");
    {
        auto d = ui::MakeForm<TRentaPrc>();
        d->Show();
        EXPECT_EQ(d->Nastr4.Text(), "40");
        driver_.SetText(d->Nastr4, "45");
        driver_.Click(d->CancelBtn);
    }
    EXPECT_EQ(Number("SELECT Procent FROM DBSys.AgroNastr WHERE kod = 4"), 40);
}

TEST_P(LandLeaseContracts, TheSettingsStoreTheAccountsWithTheirLevels) {
    {
        auto d = ui::MakeForm<TAgroNAstrFrm>();
        d->Show();
        driver_.SetText(d->KOd1, "999999");
        // The account is looked up when the focus leaves its field; one that isn't found gives NF
        // as its levels.
        driver_.Focus(d->KOd2);
        EXPECT_EQ(d->Levels1.Caption(), "NF");
        driver_.SetText(d->KOd1, "411");
        driver_.Focus(d->KOd2);
        driver_.SetText(d->KOd2, "401");
        driver_.Focus(d->Kod3);
        driver_.SetText(d->Kod3, "501");
        // Leaves Kod3 so that its account is looked up too before the dialog is saved.
        driver_.Focus(d->KOd1);
        driver_.Click(d->btnOK);
        EXPECT_EQ(d->ModalResult(), ui::mrOk);
    }
    EXPECT_EQ(Value("SELECT Smetka FROM DBSys.AgroNastr WHERE kod = 2").AsString(), "401");
    const std::string levels401 =
        Value("SELECT Nastr FROM DBSys.AgroNastr WHERE kod = 2").AsString();
    // A stored account whose levels changed since.
    Exec("UPDATE DBSys.AgroNastr SET Nastr = 'XX' WHERE kod = 1");
    // The second dialog loads the stored rows. Account 411 now carries the levels XX, which don't
    // match the chart of accounts, and entering and leaving its field brings up the message.
    auto d = ui::MakeForm<TAgroNAstrFrm>();
    d->Show();
    EXPECT_EQ(d->KOd2.Text(), "401");
    driver_.Focus(d->KOd1);
    driver_.Focus(d->KOd2);
    EXPECT_EQ(driver_.LastMessage(), "Некоректна настройка на сметката");
    // Shows that account 401 was stored with the levels found for it and not with the mark of a
    // missing account.
    EXPECT_FALSE(levels401 == "NF");
}

PELVA_BOTH_MODES(LandLeaseContracts);

} // namespace land_lease_contracts_test
} // namespace contracts
