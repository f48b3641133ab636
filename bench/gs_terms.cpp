// A report of 300 account terms over a year of 100,000 and of 1,000,000 journal lines (100
// accounts with 20 analytic codes, half of the lines in each array, openings for every code):
// GS_CALCSM through the workstation in local mode (the operation, its stream and the rows read
// back) beside the two bare grouped statements that give the same terms. The report asks for the
// debit and credit turnover and the debit balance of each account. Prints, for each size, the
// medians, their ratio, the rows and the sums of the values on both sides.
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "bench/BenchUtil.h"
#include "bench/TermsFill.h"
#include "platform/core/DateTime.h"
#include "platform/data/DataStream.h"
#include "platform/data/Database.h"
#include "platform/data/MemTable.h"
#include "platform/data/Session.h"
#include "platform/data/Stream.h"
#include "server/TServerMethods1Client.h"
#include "testing/TestServer.h"
#include "testing/Workstation.h"

using namespace gsbench;

namespace {

// One size: a firm of its own, the operation and the grouped statements timed in turns.
void RunSize(int lines) {
    testkit::TestServer server("bench-gs-terms-" + std::to_string(lines));
    {
        auto firm = server.OpenFirm();
        Fill(*firm, lines);
    }
    testkit::Workstation ws(server, testkit::Mode::Local);
    auto firm = server.OpenFirm();
    const core::DateTime from = core::EncodeDate(2026, 3, 1), to = core::EncodeDate(2026, 9, 30);
    int rows = 0;
    double check = 0, bare = 0;
    const auto pair = benchutil::PairedMedians(
        5, [&] { bare = RunGroupedTerms(firm->Db(), "2026-03-01", "2026-09-30"); },
        [&] {
            std::unique_ptr<data::Stream> stream;
            std::string failedTerm, failure;
            if (!ws.Proxy().GS_CALCSM(kReport, from, to, 1, "", 0, false, stream, failedTerm,
                                      failure)) {
                std::fprintf(stderr, "%s: %s\n", failedTerm.c_str(), failure.c_str());
                std::exit(1);
            }
            data::Bytes bytes(static_cast<std::size_t>(stream->Size()));
            stream->Seek(0);
            stream->Read(bytes.data(), static_cast<std::int64_t>(bytes.size()));
            data::MemTable t;
            data::LoadDataSetFromBytes(bytes, t);
            rows = t.RecordCount();
            check = 0;
            for (t.First(); !t.Eof(); t.Next())
                check += t.FieldByName("Stoinost").AsFloat();
        });
    std::printf("%10d %12.1f %12.1f %8.2f %8d %16.2f %16.2f\n", lines, pair.Bare * 1000,
                pair.Ours * 1000, pair.Ratio, rows, check, bare);
}

} // namespace

int main() {
    std::printf("%10s %12s %12s %8s %8s %16s %16s\n", "lines", "grouped ms", "GS_CALCSM ms",
                "ratio", "rows", "sum", "grouped sum");
    for (const int lines : kSizes)
        RunSize(lines);
    return 0;
}
