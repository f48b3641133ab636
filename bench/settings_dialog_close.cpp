// The close of the settings dialog on a firm of 20,000 settings of which the opening wrote 50:
// the written keys read back by their bound numbers and compared with the snapshot, in local and
// in server mode, beside a bare sqlite3_step loop over the snapshot's SELECT of ASYS. Prints the
// medians and the ratio.
#include <cstdio>
#include <set>
#include <string>

#include "admin/settings/SettingsChanges.h"
#include "bench/BareRows.h"
#include "bench/BenchUtil.h"
#include "platform/data/Database.h"
#include "platform/data/Session.h"
#include "platform/ui/TestDriver.h"
#include "testing/TestServer.h"
#include "testing/Workstation.h"

namespace {

constexpr int kSettings = 20000;
constexpr int kWritten = 50;
const char* kSql = "SELECT VidRab, SubRab, Nomer, VidNastr, COALESCE(Nastr, '') FROM DBSys.ASYS "
                   "WHERE NOT (VidRab = 1 AND SubRab = 99 AND VidNastr = 1)";

} // namespace

int main() {
    ui::TestDriver driver;
    testkit::TestServer server("bench-settings-close");
    server.FirmExec("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " +
                    std::to_string(kSettings) +
                    ") INSERT OR IGNORE INTO DBSys.ASYS (VidRab, SubRab, Nomer, VidNastr, Nastr) "
                    "SELECT 77, i / 100, i % 100, 1, 'стойност ' || i FROM n");
    auto firm = server.OpenFirm();
    sqlite3* handle = firm->Db().Handle();

    admin::SettingsSnapshot snapshot;
    std::set<admin::SettingKey> written;
    for (int i = 0; i < kWritten; ++i) {
        const int n = i * (kSettings / kWritten);
        const admin::SettingKey k{77, n / 100, n % 100, 1};
        written.insert(k);
        snapshot[k.Text()] = "стойност " + std::to_string(n);
    }
    std::printf("%d settings, %d written\n", kSettings, kWritten);
    for (const testkit::Mode mode : {testkit::Mode::Local, testkit::Mode::Server}) {
        testkit::Workstation ws(server, mode);
        const char* road = mode == testkit::Mode::Local ? "local mode" : "server mode";
        std::size_t changes = 0;
        const auto pair = benchutil::PairedMedians(
            5, [&] { benchutil::BareLoad(handle, kSql); },
            [&] {
                changes = admin::SettingsChangeLines(snapshot, written,
                                                     admin::ReadStoredSettings(written))
                              .size();
            });
        benchutil::PrintPair(road, "sqlite3_step", "settings close", pair);
        if (changes != 0)
            std::printf("the close found %zu changes\n", changes);
    }
    return 0;
}
