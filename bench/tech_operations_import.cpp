// The import of technology operations (ReplaceTechOperations' write: recipe '9999' of each model
// replaced) with 100,000 operation rows of 5,000 models, beside the bare INSERT loop of the same
// rows in one transaction on SQLite. Both run in a transaction rolled back after each run, so
// every run starts from the same table. Prints the medians, their ratio and the rows written.
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "bench/BenchUtil.h"
#include "custom/posting/TechOperations.h"
#include "platform/data/Database.h"
#include "platform/data/Session.h"
#include "testing/TestServer.h"

namespace {

constexpr int kModels = 5000;
constexpr int kPerModel = 20; // 100,000 rows

std::vector<custom::TechOperation> Operations() {
    std::vector<custom::TechOperation> ops;
    ops.reserve(kModels * kPerModel);
    for (int m = 0; m < kModels; ++m)
        for (int r = 1; r <= kPerModel; ++r)
            ops.push_back({"M" + std::to_string(100000 + m), std::to_string(r),
                           "OP" + std::to_string(r), "Операция " + std::to_string(r)});
    return ops;
}

} // namespace

int main() {
    testkit::TestServer server("bench-tech-operations");
    const auto firm = server.OpenFirm();
    data::Database& db = firm->Db();
    const std::vector<custom::TechOperation> ops = Operations();
    long long bareRows = 0;
    int written = 0;
    const auto pair = benchutil::PairedMedians(
        5,
        [&] {
            data::Transaction tx(db, data::Transaction::Mode::Immediate);
            auto st = db.Prepare(
                "INSERT INTO DBProd.RECNEEDS (IzdelieID, ReceptaID, NoRed, GroupNeeds, NeedId,"
                " Need_KolBrutto, Need_Otpadak, Need_Tocki, Need_MqrkaId, Need_Text,"
                " Need_SpecSklad, PartFL, \"DESC\") VALUES (?1, '9999', ?2, 0, ?3, 0, 0, 0, '',"
                " ?4, '', 0, '')");
            bareRows = 0;
            for (const auto& op : ops) {
                st.Reset();
                st.Bind({data::Value(op.Model),
                         data::Value(static_cast<std::int64_t>(std::stoll(op.Row))),
                         data::Value(op.Oper), data::Value(op.Text)});
                bareRows += st.Run();
            }
            tx.Rollback();
        },
        [&] {
            data::Transaction tx(db, data::Transaction::Mode::Immediate);
            written = custom::WriteTechOperations(db, ops).Written;
            tx.Rollback();
        });
    std::printf("%12s %12s %8s %12s %12s\n", "bare ms", "import ms", "ratio", "bare rows",
                "written");
    std::printf("%12.2f %12.2f %8.2f %12lld %12d\n", pair.Bare * 1000, pair.Ours * 1000, pair.Ratio,
                bareRows, written);
    return 0;
}
