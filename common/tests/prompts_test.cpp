// The year, month, number, catalogue-code and search prompts.
#include <gtest/gtest.h>

#include "FakeCatalogLookup.h"
#include "common/ClientSession.h"
#include "common/ReportSteps.h"
#include "common/TFormGod.h"
#include "common/TFormMes.h"
#include "common/TFormNumber.h"
#include "common/TSearchFrm.h"
#include "common/TUniABoxForm.h"
#include "common/YearMonthPrompts.h"
#include "platform/ui/TestDriver.h"
#include "testing/ScopedSession.h"

namespace common {
namespace prompts_test {

using ui::TestDriver;

// Runs the prompt forms without a user and checks what they show, accept and return. A test queues
// a handler with OnModal under a form's class name and then calls ShowModal, which runs the
// handler while the form is open, so handlers must be queued first. Other tests call Show and
// drive the open form directly. Forms take their defaults from the session set up here, year 2019
// and month 6, and the catalogue tests put a FakeCatalogLookup in place whose recorded calls show
// what was asked.
class PromptsTest : public ::testing::Test {
protected:
    void SetUp() override {
        session.WorkYear = 2019;
        session.WorkMonth = 6;
    }
    testkit::ScopedSession session;
    // Declared after the session, so it is built after it and destroyed before it.
    TestDriver driver; // 05.06.2019
};

TEST_F(PromptsTest, YearPromptOffersEightYearsAndShowsTheWorkingYear) {
    auto f = ui::MakeForm<TFormGod>();
    // The eight entries run downwards: the first is 2020, one past the working year, and the last
    // is 2020 - 7 = 2013.
    EXPECT_EQ(f->GodCB.Items().Count(), 8);
    EXPECT_EQ(f->GodCB.Items()[0], "2020");
    EXPECT_EQ(f->GodCB.Items()[7], "2013");
    EXPECT_EQ(f->GodCB.Text(), "2019");
    EXPECT_EQ(f->Caption(), "PELVA '98");
    EXPECT_EQ(f->Left(), 11);
    EXPECT_EQ(f->Top(), 111);
}

// Both bounds are inclusive: 1998 and 2100 pass, while 1997 and 2101 are refused in the same way
// as text that is no number and as an empty field.
TEST_F(PromptsTest, YearPromptAcceptsOnly1998To2100) {
    struct Case {
        const char* text;
        bool accepted;
    };
    for (const Case& c :
         {Case{"1998", true}, Case{"2100", true}, Case{"2020", true}, Case{"1997", false},
          Case{"2101", false}, Case{"20x9", false}, Case{"", false}}) {
        SCOPED_TRACE(c.text);
        // A new driver for each case starts with no messages, so the count of exactly one message
        // below holds for every refused text.
        TestDriver d;
        // Set again for each case, so the 2019 expected after a refusal does not depend on what an
        // earlier accepted case left in the session.
        session.WorkYear = 2019;
        auto f = ui::MakeForm<TFormGod>();
        d.OnModal("TFormGod", [&](ui::Form&) {
            d.SetText(f->GodCB, c.text);
            d.Click(f->OkBtn);
            // An accepted year has already closed the prompt through OK, so only a refused one
            // goes on to the checks and to the exit button.
            if (c.accepted)
                return;
            EXPECT_EQ(f->GodCB.Text(), "2019"); // back to the working year
            EXPECT_EQ(f->ModalResult(), ui::mrNone);
            d.Click(f->ExitBtn);
        });
        // Queued only for refused texts, because an accepted year shows no message box that could
        // use it up.
        if (!c.accepted)
            d.OnModal("MessageForm", d.PressButton("OK"));
        // The mrCancel of a refused case comes from the click on ExitBtn; the refused OK itself
        // leaves the result at mrNone.
        EXPECT_EQ(f->ShowModal(), c.accepted ? ui::mrOk : ui::mrCancel);
        if (c.accepted) {
            EXPECT_TRUE(d.Messages().empty());
        } else {
            // ASSERT stops the test here, because indexing an empty message list on the next lines
            // would be undefined.
            ASSERT_EQ(d.Messages().size(), 1u);
            EXPECT_EQ(d.Messages()[0].Text, "Невалидна година!");
            EXPECT_EQ(d.Messages()[0].Caption, "Грешка");
        }
    }
}

TEST_F(PromptsTest, InstalledYearAndMonthHooksAskThroughThePrompts) {
    // Starts with no hooks, because InstallYearMonthPrompts leaves a hook that is already set as
    // it is.
    SetReportStepHooks({});
    InstallYearMonthPrompts();
    ASSERT_TRUE(GetReportStepHooks().AskYear);
    ASSERT_TRUE(GetReportStepHooks().AskMonth);
    // The hook creates the form itself, so the test reaches its controls only by casting the form
    // handed to the handler.
    driver.OnModal("TFormGod", [&](ui::Form& f) {
        EXPECT_EQ(static_cast<TFormGod&>(f).GodCB.Text(), "2017"); // preset with the year given
        driver.SetText(static_cast<TFormGod&>(f).GodCB, "2018");
        driver.Click(static_cast<TFormGod&>(f).OkBtn);
    });
    int year = 2017;
    EXPECT_TRUE(GetReportStepHooks().AskYear(year));
    EXPECT_EQ(year, 2018);
    // Escape makes the hook return false and leaves the caller's variable alone: year stays 2018
    // from the call before.
    driver.OnModal("TFormGod", driver.PressKey(ui::VK_ESCAPE));
    EXPECT_FALSE(GetReportStepHooks().AskYear(year));
    EXPECT_EQ(year, 2018);
    driver.OnModal("TFormMes", [&](ui::Form& f) {
        // Select takes an index from zero, so index 2 is the third entry, month 3.
        driver.Select(static_cast<TFormMes&>(f).MesCB, 2);
        driver.Click(static_cast<TFormMes&>(f).OkBtn);
    });
    int month = 6;
    EXPECT_TRUE(GetReportStepHooks().AskMonth(month));
    EXPECT_EQ(month, 3);
    // Hooks already set are kept.
    ReportStepHooks own;
    // This hook answers without opening a form. No TFormGod handler is queued for the last AskYear
    // call, and year going from 2018 to 1 shows that this hook answered, not the prompt.
    own.AskYear = [](int& y) {
        y = 1;
        return true;
    };
    SetReportStepHooks(own);
    InstallYearMonthPrompts();
    EXPECT_TRUE(GetReportStepHooks().AskYear(year));
    EXPECT_EQ(year, 1);
    // The hooks live outside the fixture, so they are emptied again or they would carry over into
    // later tests.
    SetReportStepHooks({});
}

TEST_F(PromptsTest, PromptButtonsAnswerOkExitAndBack) {
    struct Case {
        TestDriver::Action answer;
        int expected;
    };
    // Enter gives mrOk only because the prompt opens with month 6, which passes the range check; a
    // refused month would bring up a message box for which nothing is queued.
    for (const Case& c : {Case{driver.PressButton("BackBtn"), ui::mrBack},
                          Case{driver.PressKey(ui::VK_ESCAPE), ui::mrCancel},
                          Case{driver.PressKey(ui::VK_RETURN), ui::mrOk}}) { // WorkMonth 6
        auto f = ui::MakeForm<TFormMes>();
        driver.OnModal("TFormMes", c.answer);
        EXPECT_EQ(f->ShowModal(), c.expected);
    }
}

TEST_F(PromptsTest, MonthPromptAcceptsOneToTwelve) {
    auto f = ui::MakeForm<TFormMes>();
    EXPECT_EQ(f->MesCB.Items().Count(), 12);
    EXPECT_EQ(f->MesCB.Text(), "6");
    // One opening goes through three attempts: "13" is refused and the field returns to "6", "0"
    // is refused too, and index 11 selects "12", which closes the prompt.
    driver.OnModal("TFormMes", [&](ui::Form&) {
        driver.SetText(f->MesCB, "13");
        driver.Click(f->OkBtn);
        EXPECT_EQ(f->MesCB.Text(), "6");
        driver.SetText(f->MesCB, "0");
        driver.Click(f->OkBtn);
        driver.Select(f->MesCB, 11);
        driver.Click(f->OkBtn);
    });
    // One answer for each refused month. They are matched by form name, so it does no harm that
    // they are queued after the handler for TFormMes.
    driver.OnModal("MessageForm", driver.PressButton("OK"));
    driver.OnModal("MessageForm", driver.PressButton("OK"));
    EXPECT_EQ(f->ShowModal(), ui::mrOk);
    EXPECT_EQ(f->MesCB.Text(), "12");
    ASSERT_EQ(driver.Messages().size(), 2u);
    // The comparison is by bytes, so a Cyrillic letter in this place would not match. The escape
    // ends after 65 because the Cyrillic letter that follows is no hex digit.
    EXPECT_EQ(driver.Messages()[0].Text, "Невалид\x65н месец!"); // a Latin "e"
}

// The search prompt's history.

std::vector<std::string> Search(TestDriver& driver, const std::string& text) {
    auto f = ui::MakeForm<TSearchFrm>();
    // The handler captures locals by reference, which works because it runs inside the ShowModal
    // call below, while they still exist.
    driver.OnModal("TSearchFrm", [&](ui::Form& form) {
        driver.SetText(f->SText, text);
        driver.PressKey(form, ui::VK_RETURN);
    });
    EXPECT_EQ(f->ShowModal(), ui::mrOk);
    // Returns a copy. A session without a history and one with an empty history both give an empty
    // vector here, so callers can't tell them apart.
    return CurrentSession().SearchHistory ? *CurrentSession().SearchHistory
                                          : std::vector<std::string>{};
}

TEST_F(PromptsTest, SearchHistoryKeepsTheLatestFifteenTextsNewestFirst) {
    EXPECT_TRUE(Search(driver, "a").empty()); // no history kept yet
    // Creates an empty history. Until the optional holds a value nothing is recorded, which is why
    // the search above left no trace.
    session.SearchHistory.emplace();
    EXPECT_EQ(Search(driver, "a"), (std::vector<std::string>{"a"}));
    EXPECT_EQ(Search(driver, "b"), (std::vector<std::string>{"b", "a"}));
    EXPECT_EQ(Search(driver, "b"), (std::vector<std::string>{"b", "a"})); // already at the top
    EXPECT_EQ(Search(driver, "a"), (std::vector<std::string>{"a", "b"})); // moved to the top
    // The history holds "a" and "b" before the loop. Fourteen more make sixteen, one over the
    // limit, so the oldest, "b", drops out.
    for (int i = 1; i <= 14; ++i)
        Search(driver, "t" + std::to_string(i));
    ASSERT_EQ(session.SearchHistory->size(), 15u);
    EXPECT_EQ(session.SearchHistory->front(), "t14");
    EXPECT_EQ(session.SearchHistory->back(), "a"); // "b" was the 16th
    // The sixteenth text again pushes out the last one, now "a", and leaves t15 down to t1.
    Search(driver, "t15");
    EXPECT_EQ(session.SearchHistory->size(), 15u);
    EXPECT_EQ(session.SearchHistory->back(), "t1");
}

TEST_F(PromptsTest, SearchArrowsWalkTheHistory) {
    // The walk starts on the first entry, index 0, without showing it, so the first Up gives
    // "second". Three Ups go 0, 1, 2, 0 and two Downs go on to 2 and 1: both ends wrap round.
    session.SearchHistory = std::vector<std::string>{"newest", "second", "third"};
    auto f = ui::MakeForm<TSearchFrm>();
    std::vector<std::string> shown;
    driver.OnModal("TSearchFrm", [&](ui::Form& form) {
        for (int key : {ui::VK_UP, ui::VK_UP, ui::VK_UP, ui::VK_DOWN, ui::VK_DOWN}) {
            driver.PressKey(form, key);
            shown.push_back(f->SText.Text());
        }
        driver.PressKey(form, ui::VK_ESCAPE);
    });
    EXPECT_EQ(f->ShowModal(), ui::mrCancel);
    EXPECT_EQ(shown, (std::vector<std::string>{"second", "third", "newest", "third", "second"}));
    EXPECT_EQ(session.SearchHistory->size(), 3u); // cancelling keeps the history as it was

    // With a single entry both arrows wrap to that same entry. The field is cleared between the
    // keys, so the second "only" must have been written by Down.
    session.SearchHistory = std::vector<std::string>{"only"};
    auto g = ui::MakeForm<TSearchFrm>();
    shown.clear();
    driver.OnModal("TSearchFrm", [&](ui::Form& form) {
        driver.PressKey(form, ui::VK_UP);
        shown.push_back(g->SText.Text());
        driver.SetText(g->SText, "");
        driver.PressKey(form, ui::VK_DOWN);
        shown.push_back(g->SText.Text());
        driver.Click(g->CancelBtn);
    });
    g->ShowModal();
    EXPECT_EQ(shown, (std::vector<std::string>{"only", "only"}));

    // A history that exists but has no entries is a case apart from no history: the arrow key must
    // find nothing to step to.
    session.SearchHistory.emplace();
    auto h = ui::MakeForm<TSearchFrm>();
    driver.OnModal("TSearchFrm", [&](ui::Form& form) {
        driver.PressKey(form, ui::VK_UP); // an empty history shows nothing
        EXPECT_EQ(h->SText.Text(), "");
        driver.Click(h->CancelBtn);
    });
    EXPECT_EQ(h->ShowModal(), ui::mrCancel);
}

// The document-number prompt.

TEST_F(PromptsTest, NumberPromptChecksTheNumberWhenLeavingIt) {
    testing::FakeCatalogLookup lookup;
    // The row holds two fields joined by a NUL: "15", the NUL and "2019" make 2 + 1 + 4 = 7
    // characters. The length is given because a plain literal would end at the NUL, and the
    // literal is split because "\020" would be read as one octal escape.
    lookup.rows["FBDATA.F_PROD"]["15"] = std::string("15\0"
                                                     "2019",
                                                     7);
    auto f = ui::MakeForm<TFormNumber>();
    f->TableName = "F_Prod";
    f->RetFlds = "Nomer,God";
    driver.OnModal("TFormNumber", [&](ui::Form&) {
        // Clicking OK first moves the focus out of the field, and that runs the check. No row for
        // "99" means a message, an emptied field and the focus back in it, so the prompt stays
        // open for "15".
        driver.SetText(f->NomT, "99");
        driver.Click(f->OkBtn); // leaving the field: unknown number
        EXPECT_EQ(driver.LastMessage(), "Несъществуващ номер Номер");
        EXPECT_EQ(f->NomT.Text(), "");
        EXPECT_TRUE(f->NomT.Focused());
        driver.SetText(f->NomT, "15");
        driver.Click(f->OkBtn);
    });
    EXPECT_EQ(f->ShowModal(), ui::mrOk);
    // RetStr receives the looked-up fields with their NUL separator, in the order of RetFlds:
    // Nomer, then God.
    EXPECT_EQ(f->RetStr, std::string("15\x00"
                                     "2019",
                                     7));
    // The second call, after the one for "99". The table was set as F_Prod but is asked for in
    // upper case, which is why the fake's row is stored under F_PROD.
    EXPECT_EQ(lookup.calls[1], "KartNoToName FBDATA F_PROD Nomer,God 15");
}

TEST_F(PromptsTest, NumberPromptLocatesThroughTheServerAndIgnoresLookupErrors) {
    testing::FakeCatalogLookup lookup;
    auto f = ui::MakeForm<TFormNumber>();
    f->TableName = "Fakt";
    // With this flag the check goes through AFind instead of KartNoToName, and the table name is
    // passed as it was set.
    f->LocateFlag = true;
    f->LocateField = "NFakt";
    // Show does not wait, so the test can move the focus itself with no handler queued.
    f->Show();
    driver.SetText(f->NomT, "7");
    driver.Focus(f->OkBtn);
    EXPECT_EQ(lookup.calls.back(), "AFind FBDATA Fakt NFakt 7 NFakt");
    EXPECT_EQ(driver.LastMessage(), "Несъществуващ номер Номер");
    // From here on the fake's lookups fail. A failed lookup is not the same as an unknown number:
    // the text stays, and the one message counted below is still the earlier one.
    lookup.fail = true;
    driver.SetText(f->NomT, "8");
    driver.Focus(f->OkBtn);
    EXPECT_EQ(f->NomT.Text(), "8"); // the error is ignored: nothing reported
    EXPECT_EQ(driver.Messages().size(), 1u);
    // A table name of just a space counts as none. The focus has to go back into the field first,
    // because the check runs only on leaving it.
    f->TableName = " ";
    lookup.calls.clear();
    driver.Focus(f->NomT);
    driver.Focus(f->OkBtn);
    EXPECT_TRUE(lookup.calls.empty()); // no register: no check
}

TEST_F(PromptsTest, PlusGivesTheNextProductionNumberOnlyForF_Prod) {
    testing::FakeCatalogLookup lookup;
    lookup.rows["DBSys.NumFakt_Prod"][""] = "1043";
    session.ArhCounter = 1;
    auto f = ui::MakeForm<TFormNumber>();
    // The comparison is case-sensitive: with F_PROD the key is swallowed without a lookup, and
    // with F_Prod it fetches the number.
    f->TableName = "F_PROD";
    f->Show();
    driver.Focus(f->NomT);
    driver.PressKey(*f, ui::VK_ADD);
    EXPECT_EQ(f->NomT.Text(), ""); // consumed, nothing filled
    EXPECT_TRUE(lookup.calls.empty());
    f->TableName = "F_Prod";
    driver.PressKey(*f, ui::VK_ADD);
    EXPECT_EQ(f->NomT.Text(), "1043");
    // The recorded call ends in a space because the number looked up is empty, which is also why
    // the fake's row is stored under an empty key.
    EXPECT_EQ(lookup.calls.back(), "KartNoToName DBSys NumFakt_Prod [2:NumFakt] ");
    // Emptied so that the second "1043" can only come from the button.
    f->NomT.Clear();
    driver.Click(f->SpeedButton1);
    EXPECT_EQ(f->NomT.Text(), "1043");
}

TEST_F(PromptsTest, NumberPromptPickLists) {
    testing::FakeCatalogLookup lookup;
    lookup.documentNumber = "42";
    auto f = ui::MakeForm<TFormNumber>();
    // Setting TBL makes a double click pick from PickDocumentNumber. The handler never clicks OK,
    // so the mrOk comes from the pick itself.
    f->TBL = "Proforma";
    driver.OnModal("TFormNumber", [&](ui::Form&) { driver.DblClick(f->NomT); });
    EXPECT_EQ(f->ShowModal(), ui::mrOk); // a chosen number closes the prompt
    EXPECT_EQ(f->NomT.Text(), "42");
    EXPECT_EQ(lookup.calls[0], "PickDocumentNumber Proforma");

    auto g = ui::MakeForm<TFormNumber>();
    // On this path F9 asks for a material first and then lists the open documents for it. HLPInd
    // goes from 1 to 4 before the second call, which also gets the customer, 2019 and 5; the year
    // and month are zeroed afterwards.
    g->ZHLPFL = true;
    g->HLPInd = 1;
    g->ZHGod = 2019;
    g->ZHMes = 5;
    g->CustFlt = "K1";
    lookup.openDocument = "77";
    lookup.material = "M5";
    // Dropped so that the comparison of the whole list below covers only this second form.
    lookup.calls.clear();
    g->Show();
    driver.Focus(g->NomT);
    driver.PressKey(*g, ui::VK_F9);
    EXPECT_EQ(g->HLPInd, 4);
    EXPECT_EQ(g->HLPMat, "M5");
    EXPECT_EQ(lookup.calls, (std::vector<std::string>{"AskMaterial Посочете \r\nматериал/стока",
                                                      "PickOpenDocument 4 M5 K1 2019 5"}));
    EXPECT_EQ(g->NomT.Text(), "77");
    EXPECT_EQ(g->ZHGod, 0);
    EXPECT_EQ(g->ZHMes, 0);
    EXPECT_EQ(g->ModalResult(), ui::mrNone); // nothing else happens
}

// The catalogue-code prompt.

TEST_F(PromptsTest, UnknownCodeKeepsTheCodePromptOpenWhateverTheButton) {
    testing::FakeCatalogLookup lookup;
    lookup.rows["DBKart.Mat"]["100"] = "100";
    auto f = ui::MakeForm<TUniABoxForm>();
    f->AliasName = "DBKart";
    f->TableName = "Mat";
    f->IdField = "ID";
    EXPECT_EQ(f->KindL.Caption(), "Материал : ");
    driver.OnModal("TUniABoxForm", [&](ui::Form& form) {
        driver.SetText(f->Edit1, "555");
        // Escape does not get round the check: 555 has no row, so the message appears and the form
        // stays open with an empty, focused field.
        driver.PressKey(form, ui::VK_ESCAPE); // "Изход" while holding an unknown code
        EXPECT_EQ(f->Edit1.Text(), "");
        EXPECT_TRUE(f->Edit1.Focused());
        driver.SetText(f->Edit1, "100");
    });
    driver.OnModal("MessageForm", driver.PressButton("OK"));
    // A second handler for the same ShowModal call. The first one returns without closing the
    // form, leaving the known code 100 in the field for this one to confirm.
    driver.OnModal("TUniABoxForm", [&](ui::Form&) { driver.Click(f->OkBtn); });
    EXPECT_EQ(f->ShowModal(), ui::mrOk);
    EXPECT_EQ(driver.Messages()[0].Text, "555 липсва в картотеката!");
    EXPECT_EQ(driver.Messages()[0].Caption, "PELVA '98");
    EXPECT_EQ(f->Label2.Caption(), "100");
}

TEST_F(PromptsTest, CodePromptPickList) {
    testing::FakeCatalogLookup lookup;
    // The row the fake pick list hands back: its first part goes into the edit field and its
    // second into the label.
    lookup.catalogRow = PickedRow{"200", "Болт М8"};
    auto f = ui::MakeForm<TUniABoxForm>();
    f->AliasName = "DBKart";
    f->TableName = "Mat";
    f->IdField = "ID";
    f->TextField = "Name_Text";
    f->L1 = 4;
    f->L2 = 702;
    f->L3 = 755;
    f->Show();
    driver.SetText(f->Edit1, "2");
    driver.PressKey(*f, ui::VK_F10);
    EXPECT_EQ(f->Edit1.Text(), "200");
    EXPECT_EQ(f->Label2.Caption(), "Болт М8");
    // The text typed before F10 is passed on as the start of the search, although the picked code
    // has since replaced it in the field.
    EXPECT_EQ(lookup.lastPick.StartText, "2");
    EXPECT_EQ(lookup.lastPick.TextField, "Name_Text");
    EXPECT_EQ(lookup.lastPick.L3, 755);
}

} // namespace prompts_test
} // namespace common
