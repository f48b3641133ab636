// The selection of due service contracts over 20,000 running contracts (2,000 customers, three
// units, periods of 1 to 3 months): the operation DueServiceContracts in local mode (the read,
// the next invoice of each contract, the result stream and its load) beside the bare joined
// SELECT of the same rows run on SQLite. Prints the medians, their ratio and the rows due.
// Then the run's save: 1,000 invoices of one contract each (one service line, the VAT row and
// the cash row), each numbered, stored and its contract moved on through
// IssueServiceContractInvoice, beside 1,000 three-line manual postings (888) through SOBRA.
#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>

#include "bench/BenchDocuments.h"
#include "bench/BenchUtil.h"
#include "common/ServerAccess.h"
#include "platform/data/Database.h"
#include "platform/data/MemTable.h"
#include "platform/data/Session.h"
#include "platform/data/StreamLoaders.h"
#include "server/TServerMethods1Client.h"
#include "testing/SavedDocuments.h"
#include "testing/TestServer.h"
#include "testing/Workstation.h"

namespace {

// Fill gives service lines to every second contract, so kContracts must be at least twice
// kInvoices.
constexpr int kContracts = 20000;
constexpr int kCustomers = 2000;
constexpr int kInvoices = 1000;

// Main's second half finds its contracts by the numbering used here, so the ids must change in
// both places together.
void Fill(data::Session& firm) {
    data::Database& db = firm.Db();
    data::Transaction t(db);
    for (int c = 0; c < kCustomers; ++c)
        db.Execute("INSERT OR REPLACE INTO DBKart.Klienty (Id, Text_Text, EMail) VALUES (?, ?, ?)",
                   {std::to_string(1000 + c), "Клиент " + std::to_string(c),
                    "k" + std::to_string(c) + "@firma.bg"});
    // These ids must cover the units 1 to 3 that the contracts take from 1 + i % 3.
    for (const char* z : {"1", "2", "3"})
        db.Execute("INSERT OR REPLACE INTO DBKart.Zvena (Id, Text_Text) VALUES (?, ?)",
                   {std::string(z), std::string("Звено ") + z});
    auto kart = db.Prepare(
        "INSERT INTO DBSys.DOGU_KART (ID, DATA, KLIENT, TEXT_TEXT, FAKTKL, PERIOD, "
        "MEEC_FAKTURIRANE, SUMA, NACHPL, SCHETNAPR, OTST_MES, OTST_PR, BROQCH, ID_ZVENO, "
        "Calc_Suma) VALUES (?, '2024-01-01', ?, 'Обект', ?, ?, 1, ?, '1', '2', 0, 0, 1, ?, 0)");
    auto run = db.Prepare("INSERT INTO DBSys.DOGU_ACTIVNI (ID_DOGU_KART, ACTIVEN, "
                          "DATA_ACTIVIRANE, FAKT_DO, DATA_FRA) VALUES (?, 1, '2024-01-01', ?, "
                          "'2000-01-01')");
    for (int i = 0; i < kContracts; ++i) {
        // Contract i = 2005 becomes id 102005 of customer 1005, with period 2, sum 53 and unit 2.
        // Each customer ends up with ten contracts, and the customer is also the one in FAKTKL,
        // through which the joined SELECT finds the name.
        const std::string id = std::to_string(100000 + i);
        const std::string customer = std::to_string(1000 + i % kCustomers);
        kart.Bind({data::Value(id), data::Value(customer), data::Value(customer),
                   data::Value(1 + i % 3), data::Value(50.0 + i % 7),
                   data::Value(std::to_string(1 + i % 3))});
        kart.Run();
        kart.Reset();
        // The dates in FAKT_DO fall on both sides of the 15.04.2024 that main asks for: 31 March
        // for even contracts, 30 April for odd ones.
        run.Bind({data::Value(id), data::Value(i % 2 == 0 ? "2024-03-31" : "2024-04-30")});
        run.Run();
        run.Reset();
    }
    db.Execute("INSERT OR REPLACE INTO DBKart.Usl (Id, Text_Text, FirstMr, prDDS, Smetka_pr) "
               "VALUES ('5', 'Поддръжка', 'бр', 20, '703')");
    // One service line each for the contracts that are to be invoiced, and for no others.
    auto line = db.Prepare("INSERT INTO DBSys.DOGU_KARTUSL (ID_DOGU_KART, NRED, ID_USL, BROI, "
                           "CENA, OTST_PR) VALUES (?, 1, '5', 1, ?, 0)");
    for (int k = 0; k < kInvoices; ++k) {
        // k = 7 gives contract 100014 a line priced 22. Only even contracts are reached, the ones
        // with 31 March in FAKT_DO.
        line.Bind({data::Value(std::to_string(100000 + 2 * k)), data::Value(20.0 + k % 5)});
        line.Run();
        line.Reset();
    }
    t.Commit();
}

// Wall time of a single run on a clock that never goes back. The saves leave rows behind, so they
// are timed once as a batch and not repeated for a median.
double Seconds(const std::function<void()>& work) {
    const auto a = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - a).count();
}

// The same rows joined as the selection reads them, bare.
const char* kJoined =
    "SELECT k.ID, a.ACTIVEN, a.FAKT_DO, k.MEEC_FAKTURIRANE, k.FAKTKL, k.FAKTPOD, k.SUMA, "
    "k.OTST_MES, k.OTST_PR, k.PERIOD, k.NACHPL, k.SCHETNAPR, kl.Text_Text, k.TEXT_TEXT, "
    "p.Text_Text, n.Text_Text, r.Text_Text, kl.EMail, k.BROQCH, k.ID_ZVENO, z.Text_Text, "
    "k.Calc_Suma FROM DBSys.DOGU_ACTIVNI a JOIN DBSys.DOGU_KART k ON k.ID = a.ID_DOGU_KART LEFT "
    "JOIN DBKart.Klienty kl ON kl.Id = k.FAKTKL LEFT JOIN DBKart.Podelenia p ON p.CuId = "
    "k.FAKTKL AND p.Id = k.FAKTPOD LEFT JOIN DBKart.NachPl n ON n.Id = k.NACHPL LEFT JOIN "
    "DBKart.Napr_Prod r ON r.Id = k.SCHETNAPR LEFT JOIN DBKart.Zvena z ON z.Id = k.ID_ZVENO "
    "WHERE a.ACTIVEN = 1";

} // namespace

int main() {
    testkit::TestServer server("bench-contract-invoicing");
    {
        // The session that fills the tables ends with this block, before the workstation and the
        // reading session are opened.
        auto firm = server.OpenFirm();
        Fill(*firm);
    }
    // Not named again, but it stays in scope to the end of main, across both halves' calls through
    // common::ConnectedServer.
    testkit::Workstation ws(server, testkit::Mode::Local);
    auto firm = server.OpenFirm();
    std::size_t rows = 0;
    const auto pair = benchutil::PairedMedians(
        5,
        [&] {
            // Prepared anew on each run, so preparation counts in the bare time. No date is tested
            // here: all 20,000 contracts are stepped through, however many the selection returns.
            auto st = firm->Db().Prepare(kJoined);
            while (st.Step()) {
            }
        },
        [&] {
            std::unique_ptr<data::Stream> stream;
            std::int64_t size = 0, idx = 0;
            std::unique_ptr<data::MemTable> due;
            common::ConnectedServer().DueServiceContracts("15.04.2024", "", "", "", "", false, "",
                                                          true, stream, size);
            // A missing stream, a failed load or a missing table leaves rows as it was, so 0 in
            // the printed column means that no run loaded a result.
            if (stream && data::StreamToClientDataSet(stream, due, size, idx, true) && due)
                rows = static_cast<std::size_t>(due->RecordCount());
        });
    std::printf("%12s %12s %8s %8s\n", "joined ms", "due ms", "ratio", "rows");
    std::printf("%12.1f %12.1f %8.2f %8zu\n", pair.Bare * 1000, pair.Ours * 1000, pair.Ratio, rows);

    // The save half: the plain saves first, then the invoices.
    TServerMethods1Client& proxy = common::ConnectedServer();
    // Built once outside the timing; the same bytes are sent for every save.
    const data::Bytes posting = benchdocs::ManualPosting(3);
    int refused = 0;
    // The selection has to be measured before this half, because issuing an invoice moves its
    // contract on and would change what is due.
    const double plain = Seconds([&] {
        for (int i = 0; i < kInvoices; ++i) {
            std::int64_t s1 = 0, s2 = 0;
            if (!testkit::SaveThroughSobra(proxy, 888, posting, s1, s2))
                ++refused;
        }
    });
    int issued = 0;
    // Declared outside the loop so that the text left by the calls is still there to print when
    // some invoice was refused.
    std::string why;
    const double invoices = Seconds([&] {
        for (int k = 0; k < kInvoices; ++k) {
            std::string number;
            double total = 0;
            std::int64_t s1 = 0, s2 = 0;
            // The same 100000 + 2 * k as in Fill; any other id would have no service line to
            // invoice.
            if (proxy.IssueServiceContractInvoice(std::to_string(100000 + 2 * k), "15.04.2024", "",
                                                  number, total, s1, s2, why))
                ++issued;
        }
    });
    std::printf("%12s %12s %8s %8s %8s\n", "888 saves s", "invoices s", "ratio", "saved", "issued");
    // Refused calls are timed as well, so the ratio compares like with like only when saved and
    // issued both read 1000. Three refused saves would print 997.
    std::printf("%12.2f %12.2f %8.2f %8d %8d\n", plain, invoices, invoices / plain,
                kInvoices - refused, issued);
    if (issued != kInvoices)
        std::printf("refused: %s\n", why.c_str());
    return 0;
}
