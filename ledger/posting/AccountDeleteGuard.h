// The server's guard on deleting an account of the chart: an account that postings, turnovers,
// account descriptions or parameter accounts use stays.
#pragma once
#include <string>

#include "server/api/TableWriteRights.h"

namespace data {
class Session;
}

namespace ledger {

// The first place that uses the account, as the user knows it; empty when nothing does.
std::string AccountUse(data::Session& db, const std::string& account);

// Registers the guard on DBPelva.MS with the server's table writes.
void GuardAccountDeletes(server::TableWriteRights& writes);

} // namespace ledger
