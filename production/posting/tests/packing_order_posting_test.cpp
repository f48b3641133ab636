// The packing order and the packing correction saved through the server in both modes: the
// order's lines registered in F_PackOrders with its materials kept, the date order and the
// number checked in the save, and a correction applied only over the pallets it was made from.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/data/Database.h"
#include "platform/data/Session.h"
#include "production/posting/PackingOrderPosting.h"
#include "production/posting/PackingOrderRowViews.h"
#include "server/TServerMethods1Client.h"
#include "testing/BothModes.h"
#include "testing/SavedDocuments.h"
#include "testing/ScreenDocument.h"
#include "warehouse/posting/PackingListPosting.h"
#include "warehouse/posting/PackingListRowViews.h"

namespace production {
namespace packing_order_posting_test {

namespace pkr = packing_order_rows;
namespace plr = warehouse::packing_list_rows;

struct PackOrder : testkit::ScreenDocument<pkr::HeaderWriter, PackOrder> {
    // The header is always for customer 40, order 9100 and material T300. The lines carry their
    // own three values, so an order may hold lines for other customers.
    PackOrder(const std::string& number, const std::string& date) {
        header.SetSchData(date).SetNDoc(number).SetDataDoc(date).SetCustID("40").SetZNum("9100");
        header.SetMatID("T300");
    }
    // The pallet count is passed in and not worked out here, so callers keep it in step with the
    // other two: 27 reels at 12 per pallet need 3 pallets, 24 need 2. The returned reference lets
    // the calls be chained.
    PackOrder& Line(const std::string& cust, const std::string& order, const std::string& mat,
                    double reels, double max, double pallets) {
        pkr::LineWriter w;
        w.SetCustID(cust).SetCustName("Клиент " + cust).SetZNum(order).SetZDate("20.03.2024");
        w.SetMatID(mat).SetMatName("Фолио").SetBBCount(reels).SetPaletMax(max);
        w.SetPaletCount(pallets).SetPackID("PAC-1").SetRecID("1");
        return Add(w);
    }
    // Rows are sent in the order they were added, so materials must be added after the lines for
    // the row positions checked in the first test to hold.
    PackOrder& Material(const std::string& mat, double kol) {
        pkr::MaterialWriter w;
        w.SetMatID(mat).SetMatName(mat).SetKol(kol).SetMrka("бр");
        return Add(w);
    }
};

class PackingOrderPosting : public testkit::BothModes {
protected:
    // The archive numbers are dropped, since the tests using this helper look at the outcome and
    // the message and find the stored document by its kind.
    bool Save(int ned, const std::vector<testkit::ScreenRow>& rows, std::string* why) {
        std::int64_t sar1 = 0, sar2 = 0;
        return testkit::SaveThroughSobra(Ws().Proxy(), ned, testkit::DocumentStream(rows), sar1,
                                         sar2, why);
    }
    // Packing list 75 of 05.03.2024 issued with 6 pallets; its archive numbers.
    void SavePackingList(std::int64_t& sar1, std::int64_t& sar2) {
        plr::HeaderWriter h;
        h.SetSchDate("05.03.2024").SetZero2("0").SetZero3("0").SetEndoc("75");
        h.SetDocDate("05.03.2024").SetDFCust("40").SetZNum("9100").SetUserNo("1");
        h.SetSkladGP("11").SetPalCount("6").SetTotalSumaText("0").SetOrderClosing("False");
        std::string why;
        // A failed ASSERT leaves this helper but not the calling test. The caller therefore checks
        // the stored pallet count before it goes on.
        ASSERT_TRUE(testkit::SaveThroughSobra(Ws().Proxy(), warehouse::kPackingListNed,
                                              testkit::DocumentStream({{1, h.TipRec(), h.Sud()}}),
                                              sar1, sar2, &why))
            << why;
    }
    // The correction names its packing list by the archive numbers and carries two pallet counts:
    // from is the value the form was loaded with, to is the new one. Both travel as text, so
    // values such as "2.5" arrive as typed.
    bool Correct(std::int64_t sar1, std::int64_t sar2, const std::string& from,
                 const std::string& to, std::string* why) {
        pkr::CorrectionWriter c;
        c.SetData("06.03.2024").SetPackNum("75").SetPackDate("05.03.2024");
        c.SetSar1(std::to_string(sar1)).SetSar2(std::to_string(sar2));
        c.SetPalOrgText(from).SetPalNewText(to);
        return Save(kPackingCorrectionNed, {{1, c.TipRec(), c.Sud()}}, why);
    }
    // A new session is opened for each read, so the value comes from storage. With no stored list
    // the result is an empty string, which makes the comparison fail instead of reading a missing
    // row.
    std::string PalletsOfPackingList() {
        const auto rows = testkit::LastStoredRows(*Server().OpenFirm(), warehouse::kPackingListNed);
        return rows.empty() ? "" : plr::HeaderRow(rows.front()).PalCount();
    }
    std::string Text(const std::string& sql) {
        return Server().OpenFirm()->Db().QueryValue(sql).AsString();
    }
};

TEST_P(PackingOrderPosting, TheLinesAreRegisteredAndTheMaterialsKeptWithTheOrder) {
    // The second line differs from the header in customer, order and material, so the registered
    // values can be told apart from header values.
    PackOrder o("12", "10.03.2024");
    o.Line("40", "9100", "T300", 27, 12, 3).Line("41", "9200", "A300", 24, 12, 2);
    o.Material("B-1", 5).Material("TP", 102);
    std::string why;
    ASSERT_TRUE(Save(kPackingOrderNed, o.Screen(), &why)) << why;
    // The inner query sorts by customer before the rows are joined, which keeps the expected text
    // stable. Each line must carry its own keys, a Packed of 0 and the order's date.
    EXPECT_EQ(Text("SELECT group_concat(CustID || '/' || ZNum || '/' || MatID || '/' || MaxOnPal "
                   "|| '/' || PackID || '/' || RecID || '/' || Packed || '/' || DataSch, ' ') "
                   "FROM (SELECT * FROM DBProd.F_PackOrders WHERE NDoc = '12' AND Sar1 > 0 "
                   "ORDER BY CustID)"),
              "40/9100/T300/12/PAC-1/1/0/2024-03-10 41/9200/A300/12/PAC-1/1/0/2024-03-10");
    const auto rows = testkit::LastStoredRows(*Server().OpenFirm(), kPackingOrderNed);
    // One header, two lines and two materials make five rows. The materials therefore sit at
    // positions 3 and 4, and the count is asserted first because those positions are read next.
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(rows[3].TipRec, pkr::kMaterial);
    EXPECT_EQ(pkr::MaterialRow(rows[4]).MatID(), "TP");
    EXPECT_EQ(pkr::MaterialRow(rows[4]).Kol(), 102);
}

TEST_P(PackingOrderPosting, ARefusedOrderStoresNothing) {
    std::string why;
    // Order 12 of 10.03.2024 is the state that the cases below are measured against, by both its
    // number and its date.
    ASSERT_TRUE(Save(kPackingOrderNed,
                     PackOrder("12", "10.03.2024").Line("40", "9100", "T300", 27, 12, 3).Screen(),
                     &why))
        << why;
    struct Case {
        const char* name;
        PackOrder order;
        const char* message;
    };
    // Each case breaks one rule and keeps the others. The early order has the free number 13, and
    // the repeated number 12 comes with a later date. The repeated line has the same customer,
    // order and material but other quantities, so the quantities do not make it a different line.
    const std::vector<Case> cases = {
        {"earlier date", PackOrder("13", "09.03.2024").Line("40", "9100", "T300", 1, 1, 1),
         "Датата е по-ранна от датата на последната поръчка за опаковане!"},
        {"number taken", PackOrder("12", "11.03.2024").Line("40", "9100", "T300", 1, 1, 1),
         "Съществува документ с номер  12"},
        {"repeated line",
         PackOrder("14", "11.03.2024")
             .Line("40", "9100", "A300", 1, 1, 1)
             .Line("40", "9100", "A300", 2, 1, 2),
         "Дублиране на кода!"},
        {"no lines", PackOrder("15", "11.03.2024"), "Няма въведени редове!"},
        {"no maximum per pallet", PackOrder("16", "11.03.2024").Line("40", "9100", "T300", 5, 0, 0),
         "Невалидна стойност!"},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(Save(kPackingOrderNed, c.order.Screen(), &why)) << c.name;
        // The text is searched for inside the answer, because the message may come with other
        // words around it.
        EXPECT_NE(why.find(c.message), std::string::npos) << c.name << ": " << why;
    }
    // One registered line and two stored rows, a header and its line, are what order 12 left. A
    // refused order that had been stored in part would change one of these figures.
    EXPECT_EQ(Text("SELECT count(*) FROM DBProd.F_PackOrders"), "1");
    EXPECT_EQ(testkit::LastStoredRows(*Server().OpenFirm(), kPackingOrderNed).size(), 2u);
}

TEST_P(PackingOrderPosting, TheCorrectionChangesThePalletsOnlyOverTheValueItWasMadeFrom) {
    std::int64_t sar1 = 0, sar2 = 0;
    SavePackingList(sar1, sar2);
    // This also catches a failure inside SavePackingList, which cannot stop the test by itself.
    ASSERT_EQ(PalletsOfPackingList(), "6");
    std::string why;
    ASSERT_TRUE(Correct(sar1, sar2, "6", "5", &why)) << why;
    EXPECT_EQ(PalletsOfPackingList(), "5");
    // A second correction made from the form loaded before.
    EXPECT_FALSE(Correct(sar1, sar2, "6", "4", &why));
    // The stored count is 5 by now, while this correction still says it was made from 6. Accepting
    // it would silently overwrite the first correction.
    EXPECT_NE(why.find("Пакетажът е променен от друг потребител!"), std::string::npos) << why;
    // These start from the current 5, so they are not refused for a stale value; what is left to
    // refuse is the new count, which is zero, negative or not whole.
    for (const char* bad : {"0", "-2", "2.5"}) {
        EXPECT_FALSE(Correct(sar1, sar2, "5", bad, &why)) << bad;
        EXPECT_NE(why.find("Невалидна стойност!"), std::string::npos) << bad << ": " << why;
    }
    // Moving both archive numbers by 100 points the correction at a document that does not exist,
    // while its number 75 and its date still match the real list.
    EXPECT_FALSE(Correct(sar1 + 100, sar2 + 100, "5", "3", &why));
    EXPECT_NE(why.find("Пакетажът не е намерен!"), std::string::npos) << why;
    // The count is still 5 after all the refused corrections.
    EXPECT_EQ(PalletsOfPackingList(), "5");
}

PELVA_BOTH_MODES(PackingOrderPosting);

} // namespace packing_order_posting_test
} // namespace production
