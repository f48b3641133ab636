// The server's checks on the register of currency accounts (DBSys.Val_Smetki) written by the
// workstations: the account must be in the chart, the currency's level 1 to 5, and the type
// "Актив" or "Пасив".
#pragma once
#include <string>
#include <vector>

#include "server/api/TableWriteRights.h"

namespace data {
class Session;
class Value;
} // namespace data

namespace ledger {

// The refusal of a register row (only the columns written are checked); empty when it may go.
std::string CurrencyAccountRefusal(data::Session& db, const std::vector<std::string>& columns,
                                   const std::vector<data::Value>& values);

// Lets the holders of 2/891/892 write the register and registers its checks.
void RegisterCurrencyAccountWrites(server::TableWriteRights& writes);

} // namespace ledger
