// The year closing of 2/898/899 on both roads: the closed-base refusal, the day state, the
// accounts carried without analytics, and the new period in the session and in the firm.
#include <gtest/gtest.h>

#include "common/ClientSession.h"
#include "ledger/reports/closing/TFormNewMon.h"
#include "ledger/reports/closing/YearClosing.h"
#include "platform/core/Format.h"
#include "testing/FirmModes.h"
#include "testing/FirmSettings.h"
#include "testing/ShownMessages.h"

namespace ledger {
namespace year_closing_test {

// Starts each closing from December 2012 and drives the dialogs through queued answers. What a
// test checks afterwards is both the client's session and the firm's tables, as the closing must
// move the two together.
class YearClosing : public testkit::FirmModes {
protected:
    // Writes the period into the firm; the login made by Settings then brings it into the session.
    void Prepare(testkit::TestServer&) override {
        Exec("UPDATE DBSys.SchYearMon SET Year = 2012, Mon = 12");
    }
    // Item 8 takes the closed flag as the text "True" or "False", item 9 the year it applies to.
    // Call it before the answers are queued and before the closing, as the session keeps the
    // values of its last login.
    void Settings(const std::string& closed, const std::string& year) {
        testkit::SetFirmSetting(Server(), 955, 0, 0, 8, closed);
        testkit::SetFirmSetting(Server(), 955, 0, 0, 9, year);
        Relogin({}); // the settings and the period are read at login
    }
    // Yes and Ok each queue a single answer, so a test calls them once per window, in the order
    // the windows appear.
    void Yes() { driver_.OnModal("TDlgForm", driver_.PressButton("YesBtn")); }
    void Ok() { driver_.OnModal("MessageForm", driver_.PressButton("OK")); }
    std::vector<std::string> Texts() const { return testkit::MessageTexts(driver_); }
};

// Two refusals at different points: the closed base stops the run before any question is asked,
// the day state only after both confirmations.
TEST_P(YearClosing, AClosedBaseOrAnOpenDayRefuses) {
    Settings("True", "2012");
    Ok();
    CloseAccountingYear();
    // The closed year equals the working year, so one message is all that is shown, and no Yes had
    // to be queued.
    EXPECT_EQ(Texts(), std::vector<std::string>{"Текущата база е салдирана към 31.12.2012\r\n"
                                                "Обработка за 2012 г. неможе да бъде извършена"});

    // A base closed for 2011 does not block 2012, so this run gets past the first check and
    // reaches the day state.
    Settings("True", "2011");
    Exec("UPDATE DBSys.DayState SET State = '8063'");
    // Kept to show that the refusal leaves the session's year alone as well as the firm's.
    const int year = common::CurrentSession().WorkYear;
    Yes();
    Yes();
    Ok();
    CloseAccountingYear();
    EXPECT_EQ(driver_.LastMessage(), "Не е извършена дневна обработка!");
    EXPECT_EQ(Value("SELECT Year FROM DBSys.SchYearMon").AsInteger(), 2012);
    EXPECT_EQ(common::CurrentSession().WorkYear, year);
    EXPECT_EQ(driver_.PendingAnswers(), 0);
}

// Account 411 has two analytic levels but transfer code 8, which gets it listed for confirmation,
// while 501 has code 9 and movements to carry. State 809 lets the closing go ahead.
TEST_P(YearClosing, ClosingCarriesTheBalancesAndMovesThePeriod) {
    Settings("False", "");
    Exec("UPDATE DBSys.DayState SET State = '809';"
         "UPDATE DBPelva.MS SET Ms_Levels = 2, MS_Year = 8 WHERE Ms_id = '411';"
         "UPDATE DBPelva.MS SET MS_Year = 9 WHERE Ms_id = '501';"
         "INSERT INTO DbSysA.S_OV_A (Godina, Smetka, BelS, DtM3, KtM5) VALUES "
         "(2012, '501', 0, 300, 100)");
    Yes();
    Yes();
    std::string listed;
    // The third question appears because there is an account to list. Its text is taken inside the
    // handler, while it is still the latest message.
    driver_.OnModal("TDlgForm", [&](ui::Form& f) {
        listed = driver_.Messages().back().Text;
        driver_.Click(*f.FindControl("YesBtn"));
    });
    Ok(); // the success
    std::vector<std::string> shown;
    // After the success message the new period is offered in a window, already filled in; the test
    // accepts it unchanged with Button1.
    driver_.OnModal("TFormNewMon", [&](ui::Form& f) {
        auto& w = dynamic_cast<TFormNewMon&>(f);
        shown = {w.Year.Text(), w.Mon.Text(), w.dateBegin.Text(), w.dateEnd.Text()};
        EXPECT_EQ(w.Top(), 155);
        EXPECT_EQ(w.Left(), 25);
        driver_.Click(w.Button1);
    });
    CloseAccountingYear();
    EXPECT_EQ(driver_.PendingAnswers(), 0);
    // Comparing rfind at position 0 with 0 is a test for a prefix, so whatever follows the first
    // listed account does not matter.
    EXPECT_EQ(listed.rfind("Открити са ан. сметки с неправилен код на прехвърляне (салдо без "
                           "аналитичности): 411",
                           0),
              0u)
        << listed;
    EXPECT_EQ(Texts().back(), "Годишната обработката за приключване(прехвърляне на салда) на "
                              "2012 г. към 2013 г. завърши успешно!");
    // The opening debit of 2013 is the full 300 and not the net 200, so the credit of 100 was not
    // set off against it.
    EXPECT_DOUBLE_EQ(Number("SELECT DtNach FROM DbSysA.S_OV_A WHERE Godina = 2013 AND Smetka = "
                            "'501'"),
                     300);
    EXPECT_EQ(shown, (std::vector<std::string>{"2013", "1", "01.01.2013", "31.01.2013"}));
    const common::ClientSession& s = common::CurrentSession();
    EXPECT_EQ(s.WorkYear, 2013);
    EXPECT_EQ(s.WorkMonth, 1);
    EXPECT_EQ(core::DateToStr(s.WorkPeriodStart), "01.01.2013");
    EXPECT_EQ(core::DateToStr(s.WorkPeriodEnd), "31.01.2013");
    // The firm's own record must move along with the session, or the next login would bring back
    // 2012.
    EXPECT_EQ(Value("SELECT Year || '/' || Mon FROM DBSys.SchYearMon").AsString(), "2013/1");
    // Stored year first, unlike the day-first text shown in the window.
    EXPECT_EQ(Value("SELECT FDate || '/' || LDate FROM DBSys.SchPer").AsString(),
              "2013-01-01/2013-01-31");
}

// A trigger refuses every insert into the analytic table, which makes the closing fail on the
// server after the user has confirmed. The period must then stay in 2012.
TEST_P(YearClosing, AFailedClosingKeepsThePeriod) {
    Settings("False", "");
    // The openings of 2013 cannot be written: EndYear answers False.
    Exec("UPDATE DBSys.DayState SET State = '810';"
         "INSERT INTO DbSysA.S_AMS_A (Godina, Smetka, BelS, DtM3) VALUES (2012, '501', 0, 1);"
         "CREATE TRIGGER DbSysA.RefuseOpenings BEFORE INSERT ON S_AMS_A "
         "BEGIN SELECT RAISE(ABORT, 'no'); END");
    // Code 9 on 501, whose analytic row would become an opening of 2013 and so run into the
    // trigger.
    Exec("UPDATE DBPelva.MS SET MS_Year = 9 WHERE Ms_id = '501'");
    const int year = common::CurrentSession().WorkYear;
    // Two confirmations are enough here, as no account is listed and the third question does not
    // come.
    Yes();
    Yes();
    Ok();
    CloseAccountingYear();
    EXPECT_EQ(driver_.LastMessage(),
              "ВНИМАНИЕ!ВНИМАНИЕ!ВНИМАНИЕ!ВНИМАНИЕ!ВНИМАНИЕ!ВНИМАНИЕ!ВНИМАНИЕ!\r\nВъзникна "
              "грешка при приключването на годината (2012)");
    // The period moves only after a successful closing: neither the session nor the firm has gone
    // on to 2013.
    EXPECT_EQ(common::CurrentSession().WorkYear, year);
    EXPECT_EQ(Value("SELECT Year FROM DBSys.SchYearMon").AsInteger(), 2012);
}

PELVA_BOTH_MODES(YearClosing);

} // namespace year_closing_test
} // namespace ledger
