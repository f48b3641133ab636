// The card-file base window on both roads: numbering of new codes, the pending-edit guard,
// saving with the last key, the code checks, and the server's write right.
#include <gtest/gtest.h>

#include "catalogs/TFmKart.h"
#include "common/ClientSession.h"
#include "common/Settings.h"
#include "platform/ui/Application.h"
#include "testing/FirmModes.h"

namespace catalogs {
namespace fm_kart_test {

// Exercises the card-file base through two small windows, one on a table made for the tests and
// one on the credit limits. Constructors bind fields to columns, Show opens the data, and the
// tests then follow the edit from "new" or "edit" to a save, a refusal or a cancel. Fl and
// KartState tell whether an edit is pending, and PostResult how the last save ended. The key of
// the last card is kept in the session, so it passes from one window to the next.
class TestCard : public TFmKart {
public:
    explicit TestCard(ui::Component* owner) : TFmKart(owner, "TestCard") {
        // The extension and the letter case do not matter: the base makes "TESTKART" of it, the
        // name under which SetUp stores the numbering rule.
        tbKart.TableName = "TestKart.DB";
        Name.SetTag(100);
        Cena.SetTag(100);
        BindField(Name, "Text_Text");
        BindField(Cena, "Cena");
    }
    ui::Edit Name{this, "Name"};
    ui::Edit Cena{this, "Cena"};
};

// Works on a table of the firm with its own rights, which the write-right test needs. Its key
// column is Cust and not Id, and it is not named here.
class LimitCard : public TFmKart {
public:
    explicit LimitCard(ui::Component* owner) : TFmKart(owner, "LimitCard") {
        tbKart.TableName = "ZUQLimit_Kart";
        Limit.SetTag(100);
        BindField(Limit, "Limit");
    }
    ui::Edit Limit{this, "Limit"};
};

class FmKart : public testkit::FirmModes {
protected:
    // The numbering row asks for codes of 6 characters that start with A and have a number from 1
    // to 999, so A00999 is the last one allowed.
    void SetUp() override {
        FirmModes::SetUp();
        Exec("CREATE TABLE DBKart.TestKart (Id VARCHAR(10) NOT NULL PRIMARY KEY,"
             " Text_Text VARCHAR(60), Cena REAL);"
             "INSERT INTO DBKart.TestKart VALUES ('A00001', 'Първа', 1.5),"
             " ('A00002', 'Втора', 2.5);"
             "INSERT INTO DBKart.KartPrefix VALUES ('TESTKART', 6, 'A', 1, 999);");
        // Without this a card could open on the key remembered by an earlier test, while many
        // checks expect A00001.
        common::CurrentSession().LastCardKey.clear();
    }
    template <class T> ui::Owned<T> Open() {
        auto card = ui::MakeForm<T>();
        card->Show();
        return card;
    }
    // Makes a null or missing value visible as "(null)", so it cannot pass for an empty text.
    std::string Stored(const std::string& sql) {
        const auto v = Value(sql);
        return v.IsNull() ? "(null)" : v.AsString();
    }
};

TEST_P(FmKart, NewCardTakesTheFirstFreeCodeAndSavesIt) {
    auto card = Open<TestCard>();
    EXPECT_EQ(card->KartTableName, "TESTKART");
    EXPECT_TRUE(card->FireBirdFL);
    EXPECT_EQ(card->Prefix, "A");
    EXPECT_EQ(card->razriad, 6);
    // Outside an edit the fields are locked. The same fields are checked again after "new" and
    // after the save.
    EXPECT_TRUE(card->Name.ReadOnly());
    EXPECT_TRUE(card->Num.ReadOnly());

    driver_.Click(card->btnNew);
    EXPECT_EQ(card->Num.Text(), "A00003");
    EXPECT_EQ(card->KartState, 1);
    EXPECT_TRUE(card->Fl);
    EXPECT_FALSE(card->btnEdit.Enabled());
    EXPECT_FALSE(card->btnDel.Enabled());
    EXPECT_FALSE(card->plFind.Enabled());
    EXPECT_FALSE(card->Name.ReadOnly());
    EXPECT_FALSE(card->Num.ReadOnly());
    // the new card starts as a copy of the current one
    EXPECT_EQ(card->Name.Text(), "Първа");

    // A second "new" during the edit is refused and must leave the code and the state as they
    // were.
    driver_.Click(card->btnNew);
    EXPECT_EQ(driver_.LastMessage(), "Направете запис или отказ!");
    EXPECT_EQ(card->Num.Text(), "A00003");
    EXPECT_EQ(card->KartState, 1);

    driver_.SetText(card->Name, "Трета");
    driver_.SetText(card->Cena, "3.25");
    driver_.Click(card->btnOK);
    EXPECT_EQ(card->PostResult, 0);
    EXPECT_FALSE(card->Fl);
    EXPECT_EQ(card->KartState, 0);
    EXPECT_TRUE(card->Name.ReadOnly());
    EXPECT_EQ(common::CurrentSession().LastCardKey, "A00003");
    EXPECT_EQ(Stored("SELECT Text_Text || '/' || Cena FROM DBKart.TestKart WHERE Id = 'A00003'"),
              "Трета/3.25");
    // The first window is closed and freed, so the second one can learn the code only from the
    // session.
    card->Close();
    card.reset();

    // opened again, the card stands on the saved code
    auto again = Open<TestCard>();
    EXPECT_EQ(again->Num.Text(), "A00003");
    EXPECT_EQ(again->Name.Text(), "Трета");
}

TEST_P(FmKart, TheCardOpensOnTheNearestCodeWhenTheLastOneIsGone) {
    // The key sorts after A00001 and before A00002, so the next code up is taken. "Z" lies past
    // the end, where there is no next code, and the last row is used.
    common::CurrentSession().LastCardKey = "A00001X";
    auto card = Open<TestCard>();
    EXPECT_EQ(card->Num.Text(), "A00002");
    common::CurrentSession().LastCardKey = "Z";
    auto last = Open<TestCard>();
    EXPECT_EQ(last->Num.Text(), "A00002");
}

TEST_P(FmKart, CodeChecksAndKeyFilter) {
    auto card = Open<TestCard>();
    driver_.Click(card->btnNew);
    // A01000 has the right prefix, but 1000 is above 999. B00004 has a fitting number under a
    // wrong prefix. A null message marks a code that must be accepted.
    struct {
        const char* Code;
        const char* Message;
    } cases[] = {
        {"A00001", "Съществуващ код"},
        {"A01000", "Въведеният код е извън заложения диапазон!"},
        {"B00004", "Въведеният код е извън заложения диапазон!"},
        {"A00009", nullptr},
    };
    for (const auto& c : cases) {
        const auto before = driver_.Messages().size();
        // The check runs when the focus leaves Num, so each round enters the field, sets the code
        // and moves on. After a refusal the focus is back in Num.
        driver_.Focus(card->Num);
        card->Num.SetText(c.Code);
        driver_.Focus(card->Name);
        if (c.Message) {
            EXPECT_EQ(driver_.LastMessage(), c.Message) << c.Code;
            EXPECT_EQ(card->ActiveControl(), &card->Num) << c.Code;
        } else {
            EXPECT_EQ(driver_.Messages().size(), before) << c.Code;
        }
    }
    driver_.Focus(card->Num);
    card->Num.SetText("");
    // Typed key by key so that the filter sees each character: *, /, @ and the backslash all
    // become "-". The field is emptied first, as the whole text is compared.
    driver_.TypeText(*card, "A*1/2@3\\");
    EXPECT_EQ(card->Num.Text(), "A-1-2-3-");
}

TEST_P(FmKart, AnUnreadableNumberIsRefusedAndCancelRestoresTheRow) {
    auto card = Open<TestCard>();
    driver_.Click(card->btnEdit);
    EXPECT_EQ(card->KartState, 2);
    EXPECT_TRUE(card->Num.ReadOnly());
    driver_.SetText(card->Name, "Променена");
    // The name is valid and the price is not. The name must stay unstored too, since the row is
    // saved as a whole or not at all.
    driver_.SetText(card->Cena, "abc");
    driver_.Click(card->btnOK);
    EXPECT_EQ(driver_.LastMessage(), "Невалиден тип на данните!");
    EXPECT_TRUE(card->Fl);
    EXPECT_EQ(card->ActiveControl(), &card->Cena);
    EXPECT_EQ(Stored("SELECT Text_Text FROM DBKart.TestKart WHERE Id = 'A00001'"), "Първа");

    // a user's close is refused while the edit is pending
    card->Close();
    EXPECT_EQ(driver_.LastMessage(), "Направете запис или отказ!");
    EXPECT_TRUE(card->Visible());

    driver_.Click(card->btnEsc);
    EXPECT_FALSE(card->Fl);
    EXPECT_EQ(card->Name.Text(), "Първа");
    EXPECT_EQ(card->Cena.Text(), "1.5");
}

TEST_P(FmKart, GoToFieldButtonsAndCallersPositionOrPresetACard) {
    // Leaves a gap between A00002 and A00010, so that a search for A00003 has to land on a
    // neighbour.
    Exec("INSERT INTO DBKart.TestKart VALUES ('A00010', 'Десета', 10);");
    auto card = Open<TestCard>();
    EXPECT_EQ(card->Num.Text(), "A00001");
    driver_.SetText(card->edFind, "A00003");
    EXPECT_EQ(card->Num.Text(), "A00010"); // the nearest code
    // From A00010 one step back is A00002 and one step forward is A00010 again.
    driver_.Click(card->btnPrior);
    EXPECT_EQ(card->Num.Text(), "A00002");
    driver_.Click(card->btnNext);
    EXPECT_EQ(card->Name.Text(), "Десета");
    card->GoToKey("A00002");
    EXPECT_EQ(card->Name.Text(), "Втора");

    // Starts a new card with a code and a name given by the caller. It is still an ordinary
    // pending edit and is stored by OK.
    card->PresetNewCard("A00020", "Двадесета");
    EXPECT_EQ(card->KartState, 1);
    EXPECT_EQ(card->Num.Text(), "A00020");
    EXPECT_EQ(card->Name.Text(), "Двадесета");
    driver_.Click(card->btnOK);
    EXPECT_EQ(Stored("SELECT Text_Text FROM DBKart.TestKart WHERE Id = 'A00020'"), "Двадесета");
}

TEST_P(FmKart, AModelessCardFreesItselfAndRemembersItsRow) {
    // The application owns this window, not the test. The Ref turns empty when the window is
    // destroyed, which makes the check below possible.
    ui::Ref<TestCard> card = &ui::CreateForm<TestCard>(ui::App());
    card->Show();
    card->GoToKey("A00002");
    card->Close();
    // The window is not destroyed inside Close but when the messages are processed, so they have
    // to run before the check.
    driver_.ProcessMessages();
    EXPECT_FALSE(card);
    EXPECT_EQ(common::CurrentSession().LastCardKey, "A00002");
}

TEST_P(FmKart, AForcedShutdownCancelsThePendingEdit) {
    auto card = Open<TestCard>();
    driver_.Click(card->btnEdit);
    driver_.SetText(card->Name, "Недовършена");
    const auto before = driver_.Messages().size();
    // This alone separates the case from an ordinary Close, which is refused while an edit is
    // pending. Now the edit is dropped without a message.
    ui::App().Terminate();
    card->Close();
    EXPECT_EQ(driver_.Messages().size(), before);
    EXPECT_FALSE(card->Visible());
    EXPECT_FALSE(card->Fl);
    EXPECT_EQ(card->CDSKart.State(), data::DataSetState::Browse);
    EXPECT_EQ(Stored("SELECT Text_Text FROM DBKart.TestKart WHERE Id = 'A00001'"), "Първа");
}

TEST_P(FmKart, DeleteAsksFirst) {
    auto card = Open<TestCard>();
    // "No" comes first, so the count of 2 shows that the question can really stop the deletion.
    driver_.OnModal("MessageForm", driver_.PressButton("No"));
    driver_.Click(card->btnDel);
    EXPECT_EQ(Stored("SELECT count(*) FROM DBKart.TestKart"), "2");
    driver_.OnModal("MessageForm", driver_.PressButton("Yes"));
    driver_.Click(card->btnDel);
    EXPECT_EQ(Stored("SELECT count(*) FROM DBKart.TestKart"), "1");
    // The deleted row was A00001, so the card moves to the one that remains.
    EXPECT_EQ(card->Num.Text(), "A00002");
}

TEST_P(FmKart, UsersOfTheListLoseTheEditingButtonsAndImportNeedsTheRegistryValue) {
    // The list mixes a comma and a semicolon as separators. With "3" alone the buttons come back,
    // so the user logged in here is one of the other two entries. Both values are set before a
    // window is opened, and a second window is used for the changed ones.
    common::SetNastr(4, 702, 755, 606, "3,1;7");
    common::WriteRegSetting("ImportKart", "1");
    auto card = Open<TestCard>();
    EXPECT_FALSE(card->btnNew.Enabled());
    EXPECT_FALSE(card->btnEdit.Enabled());
    EXPECT_FALSE(card->btnDel.Enabled());
    EXPECT_TRUE(card->ImportBTN.Visible());
    common::SetNastr(4, 702, 755, 606, "3");
    common::WriteRegSetting("ImportKart", "0");
    auto other = Open<TestCard>();
    EXPECT_TRUE(other->btnNew.Enabled());
    EXPECT_FALSE(other->ImportBTN.Visible());
}

class FmKartRights : public FmKart {
protected:
    // The right is granted at first, because the card must be able to open its table before the
    // test takes the right away.
    void Prepare(testkit::TestServer& server) override {
        server.AddUser(12, "Иван Петров", "x1234", false, {appserver::kDemoFirmId}, false);
        server.FirmExec("INSERT INTO DBPelva.Prava VALUES (12, 4, 702, 7952);"
                        "INSERT INTO DBKart.ZUQLimit_Kart VALUES ('15', 1000);");
    }
    testkit::Login WhoLogsIn() const override { return {12, "x1234", appserver::kDemoFirmId}; }
};

TEST_P(FmKartRights, WithoutTheWriteRightNothingIsStoredAndTheEditStaysOpen) {
    auto card = Open<LimitCard>();
    ASSERT_TRUE(card->CDSKart.Active());
    // Removed after the table is open, so it is the save that meets the refusal. The server looks
    // at the rights at the time of the write, not just at login.
    Exec("DELETE FROM DBPelva.Prava WHERE Spotr_Id = 12;");
    driver_.Click(card->btnNew);
    driver_.SetText(card->Num, "16");
    driver_.SetText(card->Limit, "500");
    driver_.Click(card->btnOK);
    EXPECT_EQ(card->PostResult, 1);
    EXPECT_EQ(driver_.LastMessage(), "Нямате право на запис в таблица ZUQLimit_Kart");
    EXPECT_TRUE(card->Fl);
    // The data set keeps the unsaved row in the insert state, which lets the second OK send it
    // without typing it again.
    EXPECT_EQ(card->CDSKart.State(), data::DataSetState::Insert);
    EXPECT_EQ(Stored("SELECT count(*) FROM DBKart.ZUQLimit_Kart WHERE Cust = '16'"), "0");

    // with the right given back the same row is stored
    Exec("INSERT INTO DBPelva.Prava VALUES (12, 4, 702, 7952);");
    driver_.Click(card->btnOK);
    EXPECT_EQ(card->PostResult, 0);
    EXPECT_EQ(Stored("SELECT \"Limit\" FROM DBKart.ZUQLimit_Kart WHERE Cust = '16'"), "500");
}

// Each fixture is instantiated by itself; the rights tests would not run through the line of their
// base.
PELVA_BOTH_MODES(FmKart);
PELVA_BOTH_MODES(FmKartRights);

} // namespace fm_kart_test
} // namespace catalogs
