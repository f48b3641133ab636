// The asset card on a register of 100,000 assets opened as the menu opens it (the card window
// with its dataset, units and names), in local and in server mode, beside a bare sqlite3_step
// loop over the SELECT of DA_Main that keeps every cell. Prints the medians and the ratio.
#include <sqlite3.h>

#include <cstdio>
#include <deque>
#include <string>
#include <variant>

#include "assets/TFmKart_DA.h"
#include "bench/BenchUtil.h"
#include "platform/data/Database.h"
#include "platform/data/Session.h"
#include "platform/ui/TestDriver.h"
#include "testing/TestServer.h"
#include "testing/Workstation.h"

namespace {

constexpr int kAssets = 100000;
const char* kSql = "SELECT * FROM DBKart.DA_Main ORDER BY INV_N";

using Cell = std::variant<std::monostate, std::int64_t, double, std::string>;

std::size_t BareLoad(sqlite3* db) {
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, kSql, -1, &st, nullptr);
    const int columns = sqlite3_column_count(st);
    std::deque<Cell> cells;
    std::size_t rows = 0;
    while (sqlite3_step(st) == SQLITE_ROW) {
        ++rows;
        for (int i = 0; i < columns; ++i) {
            switch (sqlite3_column_type(st, i)) {
            case SQLITE_INTEGER:
                cells.emplace_back(sqlite3_column_int64(st, i));
                break;
            case SQLITE_FLOAT:
                cells.emplace_back(sqlite3_column_double(st, i));
                break;
            case SQLITE_NULL:
                cells.emplace_back();
                break;
            default:
                cells.emplace_back(
                    std::string(reinterpret_cast<const char*>(sqlite3_column_text(st, i)),
                                static_cast<std::size_t>(sqlite3_column_bytes(st, i))));
            }
        }
    }
    sqlite3_finalize(st);
    return rows;
}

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
            5, [&] { BareLoad(handle); }, [&] { loaded = CardOpen(); });
        benchutil::PrintPair(road, "sqlite3_step", "asset card", pair);
        if (loaded != kAssets)
            std::printf("the asset card read %d rows\n", loaded);
    }
    return 0;
}
