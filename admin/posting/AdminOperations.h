// The administration's operations of the application server: the erasing of a firm's data
// before it goes live.
#pragma once
#include <functional>
#include <string>

#include "server/api/TServerMethods1Ops.h"
#include "server/api/TableWriteRights.h"

namespace data {
class Session;
}

namespace admin {

// Registers every administration operation, and the firm's own tables the workstation writes
// (its data and logo, the structure, the periods and the day state) with the rights that allow
// it; the application server calls it at start.
void RegisterAdminOperations(server::TServerMethods1Registry& registry,
                             server::TableWriteRights& writes);

// Erases the rows of the tables TbEmpt marks and starts the counters of TbNumInit again at their
// first values, in one transaction. Throws core::Error naming the first entry that cannot be
// done (an unknown alias or table, a table of users, rights or settings, a table mayEmpty throws
// for: one that no owner registered as erased before going live); then nothing changed.
void EmptyFirmData(
    data::Session& db,
    const std::function<void(const std::string& alias, const std::string& table)>& mayEmpty);

} // namespace admin
