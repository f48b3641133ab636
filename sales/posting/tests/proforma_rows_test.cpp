// The row layouts of the proforma window's documents: each kind's value count, the positions
// the register step and extraction read, and a row read back from its values or refused.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "sales/posting/ProformaRows.h"

namespace sales {
namespace proforma_rows_test {

namespace pr = proforma_rows;

TEST(ProformaRows, EachKindHasItsValueCount) {
    const struct {
        int tipRec;
        std::size_t size;
    } cases[] = {{20, 79}, {22, 55}, {25, 55}, {27, 55}, {49, 55}, {23, 23}, {24, 2},
                 {55, 48}, {59, 33}, {3, 24},  {29, 15}, {66, 0},  {21, 0},  {0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tipRec);
        EXPECT_EQ(pr::LayoutSize(c.tipRec), c.size);
        EXPECT_EQ(pr::ProformaRow(c.tipRec).Count(), c.size);
    }
}

TEST(ProformaRows, NamedPositionsStandWhereTheReadersLook) {
    const struct {
        std::size_t pos, expected;
        const char* name;
    } cases[] = {
        {pr::Header::ENDoc, 4, "header number"},
        {pr::Header::Rate, 8, "rate"},
        {pr::Header::CustId, 17, "customer"},
        {pr::Header::CustMol, 24, "customer MOL after two empty values"},
        {pr::Header::SumDDS, 33, "header total"},
        {pr::Header::FirstLineText, 35, "first line text"},
        {pr::Header::OrderNumber, 45, "customer order number"},
        {pr::Header::OpenOrders, 57, "open orders"},
        {pr::Header::IntrUslDost, 65, "delivery terms"},
        {pr::Header::FiscalFakt, 70, "fiscal"},
        {pr::Header::SecondDate, 76, "second date"},
        {pr::Header::NetWeight, 79, "last header value"},
        {pr::Goods::Suma, 9, "goods amount"},
        {pr::Goods::CenaSch, 25, "book value"},
        {pr::Goods::DocOts, 39, "document discount"},
        {pr::Goods::D5, 40, "free code"},
        {pr::Goods::Wath, 41, "line kind"},
        {pr::Goods::IntraCode, 48, "Intrastat code"},
        {pr::Goods::ConsiFLAgain, 55, "last goods value"},
        {pr::Service::Smetka, 9, "service account"},
        {pr::Service::DDSFull, 23, "last service value"},
        {pr::Consignment::CKlSm, 38, "consignee account"},
        {pr::Consignment::Protocol, 48, "last consignment value"},
        {pr::Excise::Akciz, 33, "excise"},
        {pr::Closing::AccountPath, 17, "closing account path"},
        {pr::Closing::Zero24, 24, "last closing value"},
        {pr::Cash::Smetka, 8, "customer account"},
        {pr::Cash::Amount, 15, "cash amount"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.pos, c.expected) << c.name;
}

TEST(ProformaRows, ValuesReadBackOrAreRefused) {
    pr::ProformaRow text(pr::kText);
    text.Set(pr::Text::Text, "По заявка");
    text.Set(pr::Text::Ordinal, "3");
    EXPECT_EQ(text.Sud(), "По заявка\r\n3");
    const auto back = pr::ProformaRow::FromValues(pr::kText, {"По заявка", "3"});
    EXPECT_EQ(back.Sud(), text.Sud());

    // A stored row without its empty last values reads back whole.
    const auto shorter = pr::ProformaRow::FromValues(pr::kText, {"a"});
    EXPECT_EQ(shorter.Count(), 2u);
    EXPECT_EQ(shorter.Get(pr::Text::Ordinal), "");
    EXPECT_THROW(pr::ProformaRow::FromValues(pr::kText, {"a", "1", "x"}), std::invalid_argument);
    EXPECT_THROW(text.Set(3, "x"), std::out_of_range);
    EXPECT_THROW(text.Get(0), std::out_of_range);
    // A kind without a layout is stored empty.
    EXPECT_EQ(pr::ProformaRow::FromValues(66, {""}).Count(), 0u);
}

} // namespace proforma_rows_test
} // namespace sales
