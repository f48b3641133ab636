// A chipboard cutting course of 2,000 open rows over 300 semi-products loaded for its production
// (LoadCuttingCourseData: the open rows and the needs of each semi-product once), beside the bare
// recipe statement that reads the needs of the same products. Prints the medians, their ratio
// and the rows.
#include <cstdio>
#include <string>

#include "bench/BenchUtil.h"
#include "bench/CuttingCourseFill.h"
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

} // namespace

int main() {
    testkit::TestServer server("bench-cutting-course");
    const auto firm = server.OpenFirm();
    data::Database& db = firm->Db();
    benchutil::FillCuttingCourse(db, kProducts, kRows, kNeeds);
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
