// An inventory of 20,000 articles of an XML import file, in a warehouse of 50,000 stock rows,
// built and saved as the import does it in local mode, beside the book stock read alone
// (NalKumData) and the bare save (SOBRA) of the same built rows. Each run starts with the
// inventory's number free again. Prints the medians and their ratio.
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "bench/BenchUtil.h"
#include "bench/StockFill.h"
#include "bench/XmlImportBench.h"
#include "common/ClientSession.h"
#include "documents/SaveDocumentViaServer.h"
#include "exchange/xmlimport/DocumentPipeline.h"
#include "exchange/xmlimport/ImportFileA.h"
#include "ledger/StockAtDate.h"
#include "platform/core/Format.h"
#include "platform/core/Paths.h"
#include "platform/data/Database.h"
#include "platform/data/DocumentRecordSet.h"
#include "platform/data/MemTable.h"
#include "platform/data/Session.h"
#include "testing/TestServer.h"
#include "testing/Workstation.h"

namespace {

constexpr int kStockRows = 50000;
constexpr int kCounted = 20000;
constexpr int kYear = 2024;

// Every counted article one less than its book quantity (11.75 + a % 7 by the end of April).
std::string FileText() {
    std::string s = "<index-6_export_to_Pelva><masterdatatables/><documents>"
                    "<doctype_inventory><doc_fields>DATA;NOMER;SKLAD;VID;STORNOFLAG;CREATED_BY;"
                    "DOC_ID</doc_fields><docnumber1><dochead><row>30.04.2024;9;1;1;0;1;B9</row>"
                    "</dochead><docbody><records>";
    for (int a = 0; a < kCounted; ++a)
        s +=
            "<row>" + benchstock::Article(a) + ";x;1;" + core::FloatToStr(10.75 + a % 7) + "</row>";
    return s + "</records></docbody></docnumber1></doctype_inventory></documents>"
               "</index-6_export_to_Pelva>";
}

// The rows the import stored last, as a record set to save again.
std::unique_ptr<data::MemTable> BuiltRows(data::Database& db) {
    std::unique_ptr<data::MemTable> set;
    std::unique_ptr<data::MemoryStream> stream;
    data::CreateDocumentRecordSet(set, stream);
    auto st = db.Prepare("SELECT BelR, SUD FROM DbSysD.SYS_VR_D WHERE NED = 313 AND SAR2 = "
                         "(SELECT max(SAR2) FROM DbSysD.SYS_VD_D WHERE NED = 313) ORDER BY SARN");
    std::int64_t no = 0;
    while (st.Step()) {
        std::string sud = st.ColumnText(1);
        data::ReplaceAtAtWithCRLF(sud);
        set->AppendRecord({++no, st.ColumnInt(0), sud + "\r\n"});
    }
    return set;
}

void Bare(std::unique_ptr<data::MemTable>& set) {
    ledger::StockAtDateQuery q;
    q.Subject = "S";
    q.Warehouse = "1";
    q.Date = core::EncodeDate(kYear, 4, 30);
    data::MemTable rows;
    ledger::ReadStockAtDate(q, rows);
    benchxml::SaveSet(set, 313);
}

} // namespace

int main() {
    testkit::TestServer server("bench-exchange-xml-inventory");
    auto firm = server.OpenFirm();
    data::Database& db = firm->Db();
    benchstock::FillCatalogues(db, "304", "S", kStockRows, 1);
    db.Execute("UPDATE DBKart.Mat SET Smetka304 = '304'");
    benchstock::FillBalances(db, kYear, "304", kStockRows, 1);
    db.Execute("INSERT OR REPLACE INTO DBSys.ASYS (VidRab, SubRab, Nomer, VidNastr, Nastr) VALUES "
               "(4, 702, 800, 4, '609'), (262, 0, 1, 8, ';')");
    testkit::Workstation ws(server, testkit::Mode::Local);
    ws.Session().WorkYear = kYear;
    const std::string folder = core::TempRoot() + "/bench-xml-inventory";
    std::filesystem::create_directories(folder);
    const std::string file = folder + "/Info6_Pelva.xml";
    const std::string text = FileText();
    const auto free = [&] { db.Execute("DELETE FROM DBSys.MOpis"); };
    benchxml::ImportFileA(file, text);
    auto set = BuiltRows(db);
    free();
    const auto pair = benchutil::PairedMedians(
        5, [&] { Bare(set); }, [&] { benchxml::ImportFileA(file, text); }, free);
    benchutil::PrintPair("inventory of 20,000 of 50,000 articles", "NalKumData + bare SOBRA",
                         "XML import", pair);
    std::printf("%lld lines built\n", static_cast<long long>(set->RecordCount()) - 1);
    std::filesystem::remove_all(folder);
    return 0;
}
