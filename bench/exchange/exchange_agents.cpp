// The agents' customer file (Klienti.csv) of 50,000 customers of one group, 20,000 of them with
// a branch, read through the server, built and uploaded into the agent's folder of a loopback
// FTP server in local mode, beside the bare SELECT of the same rows. Prints the medians and
// their ratio.
#include <cstdio>
#include <filesystem>
#include <string>

#include "bench/BenchUtil.h"
#include "common/Settings.h"
#include "exchange/agents/AgentExport.h"
#include "platform/core/SettingsStore.h"
#include "platform/data/Database.h"
#include "platform/data/Session.h"
#include "testing/FirmSettings.h"
#include "testing/ReportTestUtil.h"
#include "testing/TestServer.h"
#include "testing/Workstation.h"
#include "testing/servers/LocalFtpServer.h"

namespace {

// Fill numbers the customers 100000 to 149999 and gives the first 20,000 of them one branch each,
// so it adds 70,000 rows in all.
constexpr int kCustomers = 50000;
constexpr int kBranches = 20000;

// One transaction and two prepared statements serve all the inserts, so SQLite parses each text
// once and commits once rather than per row.
void Fill(data::Database& db) {
    data::Transaction t(db);
    // ?1 is bound once and used three times: as the id, in the name and as BulStat. Grupa '3' must
    // agree with the WHERE of the bare SELECT and with the folder 3/in made in main.
    auto c = db.Prepare("INSERT OR REPLACE INTO DBKart.Klienty (Id, Text_Text, Grupa, Sity, Addr,"
                        " BulStat, PriceList) VALUES (?1, 'Клиент ' || ?1, '3', 'Варна',"
                        " 'ул. Морска 4', ?1, '1')");
    auto b = db.Prepare("INSERT INTO DBKart.Podelenia (CuId, Id, Text_Text, FAddr) VALUES (?1, '1',"
                        " 'Обект', 'ул. Клон 1')");
    for (int i = 0; i < kCustomers; ++i) {
        // Each id has six digits, so the text order of ORDER BY is also the numeric order.
        const std::string id = std::to_string(100000 + i);
        // A SQLite statement that has been stepped must be reset before new values can be bound to
        // it.
        c.Reset();
        c.Bind({data::Value(id)});
        c.Step();
        if (i < kBranches) {
            b.Reset();
            b.Bind({data::Value(id)});
            b.Step();
        }
    }
    t.Commit();
}

} // namespace

int main() {
    testkit::LocalFtpServer ftp;
    // The folder is made on disk before the export runs; its first part is the customers' group,
    // and the finished file is looked up there at the end.
    std::filesystem::create_directories(std::filesystem::path(ftp.Dir()) / "3/in");
    testkit::TestServer server("bench-exchange-agents");
    {
        // The inner block ends this session once the rows are in, before the settings are written
        // and the workstation starts.
        auto firm = server.OpenFirm();
        Fill(firm->Db());
    }
    // The four settings differ only in their last number: 1 is the host, 2 the port, 3 the user
    // and 4 the password of the loopback server. The port is known only once that server is up.
    testkit::SetFirmSetting(server, 5, 50, 558, 1, "127.0.0.1");
    testkit::SetFirmSetting(server, 5, 50, 558, 2, std::to_string(ftp.Port()));
    testkit::SetFirmSetting(server, 5, 50, 558, 3, ftp.Settings().User);
    testkit::SetFirmSetting(server, 5, 50, 558, 4, ftp.Settings().Password);
    reporttest::TempDir dir;
    // SetRegSettingsStore is handed the address of this local store, so the store must outlive its
    // use and the pointer is cleared before main returns.
    core::SettingsStore store(dir.File("registry.ini"));
    common::SetRegSettingsStore(&store);
    testkit::Workstation ws(server, testkit::Mode::Local);
    exchange::AgentExportBlocks blocks;
    blocks.Customers = true;
    auto firm = server.OpenFirm();
    data::Database& db = firm->Db();
    long bareRows = 0;
    const auto pair = benchutil::PairedMedians(
        3,
        [&] {
            // The LEFT JOIN keeps the customers that have no limit row. The rows are stepped
            // through without reading a column.
            auto st = db.Prepare("SELECT kl.*, lm.\"Limit\" FROM DBKart.Klienty kl LEFT JOIN"
                                 " DBKart.ZUQLimit_Kart lm ON lm.Cust = kl.Id WHERE kl.Grupa = '3'"
                                 " ORDER BY kl.Id");
            auto br = db.Prepare("SELECT * FROM DBKart.Podelenia ORDER BY CuId, Id");
            // Zeroed in each run, so the printed count belongs to one run and not to the sum of
            // the repetitions.
            bareRows = 0;
            while (st.Step())
                ++bareRows;
            while (br.Step())
                ++bareRows;
        },
        [&] {
            // The settings are read inside the timed body and count towards the export. Messages
            // go to stderr, which keeps them out of the printed table.
            exchange::RunAgentExport(
                exchange::ReadAgentExportSettings({}, "no"), blocks,
                [](const std::string& m) { std::fprintf(stderr, "%s\n", m.c_str()); });
        });
    // file_size throws when the file does not exist, so a bench in which no run delivered it ends
    // here without printing figures.
    const auto size =
        std::filesystem::file_size(std::filesystem::path(ftp.Dir()) / "3/in/Klienti.csv");
    common::SetRegSettingsStore(nullptr);
    std::printf("%12s %12s %8s %10s %12s\n", "bare ms", "export ms", "ratio", "rows", "file bytes");
    std::printf("%12.1f %12.1f %8.2f %10ld %12ju\n", pair.Bare * 1000, pair.Ours * 1000, pair.Ratio,
                bareRows, static_cast<std::uintmax_t>(size));
    return 0;
}
