// The distribution of additional costs over finished products (4/550/551, 2/360/555): the
// settings (the cost accounts, the finished-product accounts, turnover or balance) and the run
// that spreads each cost balance over the products of its warehouse as the monthly posting
// records of number 5555.
#pragma once
#include <string>
#include <vector>

namespace data {
class Session;
}

namespace production {

inline constexpr const char* kDistributionInf = "5555";

struct AdditionalCostSettings {
    std::vector<std::string> CostAccounts, ProductAccounts;
    int Rzp = 0; // 0 the month's turnover, 1 the balance from the start of the year
};

AdditionalCostSettings ReadAdditionalCostSettings(data::Session& db);
// Both lists in place of the stored ones, in one transaction. Throws core::Error with nothing
// written: "Посочете поне една сметка!" for an empty list, an account missing from the chart,
// too many or too long accounts, Rzp other than 0 or 1.
void SaveAdditionalCostSettings(data::Session& db, const AdditionalCostSettings& settings);

// The account's analytic layout (the catalogue numbers of its levels) fits one of the variants
// "A;B", each "L1/L2" or "L1/L2/L3".
bool CostAccountLayoutFits(const std::string& variants, const std::string& l1,
                           const std::string& l2, const std::string& l3);

struct DistributionResult {
    int Err = 0; // 0 done, 100 settings missing, 200 failure
    std::string Msg;
    std::string Detail;                // a failure's own text, for the server's log
    std::vector<std::string> Warnings; // the cost rows left as they were
    int Rows = 0;
};

// The run of a month: the settings checked before anything changes; per (cost kind, warehouse,
// product) balance of the first cost account, the products of the warehouse on the first
// finished-product account share it by norm (RNormGP) × quantity, or by value without a norm;
// shares rounded half away from zero with the difference on the largest; a cost of one product
// goes to its product. The set (year, month, 5555) replaced in one transaction, NStat from 2.
DistributionResult DistributeAdditionalCosts(data::Session& db, int year, int month);

} // namespace production
