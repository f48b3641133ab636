// A production report (3712) of 50 products, each exploded into 40 materials (2,000 material
// lines over 40 stock positions): the workstation's summed stock check and the save through the
// server, beside the bare work of the same rows in one SQLite transaction (the 40 grouped stock
// reads and the inserts of the document's rows and its two journal lines per row). Prints the
// medians and their ratio, in local and in server mode.
#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "bench/BenchUtil.h"
#include "common/ClientSession.h"
#include "documents/SaveDocumentViaServer.h"
#include "platform/core/DateTime.h"
#include "platform/data/Database.h"
#include "platform/data/DocumentRecordSet.h"
#include "platform/data/MemTable.h"
#include "platform/data/Session.h"
#include "production/papers/ProductionReportDocument.h"
#include "testing/FirmSettings.h"
#include "testing/StockMovements.h"
#include "testing/TestServer.h"
#include "testing/Workstation.h"

namespace {

// Every product uses all 40 materials, so each stock position is asked for by 50 lines of a report
// and the check has to add them up.
constexpr int kProducts = 50;
constexpr int kMaterials = 40;
// Odd, so that after sorting the element at kRuns / 2, the fourth of seven, is the median.
constexpr int kRuns = 7;

// The one source of the material codes: the catalogue, the opening stock, the report and the bare
// reads all meet through it.
std::string Material(int i) {
    return "M-" + std::to_string(i);
}

// Materials are put on account 302 and products on 303. The three settings name the same accounts
// as the heading in Report, so a change of account has to be made in both places.
void PrepareFirm(testkit::TestServer& server) {
    std::string sql = "UPDATE DBPelva.MS SET MS_Levels = 4 WHERE Ms_id IN ('302', '303');"
                      "UPDATE DBPelva.MS SET MS_Levels = 3 WHERE Ms_id = '611';"
                      "INSERT OR IGNORE INTO DBKart.Skld (Id, Text_Text) VALUES ('2', 'Материали'),"
                      " ('3', 'Готова продукция');"
                      "INSERT OR IGNORE INTO DBKart.Zvena (Id, Text_Text) VALUES ('5', 'Цех');"
                      "INSERT OR IGNORE INTO DBProd.SmOsnPro (Smetka, Text1) VALUES ('611', 'ОП');";
    for (int i = 0; i < kMaterials; ++i)
        sql += "INSERT INTO DBKart.Mat (Id, Text_Text, FirstMr, Smetka, Gr) VALUES ('" +
               Material(i) + "', 'Материал', '1', '302', '1');";
    for (int p = 0; p < kProducts; ++p)
        sql += "INSERT INTO DBKart.Mat (Id, Text_Text, FirstMr, Smetka) VALUES ('P-" +
               std::to_string(p) + "', 'Изделие', '1', '303');";
    server.FirmExec(sql);
    testkit::SetFirmSetting(server, 6, 30, 311, 11, "302");
    testkit::SetFirmSetting(server, 6, 30, 311, 12, "611");
    testkit::SetFirmSetting(server, 6, 30, 311, 13, "303");
}

// Works on the session that CurrentSession returns by reference, and is called again for each
// workstation. The work period has to contain the report's date, 15.03.2026.
void SetSession() {
    auto& s = common::CurrentSession();
    s.QuantityMask = "0.000";
    s.AmountMask = s.PriceMask = "0.00";
    s.Nastr_1_703_788_788 = 4;
    s.WorkYear = 2026;
    s.WorkPeriodStart = core::EncodeDate(2026, 1, 1);
    s.WorkPeriodEnd = core::EncodeDate(2026, 12, 31);
}

// Builds a whole report in memory; between two calls just the document number differs, so every
// run saves the same amount of work.
production::ProductionReportDocument Report(int number) {
    production::ProductionReportDocument d;
    auto& h = d.Head;
    h.Data = "15.03.2026";
    h.NDoc = std::to_string(number);
    h.Vid = "11";
    h.SmIzp = "302";
    h.SmPro = "611";
    h.SmZapr = "303";
    h.SkladMat = "2";
    h.Zveno = "5";
    h.SkladIzd = "3";
    for (int p = 0; p < kProducts; ++p) {
        const std::string no = std::to_string(p + 1), product = "P-" + std::to_string(p);
        // The cells are text found by position, and those not set below stay "0".
        production::ReportLine l(22, "0");
        l[0] = no;
        l[1] = product;
        l[2] = "Изделие";
        l[3] = "1";
        l[6] = "1";
        l[7] = std::to_string(kMaterials);
        l[9] = "303";
        d.Izdelia.push_back(l);
        // The first two cells repeat the product and the line number of its product line, and the
        // third counts from 1 again in each product: the first material of P-2 has P-2, 3, 1 and
        // M-0.
        for (int m = 0; m < kMaterials; ++m) {
            production::MaterialLine v(25, "0");
            v[0] = product;
            v[1] = no;
            v[2] = std::to_string(m + 1);
            v[3] = Material(m);
            v[8] = "Материал";
            v[12] = "1";
            v[13] = "1";
            v[15] = "302";
            v[16] = "0";
            v[17] = "2";
            d.Materiali.push_back(v);
        }
    }
    return d;
}

// The bare work: the grouped stock reads of the 40 positions and, in one transaction, the
// document's 2,051 rows and two journal lines for each of its 2,050 lines.
void Bare(data::Session& firm, int run) {
    // The session must be the one on which main made the bare tables, since temporary tables are
    // visible on their own connection alone.
    data::Database& db = firm.Db();
    auto read = db.Prepare("SELECT SUM(DtM3 - KtM3) FROM DbSysD.S_AMK_D WHERE Smetka = '302' AND"
                           " An1 = '2' AND An2 = ?1");
    for (int m = 0; m < kMaterials; ++m) {
        read.Bind({Material(m)});
        while (read.Step()) {
        }
        read.Reset();
    }
    data::Transaction t(db);
    auto row = db.Prepare("INSERT INTO bare_rows (No, TipRec, Sud) VALUES (?1, ?2, ?3)");
    auto line = db.Prepare("INSERT INTO bare_lines (Run, No, Smetka, An1, An2, An3, Sum, Kol)"
                           " VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8)");
    const std::string sud(120, 'x');
    // 1 + 50 * 41 = 2,051 rows. The first is the heading, with type 381 and no journal lines; the
    // other 2,050 get two each, 4,100 in all.
    const int rows = 1 + kProducts * (1 + kMaterials);
    for (int i = 1; i <= rows; ++i) {
        row.Bind({i, i == 1 ? 381 : 396, sud});
        row.Run();
        row.Reset();
        if (i == 1)
            continue;
        // One line per account. The material follows the row number round the 40 codes, so row 41
        // takes M-1.
        for (const char* account : {"611", "302"}) {
            line.Bind({run, i, std::string(account), std::string("2"), Material(i % kMaterials),
                       std::string("0"), 1.0, 1.0});
            line.Run();
            line.Reset();
        }
    }
    t.Commit();
}

} // namespace

int main() {
    testkit::TestServer server("bench-production-report-save");
    PrepareFirm(server);
    auto firm = server.OpenFirm();
    firm->Db().Execute("CREATE TEMP TABLE bare_rows (No INTEGER, TipRec INTEGER, Sud TEXT)");
    firm->Db().Execute("CREATE TEMP TABLE bare_lines (Run INTEGER, No INTEGER, Smetka TEXT, An1"
                       " TEXT, An2 TEXT, An3 TEXT, Sum REAL, Kol REAL)");
    const core::DateTime date = core::EncodeDate(2026, 3, 15);
    std::printf("%-8s %12s %12s %12s %8s\n", "road", "bare ms", "check ms", "save ms", "ratio");
    // Runs on through both modes, 1001 to 1007 and then 1008 to 1014, so no document number comes
    // twice on the shared server.
    int number = 1000;
    for (const auto mode : {testkit::Mode::Local, testkit::Mode::Server}) {
        testkit::Workstation ws(server, mode);
        SetSession();
        // Both modes work on the same server, so the stock is posted once, in the first pass;
        // local mode has to stay first in the list. The movement is dated before the reports that
        // draw on it.
        if (mode == testkit::Mode::Local)
            for (int m = 0; m < kMaterials; ++m)
                testkit::PostStockMovement(ws.Proxy(), {"302", "2", Material(m)}, {"401", "", ""},
                                           1e6, 1e6, "01.03.2026");
        std::vector<double> bare, check, save, ratio;
        bool stored = true;
        for (int r = 0; r < kRuns; ++r) {
            // Numbers the bare runs 0 to 6 in local and 7 to 13 in server mode, as their rows stay
            // in the same tables.
            const int run = r + (mode == testkit::Mode::Local ? 0 : kRuns);
            bare.push_back(benchutil::MedianSeconds(1, [&] { Bare(*firm, run); }));
            // Built outside the timings, so neither the check nor the save pays for it.
            const auto doc = Report(++number);
            bool enough = false;
            check.push_back(benchutil::MedianSeconds(
                1, [&] { enough = production::CheckMaterialStock(doc.Materiali, date); }));
            // The timing takes in the making of the record set, its writing to the stream and the
            // save itself. The size returned by the writing is handed on with the stream.
            save.push_back(benchutil::MedianSeconds(1, [&] {
                std::unique_ptr<data::MemTable> records;
                std::unique_ptr<data::MemoryStream> stream;
                data::CreateDocumentRecordSet(records, stream);
                doc.AppendRecords(*records);
                const std::int64_t size = data::SaveClientDataSetToStream(records, *stream, true);
                std::int64_t sar1 = 0, sar2 = 0;
                // The call stands before the && so that it is made even after an earlier failure;
                // the other way round, the remaining saves would be skipped and their times would
                // mean nothing.
                stored =
                    documents::SaveDocumentViaServer(
                        *stream, common::CurrentSession().CurrentUserNo, 3712, size, sar1, sar2, 0,
                        core::DateTime(), 0, 0, nullptr, 0, false, 0, core::DateTime()) &&
                    stored;
            }));
            // One failed save or one short stock marks the whole mode as not stored. The check
            // does not hold back the save, which has already run.
            stored = stored && enough;
            // Taken per run, while the last elements still belong together. The sorting below
            // orders each vector by itself, so the printed ratio is the median of the ratios and
            // may differ from the ratio of the printed medians.
            ratio.push_back((check.back() + save.back()) / bare.back());
        }
        for (auto* v : {&bare, &check, &save, &ratio})
            std::sort(v->begin(), v->end());
        std::printf("%-8s %12.2f %12.2f %12.2f %8.2f%s\n", testkit::ModeName(mode).c_str(),
                    bare[kRuns / 2] * 1000, check[kRuns / 2] * 1000, save[kRuns / 2] * 1000,
                    ratio[kRuns / 2], stored ? "" : "  (not stored)");
    }
    return 0;
}
