// The rows of a level of the account turnover analysis from the stored postings: the account
// list of the period (levels 1, 20, 21), the selected account(s) by dates (2), by documents
// (3, 5), the entries of one document (4) and the analytic balances (12, 13).
#pragma once
#include <memory>

#include "analysis/accounts/posting/TurnoverSelection.h"
#include "platform/data/DataForward.h"

namespace analysis {

// The balance carried into level 2 and left after its last row (credit, debit amount, credit,
// debit quantity).
struct CarriedBalance {
    double SKt = 0, SDt = 0, KKt = 0, KDt = 0;
};

// An empty level table: every column a level's display reads.
std::unique_ptr<data::MemTable> NewTurnoverLevelTable();

// The level's rows; throws core::Error when the selection cannot be read.
std::unique_ptr<data::MemTable>
BuildTurnoverLevelRows(data::Session& db, const TurnoverSelection& s, CarriedBalance& balance);

// The account's side from the chart (MS_Status: 1 debit, 2 credit), 0 when not found.
int AccountSide(data::Session& db, const std::string& account);

} // namespace analysis
