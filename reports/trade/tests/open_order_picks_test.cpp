// The open orders' pick list and the open ordered quantities on both roads: the customer filter
// of the kinds that take it, the proforma's year and month, the material's lines, and the sums
// by month, year setting, account and article.
#include <gtest/gtest.h>

#include <algorithm>

#include "common/CatalogLookupImpl.h"
#include "common/ClientSession.h"
#include "common/DataSetHelpers.h"
#include "common/Settings.h"
#include "common/TFormHelp.h"
#include "common/WorkSession.h"
#include "platform/data/Table.h"
#include "reports/trade/orders/OpenOrderPicks.h"
#include "testing/FirmModes.h"

namespace trade {
namespace open_order_picks_test {

using Texts = std::vector<std::string>;

class OpenOrderPicks : public testkit::FirmModes {
protected:
    void SetUp() override {
        FirmModes::SetUp();
        common::CurrentSession().QuantityMask = "0.000";
        common::SetCatalogLookup(&lookup_);
        // Orders 44 (customer 15) and 45 (customer 16) with something open, 46 delivered;
        // the 2011 lines of order 40; proformas 12 (open) and 13 (used); supplier order 70.
        Exec("INSERT INTO DBKart.Klienty (Id, Text_Text) VALUES ('15', 'Бета ООД'),"
             " ('16', 'Алфа ЕООД');"
             "INSERT INTO DBSys.F_Zaiavki (NDoc, Data, NCust, suma, Godina, Mesec) VALUES"
             " ('44', '2012-03-05', '15', 30, 2012, 3), ('45', '2012-03-10', '16', 8, 2012, 3),"
             " ('46', '2012-03-11', '15', 5, 2012, 3), ('40', '2011-12-01', '15', 4, 2011, 12);"
             "INSERT INTO DBSys.ZaiaveniKol (God, Mes, Cust, NDoc, Skl, Sm, St, ZKol, ZSt, DKol,"
             " DSt) VALUES (2012, 3, '15', '44', 'S1', '304', 'E', 10, 30, 6, 18),"
             " (2012, 3, '16', '45', 'S1', '304', 'E', 2, 8, 0, 0),"
             " (2012, 3, '15', '46', 'S1', '304', 'E', 5, 5, 5, 5),"
             " (2012, 4, '15', '44', 'S1', '304', 'E', 7, 7, 0, 0),"
             " (2011, 12, '15', '40', 'S1', '304', 'E', 4, 4, 1, 1),"
             " (2012, 3, '16', '45', 'S1', '302', 'M.L1', 3, 3, 0, 0);"
             "INSERT INTO DBSys.F_Proformi (NDoc, NCust, Godina, Mesec, Used, Suma, Data) VALUES"
             " ('12', '15', 2012, 2, 0, 120, '2012-02-05'),"
             " ('13', '16', 2012, 3, 1, 60, '2012-03-06');"
             "INSERT INTO DBSys.F_DostZaiavki (NDoc, Data, NCust, suma, Godina, Mesec) VALUES"
             " ('70', '2012-03-02', '16', 99, 2012, 3);"
             "INSERT INTO DBSys.DostaveniKol (God, Mes, NDoc, Sm, Skl, St, ZKol, DKol) VALUES"
             " (2012, 3, '70', '304', 'S1', 'E', 5, 1)");
    }
    void TearDown() override {
        common::SetCatalogLookup(nullptr);
        FirmModes::TearDown();
    }
    // Answers the pick list with the row numbered `take` (or cancels on ""), keeping what it
    // offered.
    void AnswerPick(const std::string& take) {
        driver_.OnModal("FormHelp", [this, take](ui::Form& f) {
            auto& w = dynamic_cast<common::TFormHelp&>(f);
            EXPECT_EQ(w.Caption(), "Списък с проформа-фактури");
            offered.clear();
            for (w.CDSHelp.First(); !w.CDSHelp.Eof(); w.CDSHelp.Next())
                offered.push_back(w.CDSHelp.FieldByName("NDoc").AsString());
            if (take.empty()) {
                driver_.Click(w.ExitBtn);
                return;
            }
            EXPECT_TRUE(w.CDSHelp.Locate("NDoc", {data::Value(take)}, {}));
            driver_.Click(w.OkBtn);
        });
    }

    common::CatalogLookupImpl lookup_;
    Texts offered;
};

TEST_P(OpenOrderPicks, PickListsByKind) {
    const struct {
        int kind;
        const char* cust;
        const char* material;
        Texts offered;
        const char* take;
        int year, month;
    } cases[] = {
        {1, "", "", {"45", "44", "40"}, "44", 0, 0},
        {1, "15", "", {"44", "40"}, "44", 0, 0},
        {9, "16", "", {"45"}, "45", 0, 0},    // another kind is kind 1
        {2, "16", "", {"12"}, "12", 2012, 2}, // every customer's, with its year and month
        // The material's open lines per order and month (order 44's April line has no header).
        {4, "15", "E", {"44", "40", "44"}, "40", 0, 0},
        {5, "16", "", {"70"}, "70", 0, 0},
        {5, "15", "", {}, "", 0, 0},
    };
    for (const auto& c : cases) {
        int year = 7, month = 7;
        std::string ndoc = "x";
        if (!c.offered.empty())
            AnswerPick(c.take);
        PickOpenOrderDocument(year, month, c.kind, c.cust, c.material, ndoc);
        if (c.offered.empty()) {
            EXPECT_EQ(driver_.LastMessage(), "Няма  данни за справката!") << c.kind;
        } else {
            EXPECT_EQ(offered, c.offered) << c.kind << " " << c.cust;
        }
        EXPECT_EQ(ndoc, c.take) << c.kind << " " << c.cust;
        EXPECT_EQ(year, c.year) << c.kind;
        EXPECT_EQ(month, c.month) << c.kind;
    }
    int year = 0, month = 0;
    std::string ndoc;
    AnswerPick("");
    PickOpenOrderDocument(year, month, 1, "", "", ndoc);
    EXPECT_EQ(ndoc, "");
    EXPECT_EQ(driver_.PendingAnswers(), 0);
}

TEST_P(OpenOrderPicks, OpenQuantitiesByAccountAndArticle) {
    const std::vector<std::string> accounts{"304", "302"};
    // March 2012: order 44's 4 and order 45's 2; April adds 7; with earlier years, order 40's 3.
    EXPECT_DOUBLE_EQ(SumOpenOrderQuantities(2012, 3, accounts, "S1", "E", "", "304"), 6);
    EXPECT_DOUBLE_EQ(SumOpenOrderQuantities(2012, 4, accounts, "S1", "E", "", "304"), 13);
    EXPECT_DOUBLE_EQ(SumOpenOrderQuantities(2012, 3, accounts, "S2", "E", "", "304"), 0);
    EXPECT_DOUBLE_EQ(SumOpenOrderQuantities(2012, 3, accounts, "S1", "E' OR '1'='1", "", "304"), 0);
    common::SetNastr(1, 703, 789, 964, "1");
    EXPECT_DOUBLE_EQ(SumOpenOrderQuantities(2012, 3, accounts, "S1", "E", "", "304"), 9);
    // The open quantities of every account and article in Temp.Z_Kols.
    const auto zkols = [] {
        data::Table z(common::WorkSession(), "Temp", "Z_Kols");
        z.Open();
        Texts got;
        for (z.First(); !z.Eof(); z.Next())
            got.push_back(z.FieldByName("Smetka").AsString() + " " +
                          z.FieldByName("Shiff").AsString() + " " +
                          std::to_string(static_cast<int>(z.FieldByName("Zkol").AsFloat() -
                                                          z.FieldByName("DKol").AsFloat())));
        z.Close();
        std::sort(got.begin(), got.end());
        return got;
    };
    // With lots the lot suffix goes; a start of codes finds nothing until 770 makes it one.
    common::SetNastr(1, 703, 789, 999, "1");
    EXPECT_DOUBLE_EQ(SumOpenOrderQuantities(2012, 3, accounts, "S1", "M.L1.7", "", "302"), 3);
    common::SetNastr(1, 703, 789, 999, "0");
    EXPECT_DOUBLE_EQ(SumOpenOrderQuantities(2012, 3, accounts, "S1", "M.", "", ""), 0);
    EXPECT_EQ(zkols(), Texts{});
    common::SetNastr(4, 802, 880, 770, "true");
    EXPECT_DOUBLE_EQ(SumOpenOrderQuantities(2012, 3, accounts, "S1", "M.", "", ""), 0);
    EXPECT_EQ(zkols(), (Texts{"302 M.L1 3"}));
    common::SetNastr(4, 802, 880, 770, "false");
    EXPECT_DOUBLE_EQ(SumOpenOrderQuantities(2012, 3, accounts, "S1", "", "", ""), 0);
    EXPECT_EQ(zkols(), (Texts{"302 M.L1 3", "304 E 9"}));

    // Added to the Zkol of a work table's rows of the same account and article.
    std::unique_ptr<data::Table> target;
    common::CreateTempTable(target, "NalZ", "SNal");
    ASSERT_TRUE(target);
    target->Append();
    target->FieldByName("Smetka").SetAsString("304");
    target->FieldByName("Shiff").SetAsString("E");
    target->FieldByName("Zkol").SetAsFloat(1);
    target->Post();
    target->Close();
    EXPECT_DOUBLE_EQ(SumOpenOrderQuantities(2012, 3, accounts, "S1", "", "NalZ", ""), 0);
    data::Table t(common::WorkSession(), "Temp", "NalZ");
    t.Open();
    EXPECT_DOUBLE_EQ(t.FieldByName("Zkol").AsFloat(), 10);
    t.Close();
    EXPECT_THROW(SumOpenOrderQuantities(2012, 3, accounts, "S1", "", "Z_Kols; DROP", ""),
                 core::Error);
}

PELVA_BOTH_MODES(OpenOrderPicks);

} // namespace open_order_picks_test
} // namespace trade
