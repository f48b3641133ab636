// The lease contract entry on both roads: a contract of owner 12 with one plot, its rows by the
// distribution of the rent and its postings on the land-lease accounts.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "common/CatalogLookup.h"
#include "common/CatalogLookupImpl.h"
#include "common/ClientSession.h"
#include "common/TFormHelp.h"
#include "contracts/landlease/RentObligationsReport.h"
#include "contracts/landlease/RentPaymentFile.h"
#include "contracts/landlease/TAGDogovor.h"
#include "contracts/landlease/UsedAreasReport.h"
#include "contracts/posting/LeaseShares.h"
#include "exchange/TDriveSelForm.h"
#include "platform/core/DateTime.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/ui/Form.h"
#include "platform/ui/InputBox.h"
#include "platform/ui/Keys.h"
#include "platform/ui/MessageDialog.h"
#include "reporting/RadioChoiceForms.h"
#include "reporting/TPreview_form.h"
#include "testing/AfterSaveAnswers.h"
#include "testing/FirmModes.h"
#include "testing/FolderWindowAnswers.h"
#include "testing/PickLists.h"
#include "testing/PostingLines.h"
#include "testing/PreviewPages.h"

namespace contracts {
namespace lease_contract_entry_test {

// The tests enter contract 77 of owner 12 through the entry window and then look at the postings
// or at the reports built from them. Plots 4 and 6 have areas of 3 and 1 and the massif's rent is
// 40, so the rents are 120 and 40. The heirs' percentages 40, 30 and 30 differ from equal parts,
// which makes it visible which way a balance was shared out.
class LeaseContractEntry : public testkit::FirmModes {
protected:
    void Prepare(testkit::TestServer& s) override {
        // The three rows of AgroNastr name the accounts the entry posts to: 411 takes the area,
        // 401 the owner's or heirs' rent, and 501 is the corresponding account of the 411 line.
        s.FirmExec(
            "INSERT INTO DBKart.Owners (Num, Ime, EGN, Adres) VALUES "
            "(12, 'Иван Петров', '7501020018', 'Пловдив');"
            "INSERT INTO DBKart.Naslednici (Owner, Num, EGN, Name, Procent) VALUES "
            "(12, '1', '', 'Мария', 40), (12, '2', '', 'Петър', 30), (12, '3', '', 'Георги', 30);"
            "INSERT INTO DBKart.ob6tini (num, name) VALUES (3, 'Марица');"
            "INSERT INTO DBKart.Areas (ObN, Akod, Area) VALUES (3, '5', 'Север');"
            "INSERT INTO DBKart.agromas (ObNum, Area, MasNum, MasName, Plo6t, Renta) VALUES "
            "(3, '5', '2', 'Старите лозя', 10, 40);"
            "INSERT INTO DBKart.agroareas (ObNum, Area, MasNum, Num, Name, Plo6t) VALUES "
            "(3, '5', '2', '4', 'Нива', 3), (3, '5', '2', '6', 'Ливада', 1);"
            "INSERT INTO DBKart.ARVnoski (Kod, Name) VALUES (1, 'Пари');"
            "INSERT INTO DBKart.AgroDogovori (DogN, Data, Owner, DogB, DogE, Vnoska) VALUES "
            "(77, '2024-01-10', 12, '2024-01-10', '2029-01-09', 1);"
            "INSERT INTO DBSys.AgroNastr (kod, Smetka) VALUES (1, '411'), (2, '401'), (3, '501');");
    }

    void SetUp() override {
        FirmModes::SetUp();
        auto& s = common::CurrentSession();
        // The entries are dated 15.03.2024, inside this period. Three decimals for quantities and
        // two for amounts decide the rounding of the shares, as in 0.333 and 13.33.
        s.WorkPeriodStart = core::EncodeDate(2024, 1, 1);
        s.WorkPeriodEnd = core::EncodeDate(2024, 12, 31);
        s.QuantityDecimals = 3;
        s.AmountDecimals = 2;
        common::SetCatalogLookup(&lookup_);
    }
    void TearDown() override {
        // The lookup is a member of the fixture and is installed by address, so it must be taken
        // out before the fixture is destroyed, or the global pointer would be left dangling.
        common::SetCatalogLookup(nullptr);
        FirmModes::TearDown();
    }
    common::CatalogLookupImpl lookup_; // as the program installs it

    // Each value is followed by a move of the focus, because the window reacts when a field is
    // left: leaving DgID loads the contract. The caller must keep the returned window for as long
    // as it works with it.
    auto OpenContract77() {
        auto w = ui::MakeForm<TAGDogovor>();
        w->Show();
        driver_.SetText(w->DgID, "77");
        driver_.Focus(w->DataSch);
        driver_.SetText(w->DataSch, "15.03.2024");
        driver_.Focus(w->NaslBr);
        return w;
    }

    // The dialog answered with the plot, and with the heirs' group on, the heirs' percentages.
    void AnswerPlot(const std::string& plot,
                    std::vector<std::pair<std::string, std::string>> heirs) {
        // This only registers the answer; the dialog comes up when the caller clicks PLBtn. The
        // plot and the heirs are captured by value because the handler runs after AnswerPlot has
        // returned.
        driver_.OnModal("TFillMasFrm", [this, plot, heirs](ui::Form& f) {
            auto& d = static_cast<TFillMasFrm&>(f);
            // Municipality, locality and massif are filled in from the top down before the plot,
            // which is identified under them.
            driver_.SetText(d.Edit2, "3");
            driver_.SetText(d.Edit1, "5");
            driver_.SetText(d.edFind, "2");
            driver_.SetText(d.Edit3, plot);
            for (const auto& [heir, percent] : heirs) {
                driver_.SetText(d.Edit4, heir);
                // The percentage box opens during the click on Button1, so its answer is
                // registered just before that click, once per heir. With an empty list the loop
                // does nothing and no box is expected.
                driver_.OnModal("TInputForm", [this, percent](ui::Form& box) {
                    driver_.SetText(static_cast<ui::TInputForm&>(box).Value, percent);
                    driver_.PressButton("OKBtn")(box);
                });
                driver_.Click(d.Button1);
            }
            driver_.Click(d.OkBtn);
        });
    }

    // Puts the lines of account 401 into one string, as "who area rent" for each line. An2 is the
    // owner, as in 12, or the owner and an heir, as in 12-1. Sorting by An2 makes the text the
    // same on each run.
    std::string Rows() {
        return Value("SELECT group_concat(An2 || ' ' || KolKt || ' ' || SumKt, '; ') FROM (SELECT "
                     "* FROM DbSysD.S_MST_D WHERE NED = 5656 AND Smetka = '401' ORDER BY An2)")
            .AsString();
    }
};

TEST_P(LeaseContractEntry, TheContractBringsItsOwnerAndHeirs) {
    auto w = OpenContract77();
    EXPECT_EQ(w->Own.Text(), "12");
    EXPECT_EQ(w->OWNAme.Text(), "Иван Петров");
    EXPECT_EQ(w->EGN.Text(), "7501020018");
    EXPECT_EQ(w->Data.Text(), "10.01.2024");
    // The number of heirs comes from the catalogue of heirs, which has three for owner 12.
    EXPECT_EQ(w->NaslBr.Text(), "3");
    EXPECT_TRUE(w->Prc.Checked());
    // No plot has been added yet, so there is nothing to save and the window says so.
    driver_.Click(w->BitBtn3);
    EXPECT_EQ(driver_.LastMessage(), "Няма  данни за запис");
    // There is no contract 78, which is reported as soon as the number field is left.
    driver_.SetText(w->DgID, "78");
    driver_.Focus(w->DataSch);
    EXPECT_EQ(driver_.LastMessage(), "Не е намерен договор с такъв номер");
}

TEST_P(LeaseContractEntry, EqualPartsPostTheAreaAndTheRentOnTheThreeAccounts) {
    auto w = OpenContract77();
    AnswerPlot("4", {});
    driver_.Click(w->PLBtn);
    ASSERT_EQ(w->TMPTb.RecordCount(), 1);
    // Area 3 at a rent of 40 gives 120. Rn is empty because no shares were given for single heirs,
    // and the rent is later posted in one line on the owner.
    EXPECT_DOUBLE_EQ(w->TMPTb.FieldByName("Renta").AsFloat(), 120);
    EXPECT_EQ(w->TMPTb.FieldByName("Rn").AsString(), "");
    // The same plot twice is refused.
    AnswerPlot("4", {});
    // The answer is the same as before, but the plot is already in the table, so the row is
    // refused and the count stays at one.
    driver_.Click(w->PLBtn);
    EXPECT_EQ(driver_.LastMessage(), "Дублиране на кода!");
    EXPECT_EQ(w->TMPTb.RecordCount(), 1);

    // The answers to the questions after the save have to be registered before the save button is
    // clicked.
    testkit::AnswerAfterSave(driver_);
    driver_.Click(w->BitBtn3);
    EXPECT_EQ(Rows(), "12 3.0 120.0");
    // The parts of account 411 are the contract 77, the owner 12, municipality and locality as
    // 3-5, the massif 2 and the plot 4. The line carries the area of 3 with a zero amount, and its
    // corresponding account is 501.
    EXPECT_EQ(Value("SELECT group_concat(Smetka || '/' || An1 || '/' || An2 || '/' || An3 || '/' "
                    "|| An4 || '/' || An5 || ' ' || KolDt || ' ' || SumDt || ' ' || KorSm, '; ') "
                    "FROM (SELECT * FROM DbSysD.S_MST_D WHERE NED = 5656 AND Smetka = '411')")
                  .AsString(),
              "411/77/12/3-5/2/4 3.0 0.0 501");
}

// The parts are rounded, yet area and rent must still add up to the whole plot, with no thousandth
// or cent lost.
TEST_P(LeaseContractEntry, SharesByPlotAddUpToThePlot) {
    struct Case {
        std::string Plot;
        std::vector<std::pair<std::string, std::string>> Heirs;
        std::string Rows;
    };
    // For plot 4, half of 3 is 1.5, and 1.5 at 40 is 60. For plot 6, 0.333 + 0.333 + 0.334 makes
    // the area of 1, and 13.33 + 13.33 + 13.34 makes the rent of 40. One percentage has a decimal
    // comma, which must be read like a point.
    const std::vector<Case> cases = {
        {"4",
         {{"1", "50"}, {"2", "25"}, {"3", "25"}},
         "12-1 1.5 60.0; 12-2 0.75 30.0; 12-3 0.75 30.0"},
        {"6",
         {{"1", "33.333"}, {"2", "33,333"}, {"3", "33.334"}},
         "12-1 0.333 13.33; 12-2 0.333 13.33; 12-3 0.334 13.34"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Plot);
        // Rows reads by document number, so the postings of the previous case would otherwise mix
        // with those of this one.
        Exec("DELETE FROM DbSysD.S_MST_D WHERE NED = 5656");
        auto w = OpenContract77();
        // Turns on the shares per heir before the plot dialog opens, since AnswerPlot fills in the
        // heirs there.
        driver_.Click(w->PoNsl);
        AnswerPlot(c.Plot, c.Heirs);
        driver_.Click(w->PLBtn);
        ASSERT_EQ(w->TMPTb.RecordCount(), 1);
        testkit::AnswerAfterSave(driver_);
        driver_.Click(w->BitBtn3);
        EXPECT_EQ(Rows(), c.Rows);
    }
}

TEST_P(LeaseContractEntry, ThePlotDialogsListsOfferTheRowsUnderTheLevelsShown) {
    auto w = OpenContract77();
    std::vector<std::string> listed;
    std::string plotName;
    driver_.OnModal("TFillMasFrm", [&](ui::Form& f) {
        auto& d = static_cast<TFillMasFrm&>(f);
        driver_.SetText(d.Edit2, "3");
        driver_.SetText(d.Edit1, "5");
        driver_.SetText(d.edFind, "2");
        // The pick list opens on top of the plot dialog, so its answer is registered inside the
        // outer handler, just before the double click that opens it.
        driver_.OnModal("TFormHelp", [&](ui::Form& h) {
            auto& help = dynamic_cast<common::TFormHelp&>(h);
            for (help.CDSHelp.First(); !help.CDSHelp.Eof(); help.CDSHelp.Next())
                listed.push_back(help.CDSHelp.Fields(0).AsString() + " " +
                                 help.CDSHelp.FieldByName("Name").AsString());
            // The row the cursor stands on is the one taken over on OK. Moving to the last row
            // picks plot 6, and its name must then show in the dialog.
            help.CDSHelp.Last();
            h.SetModalResult(ui::mrOk);
        });
        driver_.DblClick(d.Edit3);
        // Read while the dialog is still open; after that it is cancelled, so no plot is added to
        // the contract.
        plotName = d.PlotName.Caption();
        f.SetModalResult(ui::mrCancel);
    });
    driver_.Click(w->PLBtn);
    EXPECT_EQ(listed, (std::vector<std::string>{"4 Нива", "6 Ливада"}));
    EXPECT_EQ(plotName, "Ливада");
}

// Each refusal must leave the sum as it was: 60 is accepted, and a repeated heir, an excess and a
// text follow without changing it.
TEST_P(LeaseContractEntry, TheHeirsPercentagesMustMakeAHundred) {
    auto w = OpenContract77();
    driver_.Click(w->PoNsl);
    driver_.OnModal("TFillMasFrm", [this](ui::Form& f) {
        auto& d = static_cast<TFillMasFrm&>(f);
        driver_.SetText(d.Edit4, "1");
        driver_.OnModal("TInputForm", [this](ui::Form& box) {
            driver_.SetText(static_cast<ui::TInputForm&>(box).Value, "60");
            driver_.PressButton("OKBtn")(box);
        });
        driver_.Click(d.Button1);
        driver_.OnModal("MessageForm", driver_.PressButton("OK"));
        // Heir 1 already has a share, so a message appears instead of the percentage box.
        driver_.Click(d.Button1);
        EXPECT_EQ(driver_.LastMessage(), "Има данни за този наследник");
        driver_.SetText(d.Edit4, "2");
        driver_.OnModal("TInputForm", [this](ui::Form& box) {
            driver_.SetText(static_cast<ui::TInputForm&>(box).Value, "50");
            driver_.PressButton("OKBtn")(box);
        });
        // 60 + 50 = 110 is over a hundred, so heir 2 isn't added and the sum stays at 60.
        driver_.Click(d.Button1);
        EXPECT_EQ(driver_.LastMessage(), "Сборът от процентите е > 100 % ???");
        driver_.OnModal("TInputForm", [this](ui::Form& box) {
            driver_.SetText(static_cast<ui::TInputForm&>(box).Value, "abc");
            driver_.PressButton("OKBtn")(box);
        });
        driver_.Click(d.Button1);
        EXPECT_EQ(driver_.LastMessage(), "Невалиден формат!!!");
        // Fills in a complete plot, so that the percentages are the one thing left that can stop
        // the OK.
        driver_.SetText(d.Edit2, "3");
        driver_.SetText(d.Edit1, "5");
        driver_.SetText(d.edFind, "2");
        driver_.SetText(d.Edit3, "4");
        driver_.Click(d.OkBtn);
        EXPECT_EQ(driver_.LastMessage(), "Сборът от процентите трябва да е =100 % !!!");
        // Only the accepted share is in the list; the refused 50 and the text left nothing in it.
        EXPECT_EQ(d.Share.Text(), "1:60");
        driver_.SetText(d.Edit4, "1");
        // Button2 takes out the heir typed in Edit4, which empties the list and brings the sum
        // back to 0.
        driver_.Click(d.Button2);
        EXPECT_EQ(d.Share.Text(), "");
        EXPECT_EQ(d.Proc, 0);
        driver_.Click(d.CancelBtn);
    });
    driver_.Click(w->PLBtn);
    EXPECT_TRUE(w->TMPTb.IsEmpty());
}

TEST_P(LeaseContractEntry, UsedAreasAddTheEntryBothArraysAndTheOpeningQuantity) {
    auto w = OpenContract77();
    AnswerPlot("4", {});
    driver_.Click(w->PLBtn);
    testkit::AnswerAfterSave(driver_);
    driver_.Click(w->BitBtn3);
    // Two equal postings of 1 in the archive and the daily array count twice.
    auto firm = Server().OpenFirm();
    // The two lines are equal except for the array they are in. Merging them as duplicates would
    // lose an area of 1.
    for (const bool archive : {true, false})
        testkit::AddPostingLine(firm->Db(), {.Account = "411",
                                             .An1 = "78",
                                             .An2 = "12",
                                             .An3 = "3-5",
                                             .An4 = "2",
                                             .An5 = "6",
                                             .Day = "2024-04-01",
                                             .QtyDebit = 1,
                                             .Archive = archive});
    // The opening quantity of 0.5 belongs to locality 3-5 and must be counted. The line under 4-5
    // has the same locality number in another municipality, and its 7 must stay out.
    Exec("INSERT INTO DbSysA.S_AMK_A (Godina, Smetka, An1, An2, An3, An4, An5, DtNach) VALUES "
         "(2024, '411', '70', '12', '3-5', '2', '9', 0.5);"
         "INSERT INTO DbSysD.S_MST_D (Smetka, An1, An2, An3, An4, An5, Godina, Mesec, \"No\", "
         "NED, SAR1, SAR2, SARN, NStat, KolDt) VALUES ('411', '1', '1', '4-5', '2', '1', 2024, 4, "
         "900, 888, 900, 900, 1, 1, 7);");
    const auto rows = ReadUsedAreas(2024, "3", "");
    ASSERT_EQ(rows->RecordCount(), 1);
    EXPECT_EQ(rows->FieldByName("Code").AsString(), "5");
    EXPECT_EQ(rows->FieldByName("Name").AsString(), "Север");
    // 3 from the entry, 1 from each array and 0.5 from the opening quantity make 5.5.
    EXPECT_DOUBLE_EQ(rows->FieldByName("Kol").AsFloat(), 5.5);
    // With an empty locality the rows are the localities of the municipality; with locality 5
    // given, they are the massifs inside it.
    const auto localities = ReadUsedAreas(2024, "3", "5");
    ASSERT_EQ(localities->RecordCount(), 1);
    EXPECT_EQ(localities->FieldByName("Name").AsString(), "Старите лозя");
    EXPECT_EQ(localities->FieldByName("GroupText").AsString(), "Масив № 5 - Север");
    // Neither the postings nor the opening quantity of 2024 may show in an earlier year.
    EXPECT_EQ(ReadUsedAreas(2023, "3", "")->RecordCount(), 0);

    // Through the questions and the preview.
    reporting::InstallPreviewWindow();
    driver_.OnModal("TFormGod", [this](ui::Form& f) {
        driver_.SetText(*f.FindControl("GodCB"), "2024");
        driver_.Click(*f.FindControl("OkBtn"));
    });
    driver_.OnModal("TUniABoxForm", [this](ui::Form& f) {
        driver_.SetText(*f.FindControl("Edit1"), "3");
        driver_.Click(*f.FindControl("OkBtn"));
    });
    driver_.OnModal("TFormSprCr", driver_.PressButton("BitBtn1"));
    testkit::PreviewPages pages;
    std::string caption;
    testkit::CatchPreviewPages(driver_, pages, &caption);
    // The same 5.5 now has to come through the dialogs. The caption of the preview is the report's
    // own and not the title passed in.
    ReportUsedAreasByMassif("Ползвани площи по масиви", false);
    ASSERT_TRUE(pages);
    EXPECT_EQ(caption, "Справка по масиви");
    EXPECT_EQ(testkit::PrintedRows(pages, {"ColText1", "ColText2", "ColText3"}),
              (std::vector<std::string>{"5|Север|5.50"}));
    EXPECT_EQ(testkit::PrintedTexts(pages, "Total"), std::vector<std::string>{"Обща площ  5.50"});
}

// "heir rent" of each row.
std::vector<std::string> HeirRents(data::MemTable& rows) {
    std::vector<std::string> out;
    // Goes over the rows from the first one and leaves the cursor at the end, so the caller must
    // not count on its position afterwards.
    for (rows.First(); !rows.Eof(); rows.Next())
        out.push_back(rows.FieldByName("NDog").AsString() + "/" +
                      rows.FieldByName("Nasl").AsString() + " " +
                      core::FormatFloat("0.00", rows.FieldByName("Renta").AsFloat()));
    return out;
}

TEST_P(LeaseContractEntry, RentObligationsShareEachBalanceAmongTheHeirs) {
    auto w = OpenContract77();
    AnswerPlot("4", {});
    driver_.Click(w->PLBtn);
    testkit::AnswerAfterSave(driver_);
    driver_.Click(w->BitBtn3);
    RentQuery q;
    q.Year = 2024;
    q.Municipality = "3";
    auto r = ReadRentObligations(q);
    // The rent of 120 was posted on the owner as a whole, so it is split equally, 40 each, and not
    // by the catalogue percentages of 40, 30 and 30.
    EXPECT_EQ(HeirRents(*r.Rows),
              (std::vector<std::string>{"77/1 40.00", "77/2 40.00", "77/3 40.00"}));

    // 100 in equal parts, 50 by the percentages, 30 to heir 2 alone, and the same balance in
    // both arrays counted twice; a paid balance leaves nothing.
    auto firm = Server().OpenFirm();
    // Posts a rent owed, and optionally a sum paid, for plot 4 on account 401. The form of "to"
    // decides the sharing: "12" gives equal parts, "12%" goes by the percentages and "12-2" names
    // one heir.
    const auto owe = [&](const std::string& contract, const std::string& to, double rent,
                         bool archive, double paid = 0) {
        testkit::AddPostingLine(firm->Db(), {.Account = "401",
                                             .An1 = contract,
                                             .An2 = to,
                                             .An3 = "3-5",
                                             .An4 = "2",
                                             .An5 = "4",
                                             .Day = "2024-05-01",
                                             .Debit = paid,
                                             .Credit = rent,
                                             .Archive = archive});
    };
    // A third of 100 is 33.33 with a cent left over, which goes to the first heir: 33.34, 33.33
    // and 33.33.
    owe("80", "12", 100, false);
    // By the percentages 40, 30 and 30, 50 splits into 20, 15 and 15.
    owe("81", "12%", 50, true);
    owe("82", "12-2", 15, true);
    owe("82", "12-2", 15, false);
    // Debit and credit cancel out, so contract 83 must not appear in the list.
    owe("83", "12", 20, false, 20);
    owe("84", "12", 20, false);
    // Moves contract 84 to municipality 4. The query asks for municipality 3, so its 20 must not
    // be listed.
    Exec("UPDATE DbSysD.S_MST_D SET An3 = '4-5' WHERE An1 = '84'");
    r = ReadRentObligations(q);
    EXPECT_EQ(HeirRents(*r.Rows),
              (std::vector<std::string>{"77/1 40.00", "77/2 40.00", "77/3 40.00", "80/1 33.34",
                                        "80/2 33.33", "80/3 33.33", "81/1 20.00", "81/2 15.00",
                                        "81/3 15.00", "82/2 30.00"}));
    // With the owner and an heir given, each contract shows heir 2's part alone, as already split;
    // the parts are not worked out again.
    q.Heir = "2";
    q.Owner = "12";
    EXPECT_EQ(HeirRents(*ReadRentObligations(q).Rows),
              (std::vector<std::string>{"77/2 40.00", "80/2 33.33", "81/2 15.00", "82/2 30.00"}));

    // At the localities' current rates.
    Exec("UPDATE DBKart.agromas SET Renta = 10");
    // A new query, so the filters by heir and owner are gone. At the current rate the area of 3
    // gives 3 x 10 = 30, or 10 for each heir, instead of the 40 from the posted rent.
    q = RentQuery{.Year = 2024, .Municipality = "3", .Kind = RentKind::Catalogue};
    r = ReadRentObligations(q);
    EXPECT_TRUE(r.Missing.empty());
    EXPECT_EQ(HeirRents(*r.Rows).front(), "77/1 10.00");

    // The summary through the questions.
    q = RentQuery{};
    reporting::InstallPreviewWindow();
    driver_.OnModal("TFormGod", [this](ui::Form& f) {
        driver_.SetText(*f.FindControl("GodCB"), "2024");
        driver_.Click(*f.FindControl("OkBtn"));
    });
    // Two questions use the same form name, and their answers are taken in the order they are
    // registered: the municipality here, and further down the owner, which is left empty so that
    // no owner is singled out.
    driver_.OnModal("TUniABoxForm", [this](ui::Form& f) {
        driver_.SetText(*f.FindControl("Edit1"), "3");
        driver_.Click(*f.FindControl("OkBtn"));
    });
    driver_.OnModal("TWidDnevnikForm", driver_.PressButton("BitBtn1"));
    driver_.OnModal("TUniABoxForm",
                    [this](ui::Form& f) { driver_.Click(*f.FindControl("OkBtn")); });
    driver_.OnModal("TWidDnevnikForm", driver_.PressButton("BitBtn1"));
    driver_.OnModal("TFormSprCr", driver_.PressButton("BitBtn1"));
    testkit::PreviewPages pages;
    std::string caption;
    testkit::CatchPreviewPages(driver_, pages, &caption);
    ReportRentObligations("Задължения по аренда (обобщена)", false, false);
    ASSERT_TRUE(pages);
    EXPECT_EQ(caption, "Задължения  клиенти ");
    const auto printed = testkit::PrintedRows(pages, {"ColText1", "ColText2", "ColText4"});
    // Checked with ASSERT because the next line reads the first row, which must exist.
    ASSERT_GE(printed.size(), 3u);
    EXPECT_EQ(printed[0], "1|Мария|40.00");
}

// The heir step lists the heirs of the owner typed before it, none of another owner's.
TEST_P(LeaseContractEntry, TheHeirStepListsTheOwnersHeirsOnly) {
    // A fourth heir with another owner. If the list were not limited to owner 12, his number 4
    // would be offered as well.
    Exec("INSERT INTO DBKart.Naslednici (Owner, Num, EGN, Name, Procent) VALUES "
         "(13, '4', '', 'Стоян', 100)");
    driver_.OnModal("TFormGod", [this](ui::Form& f) {
        driver_.SetText(*f.FindControl("GodCB"), "2024");
        driver_.Click(*f.FindControl("OkBtn"));
    });
    driver_.OnModal("TUniABoxForm", [this](ui::Form& f) {
        driver_.SetText(*f.FindControl("Edit1"), "3");
        driver_.Click(*f.FindControl("OkBtn"));
    });
    driver_.OnModal("TWidDnevnikForm", driver_.PressButton("BitBtn1"));
    // Typing an owner here is what makes the report ask for the heir next; left empty, as in the
    // summary test, no such question comes.
    driver_.OnModal("TUniABoxForm", [this](ui::Form& f) {
        driver_.SetText(*f.FindControl("Edit1"), "12");
        driver_.Click(*f.FindControl("OkBtn"));
    });
    std::vector<std::string> offered;
    driver_.OnModal("TUniABoxForm", [this, &offered](ui::Form& box) {
        // Confirms by its label that this is the heir question, since its form has the same name
        // as the two before it.
        EXPECT_EQ(box.FindControl("KindL")->Caption(), "Наследник");
        driver_.Focus(*box.FindControl("Edit1"));
        testkit::AnswerPickList(driver_, "KF", offered);
        // F10 opens the pick list for the focused field, so the focus and the answer to the list
        // must both be in place first.
        driver_.PressKey(box, ui::VK_F10);
        // Leaves the question without a choice, which ends the report; no preview is expected.
        driver_.Click(*box.FindControl("ExitBtn"));
    });
    ReportRentObligations("Задължения по аренда (обобщена)", false, false);
    // Nothing may be left over: an answer still waiting would mean that one of the expected
    // dialogs never opened.
    EXPECT_EQ(driver_.PendingAnswers(), 0) << driver_.LastMessage();
    EXPECT_EQ(offered, (std::vector<std::string>{"1", "2", "3"}));
}

TEST_P(LeaseContractEntry, TheDetailedReportListsThePiecesOfLandPerHeir) {
    auto w = OpenContract77();
    driver_.Click(w->PoNsl);
    // Heirs 1 and 2 get half each and heir 3 nothing. The rent of 120 becomes 60 and 60, so the
    // same plot is printed twice, once under each heir.
    AnswerPlot("4", {{"1", "50"}, {"2", "50"}});
    driver_.Click(w->PLBtn);
    testkit::AnswerAfterSave(driver_);
    driver_.Click(w->BitBtn3);
    reporting::InstallPreviewWindow();
    driver_.OnModal("TFormGod", [this](ui::Form& f) {
        driver_.SetText(*f.FindControl("GodCB"), "2024");
        driver_.Click(*f.FindControl("OkBtn"));
    });
    driver_.OnModal("TUniABoxForm", [this](ui::Form& f) {
        driver_.SetText(*f.FindControl("Edit1"), "3");
        driver_.Click(*f.FindControl("OkBtn"));
    });
    driver_.OnModal("TWidDnevnikForm", driver_.PressButton("BitBtn1"));
    driver_.OnModal("TUniABoxForm",
                    [this](ui::Form& f) { driver_.Click(*f.FindControl("OkBtn")); });
    driver_.OnModal("TWidDnevnikForm", driver_.PressButton("BitBtn1"));
    driver_.OnModal("TFormSprCr", driver_.PressButton("BitBtn1"));
    testkit::PreviewPages pages;
    testkit::CatchPreviewPages(driver_, pages, nullptr);
    ReportRentObligations("Задължения по аренда (подробна)", true, false);
    ASSERT_TRUE(pages);
    EXPECT_EQ(testkit::PrintedRows(
                  pages, {"ColText1", "ColText2", "ColText3", "ColText5", "ColText6", "ColText8"}),
              (std::vector<std::string>{"3|5|Север|Старите лозя|4|60.00",
                                        "3|5|Север|Старите лозя|4|60.00"}));
    // Heir 3 has no heading because nothing was posted to him. The seeded heirs have no personal
    // number, so the headings end in blanks.
    EXPECT_EQ(testkit::PrintedTexts(pages, "HeirText"),
              (std::vector<std::string>{"Наследник № 1  Мария   ЕГН    ",
                                        "Наследник № 2  Петър   ЕГН    "}));
}

namespace {

std::filesystem::path FreshFolder(const std::string& name) {
    namespace fs = std::filesystem;
    // The process id keeps parallel runs apart. The folder is emptied before use, so files left by
    // an earlier test or run can't be taken for new ones; the caller removes it at the end.
    const fs::path dir =
        fs::temp_directory_path() / ("pelva_" + name + "_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

std::vector<std::string> FileLines(const std::filesystem::path& file) {
    // Opened as binary so that the line ends arrive as they were written; in text mode some
    // platforms would turn CR LF into a single character.
    std::ifstream in(file, std::ios::binary);
    std::stringstream all;
    all << in.rdbuf();
    std::vector<std::string> lines;
    std::string text = all.str(), line;
    for (std::size_t at = 0; at < text.size();) {
        const auto end = text.find("\r\n", at);
        if (end == std::string::npos) {
            // A last line without CR LF gets a mark, so that comparing it with the expected text
            // fails instead of passing unnoticed.
            lines.push_back(text.substr(at) + "<no CR LF>");
            break;
        }
        lines.push_back(text.substr(at, end - at));
        // Skips both characters of the line end. A file that ends in CR LF therefore gives no
        // extra empty line.
        at = end + 2;
    }
    return lines;
}

} // namespace

// 573 at the localities' rates: the heirs' rent at the price of a kilogram into the firm's
// file, the heir with a wrong personal number into the error file.
TEST_P(LeaseContractEntry, ThePaymentFileHoldsEachHeirsRentAtThePrice) {
    auto w = OpenContract77();
    AnswerPlot("4", {});
    driver_.Click(w->PLBtn);
    testkit::AnswerAfterSave(driver_);
    driver_.Click(w->BitBtn3);
    // Heirs 1 and 2 get usable numbers. The number of heir 3 has 56 in the place of the day, so he
    // must go to the error file.
    Exec("UPDATE DBKart.Naslednici SET EGN = CASE Num WHEN '1' THEN '8001010013' WHEN '2' THEN "
         "'8202020013' ELSE '1234567890' END WHERE Owner = 12");
    auto& session = common::CurrentSession();
    // The firm's number becomes the name of the payment file, 121212121.TXT, and of the error file
    // beside it.
    session.FirmData["f_bulstat"] = "121212121";
    session.FirmData["f_text"] = "Агро ООД";
    session.AmountMask = "#,##0.00";
    const auto dir = FreshFolder("rent_file");
    const auto choose = [this](int item) {
        driver_.OnModal("TWidDnevnikForm", [this, item](ui::Form& f) {
            auto& r = dynamic_cast<reporting::RadioChoiceForm&>(f);
            driver_.Select(r.Group, item);
            driver_.Click(r.BitBtn1);
        });
    };
    std::string closing;
    // Registers an answer for each dialog in the order the report asks, then runs it. Answers for
    // the same form are used up one after another, so the order of these calls matters; the check
    // at the end makes sure none is left.
    const auto run = [&](const char* price) {
        driver_.OnModal("TFormGod", [this](ui::Form& f) {
            driver_.SetText(*f.FindControl("GodCB"), "2024");
            driver_.Click(*f.FindControl("OkBtn"));
        });
        driver_.OnModal("TUniABoxForm", [this](ui::Form& f) {
            driver_.SetText(*f.FindControl("Edit1"), "3");
            driver_.Click(*f.FindControl("OkBtn"));
        });
        choose(0); // by owner
        driver_.OnModal("TUniABoxForm", [this](ui::Form& f) {
            driver_.SetText(*f.FindControl("Edit1"), "12");
            driver_.Click(*f.FindControl("OkBtn"));
        });
        driver_.OnModal("TUniABoxForm",
                        [this](ui::Form& f) { driver_.Click(*f.FindControl("OkBtn")); });
        choose(1); // at the localities' rates
        // Two number boxes follow each other: the first is answered with 0 and the second takes
        // the price.
        for (const char* typed : {"0", price})
            driver_.OnModal("TInputForm", [this, typed](ui::Form& box) {
                driver_.SetText(static_cast<ui::TInputForm&>(box).Value, typed);
                driver_.PressButton("OKBtn")(box);
            });
        exchange::InstallDirectoryDialog();
        testkit::AnswerFolderWindow(driver_, dir.string());
        driver_.OnModal("TFormSprCr", driver_.PressButton("BitBtn1"));
        driver_.OnModal("MessageForm", [this, &closing](ui::Form& f) {
            // Keeps the closing message for the checks before the button closes the window.
            closing = static_cast<ui::MessageForm&>(f).MessageText();
            driver_.PressButton("OK")(f);
        });
        ReportRentObligations("Файл за изплащане на аренда", true, true);
        EXPECT_EQ(driver_.PendingAnswers(), 0);
    };
    run("0.30");
    EXPECT_EQ(closing, "Данните за записани успешно! (2 реда)\nОткрити са 1 лица с неваилдно ЕГН!");
    auto lines = FileLines(dir / "121212121.TXT");
    // One heading and two heirs; heir 3 is missing here because of his number.
    ASSERT_EQ(lines.size(), 3u);
    for (const auto& l : lines)
        EXPECT_EQ(l.size(), 136u) << l;
    // 40 kg each at 0.30.
    EXPECT_EQ(lines[0].substr(102, 13), "        24.00");
    // The line starts with its number in five digits, then 00, then the personal number filled up
    // with blanks to 13 characters.
    EXPECT_EQ(lines[1].substr(0, 20), "0000100" + std::string("8001010013   "));
    EXPECT_EQ(core::Cp1251ToUtf8(lines[1].substr(20, 5)), "Мария");
    EXPECT_EQ(lines[2].substr(102, 13), "        12.00");
    // The error line has the number in 13 columns and the name in 40: six letters and 34 blanks.
    // The name is compared in the Windows code page, where a Cyrillic letter is one byte, so the
    // columns keep their width.
    EXPECT_EQ(FileLines(dir / "121212121_err_egn.TXT"),
              std::vector<std::string>{"1234567890   " + core::Utf8ToCp1251("Георги") +
                                       std::string(34, ' ')});

    // Added to the file: its total grows and the numbering goes on.
    driver_.OnModal("MessageForm", driver_.PressButton("Yes"));
    // The Yes was registered before run adds its own answers, so it goes to the question about the
    // existing file, and the OK inside run goes to the closing message.
    run("0.25");
    lines = FileLines(dir / "121212121.TXT");
    // The heading is rewritten in place, and the two new lines follow the two old ones.
    ASSERT_EQ(lines.size(), 5u);
    // 24.00 from the first run plus 2 x 40 x 0.25 = 20.00 from the second.
    EXPECT_EQ(lines[0].substr(102, 13), "        44.00");
    EXPECT_EQ(lines[4].substr(0, 5), "00004");
    EXPECT_EQ(lines[4].substr(102, 13), "        10.00");
    // The number of rows counts the whole file, not just the two added now.
    EXPECT_EQ(closing, "Данните за записани успешно! (4 реда)\nОткрити са 1 лица с неваилдно ЕГН!");
    std::filesystem::remove_all(dir);
}

PELVA_BOTH_MODES(LeaseContractEntry);

TEST(RentPaymentFile, TheLinesKeepTheirColumns) {
    // The firm's name is deliberately longer than 40 characters: it must be cut, or the columns
    // after it would shift and the line would grow past 136.
    const std::string header =
        RentPaymentHeader({"123456789", "Много дълго име на фирмата, по-дълго от четиридесет знака",
                           "Пловдив", "ул. Първа 1"},
                          375.15, 2024);
    ASSERT_EQ(header.size(), 136u);
    EXPECT_EQ(header.substr(0, 20), "00000  123456789    ");
    // Amounts are set to the right in 13 columns each: one from 102, one from 115, and the year
    // ends the line in the eight columns from 128.
    EXPECT_EQ(header.substr(102, 13), "       375.15");
    EXPECT_EQ(header.substr(115, 13), "         0.00");
    EXPECT_EQ(header.substr(128), "    2024");
    // A name of 50 characters is cut to the 40 columns that start at 20, and the amount still
    // begins at 102.
    const std::string line = RentPaymentLine(7, "8001010013", std::string(50, 'x'), 308.63);
    ASSERT_EQ(line.size(), 136u);
    EXPECT_EQ(line.substr(0, 7), "0000700");
    EXPECT_EQ(line.substr(20, 40), std::string(40, 'x'));
    EXPECT_EQ(line.substr(102, 13), "       308.63");
    // The cut starts inside the second amount: its last four characters are 0.00, and the final
    // eight columns hold 11 and blanks.
    EXPECT_EQ(line.substr(124), "0.0011      ");
}

TEST(RentPaymentFile, AmountsAreRoundedUpOnceAndTheTotalIsTheirSum) {
    const auto dir = FreshFolder("rent_amounts");
    // 1234.5 x 0.25 = 308.625 goes up to 308.63, and 0.01 x 0.25 = 0.0025 goes up to 0.01.
    const RentPaymentOutcome out = WriteRentPaymentFile(
        dir.string(), {"555", "Ф", "", ""}, 2024, 0.25,
        {{"8001010013", "А", 1234.5}, {"8202020013", "Б", 0.01}}, "#,##0.00", nullptr);
    ASSERT_TRUE(out.Written) << out.Error;
    const auto lines = FileLines(dir / "555.TXT");
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[1].substr(102, 13), "       308.63");
    EXPECT_EQ(lines[2].substr(102, 13), "         0.01");
    // The total adds the rounded amounts, 308.63 + 0.01. Rounding the exact sum of 308.6275 would
    // give 308.63 and not match the lines.
    EXPECT_EQ(lines[0].substr(102, 13), "       308.64");
    // A company number that is no file name writes nothing.
    EXPECT_FALSE(
        WriteRentPaymentFile(dir.string(), {"../x", "", "", ""}, 2024, 1, {}, "", nullptr).Written);
    // Looks one folder up, where the file would land if the number were used in the path as it
    // stands.
    EXPECT_FALSE(std::filesystem::exists(dir.parent_path() / "x.TXT"));
    std::filesystem::remove_all(dir);
    // The two rows with number 1 become one, and the row without a number is dropped.
    EXPECT_EQ(SumRentByHeir({{"1", "А", 1}, {"", "Б", 5}, {"1", "А", 2}}).size(), 1u);
}

TEST(LeaseShares, TheLargestRemainderKeepsTheTotal) {
    // Each part is cut to 33.33 and one cent remains. The remainders are equal, so the first part
    // gets it.
    EXPECT_EQ(SplitByLargestRemainder(100, {1, 1, 1}, 2),
              (std::vector<double>{33.34, 33.33, 33.33}));
    // Cut to three decimals, each part is 0.333 and 0.001 remains. The third part has the largest
    // remainder, so it goes there and not to the first.
    EXPECT_EQ(SplitByLargestRemainder(1, {33.333, 33.333, 33.334}, 3),
              (std::vector<double>{0.333, 0.333, 0.334}));
    EXPECT_EQ(SplitByLargestRemainder(10, {}, 2), std::vector<double>{});
    // With all weights at zero there is nothing to divide by: the parts stay 0 and the total is
    // not handed out.
    EXPECT_EQ(SplitByLargestRemainder(10, {0, 0}, 2), (std::vector<double>{0, 0}));
    EXPECT_EQ(ParseShareList("1:60,2:40").size(), 2u);
    // An item without a colon is skipped when the list is read, so writing the list out again
    // gives just the two valid shares.
    EXPECT_EQ(FormatShareList(ParseShareList("1:60,2:40,x")), "1:60,2:40");
}

} // namespace lease_contract_entry_test
} // namespace contracts
