// The shop stock of one shop account over 50,000 materials in two shops (a year's balances of the
// shop, markup and VAT accounts, half of the shops in each array), beside the bare grouped SELECTs
// of the same four balances in the same run. Prints the medians, their ratio and the rows.
#include <cstdio>
#include <string>
#include <utility>

#include "bench/BenchUtil.h"
#include "bench/StockFill.h"
#include "platform/data/Database.h"
#include "platform/data/Session.h"
#include "shop/posting/ShopAnalytics.h"
#include "shop/posting/ShopStock.h"
#include "testing/TestServer.h"

namespace {

constexpr int kMaterials = 50000;
constexpr int kShops = 2;
constexpr int kYear = 2026;

void Fill(data::Session& firm) {
    data::Database& db = firm.Db();
    data::Transaction t(db);
    benchstock::FillCatalogues(db, "3042", "S", kMaterials, kShops);
    for (const char* account : {"3042", "378", "4532"})
        benchstock::FillBalances(db, kYear, account, kMaterials, kShops);
    db.Execute("INSERT INTO DBSys.Mag_params (MagSmetka, MagSmetkaVID, NadcSmetka, DDSSmetka) "
               "VALUES ('3042', 1, '378', '4532')");
    t.Commit();
}

} // namespace

int main() {
    testkit::TestServer server("bench-shop-stock");
    auto firm = server.OpenFirm();
    Fill(*firm);
    const auto accounts = shop::ReadShopAccounts(*firm);
    shop::ShopStockRequest q;
    q.Year = kYear;
    q.Month = 12;
    // The four balances the stock reads: the shop account's values and quantities, the markup's
    // and the VAT's values.
    const auto bare = [](const std::string& stem) {
        const std::string b = "DtNach - KtNach + DtM1 - KtM1 + DtM2 - KtM2 + DtM3 - KtM3 + DtM12 - "
                              "KtM12";
        return "SELECT An1, An2, SUM(B) FROM (SELECT An1, An2, " + b + " AS B FROM DbSysA." + stem +
               "_A WHERE Godina = ?1 AND Smetka = ?2 UNION ALL SELECT An1, An2, " + b +
               " FROM DbSysD." + stem + "_D WHERE Godina = ?1 AND Smetka = ?2) GROUP BY An1, An2";
    };
    const std::pair<std::string, std::string> reads[] = {
        {"S_AMS", "3042"}, {"S_AMK", "3042"}, {"S_AMS", "378"}, {"S_AMS", "4532"}};
    std::size_t rows = 0;
    const auto pair = benchutil::PairedMedians(
        5,
        [&] {
            for (const auto& [stem, account] : reads) {
                auto st = firm->Db().Prepare(bare(stem));
                st.Bind({data::Value(kYear), data::Value(account)});
                while (st.Step()) {
                }
            }
        },
        [&] { rows = shop::BuildShopStock(*firm, *accounts, q).size(); });
    std::printf("%12s %12s %8s %8s\n", "grouped ms", "stock ms", "ratio", "rows");
    std::printf("%12.1f %12.1f %8.2f %8zu\n", pair.Bare * 1000, pair.Ours * 1000, pair.Ratio, rows);
    return 0;
}
