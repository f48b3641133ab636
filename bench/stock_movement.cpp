// The movement of a stock account (DvijMat's build) for months 1 to 12 over 200,000 balance
// positions (10,000 articles in 20 warehouses, half of them in each array, quantities and
// values), beside one grouped statement summing the same rows per warehouse and article run bare
// on SQLite. Prints the medians, their ratio and the rows of the movement.
#include <cstdio>
#include <string>

#include "bench/BenchUtil.h"
#include "platform/data/Database.h"
#include "platform/data/MemTable.h"
#include "platform/data/Session.h"
#include "reports/stock/posting/MaterialMovementOperation.h"
#include "testing/TestServer.h"

namespace {

constexpr int kArticles = 10000;
constexpr int kWarehouses = 20;

std::string Article(int i) {
    return std::to_string(100000 + i);
}

void Fill(data::Session& firm) {
    data::Database& db = firm.Db();
    data::Transaction t(db);
    for (int w = 1; w <= kWarehouses; ++w)
        db.Execute("INSERT OR REPLACE INTO DBKart.Skld (Id, Text_Text) VALUES (?, ?)",
                   {std::to_string(w), "Склад " + std::to_string(w)});
    for (int a = 0; a < kArticles; ++a)
        db.Execute("INSERT OR REPLACE INTO DBKart.Mat (Id, Text_Text, Gr, FirstMr) VALUES "
                   "(?, ?, ?, '1')",
                   {Article(a), "Артикул " + Article(a), std::to_string(a % 50)});
    for (const char* table :
         {"DbSysA.S_AMK_A", "DbSysD.S_AMK_D", "DbSysA.S_AMS_A", "DbSysD.S_AMS_D"}) {
        const bool archive = std::string(table).back() == 'A';
        auto st = db.Prepare(std::string("INSERT INTO ") + table +
                             " (Godina, Smetka, An1, An2, DtNach, DtM1, KtM2, DtM3, KtM12) "
                             "VALUES (2026, '302', ?, ?, ?, ?, ?, ?, ?)");
        for (int w = 1; w <= kWarehouses; ++w) {
            if ((w % 2 == 1) != archive)
                continue;
            for (int a = 0; a < kArticles; ++a) {
                st.Bind({data::Value(std::to_string(w)), data::Value(Article(a)),
                         data::Value(10.0 + a % 7), data::Value(2.5), data::Value(1.25),
                         data::Value(0.5), data::Value(0.25)});
                st.Run();
                st.Reset();
            }
        }
    }
    t.Commit();
}

// The same rows summed per warehouse and article in one statement.
std::string Grouped() {
    std::string columns = "DtNach, KtNach", sums = "SUM(DtNach), SUM(KtNach)";
    for (int m = 1; m <= 12; ++m) {
        const std::string n = std::to_string(m);
        columns += ", DtM" + n + ", KtM" + n;
        sums += ", SUM(DtM" + n + "), SUM(KtM" + n + ")";
    }
    std::string parts;
    for (const char* table :
         {"DbSysA.S_AMK_A", "DbSysD.S_AMK_D", "DbSysA.S_AMS_A", "DbSysD.S_AMS_D"}) {
        if (!parts.empty())
            parts += " UNION ALL ";
        parts += std::string("SELECT An1, An2, ") + columns + " FROM " + table +
                 " WHERE Godina = 2026 AND Smetka = '302'";
    }
    return "SELECT An1, An2, " + sums + " FROM (" + parts + ") GROUP BY An1, An2";
}

} // namespace

int main() {
    testkit::TestServer server("bench-stock-movement");
    auto firm = server.OpenFirm();
    Fill(*firm);
    stock::MovementRequest r;
    r.Year = 2026;
    r.MonthFrom = 1;
    r.MonthTo = 12;
    r.Account = "302";
    const std::string grouped = Grouped();
    std::size_t rows = 0;
    const auto pair = benchutil::PairedMedians(
        7,
        [&] {
            auto st = firm->Db().Prepare(grouped);
            while (st.Step()) {
            }
        },
        [&] {
            auto movement = stock::BuildMaterialMovementRows(*firm, r);
            rows = movement ? static_cast<std::size_t>(movement->RecordCount()) : 0;
        });
    std::printf("%12s %12s %8s %8s\n", "grouped ms", "movement ms", "ratio", "rows");
    std::printf("%12.1f %12.1f %8.2f %8zu\n", pair.Bare * 1000, pair.Ours * 1000, pair.Ratio, rows);
    return 0;
}
