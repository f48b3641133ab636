// The server's daily accumulation of the day's turnovers into the archive's, through the
// registered operation, on a small fixture of both arrays.
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>

#include "ledger/LedgerOperations.h"
#include "platform/core/Paths.h"
#include "platform/data/Database.h"
#include "platform/data/Migrations.h"
#include "platform/data/Session.h"
#include "server/api/FirmSession.h"

namespace daily_accumulation_test {

// A firm session over one data::Session, with the user's standing set by the test.
class TestFirm : public server::FirmSession {
public:
    explicit TestFirm(data::Session& db) : db_(db) {}
    data::Session& Data() override { return db_; }
    bool IsAdmin() override { return admin; }
    bool HasRight(int l1, int l2, int l3) override {
        return right && l1 == 2 && l2 == 890 && (l3 == 800 || l3 == 831);
    }
    bool admin = false;
    bool right = true;

private:
    data::Session& db_;
};

class DailyAccumulationTest : public ::testing::Test {
protected:
    void SetUp() override {
        static std::atomic<int> n{0};
        dir_ = core::TempRoot() + "/pelva-daily-acc-test-" + std::to_string(::getpid()) + "-" +
               std::to_string(n++);
        std::filesystem::remove_all(dir_);
        session_ = std::make_unique<data::Session>(dir_);
        data::ApplyRegisteredMigrations(*session_);
        Db().Execute("CREATE TABLE DBSys.DayState (State VARCHAR(10), FirmaExport VARCHAR(10))");
        Db().Execute("INSERT INTO DBSys.DayState VALUES ('801', 'False')");
        ledger::RegisterLedgerOperations(ops_);
        firm_ = std::make_unique<TestFirm>(*session_);
    }
    void TearDown() override {
        firm_.reset();
        session_.reset();
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    data::Database& Db() { return session_->Db(); }

    bool Run() {
        server::CallContext ctx;
        ctx.FirmId = 1;
        const auto reply = ops_.Dispatch(ctx, *firm_, "NatrupDayToArh", {net::WireValue(true)});
        return reply.at(0) == net::WireValue(true);
    }
    std::string State() { return Db().QueryValue("SELECT State FROM DBSys.DayState").AsString(); }
    // The March turnover (debit and credit) of the archive table's rows that match.
    double Archive(const std::string& table, const std::string& where) {
        const std::string sql = "SELECT COALESCE(SUM(DtM3), 0) + COALESCE(SUM(KtM3), 0) FROM "
                                "DbSysA." +
                                table + " WHERE " + where;
        return Db().QueryValue(sql).AsFloat();
    }
    // One day's turnover of 100 on 411 (debit) and 702 (credit) in March, in every table, and
    // the archive's 40 on 411 before the day.
    void Seed() {
        Db().Execute("INSERT INTO DbSysA.S_OV_A (Godina, Smetka, BelS, DtM3) VALUES "
                     "(2019, '411', 0, 40)");
        Db().Execute("INSERT INTO DbSysD.S_OV_D (Godina, Smetka, BelS, DtM3, KtM3) VALUES "
                     "(2019, '411', 0, 100, 0), (2019, '702', 0, 0, 100)");
        Db().Execute("INSERT INTO DbSysD.S_GK_D (Godina, Smetka, KorSm, BelS, DtM3) VALUES "
                     "(2019, '411', '702', 0, 100)");
        Db().Execute("INSERT INTO DbSysD.S_AMS_D (Godina, Smetka, An1, BelS, DtM3) VALUES "
                     "(2019, '411', 'K1', 0, 100)");
        Db().Execute("INSERT INTO DbSysD.S_AMK_D (Godina, Smetka, An1, BelK, DtM3) VALUES "
                     "(2019, '411', 'K1', 0, 5)");
    }

    std::string dir_;
    std::unique_ptr<data::Session> session_;
    server::TServerMethods1Registry ops_;
    std::unique_ptr<TestFirm> firm_;
};

TEST_F(DailyAccumulationTest, AddsTheDayIntoTheArchiveOnce) {
    Seed();
    // The turnovers are added; the processing as a whole is not done, so the answer is False.
    EXPECT_FALSE(Run());
    EXPECT_EQ(State(), "8064");
    EXPECT_DOUBLE_EQ(Archive("S_OV_A", "Smetka = '411'"), 140); // added to the existing row
    EXPECT_DOUBLE_EQ(Archive("S_OV_A", "Smetka = '702'"), 100); // a new key appended
    EXPECT_DOUBLE_EQ(Archive("S_GK_A", "KorSm = '702'"), 100);
    EXPECT_DOUBLE_EQ(Archive("S_AMS_A", "An1 = 'K1'"), 100);
    EXPECT_DOUBLE_EQ(Archive("S_AMK_A", "An1 = 'K1'"), 5);
    // Run again: the state tells the turnovers are in, nothing is added twice.
    EXPECT_FALSE(Run());
    EXPECT_DOUBLE_EQ(Archive("S_OV_A", "Smetka = '411'"), 140);
}

TEST_F(DailyAccumulationTest, GoesOnWhereAStoppedRunLeft) {
    Seed();
    // S_OV and S_GK went in before the run stopped.
    Db().Execute("UPDATE DBSys.DayState SET State = '8062'");
    // The turnovers are added; the processing as a whole is not done, so the answer is False.
    EXPECT_FALSE(Run());
    EXPECT_DOUBLE_EQ(Archive("S_OV_A", "Smetka = '411'"), 40);
    EXPECT_DOUBLE_EQ(Archive("S_GK_A", "1 = 1"), 0);
    EXPECT_DOUBLE_EQ(Archive("S_AMS_A", "An1 = 'K1'"), 100);
    EXPECT_DOUBLE_EQ(Archive("S_AMK_A", "An1 = 'K1'"), 5);
}

TEST_F(DailyAccumulationTest, RefusesWithNothingChanged) {
    Seed();
    struct Case {
        const char* state;
        bool admin, right;
    };
    // The copy step and the later steps are not the server's yet; a user without the right.
    for (const Case c : {Case{"800", true, true}, Case{"807", true, true}, Case{"", true, true},
                         Case{"801", false, false}}) {
        Db().Execute("UPDATE DBSys.DayState SET State = ?", {c.state});
        firm_->admin = c.admin;
        firm_->right = c.right;
        EXPECT_FALSE(Run()) << c.state;
        EXPECT_EQ(State(), c.state);
        EXPECT_DOUBLE_EQ(Archive("S_OV_A", "Smetka = '411'"), 40) << c.state;
    }
}

} // namespace daily_accumulation_test
