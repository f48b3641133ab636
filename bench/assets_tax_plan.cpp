// The tax depreciation plan over 50,000 assets with tax data (their groups' rates over the years,
// an increase for every tenth asset) and a year of postings on their accounts, beside the bare
// joined SELECT of the register, the tax data and the year's increases. Prints the medians, the
// ratio and the rows.
#include <cstdio>
#include <string>

#include "assets/posting/AssetTaxPlanRows.h"
#include "bench/AssetsFill.h"
#include "bench/BenchUtil.h"
#include "platform/data/Database.h"
#include "platform/data/MemTable.h"
#include "platform/data/Session.h"
#include "testing/TestServer.h"

using benchassets::Fill;
using benchassets::Inv;
using benchassets::kAssets;
using benchassets::kYear;

namespace {

// Inv(i) keys both the tax row and the increase, so the two meet on one inventory number in the
// joined SELECT. Everything goes in under one transaction, committed after the last insert.
void FillTaxData(data::Session& firm) {
    data::Database& db = firm.Db();
    data::Transaction t(db);
    auto tax = db.Prepare("INSERT INTO DBKart.DA_DanDanni (INV_N, PStoin, Amort, Likvid, PRezerv, "
                          "Dan_Grupa) VALUES (?, ?, 0, 0, 0, ?)");
    auto increase =
        db.Prepare("INSERT INTO DBKart.DA_Dobavki (Godina, Inv_N, M7, Dap_DSC) VALUES (?, ?, "
                   "1200, 'подобрение')");
    for (int i = 0; i < kAssets; ++i) {
        // PStoin runs from 12000 to 12099 and is never zero, so the joined SELECT's WHERE drops
        // none of these assets. Asset 123 gets 12023 and group 1 + 123 % 7 = 5, whose rate below
        // is 25.
        tax.Bind({data::Value(Inv(i)), data::Value(12000.0 + i % 100), data::Value(1 + i % 7)});
        tax.Run();
        tax.Reset();
        // One increase at most per asset and year, so the join on DA_Dobavki adds no rows.
        if (i % 10 == 0) {
            increase.Bind({data::Value(kYear), data::Value(Inv(i))});
            increase.Run();
            increase.Reset();
        }
    }
    auto group = db.Prepare(
        "INSERT INTO DBKart.DA_DanGrupi (Godina, Grupa, Ime, Procent) VALUES (?, ?, 'Група', ?)");
    // The groups must cover the 1 to 7 dealt out above; each has the same rate in all the years,
    // from 5 to 35.
    for (int y = 2020; y <= kYear; ++y)
        for (int g = 1; g <= 7; ++g) {
            group.Bind({data::Value(y), data::Value(g), data::Value(5.0 * g)});
            group.Run();
            group.Reset();
        }
    t.Commit();
}

} // namespace

int main() {
    testkit::TestServer server("bench-assets-tax-plan");
    auto firm = server.OpenFirm();
    Fill(*firm);
    FillTaxData(*firm);
    // The year is tested in the ON clause, not in WHERE: nine assets in ten have no increase and
    // would otherwise fall out of the result.
    const std::string joined =
        "SELECT M.INV_N, M.Ime, M.Bal_smetka, M.Data_PV, D.PStoin, D.Amort, D.Dan_Grupa, E.M1, "
        "E.M2, E.M3, E.M4, E.M5, E.M6, E.M7, E.M8, E.M9, E.M10, E.M11, E.M12, E.Dap_DSC "
        "FROM DBKart.DA_Main M LEFT JOIN DBKart.DA_DanDanni D ON M.INV_N = D.INV_N "
        "LEFT JOIN DBKart.DA_Dobavki E ON M.INV_N = E.INV_N AND E.Godina = ? "
        "WHERE NOT (D.PStoin IS NULL OR D.PStoin = 0)";
    const auto bare = [&] {
        auto st = firm->Db().Prepare(joined);
        st.Bind({data::Value(kYear)});
        // Rows are stepped over without reading a cell, so the bare side times preparing and
        // running the SELECT alone.
        while (st.Step()) {
        }
    };
    int rows = 0;
    const auto plan = benchutil::PairedMedians(5, bare, [&] {
        rows = assets::TaxDepreciationPlanRows(*firm, {kYear, 12, "", false, false})->RecordCount();
    });
    std::printf("%-16s %12s %12s %8s %8s\n", "report", "joined ms", "report ms", "ratio", "rows");
    std::printf("%-16s %12.1f %12.1f %8.2f %8d\n", "tax plan", plan.Bare * 1000, plan.Ours * 1000,
                plan.Ratio, rows);
    return 0;
}
