// The month's cost-price calculation (Prod_CalcCosts' computation) for 200 products in 20
// departments with 15 calculation items over the turnovers of a month of 200,000 postings on the
// production account, half in each array, beside the bare grouped reads of the month's amount
// and quantity turnovers of that account. Prints the medians, their ratio and the cost lines.
#include <cstdio>
#include <map>
#include <string>
#include <tuple>

#include "bench/BenchUtil.h"
#include "platform/data/Database.h"
#include "platform/data/Session.h"
#include "production/posting/ProductCosts.h"
#include "testing/TestServer.h"

namespace {

constexpr int kYear = 2024;
constexpr int kMonth = 3;
constexpr int kDepartments = 20;
constexpr int kProductsPerDepartment = 10;
// Spread evenly over the 200 pairs of department and product, 1,000 postings each.
constexpr int kPostings = 200000;

// Department 3, product 7 gives P-307. The codes stay unique while a department has fewer than 100
// products.
std::string Product(int d, int p) {
    return "P-" + std::to_string(d * 100 + p);
}

using Key = std::tuple<std::string, std::string, std::string>; // An1, An2, An3

void Fill(data::Session& firm) {
    data::Database& db = firm.Db();
    data::Transaction t(db);
    db.Execute("INSERT OR REPLACE INTO DBSys.ASYS (VidRab, SubRab, Nomer, VidNastr, Nastr)"
               " VALUES (6, 30, 311, 12, '611')");
    // Items 1-5 direct, 6-8 by norms per department, 9-11 firm-wide by coefficients over
    // quantities, values and base prices, 12-13 by an earlier item, 14-15 sums.
    auto item = db.Prepare("INSERT INTO DBKart.StatCalc (ID, KodPol, SborOtStat, VzemaSeOt,"
                           " RazpredBaza, SmZvena) VALUES (?1, ?2, ?3, ?4, ?5, ?6)");
    // The values go in the order of the columns in the INSERT above. The reset after the run
    // readies the one prepared statement for the next item.
    const auto addItem = [&](int id, const char* kind, const std::string& sum,
                             const std::string& from, const std::string& base, bool perDept) {
        item.Bind({id, kind, sum, from, base, perDept});
        item.Run();
        item.Reset();
    };
    for (int i = 1; i <= 5; ++i)
        addItem(i, "0", "", "D611/" + std::to_string(i), "", false);
    for (int i = 6; i <= 8; ++i)
        addItem(i, "15", "", "D611/" + std::to_string(i), "", true);
    addItem(9, "20", "", "D611/9", "KOL", false);
    addItem(10, "20", "", "D611/10", "OBM", false);
    addItem(11, "20", "", "D611/11", "PRO", false);
    addItem(12, "20", "", "D611/12", "1", false);
    addItem(13, "20", "", "D611/13", "2", true);
    // The two sums name items 1 to 13 once each, so a new item has to be added to one of these
    // lists to be counted.
    addItem(14, "50", "1,2,3,4,5", "", "", false);
    addItem(15, "50", "6,7,8,9,10,11,12,13", "", "", false);
    auto norm = db.Prepare("INSERT INTO DBKart.NormRazh (IzdelieID, StatID, Stojn) VALUES (?1,"
                           " ?2, ?3)");
    auto price = db.Prepare("INSERT INTO DBKart.MatBCena (MatID, BCena) VALUES (?1, ?2)");
    auto coef = db.Prepare("INSERT INTO DBKart.KoefRazpr (ZvenoID, StatID, Stojn) VALUES (?1,"
                           " ?2, ?3)");
    for (int d = 1; d <= kDepartments; ++d) {
        // The coefficients cover just the items 9 to 11 added above and depend on the department
        // alone: 1 + d % 3 gives department 4 the value 2 for all three.
        for (int s = 9; s <= 11; ++s) {
            coef.Bind({std::to_string(d), s, 1.0 + d % 3});
            coef.Run();
            coef.Reset();
        }
        for (int p = 1; p <= kProductsPerDepartment; ++p) {
            price.Bind({Product(d, p), std::to_string(5 + p)});
            price.Run();
            price.Reset();
            // The norms exist for items 6 to 8 and run from 0.5 to 2.0 by product: product 3 gets
            // 0.5 * (1 + 3) = 2.0.
            for (int s = 6; s <= 8; ++s) {
                norm.Bind({Product(d, p), s, 0.5 * (1 + p % 4)});
                norm.Run();
                norm.Reset();
            }
        }
    }
    // The month's postings accumulated per path as the ledger keeps them.
    std::map<Key, std::pair<double, double>> amounts, quantities; // debit, credit
    // The department changes fastest, then the product, then the kind, so each kind meets all 200
    // pairs before the next one starts. Posting 4567 falls on department 8, product 9 and kind 6,
    // and adds 1.25 + 2 = 3.25 to the debit of item 6 for P-809.
    for (int i = 0; i < kPostings; ++i) {
        const int d = 1 + i % kDepartments;
        const int p = 1 + (i / kDepartments) % kProductsPerDepartment;
        // Every department and product takes every kind: 0 output, 1..13 expense items, 14-15
        // department expenses.
        const int kind = (i / (kDepartments * kProductsPerDepartment)) % 16;
        // Output goes to the credit side under 99 and is the one kind that also has quantities, so
        // that map ends with 200 keys. A key met for the first time starts from zero on both
        // sides.
        if (kind == 0) {
            const Key k{"99", std::to_string(d), Product(d, p)};
            amounts[k].second += 10.0 + i % 7;
            quantities[k].second += 1 + i % 3;
        } else if (kind <= 13) {
            amounts[{std::to_string(kind), std::to_string(d), Product(d, p)}].first +=
                1.25 + i % 11;
        } else {
            // Kinds 14 and 15 land on items 6 and 7 with "0" in place of the product, so the ten
            // products of a department share one key. The amounts come to 200 + 2,600 + 40 = 2,840
            // keys.
            amounts[{std::to_string(kind - 8), std::to_string(d), "0"}].first += 3.5;
        }
    }
    const std::string months = std::to_string(kMonth);
    // Each map is walked once per array. Its order is the same both times, so the rows at even
    // positions go to A, those at odd positions to D, and none is written twice or left out.
    for (const bool archive : {true, false}) {
        const std::string suffix = archive ? "A" : "D";
        const std::string schema = archive ? "DbSysA" : "DbSysD";
        // The first pair is spelled out so that the type of the list can be deduced. The maps go
        // by pointer and are not copied.
        for (const auto& [table, rows] : {std::pair{"S_AMS_", &amounts}, {"S_AMK_", &quantities}}) {
            // The month is part of the column names, DtM3 and KtM3 for March, so it is built into
            // the text and cannot be bound.
            auto st = db.Prepare("INSERT INTO " + schema + "." + table + suffix +
                                 " (Godina, Smetka, An1, An2, An3, DtM" + months + ", KtM" +
                                 months + ") VALUES (?1, '611', ?2, ?3, ?4, ?5, ?6)");
            std::size_t n = 0;
            for (const auto& [k, v] : *rows) {
                if ((n++ % 2 == 0) != archive)
                    continue;
                st.Bind({kYear, std::get<0>(k), std::get<1>(k), std::get<2>(k), v.first, v.second});
                st.Run();
                st.Reset();
            }
        }
    }
    t.Commit();
}

} // namespace

int main() {
    testkit::TestServer server("bench-product-costs");
    auto firm = server.OpenFirm();
    Fill(*firm);
    const std::string m = std::to_string(kMonth);
    // Builds the read for one pair of tables. UNION ALL keeps equal rows of the two arrays, which
    // UNION would merge and so lose from the sums. The year appears twice as ?1 and is bound once.
    const auto grouped = [&](const char* table) {
        return "SELECT An1, An2, An3, SUM(DtM" + m + "), SUM(KtM" + m +
               ") FROM (SELECT An1, An2, An3, DtM" + m + ", KtM" + m + " FROM DbSysA." + table +
               "_A WHERE Godina = ?1 AND Smetka = '611' UNION ALL SELECT An1, An2, An3, DtM" + m +
               ", KtM" + m + " FROM DbSysD." + table +
               "_D WHERE Godina = ?1 AND Smetka = '611') L GROUP BY An1, An2, An3";
    };
    std::size_t lines = 0;
    const auto pair = benchutil::PairedMedians(
        5,
        [&] {
            for (const char* table : {"S_AMS", "S_AMK"}) {
                auto st = firm->Db().Prepare(grouped(table));
                st.Bind({data::Value(kYear)});
                while (st.Step()) {
                }
            }
        },
        [&] { lines = production::CalcProductCostsLocal(*firm, kYear, kMonth).Lines.size(); });
    std::printf("%12s %12s %8s %8s\n", "grouped ms", "run ms", "ratio", "lines");
    std::printf("%12.1f %12.1f %8.2f %8zu\n", pair.Bare * 1000, pair.Ours * 1000, pair.Ratio,
                lines);
    return 0;
}
