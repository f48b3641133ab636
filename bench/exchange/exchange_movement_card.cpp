// The movement card by account group (MaterialMovementByGroup's rows) over 500,000 journal lines
// of a goods account, half in each array, for the whole year, beside its own statement (the
// same text and bound values) run bare on SQLite with every column read. Prints the medians,
// their ratio, the peak memory and the rows of the card.
#include <cstdio>
#include <string>

#include "bench/BenchUtil.h"
#include "bench/StockFill.h"
#include "exchange/posting/MovementCardOperation.h"
#include "platform/core/DateTime.h"
#include "platform/data/DataStream.h"
#include "platform/data/Database.h"
#include "platform/data/MemTable.h"
#include "platform/data/Session.h"
#include "testing/TestServer.h"

namespace {

// The three sizes are passed to FillStockYear, which spreads the lines over the articles and
// warehouses.
constexpr int kLines = 500000;
constexpr int kArticles = 10000;
constexpr int kWarehouses = 20;

} // namespace

int main() {
    // One request serves both sides: the bare statement is made from it and BuildMovementRows
    // receives it, so they cover the same kind and period. Set its fields before the statement is
    // built.
    exchange::MovementRequest r;
    r.Kind = 2;
    r.From = core::EncodeDate(2026, 1, 1);
    r.To = core::EncodeDate(2026, 12, 31);
    testkit::TestServer server("bench-exchange-movement");
    const auto firm = server.OpenFirm();
    // The year filled must be the year of the request's dates, otherwise the card would have no
    // lines of this fill to show.
    benchstock::FillStockYear(*firm, 2026, "304", "S", kLines, kArticles, kWarehouses,
                              {303, 725, 301, 789});
    // Built once outside the timing, so the bare side pays for preparing and running the text but
    // not for composing it.
    const exchange::MovementStatement bare = exchange::MovementRowsStatement(r);
    std::size_t rows = 0, bytes = 0;
    // The bare reads add what they fetch to sink, and it is printed at the end, so the values read
    // are put to use.
    double sink = 0;
    const auto pair = benchutil::PairedMedians(
        5,
        [&] {
            auto st = firm->Db().Prepare(bare.Sql);
            st.Bind(bare.Values);
            while (st.Step()) {
                // The 14 columns are read once each by kind: seven as text, adding their lengths,
                // three as integers, and 10 to 13 as doubles. A change to the statement's column
                // order has to be followed in these lists.
                for (int i : {0, 1, 3, 4, 5, 8, 9})
                    sink += static_cast<double>(st.ColumnText(i).size());
                for (int i : {2, 6, 7})
                    sink += static_cast<double>(st.ColumnInt(i));
                for (int i = 10; i < 14; ++i)
                    sink += st.ColumnDouble(i);
            }
        },
        [&] {
            auto list = exchange::BuildMovementRows(*firm, r);
            // A null list counts as no rows.
            rows = list ? static_cast<std::size_t>(list->RecordCount()) : 0;
        });
    // A second measurement adds the encoding of the card into bytes. Its bare side reads one
    // column only, and just the card's time is printed from it, without a ratio.
    const auto streamed = benchutil::PairedMedians(
        3,
        [&] {
            auto st = firm->Db().Prepare(bare.Sql);
            st.Bind(bare.Values);
            while (st.Step())
                sink += st.ColumnDouble(10);
        },
        [&] {
            auto list = exchange::BuildMovementRows(*firm, r);
            bytes = data::SaveDataSetToBytes(*list).size();
        });
    std::printf("%12s %12s %8s %8s\n", "bare ms", "card ms", "ratio", "rows");
    std::printf("%12.1f %12.1f %8.2f %8zu\n", pair.Bare * 1000, pair.Ours * 1000, pair.Ratio, rows);
    std::printf("with the stream to the workstation: %.1f ms (%zu bytes)\n", streamed.Ours * 1000,
                bytes);
    // Memory is measured in separate passes after the timings. The bare pass holds one row at a
    // time, while the card pass builds the whole list, so the two figures show what holding the
    // rows costs.
    const double bareMb = benchutil::PeakGrowthMegabytes([&] {
        auto st = firm->Db().Prepare(bare.Sql);
        st.Bind(bare.Values);
        while (st.Step())
            sink += st.ColumnDouble(10);
    });
    const double cardMb = benchutil::PeakGrowthMegabytes([&] {
        // The list is a temporary that is freed at the end of this statement, inside the measured
        // body.
        rows = static_cast<std::size_t>(exchange::BuildMovementRows(*firm, r)->RecordCount());
    });
    // The checksum is the sum over all the bare passes, timed and memory ones alike, so it changes
    // with the number of repetitions.
    std::printf("memory above the start: bare %.1f MB, card %.1f MB (checksum %.0f)\n", bareMb,
                cardMb, sink);
    return 0;
}
