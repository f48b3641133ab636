// The daily processing of menu 2/890 on both roads: the copy step, the accumulation, the resume,
// the administrator's block and a failing run that leaves everything as it was.
#include <gtest/gtest.h>

#include "ledger/reports/closing/DailyProcessing.h"
#include "server/TServerMethods1Client.h"
#include "testing/FirmModes.h"
#include "testing/FirmSettings.h"
#include "testing/SavedDocuments.h"

namespace ledger {
namespace daily_processing_test {

class DailyProcessing : public testkit::FirmModes {
protected:
    // The daily arrays hold 100 for 411, which already has 40 in the archive, and 7 for 503, which
    // has no archive row. The accumulation thus has to add to one row and create another: 411 ends
    // at 40 + 100 = 140.
    void Prepare(testkit::TestServer& server) override {
        if (blocked_)
            testkit::SetFirmSetting(server, 2, 890, 800, 1, "True");
        server.FirmExec("UPDATE DBSys.DayState SET State = '800';"
                        "INSERT INTO DbSysA.S_OV_A (Godina, Smetka, BelS, DtM3) VALUES "
                        "(2012, '411', 0, 40);"
                        "INSERT INTO DbSysD.S_OV_D (Godina, Smetka, BelS, DtM3) VALUES "
                        "(2012, '411', 0, 100), (2012, '503', 0, 7);"
                        "INSERT INTO DbSysD.SYS_VD_D (Godina, Mesec, NED, SAR1, SAR2, NDoc) "
                        "VALUES (2012, 3, 789, 5, 5, '1')");
    }
    std::string State() { return Value("SELECT State FROM DBSys.DayState").AsString(); }
    double Archive411() {
        return Number("SELECT DtM3 FROM DbSysA.S_OV_A WHERE Smetka = '411' AND Godina = 2012");
    }
    // Counts turnovers and document headers together: 2 + 1 = 3 as seeded, 0 once the day is
    // emptied.
    std::int64_t DailyRows() {
        return Value("SELECT (SELECT count(*) FROM DbSysD.S_OV_D) + (SELECT count(*) FROM "
                     "DbSysD.SYS_VD_D)")
            .AsLargeInt();
    }
    std::string Last() { return driver_.LastMessage(); }
    // The state's messages are boxes with OK.
    void Ok() { driver_.OnModal("MessageForm", driver_.PressButton("OK")); }

    // Has to be set before Prepare runs, which is where it is read.
    bool blocked_ = false;
};

// The break inside the text is \n\r, in that order, while the elapsed time is appended after \r\n;
// the comparisons are exact, so both must stay as they are.
const char* const k809 = "Дневната обработка e завършила УСПЕШНО\n\rи няма данни в дневните "
                         "масиви!";

TEST_P(DailyProcessing, CopyThenAccumulateEmptiesTheDay) {
    RunDailyProcessing(false);
    EXPECT_EQ(Last(), "Обработката завърши успешно!");
    EXPECT_EQ(State(), "801");
    Ok();
    // A second copy at 801 is refused with the name of the next step, and the state does not move.
    RunDailyProcessing(false);
    EXPECT_EQ(Last(), "Архивните масиви са вече копирани - стартирайте обработката 'Обобщаване "
                      "на работата през деня'!");
    EXPECT_EQ(State(), "801");

    driver_.Clock().Advance(75000);
    // Counted before the run, so the check below proves that exactly one message was added.
    const auto before = driver_.Messages().size();
    Ok();
    RunDailyProcessingByState(false);
    ASSERT_EQ(driver_.Messages().size(), before + 1); // only the state's message
    EXPECT_EQ(State(), "809");
    EXPECT_EQ(DailyRows(), 0);
    EXPECT_DOUBLE_EQ(Archive411(), 140);
    // The elapsed time in brackets after the state's text.
    const std::string text = Last();
    // rfind from position 0 tests the beginning of the text. It is an ASSERT because the substr
    // below needs a text at least as long as k809.
    ASSERT_EQ(text.rfind(k809, 0), 0u) << text;
    EXPECT_EQ(text.substr(std::string(k809).size(), 3), "\r\n(");
    EXPECT_EQ(text.back(), ')');

    // A finished day: the copy step names the state, silently nothing.
    RunDailyProcessing(true);
    EXPECT_EQ(driver_.Messages().size(), before + 1);
    Ok();
    // At 809 there is nothing left to resume, so the message is the bare text without an elapsed
    // time.
    ResumeDailyProcessing();
    EXPECT_EQ(Last(), k809);
}

TEST_P(DailyProcessing, TheAccumulationBeforeTheCopyChangesNothing) {
    // State 800 means that the copy has not been made; the refusal must leave the archive at 40
    // and all three daily rows in place.
    Ok();
    RunDailyProcessingByState(false);
    EXPECT_EQ(Last(), "За да стартирате тази обработка трябва първо да сте минали през "
                      "'Създаване на копие на счетоводните масиви!'");
    EXPECT_EQ(State(), "800");
    EXPECT_EQ(DailyRows(), 3);
    EXPECT_DOUBLE_EQ(Archive411(), 40);
}

TEST_P(DailyProcessing, AFailingAccumulationLeavesTheDayAsItWas) {
    RunDailyProcessing(false);
    // Without state 801 the run would be refused at the start and the failure inside it would
    // never be reached.
    ASSERT_EQ(State(), "801");
    // The archive refuses the new turnover row of 503.
    Exec("CREATE TRIGGER DbSysA.RefuseNewKeys BEFORE INSERT ON S_OV_A "
         "BEGIN SELECT RAISE(ABORT, 'no key'); END");
    // The server call reports the failure as false; the run by state then shows it to the user.
    // After both, 411 is still at 40, so nothing of the failed accumulation was kept.
    EXPECT_FALSE(Ws().Proxy().NatrupDayToArh(true));
    RunDailyProcessingByState(false);
    EXPECT_EQ(Last(), "Възникна грешка при  всекиднавната обработка!");
    EXPECT_EQ(State(), "801");
    EXPECT_DOUBLE_EQ(Archive411(), 40);
    EXPECT_EQ(DailyRows(), 3);
}

TEST_P(DailyProcessing, TheResumeGoesOnFromTheStateLeft) {
    // Adding the day again from this state would give 140 instead of 40.
    Exec("UPDATE DBSys.DayState SET State = '807'");
    Ok();
    ResumeDailyProcessing();
    EXPECT_EQ(State(), "809");
    EXPECT_EQ(DailyRows(), 0);
    EXPECT_EQ(Last().rfind(k809, 0), 0u);
    EXPECT_DOUBLE_EQ(Archive411(), 40); // at 807 the day was in the archive already

    // At 801 the resume does not start the accumulation, it only names the step to run.
    Exec("UPDATE DBSys.DayState SET State = '801'");
    Ok();
    ResumeDailyProcessing();
    EXPECT_EQ(Last(), "Архивните масиви са вече копирани - стартирайте обработката 'Обобщаване "
                      "на работата през деня'!");
    EXPECT_EQ(State(), "801");
}

TEST_P(DailyProcessing, ADocumentStoredAfterTheDayOpensTheNext) {
    RunDailyProcessing(false);
    Ok();
    RunDailyProcessingByState(false);
    ASSERT_EQ(State(), "809");
    std::string why;
    ASSERT_TRUE(testkit::BringGoodsIn(Ws().Proxy(), "1", 2, "15.03.2012", &why)) << why;
    // The first document after a finished day puts the state back to 800, so the copy has to be
    // made again before the next accumulation. State 810 is treated the same way below.
    EXPECT_EQ(State(), "800");
    EXPECT_FALSE(Ws().Proxy().EndYear(2012)); // the day's turnovers are not in the archive
    Exec("UPDATE DBSys.DayState SET State = '810'");
    ASSERT_TRUE(testkit::BringGoodsIn(Ws().Proxy(), "1", 1, "16.03.2012", &why)) << why;
    EXPECT_EQ(State(), "800");
    // Before the copy step a new document leaves the state alone.
    Exec("UPDATE DBSys.DayState SET State = '801'");
    ASSERT_TRUE(testkit::BringGoodsIn(Ws().Proxy(), "1", 1, "16.03.2012", &why)) << why;
    EXPECT_EQ(State(), "801");
}

TEST_P(DailyProcessing, AfterTheDayTheInstalledExportTakesOverTheMessage) {
    // Stored before the new login, since a session already open would not see it.
    testkit::SetFirmSetting(Server(), 1, 805, 848, 508, "True");
    Relogin({}); // the settings are read at login
    int exported = 0;
    SetDailyDataExport([&](bool silent) {
        EXPECT_TRUE(silent);
        ++exported;
        return true;
    });
    RunDailyProcessing(true);
    // Taken after the copy step, so only messages of the accumulation count; the export returns
    // true and none may follow.
    const auto before = driver_.Messages().size();
    RunDailyProcessingByState(true);
    // The hook outlives the test and its lambda refers to the local counter, so it is removed
    // before the test ends.
    SetDailyDataExport(nullptr);
    EXPECT_EQ(exported, 1);
    EXPECT_EQ(State(), "809");
    EXPECT_EQ(driver_.Messages().size(), before);
}

class BlockedDailyProcessing : public DailyProcessing {
protected:
    void Prepare(testkit::TestServer& server) override {
        // Set first, because the base Prepare writes the blocking setting only when it finds the
        // flag true.
        blocked_ = true;
        DailyProcessing::Prepare(server);
    }
};

TEST_P(BlockedDailyProcessing, TheCopyIsRefusedAndTheAccumulationIsNot) {
    Ok();
    // The refusal is shown even though the run is asked to be silent.
    RunDailyProcessing(true);
    EXPECT_EQ(Last(), "Всекидневните обработки за блокирани от Администратор!!!");
    EXPECT_EQ(State(), "800");
    // The state is moved by hand, as the blocked copy step cannot bring it to 801.
    Exec("UPDATE DBSys.DayState SET State = '801'");
    Ok();
    RunDailyProcessingByState(false);
    EXPECT_EQ(State(), "809");
}

PELVA_BOTH_MODES(DailyProcessing);
PELVA_BOTH_MODES(BlockedDailyProcessing);

} // namespace daily_processing_test
} // namespace ledger
