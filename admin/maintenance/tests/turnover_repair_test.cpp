// The repair of analytic turnovers on both roads: a month turnover of customer 15 on 411 seeded
// wrong by 10.00 is found and set to the journal's sum; a red line agrees and is left alone; the
// server asks for the right.
#include <gtest/gtest.h>

#include <string>

#include "admin/posting/AnalyticTurnoverRepair.h"
#include "platform/data/Session.h"
#include "server/TServerMethods1Client.h"
#include "testing/FirmModes.h"

namespace admin {
namespace turnover_repair_test {

// Journal lines and a month turnover are seeded for one combination of account and analytics, then
// compared directly in the server's firm and repaired through the proxy. Line builds the side
// taken as right and Turnover the side that may be wrong. Differences and Dtm3 show whether a
// repair changed the stored figure. All of it is fixed to March 2026, so the month columns used
// are DTM3 and KTM3.
class TurnoverRepair : public testkit::FirmModes {
protected:
    // A journal line of 411 / customer 15 / document 7 in March 2026.
    void Line(int no, double dt, double kt) {
        // The number serves as both No and SAR1, so each line of a test needs its own.
        Exec("INSERT INTO DBSysA.S_MST_A (Smetka, An1, An2, An3, An4, An5, Godina, Mesec, \"No\", "
             "NED, SAR1, SAR2, SARN, NStat, SumDt, SumKt) VALUES ('411', '15', '7', '0', '0', '0', "
             "2026, 3, " +
             std::to_string(no) + ", 1, " + std::to_string(no) + ", 0, 1, 0, " +
             std::to_string(dt) + ", " + std::to_string(kt) + ")");
    }
    void Turnover(double dtm3, double ktm3) {
        Exec("INSERT INTO DBSysA.S_AMS_A (Godina, Smetka, An1, An2, An3, An4, An5, BelS, DTM3, "
             "KTM3) VALUES (2026, '411', '15', '7', '0', '0', '0', 0, " +
             std::to_string(dtm3) + ", " + std::to_string(ktm3) + ")");
        // The combination gets its row in this second table as well, under the same key.
        Exec("INSERT INTO DBSysA.S_AMK_A (Godina, Smetka, An1, An2, An3, An4, An5, BelK) VALUES "
             "(2026, '411', '15', '7', '0', '0', '0', 0)");
    }
    double Dtm3() {
        return Number("SELECT DTM3 FROM DBSysA.S_AMS_A WHERE Smetka = '411' AND An1 = '15'");
    }
    std::size_t Differences() {
        // The firm is opened anew for each call, so the comparison reads what the server has
        // stored. The temporary lives until the end of the statement, long enough for size().
        return CompareAnalyticTurnovers(*Server().OpenFirm(), 2026, 3, "411").size();
    }
    bool Repair(int& fixed, std::string& msg) {
        std::int32_t f = 0;
        const bool ok = Ws().Proxy().RepairAnalyticTurnovers(2026, 3, "411", f, msg);
        // Copied on failure too, so a caller should look at the result first.
        fixed = f;
        return ok;
    }
};

TEST_P(TurnoverRepair, AWrongMonthTurnoverIsSetToTheJournalsSum) {
    Line(1, 100, 0);
    Line(2, 20.5, 0);
    Turnover(130.5, 0);
    // The journal gives 100 + 20.5 = 120.5 against a stored 130.5.
    const auto found = CompareAnalyticTurnovers(*Server().OpenFirm(), 2026, 3, "411");
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].An[0], "15");
    EXPECT_DOUBLE_EQ(found[0].SDt, 120.5);
    EXPECT_DOUBLE_EQ(found[0].AmsDt, 130.5);
    int fixed = 0;
    std::string msg;
    ASSERT_TRUE(Repair(fixed, msg)) << msg;
    EXPECT_EQ(fixed, 1);
    EXPECT_DOUBLE_EQ(Dtm3(), 120.5);
    EXPECT_EQ(Differences(), 0u);
}

TEST_P(TurnoverRepair, ARedLineAgreesAndNothingChanges) {
    Line(1, 100, 0);
    Line(2, -40, 0); // a reversal booked as a red debit, as the turnovers hold it too
    Turnover(60, 0);
    EXPECT_EQ(Differences(), 0u);
    // Starts at -1, so the 0 expected below must have come from the server.
    int fixed = -1;
    std::string msg;
    ASSERT_TRUE(Repair(fixed, msg)) << msg;
    EXPECT_EQ(fixed, 0);
    EXPECT_DOUBLE_EQ(Dtm3(), 60);
}

TEST_P(TurnoverRepair, ACombinationWithoutARecordIsNotCreated) {
    Line(1, 100, 0);
    int fixed = -1;
    std::string msg;
    ASSERT_TRUE(Repair(fixed, msg)) << msg;
    EXPECT_EQ(fixed, 0);
    // The journal holds 100 for this combination, but a repair only corrects existing records and
    // adds none.
    EXPECT_EQ(Number("SELECT COUNT(*) FROM DBSysA.S_AMS_A WHERE Smetka = '411'"), 0);
}

TEST_P(TurnoverRepair, TheServerAsksForTheRightAndAMonth) {
    Line(1, 100, 0);
    // 110 against a journal of 100: there is a real difference, so an unchanged 110 at the end
    // proves that the refused repair wrote nothing.
    Turnover(110, 0);
    int fixed = 0;
    std::string msg;
    std::int32_t f = 0;
    // The month is tried before the change of user, so this refusal is about the month and not the
    // right.
    EXPECT_FALSE(Ws().Proxy().RepairAnalyticTurnovers(2026, 13, "411", f, msg));
    EXPECT_EQ(msg, "Невалиден месец: 13");
    Server().AddUser(12, "Само 610", "x1234", false, {appserver::kDemoFirmId}, false);
    Exec("INSERT INTO DBPelva.Prava VALUES (12, 2, 810, 610)");
    Relogin({12, "x1234", appserver::kDemoFirmId});
    EXPECT_FALSE(Repair(fixed, msg));
    EXPECT_EQ(msg, "Нямате права за корекция на оборотите!");
    EXPECT_DOUBLE_EQ(Dtm3(), 110);
}

PELVA_BOTH_MODES(TurnoverRepair);

} // namespace turnover_repair_test
} // namespace admin
