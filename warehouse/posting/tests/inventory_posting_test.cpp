// The inventory saved through the server in both modes: the postings of a shortage, of a
// surplus and of the extra lines that charge a shortage to the person, the register of its
// numbers, and the refusals that store nothing.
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
#include "warehouse/posting/InventoryPosting.h"
#include "warehouse/posting/InventoryRowViews.h"
#include "warehouse/posting/tests/WarehousePostingTest.h"

namespace warehouse {
namespace inventory_posting_test {

namespace ir = inventory_rows;

// Inventory 7 of 20.03.2012 in warehouse 1, inventory account 609, then its rows.
struct Inventory : testkit::ScreenDocument<ir::HeaderWriter, Inventory> {
    Inventory() {
        // The header is row 1 of the document, so the first line added is row 2, which is the
        // number the refusals quote.
        header.SetDataSch("20.03.2012").SetNomDoc("7").SetDataDoc("20.03.2012");
        header.SetSkl("1").SetSklName("Централен").SetMatOrStok("1").SetCanExtract("True");
    }
    // Article 100 on 304/1/100: book and found quantities, the value of the difference; a
    // shortage carries the inventory account first, as the window sends it.
    static ir::LineWriter Line(const std::string& book, const std::string& found,
                               const std::string& value) {
        // Equal quantities count as a surplus. Both must be numeric, because std::stod throws
        // otherwise; the value is passed on as text and may be unreadable.
        const bool minus = std::stod(book) > std::stod(found);
        ir::LineWriter l;
        // The found quantity travels in PriceText and the book quantity in AmountText. With 10 in
        // the books and 8 found, the posting carries the difference, 2.
        l.SetMatNo("100").SetMatDesc("Болт").SetMesure("бр").SetPriceText(found);
        l.SetAmountText(book).SetStoinostText(value);
        // Smetka is the debit side and Smetka60 the credit side. A shortage gives Dt 609 Kt 304, a
        // surplus Dt 304 Kt 609.
        l.SetSmetka(minus ? "609" : "304").SetSmetka60(minus ? "304" : "609");
        // The article stands in MatNo and in the analytics of both sides, so a row for another
        // article must change MatNo, AN2 and AN2_60 together.
        l.SetAN1("1").SetAN2("100").SetAN1_60("1").SetAN2_60("100");
        l.SetIsPrice2("False").SetCashStat("False").SetMinusRow(minus ? "True" : "False");
        return l;
    }
};

class InventoryPosting : public WarehousePostingTest {
protected:
    bool Save(const Inventory& inv, std::int64_t& sar1, std::string* why = nullptr) {
        // The second key is dropped here; a test that reverses the document has to read it from
        // the register.
        std::int64_t sar2 = 0;
        return SaveRows(kInventoryNed, inv.Screen(), sar1, sar2, why);
    }
};

TEST_P(InventoryPosting, AShortageAndASurplusPostBetweenStockAndInventoryAccount) {
    Inventory inv;
    inv.Add(Inventory::Line("10", "8", "4"));
    auto surplus = Inventory::Line("8", "10", "4");
    surplus.SetMatNo("200").SetAN2("200").SetAN2_60("200");
    inv.Add(surplus);
    std::int64_t sar1 = 0;
    ASSERT_TRUE(Save(inv, sar1));
    // The quantity stands only on the side of the stock account 304: x0/2 when the shortage
    // credits it, x2/0 when the surplus debits it.
    EXPECT_EQ(Postings(sar1), (std::vector<std::string>{"Dt 609/1/100 Kt 304/1/100 4.00 x0/2",
                                                        "Dt 304/1/200 Kt 609/1/200 4.00 x2/0"}));
    EXPECT_EQ(Count("SELECT count(*) FROM DBSys.MOpis WHERE NoIsk = '7' AND Godina = 2012 AND "
                    "Mesec = 3 AND Data = '2012-03-20' AND Sar1 = " +
                    std::to_string(sar1)),
              1);

    // The number stays used while its inventory stands; once that is reversed, a new
    // inventory of the number takes the register row over.
    std::int64_t again = 0;
    std::string why;
    EXPECT_FALSE(Save(inv, again, &why));
    EXPECT_EQ(why, "Съществува документ с номер 7");
    // MakeStorno takes both keys, and Save has handed back only the first.
    std::int64_t sar2 =
        Firm()->Db().QueryValue("SELECT Sar2 FROM DBSys.MOpis WHERE NoIsk = '7'").AsLargeInt();
    std::int64_t rev1 = 0, rev2 = 0;
    ASSERT_TRUE(Ws().Proxy().MakeStorno("", kInventoryNed, sar1, sar2, rev1, rev2));
    ASSERT_TRUE(Save(inv, again, &why)) << why;
    // The row must carry the key of the new document; left with the reversed one, it would not be
    // found here.
    EXPECT_EQ(Count("SELECT count(*) FROM DBSys.MOpis WHERE NoIsk = '7' AND Sar1 = " +
                    std::to_string(again)),
              1);
    // The number is taken again, now by the second inventory.
    EXPECT_FALSE(Save(inv, again, &why));
    EXPECT_EQ(why, "Съществува документ с номер 7");
}

TEST_P(InventoryPosting, TheExtraLinesChargeTheShortageToThePersonWhoPaysIt) {
    // An account that does not exist is refused, so 4498 must be in the chart before the save. OR
    // REPLACE lets the insert succeed even if the account is already there.
    Firm()->Db().Execute("INSERT OR REPLACE INTO DBPelva.MS (Ms_id, MS_Text, MS_Status) VALUES "
                         "('4498', 'Други дебитори', 1)");
    Inventory inv;
    auto line = Inventory::Line("10", "8", "4");
    // IsPrice2 with Mej_smetka adds Dt 4498 Kt 609/1/100, and CashStat with Mej_smetka60 adds Dt
    // 501 Kt 4498.
    line.SetIsPrice2("True").SetMej_smetka("4498").SetMejAn1("0").SetMejAn2("0");
    line.SetMejAn3("0").SetMejAn4("0").SetMejAn5("0");
    line.SetCashStat("True").SetMej_smetka60("501");
    inv.Add(line);
    // Extra lines belong to a shortage only.
    auto surplus = Inventory::Line("8", "10", "4");
    surplus.SetMatNo("200").SetAN2("200").SetAN2_60("200");
    surplus.SetIsPrice2("True").SetMej_smetka("4498").SetCashStat("True").SetMej_smetka60("501");
    inv.Add(surplus);
    std::int64_t sar1 = 0;
    ASSERT_TRUE(Save(inv, sar1));
    // The 4.00 passes through 609 and 4498, each debited and credited once, and ends as a debit of
    // 501 against the credit of 304. The surplus carries the same flags but adds one posting only.
    EXPECT_EQ(Postings(sar1), (std::vector<std::string>{
                                  "Dt 609/1/100 Kt 304/1/100 4.00 x0/2",
                                  "Dt 4498 Kt 609/1/100 4.00 x0/0",
                                  "Dt 501 Kt 4498 4.00 x0/0",
                                  "Dt 304/1/200 Kt 609/1/200 4.00 x2/0",
                              }));
}

TEST_P(InventoryPosting, AValueOnlyRowPostsItsValueWithoutQuantity) {
    Inventory inv;
    auto line = Inventory::Line("0", "0", "1.5");
    // With 0 and 0 the helper builds a surplus, so the accounts and the flag are set by hand to
    // make the row a shortage.
    line.SetSmetka("609").SetSmetka60("304").SetMinusRow("True");
    inv.Add(line);
    std::int64_t sar1 = 0;
    ASSERT_TRUE(Save(inv, sar1));
    EXPECT_EQ(Postings(sar1), (std::vector<std::string>{"Dt 609/1/100 Kt 304/1/100 1.50 x0/0"}));
}

TEST_P(InventoryPosting, RefusedRowsStoreNothing) {
    struct Case {
        const char* what;
        std::string value, account, number, why;
    };
    // Each case spoils one field of a valid shortage. The texts are beginnings of the messages, as
    // the first one leaves out the row details.
    const std::vector<Case> cases = {
        {"value", "четири", "609", "7", "Невалидно число"},
        {"account", "4", "", "7", "Липсва сметка на ред 2"},
        {"unknown account", "4", "6099", "7", "Несъществуваща сметка 6099 на ред 2"},
        {"number", "4", "609", "", "Липсва номер на документа"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Inventory inv;
        inv.header.SetNomDoc(c.number);
        auto line = Inventory::Line("10", "8", "4");
        line.SetStoinostText(c.value).SetSmetka(c.account);
        inv.Add(line);
        std::int64_t sar1 = 0;
        std::string why;
        EXPECT_FALSE(Save(inv, sar1, &why));
        // rfind from position 0 can match only at the start, so this tests that the message begins
        // with the expected text.
        EXPECT_EQ(why.rfind(c.why, 0), 0u) << why;
    }
    // No save in this test succeeds, so a zero after the loop covers all the cases together.
    EXPECT_EQ(Count("SELECT count(*) FROM DBSys.MOpis"), 0);
    EXPECT_EQ(Count("SELECT count(*) FROM DbSysD.SYS_VD_D WHERE NED = 313"), 0);
}

PELVA_BOTH_MODES(InventoryPosting);

} // namespace inventory_posting_test
} // namespace warehouse
