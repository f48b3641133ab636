// The land-lease card files on both roads: the numbering of heirs under their owner, duplicate
// codes, the heirs' shares, the levels of the plots card, numbers that are no numbers, and a
// parent row that keeps its children.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "catalogs/KartRows.h"
#include "catalogs/TfmKartImport.h"
#include "common/ClientSession.h"
#include "common/Settings.h"
#include "contracts/landlease/LandLeaseCards.h"
#include "platform/core/Error.h"
#include "reporting/TPreview_form.h"
#include "testing/FirmModes.h"
#include "testing/PreviewPages.h"

namespace contracts {
namespace land_lease_cards_test {

// The seeded rows are picked so that the expected counts, sums and messages can be worked out by
// hand: owner 12 has three heirs, owner 13 has one, and municipality 2 has no locality. The tests
// open a card, drive it through driver_ and then compare its controls with the stored rows; the
// last test leaves the cards out and writes to the tables directly.
class LandLeaseCards : public testkit::FirmModes {
protected:
    void Prepare(testkit::TestServer& s) override {
        // Owner 12 starts with shares of 50 and 30 and one NULL, so 80 is taken and 20 is left,
        // which the share checks rely on. Massif 9 has a rent of 40 but no plots. The units go in
        // with OR IGNORE, so rows whose key is already there don't stop the seeding.
        s.FirmExec("INSERT INTO DBKart.ob6tini (num, name) VALUES (1, 'Тракия'), (2, 'Добруджа');"
                   "INSERT INTO DBKart.Owners (Num, Ime, EGN, Adres, ObsId) VALUES "
                   "(12, 'Иван Петров', '7501020018', 'Пловдив', 1), (13, 'Мария', '', '', 1);"
                   "INSERT INTO DBKart.Naslednici (Owner, Num, Name, Procent) VALUES "
                   "(12, '1', 'Петър', 50), (12, '2', 'Гергана', 30), (12, '3', 'Стоян', NULL),"
                   "(13, '1', 'Асен', 10);"
                   "INSERT INTO DBKart.Areas (ObN, Akod, Area) VALUES (1, '1', 'Горно поле');"
                   "INSERT INTO DBKart.agromas (ObNum, Area, MasNum, MasName, Plo6t, Renta) "
                   "VALUES (1, '1', '9', 'Лозята', 12.5, 40);"
                   "INSERT OR IGNORE INTO DBKart.Mrka (Id, Text_Text) VALUES ('1', 'брой'),"
                   "('2', 'килограм'), ('3', 'литър');");
    }
    void SetUp() override {
        FirmModes::SetUp();
        // The tests count on a card opening on its first row, such as owner 12 or municipality 1,
        // so no card key may be left over from an earlier test.
        common::CurrentSession().LastCardKey.clear();
    }
};

// One card goes through a new entry, a refused share, a correction and a change of owner. The
// steps build on each other: heir 4 must be stored and no entry may be pending before the next
// part starts.
TEST_P(LandLeaseCards, HeirsAreNumberedUnderTheirOwnerAndShareAtMostAHundred) {
    auto card = ui::MakeForm<TNasledniciFRM>();
    card->Show();
    EXPECT_EQ(card->edLevel0.Text(), "12");
    EXPECT_EQ(card->LevelName0.Caption(), "Иван Петров");
    // Three rows, not four: the heir of owner 13 is left out because the grid holds the heirs of
    // the owner shown in the level field.
    EXPECT_EQ(card->CDSKart.RecordCount(), 3);

    driver_.Click(card->btnNew);
    // The card proposes the first free number under the owner: 1, 2 and 3 are taken, so 4.
    EXPECT_EQ(card->Num.Text(), "4");
    // "Нов" again while the new heir is pending.
    driver_.Click(card->btnNew);
    EXPECT_EQ(driver_.LastMessage(), "Направете запис или отказ!");

    // A code taken under the owner: the card proposes its own again.
    driver_.Focus(card->Num);
    driver_.SetText(card->Num, "2");
    // The check of the code runs when the focus leaves Num, so the move to Name is what brings up
    // the message and puts the proposed 4 back.
    driver_.Focus(card->Name);
    EXPECT_EQ(driver_.LastMessage(), "Съществуващ код");
    EXPECT_EQ(card->Num.Text(), "4");
    driver_.SetText(card->Name, "Друг");
    // 50 + 30 + 30 = 110, over the limit. The NULL share of heir 3 adds nothing to the sum.
    driver_.SetText(card->Procent, "30");
    driver_.Click(card->btnOK);
    EXPECT_EQ(driver_.LastMessage(),
              "Сборът от процентите на наследниците не може да надхвърля 100!");
    // Fl stays true while an entry is open. A refused save keeps the entry on screen for
    // correction, and the table still has its three heirs.
    EXPECT_TRUE(card->Fl);
    EXPECT_EQ(Number("SELECT count(*) FROM DBKart.Naslednici WHERE Owner = 12"), 3);

    // 50 + 30 + 20 is exactly 100 and is accepted, so the limit itself is allowed.
    driver_.SetText(card->Procent, "20");
    driver_.Click(card->btnOK);
    EXPECT_FALSE(card->Fl);
    EXPECT_EQ(Number("SELECT Procent FROM DBKart.Naslednici WHERE Owner = 12 AND Num = '4'"), 20);
    EXPECT_EQ(Value("SELECT Name FROM DBKart.Naslednici WHERE Owner = 12 AND Num = '4'").AsString(),
              "Друг");

    // A corrected heir's number that another heir holds.
    driver_.SetText(card->edFind, "3");
    // Stops the test if the search didn't land on heir 3, because the correction below would then
    // change another heir.
    ASSERT_EQ(card->Name.Text(), "Стоян");
    driver_.Click(card->btnEdit);
    driver_.SetText(card->Num, "2");
    // In a correction the taken number is reported at the save, with a different message from the
    // one a new entry gets on leaving the field.
    driver_.Click(card->btnOK);
    EXPECT_EQ(driver_.LastMessage(), "Дублиране на кода!");
    EXPECT_TRUE(card->Fl);
    // Gives the correction up, so that heir 2 keeps its row and the owner can be changed with
    // nothing pending.
    driver_.Click(card->btnEsc);
    EXPECT_EQ(Value("SELECT Name FROM DBKart.Naslednici WHERE Owner = 12 AND Num = '2'").AsString(),
              "Гергана");

    // Another owner's heirs: their own numbering.
    driver_.SetText(card->edLevel0, "13");
    driver_.Focus(card->Name);
    EXPECT_EQ(card->LevelName0.Caption(), "Мария");
    EXPECT_EQ(card->CDSKart.RecordCount(), 1);
    driver_.Click(card->btnNew);
    // The numbering starts afresh for each owner: owner 13 has heir 1, so 2 is proposed although
    // owner 12 already goes up to 4.
    EXPECT_EQ(card->Num.Text(), "2");
    driver_.Click(card->btnEsc);

    driver_.SetText(card->edLevel0, "99");
    // As with the code, an owner that doesn't exist is reported when the focus leaves the level
    // field.
    driver_.Focus(card->Name);
    EXPECT_EQ(driver_.LastMessage(), "Липсва в картотеката!");
}

// A plot is identified by municipality, locality, massif and its own number, so the card has three
// levels above the row. The area must be a number and not negative before anything is stored.
TEST_P(LandLeaseCards, PlotsAreEnteredUnderTheirLocalityWithCheckedAreas) {
    auto card = ui::MakeForm<TAgroAreasKart>();
    card->Show();
    EXPECT_EQ(card->edLevel0.Text(), "1");
    EXPECT_EQ(card->edLevel1.Text(), "1");
    EXPECT_EQ(card->edLevel2.Text(), "9");
    EXPECT_EQ(card->LevelName2.Caption(), "Лозята");
    // The massif exists but has no plots yet, so the card opens with its levels filled in and an
    // empty list.
    EXPECT_EQ(card->CDSKart.RecordCount(), 0);

    driver_.Click(card->btnNew);
    EXPECT_EQ(card->Num.Text(), "1");
    // The number is typed with a slash, but the row is found below under '1-2': the slash becomes
    // a dash before the row is stored.
    driver_.SetText(card->Num, "1/2");
    // The apostrophes must reach the table unchanged; a name pasted unquoted into an SQL text
    // would break the statement.
    driver_.SetText(card->Name, "Под 'Баира'");
    driver_.SetText(card->Plo6t, "-3");
    driver_.Click(card->btnOK);
    EXPECT_EQ(driver_.LastMessage(), "Невалидни данни за числово поле!");
    driver_.SetText(card->Plo6t, "abc");
    driver_.Click(card->btnOK);
    EXPECT_EQ(driver_.LastMessage(), "Невалидни данни за числово поле!");
    // Neither the negative area nor the text left a row behind.
    EXPECT_EQ(Number("SELECT count(*) FROM DBKart.agroareas"), 0);

    driver_.SetText(card->Plo6t, "4.25");
    driver_.Click(card->btnOK);
    EXPECT_FALSE(card->Fl);
    EXPECT_EQ(Value("SELECT Name || ' ' || Plo6t FROM DBKart.agroareas WHERE ObNum = 1 AND "
                    "Area = '1' AND MasNum = '9' AND Num = '1-2'")
                  .AsString(),
              "Под 'Баира' 4.25");
    // PL shows the area of the plots under the massif and is brought up to date by the save: one
    // plot of 4.25.
    EXPECT_EQ(card->PL.Caption(), "4.25");
    // "1-2" is no number: the next plot is 1.
    driver_.Click(card->btnNew);
    EXPECT_EQ(card->Num.Text(), "1");
    driver_.Click(card->btnEsc);

    // A municipality without massifs shows no localities and no plots.
    driver_.SetText(card->edLevel0, "2");
    driver_.Focus(card->Name);
    // Municipality 2 has no rows in Areas or agromas, so the lower levels are emptied instead of
    // keeping the locality of municipality 1.
    EXPECT_EQ(card->edLevel1.Text(), "");
    EXPECT_EQ(card->CDSKart.RecordCount(), 0);
    card->Close();

    // The locality's card shows the area entered under it.
    auto localities = ui::MakeForm<TAgroMasKart>();
    localities->Show();
    EXPECT_EQ(localities->MasName.Text(), "Лозята");
    EXPECT_EQ(localities->PL.Caption(), "4.25");
}

// The buttons move an upper level to its neighbouring row, and the rows below must follow. Both
// ends of this are covered: the last owner, and a municipality with nothing under it.
TEST_P(LandLeaseCards, TheLevelButtonsStepThroughTheUpperRows) {
    auto heirs = ui::MakeForm<TNasledniciFRM>();
    heirs->Show();
    ASSERT_EQ(heirs->edLevel0.Text(), "12");
    driver_.Click(heirs->btnLevelNext0);
    EXPECT_EQ(heirs->edLevel0.Text(), "13");
    EXPECT_EQ(heirs->LevelName0.Caption(), "Мария");
    EXPECT_EQ(heirs->CDSKart.RecordCount(), 1);
    // The last owner stays where it is.
    driver_.Click(heirs->btnLevelNext0);
    EXPECT_EQ(heirs->edLevel0.Text(), "13");
    driver_.Click(heirs->btnLevelPrior0);
    EXPECT_EQ(heirs->edLevel0.Text(), "12");
    EXPECT_EQ(heirs->CDSKart.RecordCount(), 3);
    // Not while a heir is being entered.
    driver_.Click(heirs->btnNew);
    driver_.Click(heirs->btnLevelNext0);
    EXPECT_EQ(heirs->edLevel0.Text(), "12");
    // Drops the pending heir, which was what held the level in place.
    driver_.Click(heirs->btnEsc);
    heirs->Close();

    // A step of an upper level takes the levels below it to their first rows.
    auto plots = ui::MakeForm<TAgroAreasKart>();
    plots->Show();
    ASSERT_EQ(plots->edLevel2.Text(), "9");
    // From municipality 1 to 2, which has no locality: both lower levels and the area caption
    // become empty.
    driver_.Click(plots->btnLevelNext0);
    EXPECT_EQ(plots->edLevel0.Text(), "2");
    EXPECT_EQ(plots->edLevel1.Text(), "");
    EXPECT_EQ(plots->edLevel2.Text(), "");
    EXPECT_EQ(plots->PL.Caption(), "");
    driver_.Click(plots->btnLevelPrior0);
    EXPECT_EQ(plots->edLevel2.Text(), "9");
    // An empty caption means there is no massif to sum, while 0.00 means a massif whose plots add
    // up to nothing. Going back to massif 9 gives the second.
    EXPECT_EQ(plots->PL.Caption(), "0.00");
}

TEST_P(LandLeaseCards, TheRentKindKeepsItsUnitChosenByName) {
    auto card = ui::MakeForm<TARVnoskaFrm>();
    card->Show();
    // The list holds the three seeded units. The test stops here if it doesn't, since the choice
    // below needs one of them by name.
    ASSERT_EQ(card->Dim.Items().Count(), 3);
    // The unit can be changed only during an entry; while browsing, the box is disabled.
    EXPECT_FALSE(card->Dim.Enabled());
    driver_.Click(card->btnNew);
    EXPECT_EQ(card->Num.Text(), "1");
    EXPECT_TRUE(card->Dim.Enabled());
    driver_.SetText(card->Name, "Пшеница");
    // The position is looked up by the unit's name, so the order of the list doesn't matter to the
    // test.
    card->Dim.UserSelect(card->Dim.Items().IndexOf("килограм"));
    driver_.Click(card->btnOK);
    EXPECT_FALSE(card->Fl);
    // The row keeps the unit's Id, 2, and not the word shown in the box.
    EXPECT_EQ(Value("SELECT Dim FROM DBKart.ARVnoski WHERE Kod = 1").AsString(), "2");
    card->Close();

    // A second card has to read the row from the table, so the unit's name it shows must come from
    // turning the stored 2 back into a name.
    auto again = ui::MakeForm<TARVnoskaFrm>();
    again->Show();
    EXPECT_EQ(again->Name.Text(), "Пшеница");
    EXPECT_EQ(again->Dim.Text(), "килограм");
}

TEST_P(LandLeaseCards, ARowWithChildrenIsNotDeleted) {
    auto card = ui::MakeForm<TOb6tiniKart>();
    card->Show();
    EXPECT_EQ(card->Num.Text(), "1");
    // The answer is registered before the click, because the click opens the question and doesn't
    // return until it is answered.
    driver_.OnModal("MessageForm", driver_.PressButton("Yes"));
    driver_.Click(card->btnDel);
    // Municipality 1 is used by owners, a locality and a massif, so the deletion is refused even
    // after a Yes.
    EXPECT_EQ(driver_.LastMessage(), "Записът се използва и не може да бъде изтрит!");
    EXPECT_EQ(Number("SELECT count(*) FROM DBKart.ob6tini WHERE num = 1"), 1);

    // A new municipality: the first free number, its rent in grapes.
    driver_.Click(card->btnNew);
    EXPECT_EQ(card->Num.Text(), "3");
    driver_.SetText(card->Name, "Мелник");
    card->Grozde.SetChecked(true);
    driver_.Click(card->btnOK);
    EXPECT_EQ(Number("SELECT Grozde FROM DBKart.ob6tini WHERE num = 3"), 1);
    // While browsing the box is greyed for a rent not paid in grapes.
    EXPECT_TRUE(card->Grozde.Enabled());
    driver_.SetText(card->edFind, "1");
    EXPECT_FALSE(card->Grozde.Enabled());
    driver_.SetText(card->edFind, "3");
    driver_.OnModal("MessageForm", driver_.PressButton("Yes"));
    // Municipality 3 has just been added and nothing refers to it, so the same steps delete it.
    driver_.Click(card->btnDel);
    EXPECT_EQ(Number("SELECT count(*) FROM DBKart.ob6tini WHERE num = 3"), 0);
}

TEST_P(LandLeaseCards, AnInvalidPersonalNumberIsAWarning) {
    auto card = ui::MakeForm<TOwners>();
    card->Show();
    driver_.Click(card->btnNew);
    // Owners 12 and 13 exist, yet 1 is proposed: the first free number, not one more than the
    // highest.
    EXPECT_EQ(card->Num.Text(), "1");
    driver_.SetText(card->Ime, "Нов собственик");
    // Digits five and six of a personal number stand for the day, and there is no day 56, so the
    // number is invalid whatever its last digit.
    driver_.SetText(card->EGN, "1234567890");
    // No keeps the entry open without storing it. Yes, further down, stores the number just as it
    // was typed.
    driver_.OnModal("MessageForm", driver_.PressButton("No"));
    driver_.Click(card->btnOK);
    EXPECT_EQ(driver_.LastMessage(), "Невалидно ЕГН! Желаете ли да продължите?");
    EXPECT_TRUE(card->Fl);
    driver_.OnModal("MessageForm", driver_.PressButton("Yes"));
    driver_.Click(card->btnOK);
    EXPECT_FALSE(card->Fl);
    EXPECT_EQ(Value("SELECT EGN FROM DBKart.Owners WHERE Num = 1").AsString(), "1234567890");
}

TEST_P(LandLeaseCards, TheHeirsListPrintsEveryOwnersHeirsByOwnerName) {
    reporting::InstallPreviewWindow();
    auto card = ui::MakeForm<TNasledniciFRM>();
    card->Show();
    // Moves the card to owner 13 first, to show that the printed list covers both owners and not
    // just the one on screen.
    driver_.SetText(card->edLevel0, "13");
    driver_.Focus(card->Name);
    testkit::PreviewPages pages;
    std::string caption;
    // The catcher must be in place before the button is clicked, since the report opens its
    // preview during the click.
    testkit::CatchPreviewPages(driver_, pages, &caption);
    driver_.Click(card->btnRep);
    ASSERT_TRUE(pages);
    EXPECT_EQ(caption, "Картотека на наследниците(по собственици)");
    EXPECT_EQ(
        testkit::PrintedTexts(pages, "GroupText"),
        (std::vector<std::string>{"Собственик № 12 - Иван Петров", "Собственик № 13 - Мария"}));
    // Within an owner the heirs come by name, so number 2 is printed before 1. A NULL share prints
    // as an empty cell, not as 0.00 %.
    EXPECT_EQ(testkit::PrintedRows(pages, {"ColText1", "ColText2", "ColText5"}),
              (std::vector<std::string>{"2|Гергана|30.00 %", "1|Петър|50.00 %", "3|Стоян|",
                                        "1|Асен|10.00 %"}));
}

TEST_P(LandLeaseCards, OwnersAreImportedFromATextFile) {
    namespace fs = std::filesystem;
    // The process id and the mode in the name keep parallel runs, and the two modes of one run,
    // from writing to the same file.
    const fs::path file = fs::temp_directory_path() /
                          ("pelva_owners_" + std::to_string(::getpid()) + "_" +
                           std::to_string(GetParam() == testkit::Mode::Local ? 0 : 1) + ".csv");
    // The three lines stand for three cases: owner 12 exists already, owner 20 is new, and the
    // last line has no number. The stream is a temporary, so the file is closed and complete at
    // the end of the statement.
    std::ofstream(file) << "12;7501020018;Иван Петров-Стоянов;София\r\n"
                           "20;;Нов Човек;Варна\r\n"
                           ";;Без номер;Русе\r\n";
    // Set before the card is created, because the import button is expected to be visible as soon
    // as the card is shown.
    common::WriteRegSetting("ImportKart", "1");
    auto card = ui::MakeForm<TOwners>();
    card->Show();
    ASSERT_TRUE(card->ImportBTN.Visible());
    std::string title;
    driver_.OnOpenFile([&](const ui::OpenFileRequest& r) {
        title = r.Title;
        return file.string();
    });
    catalogs::ImportOutcome outcome;
    driver_.OnModal("fmKartImport", [&](ui::Form& f) {
        auto& imp = static_cast<catalogs::TfmKartImport&>(f);
        // The file's columns Num;EGN;Ime;Adres mapped to the card's fields.
        for (const auto& [column, field] :
             {std::pair{0, "Num"}, {1, "EGN"}, {2, "Ime"}, {3, "Adres"}})
            imp.TextGRID.SetCells(column, 1, field);
        // With the refresh on, a line whose number already exists updates that owner, which is why
        // owner 12 ends up with a new name and address.
        imp.cbRefresh.SetChecked(true);
        driver_.Click(imp.btnImport);
        // The outcome is copied while the dialog is still open; the checks run after it has
        // closed.
        outcome = imp.Outcome();
        // Ends the dialog if the import left it open, otherwise the click on ImportBTN would not
        // return.
        if (f.ModalResult() == ui::mrNone)
            f.SetModalResult(ui::mrCancel);
    });
    driver_.Click(card->ImportBTN);
    fs::remove(file);
    EXPECT_EQ(title, "Файл съдържащ данни за импортиране");
    // The updated owner 12 and the new owner 20 count as imported; the line without a number
    // counts as a type problem and adds no row.
    EXPECT_EQ(outcome.Imported, 2);
    EXPECT_EQ(outcome.TypeProblems, 1);
    EXPECT_EQ(Value("SELECT group_concat(Num || '=' || Ime || '/' || Adres, ' ') FROM "
                    "(SELECT * FROM DBKart.Owners ORDER BY Num)")
                  .AsString(),
              "12=Иван Петров-Стоянов/София 13=Мария/ 20=Нов Човек/Варна");
}

// The server keeps to the same rules whatever writes its rows.
TEST_P(LandLeaseCards, TheGenericRowWritesKeepTheRules) {
    // Runs one change on a freshly opened table and returns the text of the error, or "stored" if
    // the change went through. A rule that fails to refuse thus shows up as a plain text
    // difference.
    auto refusal = [](const char* table, const std::function<void(catalogs::KartRows&)>& change) {
        catalogs::KartRows rows;
        rows.SetTable("DBKart", table);
        rows.Open();
        try {
            change(rows);
        } catch (const core::Error& e) {
            return std::string(e.what());
        }
        return std::string("stored");
    };
    // 50 + 30 + 30 = 110 again, this time with no card to check it.
    EXPECT_EQ(refusal("Naslednici",
                      [](catalogs::KartRows& r) {
                          r.Append();
                          r.FieldByName("Owner").SetAsString("12");
                          r.FieldByName("Num").SetAsString("4");
                          r.FieldByName("Procent").SetAsFloat(30);
                          r.Post();
                      }),
              "Сборът от процентите на наследниците не може да надхвърля 100!");
    EXPECT_EQ(refusal("Owners",
                      [](catalogs::KartRows& r) {
                          // ASSERT_TRUE leaves just this lambda. If owner 12 were not found,
                          // nothing would be deleted, refusal would return "stored" and the
                          // comparison would fail as well.
                          ASSERT_TRUE(r.Locate("Num", {data::Value(12)}));
                          r.Delete();
                      }),
              "Записът се използва и не може да бъде изтрит!");
    EXPECT_EQ(refusal("agromas",
                      [](catalogs::KartRows& r) {
                          // The table has a single seeded massif, so the first row is massif 9
                          // with its rent of 40.
                          r.First();
                          r.Edit();
                          r.FieldByName("Renta").SetAsFloat(-1);
                          r.Post();
                      }),
              "Невалидни данни за числово поле!");
    EXPECT_EQ(refusal("AgroDogovori",
                      [](catalogs::KartRows& r) {
                          r.Append();
                          r.FieldByName("DogN").SetAsString("3");
                          r.FieldByName("DogB").SetAsString("01.10.2023");
                          // One day before the start.
                          r.FieldByName("DogE").SetAsString("30.09.2023");
                          r.Post();
                      }),
              "Крайната дата е преди началната!");
    // The refused writes must leave no trace: no contract was added and the rent is still 40.
    EXPECT_EQ(Number("SELECT count(*) FROM DBKart.AgroDogovori"), 0);
    EXPECT_EQ(Number("SELECT Renta FROM DBKart.agromas"), 40);
}

// Instantiates the TEST_P cases for the two modes; without it GoogleTest would have no parameter
// to run them with.
PELVA_BOTH_MODES(LandLeaseCards);

} // namespace land_lease_cards_test
} // namespace contracts
