// The breakdown by recipe saved through the server in both modes: the postings of its component
// rows (plain, red, through production, with a spool), its register numbered per year, the
// reversal, and the refusals that store nothing.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Format.h"
#include "platform/data/Database.h"
#include "platform/data/Session.h"
#include "server/TServerMethods1Client.h"
#include "testing/SavedDocuments.h"
#include "testing/ScreenDocument.h"
#include "warehouse/posting/BreakdownPosting.h"
#include "warehouse/posting/BreakdownRowViews.h"
#include "warehouse/posting/tests/WarehousePostingTest.h"

namespace warehouse {
namespace breakdown_posting_test {

namespace br = breakdown_rows;

// Breakdown 5 of 15.03.2024: item 100, 10 pieces worth 50.00 from 304/1/100, into warehouse 2.
struct Breakdown : testkit::ScreenDocument<br::HeaderWriter, Breakdown> {
    explicit Breakdown(const std::string& date = "15.03.2024") {
        header.SetSchData(date).SetNDoc("5").SetDocData(date);
        header.SetFromSkl("1").SetToSkl("2").SetFromMat("100").SetFromMatName("Руло");
        header.SetKolText("10").SetSumaText("50").SetSplices("0");
    }
    // `kol` of `code` worth `suma` on 304/2/code; the first row carries the quantity broken down.
    Breakdown& Add(const std::string& code, double kol, double suma,
                   std::int64_t kind = br::kComponent) {
        br::ComponentWriter c(kind);
        c.SetMat_USL(code).SetKol1(kol).SetSuma(suma).SetEdCena(kol == 0 ? 0 : suma / kol);
        c.SetSmetka("304").SetAN1("2").SetAN2(code);
        c.SetNivaIZD("304").SetNivaAN1("1").SetNivaAN2("100");
        c.SetSumaAgain(suma).SetKolRazpad(rows.empty() ? 10 : 0).SetFromMat("100");
        c.SetProdSmetka(kind == br::kProductionComponent ? "611" : "").SetConsiFl("False");
        c.SetMSI("0");
        return Add(c);
    }
    using ScreenDocument::Add;
};

class BreakdownPosting : public WarehousePostingTest {
protected:
    bool Save(const Breakdown& b, std::int64_t& sar1, std::int64_t& sar2,
              std::string* why = nullptr, int ned = kRecipeBreakdownNed) {
        return SaveRows(ned, b.Screen(), sar1, sar2, why);
    }
    std::int64_t Stored() {
        return Count("SELECT (SELECT count(*) FROM DbSysD.SYS_VD_D) + (SELECT count(*) FROM "
                     "DbSysD.SYS_VS_D) + (SELECT count(*) FROM DBSys.MRazpad)");
    }
};

// The item leaves once and whole: its quantity goes out with the first component.
TEST_P(BreakdownPosting, TheComponentsTakeTheItemsValueAndTheItemLeavesOnce) {
    Breakdown b;
    b.Add("200", 10, 20).Add("300", 20, 30);
    b.Add(br::SpliceSummaryWriter().SetSmetka("304").SetMatID("S1").SetKolText("1"));
    std::int64_t sar1 = 0, sar2 = 0;
    std::string why;
    ASSERT_TRUE(Save(b, sar1, sar2, &why)) << why;
    EXPECT_EQ(Postings(sar1), (std::vector<std::string>{
                                  "Dt 304/2/200 Kt 304/1/100 20.00 x10/10",
                                  "Dt 304/2/300 Kt 304/1/100 30.00 x20/0",
                              }));
    EXPECT_EQ(Count("SELECT count(*) FROM DBSys.MRazpad WHERE NoIsk = '5' AND Godina = 2024 AND "
                    "Mesec = 3 AND Data = '2024-03-15' AND Sar1 = " +
                    std::to_string(sar1)),
              1);
    EXPECT_EQ(Number("SELECT COALESCE(SUM(KtM3), 0) FROM DbSysD.S_AMK_D WHERE Smetka = '304' AND "
                     "An1 = '1' AND An2 = '100'"),
              10);

    std::int64_t rev1 = 0, rev2 = 0;
    ASSERT_TRUE(Ws().Proxy().MakeStorno("", kRecipeBreakdownNed, sar1, sar2, rev1, rev2));
    EXPECT_EQ(Number("SELECT COALESCE(SUM(DtM3) - SUM(KtM3), 0) FROM DbSysD.S_AMS_D WHERE Smetka "
                     "= '304'"),
              0);
    EXPECT_EQ(Count("SELECT count(*) FROM DBSys.MRazpad WHERE NoIsk = '5'"), 1);

    // The number is used in 2024 and free in another year.
    std::string refused;
    EXPECT_FALSE(Save(b, sar1, sar2, &refused));
    EXPECT_EQ(refused, "Съществува документ с номер 5");
    Breakdown later("15.03.2025");
    later.Add("200", 10, 50);
    EXPECT_TRUE(Save(later, sar1, sar2, &why)) << why;
}

// Through production: the item goes into production on the item's path, the component comes
// out of it; the red kind moves on the debit only; a spool gives its value and quantity.
TEST_P(BreakdownPosting, ProductionRedAndSpoolRows) {
    Breakdown production;
    production.Add("200", 10, 50, br::kProductionComponent);
    std::int64_t sar1 = 0, sar2 = 0;
    std::string why;
    ASSERT_TRUE(Save(production, sar1, sar2, &why)) << why;
    EXPECT_EQ(Postings(sar1), (std::vector<std::string>{
                                  "Dt 611/1/100 Kt 304/1/100 50.00 x10/10",
                                  "Dt 304/2/200 Kt 611/1/100 50.00 x10/10",
                              }));

    Breakdown red;
    red.header.SetNDoc("6");
    red.Add("200", 10, 50, br::kRedComponent);
    ASSERT_TRUE(Save(red, sar1, sar2, &why, kBreakdownNed)) << why;
    EXPECT_EQ(Count("SELECT count(*) FROM DbSysD.SYS_VS_D WHERE RedKt = 1 AND SAR1 = " +
                    std::to_string(sar1)),
              1);

    Breakdown spool;
    spool.header.SetNDoc("7");
    br::ComponentWriter c(br::kComponent);
    c.SetMat_USL("200.1").SetKol1(4).SetSuma(8).SetSmetka("304").SetAN1("2").SetAN2("200.1");
    c.SetNivaIZD("304").SetNivaAN1("1").SetNivaAN2("100").SetKolRazpad(10);
    c.SetConsiFl("True").SetSmetka_pr("304").SetAN1_pr("1").SetAN2_pr("SP1");
    c.SetFirstKol(2).SetFirstEdCena(3).SetMSI("999");
    spool.Add(c);
    ASSERT_TRUE(Save(spool, sar1, sar2, &why)) << why;
    EXPECT_EQ(Postings(sar1), (std::vector<std::string>{
                                  "Dt 304/2/200.1 Kt 304/1/100 8.00 x4/10",
                                  "Dt 304/2/200.1 Kt 304/1/SP1 3.00 x0/2",
                              }));
}

TEST_P(BreakdownPosting, RefusalsStoreNothing) {
    Breakdown noAccount;
    br::ComponentWriter c(br::kComponent);
    c.SetMat_USL("200").SetKol1(1).SetSuma(1).SetNivaIZD("304");
    noAccount.Add(c);
    std::int64_t sar1 = 0, sar2 = 0;
    std::string why;
    EXPECT_FALSE(Save(noAccount, sar1, sar2, &why));
    EXPECT_EQ(why, "Липсва сметка на ред 2");
    Breakdown badNumber;
    badNumber.Add("200", 1, 1);
    badNumber.rows.clear();
    badNumber.Add(br::ComponentWriter(br::kComponent).SetMat_USL("200").SetKol1Text("x"));
    EXPECT_FALSE(Save(badNumber, sar1, sar2, &why));
    EXPECT_EQ(why, "Невалидно число \"x\" на ред 2, вид 3153, стойност Kol1");
    EXPECT_EQ(Stored(), 0);
}

PELVA_BOTH_MODES(BreakdownPosting);

} // namespace breakdown_posting_test
} // namespace warehouse
