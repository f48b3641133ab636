// The customers card file of 100,000 rows opened as the card window opens it (the server's
// card fetch and the workstation's decoding), in local and in server mode, beside a bare
// sqlite3_step loop that keeps the same rows in column form (one buffer of cells per column,
// the texts of a column in one string). Prints the medians and the ratio of each turn, and each
// side's peak memory: in a child of its own in local mode, as the rise of the process's resident
// memory in server mode.
#include <cstdio>
#include <functional>
#include <malloc.h>
#include <string>
#include <vector>

#include "bench/BareRows.h"
#include "bench/BenchUtil.h"
#include "catalogs/KartRows.h"
#include "platform/data/Database.h"
#include "platform/data/Session.h"
#include "testing/TestServer.h"
#include "testing/Workstation.h"

namespace {

constexpr int kCustomers = 100000;
const char* kSql = "SELECT * FROM DBKart.Klienty ORDER BY Id";

int CardLoad() {
    catalogs::KartRows rows;
    rows.SetTable("DBKart", "Klienty");
    rows.Open();
    return rows.RecordCount();
}

} // namespace

int main() {
    testkit::TestServer server("bench-card-file");
    server.FirmExec(
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " +
        std::to_string(kCustomers) +
        ") INSERT INTO DBKart.Klienty (Id, Text_Text, Grupa, Sity, Strana, Addr, telefon, banka, "
        "bankCode, BCode, Molfakt, DanN, BulStat, SrokPL, PartFL, ProcentTo, DDSSM) SELECT "
        "printf('%06d', i), 'Търговска фирма Клиент ' || i || ' ЕООД', '1' || (i % 20), "
        "'София', 'България', 'ул. Граф Игнатиев ' || (i % 300) || ', ет. 2', "
        "'02 98' || printf('%05d', i), 'Обединена българска банка', 'UBBSBGSF', "
        "'BG80BNBG96611020345678', 'Иван Петров', 'BG' || (100000000 + i), "
        "(100000000 + i), 30, 0, 0.0, '4531' FROM n");
    auto firm = server.OpenFirm();
    sqlite3* handle = firm->Db().Handle();

    std::printf("%d customers\n", kCustomers);
    for (const testkit::Mode mode : {testkit::Mode::Local, testkit::Mode::Server}) {
        testkit::Workstation ws(server, mode);
        const char* road = mode == testkit::Mode::Local ? "local mode" : "server mode";
        int loaded = 0;
        if (mode == testkit::Mode::Local) {
            // Measured before anything is timed, with the free heap given back, so that each
            // child's peak counts the pages its own work makes resident.
            auto peak = [](const std::function<void()>& work) {
                ::malloc_trim(0);
                return benchutil::PeakMegabytesInChild(work);
            };
            const double base = peak([] {});
            const double bare = peak([&] { benchutil::BareColumnLoad(handle, kSql); });
            const double ours = peak([&] { CardLoad(); });
            std::printf("%-36s %-28s %8.1f MB | %-26s %8.1f MB | ratio %.2f\n", road,
                        "bare column load", bare - base, "card file", ours - base,
                        (ours - base) / (bare - base));
        } else {
            // The server's threads do not follow a forked child: the process's own resident
            // memory is sampled while each side runs, the free heap given back before.
            auto rise = [](const std::function<void()>& work) {
                ::malloc_trim(0);
                return benchutil::PeakGrowthMegabytes(work);
            };
            rise([&] { CardLoad(); }); // the connection's first call and caches
            const double bare = rise([&] { benchutil::BareColumnLoad(handle, kSql); });
            const double ours = rise([&] { CardLoad(); });
            std::printf("%-36s %-28s %8.1f MB | %-26s %8.1f MB | ratio %.2f\n", road,
                        "bare column load (rise)", bare, "card file (rise)", ours, ours / bare);
        }
        const auto pair = benchutil::PairedMedians(
            5, [&] { benchutil::BareColumnLoad(handle, kSql); }, [&] { loaded = CardLoad(); });
        benchutil::PrintPair(road, "bare column load", "card file", pair);
        if (loaded != kCustomers)
            std::printf("the card file read %d rows\n", loaded);
    }
    return 0;
}
