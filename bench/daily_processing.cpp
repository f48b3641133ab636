// The daily processing on archives of 10,000 and 100,000 documents (heads, rows, postings,
// journal lines and turnovers), each with days of 1 % of the documents and, on the larger
// archive, days as small as the smaller archive's: the copy step and the accumulation timed
// separately, the first copy (which takes the archive whole) apart from the later days'.
// With --day N [archive]: one day of N documents processed in one transaction each step, then
// an import of N card rows in one transaction: the peak memory of each, and the sizes the
// firm's commit files and logs keep after it.
// With --import [turns [rows]]: an import of 100,000 and of 1,000,000 card rows in one transaction
// beside a row of DBSys, through the firm's connection (commit records kept) and through a plain
// connection to the same files, in turns: time, processor time, peak memory and ratios. The
// cards commit before DBSys; the same rows written into the day's file (DbSysD), which commits
// after it, are printed too, and a package's import: half the rows into DBSys, half into the day.
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "bench/BenchUtil.h"
#include "ledger/posting/LedgerOperations.h"
#include "platform/core/Paths.h"
#include "platform/core/Text.h"
#include "platform/data/Database.h"
#include "platform/data/Migrations.h"
#include "platform/data/Session.h"
#include "server/api/CallContext.h"
#include "server/api/FirmSession.h"

namespace {

class BenchFirm : public server::FirmSession {
public:
    BenchFirm(data::Session& db, const server::TableWriteRights& writes)
        : db_(db), writes_(writes) {}
    data::Session& Data() override { return db_; }
    void CheckTableChange(const std::string& operation, server::TableKind kind,
                          const std::string& alias, const std::string& table) override {
        writes_.WholeTables().Check(operation, kind, db_, server::CallContext{}, alias, table);
    }
    bool IsAdmin() override { return true; }

private:
    data::Session& db_;
    const server::TableWriteRights& writes_;
};

// Documents from..to (SAR1) of the array with suffix s: a head, three rows, two postings, four
// journal lines (numbered within account and month after `no`), and the turnovers of the day.
void Documents(data::Database& d, const char* s, long from, long to) {
    const std::string range = "WITH RECURSIVE n(i) AS (SELECT " + std::to_string(from) +
                              " UNION ALL SELECT i + 1 FROM n WHERE i < " + std::to_string(to) +
                              ") ";
    const std::string sfx = s;
    d.Execute(range + "INSERT INTO DbSys" + sfx + ".SYS_VD_" + sfx +
              " (Godina, Mesec, NED, SAR1, SAR2, NDoc, DataDoc, DataSch, KWidDoc, StopOp, DataW,"
              " TimeW) SELECT 2019, 1 + i % 12, 1, i, i, printf('%010d', i), '2019-03-15',"
              " '2019-03-15', 1, 'Продажба на стоки по фактура ' || i, '2019-03-15', '10:00:00'"
              " FROM n");
    d.Execute(range + ", r(k) AS (VALUES (1), (2), (3)) INSERT INTO DbSys" + sfx + ".SYS_VR_" +
              sfx +
              " (Godina, Mesec, NED, SAR1, SAR2, SARN, BelR, SUD) SELECT 2019, 1 + i % 12, 1, i,"
              " i, k, 1, printf('%d|Стока %d|бр.|%d|12.50|20|%d', k, i % 977, k, i) FROM n, r");
    d.Execute(range + ", r(k) AS (VALUES (1), (2)) INSERT INTO DbSys" + sfx + ".SYS_VS_" + sfx +
              " (Godina, Mesec, NED, SAR1, SAR2, SARN, NStat, DtSm, DtAN1, SumDt, KtSm, SumKt,"
              " Text) SELECT 2019, 1 + i % 12, 1, i, i, k, 1, '411', printf('%d', i % 500),"
              " 37.5, CASE k WHEN 1 THEN '702' ELSE '4532' END, 37.5, 'Фактура ' || i FROM n, r");
    // Journal lines numbered by their document within (account, client, month).
    d.Execute(range +
              ", r(k, Sm, An) AS (VALUES (1, '411', 1), (2, '702', 0), (3, '411', 1),"
              " (4, '4532', 0)) INSERT INTO DbSys" +
              sfx + ".S_MST_" + sfx +
              " (Smetka, An1, Godina, Mesec, \"No\", NED, NDoc, SAR1, SAR2, SARN, NStat, SumDt,"
              " SumKt, KorSm, DataDoc) SELECT Sm, CASE An WHEN 1 THEN printf('%d', i % 500) ELSE"
              " '' END, 2019, 1 + i % 12, i * 4 + k, 1, printf('%010d', i), i, i, (k + 1) / 2,"
              " 1, 37.5, 0, '702', '2019-03-15' FROM n, r");
    d.Execute(range + "INSERT INTO DbSys" + sfx + ".S_OV_" + sfx +
              " (Godina, Smetka, BelS, DtM3, KtM3) SELECT 2019, printf('%d', 400 + i % 300), 0,"
              " 75, 75 FROM n WHERE true ON CONFLICT DO UPDATE SET DtM3 = DtM3 + 75");
    d.Execute(range + "INSERT INTO DbSys" + sfx + ".S_AMS_" + sfx +
              " (Godina, Smetka, An1, BelS, DtM3) SELECT 2019, '411', printf('%d', i % 500), 0,"
              " 75 FROM n WHERE true ON CONFLICT DO UPDATE SET DtM3 = DtM3 + 75");
    d.Execute(range + "INSERT INTO DbSys" + sfx + ".S_GK_" + sfx +
              " (Godina, Smetka, KorSm, BelS, DtM3) SELECT 2019, '411', printf('%d', 700 + i %"
              " 50), 0, 75 FROM n WHERE true ON CONFLICT DO UPDATE SET DtM3 = DtM3 + 75");
}

double Seconds(const std::function<void()>& f) {
    const auto a = std::chrono::steady_clock::now();
    f();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - a).count();
}

// The firm's tables made and the day open for processing (state 800).
data::Database& DayReady(data::Session& session) {
    data::ApplyRegisteredMigrations(session);
    data::Database& d = session.Db();
    d.Execute("CREATE TABLE DBSys.DayState (State VARCHAR(10), FirmaExport VARCHAR(10))");
    d.Execute("INSERT INTO DBSys.DayState VALUES ('800', 'False')");
    return d;
}

void Year(long documents, const std::vector<long>& days) {
    static std::atomic<int> n{0};
    const std::string dir = core::TempRoot() + "/pelva-bench-daily-" + std::to_string(::getpid()) +
                            "-" + std::to_string(n++);
    std::filesystem::remove_all(dir);
    {
        data::Session session(dir);
        data::Database& d = DayReady(session);
        Documents(d, "A", 1, documents);
        server::TServerMethods1Registry ops;
        server::TableWriteRights writes;
        ledger::RegisterDailyAccumulation(ops, writes);
        BenchFirm firm(session, writes);
        auto run = [&] {
            server::CallContext ctx;
            ctx.FirmId = 1;
            if (ops.Dispatch(ctx, firm, "NatrupDayToArh", {net::WireValue(true)}).at(0) !=
                net::WireValue(true)) {
                std::fprintf(stderr, "the daily processing failed\n");
                std::exit(1);
            }
        };
        long next = documents + 1;
        bool first = true;
        for (const long day : days) {
            Documents(d, "D", next, next + day - 1);
            next += day;
            d.Execute("UPDATE DBSys.DayState SET State = '800'");
            const double copy = Seconds(run);
            const double add = Seconds(run);
            std::printf("%7ld documents, day of %5ld: copy %7.3f s%s, accumulation %7.3f s\n",
                        documents, day, copy, first ? " (whole, first)" : "               ", add);
            first = false;
        }
    }
    std::filesystem::remove_all(dir);
}

// The process's peak resident memory in MB since the last ResetPeak.
double PeakMb() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0)
            return std::atof(line.c_str() + 6) / 1024.0;
    return 0;
}

void ResetPeak() {
    std::ofstream("/proc/self/clear_refs") << "5";
}

double FileMb(const std::string& path) {
    std::error_code ec;
    const auto n = std::filesystem::file_size(path, ec);
    return ec ? 0.0 : static_cast<double>(n) / (1024.0 * 1024.0);
}

// The firm's commit file, its log and the logs of the archive and the day, and the record files
// left beside them.
void PrintFiles(const std::string& dir) {
    std::printf("  Commits.db %.1f MB, Commits.db-wal %.1f MB; DbSysA.db %.1f MB, DbSysA.db-wal "
                "%.1f MB, DbSysD.db-wal %.1f MB, DBSys.db-wal %.1f MB, DBKart.db-wal %.1f MB",
                FileMb(dir + "/Commits.db"), FileMb(dir + "/Commits.db-wal"),
                FileMb(dir + "/DbSysA.db"), FileMb(dir + "/DbSysA.db-wal"),
                FileMb(dir + "/DbSysD.db-wal"), FileMb(dir + "/DBSys.db-wal"),
                FileMb(dir + "/DBKart.db-wal"));
    int left = 0;
    for (const auto& e : std::filesystem::directory_iterator(dir))
        left += e.path().filename().string().rfind("Commits.db-redo-", 0) == 0;
    std::printf("; record files left %d\n", left);
}

// One day of `day` documents over an archive of `archive`: each step of the processing with its
// time and peak memory, then the files.
void Day(long day, long archive) {
    const std::string dir = core::TempRoot() + "/pelva-bench-day-" + std::to_string(::getpid());
    std::filesystem::remove_all(dir);
    {
        data::Session session(dir);
        data::Database& d = DayReady(session);
        if (archive > 0)
            Documents(d, "A", 1, archive);
        Documents(d, "D", archive + 1, archive + day);
        for (const char* alias : {"DBSys", "DbSysA", "DbSysD"})
            d.ExecuteScript(std::string("PRAGMA ") + alias + ".wal_checkpoint(TRUNCATE)");
        server::TServerMethods1Registry ops;
        server::TableWriteRights writes;
        ledger::RegisterDailyAccumulation(ops, writes);
        BenchFirm firm(session, writes);
        const double before = PeakMb();
        std::printf("day of %ld documents over an archive of %ld; %.0f MB before the processing\n",
                    day, archive, before);
        for (const char* step : {"copy", "accumulation"}) {
            ResetPeak();
            bool ok = false;
            const double s = Seconds([&] {
                server::CallContext ctx;
                ctx.FirmId = 1;
                ok = ops.Dispatch(ctx, firm, "NatrupDayToArh", {net::WireValue(true)}).at(0) ==
                     net::WireValue(true);
            });
            const auto state = d.QueryValue("SELECT State FROM DBSys.DayState").AsString();
            std::printf("  %-12s %s in %7.2f s, peak memory %7.1f MB, state %s\n", step,
                        ok ? "done  " : "FAILED", s, PeakMb(), state.c_str());
            PrintFiles(dir);
        }
        // An import of as many card rows in one transaction beside a row of another file: the
        // cards commit first, so the record holds only the other file's row.
        d.Execute("CREATE TABLE DBKart.BenchImport (Code INTEGER PRIMARY KEY, Name TEXT, Note "
                  "TEXT, Price REAL)");
        ResetPeak();
        const double s = Seconds([&] {
            data::Transaction t(d);
            d.Execute("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " +
                      std::to_string(day) +
                      ") INSERT INTO DBKart.BenchImport SELECT i, 'Стока ' || i, printf('%0400d', "
                      "i), i * 0.37 FROM n");
            d.Execute("UPDATE DBSys.DayState SET FirmaExport = 'True'");
            t.Commit();
        });
        std::printf("  import of %ld rows in %7.2f s, peak memory %7.1f MB\n", day, s, PeakMb());
        PrintFiles(dir);
        std::printf("  archive: %s heads, %s journal lines\n",
                    d.QueryValue("SELECT count(*) FROM DbSysA.SYS_VD_A").AsString().c_str(),
                    d.QueryValue("SELECT count(*) FROM DbSysA.S_MST_A").AsString().c_str());
    }
    std::filesystem::remove_all(dir);
}

double CpuSeconds() {
    struct rusage ru {};
    ::getrusage(RUSAGE_SELF, &ru);
    return static_cast<double>(ru.ru_utime.tv_sec + ru.ru_stime.tv_sec) +
           static_cast<double>(ru.ru_utime.tv_usec + ru.ru_stime.tv_usec) / 1e6;
}

struct Cost {
    double Wall = 0, Cpu = 0, PeakMb = 0;
};

// One import of `rows` rows into `alias` with a change of DBSys in one transaction on `d`.
Cost Import(data::Database& d, const std::string& alias, long rows) {
    ResetPeak();
    const double cpu = CpuSeconds();
    Cost c;
    const auto files = core::Split(alias, '+');
    c.Wall = Seconds([&] {
        data::Transaction t(d);
        for (const auto& file : files)
            d.Execute("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " +
                      std::to_string(rows / static_cast<long>(files.size())) + ") INSERT INTO " +
                      file +
                      ".BenchImport SELECT i, 'Стока ' || i, printf('%0400d', i), i * 0.37 FROM n");
        d.Execute("UPDATE DBSys.DayState SET FirmaExport = 'True'");
        t.Commit();
    });
    c.Cpu = CpuSeconds() - cpu;
    c.PeakMb = PeakMb();
    return c;
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// The import through the firm's connection and through a plain one on the same files, in turns.
void Imports(const std::string& alias, long rows, int turns) {
    const std::string dir = core::TempRoot() + "/pelva-bench-import-" + std::to_string(::getpid());
    std::filesystem::remove_all(dir);
    {
        data::Session session(dir);
        data::Database& d = DayReady(session);
        for (const auto& file : core::Split(alias, '+'))
            d.Execute("CREATE TABLE " + file +
                      ".BenchImport (Code INTEGER PRIMARY KEY, Name TEXT, Note TEXT, Price REAL)");
        data::Database bare(dir + "/Bare.db");
        for (const char* a : {"DbSysA", "DBKart", "DBSys", "DbSysD"})
            bare.Attach(session.FilePath(a), a);
        auto empty = [&] {
            for (const auto& file : core::Split(alias, '+'))
                bare.Execute("DELETE FROM " + file + ".BenchImport");
            for (const char* a : {"DBKart", "DBSys", "DbSysA", "DbSysD"})
                bare.ExecuteScript(std::string("PRAGMA ") + a + ".wal_checkpoint(TRUNCATE)");
        };
        std::vector<double> wall, cpu, peakPlain, peakKept, wallRatio, cpuRatio;
        for (int turn = 0; turn < turns; ++turn) {
            // Each first in turn, so that what one leaves to the disk falls on both alike.
            Cost plain, kept;
            for (const bool records : {turn % 2 == 1, turn % 2 == 0}) {
                empty();
                (records ? kept : plain) = Import(records ? d : bare, alias, rows);
            }
            wall.push_back(plain.Wall);
            cpu.push_back(plain.Cpu);
            peakPlain.push_back(plain.PeakMb);
            peakKept.push_back(kept.PeakMb);
            wallRatio.push_back(kept.Wall / plain.Wall);
            cpuRatio.push_back(kept.Cpu / plain.Cpu);
        }
        std::printf("import of %7ld rows into %-6s (%d turns): without records %6.2f s, processor "
                    "%6.2f s; records kept / without: time %.2f, processor %.2f; peak memory %.1f "
                    "MB without, %.1f MB kept\n",
                    rows, alias.c_str(), turns, Median(wall), Median(cpu), Median(wallRatio),
                    Median(cpuRatio), Median(peakPlain), Median(peakKept));
        PrintFiles(dir);
    }
    std::filesystem::remove_all(dir);
}

} // namespace

int main(int argc, char** argv) {
    if (argc >= 2 && std::string(argv[1]) == "--import") {
        const int turns = argc >= 3 ? std::atoi(argv[2]) : 5;
        // --import turns rows: one size only.
        std::vector<long> sizes = {100000L, 1000000L};
        if (argc >= 4)
            sizes = {std::atol(argv[3])};
        for (const char* alias : {"DBKart", "DbSysD", "DBSys+DbSysD"})
            for (const long rows : sizes)
                Imports(alias, rows, turns);
        return 0;
    }
    if (argc >= 3 && std::string(argv[1]) == "--day") {
        Day(std::atol(argv[2]), argc >= 4 ? std::atol(argv[3]) : 0);
        return 0;
    }
    Year(10000, {100, 100, 100, 100});
    Year(100000, {1000, 1000, 1000, 1000, 100, 100, 100});
    return 0;
}
