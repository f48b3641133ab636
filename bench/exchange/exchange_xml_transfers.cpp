// 2,000 transfers of 20 lines of an XML import file from warehouse 1 to 2 against the same book
// stock of 2,000 articles, built and saved as the import does it in local mode (one stock read
// per document), beside the bare stock query and the bare save (SOBRA) of the same built rows.
// Each run starts from the same books: the numbers free again, the transfers stored by the run
// before removed. Prints the medians and their ratio.
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "bench/BenchUtil.h"
#include "bench/StockFill.h"
#include "bench/XmlImportBench.h"
#include "common/ClientSession.h"
#include "documents/SaveDocumentViaServer.h"
#include "exchange/xmlimport/DocumentPipeline.h"
#include "exchange/xmlimport/ImportFileA.h"
#include "ledger/StockAtDate.h"
#include "platform/core/Paths.h"
#include "platform/data/Database.h"
#include "platform/data/DocumentRecordSet.h"
#include "platform/data/MemTable.h"
#include "platform/data/Session.h"
#include "testing/TestServer.h"
#include "testing/Workstation.h"

namespace {

constexpr int kArticles = 2000;
constexpr int kTransfers = 2000;
constexpr int kLines = 20;
constexpr int kYear = 2024;

std::string FileText() {
    std::string s = "<index-6_export_to_Pelva><masterdatatables/><documents><doctype_movement>";
    for (int d = 0; d < kTransfers; ++d) {
        s += "<movement><dochead><DocNum>" + std::to_string(d + 1) +
             "</DocNum><schetovodna_data>30.04.2024</schetovodna_data><DocDate>30.04.2024"
             "</DocDate><Total_Value>0</Total_Value><Total_Amount>0</Total_Amount><Sklad_From>1"
             "</Sklad_From><Sklad_To>2</Sklad_To></dochead><rows>";
        for (int l = 0; l < kLines; ++l)
            s += "<row><matID>" + benchstock::Article((d * kLines + l) % kArticles) +
                 "</matID><ArticleType>1</ArticleType><Kol1>0.001</Kol1><matName>x</matName>"
                 "<mrkID>1</mrkID><mrkName>бр</mrkName></row>";
        s += "</rows></movement>";
    }
    return s + "</doctype_movement></documents></index-6_export_to_Pelva>";
}

void Bare(std::vector<std::unique_ptr<data::MemTable>>& sets) {
    for (auto& set : sets) {
        ledger::StockAtDateQuery q;
        q.Subject = "M:304";
        q.Warehouse = "1";
        q.Date = core::EncodeDate(kYear, 4, 30);
        data::MemTable rows;
        ledger::ReadStockAtDate(q, rows);
        benchxml::SaveSet(set, 301);
    }
}

} // namespace

int main() {
    testkit::TestServer server("bench-exchange-xml-transfers");
    auto firm = server.OpenFirm();
    data::Database& db = firm->Db();
    benchstock::FillCatalogues(db, "304", "S", kArticles, 2);
    db.Execute("UPDATE DBKart.Mat SET Smetka304 = '304'");
    benchstock::FillBalances(db, kYear, "304", kArticles, 1);
    db.Execute("INSERT OR REPLACE INTO DBSys.ASYS (VidRab, SubRab, Nomer, VidNastr, Nastr) VALUES "
               "(262, 0, 1, 8, ';')");
    testkit::Workstation ws(server, testkit::Mode::Local);
    benchxml::UseYear(ws.Session(), kYear);
    const std::string folder = core::TempRoot() + "/bench-xml-transfers";
    std::filesystem::create_directories(folder);
    const std::string file = folder + "/Info6_Pelva.xml";
    const std::string text = FileText();
    // The numbers free again and the stored transfers gone with their postings, so that each
    // run reads the same stock lines (kept, a later run would read every earlier run's lines).
    const auto free = [&] {
        db.Execute("DELETE FROM DBSys.MPre");
        db.Execute("DELETE FROM DBSys.Prem_Skl");
        for (const char* table : {"SYS_VD_D", "SYS_VR_D", "SYS_VS_D", "S_MST_D"})
            db.Execute(std::string("DELETE FROM DbSysD.") + table + " WHERE NED = 301");
    };
    benchxml::ImportFileA(file, text);
    auto sets = benchxml::BuiltSets(db, 301);
    free();
    const auto pair = benchutil::PairedMedians(
        1, [&] { Bare(sets); }, [&] { benchxml::ImportFileA(file, text); }, free);
    benchutil::PrintPair("2,000 transfers of 20 lines", "NalKumData + bare SOBRA", "XML import",
                         pair);
    std::printf("%zu transfers built\n", sets.size());
    std::filesystem::remove_all(folder);
    return 0;
}
