// The sales invoice import (text import kind 3) of 10,000 invoices of 10 lines in local mode:
// the file read, the customer, payment, currency, direction and articles looked up, the rows
// built and each invoice posted, beside the bare posts of the same invoices' record sets built
// before the clock starts. Each run takes fresh numbers. Prints the medians and their ratio
// (the import's own share: parsing, lookups and building).
#include <cstdio>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "bench/BenchUtil.h"
#include "common/ClientSession.h"
#include "documents/SaveDocumentViaServer.h"
#include "exchange/textimport/SalesImportLines.h"
#include "exchange/textimport/TextImport.h"
#include "platform/core/DateTime.h"
#include "platform/data/DocumentRecordSet.h"
#include "platform/data/MemTable.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/TestDriver.h"
#include "sales/InvoiceRecordSet.h"
#include "testing/FirmSettings.h"
#include "testing/ReportTestUtil.h"
#include "testing/TestServer.h"
#include "testing/Workstation.h"

namespace {

constexpr int kInvoices = 10000;
constexpr int kLines = 10;

struct Prepared {
    std::unique_ptr<data::MemTable> Records;
    std::unique_ptr<data::MemoryStream> Stream;
    std::int64_t Size = 0;
};

std::string Code(int line) {
    return std::to_string(500 + line);
}

// The invoice of number n as the import builds it: its ten article lines at 20 %.
Prepared Build(int n) {
    auto lines = exchange::sales_import::NewSalesLineTable();
    for (int l = 0; l < kLines; ++l) {
        lines->Append();
        lines->FieldByName("Sign").SetAsInteger(22);
        lines->FieldByName("Wath").SetAsInteger(205);
        for (const auto& [f, v] : {std::pair{"Skld", "1"},
                                   {"Smetka", "304"},
                                   {"An1", "1"},
                                   {"Smetka_Pr", "702"},
                                   {"An1_Pr", "1"},
                                   {"DDSOsnovanie", "0"}})
            lines->FieldByName(f).SetAsString(v);
        for (const char* f : {"Mat_Usl", "An2", "An2_Pr"})
            lines->FieldByName(f).SetAsString(Code(l));
        lines->FieldByName("Kol1").SetAsFloat(2);
        lines->FieldByName("EdCena").SetAsFloat(5);
        lines->FieldByName("Suma").SetAsFloat(10);
        lines->FieldByName("DanOsnova").SetAsFloat(10);
        lines->FieldByName("DDSPrc").SetAsFloat(20);
        lines->FieldByName("DDS").SetAsFloat(2);
        lines->FieldByName("SumaDDS").SetAsFloat(12);
        lines->Post();
    }
    sales::InvoiceRecordInput in;
    const std::string number = std::to_string(n);
    in.Header.SetSchDate("05.06.2024").SetSdel("1").SetWidDoc("1").SetENDoc(number);
    in.Header.SetDocDate("05.06.2024").SetNachPl("2").SetValuta("1").SetRate(1);
    in.Header.SetGSmetkaPath({"411", {}}).SetGVari("10U").SetCustId("1045");
    in.Header.SetCustName("Клиент").SetDueDate("05.06.2024").SetDDSRejim("1");
    in.Sum = core::Currency::FromInt(10 * kLines);
    in.DDS = core::Currency::FromInt(2 * kLines);
    in.SumDDS = core::Currency::FromInt(12 * kLines);
    in.Period = "6";
    in.VatAccount = "4532";
    in.SecondVatAccount = "0";
    in.AllowZeroBookValue = true;
    Prepared p;
    data::CreateDocumentRecordSet(p.Records, p.Stream);
    sales::BuildInvoiceRecords(in, *lines, *p.Records);
    p.Size = data::SaveClientDataSetToStream(p.Records, *p.Stream, true);
    return p;
}

} // namespace

int main() {
    testkit::TestServer server("bench-exchange-sales-import");
    testkit::SetFirmSetting(server, 262, 0, 1, 8, ";");
    server.FirmExec("INSERT OR REPLACE INTO DBKart.Klienty (Id, Text_Text) VALUES ('1045', "
                    "'Клиент')");
    for (int l = 0; l < kLines; ++l)
        server.FirmExec("INSERT OR REPLACE INTO DBKart.Mat (Id, Text_Text, FirstMr, Smetka304, "
                        "Smetka304_pr) VALUES ('" +
                        Code(l) + "', 'Стока', 'бр', '304', '702')");
    testkit::Workstation ws(server, testkit::Mode::Local);
    // A box shown means a document was refused: told, and the run stops.
    ui::TestDriver driver;
    driver.OnModal("MessageForm", [](ui::Form& f) {
        std::fprintf(stderr, "%s\n", static_cast<ui::MessageForm&>(f).MessageText().c_str());
        std::exit(1);
    });
    exchange::RegisterBuiltInTextImportKinds();
    reporttest::TempDir dir;
    const std::string path = dir.File("sales.csv");
    int next = 100000;
    std::vector<Prepared> prepared;
    bool bareTurn = true;
    int posted = 0, imported = 0;
    const auto pair = benchutil::PairedMedians(
        3,
        [&] {
            for (Prepared& p : prepared) {
                std::int64_t sar1 = 0, sar2 = 0;
                posted += documents::SaveDocumentViaServer(
                    *p.Stream, common::CurrentSession().CurrentUserNo, 789, p.Size, sar1, sar2, 0,
                    core::DateTime(), 0, 0, nullptr, 0, false, 1, core::DateTime());
            }
        },
        [&] {
            exchange::TextImport(path, 3, false, [&imported](const std::string& line) {
                imported += line.rfind("Imported:", 0) == 0;
            });
        },
        [&] {
            // Fresh numbers for the side about to run: record sets for the bare posts, a file
            // for the import.
            prepared.clear();
            std::ofstream file(path, std::ios::binary | std::ios::trunc);
            for (int i = 0; i < kInvoices; ++i, ++next) {
                if (bareTurn) {
                    prepared.push_back(Build(next));
                    continue;
                }
                for (int l = 0; l < kLines; ++l)
                    file << next << ";S;1;05.06.2024;" << Code(l)
                         << ";Стока;20;5;2;;;;;;1045;;;;банка;BGN\r\n";
            }
            bareTurn = !bareTurn;
        });
    std::printf("%12s %12s %8s %10s %10s\n", "bare ms", "import ms", "ratio", "posted", "imported");
    std::printf("%12.1f %12.1f %8.2f %10d %10d\n", pair.Bare * 1000, pair.Ours * 1000, pair.Ratio,
                posted, imported);
    return 0;
}
