// The year closing on the server through the registered operation: the openings of the next
// year by the accounts' year codes, on a small fixture of the archive.
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>

#include "ledger/posting/LedgerOperations.h"
#include "ledger/posting/tests/MigratedSession.h"
#include "platform/core/Paths.h"
#include "platform/data/Database.h"
#include "platform/data/Migrations.h"
#include "platform/data/Session.h"
#include "server/api/FirmSession.h"

namespace year_end_test {

class TestFirm : public server::FirmSession {
public:
    explicit TestFirm(data::Session& db) : db_(db) {}
    data::Session& Data() override { return db_; }
    bool LoggedIn() override { return true; }
    bool IsAdmin() override { return false; }
    bool HasRight(int l1, int l2, int l3) override {
        return right && l1 == 2 && l2 == 898 && l3 == 899;
    }
    bool right = true;

private:
    data::Session& db_;
};

class YearEndTest : public ledger::test::MigratedSession {
protected:
    void SetUp() override {
        OpenMigrated("year-end-test");
        Db().Execute("CREATE TABLE DBSys.DayState (State VARCHAR(10), FirmaExport VARCHAR(10))");
        Db().Execute("INSERT INTO DBSys.DayState VALUES ('809', 'False')");
        // 411 and 304 carry turnovers with every level, 702 nothing, 401 its balance only, 503
        // its turnovers down to level 2.
        Db().Execute("UPDATE DBPelva.MS SET MS_Year = 8 WHERE Ms_id = '401'");
        Db().Execute("UPDATE DBPelva.MS SET MS_Year = 2 WHERE Ms_id = '503'");
        Db().Execute("INSERT INTO DbSysA.S_OV_A (Godina, Smetka, BelS, DtNach, DtM3, KtM5, KtM3) "
                     "VALUES (2023, '411', 0, 10, 100, 30, 0), (2023, '702', 0, 0, 0, 0, 500), "
                     "(2023, '401', 0, 0, 20, 0, 50)");
        Db().Execute("INSERT INTO DbSysA.S_AMS_A (Godina, Smetka, An1, An2, An3, BelS, DtM3, "
                     "KtM5, DtM1, KtM2) VALUES "
                     "(2023, '411', 'K1', 'D1', '', 0, 100, 0, 0, 0),"
                     "(2023, '411', 'K1', 'D2', '', 0, 10, 30, 0, 0),"
                     "(2023, '401', 'P1', '', '', 0, 0, 0, 0, 50),"
                     "(2023, '401', 'P2', '', '', 0, 0, 0, 20, 0),"
                     "(2023, '503', 'B', 'X', 'Y', 0, 0, 0, 7, 0),"
                     "(2023, '503', 'B', 'X', 'Z', 0, 0, 0, 3, 0),"
                     "(2023, '702', 'A', '', '', 0, 0, 500, 0, 0)");
        Db().Execute("INSERT INTO DbSysA.S_AMK_A (Godina, Smetka, An1, BelK, DtM1) VALUES "
                     "(2023, '304', 'M1', 0, 5), (2023, '304', 'M1', 2, 7)");
        // The new year has begun: a row with a stale opening and a January turnover.
        Db().Execute("INSERT INTO DbSysA.S_AMS_A (Godina, Smetka, An1, An2, BelS, DtNach, DtM1) "
                     "VALUES (2024, '411', 'K1', 'D1', 0, 999, 4)");
        ledger::RegisterYearEnd(ops_);
        firm_ = std::make_unique<TestFirm>(*session_);
    }
    void TearDown() override {
        firm_.reset();
        MigratedSession::TearDown();
    }

    bool Run(int year) {
        server::CallContext ctx;
        ctx.FirmId = 1;
        const auto reply = ops_.Dispatch(ctx, *firm_, "EndYear", {net::WireValue(year)});
        return reply.at(0) == net::WireValue(true);
    }
    // "DtNach/KtNach" of the 2024 rows that match, or "-" when there is none.
    std::string Opening(const std::string& table, const std::string& where) {
        auto st = Db().Prepare("SELECT DtNach, KtNach FROM DbSysA." + table +
                               " WHERE Godina = 2024 AND " + where);
        std::string out;
        while (st.Step())
            out += (out.empty() ? "" : ";") + std::to_string(st.ColumnInt(0)) + "/" +
                   std::to_string(st.ColumnInt(1));
        return out.empty() ? "-" : out;
    }
    std::int64_t Rows2024() {
        return Db()
            .QueryValue("SELECT (SELECT count(*) FROM DbSysA.S_OV_A WHERE Godina = 2024) + "
                        "(SELECT count(*) FROM DbSysA.S_AMS_A WHERE Godina = 2024) + "
                        "(SELECT count(*) FROM DbSysA.S_AMK_A WHERE Godina = 2024)")
            .AsLargeInt();
    }

    server::TServerMethods1Registry ops_;
    std::unique_ptr<TestFirm> firm_;
};

TEST_F(YearEndTest, CarriesTheYearIntoTheNextByTheYearCodes) {
    for (int run = 0; run < 2; ++run) { // a second run gives the same openings
        ASSERT_TRUE(Run(2023)) << run;
        EXPECT_EQ(Opening("S_OV_A", "Smetka = '411'"), "110/30");
        EXPECT_EQ(Opening("S_OV_A", "Smetka = '401'"), "0/30"); // the balance only
        EXPECT_EQ(Opening("S_OV_A", "Smetka = '702'"), "-");    // nothing carried
        // Every level: the opening replaces the stale one, the January turnover stays.
        EXPECT_EQ(Opening("S_AMS_A", "Smetka = '411' AND An2 = 'D1'"), "100/0");
        EXPECT_EQ(Db().QueryValue("SELECT DtM1 FROM DbSysA.S_AMS_A WHERE Godina = 2024 AND "
                                  "An2 = 'D1'")
                      .AsFloat(),
                  4);
        EXPECT_EQ(Opening("S_AMS_A", "Smetka = '411' AND An2 = 'D2'"), "10/30");
        EXPECT_EQ(Opening("S_AMS_A", "Smetka = '401'"), "0/30");
        EXPECT_EQ(Opening("S_AMS_A", "Smetka = '401' AND An1 = ''"), "0/30");
        EXPECT_EQ(Opening("S_AMS_A", "Smetka = '503'"), "10/0");
        EXPECT_EQ(Opening("S_AMS_A", "Smetka = '503' AND An2 = 'X' AND An3 = ''"), "10/0");
        EXPECT_EQ(Opening("S_AMS_A", "Smetka = '702'"), "-");
        // The quantity in the second unit keeps its own row.
        EXPECT_EQ(Opening("S_AMK_A", "Smetka = '304' AND BelK = 0"), "5/0");
        EXPECT_EQ(Opening("S_AMK_A", "Smetka = '304' AND BelK = 2"), "7/0");
    }
}

TEST_F(YearEndTest, RefusesWithNothingChanged) {
    const auto before = Rows2024();
    // Without the right; a year out of range; the daily array not yet emptied.
    firm_->right = false;
    EXPECT_FALSE(Run(2023));
    firm_->right = true;
    EXPECT_FALSE(Run(0));
    EXPECT_FALSE(Run(99999));
    for (const char* state : {"800", "801", "807", ""}) {
        Db().Execute("UPDATE DBSys.DayState SET State = ?", {state});
        EXPECT_FALSE(Run(2023)) << state;
    }
    EXPECT_EQ(Rows2024(), before);
    EXPECT_EQ(Opening("S_AMS_A", "Smetka = '411'"), "999/0");
}

} // namespace year_end_test
