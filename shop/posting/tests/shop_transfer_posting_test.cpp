// The transfer between shops saved through the server in both modes: the goods moved at sale
// prices from the giving shop's levels to the receiving shop's, the whole sum of the total-only
// layout moved between two MOLs, the register of numbers, and the refusals that store nothing.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/data/Database.h"
#include "platform/data/Session.h"
#include "server/TServerMethods1Client.h"
#include "shop/posting/ShopAnalytics.h"
#include "shop/posting/ShopTransferPosting.h"
#include "shop/posting/ShopTransferRowViews.h"
#include "testing/BothModes.h"
#include "testing/PostingMoves.h"
#include "testing/SavedDocuments.h"
#include "testing/ScreenDocument.h"
#include "testing/day/TestDay.h"

namespace shop {
namespace transfer_posting_test {

namespace tr = transfer_rows;

// From shop 7 (MOL 3) to shop 8 (MOL 4).
struct Transfer : testkit::ScreenDocument<tr::HeadWriter, Transfer> {
    // An empty number has one drawn on saving; an empty receiving shop makes the first refusal
    // case.
    explicit Transfer(const std::string& number, const std::string& receiving = "8") {
        header.SetSchDate(testkit::TodayText()).SetNDoc(number).SetDocDate(testkit::TodayText());
        header.SetMag("7").SetMol("3").SetMolPol("4").SetMagPol(receiving);
    }
    // 2 pieces of G12: sale 24.00, markup 4.00, VAT 4.00, net 16.00.
    static tr::LineWriter Line(const std::string& sale = "24") {
        // The default row balances, 16 + 4 + 4 = 24, so a change of the sale value alone
        // unbalances it. The An levels begin with the receiving shop 8 and the GAn levels with the
        // giving shop 7, and the two sides of the postings follow them.
        tr::LineWriter l;
        l.SetMatNo("G12").SetMatDesc("Стока G12").SetMesure("бр");
        l.SetAmountText("2").SetSaleValueText(sale).SetNadcenkaText("4").SetDDSText("4");
        l.SetSklad_stText("16");
        l.SetAn1("8").SetAn2("G12").SetAn3("0").SetAn4("0").SetAn5("0");
        l.SetMagSmetka("3042").SetNadcSmetka("378").SetDDSSmetka("4532");
        l.SetGAn1("7").SetGAn2("G12").SetGAn3("0").SetGAn4("0").SetGAn5("0");
        l.SetRegDDS("Регистрирана");
        return l;
    }
    // The default 60 covers its markup 10 and VAT 10 with room to spare. No quantity and no shop
    // levels are set, only the MOLs 3 and 4, which then appear as the first level in the postings.
    static tr::TotalWriter Total(const std::string& total = "60") {
        tr::TotalWriter t;
        t.SetMarkupSumText("10").SetVatSumText("10").SetTotalText(total);
        t.SetMol("3").SetMolPol("4").SetMagSmetka("3042").SetNadcSmetka("378");
        t.SetDDSSmetka("4532").SetRegDDS("Регистрирана");
        return t;
    }
};

class TransferPosting : public testkit::BothModes {
protected:
    void Prepare(testkit::TestServer& server) override {
        server.OpenFirm()->Db().Execute(
            "INSERT INTO DBPelva.MS (Ms_id, MS_Text) VALUES ('378', 'Търговска надценка')");
    }
    void SetAccounts() {
        std::string msg;
        ASSERT_TRUE(Ws().Proxy().SetShopAccounts("3042", 1, "378", "4532", "", "", false, msg))
            << msg;
    }
    // sar1 comes back so that a test can find the stored postings; the second archive number is
    // dropped, as no test reads it. After a refusal why holds the message.
    bool Save(const Transfer& d, std::int64_t& sar1, std::string* why) {
        std::int64_t sar2 = 0;
        return testkit::SaveThroughSobra(Ws().Proxy(), kTransferNed,
                                         testkit::DocumentStream(d.Screen()), sar1, sar2, why);
    }
    // Opens a new session per call, so the checks read what reached the database and not the state
    // of the saving call.
    std::unique_ptr<data::Session> Firm() { return Server().OpenFirm(); }
    std::int64_t Count(const std::string& sql) { return Firm()->Db().QueryValue(sql).AsLargeInt(); }
};

TEST_P(TransferPosting, ARowMovesTheSaleValueToTheReceivingShopAndTheMarkupAndVatBack) {
    SetAccounts();
    Transfer t("3");
    t.Add(Transfer::Line());
    std::int64_t sar1 = 0;
    std::string why;
    ASSERT_TRUE(Save(t, sar1, &why)) << why;
    // The sale value is debited to shop 8 and credited to shop 7, while markup and VAT go the
    // other way round. The three moves carry the row's quantity of 2.
    EXPECT_EQ(testkit::PostingMoves(testkit::StoredPostings(*Firm(), sar1)),
              (std::vector<std::string>{
                  "Dt 3042/8/G12/0/0/0 Kt 3042/7/G12/0/0/0 24.00 x2/2",
                  "Dt 378/7/G12/0/0/0 Kt 378/8/G12/0/0/0 4.00 x2/2",
                  "Dt 4532/7/G12/0/0/0 Kt 4532/8/G12/0/0/0 4.00 x2/2",
              }));
    EXPECT_EQ(Count("SELECT count(*) FROM DBSys.MMagazinPrem WHERE NoIsk = '3' AND ArhNo1 = " +
                    std::to_string(sar1)),
              1);
    // Numbers drawn from the transfer's own counter, past the register.
    Transfer drawn("");
    // The first document brought number 3 with it, so a counter that followed the register would
    // give 4 here; getting 1 shows that it counts on its own.
    drawn.Add(Transfer::Line());
    ASSERT_TRUE(Save(drawn, sar1, &why)) << why;
    EXPECT_EQ(Count("SELECT count(*) FROM DBSys.MMagazinPrem WHERE NoIsk = '1'"), 1);
}

TEST_P(TransferPosting, TheTotalOnlyLayoutMovesTheWholeSumBetweenTheMols) {
    SetAccounts();
    Transfer t("4");
    t.Add(Transfer::Total());
    std::int64_t sar1 = 0;
    std::string why;
    ASSERT_TRUE(Save(t, sar1, &why)) << why;
    // The value move is the whole 60.00, not the 40.00 left after markup and VAT, and those two go
    // back from MOL 4 to MOL 3 as 10.00 each. The quantities are 0 because the total has none.
    EXPECT_EQ(testkit::PostingMoves(testkit::StoredPostings(*Firm(), sar1)),
              (std::vector<std::string>{
                  "Dt 3042/4/0/0/0/0 Kt 3042/3/0/0/0/0 60.00 x0/0",
                  "Dt 378/3/0/0/0/0 Kt 378/4/0/0/0/0 10.00 x0/0",
                  "Dt 4532/3/0/0/0/0 Kt 4532/4/0/0/0/0 10.00 x0/0",
              }));
}

TEST_P(TransferPosting, RefusalsStoreNothing) {
    SetAccounts();
    // The firm's VAT periods hold the test day; none holds a day of the year before.
    Firm()->Db().Execute("DELETE FROM DBSys.DDS_Period WHERE PStart <= ? AND PFinish >= ?",
                         {std::string("2026-06-15"), std::string("2026-06-15")});
    struct Case {
        const char* what;
        Transfer doc;
        std::string message;
    };
    std::vector<Case> cases = {
        {"no receiving shop", Transfer("9", ""), "Не е попълнен магазинът или МОЛ получател!"},
        {"unbalanced row", Transfer("9"), "Редът на материал G12 не е балансиран!"},
        {"rows and a total", Transfer("9"), "или по редове, или с една обща сума"},
        {"total below its parts", Transfer("9"), "по-малка от надценката и ДДС"},
        {"no rows", Transfer("9"), "Няма въведени редове!"},
        {"no VAT period", Transfer("9"),
         "Въведената счетоводна дата не попада в никой счетоводен период!"},
    };
    // The indexes follow the order of cases, so a case inserted above shifts them. Case 1 is off
    // by 0.01 (16 + 4 + 4 is 24, not 24.01), case 3 stays 0.01 below 10 + 10, and case 4 is left
    // without rows.
    cases[0].doc.Add(Transfer::Line());
    cases[1].doc.Add(Transfer::Line("24.01"));
    cases[2].doc.Add(Transfer::Line()).Add(Transfer::Total());
    cases[3].doc.Add(Transfer::Total("19.99"));
    cases[5].doc.header.SetSchDate("15.06.2026").SetDocDate("15.06.2026");
    cases[5].doc.Add(Transfer::Line());
    for (const Case& c : cases) {
        std::int64_t sar1 = 0;
        std::string why;
        EXPECT_FALSE(Save(c.doc, sar1, &why)) << c.what;
        EXPECT_NE(why.find(c.message), std::string::npos) << c.what << ": " << why;
    }
    // Counted without a filter on the number, so one document or register row stored by any case
    // is enough to fail the test.
    EXPECT_EQ(Count("SELECT count(*) FROM DbSysD.SYS_VD_D WHERE NED = 308"), 0);
    EXPECT_EQ(Count("SELECT count(*) FROM DBSys.MMagazinPrem"), 0);
}

// The TEST_P bodies run only for the parameters given here, so this line must stay for the suite
// to run in both modes.
PELVA_BOTH_MODES(TransferPosting);

} // namespace transfer_posting_test
} // namespace shop
