// The purchase invoice's rows without a window: the grid line of each kind, and the running
// totals that always equal what the rows still in the invoice added.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "purchases/PurchaseGridLines.h"
#include "purchases/PurchaseRowStore.h"

namespace purchases {
namespace purchase_rows_test {

std::vector<std::string> RowOf(std::size_t n, std::map<std::size_t, std::string> set) {
    std::vector<std::string> row(n, "");
    for (auto& [i, v] : set)
        row.at(i) = v;
    return row;
}

GridLineContext Context(bool modelCard = false) {
    GridLineContext c;
    c.QuantityMask = "0.000";
    c.PriceMask = "0.00";
    c.AmountMask = "0.00";
    c.ModelCardName = modelCard;
    c.Name = [](NamedCard card, const std::string& key) {
        static const std::map<std::pair<NamedCard, std::string>, std::string> names = {
            {{NamedCard::Material, "100"}, "Болт"},   {{NamedCard::Material, "900"}, "Модел"},
            {{NamedCard::Service, "7"}, "Транспорт"}, {{NamedCard::Asset, "DA1"}, "Машина"},
            {{NamedCard::Unit, "1"}, "бр."},          {{NamedCard::Unit, "8"}, "ч"}};
        const auto it = names.find({card, key});
        return it == names.end() ? std::string() : it->second;
    };
    c.UnitCode = [](NamedCard card, const std::string&) {
        return card == NamedCard::Service ? std::string("8") : std::string("1");
    };
    return c;
}

TEST(PurchaseRows, EachKindShowsItsGridLine) {
    const struct {
        InvoiceRowKind Kind;
        std::vector<std::string> Items;
        GridLine Expected;
        std::string Protocol;
        bool Corrected = false;
        bool ModelCard = false;
    } cases[] = {
        {InvoiceRowKind::Goods,
         RowOf(36, {{0, "1"}, {1, "2"}, {2, "100"}, {6, "2"}, {8, "100"}, {9, "50"}, {21, "+"}}),
         {"1", "2", "100", "Болт", "бр.", "2.000", "50.00", "100.00", ""},
         "",
         false,
         false},
        // A new batch modelled on card 900 shows that card's name when batches are tracked...
        {InvoiceRowKind::Goods,
         RowOf(36, {{0, "1"}, {2, "100.1"}, {6, "1"}, {21, "2024*&1*&"}, {23, "NEW"}, {24, "900"}}),
         {"1", "", "100.1", "Модел", "бр.", "1.000", "0.00", "0.00", ""},
         "",
         false,
         true},
        // The protocol column shows no contract data: an empty contract stays blank, and a
        // row's protocol shows as its number.
        {InvoiceRowKind::Goods,
         RowOf(36, {{0, "2"}, {2, "100"}, {6, "1"}, {21, "0*&*&*&*&*&"}}),
         {"2", "", "100", "Болт", "бр.", "1.000", "0.00", "0.00", ""},
         "",
         false,
         false},
        {InvoiceRowKind::Goods,
         RowOf(36, {{0, "3"}, {2, "100"}, {6, "1"}, {21, "0*&*&*&*&*&"}}),
         {"3", "", "100", "Болт", "бр.", "1.000", "0.00", "0.00", "П-9"},
         "П-9",
         false,
         false},
        // ... and an old batch its own card's even when item 24 is filled.
        {InvoiceRowKind::Goods,
         RowOf(36, {{0, "1"}, {2, "100"}, {23, "OLD"}, {24, "900"}}),
         {"1", "", "100", "Болт", "бр.", "0.000", "0.00", "0.00", ""},
         "",
         false,
         true},
        {InvoiceRowKind::Service,
         RowOf(30, {{0, "2"}, {1, "7"}, {4, "0"}, {6, "30"}, {7, "30"}}),
         {"2", "", "7", "Транспорт", "ч", "0.000", "30.00", "30.00", ""},
         "",
         false,
         false},
        {InvoiceRowKind::FreeText,
         {"3", "Бележка"},
         {"3", "", "", "Бележка", "", "", "", "", ""},
         "",
         false,
         false},
        {InvoiceRowKind::Asset,
         RowOf(30, {{0, "4"}, {2, "DA1"}, {6, "1"}, {8, "100"}, {9, "100"}}),
         {"4", "", "DA1", "Машина", "бр.", "1.000", "100.00", "100.00", ""},
         "",
         false,
         false},
        // A consignment row shows its record's texts as they are.
        {InvoiceRowKind::Consignment,
         RowOf(33, {{0, "411"}, {1, "1"}, {2, "100"}, {6, "4"}, {8, "20"}, {10, "80"}}),
         {"5", "1", "100", "Болт", "бр.", "4", "20", "80", "П-7"},
         "П-7",
         false,
         false},
        // Under a protocol: number 18, supplier 0, material 1, unit of item 3.
        {InvoiceRowKind::FromProtocol,
         RowOf(29, {{0, "20"},
                    {1, "100"},
                    {3, "8"},
                    {5, "3"},
                    {7, "15"},
                    {8, "45"},
                    {18, "6"},
                    {19, "+"}}),
         {"6", "20", "100", "Болт", "ч", "3.000", "15.00", "45.00", ""},
         "",
         false,
         false},
        {InvoiceRowKind::FromProtocol,
         RowOf(27, {{0, "20"}, {1, "100"}, {3, "1"}, {5, "3"}, {18, "6"}, {19, "45"}}),
         {"6", "20", "100", "Болт", "бр.", "3.000", "0.00", "0.00", "45"},
         "",
         true,
         false},
    };
    int position = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(position);
        InvoiceRow row;
        row.Kind = c.Kind;
        row.Items = c.Items;
        const int at = c.Kind == InvoiceRowKind::Consignment ? 4 : position;
        EXPECT_EQ(InvoiceGridLine(row, at, Context(c.ModelCard), c.Protocol, c.Corrected),
                  c.Expected);
        ++position;
    }
}

// The totals a set of rows should show, added up from the rows' own amounts.
struct Sums {
    double Kol = 0, Sum = 0, DDS = 0;
};

void ExpectTotals(const PurchaseRowStore& s, Sums e) {
    EXPECT_NEAR(s.Totals().Kol, e.Kol, 1e-9);
    EXPECT_NEAR(s.Totals().Sum, e.Sum, 1e-9);
    EXPECT_NEAR(s.Totals().DDS, e.DDS, 1e-9);
    EXPECT_NEAR(s.Totals().Total(), e.Sum + e.DDS, 1e-9);
}

TEST(PurchaseRows, TotalsFollowAddsCorrectionsAndDeletionsOfEveryKind) {
    PurchaseRowStore s;
    const auto goods = RowOf(36, {{0, "1"}, {6, "2"}, {8, "100"}, {10, "20"}});
    s.NewRed(InvoiceRowKind::Goods, goods);
    // Taken in protocol mode without totals.
    s.NewRed(InvoiceRowKind::Goods, RowOf(36, {{0, "2"}, {6, "5"}, {8, "70"}, {10, "14"}}), false);
    s.NewRed(InvoiceRowKind::Service, RowOf(30, {{0, "3"}, {6, "30"}, {8, "6"}}));
    s.NewRed(InvoiceRowKind::Asset, RowOf(30, {{0, "4"}, {6, "1"}, {8, "100"}, {10, "20"}}));
    // From the delivered-goods dialog: no quantity.
    s.NewRed(InvoiceRowKind::FromProtocol, RowOf(27, {{5, "3"}, {8, "45"}, {9, "9"}, {18, "5"}}),
             true, false);
    s.NewRed(InvoiceRowKind::FromProtocol, RowOf(29, {{5, "3"}, {8, "45"}, {9, "9"}, {18, "6"}}));
    s.NewRed(InvoiceRowKind::FreeText, {"7", "Текст"});
    ExpectTotals(s, {5, 320, 64});

    // The service corrected to 40 (8).
    s.TakeOff(2);
    s.At(2).Items[6] = "40";
    s.At(2).Items[8] = "8";
    s.AddBack(2);
    ExpectTotals(s, {5, 330, 66});
    // The goods row taken without totals corrected: still adds nothing.
    s.At(1).Items[8] = "90";
    s.AddBack(1);
    ExpectTotals(s, {5, 330, 66});

    s.Erase(3); // the asset: no quantity to take off
    ExpectTotals(s, {5, 230, 46});
    s.Erase(3); // the delivered-goods row: no quantity to take off
    ExpectTotals(s, {5, 185, 37});
    s.Erase(1); // the goods row without totals
    ExpectTotals(s, {5, 185, 37});
    s.Erase(0);
    s.Erase(0);
    ExpectTotals(s, {3, 45, 9});
    s.Erase(0);
    s.Erase(0);
    EXPECT_TRUE(s.Empty());
    ExpectTotals(s, {0, 0, 0});
}

TEST(PurchaseRows, DeletionRenumbersTheRowsByTheItemThatNumbersThem) {
    PurchaseRowStore s;
    s.NewRed(InvoiceRowKind::FreeText, {"1", "а"});
    s.NewRed(InvoiceRowKind::Consignment, RowOf(33, {{0, "411"}}));
    s.NewRed(InvoiceRowKind::FromProtocol, RowOf(29, {{0, "20"}, {18, "3"}}));
    s.NewRed(InvoiceRowKind::Service, RowOf(30, {{0, "4"}}));
    s.Erase(0);
    // The consignment row keeps its account, the protocol row its supplier.
    EXPECT_EQ(s.At(0).Items[0], "411");
    EXPECT_EQ(s.At(1).Items[0], "20");
    EXPECT_EQ(s.At(1).Items[18], "2");
    EXPECT_EQ(s.At(2).Items[0], "3");
}

} // namespace purchase_rows_test
} // namespace purchases
