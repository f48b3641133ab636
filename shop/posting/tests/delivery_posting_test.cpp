// The delivery into a shop saved through the server in both modes: its postings, the register of
// numbers with the number the server draws, the reversal that frees the number, and the refusals
// that store nothing; and the write of the shop's accounts.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/data/Database.h"
#include "platform/data/Session.h"
#include "server/TServerMethods1Client.h"
#include "shop/posting/ShopAnalytics.h"
#include "shop/posting/ShopDeliveryPosting.h"
#include "shop/posting/ShopDeliveryRowViews.h"
#include "testing/BothModes.h"
#include "testing/PostingMoves.h"
#include "testing/SavedDocuments.h"
#include "testing/ScreenDocument.h"
#include "testing/day/TestDay.h"

namespace shop {
namespace delivery_posting_test {

namespace dr = delivery_rows;

// A delivery from warehouse 1 into shop 7, from MOL 1 to MOL 3.
struct Delivery : testkit::ScreenDocument<dr::HeadWriter, Delivery> {
    // The source code is the only header field besides the number that a test varies. The refusals
    // pass "2" and "3" through it while the rest of the document stays valid.
    explicit Delivery(const std::string& number, const std::string& source = "1") {
        header.SetSchDate(testkit::TodayText()).SetNDoc(number).SetDocDate(testkit::TodayText());
        header.SetKodMag(source).SetSkld("1").SetMagSkld("7").SetMatKind("0");
        header.SetMol("1").SetMolPol("3");
    }
    // 10 pieces of G12: warehouse 80.00, markup 20.00, VAT 20.00, sale 120.00.
    static dr::LineWriter Line(const std::string& sale = "120") {
        // Only the sale value can be changed. The parts stay at 80 + 20 + 20, so a sale of
        // "120.01" leaves the row one stotinka out of balance.
        dr::LineWriter l;
        l.SetMatNo("G12").SetMatDesc("Стока G12").SetMesure("бр");
        // These levels are what layout 1 gives for shop 7 and material G12, the layout that
        // SetAccounts() stores.
        l.SetMagSmetka("3042").SetMagAn1("7").SetMagAn2("G12").SetMagAn3("0");
        l.SetMagAn4("0").SetMagAn5("0");
        l.SetAmountText("10").SetSaleValueText(sale);
        l.SetSmetka("304").SetAn1("1").SetAn2("G12");
        l.SetSklad_stText("80");
        l.SetNadcSmetka("378").SetNadcAn1("7").SetNadcAn2("G12");
        l.SetNadcenkaText("20");
        l.SetDDSSmetka("4532").SetDDSAn1("7").SetDDSAn2("G12");
        l.SetDDSText("20").SetRegDDS("Регистрирана");
        return l;
    }
};

class DeliveryPosting : public testkit::BothModes {
protected:
    // Account 378 is added before the tests because the shop accounts can be set only to accounts
    // that exist; an unknown one is refused.
    void Prepare(testkit::TestServer& server) override {
        server.OpenFirm()->Db().Execute(
            "INSERT INTO DBPelva.MS (Ms_id, MS_Text) VALUES ('378', 'Търговска надценка')");
    }
    // This overload hands back the result and the message, so a test can also expect a refusal.
    bool SetAccounts(const std::string& shopAccount, int layout, std::string& msg) {
        return Ws().Proxy().SetShopAccounts(shopAccount, layout, "378", "4532", "", "", false, msg);
    }
    // The usual accounts for tests that need a working shop. A failed ASSERT leaves only this
    // helper, not the test that called it.
    void SetAccounts() {
        std::string msg;
        ASSERT_TRUE(SetAccounts("3042", 1, msg)) << msg;
    }
    // The second key of the stored document is dropped here, so the reversal test reads SAR2 from
    // the database again.
    bool Save(const Delivery& d, std::int64_t& sar1, std::string* why = nullptr) {
        std::int64_t sar2 = 0;
        return testkit::SaveThroughSobra(Ws().Proxy(), kDeliveryNed,
                                         testkit::DocumentStream(d.Screen()), sar1, sar2, why);
    }
    // Checks read through a session of the server's firm, apart from the workstation proxy that
    // made the save.
    std::unique_ptr<data::Session> Firm() { return Server().OpenFirm(); }
    std::int64_t Count(const std::string& sql) { return Firm()->Db().QueryValue(sql).AsLargeInt(); }
    std::vector<std::string> Postings(std::int64_t sar1) {
        return testkit::PostingMoves(testkit::StoredPostings(*Firm(), sar1));
    }
};

TEST_P(DeliveryPosting, ARowPostsTheShopAgainstWarehouseMarkupAndVatAndRegistersTheNumber) {
    SetAccounts();
    Delivery d("41");
    d.Add(Delivery::Line());
    std::int64_t sar1 = 0;
    std::string why;
    ASSERT_TRUE(Save(d, sar1, &why)) << why;
    // The shop is debited in three parts, 80.00 + 20.00 + 20.00 = 120.00, the sale value. The pair
    // after x is the debit and the credit quantity. The shop's quantity stands only in the first
    // move, so it receives 10 pieces and not 30.
    EXPECT_EQ(Postings(sar1), (std::vector<std::string>{
                                  "Dt 3042/7/G12/0/0/0 Kt 304/1/G12 80.00 x10/10",
                                  "Dt 3042/7/G12/0/0/0 Kt 378/7/G12 20.00 x0/10",
                                  "Dt 3042/7/G12/0/0/0 Kt 4532/7/G12 20.00 x0/10",
                              }));
    // The register row must point at the stored document through ArhNo1 and carry the year and
    // month of the test day, which falls in July.
    EXPECT_EQ(Count("SELECT count(*) FROM DBSys.MMagazin WHERE NoIsk = '41' AND ArhNo1 = " +
                    std::to_string(sar1) + " AND Year = " + std::to_string(testkit::kTestYear) +
                    " AND Month = 7"),
              1);

    // The same number again is refused at the save and posts nothing.
    Delivery again("41");
    again.Add(Delivery::Line());
    std::int64_t sar1b = 0;
    EXPECT_FALSE(Save(again, sar1b, &why));
    EXPECT_NE(why.find(kNumberTaken), std::string::npos) << why;
    // Still one document of this kind: the refused save left no second one behind.
    EXPECT_EQ(Count("SELECT count(*) FROM DbSysD.SYS_VD_D WHERE NED = 306"), 1);
}

TEST_P(DeliveryPosting, AnEmptyNumberIsDrawnPastTheRegisteredOnesAndAReversalFreesIt) {
    SetAccounts();
    // The typed number 1 enters the register without being drawn, so the next draw has to pass
    // over it and give 2.
    Delivery typed("1");
    typed.Add(Delivery::Line());
    std::int64_t sar1 = 0;
    std::string why;
    ASSERT_TRUE(Save(typed, sar1, &why)) << why;
    Delivery drawn("");
    drawn.Add(Delivery::Line());
    std::int64_t sar2 = 0;
    ASSERT_TRUE(Save(drawn, sar2, &why)) << why;
    EXPECT_EQ(Count("SELECT count(*) FROM DBSys.MMagazin WHERE NoIsk = '2' AND ArhNo1 = " +
                    std::to_string(sar2)),
              1);
    // The drawn number must also stand in the stored document's head, not just in the register, or
    // the two would disagree.
    EXPECT_EQ(Count("SELECT count(*) FROM DbSysD.SYS_VD_D WHERE SAR1 = " + std::to_string(sar2) +
                    " AND NDoc = '2'"),
              1);

    std::int64_t rev1 = 0, rev2 = 0, s2 = 0;
    // The reversal is asked for with both keys of the document, and Save returned only the first.
    s2 = Firm()
             ->Db()
             .QueryValue("SELECT SAR2 FROM DbSysD.SYS_VD_D WHERE SAR1 = ?", {sar1})
             .AsLargeInt();
    ASSERT_TRUE(Ws().Proxy().MakeStorno("", kDeliveryNed, sar1, s2, rev1, rev2));
    // The register row of number 1 is gone, so the save below can take that number again. Without
    // the release it would be refused as a duplicate.
    EXPECT_EQ(Count("SELECT count(*) FROM DBSys.MMagazin WHERE NoIsk = '1'"), 0);
    Delivery reused("1");
    reused.Add(Delivery::Line());
    std::int64_t sar3 = 0;
    EXPECT_TRUE(Save(reused, sar3, &why)) << why;
}

// Each refusal stores nothing and says what is wrong.
TEST_P(DeliveryPosting, RefusalsStoreNothing) {
    struct Case {
        const char* what;
        bool accounts;
        std::string source, sale;
        std::string message;
    };
    // The case without accounts has to come first: once a later case sets them, they stay set for
    // the rest of the loop. Each case departs from a good delivery in one point, so the message
    // shows which check refused it.
    const std::vector<Case> cases = {
        {"no shop accounts", false, "1", "120", kShopAccountsMissing},
        {"unknown source code", true, "3", "120", "Непознат код на приход в магазина!"},
        {"unbalanced row", true, "1", "120.01", "Редът на материал G12 не е балансиран!"},
        {"row kind of the other source", true, "2", "120", "Недопустим тип запис 3062"},
    };
    for (const Case& c : cases) {
        if (c.accounts)
            SetAccounts();
        // All cases share number 77. This works only while none of them registers it; otherwise a
        // later case would fail on the number instead of its own fault.
        Delivery d("77", c.source);
        d.Add(Delivery::Line(c.sale));
        std::int64_t sar1 = 0;
        std::string why;
        EXPECT_FALSE(Save(d, sar1, &why)) << c.what;
        EXPECT_NE(why.find(c.message), std::string::npos) << c.what << ": " << why;
    }
    // Counted once after the loop, so a document or a register row left by any of the cases fails
    // the test.
    EXPECT_EQ(Count("SELECT count(*) FROM DbSysD.SYS_VD_D WHERE NED = 306"), 0);
    EXPECT_EQ(Count("SELECT count(*) FROM DBSys.MMagazin"), 0);
}

TEST_P(DeliveryPosting, ShopAccountsAreInsertedOnceThenUpdatedAndAnUnknownAccountWritesNothing) {
    std::string msg;
    ASSERT_TRUE(SetAccounts("3042", 1, msg)) << msg;
    // The second call changes both the account and the layout, so the checks below can tell an
    // update from a row left as it was.
    ASSERT_TRUE(SetAccounts("304", 3, msg)) << msg;
    EXPECT_EQ(Count("SELECT count(*) FROM DBSys.Mag_params"), 1);
    const auto stored = ReadShopAccounts(*Firm());
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->MagSmetka, "304");
    EXPECT_EQ(stored->MagSmetkaVID, 3);
    EXPECT_EQ(stored->NadcSmetka, "378");

    // An unknown account and a layout of 5 are both refused. The read at the end proves that
    // neither attempt replaced the 304 stored before.
    EXPECT_FALSE(SetAccounts("9999", 1, msg));
    EXPECT_EQ(msg, "Не съществува такава сметка!");
    EXPECT_FALSE(SetAccounts("3042", 5, msg));
    EXPECT_EQ(ReadShopAccounts(*Firm())->MagSmetka, "304");
}

// The TEST_P bodies above run only through this instantiation; the plain TEST below needs no
// server and runs once.
PELVA_BOTH_MODES(DeliveryPosting);

TEST(ShopAnalytics, EachLayoutFillsItsLevels) {
    // Layout 1 is shop and material, 2 MOL and material, 3 shop, MOL and material, 4 the MOL
    // alone. Layout 0 uses none of them. Unused levels are "0" and not empty, so there are five in
    // every case.
    const std::vector<std::pair<int, ShopLevels>> cases = {
        {1, {"7", "G12", "0", "0", "0"}}, {2, {"3", "G12", "0", "0", "0"}},
        {3, {"7", "3", "G12", "0", "0"}}, {4, {"3", "0", "0", "0", "0"}},
        {0, {"0", "0", "0", "0", "0"}},
    };
    for (const auto& [kind, levels] : cases)
        EXPECT_EQ(ResolveShopAnalytics(kind, "7", "3", "G12"), levels) << kind;
}

} // namespace delivery_posting_test
} // namespace shop
