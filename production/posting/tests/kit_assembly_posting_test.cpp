// The kit assembly saved through the server in both modes: the postings of its component rows
// (plain and red), its register numbered per year and checked again in the save's transaction,
// the user's warehouse list, and the refusals that store nothing.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/data/Database.h"
#include "platform/data/Session.h"
#include "production/posting/KitAssemblyPosting.h"
#include "server/TServerMethods1Client.h"
#include "testing/BothModes.h"
#include "testing/PostingMoves.h"
#include "testing/SavedDocuments.h"
#include "testing/ScreenDocument.h"
#include "warehouse/posting/KitAssemblyRowViews.h"

namespace production {
namespace kit_assembly_posting_test {

namespace kr = warehouse::kit_rows;

// Kit 7 of 07.08.2025: 6 of K-1 into warehouse 5 from the components of warehouse 4.
struct Kit : testkit::ScreenDocument<kr::HeaderWriter, Kit> {
    // The one date goes into both SchData and DocData, so a test moves the whole document to
    // another year by changing a single argument.
    explicit Kit(const std::string& number = "7", const std::string& date = "07.08.2025") {
        header.SetSchData(date).SetNDoc(number).SetDocData(date).SetSkl("5").SetMol("71");
        header.SetKitMat("K-1").SetKol("6").SetSuma("9").SetFSkl("4").SetKND("-1");
        header.SetRCNum("1").SetGenLot("False");
    }
    // The unit price is derived as suma / kol, so kol must not be 0: 6 pieces for 3 give a price
    // of 0.5. The kind chooses between a plain and a red component row; the rest of the row is
    // filled the same way for both.
    Kit& Add(const std::string& code, double kol, double suma, double first,
             std::int64_t kind = kr::kComponent) {
        kr::ComponentWriter c(kind);
        c.SetSkld("4").SetMatID(code).SetMrka("1").SetKol(kol).SetEdCena(suma / kol);
        // These setters fix both sides of the expected posting: credit 302/4/code, debit
        // 304/5/K-1. They repeat the header's warehouses 4 and 5 and its kit K-1, so a test that
        // changes the header must keep them in step.
        c.SetSuma(suma).SetCenaSch("0").SetSmetka("302").SetAN1("4").SetAN2(code);
        c.SetSmetka_pr("304").SetAN1_pr("5").SetAN2_pr("K-1").SetFirstKol(first);
        // This reaches the base class overload, which the using declaration below brings back;
        // without it the Add declared here would hide it.
        return Add(c);
    }
    using ScreenDocument::Add;
};

class KitAssemblyPosting : public testkit::BothModes {
protected:
    // The archive numbers come back through sar1 and sar2; why is filled for the caller only when
    // a string is passed.
    bool Save(const Kit& k, std::int64_t& sar1, std::int64_t& sar2, std::string* why = nullptr) {
        return testkit::SaveThroughSobra(Ws().Proxy(), kKitAssemblyNed,
                                         testkit::DocumentStream(k.Screen()), sar1, sar2, why);
    }
    std::unique_ptr<data::Session> Firm() { return Server().OpenFirm(); }
    std::vector<std::string> Postings(std::int64_t sar1) {
        return testkit::PostingMoves(testkit::StoredPostings(*Firm(), sar1));
    }
    std::int64_t Count(const std::string& sql) { return Firm()->Db().QueryValue(sql).AsLargeInt(); }
    // Adding the rows of the three tables gives one number, so a refusal that left a row in just
    // one of them still shows.
    std::int64_t Stored() {
        return Count("SELECT (SELECT count(*) FROM DbSysD.SYS_VD_D) + (SELECT count(*) FROM "
                     "DbSysD.SYS_VS_D) + (SELECT count(*) FROM DBSys.F_Komplekt)");
    }
};

TEST_P(KitAssemblyPosting, TheComponentsGoIntoTheKitWhoseQuantityComesOnce) {
    Kit k;
    // FirstKol is 6 on the first row and 0 on the second. The kit's quantity therefore appears in
    // the debit of C-1 alone (x6/6), while C-2 shows x0/3; a 6 on both rows would bring 12 kits
    // into the warehouse.
    k.Add("C-1", 6, 3, 6).Add("C-2", 3, 6, 0);
    std::int64_t sar1 = 0, sar2 = 0;
    std::string why;
    ASSERT_TRUE(Save(k, sar1, sar2, &why)) << why;
    EXPECT_EQ(Postings(sar1), (std::vector<std::string>{
                                  "Dt 304/5/K-1 Kt 302/4/C-1 3.00 x6/6",
                                  "Dt 304/5/K-1 Kt 302/4/C-2 6.00 x0/3",
                              }));
    EXPECT_EQ(Count("SELECT count(*) FROM DBSys.F_Komplekt WHERE NDoc = '7' AND Godina = 2025 AND "
                    "Mesec = 8 AND KomplektID = 'K-1' AND Kol = 6 AND ToSkl = '5' AND FromSkl = "
                    "'4' AND Sar1 = " +
                    std::to_string(sar1)),
              1);

    // The number is taken in the year, whatever the workstation checked before.
    const auto before = Stored();
    std::string refused;
    // The same unchanged document is sent again, so its number is the only reason for a refusal.
    // Stored is compared with the count taken just before, because the first save has left its
    // rows.
    EXPECT_FALSE(Save(k, sar1, sar2, &refused));
    EXPECT_EQ(refused, "Съществува документ с номер 7");
    EXPECT_EQ(Stored(), before);
    // Number 7 is free again in 2026, which shows that the check covers the number together with
    // the year.
    Kit later("7", "07.08.2026");
    later.Add("C-1", 6, 3, 6);
    EXPECT_TRUE(Save(later, sar1, sar2, &why)) << why;
}

TEST_P(KitAssemblyPosting, RedLinesBookTheirCreditAsARedDebit) {
    Kit k;
    k.Add("C-1", 6, 3, 6, kr::kRedComponent);
    std::int64_t sar1 = 0, sar2 = 0;
    std::string why;
    ASSERT_TRUE(Save(k, sar1, sar2, &why)) << why;
    // Matching on SAR1 ties the red credit mark to the document saved here.
    EXPECT_EQ(Count("SELECT count(*) FROM DbSysD.SYS_VS_D WHERE RedKt = 1 AND SAR1 = " +
                    std::to_string(sar1)),
              1);
}

TEST_P(KitAssemblyPosting, RefusalsStoreNothing) {
    // The order of the cases matters, because each statement works on the table the one before it
    // left. The list '1,5' lacks the source 4, the updated list '4' lacks the receiver 5, and the
    // last case deletes the list so that the missing number is what gets refused.
    const struct {
        const char* what;
        std::string sql;
        std::function<void(Kit&)> change;
        std::string refusal;
    } cases[] = {
        {"a source warehouse outside the user's list",
         "INSERT INTO DBPelva.FiltUsrSkl (UsrId, SKL) VALUES (1, '1,5')", [](Kit&) {},
         "Нямате достъп до склад 4!"},
        {"a receiving warehouse outside the user's list", "UPDATE DBPelva.FiltUsrSkl SET SKL = '4'",
         [](Kit&) {}, "Нямате достъп до склад 5!"},
        {"no number", "DELETE FROM DBPelva.FiltUsrSkl", [](Kit& k) { k.header.SetNDoc(""); },
         "Липсва номер на документа"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Server().FirmExec(c.sql);
        Kit k;
        c.change(k);
        k.Add("C-1", 6, 3, 6);
        std::int64_t sar1 = 0, sar2 = 0;
        std::string why;
        EXPECT_FALSE(Save(k, sar1, sar2, &why));
        EXPECT_EQ(why, c.refusal);
        EXPECT_EQ(Stored(), 0);
    }
    Kit bad;
    kr::ComponentWriter c;
    // The text setters can carry a value that is not a number, which the double parameters of
    // Kit::Add cannot. The "x" reaches the server as the row's quantity.
    c.SetSkld("4").SetMatID("C-1").SetKolText("x").SetSumaText("3").SetFirstKolText("6");
    bad.Add(c);
    std::int64_t sar1 = 0, sar2 = 0;
    std::string why;
    EXPECT_FALSE(Save(bad, sar1, sar2, &why));
    // Just the number is looked for, so the wording around it may change without breaking the
    // test.
    EXPECT_NE(why.find("3162"), std::string::npos) << why;
    EXPECT_EQ(Stored(), 0);
}

PELVA_BOTH_MODES(KitAssemblyPosting);

} // namespace kit_assembly_posting_test
} // namespace production
