// The transfer between warehouses saved through the server in both modes: its postings (stock,
// red, conversion and low-value lines), its registers, the reversal that keeps them, and the
// refusals that store nothing.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Format.h"
#include "platform/data/Database.h"
#include "platform/data/Session.h"
#include "server/TServerMethods1Client.h"
#include "testing/CustomerOrders.h"
#include "testing/SavedDocuments.h"
#include "warehouse/posting/TransferPosting.h"
#include "warehouse/posting/TransferRowViews.h"
#include "warehouse/posting/tests/WarehousePostingTest.h"

namespace warehouse {
namespace transfer_posting_test {

namespace tr = transfer_rows;

// Transfer 17 of 15.03.2024 from warehouse 1 to warehouse 2: the header, then its lines.
struct Transfer {
    tr::HeaderWriter header;
    std::vector<testkit::ScreenRow> lines;

    Transfer() {
        header.SetDataSch("15.03.2024").SetNomDoc("17").SetDataDoc("14.03.2024");
        header.SetFromSKL("1").SetToSKL("2").SetFromSKLMOL("7").SetToSKLMOL("8");
        header.SetPrevoz("15").SetPrevozKind("100").SetKolSuma("3.000").SetKantarFL(false);
    }
    // 3 pieces of article 100 worth 6.00 on 304 at warehouse 1.
    static tr::LineWriter Stock(std::int64_t kind = tr::kLine) {
        tr::LineWriter l(kind);
        l.SetMatNo("100").SetMatDesc("Болт").SetAmountText("3").SetStoinostText("6");
        l.SetSmetka("304").SetAN1("1").SetAN2("100").SetToSKL("2").SetMatOrStok("1");
        return l;
    }
    Transfer& Add(const data::RowWriter& row) {
        lines.push_back({static_cast<std::int64_t>(lines.size()) + 2, row.TipRec(), row.Sud()});
        return *this;
    }
    std::vector<testkit::ScreenRow> Screen() const {
        std::vector<testkit::ScreenRow> out = {{1, header.TipRec(), header.Sud()}};
        out.insert(out.end(), lines.begin(), lines.end());
        return out;
    }
};

class TransferPosting : public WarehousePostingTest {
protected:
    void Prepare(testkit::TestServer& server) override {
        server.FirmExec(
            "INSERT OR REPLACE INTO DBKont.ForGroup30 (Smetka, Kind, Sklad, Mat) VALUES "
            "('304', '1', 1, 2), ('302', '0', 1, 2)");
    }
    bool Save(const Transfer& t, std::int64_t& sar1, std::int64_t& sar2,
              std::string* why = nullptr) {
        return SaveRows(kTransferNed, t.Screen(), sar1, sar2, why);
    }
    std::int64_t Stored() {
        return Count("SELECT (SELECT count(*) FROM DbSysD.SYS_VD_D) + (SELECT count(*) FROM "
                     "DbSysD.SYS_VS_D) + (SELECT count(*) FROM DbSysD.S_AMS_D) + (SELECT "
                     "count(*) FROM DBSys.Prem_Skl) + (SELECT count(*) FROM DBSys.MPre)");
    }
};

TEST_P(TransferPosting, EachLineKindPostsItsMoveAndTheRegistersHoldTheNumber) {
    Transfer t;
    t.Add(Transfer::Stock());
    // Converted into material 302: the article at the material level of 302.
    auto converted = Transfer::Stock();
    converted.SetSmetka60("302").SetAN2("").SetAmountText("1").SetStoinostText("2.5");
    t.Add(converted);
    tr::LowValueLineWriter low;
    low.SetMatNo("M1").SetAmountText("2").SetStoinostText("8").SetSmetka("302").SetAN1("7");
    low.SetAN2("M1").SetToSKLMOL("8");
    t.Add(low);
    t.Add(tr::TextWriter().SetMatDesc("Забележка"));
    std::int64_t sar1 = 0, sar2 = 0;
    ASSERT_TRUE(Save(t, sar1, sar2));
    EXPECT_EQ(Postings(sar1), (std::vector<std::string>{
                                  "Dt 304/2/100 Kt 304/1/100 6.00 x3/3",
                                  "Dt 302/2/100 Kt 304/1 2.50 x1/1",
                                  "Dt 302/8/M1 Kt 302/7/M1 8.00 x2/2",
                              }));
    EXPECT_EQ(Count("SELECT count(*) FROM DbSysD.SYS_VD_D WHERE NDoc = '17' AND NED = 301 AND "
                    "DataSch = '2024-03-15' AND DataDoc = '2024-03-14'"),
              1);
    auto db = Firm();
    auto st = db->Db().Prepare("SELECT NoIsk, Year, Month, Data, Otskl, ToSkl, Cust, SumKol, "
                               "Sar1, Sar2, DocType FROM DBSys.Prem_Skl");
    ASSERT_TRUE(st.Step());
    EXPECT_EQ(st.ColumnText(0), "17");
    EXPECT_EQ(st.ColumnInt(1), 2024);
    EXPECT_EQ(st.ColumnInt(2), 3);
    EXPECT_EQ(st.ColumnText(3), "2024-03-15");
    EXPECT_EQ(st.ColumnText(4) + ">" + st.ColumnText(5), "1>2");
    EXPECT_EQ(st.ColumnText(6), "15");
    EXPECT_EQ(st.ColumnDouble(7), 3);
    EXPECT_EQ(st.ColumnInt(8), sar1);
    EXPECT_EQ(st.ColumnInt(9), sar2);
    EXPECT_EQ(st.ColumnText(10), "0");
    // The receiving person, by whom the transfer reports filter.
    EXPECT_EQ(Text("SELECT MOL2 FROM DBSys.Prem_Skl WHERE NoIsk = '17'"), "8");
    EXPECT_EQ(Count("SELECT count(*) FROM DBSys.MPre WHERE NoIsk = '17' AND Year = 2024 AND "
                    "Month = 3 AND ArhNo1 = " +
                    std::to_string(sar1) + " AND OtSkl = '1' AND ToSkl = '2'"),
              1);

    // The number is used now: a second transfer 17 stores nothing.
    const auto before = Stored();
    std::int64_t s1 = 0, s2 = 0;
    std::string why;
    EXPECT_FALSE(Save(t, s1, s2, &why));
    EXPECT_EQ(why, "Съществува документ с номер 17");
    EXPECT_EQ(Stored(), before);
}

// The red line moves the stock on the debit only; its reversal is red again and takes both
// debits back to 0, while the registers keep the number.
TEST_P(TransferPosting, ARedLineAndItsReversalTouchOnlyTheDebit) {
    Transfer t;
    t.Add(Transfer::Stock(tr::kRedLine));
    std::int64_t sar1 = 0, sar2 = 0;
    ASSERT_TRUE(Save(t, sar1, sar2));
    const auto turnover = [&](const std::string& an1, const char* col) {
        return Number("SELECT COALESCE(SUM(" + std::string(col) +
                      "), 0) FROM DbSysD.S_AMS_D WHERE Smetka = '304' AND An1 = '" + an1 +
                      "' AND An2 = '100'");
    };
    const auto quantity = [&](const std::string& an1) {
        return Number("SELECT COALESCE(SUM(DtM3), 0) FROM DbSysD.S_AMK_D WHERE Smetka = '304' "
                      "AND An1 = '" +
                      an1 + "' AND An2 = '100'");
    };
    EXPECT_EQ(turnover("2", "DtM3"), 6);
    EXPECT_EQ(turnover("1", "DtM3"), -6);
    EXPECT_EQ(quantity("2"), 3);
    EXPECT_EQ(quantity("1"), -3);
    EXPECT_EQ(Number("SELECT COALESCE(SUM(KtM3), 0) + COALESCE(SUM(ABS(KtM3)), 0) FROM "
                     "DbSysD.S_AMS_D WHERE Smetka = '304'"),
              0);
    EXPECT_EQ(Count("SELECT count(*) FROM DbSysD.SYS_VS_D WHERE RedKt = 1"), 1);

    std::int64_t rev1 = 0, rev2 = 0;
    ASSERT_TRUE(Ws().Proxy().MakeStorno("", kTransferNed, sar1, sar2, rev1, rev2));
    for (const char* an1 : {"1", "2"}) {
        EXPECT_EQ(turnover(an1, "DtM3"), 0) << an1;
        EXPECT_EQ(turnover(an1, "KtM3"), 0) << an1;
        EXPECT_EQ(quantity(an1), 0) << an1;
    }
    EXPECT_EQ(Count("SELECT count(*) FROM DBSys.Prem_Skl WHERE NoIsk = '17'"), 1);
    EXPECT_EQ(Count("SELECT count(*) FROM DBSys.MPre WHERE NoIsk = '17'"), 1);
}

TEST_P(TransferPosting, RefusalsStoreNothingAndSayWhy) {
    const struct {
        const char* what;
        std::function<void(Transfer&)> change;
        std::string why;
    } cases[] = {
        {"no account", [](Transfer& t) { t.Add(Transfer::Stock().SetSmetka("")); },
         "Липсва сметка на ред 2"},
        {"unknown account", [](Transfer& t) { t.Add(Transfer::Stock().SetSmetka("999")); },
         "Несъществуваща сметка 999 на ред 2"},
        {"unknown conversion account",
         [](Transfer& t) { t.Add(Transfer::Stock().SetSmetka60("998")); },
         "Несъществуваща сметка 998 на ред 2"},
        {"no number", [](Transfer& t) { t.Add(Transfer::Stock().SetAmountText("x")); },
         "Невалидно число \"x\" на ред 2, вид 3014, стойност Amount"},
        {"a warehouse outside the user's list",
         [this](Transfer& t) {
             Server().FirmExec("INSERT INTO DBPelva.FiltUsrSkl (UsrId, SKL) VALUES (1, '1,3')");
             t.Add(Transfer::Stock());
         },
         "Нямата необходимите права за работа с този склад!!!"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Transfer t;
        c.change(t);
        std::int64_t sar1 = 0, sar2 = 0;
        std::string why;
        EXPECT_FALSE(Save(t, sar1, sar2, &why));
        EXPECT_EQ(why, c.why);
        EXPECT_EQ(Stored(), 0);
    }
}

// Order 40 of customer 15: 10 of article 100 ordered, 4 delivered. A line marked with the order
// delivers its quantity and value; one marked for another customer or warehouse delivers
// nothing; the reversal takes the delivery off.
TEST_P(TransferPosting, MarkedLinesDeliverTheOrderAndTheReversalTakesItOff) {
    testkit::StoreCustomerOrder(Server(), "40", "15", core::EncodeDate(2024, 3, 5),
                                {{"1", "100", "304", 10, 3, "бр"}});
    Server().FirmExec("UPDATE DBSys.ZaiaveniKol SET DKol = 4, DSt = 12 WHERE NDoc = '40'");
    const auto marked = [](const std::string& cust, const std::string& skl) {
        auto l = Transfer::Stock();
        l.SetAmountText("6").SetStoinostText("12");
        l.SetZGod("2024").SetZMes("3").SetZNom("40").SetZCust(cust).SetZSkl(skl);
        return l;
    };
    Transfer t;
    t.Add(marked("15", "1")).Add(marked("16", "1")).Add(marked("15", "2"));
    std::int64_t sar1 = 0, sar2 = 0;
    std::string why;
    ASSERT_TRUE(Save(t, sar1, sar2, &why)) << why;
    const auto delivered = [this] {
        return core::FormatFloat("0.##", Number("SELECT DKol FROM DBSys.ZaiaveniKol WHERE NDoc = "
                                                "'40'")) +
               "/" +
               core::FormatFloat("0.##",
                                 Number("SELECT DSt FROM DBSys.ZaiaveniKol WHERE NDoc = '40'"));
    };
    EXPECT_EQ(delivered(), "10/24");
    std::int64_t rev1 = 0, rev2 = 0;
    ASSERT_TRUE(Ws().Proxy().MakeStorno("", kTransferNed, sar1, sar2, rev1, rev2));
    EXPECT_EQ(delivered(), "4/12");
}

PELVA_BOTH_MODES(TransferPosting);

} // namespace transfer_posting_test
} // namespace warehouse
