// The cost-correction blocks on a firm's tables: the ledger lines selected and copied into MesO
// (holes of a group filled, the reversed copy numbered on), the MesO sum of a path, the average
// prices of the month, and a group rounded with its total kept.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Format.h"
#include "platform/data/Database.h"
#include "platform/data/Session.h"
#include "production/posting/CostCorrections.h"
#include "testing/TestServer.h"

namespace production {
namespace cost_corrections_test {

class CostCorrections : public ::testing::Test {
protected:
    CostCorrections() : server_("cost-corrections"), db_(server_.OpenFirm()) {}
    void Exec(const std::string& sql) { db_->Db().ExecuteScript(sql); }
    void Meso(int nstat, double sumDt, const std::string& group = "1") {
        db_->Db().Execute("INSERT INTO DBSys.MesO (Godina, Mesec, NInf, GroupInf, NStat, SmDt,"
                          " SmKt, SumDt, SumKt) VALUES (2024, 3, '1333', ?1, ?2, '303', '611', ?3,"
                          " ?3)",
                          {group, nstat, sumDt});
    }
    // "NStat: Dt account/An1 Kt account/An1 SumDt" of the group.
    std::vector<std::string> Group(const std::string& group = "1") {
        std::vector<std::string> out;
        auto q = db_->Db().Prepare("SELECT NStat, SmDt, DtAn1, SmKt, KtAn1, SumDt, SumKt FROM"
                                   " DBSys.MesO WHERE Godina = 2024 AND Mesec = 3 AND"
                                   " NInf = '1333' AND GroupInf = ?1 ORDER BY NStat");
        q.Bind({group});
        while (q.Step())
            out.push_back(q.ColumnText(0) + ": " + q.ColumnText(1) + "/" + q.ColumnText(2) + " " +
                          q.ColumnText(3) + "/" + q.ColumnText(4) + " " +
                          core::FormatFloat("0.00", q.ColumnDouble(5)) + "/" +
                          core::FormatFloat("0.00", q.ColumnDouble(6)));
        return out;
    }
    void Line(const char* table, int no, const std::string& korSm, double sum) {
        db_->Db().Execute(std::string("INSERT INTO ") + table +
                              " (Smetka, An1, An2, Godina, Mesec, \"No\", NED, SAR1, SAR2, SARN,"
                              " NStat, SumDt, KolDt, KorSm, KorAn1) VALUES ('303', '3', 'P-10',"
                              " 2024, 3, ?1, 888, ?1, ?1, 1, 1, ?2, 1, ?3, '5')",
                          {no, sum, korSm});
    }

    testkit::TestServer server_;
    std::unique_ptr<data::Session> db_;
};

TEST_F(CostCorrections, CopiesFillTheGroupsHolesAndTheReversedCopySwapsTheSides) {
    Line("DbSysA.S_MST_A", 1, "611", 10);
    Line("DbSysD.S_MST_D", 2, "611", 20);
    Line("DbSysD.S_MST_D", 3, "702", 30);
    const auto lines = SelectPostingLines(*db_, {2024, 3, "303", "61"});
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].No, 1);
    Meso(1, 1);
    Meso(3, 3);
    const MesoGroup group{"1333", "1", "Месечни данни", "От себестойност"};
    CopyPostingsToMeso(*db_, lines, group);
    EXPECT_EQ(Group(),
              (std::vector<std::string>{"1: 303/ 611/ 1.00/1.00", "2: 303/3 611/5 10.00/0.00",
                                        "3: 303/ 611/ 3.00/3.00", "4: 303/3 611/5 20.00/0.00"}));
    CopyPostingsToMesoReversed(*db_, SelectPostingLines(*db_, {2024, 3, "303", "70"}),
                               {"1333", "2", "", ""});
    EXPECT_EQ(Group("2"), (std::vector<std::string>{"1: 702/5 303/3 30.00/0.00"}));
    EXPECT_DOUBLE_EQ(SumMesoForPath(*db_, 2024, 3, "1333", true, "303", {"3", "P-10", "", "", ""}),
                     30);
    // The amounts keep their columns: the reversed row's credit side carries no SumKt.
    EXPECT_DOUBLE_EQ(SumMesoForPath(*db_, 2024, 3, "1333", true, "702", {"5", "", "", "", ""}), 30);
    EXPECT_DOUBLE_EQ(SumMesoForPath(*db_, 2024, 3, "1333", false, "303", {"3", "P-10", "", "", ""}),
                     0);
}

TEST_F(CostCorrections, AveragePriceOfTheMonth) {
    // 303/3/P-10 of branch 1: an opening 10 worth 100.00, March receipts 30 worth 330.00; P-11
    // has an opening but no movement in March, P-12 a value and only an issue.
    Exec("INSERT INTO DbSysA.S_AMK_A (Godina, Smetka, An1, An2, An3, DtNach, DtM3) VALUES"
         " (2024, '303', '3', 'P-10', '1', 10, 0), (2024, '303', '3', 'P-11', '1', 5, 0);"
         "INSERT INTO DbSysD.S_AMK_D (Godina, Smetka, An1, An2, An3, DtM3, KtM3) VALUES"
         " (2024, '303', '3', 'P-10', '1', 30, 0), (2024, '303', '3', 'P-12', '1', 0, 2);"
         "INSERT INTO DbSysA.S_AMS_A (Godina, Smetka, An1, An2, An3, DtNach) VALUES"
         " (2024, '303', '3', 'P-10', '1', 100), (2024, '303', '3', 'P-12', '1', 40);"
         "INSERT INTO DbSysD.S_AMS_D (Godina, Smetka, An1, An2, An3, DtM3) VALUES"
         " (2024, '303', '3', 'P-10', '1', 330);");
    const auto prices = BuildAveragePrices(*db_, 2024, 3, "303", "1", "1366");
    ASSERT_EQ(prices.size(), 2u);
    EXPECT_EQ(prices[0].IzdelieID, "P-10");
    EXPECT_DOUBLE_EQ(prices[0].KolNM, 10);
    EXPECT_DOUBLE_EQ(prices[0].StojnDt, 330);
    EXPECT_DOUBLE_EQ(prices[0].EdCena, 10.75);
    EXPECT_EQ(prices[1].IzdelieID, "P-12");
    EXPECT_DOUBLE_EQ(prices[1].EdCena, 0);
    // A second account of the list adds to the same pairs.
    Exec("INSERT INTO DbSysD.S_AMK_D (Godina, Smetka, An1, An2, An3, DtM3) VALUES"
         " (2024, '3031', '3', 'P-10', '1', 10);"
         "INSERT INTO DbSysD.S_AMS_D (Godina, Smetka, An1, An2, An3, DtM3) VALUES"
         " (2024, '3031', '3', 'P-10', '1', 70);");
    const auto both = BuildAveragePricesForAccounts(*db_, 2024, 3, {"303", "3031"}, "1", "1366");
    ASSERT_EQ(both.size(), 2u);
    EXPECT_DOUBLE_EQ(both[0].EdCena, 10);
}

TEST_F(CostCorrections, AveragePricesTakeTheMonthsMesoDebitsOfEachPath) {
    Exec("INSERT INTO DbSysA.S_AMK_A (Godina, Smetka, An1, An2, An3, DtNach, DtM3) VALUES"
         " (2024, '303', '3', 'P-10', '1', 10, 30), (2024, '303', '3', 'P-12', '1', 0, 4);"
         "INSERT INTO DbSysA.S_AMS_A (Godina, Smetka, An1, An2, An3, DtNach, DtM3) VALUES"
         " (2024, '303', '3', 'P-10', '1', 100, 330), (2024, '303', '3', 'P-12', '1', 0, 40);");
    // Counted: the debit side of the path under 1366, an unused level empty, "0" or null alike.
    // Not counted: another information, month, branch or account, and the credit side.
    struct Row {
        const char *NInf, *SmDt, *DtAn2, *DtAn3, *DtAn4, *SmKt, *KtAn2;
        int Mesec;
        double SumDt;
    };
    const std::vector<Row> rows = {
        {"1366", "303", "P-10", "1", "", "611", "", 3, 20},
        {"1366", "303", "P-10", "1", "0", "611", "", 3, 5},
        {"1366", "303", "P-10", "1", nullptr, "611", "", 3, 2},
        {"1366", "303", "P-12", "1", "", "611", "", 3, 8},
        {"1333", "303", "P-10", "1", "", "611", "", 3, 1000},
        {"1366", "303", "P-10", "1", "", "611", "", 2, 1000},
        {"1366", "303", "P-10", "2", "", "611", "", 3, 1000},
        {"1366", "3031", "P-10", "1", "", "611", "", 3, 1000},
        {"1366", "611", "", "", "", "303", "P-10", 3, 1000},
    };
    int n = 0;
    for (const auto& r : rows)
        db_->Db().Execute(
            "INSERT INTO DBSys.MesO (Godina, Mesec, NInf, GroupInf, NStat, SmDt, DtAn1,"
            " DtAn2, DtAn3, DtAn4, SumDt, SmKt, KtAn1, KtAn2, KtAn3, SumKt) VALUES"
            " (2024, ?1, ?2, '1', ?3, ?4, '3', ?5, ?6, ?7, ?8, ?9, '3', ?10, '1', ?8)",
            {r.Mesec, r.NInf, ++n, r.SmDt, r.DtAn2, r.DtAn3,
             r.DtAn4 ? data::Value(r.DtAn4) : data::Value(), r.SumDt, r.SmKt, r.KtAn2});
    const auto prices = BuildAveragePrices(*db_, 2024, 3, "303", "1", "1366");
    ASSERT_EQ(prices.size(), 2u);
    EXPECT_EQ(prices[0].IzdelieID, "P-10");
    EXPECT_DOUBLE_EQ(prices[0].StojnDt, 357);
    EXPECT_DOUBLE_EQ(prices[0].EdCena, 457.0 / 40);
    EXPECT_EQ(prices[1].IzdelieID, "P-12");
    EXPECT_DOUBLE_EQ(prices[1].StojnDt, 48);
    EXPECT_DOUBLE_EQ(prices[1].EdCena, 12);
    EXPECT_DOUBLE_EQ(
        SumMesoForPath(*db_, 2024, 3, "1366", true, "303", {"3", "P-10", "1", "", "0"}), 27);
}

TEST_F(CostCorrections, AGroupRoundedKeepsItsTotal) {
    struct Case {
        std::vector<double> Sums;
        std::vector<std::string> Rounded;
    };
    const std::vector<Case> cases = {
        {{20.006, 7.004, -1.333}, {"20.01", "7.00", "-1.33"}},
        {{0.005, 0.005, 0.005}, {"0.00", "0.01", "0.01"}},
        {{-0.005, -0.005, -0.005}, {"0.00", "-0.01", "-0.01"}},
    };
    int g = 0;
    for (const auto& c : cases) {
        const std::string group = std::to_string(++g);
        for (std::size_t i = 0; i < c.Sums.size(); ++i)
            Meso(static_cast<int>(i) + 1, c.Sums[i], group);
        RoundMesoGroup(*db_, 2024, 3, "1333", group, 2);
        std::vector<std::string> got;
        for (const auto& row : Group(group)) {
            const auto amounts = row.substr(row.rfind(' ') + 1);
            got.push_back(amounts.substr(0, amounts.find('/')));
            EXPECT_EQ(amounts.substr(0, amounts.find('/')), amounts.substr(amounts.find('/') + 1));
        }
        EXPECT_EQ(got, c.Rounded) << "group " << group;
    }
}

TEST_F(CostCorrections, ACopyRoundedAsItIsWrittenEndsAsTheCopyRoundedAfter) {
    const std::vector<std::vector<double>> cases = {
        {20.006, 7.004, -1.333},
        {0.005, 0.005, 0.005},
        {-0.005, -0.005, -0.005},
        {0.004, -0.004, 0.333, -0.333},
        {1.0 / 3, 1.0 / 3, 1.0 / 3, -7.125},
    };
    int g = 0;
    for (const auto& sums : cases) {
        const std::string after = "A" + std::to_string(++g), written = "W" + std::to_string(g);
        std::vector<LedgerLine> lines;
        for (const double s : sums) {
            LedgerLine l;
            l.Year = 2024, l.Month = 3, l.Smetka = "303", l.KorSm = "611";
            l.SumDt = l.SumKt = s;
            lines.push_back(l);
        }
        CopyPostingsToMeso(*db_, lines, {"1333", after, "", ""});
        RoundMesoGroup(*db_, 2024, 3, "1333", after, 2);
        MesoCopy copy(*db_, {"1333", written, "", ""}, false, 2024, 3, 2);
        for (const auto& l : lines)
            copy.AddCorrection(l, l.SumDt);
        copy.Finish();
        EXPECT_EQ(Group(written), Group(after)) << "case " << g;
    }
    // A line of another month is written as it is.
    LedgerLine april;
    april.Year = 2024, april.Month = 4, april.Smetka = "303", april.KorSm = "611";
    MesoCopy copy(*db_, {"1333", "M", "", ""}, false, 2024, 3, 2);
    copy.AddCorrection(april, 0.125);
    copy.Finish();
    EXPECT_EQ(db_->Db()
                  .QueryValue("SELECT SumDt FROM DBSys.MesO WHERE Mesec = 4 AND GroupInf = 'M'")
                  .AsFloat(),
              0.125);
}

} // namespace cost_corrections_test
} // namespace production
