// The invoice's row layouts: each kind's value count, positions that land where the readers
// look for them, and a stored row read back or refused.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "platform/core/Text.h"
#include "sales/posting/InvoiceRows.h"

namespace sales {
namespace invoice_rows_test {

namespace ir = invoice_rows;

// The same count is asked of LayoutSize and of a fresh InvoiceRow, because a new row already holds
// all its values before any is set. The last two cases, 21 and 0, stand for kinds without a
// layout: they count 0 values and do not throw.
TEST(InvoiceRows, EachKindHasItsValueCount) {
    const struct {
        int tipRec;
        std::size_t size;
    } cases[] = {{20, 81}, {22, 62}, {25, 62}, {27, 62}, {49, 62}, {23, 26}, {24, 4},
                 {55, 53}, {59, 33}, {66, 5},  {3, 31},  {29, 16}, {21, 0},  {0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tipRec);
        EXPECT_EQ(ir::LayoutSize(c.tipRec), c.size);
        EXPECT_EQ(ir::InvoiceRow(c.tipRec).Count(), c.size);
    }
}

// Positions count from 1, so a layout's last position equals its value count: Goods::Paleti is 62
// and the goods kind has 62 values. A value put into the middle of a layout moves the later ones,
// which the table shows by name.
TEST(InvoiceRows, NamedPositionsStandWhereTheReadersLook) {
    const struct {
        std::size_t pos, expected;
        const char* name;
    } cases[] = {
        {ir::Header::ENDoc, 4, "header number"},
        {ir::Header::Sum, 31, "header sum"},
        {ir::Header::SumDDS, 33, "header total"},
        {ir::Header::ClientDiscount, 42, "client discount"},
        {ir::Header::Counter, 52, "counter"},
        {ir::Header::PackLists, 78, "packing lists"},
        {ir::Header::VuskelFlag, 81, "last header value"},
        {ir::Goods::Suma, 9, "goods amount"},
        {ir::Goods::Smetka_Pr, 18, "sales account"},
        {ir::Goods::CenaSch, 25, "book value"},
        {ir::Goods::DDSFull, 52, "goods VAT"},
        {ir::Goods::Paleti, 62, "last goods value"},
        {ir::Service::Suma, 7, "service amount"},
        {ir::Service::Smetka, 9, "service account"},
        {ir::Service::OtsStoinost, 26, "last service value"},
        {ir::Text::D3, 4, "last text value"},
        {ir::Consignment::Branch, 45, "consignment branch"},
        {ir::Consignment::Wath, 53, "last consignment value"},
        {ir::FixedScheme::SchemeSmetka, 27, "excise account"},
        {ir::FixedScheme::Akciz, 33, "excise"},
        {ir::Warranty::InvoiceNumber, 5, "warranty invoice"},
        {ir::VatLedger::Base, 14, "VAT base"},
        {ir::VatLedger::VAT, 15, "VAT amount"},
        {ir::VatLedger::VatAccount, 17, "VAT account"},
        {ir::VatLedger::SecondVatAccount, 31, "second VAT account"},
        {ir::Cash::CashSmetka, 1, "cash account"},
        {ir::Cash::Smetka, 8, "customer account"},
        {ir::Cash::Amount, 15, "cash amount"},
        {ir::Cash::Description, 16, "last cash value"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.pos, c.expected) << c.name;
}

TEST(InvoiceRows, RowWritesAndReadsBack) {
    ir::InvoiceRow row(ir::kVatLedger);
    row.Set(ir::VatLedger::ENDoc, "0000000123");
    row.Set(ir::VatLedger::SecondVatAccount, "4532");
    row.AppendVatGroup("5#150#30");
    row.AppendVatGroup("0#30#0");
    const std::string sud = row.Sud();
    // The tail is 24 characters: "4532" with its CRLF is 6, the first group 10 and the second 8.
    // It shows that groups follow the fixed values directly and that the last one is closed by a
    // CRLF too.
    EXPECT_EQ(sud.substr(sud.size() - 24), "4532\r\n5#150#30\r\n0#30#0\r\n");

    const auto back = ir::InvoiceRow::Parse(ir::kVatLedger, sud);
    // 31 fixed values and two groups make 33, so the groups stand at positions 32 and 33 and are
    // read with the same Get.
    EXPECT_EQ(back.Count(), 33u);
    EXPECT_EQ(back.Get(ir::VatLedger::ENDoc), "0000000123");
    EXPECT_EQ(back.Get(33), "0#30#0");

    // A kind without a layout writes an empty text, and that text must read back as no values, not
    // as one empty value.
    ir::InvoiceRow unknown(21);
    EXPECT_EQ(unknown.Sud(), "");
    EXPECT_EQ(ir::InvoiceRow::Parse(21, "").Count(), 0u);
}

TEST(InvoiceRows, PositionsOutsideTheRowAndWrongCountsAreRefused) {
    ir::InvoiceRow text(ir::kText);
    EXPECT_THROW(text.Set(0, "x"), std::out_of_range);
    EXPECT_THROW(text.Set(ir::Text::Size + 1, "x"), std::out_of_range);
    EXPECT_THROW((void)text.Get(ir::Text::Size + 1), std::out_of_range);
    EXPECT_THROW(text.AppendVatGroup("0#1#0"), std::logic_error);

    // A text row has four values, so three or five are refused. An empty text is no substitute for
    // a warranty row's five values, and kind 21 may hold none, so a single "x" is already too
    // many.
    const struct {
        int tipRec;
        std::string sud;
    } bad[] = {
        {ir::kText, "a\r\n2\r\n0"},           // one short
        {ir::kText, "a\r\n2\r\n0\r\n0\r\nx"}, // one too many
        {ir::kWarranty, ""},
        {21, "x"},
    };
    for (const auto& b : bad)
        EXPECT_THROW(ir::InvoiceRow::Parse(b.tipRec, b.sud), std::invalid_argument)
            << b.tipRec << " " << b.sud;

    std::string many = ir::InvoiceRow(ir::kVatLedger).Sud();
    // The loop runs to kMaxVatGroups inclusive and so adds one group more than allowed. Each can
    // be appended as it is because Sud() ends with a CRLF.
    for (std::size_t i = 0; i <= ir::kMaxVatGroups; ++i)
        many += "0#0#0\r\n";
    EXPECT_THROW(ir::InvoiceRow::Parse(ir::kVatLedger, many), std::invalid_argument);

    // This reads as four values, "Ред", "2" and two empty ones: the final CRLF closes the fourth
    // value and does not open a fifth.
    const auto text2 = ir::InvoiceRow::Parse(ir::kText, "Ред\r\n2\r\n\r\n\r\n");
    EXPECT_EQ(text2.Get(ir::Text::Text), "Ред");
    EXPECT_EQ(text2.Get(ir::Text::D3), "");
}

// The server reads SUD as a multi-line text: empty values at the end of a row must reach it.
TEST(InvoiceRows, EmptyValuesAtTheEndReachTheServersReading) {
    ir::InvoiceRow text(ir::kText);
    text.Set(ir::Text::Text, "Ред");
    // Each value carries its own CRLF, so an empty last value still counts as a line. With CRLF
    // only between the values it would be lost and Parse would refuse the row as one short.
    EXPECT_EQ(core::SplitLines(text.Sud()).size(), ir::Text::Size);
    const auto back = ir::InvoiceRow::Parse(ir::kText, text.Sud());
    EXPECT_EQ(back.Count(), ir::Text::Size);
    EXPECT_EQ(back.Get(ir::Text::Text), "Ред");
}

} // namespace invoice_rows_test
} // namespace sales
