// The regeneration of the sales VAT ledger of a year, period by period, over a firm of 25,000 and
// of 100,000 posted sales invoices with their VAT rows: the time of the twelve periods and the
// peak memory of a run in a process of its own, which should not grow with the documents.
#include <cstdio>
#include <string>

#include "bench/BenchUtil.h"
#include "platform/data/Database.h"
#include "platform/data/Session.h"
#include "sales/posting/InvoiceRowViews.h"
#include "testing/TestServer.h"
#include "vat/posting/VatLedgerRegeneration.h"

namespace {

constexpr int kYear = 2014;

std::string Day(int month, int day) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d.%02d.%04d", day, month, kYear);
    return buf;
}

std::string IsoDay(int month, int day) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", kYear, month, day);
    return buf;
}

// `count` invoices spread over the year in the archive array, each with its VAT row.
void AddInvoices(data::Database& db, int count) {
    namespace ir = sales::invoice_rows;
    data::Transaction tx(db, data::Transaction::Mode::Immediate);
    auto head = db.Prepare("INSERT INTO DbSysA.SYS_VD_A (Godina, Mesec, NED, SAR1, SAR2, NDoc,"
                           " DataDoc, DataSch, VKurs) VALUES (?, ?, 789, ?, 1, ?, ?, ?, 1)");
    auto row = db.Prepare("INSERT INTO DbSysA.SYS_VR_A (Godina, Mesec, NED, SAR1, SAR2, SARN, BelR,"
                          " SUD) VALUES (?, ?, 789, ?, 1, 1, ?, ?)");
    for (int i = 1; i <= count; ++i) {
        const int month = 1 + (i - 1) % 12;
        const int day = 1 + (i / 12) % 28;
        const std::string number = std::to_string(1000000000 + i);
        ir::VatLedgerWriter v;
        v.SetSchDate(Day(month, day)).SetOne("1").SetENDoc(number).SetDocDate(Day(month, day));
        v.SetCustId(std::to_string(100 + i % 500)).SetCustName("Клиент").SetBaseText("100");
        v.SetVATText("20").SetTotalText("120").SetVatAccount("4532");
        v.AddVatGroup("5#100#20");
        std::string sud;
        for (std::size_t k = 0; k < v.Values().size(); ++k)
            sud += (k ? "@@" : "") + v.Values()[k];
        head.Reset();
        head.Bind({kYear, month, i, number, IsoDay(month, day), IsoDay(month, day)});
        head.Run();
        row.Reset();
        row.Bind({kYear, month, i, v.TipRec(), sud});
        row.Run();
    }
    tx.Commit();
}

void RegenerateYear(const testkit::TestServer& server) {
    auto firm = server.OpenFirm();
    for (int period = 1; period <= 12; ++period)
        if (!vat::RegenerateVatLedger(*firm, kYear, period, 1))
            std::printf("period %d refused\n", period);
}

} // namespace

int main() {
    std::printf("%-10s %12s %12s %10s\n", "invoices", "year s", "peak MB", "rows");
    for (const int count : {25000, 100000}) {
        testkit::TestServer server("bench-vat-regenerate-" + std::to_string(count));
        AddInvoices(server.OpenFirm()->Db(), count);
        RegenerateYear(server); // the ledger filled once, then rebuilt below
        const double seconds = benchutil::MedianSeconds(3, [&] { RegenerateYear(server); });
        const double peak = benchutil::PeakMegabytesInChild([&] { RegenerateYear(server); });
        const auto rows = server.OpenFirm()
                              ->Db()
                              .QueryValue("SELECT COUNT(*) FROM DBSys.DDSPROD_EURO")
                              .AsLargeInt();
        std::printf("%-10d %12.3f %12.1f %10lld\n", count, seconds, peak,
                    static_cast<long long>(rows));
    }
    return 0;
}
