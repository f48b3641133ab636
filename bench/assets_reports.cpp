// The inventory book and the summary depreciation plan (372) over 50,000 assets in service with a
// year of postings on their asset and depreciation accounts, half of them in each array, each
// beside the bare grouped SELECT of the balances beneath. Prints the medians, ratios and rows.
#include <cstdio>
#include <string>

#include "assets/posting/AssetReportRows.h"
#include "bench/BenchUtil.h"
#include "platform/data/Database.h"
#include "platform/data/MemTable.h"
#include "platform/data/Session.h"
#include "testing/TestServer.h"

namespace {

constexpr int kAssets = 50000;
constexpr int kYear = 2026;

std::string Inv(int i) {
    return std::to_string(100000 + i);
}

void Fill(data::Session& firm) {
    data::Database& db = firm.Db();
    data::Transaction t(db);
    auto asset = db.Prepare("INSERT INTO DBKart.DA_Main (INV_N, Ime, Zveno_ID, Mol_ID, "
                            "Bal_smetka, AmSmetka, Amvari, RazAmorSm, RazAmorMSm, RazAmorVari, "
                            "Godina_PV, Data_PV) VALUES (?, ?, '1', '2', '2041', '2414', '241', "
                            "'603', '603', '614', ?, ?)");
    auto rates =
        db.Prepare("INSERT INTO DBKart.DA_Amortiz (INV_N, Srok, Danni, Metod) VALUES (?, 4, ?, 1)");
    for (int i = 0; i < kAssets; ++i) {
        const int pv = 2020 + i % 6;
        asset.Bind({data::Value(Inv(i)), data::Value("Актив " + Inv(i)), data::Value(pv),
                    data::Value(std::to_string(pv) + "-0" + std::to_string(1 + i % 9) + "-15")});
        asset.Run();
        asset.Reset();
        rates.Bind({data::Value(Inv(i)), data::Value(i % 3 ? "25@@25@@25@@25" : "20@@20@@30@@30")});
        rates.Run();
        rates.Reset();
    }
    std::string months, values;
    for (int m = 1; m <= 12; ++m) {
        months += ", KtM" + std::to_string(m);
        values += ", ?";
    }
    for (const char* table : {"DbSysA.S_AMS_A", "DbSysD.S_AMS_D"}) {
        const bool archive = std::string(table).back() == 'A';
        auto value = db.Prepare(std::string("INSERT INTO ") + table +
                                " (Godina, Smetka, An1, An2, An3, DtNach) VALUES (?, '2041', ?, "
                                "'1', '2', ?)");
        auto depreciation = db.Prepare(std::string("INSERT INTO ") + table +
                                       " (Godina, Smetka, An1, An2, An3, KtNach" + months +
                                       ") VALUES (?, '2414', '2041', ?, '1', ?" + values + ")");
        for (int i = 0; i < kAssets; ++i) {
            if ((i % 2 == 0) != archive)
                continue;
            value.Bind({data::Value(kYear), data::Value(Inv(i)), data::Value(12000.0 + i % 100)});
            value.Run();
            value.Reset();
            std::vector<data::Value> row{data::Value(kYear), data::Value(Inv(i)),
                                         data::Value(1000.0)};
            for (int m = 1; m <= 12; ++m)
                row.emplace_back(250.0);
            depreciation.Bind(row);
            depreciation.Run();
            depreciation.Reset();
        }
    }
    t.Commit();
}

} // namespace

int main() {
    testkit::TestServer server("bench-assets-reports");
    auto firm = server.OpenFirm();
    Fill(*firm);
    std::string sum = "SUM(DtNach - KtNach)";
    std::string cols = "Smetka, An1, An2, An3, DtNach, KtNach";
    for (int m = 1; m <= 12; ++m) {
        sum += ", SUM(DtM" + std::to_string(m) + " - KtM" + std::to_string(m) + ")";
        cols += ", DtM" + std::to_string(m) + ", KtM" + std::to_string(m);
    }
    const std::string grouped =
        "SELECT Smetka, An1, An2, An3, " + sum + " FROM (SELECT " + cols +
        " FROM DbSysA.S_AMS_A WHERE Godina = ? AND BelS = 0 AND Smetka LIKE '2%' UNION ALL "
        "SELECT " +
        cols +
        " FROM DbSysD.S_AMS_D WHERE Godina = ? AND BelS = 0 AND Smetka LIKE '2%') L GROUP BY "
        "Smetka, An1, An2, An3";
    const auto bare = [&] {
        auto st = firm->Db().Prepare(grouped);
        st.Bind({data::Value(kYear), data::Value(kYear)});
        while (st.Step()) {
        }
    };
    int bookRows = 0, planRows = 0;
    assets::InventoryBookParams p;
    p.Godina = kYear;
    p.Mesec = 12;
    const auto book = benchutil::PairedMedians(
        5, bare, [&] { bookRows = assets::InventoryBookRows(*firm, p)->RecordCount(); });
    const auto plan = benchutil::PairedMedians(
        5, bare, [&] { planRows = assets::SummaryPlanRows(*firm, kYear, 372)->RecordCount(); });
    std::printf("%-16s %12s %12s %8s %8s\n", "report", "grouped ms", "report ms", "ratio", "rows");
    std::printf("%-16s %12.1f %12.1f %8.2f %8d\n", "inventory book", book.Bare * 1000,
                book.Ours * 1000, book.Ratio, bookRows);
    std::printf("%-16s %12.1f %12.1f %8.2f %8d\n", "summary plan", plan.Bare * 1000,
                plan.Ours * 1000, plan.Ratio, planRows);
    return 0;
}
