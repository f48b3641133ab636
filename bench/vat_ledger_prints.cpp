// The current sales and purchase ledger prints of one period holding 100,000 documents (50,000
// a ledger): the renumbering on the server, the rows read in the print's order through the
// operations interface, and the layout of every page. Prints the median seconds of each step and
// the peak memory of a whole print run in a child process.
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "bench/BenchUtil.h"
#include "platform/data/MemTable.h"
#include "platform/report/PreparedPages.h"
#include "server/TServerMethods1Client.h"
#include "testing/TestServer.h"
#include "testing/Workstation.h"
#include "vat/TFDDSS_Pok_2007.h"
#include "vat/TFDDSS_Prod_2007.h"
#include "vat/VatLedgerPrints.h"

namespace {

// Counted per ledger, so the period holds twice this many documents.
constexpr int kRowsPerLedger = 50000;

// Each i is joined with v = 1 and v = 2, giving one row in each ledger. Sar1 = i * 2 + v keeps the
// numbers distinct across both: i = 1 gives 3 and 4, i = 2 gives 5 and 6. The day 1 + i % 30 stays
// within June's 30 days, and i % 500 spreads a ledger over 500 customers with 100 documents each.
void Fill(testkit::TestServer& server) {
    server.FirmExec(
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " +
        std::to_string(kRowsPerLedger) +
        ") INSERT INTO DBSys.DDSPROD_EURO (Godina, Period, Vid, NDoc, IdCust, CustName, DataDoc,"
        " Sar1, Sar2, ObDanOsn, ObDDS, DanOsn20, DDS20, Dost_20, Dost_DDS20) SELECT 2013, 6, v,"
        " CAST(i AS TEXT), CAST(i % 500 AS TEXT), 'Контрагент ' || (i % 500), '2013-06-' ||"
        " printf('%02d', 1 + i % 30), i * 2 + v, 1, 100, 20, 100, 20, 100, 20 FROM n, (SELECT 1 AS"
        " v UNION ALL SELECT 2)");
}

// Builds a new form on every call, so no run reuses pages prepared by an earlier one. The rows
// must be loaded before Prepare, whose result gives the page count.
template <class Layout> int LayOut(const data::MemTable& rows) {
    auto f = ui::MakeForm<Layout>();
    f->LoadRows(rows);
    return f->R833.Prepare()->PageCount();
}

} // namespace

int main() {
    testkit::TestServer server("bench-vat-ledger-prints");
    Fill(server);
    const std::string spool =
        (std::filesystem::temp_directory_path() / "bench-vat-ledger-prints").string();
    std::filesystem::create_directories(spool);
    // The callback captures the path by value and so does not depend on the local string.
    report::SetPageSpool([spool] {
        report::PageSpool s;
        s.Folder = spool;
        return std::optional<report::PageSpool>(s);
    });
    testkit::Workstation ws(server, testkit::Mode::Local);
    std::unique_ptr<data::MemTable> sales, purchases;
    std::string reason;
    int salesPages = 0, purchasePages = 0;
    const double renumber = benchutil::MedianSeconds(3, [&] {
        ws.Proxy().ReNumDDS(2013, 6, 1, vat::kSortByCustomer, 3, 308, 8971);
        ws.Proxy().ReNumDDS(2013, 6, 2, 1, 3, 308, 8972);
    });
    // Both tables outlive the timed step: the layout below works on what the last run read.
    const double read = benchutil::MedianSeconds(3, [&] {
        vat::ReadSalesLedger(2013, 6, vat::kSortByCustomer, 0, false, false, sales, reason);
        vat::ReadPurchaseLedger(2013, 6, false, vat::kSortChronology, 0, false, purchases, reason);
    });
    // The layout dereferences both pointers, so a missing ledger has to end the run here.
    if (!sales || !purchases) {
        std::printf("the ledgers could not be read: %s\n", reason.c_str());
        return 1;
    }
    // The page counts are assigned, not added up, so they describe one run rather than three.
    const double layout = benchutil::MedianSeconds(3, [&] {
        salesPages = LayOut<vat::TFDDSS_Prod_2007>(*sales);
        purchasePages = LayOut<vat::TFDDSS_Pok_2007>(*purchases);
    });
    // One sales print from start to end, with a row table of its own instead of the one read
    // above.
    const double peak = benchutil::PeakMegabytesInChild([&] {
        ws.Proxy().ReNumDDS(2013, 6, 1, vat::kSortByCustomer, 3, 308, 8971);
        std::unique_ptr<data::MemTable> rows;
        std::string why;
        vat::ReadSalesLedger(2013, 6, vat::kSortByCustomer, 0, false, false, rows, why);
        if (rows)
            LayOut<vat::TFDDSS_Prod_2007>(*rows);
    });
    std::printf("rows a ledger %d: renumber %.3f s, read %.3f s, layout %.3f s (%d + %d pages),"
                " peak of one print %.0f MB\n",
                kRowsPerLedger, renumber, read, layout, salesPages, purchasePages, peak);
    // Removed only after the last layout, since the spool callback still names this folder.
    std::filesystem::remove_all(spool);
    return 0;
}
