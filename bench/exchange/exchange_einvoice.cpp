// The e-invoice export of 5,000 invoices of 20 goods lines each (the files, the zip archive,
// protocol 5567 and the marks, rolled back after each run) beside the bare statement that reads
// the same invoices' rows. Prints the medians, their ratio, the archive's size and the peak
// memory.
#include <sys/resource.h>

#include <cstdio>
#include <string>
#include <vector>

#include "bench/BenchUtil.h"
#include "exchange/posting/EInvoiceExport.h"
#include "platform/core/DateTime.h"
#include "platform/data/Database.h"
#include "platform/data/Session.h"
#include "testing/EInvoices.h"
#include "testing/TestServer.h"

namespace {

// With 20 lines to an invoice this makes 100,000 goods lines for the export to read.
constexpr int kInvoices = 5000;
constexpr int kLines = 20;

// getrusage reports the highest resident size the process has had so far, in kilobytes on Linux.
// It never falls, so the figure also covers the filling and the bare runs.
long PeakKb() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss;
}

} // namespace

int main() {
    testkit::TestServer server("bench-einvoice");
    const auto firm = server.OpenFirm();
    data::Database& db = firm->Db();
    testkit::PrepareEInvoiceFirm(db);
    {
        // All the invoices are written in one transaction, which must be committed before the
        // timed bodies open their own on the same connection.
        data::Transaction tx(db, data::Transaction::Mode::Immediate);
        testkit::EInvoiceSample sample;
        // The lines are set once and shared by every invoice; the loop changes just the number,
        // the day and Sar1.
        sample.Lines.assign(kLines, {"M2", 2, 5, 20, ""});
        for (int i = 0; i < kInvoices; ++i) {
            sample.NDoc = std::to_string(100000 + i);
            // Days cycle through 1 to 28 with a leading zero below 10: i = 8 gives 09.02.2014, i =
            // 9 gives 10.02.2014 and i = 28 starts again at 01.02.2014. February 2014 has 28 days,
            // so each date is valid.
            sample.Day = (i % 28 + 1 < 10 ? "0" : "") + std::to_string(i % 28 + 1) + ".02.2014";
            // Sar1 runs from 1000 to 5999, different for each invoice; the bare statement joins
            // the rows to their head by it.
            sample.Sar1 = 1000 + i;
            testkit::AddEInvoice(db, sample);
        }
        tx.Commit();
    }
    // BETWEEN includes both ends, so these two dates take in every day the loop above produced.
    const core::DateTime from = core::EncodeDate(2014, 2, 1), to = core::EncodeDate(2014, 2, 28);
    std::size_t rows = 0, archive = 0, exported = 0;
    const auto pair = benchutil::PairedMedians(
        3,
        [&] {
            auto st = db.Prepare(
                "SELECT R.SUD FROM DBSys.F_PROD FP JOIN DBKart.Klienty Cu ON Cu.Id = FP.NCust JOIN "
                "DbSysD.SYS_VR_D R ON R.Godina = FP.Godina AND R.Mesec = FP.Mesec AND R.NED = "
                "FP.Ned AND R.SAR1 = FP.Sar1 AND R.SAR2 = FP.Sar2 WHERE Cu.ExpToEFakt = 1 AND "
                "FP.Ext IS NULL AND FP.OtData BETWEEN ?1 AND ?2 ORDER BY FP.OtData, FP.NDoc, "
                "R.SARN");
            // ISO dates sort as text in calendar order, which lets BETWEEN compare them as
            // strings.
            st.Bind({data::Value(core::ToIsoDate(from)), data::Value(core::ToIsoDate(to))});
            // Starts from zero in each run; rows whose SUD is empty are read but not counted.
            rows = 0;
            while (st.Step())
                rows += st.ColumnTextView(0).empty() ? 0 : 1;
        },
        [&] {
            // The export works inside this transaction so that its writes can be undone and the
            // next repetition finds the same invoices.
            data::Transaction tx(db, data::Transaction::Mode::Immediate);
            exchange::EInvoiceRun run;
            exchange::RunEInvoiceExport(*firm, 1, from, to, run);
            // The sizes are copied out because run, with its archive, ends with this body.
            archive = run.Archive.size();
            exported = run.Exported.size();
            tx.Rollback();
        });
    std::printf("%12s %12s %8s %10s %10s %12s %10s\n", "bare ms", "export ms", "ratio", "rows",
                "invoices", "archive B", "peak KB");
    std::printf("%12.1f %12.1f %8.2f %10zu %10zu %12zu %10ld\n", pair.Bare * 1000, pair.Ours * 1000,
                pair.Ratio, rows, exported, archive, PeakKb());
    return 0;
}
