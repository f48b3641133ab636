// The preliminary plan's server reads: 200 products exploded over 5 levels (two semi-products and
// two materials per recipe, three materials on the last level: 21,600 rows) level by level, then
// the stocks at a date of 50,000 articles in two warehouses, beside the bare reads of the same
// recipes (batch and lines per row, prepared) and one grouped SUM of the same balances. Prints
// the medians, their ratio and the rows.
#include <cstdio>
#include <string>
#include <vector>

#include "bench/BenchUtil.h"
#include "bench/StockFill.h"
#include "platform/core/DateTime.h"
#include "platform/data/Database.h"
#include "platform/data/Session.h"
#include "production/posting/PlanExplosion.h"
#include "testing/TestServer.h"

namespace {

constexpr int kProducts = 200;
constexpr int kLevels = 5;
constexpr int kArticles = 50000;
constexpr int kWarehouses = 2;

std::string Product(int p) {
    return "P-" + std::to_string(p);
}
std::string Semi(int p, int level, int i) {
    return "S-" + std::to_string(p) + "-" + std::to_string(level) + "-" + std::to_string(i);
}

void Fill(data::Session& firm) {
    data::Database& db = firm.Db();
    data::Transaction t(db);
    benchstock::FillCatalogues(db, "302", "M", kArticles, kWarehouses);
    benchstock::FillBalances(db, 2026, "302", kArticles, kWarehouses);
    auto head = db.Prepare("INSERT INTO DBProd.Recepti (IzdelieID, ReceptaID, Rec_Kol, Rec_Text) "
                           "VALUES (?, '1', 2, 'Рецепта')");
    auto line = db.Prepare("INSERT INTO DBProd.RecNeeds (IzdelieID, ReceptaID, NoRed, NeedId, "
                           "Need_KolBrutto) VALUES (?, '1', ?, ?, 1.5)");
    auto recipe = [&](const std::string& code, const std::vector<std::string>& needs) {
        head.Bind({data::Value(code)});
        head.Run();
        head.Reset();
        int no = 0;
        for (const auto& n : needs) {
            line.Bind({data::Value(code), data::Value(++no), data::Value(n)});
            line.Run();
            line.Reset();
        }
    };
    int material = 0;
    auto nextMaterial = [&] { return benchstock::Article(material++ % kArticles); };
    for (int p = 0; p < kProducts; ++p) {
        // The product and each semi-product of levels 1 to 4: two semi-products, two materials.
        for (int level = 0; level < kLevels; ++level) {
            const int count = level == 0 ? 1 : 1 << level;
            for (int i = 0; i < count; ++i) {
                const std::string code = level == 0 ? Product(p) : Semi(p, level, i);
                if (level + 1 < kLevels)
                    recipe(code, {Semi(p, level + 1, 2 * i), Semi(p, level + 1, 2 * i + 1),
                                  nextMaterial(), nextMaterial()});
                else
                    recipe(code, {nextMaterial(), nextMaterial(), nextMaterial()});
            }
        }
    }
    t.Commit();
}

// Every level exploded in one call each; the rows of all levels counted.
std::size_t ExplodeAll(data::Session& firm) {
    std::vector<production::ExplodeInput> level;
    for (int p = 0; p < kProducts; ++p)
        level.push_back({p, Product(p), "1", 10});
    std::size_t rows = 0;
    while (!level.empty()) {
        std::string refused;
        const auto lines = production::ExplodeLevel(firm, level, refused);
        rows += lines.size();
        level.clear();
        for (const auto& l : lines)
            if (l.HasRecipe)
                level.push_back({static_cast<std::int64_t>(level.size()), l.ID, "1", l.NKol});
    }
    return rows;
}

// The same recipes read bare: the batch and the lines of each row, level by level.
std::size_t BareReads(data::Session& firm) {
    data::Database& db = firm.Db();
    auto batch = db.Prepare("SELECT Rec_Kol FROM DBProd.Recepti WHERE IzdelieID = ? AND "
                            "ReceptaID = '1'");
    auto lines = db.Prepare("SELECT NeedID, Need_KolBrutto FROM DBProd.RecNeeds WHERE IzdelieID "
                            "= ? AND ReceptaID = '1' ORDER BY NoRed");
    std::vector<std::string> level;
    for (int p = 0; p < kProducts; ++p)
        level.push_back(Product(p));
    std::size_t rows = 0;
    while (!level.empty()) {
        std::vector<std::string> next;
        for (const auto& code : level) {
            batch.Bind({data::Value(code)});
            batch.Step();
            batch.Reset();
            lines.Bind({data::Value(code)});
            while (lines.Step()) {
                ++rows;
                const std::string id = lines.ColumnText(0);
                if (id.rfind("S-", 0) == 0)
                    next.push_back(id);
            }
            lines.Reset();
        }
        level.swap(next);
    }
    auto stock = db.Prepare("SELECT An2, SUM(DtNach + DtM1 - KtM2 + DtM3 - KtM12) FROM (SELECT * "
                            "FROM DbSysA.S_AMK_A UNION ALL SELECT * FROM DbSysD.S_AMK_D) WHERE "
                            "Godina = 2026 AND Smetka = '302' GROUP BY An2");
    while (stock.Step()) {
    }
    return rows;
}

} // namespace

int main() {
    testkit::TestServer server("bench-preliminary-plan");
    {
        auto firm = server.OpenFirm();
        Fill(*firm);
    }
    auto firm = server.OpenFirm();
    std::size_t bareRows = 0, rows = 0, stocked = 0;
    const auto pair = benchutil::PairedMedians(
        5, [&] { bareRows = BareReads(*firm); },
        [&] {
            rows = ExplodeAll(*firm);
            stocked =
                production::ReadPlanStockTables(*firm, core::EncodeDate(2026, 12, 31), "", "", "")
                    .Materials.size();
        });
    // The two halves of ours apart: the explosion, the stocks.
    const double explode = benchutil::MedianSeconds(5, [&] { ExplodeAll(*firm); });
    const double stocks = benchutil::MedianSeconds(5, [&] {
        production::ReadPlanStockTables(*firm, core::EncodeDate(2026, 12, 31), "", "", "");
    });
    std::printf("%10s %10s %8s %12s %10s %8s %8s %8s\n", "bare ms", "ours ms", "ratio",
                "explode ms", "stocks ms", "rows", "bare", "stocked");
    std::printf("%10.1f %10.1f %8.2f %12.1f %10.1f %8zu %8zu %8zu\n", pair.Bare * 1000,
                pair.Ours * 1000, pair.Ratio, explode * 1000, stocks * 1000, rows, bareRows,
                stocked);
    return 0;
}
