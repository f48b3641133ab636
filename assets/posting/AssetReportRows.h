// The rows of the fixed-asset reports, built from the register and the ledger balances of the
// asset accounts (read once per report): the inventory book, the inventory list, the summary
// depreciation plans, the assets whose depreciation ends in a month, and the balance entries of
// information 1234. Every filter is a bound value; keys use the full codes.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "ledger/posting/MonthPostingRecords.h"

namespace data {
class MemTable;
class Session;
} // namespace data

namespace assets {

inline constexpr const char* kAssetBalanceKind = "1234";
inline constexpr const char* kAssetClearingAccount = "460";

// The filters of the inventory book (InventarnaKniga); empty texts filter nothing. Year 0 is the
// book at putting into service (the card's values); SNul 2 keeps the assets whose rest is 0.
struct InventoryBookParams {
    int Godina = 0, Mesec = 0, SNul = 1;
    std::string Sm, Grupa, PodGrupa, Norma, DataOt, DataDo, Zveno, Mol;
};
std::unique_ptr<data::MemTable> InventoryBookRows(data::Session& db, const InventoryBookParams& p);

// The inventory list (DAOpis) at the end of the month: the assets held, their location from the
// last non-zero value row, Ostat the pieces and Norma the tax category's rate, ordered by person,
// account and number. The firm filter of the settings applies.
std::unique_ptr<data::MemTable> InventoryListRows(data::Session& db, int year, int month,
                                                  const std::string& account,
                                                  const std::string& unit,
                                                  const std::string& person);

// The summary depreciation plan of the year, kind 372 (monthly plan, four-decimal amounts) or 373
// (the posted depreciation of the year). Rows whose rate line is missing carry Greshka 1.
std::unique_ptr<data::MemTable> SummaryPlanRows(data::Session& db, int year, int kind);

// The month's depreciation rows (as the monthly run computes them) whose amount is the last rest
// of the asset's value.
std::unique_ptr<data::MemTable> DepreciationEndingTable(data::Session& db, int year, int month);

// The records of information 1234 of the month for the account's assets (and the unit's, when
// given): per asset with a value, "460" against the balance account and the depreciation account
// against "460". An empty account is refused.
std::vector<ledger::MonthPostingRecord> AssetBalanceRecords(data::Session& db, int year, int month,
                                                            const std::string& account,
                                                            const std::string& unit);

// The assets put into service (Vid 1), written off (2) or both (3) in the months of the year, by
// account: the card's value and depreciation at putting into service, the ledger's before the
// write-off, the way of acquisition or write-off from its code. Empty filters filter nothing.
std::unique_ptr<data::MemTable> AcquiredWrittenOffRows(data::Session& db, int kind, int year,
                                                       int monthFrom, int monthTo,
                                                       const std::string& account,
                                                       const std::string& unit,
                                                       const std::string& person);

// The accounting depreciation plan of the year (the summary plan's monthly amounts) with the
// account names, ordered by account and number; without the assets that have no depreciation in
// the year when withoutZeros, only the account's assets when one is given.
std::unique_ptr<data::MemTable> AccountingPlanRows(data::Session& db, int year, bool withoutZeros,
                                                   const std::string& account);

} // namespace assets
