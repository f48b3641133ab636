// The asset card on a register of 100,000 assets opened as the menu opens it (the card window
// with its dataset, units and names), in local and in server mode, beside a bare sqlite3_step
// loop over the SELECT of DA_Main that keeps every cell. Prints the medians and the ratio.
#include <cstdio>
#include <string>

#include "assets/TFmKart_DA.h"
#include "bench/BareRows.h"
#include "bench/BenchUtil.h"
#include "platform/data/Database.h"
#include "platform/data/Session.h"
#include "platform/ui/TestDriver.h"
#include "testing/TestServer.h"
#include "testing/Workstation.h"

namespace {

constexpr int kAssets = 100000;
const char* kSql = "SELECT * FROM DBKart.DA_Main ORDER BY INV_N";

int CardOpen() {
    auto card = ui::MakeForm<assets::TFmKart_DA>();
    card->Show();
    const int rows = card->CDSKart.RecordCount();
    card->Close();
    return rows;
}

} // namespace

int main() {
    ui::TestDriver driver;
    testkit::TestServer server("bench-assets-card");
    server.FirmExec(
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " +
        std::to_string(kAssets) +
        ") INSERT INTO DBKart.DA_Main (INV_N, Ime, EKOS, Fabr_N, Zveno_ID, Mol_ID, Bal_smetka, "
        "BalSmVar, Miarka_ID, Broi, PStoin, Nabr_Amort, DanNormaID, Prezerv, Data_PV, Godina_PV, "
        "AmSmetka, RazAmorSm, Gr, FirmaID) SELECT i, 'Машина за обработка на метал ' || i, "
        "'2' || (i % 9), 'FN-' || printf('%08d', i), (i % 30), (i % 50), '2041', 'V1', '1', 1, "
        "1000 + i, 0, (i % 6) + 1, 0, '2020-01-15', 2020, '2414', '6030', (i % 10), 1 FROM n");
    auto firm = server.OpenFirm();
    sqlite3* handle = firm->Db().Handle();

    std::printf("%d assets\n", kAssets);
    for (const testkit::Mode mode : {testkit::Mode::Local, testkit::Mode::Server}) {
        testkit::Workstation ws(server, mode);
        const char* road = mode == testkit::Mode::Local ? "local mode" : "server mode";
        int loaded = 0;
        const auto pair = benchutil::PairedMedians(
            5, [&] { benchutil::BareLoad(handle, kSql); }, [&] { loaded = CardOpen(); });
        benchutil::PrintPair(road, "sqlite3_step", "asset card", pair);
        if (loaded != kAssets)
            std::printf("the asset card read %d rows\n", loaded);
    }
    return 0;
}
