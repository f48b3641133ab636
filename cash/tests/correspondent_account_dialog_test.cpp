// The correspondent-account dialog: the account's levels shown and named, the code checks, the
// keys of the level edits, the staged checks with the accounts exempt from them, OK and the open
// items of F9 (server mode) with the quantity and rate of a quantity account.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cash/TFBank22Lv.h"
#include "common/CatalogLookupImpl.h"
#include "common/WorkSession.h"
#include "ledger/OpenItemFetch.h"
#include "platform/core/Format.h"
#include "platform/data/Session.h"
#include "platform/ui/Keys.h"
#include "testing/FirmModes.h"
#include "testing/FirmSettings.h"
#include "testing/PickLists.h"
#include "testing/PostingLines.h"

namespace cash {
namespace correspondent_account_dialog_test {

using testkit::PostingLine;

// Calls the dialog's handlers directly on a form that is never shown: EnterAccount lays out the
// levels of an account, then the tests fill the edits and run the exit, key, OK or F9 handlers.
// The results are read from the captions, the edits, TAn, ModalResult and the message boxes. An
// account has to be entered first, since it decides which levels exist and how their codes are
// checked.
class CorrespondentAccountDialog : public testkit::FirmModes {
protected:
    void SetUp() override {
        FirmModes::SetUp();
        // The lookup is a member passed by address, so TearDown has to unregister it before the
        // fixture is destroyed.
        common::SetCatalogLookup(&lookup_);
        // An account's level letter leads to its catalogue: 411 has K first, K is named in MA and
        // points to Klienty, where code 15 is "Алфа ООД". The codes of M are in Man instead. Only
        // level 2 of 411 and 304 is marked True in AccRazchet, which is why F9 works there and is
        // refused on level 1.
        Exec("INSERT OR REPLACE INTO DBPelva.MA (Ma_Id, MA_Text, MA_Zip, MA_Mas) VALUES"
             " ('K', 'Контрагенти', 2, 'Klienty'), ('F', 'Фактури', 0, ''),"
             " ('M', 'Разходни центрове', 1, ''), ('P', 'Партиди', 0, '');"
             "INSERT OR REPLACE INTO DBPelva.Man (MAN_id, MAN_zid, MAN_Text) VALUES"
             " ('M', '5', 'Цех');"
             "UPDATE DBPelva.MS SET MS_Levels = 2, MS_L1 = 'K', MS_L2 = 'F', MS_Raz = 1"
             " WHERE Ms_id = '411';"
             "UPDATE DBPelva.MS SET MS_Levels = 1, MS_L1 = 'M' WHERE Ms_id = '501';"
             "UPDATE DBPelva.MS SET MS_Levels = 2, MS_L1 = 'K', MS_L2 = 'P', MS_KolYN = '1',"
             " MS_Raz = 1 WHERE Ms_id = '304';"
             "INSERT OR REPLACE INTO DBKart.Klienty (Id, Text_Text, BlockFl) VALUES"
             " ('15', 'Алфа ООД', 0), ('16', 'Блокиран ЕООД', 1);"
             "INSERT OR REPLACE INTO DBKont.AccRazchet (Smetka, L1, L2) VALUES ('411', 'False', "
             "'True'),"
             " ('304', 'False', 'True');");
        w_ = std::make_unique<TFBank22Lv>(nullptr);
        // Later than every posting line the tests add, all of which are from March 2012.
        w_->sDate = core::StrToDate("31.03.2012");
    }
    void TearDown() override {
        // Taken down in the reverse order of SetUp: the dialog goes while the lookup is still
        // registered.
        w_.reset();
        common::SetCatalogLookup(nullptr);
        FirmModes::TearDown();
    }
    void EnterAccount(const std::string& account) {
        // Setting the text moves no focus, so the exit handler is called by hand.
        w_->Accnt.SetText(account);
        w_->AccntExit();
    }
    // Runs f answering the message boxes it shows with OK; the texts shown.
    template <class F> std::vector<std::string> Shown(F f) {
        // The driver also keeps the messages of earlier steps, so only those added from this index
        // on are returned.
        const std::size_t before = driver_.Messages().size();
        // Queues enough answers for three boxes, whether or not f shows any.
        for (int i = 0; i < 3; ++i)
            driver_.OnModal("MessageForm", driver_.PressButton("OK"));
        f();
        std::vector<std::string> out;
        for (std::size_t i = before; i < driver_.Messages().size(); ++i)
            out.push_back(driver_.Messages()[i].Text);
        return out;
    }
    void Lines(const std::vector<PostingLine>& lines) {
        // The lines go straight into the firm's database, so a test must add them before it asks
        // for open items.
        auto firm = Server().OpenFirm();
        for (const auto& l : lines)
            testkit::AddPostingLine(firm->Db(), l);
    }

    common::CatalogLookupImpl lookup_;
    std::unique_ptr<TFBank22Lv> w_;
};

using Texts = std::vector<std::string>;

TEST_P(CorrespondentAccountDialog, TheAccountShowsExactlyItsLevels) {
    EnterAccount("411");
    EXPECT_TRUE(w_->Edit1.Visible());
    EXPECT_TRUE(w_->Edit2.Visible());
    EXPECT_FALSE(w_->Edit3.Visible());
    EXPECT_FALSE(w_->Edit5.Visible());
    EXPECT_EQ(w_->Text1.Caption(), "K - Контрагенти");
    EXPECT_EQ(w_->Text2.Caption(), "F - Фактури");
    EXPECT_FALSE(w_->KolEdit.Visible());
    EXPECT_FALSE(w_->LL0.Caption().empty());

    // An unknown account must also clear what 411 left behind, or its levels could be filled in
    // for an account that does not exist.
    EXPECT_EQ(Shown([&] { EnterAccount("999"); }), Texts{"Не съществува такава сметка!"});
    EXPECT_FALSE(w_->Edit1.Visible());
    EXPECT_FALSE(w_->Edit2.Visible());
    EXPECT_EQ(w_->LL0.Caption(), "");
}

TEST_P(CorrespondentAccountDialog, EachCodeIsCheckedInItsLevelsCatalogue) {
    EnterAccount("501");
    w_->Edit1.SetText("5");
    EXPECT_TRUE(Shown([&] { w_->EditExit(1); }).empty());
    EXPECT_EQ(w_->Ll1.Caption(), "Цех");
    // A refused code is emptied together with its name, so the "Цех" of code 5 does not stay
    // beside it.
    w_->Edit1.SetText("77");
    EXPECT_EQ(Shown([&] { w_->EditExit(1); }), Texts{"Кодът не е намерен!"});
    EXPECT_EQ(w_->Edit1.Text(), "");
    EXPECT_EQ(w_->Ll1.Caption(), "");
    // The code is bound: a quote in it finds nothing.
    w_->Edit1.SetText("5' OR '1'='1");
    EXPECT_EQ(Shown([&] { w_->EditExit(1); }), Texts{"Кодът не е намерен!"});

    EnterAccount("411");
    w_->Edit1.SetText("15");
    w_->EditExit(1);
    EXPECT_EQ(w_->Ll1.Caption(), "Алфа ООД");
    // Code 16 does exist in Klienty, but its BlockFl is 1, so it gets a message of its own and is
    // emptied like an unknown code.
    w_->Edit1.SetText("16");
    EXPECT_EQ(Shown([&] { w_->EditExit(1); }), Texts{"Избраният контрагент е БЛОКИРАН!"});
    EXPECT_EQ(w_->Edit1.Text(), "");
}

TEST_P(CorrespondentAccountDialog, PlusRecallsThePreviousRowsCodeAndMinusIsRefusedInLevelOne) {
    EnterAccount("411");
    // TAn counts from 0 and the edits from 1, so TAn[1] belongs to Edit2.
    w_->TAn[1] = "1500";
    char32_t key = U'+';
    w_->Edit1KeyPress(w_->Edit2, key);
    // The handler changes the key in place; zero means the plus was consumed and is not typed
    // after the recalled code.
    EXPECT_EQ(key, 0u);
    EXPECT_EQ(w_->Edit2.Text(), "1500");
    key = U'-';
    w_->Edit1KeyPress(w_->Edit1, key);
    EXPECT_EQ(key, 0u);
    // Set again because the previous call zeroed it. The same handler lets the minus through in
    // Edit2, so the edit passed in decides.
    key = U'-';
    w_->Edit1KeyPress(w_->Edit2, key);
    EXPECT_EQ(key, U'-');
}

TEST_P(CorrespondentAccountDialog, OkNeedsTheLevelsAndAQuantityOrValue) {
    EnterAccount("411");
    w_->Edit1.SetText("15");
    w_->Edit2.SetText("1500");
    w_->VEdit.SetText("0");
    EXPECT_EQ(Shown([&] { w_->BtnOkClick(); }), Texts{"Количество и стойност са 0!"});
    // A result of 0 means that the refused OK did not close the dialog.
    EXPECT_EQ(w_->ModalResult(), 0);
    w_->VEdit.SetText("5");
    EXPECT_TRUE(Shown([&] { w_->BtnOkClick(); }).empty());
    EXPECT_EQ(w_->ModalResult(), ui::mrOk);
    // An accepted OK copies the level edits into TAn, from where the caller can read them.
    EXPECT_EQ(w_->TAn[0], "15");
    EXPECT_EQ(w_->TAn[1], "1500");
    w_->BtnCancelClick();
    EXPECT_EQ(w_->ModalResult(), 2);
}

TEST_P(CorrespondentAccountDialog, OnlyAnAccountListedInTheSettingIsExemptFromTheLevelCheck) {
    struct Case {
        const char* List;
        Texts OnValue;
    };
    // The first list contains "411" only as part of "4111", so entries must be compared whole and
    // not searched as text. The last one shows that blanks around an entry do not count.
    const Case cases[] = {
        {"4111,501", {"Не е въведено първо аналичино ниво!"}}, // "411" is not "4111"
        {"411,501", {}},
        {" 501 , 411 ", {}},
    };
    for (const Case& c : cases) {
        testkit::SetFirmSetting(Server(), 1, 707, 7073, 13, c.List);
        EnterAccount("411");
        // The exemption applies to this check, made on the way to the value field.
        EXPECT_EQ(Shown([&] { w_->checkFields(w_->VEdit); }), c.OnValue) << c.List;
        // With a value of 5 the zero check cannot fire, so the message that follows is about the
        // missing level. OK demands that level even from a listed account.
        w_->VEdit.SetText("5");
        EXPECT_EQ(Shown([&] { w_->BtnOkClick(); }), Texts{"Не е въведено първо аналичино ниво!"})
            << c.List;
    }
}

TEST_P(CorrespondentAccountDialog, F9OnTheLastLevelPutsTheOpenItemsRemainderIntoTheValue) {
    // Item 1500 has 120 debit less 20 credit, so 100 stays open. Item 1501 has 80 less 80, so it
    // is settled and must not be offered.
    Lines({{"411", "15", "1500", "", "", "", "2012-03-01", 120, 0},
           {"411", "15", "1500", "", "", "", "2012-03-20", 0, 20},
           {"411", "15", "1501", "", "", "", "2012-03-02", 80, 0},
           {"411", "15", "1501", "", "", "", "2012-03-05", 0, 80}});
    auto& work = common::WorkSession();
    // The work session can outlive a test, so a table of open items from an earlier one is dropped
    // first.
    if (work.TableExists("Temp", ledger::kOpenItemsTable))
        work.Db().Execute(std::string("DROP TABLE Temp.") + ledger::kOpenItemsTable);
    EnterAccount("411");
    w_->Edit1.SetText("15");
    std::vector<std::string> offered;
    testkit::AnswerPickList(driver_, "Id", offered, data::Value("1500"));
    w_->PickOpenItemForLevel(2);
    EXPECT_EQ(offered, Texts{"1500"});
    EXPECT_EQ(w_->Edit2.Text(), "1500");
    EXPECT_EQ(w_->VEdit.Text(), core::FormatFloat("#,##0.00", 100.0));

    offered.clear();
    // No value is given to pick this time, and the 100.00 of the first pick must not remain.
    testkit::AnswerPickList(driver_, "Id", offered);
    w_->PickOpenItemForLevel(2);
    EXPECT_EQ(w_->VEdit.Text(), "");

    // Counted beforehand so that exactly one new message can be proved; level 1 of 411 is False in
    // AccRazchet.
    const std::size_t before = driver_.Messages().size();
    w_->PickOpenItemForLevel(1);
    ASSERT_EQ(driver_.Messages().size(), before + 1);
    EXPECT_EQ(driver_.Messages().back().Text, "Сметката не е настроена като разчетна до ниво 1");
}

TEST_P(CorrespondentAccountDialog, F9OnAQuantityAccountFillsQuantityAndRateUnlessNoQuantity) {
    // Both items have 10 open in value, but A has no quantity and B has 4.
    Lines({{"304", "15", "A", "", "", "", "2012-03-01", 10, 0, 0, 0},
           {"304", "15", "B", "", "", "", "2012-03-01", 10, 0, 4, 0}});
    struct Case {
        const char* Item;
        std::string Quantity;
        std::string Rate;
    };
    // For B the rate is 10 / 4 = 2.5. For A there is nothing to divide by, so the rate stays empty
    // while the quantity shows a formatted zero.
    const Case cases[] = {
        {"A", core::FormatFloat("#,##0.000", 0.0), ""},
        {"B", core::FormatFloat("#,##0.000", 4.0), core::FormatFloat("#,##0.0000", 2.5)},
    };
    for (const Case& c : cases) {
        EnterAccount("304");
        ASSERT_TRUE(w_->KolEdit.Visible());
        w_->Edit1.SetText("15");
        std::vector<std::string> offered;
        testkit::AnswerPickList(driver_, "Id", offered, data::Value(c.Item));
        w_->PickOpenItemForLevel(2);
        EXPECT_EQ(w_->VEdit.Text(), core::FormatFloat("#,##0.00", 10.0)) << c.Item;
        EXPECT_EQ(w_->KolEdit.Text(), c.Quantity) << c.Item;
        EXPECT_EQ(w_->VKurs.Text(), c.Rate) << c.Item;
    }
}

PELVA_BOTH_MODES(CorrespondentAccountDialog);

} // namespace correspondent_account_dialog_test
} // namespace cash
