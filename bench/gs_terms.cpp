// A report of 300 account terms over a year of 1,000,000 journal lines (100 accounts with 20
// analytic codes, half of the lines in each array, openings for every code): GS_CALCSM through
// the workstation in local mode (the operation, its stream and the rows read back) beside the
// bare grouped statements of the same terms run back to back on SQLite. The report asks for the
// debit and credit turnover and the debit balance of each account, so the operation builds one
// turnover set and one balance set per account. Prints the medians, their ratio and the rows.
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

int main() {
    testkit::TestServer server("bench-gs-terms");
    {
        auto firm = server.OpenFirm();
        Fill(*firm);
    }
    testkit::Workstation ws(server, testkit::Mode::Local);
    auto firm = server.OpenFirm();
    const core::DateTime from = core::EncodeDate(2026, 3, 1), to = core::EncodeDate(2026, 9, 30);
    int rows = 0;
    double check = 0;
    const auto pair = benchutil::PairedMedians(
        5,
        [&] {
            // The three terms of each account as the bare statements run them: the turnover
            // twice (debit, credit) and the balance once.
            RunBareTerms(firm->Db(), "2026-03-01", "2026-09-30");
        },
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
    std::printf("%12s %12s %8s %8s %16s\n", "bare ms", "GS_CALCSM ms", "ratio", "rows", "sum");
    std::printf("%12.1f %12.1f %8.2f %8d %16.2f\n", pair.Bare * 1000, pair.Ours * 1000, pair.Ratio,
                rows, check);
    return 0;
}
