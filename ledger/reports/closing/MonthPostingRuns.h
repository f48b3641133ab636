// The month-end runs that prepare monthly posting records on the server: the reversal of the
// sales accounts' quantity lines (kind 146) and the depreciation differences (kind 1021).
#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "ledger/posting/MonthPostingRecords.h"

namespace ledger {

// Feature 2/810/605.
void ProcessSalesAccounts146();

// One fixed asset's depreciation of a year (the work table DanSchAmort), with the accounts of
// its card once looked up.
struct AssetDepreciation {
    bool SFl = true; // chosen for the records
    std::string Inv_N, Ime, Smetka;
    double Otc_st = 0, Amortiz_st = 0, DanNorma = 0, SchNorma = 0;
    double DanAmortiz = 0, SchAmortiz = 0; // tax and accounting depreciation
    double Dif = 0;                        // tax minus accounting depreciation
    std::string AmSm, AmMejSm, Zveno, RAmSm;
};

// The four accounts of an asset's card (Da_Main).
struct AssetCardAccounts {
    std::string AmSmetka, AmMSmetka, RazAmorSm, Zveno_id;
};

// What the fixed assets lend the depreciation run; installed by their owner.
struct DepreciationHooks {
    // Asks the year (and the date of the differences) and computes every asset's depreciation of
    // it into rows; no year when a question is cancelled.
    std::function<std::optional<int>(const std::string& title,
                                     std::vector<AssetDepreciation>& rows)>
        Build;
    // The asset's card by inventory number; none when it has no card.
    std::function<std::optional<AssetCardAccounts>(const std::string& invN)> CardAccounts;
    // The correction window over the rows (their SFl may change); true on "Генериране на
    // месечни данни".
    std::function<bool(std::vector<AssetDepreciation>& rows)> Choose;
};
void InstallDepreciationHooks(DepreciationHooks hooks);

// The assets whose two depreciations differ, each chosen, with Dif = tax − accounting and the
// two depreciations rounded up to the amount mask, and the card's accounts filled in.
std::vector<AssetDepreciation> AssetsWithDifference(const std::vector<AssetDepreciation>& rows,
                                                    const DepreciationHooks& hooks,
                                                    const std::string& amountMask);

// The two records of kind 1021 of each chosen asset, in order, NStat 1, 2, 3 ...
std::vector<MonthPostingRecord>
DepreciationDifferenceRecords(const std::vector<AssetDepreciation>& assets, int branch);

// Feature 2/893/895: kind 1021 of December of a year. Until the fixed assets install their hooks
// the run says so and writes nothing.
void GenerateDepreciationDifferences();

} // namespace ledger
