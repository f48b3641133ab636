// The packing list saved through the server in both modes: its packaging materials posted onto
// the packed reels (split where one side runs out), an ordinary list that posts nothing, its
// F_PackList row, and a number stored twice refused.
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
#include "warehouse/posting/PackingListPosting.h"
#include "warehouse/posting/PackingListRowViews.h"
#include "warehouse/posting/tests/WarehousePostingTest.h"

namespace warehouse {
namespace packing_list_posting_test {

namespace pl = packing_list_rows;

// Packing list P-1 of 05.10.2024 for customer 55, order 40.
struct PackingList : testkit::ScreenDocument<pl::HeaderWriter, PackingList> {
    explicit PackingList(const std::string& number = "P-1") {
        header.SetSchDate("05.10.2024").SetZero2("0").SetZero3("0").SetEndoc(number);
        header.SetDocDate("05.10.2024").SetDFCust("55").SetZNum("40").SetUserNo("1");
        header.SetSkladGP("11").SetTotalSumaText("0").SetOrderClosing("False");
    }
    PackingList& Reel(const std::string& code, double share) {
        pl::ReelWriter r;
        r.SetSkladGP("11").SetMat_Usl(code).SetKol1(1).SetEdCena(0).SetSuma(0).SetMSI("1");
        r.SetD4("1").SetSampleFL("False").SetSpliceFL("False").SetTeglo(0).SetMSmetka("");
        r.SetPackIncludedSuma(share).SetPackOnlySuma(share).SetWeightKol(1);
        r.SetWeightStatFL("False").SetEmpty20("");
        return Add(r);
    }
    PackingList& Material(const std::string& code, double kol, double suma) {
        pl::MaterialWriter m;
        m.SetSmetka("302").SetSklad("11").SetMatID(code).SetNeedKol(kol).SetNeedSuma(suma);
        return Add(m);
    }
};

class PackingListPosting : public WarehousePostingTest {
protected:
    bool Save(const PackingList& p, std::int64_t& sar1, std::int64_t& sar2,
              std::string* why = nullptr) {
        return SaveRows(kPackingListNed, p.Screen(), sar1, sar2, why);
    }
};

TEST_P(PackingListPosting, ThePackagingGoesOntoTheReelsAndTheListIsRegistered) {
    PackingList p;
    p.Reel("R1", 2).Reel("R2", 2).Material("BOX", 2, 4);
    std::int64_t sar1 = 0, sar2 = 0;
    std::string why;
    ASSERT_TRUE(Save(p, sar1, sar2, &why)) << why;
    EXPECT_EQ(Postings(sar1), (std::vector<std::string>{
                                  "Dt 611/11/R1 Kt 302/11/BOX 2.00 x0/1",
                                  "Dt 611/11/R2 Kt 302/11/BOX 2.00 x0/1",
                              }));
    EXPECT_EQ(Count("SELECT count(*) FROM DBSys.F_PackList WHERE NDoc = 'P-1' AND Cust = '55' "
                    "AND ZNum = '40' AND DData = '2024-10-05' AND Mol = '1' AND Sar1 = " +
                    std::to_string(sar1)),
              1);

    // The number is stored once.
    std::string refused;
    EXPECT_FALSE(Save(p, sar1, sar2, &refused));
    EXPECT_EQ(refused, "Съществува документ с номер P-1");
}

// Two materials over reels of unequal shares: a line splits where one side runs out, the
// material's quantity in proportion to the amount.
TEST_P(PackingListPosting, LinesSplitWhereOneSideRunsOut) {
    PackingList p("P-2");
    p.Reel("R1", 1).Reel("R2", 3).Material("BOX", 4, 2).Material("TAPE", 1, 2);
    std::int64_t sar1 = 0, sar2 = 0;
    std::string why;
    ASSERT_TRUE(Save(p, sar1, sar2, &why)) << why;
    EXPECT_EQ(Postings(sar1), (std::vector<std::string>{
                                  "Dt 611/11/R1 Kt 302/11/BOX 1.00 x0/2",
                                  "Dt 611/11/R2 Kt 302/11/BOX 1.00 x0/2",
                                  "Dt 611/11/R2 Kt 302/11/TAPE 2.00 x0/1",
                              }));
}

TEST_P(PackingListPosting, AnOrdinaryListPostsNothing) {
    PackingList p("P-3");
    pl::PackedWriter row;
    row.SetMat_Usl("100").SetSkld("").SetKol1(5).SetMSI("1").SetD2("1").SetD3("бр");
    row.SetD4("1").SetD5("");
    p.Add(row);
    std::int64_t sar1 = 0, sar2 = 0;
    std::string why;
    ASSERT_TRUE(Save(p, sar1, sar2, &why)) << why;
    EXPECT_TRUE(Postings(sar1).empty());
    EXPECT_EQ(Count("SELECT count(*) FROM DBSys.F_PackList WHERE NDoc = 'P-3'"), 1);
}

PELVA_BOTH_MODES(PackingListPosting);

} // namespace packing_list_posting_test
} // namespace warehouse
