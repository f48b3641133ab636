// The production report saved through the server in both modes: the material lines credited to
// their stock and debited to the production account, the product received from it, the
// registers written; a number already held for the account refused with nothing stored.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/data/Database.h"
#include "platform/data/Session.h"
#include "production/posting/ProductionReportPosting.h"
#include "production/posting/ProductionReportRowViews.h"
#include "server/TServerMethods1Client.h"
#include "testing/BothModes.h"
#include "testing/PostingMoves.h"
#include "testing/SavedDocuments.h"
#include "testing/ScreenDocument.h"

namespace production {
namespace production_report_posting_test {

namespace prr = report_rows;

struct Report : testkit::ScreenDocument<prr::HeaderWriter, Report> {
    explicit Report(const std::string& number) {
        header.SetData("14.03.2024").SetNDoc(number).SetVid("11").SetSmIzp("302");
        header.SetSmPro("611").SetSmZapr("_30").SetSkladMat("2").SetZveno("5");
        header.SetSkladIzd("3").SetKlon("0").SetFirstIzdelie("P-10");
    }
    Report& Product(const std::string& no, double kol, double value) {
        prr::ProductWriter w;
        w.SetNoRed(no).SetIzdelieID("P-10").SetIzdelieText("Маса").SetReceptaID("2");
        w.SetMqrkaID("1").SetMqrkaText("бр.").SetKol(kol).SetStojn(value).SetSmetka("_30");
        return Add(w);
    }
    Report& Material(const std::string& no, const std::string& mat, double kol, double value) {
        prr::MaterialWriter w;
        w.SetIzdelieID("P-10").SetNoRedIzd("1").SetNoRed(no).SetMatID(mat).SetVidRazhod("2");
        w.SetKol(kol).SetStojn(value).SetSmIzp("302").SetSkladIzp("2").SetWaste("False");
        return Add(w);
    }
};

class ProductionReportPosting : public testkit::BothModes {
protected:
    void SetUp() override {
        testkit::BothModes::SetUp();
        Server().FirmExec("UPDATE DBPelva.MS SET MS_Levels = 3 WHERE Ms_id IN ('302', '303', "
                          "'611');"
                          "INSERT INTO DBKart.Mat (Id, Text_Text, FirstMr, Smetka, Smetka303) "
                          "VALUES ('P-10', 'Маса', '1', '302', '303')");
    }
    bool Save(const Report& r, std::int64_t& sar1, std::string* why) {
        std::int64_t sar2 = 0;
        return testkit::SaveThroughSobra(Ws().Proxy(), 3712, testkit::DocumentStream(r.Screen()),
                                         sar1, sar2, why);
    }
    std::string Text(const std::string& sql) {
        return Server().OpenFirm()->Db().QueryValue(sql).AsString();
    }
};

TEST_P(ProductionReportPosting, MaterialsAndProductArePostedAndRegistered) {
    Report r("12");
    r.Product("1", 10, 37).Material("1", "M-1", 25, 25).Material("2", "M-2", 6, 12);
    std::int64_t sar1 = 0;
    std::string why;
    ASSERT_TRUE(Save(r, sar1, &why)) << why;
    EXPECT_EQ(testkit::PostingMoves(testkit::StoredPostings(*Server().OpenFirm(), sar1)),
              (std::vector<std::string>{"Dt 303/3/P-10/0 Kt 611/99/5/P-10 37.00 x10/10",
                                        "Dt 611/2/5/P-10 Kt 302/2/M-1/0 25.00 x25/25",
                                        "Dt 611/2/5/P-10 Kt 302/2/M-2/0 12.00 x6/6"}));
    EXPECT_EQ(Text("SELECT NDoc || '|' || Data || '|' || vid || '|' || Smetka FROM DBProd.OP"),
              "12|2024-03-14|11|611");
    EXPECT_EQ(Text("SELECT Zveno1ID || Zveno2ID || Zveno3ID FROM DBProd.OtchPro WHERE NDoc = "
                   "'12'"),
              "253");
    EXPECT_EQ(Text("SELECT IzdelieID || '|' || ReceptaID || '|' || IzdelieKol FROM "
                   "DBProd.OtPrNds WHERE NDoc = '12'"),
              "P-10|2|10.0");
    // The number is held per production account.
    EXPECT_TRUE(Ws().Proxy().FindNumDocument("OP", "12", "DBProd", "611"));
    EXPECT_FALSE(Ws().Proxy().FindNumDocument("OP", "12", "DBProd", "612"));
}

TEST_P(ProductionReportPosting, ANumberHeldForTheAccountIsRefusedAndNothingIsStored) {
    std::int64_t sar1 = 0;
    std::string why;
    Report first("12");
    first.Product("1", 1, 5).Material("1", "M-1", 5, 5);
    ASSERT_TRUE(Save(first, sar1, &why)) << why;
    Report second("12");
    second.Product("1", 2, 10).Material("1", "M-1", 10, 10);
    EXPECT_FALSE(Save(second, sar1, &why));
    EXPECT_NE(why.find("Съществуващ номер"), std::string::npos) << why;
    EXPECT_EQ(Text("SELECT count(*) FROM DbSysD.SYS_VD_D WHERE NED = 3712"), "1");
    EXPECT_EQ(Text("SELECT group_concat(IzdelieKol) FROM DBProd.OtPrNds"), "1.0");
}

// "_30" receives the product on its card's products account, as the receipt of finished goods
// does; a card with the materials account only is refused by name and nothing is stored.
TEST_P(ProductionReportPosting, AProductIsReceivedOnlyOnItsCardsProductsAccount) {
    Server().FirmExec("UPDATE DBKart.Mat SET Smetka303 = NULL WHERE Id = 'P-10'");
    Report r("14");
    r.Product("1", 1, 5).Material("1", "M-1", 5, 5);
    std::int64_t sar1 = 0;
    std::string why;
    EXPECT_FALSE(Save(r, sar1, &why));
    EXPECT_EQ(why, "Липсва сметка на продукта P-10. Попълнете „Сметка продукция“ в картотеката "
                   "на материалите и стоките (755).");
    EXPECT_EQ(Text("SELECT count(*) FROM DbSysD.SYS_VD_D WHERE NED = 3712"), "0");
    EXPECT_EQ(Text("SELECT count(*) FROM DBProd.OP"), "0");

    Server().FirmExec("UPDATE DBKart.Mat SET Smetka303 = '303' WHERE Id = 'P-10'");
    ASSERT_TRUE(Save(r, sar1, &why)) << why;
    EXPECT_EQ(testkit::PostingMoves(testkit::StoredPostings(*Server().OpenFirm(), sar1))[0],
              "Dt 303/3/P-10/0 Kt 611/99/5/P-10 5.00 x1/1");
}

PELVA_BOTH_MODES(ProductionReportPosting);

} // namespace production_report_posting_test
} // namespace production
