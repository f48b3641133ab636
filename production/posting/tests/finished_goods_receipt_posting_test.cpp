// The receipt of finished goods saved through the server in both modes: the work in progress
// moved into the warehouse at the rows' values, the reversal that gives it back, the number
// check and the refusals that store nothing.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ledger/posting/StockCheck.h"
#include "platform/core/DateTime.h"
#include "platform/data/Database.h"
#include "platform/data/Session.h"
#include "production/posting/FinishedGoodsReceiptPosting.h"
#include "production/posting/FinishedGoodsReceiptRowViews.h"
#include "server/TServerMethods1Client.h"
#include "testing/BothModes.h"
#include "testing/PostingMoves.h"
#include "testing/SavedDocuments.h"
#include "testing/ScreenDocument.h"
#include "testing/StockMovements.h"

namespace production {
namespace finished_goods_receipt_posting_test {

namespace fgr = receipt_rows;

// Receipt 5 of 20.03.2024: from the work in progress of warehouse 8 into warehouse 3.
struct Receipt : testkit::ScreenDocument<fgr::HeaderWriter, Receipt> {
    explicit Receipt(const std::string& number = "5") {
        header.SetDataSch("20.03.2024").SetNDoc(number).SetData("20.03.2024");
        header.SetPredalSkl("8").SetPredalMol("1").SetPoluchilSkl("3").SetPoluchilMol("1");
        header.SetSmIzp("611").SetVid("10").SetKlon("0");
    }
    // qty of P-10 worth value into 303/3/P-10 from 611/8/P-10 of branch 0.
    static fgr::ProductWriter Product(const std::string& qty, const std::string& value) {
        fgr::ProductWriter p;
        p.SetNoRedText("1").SetMatID("P-10").SetMatName("Изделие").SetMqrka("1");
        p.SetMqrkaName("бр").SetCenaText("12.5").SetKolText(qty).SetStojnText(value);
        p.SetSmetka("303").SetAN1("3").SetAN2("P-10").SetMSmetka("").SetVariOp("303");
        p.SetSmetkaIzp("611").SetSkladIzp("8").SetKlon("0").SetIzpAn4("0").SetIzpAn5("0");
        return p;
    }
};

class FinishedGoodsReceiptPosting : public testkit::BothModes {
protected:
    void SetUp() override {
        testkit::BothModes::SetUp();
        // 12 pieces worth 150.00 produced into the work in progress of warehouse 8.
        std::string why;
        ASSERT_TRUE(testkit::PostStockMovement(Ws().Proxy(), {"611", "8", "P-10"}, {"601", "", ""},
                                               150, 12, "10.03.2024", &why))
            << why;
    }
    bool Save(const Receipt& r, std::int64_t& sar1, std::int64_t& sar2,
              std::string* why = nullptr) {
        return testkit::SaveThroughSobra(Ws().Proxy(), kFinishedGoodsReceiptNed,
                                         testkit::DocumentStream(r.Screen()), sar1, sar2, why);
    }
    std::unique_ptr<data::Session> Firm() { return Server().OpenFirm(); }
    std::vector<std::string> Postings(std::int64_t sar1) {
        return testkit::PostingMoves(testkit::StoredPostings(*Firm(), sar1));
    }
    // Quantity and value of the work in progress 611/8/P-10 of branch 0.
    std::pair<double, double> WorkInProgress() {
        auto db = Firm();
        const double qty = ledger::AvailableQuantity(*db, {"611", "8", "P-10", "0", "0", "0"},
                                                     core::EncodeDate(2024, 12, 31));
        const double value =
            db->Db()
                .QueryValue("SELECT COALESCE(SUM(CASE WHEN DtSm = '611' AND DtAN1 = '8' AND "
                            "DtAN2 = 'P-10' THEN SumDt ELSE 0 END) - SUM(CASE WHEN KtSm = '611' "
                            "AND KtAn1 = '8' AND KtAn2 = 'P-10' THEN SumKt ELSE 0 END), 0) FROM "
                            "DbSysD.SYS_VS_D")
                .AsFloat();
        return {qty, value};
    }
    std::int64_t Count(const std::string& sql) { return Firm()->Db().QueryValue(sql).AsLargeInt(); }
};

TEST_P(FinishedGoodsReceiptPosting, TheWholeWorkInProgressGoesIntoTheWarehouseAndComesBack) {
    Receipt r;
    r.Add(Receipt::Product("12", "150"));
    std::int64_t sar1 = 0, sar2 = 0;
    std::string why;
    ASSERT_TRUE(Save(r, sar1, sar2, &why)) << why;
    EXPECT_EQ(Postings(sar1),
              (std::vector<std::string>{"Dt 303/3/P-10 Kt 611/8/P-10/0/0/0 150.00 x12/12"}));
    EXPECT_EQ(WorkInProgress(), std::make_pair(0.0, 0.0));
    EXPECT_EQ(Count("SELECT count(*) FROM DbSysD.SYS_VD_D WHERE NED = 3818 AND NDoc = '5' AND "
                    "DataSch = '2024-03-20'"),
              1);

    std::int64_t rev1 = 0, rev2 = 0;
    ASSERT_TRUE(Ws().Proxy().MakeStorno("", kFinishedGoodsReceiptNed, sar1, sar2, rev1, rev2));
    EXPECT_EQ(WorkInProgress(), std::make_pair(12.0, 150.0));
}

TEST_P(FinishedGoodsReceiptPosting, TwoReceiptsTakeTheWorkInProgressInParts) {
    Receipt first("5");
    first.Add(Receipt::Product("5", "62.5"));
    Receipt second("6");
    second.Add(Receipt::Product("7", "87.5"));
    std::int64_t sar1 = 0, sar2 = 0;
    ASSERT_TRUE(Save(first, sar1, sar2));
    EXPECT_EQ(WorkInProgress(), std::make_pair(7.0, 87.5));
    ASSERT_TRUE(Save(second, sar1, sar2));
    EXPECT_EQ(WorkInProgress(), std::make_pair(0.0, 0.0));
}

TEST_P(FinishedGoodsReceiptPosting, ANumberOfTheYearIsTakenOnceAndARefusalStoresNothing) {
    Receipt r("5");
    r.Add(Receipt::Product("5", "62.5"));
    std::int64_t sar1 = 0, sar2 = 0;
    ASSERT_TRUE(Save(r, sar1, sar2));

    struct Case {
        const char* what;
        Receipt doc;
        const char* why;
    };
    std::vector<Case> cases = {
        {"number used", Receipt("5"), "Съществува документ с номер 5"},
        {"no number", Receipt(""), "Липсва номер на документа"},
        {"no account", Receipt("7"), "Липсва сметка на ред 2"},
        {"not a number", Receipt("8"), "Невалидно число \"x\" на ред 2, вид 389, стойност Kol"},
        {"no product account", Receipt("9"),
         "Липсва сметка на продукта P-10. Попълнете „Сметка продукция“ в картотеката на "
         "материалите и стоките (755)."},
    };
    cases[0].doc.Add(Receipt::Product("1", "12.5"));
    cases[1].doc.Add(Receipt::Product("1", "12.5"));
    cases[2].doc.Add(Receipt::Product("1", "12.5").SetSmetkaIzp(""));
    cases[3].doc.Add(Receipt::Product("x", "12.5"));
    cases[4].doc.Add(Receipt::Product("1", "12.5").SetSmetka(""));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::int64_t s1 = 0, s2 = 0;
        std::string why;
        EXPECT_FALSE(Save(c.doc, s1, s2, &why));
        EXPECT_EQ(why, c.why);
        EXPECT_EQ(Count("SELECT count(*) FROM DbSysD.SYS_VD_D WHERE NED = 3818"), 1);
    }
    EXPECT_EQ(WorkInProgress(), std::make_pair(7.0, 87.5));
}

PELVA_BOTH_MODES(FinishedGoodsReceiptPosting);

} // namespace finished_goods_receipt_posting_test
} // namespace production
