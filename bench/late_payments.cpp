// The customers' late payments at a date over 200,000 sales invoices of 500 customers, each
// posted on 411 by customer and invoice, half of them partly paid, in the archive array, beside
// one grouped statement over the same rows: the register joined with the postings summed by
// customer and invoice. Kind 1 (overdue invoices) and kind 2 (age columns). Prints the medians,
// the ratio and the rows.
#include <cstdio>
#include <string>

#include "analysis/trade/posting/CustomerLatePayments.h"
#include "bench/BenchUtil.h"
#include "platform/core/DateTime.h"
#include "platform/data/Database.h"
#include "platform/data/MemTable.h"
#include "platform/data/Session.h"
#include "testing/TestServer.h"

namespace {

// Invoices are numbered from 1 up to this. The payments take numbers from 900000 up, so the two
// sets of postings stay apart while this is below 900000.
constexpr int kInvoices = 200000;

// Invoice 14 shows the pattern: customer 15, dated 2024-03-01, due 2024-03-15, amount 114, and a
// payment of 40 on 2024-03-20 that leaves 74. Even invoices fall to odd customer numbers, so half
// the customers have paid a part of everything and the other half nothing. This makes 300,000
// postings in all.
void Fill(testkit::TestServer& server) {
    // A WITH clause reaches no further than its own statement, so this counter is put in front of
    // each INSERT that needs it.
    const std::string n = "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE "
                          "i < " +
                          std::to_string(kInvoices) + ") ";
    server.FirmExec(
        "INSERT OR REPLACE INTO DBSys.ASYS (VidRab, SubRab, Nomer, VidNastr, Nastr) VALUES "
        "(1, 313, 3139, 1, '789');"
        "INSERT OR REPLACE INTO DBKart.ForFakt (Nom, Formula) VALUES (4, '411:1,2');"
        "INSERT OR REPLACE INTO DBKart.Wid_Valuta (Id, Text_Text) VALUES (1, 'Лев');" +
        std::string("WITH RECURSIVE c(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM c WHERE i < 500) "
                    "INSERT OR REPLACE INTO DBKart.Klienty (Id, Text_Text) SELECT i, "
                    "'Клиент ' || i FROM c;") +
        n +
        "INSERT INTO DBSys.F_PROD (NDoc, NCUST, Godina, Mesec, OtData, SrokPL, Sar1, Sar2, ObSuma, "
        "Ned) SELECT 'F' || i, (i % 500) + 1, 2024, (i % 12) + 1, printf('2024-%02d-01', (i % 12) "
        "+ 1), printf('2024-%02d-15', (i % 12) + 1), i, i, 100 + i % 50, 789 FROM n;" +
        n +
        "INSERT INTO DbSysA.SYS_VD_A (Godina, Mesec, NED, SAR1, SAR2, NDoc, DataDoc, DataSch, "
        "KVidVal, VKurs) SELECT 2024, (i % 12) + 1, 789, i, i, 'F' || i, printf('2024-%02d-01', "
        "(i % 12) + 1), printf('2024-%02d-01', (i % 12) + 1), 1, 1 FROM n;" +
        n +
        "INSERT INTO DbSysA.S_MST_A (Smetka, An1, An2, Godina, Mesec, \"No\", NED, NDoc, DataSch, "
        "SAR1, SAR2, SARN, NStat, SumDt, SumKt) SELECT '411', (i % 500) + 1, 'F' || i, 2024, "
        "(i % 12) + 1, i, 789, 'F' || i, printf('2024-%02d-01', (i % 12) + 1), i, i, 1, 1, "
        "100 + i % 50, 0 FROM n;" +
        n +
        "INSERT INTO DbSysA.S_MST_A (Smetka, An1, An2, Godina, Mesec, \"No\", NED, NDoc, DataSch, "
        "SAR1, SAR2, SARN, NStat, SumDt, SumKt) SELECT '411', (i % 500) + 1, 'F' || i, 2024, "
        "(i % 12) + 1, 900000 + i, 7073, 'P' || i, printf('2024-%02d-20', (i % 12) + 1), 900000 + "
        "i, "
        "900000 + i, 1, 1, 0, 40 FROM n WHERE i % 2 = 0");
}

// The postings are summed before the join, so an invoice with a debit and a payment still gives
// one row; joined directly, it would give two. The left joins keep invoices that have no postings
// or no customer name. Dates are compared as text, which works because they are written year
// first.
const char* kGrouped =
    "SELECT f.NCUST, f.NDoc, f.OtData, f.SrokPL, k.Text_Text, p.Dt, p.Kt FROM DBSys.F_PROD f "
    "LEFT JOIN DBKart.Klienty k ON k.Id = f.NCUST LEFT JOIN (SELECT An1, An2, SUM(SumDt) AS Dt, "
    "SUM(SumKt) AS Kt FROM DbSysA.S_MST_A WHERE Smetka = '411' AND DataSch <= ?1 GROUP BY An1, "
    "An2) p ON p.An1 = f.NCUST AND p.An2 = f.NDoc WHERE f.Ned = 789 AND f.OtData <= ?1";

} // namespace

int main() {
    testkit::TestServer server("bench-late-payments");
    Fill(server);
    auto firm = server.OpenFirm();
    // The same day as the text bound in the bare statement; both must change together. It lies
    // after the last due date, 2024-12-15, so all the invoices are overdue with at least 60
    // unpaid.
    const core::DateTime at = core::EncodeDate(2024, 12, 31);
    // Steps through to the end because SQLite produces rows on demand; stopping earlier would
    // leave part of the work untimed. Preparing the statement is part of the measured time.
    const auto bare = [&] {
        auto st = firm->Db().Prepare(kGrouped);
        st.Bind({data::Value("2024-12-31")});
        while (st.Step()) {
        }
    };
    std::printf("%d invoices\n%-16s %12s %12s %8s %8s\n", kInvoices, "kind", "grouped ms",
                "report ms", "ratio", "rows");
    for (const int kind : {1, 2}) {
        // Set inside the timed work, so it holds the count of the last run; the data does not
        // change between runs.
        int rows = 0;
        analysis::CustomerLatePaymentsQuery q;
        q.AtDate = at;
        q.Kind = kind;
        const auto pair = benchutil::PairedMedians(
            5, bare, [&] { rows = analysis::CustomerLatePayments(*firm, q, {})->RecordCount(); });
        std::printf("%-16s %12.1f %12.1f %8.2f %8d\n", kind == 1 ? "overdue" : "age columns",
                    pair.Bare * 1000, pair.Ours * 1000, pair.Ratio, rows);
    }
    return 0;
}
