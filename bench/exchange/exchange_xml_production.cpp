// 1,000 production reports of 20 materials of an XML import file built and saved as the import
// does it in local mode, beside the book price of the same account paths read alone
// (GetAccountQtyValuePrice) and the bare save (SOBRA) of the same built rows. Each run starts
// with the reports' numbers free again. Prints the medians and their ratio.
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "bench/BenchUtil.h"
#include "bench/StockFill.h"
#include "bench/XmlImportBench.h"
#include "common/ClientSession.h"
#include "ledger/BalancesAtDate.h"
#include "platform/core/Paths.h"
#include "platform/data/Database.h"
#include "platform/data/Session.h"
#include "platform/ui/TestDriver.h"
#include "testing/TestServer.h"
#include "testing/Workstation.h"

namespace {

// Each run handles 1,000 reports of 20 lines, 20,000 in all. An untimed import stores the reports
// first, their rows are read back as record sets, and the bare side saves those sets again after
// reading the prices. The last ten articles, 1990 to 1999, are kept as products and the others
// serve as materials.
constexpr int kArticles = 2000;
constexpr int kReports = 1000;
constexpr int kMaterials = 20;
// FileText spells its dates out as 30.04.2024, so another year has to be changed there too.
constexpr int kYear = 2024;

std::string Material(int d, int l) {
    return benchstock::Article((d * kMaterials + l) % (kArticles - 10));
}

std::string FileText() {
    std::string s =
        "<index-6_export_to_Pelva><masterdatatables/><documents><doctype_production>"
        "<doc_fields>DATA;NOMER;SKLAD;ZVENO;SKLIZD;IZDELIE;X;KOL;KIND_FLAG</doc_fields>";
    for (int d = 0; d < kReports; ++d) {
        // The tag counts from 0 and the report number from 1: docnumber0 holds report 1. The nine
        // values follow the order of doc_fields above. Reports 3 and 13 both make article 1996.
        s += "<docnumber" + std::to_string(d) + "><dochead><row>30.04.2024;" +
             std::to_string(d + 1) + ";1;1;1;" + benchstock::Article(kArticles - 1 - d % 10) +
             ";x;1;0</row></dochead><docbody><records>";
        for (int l = 0; l < kMaterials; ++l)
            s += "<row>1;1;" + Material(d, l) + ";x;x;0.01</row>";
        s += "</records></docbody></docnumber" + std::to_string(d) + ">";
    }
    return s + "</doctype_production></documents></index-6_export_to_Pelva>";
}

void Bare(std::vector<std::unique_ptr<data::MemTable>>& sets) {
    for (std::size_t d = 0; d < sets.size(); ++d) {
        for (int l = 0; l < kMaterials; ++l) {
            // The results are thrown away; only the time of the read matters.
            double qty = 0, value = 0, price = 0;
            ledger::GetAccountQtyValuePrice("304/1/" + Material(static_cast<int>(d), l), qty, value,
                                            core::EncodeDate(kYear, 4, 30), price, false, false);
        }
        // The sets are kept and saved again on each run, which works because the numbers are freed
        // in between.
        benchxml::SaveSet(sets[d], 3911);
    }
}

} // namespace

int main() {
    testkit::TestServer server("bench-exchange-xml-production");
    auto firm = server.OpenFirm();
    data::Database& db = firm->Db();
    benchstock::FillCatalogues(db, "304", "S", kArticles, 1);
    db.Execute("UPDATE DBKart.Mat SET Smetka304 = '304'");
    benchstock::FillBalances(db, kYear, "304", kArticles, 1);
    db.Execute("INSERT OR REPLACE INTO DBSys.ASYS (VidRab, SubRab, Nomer, VidNastr, Nastr) VALUES "
               "(262, 0, 1, 8, ';'), (6, 30, 311, 11, '304'), (6, 30, 311, 12, '611'), "
               "(6, 30, 311, 13, '304'), (6, 30, 311, 611, '611')");
    testkit::Workstation ws(server, testkit::Mode::Local);
    ui::TestDriver driver;
    benchxml::UseYear(ws.Session(), kYear);
    const std::string folder = core::TempRoot() + "/bench-xml-production";
    std::filesystem::create_directories(folder);
    const std::string file = folder + "/Info6_Pelva.xml";
    const std::string text = FileText();
    // Empties the three tables whole, without a filter by report.
    const auto free = [&] {
        for (const char* table : {"DBProd.OP", "DBProd.OtchPro", "DBProd.OtPrNds"})
            db.Execute(std::string("DELETE FROM ") + table);
    };
    // This import must come before BuiltSets, which reads the rows it stored, and free must follow
    // so that the first timed run finds the numbers unused.
    benchxml::ImportFileA(file, text);
    auto sets = benchxml::BuiltSets(db, 3911);
    free();
    const auto pair = benchutil::PairedMedians(
        3, [&] { Bare(sets); }, [&] { benchxml::ImportFileA(file, text); }, free);
    benchutil::PrintPair("1,000 production reports of 20 materials",
                         "GetAccountQtyValuePrice + bare SOBRA", "XML import", pair);
    // Shows whether the untimed import stored all 1,000 reports.
    std::printf("%zu reports built\n", sets.size());
    std::filesystem::remove_all(folder);
    return 0;
}
