// The tax depreciation plan of a year and the differences between the accounting and the tax
// depreciation of a year: per asset with tax data, from the register, the year's balances and
// the depreciation engine, the groups' rates and the value increases read once per build.
#pragma once
#include <memory>
#include <string>

namespace data {
class MemTable;
class Session;
} // namespace data

namespace assets {

inline constexpr const char* kNoTaxRatesPrefix = "Не са заредени Данъчни проценти за ";

// Greshka of a row: the engine failed (the row keeps what was computed) or the row failed (the
// caller shows "Error in inv: " and leaves it out).
inline constexpr int kTaxRowEngineFailed = 1;
inline constexpr int kTaxRowFailed = 2;

struct TaxPlanParams {
    int Godina = 0;
    int Mesec = 1; // the month the revaluation reserve is read at
    std::string Account;
    bool WithoutZero = false;       // without the fully depreciated assets of earlier years
    bool WithoutWrittenOff = false; // without the assets written off before the year
};

// The rows of DA_ObobS2 ordered by balance account and number. A year without group rates is
// refused with "Не са заредени Данъчни проценти за <year> година". rateReads, when given, gets
// the statements the rates and the increases took.
std::unique_ptr<data::MemTable> TaxDepreciationPlanRows(data::Session& db, const TaxPlanParams& p,
                                                        int* rateReads = nullptr);

// The rows of DA_DanSchS ordered by balance account and number, with Razlika (accounting minus
// tax depreciation, 0 within -tolerance..tolerance) and the card's accounts AmSmetka, AmMSmetka,
// RazAmorSm and Zveno_ID. correctionMonth (0..12) is the month whose catch-up posting counts as
// that many ordinary months.
std::unique_ptr<data::MemTable> DepreciationDifferenceRows(data::Session& db, int year,
                                                           double tolerance, int correctionMonth);

} // namespace assets
