// A chipboard cutting course of 2,000 open rows over 300 semi-products loaded for its production
// (LoadCuttingCourseData: the open rows and the needs of each semi-product once), beside the bare
// recipe statement that reads the needs of the same products. Prints the medians, their ratio
// and the rows.
#include <cstdio>
#include <string>

#include "bench/BenchUtil.h"
#include "custom/posting/CuttingCourse.h"
#include "platform/data/DataStream.h"
#include "platform/data/Database.h"
#include "platform/data/MemTable.h"
#include "platform/data/Session.h"
#include "testing/TestServer.h"

namespace {

constexpr int kProducts = 300;
constexpr int kRows = 2000;
constexpr int kNeeds = 4;

// The product codes differ past their 6th character, so each has a semi-product of its own.
std::string Product(int p) {
    return "102030" + std::to_string(1000 + p);
}

void FillCourse(data::Database& db) {
    data::Transaction tx(db, data::Transaction::Mode::Immediate);
    auto recipe = db.Prepare("INSERT INTO DBProd.Recepti (IzdelieID, ReceptaID, Rec_Kol) VALUES "
                             "(?1, '10', 1)");
    auto need = db.Prepare("INSERT INTO DBProd.RECNEEDS (IzdelieID, ReceptaID, NoRed, NeedId, "
                           "Need_KolBrutto) VALUES (?1, '10', ?2, ?3, 1.5)");
    for (int p = 0; p < kProducts; ++p) {
        recipe.Reset();
        recipe.Bind({data::Value(Product(p))});
        recipe.Run();
        for (int n = 1; n <= kNeeds; ++n) {
            need.Reset();
            need.Bind({data::Value(Product(p)), data::Value(std::int64_t{n}),
                       data::Value("M-" + std::to_string(n))});
            need.Run();
        }
    }
    auto row = db.Prepare("INSERT INTO DBProd.PROD_SEMI1 (RowId, NDoc, DataSch, ZNum, Cust, "
                          "MatId, RecID, ZKol, RedyKol) VALUES (?1, '7', '2026-07-14', ?2, '1', "
                          "?3, '10', 3, 0)");
    for (int r = 0; r < kRows; ++r) {
        row.Reset();
        row.Bind({data::Value(std::int64_t{r + 1}), data::Value(std::to_string(1000 + r)),
                  data::Value(Product(r % kProducts))});
        row.Run();
    }
    tx.Commit();
}

} // namespace

int main() {
    testkit::TestServer server("bench-cutting-course");
    const auto firm = server.OpenFirm();
    data::Database& db = firm->Db();
    FillCourse(db);
    std::size_t bareRows = 0, ourRows = 0;
    const auto pair = benchutil::PairedMedians(
        5,
        [&] {
            auto st = db.Prepare("SELECT R.NeedId, R.Need_KolBrutto, M.Smetka, M.Text_Text FROM "
                                 "DBProd.RECNEEDS R LEFT JOIN DBKart.Mat M ON M.Id = R.NeedId "
                                 "WHERE R.IzdelieID IN (SELECT DISTINCT MatId FROM "
                                 "DBProd.PROD_SEMI1 WHERE NDoc = ?1) AND R.ReceptaID = '10'");
            st.Bind({data::Value(std::string("7"))});
            bareRows = 0;
            while (st.Step())
                ++bareRows;
        },
        [&] {
            const custom::CuttingCourseData c = custom::LoadCuttingCourseData(*firm, 368, "7");
            data::MemTable t;
            data::LoadDataSetFromBytes(c.Recipes, t);
            ourRows = static_cast<std::size_t>(t.RecordCount());
        });
    std::printf("%12s %12s %8s %10s %10s\n", "bare ms", "load ms", "ratio", "bare rows", "rows");
    std::printf("%12.2f %12.2f %8.2f %10zu %10zu\n", pair.Bare * 1000, pair.Ours * 1000, pair.Ratio,
                bareRows, ourRows);
    return 0;
}
