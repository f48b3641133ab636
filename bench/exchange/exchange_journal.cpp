// The journal of entered documents (ExportExpert's rows) over 500,000 documents of a year, half
// in each array, with a type and a number filter, beside its own statement (the same text and
// bound values) run bare on SQLite with every column read. Prints the medians, their ratio and
// the rows of the journal.
#include <cstdio>
#include <string>

#include "bench/BenchUtil.h"
#include "exchange/posting/EnteredJournal.h"
#include "platform/data/Database.h"
#include "platform/data/MemTable.h"
#include "platform/data/Session.h"
#include "testing/TestServer.h"

namespace {

constexpr int kDocuments = 500000;

// Heads of four types over the year's days, numbered 1.. within each array.
void FillHeads(data::Session& firm) {
    data::Transaction tx(firm.Db(), data::Transaction::Mode::Immediate);
    for (const char* array : {"A", "D"}) {
        const std::string a(array);
        firm.Db().Execute(
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?1) "
            "INSERT INTO DbSys" +
                a + ".SYS_VD_" + a +
                " (Godina, Mesec, NED, SAR1, SAR2, NDoc, DataDoc, DataSch, SPOT, DataW, TimeW, "
                "StopOp) SELECT 2026, 1 + i % 12, CASE i % 4 WHEN 0 THEN 789 WHEN 1 THEN 7073 "
                "WHEN 2 THEN 301 ELSE 888 END, i, 1, CAST(i % 5000 AS TEXT), "
                "date('2026-01-01', '+' || (i % 365) || ' days'), date('2026-01-01', '+' || (i "
                "% 365) || ' days'), 1 + i % 9, date('2026-01-01', '+' || (i % 365) || ' "
                "days'), '10:00:00', 'Операция ' || i FROM n",
            {std::int64_t{kDocuments / 2}});
    }
    tx.Commit();
}

// The statement run bare, every column read as text; the texts' lengths summed.
double ReadBare(data::Session& firm, const exchange::JournalStatement& bare) {
    double sum = 0;
    auto st = firm.Db().Prepare(bare.Sql);
    st.Bind(bare.Values);
    while (st.Step())
        for (int i = 0; i < st.ColumnCount(); ++i)
            sum += static_cast<double>(st.ColumnText(i).size());
    return sum;
}

} // namespace

int main() {
    testkit::TestServer server("bench-exchange-journal");
    const auto firm = server.OpenFirm();
    FillHeads(*firm);
    exchange::JournalFilterTexts t;
    t.FromDate = "01.01.2026";
    t.ToDate = "31.12.2026";
    t.SortField = "DATASCH";
    t.Neds = "789,301";
    t.Docs = "100-300,7,4000";
    const exchange::JournalFilter f = exchange::ParseJournalFilter(t);
    const exchange::JournalStatement bare = exchange::JournalRowsStatement(f);
    std::size_t rows = 0;
    double sink = 0;
    const auto journal = [&] {
        rows = static_cast<std::size_t>(exchange::ReadJournalRows(*firm, f)->RecordCount());
    };
    const auto pair = benchutil::PairedMedians(
        5, [&] { sink += ReadBare(*firm, bare); }, journal);
    std::printf("%12s %12s %8s %8s\n", "bare ms", "journal ms", "ratio", "rows");
    std::printf("%12.1f %12.1f %8.2f %8zu (checksum %.0f)\n", pair.Bare * 1000, pair.Ours * 1000,
                pair.Ratio, rows, sink);
    return 0;
}
