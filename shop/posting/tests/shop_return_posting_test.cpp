// The return from a shop to a warehouse saved through the server in both modes: its postings (the
// delivery's mirrored), the shop's balances before and after it, the register of numbers with the
// number the server draws, the reversal that frees it, and the refusals that store nothing.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/data/Database.h"
#include "platform/data/Session.h"
#include "server/TServerMethods1Client.h"
#include "shop/posting/ShopBalances.h"
#include "shop/posting/ShopDeliveryPosting.h"
#include "shop/posting/ShopDeliveryRowViews.h"
#include "shop/posting/ShopReturnPosting.h"
#include "shop/posting/ShopReturnRowViews.h"
#include "testing/BothModes.h"
#include "testing/PostingMoves.h"
#include "testing/SavedDocuments.h"
#include "testing/ScreenDocument.h"
#include "testing/day/TestDay.h"

namespace shop {
namespace return_posting_test {

namespace dr = delivery_rows;
namespace rr = return_rows;

// The levels of material G12 in shop 7 under layout 1. The rows below spell out the same five
// values, and Read asks for the balances at them.
const ShopLevels kShop7{"7", "G12", "0", "0", "0"};

// Into shop 7: 10 pieces of G12, warehouse 80.00, markup 20.00, VAT 20.00, sale 120.00.
struct Delivery : testkit::ScreenDocument<dr::HeadWriter, Delivery> {
    // The delivery has a fixed number and one fixed row, because here it only puts stock into the
    // shop for the returns to take out.
    Delivery() {
        header.SetSchDate(testkit::TodayText()).SetNDoc("1").SetDocDate(testkit::TodayText());
        header.SetKodMag("1").SetSkld("1").SetMagSkld("7").SetMatKind("0");
        header.SetMol("1").SetMolPol("3");
        dr::LineWriter l;
        l.SetMatNo("G12").SetMatDesc("Стока G12").SetMesure("бр");
        l.SetMagSmetka("3042").SetMagAn1("7").SetMagAn2("G12").SetMagAn3("0");
        l.SetMagAn4("0").SetMagAn5("0");
        l.SetAmountText("10").SetSaleValueText("120");
        l.SetSmetka("304").SetAn1("1").SetAn2("G12");
        l.SetSklad_stText("80");
        // The markup and VAT levels are written out to all five, like those of the shop account,
        // so the three accounts share the levels of kShop7.
        l.SetNadcSmetka("378").SetNadcAn1("7").SetNadcAn2("G12").SetNadcAn3("0");
        l.SetNadcAn4("0").SetNadcAn5("0").SetNadcenkaText("20");
        l.SetDDSSmetka("4532").SetDDSAn1("7").SetDDSAn2("G12").SetDDSAn3("0");
        l.SetDDSAn4("0").SetDDSAn5("0").SetDDSText("20").SetRegDDS("Регистрирана");
        Add(l);
    }
};

// From shop 7 to warehouse 1, MOL 3 to MOL 1.
struct Return : testkit::ScreenDocument<rr::HeadWriter, Return> {
    // The direction is the reverse of the delivery: the shop and its MOL 3 give, the warehouse and
    // MOL 1 receive.
    explicit Return(const std::string& number) {
        header.SetSchDate(testkit::TodayText()).SetNDoc(number).SetDocDate(testkit::TodayText());
        header.SetMag("7").SetSkld("1").SetMatKind("0").SetMatKindText("Стокa");
        header.SetMol("3").SetMolPol("1");
    }
    // The amounts as the window sends them, negated.
    static rr::LineWriter Line(const std::string& quantity = "-2",
                               const std::string& sale = "-24") {
        // The default row is a fifth of the delivery, 2 pieces of 10: 80 / 5 = 16, 20 / 5 = 4 and
        // again 4, together 24. Only the quantity and the sale value can be changed, so a test can
        // break the balance or the quantity separately.
        rr::LineWriter l;
        l.SetMatNo("G12").SetMatDesc("Стока G12").SetMesure("бр");
        l.SetMagSmetka("3042").SetMagAn1("7").SetMagAn2("G12").SetMagAn3("0");
        l.SetMagAn4("0").SetMagAn5("0");
        l.SetAmountText(quantity).SetSaleValueText(sale);
        l.SetSmetka("304").SetAn1("1").SetAn2("G12");
        l.SetSklad_stText("-16");
        l.SetNadcSmetka("378").SetNadcAn1("7").SetNadcAn2("G12").SetNadcAn3("0");
        l.SetNadcAn4("0").SetNadcAn5("0").SetNadcenkaText("-4");
        l.SetDDSSmetka("4532").SetDDSAn1("7").SetDDSAn2("G12").SetDDSAn3("0");
        l.SetDDSAn4("0").SetDDSAn5("0").SetDDSText("-4").SetRegDDS("Регистрирана");
        return l;
    }
};

// Three pairs of a sum and a quantity, for the shop, the markup and the VAT account in that order.
// The comparison is exact, which suits the whole numbers used here.
struct Balances {
    double sv = 0, sq = 0, mv = 0, mq = 0, vv = 0, vq = 0;
    bool operator==(const Balances&) const = default;
};
// Lets a failed comparison print the three pairs as readable text.
std::ostream& operator<<(std::ostream& os, const Balances& b) {
    return os << b.sv << "/" << b.sq << " " << b.mv << "/" << b.mq << " " << b.vv << "/" << b.vq;
}

class ReturnPosting : public testkit::BothModes {
protected:
    // Setting the shop accounts needs account 378 to exist, so it is added before each test uses
    // it.
    void Prepare(testkit::TestServer& server) override {
        server.OpenFirm()->Db().Execute(
            "INSERT INTO DBPelva.MS (Ms_id, MS_Text) VALUES ('378', 'Търговска надценка')");
    }
    void SetAccounts() {
        std::string msg;
        ASSERT_TRUE(Ws().Proxy().SetShopAccounts("3042", 1, "378", "4532", "", "", false, msg))
            << msg;
    }
    // A template because the tests save both deliveries and returns. The caller must pass the
    // document number kind that belongs to the screen document, as nothing here ties the two
    // together.
    template <class Doc> bool Save(int ned, const Doc& d, std::int64_t& sar1, std::string* why) {
        std::int64_t sar2 = 0;
        return testkit::SaveThroughSobra(Ws().Proxy(), ned, testkit::DocumentStream(d.Screen()),
                                         sar1, sar2, why);
    }
    // Needs SetAccounts() first, since a delivery without shop accounts is refused. A failed
    // ASSERT ends this helper but not the calling test.
    void Deliver() {
        std::int64_t sar1 = 0;
        std::string why;
        ASSERT_TRUE(Save(kDeliveryNed, Delivery(), sar1, &why)) << why;
    }
    // The caller says whether the read should succeed, and the server's message is shown when the
    // outcome differs. The balances start at zero.
    Balances Read(bool expectOk = true) {
        Balances b;
        std::string msg;
        EXPECT_EQ(Ws().Proxy().ShopBalances(testkit::kTestYear, 7, JoinShopLevels(kShop7), b.sv,
                                            b.sq, b.mv, b.mq, b.vv, b.vq, msg),
                  expectOk)
            << msg;
        return b;
    }
    std::unique_ptr<data::Session> Firm() { return Server().OpenFirm(); }
    std::int64_t Count(const std::string& sql) { return Firm()->Db().QueryValue(sql).AsLargeInt(); }
};

TEST_P(ReturnPosting, TwoPiecesGoBackToTheWarehouseAndLeaveTheShopsBalances) {
    SetAccounts();
    Deliver();
    // The starting point for the later comparison: the shop holds the sale value 120 with 10
    // pieces, the markup and VAT accounts 20 each with 10.
    EXPECT_EQ(Read(), (Balances{120, 10, 20, 10, 20, 10}));
    Return r("5");
    r.Add(Return::Line());
    std::int64_t sar1 = 0;
    std::string why;
    ASSERT_TRUE(Save(kReturnNed, r, sar1, &why)) << why;
    // The window sends negative amounts, yet the postings are positive with debit and credit
    // exchanged. The shop is credited 16.00 + 4.00 + 4.00 = 24.00, and its two pieces are counted
    // only in the first move, as the credit quantity after the slash.
    EXPECT_EQ(testkit::PostingMoves(testkit::StoredPostings(*Firm(), sar1)),
              (std::vector<std::string>{
                  "Dt 304/1/G12 Kt 3042/7/G12/0/0/0 16.00 x2/2",
                  "Dt 378/7/G12/0/0/0 Kt 3042/7/G12/0/0/0 4.00 x2/0",
                  "Dt 4532/7/G12/0/0/0 Kt 3042/7/G12/0/0/0 4.00 x2/0",
              }));
    // The shop account is credited with the sale value 24.00 and two pieces.
    EXPECT_EQ(Read(), (Balances{96, 8, 16, 8, 16, 8}));
    // The register row must lead back to the stored return through ArhNo1, in the month of the
    // test day.
    EXPECT_EQ(Count("SELECT count(*) FROM DBSys.MMagazinBack WHERE NoIsk = '5' AND ArhNo1 = " +
                    std::to_string(sar1) + " AND Month = 7"),
              1);

    Return again("5");
    again.Add(Return::Line());
    std::int64_t sar1b = 0;
    EXPECT_FALSE(Save(kReturnNed, again, sar1b, &why));
    // The message must name the number that is taken, so the user can tell which one to change.
    EXPECT_NE(why.find("Съществува документ с номер 5"), std::string::npos) << why;
    EXPECT_EQ(Count("SELECT count(*) FROM DbSysD.SYS_VD_D WHERE NED = 311"), 1);
}

TEST_P(ReturnPosting, AnEmptyNumberIsDrawnFromItsOwnCounterAndAReversalFreesIt) {
    SetAccounts();
    Deliver();
    // The delivery already holds number 1 in its own register, and the return can still take it.
    // Only another return with that number would stand in its way.
    Return typed("1");
    typed.Add(Return::Line());
    std::int64_t sar1 = 0;
    std::string why;
    ASSERT_TRUE(Save(kReturnNed, typed, sar1, &why)) << why;
    Return drawn("");
    drawn.Add(Return::Line());
    std::int64_t sar2 = 0;
    ASSERT_TRUE(Save(kReturnNed, drawn, sar2, &why)) << why;
    // The typed 1 is passed over and 2 is drawn; the check reads it from the stored document's
    // head.
    EXPECT_EQ(Count("SELECT count(*) FROM DbSysD.SYS_VD_D WHERE SAR1 = " + std::to_string(sar2) +
                    " AND NDoc = '2'"),
              1);
    // The delivery's register is not the return's.
    EXPECT_EQ(Count("SELECT count(*) FROM DBSys.MMagazinBack"), 2);
    EXPECT_EQ(Count("SELECT count(*) FROM DBSys.MMagazin"), 1);

    // SAR2 is looked up because Save gives back only SAR1, while the reversal is called with both.
    const std::int64_t s2 =
        Firm()
            ->Db()
            .QueryValue("SELECT SAR2 FROM DbSysD.SYS_VD_D WHERE SAR1 = ?", {sar1})
            .AsLargeInt();
    std::int64_t rev1 = 0, rev2 = 0;
    ASSERT_TRUE(Ws().Proxy().MakeStorno("", kReturnNed, sar1, s2, rev1, rev2));
    // Only the row of number 1 is looked for, as the drawn return is not reversed and keeps its
    // number.
    EXPECT_EQ(Count("SELECT count(*) FROM DBSys.MMagazinBack WHERE NoIsk = '1'"), 0);
}

TEST_P(ReturnPosting, RefusalsStoreNothing) {
    struct Case {
        const char* what;
        bool accounts;
        std::string quantity, sale, message;
    };
    // The case without accounts must stay first, because the accounts set for the next case
    // remain. In the second the parts give -16 - 4 - 4 = -24 against a sale of -24.01. In the
    // third the sums balance, so the zero quantity alone causes the refusal.
    const std::vector<Case> cases = {
        {"no shop accounts", false, "-2", "-24", kShopAccountsMissing},
        {"unbalanced row", true, "-2", "-24.01", "Редът на материал G12 не е балансиран!"},
        {"nothing returned", true, "0", "-24", "Редът на материал G12 няма количество за връщане!"},
    };
    for (const Case& c : cases) {
        if (c.accounts)
            SetAccounts();
        // No delivery is made before these returns, and the same number serves every case because
        // none of them may register it.
        Return r("9");
        r.Add(Return::Line(c.quantity, c.sale));
        std::int64_t sar1 = 0;
        std::string why;
        EXPECT_FALSE(Save(kReturnNed, r, sar1, &why)) << c.what;
        EXPECT_NE(why.find(c.message), std::string::npos) << c.what << ": " << why;
    }
    // Checked after the last case, so a return or a number stored by any one of them is caught.
    EXPECT_EQ(Count("SELECT count(*) FROM DbSysD.SYS_VD_D WHERE NED = 311"), 0);
    EXPECT_EQ(Count("SELECT count(*) FROM DBSys.MMagazinBack"), 0);
}

TEST_P(ReturnPosting, BalancesWithoutShopAccountsAreRefusedAndAnEmptyShopReadsZero) {
    // This read has to come before SetAccounts(), as it expects the refusal. Afterwards the same
    // question succeeds with zeros, so a shop without movements is an answer and not an error.
    Read(false);
    SetAccounts();
    EXPECT_EQ(Read(), Balances{});
}

// Runs the TEST_P tests of this fixture in both modes; the text test below needs neither a server
// nor accounts.
PELVA_BOTH_MODES(ReturnPosting);

TEST(ShopLevelsText, JoinAndSplitKeepTheFiveLevels) {
    // Joining and splitting must undo each other, because the balances are asked for with the
    // joined text. A text with fewer levels is filled up with "0", so "3" becomes five levels with
    // the last four zero.
    EXPECT_EQ(SplitShopLevels(JoinShopLevels(kShop7)), kShop7);
    EXPECT_EQ(SplitShopLevels("3"), (ShopLevels{"3", "0", "0", "0", "0"}));
}

} // namespace return_posting_test
} // namespace shop
