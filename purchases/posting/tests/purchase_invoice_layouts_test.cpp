// The purchase invoice's row kinds: how many items each holds and what a row adds into the
// invoice's totals, read by name from the row schema.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "purchases/posting/PurchaseInvoiceLayouts.h"

namespace purchases {
namespace purchase_invoice_layouts_test {

// A row of n items, "0" each, with the given items set.
std::vector<std::string> RowOf(std::size_t n,
                               std::vector<std::pair<std::size_t, std::string>> set) {
    std::vector<std::string> row(n, "0");
    for (auto& [i, v] : set)
        row.at(i) = v;
    return row;
}

TEST(PurchaseInvoiceLayouts, EachKindHasItsItemsAndAddsItsOwnAmounts) {
    const struct {
        const char* TipRec;
        std::size_t Items;
        std::vector<std::pair<std::size_t, std::string>> Set;
        double Kol, Sum, DDS;
    } cases[] = {
        // Goods: quantity 6, value 8, VAT 10.
        {"11", 36, {{6, "2"}, {8, "100"}, {9, "50"}, {10, "20"}}, 2, 100, 20},
        // Service: value 6, VAT 8; its quantity (4) is not counted.
        {"12", 30, {{4, "3"}, {6, "30"}, {7, "10"}, {8, "6"}}, 0, 30, 6},
        {"14", 2, {{1, "Текст"}}, 0, 0, 0},
        // Asset: value 8, VAT 10, no quantity.
        {"15", 30, {{6, "1"}, {8, "100"}, {10, "20"}}, 0, 100, 20},
        // Consignment: value 10, VAT 11; quantity 6 is not counted.
        {"25", 33, {{6, "4"}, {10, "80"}, {11, "16"}, {12, "96"}}, 0, 80, 16},
        // Under a protocol: quantity 5, value 8, VAT 9.
        {"97151", 29, {{5, "3"}, {7, "15"}, {8, "45"}, {9, "9"}}, 3, 45, 9},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.TipRec);
        InvoiceRowKind kind{};
        ASSERT_TRUE(InvoiceRowKindOf(c.TipRec, kind));
        EXPECT_EQ(InvoiceRowItems(kind), c.Items);
        const RowContribution r = ContributionOf(kind, RowOf(c.Items, c.Set));
        EXPECT_DOUBLE_EQ(r.Kol, c.Kol);
        EXPECT_DOUBLE_EQ(r.Sum, c.Sum);
        EXPECT_DOUBLE_EQ(r.DDS, c.DDS);
        EXPECT_DOUBLE_EQ(r.Total(), c.Sum + c.DDS);
    }
}

TEST(PurchaseInvoiceLayouts, ShortRowsAndTextsThatAreNoNumbersAddNothingForThem) {
    // A delivered-goods row of 27 items and a value typed as "абв".
    const RowContribution r =
        ContributionOf(InvoiceRowKind::FromProtocol, RowOf(27, {{5, "2"}, {8, "абв"}, {9, "4.5"}}));
    EXPECT_DOUBLE_EQ(r.Kol, 2);
    EXPECT_DOUBLE_EQ(r.Sum, 0);
    EXPECT_DOUBLE_EQ(r.DDS, 4.5);
    EXPECT_DOUBLE_EQ(ContributionOf(InvoiceRowKind::Goods, {"1", "2"}).Total(), 0);
    InvoiceRowKind kind{};
    EXPECT_FALSE(InvoiceRowKindOf("10", kind));
    EXPECT_FALSE(InvoiceRowKindOf("", kind));
}

} // namespace purchase_invoice_layouts_test
} // namespace purchases
