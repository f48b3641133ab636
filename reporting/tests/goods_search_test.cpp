// The quick search of sold and delivered goods over a fixture of both posting arrays: lines
// added up per contractor, document, warehouse and goods, cancelled rows dropped, contractors
// joined by kind, and typed filters that stay literal values.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/core/DateTime.h"
#include "reporting/GoodsSearch.h"
#include "testing/TestServer.h"

namespace reporting {
namespace goods_search_test {

struct Line {
    const char* array; // "A" or "D"
    const char* smetka;
    const char* korSm;
    const char* klient;
    const char* doc;
    const char* sklad;
    const char* stoka;
    double kol, sum;
    const char* date;
};

class GoodsSearchTest : public ::testing::Test {
protected:
    void SetUp() override {
        server_.FirmExec(
            "INSERT INTO DBKart.Klienty (Id, Text_Text, DanN) VALUES ('K1', 'Алфа ООД', '111'),"
            " ('K2', 'Бета АД', '222');"
            "INSERT INTO DBKart.Mat (Id, Text_Text, Gr, GrCh) VALUES ('M1', 'Болт М8', 'G1',"
            " 'S1'), ('M2', '100% памук', 'G2', 'S2'), ('M3', 'Болтче', 'G1', 'S1');");
    }
    void Add(const std::vector<Line>& lines) {
        for (const Line& l : lines) {
            const std::string t = std::string("DBSys") + l.array + ".S_MST_" + l.array;
            server_.OpenFirm()->Db().Execute(
                "INSERT INTO " + t +
                    " (Smetka, Godina, Mesec, \"No\", NED, SAR1, SAR2, SARN, NStat, KorSm, KorAn1,"
                    " KorAn2, An1, An2, KolKt, SumKt, KolDt, SumDt, DataSch, NDoc)"
                    " VALUES (?, 2024, 1, ?, 1, 1, 1, 1, 0, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                {data::Value(l.smetka), data::Value(++no_), data::Value(l.korSm),
                 data::Value(l.klient), data::Value(l.doc), data::Value(l.sklad),
                 data::Value(l.stoka), data::Value(l.kol), data::Value(l.sum), data::Value(l.kol),
                 data::Value(l.sum), data::Value(l.date), data::Value(l.doc)});
        }
    }
    std::vector<GoodsRow> Search(GoodsSearchKind kind, GoodsSearchFilter f = {}) {
        f.From = *core::FromIso("2024-01-01");
        f.To = *core::FromIso("2024-12-31");
        const GoodsSearchAccounts accounts = kind == GoodsSearchKind::Sold
                                                 ? GoodsSearchAccounts{{"702"}, {"411"}}
                                                 : GoodsSearchAccounts{{"304"}, {"401"}};
        return SearchGoods(*server_.OpenFirm(), kind, f, accounts);
    }

    testkit::TestServer server_{"goods-search"};
    int no_ = 0;
};

TEST_F(GoodsSearchTest, LinesAddUpAcrossBothArraysAndCancelledRowsGo) {
    Add({{"D", "702", "411", "K1", "F1", "1", "M1", 2, 20, "2024-03-05"},
         {"A", "702", "411", "K1", "F1", "1", "M1", 1.00004, 10.00004, "2024-03-02"},
         // cancelling out, the second of them in the daily array
         {"A", "702", "411", "K2", "F2", "1", "M2", 3, 30, "2024-04-01"},
         {"D", "702", "411", "K2", "F2", "1", "M2", -3, -30, "2024-04-02"},
         // other accounts, outside the period
         {"A", "703", "411", "K1", "F3", "1", "M1", 5, 50, "2024-03-02"},
         {"A", "702", "401", "K1", "F3", "1", "M1", 5, 50, "2024-03-02"},
         {"A", "702", "411", "K1", "F4", "1", "M1", 5, 50, "2023-12-31"}});
    const auto rows = Search(GoodsSearchKind::Sold);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].Klient, "K1");
    EXPECT_EQ(rows[0].Fakt, "F1");
    EXPECT_DOUBLE_EQ(rows[0].Kol, 3);
    EXPECT_DOUBLE_EQ(rows[0].Stoin, 30);
    EXPECT_EQ(core::ToIsoDate(rows[0].Data), "2024-03-02"); // the first line's date
}

TEST_F(GoodsSearchTest, UnknownContractorsBySoldAndDeliveredGoods) {
    Add({{"A", "702", "411", "X9", "F1", "1", "M1", 1, 10, "2024-02-01"},
         {"A", "304", "401", "X9", "D1", "1", "M1", 1, 10, "2024-02-01"},
         {"A", "304", "401", "K2", "D2", "1", "M1", 1, 10, "2024-02-01"}});
    EXPECT_EQ(Search(GoodsSearchKind::Sold).size(), 1u);
    const auto delivered = Search(GoodsSearchKind::Delivered);
    ASSERT_EQ(delivered.size(), 1u);
    EXPECT_EQ(delivered[0].Klient, "K2");
    // With a contractor filter the sold goods need a known contractor too.
    GoodsSearchFilter f;
    f.ClientName = "алфа";
    EXPECT_TRUE(Search(GoodsSearchKind::Sold, f).empty());
}

TEST_F(GoodsSearchTest, FiltersMatchTheirTextLiterally) {
    Add({{"A", "702", "411", "K1", "F1", "1", "M1", 1, 10, "2024-02-01"},
         {"A", "702", "411", "K1", "F1", "1", "M2", 1, 10, "2024-02-01"},
         {"A", "702", "411", "K1", "F1", "1", "M3", 1, 10, "2024-02-01"},
         {"A", "702", "411", "K2", "F9", "2", "M1", 1, 10, "2024-02-01"}});
    struct Case {
        const char* what;
        GoodsSearchFilter filter;
        std::vector<std::string> goods; // the goods found, in order
    };
    auto with = [](auto set) {
        GoodsSearchFilter f;
        set(f);
        return f;
    };
    const std::vector<Case> cases = {
        {"name prefix, case ignored",
         with([](auto& f) { f.GoodsName = "болт"; }),
         {"M1", "M3", "M1"}},
        {"a percent sign is a letter", with([](auto& f) { f.GoodsName = "%"; }), {}},
        {"the literal percent", with([](auto& f) { f.GoodsName = "100%"; }), {"M2"}},
        {"an underscore is a letter", with([](auto& f) { f.Goods = "M_"; }), {}},
        {"quote and statement", with([](auto& f) { f.GoodsName = "'; DROP TABLE Mat; --"; }), {}},
        {"group and subgroup",
         with([](auto& f) {
             f.GoodsGroup = "g1";
             f.GoodsSubgroup = "s1";
         }),
         {"M1", "M3", "M1"}},
        {"tax number, document and warehouse",
         with([](auto& f) {
             f.TaxNo = "222";
             f.Document = "F9";
             f.Warehouse = "2";
         }),
         {"M1"}},
        {"contractor number prefix",
         with([](auto& f) { f.ClientId = "K"; }),
         {"M1", "M2", "M3", "M1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> found;
        for (const GoodsRow& r : Search(GoodsSearchKind::Sold, c.filter))
            found.push_back(r.Stoka);
        std::sort(found.begin(), found.end());
        std::vector<std::string> expected = c.goods;
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(found, expected);
    }
    EXPECT_EQ(server_.OpenFirm()->Db().QueryValue("SELECT COUNT(*) FROM DBKart.Mat").AsInteger(),
              3);
}

TEST_F(GoodsSearchTest, NoAccountsNoQuery) {
    Add({{"A", "702", "411", "K1", "F1", "1", "M1", 1, 10, "2024-02-01"}});
    GoodsSearchFilter f;
    EXPECT_TRUE(SearchGoods(*server_.OpenFirm(), GoodsSearchKind::Sold, f, {{"702"}, {}}).empty());
}

} // namespace goods_search_test
} // namespace reporting
