// The consignment protocols' row layouts: each kind's value count on each type.
#include <gtest/gtest.h>

#include <stdexcept>

#include "sales/posting/ProtocolRows.h"

namespace sales {
namespace protocol_rows_test {

namespace pr = protocol_rows;

TEST(ProtocolRows, EachKindHasItsValueCountOnEachType) {
    const struct {
        int ned, tipRec;
        std::size_t size;
    } cases[] = {{9716, 96, 27}, {9716, 97, 23}, {9716, 24, 2}, {9716, 51, 30}, {9716, 22, 0},
                 {9711, 96, 26}, {9711, 97, 19}, {9711, 24, 2}, {9711, 51, 0},  {9711, 20, 0},
                 {789, 96, 0},   {789, 97, 0},   {9712, 24, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.ned) + "/" + std::to_string(c.tipRec));
        EXPECT_EQ(pr::LayoutSize(c.ned, c.tipRec), c.size);
        EXPECT_EQ(pr::MakeRow(c.ned, c.tipRec).Count(), c.size);
    }
    // The named positions end where the layouts end.
    EXPECT_EQ(pr::Header::Iban, pr::Header::Size);
    EXPECT_EQ(pr::Header::Rate, pr::Header::PlainSize);
    EXPECT_EQ(pr::Goods::OtsStoinost, pr::Goods::Size);
    EXPECT_EQ(pr::Goods::Ordinal, pr::Goods::PlainSize);
    EXPECT_EQ(pr::FromProtocol::CustId, pr::FromProtocol::Size);
}

TEST(ProtocolRows, PlainHeaderHasNoIbanValue) {
    auto row = pr::MakeRow(pr::kPlainProtocolNed, pr::kHeader);
    row.Set(pr::Header::Rate, "1");
    EXPECT_THROW(row.Set(pr::Header::Iban, "0"), std::out_of_range);
}

} // namespace protocol_rows_test
} // namespace sales
