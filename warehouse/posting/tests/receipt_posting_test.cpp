// The warehouse receipt and the receipt in two measures saved through the server in both modes:
// their postings (material, low-value and second-measure rows), the register of numbers, the
// reversal that keeps it, and the refusals that store nothing.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Format.h"
#include "platform/data/Database.h"
#include "platform/data/Session.h"
#include "server/TServerMethods1Client.h"
#include "testing/FirmSettings.h"
#include "testing/SavedDocuments.h"
#include "testing/ScreenDocument.h"
#include "warehouse/posting/WarehouseReceiptPosting.h"
#include "warehouse/posting/WarehouseReceiptRowViews.h"
#include "warehouse/posting/tests/WarehousePostingTest.h"

namespace warehouse {
namespace receipt_posting_test {

namespace rr = receipt_rows;

// Receipt 12 of 15.03.2024 into warehouse 1: the header, then its rows.
struct Receipt : testkit::ScreenDocument<rr::HeaderWriter, Receipt> {
    Receipt() {
        header.SetDataSch("15.03.2024").SetDataDoc("15.03.2024").SetNumDoc("12");
        header.SetKodPri("5").SetSkl("1").SetMol("7");
    }
    // 10 of article 100 worth 20.00 into 304/1/100 from supplier 15 on 401.
    template <class Writer = rr::LineWriter> static Writer Line() {
        Writer l;
        l.SetMatNo("100").SetMatDesc("Болт").SetMesure("бр").SetPriceText("2");
        l.SetAmountText("10").SetStoinostText("20");
        l.SetSmetka("304").SetAN1("1").SetAN2("100");
        l.SetSmetka60("401").SetAN1_60("15");
        return l;
    }
};

class ReceiptPosting : public WarehousePostingTest {
protected:
    bool Save(const Receipt& r, std::int64_t& sar1, std::int64_t& sar2, int ned = kReceiptNed,
              std::string* why = nullptr) {
        return SaveRows(ned, r.Screen(), sar1, sar2, why);
    }
    // "Dt path Kt path amount xDt/xKt unit", in order.
    std::vector<std::string> Postings(std::int64_t sar1) {
        std::vector<std::string> out;
        auto db = Firm();
        auto st = db->Db().Prepare(
            "SELECT DtSm, DtAN1, DtAN2, DtAN3, DtAN4, DtAn5, KtSm, KtAn1, KtAn2, KtAn3, KtAn4, "
            "KtAn5, SumDt, KolDt, KolKt, BelK FROM DbSysD.SYS_VS_D WHERE Sar1 = ? ORDER BY SARN, "
            "NStat");
        st.Bind({sar1});
        while (st.Step()) {
            std::array<std::string, 6> dt, kt;
            for (int i = 0; i < 6; ++i) {
                dt[static_cast<std::size_t>(i)] = st.ColumnText(i);
                kt[static_cast<std::size_t>(i)] = st.ColumnText(6 + i);
            }
            out.push_back("Dt " + testkit::AccountPath(dt) + " Kt " + testkit::AccountPath(kt) +
                          " " + core::FormatFloat("0.00", st.ColumnDouble(12)) + " x" +
                          core::FormatFloat("0.###", st.ColumnDouble(13)) + "/" +
                          core::FormatFloat("0.###", st.ColumnDouble(14)) +
                          (st.ColumnInt(15) == 2 ? " второ" : ""));
        }
        return out;
    }
    void Setting(int d, const std::string& value) {
        testkit::SetFirmSetting(Server(), 4, 704, 705, d, value);
    }
};

TEST_P(ReceiptPosting, AMaterialLinePostsItsStockAgainstTheReceiptCodeAndKeepsTheNumber) {
    Receipt r;
    r.Add(Receipt::Line());
    r.Add(rr::TextWriter().SetMatDesc("Забележка"));
    std::int64_t sar1 = 0, sar2 = 0;
    ASSERT_TRUE(Save(r, sar1, sar2));
    EXPECT_EQ(Postings(sar1), (std::vector<std::string>{"Dt 304/1/100 Kt 401/15 20.00 x10/0"}));
    EXPECT_EQ(Count("SELECT count(*) FROM DbSysD.SYS_VD_D WHERE NDoc = '12' AND NED = 303 AND "
                    "DataSch = '2024-03-15'"),
              1);
    EXPECT_EQ(Count("SELECT count(*) FROM DBSys.MSkr WHERE NoIsk = '12' AND Year = 2024 AND "
                    "Month = 3 AND Skl = '1' AND ArhNo1 = " +
                    std::to_string(sar1)),
              1);

    // The reversal takes the stock off again; the number stays used.
    std::int64_t rev1 = 0, rev2 = 0;
    ASSERT_TRUE(Ws().Proxy().MakeStorno("", kReceiptNed, sar1, sar2, rev1, rev2));
    EXPECT_EQ(Firm()
                  ->Db()
                  .QueryValue("SELECT COALESCE(SUM(DtM3), 0) FROM DbSysD.S_AMS_D WHERE Smetka = "
                              "'304' AND An1 = '1' AND An2 = '100'")
                  .AsFloat(),
              0);
    EXPECT_EQ(Count("SELECT count(*) FROM DBSys.MSkr WHERE NoIsk = '12'"), 1);

    std::int64_t s1 = 0, s2 = 0;
    std::string why;
    EXPECT_FALSE(Save(r, s1, s2, kReceiptNed, &why));
    EXPECT_EQ(why, "Съществува документ с номер 12");
}

TEST_P(ReceiptPosting, LowValueRowsTakeTheItemsBackFromThePerson) {
    Setting(2, "602");
    Receipt r;
    r.Add(Receipt::Line());
    rr::LowValueWriter low;
    low.SetMMPSmetka("3032").SetMMPAn1("5").SetMMPAn2("100").SetMMPAn3("0");
    low.SetAmountText("10").SetStoinostText("20");
    r.Add(low);
    rr::LowValueOffBalanceWriter off;
    off.SetMMPSmetka("3032").SetMMPAn1("5").SetMMPAn2("200").SetKorSmetka("401");
    off.SetAmountText("2").SetStoinostText("4").SetKodPriAn1("15");
    r.Add(off);
    std::int64_t sar1 = 0, sar2 = 0;
    ASSERT_TRUE(Save(r, sar1, sar2));
    EXPECT_EQ(Postings(sar1), (std::vector<std::string>{
                                  "Dt 304/1/100 Kt 401/15 20.00 x10/0",
                                  "Dt 602 Kt 3032/5/100/0 20.00 x0/10",
                                  "Dt 401/15 Kt 3032/5/200 4.00 x0/2",
                              }));
}

TEST_P(ReceiptPosting, TheTwoMeasureReceiptPostsItsSecondQuantityInTheSecondUnit) {
    Receipt r;
    // A line whose second quantity comes from the coefficient, then one with its 30325 row.
    r.Add(Receipt::Line<rr::LineTwoMeasuresWriter>().SetKol2Text("3"));
    r.Add(Receipt::Line<rr::LineTwoMeasuresWriter>().SetKol2Text("4"));
    r.Add(Receipt::Line<rr::SecondMeasureLineWriter>().SetKol2Text("4"));
    rr::LowValueTwoMeasuresWriter low;
    low.SetMMPSmetka("3032").SetMMPAn1("5").SetMMPAn2("100").SetKorSmetka("602");
    low.SetAmountText("10").SetStoinostText("20");
    r.Add(low);
    std::int64_t sar1 = 0, sar2 = 0;
    ASSERT_TRUE(Save(r, sar1, sar2, kTwoMeasureReceiptNed));
    EXPECT_EQ(Postings(sar1), (std::vector<std::string>{
                                  "Dt 304/1/100 Kt 401/15 20.00 x10/0",
                                  "Dt 304/1/100 Kt 401/15 20.00 x10/0",
                                  "Dt 304/1/100 Kt 401/15 0.00 x4/0 второ",
                                  "Dt 602 Kt 3032/5/100 20.00 x0/10",
                              }));
    EXPECT_EQ(Count("SELECT count(*) FROM DBSys.MSkr WHERE NoIsk = '12'"), 1);
}

TEST_P(ReceiptPosting, RefusalsStoreNothingAndSayWhy) {
    const struct {
        const char* what;
        rr::LineWriter line;
        std::string why;
    } cases[] = {
        {"no stock account", Receipt::Line().SetSmetka(""), "Липсва сметка на ред 2"},
        {"unknown credit account", Receipt::Line().SetSmetka60("998"),
         "Несъществуваща сметка 998 на ред 2"},
        {"no number", Receipt::Line().SetAmountText("x"),
         "Невалидно число \"x\" на ред 2, вид 3032, стойност Amount"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Receipt r;
        r.Add(c.line);
        std::int64_t sar1 = 0, sar2 = 0;
        std::string why;
        EXPECT_FALSE(Save(r, sar1, sar2, kReceiptNed, &why));
        EXPECT_EQ(why, c.why);
        EXPECT_EQ(Count("SELECT count(*) FROM DBSys.MSkr"), 0);
        EXPECT_EQ(Count("SELECT count(*) FROM DbSysD.SYS_VD_D WHERE NED = 303"), 0);
    }
}

PELVA_BOTH_MODES(ReceiptPosting);

} // namespace receipt_posting_test
} // namespace warehouse
