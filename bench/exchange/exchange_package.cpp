// The daily-data package of 20,000 documents in local mode: the day's copies exported into the
// package's table files beside the bare copy of the same rows into files, and the package
// imported into a second firm document by document through the server's save beside the bare
// inserts of the same rows into its arrays, a transaction per document. Prints the times and
// their ratios.
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "bench/BenchUtil.h"
#include "exchange/package/PackageExport.h"
#include "exchange/package/PackageImport.h"
#include "exchange/package/PackageTables.h"
#include "ledger/posting/ManualPosting.h"
#include "ledger/posting/ManualPostingRowViews.h"
#include "platform/core/Paths.h"
#include "platform/data/Database.h"
#include "platform/data/Session.h"
#include "platform/ui/TestDriver.h"
#include "testing/TestServer.h"
#include "testing/Workstation.h"

namespace {

constexpr int kDocuments = 20000;
constexpr int kFirmB = 2;

std::string RowValues(bool head) {
    namespace mp = ledger::manual_posting_rows;
    if (head) {
        mp::HeadWriter h;
        h.SetDataSch("15.07.2026").SetStopOp("Дневна").SetNDoc("1").SetDataDoc("15.07.2026");
        return h.Sud();
    }
    mp::PostingWriter l;
    l.SetDtKSm("411").SetDtKol(0).SetDtSum(12).SetDtAN1("0").SetDtAN2("0").SetDtAN3("0");
    l.SetDtAN4("0").SetDtAN5("0").SetKtKSm("702").SetKtKol(0).SetKtSum(12).SetKtAN1("0");
    l.SetKtAN2("0").SetKtAN3("0").SetKtAN4("0").SetKtAN5("0").SetText("Дневна");
    return l.Sud();
}

// One head, two rows and one posting per document into the tables of an array ("DbSysD.S_V?_DK"
// or "DbSysD.SYS_V?_D" with ? for D, R and S), in one transaction or a transaction per document.
void WriteDocuments(data::Database& db, const std::string& table, bool unitPerDocument) {
    namespace mp = ledger::manual_posting_rows;
    const auto named = [&table](char kind) {
        std::string t = table;
        t[t.find('?')] = kind;
        return t;
    };
    auto vd = db.Prepare("INSERT INTO " + named('D') +
                         " (Godina, Mesec, NED, SAR1, SAR2, NDoc, DataSch, SPOT) VALUES (2026, 7, "
                         "?1, ?2, ?2, '1', '2026-07-15', 1)");
    auto vr = db.Prepare("INSERT INTO " + named('R') +
                         " (Godina, Mesec, NED, SAR1, SAR2, SARN, BelR, SUD) VALUES (2026, 7, ?1, "
                         "?2, ?2, ?3, ?4, ?5)");
    auto vs = db.Prepare("INSERT INTO " + named('S') +
                         " (Godina, Mesec, NED, SAR1, SAR2, SARN, NStat, DtSm, KtSm, SumDt, SumKt) "
                         "VALUES (2026, 7, ?1, ?2, ?2, 2, 1, '411', '702', 12, 12)");
    const std::string head = RowValues(true), line = RowValues(false);
    std::unique_ptr<data::Transaction> all;
    if (!unitPerDocument)
        all = std::make_unique<data::Transaction>(db);
    for (int i = 1; i <= kDocuments; ++i) {
        std::unique_ptr<data::Transaction> one;
        if (unitPerDocument)
            one = std::make_unique<data::Transaction>(db);
        vd.Reset();
        vd.Bind({ledger::kManualPostingNed, i});
        vd.Run();
        for (int n = 1; n <= 2; ++n) {
            vr.Reset();
            vr.Bind({ledger::kManualPostingNed, i, n,
                     n == 1 ? mp::HeadWriter().TipRec() : mp::PostingWriter().TipRec(),
                     n == 1 ? head : line});
            vr.Run();
        }
        vs.Reset();
        vs.Bind({ledger::kManualPostingNed, i});
        vs.Run();
        if (one)
            one->Commit();
    }
    if (all)
        all->Commit();
}

// The day's copies of firm A.
void FillDay(data::Database& db) {
    db.Execute("CREATE TABLE IF NOT EXISTS DbSysD.S_VR_DK AS SELECT * FROM DbSysD.SYS_VR_D "
               "WHERE 0");
    WriteDocuments(db, "DbSysD.S_V?_DK", false);
}

// The bare copy of the day's rows into files of the package's layout.
void BareExport(data::Database& db, const std::string& folder) {
    for (const auto& [file, source] : {std::pair{"bare_vd.db", "S_VD_DK"},
                                       {"bare_vr.db", "S_VR_DK"},
                                       {"bare_vs.db", "S_VS_DK"}}) {
        const std::string path = folder + "/" + file;
        std::filesystem::remove(path);
        db.Execute("ATTACH DATABASE ?1 AS bare", {path});
        db.Execute(std::string("CREATE TABLE bare.t AS SELECT * FROM DbSysD.") + source);
        db.Execute("DETACH DATABASE bare");
    }
}

// The package's rows written straight into the receiver's daily arrays, one transaction per
// document: its head, its two rows and its posting.
void BareImport(data::Database& db) {
    WriteDocuments(db, "DbSysD.SYS_V?_D", true);
}

} // namespace

int main() {
    testkit::TestServer server("bench-exchange-package");
    server.AddFirm(kFirmB, "Приемник");
    server.FirmExec("UPDATE DBSys.DayState SET State = '809', FirmaExport = 'True'");
    server.FirmExec("UPDATE DBSys.DayState SET State = '809', FirmaExport = 'True'", kFirmB);
    {
        auto a = server.OpenFirm();
        FillDay(a->Db());
    }
    const std::string folder = core::TempRoot() + "/pelva-bench-package";
    std::filesystem::create_directories(folder);
    ui::TestDriver driver;
    double exportBare = 0, exportOurs = 0, importBare = 0, importOurs = 0;
    {
        testkit::Workstation ws(server, testkit::Mode::Local);
        auto a = server.OpenFirm();
        const auto pair = benchutil::PairedMedians(
            3, [&] { BareExport(a->Db(), folder); }, [&] { exchange::BuildExportTables(folder); });
        exportBare = pair.Bare;
        exportOurs = pair.Ours;
    }
    {
        testkit::Workstation ws(server, testkit::Mode::Local,
                                {appserver::kAdminUserId, testkit::kAdminPassword, kFirmB});
        auto b = server.OpenFirm(kFirmB);
        const auto clear = [&] {
            data::Transaction t(b->Db());
            for (const char* table : {"SYS_VD_D", "SYS_VR_D", "SYS_VS_D"})
                b->Db().Execute(std::string("DELETE FROM DbSysD.") + table);
            t.Commit();
        };
        // The bare statements that write the same rows into the same arrays, each document in
        // its own transaction as the import saves it.
        importBare = benchutil::MedianSeconds(1, [&] { BareImport(b->Db()); });
        clear();
        importOurs = benchutil::MedianSeconds(
            1, [&] { exchange::ImportPackageDocuments(folder, false, true); });
    }
    std::printf("%10s %12s %12s %8s\n", "", "bare ms", "package ms", "ratio");
    std::printf("%10s %12.1f %12.1f %8.2f\n", "export", exportBare * 1000, exportOurs * 1000,
                exportOurs / exportBare);
    std::printf("%10s %12.1f %12.1f %8.2f\n", "import", importBare * 1000, importOurs * 1000,
                importOurs / importBare);
    std::printf("documents: %d\n", kDocuments);
    std::filesystem::remove_all(folder);
    return 0;
}
