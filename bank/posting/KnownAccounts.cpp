// The chart lookups of the bank builders.
#include "bank/posting/KnownAccounts.h"

#include <algorithm>

#include "ledger/DocumentError.h"
#include "platform/data/Database.h"
#include "platform/data/Session.h"

namespace bank {

std::string OnRow(std::int64_t rowNo) {
    return " на ред " + std::to_string(rowNo);
}

void KnownAccounts::Check(std::int64_t rowNo, const std::string& account) {
    if (account.empty())
        throw ledger::DocumentError("Липсва сметка" + OnRow(rowNo));
    // The match is exact, so a second spelling of an account costs its own chart lookup.
    if (std::find(known_.begin(), known_.end(), account) != known_.end())
        return;
    if (db_.Db().QueryValue("SELECT 1 FROM DBPelva.MS WHERE Ms_id = ?", {account}).IsNull())
        throw ledger::DocumentError("Несъществуваща сметка " + account + OnRow(rowNo));
    // Reached only when the chart has the account, so known_ holds accepted accounts and a refused
    // one would be looked up again.
    known_.push_back(account);
}

} // namespace bank
