// The account dialogs over the firm's chart of accounts in both modes: presets from the current
// account selection, the account and code checks, and the one-account and level dialogs.
#include <gtest/gtest.h>

#include "common/CatalogLookupImpl.h"
#include "common/ClientSession.h"
#include "common/KartLookup.h"
#include "common/PostingSchemes.h"
#include "common/ReportSteps.h"
#include "common/ShellHooks.h"
#include "reporting/AccountAsks.h"
#include "reporting/ReportStepInstall.h"
#include "reporting/StepDialog.h"
#include "reporting/TFormAcc.h"
#include "reporting/TFormAccount.h"
#include "testing/FirmModes.h"

namespace reporting {
namespace account_dialogs_test {

// Each test queues its answers with OnModal before the call that opens the dialog; the callback
// then runs while that call is waiting, and the returned values are checked afterwards. The
// catalog lookup, the error shower and the session's current account are global, so SetUp and
// TearDown install and clear them around every test.
class AccountDialogs : public testkit::FirmModes {
protected:
    void SetUp() override {
        FirmModes::SetUp();
        common::SetCatalogLookup(&lookup_);
        // Coded errors are collected by number instead of shown, so a test can check which error
        // came and how often.
        common::SetCodedErrorShower(
            [this](int code, const std::string&) { codedErrors_.push_back(code); });
        // 411 with three levels: clients coded in Man, a free level and one without a name.
        Exec("DELETE FROM DBPelva.MS WHERE Ms_id = '411';"
             "INSERT INTO DBPelva.MS (Ms_id, MS_Text, MS_Levels, MS_L1, MS_L2, MS_L3) VALUES"
             " ('411', 'Клиенти', 3, '11', '12', '13');"
             "INSERT INTO DBPelva.MA (Ma_Id, MA_Text, MA_Zip) VALUES ('11', 'Клиент', 1),"
             " ('12', 'Договор', 0), ('13', 'Обект', 0);"
             "INSERT INTO DBPelva.Man (MAN_id, MAN_zid, MAN_Text) VALUES ('11', 'A1', 'Алфа');");
    }
    // Both hooks refer to this fixture, one through the captured this and one through the address
    // of lookup_, so they must be cleared before the object goes. The current account is reset so
    // that one test's presets don't reach the next.
    void TearDown() override {
        common::SetCodedErrorShower(nullptr);
        common::SetCatalogLookup(nullptr);
        common::CurrentSession().CurrentAccount = {};
        FirmModes::TearDown();
    }

    // Registered by address in SetUp, so it has to live as long as the hook is set.
    common::CatalogLookupImpl lookup_;
    // The codes in the order they were raised.
    std::vector<int> codedErrors_;
};

// Enter moves on as Tab does: from an account with levels to its first level, from one without
// levels to OK, which the next Enter presses.
TEST_P(AccountDialogs, EnterMovesOnToTheLevelsOrToOk) {
    // The row is deleted first so that the insert can't meet an existing 609. Zero levels is the
    // point of this account: Enter has no level field to go to.
    Exec("DELETE FROM DBPelva.MS WHERE Ms_id = '609';"
         "INSERT INTO DBPelva.MS (Ms_id, MS_Text, MS_Levels) VALUES ('609', 'Други', 0);");
    std::string account;
    Analytics an;
    // Starts at -1 so that the 0 expected at the end proves the dialog wrote it.
    int levels = -1;
    driver_.OnModal("TFormAccount", [&](ui::Form& f) {
        auto& d = static_cast<TFormAccount&>(f);
        driver_.SetText(d.Sm, "411");
        driver_.PressKey(f, ui::VK_RETURN);
        EXPECT_EQ(f.ActiveControl(), &d.Zip1);
        // The account is changed after the levels of 411 were shown, so Enter must follow the new
        // account's levels, not the old ones.
        driver_.SetText(d.Sm, "609");
        driver_.PressKey(f, ui::VK_RETURN);
        EXPECT_EQ(f.ActiveControl(), &d.BitBtn1) << f.ActiveControl()->Name();
        // The focus is on OK now, so this Enter ends the dialog and gives kStepOk.
        driver_.PressKey(f, ui::VK_RETURN);
    });
    EXPECT_EQ(AskAccountAnalyticsStep("Сметка", account, an, levels, true, core::DateTime{}),
              kStepOk);
    EXPECT_EQ(account, "609");
    EXPECT_EQ(levels, 0);
}

TEST_P(AccountDialogs, PresetsFixedOrEditable) {
    // Presets the account and its first level only; the other four levels are empty and must stay
    // editable.
    common::CurrentSession().CurrentAccount = {"411", "A1", "", "", "", ""};
    struct Case {
        bool allowEdit;
    };
    // The account, levels and count are declared inside the loop, so the second case doesn't start
    // from the first one's answers.
    for (const Case c : {Case{false}, Case{true}}) {
        SCOPED_TRACE(c.allowEdit);
        std::string account = "411";
        Analytics an;
        int levels = 0;
        driver_.OnModal("TFormAccount", [&](ui::Form& f) {
            auto& d = static_cast<TFormAccount&>(f);
            EXPECT_EQ(d.Sm.Enabled(), c.allowEdit);
            EXPECT_EQ(d.SmL.Caption(), "Клиенти");
            EXPECT_EQ(d.L1.Caption(), "Клиент");
            EXPECT_EQ(d.L2.Caption(), "Договор");
            EXPECT_EQ(d.L3.Caption(), "Обект");
            // 411 has three levels, so the third field is the last one visible.
            EXPECT_TRUE(d.Zip3.Visible());
            EXPECT_FALSE(d.Zip4.Visible());
            EXPECT_EQ(d.Zip1.Text(), "A1"); // the preset survives the first check
            // A level filled from the preset follows the flag just as the account does.
            EXPECT_EQ(d.Zip1.Enabled(), c.allowEdit);
            EXPECT_TRUE(d.Zip2.Enabled()); // empty: left editable
            driver_.SetText(d.Zip2, "Д-7");
            driver_.Click(d.BitBtn1);
        });
        EXPECT_TRUE(AskAccountAnalyticsEx("Сметка", account, an, levels, true, core::DateTime{},
                                          c.allowEdit, false));
        EXPECT_EQ(account, "411");
        // The preset first level and the typed second one come back together; the third was left
        // blank, and the account has no fourth or fifth.
        EXPECT_EQ(an, (Analytics{"A1", "Д-7", "", "", ""}));
        EXPECT_EQ(levels, 3);
    }

    // The step variant fixes a preset account whatever AllowEdit says.
    std::string account = "411";
    Analytics an;
    int levels = 0;
    // The call below passes true for AllowEdit, yet the account field is disabled. Escape then has
    // to come back as kStepExit.
    driver_.OnModal("TFormAccount", [&](ui::Form& f) {
        EXPECT_FALSE(static_cast<TFormAccount&>(f).Sm.Enabled());
        driver_.PressKey(f, ui::VK_ESCAPE);
    });
    EXPECT_EQ(AskAccountAnalyticsExStep("Сметка", account, an, levels, true, true, core::DateTime{},
                                        true, false),
              kStepExit);
}

// The checks run when a field is left, so the test moves the focus to trigger them. It goes
// through a wrong code, the unchecked "0", a good code, free text, and then an account that
// doesn't exist.
TEST_P(AccountDialogs, AccountAndCodeChecks) {
    std::string account = "411";
    Analytics an;
    int levels = 0;
    driver_.OnModal("TFormAccount", [&](ui::Form& f) {
        auto& d = static_cast<TFormAccount&>(f);
        EXPECT_EQ(f.ActiveControl(), &d.Zip1);
        // No "ZZ" was inserted in Man for catalog 11, so leaving the field raises error 300,
        // empties it and brings the focus back to it.
        driver_.SetText(d.Zip1, "ZZ");
        driver_.Focus(d.Zip2);
        EXPECT_EQ(codedErrors_, std::vector<int>{300});
        EXPECT_EQ(d.Zip1.Text(), "");
        EXPECT_EQ(f.ActiveControl(), &d.Zip1);
        driver_.SetText(d.Zip1, "0"); // not checked
        driver_.Focus(d.Zip2);
        // Still one error, the one from "ZZ": the "0" added none.
        EXPECT_EQ(codedErrors_.size(), 1u);
        driver_.SetText(d.Zip1, "A1");
        driver_.Focus(d.Zip2);
        // A code that is found shows its name beside the field.
        EXPECT_EQ(d.TL1.Caption(), "Алфа");
        // The second level is a free one, so text that is in no catalog is accepted.
        driver_.SetText(d.Zip2, "свободен");
        // Going back to the account and leaving it again clears the typed levels, even though the
        // account is the same.
        driver_.Focus(d.Sm);
        driver_.Focus(d.Zip1); // the account left again, unchanged
        EXPECT_EQ(d.Zip1.Text(), "");
        EXPECT_EQ(d.Zip2.Text(), "");
        driver_.Focus(d.Sm);
        // An unknown account gives the message, is emptied and takes its level fields away. The
        // focus returns to it although the test asked for the OK button.
        driver_.SetText(d.Sm, "999");
        driver_.Focus(d.BitBtn1);
        EXPECT_EQ(driver_.LastMessage(), "Липсва такава сметка!");
        EXPECT_EQ(d.Sm.Text(), "");
        EXPECT_FALSE(d.Zip1.Visible());
        EXPECT_EQ(f.ActiveControl(), &d.Sm);
        driver_.Click(d.BitBtn2);
    });
    // The account went in as "411" and comes back empty in spite of the cancel, because the check
    // of "999" had emptied the field.
    EXPECT_FALSE(AskAccountAnalytics("Сметка", account, an, levels));
    EXPECT_EQ(account, ""); // written always
}

TEST_P(AccountDialogs, OneAccountAndTheLevelNumber) {
    std::string account = " ";
    driver_.OnModal("TFormAcc", [&](ui::Form& f) {
        auto& d = static_cast<TFormAcc&>(f);
        EXPECT_EQ(d.Acc.Text(), ""); // a blank account is no preset
        // "4119" begins with an existing account but isn't one itself: OK gives the message and
        // the dialog stays open for the second try.
        driver_.SetText(d.Acc, "4119");
        driver_.Click(d.BitBtn1);
        EXPECT_EQ(driver_.LastMessage(), "Липсва такава сметка!");
        driver_.SetText(d.Acc, "411");
        driver_.Click(d.BitBtn1);
        EXPECT_EQ(d.AccL.Caption(), "Клиенти");
    });
    EXPECT_TRUE(AskAccount("Сметка", account));
    EXPECT_EQ(account, "411");

    int level = 0;
    // The level dialog's field is found by its name. Escape makes the call return false, but the
    // typed 4 still replaces the 0.
    driver_.OnModal("TFormNivo", [&](ui::Form& f) {
        driver_.SetText(*f.FindControl("LANCB"), "4");
        driver_.PressKey(f, ui::VK_ESCAPE);
    });
    EXPECT_FALSE(AskAnalyticLevel(level));
    EXPECT_EQ(level, 4); // written whatever the button
}

TEST_P(AccountDialogs, AccountFromTheCallersList) {
    // Only a level is preset here; the account comes from the last argument of the call below.
    common::CurrentSession().CurrentAccount = {"", "A1", "", "", "", ""};
    // Goes in as the comma-separated list to choose from and comes back as the one chosen account.
    std::string accounts = "501,411";
    Analytics an;
    int levels = 0;
    driver_.OnModal("TFormAccounts", [&](ui::Form& f) {
        auto& d = static_cast<TFormAccounts&>(f);
        // Every account of the list is offered, the first included.
        ASSERT_EQ(d.SmCB.Items().Count(), 2);
        EXPECT_EQ(d.SmCB.Items()[0], "501");
        EXPECT_EQ(d.SmCB.Text(), "411");
        EXPECT_FALSE(d.SmCB.Enabled()); // a preset account is fixed once entered
        EXPECT_FALSE(d.Zip1.Visible()); // the levels wait until the combo is left
        // The first click on OK only leaves the combo: the levels appear, the preset "A1" is fixed
        // and the focus goes to the first level still open. It takes the second click to close the
        // dialog.
        driver_.Click(d.BitBtn1);
        EXPECT_TRUE(d.Zip1.Visible());
        EXPECT_FALSE(d.Zip1.Enabled());
        EXPECT_EQ(f.ActiveControl(), &d.Zip2);
        driver_.Click(d.BitBtn1);
    });
    EXPECT_TRUE(AskAccountFromList("Сметка", accounts, an, levels, true, "411"));
    EXPECT_EQ(accounts, "411");
    EXPECT_EQ(an[0], "A1");
    EXPECT_EQ(levels, 3);
}

// F9 on a level of an account that isn't set up as a material one leads to the open items, and
// here that ends in a message.
TEST_P(AccountDialogs, OpenItemsWithoutTheLedgersListSayItIsNotAvailable) {
    Exec("INSERT INTO DBSys.ASYS (VidRab, SubRab, Nomer, VidNastr, Nastr) VALUES (4, 802, 880, "
         "802, '1')");
    std::string account = "411";
    Analytics an;
    int levels = 0;
    driver_.OnModal("TFormAccount", [&](ui::Form& f) {
        auto& d = static_cast<TFormAccount&>(f);
        driver_.Focus(d.Zip2);
        driver_.PressKey(f, ui::VK_F9);
        EXPECT_EQ(driver_.LastMessage(), "Списъкът на отворените позиции все още не е достъпен.");
        EXPECT_FALSE(d.dataed.Text().empty());
        driver_.Click(d.BitBtn2);
    });
    // Answers the message that F9 raises while the account dialog is still open, so it has to be
    // queued before the call as well.
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    AskAccountAnalytics("Сметка", account, an, levels);
}

TEST_P(AccountDialogs, F9OnAMaterialAccountOffersItsStock) {
    // Beside the settings row, account 304 gets kind "S", which sends F9 to the stock, and two
    // levels, so that there is a Zip1 to press it in. The UPDATE relies on 304 already being in
    // the chart.
    Exec("INSERT INTO DBSys.ASYS (VidRab, SubRab, Nomer, VidNastr, Nastr) VALUES (4, 802, 880, "
         "802, '1');"
         "INSERT OR REPLACE INTO DBKont.ForGroup30 (Smetka, Kind) VALUES ('304', 'S');"
         "UPDATE DBPelva.MS SET MS_Levels = 2, MS_L1 = '12', MS_L2 = '13' WHERE Ms_id = '304';");
    std::string account = "304";
    Analytics an;
    int levels = 0;
    driver_.OnModal("TFormAccount", [&](ui::Form& f) {
        auto& d = static_cast<TFormAccount&>(f);
        driver_.Focus(d.Zip1);
        driver_.PressKey(f, ui::VK_F9); // no stock of the account
        EXPECT_EQ(driver_.LastMessage(),
                  "Няма  данни за справката!\r\n(отговарящи на посочените критерии)");
        driver_.Click(d.BitBtn2);
    });
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    AskAccountAnalytics("Сметка", account, an, levels);
    // Nothing left in the queue proves that the message window did open and was answered.
    EXPECT_EQ(driver_.PendingAnswers(), 0);
}

// The program's start-up puts this dialog behind the posting schemes' account question: the
// context's account and levels are shown, the filled ones fixed, and OK writes the context.
TEST_P(AccountDialogs, StartUpInstallsThePostingContextsAccountDialog) {
    // The hooks are global: they are kept here and put back at the end, so that other tests don't
    // run with the installed ones.
    const common::ReportStepHooks saved = common::GetReportStepHooks();
    InstallReportSteps();
    ASSERT_TRUE(common::PostingAccountDialog());
    common::PostingContext& ctx = common::CurrentPostingContext();
    // The context is filled anew in each round, because the OK round writes the typed levels into
    // it.
    for (const bool ok : {true, false}) {
        SCOPED_TRACE(ok);
        ctx.Acc = "411";
        ctx.An1 = "A1";
        ctx.An2 = ctx.An3 = ctx.An4 = ctx.An5 = "";
        driver_.OnModal("TFormAccount", [&](ui::Form& f) {
            auto& d = static_cast<TFormAccount&>(f);
            EXPECT_EQ(d.SmetkaL.Caption(), "Въведете начин на осчетоводяване");
            EXPECT_EQ(d.Sm.Text(), "411");
            EXPECT_FALSE(d.Sm.Enabled());
            EXPECT_EQ(d.Zip1.Text(), "A1");
            EXPECT_FALSE(d.Zip1.Enabled());
            driver_.SetText(d.Zip2, "Д-7");
            driver_.SetText(d.Zip3, "5");
            driver_.Click(ok ? d.BitBtn1 : d.BitBtn2);
        });
        // A value the dialog can't give, so the empty result of the cancelled round shows that it
        // was cleared.
        std::string res = "x";
        common::AskPostingMethod(true, res);
        // The account and its five levels joined by slashes: 411, A1, Д-7, 5 and two empty levels,
        // hence the two slashes at the end. After a cancel the context keeps its empty second
        // level.
        EXPECT_EQ(res, ok ? "411/A1/Д-7/5//" : "");
        EXPECT_EQ(ctx.An2, ok ? "Д-7" : "");
        EXPECT_EQ(driver_.PendingAnswers(), 0);
    }
    // The context and the posting dialog are cleared separately from the restored hooks.
    ctx = {};
    common::SetPostingAccountDialog(nullptr);
    common::SetReportStepHooks(saved);
}

// A document line's question: always shown, started from the context (what the line holds),
// every field editable, the side named in the title; the levels the account lacks come back
// empty.
TEST_P(AccountDialogs, ALinesQuestionStartsFromTheLineAndNamesItsSide) {
    const common::ReportStepHooks saved = common::GetReportStepHooks();
    InstallReportSteps();
    // Gives 304 exactly two levels, so the third value of the context has no field to go to.
    Exec("DELETE FROM DBPelva.MS WHERE Ms_id = '304';"
         "INSERT INTO DBPelva.MS (Ms_id, MS_Text, MS_Levels, MS_L1, MS_L2) VALUES"
         " ('304', 'Стоки', 2, '11', '12');");
    common::PostingContext& ctx = common::CurrentPostingContext();
    struct Case {
        std::string side, title;
    };
    // Without a side the title stands alone; with one, a dash and the side follow it.
    for (const Case& c :
         {Case{"", "Въведете начин на осчетоводяване"},
          Case{"склад-източник 1", "Въведете начин на осчетоводяване - склад-източник 1"}}) {
        SCOPED_TRACE(c.side);
        ctx = {};
        ctx.Acc = "304";
        ctx.An1 = "A1";
        ctx.An2 = "Д-7";
        ctx.An3 = "0000000102"; // the line's document: no level of 304
        driver_.OnModal("TFormAccount", [&](ui::Form& f) {
            auto& d = static_cast<TFormAccount&>(f);
            EXPECT_EQ(d.SmetkaL.Caption(), c.title);
            EXPECT_EQ(d.Sm.Text(), "304");
            // Unlike the test before, filled fields stay editable here, the account as well as the
            // first level.
            EXPECT_TRUE(d.Sm.Enabled());
            EXPECT_EQ(d.Zip1.Text(), "A1");
            EXPECT_TRUE(d.Zip1.Enabled());
            EXPECT_EQ(d.Zip2.Text(), "Д-7");
            EXPECT_FALSE(d.Zip3.Visible());
            driver_.Click(d.BitBtn1);
        });
        std::string res;
        common::AskLinePostingMethod(c.side, res);
        // Only the two levels of 304 come back; the other three are empty, which leaves three
        // slashes at the end. The document number is gone from the context too.
        EXPECT_EQ(res, "304/A1/Д-7///");
        EXPECT_EQ(ctx.An3, "");
        EXPECT_EQ(driver_.PendingAnswers(), 0);
    }
    ctx = {};
    common::SetPostingAccountDialog(nullptr);
    common::SetReportStepHooks(saved);
}

// The card arrays the session keeps open (the first ones it opened, numbers 1 to 3 here) answer
// after the dialog closes: the dialog closes none of them.
TEST_P(AccountDialogs, TheSessionsCardArraysAnswerAfterTheDialog) {
    // One lookup: the table, its key values in order, the field to read and the text expected. Man
    // needs two keys, the catalog and the code in it.
    struct Read {
        const char* table;
        std::vector<common::KeyValue> keys;
        const char* field;
        const char* want;
    };
    const std::vector<Read> reads = {
        {"MS", {common::KeyValue::Unicode("411")}, "MS_Text", "Клиенти"},
        {"MA", {common::KeyValue::Unicode("11")}, "MA_Text", "Клиент"},
        {"Man",
         {common::KeyValue::Unicode("11"), common::KeyValue::Unicode("A1")},
         "MAN_Text",
         "Алфа"}};
    // Opened before the dialog, so that the arrays are already the session's own when the dialog
    // starts and ends its work.
    for (const Read& r : reads)
        ASSERT_GT(common::OpenKartArray("FBDATA", r.table), 0) << r.table;
    std::string account = "411";
    Analytics an;
    int levels = 0;
    // Cancelling is enough, since it is the closing of the dialog that is tested.
    driver_.OnModal("TFormAccount", driver_.PressButton("BitBtn2"));
    EXPECT_FALSE(AskAccountAnalytics("Сметка", account, an, levels));
    for (const Read& r : reads) {
        // Read on the kept number itself: no opening again on the way.
        std::string res;
        EXPECT_NO_THROW(EXPECT_TRUE(common::RemoteKartFindKeyField(
            common::OpenKartArray("FBDATA", r.table), r.keys, r.field, res)))
            << r.table;
        // The texts are those SetUp inserted, so a match shows that each number still leads to its
        // own table.
        EXPECT_EQ(res, r.want) << r.table;
    }
}

// Runs every TEST_P above once in each mode; parameterized tests don't run without being
// instantiated.
PELVA_BOTH_MODES(AccountDialogs);

} // namespace account_dialogs_test
} // namespace reporting
