// The direction-based invoices' row layouts: each kind's value count and the positions the
// writer and the builders use.
#include <gtest/gtest.h>

#include <string>

#include "sales/posting/DirectionInvoiceRows.h"

namespace sales {
namespace direction_invoice_rows_test {

namespace dr = direction_invoice_rows;

// Compares the row layouts with fixed numbers, so a value added, dropped or moved shows up here
// before a posting reads the wrong one.
TEST(DirectionInvoiceRows, EachKindHasItsValueCount) {
    const struct {
        int tipRec;
        std::size_t size;
    } cases[] = {{20, 39}, {22, 27}, {25, 27}, {27, 27}, {23, 16}, {24, 2},
                 {3, 24},  {29, 15}, {26, 0},  {49, 0},  {0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tipRec);
        EXPECT_EQ(dr::LayoutSize(c.tipRec), c.size);
        // The row built for a kind must hold as many values as its layout states; 26, 49 and 0
        // expect an empty row, not a failure.
        EXPECT_EQ(dr::MakeRow(c.tipRec).Count(), c.size);
    }
}

// Positions count from 1, so a field compared with Size is the last value of its row. SvobText,
// Wath and the others marked last must move when a value is appended after them.
TEST(DirectionInvoiceRows, NamedPositionsStandWhereTheReadersLook) {
    const struct {
        std::size_t pos, expected;
        const char* name;
    } cases[] = {
        {dr::Header::GVari, 16, "posting scheme"},
        {dr::Header::Sum, 31, "header sum"},
        {dr::Header::SvobText, dr::Header::Size, "free text last"},
        {dr::Goods::CenaSch, 25, "book value"},
        {dr::Goods::Wath, dr::Goods::Size, "line kind last"},
        {dr::Service::Ordinal, dr::Service::Size, "service ordinal last"},
        {dr::VatLedger::VatAccount, 17, "VAT account"},
        {dr::VatLedger::Zero24, dr::VatLedger::Size, "last zero"},
        {dr::Cash::SumDDS, dr::Cash::Size, "cash amount last"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.pos, c.expected);
    }
}

} // namespace direction_invoice_rows_test
} // namespace sales
