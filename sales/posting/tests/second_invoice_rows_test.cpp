// The second invoice's row layouts: each kind's value count and the positions its readers use.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "sales/posting/SecondInvoiceRows.h"

namespace sales {
namespace second_invoice_rows_test {

namespace sr = second_invoice_rows;

// Pins the row layouts as a contract of literal numbers, so that moving or adding a value in a
// layout fails here. Kinds are checked through both LayoutSize and MakeRow, then named positions
// against the numbers expected of them, and last what a built row sends and refuses. Kinds 55, 66
// and 0 stand for those without a layout: they give a size of 0 and an empty row instead of
// throwing.
TEST(SecondInvoiceRows, EachKindHasItsValueCount) {
    const struct {
        int tipRec;
        std::size_t size;
    } cases[] = {{20, 42},     {22, 31},    {25, 31}, {27, 31}, {70621, 31}, {49, 33},
                 {23, 16},     {24, 3},     {59, 33}, {3, 32},  {29, 15},    {303920, 40},
                 {303949, 33}, {303924, 2}, {55, 0},  {66, 0},  {0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tipRec);
        EXPECT_EQ(sr::LayoutSize(c.tipRec), c.size);
        EXPECT_EQ(sr::MakeRow(c.tipRec).Count(), c.size);
    }
}

// Positions count from 1, so a layout's last value stands at its Size, not at Size - 1. One goods
// layout serves two lengths: Koef ends the short row, and DE ends the longer one at BillaSize.
TEST(SecondInvoiceRows, NamedPositionsStandWhereTheReadersLook) {
    const struct {
        std::size_t pos, expected;
        const char* name;
    } cases[] = {
        {sr::Header::Sum, 31, "header sum"},
        {sr::Header::SumAkciz, 41, "header excise"},
        {sr::Header::Setting815, sr::Header::Size, "last header value"},
        {sr::Header::Unit, sr::Header::ReceiptSize, "last receipt header value"},
        {sr::Goods::FirstKol, 6, "first-unit quantity"},
        {sr::Goods::Kol1, 28, "actual quantity"},
        {sr::Goods::Koef, sr::Goods::Size, "last goods value"},
        {sr::Goods::DE, sr::Goods::BillaSize, "dispatch units"},
        {sr::Service::Ordinal, sr::Service::Size, "last service value"},
        {sr::Text::Akciz, sr::Text::Size, "text excise"},
        {sr::Excise::AkcizSmetka, 27, "excise account"},
        {sr::Excise::Akciz, sr::Excise::Size, "excise"},
        {sr::VatLedger::VatAccount, 17, "VAT account"},
        {sr::VatLedger::VatGroup, sr::VatLedger::Size, "VAT group"},
        {sr::Cash::SumDDS, sr::Cash::Size, "cash amount"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.pos, c.expected);
    }
}

TEST(SecondInvoiceRows, EmptyLastValueIsSent) {
    // Only the first of the row's two values is set; the second still sends its own line end,
    // hence two CRLFs after the text.
    auto row = sr::MakeRow(sr::kReceiptText);
    row.Set(sr::Text::Text, "Бележка");
    EXPECT_EQ(row.Sud(), "Бележка\r\n\r\n");
    auto cash = sr::MakeRow(sr::kCash);
    // Size itself is a valid position, so the first one refused is Size + 1.
    EXPECT_THROW(cash.Set(sr::Cash::Size + 1, "x"), std::out_of_range);
}

} // namespace second_invoice_rows_test
} // namespace sales
