// The transfer of asset balances to new accounts by asset group (kind 2026): the assets of the
// groups of smChangeDA with their balances at the end of a month, and the records that move
// them to the group's new accounts.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "ledger/posting/MonthPostingRecords.h"

namespace data {
class DataSet;
class MemTable;
class Session;
} // namespace data

namespace assets {

inline constexpr const char* kGroupTransferKind = "2026";

// One asset of the transfer: the card's accounts, unit and person, its balances (Amort and
// Rezerv positive for a credit balance) and its group's new accounts.
struct GroupTransferRow {
    std::string INV_N, Bal_Smetka, AmSmetka, RezSmetka, Gr, Zveno_ID, Mol_ID;
    double BalStoin = 0, Amort = 0, Rezerv = 0;
    std::string BalNEW, AmNEW, RezNEW;
};

// The assets of the groups listed in smChangeDA, ordered by inventory number, with the balances
// of the year up to the end of the month (each path's balance in whole ten-thousandths), the
// balance over any unit and person of (balance account, number), the depreciation and reserve
// over (account, balance account, number). Assets whose three balances are 0 are left out.
std::vector<GroupTransferRow> CollectGroupTransferRows(data::Session& db, int year, int month);

// The rows as a dataset with the fields of DADanni, and back (read by field name).
std::unique_ptr<data::MemTable> GroupTransferTable(const std::vector<GroupTransferRow>& rows);
std::vector<GroupTransferRow> ReadGroupTransferRows(data::DataSet& table);

// One row of smChangeDA: an asset group and its new accounts.
struct GroupNewAccounts {
    std::string GR, BalSm, AmSm, RezSm;
};
// The rows in place of smChangeDA: a group at most 10 characters, given once; every account
// given at most 6 characters and in the chart (DBPelva.MS). A refusal throws core::Error naming
// the group or the account ("Няма такава сметка!").
void WriteGroupNewAccounts(data::Session& db, const std::vector<GroupNewAccounts>& rows);

// The records of the rows, NStat from 1. With red entries the one-sided pairs "20_1"/"20_2",
// "241_1"/"241_2", "112_1"/"112_2" of each non-zero balance; without, one record per non-zero
// balance, "20", "241" and "112", from the old account to the new. A balance whose new account
// is missing refuses with "Няма нови сметки за група <group>!" (core::Error).
std::vector<ledger::MonthPostingRecord>
GroupTransferRecords(const std::vector<GroupTransferRow>& rows, bool red);

} // namespace assets
