// The posting records of the year-end revaluation (kind 1040 of December) from the
// coefficients and amounts the user gives the assets, and their generation on the workstation.
#pragma once
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "assets/posting/AssetRevaluation.h"
#include "ledger/posting/MonthPostingRecords.h"

namespace assets {

// What a row's coefficient or amount makes of it. With a Suma the new book value is the Suma and
// no depreciation is left; else K times the balances. The statement's columns are blank (nullopt)
// where the row has neither, and its depreciation columns blank for a Suma.
struct RevaluationOutcome {
    double New_Saldo = 0, New_Amort = 0;
    std::optional<double> ValueAfter, ValueDifference, DepreciationAfter, DepreciationDifference;
};
RevaluationOutcome RevaluationOutcomeOf(const RevaluationRow& row);

// The five levels of the three sides of a row's records.
struct RevaluationLevels {
    std::array<std::string, 5> Balance, Reserve, Depreciation;
};
// The levels before the posting scheme resolves them: the balance side (inventory number,
// unit, person, "0", "0"), the reserve and depreciation sides (balance account, inventory
// number, unit, "0", "0").
RevaluationLevels UnresolvedRevaluationLevels(const RevaluationRow& row);

// The records of the rows (levels[i] belongs to rows[i]), NStat from 1. With K above 1 the
// value rises: debit balance / credit reserve by Saldo*K - Saldo, debit reserve / credit
// depreciation by Amortiz*K - Amortiz; below 1 the same amounts made positive in the opposite
// directions. A Suma is the new book value with no depreciation left: debit depreciation /
// credit balance by Amortiz, then the balance against the reserve by Suma - (Saldo - Amortiz).
// Amounts are rounded up to the decimals of amountMask. K = 0 without Suma gives nothing;
// a negative K or Suma is refused with core::Error.
std::vector<ledger::MonthPostingRecord>
RevaluationRecords(const std::vector<RevaluationRow>& rows,
                   const std::vector<RevaluationLevels>& levels, std::string_view amountMask);

// December's set of the year from the rows as the window has them: every row must have its
// six accounts and variants (else the warning, missingAsset set to its number and nothing
// written); a row without coefficient or amount is asked about (Yes, No stops, All stops the
// asking); the question for the earlier set; the sides resolved through their variants (which
// may ask the account); the set written as one. True only when it was written ("Генерирането
// на статиите завърши!" shown); refusedReplacement is set when the user kept the earlier set.
bool GenerateRevaluationEntries(int Godina, const std::vector<RevaluationRow>& Rows,
                                std::string* missingAsset = nullptr,
                                bool* refusedReplacement = nullptr);

} // namespace assets
