// The stage-transfer chain on a firm's tables: a receipt account given as a pattern, reversals
// left out by the setting, the corrections carried to finished goods and to the cost of sales at
// the month's average prices, and a posted set left as it is.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Error.h"
#include "platform/core/Format.h"
#include "platform/data/Database.h"
#include "platform/data/Session.h"
#include "production/posting/StageTransferCorrections.h"
#include "testing/TestServer.h"

namespace production {
namespace stage_transfer_corrections_test {

class StageTransferCorrections : public ::testing::Test {
protected:
    StageTransferCorrections() : server_("stage-transfer"), db_(server_.OpenFirm()) {
        Setting(6, 30, 311, 15, "303");
        Exec("INSERT INTO DBProd.SebStCs (Godina, Mesec, Smetka, ZvenoID, StatID, IzdelieID,"
             " Edenica) VALUES (2024, 3, '611', '5', 50, 'S-1', 11.2)");
    }
    void Exec(const std::string& sql) { db_->Db().ExecuteScript(sql); }
    void Setting(int v, int s, int n, int k, const std::string& value) {
        db_->Db().Execute("INSERT OR REPLACE INTO DBSys.ASYS (VidRab, SubRab, Nomer, VidNastr,"
                          " Nastr) VALUES (?1, ?2, ?3, ?4, ?5)",
                          {v, s, n, k, value});
    }
    void Line(const std::string& account, const std::string& an1, const std::string& an2,
              double kolDt, double sumDt, double kolKt, double sumKt, const std::string& korSm,
              const std::vector<std::string>& korAn, int belStorno = 0) {
        static int no = 0;
        ++no;
        db_->Db().Execute(
            "INSERT INTO DbSysA.S_MST_A (Smetka, An1, An2, An3, Godina, Mesec, \"No\", NED, SAR1,"
            " SAR2, SARN, NStat, KolDt, SumDt, KolKt, SumKt, KorSm, KorAn1, KorAn2, KorAn3,"
            " BelStorno) VALUES (?1, ?2, ?3, '0', 2024, 3, ?4, 888, ?4, 1, 1, 1, ?5, ?6, ?7, ?8,"
            " ?9, ?10, ?11, ?12, ?13)",
            {account, an1, an2, no, kolDt, sumDt, kolKt, sumKt, korSm, korAn[0], korAn[1], korAn[2],
             belStorno});
    }
    // A line of 3021/W1/S-1 in document `doc` of type 3712 at place `sarn`.
    void StageLine(int doc, int sarn, double kolDt, double sumDt, double kolKt, double sumKt,
                   const std::vector<std::string>& korAn) {
        static int no = 1000;
        ++no;
        db_->Db().Execute(
            "INSERT INTO DbSysA.S_MST_A (Smetka, An1, An2, An3, Godina, Mesec, \"No\", NED, SAR1,"
            " SAR2, SARN, NStat, KolDt, SumDt, KolKt, SumKt, KorSm, KorAn1, KorAn2, KorAn3)"
            " VALUES ('3021', 'W1', 'S-1', '0', 2024, 3, ?1, 3712, ?2, 1, ?3, 1, ?4, ?5, ?6, ?7,"
            " '612', ?8, ?9, ?10)",
            {no, doc, sarn, kolDt, sumDt, kolKt, sumKt, korAn[0], korAn[1], korAn[2]});
    }
    // Debit turnovers of March of a stock path.
    void Received(const std::string& account, const std::string& an1, const std::string& an2,
                  double kol, double value) {
        db_->Db().Execute("INSERT INTO DbSysA.S_AMK_A (Godina, Smetka, An1, An2, An3, DtM3)"
                          " VALUES (2024, ?1, ?2, ?3, '0', ?4)",
                          {account, an1, an2, kol});
        db_->Db().Execute("INSERT INTO DbSysA.S_AMS_A (Godina, Smetka, An1, An2, An3, DtM3)"
                          " VALUES (2024, ?1, ?2, ?3, '0', ?4)",
                          {account, an1, an2, value});
    }
    std::vector<std::string> Group(const std::string& group) {
        std::vector<std::string> out;
        auto q = db_->Db().Prepare("SELECT SmDt || '/' || COALESCE(DtAn1, ''), SmKt || '/' || "
                                   "COALESCE(KtAn1, ''), SumDt FROM"
                                   " DBSys.MesO WHERE Godina = 2024 AND Mesec = 3 AND"
                                   " NInf = '1366' AND GroupInf = ?1 ORDER BY NStat");
        q.Bind({group});
        while (q.Step())
            out.push_back(q.ColumnText(0) + " " + q.ColumnText(1) + " " +
                          core::FormatFloat("0.00", q.ColumnDouble(2)));
        return out;
    }
    void Run() { BuildStageTransferCorrections(*db_, {2024, 3, "611", "612", 0}); }

    testkit::TestServer server_;
    std::unique_ptr<data::Session> db_;
};

TEST_F(StageTransferCorrections, APatternReceiptAccountCorrectsEveryMatchingAccount) {
    Setting(6, 30, 311, 13, "302%");
    Setting(1, 380, 3712, 26, "1");
    Line("3021", "W1", "S-1", 10, 100, 0, 0, "611", {"99", "5", "S-1"});
    Line("3022", "W2", "S-1", 5, 50, 0, 0, "611", {"99", "5", "S-1"});
    // A reversal, a receipt from another account, and one of a product without a cost.
    Line("3021", "W1", "S-1", 1, 10, 0, 0, "611", {"99", "5", "S-1"}, 1);
    Line("3021", "W1", "S-1", 1, 10, 0, 0, "612", {"99", "5", "S-1"});
    Line("3021", "W1", "S-9", 1, 10, 0, 0, "611", {"99", "5", "S-9"});
    Run();
    EXPECT_EQ(Group("1"),
              (std::vector<std::string>{"3021/W1 611/99 12.00", "3022/W2 611/99 6.00"}));
    EXPECT_EQ(db_->Db()
                  .QueryValue("SELECT TextGroup FROM DBSys.MesO WHERE NInf = '1366' LIMIT 1")
                  .AsString(),
              "Допълв.съществ.стат.в dt302%");
}

TEST_F(StageTransferCorrections, TheCostGoesOnToFinishedGoodsAndToTheCostOfSales) {
    Setting(6, 30, 311, 13, "3021");
    Line("3021", "W1", "S-1", 10, 100, 0, 0, "611", {"99", "5", "S-1"});
    Received("3021", "W1", "S-1", 10, 100);
    // 5 received into finished goods at 10.00, 2 of them sold at 10.00: both at 11.20 now.
    Line("303", "W2", "S-1", 5, 50, 0, 0, "3021", {"W1", "S-1", "0"});
    Received("303", "W2", "S-1", 5, 50);
    Line("303", "W2", "S-1", 0, 0, 2, 20, "702", {"1", "0", "0"});
    // A sale to an account outside the mask stays as it is.
    Line("303", "W2", "S-1", 0, 0, 1, 10, "609", {"1", "0", "0"});
    Run();
    EXPECT_EQ(Group("1"), std::vector<std::string>{"3021/W1 611/99 12.00"});
    EXPECT_EQ(Group("2"), std::vector<std::string>{"303/W2 3021/W1 6.00"});
    EXPECT_EQ(Group("3"), std::vector<std::string>{"702/1 303/W2 2.40"});
    // A second run replaces the month's rows.
    Run();
    EXPECT_EQ(Group("2"), std::vector<std::string>{"303/W2 3021/W1 6.00"});
}

TEST_F(StageTransferCorrections, AReceiptFromTheNextStageTakesTheLaterIssuesOfItsDocument) {
    Setting(6, 30, 311, 13, "3021");
    Received("3021", "W1", "S-1", 100, 1000); // the average price 10.00
    // Document 1: a receipt of what 612 made, then two issues of its product, one of another,
    // and a receipt after them all.
    StageLine(1, 1, 2, 30, 0, 0, {"99", "5", "S-1"});
    StageLine(1, 2, 0, 0, 3, 25, {"1", "5", "S-1"});
    StageLine(1, 3, 0, 0, 1, 12, {"1", "5", "S-1"});
    StageLine(1, 4, 0, 0, 1, 7, {"1", "5", "S-2"});
    StageLine(1, 5, 1, 9, 0, 0, {"99", "5", "S-1"});
    // Document 2: an issue before its receipt and one at the average price after it.
    StageLine(2, 1, 0, 0, 1, 4, {"1", "5", "S-1"});
    StageLine(2, 2, 1, 9, 0, 0, {"99", "5", "S-1"});
    StageLine(2, 3, 0, 0, 2, 20, {"1", "5", "S-1"});
    Run();
    EXPECT_EQ(Group("6"), (std::vector<std::string>{"612/1 3021/W1 5.00", "612/1 3021/W1 -2.00",
                                                    "612/1 3021/W1 3.00", "612/1 3021/W1 6.00"}));
    EXPECT_EQ(Group("7"), std::vector<std::string>{"3021/W1 612/99 3.00"});
}

TEST_F(StageTransferCorrections, APostedSetIsNeitherRebuiltNorCleared) {
    Setting(6, 30, 311, 13, "3021");
    Line("3021", "W1", "S-1", 10, 100, 0, 0, "611", {"99", "5", "S-1"});
    Exec("INSERT INTO DBSys.MesO (Godina, Mesec, NInf, GroupInf, NStat, SmDt, SumDt, SmKt, SumKt,"
         " PostSar1, PostSar2) VALUES (2024, 3, '1366', '1', 1, '3021', 5, '611', 5, 7, 1)");
    EXPECT_THROW(Run(), core::Error);
    EXPECT_EQ(Group("1"), std::vector<std::string>{"3021/ 611/ 5.00"});
}

} // namespace stage_transfer_corrections_test
} // namespace production
