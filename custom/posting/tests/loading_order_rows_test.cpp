// The loading order's rows through their generated views and its builder: a stored head and
// piece read back by name, the document's number and day taken from the head, and the refusals
// of an order without pieces, without a valid day and of a piece without its code.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "custom/posting/LoadingOrderPosting.h"
#include "custom/posting/LoadingOrderRowViews.h"
#include "ledger/posting/DocumentError.h"
#include "platform/core/DateTime.h"
#include "platform/data/Session.h"

namespace custom {
namespace loading_order_rows_test {

namespace lo = loading_order_rows;

ledger::DocumentRow Row(std::int64_t no, const data::RowWriter& w) {
    return {no, w.TipRec(), data::SudValues(w.Sud())};
}

lo::HeaderWriter Head(const std::string& day) {
    lo::HeaderWriter h(lo::kHeader);
    h.SetData(day).SetNDoc("12").SetDeliveryCust("15").SetDeliveryCustName("Мебели ООД");
    return h;
}

lo::PieceWriter Piece(const std::string& code) {
    lo::PieceWriter p(lo::kPiece);
    p.SetAn1("300").SetAn2(code).SetMat("Диван").SetNalKol(1).SetKursNom("K1").SetCustID("15");
    p.SetKursZNum("Z1").SetExped_Date("2026-07-20").SetPacks("2");
    return p;
}

TEST(LoadingOrderRows, AStoredPieceReadsBackByName) {
    const auto p =
        lo::PieceRow::FromSud(lo::kPiece, 2,
                              "300@@D-1.001@@Диван@@1@@K1@@15@@Z1@@2026-07-01@@R1@@гр. Пловдив@@"
                              "2026-07-20@@C-1@@PO-77@@2");
    EXPECT_EQ(p.An2(), "D-1.001");
    EXPECT_EQ(p.NalKol(), 1);
    EXPECT_EQ(p.KursZNum(), "Z1");
    EXPECT_EQ(p.DostCity(), "гр. Пловдив");
    EXPECT_EQ(p.Exped_Date(), "2026-07-20");
    EXPECT_EQ(p.Packs(), "2");
}

TEST(LoadingOrderRows, TheBuilderTakesTheHeadAndRefusesAnEmptyOrder) {
    data::Session none(::testing::TempDir() + "loading-order-rows");
    const auto built =
        BuildLoadingOrder(none, {Row(1, Head("15.07.2026")), Row(2, Piece("D-1.001"))});
    EXPECT_EQ(built.Head.NDoc, "12");
    ASSERT_TRUE(built.Head.DataSch);
    EXPECT_EQ(*built.Head.DataSch, core::EncodeDate(2026, 7, 15));
    EXPECT_TRUE(built.Postings.empty());
    const struct {
        std::vector<ledger::DocumentRow> Rows;
        const char* Refusal;
    } cases[] = {
        {{Row(1, Head("15.07.2026"))}, "Няма маркирани изделия!"},
        {{Row(1, Head("31.02.2026")), Row(2, Piece("D-1.001"))}, "Невалидна дата!"},
        {{Row(1, Head("15.07.2026")), Row(2, Piece(""))}, "Ред 2: липсва код на изделието!"},
    };
    for (const auto& c : cases) {
        try {
            BuildLoadingOrder(none, c.Rows);
            ADD_FAILURE() << c.Refusal;
        } catch (const ledger::DocumentError& e) {
            EXPECT_STREQ(e.what(), c.Refusal);
        }
    }
}

} // namespace loading_order_rows_test
} // namespace custom
