// The warehouse card on a catalogue of 10,000 warehouses opened as the menu opens it (the card
// window with its dataset, the MOL's name and the units list), in local and in server mode,
// beside a bare sqlite3_step loop over the SELECT of Skld that keeps every cell. Prints the
// medians and the ratio.
#include <cstdio>
#include <string>

#include "bench/BareRows.h"
#include "bench/BenchUtil.h"
#include "catalogs/TFmKart_Skld.h"
#include "platform/data/Database.h"
#include "platform/data/Session.h"
#include "platform/ui/TestDriver.h"
#include "testing/TestServer.h"
#include "testing/Workstation.h"

namespace {

constexpr int kWarehouses = 10000;
const char* kSql = "SELECT * FROM DBKart.Skld ORDER BY Id";

int CardOpen() {
    auto card = ui::MakeForm<catalogs::TFmKart_Skld>();
    card->Show();
    const int rows = card->CDSKart.RecordCount();
    card->Close();
    return rows;
}

} // namespace

int main() {
    ui::TestDriver driver;
    testkit::TestServer server("bench-warehouse-card");
    server.FirmExec("INSERT OR IGNORE INTO DBKart.Mol (Id, Text_Text) VALUES ('7', 'Петър Петров');"
                    "WITH RECURSIVE n(i) AS (SELECT 2 UNION ALL SELECT i + 1 FROM n WHERE i < " +
                    std::to_string(kWarehouses + 1) +
                    ") INSERT INTO DBKart.Skld (Id, Text_Text, IdMol, MOL, Lock, Mat, Stock, "
                    "GP, MPS) SELECT i, 'Склад за готова продукция ' || i, '7', "
                    "'Петър Петров', 0, 1, 1, 0, 0 FROM n");
    auto firm = server.OpenFirm();
    sqlite3* handle = firm->Db().Handle();

    std::printf("%d warehouses\n", kWarehouses);
    for (const testkit::Mode mode : {testkit::Mode::Local, testkit::Mode::Server}) {
        testkit::Workstation ws(server, mode);
        const char* road = mode == testkit::Mode::Local ? "local mode" : "server mode";
        int loaded = 0;
        const auto pair = benchutil::PairedMedians(
            5, [&] { benchutil::BareLoad(handle, kSql); }, [&] { loaded = CardOpen(); });
        benchutil::PrintPair(road, "sqlite3_step", "warehouse card", pair);
        if (loaded < kWarehouses)
            std::printf("the warehouse card read %d rows\n", loaded);
    }
    return 0;
}
