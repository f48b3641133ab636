// The server's daily processing through the registered operation, on a small fixture of both
// arrays.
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
#include "server/api/CallContext.h"
#include "server/api/FirmSession.h"

namespace daily_accumulation_test {

// A firm session over one data::Session, with the user's standing set by the test.
class TestFirm : public server::FirmSession {
public:
    TestFirm(data::Session& db, const server::TableWriteRights& writes)
        : db_(db), writes_(writes) {}
    data::Session& Data() override { return db_; }
    void CheckTableChange(const std::string& operation, server::TableKind kind,
                          const std::string& alias, const std::string& table) override {
        writes_.WholeTables().Check(operation, kind, db_, server::CallContext{}, alias, table);
    }
    bool IsAdmin() override { return admin; }
    bool HasRight(int l1, int l2, int l3) override {
        return right && l1 == 2 && l2 == 890 && (l3 == 800 || l3 == 831);
    }
    bool admin = false;
    bool right = true;

private:
    data::Session& db_;
    const server::TableWriteRights& writes_;
};

class DailyAccumulationTest : public ledger::test::MigratedSession {
protected:
    void SetUp() override {
        OpenMigrated("daily-acc-test");
        Db().Execute("CREATE TABLE DBSys.DayState (State VARCHAR(10), FirmaExport VARCHAR(10))");
        Db().Execute("INSERT INTO DBSys.DayState VALUES ('801', 'False')");
        ledger::RegisterDailyAccumulation(ops_, writes_);
        firm_ = std::make_unique<TestFirm>(*session_, writes_);
    }
    void TearDown() override {
        firm_.reset();
        MigratedSession::TearDown();
    }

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

    std::int64_t Count(const std::string& table, const std::string& where = "1 = 1") {
        return Db().QueryValue("SELECT count(*) FROM " + table + " WHERE " + where).AsLargeInt();
    }
    // The day's documents: two journal lines of 411/K1 in March (the archive has 1..7 of that
    // key), one of 702 (a key the archive lacks), the heads of documents 5 and 6 (the archive
    // holds an older head of 5) and a posting of each.
    void SeedDocuments() {
        for (int no = 1; no <= 7; ++no)
            Db().Execute("INSERT INTO DbSysA.S_MST_A (Smetka, An1, Godina, Mesec, \"No\", NED, "
                         "SAR1, SAR2, SARN, NStat) VALUES ('411', 'K1', 2019, 3, ?, 1, 1, ?, 1, 1)",
                         {no, no});
        Db().Execute("INSERT INTO DbSysD.S_MST_D (Smetka, An1, Godina, Mesec, \"No\", NED, SAR1, "
                     "SAR2, SARN, NStat, SumDt) VALUES ('411', 'K1', 2019, 3, 1, 1, 5, 5, 1, 1, "
                     "60), ('702', '', 2019, 3, 1, 1, 5, 5, 1, 1, 100), ('411', 'K1', 2019, 3, 2, "
                     "1, 6, 6, 1, 1, 40)");
        Db().Execute("INSERT INTO DbSysA.SYS_VD_A (Godina, Mesec, NED, SAR1, SAR2, NDoc) VALUES "
                     "(2019, 3, 1, 5, 5, 'old')");
        Db().Execute("INSERT INTO DbSysD.SYS_VD_D (Godina, Mesec, NED, SAR1, SAR2, NDoc) VALUES "
                     "(2019, 3, 1, 5, 5, 'new'), (2019, 3, 1, 6, 6, 'six')");
        Db().Execute("INSERT INTO DbSysD.SYS_VS_D (Godina, Mesec, NED, SAR1, SAR2, SARN, NStat, "
                     "DtSm, KtSm, SumDT, SumKT) VALUES (2019, 3, 1, 5, 5, 1, 1, '411', '702', 100, "
                     "100), (2019, 3, 1, 6, 6, 1, 1, '411', '702', 40, 40)");
    }
    // Every table of the daily array is empty.
    bool DailyEmpty() {
        for (const char* t : {"S_OV_D", "S_GK_D", "S_AMS_D", "S_AMK_D", "S_MST_D", "SYS_VD_D",
                              "SYS_VR_D", "SYS_VS_D"})
            if (Count(std::string("DbSysD.") + t) != 0)
                return false;
        return true;
    }

    server::TServerMethods1Registry ops_;
    server::TableWriteRights writes_;
    std::unique_ptr<TestFirm> firm_;
};

TEST_F(DailyAccumulationTest, AddsTheWholeDayIntoTheArchiveAndEmptiesTheDailyArray) {
    Seed();
    SeedDocuments();
    EXPECT_TRUE(Run());
    EXPECT_EQ(State(), "809");
    EXPECT_DOUBLE_EQ(Archive("S_OV_A", "Smetka = '411'"), 140); // added to the existing row
    EXPECT_DOUBLE_EQ(Archive("S_OV_A", "Smetka = '702'"), 100); // a new key appended
    EXPECT_DOUBLE_EQ(Archive("S_GK_A", "KorSm = '702'"), 100);
    EXPECT_DOUBLE_EQ(Archive("S_AMS_A", "An1 = 'K1'"), 100);
    EXPECT_DOUBLE_EQ(Archive("S_AMK_A", "An1 = 'K1'"), 5);
    // The journal goes on from the archive's numbers, in the daily order; a new key from 1.
    EXPECT_EQ(Count("DbSysA.S_MST_A", "Smetka = '411' AND \"No\" = 8 AND SumDt = 60"), 1);
    EXPECT_EQ(Count("DbSysA.S_MST_A", "Smetka = '411' AND \"No\" = 9 AND SumDt = 40"), 1);
    EXPECT_EQ(Count("DbSysA.S_MST_A", "Smetka = '702' AND \"No\" = 1"), 1);
    // A head whose key the archive has replaces it; the others are appended.
    EXPECT_EQ(Count("DbSysA.SYS_VD_A"), 2);
    EXPECT_EQ(Count("DbSysA.SYS_VD_A", "SAR1 = 5 AND NDoc = 'new'"), 1);
    EXPECT_EQ(Count("DbSysA.SYS_VS_A"), 2);
    // The copy of the day keeps what the day's reports read.
    EXPECT_EQ(Count("DbSysD.S_OV_DK"), 2);
    EXPECT_EQ(Count("DbSysD.S_VD_DK"), 2);
    EXPECT_EQ(Count("DbSysD.S_VS_DK"), 2);
    EXPECT_EQ(Count("DbSysD.S_VR_DK"), 0);
    EXPECT_TRUE(DailyEmpty());
    // Run again: the state tells the day is in, nothing is added twice.
    EXPECT_FALSE(Run());
    EXPECT_EQ(State(), "809");
    EXPECT_DOUBLE_EQ(Archive("S_OV_A", "Smetka = '411'"), 140);
}

TEST_F(DailyAccumulationTest, TheCopyStepKeepsTheArchiveAsItWasBeforeTheDay) {
    Seed();
    SeedDocuments();
    Db().Execute("UPDATE DBSys.DayState SET State = '800'");
    EXPECT_TRUE(Run());
    EXPECT_EQ(State(), "801");
    EXPECT_EQ(Count("DbSysD.S_OV_D"), 2); // the day is not touched yet
    EXPECT_TRUE(Run());
    EXPECT_EQ(State(), "809");
    EXPECT_DOUBLE_EQ(Archive("S_OV_K", "Smetka = '411'"), 40);
    EXPECT_EQ(Count("DbSysA.S_MST_K"), 7);
    EXPECT_EQ(Count("DbSysA.SYS_VD_K", "NDoc = 'old'"), 1);
}

// Every copy of the archive holds the same rows as its archive table.
::testing::AssertionResult CopiesMatchArchive(data::Database& db) {
    for (const char* stem :
         {"S_OV", "S_GK", "S_AMS", "S_AMK", "S_MST", "SYS_VD", "SYS_VR", "SYS_VS"}) {
        const std::string a = std::string("DbSysA.") + stem + "_A";
        const std::string k = std::string("DbSysA.") + stem + "_K";
        const auto differ =
            db.QueryValue("SELECT (SELECT count(*) FROM (SELECT * FROM " + a +
                          " EXCEPT SELECT * FROM " + k +
                          ")) + (SELECT count(*) "
                          "FROM (SELECT * FROM " +
                          k + " EXCEPT SELECT * FROM " + a + ")) + abs((SELECT count(*) FROM " + a +
                          ") - (SELECT count(*) FROM " + k + "))")
                .AsLargeInt();
        if (differ != 0)
            return ::testing::AssertionFailure() << stem << ": " << differ << " rows differ";
    }
    return ::testing::AssertionSuccess();
}

TEST_F(DailyAccumulationTest, TheNextDaysCopyTakesEveryChangeOfTheArchive) {
    Seed();
    SeedDocuments();
    Db().Execute("UPDATE DBSys.DayState SET State = '800'");
    ASSERT_TRUE(Run());
    ASSERT_TRUE(Run());
    // Between the days the archive is changed outside the processing too.
    Db().Execute("DELETE FROM DbSysA.S_MST_A WHERE \"No\" = 3");
    Db().Execute("UPDATE DbSysA.S_OV_A SET DtM4 = 7 WHERE Smetka = '702'");
    Db().Execute("INSERT INTO DbSysA.SYS_VR_A (Godina, Mesec, NED, SAR1, SAR2, SARN, BelR) VALUES "
                 "(2019, 3, 1, 6, 6, 1, 1)");
    // The next day replaces document 6's head and adds to 411's turnover.
    Db().Execute("INSERT INTO DbSysD.SYS_VD_D (Godina, Mesec, NED, SAR1, SAR2, NDoc) VALUES "
                 "(2019, 3, 1, 6, 6, 'six again')");
    Db().Execute("INSERT INTO DbSysD.S_OV_D (Godina, Smetka, BelS, DtM3) VALUES "
                 "(2019, '411', 0, 1)");
    Db().Execute("UPDATE DBSys.DayState SET State = '800'");
    ASSERT_TRUE(Run());
    EXPECT_TRUE(CopiesMatchArchive(Db()));
    EXPECT_EQ(Count("DbSysA.S_MST_K"), 9);
    EXPECT_DOUBLE_EQ(Archive("S_OV_K", "Smetka = '411'"), 140);
    ASSERT_TRUE(Run());
    // The day after that the copy follows the replaced head.
    Db().Execute("UPDATE DBSys.DayState SET State = '800'");
    ASSERT_TRUE(Run());
    EXPECT_TRUE(CopiesMatchArchive(Db()));
    EXPECT_EQ(Count("DbSysA.SYS_VD_K", "SAR1 = 6"), 1);
    EXPECT_EQ(Count("DbSysA.SYS_VD_K", "NDoc = 'six again'"), 1);
    // An archive table made anew loses its notes; the copy then takes it whole.
    Db().Execute("DROP TABLE DbSysA.S_GK_A");
    Db().Execute("CREATE TABLE DbSysA.S_GK_A AS SELECT * FROM DbSysA.S_GK_K WHERE 0");
    Db().Execute("INSERT INTO DbSysA.S_GK_A (Godina, Smetka, KorSm, BelS, DtM3) VALUES "
                 "(2020, '501', '411', 0, 3)");
    Db().Execute("UPDATE DBSys.DayState SET State = '800'");
    ASSERT_TRUE(Run());
    EXPECT_TRUE(CopiesMatchArchive(Db()));
}

TEST_F(DailyAccumulationTest, AFailedCopyStepLeavesTheArchiveAndItsCopyAsTheyWere) {
    Seed();
    SeedDocuments();
    Db().Execute("UPDATE DBSys.DayState SET State = '800'");
    ASSERT_TRUE(Run());
    ASSERT_TRUE(Run());
    Db().Execute("INSERT INTO DbSysD.S_OV_D (Godina, Smetka, BelS, DtM3) VALUES "
                 "(2019, '411', 0, 1)");
    Db().Execute("UPDATE DbSysA.S_OV_A SET DtM4 = 7 WHERE Smetka = '702'");
    // The last archive table is gone: the copies before it were already brought up to date.
    Db().Execute("DROP TABLE DbSysA.SYS_VS_A");
    Db().Execute("UPDATE DBSys.DayState SET State = '800'");
    EXPECT_FALSE(Run());
    EXPECT_EQ(State(), "800");
    EXPECT_EQ(Count("DbSysA.S_OV_A", "Smetka = '702' AND DtM4 = 7"), 1);
    EXPECT_EQ(Count("DbSysA.S_OV_K", "Smetka = '702' AND DtM4 = 7"), 0);
    EXPECT_DOUBLE_EQ(Archive("S_OV_K", "Smetka = '411'"), 40);
    EXPECT_EQ(Count("DbSysA.S_MST_K"), 7);
    // The notes of the changes are kept for the next copy.
    EXPECT_GT(Count("DbSysA.ArchiveChanges", "Tbl = 'S_OV'"), 0);
}

TEST_F(DailyAccumulationTest, GoesOnWhereAStoppedRunLeft) {
    Seed();
    SeedDocuments();
    // S_OV and S_GK went in before the run stopped.
    Db().Execute("UPDATE DBSys.DayState SET State = '8062'");
    EXPECT_TRUE(Run());
    EXPECT_EQ(State(), "809");
    EXPECT_DOUBLE_EQ(Archive("S_OV_A", "Smetka = '411'"), 40);
    EXPECT_DOUBLE_EQ(Archive("S_GK_A", "1 = 1"), 0);
    EXPECT_DOUBLE_EQ(Archive("S_AMS_A", "An1 = 'K1'"), 100);
    EXPECT_DOUBLE_EQ(Archive("S_AMK_A", "An1 = 'K1'"), 5);
    EXPECT_EQ(Count("DbSysA.S_MST_A"), 10);
    EXPECT_TRUE(DailyEmpty());
}

TEST_F(DailyAccumulationTest, AtTheEndOfTheAccumulationOnlyEmptiesTheDailyArray) {
    Seed();
    SeedDocuments();
    Db().Execute("UPDATE DBSys.DayState SET State = '807'");
    EXPECT_TRUE(Run());
    EXPECT_EQ(State(), "809");
    EXPECT_DOUBLE_EQ(Archive("S_OV_A", "Smetka = '411'"), 40);
    EXPECT_EQ(Count("DbSysA.S_MST_A"), 7);
    EXPECT_TRUE(DailyEmpty());
}

TEST_F(DailyAccumulationTest, AFailedStepLeavesNothingHalfDone) {
    Seed();
    SeedDocuments();
    // The postings cannot be moved: the turnovers and the journal went in before that.
    Db().Execute("DROP TABLE DbSysA.SYS_VS_A");
    EXPECT_FALSE(Run());
    EXPECT_EQ(State(), "801");
    EXPECT_DOUBLE_EQ(Archive("S_OV_A", "Smetka = '411'"), 40);
    EXPECT_DOUBLE_EQ(Archive("S_AMK_A", "1 = 1"), 0);
    EXPECT_EQ(Count("DbSysA.S_MST_A"), 7);
    EXPECT_EQ(Count("DbSysA.SYS_VD_A", "NDoc = 'old'"), 1);
    EXPECT_EQ(Count("DbSysD.S_MST_D"), 3);
    EXPECT_EQ(Count("DbSysD.S_OV_D"), 2);
}

TEST_F(DailyAccumulationTest, RefusesWithNothingChanged) {
    Seed();
    struct Case {
        const char* state;
        bool admin, right;
    };
    // States that call for no step of the server; a user without the right.
    for (const Case c : {Case{"809", true, true}, Case{"810", true, true}, Case{"", true, true},
                         Case{"12", true, true}, Case{"801", false, false}}) {
        Db().Execute("UPDATE DBSys.DayState SET State = ?", {c.state});
        firm_->admin = c.admin;
        firm_->right = c.right;
        EXPECT_FALSE(Run()) << c.state;
        EXPECT_EQ(State(), c.state);
        EXPECT_DOUBLE_EQ(Archive("S_OV_A", "Smetka = '411'"), 40) << c.state;
        EXPECT_EQ(Count("DbSysD.S_OV_D"), 2) << c.state;
    }
}

} // namespace daily_accumulation_test
