// The protocol availability table on both roads: balances of both arrays and of the years from
// the working year summed per path up to the month, merged by the table's key, narrowed by
// bound values, and the correspondent account and rate of the path's first journal line.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "common/ClientSession.h"
#include "common/DataSetHelpers.h"
#include "common/WorkSession.h"
#include "platform/core/Format.h"
#include "platform/data/MemTable.h"
#include "platform/data/Table.h"
#include "reports/trade/consignment/ConsignmentBalances.h"
#include "sales/InvoiceDirection.h"
#include "testing/FirmModes.h"

namespace trade {
namespace consignment_balances_test {

class ConsignmentBalances : public testkit::FirmModes {
protected:
    void SetUp() override {
        FirmModes::SetUp();
        common::CurrentSession().WorkYear = 2013;
        Exec("INSERT OR REPLACE INTO DBSys.ConsiNastr (Kod, Nastr, Smetka) VALUES ('3', '', "
             "'309');"
             "INSERT OR REPLACE INTO DBSys.ParamAcc (No, Sm) VALUES (200, '302'), (205, '304'),"
             " (210, '303');");
    }
    // A quantity balance row: array (A or D), year, path "Smetka/An1/.../An5", and the
    // turnovers as "DtM5 = 10, KtM11 = 4".
    void Balance(const std::string& array, int year, const std::string& path,
                 const std::string& turnovers) {
        const auto l = Levels(path);
        Exec("INSERT INTO DbSys" + array + ".S_AMK_" + array +
             " (Godina, Smetka, An1, An2, An3, An4, An5) VALUES (" + std::to_string(year) + ", '" +
             l[0] + "', '" + l[1] + "', '" + l[2] + "', '" + l[3] + "', '" + l[4] + "', '" + l[5] +
             "');"
             "UPDATE DbSys" +
             array + ".S_AMK_" + array + " SET " + turnovers +
             " WHERE Godina = " + std::to_string(year) + " AND Smetka = '" + l[0] +
             "' AND An1 = '" + l[1] + "' AND An2 = '" + l[2] + "' AND An3 = '" + l[3] +
             "' AND An4 = '" + l[4] + "' AND An5 = '" + l[5] + "'");
    }
    // A journal line of the path with its correspondent, in a document of the rate.
    void Line(const std::string& array, int year, int month, int no, const std::string& path,
              const std::string& korSm, const std::string& korAn1, const std::string& korAn2,
              double rate) {
        const auto l = Levels(path);
        const std::string sar = std::to_string(100 + no);
        Exec("INSERT INTO DbSys" + array + ".SYS_VD_" + array +
             " (Godina, Mesec, NED, SAR1, SAR2, VKurs) VALUES (" + std::to_string(year) + ", " +
             std::to_string(month) + ", 9716, " + sar + ", 1, " + core::FloatToStr(rate) +
             ");"
             "INSERT INTO DbSys" +
             array + ".S_MST_" + array +
             " (Smetka, An1, An2, An3, An4, An5, Godina, Mesec, \"No\", NED, SAR1, SAR2, SARN, "
             "NStat, KorSm, KorAn1, KorAn2) VALUES ('" +
             l[0] + "', '" + l[1] + "', '" + l[2] + "', '" + l[3] + "', '" + l[4] + "', '" + l[5] +
             "', " + std::to_string(year) + ", " + std::to_string(month) + ", " +
             std::to_string(no) + ", 9716, " + sar + ", 1, 1, 1, '" + korSm + "', '" + korAn1 +
             "', '" + korAn2 + "')");
    }
    static std::vector<std::string> Levels(const std::string& path) {
        std::vector<std::string> l;
        std::size_t start = 0;
        for (;;) {
            const auto end = path.find('/', start);
            l.push_back(path.substr(start, end == std::string::npos ? end : end - start));
            if (end == std::string::npos)
                break;
            start = end + 1;
        }
        l.resize(6);
        return l;
    }
    // "Cust/NProt/WidVal/Stoka/ValCena/Smetka Kol ObDt ObKt Saldo Smetka_pr/An1_pr/An2_pr VKurs"
    // of every row of TempProt.
    static std::vector<std::string> Rows() {
        data::Table t(common::WorkSession(), "Temp", "TempProt");
        t.Open();
        std::vector<std::string> out;
        const auto n = [&t](const char* f) {
            return core::FormatFloat("0.#####", t.FieldByName(f).AsFloat());
        };
        const auto s = [&t](const char* f) { return t.FieldByName(f).AsString(); };
        for (t.First(); !t.Eof(); t.Next()) {
            EXPECT_FALSE(t.FieldByName("Mark_fl").AsBoolean());
            EXPECT_TRUE(t.FieldByName("InputKol").IsNull());
            out.push_back(s("Cust") + "/" + s("NProt") + "/" + s("WidVal") + "/" + s("Stoka") +
                          "/" + n("ValCena") + "/" + s("Smetka") + " " + n("Kol") + " " +
                          n("ObDt") + " " + n("ObKt") + " " + n("Saldo") + " " + s("Smetka_pr") +
                          "/" + s("An1_pr") + "/" + s("An2_pr") + " " + n("VKurs"));
        }
        return out;
    }
    // The protocol P7 of customer 15 on account 309, over two years and both arrays.
    void ProtocolP7() {
        Balance("A", 2013, "309/100/15/P7/2/2.5", "DtM5 = 10, KtM11 = 4");
        Balance("A", 2014, "309/100/15/P7/2/2.5", "DtM2 = 3, DtM4 = 5");
        Balance("D", 2014, "309/100/15/P7/2/2.5", "KtM1 = 2");
        Line("A", 2013, 5, 1, "309/100/15/P7/2/2.5", "411", "15", "P7", 1.95583);
        Line("D", 2014, 1, 2, "309/100/15/P7/2/2.5", "702", "", "", 1.9);
    }
};

// Earlier years count all their months, the last one up to the month; the archive and the day
// add up; the first journal line gives the correspondent account and the rate.
TEST_P(ConsignmentBalances, ProtocolRowsFromTheWorkingYearUpToTheMonth) {
    ProtocolP7();
    FillConsignmentProtocolTable(2014, 3, "15", "", "2", false);
    EXPECT_EQ(Rows(), (std::vector<std::string>{"15/P7/2/100/2.5/309 7 13 6 7 411/15/P7 1.95583"}));

    // From 2014 only: its first line is the day's.
    common::CurrentSession().WorkYear = 2014;
    FillConsignmentProtocolTable(2014, 3, "15", "", "2", false);
    EXPECT_EQ(Rows(), (std::vector<std::string>{"15/P7/2/100/2.5/309 1 3 2 1 702// 1.9"}));
}

TEST_P(ConsignmentBalances, ValuesNarrowTheRowsAndNeverChangeTheStatement) {
    ProtocolP7();
    Balance("A", 2014, "309/100/16/P8/2/4", "DtM1 = 5");
    Balance("A", 2014, "309/200/15/P9/3/1", "DtM1 = 2");
    const struct {
        const char *customer, *an3, *an4;
        std::vector<std::string> protocols;
    } cases[] = {
        {"", "", "", {"P7", "P8", "P9"}}, {"15", "", "", {"P7", "P9"}},
        {"15", "P9", "", {"P9"}},         {"", "", "2", {"P7", "P8"}},
        {"15' OR '1'='1", "", "", {}},    {"15", "", "2' OR '1'='1", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.customer) + "|" + c.an3 + "|" + c.an4);
        FillConsignmentProtocolTable(2014, 3, c.customer, c.an3, c.an4, false);
        std::vector<std::string> protocols;
        for (const auto& row : Rows())
            protocols.push_back(Levels(row.substr(0, row.find(' ')))[1]);
        EXPECT_EQ(protocols, c.protocols);
    }
    EXPECT_EQ(Value("SELECT count(*) FROM DbSysA.S_AMK_A").AsLargeInt(), 4);
}

// Paths that differ only in how the price is written are one row; a settled path is left out
// unless asked for; a credit balance is shown positive when the path has a journal line.
TEST_P(ConsignmentBalances, MergingSettledAndCreditRows) {
    Balance("A", 2014, "309/100/15/P7/2/2.5", "DtM1 = 4");
    Balance("D", 2014, "309/100/15/P7/2/2.50", "DtM2 = 1");
    Balance("A", 2014, "309/100/15/P8/2/3", "DtM1 = 2, KtM2 = 2");
    Balance("A", 2014, "309/100/15/R1/2/3", "KtM1 = 5");
    Balance("A", 2014, "309/100/15/R2/2/3", "KtM1 = 6");
    Line("A", 2014, 1, 1, "309/100/15/R1/2/3", "411", "15", "R1", 1);
    FillConsignmentProtocolTable(2014, 3, "15", "", "", false);
    EXPECT_EQ(Rows(), (std::vector<std::string>{"15/P7/2/100/2.5/309 5 5 0 5 // 0",
                                                "15/R1/2/100/3/309 5 0 5 -5 411/15/R1 1",
                                                "15/R2/2/100/3/309 -6 0 6 -6 // 0"}));
    FillConsignmentProtocolTable(2014, 3, "15", "P8", "", true);
    EXPECT_EQ(Rows(), (std::vector<std::string>{"15/P8/2/100/3/309 0 2 2 0 // 0"}));

    // Without the protocol account nothing is read.
    Exec("DELETE FROM DBSys.ConsiNastr");
    FillConsignmentProtocolTable(2014, 3, "15", "", "", false);
    EXPECT_TRUE(Rows().empty());
}

// The consignee's goods: the three goods accounts under the customer's consignee analytic, the
// customer before its "-"; no correspondent account.
TEST_P(ConsignmentBalances, GoodsOfTheConsignee) {
    Balance("A", 2014, "304/15-15/100/P7/2/2.5", "DtM1 = 10");
    Balance("A", 2014, "302/15-15/200/P7/2/1", "DtM1 = 3, KtM2 = 1");
    Balance("A", 2014, "304/16-16/100/P8/2/2.5", "DtM1 = 4");
    Balance("A", 2014, "309/100/15/P7/2/2.5", "DtM1 = 9");
    Line("A", 2014, 1, 1, "304/15-15/100/P7/2/2.5", "304", "1", "100", 1.9);
    FillConsigneeGoodsBalances(2014, 3, "15", "", "", false);
    EXPECT_EQ(Rows(), (std::vector<std::string>{"15/P7/2/200/1/302 2 3 1 2 // 0",
                                                "15/P7/2/100/2.5/304 10 10 0 10 // 1.9"}));

    // A shorter analytic length: the customer number is its own analytic.
    Exec("INSERT INTO DBSys.ASYS (VidRab, SubRab, Nomer, VidNastr, Nastr) VALUES (1, 971, 9723, "
         "100, '1')");
    EXPECT_EQ(sales::ConsigneeAnalyticLength(), 1);
    FillConsigneeGoodsBalances(2014, 3, "15", "", "", false);
    EXPECT_TRUE(Rows().empty());
}

// Balance rows as a grouped query gives them: the account, the two levels of customer and
// article in the caller's order, protocol, currency, price; the opening and months 1 to 3.
std::unique_ptr<data::MemTable>
Source(const std::vector<std::tuple<std::string, std::string, std::string, double, double, double>>&
           rows) {
    auto t = std::make_unique<data::MemTable>();
    for (const char* f : {"Smetka", "L1", "L2", "An3", "An4", "An5"})
        t->AddFieldDef(f, data::FieldType::String, 40);
    for (const char* f : {"VKurs", "DtNach", "KtNach", "DtM1", "KtM1", "DtM3"})
        t->AddFieldDef(f, data::FieldType::Float);
    t->CreateDataSet();
    for (const auto& [l1, l2, an3, dt, kt, dtM3] : rows) {
        t->Append();
        t->FieldByName("Smetka").SetAsString("309");
        t->FieldByName("L1").SetAsString(l1);
        t->FieldByName("L2").SetAsString(l2);
        t->FieldByName("An3").SetAsString(an3);
        t->FieldByName("An4").SetAsString("2");
        t->FieldByName("An5").SetAsString("2.5");
        t->FieldByName("VKurs").SetAsFloat(1.5);
        t->FieldByName("DtNach").SetAsFloat(dt);
        t->FieldByName("KtM1").SetAsFloat(kt);
        t->FieldByName("DtM3").SetAsFloat(dtM3);
        t->Post();
    }
    return t;
}

// Customer mode 2 reads the levels the other way round unless the protocol is starred, and
// keeps the protocol whole; mode 0 takes the first level as the customer and cuts a starred
// protocol at its "-". Rows of one key add up; months past MonthCount do not count.
TEST_P(ConsignmentBalances, CustomerModeTwoTakesTheCustomerFromTheSecondLevel) {
    const auto source = Source({{"100", "15-15", "P7", 10, 4, 50},
                                {"15-1", "100", "12-3*", 6, 0, 0},
                                {"100", "15", "P7", 1, 0, 0},
                                {"200", "16", "P8", 3, 3, 0}});
    const auto build = [&](int mode, bool includeZero) {
        std::unique_ptr<data::Table> t;
        common::CreateTempTable(t, "TempProt", "ForValProt", false);
        ASSERT_TRUE(t);
        AccumulateProtocolBalances(*source, *t, 2, core::DateTime(), "", mode, includeZero);
        t->Close();
    };
    build(2, false);
    EXPECT_EQ(Rows(), (std::vector<std::string>{"15/P7/2/100/2.5/309 7 11 4 7 // 1.5",
                                                "15/12-3*/2/100/2.5/309 6 6 0 6 // 1.5"}));
    build(0, true);
    EXPECT_EQ(Rows(), (std::vector<std::string>{"100/P7/2/15-15/2.5/309 6 10 4 6 // 1.5",
                                                "15/12/2/100/2.5/309 6 6 0 6 // 1.5",
                                                "100/P7/2/15/2.5/309 1 1 0 1 // 1.5",
                                                "200/P8/2/16/2.5/309 0 3 3 0 // 1.5"}));
}

PELVA_BOTH_MODES(ConsignmentBalances);

} // namespace consignment_balances_test
} // namespace trade
