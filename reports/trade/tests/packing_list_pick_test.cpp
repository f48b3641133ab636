// The packing-list pick on both roads: every packing list newest first with its customer and MOL
// named, the window's caption, the starting row and the chosen number.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/CatalogLookupImpl.h"
#include "common/TFormHelp.h"
#include "reports/trade/orders/PackingListPick.h"
#include "testing/FirmModes.h"

namespace trade {
namespace packing_list_pick_test {

using Texts = std::vector<std::string>;

// Fixture for both tests of the pick. The lookup is registered by address, so it must stay alive
// from SetUp to TearDown.
class PackingListPick : public testkit::FirmModes {
protected:
    void SetUp() override {
        FirmModes::SetUp();
        common::SetCatalogLookup(&lookup_);
        // P1 and P3 share a date to produce a tie, customer 99 gets no name here, P3 has no MOL,
        // and MOL 4 has a 60-letter name to force a cut.
        Exec("INSERT OR REPLACE INTO DBKart.Klienty (Id, Text_Text) VALUES ('15', 'Алфа ООД');"
             "INSERT OR REPLACE INTO DBKart.Mol (Id, Text_Text) VALUES ('3', 'Иван Петров'),"
             " ('4', '" +
             std::string(60, 'M') +
             "');"
             "INSERT INTO DBSys.F_PackList (NDoc, Cust, DData, Mol, Sar1, Sar2, ZNum) VALUES"
             " ('P1', '15', '2012-03-07', '3', 10, 20, '40'),"
             " ('P2', '99', '2012-03-09', '4', 11, 21, ''),"
             " ('P3', '15', '2012-03-07', '', 12, 22, '41');");
    }
    void TearDown() override {
        // Unregistered before the fixture and its lookup_ are destroyed, or the global pointer
        // would dangle.
        common::SetCatalogLookup(nullptr);
        FirmModes::TearDown();
    }
    common::CatalogLookupImpl lookup_;
};

TEST_P(PackingListPick, ListsEveryPackingListNewestFirstWithNames) {
    auto rows = PackingListRows();
    ASSERT_TRUE(rows);
    Texts numbers, customers, mols;
    for (rows->First(); !rows->Eof(); rows->Next()) {
        numbers.push_back(rows->FieldByName("NDoc").AsString());
        customers.push_back(rows->FieldByName("Cust").AsString());
        mols.push_back(rows->FieldByName("MolName").AsString());
    }
    // P2 is dated 9 March; P1 and P3 are both of 7 March and must keep this order.
    EXPECT_EQ(numbers, (Texts{"P2", "P1", "P3"}));
    EXPECT_EQ(customers, (Texts{"99 - ", "15 - Алфа ООД", "15 - Алфа ООД"}));
    // The joined text stops at 50 characters: "4 - " takes 4, leaving 46 of the 60 letters.
    EXPECT_EQ(mols, (Texts{"4 - " + std::string(46, 'M'), "3 - Иван Петров", " - "}));
    rows->First();
    EXPECT_EQ(rows->FieldByName("Znum").AsString(), "");
    EXPECT_EQ(rows->FieldByName("Sar1").AsInteger(), 11);
    EXPECT_EQ(rows->FieldByName("Sar2").AsInteger(), 21);
}

TEST_P(PackingListPick, ThePickStartsAtTheGivenNumberAndReturnsTheChoice) {
    std::string caption, at;
    Texts offered;
    // Queues the answer to one opening of the form. "take" is captured by value because the
    // handler runs after this lambda has returned.
    const auto answer = [&](bool take) {
        driver_.OnModal("FormHelp", [&, take](ui::Form& f) {
            auto& w = dynamic_cast<common::TFormHelp&>(f);
            caption = w.Caption();
            // Read before the loop moves the cursor, so it shows the row the form opened on.
            at = w.CDSHelp.FieldByName("NDoc").AsString();
            offered.clear();
            for (w.CDSHelp.First(); !w.CDSHelp.Eof(); w.CDSHelp.Next())
                offered.push_back(w.CDSHelp.FieldByName("NDoc").AsString());
            // The loop ends past the last row; going back to the starting row makes OK return P1.
            EXPECT_TRUE(w.CDSHelp.Locate("NDoc", {data::Value(at)}, {}));
            driver_.Click(take ? w.OkBtn : w.ExitBtn);
        });
    };
    std::string result = "old";
    answer(true);
    EXPECT_TRUE(PickPackingList("P1", result));
    EXPECT_EQ(caption, "Пакетажни листи");
    EXPECT_EQ(at, "P1");
    EXPECT_EQ(offered, (Texts{"P2", "P1", "P3"}));
    EXPECT_EQ(result, "P1");

    answer(false);
    EXPECT_FALSE(PickPackingList("P1", result));
    // Cancelling empties the result, which still held P1 from the first pick.
    EXPECT_EQ(result, "");
    EXPECT_EQ(driver_.PendingAnswers(), 0);
}

PELVA_BOTH_MODES(PackingListPick);

} // namespace packing_list_pick_test
} // namespace trade
